// DocumentCommands: the file buttons' commands, their questions and the recent files' menu.
#include "app/document_commands.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QMenu>
#include <utility>

#include "app/document.h"
#include "app/error_box.h"
#include "app/fMain.h"
#include "app/file_dialogs.h"
#include "app/message_box.h"
#include "app/recent_files.h"
#include "nfo/in_place_save.h"
#include "storage/replace_file.h"

namespace app {

namespace {

// A GRF is opened by its name; anything else is read as an NFO file.
bool IsGrfFile(const QString& path) {
    // Judged by the end of the name in either case, so "BASE.GRF" counts too. The file need not
    // exist, and its content is not looked at.
    return path.endsWith(QStringLiteral(".grf"), Qt::CaseInsensitive);
}

}  // namespace

DocumentCommands::DocumentCommands(TbtnSaveTemp& window, Document& document, RecentFiles& recent)
    : QObject(&window),
      window_(window),
      document_(document),
      recent_(recent),
      watcher_(new QFileSystemWatcher(this)) {
    connect(&document_, &Document::opened, this, &DocumentCommands::rememberFile);
    // watchFile takes no argument: Qt drops the signal's path, and the path to watch is read from
    // the document.
    connect(&document_, &Document::opened, this, &DocumentCommands::watchFile);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this,
            &DocumentCommands::noticeOutsideChange);
    // A file replaced by another program's delete and write, seen again.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        const QString& path = document_.path();
        // The folder also reports changes to its other files. They are passed over while the file
        // itself is still watched; a file that was deleted has lost its watch, so its return gets
        // through.
        if (!watcher_->files().contains(path) && QFileInfo::exists(path)) {
            noticeOutsideChange();
        }
    });
    // Lets eventFilter see the window become active, which is when a postponed notice is taken up
    // again.
    window_.installEventFilter(this);
}

bool DocumentCommands::maySetChangesAside(const UnsavedChangesQuestion& question) {
    if (!document_.isModified()) {
        return true;
    }
    const QString name = document_.fileName();
    // A GRF just opened has no NFO path yet, so its question uses the text without a name.
    const QString text = name.isEmpty() ? question.unnamed : question.named.arg(name);
    QMap<QMessageBox::StandardButton, QString> captions;
    // With no caption given the map stays empty and Discard keeps its own text.
    if (!question.discardCaption.isEmpty()) {
        captions.insert(QMessageBox::Discard, question.discardCaption);
    }
    switch (ShowMessage(&window_, QMessageBox::Question, text,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                        QMessageBox::Save, captions)) {
        // Discard changes nothing here. The changes stay in the document until the caller replaces
        // it or closes.
        case QMessageBox::Discard:
            return true;
        case QMessageBox::Save: {
            // A failed save is shown here: also where the question is asked outside a command
            // (the window closing).
            bool saved = false;
            // An error thrown by the save leaves `saved` false, since the assignment is not
            // reached. So a failed save and a cancelled one both stop the caller.
            RunGuarded(&window_, [&] { saved = saveOrAskWhere(); });
            return saved;
        }
        default:
            return false;
    }
}

bool DocumentCommands::mayDiscardChanges() {
    return maySetChangesAside({tr("Save changes to %1?"), tr("Save changes?"), {}});
}

// The command that follows reads the file on disk and the document keeps its edits, so the middle
// button is named for going on rather than for discarding.
bool DocumentCommands::mayUseSavedFile() {
    return maySetChangesAside({tr("Save changes to %1 first?"), tr("Save changes first?"),
                               tr("Continue without saving")});
}

void DocumentCommands::select() {
    if (const std::optional<QString> chosen = askForNfoFile()) {
        open(*chosen);
    }
}

void DocumentCommands::openFile(const QString& path) {
    RunGuarded(&window_, [&] {
        // A relative name is resolved against the current directory now, so what is stored and
        // shown does not depend on that directory later.
        const QString full = QFileInfo(path).absoluteFilePath();
        window_.selectNfoFile(full);
        // Not created yet: a slip in its name would otherwise leave an empty file behind.
        if (!QFileInfo::exists(full) && !IsGrfFile(full)) {
            if (mayDiscardChanges()) {
                document_.startNew(full);
            }
            return;
        }
        // open() asks about unsaved changes itself; asking here as well would put the question
        // twice. A missing GRF also comes this way and is refused by its reading.
        open(full);
    });
}

