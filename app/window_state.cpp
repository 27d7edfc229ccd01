// WindowState: the window's keys of the settings file, held in memory for the run.
#include "app/window_state.h"

#include <QFile>
#include <utility>

#include "app/document.h"
#include "settings/settings_keys.h"

namespace app {

namespace {

// The value the file holds, or nullopt: reading with two defaults tells one from none.
std::optional<std::int32_t> StoredWindowSetting(const settings::SettingsFile& file,
                                                const settings::Key& key) {
    const std::int32_t value = file.ReadIntSetting(key, 0);
    if (value != 0 || file.ReadIntSetting(key, 1) == 0) {
        return value;
    }
    return std::nullopt;
}

std::optional<std::string>& DefaultSettingsPathOverride() {
    static std::optional<std::string> path;
    return path;
}

}  // namespace

std::string DefaultSettingsPath() {
    return DefaultSettingsPathOverride().value_or(settings::SettingsFilePath());
}

void SetDefaultSettingsPath(std::optional<std::string> path) {
    DefaultSettingsPathOverride() = std::move(path);
}

WindowState::WindowState(const std::string& settingsPath)
    : file_(settingsPath),
      placement_{StoredWindowSetting(file_, settings::kWindowWidth),
                 StoredWindowSetting(file_, settings::kWindowHeight),
                 StoredWindowSetting(file_, settings::kWindowLeft),
                 StoredWindowSetting(file_, settings::kWindowTop)},
      codecPathStored_(file_.ReadTextSetting(settings::kCodecPath)),
      codecPathShown_(QFile::decodeName(QByteArray::fromStdString(codecPathStored_))) {
    recent_.load(file_);
}

std::string WindowState::codecPathBytes(const QString& shown) const {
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

void WindowState::save(const QRect& outer, const QString& codecPathShown) {
    file_.WriteIntSetting(settings::kWindowWidth, outer.width());
    file_.WriteIntSetting(settings::kWindowHeight, outer.height());
    file_.WriteIntSetting(settings::kWindowLeft, outer.x());
    file_.WriteIntSetting(settings::kWindowTop, outer.y());
    file_.WriteTextSetting(settings::kCodecPath, codecPathBytes(codecPathShown));
    recent_.store(file_);
    file_.save();
}

}  // namespace app
