#pragma once
// A short notice beside the controls it is about: the style's warning or error icon before a
// text in the window's own text colour, so it reads in the light and the dark style alike, and
// hidden while there is nothing to say. One line, unless it wraps into room kept for it.
// Assistive technology reads it as the label's text.
// UI thread only.

#include <QLabel>

class NoticeLabel : public QLabel {
    Q_OBJECT

public:
    enum class Kind { Warning, Error };

    explicit NoticeLabel(Kind kind, QWidget *parent = nullptr);

    // Shows the text, or hides the notice when it is empty.
    void setNotice(const QString &text);
    // Wraps the text and keeps room for this many lines, shown or not, so that a notice coming
    // or going neither moves the controls around it nor is squeezed by them.
    void keepRoomForLines(int lines);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon icon() const;

    Kind m_kind;
};
