#pragma once
// The page "詳細デザイン": description, banner and progress-bar colours, the previous/next button
// style with its two pictures, the thumbnail strip (captions, frame, background gradient), the
// number/dot controller and the other page options, and the sample "見本": the design in
// miniature with the notice of text that is hard to read. Clicking a button picture advances the
// style (after the last, 12, comes 0); choosing a start or end colour redraws the gradient preview.
// UI thread only.

#include <QRgb>
#include <QWidget>
#include <optional>

class ButtonPreview;
class ColorButton;
class DesignPreview;
class GallerySettings;
class GradientPreview;
class NoticeLabel;
class QCheckBox;
class QSpinBox;

class DetailDesignPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int lastButtonStyle = 12;

    // ctrlFolder: the resource folder's ctrl/, ending with "/", where the button pictures are.
    explicit DetailDesignPage(const QString &ctrlFolder, QWidget *parent = nullptr);

    // Shows the button pictures of the style number.
    void refreshButtonPreviews();
    void refreshGradientPreview();
    // The sample, and the contrast notice (hidden when empty).
    void showLook(const GallerySettings &look, std::optional<QRgb> pageTitleColor, const QString &contrastNotice);
    // With the polaroid look chosen and no thumbnail frame, the frame becomes 2 pixels wide
    // (the dialog applies it before storing the controls).
    void applyPolaroidRule();

    QSpinBox *buttonStyle() const { return m_buttonStyle; }
    ButtonPreview *previousPreview() const { return m_previous; }
    ButtonPreview *nextPreview() const { return m_next; }
    GradientPreview *gradientPreview() const { return m_gradient; }
    DesignPreview *designPreview() const { return m_preview; }

private:
    QWidget *makeCommentGroup();
    QWidget *makeBannerGroup();
    QWidget *makeNumberGroup();
    QWidget *makeThumbnailGroup();
    QWidget *makeOtherGroup();
    QWidget *makeSampleGroup();
    void advanceButtonStyle();

    QString m_ctrlFolder;
    QSpinBox *m_buttonStyle = nullptr;
    ButtonPreview *m_previous = nullptr;
    ButtonPreview *m_next = nullptr;
    ColorButton *m_gradientTop = nullptr;
    ColorButton *m_gradientBottom = nullptr;
    GradientPreview *m_gradient = nullptr;
    DesignPreview *m_preview = nullptr;
    NoticeLabel *m_contrastNotice = nullptr;
    QCheckBox *m_polaroid = nullptr;
    QSpinBox *m_frameWidth = nullptr;
};
