// Document: the one NameSet, its history, the NFO file it belongs to, and what saving it knows.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/undo_commands.h"
#include "nfo/in_place_save.h"
#include "nfo/name_set.h"
#include "storage/replace_file.h"

namespace app {

// Opening and saving read and write the file; whatever is to be asked of the user first is
// asked by the commands (DocumentCommands), so that this works and is tested without a window.
class Document : public QObject {
    Q_OBJECT
  public:
    explicit Document(QObject* parent = nullptr);

    // Edited in place by the window's inputs and grids, each change through history().
    nfo::NameSet& names() { return names_; }
    const nfo::NameSet& names() const { return names_; }
    EditHistory& history() { return history_; }

    // The NFO file the document belongs to, as the path box shows it; empty for none yet (also
    // for a GRF opened, until its first save).
    const QString& path() const { return path_; }
    void setPath(const QString& path);
    // Its file name alone; empty for none.
    QString fileName() const;

    // Whether the document holds what the NFO file does not: changed since it was last loaded
    // or saved, or loaded from a file not read whole (a save would replace lines that are not
    // kept). Saving clears it.
    bool isModified() const { return history_.isModified(); }
    // Lines of the loaded file that the next save replaces without keeping (a file not read
    // whole, which the writer saves); 0 once saved.
    std::size_t linesNotKept() const { return linesNotKept_; }
    // Whether saving to `path` replaces such lines: the file they were read from, or any file
    // for the sprites of a GRF opened.
    bool saveDropsLines(const QString& path) const {
        return linesNotKept_ > 0 && (path == path_ || !grfPath_.isEmpty());
    }

    // The GRF the document was read from, while it has no NFO file yet; empty otherwise.
    const QString& grfPath() const { return grfPath_; }
    // Its real sprites, which an NFO without their image files cannot hold.
    std::size_t grfRealSprites() const { return grfRealSprites_; }
    // The first of them, 1-based, and its text.
    std::size_t firstLineNotKept() const { return firstLineNotKept_; }
    const std::string& firstTextNotKept() const { return firstTextNotKept_; }
    // The text as loaded or last saved; empty for none.
    const std::string& loadedText() const { return loadedText_; }

    // What a save writes: a file read whole in another form than the writer's keeps every line
    // that was not edited; any other is written by the writer. The questions say what should
    // be confirmed first.
    struct PlannedSave {
        std::string text;
        std::vector<nfo::SaveQuestion> questions;
    };
    PlannedSave planSave() const;

    // The window's caption: the file's name, "*" while modified.
    QString caption() const;

    // Reads the NFO file into the document, which then belongs to it with a new history. A
    // file that does not exist is created empty first (the path is the document's even when
    // that fails). A file that holds nothing but blanks starts a new set: its names cleared,
    // the header fields kept. A file that cannot be read, or whose text holds no action 08,
    // changes nothing; where the text fails after its action 08, what was read up to there is
    // kept (that file's alone, fields it does not hold empty), as a save would write it, and
    // the error is thrown.
    void open(const QString& path);
    // Reads the GRF's pseudo-sprites as an NFO file's (GrfToNfo), without an NFO file yet: the
    // first save asks where. A file that cannot be read, is no GRF or holds no action 08
    // changes nothing, and the error names the file.
    void openGrf(const QString& path);
    // A new set for a file that the first save creates: the names cleared, the header fields
    // kept (a new set often shares them), a new history.
    void startNew(const QString& path);
    // Writes the names to the file (planSave), which the document then belongs to, as saved.
    void saveTo(const QString& path);
    void saveTo(const QString& path, const PlannedSave& plan);

    // A digest of the document's file where another program has written it since it was
    // loaded or last saved here (also where it has been made since startNew); nullopt while
    // it holds what it held then, or is gone.
    std::optional<QByteArray> outsideChange() const;

    // A safety copy left by a save of the file that did not finish, unless declined in this run.
    std::optional<storage::SafetyCopy> safetyCopyOf(const QString& path) const;
    // Not offered again in this run.
    void declineSafetyCopy(const storage::SafetyCopy& copy);

  signals:
    // The document holds the content of the file at `path` now (open); the views show it anew.
    void opened(const QString& path);
    void pathChanged(const QString& path);
    // The caption changed (the file, or whether the document is modified).
    void captionChanged();

  private:
    nfo::NameSet names_;
    // Goes after names_, so that nothing it sends reaches a name set that is gone.
    EditHistory history_{names_};
    QString path_;
    std::size_t linesNotKept_ = 0;
    QString grfPath_;
    std::size_t grfRealSprites_ = 0;
    // What the file held when loaded or last saved; nullopt for none yet.
    std::optional<QByteArray> onDisk_;
    std::size_t firstLineNotKept_ = 0;
    std::string firstTextNotKept_;
    std::string loadedText_;
    std::set<std::string> declinedCopies_;
};

// Text of an input path as the file system names it.
std::string LocalPath(const QString& path);

}  // namespace app
