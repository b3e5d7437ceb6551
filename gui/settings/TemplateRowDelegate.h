#pragma once
// Draws the rows of the design template list: the caption on one line, 5 pixels from the left.
// The selected row is a top-to-bottom gradient from a deep violet to the hot-light blue with white
// text; the other rows alternate between the palette's base colour (odd rows) and its alternate
// base colour (even rows) with its text colour, so they stay readable in the light and the dark
// style alike.
// UI thread only (paint is also callable on any painter, for tests).

#include <QStyledItemDelegate>

class TemplateRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr QRgb selectedTop = 0xFF3000CC;
    static constexpr QRgb selectedBottom = 0xFF0066CC;
    static constexpr int textIndent = 5;

    using QStyledItemDelegate::QStyledItemDelegate;

    static void paintRow(QPainter &painter, const QRect &rect, const QString &caption, int row, bool selected,
                         const QPalette &palette);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
