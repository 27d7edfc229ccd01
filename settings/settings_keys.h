// Every section and key of the settings file, in one table; code elsewhere names its entries.
#pragma once

namespace settings {

struct Key {
    const char* section;
    const char* name;
};

// The main window's outer bounds as the user left them.
inline constexpr Key kWindowWidth{"MainForm", "Width"};
inline constexpr Key kWindowHeight{"MainForm", "Height"};
inline constexpr Key kWindowLeft{"MainForm", "Left"};
inline constexpr Key kWindowTop{"MainForm", "Top"};
// GRFCodec's program as the window's box holds it; empty for the built-in encoder.
inline constexpr Key kCodecPath{"Paths", "CodecPath"};
// A game installed off the usual paths: read by the window's check and by --check-in-game.
inline constexpr Key kGamePath{"Paths", "GamePath"};
// The folder a GRF is copied to where the game reads add-ons from several.
inline constexpr Key kNewGrfFolder{"Paths", "NewGrfFolder"};
// The interface's language, such as "de" or "pt_BR", over the system's; "en" for English.
inline constexpr Key kInterfaceLanguage{"Interface", "Language"};
// The NFO files used last, most recent first.
inline constexpr Key kRecentFiles[] = {
    {"RecentFiles", "File1"}, {"RecentFiles", "File2"}, {"RecentFiles", "File3"},
    {"RecentFiles", "File4"}, {"RecentFiles", "File5"},
};

}  // namespace settings
