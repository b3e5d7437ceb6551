#include "mainwindow/GalleryMaker.h"

#include "mainwindow/BuildReportDialog.h"
#include "mainwindow/DesktopServices.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MakePage.h"
#include "mainwindow/MessageBoxes.h"

#include "base/FileNames.h"
#include "build/MessageCatalogue.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QUrl>

namespace {

constexpr int makerCommandBeatMs = 250;

bool isPageName(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return isPlainFileName(name) && (suffix == QLatin1String("htm") || suffix == QLatin1String("html"));
}

} // namespace

GalleryMaker::GalleryMaker(MainWindow &window, MakePage &page, DesktopServices &desktop)
    : QObject(&window), m_window(window), m_page(page), m_desktop(desktop),
      m_build(window.session().gallery(), window.session().writer(), m_resizer),
      m_makeAction(new QAction(QStringLiteral("ギャラリー作成(&M)"), this)),
      m_watermarkFont(BuildOptions::defaultWatermarkFont())
{
    // The status bar shows the time of the last build.
    window.statusBar();
    m_makeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_makeAction->setToolTip(QStringLiteral("HTML5ギャラリーを作成します"));
    window.addAction(m_makeAction);
    connect(m_makeAction, &QAction::triggered, this, &GalleryMaker::make);
    connect(page.makeButton(), &QPushButton::clicked, m_makeAction, &QAction::trigger);
    connect(page.abortButton(), &QPushButton::clicked, &m_build, &GalleryBuild::abort);
    connect(page.referButton(), &QPushButton::clicked, this, &GalleryMaker::chooseOutFolder);
    connect(page.standardNamesButton(), &QPushButton::clicked, this, &GalleryMaker::setStandardNames);
    connect(page.openFolderButton(), &QPushButton::clicked, this,
            [this] { m_desktop.showInFileManager(m_page.outFolder()->text(), false); });
    connect(page.showPageButton(), &QPushButton::clicked, this, &GalleryMaker::showWrittenPage);
    connect(page.outFolder(), &QLineEdit::textChanged, this, &GalleryMaker::updateCommands);
    connect(&window, &MainWindow::pageShown, this, [this](MainWindow::Page shown) {
        if (shown == MainWindow::Page::Make && m_page.outFolder()->text().isEmpty())
            m_page.outFolder()->setText(m_window.folders().documentDir());
    });

    connect(&m_build, &GalleryBuild::progressed, &page, &MakePage::setProgress);
    connect(&m_build, &GalleryBuild::pictureFailed, this, [this](const QString &file, const QString &reason) {
        m_failures << QStringLiteral("%1: %2").arg(file, reason);
    });
    connect(&m_build, &GalleryBuild::pictureWarned, this, [this](const QString &file, const QString &warning) {
        m_warnings << QStringLiteral("%1: %2").arg(file, warning);
    });
    connect(&m_build, &GalleryBuild::settingRepaired, &window, &MainWindow::showLog);
    connect(&m_build, &GalleryBuild::pageMade, this, &GalleryMaker::pageMade);
    connect(&m_build, &GalleryBuild::finished, this, &GalleryMaker::finish);

    connect(&m_commandBeat, &QTimer::timeout, this, &GalleryMaker::updateCommands);
    m_commandBeat.start(makerCommandBeatMs);
    updateCommands();
}

void GalleryMaker::updateCommands()
{
    const bool hasPictures = m_window.session().pictureCount() > 0;
    m_makeAction->setEnabled(!m_running && (hasPictures || m_window.settings().debug));
    m_page.makeButton()->setEnabled(m_makeAction->isEnabled());
    const QString folder = m_page.outFolder()->text();
    m_page.openFolderButton()->setEnabled(!folder.isEmpty() && QFileInfo(folder).isDir());
}

