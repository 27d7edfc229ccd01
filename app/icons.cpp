// Icons come from the compiled-in resources of app/quorvane.qrc.
#include "app/icons.h"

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
    QIcon icon(QStringLiteral(":/icons/quorvane.svg"));
    icon.addFile(QStringLiteral(":/icons/quorvane-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/quorvane-32.png"), QSize(32, 32));
    return icon;
}

QIcon Glyph(const QString& name) {
    EnsureResources();
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

}  // namespace app
