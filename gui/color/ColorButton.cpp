/*
 * Paints the colour swatch and runs the cycle of choosing a colour. openPopup copies the button's
 * state into a new panel, popupFinished copies the result back once the popup reports that it has
 * finished, and runColorDialog follows if the full dialog was asked for. The file-level openButton
 * allows one open panel across all buttons, and sharedIndex carries the palette choice between
 * them. Setters that change the colour or opacity go through announceColor, which repaints and
 * informs assistive technology.
 */
#include "color/ColorButton.h"

#include "color/BuiltinPalettes.h"
#include "color/ColorButtonAccessible.h"
#include "color/ColorPanel.h"
#include "color/ColorPickerDialog.h"
#include "color/ColorPopup.h"
#include "color/ColorTexts.h"
#include "color/EyedropperCursor.h"
#include "imaging/pixels/ColorOps.h"
#include "imaging/pixels/Effects.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace {

int sharedIndex = 0;
// Set from openPopup until popupFinished. As a QPointer it turns null by itself if the button is
// destroyed while its panel is open.
QPointer<ColorButton> openButton;

int validColorSetIndex(int index)
{
    return index >= 0 && index < int(BuiltinPaletteNames.size()) ? index : 0;
}

Color colorValue(QRgb rgb)
{
    return makeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QRgb rgbOf(Color c)
{
    const Rgb rgb = splitColor(c);
    return qRgb(rgb.r, rgb.g, rgb.b);
}

// A one-pixel edge: topLeft on the top and left sides, bottomRight on the others.
void drawEdge(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the top right and bottom left corner pixels take this colour.
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

// Space or Enter alone, or Alt+Down.
bool opensPanel(const QKeyEvent *event)
{
    // Enter on the numeric keypad arrives with the keypad modifier, which must not count as a held
    // key.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Down:
        return modifiers == Qt::AltModifier;
    default:
        return false;
    }
}

} // namespace

