// A Qt plug-in that the start-up benchmark loads into the program it starts: at the first window
// that is shown and painted, it writes the time (CLOCK_MONOTONIC, nanoseconds) to the file
// descriptor in QUORVANE_STARTUP_FD and ends the process at once. The program itself is not
// changed to be measured.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace {

class StartupProbe : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched)) {
            seen_ = true;
            // Reported once the expose event has been handled: a widget window paints then.
            QMetaObject::invokeMethod(this, &StartupProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    static void report() {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const std::int64_t nanoseconds =
            static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
        if (const char* fd = std::getenv("QUORVANE_STARTUP_FD")) {
            (void)!::write(std::atoi(fd), &nanoseconds, sizeof nanoseconds);
        }
        ::_exit(0);  // nothing of the program's ending is measured
    }

    bool seen_ = false;
};

}  // namespace

class StartupProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startup_probe.json")

  public:
    QObject* create(const QString&, const QString&) override {
        auto* probe = new StartupProbe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "startup_probe.moc"
