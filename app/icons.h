// The program's own pictures: the application icon and the command glyphs.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace app {

// Three railway vehicles in red, blue and green, at 16 x 16 and 32 x 32.
QIcon AppIcon();
// A glyph from app/icons/, by file name without ".svg" (e.g. "nfo-save").
QIcon Glyph(const QString& name);

// The glyphs also drawn ahead of time, each at its SVG's own size (the size the window shows it
// at) and twice that, into files of their pixels beside the SVG (render_glyphs makes them).
struct GlyphFile {
    const char* name;
    QSize size;
};
inline constexpr GlyphFile kGlyphFiles[] = {
    {"nfo-select", QSize(16, 16)}, {"nfo-save", QSize(16, 16)}, {"about", QSize(16, 16)},
    {"clear", QSize(16, 16)},      {"make-grf", QSize(16, 16)}, {"folder-open", QSize(17, 12)}};
// The application icon's two sizes, from quorvane-16.png and quorvane-32.png.
inline constexpr GlyphFile kAppIconFiles[] = {{"quorvane", QSize(16, 16)},
                                              {"quorvane", QSize(32, 32)}};

// The file of a picture's pixels at that scale: "nfo-save-16x16.rgba", "nfo-save-32x32.rgba",
// ... Each holds width x height pixels, premultiplied red, green, blue and alpha, a byte each.
inline QString PixelsFileName(const GlyphFile& picture, int scale) {
    const QSize size = picture.size * scale;
    return QStringLiteral("%1-%2x%3.rgba")
        .arg(QString::fromLatin1(picture.name))
        .arg(size.width())
        .arg(size.height());
}

}  // namespace app
