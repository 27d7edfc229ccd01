// "Check in game" from the window: in the drop-down part of "Make GRF...", on the saved file,
// asking first about unsaved changes as "Make GRF..." does, and choosing the game where none
// is found.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/fMain.h"
#include "app/game_check_dialog.h"
#include "app/language_choice.h"
#include "app/nfo_file.h"
#include "app/split_button.h"
#include "cli/check_in_game_command.h"
#include "grfbuild/grf_encoder.h"
#include "nfo/name_set.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "tests/app/rocket_window_fixture.h"
#include "tests/support/game_support.h"
#include "tests/support/grf_stand_ins.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/shown_window.h"
#include "tests/support/test_support.h"
#include "tests/support/typing.h"

namespace {

namespace fs = std::filesystem;
using app::GameCheckDialog;
using app::GameCheckModel;
using app::TbtnSaveTemp;
using nfo::Climate;
using nfo::VehicleClass;

class WindowGameCheck : public RocketWindowFixture {
  protected:
    // The game path the settings file holds once the window has closed.
    std::string gamePathKept() {
        EXPECT_TRUE(window->close());
        return settings::SettingsFile(settingsPath()).ReadTextSetting(settings::kGamePath);
    }

    std::string grfPath() const { return root() + "/rocket.grf"; }

    // Runs the action; where it opens the dialog, drive runs in it, then it is closed. True
    // when the dialog appeared (it is gone again when this returns).
    static bool Check(QAction* action, const std::function<void(GameCheckDialog*)>& drive) {
        // Stays false when the action ends without opening the dialog.
        bool appeared = false;
        DriveModal<GameCheckDialog>([action] { action->trigger(); },
                                    [&](GameCheckDialog* dialog) {
                                        appeared = true;
                                        drive(dialog);
                                        // The callback may have closed the dialog already; one
                                        // still open is closed here, so that the modal action can
                                        // return.
                                        if (dialog->isVisible()) {
                                            dialog->accept();
                                        }
                                    });
        return appeared;
    }

    static void WaitForResult(GameCheckDialog* dialog) {
        // The Close button showing marks the end of a check. A timeout fails the test but returns
        // from this helper only, so the caller's next lines still run.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->btnClose->isVisible(), 60000);
    }
};

TEST_F(WindowGameCheck, TheDropDownOfMakeGrfHoldsTheCheck) {
    auto* button = qobject_cast<app::SplitButton*>(window->btnMakeGRF);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->dropDown(), nullptr);
    const QList<QAction*> actions = button->dropDown()->actions();
    // Trying in the game follows.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0], window->actCheckInGame);
    EXPECT_EQ(actions[0]->text(), "Check in game");
    EXPECT_EQ(actions[1], window->actCheckInGameAll);
    EXPECT_EQ(actions[1]->text(), "Check in game in every climate");
}

TEST_F(WindowGameCheck, MakesTheGrfAndShowsWhatTheGameShows) {
    REQUIRE_GAME();
    const bool appeared = Check(window->actCheckInGame, [](GameCheckDialog* d) {
        WaitForResult(d);
        EXPECT_EQ(d->lblProgress->text(), "The game shows the names as typed.");
        ASSERT_EQ(d->model()->rowCount(), 2);
        EXPECT_EQ(d->model()->index(0, GameCheckModel::ShownColumn).data().toString(), "Rocket");
        EXPECT_EQ(d->model()->index(1, GameCheckModel::StatusColumn).data().toString(),
                  "not offered in Arctic");
    });
    EXPECT_TRUE(appeared);
    EXPECT_TRUE(log.shown.empty()) << log.shown.front().text.toStdString();
    // Built in, beside the NFO file, as "Make GRF..." makes it.
    EXPECT_TRUE(fs::exists(grfPath()));

    EXPECT_TRUE(Check(window->actCheckInGameAll, [](GameCheckDialog* d) {
        WaitForResult(d);
        // The add-on is made for Arctic: the other climates have it disabled as made, said
        // apart from the names, which are Arctic's alone.
        EXPECT_EQ(d->model()->rowCount(), 2);
        EXPECT_EQ(d->lblSummary->text().count('\n'), 3);
        EXPECT_EQ(d->lblSummary->text().count(QStringLiteral("as made: it is for Arctic only")), 3);
        EXPECT_EQ(d->lblProgress->text(), "The game shows the names as typed.");
    }));
}

