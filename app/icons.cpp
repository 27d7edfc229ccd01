// The program's pictures, read from the PNG files compiled in from app/quorvane.qrc.
#include "app/icons.h"

#include <QDir>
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
    // Drawn for the pixel grid at each size; quorvane.svg is their source and the desktop's.
    return FromPngFiles(
        {QStringLiteral(":/icons/quorvane-16.png"), QStringLiteral(":/icons/quorvane-32.png")});
}

QIcon Glyph(const QString& name) {
    // Every size there is of it ("nfo-save-16x16.png", "nfo-save-32x32.png"), so that a screen
    // at one or two device pixels per pixel shows it unscaled.
    EnsureResources();
    const QDir folder(QStringLiteral(":/icons"));
    QStringList files;
    for (const QString& file : folder.entryList({name + QStringLiteral("-*x*.png")}, QDir::Files)) {
        files.append(folder.filePath(file));
    }
    return FromPngFiles(files);
}

}  // namespace app
