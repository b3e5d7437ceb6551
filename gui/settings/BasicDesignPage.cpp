#include "settings/BasicDesignPage.h"

#include "color/ColorButton.h"
#include "generator/ControllerAlignment.h"
#include "generator/ControllerType.h"
#include "generator/FrameType.h"
#include "settings/DesignControls.h"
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

// A row of the form that can be hidden as a whole: its label and its field.
QWidget *panel(const char *name, const QString &label, QWidget *field)
{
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
    right->addWidget(formGroup(QStringLiteral("背景色"), background));
    background->addRow(QStringLiteral("ページの背景色"), namedColorButton("backgroundColorButton"));
    right->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(makeTemplateGroup());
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
    m_imageSize = namedList("pictureSizeList",
                            {"512x200", "512x288", "600x300", "640x360", "720x270", "720x360", "740x400", "960x360",
                             "1280x600", "1280x720"},
                            true);
    m_thumbSize = namedList("thumbnailSizeList", {"100x50", "112x44", "120x90", "160x120", "180x80"}, true);
    m_thumbSizeLabel = new QLabel(QStringLiteral("サムネイルサイズ"));
    m_thumbSizeLabel->setObjectName(QStringLiteral("thumbnailSizeLabel"));
    rows->addRow(QStringLiteral("画像サイズ"), m_imageSize);
    rows->addRow(m_thumbSizeLabel, m_thumbSize);
    // The lists' own names are their values; the text fields inside them are named after the row.
    m_imageSize->lineEdit()->setAccessibleName(QStringLiteral("画像サイズ"));
    m_thumbSize->lineEdit()->setAccessibleName(m_thumbSizeLabel->text());
    return group;
}

QWidget *BasicDesignPage::makeControllerGroup()
{
    QFormLayout *rows = nullptr;
    QGroupBox *group = formGroup(QStringLiteral("コントローラと枠"), rows);
    m_controller = namedList("controllerList", choiceLabels(controllerTypeChoices));
    m_numberPositionPanel = panel("controllerAlignmentRow", QStringLiteral("番号/ドット位置"),
                                  namedList("controllerAlignmentList", choiceLabels(controllerAlignmentChoices)));
    m_frame = namedList("frameList", choiceLabels(frameTypeChoices));
    m_frameColorPanel = panel("frameColorRow", QStringLiteral("フレーム色"), namedColorButton("frameColorButton"));
    rows->addRow(QStringLiteral("コントローラタイプ"), m_controller);
    rows->addRow(QString(), m_numberPositionPanel);
    rows->addRow(QStringLiteral("ギャラリーの枠飾り"), m_frame);
    rows->addRow(QString(), m_frameColorPanel);
    connect(m_controller, &QComboBox::activated, this, &BasicDesignPage::applyControllerRule);
    connect(m_frame, &QComboBox::activated, this, &BasicDesignPage::applyFrameRule);
    return group;
}

QWidget *BasicDesignPage::makeEffectGroup()
{
    QFormLayout *rows = nullptr;
    QGroupBox *group = formGroup(QStringLiteral("表示効果"), rows);
    m_transit = namedList("transitionList", {});
    const auto seconds = [] { return new QLabel(QStringLiteral("秒")); };
    rows->addRow(QStringLiteral("画面推移"), m_transit);
    QDoubleSpinBox *transition = namedSecondsSpin("transitionSecondsSpin");
    rows->addRow(labelFor(transition, QStringLiteral("画面推移の速さ")), inRow({transition, seconds()}));
    QCheckBox *slideshow = namedCheckBox("autoSlideshowBox", QStringLiteral("スライドショー実行"));
    QDoubleSpinBox *interval = namedSecondsSpin("slideshowSecondsSpin");
    interval->setAccessibleName(slideshow->text());
    rows->addRow(inRow({slideshow, interval, seconds()}));
    return group;
}

void BasicDesignPage::setTransitNames(const QStringList &names)
{
    m_transit->clear();
    m_transit->addItems(names);
}

void BasicDesignPage::applyControllerRule()
{
    const auto controller = ControllerType(m_controller->currentIndex());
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
    m_preview->setPixmap(QPixmap(fileName));
}
