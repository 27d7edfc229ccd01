// Texts about original vehicles and unprintable characters, and the mark for line edits.
#include "app/vehicle_hints.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QToolTip>
#include <array>
#include <memory>
#include <set>
#include <utility>

#include "app/game_words.h"
#include "app/text_binding.h"
#include "cli/message_text.h"
#include "game/game_text.h"
#include "game/vehicle_info.h"

namespace app {

namespace {

// Builds the translated hints about original vehicles and about characters the game will not
// print, and keeps a line edit's warning mark and tooltips in step with them. The text hints work
// on the stored bytes, because the text shown does not tell which form they are in. TextMarks
// fetches those bytes through its callback at each refresh: when it is made, when the text
// changes, after a change of form from its menu, and through RefreshMarks. An empty unprintable
// hint hides the mark.
QString Tr(const char* text) {
    return QCoreApplication::translate("VehicleHints", text);
}

// The character itself where the reader can see it: not for controls, blank ones or those
// of private use, which no font draws.
bool ShowsAsGlyph(char32_t character) {
    // isPrint refuses controls, private use and unassigned code points but passes blanks, hence
    // the second test: U+00A0 is named by its code alone.
    return QChar::isPrint(character) && !QChar::isSpace(character);
}

QString IssueLine(game::TextIssue issue) {
    const QString reason = QCoreApplication::translate("game", game::IssueReason(issue));
    switch (issue) {
        case game::TextIssue::MarkerAlone:
            return Tr(QT_TRANSLATE_NOOP("VehicleHints",
                                        "This text is the Unicode marker (C3 9E) alone: %1."))
                .arg(reason);
        case game::TextIssue::BrokenUnicode:
            return Tr(QT_TRANSLATE_NOOP(
                          "VehicleHints",
                          "Its bytes begin with the Unicode marker (C3 9E), but the rest is not "
                          "valid UTF-8: %1."))
                .arg(reason);
        case game::TextIssue::None:
            break;
    }
    return {};
}

// 8-bit form: the byte as 0x7B; Unicode form: the character as U+E000.
QStringList CharacterLines(std::string_view bytes) {
    QStringList lines;
    // The parameter what is the sentence for a character without a glyph. A byte arrives as the
    // code point of equal value, so 0x7B is quoted as "{" with its code beside it.
    const auto line = [&](char32_t character, const QString& code, const char* reason,
                          const char* what) {
        if (ShowsAsGlyph(character)) {
            lines << Tr(QT_TRANSLATE_NOOP("VehicleHints", "\u201C%1\u201D (%2) is %3."))
                         .arg(QString::fromUcs4(&character, 1), code,
                              QCoreApplication::translate("game", reason));
        } else {
            lines << Tr(what).arg(code, QCoreApplication::translate("game", reason));
        }
    };
    if (game::FormOf(bytes) == game::TextForm::Unicode) {
        std::set<char32_t> seen;
        for (const game::UnprintableCodePoint& found : game::FindUnprintableUnicode(bytes)) {
            // insert tells whether the character is new, so a repeated one is listed once, where
            // it was first found.
            if (seen.insert(found.character).second) {
                // Padded to at least four digits: 0xAD becomes U+00AD.
                const QString code =
                    QStringLiteral("U+%1")
                        .arg(static_cast<uint>(found.character), 4, 16, QChar(u'0'))
                        .toUpper();
                line(found.character, code, found.reason,
                     QT_TRANSLATE_NOOP("VehicleHints", "Character %1 is %2."));
            }
        }
        return lines;
    }
    // Each byte value looked at once, in one pass: a name of millions of bytes lists no more.
    std::array<bool, 256> seen{};
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would otherwise become a negative index.
        const auto byte = static_cast<unsigned char>(c);
        if (std::exchange(seen[byte], true)) {
            continue;
        }
        if (const char* reason = game::UnprintableReason(byte)) {
            // The prefix stays outside toUpper, which would turn it into 0X.
            const QString code =
                QStringLiteral("0x") +
                QStringLiteral("%1").arg(static_cast<uint>(byte), 2, 16, QChar(u'0')).toUpper();
            line(byte, code, reason, QT_TRANSLATE_NOOP("VehicleHints", "Byte %1 is %2."));
        }
    }
    return lines;
}

}  // namespace

