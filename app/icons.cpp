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
    // The two sizes drawn for the pixel grid; quorvane.svg is their source.
    QIcon icon(QStringLiteral(":/icons/quorvane-16.png"));
    icon.addFile(QStringLiteral(":/icons/quorvane-32.png"));
    return icon;
}

QIcon Glyph(const QString& name) {
    EnsureResources();
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

}  // namespace app
