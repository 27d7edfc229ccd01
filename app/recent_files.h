// The NFO files used last, most recent first, as the settings file keeps them.
#pragma once

#include <QString>
#include <QStringList>
#include <iterator>

#include "settings/settings_keys.h"

namespace settings {
class SettingsFile;
}

namespace app {

// Kept as settings::kRecentFiles; written back only once the list has changed.
class RecentFiles {
  public:
    static constexpr int kCount = static_cast<int>(std::size(settings::kRecentFiles));

    void load(const settings::SettingsFile& file);
    void store(settings::SettingsFile& file) const;

    const QStringList& files() const { return files_; }
    // To the front, once only (the same path counts as the same file), the oldest beyond
    // kCount dropped.
    void add(const QString& path);
    void remove(const QString& path);

  private:
    QStringList files_;
    bool changed_ = false;
};

}  // namespace app
