// The program's own pictures: the application icon and the command glyphs.
#pragma once

#include <QIcon>
#include <QString>

namespace app {

// Three railway vehicles in red, blue and green; 16, 32 and scalable.
QIcon AppIcon();
// A glyph from app/icons/, by file name without ".svg" (e.g. "nfo-save").
QIcon Glyph(const QString& name);

}  // namespace app
