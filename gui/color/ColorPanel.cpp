/*
 * Builds the panel from a palette grid and child widgets at fixed positions, and keeps them in
 * step. Picks from the grid go through showPickedColor, typed hex colours take a shorter path that
 * leaves the entry alone, and hovered cells go through showHovered, which may turn into a pick. An
 * event filter tracks whether the user is busy in the hex entry or over the opacity spin, and that
 * state holds back picking on hover.
 */
#include "color/ColorPanel.h"

#include "color/ColorSwatch.h"
#include "color/ColorTexts.h"
#include "color/HexColorEdit.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

constexpr int gridTopOffset = 8;
constexpr int closeSide = 18;

// Returns the widget it was given, so each part can be created, named and positioned within the
// initialiser list.
template <typename W> W *placed(W *widget, const char *name, QRect geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

// Rectangles are in panel coordinates. The close button starts at 292 - 18 - 4 = 270 and ends 4
// pixels short of the right edge; the dialog button spans 218..288 across and 202..220 down.
// Creation order is also the default Tab order, so reordering the members changes keyboard
// navigation.
ColorPanel::ColorPanel(QWidget *parent)
    : PaletteGrid(parent), m_pickedSwatch(placed(new ColorSwatch(this), "picked", {6, 6, 31, 21})),
      m_hex(placed(new HexColorEdit(this), "hex", {44, 6, 70, 20})),
      m_opacityLabel(placed(new QLabel(QStringLiteral("透過度:"), this), "opacityLabel", {126, 6, 48, 20})),
      m_opacity(placed(new QSpinBox(this), "opacity", {174, 6, 60, 21})),
      m_hoveredSwatch(placed(new ColorSwatch(this), "hovered", {6, 202, 16, 16})),
      m_hoveredText(placed(new QLabel(this), "hoveredText", {30, 200, 70, 20})),
      m_close(placed(new QToolButton(this), "close", {panelWidth - closeSide - 4, 6, closeSide, closeSide})),
      m_dialog(placed(new QPushButton(QStringLiteral("色作成"), this), "dialog",
                      {panelWidth - 74, panelHeight - 20, 70, 18}))
{
    setFixedSize(panelWidth, panelHeight);
    setOffset(QPoint(0, gridTopOffset));
    setBackgroundColor(Qt::white);
    // The panel is always white, so its texts are dark whatever the application's palette.
    for (QWidget *onPanel : std::initializer_list<QWidget *>{m_opacityLabel, m_hoveredText, m_close}) {
        QPalette palette = onPanel->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        onPanel->setPalette(palette);
    }
    QFont bold = m_opacityLabel->font();
    bold.setBold(true);
    m_opacityLabel->setFont(bold);
    // The range has to come before the value: a new QSpinBox stops at 99 and would cut 100 down to
    // that.
    m_opacity->setRange(0, fullOpacity);
    m_opacity->setSingleStep(10);
    m_opacity->setValue(fullOpacity);
    m_close->setText(QStringLiteral("×"));
    m_close->setToolTip(QStringLiteral("Close Panel"));
    m_close->setAutoRaise(true);
    m_close->hide();
    // Keeps the close button out of the Tab order.
    m_close->setFocusPolicy(Qt::NoFocus);
    // Tab reaches this button, but a click does not move the focus to it, so clicking it does not
    // by itself take the focus from the hex entry.
    m_dialog->setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("パレット"));
    m_hex->setAccessibleName(QStringLiteral("カラーコード"));
    m_opacityLabel->setBuddy(m_opacity);

    m_hex->installEventFilter(this);
    m_opacity->installEventFilter(this);
    connect(this, &PaletteGrid::colorPicked, this, [this](const QColor &color) { showPickedColor(color.rgb()); });
    // The base class must be named: ColorPanel has a colorHovered of its own, carrying a QRgb,
    // which hides the grid's.
    connect(this, &PaletteGrid::colorHovered, this, &ColorPanel::showHovered);
    // Unlike showPickedColor this does not write to the hex entry, whose text is what the user has
    // just typed, and does not call markColor.
    connect(m_hex, &HexColorEdit::colorEntered, this, [this](QRgb rgb) {
        setPickedColor(QColor(rgb));
        m_pickedSwatch->setColor(rgb);
    });
    connect(m_opacity, &QSpinBox::valueChanged, m_pickedSwatch, &ColorSwatch::setOpacity);
    connect(m_close, &QToolButton::clicked, this, &ColorPanel::closeClicked);
    connect(m_dialog, &QPushButton::clicked, this, &ColorPanel::dialogRequested);
}

// A QColor made from a QRgb ignores its alpha. Opacity is kept apart, as the percentage in the
// spin box.
void ColorPanel::showPickedColor(QRgb rgb)
{
    setPickedColor(QColor(rgb));
    m_pickedSwatch->setColor(rgb);
    m_hex->setColor(rgb);
    markColor(QColor(rgb));
}

int ColorPanel::opacity() const
{
    return m_opacity->value();
}

void ColorPanel::setOpacity(int percent)
{
    m_opacity->setValue(percent);
}

// Switching opacity off shows the swatch fully opaque but leaves the spin's value alone: with 40
// set, the swatch goes to 100 and returns to 40 when switched on again. opacity() reports 40
// throughout.
void ColorPanel::setUsesOpacity(bool on)
{
    m_usesOpacity = on;
    m_opacityLabel->setVisible(on);
    m_opacity->setVisible(on);
    m_pickedSwatch->setOpacity(on ? m_opacity->value() : fullOpacity);
}

void ColorPanel::setCloseButtonShown(bool on)
{
    m_close->setVisible(on);
}

void ColorPanel::setDialogButtonShown(bool on)
{
    m_dialog->setVisible(on);
}

void ColorPanel::setDialogButtonText(const QString &text)
{
    m_dialog->setText(text);
}

// point must be in panel coordinates, like the geometry of the child widgets. The three rectangles
// do not overlap, so the order of the tests does not matter.
ColorPanel::Part ColorPanel::partAt(QPoint point) const
{
    if (m_hex->geometry().contains(point))
        return Part::HexEdit;
    if (m_opacity->geometry().contains(point))
        return Part::OpacitySpin;
    if (m_close->geometry().contains(point))
        return Part::CloseButton;
    return Part::Elsewhere;
}

bool ColorPanel::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The hex entry counts as in use by keyboard focus, the spin by the mouse being over it;
    // isEditing() combines the two flags.
    if (watched == m_hex && (type == QEvent::FocusIn || type == QEvent::FocusOut))
        m_inHexEdit = type == QEvent::FocusIn;
    else if (watched == m_opacity && (type == QEvent::Enter || type == QEvent::Leave))
        m_overSpin = type == QEvent::Enter;
    return PaletteGrid::eventFilter(watched, event);
}

void ColorPanel::paintEvent(QPaintEvent *event)
{
    // The grid paints first so that the frame ends up on top of it.
    PaletteGrid::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline extends one pixel past the rectangle's width and height; without the
    // reduction its right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorPanel::showHovered(const QColor &color)
{
    // An invalid colour leaves the last hovered colour on display and emits nothing.
    if (!color.isValid())
        return;
    m_hoveredSwatch->setColor(color.rgb());
    m_hoveredText->setText(hexEntryText(color.rgb()));
    setAccessibleDescription(m_hoveredText->text());
    emit colorHovered(color.rgb());
    // Comes last, so the hovered colour is shown and announced before it is picked.
    if (m_pickOnHover && !isEditing())
        pickHovered();
}