// An all-climates set is checked in each of the four climates by "Check in game" itself, and
// is active in each.
TEST_F(WindowGameCheck, AnAllClimatesSetIsCheckedInEveryClimate) {
    REQUIRE_GAME();
    window->history().setClimate(nfo::Climate::All);
    // A name for Temperate too: Rocket runs in Arctic and Tropical, the ferry in Toyland.
    window->history().typeName(nfo::VehicleClass::Trains, 0, "Kirby");
    window->history().endTyping();
    log.answers = {QMessageBox::Save};  // the changes are saved first
    EXPECT_TRUE(Check(window->actCheckInGame, [](GameCheckDialog* d) {
        WaitForResult(d);
        const QString summary = d->lblSummary->text();
        EXPECT_EQ(summary.count('\n'), 3) << summary.toStdString();
        for (const char* climate : {"Temperate", "Arctic", "Tropical", "Toyland"}) {
            EXPECT_TRUE(summary.contains(QStringLiteral("%1: the add-on").arg(climate)))
                << summary.toStdString();
        }
        EXPECT_EQ(summary.count(QStringLiteral(" is active")), 4) << summary.toStdString();
        EXPECT_EQ(d->lblProgress->text(), "The game shows the names as typed.");
    }));
    ASSERT_EQ(log.shown.size(), 1u);
}

// With a language chosen in the window, the game runs in that interface language and the
// summary names it; an empty Russian name is what Russian players see of the names for all
// languages.
TEST_F(WindowGameCheck, TheCheckRunsInTheLanguageChosenInTheWindow) {
    REQUIRE_GAME();
    window->languageChoice().choose(0x07);
    const bool appeared = Check(window->actCheckInGame, [](GameCheckDialog* d) {
        WaitForResult(d);
        EXPECT_EQ(d->lblProgress->text(), "The game shows the names as typed.");
        EXPECT_TRUE(d->lblSummary->text().startsWith(
            QStringLiteral("Arctic, in Russian: the add-on \"Rocket set\" is active; 1 of 1")))
            << d->lblSummary->text().toStdString();
        ASSERT_EQ(d->model()->rowCount(), 2);
        EXPECT_EQ(d->model()->index(0, GameCheckModel::ShownColumn).data().toString(), "Rocket");
    });
    EXPECT_TRUE(appeared);
    // In every climate, each sentence names the language.
    EXPECT_TRUE(Check(window->actCheckInGameAll, [](GameCheckDialog* d) {
        WaitForResult(d);
        EXPECT_EQ(d->lblSummary->text().count(QStringLiteral(", in Russian: ")), 4);
    }));
}