void GalleryMaker::make()
{
    if (m_running)
        return;
    ProjectSession &session = m_window.session();
    if (m_window.settings().behaviour.demoMode)
        showMsg(&m_window, Msg::DemoModeOutput, {}, MessageKind::Confirmation, QMessageBox::Ok);
    const QString folder =
        m_page.outFolder()->text().isEmpty() ? m_window.folders().documentDir() : m_page.outFolder()->text();
    QString html = m_page.html()->text();
    QString styleSheet = m_page.styleSheet()->text();
    GalleryBuild::normalizeOutputNames(html, styleSheet);
    m_page.html()->setText(html);
    m_page.styleSheet()->setText(styleSheet);
    session.formToProject();
    const QList<ResizeJob> jobs = resizeJobs();
    if (jobs.isEmpty()) {
        showMsg(&m_window, Msg::NoPictures, {}, MessageKind::Confirmation, QMessageBox::Ok);
        return;
    }
    m_resizer.setThreadCount(m_page.threadCount()->value());
    m_failures.clear();
    m_warnings.clear();
    m_pageError.clear();
    QString message;
    if (!m_build.start(folder, jobs, buildOptions(), message)) {
        centeredMessageBox(&m_window, messageText(Msg::ProductName), message, MessageKind::Error, QMessageBox::Ok);
        return;
    }
    m_page.outFolder()->setText(session.gallery().outFolder);
    setRunning(true);
}

QList<ResizeJob> GalleryMaker::resizeJobs() const
{
    const PictureList &list = m_window.session().pictures();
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
    const BehaviourSettings &behaviour = m_window.settings().behaviour;
    BuildOptions options;
    options.skipResize = m_page.skipResize()->isChecked();
    options.copySameSizeJpeg = behaviour.noResizeSameSizeJpeg;
    options.separateClasses = behaviour.addWrapperToClass;
    options.demoMode = behaviour.demoMode;
    options.watermark = behaviour.watermark;
    options.watermarkText = behaviour.watermarkText;
    options.watermarkFont = m_watermarkFont;
    return options;
}

void GalleryMaker::setRunning(bool running)
{
    m_running = running;
    m_page.showProgress(running);
    m_page.setFieldsEnabled(!running);
    updateCommands();
    emit runningChanged(running);
}

void GalleryMaker::pageMade(const QString &pageFile, const QString &message)
{
    if (pageFile.isEmpty())
        m_pageError = message;
    else
        m_desktop.open(QUrl::fromLocalFile(pageFile));
}

void GalleryMaker::finish(bool pageWritten, double seconds)
{
    setRunning(false);
    const QString lap = QStringLiteral("Lap :%1秒").arg(seconds, 0, 'f', 2);
    m_window.showLog(lap);
    m_window.statusBar()->showMessage(lap);
    // The reports come after the build has wound down, so no worker waits on an open dialog.
    if (!m_pageError.isEmpty())
        centeredMessageBox(&m_window, messageText(Msg::ProductName), m_pageError, MessageKind::Confirmation,
                           QMessageBox::Ok);
    if (!m_failures.isEmpty() || !m_warnings.isEmpty())
        BuildReportDialog(m_failures, pageWritten, &m_window, m_warnings).exec();
    emit buildFinished(pageWritten);
}

void GalleryMaker::chooseOutFolder()
{
    const QString folder =
        m_desktop.selectFolder(messageText(Msg::ChooseOutputFolder), m_page.outFolder()->text(), &m_window);
    if (!folder.isEmpty())
        m_page.outFolder()->setText(folder);
}

void GalleryMaker::setStandardNames()
{
    m_page.html()->setText(QStringLiteral("index.html"));
    m_page.styleSheet()->setText(QStringLiteral("style.css"));
    m_page.title()->setText(QStringLiteral("ZelSlider"));
    m_page.outFolder()->setText(m_window.folders().documentDir());
}

void GalleryMaker::showWrittenPage()
{
    const QString folder = m_window.session().gallery().outFolder;
    const QString name = m_page.html()->text();
    if (folder.isEmpty() || !isPageName(name))
        return;
    const QString page = QDir(folder).filePath(name);
    if (QFileInfo(page).isFile())
        m_desktop.open(QUrl::fromLocalFile(page));
}
