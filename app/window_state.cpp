// WindowState: the window's keys of the settings file, held in memory for the run.
#include "app/window_state.h"
#include "grfbuild/path_text.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <utility>

#include "app/document.h"
#include "app/window_place.h"
#include "cli/programs.h"
#include "settings/settings_keys.h"

namespace app {

namespace {

// The value the file holds, or nullopt: reading with two defaults tells one from none.
std::optional<std::int32_t> StoredWindowSetting(const settings::SettingsFile& file,
                                                const settings::Key& key) {
    const std::int32_t value = file.ReadIntSetting(key, 0);
    // A nonzero answer cannot be the default 0, so it is stored. A 0 is read again with default 1:
    // a stored 0 stays 0, while a missing key now gives 1 and so nullopt.
    if (value != 0 || file.ReadIntSetting(key, 1) == 0) {
        return value;
    }
    return std::nullopt;
}

std::optional<std::string>& DefaultSettingsPathOverride() {
    // A static inside the function is made at the first call, whatever the order in which globals
    // elsewhere are set up. The reference lets SetDefaultSettingsPath write to it.
    static std::optional<std::string> path;
    return path;
}

}  // namespace

QMargins FrameMargins(const QWidget& window) {
    // QRect::right() is left + width - 1, but the 1 cancels out in the difference: an outer 100 to
    // 907 around a client 104 to 903 gives 4 on each side.
    const QRect client = window.geometry();
    const QRect outer = window.frameGeometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

std::string DefaultSettingsPath() {
    // value_or takes a finished argument, so the standard path is worked out even when an override
    // is set.
    return DefaultSettingsPathOverride().value_or(
        settings::SettingsFilePath(cli::MainProgramPath()));
}

void SetDefaultSettingsPath(std::optional<std::string> path) {
    DefaultSettingsPathOverride() = std::move(path);
}

// Members are made in the order the class declares them: file_ must stay first, since the others
// read it, and codecPathStored_ must stay before codecPathShown_.
WindowState::WindowState(const std::string& settingsPath)
    : file_(settingsPath),
      placement_{StoredWindowSetting(file_, settings::kWindowWidth),
                 StoredWindowSetting(file_, settings::kWindowHeight),
                 StoredWindowSetting(file_, settings::kWindowLeft),
                 StoredWindowSetting(file_, settings::kWindowTop)},
      codecPathStored_(file_.ReadTextSetting(settings::kCodecPath)),
      codecPathShown_(grfbuild::PathToQString(codecPathStored_)) {
    recent_.load(file_);
}

std::string WindowState::codecPathBytes(const QString& shown) const {
    // Comparing texts, not tracking edits, means that a path changed and then typed back also
    // gives the stored bytes.
    return shown == codecPathShown_ ? codecPathStored_ : LocalPath(shown);
}

std::string WindowState::gamePath() const {
    return file_.ReadTextSetting(settings::kGamePath);
}

void WindowState::setGamePath(const std::string& path) {
    file_.WriteTextSetting(settings::kGamePath, path);
}

std::string WindowState::newGrfFolder() const {
    return file_.ReadTextSetting(settings::kNewGrfFolder);
}

void WindowState::setNewGrfFolder(const std::string& folder) {
    file_.WriteTextSetting(settings::kNewGrfFolder, folder);
}

void WindowState::placeWindow(QWidget& window, QSize designedClientSize) const {
    const QMargins frame = FrameMargins(window);
    // resize() takes the client size, so the framing comes off the outer size. With 8 pixels of
    // framing a stored width of 1000 gives a client of 992; a stored size below the framing would
    // turn negative and is held at 0.
    const QSize framing(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The stored width and height are the outer size.
    window.resize(
        (QSize(placement_.width.value_or(designedClientSize.width() + framing.width()),
               placement_.height.value_or(designedClientSize.height() + framing.height())) -
         framing)
            .expandedTo(QSize(0, 0)));
    // Read back from the window, since its minimum or maximum size may have changed what was asked
    // for.
    const QSize outer = window.size() + framing;
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a screen the window's own size stands in, so centring gives 0, 0.
    const QSize screenSize = primary ? primary->geometry().size() : outer;
    // move() places the outer top-left corner; "/" truncates toward zero, as the centring must.
    const QPoint place(placement_.left.value_or((screenSize.width() - outer.width()) / 2),
                       placement_.top.value_or((screenSize.height() - outer.height()) / 2));
    if (!primary) {
        window.move(place);
        return;
    }
    // The primary goes first because ReachableBounds falls back to the first screen; the loop then
    // leaves it out.
    QList<ScreenArea> screens{{primary->geometry(), primary->availableGeometry()}};
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            screens.append({screen->geometry(), screen->availableGeometry()});
        }
    }
    // Before the window manager has framed the window, its title bar is as high as the style's.
    const int titleHeight =
        frame.top() > 0 ? frame.top() : window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect reachable = ReachableBounds({place.x(), place.y(), outer.width(), outer.height()},
                                            titleHeight, screens);
    if (reachable.size() != outer) {
        window.resize((reachable.size() - framing).expandedTo(QSize(0, 0)));
    }
    window.move(reachable.topLeft());
}

void WindowState::save(const QRect& outer, const QString& codecPathShown) {
    file_.WriteIntSetting(settings::kWindowWidth, outer.width());
    file_.WriteIntSetting(settings::kWindowHeight, outer.height());
    file_.WriteIntSetting(settings::kWindowLeft, outer.x());
    file_.WriteIntSetting(settings::kWindowTop, outer.y());
    // An untouched path goes back as its stored bytes, even where the box could not show them
    // exactly.
    file_.WriteTextSetting(settings::kCodecPath, codecPathBytes(codecPathShown));
    recent_.store(file_);
    // Saving comes last, so that one write carries the bounds, the path and the recent files.
    file_.save();
}

}  // namespace app
