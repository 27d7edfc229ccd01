// The program's pictures, read from the PNG files compiled in from app/quorvane.qrc.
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

// The files, read as PNG. Told the format, Qt's image reader does not first ask every image
// plug-in installed (SVG, JPEG, GIF, ...) whether it reads the file, which loads them all;
// nothing here needs Qt's SVG library, which the Windows build lacks.
QIcon FromPngFiles(const QStringList& files) {
    QIcon icon;
    for (const QString& file : files) {
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace

QIcon AppIcon() {
    EnsureResources();
    // Drawn from quorvane.svg, the desktop's icon, at its own size and half of it.
    return FromPngFiles(
        {QStringLiteral(":/icons/quorvane-16.png"), QStringLiteral(":/icons/quorvane-32.png")});
}

QIcon Glyph(const QString& name) {
    EnsureResources();
    // At one and two device pixels per pixel, so that neither scale shows the other scaled.
    const QString file = QStringLiteral(":/icons/") + name;
    return FromPngFiles({file + QStringLiteral(".png"), file + QStringLiteral("@2x.png")});
}

}  // namespace app
