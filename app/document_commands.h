// DocumentCommands: opening, saving and the recent files, with what each asks the user first.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

#include "nfo/in_place_save.h"

class QFileSystemWatcher;
class QMenu;

namespace app {

class Document;
class RecentFiles;
class TbtnSaveTemp;

// What the unsaved-changes question says: the text naming the file (%1), the text for a
// document without one, and the Discard button's caption where its own would not say what it
// does.
struct UnsavedChangesQuestion {
    QString named;
    QString unnamed;
    QString discardCaption;
};

// The commands of the window's file buttons and its recent files' menu. Their questions and
// dialogs are shown over the window; the document does the reading and writing.
class DocumentCommands : public QObject {
    Q_OBJECT
  signals:
    // The names were written to the file.
    void saved();

  public:
    DocumentCommands(TbtnSaveTemp& window, Document& document, RecentFiles& recent);

    // With unsaved changes, asks whether to save them first (Save, Discard, Cancel); false
    // when the user cancels or the save fails, so that nothing may be discarded.
    bool maySetChangesAside(const UnsavedChangesQuestion& question);
    // Before the document is closed or replaced: "Save changes to NAME?".
    bool mayDiscardChanges();
    // Before a command that reads the saved file: "Save changes to NAME first?".
    bool mayUseSavedFile();

    // "Create/Select NFO...": a file chosen in dlgNfoSelect, created once the user agrees.
    void select();
    // A file named on the command line or dropped on the window, as if chosen in dlgNfoSelect;
    // for one that does not exist a new set starts with that name, created at the first save.
    void openFile(const QString& path);
    // Saves to the document's file.
    bool save();
    // Saves to a file chosen in dlgNfoSaveAs, which the document then belongs to.
    bool saveAs();
    // Saves to the document's file, or one asked for when there is none; false when cancelled.
    bool saveOrAskWhere();

    // Puts the recent files into the menu, each opening its file.
    void fillRecentFiles(QMenu* menu);

    // What the save asks about, as one sentence.
    static QString SaveQuestionText(const nfo::SaveQuestion& question);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the user made of the document's file changed by another program.
    enum class OutsideChange { None, Reloaded, Overwrite, Cancelled };
    std::optional<QString> askForNfoFile();
    // Whether a chosen name may be opened: its folder exists, and a file that does not exist
    // yet is to be created.
    bool confirmNfoFile(const QString& chosen);
    // The document of the file, once unsaved changes are saved or let go.
    void open(const QString& path);
    void openRecentFile(const QString& path);
    // False when the user would rather not replace the lines a file read in part still has,
    // a save that asks first, or another program's change to the file (unless askedAboutChange:
    // asked already).
    bool saveTo(const QString& path, bool askedAboutChange = false);
    // Where another program wrote the document's file since it was loaded or saved: asks
    // whether to reload it (done here) or to overwrite it.
    OutsideChange askAboutOutsideChange();
    // The watcher's notice: asked now, or once the window is active again where it is not
    // (the user is busy in the other program, or in one of this one's dialogs).
    void noticeOutsideChange();
    // Watches the document's file, and its folder for the file coming back after it went;
    // a file replaced by renaming drops its watch, so this is done again after every save.
    void watchFile();
    // Where a save of the file was killed half-way and left its safety copy, offers to put
    // the file's earlier content back: before opening it, or instead of saving over it.
    // False when the command is to stop (cancelled, or restored instead of saving).
    bool offerSafetyCopy(const QString& path, bool saving);
    void rememberFile(const QString& path);

    TbtnSaveTemp& window_;
    Document& document_;
    RecentFiles& recent_;
    QFileSystemWatcher* watcher_;
    // The content last asked about, not asked about again by the watcher's notices.
    std::optional<QByteArray> askedAbout_;
    bool asking_ = false;
    bool noticePending_ = false;
};

}  // namespace app
