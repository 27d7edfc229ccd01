// Every control's text fits the room it has at the designed window size, in English and in
// every language the program holds, with the find bar closed and open. Registered twice: at
// the screen's own scale and at twice it (QT_SCALE_FACTOR=2).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/fMain.h"
#include "app/find_bar.h"
#include "app/game_words.h"
#include "cli/interface_language.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"

namespace {

using app::TbtnSaveTemp;

std::string NameOf(const QWidget* widget) {
    if (!widget->objectName().isEmpty()) {
        return widget->objectName().toStdString();
    }
    return widget->metaObject()->className();
}

struct Shortfall {
    std::string control;
    QString text;
    int needed;
    int room;
};

// The width the longest item needs in the box, arrow and frame included.
int ComboNeeds(const QComboBox* box) {
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    }
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    return box->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, box->height()), box)
        .width();
}

// Each visible text control of the window whose text needs more width than it has.
std::vector<Shortfall> Shortfalls(TbtnSaveTemp& window) {
    std::vector<Shortfall> found;
    const auto check = [&](const QWidget* widget, const QString& text, int needed, int room) {
        if (needed > room) {
            found.push_back({NameOf(widget), text, needed, room});
        }
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow()) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().isEmpty() && !label->wordWrap() && label->pixmap().isNull()) {
                check(label, label->text(), label->sizeHint().width(), label->width());
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            if (!button->text().isEmpty()) {
                check(button, button->text(), button->sizeHint().width(), button->width());
            }
        } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            if (box->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon) {
                check(box, box->currentText(), ComboNeeds(box), box->width());
            }
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            check(group, group->title(),
                  group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const int space =
                    tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
                check(tabs, tabs->tabText(i),
                      tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) + space,
                      tabs->tabRect(i).width());
            }
        }
    }
    return found;
}

// The tab row's last caption ends before the first control placed over that row.
std::vector<Shortfall> TabRowShortfalls(TbtnSaveTemp& window) {
    const QTabBar* tabs = window.PageControl1->tabBar();
    const int tabsEnd =
        tabs->mapTo(&window, QPoint(tabs->tabRect(tabs->count() - 1).right(), 0)).x();
    std::vector<Shortfall> found;
    for (const QWidget* over :
         {static_cast<QWidget*>(window.cmbLanguage), static_cast<QWidget*>(window.btnClear)}) {
        if (over && over->isVisible() && tabsEnd >= over->x()) {
            found.push_back({"tab row before " + NameOf(over), tabs->tabText(tabs->count() - 1),
                             tabsEnd + 1, over->x()});
        }
    }
    return found;
}

// The controls a user sees side by side, by name, in the window's coordinates: the window's
// own, the GRF group's and the find bar's; not the boxes that hold them.
std::map<std::string, QRect> SideBySideControls(TbtnSaveTemp& window) {
    std::vector<QWidget*> holders = {&window, window.GroupBox1};
    if (window.findBar.shown()) {
        holders.push_back(window.findBar);
        holders.push_back(window.findBar->replaceRow);
    }
    std::map<std::string, QRect> controls;
    for (QWidget* holder : holders) {
        for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->isWindow() &&
                std::find(holders.begin(), holders.end(), child) == holders.end() &&
                !child->objectName().isEmpty()) {
                controls[child->objectName().toStdString()] =
                    QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
            }
        }
    }
    const QTabBar* tabs = window.PageControl1->tabBar();
    controls["tab row"] =
        QRect(tabs->mapTo(&window, QPoint(0, 0)),
              QSize(tabs->tabRect(tabs->count() - 1).right() + 1, tabs->height()));
    return controls;
}

using Overlaps = std::set<std::pair<std::string, std::string>>;

Overlaps OverlapsOf(const std::map<std::string, QRect>& controls) {
    Overlaps found;
    for (auto a = controls.begin(); a != controls.end(); ++a) {
        for (auto b = std::next(a); b != controls.end(); ++b) {
            if (a->second.intersects(b->second)) {
                found.insert({a->first, b->first});
            }
        }
    }
    return found;
}

TEST(TextWidths, EveryControlsTextFitsTheDesignedWindowInEveryLanguage) {
    // The controls that lie over others as designed (buttons in the tab row), in English.
    std::map<bool, Overlaps> designed;
    QStringList languages = cli::TranslatedLanguages();
    ASSERT_GE(languages.size(), 11);
    languages.prepend(QString());  // English
    for (const QString& language : languages) {
        const std::string shown = language.isEmpty() ? "en" : language.toStdString();
        SCOPED_TRACE(shown + " at scale " + std::to_string(qApp->devicePixelRatio()));
        cli::InstallTranslations(language);
        // The game's words too, where the game is installed, as the program takes them.
        app::UseGameWordsFor(language, "");
        MessageLog log;
        TbtnSaveTemp window;
        ASSERT_TRUE(ShowActive(window));
        window.resize(app::kDesignedClientSize);
        QCoreApplication::processEvents();
        for (const bool findBar : {false, true}) {
            if (findBar) {
                window.actReplaceClick();
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
            }
            ASSERT_EQ(window.size(), app::kDesignedClientSize);
            const std::map<std::string, QRect> controls = SideBySideControls(window);
            if (language.isEmpty()) {
                designed[findBar] = OverlapsOf(controls);
            }
            for (const auto& [a, b] : OverlapsOf(controls)) {
                if (!designed[findBar].contains({a, b})) {
                    ADD_FAILURE() << shown << (findBar ? " (find bar open)" : "") << ": " << a
                                  << " overlaps " << b;
                }
            }
            // What grew took its room from a box that stretches; enough must be left to type in.
            for (const QWidget* edit :
                 {static_cast<QWidget*>(window.edtNfoFile), static_cast<QWidget*>(window.edtDescr),
                  static_cast<QWidget*>(window.edtCodecPath)}) {
                EXPECT_GE(edit->width(), 48) << shown << ": " << NameOf(edit) << " left too narrow";
            }
            std::vector<Shortfall> found = Shortfalls(window);
            const std::vector<Shortfall> row = TabRowShortfalls(window);
            found.insert(found.end(), row.begin(), row.end());
            for (const Shortfall& s : found) {
                ADD_FAILURE() << shown << (findBar ? " (find bar open)" : "") << ": " << s.control
                              << " \"" << s.text.toStdString() << "\" needs " << s.needed
                              << " pixels, has " << s.room;
            }
        }
        window.close();
    }
    cli::InstallTranslations({});
    app::UseGameWordsFor({}, "");
}

}  // namespace
