// GrfCommands: encoding the saved NFO file, checking and trying it in the game, and their
// programs.
#include "app/grf_commands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <iterator>
#include <utility>

#include "app/document.h"
#include "app/document_commands.h"
#include "app/error_box.h"
#include "app/fMain.h"
#include "app/file_dialogs.h"
#include "app/game_check_dialog.h"
#include "app/game_plays.h"
#include "app/grf_report_dialog.h"
#include "app/language_choice.h"
#include "app/message_box.h"
#include "app/nfo_file.h"
#include "app/window_state.h"
#include "grfbuild/game_play.h"
#include "grfbuild/game_run.h"
#include "grfbuild/grf_build.h"
#include "grfbuild/grf_container.h"
#include "grfbuild/grf_encoder.h"
#include "nfo/error.h"
#include "storage/read_file.h"

namespace app {

GrfCommands::GrfCommands(TbtnSaveTemp& window, Document& document,
                         DocumentCommands& documentCommands, WindowState& state)
    : QObject(&window),
      window_(window),
      document_(document),
      documentCommands_(documentCommands),
      state_(state),
      plays_(new GamePlays([this](const QString& message) { ShowErrorBox(&window_, message); },
                           this)) {}

void GrfCommands::chooseCodecPath() {
    if (std::optional<QString> chosen = window_.askForFile(*window_.dlgCodecPath())) {
        window_.dlgCodecPath()->selectFile(*chosen);
        window_.edtCodecPath->setText(*chosen);
    }
}

void GrfCommands::makeGrf() {
    // Either encoder reads the file on disk, so changes not saved yet are asked about.
    if (!documentCommands_.mayUseSavedFile() || !mayReplaceGrf()) {
        return;
    }
    // Also a new set that its first save has not made yet, for either encoder.
    if (!QFileInfo::exists(document_.path())) {
        throw nfo::Error(
            tr("There is no NFO file to encode yet: create or select one, then save the names")
                .toStdString());
    }
    const QString codecPath = window_.edtCodecPath->text();
    if (!codecPath.trimmed().isEmpty()) {
        grfbuild::LaunchGrfBuild(LocalPath(document_.path()), state_.codecPathBytes(codecPath));
        return;
    }
    GrfReportDialog report(grfbuild::MakeGrfFile(LocalPath(document_.path())), GameNewGrfFolders(),
                           state_.newGrfFolder(), &window_);
    report.exec();
    if (report.folderChosen()) {
        state_.setNewGrfFolder(*report.folder());
    }
}

bool GrfCommands::mayReplaceGrf() {
    if (document_.path().isEmpty()) {
        return true;
    }
    // A GRF opened and saved as NFO without its real sprites sits beside that NFO, where
    // either encoder writes: its images would be gone.
    const std::string grfPath = grfbuild::GrfPathFor(LocalPath(document_.path()));
    std::string bytes;
    if (!storage::ReadFileBytes(grfPath, bytes)) {
        return true;
    }
    std::size_t real = 0;
    try {
        real = grfbuild::ReadGrf(bytes).realSprites();
    } catch (const nfo::Error&) {
        return true;  // not a GRF we could read: nothing of it we could keep either
    }
    if (real == 0) {
        return true;
    }
    const QString question =
        real == 1 ? tr("%1 holds 1 real sprite, which the NFO does not hold: making the GRF "
                       "replaces it without it. Replace it?")
                        .arg(MessageFromBytes(grfPath))
                  : tr("%1 holds %2 real sprites, which the NFO does not hold: making the GRF "
                       "replaces it without them. Replace it?")
                        .arg(MessageFromBytes(grfPath))
                        .arg(real);
    return ShowMessage(&window_, QMessageBox::Warning, question,
                       QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel,
                       {{QMessageBox::Yes, tr("Replace it")}}) == QMessageBox::Yes;
}

void GrfCommands::checkInGame(bool everyClimate) {
    // The game gets the file as saved, as "Make GRF..." encodes it; the names typed are read
    // from it too, so that both sides of the comparison are what the file holds.
    if (!documentCommands_.mayUseSavedFile()) {
        return;
    }
    // Also a new set that its first save has not made yet.
    if (!QFileInfo::exists(document_.path())) {
        throw nfo::Error(
            tr("There is no NFO file to check yet: create or select one, then save the names")
                .toStdString());
    }
    const std::optional<std::string> game = gameForCheck();
    if (!game) {
        return;
    }
    const std::string nfoPath = LocalPath(document_.path());
    nfo::NameSet saved;
    LoadNfoFile(nfoPath, saved);
    const grfbuild::GrfBuildReport made = grfbuild::MakeGrfFile(nfoPath);
    grfbuild::GameCheckRequest request{*game, storage::ReadRegularFile(made.grfPath), {}};
    // In the interface language chosen for the grids, comparing what its players see.
    request.language = window_.languageChoice().language();
    if (everyClimate) {
        request.climates.assign(std::begin(nfo::kAllClimates), std::end(nfo::kAllClimates));
    } else {
        request.climates = nfo::GameClimates(document_.names().climate());
    }
    GameCheckDialog dialog(&window_);
    dialog.start(std::move(request), std::move(saved));
    dialog.exec();
}

void GrfCommands::tryInGame() {
    // The game gets the file as saved, as "Make GRF..." encodes it.
    if (!documentCommands_.mayUseSavedFile()) {
        return;
    }
    // Also a new set that its first save has not made yet.
    if (!QFileInfo::exists(document_.path())) {
        throw nfo::Error(
            tr("There is no NFO file to try yet: create or select one, then save the names")
                .toStdString());
    }
    const std::optional<std::string> game = gameForCheck();
    if (!game) {
        return;
    }
    // In the interface language chosen in the window: what its players see; "All languages"
    // gives the game's own default, English (UK).
    plays_->start(grfbuild::PlayRequestForNfo(storage::ReadRegularFile(LocalPath(document_.path())),
                                              *game, document_.names().climate(),
                                              window_.languageChoice().language()));
}

std::optional<std::string> GrfCommands::gameForCheck() {
    try {
        return grfbuild::FindGame(state_.gamePath());
    } catch (const grfbuild::GameNotFound& notFound) {
        const QString question = cli::MessageText(notFound.message()) + QStringLiteral("\n\n") +
                                 tr("Choose the game's program file now?");
        if (ShowMessage(&window_, QMessageBox::Question, question,
                        QMessageBox::Open | QMessageBox::Cancel,
                        QMessageBox::Open) != QMessageBox::Open) {
            return std::nullopt;
        }
    }
    if (!window_.dlgGamePath) {
        window_.dlgGamePath = MakeGamePathDialog(&window_);
    }
    const std::optional<QString> chosen = window_.askForFile(*window_.dlgGamePath);
    if (!chosen || chosen->isEmpty()) {
        return std::nullopt;
    }
    // A sandboxed game is refused here, before it is kept.
    const std::string game = grfbuild::FindGame(LocalPath(*chosen));
    state_.setGamePath(game);
    return game;
}

}  // namespace app