// Shows the dialog until a name is confirmed or the user cancels. A name turned down by
// confirmNfoFile leads back to the dialog, with that name selected.
std::optional<QString> DocumentCommands::askForNfoFile() {
    for (;;) {
        std::optional<QString> chosen = window_.askForFile(*window_.dlgNfoSelect());
        if (!chosen || chosen->isEmpty()) {
            return std::nullopt;
        }
        // As "Save NFO As..." names it; a file that has no suffix is opened as it is.
        if (QFileInfo(*chosen).suffix().isEmpty() && !QFileInfo(*chosen).isFile()) {
            *chosen += QStringLiteral(".nfo");
        }
        // Next time the dialog opens on this name, also when it is sent back to the user.
        window_.selectNfoFile(*chosen);
        if (confirmNfoFile(*chosen)) {
            return chosen;
        }
    }
}

// Asks and checks, but creates nothing: the empty file is made by Document::open, after the
// questions in open() have been passed.
bool DocumentCommands::confirmNfoFile(const QString& chosen) {
    const QFileInfo file(chosen);
    if (file.exists() || IsGrfFile(chosen)) {
        return true;  // a GRF that is not there is refused by its reading, with the reason
    }
    // The folder as the kernel finds it: absoluteDir() would take ".." after a link by text.
    if (!QFileInfo(file.path()).isDir()) {
        ShowMessage(&window_, QMessageBox::Warning,
                    tr("%1\nThe folder does not exist.").arg(QDir::toNativeSeparators(chosen)));
        return false;
    }
    const QMessageBox::StandardButton answer =
        ShowMessage(&window_, QMessageBox::Question,
                    tr("%1\nThis file does not exist.\nDo you want to create it?")
                        .arg(QDir::toNativeSeparators(chosen)),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Closing the box without an answer counts as No, which sends the user back to the file
    // dialog.
    return answer == QMessageBox::Yes;
}

// Errors of the reading pass through to the caller. openFile and the recent files' entries
// therefore call this inside RunGuarded.
void DocumentCommands::open(const QString& path) {
    if (IsGrfFile(path)) {
        // Only read: no save of ours ever left a safety copy of it.
        if (mayDiscardChanges()) {
            document_.openGrf(path);
        }
        return;
    }
    // Unsaved changes come first: when the user cancels there, the safety copy is not asked about.
    // A copy that is put back here is in the file before it is read below.
    if (!mayDiscardChanges() || !offerSafetyCopy(path, false)) {
        return;
    }
    document_.open(path);
}

void DocumentCommands::rememberFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return;  // a new set, remembered once saved
    }
    recent_.add(path);
    // The menu may not be there; the list is updated all the same.
    if (window_.mnuRecentFiles) {
        fillRecentFiles(window_.mnuRecentFiles);
    }
}

// Builds the menu anew from the list, so it has to be called after each change to the list, as
// rememberFile and openRecentFile do.
void DocumentCommands::fillRecentFiles(QMenu* menu) {
    menu->clear();
    const QStringList& files = recent_.files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        QString shown = QDir::toNativeSeparators(files[i]);
        // A single "&" in a menu text marks the shortcut letter and is not shown. Doubled,
        // "R&D.nfo" appears as it is named.
        shown.replace(u'&', QStringLiteral("&&"));
        // The path is filled in last, so a "%1" within it is not taken for a placeholder. The
        // digit after "&" is the entry's key: the first file's text starts with "&1".
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        // The entry keeps its own copy of the path, so it does not depend on the list or its order
        // staying the same.
        const QString file = files[i];
        connect(entry, &QAction::triggered, this,
                [this, file] { RunGuarded(&window_, [&] { openRecentFile(file); }); });
    }
    if (files.isEmpty()) {
        menu->addAction(tr("No recent files"))->setEnabled(false);
    }
}

