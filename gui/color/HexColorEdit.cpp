/*
 * Validates typed text on each edit and on focus, keeping the last accepted colour in its full
 * form.
 */
#include "color/HexColorEdit.h"

#include "color/ColorTexts.h"

#include <QApplication>

HexColorEdit::HexColorEdit(QWidget *parent) : QLineEdit(parent)
{
    setColor(m_color);
    connect(this, &QLineEdit::textEdited, this, &HexColorEdit::check);
}

void HexColorEdit::setColor(QRgb rgb)
{
    m_color = rgb | 0xFF000000u;
    m_lastAccepted = hexEntryText(m_color);
    setText(m_lastAccepted);
}

void HexColorEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    check(text());
}

void HexColorEdit::check(const QString &text)
{
    if (text == m_lastAccepted)
        return;
    if (const std::optional<QRgb> rgb = parseHexEntry(text)) {
        m_color = *rgb;
        // The full form is kept while the short text stays visible: after "#ff" a rejected edit
        // restores "#0000FF".
        m_lastAccepted = hexEntryText(*rgb);
        emit colorEntered(m_color);
        return;
    }
    QApplication::beep();
    // setText() does not emit textEdited, so check() is not entered again.
    setText(m_lastAccepted);
    emit entryRejected();
}
