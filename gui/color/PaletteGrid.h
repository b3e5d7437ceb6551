#pragma once
// The palette grid: a list of colours painted as a grid of outlined cells, with an eyedropper
// cursor and an inverting frame on the hovered cell; a left press or release on the grid picks the
// hovered colour. It loads the built-in palettes and palette files, and can be embedded in a
// larger panel: the offset reserves room at the left and top for the panel's own controls, and a
// panel that tracks the mouse for it (a drag that started on a colour button) drives it through
// hoverAt() and pickHovered().
// By keyboard (the grid takes focus on a click or Tab): the arrow keys move the framed cell as
// hovering does, starting at the top left; Space picks it, and Enter picks it and is passed on (the
// colour panel's window closes on it). While the grid has focus the framed cell is also ringed in
// black and white, so it shows on any colour.
// UI thread only. File operations report errors as return values with a message.

#include "color/Palette.h"
#include "color/PaletteGridLayout.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QWidget>

class PaletteGrid : public QWidget {
    Q_OBJECT

public:
    explicit PaletteGrid(QWidget *parent = nullptr);

    // The built-in palette 0..4 (other values mean 0). Starts at 0.
    int colorSetIndex() const { return m_colorSetIndex; }
    void setColorSetIndex(int index);
    // Takes the palette's grid shape and colours; what the grid showed is replaced.
    void loadPalette(const Palette &palette);
    Palette currentPalette() const;
    // An unreadable or invalid file leaves the grid as it was.
    bool loadFromFile(const QString &path, QString *error = nullptr);
    bool saveToFile(const QString &path, QString *error = nullptr) const;
    // Setting a name loads the file when it exists.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &path);
    // The centre pixels of a picture cut into columns x rows cells become the palette (column by
    // column), which is then saved beside the picture with the extension ".ini".
    bool loadColorMapImage(const QString &picturePath, int columns, int rows, QString *error = nullptr);

    QVector<QRgb> colors() const { return m_colors; }
    // Puts a colour first and drops its later copies.
    void addColor(QRgb rgb);
    // Drops the last copy of a colour.
    void removeColor(QRgb rgb);
    void clearColors();

    int columns() const { return m_layout.columns; }
    int rows() const { return m_layout.rows; }
    int cellSize() const { return m_layout.cellSize; }
    QPoint offset() const { return m_layout.offset; }
    bool columnOrder() const { return m_layout.columnOrder; }
    // Fewer than 1 column or row means 1; a cell size below 9 means 8.
    void setGridShape(int columns, int rows, int cellSize);
    void setOffset(QPoint offset);
    void setColumnOrder(bool columnOrder);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);
    PaletteGridLayout gridLayout() const { return m_layout; }

    QColor pickedColor() const { return m_picked; }
    // Sets the picked colour without signalling.
    void setPickedColor(const QColor &color) { m_picked = color; }
    // Frames the first cell holding the colour; no frame when none does.
    void markColor(const QColor &color);
    // The framed cell, -1 for none.
    int hoveredIndex() const { return m_hovered; }
    // The colour under a point of the grid: its cell's colour, or the pixel there for a cell
    // beyond the list (white). Invalid outside the grid.
    QColor colorAt(QPoint point) const;
    // Hovers the point (in this widget's coordinates), as a mouse move does.
    void hoverAt(QPoint point);
    // Picks the hovered colour: picked colour first, then colorPicked.
    void pickHovered();

    QSize sizeHint() const override;

signals:
    // The colour under the mouse changed while over the grid.
    void colorHovered(const QColor &color);
    void colorPicked(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setHovered(int index);
    // Hovers the cell step columns and rows away from the framed one, kept inside the grid.
    void moveHover(QPoint step);
    // The framed cell with its focus ring.
    QRect hoverArea(int index) const;
    void repaintGrid();

    QVector<QRgb> m_colors;
    PaletteGridLayout m_layout;
    QColor m_background = Qt::white;
    QImage m_cells; // the grid without the hover frame; the colour under the mouse is read here
    int m_hovered = -1;
    QColor m_hoverColor;
    QColor m_picked = Qt::white;
    int m_colorSetIndex = 0;
    QString m_fileName;
    QCursor m_eyedropper;
};
