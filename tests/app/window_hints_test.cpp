// The main window's hints about vehicles and texts: the climate chosen marks the rows of all
// four grids, warning marks sit on names and header texts, and none of it reaches the file.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/typing.h"

#include <memory>
#include <vector>

#include "app/fMain.h"
#include "app/nfo_file.h"
#include "game/vehicle_info.h"
#include "tests/support/shown_window.h"
#include "tests/support/window_files.h"

namespace {

using app::NameTableModel;
using app::TbtnSaveTemp;
using nfo::Climate;
using nfo::VehicleClass;
using quorvane::test::ReadAll;

// Gives null when the box has no such action, so callers check that before they ask for its
// visibility.
QAction* Mark(QLineEdit* edit) {
    return edit->findChild<QAction*>(QStringLiteral("unprintableMark"));
}

class WindowHints : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(ShowActive(window));
    }

    // The value of the class is the index of its grid, and in these tests also of its tab.
    QTableView* grid(VehicleClass cls) { return window.Grids[static_cast<std::size_t>(cls)]; }
    QModelIndex cell(VehicleClass cls, int row, int column) {
        return grid(cls)->model()->index(row, column);
    }

    // Types into the name cell of the vehicle, as the user would, and leaves the cell.
    void typeName(VehicleClass cls, int index, const QString& text) {
        TypeIntoNameCell(window, cls, index, text);
        // The editor has the focus after typing, so Enter goes there and ends the edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Every row of every grid against the game's own table, for the climate shown.
    void expectRowsMarkedFor(Climate climate) {
        for (nfo::VehicleClass cls : nfo::kAllClasses) {
            for (int i = 0; i < nfo::NameSet::tableSize(cls); ++i) {
                // The expectation comes from the game's table and not from the model, so the two
                // have to agree row by row.
                const bool offered = game::OfferedIn(game::OriginalVehicle(cls, i), climate);
                ASSERT_EQ(cell(cls, i, 0).data(NameTableModel::OfferedRole).toBool(), offered)
                    << "class " << static_cast<int>(cls) << " row " << i;
            }
        }
    }

    // A picture of the first train's cell in the vertical header, cut out by the position and size
    // of its section. Comparing two such pictures shows whether the row is really drawn
    // differently, which the model's role alone cannot tell.
    QImage trainIdCell() {
        const QHeaderView* ids = grid(VehicleClass::Trains)->verticalHeader();
        return ids->viewport()
            ->grab(QRect(0, ids->sectionViewportPosition(0), ids->width(), ids->sectionSize(0)))
            .toImage();
    }

    QTemporaryDir dir;
    TbtnSaveTemp window;
};

TEST_F(WindowHints, ChoosingAClimateMarksTheRowsOfAllFourGridsAtOnce) {
    expectRowsMarkedFor(Climate::Temperate);
    const QImage temperate = trainIdCell();
    window.cmbClimate->setFocus();
    const struct {
        Qt::Key key;
        Climate climate;
    } steps[] = {{Qt::Key_Down, Climate::Arctic},
                 {Qt::Key_Down, Climate::Tropical},
                 {Qt::Key_Down, Climate::Toyland},
                 {Qt::Key_Down, Climate::All},
                 {Qt::Key_Home, Climate::Temperate}};
    for (const auto& step : steps) {
        SCOPED_TRACE(nfo::ClimateText(step.climate));
        // Each grid is told, so the rows on screen are drawn again and not only when asked.
        std::vector<std::unique_ptr<QSignalSpy>> told;
        for (nfo::VehicleClass cls : nfo::kAllClasses) {
            told.push_back(
                std::make_unique<QSignalSpy>(grid(cls)->model(), &QAbstractItemModel::dataChanged));
        }
        QTest::keyClick(window.cmbClimate, step.key);
        ASSERT_EQ(window.names().climate(), step.climate);
        for (nfo::VehicleClass cls : nfo::kAllClasses) {
            const QSignalSpy& spy = *told[static_cast<std::size_t>(cls)];
            ASSERT_EQ(spy.count(), 1) << "class " << static_cast<int>(cls);
            EXPECT_EQ(spy[0][0].toModelIndex(), cell(cls, 0, 0));
            EXPECT_EQ(spy[0][1].toModelIndex().row(), nfo::NameSet::tableSize(cls) - 1);
        }
        expectRowsMarkedFor(step.climate);
        // Kirby Paul Tank runs in Temperate alone, so also in all climates; its row is drawn
        // accordingly.
        const bool kirbyOffered =
            step.climate == Climate::Temperate || step.climate == Climate::All;
        EXPECT_EQ(trainIdCell() == temperate, kirbyOffered);
        const QString tip = cell(VehicleClass::Trains, 0, 0).data(Qt::ToolTipRole).toString();
        EXPECT_EQ(tip.contains(QStringLiteral("will not see the name")), !kirbyOffered);
    }
}

