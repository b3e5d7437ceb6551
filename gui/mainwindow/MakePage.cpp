/*
 * Builds the make page's controls and switches them between their idle and running states. The
 * constructor creates and places the controls, and createProgressPanel() adds the panel that
 * shares one stacked slot with the Make button, so showProgress() swaps the two without moving the
 * rest of the page. The remaining setters only push state into widgets: counts, result text,
 * enabled fields, the worker row. No signal is connected here; the accessors hand the controls to
 * the code that reads them and reacts to them.
 */
#include "mainwindow/MakePage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>
#include <algorithm>

namespace {

constexpr int maxIdentifier = 16;
constexpr int maxThreads = 16;
constexpr int makeButtonHeight = 48;

// The name becomes the widget's object name, by which style sheets and findChild() can pick it, so
// renaming one can break such lookups. The parent owns the new widget.
QLineEdit *newEdit(const char *name, const QString &text, const QString &hint, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(hint);
    return edit;
}

QPushButton *newButton(const char *name, const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

// The buddy receives the focus when the label's access key is pressed: with "保存フォルダ(&F)", Alt+F
// jumps to the folder edit.
QLabel *newLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The progress pointers and m_abort are still null while these initialisers run;
// createProgressPanel() fills them in the body, so showProgress() and setProgress() must not be
// called before that point.
MakePage::MakePage(QWidget *parent)
    : QWidget(parent),
      m_outFolder(newEdit("outputFolderEdit", QString(), QStringLiteral("PC上のギャラリーの保存フォルダ"), this)),
      m_html(newEdit("htmlFileEdit", QStringLiteral("index.html"), QStringLiteral("HTMLファイルの名前"), this)),
      m_styleSheet(
          newEdit("styleSheetFileEdit", QStringLiteral("style.css"), QStringLiteral("作成するCSSファイル名"), this)),
      m_title(newEdit("pageTitleEdit", QStringLiteral("ZelSlider"), QStringLiteral("HTMLのタイトル名"), this)),
      m_identifier(new QSpinBox(this)), m_threadCount(new QSpinBox(this)), m_threadRow(new QWidget(this)),
      m_skipResize(new QCheckBox(QStringLiteral("リサイズを省略"), this)),
      m_make(newButton("makeButton", QStringLiteral("ギャラリー作成(&M)"),
                       QStringLiteral("HTML5ギャラリーを作成します"), this)),
      m_refer(newButton("chooseOutputFolderButton", QStringLiteral("参照..."),
                        QStringLiteral("保存フォルダを指定します"), this)),
      m_standardNames(newButton("standardNamesButton", QStringLiteral("標準値設定"),
                                QStringLiteral("出力フォルダ、ファイル名、タイトルを標準に戻します"), this)),
      m_openFolder(
          newButton("openOutputFolderButton", QStringLiteral("開く"), QStringLiteral("Explorerで表示します"), this)),
      m_showPage(newButton("showPageButton", QStringLiteral("表示"), QStringLiteral("HTMLをブラウザで開く"), this)),
      m_result(new QLabel(this)),
      m_openGallery(newButton("openGalleryButton", QStringLiteral("ギャラリーを開く(&G)"),
                              QStringLiteral("作成したギャラリーをブラウザで開きます"), this)),
      m_makeSlot(new QStackedWidget(this))
{
    m_identifier->setObjectName(QStringLiteral("slideIdentifierSpin"));
    m_identifier->setRange(1, maxIdentifier);
    m_identifier->setToolTip(QStringLiteral("複数のギャラリーを同時に利用する場合に指定します"));
    m_threadCount->setObjectName(QStringLiteral("threadCountSpin"));
    m_threadCount->setRange(1, maxThreads);
    // Preselects one worker per processor core within 2 to 16: a single core, or a count Qt cannot
    // detect (reported as 1), gives 2, eight cores give 8, and 32 give 16.
    m_threadCount->setValue(std::clamp(QThread::idealThreadCount(), 2, maxThreads));
    m_skipResize->setObjectName(QStringLiteral("skipResizeCheck"));
    m_skipResize->setToolTip(QStringLiteral("保存フォルダに画像が存在する時、上書きしません"));
    m_make->setMinimumHeight(makeButtonHeight);

    // The layout makes the label and the spin box children of m_threadRow, so hiding that one
    // widget hides both.
    auto *threads = new QHBoxLayout(m_threadRow);
    threads->setContentsMargins(0, 0, 0, 0);
    threads->addWidget(newLabel(QStringLiteral("スレッド数"), m_threadCount, m_threadRow));
    threads->addWidget(m_threadCount);
    // Hidden until setDeveloperMode(true); the spin box keeps its preselected value and can still
    // be read meanwhile.
    m_threadRow->setVisible(false);

    // The order matters: the Make button becomes page 0 and the progress panel page 1, the indexes
    // showProgress() uses.
    m_makeSlot->addWidget(m_make);
    m_makeSlot->addWidget(createProgressPanel());
    // A fixed height of 48 + 8 = 56 pixels keeps the result line below in place when the slot
    // changes pages.
    m_makeSlot->setFixedHeight(makeButtonHeight + 8);

    auto *grid = new QGridLayout;
    grid->addWidget(newLabel(QStringLiteral("保存フォルダ(&F)"), m_outFolder, this), 0, 0);
    grid->addWidget(m_outFolder, 0, 1, 1, 3);
    grid->addWidget(m_refer, 0, 4);
    grid->addWidget(m_openFolder, 0, 5);
    grid->addWidget(newLabel(QStringLiteral("HTML(&H):"), m_html, this), 1, 0);
    grid->addWidget(m_html, 1, 1);
    grid->addWidget(newLabel(QStringLiteral("スタイルシート(&S):"), m_styleSheet, this), 1, 2);
    grid->addWidget(m_styleSheet, 1, 3);
    grid->addWidget(m_showPage, 1, 4);
    grid->addWidget(m_standardNames, 1, 5);
    grid->addWidget(newLabel(QStringLiteral("タイトル(&T):"), m_title, this), 2, 0);
    grid->addWidget(m_title, 2, 1, 1, 3);
    grid->addWidget(newLabel(QStringLiteral("識別番号"), m_identifier, this), 3, 0);
    auto *options = new QHBoxLayout;
    options->addWidget(m_identifier);
    options->addSpacing(24);
    options->addWidget(m_skipResize);
    options->addSpacing(24);
    options->addWidget(m_threadRow);
    options->addStretch();
    grid->addLayout(options, 3, 1, 1, 3);
    // Extra width is shared equally by columns 1 and 3, which hold the HTML and style-sheet names;
    // the folder and title edits span columns 1 to 3 and grow with them.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    m_result->setObjectName(QStringLiteral("buildResultText"));
    m_result->setAccessibleName(QStringLiteral("作成の結果"));
    m_result->setWordWrap(true);
    // Without this QLabel guesses the format and could render a text that looks like markup.
    m_result->setTextFormat(Qt::PlainText);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow the interaction flags, because setting those makes QLabel choose a focus policy
    // of its own; with this one the Tab key reaches the text.
    m_result->setFocusPolicy(Qt::TabFocus);
    auto *result = new QHBoxLayout;
    result->addWidget(m_result, 1);
    result->addWidget(m_openGallery, 0, Qt::AlignTop);
    showResult(QString(), false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addLayout(grid);
    layout->addSpacing(24);
    layout->addWidget(m_makeSlot);
    layout->addSpacing(12);
    layout->addLayout(result);
    layout->addStretch();
}

QWidget *MakePage::createProgressPanel()
{
    m_progressPanel = new QWidget(this);
    m_progressPanel->setObjectName(QStringLiteral("progressPanel"));
    m_progressText = new QLabel(m_progressPanel);
    m_progressText->setObjectName(QStringLiteral("progressText"));
    // Reserves room for four digits on each side, so the bar does not shift as the count grows
    // from "9/1200" to "10/1200".
    m_progressText->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000/0000")));
    m_progressBar = new QProgressBar(m_progressPanel);
    m_progressBar->setTextVisible(false);
    m_progressBar->setAccessibleName(QStringLiteral("作成の進み具合"));
    m_progressText->setAccessibleName(QStringLiteral("作成した画像の数"));
    m_abort = newButton("abortButton", QStringLiteral("中断"), QStringLiteral("作成処理を中断します"), m_progressPanel);
    auto *layout = new QHBoxLayout(m_progressPanel);
    layout->addWidget(m_progressText);
    layout->addWidget(m_progressBar, 1);
    layout->addWidget(m_abort);
    return m_progressPanel;
}

void MakePage::showProgress(bool shown)
{
    m_makeSlot->setCurrentIndex(shown ? 1 : 0);
    // Emptied on hiding, so the next build does not start by showing the last one's progress.
    if (!shown)
        m_progressBar->setValue(0);
}

void MakePage::setProgress(int count, int total, const QString &text)
{
    // The maximum goes first because QProgressBar ignores a value outside its range: with a
    // maximum of 100 still set, a count of 150 out of 200 would be lost. A total of 0 turns the
    // bar into a busy indicator.
    m_progressBar->setMaximum(total);
    m_progressBar->setValue(count);
    m_progressText->setText(text);
}

// The two arguments act separately: an empty text hides only the label, and the gallery button
// follows galleryWritten alone.
void MakePage::showResult(const QString &text, bool galleryWritten)
{
    m_result->setText(text);
    m_result->setVisible(!text.isEmpty());
    m_openGallery->setVisible(galleryWritten);
}

void MakePage::setFieldsEnabled(bool enabled)
{
    // The buttons that open the output folder and the page are not in the list, so they keep their
    // state during a build. A new control that feeds a build has to be added here.
    for (QWidget *field : std::initializer_list<QWidget *>{m_outFolder, m_html, m_styleSheet, m_title, m_identifier,
                                                           m_threadCount, m_skipResize, m_refer, m_standardNames})
        field->setEnabled(enabled);
}

void MakePage::setDeveloperMode(bool on)
{
    m_threadRow->setVisible(on);
}
