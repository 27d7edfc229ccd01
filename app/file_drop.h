// Dropping an NFO or GRF file on the window, wherever it lands.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;

namespace app {

// The one local file ending in ".nfo" or ".grf" (any case) that the data carries; nullopt for
// anything else, several files included.
std::optional<QString> DroppedFile(const QMimeData* data);

// Watches the widgets it is installed on: an NFO or GRF file dragged over them is taken, and
// dropping it calls `open`, before the widget itself (a line edit would take the path as
// text).
class NfoFileDrop : public QObject {
    Q_OBJECT
  public:
    NfoFileDrop(std::function<void(const QString&)> open, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(const QString&)> open_;
};

}  // namespace app