// Toyland's own vehicles can be named for a Toyland set, and its climate value is saved.
TEST_F(WindowHints, ToylandDimsTheOtherClimatesVehiclesAndSavesItsValue) {
    window.cmbClimate->setFocus();
    QTest::keyClick(window.cmbClimate, Qt::Key_End);
    QTest::keyClick(window.cmbClimate, Qt::Key_Up);
    ASSERT_EQ(window.cmbClimate->currentText(), QStringLiteral("Toyland"));
    EXPECT_FALSE(cell(VehicleClass::Trains, 0, 0).data(NameTableModel::OfferedRole).toBool());
    EXPECT_TRUE(cell(VehicleClass::Trains, 2, 0).data(NameTableModel::OfferedRole).toBool());
    typeName(VehicleClass::Trains, 2, QStringLiteral("Toyo"));

    const QString file = dir.filePath(QStringLiteral("toys.nfo"));
    window.document().setPath(file);
    QTest::mouseClick(window.btnNfoSave, Qt::LeftButton);
    const QByteArray saved = ReadAll(file);
    EXPECT_TRUE(saved.contains("\r\n1 * 6 07 83 01 03 03 00\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("04 00 1F 01 02 54 6F 79 6F 00")) << saved.toStdString();
}

// All climates, the last choice: every vehicle can be named, the file has no climate line, and
// it loads back as all climates.
TEST_F(WindowHints, AllClimatesSavesNoClimateLineAndLoadsBackAsAllClimates) {
    window.cmbClimate->setFocus();
    QTest::keyClick(window.cmbClimate, Qt::Key_End);
    ASSERT_EQ(window.cmbClimate->currentText(), QStringLiteral("All climates"));
    ASSERT_EQ(window.names().climate(), Climate::All);
    expectRowsMarkedFor(Climate::All);
    typeName(VehicleClass::Trains, 0, QStringLiteral("Kirby"));
    typeName(VehicleClass::Trains, 2, QStringLiteral("Toyo"));

    const QString file = dir.filePath(QStringLiteral("everywhere.nfo"));
    window.document().setPath(file);
    QTest::mouseClick(window.btnNfoSave, Qt::LeftButton);
    const QByteArray saved = ReadAll(file);
    EXPECT_FALSE(saved.contains(" 07 ")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\n1 * 8 08 02 ")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\n2 * 11 04 00 1F 01 00 4B 69 72 62 79 00\r\n"))
        << saved.toStdString();

    TbtnSaveTemp other;
    ASSERT_TRUE(ShowActive(other));
    other.askForFile = [&](QFileDialog&) -> std::optional<QString> { return file; };
    QTest::mouseClick(other.btnNfoSelect, Qt::LeftButton);
    EXPECT_EQ(other.cmbClimate->currentText(), QStringLiteral("All climates"));
    EXPECT_EQ(other.names().name(VehicleClass::Trains, 2), "Toyo");
}

TEST_F(WindowHints, EveryGridKeepsKeysTypedRightAfterAClickOnItsCurrentCell) {
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        SCOPED_TRACE(static_cast<int>(cls));
        // The grid must be on the tab in front, or the click would not reach it.
        window.PageControl1->setCurrentIndex(static_cast<int>(cls));
        QTableView* view = grid(cls);
        const QModelIndex current = view->currentIndex();
        ASSERT_EQ(current, cell(cls, 0, 1));
        // The first cell is already the current one, so this click changes no selection. The keys
        // follow at once, without a pause, and none of them may be lost.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(current).center());
        TypeText(view->viewport(), QStringLiteral("Quick"));
        // Read while the cell is still open: the names follow the typing and do not wait for
        // Enter.
        EXPECT_EQ(window.names().name(cls, 0), "Quick");
    }
}

TEST_F(WindowHints, AFileLoadedInAnotherClimateMarksItsRowsForThatClimate) {
    nfo::NameSet arctic;
    arctic.setClimate(Climate::Arctic);
    arctic.setName(VehicleClass::Trains, 0, "Kirby");
    const QString file = dir.filePath(QStringLiteral("arctic.nfo"));
    app::SaveNfoFile(file.toStdString(), arctic);
    window.askForFile = [&](QFileDialog&) -> std::optional<QString> { return file; };
    QTest::mouseClick(window.btnNfoSelect, Qt::LeftButton);
    ASSERT_EQ(window.cmbClimate->currentIndex(), static_cast<int>(Climate::Arctic));
    expectRowsMarkedFor(Climate::Arctic);
}

