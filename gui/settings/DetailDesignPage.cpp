/*
 * Builds the detail page as three columns of groups and keeps the few pictures on it in step with
 * their controls. Most controls are only created and named here, to be found by object name;
 * members are kept for those that the page's own rules and previews read. A change by the user
 * reaches the previews through signals, but filling the controls with signals blocked does not, so
 * the public refresh functions have to be called afterwards. The sample and its notice are
 * supplied from outside through showLook.
 */
#include "settings/DetailDesignPage.h"

#include "build/FactoryTable.h"
#include "color/ColorButton.h"
#include "generator/CaptionPosition.h"
#include "settings/ButtonPreview.h"
#include "settings/DesignControls.h"
#include "settings/DesignPreview.h"
#include "settings/GradientPreview.h"
#include "settings/NoticeLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Both arrow pictures get this fixed square, so changing the style does not move the rows around
// them.
constexpr QSize buttonPreviewSize{60, 60};

// Makes a clickable arrow picture without a parent; makeOtherGroup places it in a row and connects
// its click.
ButtonPreview *buttonPreview(const char *name, const QString &accessibleName)
{
    auto *preview = new ButtonPreview;
    preview->setObjectName(QLatin1String(name));
    preview->setAccessibleName(accessibleName);
    preview->setFixedSize(buttonPreviewSize);
    preview->setAlignment(Qt::AlignCenter);
    preview->setCursor(Qt::PointingHandCursor);
    // The pictures are drawn for photographs; a mid grey shows light and dark ones alike.
    preview->setAutoFillBackground(true);
    // Automatic filling paints with the palette's Window role, so that role is changed, in a copy
    // which is then set back on the preview.
    QPalette palette = preview->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    preview->setPalette(palette);
    return preview;
}

// Text, shadow and background colours of a caption, the last two with an opacity.
void addCaptionColors(QFormLayout *rows, const char *text, const char *shadow, const char *background)
{
    // The names come from the caller because the description and the banner use the same three
    // rows, and their buttons must stay distinguishable by name.
    rows->addRow(QStringLiteral("文字色"), namedColorButton(text));
    rows->addRow(QStringLiteral("文字影"), namedColorButton(shadow, true));
    rows->addRow(QStringLiteral("背景色"), namedColorButton(background, true));
}

} // namespace

DetailDesignPage::DetailDesignPage(const QString &ctrlFolder, QWidget *parent)
    : QWidget(parent), m_ctrlFolder(ctrlFolder)
{
    auto *layout = new QGridLayout(this);
    auto *first = new QVBoxLayout;
    first->addWidget(makeCommentGroup());
    first->addWidget(makeBannerGroup());
    first->addWidget(makeNumberGroup());
    // The stretch takes up spare height, so the groups stay at the top although the columns differ
    // in length.
    first->addStretch();
    auto *second = new QVBoxLayout;
    second->addWidget(makeThumbnailGroup());
    second->addStretch();
    auto *third = new QVBoxLayout;
    third->addWidget(makeOtherGroup());
    third->addWidget(makeSampleGroup());
    third->addStretch();
    layout->addLayout(first, 0, 0);
    layout->addLayout(second, 0, 1);
    layout->addLayout(third, 0, 2);
    // Only now do all the members read by the two refresh functions exist; called before the
    // groups are made, they would follow null pointers.
    refreshButtonPreviews();
    refreshGradientPreview();
}

// formGroup sets rows to the new group's form layout, which the following lines fill.
QWidget *DetailDesignPage::makeCommentGroup()
{
    QFormLayout *rows = nullptr;
    QGroupBox *group = formGroup(QStringLiteral("画像の説明文"), rows);
    addCaptionColors(rows, "captionTextColorButton", "captionShadowColorButton", "captionBackgroundColorButton");
    // The labels come from the choice table, so the order of the items follows that table.
    rows->addRow(QStringLiteral("表示位置"), namedList("captionPositionList", choiceLabels(captionPositionChoices)));
    return group;
}

QWidget *DetailDesignPage::makeBannerGroup()
{
    QFormLayout *rows = nullptr;
    QGroupBox *group = formGroup(QStringLiteral("バナー"), rows);
    rows->addRow(namedCheckBox("showBannerBox", QStringLiteral("バナーを表示する")));
    addCaptionColors(rows, "bannerTextColorButton", "bannerShadowColorButton", "bannerBackgroundColorButton");
    return group;
}

