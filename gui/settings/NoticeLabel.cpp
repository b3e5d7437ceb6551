#include "settings/NoticeLabel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int iconSide = 16;
constexpr int iconGap = 4;

} // namespace

NoticeLabel::NoticeLabel(Kind kind, QWidget *parent) : QLabel(parent), m_kind(kind)
{
    // The icon goes in the left margin (an indent would also push a top-aligned text down).
    setContentsMargins(iconSide + iconGap, 0, 0, 0);
    setMinimumHeight(iconSide);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hide();
}

void NoticeLabel::keepRoomForLines(int lines)
{
    setWordWrap(true);
    setMinimumHeight(lines * fontMetrics().lineSpacing());
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void NoticeLabel::setNotice(const QString &text)
{
    setText(text);
    setVisible(!text.isEmpty());
}

QIcon NoticeLabel::icon() const
{
    return style()->standardIcon(m_kind == Kind::Error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning,
                                 nullptr, this);
}

void NoticeLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Painted, not set as a picture, so that the icon is drawn at the screen's pixel ratio.
    QPainter painter(this);
    const int top = contentsRect().top() + (fontMetrics().height() - iconSide) / 2;
    icon().paint(&painter, QRect(0, std::max(0, top), iconSide, iconSide));
}