ColorButton::ColorButton(QWidget *parent)
    : QWidget(parent), m_color(qRgb(0xFF, 0x99, 0x00)), m_dialogButtonText(QStringLiteral("色作成"))
{
    installColorButtonAccessibility();
    setCursor(eyedropperCursor());
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ColorButton::~ColorButton()
{
    // The popup may still be open here; the QPointer is null if it is already gone, and deleting
    // null does nothing.
    delete m_popup;
}

void ColorButton::setColor(QRgb rgb)
{
    // Forces the alpha byte to opaque, because the opacity is kept apart as a percentage in
    // m_alpha.
    m_color = rgb | 0xFF000000u;
    announceColor();
}

void ColorButton::setAlpha(int percent)
{
    m_alpha = std::clamp(percent, 0, fullOpacity);
    announceColor();
}

void ColorButton::announceColor()
{
    update();
    // Spares building the text and the event when no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, colorText());
    QAccessible::updateAccessibility(&event);
}

QString ColorButton::colorHex() const
{
    return colorToHex(colorValue(m_color));
}

void ColorButton::setColorHex(const QString &rrggbb)
{
    setColor(rgbOf(hexToColor(rrggbb)));
}

QString ColorButton::colorText() const
{
    const QString hex = hexEntryText(m_color);
    return m_usesAlpha ? hex + QStringLiteral(" (透過度 %1)").arg(m_alpha) : hex;
}

QString ColorButton::rgbaText() const
{
    return colorAlphaToHex(colorValue(m_color), m_alpha);
}

void ColorButton::setRgbaText(const QString &rrggbbaa)
{
    // Passed by reference to the parser, which puts the opacity it reads here; the colour and the
    // opacity then go through their own setters.
    int alpha = fullOpacity;
    const Color c = hexToColorAlpha(rrggbbaa, alpha);
    setColor(rgbOf(c));
    setAlpha(alpha);
}

void ColorButton::setColorSetIndex(int index)
{
    m_colorSetIndex = validColorSetIndex(index);
    if (m_usesSharedColorSet)
        sharedIndex = m_colorSetIndex;
}

int ColorButton::sharedColorSetIndex()
{
    return sharedIndex;
}

void ColorButton::setSharedColorSetIndex(int index)
{
    sharedIndex = validColorSetIndex(index);
}

ColorPopup *ColorButton::popup() const
{
    return m_popup;
}

ColorButton *ColorButton::buttonWithOpenPopup()
{
    return openButton;
}

void ColorButton::openPopup()
{
    // This button's own open panel counts as well, so a second press closes it. The new panel is
    // not opened in the same step, because closing is only complete when popupFinished runs.
    if (openButton) {
        openButton->closePopup();
        return;
    }
    m_popup = new ColorPopup(this);
    ColorPanel *panel = m_popup->panel();
    panel->setBackgroundColor(m_popupBackground);
    panel->setCloseButtonShown(true);
    panel->setDialogButtonShown(m_dialogButtonShown);
    panel->setDialogButtonText(m_dialogButtonText);
    panel->setColorSetIndex(m_usesSharedColorSet ? sharedIndex : m_colorSetIndex);
    panel->showPickedColor(m_color);
    // Handed over even when the opacity is not offered, since popupFinished reads it back from the
    // panel in either case.
    panel->setOpacity(m_alpha);
    panel->setUsesOpacity(m_usesAlpha);
    connect(panel, &ColorPanel::colorHovered, this, &ColorButton::colorHovered);
    connect(m_popup, &ColorPopup::closeClicked, this, &ColorButton::closeClicked);
    connect(m_popup, &ColorPopup::finished, this, &ColorButton::popupFinished);
    const QPoint centre = mapToGlobal(rect().center());
    const QScreen *screen = QGuiApplication::screenAt(centre);
    // screenAt gives null when the button's centre lies on no screen, for instance in a window
    // dragged partly off the desktop; the widget's own screen then sets the limits.
    const QRect area = (screen ? screen : this->screen())->availableGeometry();
    m_popup->move(ColorPopup::placement(centre, m_popup->size(), area));
    openButton = this;
    // Set before showing, so that the popup hands its keys to the grid.
    panel->setFocus(Qt::PopupFocusReason);
    m_popup->show();
}

void ColorButton::closePopup()
{
    if (m_popup)
        m_popup->requestClose();
}

void ColorButton::popupFinished()
{
    ColorPopup *popup = m_popup;
    // A repeated finished signal finds no popup and must not signal popupClosed again.
    if (!popup)
        return;
    openButton = nullptr;
    const ColorPanel *panel = popup->panel();
    const QRgb swatchColor = panel->pickedRgb();
    const bool dialogRequested = popup->isDialogRequested();
    if (!popup->isCancelled()) {
        // The opacity is taken over even when the full dialog follows, so cancelling that dialog
        // keeps the new opacity with the old colour.
        setAlpha(panel->opacity());
        if (!dialogRequested) {
            setColor(swatchColor);
            emit colorSelected(m_color);
            emit changed();
        }
    }
    const QPoint position = popup->pos();
    // Cleared before the dialog runs, so the button no longer counts as having a panel. The popup
    // is freed later rather than at once because this slot is called from its own signal; whatever
    // is needed from it has been read by now.
    m_popup = nullptr;
    popup->deleteLater();
    if (dialogRequested)
        runColorDialog(swatchColor, position);
    update();
    emit popupClosed();
}

void ColorButton::runColorDialog(QRgb start, QPoint position)
{
    // Created on first use and kept for the next time; as a child of the button it is destroyed
    // with it.
    if (!m_dialog) {
        m_dialog = new ColorPickerDialog(this);
        m_dialog->setTextKind(ChannelTextKind::Hex);
        connect(m_dialog, &ColorPickerDialog::colorHovered, this, &ColorButton::colorHovered);
    }
    m_dialog->setColor(start);
    // On cancel neither colour signal is sent, but popupFinished still goes on to signal
    // popupClosed.
    if (!m_dialog->execute(window(), position))
        return;
    setColor(m_dialog->color());
    emit colorSelected(m_color);
    emit changed();
}

QSize ColorButton::sizeHint() const
{
    return QSize(24, 20);
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    drawEdge(painter, outer, QColor(0xFF, 0xFF, 0xFF), QColor(0x40, 0x40, 0x40));                        // raised
    drawEdge(painter, outer.adjusted(1, 1, -1, -1), QColor(0xA0, 0xA0, 0xA0), QColor(0xE3, 0xE3, 0xE3)); // sunken
    drawAlphaSwatch(painter, outer.adjusted(2, 2, -2, -2), colorValue(m_color), m_alpha);
    // The drop-down mark: a 5 x 3 triangle pointing down, inverting what is under it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    // At 24 x 20 the mark starts at 17, 13: its rows run from 17 to 21, 18 to 20 and 19 to 19.
    // White combined by exclusive or flips every colour bit, so the mark shows on dark and light
    // swatches alike.
    const int x = width() - 7;
    const int y = height() - 7;
    for (int row = 0; row < 3; ++row)
        painter.drawLine(x + row, y + row, x + 4 - row, y + row);
    if (!hasFocus())
        return;
    // The style's focus frame over the edges, as the program's other controls show their focus.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Window);
    // Back to normal painting, or the focus frame would be inverted into the edges too.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void ColorButton::keyPressEvent(QKeyEvent *event)
{
    if (opensPanel(event))
        openPopup();
    else
        QWidget::keyPressEvent(event);
}

void ColorButton::mousePressEvent(QMouseEvent *event)
{
    // Other mouse buttons never open a panel, but they do close one that is open.
    if (event->button() != Qt::LeftButton && !openButton)
        return;
    openPopup();
    // m_popup is null when the press only closed another button's panel. Otherwise the press is
    // marked as held, so that a drag from the button can go on into the panel.
    if (m_popup && event->button() == Qt::LeftButton)
        m_popup->setOpeningPressHeld(true);
}

void ColorButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_popup || !m_popup->isOpeningPressHeld())
        return;
    ColorPanel *panel = m_popup->panel();
    // While the mouse button is held, the moves still come to this widget and not to the popup, so
    // the position is translated through global coordinates into the panel's own.
    panel->hoverAt(panel->mapFromGlobal(event->globalPosition().toPoint()));
}

void ColorButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Global coordinates again, as the release may happen outside this button.
    if (m_popup)
        m_popup->releaseOpeningPress(event->globalPosition().toPoint());
}
