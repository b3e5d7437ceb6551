#pragma once
// The make page's controls: the output folder with its buttons, the page and style-sheet names,
// the title, the gallery identifier, the skip-resize box, the worker count (developer mode), and
// the Make button, over which the progress panel (text, bar, abort button) takes its place while
// a build runs; under it what the last build did, with a button that opens its gallery. Only input
// and layout: GalleryMaker runs the commands.
// Called on the UI thread only.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;

class MakePage : public QWidget {
    Q_OBJECT
public:
    explicit MakePage(QWidget *parent = nullptr);

    QLineEdit *outFolder() const { return m_outFolder; }
    QLineEdit *html() const { return m_html; }
    QLineEdit *styleSheet() const { return m_styleSheet; }
    QLineEdit *title() const { return m_title; }
    QSpinBox *identifier() const { return m_identifier; }
    QSpinBox *threadCount() const { return m_threadCount; }
    QCheckBox *skipResize() const { return m_skipResize; }
    QPushButton *makeButton() const { return m_make; }
    QPushButton *referButton() const { return m_refer; }
    QPushButton *standardNamesButton() const { return m_standardNames; }
    QPushButton *openFolderButton() const { return m_openFolder; }
    QPushButton *showPageButton() const { return m_showPage; }
    QPushButton *abortButton() const { return m_abort; }
    QPushButton *openGalleryButton() const { return m_openGallery; }
    QLabel *resultText() const { return m_result; }
    QLabel *progressText() const { return m_progressText; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QWidget *progressPanel() const { return m_progressPanel; }

    // The progress panel in place of the Make button, or the button back.
    void showProgress(bool shown);
    void setProgress(int count, int total, const QString &text);
    // What the last build did (nothing hides it); the gallery button shows when it was written.
    void showResult(const QString &text, bool galleryWritten);
    // The fields that feed a build; off while one runs.
    void setFieldsEnabled(bool enabled);
    void setDeveloperMode(bool on);

private:
    QWidget *createProgressPanel();

    QLineEdit *m_outFolder;
    QLineEdit *m_html;
    QLineEdit *m_styleSheet;
    QLineEdit *m_title;
    QSpinBox *m_identifier;
    QSpinBox *m_threadCount;
    QWidget *m_threadRow;
    QCheckBox *m_skipResize;
    QPushButton *m_make;
    QPushButton *m_refer;
    QPushButton *m_standardNames;
    QPushButton *m_openFolder;
    QPushButton *m_showPage;
    QLabel *m_result;
    QPushButton *m_openGallery;
    QPushButton *m_abort = nullptr;
    QLabel *m_progressText = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QWidget *m_progressPanel = nullptr;
    QStackedWidget *m_makeSlot;
};
