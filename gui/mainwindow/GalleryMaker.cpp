/*
 * Drives a gallery build from the make page. make() checks the folder, stores the form in the
 * project, collects the jobs and options and starts m_build. While it runs, the build's signals
 * gather failures, warnings and the page result in members, and finish() turns these into the
 * summary, the opened page and the dialogs. m_running guards against a second start and, through
 * updateCommands(), decides which commands are enabled.
 */
#include "mainwindow/GalleryMaker.h"

#include "mainwindow/BrowserLaunch.h"
#include "mainwindow/BuildReportDialog.h"
#include "mainwindow/BuildSummary.h"
#include "mainwindow/DesktopServices.h"
#include "mainwindow/MakePage.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/WindowServices.h"

#include "appshell/ProjectSession.h"
#include "appshell/ShellSettings.h"
#include "base/FileNames.h"
#include "build/MessageCatalogue.h"
#include "build/ProjectCompanion.h"
#include "build/RebuildManifest.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QWidget>

namespace {

// The commands are also refreshed on a timer, because the picture count and the folder on disk can
// change without a signal to this class. A folder deleted elsewhere disables its button about 250
// ms later at most, while the event loop is free.
constexpr int makerCommandBeatMs = 250;

bool isPageName(const QString &name)
{
    // Only the last suffix counts, in any case: INDEX.HTM passes, page.html.js does not.
    const QString suffix = QFileInfo(name).suffix().toLower();
    return isPlainFileName(name) && (suffix == QLatin1String("htm") || suffix == QLatin1String("html"));
}

} // namespace

GalleryMaker::GalleryMaker(WindowServices &window, ProjectSession &session, const ShellSettings &settings,
                           MakePage &page, DesktopServices &desktop)
    : QObject(window.dialogParent()), m_window(window), m_session(session), m_settings(settings), m_page(page),
      m_desktop(desktop), m_build(session.gallery(), session.writer(), m_resizer),
      m_makeAction(new QAction(QStringLiteral("ギャラリー作成(&M)"), this)),
      m_watermarkFont(BuildOptions::defaultWatermarkFont())
{
    m_makeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_makeAction->setToolTip(QStringLiteral("HTML5ギャラリーを作成します"));
    window.dialogParent()->addAction(m_makeAction);
    connect(m_makeAction, &QAction::triggered, this, &GalleryMaker::make);
    // The button triggers the action instead of calling make(), so a disabled action blocks both.
    connect(page.makeButton(), &QPushButton::clicked, m_makeAction, &QAction::trigger);
    connect(page.abortButton(), &QPushButton::clicked, this, [this] {
        // Set before abort(), so that finish() sees it however soon the build ends.
        m_aborted = true;
        m_build.abort();
    });
    connect(page.referButton(), &QPushButton::clicked, this, &GalleryMaker::chooseOutFolder);
    connect(page.standardNamesButton(), &QPushButton::clicked, this, &GalleryMaker::setStandardNames);
    connect(page.openFolderButton(), &QPushButton::clicked, this,
            [this] { m_desktop.openFolder(m_page.outFolder()->text()); });
    connect(page.showPageButton(), &QPushButton::clicked, this, &GalleryMaker::showWrittenPage);
    connect(page.openGalleryButton(), &QPushButton::clicked, this, &GalleryMaker::showWrittenPage);
    connect(page.outFolder(), &QLineEdit::textChanged, this, &GalleryMaker::updateCommands);

    connect(&m_build, &GalleryBuild::progressed, &page, &MakePage::setProgress);
    connect(&m_build, &GalleryBuild::pictureFailed, this, [this](const QString &file, const QString &reason) {
        // The two-argument arg() fills both places in one pass, so a file name that contains %2
        // stays as it is.
        m_failures << QStringLiteral("%1: %2").arg(file, reason);
    });
    connect(&m_build, &GalleryBuild::pictureWarned, this, [this](const QString &file, const QString &warning) {
        m_warnings << QStringLiteral("%1: %2").arg(file, warning);
    });
    connect(&m_build, &GalleryBuild::settingRepaired, this, [this](const QString &line) {
        m_notes << line;
        m_window.showLog(line);
    });
    connect(&m_build, &GalleryBuild::pageMade, this, &GalleryMaker::pageMade);
    connect(&m_build, &GalleryBuild::manifestNotSaved, this, [this](const QString &message) {
        m_manifestError = message;
        m_window.showLog(message);
    });
    connect(&m_build, &GalleryBuild::finished, this, &GalleryMaker::finish);

    connect(&m_commandBeat, &QTimer::timeout, this, &GalleryMaker::updateCommands);
    m_commandBeat.start(makerCommandBeatMs);
    // The first timer beat comes only after the interval, so the starting state is set here.
    updateCommands();
}

