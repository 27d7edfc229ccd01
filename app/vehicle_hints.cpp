// Texts about original vehicles and unprintable characters, and the mark for line edits.
#include "app/vehicle_hints.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QToolTip>
#include <array>
#include <utility>

#include "app/latin1.h"
#include "game/vehicle_info.h"

namespace app {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("VehicleHints", text);
}

// The character itself where the reader can see it: not for C0/C1 controls or blank ones.
bool ShowsAsGlyph(unsigned char byte) {
    const QChar c(static_cast<char16_t>(byte));
    return c.isPrint() && !c.isSpace();
}

}  // namespace

QString VehicleHint(nfo::VehicleClass cls, int index, nfo::Climate climate) {
    const game::VehicleInfo& vehicle = game::OriginalVehicle(cls, index);
    if (vehicle.name.empty()) {
        return {};
    }
    QStringList lines{QString::fromUtf8(vehicle.name)};
    if (vehicle.climates != 0) {
        lines << Tr("Offered in %1.").arg(QString::fromUtf8(game::ClimateList(vehicle)));
    }
    if (!game::OfferedIn(vehicle, climate)) {
        lines << Tr("Not offered in %1: players in this climate will not see the name.")
                     .arg(Tr(nfo::ClimateText(climate)));
    }
    return lines.join(u'\n');
}

QString UnprintableHint(std::string_view bytes) {
    std::array<bool, 256> seen{};
    QStringList lines;
    for (const game::UnprintableChar& found : game::FindUnprintable(bytes)) {
        if (std::exchange(seen[found.byte], true)) {
            continue;
        }
        const QString code =
            QStringLiteral("0x") +
            QStringLiteral("%1").arg(static_cast<uint>(found.byte), 2, 16, QChar(u'0')).toUpper();
        const QString reason = Tr(found.reason);
        if (ShowsAsGlyph(found.byte)) {
            lines << Tr("\u201C%1\u201D (%2) is %3.")
                         .arg(QChar(static_cast<char16_t>(found.byte)), code, reason);
        } else {
            lines << Tr("Byte %1 is %2.").arg(code, reason);
        }
    }
    if (lines.isEmpty()) {
        return {};
    }
    lines.prepend(Tr("The game will not print every character here as typed:"));
    return lines.join(u'\n');
}

QIcon UnprintableMarkIcon() {
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
}

void MarkUnprintable(QLineEdit* edit) {
    QAction* mark = edit->addAction(UnprintableMarkIcon(), QLineEdit::TrailingPosition);
    mark->setObjectName(QStringLiteral("unprintableMark"));
    auto update = [edit, mark](const QString& text) {
        // The edit's validator keeps every character within Latin-1.
        const QString hint = UnprintableHint(ToLatin1Bytes(text));
        mark->setVisible(!hint.isEmpty());
        mark->setToolTip(hint);
        mark->setText(hint);
        edit->setAccessibleDescription(hint);
    };
    QObject::connect(edit, &QLineEdit::textChanged, mark, update);
    // A click shows the hint at once, for those who do not hover.
    QObject::connect(mark, &QAction::triggered, edit, [edit, mark] {
        QToolTip::showText(edit->mapToGlobal(QPoint(edit->width(), edit->height())),
                           mark->toolTip(), edit);
    });
    update(edit->text());
}

}  // namespace app
