/*
 * Builds the main window, joins its pages to the command objects, and carries the program from
 * start to close. The command objects work on the session and settings held here, and signals such
 * as pageShown, runningChanged and closeRequested tie them together. Start-up runs in steps: the
 * constructor builds the parts, initialise reads the settings and picks a project path, and the
 * first show event starts a timer whose firstShow opens that project. Requests to open another
 * project wait in m_pendingOpen until nothing blocks them. Closing asks the busy parts first, then
 * the user, and then writes the settings.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/AboutWindow.h"
#include "mainwindow/BrowserLaunch.h"
#include "mainwindow/BusyPart.h"
#include "mainwindow/DesignCommand.h"
#include "mainwindow/DesktopServices.h"
#include "mainwindow/DeveloperPage.h"
#include "mainwindow/GalleryMaker.h"
#include "mainwindow/MakePage.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/PictureCommands.h"
#include "mainwindow/PicturePage.h"
#include "mainwindow/ProjectCommands.h"
#include "mainwindow/ProjectEdits.h"
#include "mainwindow/ProjectPage.h"
#include "mainwindow/TabStrip.h"
#include "mainwindow/UpdateOffer.h"
#include "style/AccessibleNames.h"
#include "style/AppStyle.h"

#include "appshell/IniFile.h"
#include "appshell/WindowPlacement.h"
#include "base/ZelError.h"
#include "build/AppVersion.h"
#include "build/FileNameRoutines.h"
#include "build/MessageCatalogue.h"
#include "build/ServerAddresses.h"
#include "details/PictureDetailsPanel.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>
#include <utility>

namespace {

const QSize windowDesignSize(1000, 700);

} // namespace

// The order of the calls matters: the pages use the actions, the command objects take references
// to the pages and the strip, and the File menu is filled last because it holds actions of all the
// command objects.
MainWindow::MainWindow(const AppFolders &folders, DesktopServices &desktop, QWidget *parent)
    : QMainWindow(parent), m_folders(folders), m_desktop(desktop), m_session(folders.rscDir(), folders.documentDir())
{
    setObjectName(QStringLiteral("mainWindow"));
    m_folders.makeFolders();
    m_settings.lastPictFolder = m_folders.picturesDir();
    // An existing standard design is left as it is; just a missing one is copied from the resource
    // folder. firstShow falls back on this file when no project opens.
    if (!QFileInfo::exists(m_folders.stdSettingFile()))
        QFile::copy(m_folders.rscDir() + QStringLiteral("stdSetting.zel"), m_folders.stdSettingFile());

    createActions();
    createPages();
    createMenus();
    // The commands show their notes in the status bar.
    statusBar();
    m_projectCommands =
        new ProjectCommands(*this, m_session, m_settings, m_history, *m_makePage, *m_projectPage, *m_strip);
    m_maker = new GalleryMaker(*this, m_session, m_settings, *m_makePage, m_desktop);
    addBusyPart(m_maker);
    connect(this, &MainWindow::pageShown, m_maker, [this](Page shown) {
        if (shown == Page::Make)
            m_maker->proposeOutputFolder();
    });
    connect(m_maker, &GalleryMaker::runningChanged, m_projectCommands, &ProjectCommands::setBuildRunning);
    createPictureParts();
    fillFileMenu();
    nameComboBoxParts(m_pages);
    // Runs after the signals above are connected, so the parts listening to pageShown hear of this
    // first page too.
    showPage(Page::PictureList);
    setWindowIcon(QIcon(m_folders.rscDir() + QStringLiteral("zelslider.png")));
    setWindowTitle(captionFor(QString()));
    resize(windowDesignSize);
    m_about =
        new AboutWindow(m_folders.rscDir() + QStringLiteral("about.png"), AppVersion::current().shortVersion(), this);

    // The project is opened from a timer and not in showEvent itself, so control returns to the
    // event loop before the loading begins.
    m_firstShowTimer.setSingleShot(true);
    m_firstShowTimer.setInterval(firstShowDelayMs);
    connect(&m_firstShowTimer, &QTimer::timeout, this, &MainWindow::firstShow);
    // A close refused by a busy part is tried again by this timer, so the user need not ask twice.
    // m_openRetry does the same for a project waiting to be opened, at the same interval.
    m_closeRetry.setSingleShot(true);
    m_closeRetry.setInterval(closeRetryMs);
    connect(&m_closeRetry, &QTimer::timeout, this, &QWidget::close);
    m_openRetry.setSingleShot(true);
    m_openRetry.setInterval(closeRetryMs);
    connect(&m_openRetry, &QTimer::timeout, this, &MainWindow::openPendingProject);
}

MainWindow::~MainWindow()
{
    // The grid, the picture commands and the edit actions point into the session's picture list and
    // edit stack, members that die before the children do.
    delete m_edits;
    delete m_pictureCommands;
    // Deleting a child takes it out of its parent's list of children, so the base class does not
    // delete it a second time.
    delete m_picturePage;
}

QAction *MainWindow::newAction(const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, this);
    action->setShortcut(shortcut);
    // Shortcuts keep working while the menu bar is hidden.
    addAction(action);
    return action;
}

void MainWindow::createActions()
{
    // The row order is also the button order: createPages pairs row i with buttonTexts[i], so a
    // new row here needs a text at the same place there.
    const struct {
        const char *text;
        Qt::Key key;
        Page page;
    } pages[] = {{"画像一覧(&L)", Qt::Key_F2, Page::PictureList},
                 {"作成画面(&G)", Qt::Key_F3, Page::Make},
                 {"プロジェクト一覧(&P)", Qt::Key_F4, Page::Project}};
    for (const auto &p : pages) {
        QAction *action = newAction(QString::fromUtf8(p.text), p.key);
        connect(action, &QAction::triggered, this, [this, page = p.page] { showPage(page); });
        m_pageActions.append(action);
    }
    m_showMenuBar = newAction(QStringLiteral("メニューバー表示(&M)"), Qt::Key_F5);
    m_showMenuBar->setCheckable(true);
    m_showMenuBar->setChecked(true);
    // Joined to toggled and not to triggered, so that setting the check mark from the stored
    // settings in loadSettings hides the bar as a click would.
    connect(m_showMenuBar, &QAction::toggled, this, [this](bool on) { menuBar()->setVisible(on); });

    m_styleCarbon = newAction(QStringLiteral("Carbon テーマ(F7)(&C)"));
    m_styleClassic = newAction(QStringLiteral("Classic テーマ(F7)(&A)"));
    auto *styles = new QActionGroup(this);
    // The group is exclusive, so ticking one style clears the other and isCarbon needs to look at
    // one action only.
    for (QAction *style : {m_styleCarbon, m_styleClassic}) {
        style->setCheckable(true);
        styles->addAction(style);
    }
    m_styleCarbon->setChecked(true);
    connect(m_styleCarbon, &QAction::triggered, this, [this] { setCarbon(true); });
    connect(m_styleClassic, &QAction::triggered, this, [this] { setCarbon(false); });
    // F7 switches the style from the picture-list page only.
    m_toggleStyle = newAction(QString(), Qt::Key_F7);
    connect(m_toggleStyle, &QAction::triggered, this, [this] { setCarbon(!isCarbon()); });
}

void MainWindow::createPages()
{
    auto *central = new QWidget(this);
    m_strip = new TabStrip(central);
    m_pages = new QStackedWidget(central);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);

    const char *const buttonTexts[] = {"画像一覧", "作成", "ﾌﾟﾛｼﾞｪｸﾄ"};
    for (int i = 0; i < m_pageActions.size(); ++i)
        m_strip->addPageButton(QString::fromUtf8(buttonTexts[i]), m_pageActions.at(i));

    m_picturePage = new PicturePage(m_session.pictures(), m_folders.rscDir(), m_pages);
    // Registered before the maker, so the picture page is the first to be asked when the window
    // closes.
    addBusyPart(m_picturePage);
    m_makePage = new MakePage(m_pages);
    m_makePage->setObjectName(QStringLiteral("pageMake"));
    m_projectPage = new ProjectPage(m_pages);
    m_developerPage = new DeveloperPage(m_pages);
    // The pages must be added in the order of the Page values: showPage and currentPage convert
    // directly between a Page and the index in this stack.
    for (QWidget *page : {static_cast<QWidget *>(m_picturePage), static_cast<QWidget *>(m_makePage),
                          static_cast<QWidget *>(m_projectPage), static_cast<QWidget *>(m_developerPage)})
        m_pages->addWidget(page);
}

void MainWindow::createMenus()
{
    // Created here to fix its place in the menu bar, but left empty until fillFileMenu. The Edit
    // and Sort menus are likewise filled later, by placePictureActions, once the picture commands
    // exist.
    m_fileMenu = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    m_exit = newAction(QStringLiteral("終了(&X)"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(m_exit, &QAction::triggered, this, &QWidget::close);
    m_editMenu = menuBar()->addMenu(QStringLiteral("編集(&E)"));

    m_viewMenu = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    m_viewMenu->addActions(m_pageActions);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(m_showMenuBar);
    m_viewMenu->addSeparator();
    m_captions = newAction(QStringLiteral("サムネイルキャプション(&T)"), Qt::Key_F6);
    // Steps to the next caption set and wraps round after the last: with a count of 3 the index
    // would go 0, 1, 2, 0.
    connect(m_captions, &QAction::triggered, this,
            [this] { setCaptionSet((captionSet() + 1) % ShellSettings::captionSetCount); });
    m_viewMenu->addAction(m_captions);
    QAction *larger = newAction(QStringLiteral("サムネイルを大きく(&I)"), QKeySequence::ZoomIn);
    // setShortcuts replaces the shortcut given to newAction, so ZoomIn is listed again. Ctrl+=
    // spares the Shift key on keyboards where plus and equals share a key.
    larger->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(larger, &QAction::triggered, this, [this] { m_picturePage->zoom(1); });
    QAction *smaller = newAction(QStringLiteral("サムネイルを小さく(&D)"), QKeySequence::ZoomOut);
    connect(smaller, &QAction::triggered, this, [this] { m_picturePage->zoom(-1); });
    m_viewMenu->addActions({larger, smaller});
    m_viewMenu->addSeparator();
    m_viewMenu->addActions({m_styleCarbon, m_styleClassic});
    m_sortMenu = menuBar()->addMenu(QStringLiteral("ソート(&O)"));

    m_helpMenu = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    QAction *help = newAction(QStringLiteral("ヘルプ(&H)"), Qt::Key_F1);
    connect(help, &QAction::triggered, this, &MainWindow::openHelp);
    QAction *site = newAction(QStringLiteral("製品ホームページ(&Z)"));
    connect(site, &QAction::triggered, this,
            [this] { openInBrowser(m_desktop, configuredServers().productPage, this); });
    site->setVisible(!configuredServers().productPage.isEmpty());
    QAction *version = newAction(QStringLiteral("Version情報(&V)..."));
    connect(version, &QAction::triggered, this, &MainWindow::showAbout);
    m_helpMenu->addAction(help);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(site);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(version);

    m_developerMenu = menuBar()->addMenu(QStringLiteral("&myMenu"));
    QAction *showLogPage = newAction(QStringLiteral("ログ表示"));
    connect(showLogPage, &QAction::triggered, this, [this] { showPage(Page::DeveloperLog); });
    m_developerMenu->addAction(showLogPage);
    // Hidden until loadSettings has read whether the debug setting is on.
    m_developerMenu->menuAction()->setVisible(false);
}

void MainWindow::createPictureParts()
{
    // The edits come first because the picture commands take a reference to them, and the update
    // offer comes before the design command for the same reason.
    m_edits = new ProjectEdits(m_session.edits(), *this);
    m_pictureCommands =
        new PictureCommands(*this, m_session.pictures(), *m_edits, m_settings, *m_picturePage, m_desktop);
    // Placed before the design command is made, so that the design action ends up last in the Edit
    // menu, after its own separator.
    placePictureActions();
    m_updates = new UpdateOffer(this, m_desktop);
    m_design = new DesignCommand(*this, m_session, m_settings, m_folders, *m_edits, *m_updates);
    m_strip->addButton(TabStrip::Group::Settings, m_design->action());
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_design->action());

    PictureCommands *pictures = m_pictureCommands;
    // Details typed into the panel are stored at each point where they could be missed: before the
    // project commands need them, on a close request, on a change of page, and when the edits ask
    // for pending changes. The connections are direct, so the store is done when the emitting call
    // goes on.
    connect(m_projectCommands, &ProjectCommands::pictureDetailsStoreRequested, pictures,
            &PictureCommands::storeDetails);
    connect(this, &MainWindow::closeRequested, pictures, &PictureCommands::storeDetails);
    connect(this, &MainWindow::pageShown, pictures, &PictureCommands::storeDetails);
    connect(m_edits, &ProjectEdits::pendingEditsWanted, pictures, &PictureCommands::storeDetails);
    connect(pictures, &PictureCommands::detailsShown, this, &MainWindow::setPictureDetailsShown);
    noteUnsavedEdits();
    connect(m_projectCommands, &ProjectCommands::aspectChanged, pictures,
            [pictures](QSize picture) { pictures->setAspect(picture); });
    connect(m_projectCommands, &ProjectCommands::currentDesignRequested, m_design, &DesignCommand::takeCurrentDesign);
    connect(m_projectCommands, &ProjectCommands::designPreparationRequested, m_design, &DesignCommand::prepare);
    // Save and make follow the number of pictures as soon as it changes.
    PictureList *list = &m_session.pictures();
    // Both objects are looked up through the window at the time of the signal. Additions and
    // changes of the selected count lead to the same refresh.
    const auto updateCommands = [this] {
        m_projectCommands->updateCommands();
        m_maker->updateCommands();
    };
    connect(&list->selection(), &PictureSelection::countChanged, this, updateCommands);
    connect(list, &PictureList::itemsAdded, this, updateCommands);
    connect(m_maker, &GalleryMaker::runningChanged, pictures, &PictureCommands::setBuildRunning);
    connect(m_maker, &GalleryMaker::runningChanged, m_edits, &ProjectEdits::setBuildRunning);
    connect(m_maker, &GalleryMaker::runningChanged, m_design, &DesignCommand::setBuildRunning);
    // setCaptionSet emits even when the index stays the same, so the grid also gets its captions
    // when the settings are loaded.
    connect(this, &MainWindow::captionSetChanged, this,
            [this](int index) { m_picturePage->grid()->setCaptions(mainWindowCaptionChoice(index)); });
    // Kept up to date as the user zooms, which is why saveSettings does not ask the page for the
    // scale.
    connect(m_picturePage, &PicturePage::thumbnailScaleChanged, this,
            [this](int scale) { m_settings.thumbnailScale = scale; });
    // started comes at the end of firstShow, so the update check does not begin before the attempt
    // to open the first project is over.
    connect(this, &MainWindow::started, this, [this] {
        if (m_settings.behaviour.checkUpdate && m_updates->hasServer())
            m_updates->startWeekly(this);
    });
}

void MainWindow::noteUnsavedEdits()
{
    // Fields the project takes when it is saved mark the window as soon as the user changes them.
    ProjectEdits *edits = m_edits;
    const auto note = [edits] { edits->noteUnsavedEdit(); };
    for (QLineEdit *field :
         {m_makePage->outFolder(), m_makePage->html(), m_makePage->styleSheet(), m_makePage->title()})
        connect(field, &QLineEdit::textEdited, edits, note);
    // valueChanged also fires when the program sets the number, for example while a project is
    // loaded, whereas textEdited above reports typing only. The focus stands in for that
    // difference: without the test, filling the field would mark the project as changed. The
    // description below needs the same test.
    connect(m_makePage->identifier(), &QSpinBox::valueChanged, edits, [this, note] {
        if (m_makePage->identifier()->hasFocus())
            note();
    });
    connect(m_projectPage->description(), &QPlainTextEdit::textChanged, edits, [this, note] {
        if (m_projectPage->description()->hasFocus())
            note();
    });
    connect(m_picturePage->details(), &PictureDetailsPanel::edited, edits, note);
}

void MainWindow::placePictureActions()
{
    PictureCommands *pictures = m_pictureCommands;
    m_editMenu->addAction(pictures->selectAllAction());
    m_editMenu->addSeparator();
    m_editMenu->addAction(pictures->deleteAction());
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_edits->undoAction(), m_edits->redoAction()});
    m_editMenu->addSeparator();
    m_editMenu->addActions({pictures->rotateLeftAction(), pictures->rotateRightAction()});
    m_editMenu->addSeparator();
    m_editMenu->addAction(pictures->cropAction());
    m_editMenu->addSeparator();
    m_editMenu->addAction(pictures->showInFileManagerAction());
    // From the menu bar the file manager shows the current picture; the context menu sets its own.
    connect(m_editMenu, &QMenu::aboutToShow, pictures, &PictureCommands::pointAtCurrent);

    m_sortMenu->addActions(pictures->sortKeyActions());
    m_sortMenu->addSeparator();
    m_sortMenu->addActions({pictures->ascendingAction(), pictures->descendingAction()});
    m_helpMenu->addAction(pictures->changeFolderAction());
    // Both menus hold picture commands, Help through changeFolderAction, so the commands are
    // brought up to date just before either one opens.
    for (QMenu *menu : {m_sortMenu, m_helpMenu})
        connect(menu, &QMenu::aboutToShow, pictures, &PictureCommands::updateCommands);

    // The context menu shares the action objects of the View menu, so their state agrees in both
    // places, and the menu bar can be brought back from here while it is hidden.
    QMenu *context = pictures->contextMenu();
    context->addAction(m_captions);
    context->addSeparator();
    context->addAction(m_showMenuBar);

    for (QAction *action : {pictures->deleteAction(), m_edits->undoAction(), pictures->rotateLeftAction(),
                            pictures->rotateRightAction(), pictures->addPicturesAction(), pictures->addFolderAction()})
        m_strip->addButton(TabStrip::Group::Picture, action);
}

void MainWindow::fillFileMenu()
{
    m_fileMenu->addActions({m_projectCommands->newAction(), m_projectCommands->openAction()});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions(
        {m_projectCommands->saveAction(), m_projectCommands->saveAsAction(), m_projectCommands->closeAction()});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({m_pictureCommands->addPicturesAction(), m_pictureCommands->addFolderAction()});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_maker->makeAction());
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exit);
}

// Settings come first: they decide whether showLog also writes to the terminal, and which script
// source prepareScript uses. The command line follows, so that a project named there replaces the
// last one from the settings. Call this before the window is shown, since showEvent starts nothing
// until m_initialised is set.
void MainWindow::initialise(const QStringList &arguments)
{
    m_initialised = true;
    loadSettings();
    showLog(QStringLiteral("CPU =%1").arg(QThread::idealThreadCount()));
    for (int i = 0; i < arguments.size(); ++i)
        showLog(QStringLiteral("%1 %2").arg(i).arg(arguments.at(i)));
    takeCommandLineProject(arguments);
    prepareScript();
}

void MainWindow::loadSettings()
{
    m_history.load(m_folders.historyFile());
    refreshHistory();
    const IniFile ini(m_folders.iniFile());
    // Replaces the contents of m_settings in place, including the picture folder set in the
    // constructor. The command objects hold references to this object, so they see the new values
    // without being told.
    m_settings = ShellSettings::read(ini, m_folders.picturesDir(), m_folders.documentDir());
    m_developerMenu->menuAction()->setVisible(m_settings.debug);
    m_session.setDeveloperMode(m_settings.debug);
    m_makePage->setDeveloperMode(m_settings.debug);
    m_makePage->skipResize()->setChecked(m_settings.skipResize);
    setCarbon(m_settings.carbon);
    // Only the path is set here; the project itself is loaded by firstShow. With automatic opening
    // switched off the path is empty.
    setCurrentProject(m_settings.behaviour.autoOpenLastProject ? m_settings.projectFile : QString());
    m_showMenuBar->setChecked(m_settings.showMenuBar);
    setCaptionSet(m_settings.captionSet);
    m_picturePage->setThumbnailScale(m_settings.thumbnailScale);
    // Read back so that the settings hold the scale the page really uses, whatever number was
    // stored.
    m_settings.thumbnailScale = m_picturePage->thumbnailScale();
    placeWindow();
    // Set after the placement, so that the window is maximised from its restored position; the
    // other window state flags are kept.
    if (m_settings.initMax)
        setWindowState(windowState() | Qt::WindowMaximized);
    m_design->createDialog();
}

// Lists the usable screen areas with the primary screen first and lets restoredWindowGeometry find
// a place for the stored rectangle. If it returns nothing, the window keeps the size of 1000 x 700
// from the constructor.
void MainWindow::placeWindow()
{
    QList<QRect> areas;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    // The primary screen is already in the list and is skipped, so no area is entered twice.
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append(screen->availableGeometry());
    }
    if (const std::optional<QRect> bounds = restoredWindowGeometry(m_settings.mainGeometry, areas))
        setGeometry(*bounds);
}

void MainWindow::saveSettings()
{
    // Repeated here because a folder may have been removed while the program was running.
    m_folders.makeFolders();
    try {
        m_history.save(m_folders.historyFile());
    } catch (const ZelError &) {
        // A history that cannot be written at close is lost quietly, as the ini file would be.
    }
    // These values live in widgets or the session and are collected now; others, such as the
    // caption set and the thumbnail scale, were written to m_settings when they changed.
    m_settings.carbon = isCarbon();
    m_settings.projectFile = m_session.path();
    m_settings.showMenuBar = m_showMenuBar->isChecked();
    m_settings.skipResize = m_makePage->skipResize()->isChecked();
    // geometry() leaves out the window frame, as setGeometry in placeWindow does, so the window
    // does not creep by the frame's width from one run to the next.
    m_settings.mainGeometry = geometry();
    m_settings.initMax = isMaximized();
    IniFile ini(m_folders.iniFile());
    m_settings.write(ini, QDateTime::currentDateTime());
    ini.save();
}

void MainWindow::takeCommandLineProject(const QStringList &arguments)
{
    // Argument 0 is the program itself. value(1) gives an empty string when there is no further
    // argument, where at(1) would be out of range.
    const QString path = arguments.value(1);
    if (!isProjectFile(path))
        return;
    // Stored absolute, so that the next start finds it from any working folder.
    const QFileInfo file(path);
    setCurrentProject(file.absoluteFilePath());
    m_settings.openDialogFolder = file.absolutePath();
}

void MainWindow::prepareScript()
{
    const auto source = m_settings.builtinScript ? ProjectSession::ScriptSource::BuiltinCopy
                                                 : ProjectSession::ScriptSource::ResourceFolder;
    const bool scriptReady = m_session.prepareScript(source);
    if (!m_session.resourceError().isEmpty())
        showLog(m_session.resourceError());
    // An error text is enough for the message, even when the script itself is ready. The user sees
    // the general message; the details went to the log above.
    if (!scriptReady || !m_session.resourceError().isEmpty())
        showMsg(this, Msg::SystemFilesDamaged, {}, MessageKind::Confirmation, QMessageBox::Ok);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events come again whenever the window is hidden and shown, so m_firstShown limits the
    // start to one. A show before initialise does not count.
    if (m_initialised && !m_firstShown) {
        m_firstShown = true;
        m_firstShowTimer.start();
    }
}

void MainWindow::firstShow()
{
    m_firstShowTimer.stop();
    const QString path = m_session.path();
    // The path comes from the settings or the command line. Nothing has been edited yet, so no
    // save question is asked.
    if (!openProject(path, SaveQuestions::Skip)) {
        setCurrentProject(QString());
        QString error;
        // Without a project the path is cleared and the window works on the standard design. A
        // design that cannot be read is reported, and the start goes on.
        m_session.loadDesign(m_folders.stdSettingFile(), error);
        if (!error.isEmpty())
            centeredMessageBox(this, messageText(Msg::ProductName), QStringLiteral("[Err] ") + error,
                               MessageKind::Error, QMessageBox::Ok);
        // The design dialog and the crop proportions follow the standard design.
        m_design->prepare(m_session.gallery());
        m_session.applyAspect(false);
    } else if (m_session.pictureCount() == 0 && QFileInfo::exists(path)) {
        // Reached when the project opened but its list is empty. A path with no file behind it
        // gets no message.
        showMsg(this, Msg::PicturesInaccessible, {}, MessageKind::Confirmation, QMessageBox::Ok);
    }
    // Must be set before openPendingProject, because projectOpenBlocked refuses while it is false;
    // a request that arrived during the start is taken up here.
    m_started = true;
    emit started();
    openPendingProject();
}

bool MainWindow::openProject(const QString &path, SaveQuestions questions)
{
    // A blocked open returns false just as a failed one does. Callers that must not lose the
    // request test for the block beforehand, as openPendingProject does.
    if (anyPartBlocksProjectOpen())
        return false;
    const bool loaded = m_session.openProject(path, questions == SaveQuestions::Ask);
    if (loaded) {
        m_pictureCommands->showListStatus();
        if (currentPage() == Page::PictureList)
            m_picturePage->grid()->setFocus(Qt::OtherFocusReason);
        emit projectOpened(path);
    }
    return loaded;
}

bool MainWindow::askToSaveProject()
{
    return m_session.saveProjectCheck(m_session.path(), false);
}

// Keeps the session, the project page and the title on the same path without loading anything.
// showProjectName, in contrast, changes the title alone.
void MainWindow::setCurrentProject(const QString &path)
{
    m_session.setPath(path);
    m_projectPage->setCurrentProject(path);
    setWindowTitle(captionFor(path));
}

QString MainWindow::captionFor(const QString &projectPath)
{
    if (projectPath.isEmpty())
        return messageText(Msg::ProductName) + QStringLiteral("[*]");
    // "[*]" is where Qt shows the asterisk of a modified window. Both texts go in through one arg
    // call, so a "%2" in the product name would not be replaced; a project file "trip.zel" gives
    // "[ trip ]" after the product name.
    return QStringLiteral("%1 [ %2 ][*]").arg(messageText(Msg::ProductName), QFileInfo(projectPath).completeBaseName());
}

// One request can wait at a time: a second one replaces the first if that has not been opened yet.
void MainWindow::requestProjectOpen(const QString &path)
{
    m_pendingOpen = path;
    openPendingProject();
}

// May stop at the first part that blocks, because this question starts nothing, unlike
// refusesClose.
bool MainWindow::anyPartBlocksProjectOpen() const
{
    for (const BusyPart *part : m_busyParts) {
        if (part->blocksProjectOpen())
            return true;
    }
    return false;
}

// An open modal dialog blocks as well, since the project would otherwise change underneath it.
bool MainWindow::projectOpenBlocked() const
{
    return !m_started || QApplication::activeModalWidget() || anyPartBlocksProjectOpen();
}

void MainWindow::openPendingProject()
{
    if (m_pendingOpen.isEmpty())
        return;
    if (projectOpenBlocked()) {
        // Keeps the path and looks again after the interval, until the block is gone or the window
        // closes.
        m_openRetry.start();
        return;
    }
    // The path is taken out before the project is opened: the save question runs its own event
    // loop, in which a retry could otherwise open the same project again. A failed open is
    // therefore not repeated.
    openProject(std::exchange(m_pendingOpen, QString()), SaveQuestions::Ask);
}

void MainWindow::wake(const QString &projectPath)
{
    showLog(QStringLiteral("wake %1").arg(projectPath));
    // Clears just the minimised flag, so a window that was maximised comes back maximised.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (isProjectFile(projectPath))
        requestProjectOpen(QFileInfo(projectPath).absoluteFilePath());
}

// Stores a plain pointer and takes no ownership; the part must live as long as the window may ask
// it.
void MainWindow::addBusyPart(BusyPart *part)
{
    m_busyParts.append(part);
}

bool MainWindow::anyPartRefusesClose()
{
    // refusesClose stands to the left of || on purpose: with the operands swapped, the first
    // refusal would keep the remaining parts from being called.
    bool refused = false;
    for (BusyPart *part : m_busyParts)
        refused = part->refusesClose() || refused; // every part is asked, so each starts winding down
    return refused;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Sent before anything else, so that details still in the panel are stored before the save
    // question looks at the project.
    emit closeRequested();
    if (anyPartRefusesClose()) {
        event->ignore();
        // The event is refused for now and close() is called again by the timer, until the busy
        // parts have finished.
        m_closeRetry.start();
        return;
    }
    // Stopped before the question: a retry left over from an earlier attempt could otherwise fire
    // while the question is open, or close the window after the user has cancelled.
    m_closeRetry.stop();
    if (!askToSaveProject()) {
        event->ignore();
        return;
    }
    // From here on the window does close, so a project still waiting must not be opened.
    m_openRetry.stop();
    saveSettings();
    if (m_settings.behaviour.resetAtExit)
        m_folders.resetWorkFolders([this](const QString &path) { return m_desktop.moveToTrash(path); });
    event->accept();
    emit closed();
}

void MainWindow::showLog(const QString &line)
{
    m_developerPage->addLine(line);
    // In developer mode the log also goes to the terminal that started the program.
    if (m_settings.debug) {
        // The line is passed as an argument and not as the format, so percent signs in paths are
        // printed as they are.
        std::fprintf(stderr, "%s\n", qPrintable(line));
        std::fflush(stderr);
    }
}

void MainWindow::showStatus(const QString &text)
{
    statusBar()->showMessage(text);
}

void MainWindow::showProjectName(const QString &path)
{
    setWindowTitle(captionFor(path));
}

// The stack changes first, so currentPage already gives the new page when the listeners of
// pageShown run, and the focus search looks at the page now on top.
void MainWindow::showPage(Page page)
{
    m_pages->setCurrentIndex(int(page));
    m_strip->setCurrentPage(int(page));
    // A disabled action ignores its shortcut, which is what limits F7 to this page.
    m_toggleStyle->setEnabled(page == Page::PictureList);
    focusFirstControl(m_pages->currentWidget());
    emit pageShown(page);
}

void MainWindow::focusFirstControl(QWidget *shownPage)
{
    // Keys must reach the page on screen: a focus left on a hidden page would swallow them.
    QWidget *focused = QApplication::focusWidget();
    if (focused && shownPage->isAncestorOf(focused))
        return;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // page. If nothing suitable is found, the focus stays where it was.
    for (QWidget *next = shownPage->nextInFocusChain(); next && next != shownPage; next = next->nextInFocusChain()) {
        // isVisibleTo asks whether the control would be visible if the page were, so the search
        // also works in the constructor, before the window is on screen.
        if (shownPage->isAncestorOf(next) && next->isVisibleTo(shownPage) && next->isEnabled()
            && (next->focusPolicy() & Qt::TabFocus) != 0) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

MainWindow::Page MainWindow::currentPage() const
{
    return Page(m_pages->currentIndex());
}

QWidget *MainWindow::page(Page page) const
{
    return m_pages->widget(int(page));
}

void MainWindow::refreshHistory()
{
    m_projectPage->showHistory(m_history);
}

bool MainWindow::isCarbon() const
{
    return m_styleCarbon->isChecked();
}

// setChecked does not emit triggered, so ticking the action here does not call this method again.
void MainWindow::setCarbon(bool carbon)
{
    (carbon ? m_styleCarbon : m_styleClassic)->setChecked(true);
    applyAppStyle(carbon);
}

void MainWindow::setCaptionSet(int index)
{
    // An index outside the range, such as -1 or the count itself from a stored setting, falls back
    // to the first set.
    m_settings.captionSet = index >= 0 && index < ShellSettings::captionSetCount ? index : 0;
    emit captionSetChanged(m_settings.captionSet);
}

void MainWindow::openHelp()
{
    openHelpPage(m_pictureDetailsShown ? QStringLiteral("tutorial02.html") : QStringLiteral("tutorial01.html"));
}

void MainWindow::openHelpPage(const QString &page)
{
    const QString file = m_folders.helpDir() + page;
    // The message or browser launch belongs to the open dialog if there is one; a box owned by the
    // main window could end up behind it.
    QWidget *over = QApplication::activeModalWidget();
    if (!over)
        over = this;
    if (QFileInfo(file).isFile())
        openInBrowser(m_desktop, QUrl::fromLocalFile(file), over);
    else
        showMsg(over, Msg::HelpPageMissing, {file}, MessageKind::Error, QMessageBox::Ok);
}

void MainWindow::showAbout()
{
    // The same window object is used each time, so it is initialised again before every showing.
    m_about->init();
    m_about->exec();
}