QString VehicleHint(nfo::VehicleClass cls, int index, nfo::Climate climate) {
    const game::VehicleInfo& vehicle = game::OriginalVehicle(cls, index);
    if (vehicle.name.empty()) {
        return {};
    }
    QStringList lines{GameVehicleName(cls, index)};
    // With climates at 0 there is nothing to list, so the line is left out; whether the given
    // climate is covered is tested separately below.
    if (vehicle.climates != 0) {
        lines << Tr(QT_TRANSLATE_NOOP("VehicleHints", "Offered in %1."))
                     .arg(GameClimateList(vehicle));
    }
    if (!game::OfferedIn(vehicle, climate)) {
        lines << Tr(QT_TRANSLATE_NOOP(
                        "VehicleHints",
                        "Not offered in %1: players in this climate will not see the name."))
                     .arg(GameClimateName(climate));
    }
    return lines.join(u'\n');
}

// Joins up to two parts: what is wrong with the text as a whole, then a heading with one line for
// each different character found. The result is empty when both are, which refresh takes as the
// sign to hide the mark.
QString UnprintableHint(std::string_view bytes) {
    QStringList lines;
    if (const game::TextIssue issue = game::IssueOf(bytes); issue != game::TextIssue::None) {
        lines << IssueLine(issue);
    }
    if (const QStringList characters = CharacterLines(bytes); !characters.isEmpty()) {
        lines << Tr(QT_TRANSLATE_NOOP("VehicleHints",
                                      "The game will not print every character here as typed:"))
              << characters;
    }
    return lines.join(u'\n');
}

QString FormHint(std::string_view bytes) {
    return cli::MessageText(game::DescribeForm(bytes));
}

// 8-bit text needs no look, as a byte stands for no character beyond U+00FF. In Unicode form one
// letter is enough to give the hint: U+0416 does, while U+00E9 and U+E000 do not.
QString FontHint(std::string_view bytes) {
    if (game::FormOf(bytes) != game::TextForm::Unicode) {
        return {};
    }
    // Whole code points, not UTF-16 units, so that a character beyond U+FFFF is one value and not
    // two surrogates.
    for (const char32_t character : QString::fromUtf8(game::ShownUtf8(bytes)).toUcs4()) {
        // The game's control codes are private use and are no letters.
        if (character > 0xFF && QChar::category(character) != QChar::Other_PrivateUse) {
            return Tr(QT_TRANSLATE_NOOP(
                "VehicleHints",
                "The game's own sprite font has no letters beyond Latin-1: players see "
                "\"?\" for the others here (Cyrillic, for example) unless they set a "
                "TrueType font that has them in openttd.cfg (small_font, medium_font and "
                "large_font), or play a game version that ships such fonts (OpenTTD 14 "
                "and later, for Latin, Greek and Cyrillic)."));
        }
    }
    return {};
}

// Takes no text: finding out whether some name calls for this hint is left to the caller.
QString FontHintForNames() {
    return Tr(QT_TRANSLATE_NOOP(
        "VehicleHints",
        "Some names have letters beyond Latin-1, which the game's own sprite font lacks: "
        "players see \"?\" for them unless they set a TrueType font that has them in "
        "openttd.cfg (small_font, medium_font and large_font), or play a game version "
        "that ships such fonts (OpenTTD 14 and later, for Latin, Greek and Cyrillic)."));
}

QIcon UnprintableMarkIcon() {
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
}