TEST_F(WindowHints, MarkedNamesAndPlaceholdersLeaveTheSavedFileAsWithoutThem) {
    typeName(VehicleClass::Trains, 0, QStringLiteral("Big {Red} Tank"));
    typeName(VehicleClass::Trains, 2, QStringLiteral("Choo \u00E9t\u00E9"));
    typeName(VehicleClass::RoadVehicles, 7, QStringLiteral("Coal|Truck"));
    TypeText(window.edtDescr, QStringLiteral("Renamed ~ vehicles"));
    TypeText(window.edtCopyright, QStringLiteral("\u00A9 2026 Quorvane"));

    // What the user sees: marks where the game will not print the text as typed.
    EXPECT_TRUE(cell(VehicleClass::Trains, 0, 1).data(NameTableModel::UnprintableRole).toBool());
    EXPECT_FALSE(cell(VehicleClass::Trains, 2, 1).data(NameTableModel::UnprintableRole).toBool());
    EXPECT_TRUE(
        cell(VehicleClass::RoadVehicles, 7, 1).data(NameTableModel::UnprintableRole).toBool());
    ASSERT_NE(Mark(window.edtDescr), nullptr);
    ASSERT_NE(Mark(window.edtCopyright), nullptr);
    EXPECT_TRUE(Mark(window.edtDescr)->isVisible());
    EXPECT_TRUE(window.edtDescr->accessibleDescription().contains(QStringLiteral("(0x7E)")));
    EXPECT_FALSE(Mark(window.edtCopyright)->isVisible());
    EXPECT_TRUE(window.edtCopyright->accessibleDescription().isEmpty());
    // An empty cell: no text, only the vehicle's own name drawn in its place.
    const QModelIndex empty = cell(VehicleClass::Trains, 1, 1);
    EXPECT_TRUE(empty.data().toString().isEmpty());
    EXPECT_EQ(empty.data(NameTableModel::PlaceholderRole).toString(),
              QStringLiteral("MJS 250 (Diesel)"));

    // Saved with every tab drawn, placeholders showing.
    for (int tab = 0; tab < window.PageControl1->count(); ++tab) {
        window.PageControl1->setCurrentIndex(tab);
        (void)window.grab();
    }
    const QString shown = dir.filePath(QStringLiteral("shown.nfo"));
    window.document().setPath(shown);
    QTest::mouseClick(window.btnNfoSave, Qt::LeftButton);

    nfo::NameSet plain;
    plain.setDescription("Renamed ~ vehicles");
    plain.setCopyright("\xA9 2026 Quorvane");
    plain.setName(VehicleClass::Trains, 0, "Big {Red} Tank");
    plain.setName(VehicleClass::Trains, 2, "Choo \xE9t\xE9");
    plain.setName(VehicleClass::RoadVehicles, 7, "Coal|Truck");
    const QString without = dir.filePath(QStringLiteral("without.nfo"));
    app::SaveNfoFile(without.toStdString(), plain);
    EXPECT_EQ(ReadAll(shown), ReadAll(without));
    // And read back, the marked names are as typed.
    nfo::NameSet back;
    app::LoadNfoFile(shown.toStdString(), back);
    EXPECT_EQ(back.name(VehicleClass::Trains, 0), "Big {Red} Tank");
    EXPECT_EQ(back.name(VehicleClass::RoadVehicles, 7), "Coal|Truck");
    EXPECT_EQ(back.description(), "Renamed ~ vehicles");
}

// The header boxes say what the game does with each of them.
TEST_F(WindowHints, TheHeaderBoxesSayWhatTheGameDoesWithThem) {
    const std::pair<QLineEdit*, QString> boxes[] = {
        {window.edtID, QStringLiteral("The GRF ID, four characters: the game tells add-ons apart "
                                      "by it, and two add-ons with the same GRF ID cannot be used "
                                      "together.")},
        {window.edtDescr, QStringLiteral("The add-on's name in the game's list of NewGRFs.")},
        {window.edtCopyright,
         QStringLiteral("Shown as the add-on's description when it is chosen in the game's list of "
                        "NewGRFs.")},
    };
    for (const auto& [box, purpose] : boxes) {
        EXPECT_EQ(box->toolTip(), purpose) << box->objectName().toStdString();
    }
    // Typed text adds its form, and the font advice where it needs it, after the purpose.
    window.edtDescr->setFocus();
    TypeText(window.edtDescr, QStringLiteral("\u0420\u0430\u043A\u0435\u0442\u0430"));
    const QString tip = window.edtDescr->toolTip();
    EXPECT_TRUE(tip.startsWith(boxes[1].second)) << tip.toStdString();
    EXPECT_EQ(tip.count(QStringLiteral("openttd.cfg")), 1) << tip.toStdString();
}

// A name in letters the game's sprite font lacks says so in its cell's tooltip, once, as advice
// rather than a warning mark.
TEST_F(WindowHints, ACyrillicNameSaysOnceInItsTooltipWhatPlayersDoAboutTheFont) {
    typeName(VehicleClass::Trains, 4,
             QStringLiteral("\u0420\u0430\u043A\u0435\u0442\u0430 \u0422\u0443"));
    typeName(VehicleClass::Trains, 5, QStringLiteral("Rocket"));
    const QString cyrillic = cell(VehicleClass::Trains, 4, 1).data(Qt::ToolTipRole).toString();
    EXPECT_EQ(cyrillic.count(QStringLiteral("openttd.cfg")), 1) << cyrillic.toStdString();
    EXPECT_TRUE(cyrillic.contains(QStringLiteral("OpenTTD 14 and later")))
        << cyrillic.toStdString();
    EXPECT_FALSE(cell(VehicleClass::Trains, 4, 1).data(NameTableModel::UnprintableRole).toBool());
    EXPECT_FALSE(cell(VehicleClass::Trains, 5, 1)
                     .data(Qt::ToolTipRole)
                     .toString()
                     .contains(QStringLiteral("openttd.cfg")));
}

}  // namespace
