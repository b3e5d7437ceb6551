#pragma once
// The about window: a borderless window the size of its background picture (550 x 275), centred
// on the screen, showing the product name, the version and the rights notice in white text with a
// soft shadow. A click or one of Enter, Esc, Space and A to Z closes it.
//
// The texts and their styles are set once; init() composes the picture before each showing.
// Called on the UI thread only.

#include <QDialog>
#include <QImage>
#include <vector>

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const QString &backgroundFile, const QString &version, QWidget *parent = nullptr);
    ~AboutWindow() override;

    // Draws the background and the prepared texts into the shown picture.
    void init();
    const QImage &picture() const { return m_picture; }

    // The keys that close the window.
    static bool closesOnKey(int key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct PreparedText;
    void prepareText(const QString &text, const QStringList &families, int pixelSize, QPoint position);

    QImage m_background;
    QImage m_picture;
    std::vector<PreparedText> m_texts;
};
