/*
 * Shows the texts shared by the selected pictures and reads back what the user made of them.
 * showShared() stores the shown values in m_shown, and takeEdits() later compares the fields with
 * these, so it has to follow the showShared() of the same selection. In between, edited() reports
 * user changes only: most fields have a signal for that, while the description relies on the
 * m_showing flag.
 */
#include "details/PictureDetailsPanel.h"

#include "details/SelectionPreview.h"

#include "base/TextFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// An & in the text makes a shortcut that moves the focus to the buddy.
QLabel *buddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

template <typename T> T *namedField(const char *name, const QString &hint, QWidget *parent)
{
    auto *widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setToolTip(hint);
    return widget;
}

} // namespace

PictureDetailsPanel::PictureDetailsPanel(QWidget *parent)
    : QWidget(parent), m_preview(new SelectionPreview(this)),
      m_crop(new QPushButton(QStringLiteral("画像切抜き(&C)"), this)),
      m_title(namedField<QLineEdit>("titleEdit", QStringLiteral("画像のタイトルを指定します"), this)),
      m_description(namedField<QPlainTextEdit>("descriptionEdit", QStringLiteral("画像の説明文を指定します"), this)),
      m_url(namedField<QLineEdit>("urlEdit", QStringLiteral("画像にリンクするURLを指定します"), this)),
      m_target(namedField<QComboBox>("targetBox", QStringLiteral("リンクされたURLの表示方法を指定します"), this)),
      m_topic(namedField<QLineEdit>("topicEdit", QStringLiteral("画像にバナーを付ける"), this))
{
    setObjectName(QStringLiteral("pictureDetailsPanel"));
    setMinimumHeight(minimumPanelHeight);
    setMaximumHeight(maximumPanelHeight);
    m_crop->setObjectName(QStringLiteral("cropButton"));
    m_crop->setToolTip(QStringLiteral("画像を切抜きます"));
    // A click on the button leaves the focus in the field being edited.
    m_crop->setFocusPolicy(Qt::NoFocus);
    m_preview->setMinimumSize(120, 60);
    m_target->addItems({QStringLiteral("_blank"), QStringLiteral("_self")});
    // Otherwise Tab would be typed into the text and the keyboard could not leave the field by it.
    m_description->setTabChangesFocus(true);
    setAccessibleName(QStringLiteral("画像の詳細"));
    m_preview->setAccessibleName(QStringLiteral("選択した画像"));
    m_description->verticalScrollBar()->setAccessibleName(QStringLiteral("画像説明文の縦スクロール"));
    m_description->horizontalScrollBar()->setAccessibleName(QStringLiteral("画像説明文の横スクロール"));

    auto *left = new QVBoxLayout;
    left->addWidget(m_preview, 1);
    left->addWidget(m_crop);

    auto *fields = new QGridLayout;
    fields->addWidget(buddyLabel(QStringLiteral("タイトル(&T)"), m_title, this), 0, 0);
    // Spans three columns, since the row below holds the URL, the target's label and its box
    // there.
    fields->addWidget(m_title, 0, 1, 1, 3);
    fields->addWidget(buddyLabel(QStringLiteral("URL(&U)"), m_url, this), 1, 0);
    fields->addWidget(m_url, 1, 1);
    fields->addWidget(buddyLabel(QStringLiteral("Target"), m_target, this), 1, 2);
    fields->addWidget(m_target, 1, 3);
    fields->addWidget(buddyLabel(QStringLiteral("バナー(&B)"), m_topic, this), 2, 0);
    fields->addWidget(m_topic, 2, 1, 1, 3);
    // Row 3 is empty and takes the spare height, which keeps the three field rows together at the
    // top.
    fields->setRowStretch(3, 1);
    fields->setColumnStretch(1, 1);

    auto *memo = new QVBoxLayout;
    memo->addWidget(buddyLabel(QStringLiteral("画像説明文"), m_description, this));
    memo->addWidget(m_description, 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(left, 2);
    layout->addLayout(fields, 4);
    layout->addLayout(memo, 4);
    // textEdited is not sent for setText(), so filling the fields in showShared() does not count
    // as an edit.
    for (QLineEdit *edit : {m_title, m_url, m_topic})
        connect(edit, &QLineEdit::textEdited, this, &PictureDetailsPanel::edited);
    // activated likewise comes from a choice of the user, not from setCurrentIndex().
    connect(m_target, &QComboBox::activated, this, &PictureDetailsPanel::edited);
    // textChanged is sent for setPlainText() as well, so the flag tells the panel's own filling
    // from typing.
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            emit edited();
    });
    // The children are created in another order, with the description second, so the chain is set
    // pair by pair: title, URL, target, banner, description.
    setTabOrder(m_title, m_url);
    setTabOrder(m_url, m_target);
    setTabOrder(m_target, m_topic);
    setTabOrder(m_topic, m_description);
}

