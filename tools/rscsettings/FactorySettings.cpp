#include "FactorySettings.h"

#include "imaging/ColorOps.h"

namespace {

// The RRGGBBAA text a colour button with an opacity control gives for an RRGGBB colour.
QString WithOpacity(const char *rrggbb, int opacityPercent)
{
    return ColorAlphaToHex(HexToColor(QString::fromLatin1(rrggbb)), opacityPercent);
}

} // namespace

void SetButtonStyle(TComZelCSS1 &settings, int style)
{
    settings.PrevArrowFile = QString::asprintf("%.2d-prev.png", style);
    settings.NextArrowFile = QString::asprintf("%.2d-next.png", style);
}

// Each line names the dialog control (caption) whose initial value it carries. Properties the
// dialog does not edit keep the settings object's own initial values.
TComZelCSS1 FactorySettings()
{
    TComZelCSS1 s;
    s.ImageWidth = 720;                 // 画像サイズ "720x270"
    s.ImageHeight = 270;
    s.ThumbWidth = 112;                 // サムネイルサイズ "112x44"
    s.ThumbHeight = 44;
    s.ControllerType = 0;               // コントローラタイプ: サムネイル
    s.FrameType = 2;                    // ギャラリーの枠飾り: フレーム
    s.GalleryFrameColorHex = "F0F0F0";  // フレーム色
    s.CtrlPosition = 0;                 // 番号/ドット位置: 上右寄
    s.TransitIndex = 0;                 // 画面推移: ランダム
    s.TransitDuration = 1.0;            // 画面推移の速さ
    s.SlideshowInterval = 4.0;          // スライドショーの間隔 (秒)
    s.AutoSlideShow = false;            // スライドショー実行
    s.BackGroundColorHex = "FFFFFF";    // ページの背景色
    // 画像の説明文: 文字色, 文字影, 背景色
    s.ColorCommentText = WithOpacity("FFFFFF", 100);
    s.ColorCommentShadow = WithOpacity("100000", 20);
    s.ColorCommentBG = WithOpacity("808000", 30);
    // The description position list starts with nothing selected, which is no valid position;
    // the factory design shows descriptions below the picture, the settings object's own default.
    s.CommentPosIndex = 1;
    s.ShowTopic = true;                 // バナーを表示する
    // バナー: 文字色, 文字影, 背景色
    s.ColorTopicText = WithOpacity("FFFFFF", 100);
    s.ColorTopicShadow = WithOpacity("100000", 20);
    s.ColorTopicBG = WithOpacity("000000", 50);
    s.ProgressBar = true;               // プログレスバーを表示
    s.ColorProgressBar = WithOpacity("FF9900", 100); // バー色
    s.Responsive = false;               // レスポンシブデザイン
    s.MinScale = 60;                    // hidden minimum scale
    s.MouseEmulateFlick = false;        // マウスでフリックする
    SetButtonStyle(s, 0);               // ページ送りボタン
    s.ImageQuality = 80;                // 画質
    s.ShowButton = true;                // ページ送りボタンを表示する
    s.WrapperMarginY = 10;              // ギャラリーの上下マージン
    s.ShowThumbTitle = false;           // 画像のタイトルを表示
    s.ThumbPolaroid = false;            // ポラロイド風に表示
    // サムネイル部の文字: 文字色, 影
    s.ColorThumbTitleText = WithOpacity("000000", 100);
    s.ColorThumbTitleShadow = WithOpacity("100000", 20);
    s.ThumbTitleHeight = 28;            // 文字の高さ
    s.ThumbTitleOffsetY = 0;            // 文字の表示オフセット(縦)
    s.ThumbBorderWidth = 2;             // サムネイル画像フレーム: フレーム幅
    s.ThumbBorderColorHex = "F0FBFF";   // フレーム色
    s.StartColor = clWhite;             // サムネイル部の背景色: 開始色
    s.EndColor = 0xC0C0C0;              // 終了色 (silver)
    s.AutoHideCtrl = true;              // マウスが画像から離れたら番号/ドットを隠す
    s.CtrlWidth = 100;                  // hidden controller size
    s.ShowZelHeader = 0;                // ページヘッダー: なし
    return s;
}
