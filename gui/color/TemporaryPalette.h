#pragma once
// The colour dialog's temporary palette: 7 x 4 cells of 16 pixels, outlined in black, the current
// cell outlined in white. A left press (or drag) makes a cell current and offers its colour; a
// right press on another cell copies the current cell's colour into it. The dialog keeps the
// current cell holding the colour being edited through setCurrentColor().
// UI thread only.

#include "color/PaletteGridLayout.h"

#include <QVector>
#include <QWidget>

class TemporaryPalette : public QWidget {
    Q_OBJECT

public:
    static constexpr int columns = 7;
    static constexpr int rows = 4;
    static constexpr int cellCount = columns * rows;
    static constexpr int cellSize = 16;

    explicit TemporaryPalette(QWidget *parent = nullptr);

    // Always CellCount colours; setColors pads with black or cuts.
    QVector<QRgb> colors() const { return m_colors; }
    void setColors(const QVector<QRgb> &colors);
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    void setCurrentColor(QRgb rgb);
    // The cell holding the colour becomes current; when none does, the colour goes into the last
    // cell, which becomes current.
    void selectOrPlace(QRgb rgb);
    PaletteGridLayout gridLayout() const;

    QSize sizeHint() const override;

signals:
    // A left press made a cell current; its colour is now the one to edit.
    void cellChosen(QRgb rgb);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void choose(QPoint point);

    QVector<QRgb> m_colors;
    int m_current = 0;
};