QWidget *DetailDesignPage::makeNumberGroup()
{
    QFormLayout *rows = nullptr;
    QGroupBox *group = formGroup(QStringLiteral("コントローラ : 番号/ドットタイプの設定"), rows);
    rows->addRow(namedCheckBox("autoHideControllerBox", QStringLiteral("マウスが画像から離れたら番号/ドットを隠す")));
    // The controller's size in percent is kept in every design but not offered.
    QSpinBox *width = namedSpin("controllerWidthSpin", 50, 100);
    // No layout takes this spin in, so it gets its parent by hand. That lets the group delete it
    // and keeps it among the page's children, where a search by name finds it.
    width->setParent(group);
    // Without an explicit hide a child widget appears together with its parent, here over the
    // group's other content.
    width->hide();
    return group;
}

// Nests three form groups in one. The polaroid box and the frame width are kept for
// applyPolaroidRule, the two colour buttons and the gradient for refreshGradientPreview.
QWidget *DetailDesignPage::makeThumbnailGroup()
{
    auto *group = new QGroupBox(QStringLiteral("コントローラ : サムネイル"));
    auto *layout = new QVBoxLayout(group);

    QFormLayout *captions = nullptr;
    layout->addWidget(formGroup(QStringLiteral("サムネイル部の文字"), captions));
    m_polaroid = namedCheckBox("thumbnailPolaroidBox", QStringLiteral("ポラロイド風に表示"));
    captions->addRow(namedCheckBox("showThumbnailTitleBox", QStringLiteral("画像のタイトルを表示")));
    captions->addRow(m_polaroid);
    captions->addRow(QStringLiteral("文字色"), namedColorButton("thumbnailTitleTextColorButton"));
    captions->addRow(QStringLiteral("影"), namedColorButton("thumbnailTitleShadowColorButton", true));
    captions->addRow(QStringLiteral("文字の高さ"), namedSpin("thumbnailTitleHeightSpin", 20, 100));
    captions->addRow(QStringLiteral("文字の表示オフセット(縦)"), namedSpin("thumbnailTitleOffsetSpin", 0, 64));

    QFormLayout *frame = nullptr;
    layout->addWidget(formGroup(QStringLiteral("サムネイル画像フレーム"), frame));
    // The range includes 0, no frame, which is the value applyPolaroidRule looks for.
    m_frameWidth = namedSpin("thumbnailBorderWidthSpin", 0, 5);
    frame->addRow(QStringLiteral("フレーム幅"), m_frameWidth);
    frame->addRow(QStringLiteral("フレーム色"), namedColorButton("thumbnailBorderColorButton"));

    QFormLayout *background = nullptr;
    layout->addWidget(formGroup(QStringLiteral("サムネイル部の背景色"), background));
    const QString hint = QStringLiteral("単色にするには開始と終了の色をあわせる");
    m_gradientTop = namedColorButton("thumbnailBackgroundStartColorButton");
    m_gradientBottom = namedColorButton("thumbnailBackgroundEndColorButton");
    m_gradient = new GradientPreview;
    for (ColorButton *button : {m_gradientTop, m_gradientBottom}) {
        button->setToolTip(hint);
        // Either colour redraws the whole gradient, since the refresh reads both buttons and needs
        // no argument from the signal.
        connect(button, &ColorButton::colorSelected, this, &DetailDesignPage::refreshGradientPreview);
    }
    background->addRow(QStringLiteral("開始色"), m_gradientTop);
    background->addRow(QStringLiteral("終了色"), m_gradientBottom);
    // The empty label puts the preview in the field column, below the two colour buttons.
    background->addRow(QString(), m_gradient);
    return group;
}

