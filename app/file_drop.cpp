// DroppedFile and NfoFileDrop.
#include "app/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace app {

// Decides whether a drag carries one file that the window can open, and takes such drags away from
// the widgets the filter is installed on. The same test runs on enter, move and drop, so a drop is
// taken on the same terms as the drag before it. Nothing is kept between events, and whatever
// fails the test goes on to the widget.
std::optional<QString> DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return std::nullopt;
    }
    const QString file = urls.front().toLocalFile();
    if (!file.endsWith(QStringLiteral(".nfo"), Qt::CaseInsensitive) &&
        !file.endsWith(QStringLiteral(".grf"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return file;
}

NfoFileDrop::NfoFileDrop(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {}

bool NfoFileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Drag-enter and drag-move events both derive from QDropEvent, so one cast serves the
            // two.
            auto* drag = static_cast<QDropEvent*>(event);
            if (DroppedFile(drag->mimeData())) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (const std::optional<QString> file = DroppedFile(drop->mimeData())) {
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
                open_(*file);
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app
