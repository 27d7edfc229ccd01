// The desktop entry's texts (packaging/quorvane.desktop), here so that lupdate puts them into the
// translations; the build writes each language's Comment[CODE] and GenericName[CODE] from them.
#pragma once

#include <QtGlobal>

namespace app {

inline constexpr const char* kDesktopEntryTexts[] = {
    //: The desktop entry's GenericName: what kind of program Quorvane is, in a few words.
    QT_TRANSLATE_NOOP("DesktopEntry", "Vehicle Name Editor"),
    //: The desktop entry's Comment, shown as the program's tooltip in menus.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Give TTD's original vehicles new names and write them as an NFO add-on for "
                      "GRFCodec"),
};

}  // namespace app
