// Draws the command glyphs of app/icons/ from their SVG files into the PNG files the window
// shows at one and two device pixels per pixel, as Qt's SVG icon engine draws them. Run it
// after changing an SVG glyph:
//   cmake --build build/dev --target render_glyphs && build/dev/app/render_glyphs app/icons
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "app/icons.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ICON_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const app::GlyphFile& glyph : app::kGlyphFiles) {
        const QString name = QString::fromLatin1(glyph.name);
        QSvgRenderer renderer(QStringLiteral("%1/%2.svg").arg(folder, name));
        if (!renderer.isValid() || renderer.defaultSize() != glyph.size) {
            std::fprintf(stderr, "%s.svg: not an SVG of %dx%d\n", glyph.name, glyph.size.width(),
                         glyph.size.height());
            return 1;
        }
        for (const int scale : {1, 2}) {
            // The engine's own steps: the SVG's size fitted into the size asked for, a clear
            // premultiplied image, the whole drawing into it.
            QImage image(glyph.size * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(0);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            const QString file =
                QStringLiteral("%1/%2").arg(folder, app::GlyphPngName(glyph, scale));
            if (!image.save(file, "png")) {
                std::fprintf(stderr, "%s: cannot write\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
