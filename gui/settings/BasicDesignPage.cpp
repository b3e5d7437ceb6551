/*
 * Builds a settings page from four groups with their own make methods and a background colour
 * form, and keeps dependent controls in step. The make methods create the widgets, give them
 * object names and store the ones needed later. A user's choice in the controller or frame list
 * runs the matching rule, which enables or hides the dependent rows. A size text is marked from
 * outside through markSizeRefused, and the edit signal connected in sizeField takes the mark away
 * once the text parses.
 */
#include "settings/BasicDesignPage.h"

#include "base/SizeText.h"
#include "color/ColorButton.h"
#include "generator/ControllerAlignment.h"
#include "generator/ControllerType.h"
#include "generator/FrameType.h"
#include "settings/DesignControls.h"
#include "settings/NoticeLabel.h"
#include "settings/TemplateRowDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// One wording for the tooltip, the accessible description and the notice, all set in showSizeMark.
const QString sizeRule = QStringLiteral("幅x高さ (1〜10000) で入力してください");

// A row of the form that can be hidden as a whole: its label and its field.
QWidget *panel(const char *name, const QString &label, QWidget *field)
{
    // The label sits inside the row widget and not in the form's label column, so a single
    // setVisible on the row hides both. The row has no parent until a form takes it in.
    auto *row = new QWidget;
    row->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(labelFor(field, label));
    layout->addWidget(field);
    layout->addStretch();
    return row;
}

} // namespace

BasicDesignPage::BasicDesignPage(QWidget *parent) : QWidget(parent)
{
    auto *right = new QVBoxLayout;
    right->addWidget(makeSizeGroup());
    right->addWidget(makeControllerGroup());
    right->addWidget(makeEffectGroup());
    QFormLayout *background = nullptr;
    // formGroup sets background through the reference, so rows can be added only after this call.
    right->addWidget(formGroup(QStringLiteral("背景色"), background));
    background->addRow(QStringLiteral("ページの背景色"), namedColorButton("backgroundColorButton"));
    m_contrastNotice = new NoticeLabel(NoticeLabel::Kind::Warning);
    m_contrastNotice->setObjectName(QStringLiteral("pageTitleContrastNotice"));
    background->addRow(m_contrastNotice);
    right->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(makeTemplateGroup());
    // Only the right side has a stretch factor, so it takes the extra width; the template list
    // keeps its fixed 240 + 2 = 242 pixels.
    layout->addLayout(right, 1);
}

QWidget *BasicDesignPage::makeTemplateGroup()
{
    auto *group = new QGroupBox(QStringLiteral("ひな形"));
    auto *layout = new QVBoxLayout(group);
    m_templates = new QListWidget;
    m_templates->setObjectName(QStringLiteral("templateList"));
    m_templates->setAccessibleName(group->title());
    m_templates->setItemDelegate(new TemplateRowDelegate(m_templates));
    // The view may take one row's size for all of them, so TemplateRowDelegate must not give rows
    // different heights.
    m_templates->setUniformItemSizes(true);
    m_templates->setFixedWidth(previewSize.width() + 2);
    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("templatePreview"));
    m_preview->setFixedSize(previewSize);
    m_preview->setFrameShape(QFrame::NoFrame);
    m_ignoreSampleSize = namedCheckBox("keepSizeOnTemplateBox", QStringLiteral("ひな形選択時、サイズを変更しない"),
                                       QStringLiteral("ひな形選択時、現在の画像サイズを変更しません。"));
    m_ignoreSampleSize->setChecked(true);
    layout->addWidget(m_templates, 1);
    layout->addWidget(m_preview);
    layout->addWidget(m_ignoreSampleSize);
    return group;
}

QWidget *BasicDesignPage::makeSizeGroup()
{
    QFormLayout *rows = nullptr;
    QGroupBox *group = formGroup(QStringLiteral("大きさ"), rows);
    // This has to be an editable list: sizeField and showSizeMark use lineEdit(), which is null
    // for any other combo box.
    m_imageSize = namedList("pictureSizeList",
                            {"512x200", "512x288", "600x300", "640x360", "720x270", "720x360", "740x400", "960x360",
                             "1280x600", "1280x720"},
                            true);
    m_thumbSize = namedList("thumbnailSizeList", {"100x50", "112x44", "120x90", "160x120", "180x80"}, true);
    m_imageSizeNotice = new NoticeLabel(NoticeLabel::Kind::Error);
    m_imageSizeNotice->setObjectName(QStringLiteral("pictureSizeNotice"));
    m_thumbSizeNotice = new NoticeLabel(NoticeLabel::Kind::Error);
    m_thumbSizeNotice->setObjectName(QStringLiteral("thumbnailSizeNotice"));
    QLabel *imageSizeLabel = labelFor(m_imageSize, QStringLiteral("画像サイズ"));
    m_thumbSizeLabel = labelFor(m_thumbSize, QStringLiteral("サムネイルサイズ"));
    m_thumbSizeLabel->setObjectName(QStringLiteral("thumbnailSizeLabel"));
    rows->addRow(imageSizeLabel, sizeField(m_imageSize, m_imageSizeNotice));
    rows->addRow(m_thumbSizeLabel, sizeField(m_thumbSize, m_thumbSizeNotice));
    return group;
}

