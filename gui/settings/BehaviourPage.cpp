/*
 * Shows the behaviour switches from one table and copies them to and from a BehaviourSettings
 * value. The constructor makes a check box per table row, and behaviour and showBehaviour later
 * find the same boxes by object name, so a plain new switch needs only a new row. The watermark
 * text is handled beside the table, and the page header radio buttons take no part in that
 * copying.
 */
#include "settings/BehaviourPage.h"

#include "generator/PageLayout.h"
#include "settings/DesignControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The switches with the state their boxes have before any stored settings are shown.
const struct {
    // Object name of the check box and the key by which it is found again, so it must be unique
    // within the page.
    const char *name;
    const char *caption;
    // Pointer to the settings field, used to read and write it and, in the constructor, to
    // recognise the rows that need extra widgets.
    bool BehaviourSettings::*member;
    bool initial;
} Switches[] = {
    {"checkUpdateBox", "更新を自動的に確認する", &BehaviourSettings::checkUpdate, false},
    {"openLastProjectBox", "起動時に直前のプロジェクトを開く", &BehaviourSettings::autoOpenLastProject, false},
    {"watermarkBox", "画像にウォータマークを付ける", &BehaviourSettings::watermark, false},
    {"resetAtExitBox", "終了時に全ての設定を初期状態に戻す", &BehaviourSettings::resetAtExit, false},
    {"wrapperClassesBox", "CSSの各Classをdiv識別子で区別する", &BehaviourSettings::addWrapperToClass, true},
    {"demoModeBox", "デモ出力モードを有効にする", &BehaviourSettings::demoMode, false},
    {"keepSameSizeJpegBox", "サイズが同じJPEG画像は再圧縮しない", &BehaviourSettings::noResizeSameSizeJpeg, true},
};

// Builds the radio buttons for the page layout. Their group is named pageLayoutChoices, the
// control name that designBindings() ties to ShowZelHeader.
QWidget *pageHeaderGroup()
{
    auto *group = new QGroupBox(QStringLiteral("ページヘッダー"));
    group->setObjectName(QStringLiteral("pageLayoutGroup"));
    auto *layout = new QVBoxLayout(group);
    // A button group is no widget and is not in the layout; the group box as its parent deletes it
    // and lets it be found by name.
    auto *choices = new QButtonGroup(group);
    choices->setObjectName(QStringLiteral("pageLayoutChoices"));
    // Each button's id is its layout's number.
    const QStringList labels = choiceLabels(pageLayoutChoices);
    for (int i = 0; i < int(labels.size()); ++i) {
        auto *choice = new QRadioButton(labels[i]);
        // The id is given explicitly because Qt would otherwise assign negative ones. The first
        // button gets 0 and the third 2, so the order of pageLayoutChoices matters.
        choices->addButton(choice, i);
        layout->addWidget(choice);
    }
    return group;
}

} // namespace

BehaviourPage::BehaviourPage(QWidget *parent)
    : QWidget(parent), m_pageHeader(pageHeaderGroup()), m_watermarkText(new QLineEdit),
      m_checkUpdate(new QPushButton(QStringLiteral("今すぐ確認"))),
      m_associate(new QPushButton(QStringLiteral("プロジェクトファイル(.zel)の関連付け")))
{
    m_watermarkText->setObjectName(QStringLiteral("watermarkTextEdit"));
    m_watermarkText->setAccessibleName(QStringLiteral("ウォータマークの文字"));
    m_checkUpdate->setObjectName(QStringLiteral("checkUpdateNowButton"));
    m_associate->setObjectName(QStringLiteral("associateButton"));
    // Enter in the watermark text is OK, not one of these.
    m_checkUpdate->setAutoDefault(false);
    m_associate->setAutoDefault(false);
    auto *switches = new QGroupBox(QStringLiteral("動作環境"));
    auto *rows = new QVBoxLayout(switches);
    for (const auto &s : Switches) {
        QCheckBox *box = namedCheckBox(s.name, QString::fromUtf8(s.caption));
        box->setChecked(s.initial);
        if (s.member == &BehaviourSettings::checkUpdate) {
            // The box and the button share one row widget, which setUpdateCheckShown hides as a
            // whole.
            rows->addWidget(inRow({box, m_checkUpdate}));
            continue;
        }
        rows->addWidget(box);
        if (s.member == &BehaviourSettings::watermark)
            rows->addWidget(m_watermarkText);
        // Remembered for setDeveloperControlsShown, which uses the pointer without a null test, so
        // the table must keep its demoMode row.
        if (s.member == &BehaviourSettings::demoMode)
            m_demoMode = box;
    }
    rows->addWidget(inRow({m_associate}));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pageHeader);
    layout->addWidget(switches);
    layout->addStretch();
    m_watermarkText->setText(BehaviourSettings().watermarkText);
}

BehaviourSettings BehaviourPage::behaviour(const BehaviourSettings &base) const
{
    // Starting from base keeps the fields that have no control here.
    BehaviourSettings b = base;
    // The result of findChild is used without a null test, so every name in the table must belong
    // to a box made by the constructor.
    for (const auto &s : Switches)
        b.*s.member = findChild<QCheckBox *>(QLatin1String(s.name))->isChecked();
    b.watermarkText = m_watermarkText->text();
    return b;
}

void BehaviourPage::showBehaviour(const BehaviourSettings &behaviour)
{
    for (const auto &s : Switches)
        findChild<QCheckBox *>(QLatin1String(s.name))->setChecked(behaviour.*s.member);
    m_watermarkText->setText(behaviour.watermarkText);
}

void BehaviourPage::setUpdateCheckShown(bool shown)
{
    // The parent is the row widget from the constructor, so the check box goes with the button.
    // Were the button placed directly in the group, this would hide all the switches.
    m_checkUpdate->parentWidget()->setVisible(shown);
}

void BehaviourPage::setDeveloperControlsShown(bool shown)
{
    m_pageHeader->setVisible(shown);
    m_demoMode->setVisible(shown);
}