void DocumentCommands::openRecentFile(const QString& path) {
    // Checked before open(), because Document::open would create a missing file empty instead of
    // reporting it.
    if (!QFileInfo::exists(path)) {
        recent_.remove(path);
        if (window_.mnuRecentFiles) {
            fillRecentFiles(window_.mnuRecentFiles);
        }
        ShowMessage(&window_, QMessageBox::Warning,
                    tr("%1\nThis file no longer exists; it has been taken off the recent files.")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    open(path);
}

bool DocumentCommands::save() {
    const QString path = document_.path();
    // Looked up before saving, as afterwards the file exists in either case. It tells whether a
    // new set's file has just been made and is still to be remembered.
    const bool created = !QFileInfo::exists(path);
    if (!saveTo(path)) {
        return false;
    }
    if (created) {
        rememberFile(path);
    }
    return true;
}

bool DocumentCommands::saveAs() {
    // Made at the first use and kept, so that later calls find the same dialog.
    if (!window_.dlgNfoSaveAs) {
        window_.dlgNfoSaveAs = MakeNfoSaveAsDialog(&window_);
    }
    if (const QString& grf = document_.grfPath(); !grf.isEmpty()) {
        // Asked before the file dialog, so that a user who will not go on without the sprites need
        // not choose a name first.
        if (const std::size_t real = document_.grfRealSprites(); real > 0) {
            const QString name = QFileInfo(grf).fileName();
            const bool one = real == 1;
            const QMessageBox::StandardButton answer = ShowMessage(
                &window_, QMessageBox::Question,
                one ? tr("An NFO without its image file cannot hold the real sprite of %1 (1 "
                         "real sprite). Go on without it?")
                          .arg(name)
                    : tr("An NFO without their image files cannot hold the real sprites of %1 "
                         "(%2 real sprites). Go on without them?")
                          .arg(name)
                          .arg(real),
                QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save,
                {{QMessageBox::Save, one ? tr("Go on without it") : tr("Go on without them")}});
            if (answer != QMessageBox::Save) {
                return false;
            }
        }
        // Beside the GRF, by its name.
        const QFileInfo file(grf);
        // completeBaseName() takes off the last suffix alone: "base.v2.grf" suggests "base.v2.nfo"
        // in the same folder.
        window_.dlgNfoSaveAs->selectFile(
            file.dir().filePath(file.completeBaseName() + QStringLiteral(".nfo")));
    }
    std::optional<QString> chosen = window_.askForFile(*window_.dlgNfoSaveAs);
    if (!chosen || chosen->isEmpty()) {
        return false;
    }
    // "names" becomes "names.nfo", while "names.txt" is kept as typed.
    if (QFileInfo(*chosen).suffix().isEmpty()) {
        *chosen += QStringLiteral(".nfo");
    }
    // Selected before saving, so the dialog comes up with this name again also when one of the
    // save's questions is cancelled.
    window_.dlgNfoSaveAs->selectFile(*chosen);
    if (!saveTo(*chosen)) {
        return false;
    }
    rememberFile(*chosen);
    return true;
}

// An opened GRF has no NFO path, so its first save arrives at saveAs too.
bool DocumentCommands::saveOrAskWhere() {
    return document_.path().isEmpty() ? saveAs() : save();
}

// The questions come in a fixed order: safety copy, outside change, lines not kept, then those of
// the plan. Nothing of the document is written until all that apply are answered, and false means
// it was not saved.
bool DocumentCommands::saveTo(const QString& path, bool askedAboutChange) {
    // A save killed half-way changed the file too; the question about its copy covers that.
    const bool copyOffered = document_.safetyCopyOf(path).has_value();
    // copyOffered has to be read before this call: answering No declines the copy, and
    // safetyCopyOf does not report a declined one.
    if (!offerSafetyCopy(path, true)) {
        return false;
    }
    // outsideChange() compares the document's own file, so it says nothing about another path
    // chosen in Save As. noticeOutsideChange passes askedAboutChange once the user has chosen to
    // overwrite.
    if (!askedAboutChange && !copyOffered && path == document_.path()) {
        const OutsideChange change = askAboutOutsideChange();
        // Reloaded stops the save as Cancelled does: the document has just been read from the file
        // again, and the edits that were to be saved are gone.
        if (change != OutsideChange::None && change != OutsideChange::Overwrite) {
            return false;
        }
    }
    if (document_.saveDropsLines(path)) {
        const QString& grf = document_.grfPath();
        // The line quoted is cut to its first 60 bytes, which keeps the box readable where the
        // line is long.
        const QMessageBox::StandardButton answer = ShowMessage(
            &window_, QMessageBox::Warning,
            (grf.isEmpty()
                 ? tr("%1 was not read completely: saving replaces %2 lines that Quorvane does "
                      "not keep, the first of them line %3: \"%4\". Save anyway?")
                       .arg(QFileInfo(path).fileName())
                       .arg(document_.linesNotKept())
                       .arg(document_.firstLineNotKept())
                       .arg(MessageFromBytes(document_.firstTextNotKept().substr(0, 60)))
                 : tr("%1 was not read completely: the NFO saved from it leaves out %2 of its "
                      "lines that Quorvane does not keep. Save anyway?")
                       .arg(QFileInfo(grf).fileName())
                       .arg(document_.linesNotKept())),
            QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Save) {
            return false;
        }
    }
    // Planned once, after any reload is ruled out, and the same plan is handed to the write below.
    // What the user confirms is then what gets written.
    const Document::PlannedSave plan = document_.planSave();
    if (!plan.questions.empty()) {
        QStringList reasons;
        for (const nfo::SaveQuestion& question : plan.questions) {
            reasons << SaveQuestionText(question);
        }
        // Both texts go into one arg() call, which fills the placeholders in a single pass. A "%2"
        // in the file's name is left alone.
        const QMessageBox::StandardButton answer =
            ShowMessage(&window_, QMessageBox::Warning,
                        tr("Saving %1:\n%2\nSave anyway?")
                            .arg(QFileInfo(path).fileName(), reasons.join(QLatin1Char('\n'))),
                        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Save) {
            return false;
        }
    }
    document_.saveTo(path, plan);
    // After Save As the document's path may be a different one, so the watches are set from the
    // path it has now. An error in the write skips this and the signal.
    watchFile();
    emit saved();
    return true;
}

DocumentCommands::OutsideChange DocumentCommands::askAboutOutsideChange() {
    const std::optional<QByteArray> change = document_.outsideChange();
    if (!change) {
        return OutsideChange::None;
    }
    // Kept whatever the answer is. After Cancel the watcher's notices stay quiet about this same
    // content, but a save asks again, since it does not look at askedAbout_.
    askedAbout_ = change;
    // The box runs its own event loop, so a notice can arrive while it is open; asking_ makes
    // noticeOutsideChange leave it. The earlier value is put back afterwards, which keeps nested
    // calls right.
    const bool wasAsking = std::exchange(asking_, true);
    const QMessageBox::StandardButton answer = ShowMessage(
        &window_, QMessageBox::Warning,
        tr("%1 was changed by another program. Reload it, or overwrite it?")
            .arg(document_.fileName()),
        QMessageBox::Retry | QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel,
        {{QMessageBox::Retry, tr("Reload")}, {QMessageBox::Save, tr("Overwrite")}});
    asking_ = wasAsking;
    switch (answer) {
        case QMessageBox::Retry:
            // Calls the document directly instead of open(): the user has just chosen the file's
            // content over the edits, so unsaved changes are not asked about again.
            document_.open(document_.path());
            return OutsideChange::Reloaded;
        case QMessageBox::Save:
            return OutsideChange::Overwrite;
        default:
            return OutsideChange::Cancelled;
    }
}

void DocumentCommands::noticeOutsideChange() {
    const QString& path = document_.path();
    // Done before the returns below, so that a file which came back is watched again even when the
    // question is put off or already open.
    if (!watcher_->files().contains(path) && QFileInfo::exists(path)) {
        watcher_->addPath(path);
    }
    if (asking_) {
        return;  // the question open answers it
    }
    // Put off rather than dropped: noticePending_ makes eventFilter call this again when the
    // window is next activated, and the file is compared only then.
    if (!window_.isActiveWindow() || QApplication::activeModalWidget()) {
        noticePending_ = true;
        return;
    }
    noticePending_ = false;
    const std::optional<QByteArray> change = document_.outsideChange();
    // A notice caused by our own save ends here, since the document compares with what it last
    // saved. So does one for content already asked about.
    if (!change || change == askedAbout_) {
        return;
    }
    // This runs from a signal or a queued call, not from a command, so errors of the reload or the
    // save are caught here.
    RunGuarded(&window_, [&] {
        if (askAboutOutsideChange() == OutsideChange::Overwrite) {
            saveTo(document_.path(), true);
        }
    });
}

void DocumentCommands::watchFile() {
    const QStringList watched = watcher_->files() + watcher_->directories();
    // Qt warns when removePaths is given an empty list.
    if (!watched.isEmpty()) {
        watcher_->removePaths(watched);
    }
    const QString& path = document_.path();
    if (path.isEmpty()) {
        return;
    }
    const QFileInfo file(path);
    // A file not created yet cannot be watched. The folder's watch below reports when it appears.
    if (file.exists()) {
        watcher_->addPath(path);
    }
    if (QFileInfo(file.path()).isDir()) {
        watcher_->addPath(file.path());
    }
}

bool DocumentCommands::eventFilter(QObject* watched, QEvent* event) {
    // noticePending_ is left set here; noticeOutsideChange clears it once it can go ahead, and
    // sets it again if a dialog is still in the way.
    if (watched == &window_ && event->type() == QEvent::WindowActivate && noticePending_) {
        // Not from inside the activation, which Qt is still handling.
        QMetaObject::invokeMethod(this, &DocumentCommands::noticeOutsideChange,
                                  Qt::QueuedConnection);
    }
    // The base class returns false, so the window still gets the event itself.
    return QObject::eventFilter(watched, event);
}

QString DocumentCommands::SaveQuestionText(const nfo::SaveQuestion& question) {
    using Kind = nfo::SaveQuestion::Kind;
    switch (question.kind) {
        case Kind::RangeNotCounted:
            return tr("Line %1 counts the sprites after it, and a sprite is added or taken out "
                      "among them: Quorvane cannot tell whether that count should change, and "
                      "leaves it as it is.")
                .arg(question.line);
        case Kind::LabelsMayBeCounts:
            return tr(
                "The file has labels (action 10), so the count of a skip may be a "
                "label's number: Quorvane leaves the counts of its skips as they are.");
        case Kind::SkipCountTooLarge:
            return tr("The skip in line %1 would have to cover %2 sprites, more than the 255 "
                      "it can count: its count is left as it is.")
                .arg(question.line)
                .arg(question.value);
        case Kind::LanguageNotHeld:
            // Two hexadecimal digits, filled with a zero: 7 is shown as 0x07 and 127 as 0x7f.
            return tr("The file's GRF version holds no names in language 0x%1: they are not "
                      "saved.")
                .arg(question.value, 2, 16, QLatin1Char('0'));
        case Kind::ClimateRewritten:
            return tr("The climate condition in line %1 is in a form of the file's own: saving "
                      "rewrites it as Quorvane writes it.")
                .arg(question.line);
        // One arg() fills both places, as it replaces each occurrence of the lowest-numbered
        // placeholder.
        case Kind::VersionRaised:
            return tr("Names in a language that only GRF version %1 holds make the file one of "
                      "version %1: every player sees the same names, but the file's other "
                      "sprites may mean something else to the game in that version.")
                .arg(question.value);
    }
    // Reached by a kind that has no case above; its text is empty.
    return {};
}

bool DocumentCommands::offerSafetyCopy(const QString& path, bool saving) {
    const std::optional<storage::SafetyCopy> copy = document_.safetyCopyOf(path);
    if (!copy) {
        return true;
    }
    // madeAt counts seconds since 1970; it is shown in the user's local time.
    const QString made =
        QDateTime::fromSecsSinceEpoch(copy->madeAt).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString question =
        (saving ? tr("A save of %1 started %2 did not finish. What the file held before it is "
                     "kept in \"%3\".\nPut that back into the file instead of saving?")
                : tr("A save of %1 started %2 did not finish. What the file held before it is "
                     "kept in \"%3\".\nPut that back into the file before opening it?"))
            .arg(QFileInfo(path).fileName(), made, MessageFromBytes(copy->copyPath));
    // Cancel by default: the one answer that changes nothing, neither the file nor the window.
    switch (ShowMessage(&window_, QMessageBox::Warning, question,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            storage::RestoreFileFromCopy(*copy);
            // When opening, the restored file is what should be read, so the command goes on. When
            // saving, going on would overwrite what was just put back, so it stops.
            return !saving;
        case QMessageBox::No:
            document_.declineSafetyCopy(*copy);
            return true;
        default:
            return false;
    }
}

}  // namespace app