// Names in three languages made in the window (type, choose the language, type), saved,
// encoded alike by both encoders, and checked in the game in four interface languages: each
// player sees the name of their language, else the one for all languages.
TEST_F(WindowGameCheck, NamesTypedInThreeLanguagesShowToEachPlayerInTheGame) {
    REQUIRE_GAME();
    window->languageChoice().choose(0x07);
    TypeIntoNameCell(*window, VehicleClass::Trains, 1, QStringLiteral("Ракета"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    window->languageChoice().choose(0x02);
    TypeIntoNameCell(*window, VehicleClass::Trains, 1, QStringLiteral("Rakete"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(window->isModified());
    const std::string saved = quorvane::test::ReadBytes(nfoPath());
    EXPECT_NE(saved.find(" 08 08 "), std::string::npos);
    if (quorvane::test::HaveGrfCodec()) {
        const std::string grf = quorvane::test::EncodeWithGrfcodec(window->names());
        EXPECT_EQ(grfbuild::EncodeNfo(saved).bytes, grf);
    }

    struct Case {
        nfo::LanguageId language;
        QString shown;
    };
    const Case cases[] = {
        {nfo::kAllLanguages, QStringLiteral("Rocket")},
        {0x07, QStringLiteral("Ракета")},
        {0x02, QStringLiteral("Rakete")},
        {0x03, QStringLiteral("Rocket")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.language});
        window->languageChoice().choose(c.language);
        EXPECT_TRUE(Check(window->actCheckInGame, [&c](GameCheckDialog* d) {
            WaitForResult(d);
            EXPECT_EQ(d->lblProgress->text(), "The game shows the names as typed.");
            ASSERT_EQ(d->model()->rowCount(), 2);
            EXPECT_EQ(d->model()->index(0, GameCheckModel::ShownColumn).data().toString(), c.shown);
            EXPECT_EQ(d->model()->index(0, GameCheckModel::TypedColumn).data().toString(), c.shown);
        }));
    }
}

TEST_F(WindowGameCheck, UnsavedChangesAreSavedFirstOrNothingHappens) {
    REQUIRE_GAME();
    TypeIntoNameCell(*window, VehicleClass::Trains, 7, QStringLiteral("Wills"));
    window->Grids[0]->setFocus();
    ASSERT_TRUE(window->isModified());
    const std::string before = quorvane::test::ReadBytes(nfoPath());

    log.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(Check(window->actCheckInGame, [](GameCheckDialog*) {}));
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text, "Save changes to rocket.nfo first?");
    EXPECT_EQ(quorvane::test::ReadBytes(nfoPath()), before);
    EXPECT_FALSE(fs::exists(grfPath()));

    // "Continue without saving": the file as saved, on both sides of the comparison.
    log.answers = {QMessageBox::Discard};
    EXPECT_TRUE(Check(window->actCheckInGame, [](GameCheckDialog* d) {
        WaitForResult(d);
        EXPECT_EQ(d->model()->rowCount(), 2);
        EXPECT_EQ(d->lblProgress->text(), "The game shows the names as typed.");
    }));
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(quorvane::test::ReadBytes(nfoPath()), before);

    log.answers = {QMessageBox::Save};
    EXPECT_TRUE(Check(window->actCheckInGame, [](GameCheckDialog* d) {
        WaitForResult(d);
        ASSERT_EQ(d->model()->rowCount(), 3);
        EXPECT_EQ(d->model()->index(1, GameCheckModel::TypedColumn).data().toString(), "Wills");
        EXPECT_EQ(d->model()->index(1, GameCheckModel::ShownColumn).data().toString(), "Wills");
    }));
    EXPECT_FALSE(window->isModified());
    EXPECT_NE(quorvane::test::ReadBytes(nfoPath()), before);
}

TEST_F(WindowGameCheck, WhereNoGameIsFoundOneCanBeChosenAndIsKept) {
    const std::string missing = root() + "/no/openttd";
    restartWithGamePath(missing);
    // A stand-in that never ends: the check is cancelled from the dialog.
    const std::string standIn = root() + "/openttd";
    grftest::WriteScript(standIn, "#!/bin/sh\nexec sleep 600\n");

    log.answers = {QMessageBox::Open};
    nextFile = QString::fromStdString(standIn);
    EXPECT_TRUE(Check(window->actCheckInGame, [](GameCheckDialog* d) {
        EXPECT_TRUE(d->running());
        QTest::mouseClick(d->btnCancel, Qt::LeftButton);
        QTRY_COMPARE(d->lblProgress->text(), QString("The check was cancelled."));
    }));
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].text.toStdString(), "The game program \"" + missing +
                                                   "\" was not found or cannot be run.\n\n"
                                                   "Choose the game's program file now?");
    EXPECT_EQ(gamePathKept(), standIn);
}

TEST_F(WindowGameCheck, ASandboxedGameIsRefusedAndNotKept) {
    const std::string missing = root() + "/no/openttd";
    restartWithGamePath(missing);
    const std::string flatpak = root() + "/openttd";
    grftest::WriteScript(flatpak, "#!/bin/sh\nexec flatpak run org.openttd.OpenTTD \"$@\"\n");

    log.answers = {QMessageBox::Open};
    nextFile = QString::fromStdString(flatpak);
    EXPECT_FALSE(Check(window->actCheckInGame, [](GameCheckDialog*) {}));
    ASSERT_EQ(log.shown.size(), 2u);
    EXPECT_EQ(log.shown[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(log.shown[1].text.startsWith("The game \"" + QString::fromStdString(flatpak) +
                                             "\" is a Flatpak package"))
        << log.shown[1].text.toStdString();
    EXPECT_EQ(gamePathKept(), missing);
    EXPECT_FALSE(fs::exists(grfPath()));
}

}  // namespace