QWidget *DetailDesignPage::makeOtherGroup()
{
    QFormLayout *rows = nullptr;
    QGroupBox *group = formGroup(QStringLiteral("その他"), rows);
    rows->addRow(namedCheckBox("progressBarBox", QStringLiteral("プログレスバーを表示")));
    rows->addRow(QStringLiteral("バー色"), namedColorButton("progressBarColorButton"));
    rows->addRow(namedCheckBox("responsiveBox", QStringLiteral("レスポンシブデザイン")));
    // The smallest responsive scale is kept in every design but not offered.
    QSpinBox *minScale = namedSpin("minimumScaleSpin", 0, 100);
    // Parented by hand and hidden for the same reasons as the spin in makeNumberGroup.
    minScale->setParent(group);
    minScale->hide();
    rows->addRow(namedCheckBox("mouseSwipeBox", QStringLiteral("マウスでフリックする")));
    // The upper bound is the one advanceButtonStyle wraps at, so a step made by clicking always
    // lies within the spin's range.
    m_buttonStyle = namedSpin("arrowStyleSpin", 0, lastButtonStyle);
    m_previous = buttonPreview("previousArrowPreview", QStringLiteral("前へボタンの絵"));
    m_next = buttonPreview("nextArrowPreview", QStringLiteral("次へボタンの絵"));
    rows->addRow(QStringLiteral("ページ送りボタン"), m_buttonStyle);
    rows->addRow(QString(), inRow({m_previous, m_next}));
    rows->addRow(namedCheckBox("showArrowsBox", QStringLiteral("ページ送りボタンを表示する")));
    rows->addRow(QStringLiteral("画質"), namedSpin("pictureQualitySpin", 10, 100, 10));
    rows->addRow(QStringLiteral("ギャラリーの上下マージン"), namedSpin("galleryMarginSpin", 0, 30));
    // This one connection serves typing, the spin's arrows and clicks on the pictures, because a
    // click does no more than change the spin's value.
    connect(m_buttonStyle, &QSpinBox::valueChanged, this, &DetailDesignPage::refreshButtonPreviews);
    // Both pictures lead to the same step forward; clicking the "previous" arrow does not go back
    // a style.
    connect(m_previous, &ButtonPreview::clicked, this, &DetailDesignPage::advanceButtonStyle);
    connect(m_next, &ButtonPreview::clicked, this, &DetailDesignPage::advanceButtonStyle);
    return group;
}

// The miniature and the notice keep their initial state until showLook first fills them.
QWidget *DetailDesignPage::makeSampleGroup()
{
    auto *group = new QGroupBox(QStringLiteral("見本"));
    auto *layout = new QVBoxLayout(group);
    m_preview = new DesignPreview;
    m_contrastNotice = new NoticeLabel(NoticeLabel::Kind::Warning);
    m_contrastNotice->setObjectName(QStringLiteral("contrastNotice"));
    // Room for a shortfall at every place the page's colours decide.
    m_contrastNotice->keepRoomForLines(3);
    layout->addWidget(m_preview);
    layout->addWidget(m_contrastNotice);
    return group;
}

// Passes on what the caller has worked out; the page does not judge the contrast itself. Handing
// over both together keeps the notice in line with the colours on show.
void DetailDesignPage::showLook(const GallerySettings &look, std::optional<QRgb> pageTitleColor,
                                const QString &contrastNotice)
{
    m_preview->showDesign(look, pageTitleColor);
    m_contrastNotice->setNotice(contrastNotice);
}

void DetailDesignPage::refreshButtonPreviews()
{
    const int style = m_buttonStyle->value();
    // The path is a plain concatenation, which is why the folder must end with "/". Both pictures
    // use the same style number, so they change as a pair.
    m_previous->showPicture(m_ctrlFolder + previousButtonPicture(style));
    m_next->showPicture(m_ctrlFolder + nextButtonPicture(style));
}

// Takes the colours from the buttons, so the same function serves the constructor, the signals and
// a call after the controls were filled.
void DetailDesignPage::refreshGradientPreview()
{
    m_gradient->setColors(m_gradientTop->color(), m_gradientBottom->color());
}

void DetailDesignPage::applyPolaroidRule()
{
    // With the polaroid box checked, 0 becomes 2 while 1 to 5 stay as chosen; without it 0 stays
    // 0. Unchecking the box later does not take the 2 back. setValue emits valueChanged, so
    // listeners on the spin run during this call; a second call finds 2 and changes nothing.
    if (m_polaroid->isChecked() && m_frameWidth->value() == 0)
        m_frameWidth->setValue(2);
}

// From 11 the style goes to 12, and from 12 to 0. The pictures are not touched here: the spin's
// valueChanged signal runs refreshButtonPreviews.
void DetailDesignPage::advanceButtonStyle()
{
    const int style = m_buttonStyle->value();
    m_buttonStyle->setValue(style >= lastButtonStyle ? 0 : style + 1);
}
