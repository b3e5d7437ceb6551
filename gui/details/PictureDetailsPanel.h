#pragma once
// The details of the selected pictures: a preview with their number, the crop button, and the
// fields title, description, link address, link target and banner text. With several pictures
// selected, a field whose values differ is shown empty on orange; a field the user then changes
// is written into every selected picture, a field left alone keeps each picture's own value.
//
// The panel only shows and reads: showShared() puts a comparison of the selection into the fields
// and remembers what it showed; takeEdits() marks in a comparison which fields still show that
// (kept) and puts the field contents into its values. Called on the UI thread only.

#include "picturelist/SharedPictureText.h"

#include <QColor>
#include <QWidget>

class SelectionPreview;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class PictureDetailsPanel : public QWidget {
    Q_OBJECT
public:
    enum class Field { Title, Description, Url, Target, Topic };

    static constexpr int minimumPanelHeight = 100;
    static constexpr int maximumPanelHeight = 280;
    // The background of a field whose values differ across the selection (with black text).
    static QColor differingColor() { return QColor(255, 187, 51); }

    explicit PictureDetailsPanel(QWidget *parent = nullptr);

    // shared as compared from the selection, with its thumbnail and the number selected.
    void showShared(const SharedPictureText &shared, const QImage &thumbnail, int count);
    void setPreview(const QImage &thumbnail, int count);
    // The fields into shared: values from the fields, keep* set for fields still showing what
    // showShared put there (the description compared line by line).
    void takeEdits(SharedPictureText &shared) const;
    bool differs(Field field) const;

    SelectionPreview *preview() const { return m_preview; }
    QPushButton *cropButton() const { return m_crop; }
    QLineEdit *titleEdit() const { return m_title; }
    QPlainTextEdit *descriptionEdit() const { return m_description; }
    QLineEdit *urlEdit() const { return m_url; }
    QComboBox *targetBox() const { return m_target; }
    QLineEdit *topicEdit() const { return m_topic; }

signals:
    // The user changed a field (showShared changes none).
    void edited();

private:
    QWidget *field(Field field) const;
    void markDiffering(Field field, bool differing);
    QStringList descriptionLines() const;

    SelectionPreview *m_preview;
    QPushButton *m_crop;
    QLineEdit *m_title;
    QPlainTextEdit *m_description;
    QLineEdit *m_url;
    QComboBox *m_target;
    QLineEdit *m_topic;
    PictureText m_shown;
    bool m_differs[5] = {};
    bool m_showing = false;
};