namespace {

// The edit's marks, kept with it: the stored bytes decide them, not the text shown.
class TextMarks : public QObject {
  public:
    // purpose_ keeps the tooltip the edit has at this moment, since refresh overwrites it; the
    // edit's own tooltip must be set before. bytes is already called during construction, so it
    // must be ready to use.
    TextMarks(QLineEdit* edit, std::function<std::string()> bytes,
              std::function<void(std::string)> store)
        : QObject(edit),
          edit_(edit),
          purpose_(edit->toolTip()),
          bytes_(std::move(bytes)),
          store_(std::move(store)) {
        // RefreshMarks finds the object by this name.
        setObjectName(QStringLiteral("textMarks"));
        // The icon is looked up in the icon theme, which takes longer than the rest of the
        // window's start-up: it is set when the mark is first shown.
        mark_ = edit->addAction(QIcon(), QLineEdit::TrailingPosition);
        mark_->setObjectName(QStringLiteral("unprintableMark"));
        // Typed text is stored on textEdited, which comes first.
        connect(edit, &QLineEdit::textChanged, this, &TextMarks::refresh);
        // A click shows the hint at once, for those who do not hover.
        connect(mark_, &QAction::triggered, edit, [this] {
            QToolTip::showText(edit_->mapToGlobal(QPoint(edit_->width(), edit_->height())),
                               mark_->toolTip(), edit_);
        });
        // Without this policy the edit opens its own menu and customContextMenuRequested is not
        // emitted.
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this, &TextMarks::showMenu);
        refresh();
    }

    void refresh() {
        const std::string bytes = bytes_();
        const QString hint = UnprintableHint(bytes);
        if (!hint.isEmpty() && mark_->icon().isNull()) {
            mark_->setIcon(UnprintableMarkIcon());
        }
        mark_->setVisible(!hint.isEmpty());
        mark_->setToolTip(hint);
        mark_->setText(hint);
        edit_->setAccessibleDescription(hint);
        QStringList tip;
        // The tooltip is rebuilt from purpose_ each time, so that old hints do not pile up. The
        // unprintable hint is not among the parts; it belongs to the mark. Empty parts are skipped
        // to leave no gaps.
        for (const QString& line : {purpose_, FormHint(bytes), FontHint(bytes)}) {
            if (!line.isEmpty()) {
                tip << line;
            }
        }
        edit_->setToolTip(tip.join(QStringLiteral("\n\n")));
    }

  private:
    void showMenu(const QPoint& at) {
        std::unique_ptr<QMenu> menu(edit_->createStandardContextMenu());
        // Holds the form actions while the standard menu shows them: addActions does not take them
        // over, so forms must live until exec returns.
        QMenu forms;
        // The menu runs its own event loop, in which a cell editor may go.
        AddFormActions(&forms, bytes_(), [self = QPointer<TextMarks>(this)](std::string to) {
            if (self) {
                self->store_(std::move(to));
                // Both forms can show the same characters, and then no textChanged comes; the mark
                // and the hints are brought up to date here instead.
                self->refresh();
            }
        });
        if (!forms.actions().isEmpty()) {
            menu->addSeparator();
            menu->addActions(forms.actions());
        }
        menu->exec(edit_->mapToGlobal(at));
    }

    QLineEdit* edit_;
    QString purpose_;
    QAction* mark_;
    std::function<std::string()> bytes_;
    std::function<void(std::string)> store_;
};

}  // namespace

// The edit owns the new object as its child and deletes it. Both callbacks are kept that long, so
// whatever they refer to must live as long as the edit.
void MarkUnprintable(QLineEdit* edit, std::function<std::string()> bytes,
                     std::function<void(std::string)> store) {
    new TextMarks(edit, std::move(bytes), std::move(store));
}

// Serves changes of the stored bytes that leave the text shown as it was. TextMarks declares no
// Q_OBJECT, so the child is sought as a QObject by name and then cast; an edit without marks is
// left alone.
void RefreshMarks(QLineEdit* edit) {
    QObject* found =
        edit->findChild<QObject*>(QStringLiteral("textMarks"), Qt::FindDirectChildrenOnly);
    if (auto* marks = dynamic_cast<TextMarks*>(found)) {
        marks->refresh();
    }
}

}  // namespace app
