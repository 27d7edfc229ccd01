// RecentFiles: the list and its lines in the settings file.
#include "app/recent_files.h"
#include "grfbuild/path_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/settings_file.h"

namespace app {

namespace {

QString Normal(const QString& path) {
    // Works on the text of the path, so the file need not exist: "a/../b.nfo" becomes "b.nfo" in
    // the current folder.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

void RecentFiles::load(const settings::SettingsFile& file) {
    files_.clear();
    for (int i = 0; i < kCount; ++i) {
        const std::string value = file.ReadTextSetting(settings::kRecentFiles[i]);
        const QString path = grfbuild::PathToQString(value);
        // Empty slots and repeats are skipped: slots A, empty, A give one entry.
        if (!path.isEmpty() && !files_.contains(path)) {
            files_.append(path);
        }
    }
    changed_ = false;
}

void RecentFiles::store(settings::SettingsFile& file) const {
    if (!changed_) {
        return;
    }
    // Slots beyond the list are written empty, or entries dropped from it would come back at the
    // next load.
    for (int i = 0; i < kCount; ++i) {
        file.WriteTextSetting(settings::kRecentFiles[i], i < files_.size()
                                                             ? grfbuild::PathFromQString(files_[i])
                                                             : std::string());
    }
}

void RecentFiles::add(const QString& path) {
    const QString file = Normal(path);
    files_.removeAll(file);
    files_.prepend(file);
    while (files_.size() > kCount) {
        files_.removeLast();
    }
    changed_ = true;
}

void RecentFiles::remove(const QString& path) {
    // load() keeps paths as they were read, not normalised, so the path is looked for as given and
    // in its normal form.
    if (files_.removeAll(path) + files_.removeAll(Normal(path)) > 0) {
        changed_ = true;
    }
}

}  // namespace app
