// The name grid's headers: the ID column, the names' caption and the ID column's caption.
#include "app/name_grid_headers.h"

#include <QPainter>

#include "app/name_table_model.h"

namespace app {

namespace {

// A small circle crossed by a slash: not offered here. Drawn, so it needs no font to have it.
void DrawNotOfferedSign(QPainter* painter, const QRect& cell, const QColor& color) {
    const int side = 9;
    const QRectF circle(cell.right() - side - 5, cell.center().y() - side / 2.0 + 0.5, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color, 1.2));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(circle);
    const qreal inset = side * 0.15;
    painter->drawLine(QPointF(circle.right() - inset, circle.top() + inset),
                      QPointF(circle.left() + inset, circle.bottom() - inset));
}

}  // namespace

IdHeader::IdHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    setSectionsClickable(true);
}

void IdHeader::paintSection(QPainter* painter, const QRect& rect, int section) const {
    const bool offered = offeredIn(section);
    // The header drawing may leave a clip behind that would hide the sign.
    painter->save();
    if (!offered) {
        QFont italic = font();
        italic.setItalic(true);
        painter->setFont(italic);
    }
    QHeaderView::paintSection(painter, rect, section);
    painter->restore();
    if (!offered) {
        DrawNotOfferedSign(painter, rect, dimmed());
    }
}

void IdHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int section) const {
    QHeaderView::initStyleOptionForIndex(option, section);
    if (!offeredIn(section)) {
        option->palette.setColor(QPalette::ButtonText, dimmed());
    }
}

bool IdHeader::offeredIn(int section) const {
    return !model() ||
           model()->headerData(section, Qt::Vertical, NameTableModel::OfferedRole).toBool();
}

QColor IdHeader::dimmed() const {
    return palette().color(QPalette::Disabled, QPalette::ButtonText);
}

IdCaption::IdCaption(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setObjectName(QStringLiteral("idCaption"));
    setFocusPolicy(Qt::NoFocus);
    setStretchLastSection(false);
    setSectionsClickable(false);
    setHighlightSections(false);
}

void IdCaption::initStyleOptionForIndex(QStyleOptionHeader* option, int section) const {
    QHeaderView::initStyleOptionForIndex(option, section);
    option->position = QStyleOptionHeader::Beginning;
}

}  // namespace app
