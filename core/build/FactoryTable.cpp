#include "build/FactoryTable.h"

#include "imaging/pixels/ColorOps.h"

QString withOpacity(const char *rrggbb, int opacityPercent)
{
    return colorAlphaToHex(hexToColor(QString::fromLatin1(rrggbb)), opacityPercent);
}

QString previousButtonPicture(int style)
{
    return QString::asprintf("%.2d-prev.png", style);
}

QString nextButtonPicture(int style)
{
    return QString::asprintf("%.2d-next.png", style);
}

void setButtonStyle(GallerySettings &settings, int style)
{
    settings.prevArrowFile = previousButtonPicture(style);
    settings.nextArrowFile = nextButtonPicture(style);
}

int buttonStyle(const GallerySettings &settings)
{
    bool ok = false;
    const int style = QStringView(settings.prevArrowFile).left(2).toInt(&ok);
    return ok ? style : 0;
}

// Each line names the dialog control (caption) whose initial value it carries. Properties the
// dialog does not edit keep the settings object's own initial values.
GallerySettings factorySettings()
{
    GallerySettings s;
    s.imageWidth = 720; // 画像サイズ "720x270"
    s.imageHeight = 270;
    s.thumbWidth = 112; // サムネイルサイズ "112x44"
    s.thumbHeight = 44;
    s.controllerType = ControllerType::Thumbnails;         // コントローラタイプ
    s.frameType = FrameType::Colored;                      // ギャラリーの枠飾り
    s.galleryFrameColorHex = "F0F0F0";                     // フレーム色
    s.controllerAlignment = ControllerAlignment::TopRight; // 番号/ドット位置
    s.transitIndex = 0;                                    // 画面推移: ランダム
    s.transitDuration = 1.0;                               // 画面推移の速さ
    s.slideshowInterval = 4.0;                             // スライドショーの間隔 (秒)
    s.autoSlideShow = false;                               // スライドショー実行
    s.backgroundColorHex = "FFFFFF";                       // ページの背景色
    // 画像の説明文: 文字色, 文字影, 背景色
    s.colorCommentText = withOpacity("FFFFFF", 100);
    s.colorCommentShadow = withOpacity("100000", 20);
    s.colorCommentBg = withOpacity("808000", 30);
    // The description position list starts with nothing selected, which is no valid position;
    // the factory design shows descriptions below the picture, the settings object's own default.
    s.captionPosition = CaptionPosition::Bottom;
    s.showTopic = true; // バナーを表示する
    // バナー: 文字色, 文字影, 背景色
    s.colorTopicText = withOpacity("FFFFFF", 100);
    s.colorTopicShadow = withOpacity("100000", 20);
    s.colorTopicBg = withOpacity("000000", 50);
    s.progressBar = true;                            // プログレスバーを表示
    s.colorProgressBar = withOpacity("FF9900", 100); // バー色
    s.responsive = false;                            // レスポンシブデザイン
    s.minScale = 60;                                 // hidden minimum scale
    s.mouseEmulateFlick = false;                     // マウスでフリックする
    setButtonStyle(s, 0);                            // ページ送りボタン
    s.imageQuality = 80;                             // 画質
    s.showButton = true;                             // ページ送りボタンを表示する
    s.wrapperMarginY = 10;                           // ギャラリーの上下マージン
    s.showThumbTitle = false;                        // 画像のタイトルを表示
    s.thumbPolaroid = false;                         // ポラロイド風に表示
    // サムネイル部の文字: 文字色, 影
    s.colorThumbTitleText = withOpacity("000000", 100);
    s.colorThumbTitleShadow = withOpacity("100000", 20);
    s.thumbTitleHeight = 28;          // 文字の高さ
    s.thumbTitleOffsetY = 0;          // 文字の表示オフセット(縦)
    s.thumbBorderWidth = 2;           // サムネイル画像フレーム: フレーム幅
    s.thumbBorderColorHex = "F0FBFF"; // フレーム色
    s.startColor = whiteRgb;          // サムネイル部の背景色: 開始色
    s.endColor = 0xC0C0C0;            // 終了色 (silver)
    s.autoHideCtrl = true;            // マウスが画像から離れたら番号/ドットを隠す
    s.ctrlWidth = 100;                // hidden controller size
    s.pageLayout = PageLayout::Plain; // ページヘッダー
    return s;
}
