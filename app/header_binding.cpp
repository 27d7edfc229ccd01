// HeaderBinding: typing into the header boxes as steps, and the history's changes shown there.
#include "app/header_binding.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <iterator>
#include <utility>

#include "app/message_box.h"
#include "app/text_binding.h"
#include "app/vehicle_hints.h"

namespace app {

namespace {

// Ties the climate box and the three header line edits to the edit history in both directions.
// What the user types arrives through textEdited and is stored as bytes with typeHeader; changes
// in the history come back through climateChanged and headerChanged and are shown by showClimate
// and showField. setText does not raise textEdited, so showing a value is not taken for typing.
// The event filter on the line edits closes a typing step when the focus leaves and keeps the undo
// and redo keys from the boxes. Separately, warnAboutEmptyFields puts a mark with a warning into a
// box that was left empty.
bool IsHistoryKey(const QKeyEvent* key) {
    const QKeyCombination combination = key->keyCombination();
    return combination == QKeyCombination(Qt::CTRL, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
           combination == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

}  // namespace

HeaderBinding::HeaderBinding(QComboBox* climate, QLineEdit* fileId, QLineEdit* description,
                             QLineEdit* copyright, EditHistory& history, QObject* parent)
    : QObject(parent),
      climate_(climate),
      fileId_(fileId),
      description_(description),
      copyright_(copyright),
      history_(history) {
    const nfo::NameSet& names = history_.names();
    // activated comes only from a pick by the user, not from setCurrentIndex, so showClimate does
    // not set off chooseClimate.
    connect(climate_, &QComboBox::activated, this, &HeaderBinding::chooseClimate);
    connect(&history_, &EditHistory::climateChanged, this, &HeaderBinding::showClimate);
    connect(&history_, &EditHistory::headerChanged, this, &HeaderBinding::showField);
    RefuseUnstorable(fileId_, game::CharacterRange::EightBit);
    RefuseUnstorable(description_, game::CharacterRange::AnyButNul);
    RefuseUnstorable(copyright_, game::CharacterRange::AnyButNul);
    connect(fileId_, &QLineEdit::textEdited, this, [this](const QString& text) {
        history_.typeHeader(HeaderField::FileId, FileIdBytes(text));
    });
    // The captured reference leads to the history's own NameSet, so StoredText gets the bytes held
    // at the time of the edit, not those from when the connection was made.
    connect(description_, &QLineEdit::textEdited, this, [this, &names](const QString& text) {
        history_.typeHeader(HeaderField::Description, StoredText(names.description(), text));
    });
    connect(copyright_, &QLineEdit::textEdited, this, [this, &names](const QString& text) {
        history_.typeHeader(HeaderField::Copyright, StoredText(names.copyright(), text));
    });
    // After the edits above are stored, so that the marks see the stored bytes. A change of
    // form is a step of its own.
    for (HeaderField field : {HeaderField::Description, HeaderField::Copyright}) {
        MarkUnprintable(
            edit(field), [&names, field] { return HeaderText(names, field); },
            [this, field](std::string bytes) {
                // The first call closes a typing step that may still be open, and the last one
                // closes this change, so it merges neither with the typing before it nor with the
                // typing after it.
                history_.endTyping();
                history_.typeHeader(field, std::move(bytes));
                history_.endTyping();
            });
    }
    for (QLineEdit* box : {fileId_, description_, copyright_}) {
        box->installEventFilter(this);
    }
}

QLineEdit* HeaderBinding::edit(HeaderField field) const {
    return field == HeaderField::FileId        ? fileId_
           : field == HeaderField::Description ? description_
                                               : copyright_;
}

// Drops picks that change nothing, asks where a line of the file would be rewritten, and only then
// sets the climate. The index is cast straight to nfo::Climate, so the entries have to stand in
// the order of that enum.
void HeaderBinding::chooseClimate(int index) {
    if (index >= static_cast<int>(std::size(nfo::kClimateChoices))) {
        return;  // "As in the file" again
    }
    // While the file's own condition is shown, a pick is a real choice even if its index equals
    // the climate held in the names, so this test does not apply then.
    if (!history_.showsFileClimate() && index == static_cast<int>(history_.names().climate())) {
        return;  // the climate it holds
    }
    // The file's own condition is rewritten as Quorvane writes it: asked now, while the
    // choice can still be taken back.
    if (history_.fileClimateLine() > 0 && !history_.climateChosen()) {
        // Once a climate has been chosen, the question is not put again.
        const QString question =
            tr("The climate condition in line %1 is in a form of the file's own, which Quorvane "
               "keeps as it is. Choosing a climate rewrites it as Quorvane writes it when the "
               "file is saved. Choose \"%2\"?")
                .arg(history_.fileClimateLine())
                .arg(climate_->itemText(index));
        if (ShowMessage(climate_->window(), QMessageBox::Question, question,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            // The box already shows the pick that was just declined, so it is set back to what the
            // history holds.
            showClimate();
            return;
        }
    }
    history_.setClimate(static_cast<nfo::Climate>(index));
}

// The extra entry stands right after the climates and exists only while it is the one shown. With
// four climates at 0 to 3 it would get index 4, and a count of 4 would mean that it is not there
// yet.
void HeaderBinding::showClimate() {
    const int asInFile = static_cast<int>(std::size(nfo::kClimateChoices));
    if (history_.showsFileClimate()) {
        if (climate_->count() == asInFile) {
            climate_->addItem(tr("As in the file"));
        }
        climate_->setCurrentIndex(asInFile);
        return;
    }
    // The climate is made current before the extra entry goes; removing the entry while it is
    // current would make the box move to another one by itself.
    climate_->setCurrentIndex(static_cast<int>(history_.names().climate()));
    while (climate_->count() > asInFile) {
        climate_->removeItem(asInFile);
    }
}

// Fills every box anew from the history. The marks are refreshed after the texts are set, for the
// two boxes that were given to MarkUnprintable.
void HeaderBinding::showDocument() {
    const nfo::NameSet& names = history_.names();
    showClimate();
    fileId_->setText(FileIdText(names.fileId()));
    description_->setText(ShownText(names.description()));
    copyright_->setText(ShownText(names.copyright()));
    RefreshMarks(description_);
    RefreshMarks(copyright_);
}

// Finds the mark by its object name among the box's direct children and makes it on first need, so
// a box gets no more than one however often the warning is given.
QAction* HeaderBinding::emptyMark(QLineEdit* box) {
    const QString name = QStringLiteral("emptyFieldMark");
    if (auto* mark = box->findChild<QAction*>(name, Qt::FindDirectChildrenOnly)) {
        return mark;
    }
    QAction* mark = box->addAction(UnprintableMarkIcon(), QLineEdit::TrailingPosition);
    mark->setObjectName(name);
    // Typing hides the mark, but emptying the box again does not bring it back; only
    // warnAboutEmptyFields shows it.
    connect(box, &QLineEdit::textChanged, mark, [mark](const QString& text) {
        if (!text.isEmpty()) {
            mark->setVisible(false);
        }
    });
    // The tooltip is read at the click, so it shows the warning set last.
    connect(mark, &QAction::triggered, box, [box, mark] {
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), mark->toolTip(), box);
    });
    return mark;
}

void HeaderBinding::warnAboutEmptyFields() {
    const nfo::NameSet& names = history_.names();
    const std::pair<QLineEdit*, QString> fields[] = {
        {fileId_, names.fileId().empty()
                      ? tr("The file ID is empty: the file was saved with the GRF ID \"0000\", "
                           "which other add-ons may have too, and two add-ons with the same GRF "
                           "ID cannot be used together. Type four characters of your own.")
                      : QString()},
        {description_, names.description().empty()
                           ? tr("The description is empty: the file was saved without one, so "
                                "the add-on has no name in the game's list of NewGRFs.")
                           : QString()},
    };
    for (const auto& [box, warning] : fields) {
        if (warning.isEmpty()) {
            // Looked up rather than made through emptyMark, so a filled box does not get a mark
            // just to have it hidden.
            if (auto* mark = box->findChild<QAction*>(QStringLiteral("emptyFieldMark"),
                                                      Qt::FindDirectChildrenOnly)) {
                mark->setVisible(false);
            }
            continue;
        }
        QAction* mark = emptyMark(box);
        mark->setToolTip(warning);
        mark->setText(warning);
        mark->setVisible(true);
    }
    // Shown at once for the first of them, so that the save is not silent about it.
    for (const auto& [box, warning] : fields) {
        // Qt shows one tooltip at a time, so the loop stops at the first visible box with a
        // warning: the file ID comes before the description.
        if (!warning.isEmpty() && box->isVisible()) {
            QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), warning, box);
            break;
        }
    }
}

// Runs for undo and redo as well as for typing, so the box may already show the right text.
void HeaderBinding::showField(HeaderField field) {
    QLineEdit* box = edit(field);
    const std::string& bytes = HeaderText(history_.names(), field);
    const QString text = field == HeaderField::FileId ? FileIdText(bytes) : ShownText(bytes);
    // Only when it differs: the typing that made the change keeps its cursor.
    if (box->text() != text) {
        box->setText(text);
    }
    // The same text may stand for other bytes (a change of form undone).
    RefreshMarks(box);
}

bool HeaderBinding::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusOut:
            // The next typing then starts a new step, so one undo does not reach back over two
            // visits to a box.
            history_.endTyping();
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (IsHistoryKey(static_cast<QKeyEvent*>(event))) {
                // Not the box's own: the window's Undo and Redo take the keys.
                if (event->type() == QEvent::ShortcutOverride) {
                    // Qt asks the focused widget with this event whether it wants the key for
                    // itself, and a QLineEdit would claim it for its own undo. Left ignored, the
                    // key goes on to the shortcuts.
                    event->ignore();
                }
                // True keeps the event from the box. For a key press this means that its own undo
                // does not run even when no shortcut has taken the key.
                return true;
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app
