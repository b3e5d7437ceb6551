#pragma once
// The page "基本デザイン": the design template list with its preview picture, the picture and
// thumbnail sizes, the controller and the frame, the transition effect and the slide show, and the
// page background. It applies its own control rules (see applyControllerRule, applyFrameRule)
// when the user changes the lists; the dialog applies them after filling the controls from code.
// A size text the dialog refused is marked (pink, and the reason beside it, in its tooltip and its
// accessible description) until the user makes it a valid size.
// UI thread only.

#include <QWidget>

class ColorButton;
class QCheckBox;
class QComboBox;
class NoticeLabel;
class QLabel;
class QListWidget;

class BasicDesignPage : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize previewSize{240, 160};

    explicit BasicDesignPage(QWidget *parent = nullptr);

    // The thumbnail size is enabled unless there is no controller; the number/dot position is
    // shown only for the number and dot controllers.
    void applyControllerRule();
    // The frame colour is shown only for the coloured frame.
    void applyFrameRule();
    // Shows the picture (240 x 160), or an empty preview when the file cannot be read.
    void showPreview(const QString &fileName);
    void setTransitNames(const QStringList &names);
    // The notice of a page title that is hard to read on the page background (hidden when empty).
    void showContrastNotice(const QString &notice);
    // Marks imageSize() or thumbSize() as refused; the notices beside them are named
    // "pictureSizeNotice" and "thumbnailSizeNotice".
    void markSizeRefused(QComboBox *size);

    QListWidget *templateList() const { return m_templates; }
    QLabel *preview() const { return m_preview; }
    QCheckBox *ignoreSampleSize() const { return m_ignoreSampleSize; }
    QComboBox *imageSize() const { return m_imageSize; }
    QComboBox *thumbSize() const { return m_thumbSize; }
    QWidget *numberPositionPanel() const { return m_numberPositionPanel; }
    QWidget *frameColorPanel() const { return m_frameColorPanel; }

private:
    QWidget *makeTemplateGroup();
    QWidget *makeSizeGroup();
    QWidget *makeControllerGroup();
    QWidget *makeEffectGroup();
    QWidget *sizeField(QComboBox *size, NoticeLabel *notice);
    NoticeLabel *noticeOf(QComboBox *size) const;
    void showSizeMark(QComboBox *size, bool refused);

    QListWidget *m_templates = nullptr;
    QLabel *m_preview = nullptr;
    QCheckBox *m_ignoreSampleSize = nullptr;
    QComboBox *m_imageSize = nullptr;
    QComboBox *m_thumbSize = nullptr;
    QLabel *m_thumbSizeLabel = nullptr;
    NoticeLabel *m_imageSizeNotice = nullptr;
    NoticeLabel *m_thumbSizeNotice = nullptr;
    NoticeLabel *m_contrastNotice = nullptr;
    QComboBox *m_controller = nullptr;
    QWidget *m_numberPositionPanel = nullptr;
    QComboBox *m_frame = nullptr;
    QWidget *m_frameColorPanel = nullptr;
    QComboBox *m_transit = nullptr;
};
