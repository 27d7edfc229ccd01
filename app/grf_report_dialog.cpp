// GrfReportDialog: the report, then the copy into the folder the game reads add-ons from.
#include "app/grf_report_dialog.h"
#include "grfbuild/path_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/error_box.h"
#include "app/message_box.h"
#include "storage/paths.h"

namespace app {

namespace {

// Shows the result of a GRF build and offers to copy the file to where the game reads it. The
// constructor fills the widgets from the report it takes over and settles folder_, on which the
// rest turns: a path when the target is known, nullopt while it is still open. A click on the copy
// button goes through chooseFolder only when folder_ is unset, asks before something at the target
// is replaced, and then copies. Only chooseFolder sets folderChosen_, so folder() and
// folderChosen() together tell whether there is a new choice to keep.
QString PathText(const std::string& path) {
    return QDir::toNativeSeparators(grfbuild::PathToQString(path));
}

// A folder with an empty install name is shown by its path alone. chooseFolder finds the picked
// entry again by this caption, so different folders need different captions; the path in it sees
// to that.
QString FolderCaption(const grfbuild::NewGrfFolder& folder) {
    return folder.install.empty()
               ? PathText(folder.path)
               : QStringLiteral("%1 (%2)").arg(PathText(folder.path),
                                               QString::fromStdString(folder.install));
}

}  // namespace

std::vector<grfbuild::NewGrfFolder> GameNewGrfFolders() {
    return grfbuild::NewGrfFolders(grfbuild::UserFoldersFromEnvironment());
}

GrfReportDialog::GrfReportDialog(grfbuild::GrfBuildReport report,
                                 std::vector<grfbuild::NewGrfFolder> folders,
                                 const std::string& keptFolder, QWidget* parent)
    : QDialog(parent), report_(std::move(report)), folders_(std::move(folders)) {
    setObjectName(QStringLiteral("dlgGrfReport"));
    setWindowTitle(tr("Make GRF"));

    lblWritten = new QLabel(tr("GRF file written: %1\n%2 sprites, %3 names, %4 bytes.")
                                .arg(PathText(report_.grfPath))
                                .arg(report_.sprites)
                                .arg(report_.names)
                                .arg(report_.bytes),
                            this);
    lblWritten->setObjectName(QStringLiteral("lblWritten"));
    lblWritten->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The number comes from warningCount, not from the size of the list, because the list may hold
    // fewer notes than there were warnings.
    lblWarnings =
        new QLabel(report_.warningCount == 1
                       ? tr("1 warning; the bytes found are encoded:")
                       : tr("%1 warnings; the bytes found are encoded:").arg(report_.warningCount),
                   this);
    lblWarnings->setObjectName(QStringLiteral("lblWarnings"));
    memWarnings = new QPlainTextEdit(this);
    memWarnings->setObjectName(QStringLiteral("memWarnings"));
    memWarnings->setReadOnly(true);
    memWarnings->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList lines;
    for (const grfbuild::LineNote& note : report_.warnings) {
        lines << cli::MessageText(grfbuild::DescribeLine(note));
    }
    // With a warningCount of 250 and 200 notes in the list, the last line reads "... and 50 more."
    if (report_.warningCount > report_.warnings.size()) {
        lines << tr("... and %1 more.").arg(report_.warningCount - report_.warnings.size());
    }
    memWarnings->setPlainText(lines.join(QLatin1Char('\n')));
    // Hidden widgets take no room in the layout, so a build without warnings gets a short dialog.
    lblWarnings->setVisible(report_.warningCount > 0);
    memWarnings->setVisible(report_.warningCount > 0);

    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setWordWrap(true);
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    btnCopyToGame = new QPushButton(tr("Copy to the game's NewGRF folder"), this);
    btnCopyToGame->setObjectName(QStringLiteral("btnCopyToGame"));
    btnChangeFolder = new QPushButton(tr("Change folder..."), this);
    btnChangeFolder->setObjectName(QStringLiteral("btnChangeFolder"));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Enter means Close, not a copy, as long as no other button has the focus.
    btnClose->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCopyToGame);
    buttons->addWidget(btnChangeFolder);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWritten);
    layout->addWidget(lblWarnings);
    layout->addWidget(memWarnings);
    layout->addWidget(lblFolder);
    layout->addLayout(buttons);
    // Wide enough for a folder path on one line, and for the warnings when there are some.
    setMinimumWidth(report_.warningCount > 0 ? 640 : 520);

    // Only clicks pass through RunGuarded; the slots are public, and a direct call runs without
    // it.
    connect(btnCopyToGame, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { btnCopyToGameClick(); }); });
    connect(btnChangeFolder, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { btnChangeFolderClick(); }); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    // A choice made before stands, also for a folder the game no longer has: it is made again.
    if (!keptFolder.empty()) {
        // folderChosen_ stays false here and in the branch below, so a folder taken over or
        // implied is not reported as a new choice.
        folder_ = keptFolder;
    } else if (folders_.size() == 1) {
        // With exactly one folder there is nothing to ask. With none or several, folder_ stays
        // unset and the first copy has to go through chooseFolder.
        folder_ = folders_.front().path;
    }
    btnChangeFolder->setVisible(folders_.size() > 1);
    showFolder();
}

