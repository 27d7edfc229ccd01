// Document: opening and saving the NFO file, the caption and the declined safety copies.
#include "app/document.h"
#include "grfbuild/path_text.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

#include "app/nfo_file.h"
#include "storage/replace_file.h"

namespace app {

std::string LocalPath(const QString& path) {
    return grfbuild::PathFromQString(path);
}

Document::Document(QObject* parent) : QObject(parent) {
    connect(&history_, &EditHistory::modifiedChanged, this, &Document::captionChanged);
}

void Document::setPath(const QString& path) {
    if (path == path_) {
        return;
    }
    path_ = path;
    emit pathChanged(path_);
    emit captionChanged();
}

QString Document::fileName() const {
    return QFileInfo(path_).fileName();
}

QString Document::caption() const {
    const QString name = fileName();
    const QString mark = isModified() ? QStringLiteral("*") : QString();
    if (name.isEmpty() && mark.isEmpty()) {
        return tr("Quorvane");
    }
    return tr("%1%2 - Quorvane").arg(name.isEmpty() ? tr("Untitled") : name, mark);
}

void Document::open(const QString& path) {
    const std::string local = LocalPath(path);
    if (!QFileInfo::exists(path)) {
        setPath(path);
        storage::EnsureFileExists(local);
    }
    // Read apart and taken only once the text proved to be an add-on's (its action 08 was
    // read), so that a failed open leaves the document as it was and nothing of it is mixed
    // into the file read. An empty file is a new one: its names start empty, header fields
    // as they were.
    nfo::NameSet loaded;
    nfo::ReadReport report;
    auto take = [&] {
        if (!report.linesReached || (report.contentMet && !report.headerRead)) {
            return;
        }
        if (!report.contentMet) {
            loaded.setClimate(names_.climate());
            loaded.setFileId(names_.fileId());
            loaded.setDescription(names_.description());
            loaded.setCopyright(names_.copyright());
        }
        setPath(path);
        names_ = std::move(loaded);
        linesNotKept_ = report.linesNotKept;
        history_.startAfresh(linesNotKept_ > 0);
        emit opened(path);
        emit captionChanged();
    };
    try {
        LoadNfoFile(local, loaded, &report);
    } catch (...) {
        take();
        throw;
    }
    take();
}

void Document::saveTo(const QString& path) {
    SaveNfoFile(LocalPath(path), names_);
    linesNotKept_ = 0;
    history_.markSaved();
    setPath(path);
}

std::optional<storage::SafetyCopy> Document::safetyCopyOf(const QString& path) const {
    if (!QFileInfo::exists(path)) {
        return std::nullopt;
    }
    std::optional<storage::SafetyCopy> copy = storage::FindSafetyCopy(LocalPath(path));
    if (copy && declinedCopies_.contains(copy->copyPath)) {
        return std::nullopt;
    }
    return copy;
}

void Document::declineSafetyCopy(const storage::SafetyCopy& copy) {
    declinedCopies_.insert(copy.copyPath);
}

}  // namespace app