void GalleryMaker::updateCommands()
{
    const bool hasPictures = m_session.pictureCount() > 0;
    // Debug mode allows the command with no pictures; make() then ends at the message for an empty
    // list.
    m_makeAction->setEnabled(!m_running && (hasPictures || m_settings.debug));
    m_page.makeButton()->setEnabled(m_makeAction->isEnabled());
    const QString folder = m_page.outFolder()->text();
    m_page.openFolderButton()->setEnabled(!folder.isEmpty() && QFileInfo(folder).isDir());
}

void GalleryMaker::proposeOutputFolder()
{
    // Only an empty field is filled; a folder already entered stays.
    if (m_page.outFolder()->text().isEmpty())
        m_page.outFolder()->setText(m_session.proposedOutFolder());
}

void GalleryMaker::make()
{
    if (m_running)
        return;
    if (m_settings.behaviour.demoMode)
        showMsg(m_window.dialogParent(), Msg::DemoModeOutput, {}, MessageKind::Confirmation, QMessageBox::Ok);
    // Comes before the check below, so that the folder examined is the one the build will use.
    proposeOutputFolder();
    const QString folder = m_page.outFolder()->text();
    if (!mayWriteInto(folder))
        return;
    QString html = m_page.html()->text();
    QString styleSheet = m_page.styleSheet()->text();
    // The names are adjusted in place and put back into the fields before formToProject(), so the
    // project takes the names that will be written.
    GalleryBuild::normalizeOutputNames(html, styleSheet);
    m_page.html()->setText(html);
    m_page.styleSheet()->setText(styleSheet);
    m_session.formToProject();
    const QList<ResizeJob> jobs = resizeJobs();
    if (jobs.isEmpty()) {
        showMsg(m_window.dialogParent(), Msg::NoPictures, {}, MessageKind::Confirmation, QMessageBox::Ok);
        return;
    }
    m_resizer.setThreadCount(m_page.threadCount()->value());
    // The signal handlers append to these lists, so they must be empty before start(), or the last
    // build's lines would appear again.
    m_failures.clear();
    m_warnings.clear();
    m_notes.clear();
    m_pageError.clear();
    m_manifestError.clear();
    m_writtenPage.clear();
    m_aborted = false;
    m_jobCount = int(jobs.size());
    m_page.showResult(QString(), false);
    QString message;
    // On failure setRunning() has not been called, so the page stays editable for another try.
    if (!m_build.start(folder, jobs, buildOptions(), message)) {
        centeredMessageBox(m_window.dialogParent(), messageText(Msg::ProductName), message, MessageKind::Error,
                           QMessageBox::Ok);
        return;
    }
    m_page.outFolder()->setText(m_session.gallery().outFolder);
    // Follows a successful start(), and so relies on finished arriving later, not from inside
    // start(); otherwise the page would stay in its running state.
    setRunning(true);
}

