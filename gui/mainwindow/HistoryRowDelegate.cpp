/*
 * Turns each entry of the recent-projects list into two lines of text on a filled background.
 * paint reads the path and count from the index's roles into a HistoryRow and hands it to
 * paintHistoryRow; sizeHint takes its height from historyRowHeight, so row and text scale with the
 * same font.
 */
#include "mainwindow/HistoryRowDelegate.h"

#include "base/Rounding.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int designRowHeight = 46;
constexpr int designTextHeight = 18;
constexpr int nameIndent = 5;
constexpr int detailIndent = 20;

void drawLine(QPainter &painter, const QRect &rect, int top, int left, const QString &text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // nameIndent also serves as the right margin: in a row 300 wide, a left indent of 25 leaves
    // 300 - 25 - 5 = 270 for the text.
    const QRect line(rect.left() + left, rect.top() + top, rect.width() - left - nameIndent, metrics.height());
    // Not clipped to the line: some fonts draw "_" below their descent.
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     metrics.elidedText(text, Qt::ElideRight, line.width()));
}

} // namespace

int historyRowHeight(const QFontMetrics &metrics)
{
    // A text height of 27 gives 46 * 27 / 18 = 69.
    return roundHalfEven(double(designRowHeight) * metrics.height() / designTextHeight);
}

void paintHistoryRow(QPainter &painter, const QRect &rect, const HistoryRow &row, const QPalette &palette,
                     const QFont &font)
{
    painter.save();
    if (row.selected) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, QColor(historyGradientTop));
        gradient.setColorAt(1, QColor(historyGradientBottom));
        painter.fillRect(rect, gradient);
        painter.setPen(Qt::white);
    } else {
        painter.fillRect(rect, palette.color(row.index % 2 ? QPalette::Base : QPalette::AlternateBase));
        painter.setPen(palette.color(QPalette::Text));
    }
    QFont normal = font;
    normal.setBold(false);
    painter.setFont(normal);
    const int lineHeight = painter.fontMetrics().height();
    // Centres the two lines as one block: in a row of 46 with lines of 18 they start at 5 and 23.
    const int top = (rect.height() - 2 * lineHeight) / 2;
    drawLine(painter, rect, top, nameIndent, row.baseName);
    // The count is padded on the left to three characters. The folder goes in last, so a "%1" in
    // its name is not taken for a placeholder.
    drawLine(painter, rect, top + lineHeight, nameIndent + detailIndent,
             QStringLiteral("画像数:%1   フォルダ:%2").arg(row.count, 3).arg(row.folder));
    painter.restore();
}

void HistoryRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // completeBaseName drops just the last suffix: "trip.old.zel" shows as "trip.old".
    const QFileInfo file(index.data(pathRole).toString());
    const HistoryRow row{file.completeBaseName(), file.path(), index.data(countRole).toString(), index.row(),
                         bool(option.state & QStyle::State_Selected)};
    paintHistoryRow(*painter, option.rect, row, option.palette, option.font);
}

QSize HistoryRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), historyRowHeight(option.fontMetrics)};
}
