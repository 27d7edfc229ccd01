// The grid model over the window's NameSet and the cell editor that stores every keystroke.
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "typing.h"

#include "app/name_grid.h"

namespace {

using app::NameTableModel;
using nfo::VehicleClass;

TEST(NameTableModel, KeepsQtsModelRulesWhileEditedAndReloaded) {
    nfo::NameSet names;
    NameTableModel model(names, VehicleClass::Ships);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(model.setData(model.index(10, NameTableModel::NameColumn), QStringLiteral("Last")));
    names.clearNames();
    model.reload();
    EXPECT_EQ(model.rowCount(), 11);
}

TEST(NameTableModel, ShowsIndicesAndHeadersForEveryClass) {
    nfo::NameSet names;
    const std::pair<VehicleClass, int> sizes[] = {{VehicleClass::Trains, 116},
                                                  {VehicleClass::RoadVehicles, 88},
                                                  {VehicleClass::Ships, 11},
                                                  {VehicleClass::Planes, 41}};
    for (const auto& [cls, size] : sizes) {
        NameTableModel model(names, cls);
        ASSERT_EQ(model.rowCount(), size);
        ASSERT_EQ(model.columnCount(), 2);
        EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID"));
        EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vehicle Name"));
        EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("0"));
        EXPECT_EQ(model.index(size - 1, 0).data().toString(), QString::number(size - 1));
        EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
        EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
        EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    }
}

TEST(NameTableModel, ReadsAndWritesTheNameSetItselfNotACopy) {
    nfo::NameSet names;
    NameTableModel model(names, VehicleClass::Planes);
    names.setName(VehicleClass::Planes, 40, "\xC9lan");
    EXPECT_EQ(model.index(40, 1).data().toString(), QStringLiteral("\u00C9lan"));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(model.index(3, 1), QStringLiteral("D\u00E9part")));
    EXPECT_EQ(names.name(VehicleClass::Planes, 3), "D\xE9part");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(names.name(VehicleClass::Trains, 3).empty());  // only its own class
}

TEST(NameTableModel, RefusesWhatCannotBeStoredAndLeavesTheIdColumnAlone) {
    nfo::NameSet names;
    names.setName(VehicleClass::Trains, 0, "Kept");
    NameTableModel model(names, VehicleClass::Trains);
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("5 \u20AC")));
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("7")));
    EXPECT_EQ(names.name(VehicleClass::Trains, 0), "Kept");
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("0"));
}

class NameGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        app::SetUpNameGrid(&grid, &model);
        grid.resize(700, 300);
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }
    QLineEdit* editor() { return grid.viewport()->findChild<QLineEdit*>(); }

    nfo::NameSet names;
    NameTableModel model{names, VehicleClass::RoadVehicles};
    QTableView grid;
};

TEST_F(NameGrid, EveryKeystrokeIsStoredWhileTheCellIsStillBeingEdited) {
    grid.setCurrentIndex(model.index(4, 1));
    TypeText(grid.viewport(), QStringLiteral("Bus"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 4), "Bus");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 4), "Bu");
}

TEST_F(NameGrid, TypingInTheMiddleOfANameKeepsTheCursorWhereItIs) {
    names.setName(VehicleClass::RoadVehicles, 2, "MPS Bus");
    model.reload();
    grid.setCurrentIndex(model.index(2, 1));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Home);
    TypeText(editor(), QStringLiteral("Big "));
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 2), "Big MPS Bus");
}

TEST_F(NameGrid, ARefusedCharacterLeavesTheCellAsItWasAndNamesTheCharacter) {
    names.setName(VehicleClass::RoadVehicles, 0, "Abc");
    model.reload();
    grid.setCurrentIndex(model.index(0, 1));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_End);
    TypeText(editor(), QStringLiteral("\u20AC"));
    EXPECT_EQ(editor()->text(), QStringLiteral("Abc"));
    EXPECT_TRUE(editor()->toolTip().contains(QStringLiteral("U+20AC")));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(names.name(VehicleClass::RoadVehicles, 0), "Abc");
}

TEST_F(NameGrid, HasTheDesignedGeometry) {
    EXPECT_EQ(grid.columnWidth(0), app::kIdColumnWidth);
    EXPECT_EQ(grid.columnWidth(1), app::kNameColumnWidth);
    EXPECT_EQ(grid.rowHeight(0), app::kGridRowHeight);
    EXPECT_EQ(grid.rowHeight(87), app::kGridRowHeight);
    EXPECT_EQ(grid.horizontalHeader()->height(), app::kGridRowHeight);
    EXPECT_TRUE(grid.showGrid());
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
}

TEST_F(NameGrid, DrawsLinesBetweenTheNameCellsToo) {
    const QImage image = grid.viewport()->grab().toImage();
    const QColor base = grid.palette().color(QPalette::Base);
    const int x = grid.columnViewportPosition(1) + 100;
    const int line = grid.rowViewportPosition(2) - 1;  // the last pixel row of row 1
    EXPECT_NE(image.pixelColor(x, line), base);
    EXPECT_EQ(image.pixelColor(x, line - 5), base);
}

}  // namespace
