// Writes the pixel files of app/icons/ that the window shows without decoding anything: the
// command glyphs drawn from their SVG files, at one and two device pixels per pixel, as Qt's
// SVG icon engine draws them, and the application icon from its two PNG files. Run it after
// changing one of those pictures:
//   cmake --build build/dev --target render_glyphs && build/dev/app/render_glyphs app/icons
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "app/icons.h"

namespace {

bool WritePixels(const QString& folder, const app::GlyphFile& picture, int scale, QImage image) {
    const QString file = QStringLiteral("%1/%2").arg(folder, app::PixelsFileName(picture, scale));
    image = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile out(file);
    const qint64 size = static_cast<qint64>(image.width()) * image.height() * 4;
    if (image.size() != picture.size * scale || image.bytesPerLine() != image.width() * 4 ||
        !out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(image.constBits()), size) != size) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(file));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ICON_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const app::GlyphFile& glyph : app::kGlyphFiles) {
        QSvgRenderer renderer(QStringLiteral("%1/%2.svg").arg(folder, QLatin1String(glyph.name)));
        if (!renderer.isValid() || renderer.defaultSize() != glyph.size) {
            std::fprintf(stderr, "%s.svg: not an SVG of %dx%d\n", glyph.name, glyph.size.width(),
                         glyph.size.height());
            return 1;
        }
        for (const int scale : {1, 2}) {
            // The engine's own steps: a clear premultiplied image of the SVG's size fitted into
            // the size asked for, the whole drawing into it.
            QImage image(glyph.size * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(0);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            if (!WritePixels(folder, glyph, scale, image)) {
                return 1;
            }
        }
    }
    for (const app::GlyphFile& icon : app::kAppIconFiles) {
        const QImage image(QStringLiteral("%1/%2-%3.png")
                               .arg(folder, QLatin1String(icon.name))
                               .arg(icon.size.width()),
                           "png");
        if (!WritePixels(folder, icon, 1, image)) {
            return 1;
        }
    }
    return 0;
}