QWidget *PictureDetailsPanel::field(Field field) const
{
    switch (field) {
    case Field::Title:
        return m_title;
    case Field::Description:
        return m_description;
    case Field::Url:
        return m_url;
    case Field::Target:
        return m_target;
    case Field::Topic:
        break;
    }
    return m_topic;
}

void PictureDetailsPanel::markDiffering(Field which, bool differing)
{
    // The enum value is the index, so m_differs needs one element for each Field.
    m_differs[int(which)] = differing;
    QWidget *widget = field(which);
    if (!differing) {
        // An empty palette inherits the window's, so the dark style keeps its own colours.
        widget->setPalette(QPalette());
        return;
    }
    // Both role pairs are set because a field may be painted with the edit colours or, as a combo
    // box can be, with the button colours.
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
        palette.setColor(role, differingColor());
    // Black is fixed here because a dark style's light text would be hard to read on the orange.
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::black);
    widget->setPalette(palette);
}

bool PictureDetailsPanel::differs(Field field) const
{
    return m_differs[int(field)];
}

void PictureDetailsPanel::showShared(const SharedPictureText &shared, const QImage &thumbnail, int count)
{
    // Set back on every way out, so that later typing in the description is reported again.
    const QScopedValueRollback showing(m_showing, true);
    m_shown = shared.values;
    markDiffering(Field::Title, !shared.sameTitle);
    markDiffering(Field::Description, !shared.sameDescription);
    markDiffering(Field::Url, !shared.sameUrl);
    markDiffering(Field::Target, !shared.sameTarget);
    markDiffering(Field::Topic, !shared.sameTopic);
    m_title->setText(m_shown.title);
    m_description->setPlainText(m_shown.description.join(u'\n'));
    m_url->setText(m_shown.url);
    // findText() gives -1 for a target not in the list, and the box then shows no entry.
    m_target->setCurrentIndex(m_target->findText(m_shown.target));
    m_topic->setText(m_shown.topic);
    setPreview(thumbnail, count);
}

void PictureDetailsPanel::setPreview(const QImage &thumbnail, int count)
{
    m_preview->setPicture(thumbnail, count);
}

QStringList PictureDetailsPanel::descriptionLines() const
{
    return splitTextLines(m_description->toPlainText());
}

void PictureDetailsPanel::takeEdits(SharedPictureText &shared) const
{
    PictureText &values = shared.values;
    values.title = m_title->text();
    values.description = descriptionLines();
    values.url = m_url->text();
    // Without a chosen entry the value is empty; keepTarget below tells whether that was already
    // so when shown.
    values.target = m_target->currentIndex() >= 0 ? m_target->currentText() : QString();
    values.topic = m_topic->text();
    // Contents are compared, not keystrokes: a title changed and then typed back as it was counts
    // as kept.
    shared.keepTitle = values.title == m_shown.title;
    // The shown lines are joined and split again just like the field's text, so a difference made
    // by the splitting alone is not taken for an edit.
    shared.keepDescription = values.description == splitTextLines(m_shown.description.join(u'\n'));
    shared.keepUrl = values.url == m_shown.url;
    // A target the list does not offer shows as no entry; leaving it so keeps it.
    shared.keepTarget = m_target->currentIndex() == m_target->findText(m_shown.target);
    shared.keepTopic = values.topic == m_shown.topic;
}
