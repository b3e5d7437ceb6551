#pragma once
// The thumbnail strip's background as the gallery draws it: a top-to-bottom gradient from the
// start colour to the end colour (one colour when both are the same).
// UI thread only.

#include <QRgb>
#include <QWidget>

class GradientPreview : public QWidget {
    Q_OBJECT

public:
    // However small the dialog, the gradient stays this high.
    static constexpr int minimumHeight = 24;

    explicit GradientPreview(QWidget *parent = nullptr);

    void setColors(QRgb top, QRgb bottom);
    QRgb topColor() const { return m_top; }
    QRgb bottomColor() const { return m_bottom; }

    QSize sizeHint() const override { return QSize(60, 44); }
    QSize minimumSizeHint() const override { return QSize(sizeHint().width(), minimumHeight); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRgb m_top = qRgb(255, 255, 255);
    QRgb m_bottom = qRgb(255, 255, 255);
};
