// Document: opening and saving the NFO file, the caption and the declined safety copies.
#include "app/document.h"
#include "grfbuild/path_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string_view>
#include <utility>

#include "app/nfo_file.h"
#include "grfbuild/grf_to_nfo.h"
#include "nfo/error.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"
#include "storage/read_file.h"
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
    const QString name = path_.isEmpty() ? QFileInfo(grfPath_).fileName() : fileName();
    const QString mark = isModified() ? QStringLiteral("*") : QString();
    if (name.isEmpty() && mark.isEmpty()) {
        return tr("Quorvane");
    }
    return tr("%1%2 - Quorvane").arg(name.isEmpty() ? tr("Untitled") : name, mark);
}

namespace {

// Tells whether another program wrote a file since it was read or written here, where time and
// size miss a same-size change within the file system's tick.
QByteArray ContentDigest(std::string_view bytes) {
    return QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256);
}

}  // namespace

void Document::open(const QString& path) {
    const std::string local = LocalPath(path);
    if (!QFileInfo::exists(path)) {
        onDisk_.reset();
        setPath(path);
        storage::EnsureFileExists(local);
    }
    storage::FileBytes bytes;
    storage::ReadRegularFile(local, bytes);
    // Read apart and taken only once the text proved to be an add-on's (its action 08 was
    // read), so that a failed open leaves the document as it was and nothing of it is mixed
    // into the file read. An empty file (blanks at most) is a new one: its names start empty,
    // header fields as they were, and nothing is missing from it.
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
        grfPath_.clear();
        grfRealSprites_ = 0;
        onDisk_ = ContentDigest(bytes.view());
        firstLineNotKept_ = report.firstLineNotKept;
        firstTextNotKept_ = report.firstTextNotKept;
        loadedText_ = std::string(bytes.view());
        history_.startAfresh(linesNotKept_ > 0);
        history_.setFileClimate(report.ownClimateLine, !report.ownClimateSelects);
        emit opened(path);
        emit captionChanged();
    };
    try {
        nfo::LoadNfoText(bytes.view(), loaded, &report);
    } catch (...) {
        take();
        if (report.linesReached && !report.contentMet) {
            return;
        }
        throw;
    }
    take();
}

void Document::openGrf(const QString& path) {
    const std::string bytes = storage::ReadRegularFile(LocalPath(path));
    grfbuild::GrfAsNfo grf;
    nfo::NameSet loaded;
    nfo::ReadReport report;
    try {
        grf = grfbuild::GrfToNfo(bytes);
        nfo::LoadNfoText(grf.text, loaded, &report);
    } catch (const nfo::Error& error) {
        // As LoadNfoText throws it, without a final ".": the error box adds that.
        throw nfo::Error(QStringLiteral("%1\n%2")
                             .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what()))
                             .toStdString());
    }
    names_ = std::move(loaded);
    linesNotKept_ = report.linesNotKept;
    firstLineNotKept_ = report.firstLineNotKept;
    firstTextNotKept_ = report.firstTextNotKept;
    // Saved in place, the GRF's text keeps every pseudo-sprite, not only the names.
    loadedText_ = std::move(grf.text);
    onDisk_.reset();
    grfPath_ = path;
    grfRealSprites_ = grf.realSprites;
    setPath(QString());
    history_.startAfresh(false);
    history_.setFileClimate(report.ownClimateLine, !report.ownClimateSelects);
    emit opened(path);
    emit captionChanged();
}

void Document::startNew(const QString& path) {
    names_.clearNames();
    linesNotKept_ = 0;
    grfPath_.clear();
    grfRealSprites_ = 0;
    firstLineNotKept_ = 0;
    firstTextNotKept_.clear();
    loadedText_.clear();
    onDisk_.reset();
    setPath(path);
    history_.startAfresh(false);
    history_.setFileClimate(0, false);
    emit opened(path);
    emit captionChanged();
}

Document::PlannedSave Document::planSave() const {
    if (!loadedText_.empty() && linesNotKept_ == 0) {
        if (std::optional<nfo::InPlaceSave> kept =
                nfo::SaveNfoInPlace(loadedText_, names_, history_.climateChosen())) {
            // The climate box asked before a climate was chosen for the file's own condition.
            std::erase_if(kept->questions, [](const nfo::SaveQuestion& question) {
                return question.kind == nfo::SaveQuestion::Kind::ClimateRewritten;
            });
            return {std::move(kept->text), std::move(kept->questions)};
        }
    }
    return {std::string(nfo::BuildNfoText(names_).view()), {}};
}

void Document::saveTo(const QString& path) {
    saveTo(path, planSave());
}

void Document::saveTo(const QString& path, const PlannedSave& plan) {
    storage::SaveBytes(LocalPath(path), plan.text);
    onDisk_ = ContentDigest(plan.text);
    loadedText_ = plan.text;
    linesNotKept_ = 0;
    firstLineNotKept_ = 0;
    firstTextNotKept_.clear();
    history_.markSaved();
    // The climate condition as saved: the file's own form kept, or the writer's now.
    nfo::NameSet saved;
    nfo::ReadReport report;
    try {
        nfo::LoadNfoText(loadedText_, saved, &report);
    } catch (const nfo::Error&) {
        // What was read before the line in question says it.
    }
    history_.setFileClimate(report.ownClimateLine, !report.ownClimateSelects);
    setPath(path);
    if (!grfPath_.isEmpty()) {
        grfPath_.clear();
        grfRealSprites_ = 0;
        emit captionChanged();
    }
}

std::optional<QByteArray> Document::outsideChange() const {
    if (path_.isEmpty()) {
        return std::nullopt;
    }
    std::string bytes;
    if (!storage::ReadFileBytes(LocalPath(path_), bytes)) {
        return std::nullopt;  // gone, or not to be read: nothing to lose by saving
    }
    QByteArray now = ContentDigest(bytes);
    if (now == onDisk_) {
        return std::nullopt;
    }
    return now;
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
