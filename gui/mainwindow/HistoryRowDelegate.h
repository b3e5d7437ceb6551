#pragma once
// The rows of the recent-projects list: the project's base name, and below it, indented, its
// picture count and folder; a selected row on a vertical gradient with white text, the others
// alternating between the list's two base colours. paintHistoryRow draws one row on any painter,
// so a test can look at it on a QImage. Called on the UI thread only.

#include <QStyledItemDelegate>

struct HistoryRow {
    QString baseName;
    QString folder;
    QString count;
    int index = 0;
    bool selected = false;
};

// The selected row's gradient, top to bottom.
constexpr QRgb historyGradientTop = qRgb(48, 0, 204);
constexpr QRgb historyGradientBottom = qRgb(0, 102, 204);

// Row height: 46 at a text height of 18, scaled with the font.
int historyRowHeight(const QFontMetrics &metrics);
void paintHistoryRow(QPainter &painter, const QRect &rect, const HistoryRow &row, const QPalette &palette,
                     const QFont &font);

class HistoryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int pathRole = Qt::UserRole;
    static constexpr int countRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
