#pragma once
// The preview of the selected pictures in the details panel: one thumbnail fitted into the widget,
// with the number of selected pictures drawn over it when there are several.
// Called on the UI thread only.

#include <QImage>
#include <QWidget>

// The thumbnail scaled to fit size (never enlarged), centred on a transparent picture of that size,
// with count drawn in its bottom-right corner when count > 1.
QImage selectionPreviewPicture(const QImage &thumbnail, int count, QSize size);

class SelectionPreview : public QWidget {
    Q_OBJECT
public:
    explicit SelectionPreview(QWidget *parent = nullptr);

    void setPicture(const QImage &thumbnail, int count);
    const QImage &thumbnail() const { return m_thumbnail; }
    int count() const { return m_count; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_thumbnail;
    int m_count = 0;
};
