// The program's own pictures: the application icon and the command glyphs.
#pragma once

#include <QIcon>
#include <QString>

namespace app {

// Three railway vehicles in red, blue and green, at 16 x 16 and 32 x 32.
QIcon AppIcon();
// A glyph from app/icons/, by the name of its SVG source without ".svg" (e.g. "nfo-save"): the
// PNG files drawn from it at its own size and twice that ("nfo-save.png", "nfo-save@2x.png").
QIcon Glyph(const QString& name);

}  // namespace app
