/*
 * Switches the whole application between a fixed dark palette and the style's own standard
 * palette. Both looks share one style object, so applyAppStyle can be called again at any time to
 * change only the colours.
 */
#include "style/AppStyle.h"

#include "style/FocusRingStyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

QPalette carbonPalette()
{
    const QColor window(45, 47, 50);
    const QColor base(30, 31, 34);
    const QColor text(222, 224, 227);
    const QColor disabledText(120, 122, 126);
    const QColor highlight(46, 160, 67);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabledText);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(58, 60, 64));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(78, 80, 85));
    p.setColor(QPalette::Midlight, QColor(66, 68, 72));
    p.setColor(QPalette::Mid, QColor(38, 39, 42));
    p.setColor(QPalette::Dark, QColor(24, 25, 27));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    // lighter(130) multiplies the HSV value by 1.3, here from 160 to 208, so link text stands out
    // more on the dark base.
    p.setColor(QPalette::Link, highlight.lighter(130));
    // setColor without a group writes to all groups, so these disabled colours must come after the
    // general ones or they would be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 72, 76));
    return p;
}

void applyAppStyle(bool carbon)
{
    // QApplication takes ownership of the style. The check avoids building and installing a new
    // one at each change of look.
    if (!qobject_cast<FocusRingStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusRingStyle);
    // The style has to be installed before this line, because the light palette is asked of it.
    QApplication::setPalette(carbon ? carbonPalette() : QApplication::style()->standardPalette());
}
