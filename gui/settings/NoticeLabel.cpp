#include "settings/NoticeLabel.h"

#include <QPainter>
#include <QStyle>

namespace {

constexpr int iconSide = 16;
constexpr int iconGap = 4;

} // namespace

NoticeLabel::NoticeLabel(Kind kind, QWidget *parent) : QLabel(parent), m_kind(kind)
{
    setIndent(iconSide + iconGap);
    setMinimumHeight(iconSide);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    hide();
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
    const QRect text = contentsRect();
    icon().paint(&painter,
                 QRect(text.left(), text.top() + (fontMetrics().height() - iconSide) / 2, iconSide, iconSide));
}
