// The window's layout at sizes below, at and above the designed one: no two controls overlap,
// they keep their order, and a wider window gives its width to the names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "app/fMain.h"
#include "app/find_bar.h"
#include "app/name_table_model.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"

namespace {

using app::TbtnSaveTemp;

struct Control {
    std::string name;
    QRect rect;  // in the window
};

std::string NameOf(const QWidget* widget) {
    if (!widget->objectName().isEmpty()) {
        return widget->objectName().toStdString();
    }
    return std::string(widget->metaObject()->className()) + " '" +
           widget->property("text").toString().toStdString() + "'";
}

// The controls a user sees side by side: the window's own, those of the GRF group and of the
// find bar, the tab row and the grid shown; not the boxes that hold them.
std::vector<Control> VisibleControls(TbtnSaveTemp& window) {
    std::vector<QWidget*> containers = {window.PageControl1, window.GroupBox1};
    std::vector<QWidget*> holders = {&window, window.GroupBox1};
    if (window.findBar.shown()) {
        containers.push_back(window.findBar);
        containers.push_back(window.findBar->replaceRow);
        holders.push_back(window.findBar);
        holders.push_back(window.findBar->replaceRow);
    }
    std::vector<QWidget*> widgets = {window.PageControl1->tabBar(),
                                     window.PageControl1->currentWidget()};
    for (QWidget* holder : holders) {
        for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (std::find(containers.begin(), containers.end(), child) == containers.end()) {
                widgets.push_back(child);
            }
        }
    }
    std::vector<Control> controls;
    for (QWidget* widget : widgets) {
        if (widget->isVisible() && !widget->isWindow()) {
            controls.push_back(
                {NameOf(widget), QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())});
        }
    }
    return controls;
}

struct LayoutCase {
    const char* name;
    QSize asked;
    bool withFindBar;
};

class WindowLayout : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ShowActive(window)); }

    void resizeTo(QSize size) {
        window.resize(size);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    MessageLog log;
    TbtnSaveTemp window;
};

// At 400x300 the window stops shrinking where its controls would meet ("Description" and
// "Copyright", "About..." and the Save button's arrow, "Clear grids" and the Planes tab); at
// every size no two overlap, each lies inside the window, and those side by side as designed
// stay in that order.
TEST_F(WindowLayout, NoTwoControlsOverlapAndTheyKeepTheirOrderAtEverySize) {
    const LayoutCase cases[] = {
        {"400x300", QSize(400, 300), false},
        {"designed", app::kDesignedClientSize, false},
        {"1600x1000", QSize(1600, 1000), false},
        {"400x300 with the find bar", QSize(400, 300), true},
        {"designed with the find bar", app::kDesignedClientSize, true},
        {"1600x1000 with the find bar", QSize(1600, 1000), true},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withFindBar && !window.findBar.shown()) {
            window.actReplaceClick();
        } else if (!c.withFindBar && window.findBar.shown()) {
            window.findBar->btnFindClose->click();
        }
        resizeTo(app::kDesignedClientSize);
        const std::vector<Control> designed = VisibleControls(window);
        resizeTo(c.asked);
        EXPECT_LE(window.width(), std::max(c.asked.width(), window.minimumWidth()));
        EXPECT_LE(window.height(), std::max(c.asked.height(), window.minimumHeight()));
        EXPECT_LT(window.minimumWidth(), app::kDesignedClientSize.width());
        EXPECT_LT(window.minimumHeight(), app::kDesignedClientSize.height());
        const std::vector<Control> placed = VisibleControls(window);
        ASSERT_EQ(placed.size(), designed.size());
        ASSERT_GE(placed.size(), 20u);
        for (std::size_t a = 0; a < placed.size(); ++a) {
            EXPECT_TRUE(window.rect().contains(placed[a].rect))
                << placed[a].name << " outside the window";
            EXPECT_FALSE(placed[a].rect.isEmpty()) << placed[a].name << " has no room";
            for (std::size_t b = a + 1; b < placed.size(); ++b) {
                EXPECT_FALSE(placed[a].rect.intersects(placed[b].rect))
                    << placed[a].name << " overlaps " << placed[b].name;
                const QRect& da = designed[a].rect;
                const QRect& db = designed[b].rect;
                const bool sameRow = da.top() <= db.bottom() && db.top() <= da.bottom();
                if (sameRow && da.right() < db.left()) {
                    EXPECT_LT(placed[a].rect.right(), placed[b].rect.left())
                        << placed[a].name << " no longer before " << placed[b].name;
                } else if (sameRow && db.right() < da.left()) {
                    EXPECT_LT(placed[b].rect.right(), placed[a].rect.left())
                        << placed[b].name << " no longer before " << placed[a].name;
                }
            }
        }
    }
}

// Wider than designed, the name column takes the width; at the designed size it is as
// designed; the user's own width stays until the window's width changes.
TEST_F(WindowLayout, TheNameColumnTakesTheWidthOfAWiderWindow) {
    constexpr int kName = app::NameTableModel::NameColumn;
    QTableView* trains = window.GridTrains;
    EXPECT_EQ(trains->columnWidth(kName), 616);
    resizeTo(QSize(1600, 1000));
    const int viewport = trains->viewport()->width();
    EXPECT_GE(trains->columnWidth(kName), viewport - 20);
    EXPECT_LE(trains->columnWidth(kName), viewport);
    EXPECT_EQ(trains->horizontalScrollBar()->maximum(), 0);
    // A grid first shown in a wide window gets the same.
    window.PageControl1->setCurrentIndex(3);
    QTableView* planes = window.GridPlanes;
    EXPECT_EQ(planes->columnWidth(kName), trains->columnWidth(kName));

    trains->horizontalHeader()->resizeSection(kName, 2000);
    resizeTo(QSize(1600, 900));
    EXPECT_EQ(trains->columnWidth(kName), 2000);
    resizeTo(app::kDesignedClientSize);
    EXPECT_EQ(trains->columnWidth(kName), 616);
    EXPECT_EQ(planes->columnWidth(kName), 616);
}

}  // namespace
