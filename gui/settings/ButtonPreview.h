#pragma once
// One of the two previous/next button pictures beside the button style number; a left click asks
// for the next style.
// UI thread only.

#include <QLabel>

class ButtonPreview : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Shows the picture file, or nothing when it cannot be read.
    void showPicture(const QString &fileName);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