// Asks only when the folder's manifest belongs to another project, and then any answer but Yes
// stops the build.
bool GalleryMaker::mayWriteInto(const QString &folder) const
{
    const RebuildManifest manifest = RebuildManifest::load(folder);
    if (!manifest.isOfOtherProject(m_session.path()))
        return true;
    return showMsg(m_window.dialogParent(), Msg::OutputFolderOfOtherProject,
                   {QDir::cleanPath(folder), manifest.projectName()}, MessageKind::Confirmation,
                   QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

// Makes one job per picture, in list order; their number becomes the total in the summary.
QList<ResizeJob> GalleryMaker::resizeJobs() const
{
    const PictureList &list = m_session.pictures();
    QList<ResizeJob> jobs;
    jobs.reserve(list.count());
    for (int i = 0; i < list.count(); ++i) {
        const PictureItem &item = *list.itemAt(i);
        jobs.append(ResizeJob{item.fileName, item.userAngle, item.cropRect});
    }
    return jobs;
}

BuildOptions GalleryMaker::buildOptions() const
{
    const BehaviourSettings &behaviour = m_settings.behaviour;
    BuildOptions options;
    options.skipResize = m_page.skipResize()->isChecked();
    options.copySameSizeJpeg = behaviour.noResizeSameSizeJpeg;
    options.separateClasses = behaviour.addWrapperToClass;
    options.demoMode = behaviour.demoMode;
    options.watermark = behaviour.watermark;
    options.watermarkText = behaviour.watermarkText;
    options.watermarkFont = m_watermarkFont;
    options.projectFile = m_session.path();
    // The options the project keeps beside its file (from the command line's new, for now).
    QString warning;
    // Applied last, so options kept with the project can override those taken from the page and
    // the settings. It needs projectFile, set just above.
    ProjectCompanion::load(options.projectFile, warning).applyTo(options);
    if (!warning.isEmpty())
        m_window.showLog(warning);
    return options;
}

void GalleryMaker::setRunning(bool running)
{
    // Set before updateCommands(), which reads it; the signal goes out last, when the page already
    // shows the new state.
    m_running = running;
    m_page.showProgress(running);
    m_page.setFieldsEnabled(!running);
    updateCommands();
    emit runningChanged(running);
}

void GalleryMaker::pageMade(const QString &pageFile, const QString &message)
{
    // Only kept for finish(), which opens the page and shows the message. An empty value means
    // there is nothing to open or to tell.
    m_writtenPage = pageFile;
    m_pageError = message;
}

void GalleryMaker::finish(bool pageWritten, double seconds)
{
    setRunning(false);
    const QString lap = QStringLiteral("Lap :%1秒").arg(seconds, 0, 'f', 2);
    m_window.showLog(lap);
    // A build aborted after its page was written has made the whole gallery.
    m_window.showStatus(m_aborted && !pageWritten ? QStringLiteral("中断しました") : lap);
    m_page.showResult(buildSummary({m_jobCount, m_build.upToDateCount(), pageWritten, m_aborted, seconds, m_failures,
                                    m_warnings, m_pageError, m_manifestError, m_notes}),
                      pageWritten);
    // The page and the reports come after the build has wound down, so no worker waits on an open
    // dialog.
    if (!m_writtenPage.isEmpty())
        openInBrowser(m_desktop, QUrl::fromLocalFile(m_writtenPage), m_window.dialogParent());
    if (!m_pageError.isEmpty())
        centeredMessageBox(m_window.dialogParent(), messageText(Msg::ProductName), m_pageError,
                           MessageKind::Confirmation, QMessageBox::Ok);
    // One dialog covers both lists, so warnings alone also bring it up; exec() holds this method
    // until it is closed.
    if (!m_failures.isEmpty() || !m_warnings.isEmpty())
        BuildReportDialog(m_failures, pageWritten, m_window.dialogParent(), m_warnings).exec();
    // Sent after the boxes above are closed, so receivers do not act while one is open.
    emit buildFinished(pageWritten);
}

void GalleryMaker::chooseOutFolder()
{
    const QString folder = m_desktop.selectFolder(messageText(Msg::ChooseOutputFolder), m_page.outFolder()->text(),
                                                  m_window.dialogParent());
    // A cancelled dialog returns an empty text and keeps the present folder.
    if (!folder.isEmpty())
        m_page.outFolder()->setText(folder);
}

void GalleryMaker::setStandardNames()
{
    m_page.html()->setText(QStringLiteral("index.html"));
    m_page.styleSheet()->setText(QStringLiteral("style.css"));
    m_page.title()->setText(QStringLiteral("ZelSlider"));
    // Replaces a folder already entered, unlike proposeOutputFolder().
    m_page.outFolder()->setText(m_session.proposedOutFolder());
}

void GalleryMaker::showWrittenPage()
{
    // The folder comes from the project, not from the field, so a folder typed but not yet built
    // into is not used. The name does come from the field, hence the checks that it is a page name
    // and that the file exists; when either fails, nothing happens.
    const QString folder = m_session.gallery().outFolder;
    const QString name = m_page.html()->text();
    if (folder.isEmpty() || !isPageName(name))
        return;
    const QString page = QDir(folder).filePath(name);
    if (QFileInfo(page).isFile())
        openInBrowser(m_desktop, QUrl::fromLocalFile(page), m_window.dialogParent());
}
