// Icons come from the compiled-in resources of app/quorvane.qrc.
#include "app/icons.h"

#include <QImageReader>
#include <QPixmap>

// Resources of a static library are not registered by themselves.
static void InitQuorvaneResources() {
    Q_INIT_RESOURCE(quorvane);
}

namespace app {

namespace {
void EnsureResources() {
    static const bool done = (InitQuorvaneResources(), true);
    (void)done;
}
}  // namespace

QIcon AppIcon() {
    EnsureResources();
    // The two sizes drawn for the pixel grid; quorvane.svg is their source. Read as PNG and
    // nothing else: an image reader that may guess shows the file to every image plug-in,
    // which loads them all (and libjpeg) at start-up.
    QIcon icon;
    for (const char* file : {":/icons/quorvane-16.png", ":/icons/quorvane-32.png"}) {
        QImageReader reader(QString::fromLatin1(file), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

QIcon Glyph(const QString& name) {
    EnsureResources();
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

}  // namespace app
