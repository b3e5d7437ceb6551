/*
 * Paints and measures list rows. paint unpacks the style option and the model index into plain
 * values for the static paintRow, which fills the background first and draws the caption over it.
 * sizeHint widens the row by the same indent that paintRow applies.
 */
#include "settings/TemplateRowDelegate.h"

#include <QLinearGradient>
#include <QPainter>

void TemplateRowDelegate::paintRow(QPainter &painter, const QRect &rect, const QString &caption, int row, bool selected,
                                   const QPalette &palette)
{
    QColor text = palette.color(QPalette::Text);
    if (selected) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, QColor(selectedTop));
        gradient.setColorAt(1, QColor(selectedBottom));
        painter.fillRect(rect, gradient);
        text = Qt::white;
    } else {
        // Row 0 gives remainder 0 and takes AlternateBase, row 1 takes Base.
        painter.fillRect(rect, palette.color(row % 2 ? QPalette::Base : QPalette::AlternateBase));
    }
    painter.setPen(text);
    painter.drawText(rect.adjusted(textIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     caption);
}

void TemplateRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The font set here and the pen set in paintRow must not leak into what the view draws next.
    painter->save();
    painter->setFont(option.font);
    paintRow(*painter, option.rect, index.data().toString(), index.row(), option.state & QStyle::State_Selected,
             option.palette);
    painter->restore();
}

QSize TemplateRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize hint = QStyledItemDelegate::sizeHint(option, index);
    // Vertical centring in paintRow splits the 6 extra pixels above and below the text.
    return QSize(hint.width() + textIndent, option.fontMetrics.height() + 6);
}