// The list with the notice of a refused text beside it. The list's own accessible name is its
// value, so the text field inside it carries the row's name.
QWidget *BasicDesignPage::sizeField(QComboBox *size, NoticeLabel *notice)
{
    // The name is copied once, so it must be set before this call; makeSizeGroup calls labelFor
    // for both lists first.
    size->lineEdit()->setAccessibleName(size->accessibleName());
    // Editing can only remove the mark, never set it, so a half-typed size does not turn pink by
    // itself. After a refusal the field stays pink until the text parses again, for example as
    // 640x360.
    connect(size, &QComboBox::editTextChanged, this, [this, size](const QString &text) {
        if (parseSizeText(text))
            showSizeMark(size, false);
    });
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(size);
    layout->addWidget(notice, 1);
    return row;
}

NoticeLabel *BasicDesignPage::noticeOf(QComboBox *size) const
{
    // Anything but the picture size list counts as the thumbnail list, so a third size list would
    // need a case of its own here.
    return size == m_imageSize ? m_imageSizeNotice : m_thumbSizeNotice;
}

void BasicDesignPage::showContrastNotice(const QString &notice)
{
    m_contrastNotice->setNotice(notice);
}

void BasicDesignPage::markSizeRefused(QComboBox *size)
{
    showSizeMark(size, true);
}

void BasicDesignPage::showSizeMark(QComboBox *size, bool refused)
{
    // The colours are changed on the inner text field only. The list's own palette stays
    // untouched, and that is where the normal colours are read from when the mark goes.
    QLineEdit *edit = size->lineEdit();
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, refused ? QColor(0xFF, 0xD0, 0xD0) : size->palette().color(QPalette::Base));
    // Black is set together with the pink base, because a dark theme's light text would be hard to
    // read on it.
    palette.setColor(QPalette::Text, refused ? QColor(Qt::black) : size->palette().color(QPalette::Text));
    edit->setPalette(palette);
    const QString reason = refused ? sizeRule : QString();
    size->setToolTip(reason);
    edit->setAccessibleDescription(reason);
    noticeOf(size)->setNotice(reason);
}

QWidget *BasicDesignPage::makeControllerGroup()
{
    QFormLayout *rows = nullptr;
    QGroupBox *group = formGroup(QStringLiteral("コントローラと枠"), rows);
    m_controller = namedList("controllerList", choiceLabels(controllerTypeChoices));
    // The panel carries its own label, which is why it is added below with an empty form label.
    // The same holds for the frame colour row.
    m_numberPositionPanel = panel("controllerAlignmentRow", QStringLiteral("番号/ドット位置"),
                                  namedList("controllerAlignmentList", choiceLabels(controllerAlignmentChoices)));
    m_frame = namedList("frameList", choiceLabels(frameTypeChoices));
    m_frameColorPanel = panel("frameColorRow", QStringLiteral("フレーム色"), namedColorButton("frameColorButton"));
    rows->addRow(QStringLiteral("コントローラタイプ"), m_controller);
    rows->addRow(QString(), m_numberPositionPanel);
    rows->addRow(QStringLiteral("ギャラリーの枠飾り"), m_frame);
    rows->addRow(QString(), m_frameColorPanel);
    // Qt emits activated for the user's choices only, not for setCurrentIndex, so code that
    // changes either list has to call the rule itself.
    connect(m_controller, &QComboBox::activated, this, &BasicDesignPage::applyControllerRule);
    connect(m_frame, &QComboBox::activated, this, &BasicDesignPage::applyFrameRule);
    return group;
}

QWidget *BasicDesignPage::makeEffectGroup()
{
    QFormLayout *rows = nullptr;
    QGroupBox *group = formGroup(QStringLiteral("表示効果"), rows);
    // Starts empty; setTransitNames supplies the items, and an index can be selected only after
    // that.
    m_transit = namedList("transitionList", {});
    // A lambda, because a widget can sit in only one place and each of the two rows needs its own
    // unit label.
    const auto seconds = [] { return new QLabel(QStringLiteral("秒")); };
    rows->addRow(QStringLiteral("画面推移"), m_transit);
    QDoubleSpinBox *transition = namedSecondsSpin("transitionSecondsSpin");
    rows->addRow(labelFor(transition, QStringLiteral("画面推移の速さ")), inRow({transition, seconds()}));
    QCheckBox *slideshow = namedCheckBox("autoSlideshowBox", QStringLiteral("スライドショー実行"));
    QDoubleSpinBox *interval = namedSecondsSpin("slideshowSecondsSpin");
    // This spin has no label of its own, so it borrows the check box text as its accessible name.
    interval->setAccessibleName(slideshow->text());
    rows->addRow(inRow({slideshow, interval, seconds()}));
    return group;
}

void BasicDesignPage::setTransitNames(const QStringList &names)
{
    // Clearing also drops the current choice, so a caller that wants to keep it must select it
    // again afterwards.
    m_transit->clear();
    m_transit->addItems(names);
}

void BasicDesignPage::applyControllerRule()
{
    // The list index is taken as the enum value, so the order of controllerTypeChoices must follow
    // the numbers of ControllerType. applyFrameRule relies on the same match for FrameType.
    const auto controller = ControllerType(m_controller->currentIndex());
    // Disabling leaves the size text in place, so it is still there when a controller is chosen
    // again.
    m_thumbSize->setEnabled(controller != ControllerType::None);
    m_thumbSizeLabel->setEnabled(controller != ControllerType::None);
    m_numberPositionPanel->setVisible(liesOverPicture(controller));
}

void BasicDesignPage::applyFrameRule()
{
    m_frameColorPanel->setVisible(FrameType(m_frame->currentIndex()) == FrameType::Colored);
}

void BasicDesignPage::showPreview(const QString &fileName)
{
    // The label does not scale its content, so a picture larger than 240 x 160 is shown only in
    // part.
    m_preview->setPixmap(QPixmap(fileName));
}
