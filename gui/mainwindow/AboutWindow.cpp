/*
 * Composes and shows a borderless picture window with shadowed text. The constructor loads the
 * background, fixes the window to its size and queues three texts through prepareText(). init()
 * then draws them onto a copy of the background, and paintEvent() only puts that finished picture
 * on the screen. Until init() has run the picture is null and nothing is painted.
 */
#include "mainwindow/AboutWindow.h"

#include "build/MessageCatalogue.h"
#include "imaging/pixels/ShadowedText.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {

const QSize aboutDesignSize(550, 275);
const QString rightsNotice = QStringLiteral("Copyright © Tallowby Software. All rights reserved.");
const QStringList titleFonts = {QStringLiteral("Meiryo UI"), QStringLiteral("Noto Sans CJK JP")};
const QStringList textFonts = {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")};

} // namespace

struct AboutWindow::PreparedText {
    QStringList lines;
    ShadowedTextStyle style;
    QPoint position;
};

AboutWindow::AboutWindow(const QString &backgroundFile, const QString &version, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_background(backgroundFile)
{
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(messageText(Msg::ProductName));
    // A background that could not be loaded is a null image; a plain dark blue one of the design
    // size replaces it, so the window size and the fixed text positions still fit.
    if (m_background.isNull()) {
        m_background = QImage(aboutDesignSize, QImage::Format_RGB32);
        m_background.fill(QColor(28, 44, 74));
    }
    m_background = m_background.convertToFormat(QImage::Format_RGB32);
    setFixedSize(m_background.size());
    prepareText(messageText(Msg::ProductName), titleFonts, 37, QPoint(34, 78));
    prepareText(version, textFonts, 16, QPoint(40, 136));
    prepareText(rightsNotice, textFonts, 16, QPoint(40, 226));
}

// Defined here because destroying m_texts needs the complete PreparedText, which the header only
// declares.
AboutWindow::~AboutWindow() = default;

void AboutWindow::prepareText(const QString &text, const QStringList &families, int pixelSize, QPoint position)
{
    ShadowedTextStyle style;
    style.font.font.setFamilies(families);
    style.font.font.setPixelSize(pixelSize);
    style.font.color = whiteRgb;
    style.shadowColor = 0x3C3C3C; // RGB(60, 60, 60)
    style.shadowOpacity = 100;
    style.shadowAngle = 45;
    style.shadowDistance = 2;
    style.shadowSpread = 2;
    m_texts.push_back({QStringList{text}, style, position});
}

void AboutWindow::init()
{
    // Starting from a fresh copy keeps a repeated init() from laying shadows over text already
    // drawn.
    m_picture = m_background.copy();
    for (const PreparedText &prepared : m_texts)
        drawShadowedText(m_picture, prepared.position, prepared.lines, prepared.style);
    update();
}

bool AboutWindow::closesOnKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Space
           || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

void AboutWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, m_picture);
}

void AboutWindow::mousePressEvent(QMouseEvent *)
{
    accept();
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    if (closesOnKey(event->key()))
        accept();
    else
        event->ignore();
}

void AboutWindow::showEvent(QShowEvent *event)
{
    // Uses the parent's screen, or the window's own without a parent. With an available area of
    // 1920 x 1040 at (0, 0), a 550 x 275 window moves to (685, 382).
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QWidget::screen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