// Has to follow each change of folder_. The same label also takes the "Copied to" text after a
// copy, which the next call here replaces.
void GrfReportDialog::showFolder() {
    if (folder_) {
        lblFolder->setText(tr("The game's NewGRF folder: %1").arg(PathText(*folder_)));
    } else {
        lblFolder->setText(tr("The game reads add-ons from %1 folders; the copy asks which one.")
                               .arg(folders_.size()));
    }
}

// Writes folder_ and folderChosen_ only once an entry is accepted, so a cancelled choice leaves an
// earlier one as it was.
bool GrfReportDialog::chooseFolder() {
    QStringList captions;
    // The first entry is offered when folder_ is unset or names a folder that is not in the list.
    int current = 0;
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        captions << FolderCaption(folders_[i]);
        if (folder_ && *folder_ == folders_[i].path) {
            current = static_cast<int>(i);
        }
    }
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgNewGrfFolder"));
    dialog.setWindowTitle(tr("The game's NewGRF folder"));
    dialog.setLabelText(tr("The game reads add-ons from each of these folders. Copy to:"));
    dialog.setComboBoxItems(captions);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(captions.value(current));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // indexOf gives -1 for a text that matches no caption. The cast turns that into the largest
    // std::size_t, so the one comparison below rejects it, and with an empty list it rejects every
    // index.
    const auto chosen = static_cast<std::size_t>(captions.indexOf(dialog.textValue()));
    if (chosen >= folders_.size()) {
        return false;
    }
    folder_ = folders_[chosen].path;
    folderChosen_ = true;
    showFolder();
    return true;
}

void GrfReportDialog::btnChangeFolderClick() {
    chooseFolder();
}

void GrfReportDialog::btnCopyToGameClick() {
    // Past this test folder_ holds a value, which the dereferences below rely on. A cancelled
    // choice ends the click with nothing copied.
    if (!folder_ && !chooseFolder()) {
        return;
    }
    // Worked out here only to word the question; CopyGrfToFolder is given the report's path and
    // the folder again and returns the path shown at the end.
    const std::string target = grfbuild::CopyTarget(report_.grfPath, *folder_);
    const QString name = QFileInfo(PathText(target)).fileName();
    QString question;
    std::error_code ec;
    // The link is looked for first because exists() follows links: it would answer for the file
    // pointed to, and would say false for a link that leads nowhere.
    if (const std::optional<std::string> leadsTo = storage::SymbolicLinkAt(target)) {
        question = tr("%1 in %2 is a link to %3. Replace the link with the new GRF?")
                       .arg(name, PathText(*folder_), PathText(*leadsTo));
    } else if (std::filesystem::exists(storage::PathOf(target), ec)) {
        question = tr("%1 is already in %2. Replace it?").arg(name, PathText(*folder_));
    }
    // An empty question means that nothing was found at the target, and the copy goes ahead
    // unasked.
    if (!question.isEmpty()) {
        const QMessageBox::StandardButton answer =
            ShowMessage(this, QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            return;
        }
    }
    const std::string written = grfbuild::CopyGrfToFolder(report_.grfPath, *folder_);
    lblFolder->setText(tr("Copied to %1.").arg(PathText(written)));
}

}  // namespace app
