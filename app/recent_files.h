// The NFO files used last, most recent first, as the settings file keeps them.
#pragma once

#include <QString>
#include <QStringList>

namespace settings {
class SettingsFile;
}

namespace app {

// Kept under [RecentFiles] as File1 to File5; written back only once the list has changed.
class RecentFiles {
  public:
    static constexpr int kCount = 5;

    void load(const settings::SettingsFile& settings);
    void store(const settings::SettingsFile& settings) const;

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
