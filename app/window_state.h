// WindowState: what the main window keeps between runs, read once at start and written once at
// close: its outer bounds, the GRFCodec path, the recent files, the game and its NewGRF folder.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "app/recent_files.h"
#include "settings/settings_file.h"

class QWidget;

namespace app {

class WindowState {
  public:
    // The outer bounds as the settings file holds them; nullopt where it holds none.
    struct Placement {
        std::optional<std::int32_t> width, height, left, top;
    };

    // Reads the settings file at settingsPath, once.
    explicit WindowState(const std::string& settingsPath);

    const std::string& settingsPath() const { return file_.fullPath(); }

    const Placement& storedPlacement() const { return placement_; }
    // Gives the window its outer size and place from the stored bounds, the rest from the
    // designed client size and the window's frame as it is now: centred on the whole primary
    // screen. A place where the window could not be reached is brought onto a screen
    // (ReachableBounds).
    void placeWindow(QWidget& window, QSize designedClientSize) const;

    // The GRFCodec path as its box is to show it.
    const QString& codecPathText() const { return codecPathShown_; }
    // The path the box shows as bytes: while it shows the stored path unchanged, the stored
    // bytes (a path that is not valid UTF-8 shows with replacement characters).
    std::string codecPathBytes(const QString& shown) const;

    RecentFiles& recentFiles() { return recent_; }
    const RecentFiles& recentFiles() const { return recent_; }

    // A game chosen before; empty where none was.
    std::string gamePath() const;
    void setGamePath(const std::string& path);
    // The game's NewGRF folder chosen before among several; empty where none was.
    std::string newGrfFolder() const;
    void setNewGrfFolder(const std::string& folder);

    // With the window's outer bounds and the GRFCodec path as its box shows it, merges what
    // this run changed into the settings file as it is now, so that what another running
    // window wrote meanwhile stays; writes nothing when nothing changed. Throws nfo::Error
    // "Unable to write to FULLPATH (REASON)." with the system's reason.
    void save(const QRect& outer, const QString& codecPathShown);

  private:
    settings::SettingsFile file_;
    Placement placement_;
    RecentFiles recent_;
    std::string codecPathStored_;
    QString codecPathShown_;
};

// The frame's widths around the client area; zero until a window manager has framed it.
QMargins FrameMargins(const QWidget& window);

// The settings file of windows made without one: SettingsFilePath() of `quorvane`, the file the
// command line reads too, unless another was set. Only tests set one, so that none of them
// reads or writes the user's file.
std::string DefaultSettingsPath();
void SetDefaultSettingsPath(std::optional<std::string> path);

}  // namespace app
