/*
 * Runs the editing of a gallery design through the controls of three pages. Settings reach the
 * controls by showSettings and leave them by storeSettings, both through m_form; files are loaded
 * into m_own first, and writeScratch fills m_own from the controls before it saves. A change in a
 * control leads to refreshLook, which updates the sample and the contrast notices. init has to
 * precede each showing, since reject puts back the behaviour switches taken there.
 */
#include "settings/DesignDialog.h"

#include "base/TextFile.h"
#include "base/ZelError.h"
#include "build/FactoryTable.h"
#include "build/MessageCatalogue.h"
#include "color/ColorButton.h"
#include "color/ColorPopup.h"
#include "generator/TransitTable.h"
#include "settings/BasicDesignPage.h"
#include "settings/BehaviourPage.h"
#include "settings/DesignContrast.h"
#include "settings/DetailDesignPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The identifier the dialog's scratch object carries into the files it writes.
const QString scratchIdentifier = QStringLiteral("zelcss117.0");
const QString templateToolHint = QStringLiteral("画像一覧以外の設定をひな形.zelとして保存します");

// A template that cannot be read gives no colour, and the page title then goes unchecked instead
// of stopping the dialog.
std::optional<QRgb> headerTitleColor(const QString &rscFolder)
{
    try {
        return pageTitleColor(readTextLines(rscFolder + QStringLiteral("index-header.html")));
    } catch (const ZelError &) {
        return std::nullopt;
    }
}

void showErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, messageText(Msg::ProductName), text, QMessageBox::Ok, parent);
    // A message may hold angle brackets, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString chooseTemplateFileInDialog(QWidget *parent, const QString &proposedName)
{
    QFileDialog dialog(parent, QStringLiteral("設定をひな形として保存します(メインフォーム側も含む)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("ゼルHTML5プロジェクト (*.zel)"));
    dialog.setDefaultSuffix(QStringLiteral("zel"));
    dialog.selectFile(proposedName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

// Members are initialised in the order the class declares them: m_context comes before m_detail,
// which reads rscFolder from it. rscFolder has to end in a separator, because names are appended
// to it directly.
DesignDialog::DesignDialog(DesignDialogContext context, QWidget *parent)
    : QDialog(parent), m_context(std::move(context)), m_pages(new QTabWidget), m_basic(new BasicDesignPage),
      m_detail(new DetailDesignPage(m_context.rscFolder + QStringLiteral("ctrl/"))), m_behaviourPage(new BehaviourPage)
{
    setObjectName(QStringLiteral("designDialog"));
    setWindowTitle(QStringLiteral("設定"));
    fillDefaults();
    m_own.identifier = scratchIdentifier;
    m_pages->addTab(m_basic, QStringLiteral("基本デザイン"));
    m_pages->addTab(m_detail, QStringLiteral("詳細デザイン"));
    m_pages->addTab(m_behaviourPage, QStringLiteral("動作環境"));
    m_pages->setAccessibleName(windowTitle());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(makeButtons());

    m_basic->setTransitNames(transitDisplayNames());
    m_pageTitleColor = headerTitleColor(m_context.rscFolder);
    // showSettings and refreshLook both use m_form, so it is created before either can run.
    m_form = std::make_unique<DesignForm>(this);
    m_form->onChange(this, [this] { refreshLook(); });
    showSettings(factorySettings(), ShowMode::Settings);
    m_samples = readSampleList(m_context.rscFolder + QStringLiteral("samples/sample.txt"));
    // Each entry gets an item, even one that cannot be applied, so that a row number is also an
    // index into m_samples.
    QListWidget *list = m_basic->templateList();
    for (const SampleEntry &entry : m_samples)
        list->addItem(entry.caption);
    connect(list, &QListWidget::itemClicked, this,
            [this, list](QListWidgetItem *item) { applyTemplate(list->row(item)); });
    connect(list, &QListWidget::currentRowChanged, this, &DesignDialog::templateRowChanged);
    connect(m_behaviourPage->checkUpdateButton(), &QPushButton::clicked, this, [this] {
        if (m_context.checkForUpdate)
            m_context.checkForUpdate(this);
    });
    connect(m_behaviourPage->associateButton(), &QPushButton::clicked, this,
            [this] { m_context.associateProjectFiles(this); });
    setDeveloperControlsShown(m_context.debug);
    m_behaviourPage->setUpdateCheckShown(bool(m_context.checkForUpdate));
    m_pages->setCurrentIndex(0);
}

DesignDialog::~DesignDialog() = default;

// These callbacks are called without a test, so each needs a default. checkForUpdate may stay
// empty: its click handler tests it, and the constructor then hides the update check.
void DesignDialog::fillDefaults()
{
    if (!m_context.projectFileName)
        m_context.projectFileName = [] { return QString(); };
    if (!m_context.associateProjectFiles)
        m_context.associateProjectFiles = [](QWidget *) {};
    if (!m_context.showError)
        m_context.showError = showErrorBox;
    if (!m_context.chooseTemplateFile)
        m_context.chooseTemplateFile = chooseTemplateFileInDialog;
    if (!m_context.openUrl)
        m_context.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

QWidget *DesignDialog::makeButtons()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [layout](const char *name, const QString &text) {
        auto *b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        layout->addWidget(b);
        return b;
    };
    m_developerButtons = new QWidget;
    auto *developer = new QHBoxLayout(m_developerButtons);
    developer->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, QString> tools[] = {{"saveTemplateButton", QStringLiteral("ひな形として保存")},
                                                      {"updateTemplateButton", QStringLiteral("現在のひな形を更新")},
                                                      {"updateAllTemplatesButton", QStringLiteral("全ひな形を更新")}};
    for (const auto &[name, text] : tools) {
        auto *b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(templateToolHint);
        b->setAutoDefault(false);
        developer->addWidget(b);
    }
    layout->addWidget(m_developerButtons);
    layout->addStretch();
    QPushButton *reset = button("factorySettingsButton", QStringLiteral("標準に戻す"));
    QPushButton *ok = button("okButton", QStringLiteral("OK"));
    QPushButton *cancel = button("cancelButton", QStringLiteral("キャンセル"));
    // A focused auto-default button would take over Enter from OK; turning this off leaves Enter
    // to OK.
    reset->setAutoDefault(false);
    cancel->setAutoDefault(false);
    ok->setDefault(true);
    connect(reset, &QPushButton::clicked, this, &DesignDialog::resetToStandard);
    connect(ok, &QPushButton::clicked, this, &DesignDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &DesignDialog::reject);
    // The names passed here have to match those in tools, as findChild returns null for an unknown
    // name.
    const auto tool = [this](const char *name) {
        return m_developerButtons->findChild<QPushButton *>(QLatin1String(name));
    };
    connect(tool("saveTemplateButton"), &QPushButton::clicked, this, &DesignDialog::saveAsTemplate);
    connect(tool("updateTemplateButton"), &QPushButton::clicked, this, &DesignDialog::updateCurrentTemplate);
    connect(tool("updateAllTemplatesButton"), &QPushButton::clicked, this, &DesignDialog::updateAllTemplates);
    return row;
}

// Hiding does not switch off: behaviour and applyTemplate read the ignoreSampleSize box whether it
// is visible or not.
void DesignDialog::setDeveloperControlsShown(bool shown)
{
    m_developerButtons->setVisible(shown);
    m_basic->ignoreSampleSize()->setVisible(shown);
    m_behaviourPage->setDeveloperControlsShown(shown);
}

void DesignDialog::init(const GallerySettings &settings)
{
    setResult(0);
    setDeveloperControlsShown(m_context.debug);
    // reject returns to these switches, so setBehaviour belongs before init; switches set after it
    // are lost on cancelling.
    m_behaviourAtInit = behaviour();
    showSettings(settings, ShowMode::Settings);
}

// The rules and previews follow the new values, so they come after m_form->show, and refreshLook
// comes last to see what the rules left.
void DesignDialog::showSettings(const GallerySettings &settings, ShowMode mode)
{
    m_form->show(settings, mode);
    m_basic->applyControllerRule();
    m_basic->applyFrameRule();
    m_detail->refreshButtonPreviews();
    m_detail->refreshGradientPreview();
    refreshLook();
}

void DesignDialog::refreshLook()
{
    // The controls go into a copy, so trying out a design does not change m_own. Values that no
    // control shows come from m_own.
    GallerySettings look = m_own;
    m_form->storeShown(look);
    const QVector<ContrastShortfall> shortfalls = contrastShortfalls(look, m_pageTitleColor);
    m_basic->showContrastNotice(contrastNotice(shortfalls, {TextPlace::PageTitle}));
    m_detail->showLook(
        look, m_pageTitleColor,
        contrastNotice(shortfalls, {TextPlace::Captions, TextPlace::Banner, TextPlace::ThumbnailTitles}));
}

bool DesignDialog::storeSettings(GallerySettings &settings)
{
    m_detail->applyPolaroidRule();
    return m_form->store(settings);
}

bool DesignDialog::loadIntoScratch(const QString &fileName)
{
    // A damaged file may stop halfway; only a complete load replaces the scratch object.
    GallerySettings loaded = m_own;
    if (!QFileInfo::exists(fileName))
        return false;
    try {
        loaded.loadFromFile(fileName);
    } catch (const ZelError &e) {
        m_context.showError(this, QStringLiteral("[Err] ") + e.message());
        return false;
    }
    m_own = std::move(loaded);
    return true;
}

bool DesignDialog::restoreStandardSettings(GallerySettings &project)
{
    if (!loadIntoScratch(m_context.stdSettingFile))
        return false;
    showSettings(m_own, ShowMode::Settings);
    return storeSettings(project);
}

void DesignDialog::resetToStandard()
{
    // selectRow does not apply the template, so its preview has to be shown separately.
    selectRow(0);
    if (!m_samples.isEmpty())
        m_basic->showPreview(templateFile(m_samples[0], ".jpg"));
    if (!loadIntoScratch(m_context.rscFolder + QStringLiteral("stdSetting.zel")))
        return;
    showSettings(m_own, ShowMode::Settings);
    BehaviourSettings standard = behaviour();
    standard.autoOpenLastProject = true;
    standard.checkUpdate = true;
    standard.addWrapperToClass = true;
    standard.demoMode = false;
    m_behaviourPage->showBehaviour(standard);
}

BehaviourSettings DesignDialog::behaviour() const
{
    BehaviourSettings base;
    base.ignoreSampleSize = m_basic->ignoreSampleSize()->isChecked();
    base.sampleIndex = m_basic->templateList()->currentRow();
    return m_behaviourPage->behaviour(base);
}

void DesignDialog::setBehaviour(const BehaviourSettings &behaviour)
{
    m_behaviourPage->showBehaviour(behaviour);
    // Set before applyTemplate, which reads this box to choose how sizes are treated.
    m_basic->ignoreSampleSize()->setChecked(behaviour.ignoreSampleSize);
    applyTemplate(behaviour.sampleIndex);
}

void DesignDialog::selectRow(int index)
{
    // Without the blocker the list would report the new row to templateRowChanged, which could
    // apply a template from inside applyTemplate or where only a selection is wanted.
    const QSignalBlocker blocker(m_basic->templateList());
    m_basic->templateList()->setCurrentRow(index);
}

// Pressing the mouse on a row changes the current row while the button is down; applying it here
// too would load the template twice for one click.
void DesignDialog::templateRowChanged(int index)
{
    // A click applies through itemClicked once the button is up; here only keyboard moves.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        applyTemplate(index);
}

QString DesignDialog::templateFile(const SampleEntry &entry, const char *extension) const
{
    return m_context.rscFolder + QStringLiteral("samples/") + entry.stem + QLatin1String(extension);
}

void DesignDialog::applyTemplate(int index)
{
    if (index < 0 || index >= m_samples.size())
        return;
    selectRow(index);
    const SampleEntry &entry = m_samples[index];
    if (!entry.applicable)
        return;
    m_basic->showPreview(templateFile(entry, ".jpg"));
    if (!loadIntoScratch(templateFile(entry, ".zel")))
        return;
    showSettings(m_own, m_basic->ignoreSampleSize()->isChecked() ? ShowMode::TemplateKeepingSizes : ShowMode::Template);
}

// True means refused, and callers stop. The basic page is brought forward before setFocus, since a
// widget on a hidden page cannot take the focus. The size lists must be editable, because lineEdit
// is null on a fixed list.
bool DesignDialog::refuseBadSize()
{
    QComboBox *bad = m_form->invalidSize();
    if (!bad)
        return false;
    QApplication::beep();
    m_basic->markSizeRefused(bad);
    m_pages->setCurrentWidget(m_basic);
    bad->setFocus();
    bad->lineEdit()->selectAll();
    return true;
}

bool DesignDialog::writeScratch(const QString &fileName)
{
    // With an invalid size text nothing would be stored and the file would get the earlier values
    // of m_own, so callers run refuseBadSize first.
    storeSettings(m_own);
    // The file gets a design without pictures; a project keeps its list, since m_own is a separate
    // object.
    m_own.pictureLines.clear();
    try {
        m_own.saveToFile(fileName);
    } catch (const ZelError &error) {
        m_context.showError(this, error.message());
        return false;
    }
    return true;
}

bool DesignDialog::saveAsTemplate()
{
    if (refuseBadSize())
        return false;
    const QString proposal = QFileInfo(m_context.projectFileName()).fileName();
    const QString fileName = m_context.chooseTemplateFile(this, proposal);
    return !fileName.isEmpty() && writeScratch(fileName);
}

bool DesignDialog::updateCurrentTemplate()
{
    const int row = m_basic->templateList()->currentRow();
    // The row is tested before it serves as an index, and refuseBadSize comes last so that it does
    // not beep when there is no template to write.
    if (row < 0 || row >= m_samples.size() || !m_samples[row].applicable || refuseBadSize())
        return false;
    const bool written = writeScratch(templateFile(m_samples[row], ".zel"));
    QCoreApplication::processEvents();
    return written;
}

QStringList DesignDialog::updateAllTemplates()
{
    QStringList skipped;
    if (refuseBadSize())
        return skipped;
    // Read once for the whole run. Rows that the mode keeps carry over from one template to the
    // next and are written into each.
    const ShowMode mode =
        m_basic->ignoreSampleSize()->isChecked() ? ShowMode::TemplateKeepingSizes : ShowMode::Template;
    for (int row = 0; row < m_samples.size(); ++row) {
        selectRow(row);
        const SampleEntry &entry = m_samples[row];
        // A template that cannot be loaded would be written from the previous one's controls.
        if (!entry.applicable || !loadIntoScratch(templateFile(entry, ".zel"))) {
            // An entry that is not applicable is named by its row counted from 1: row 4 gives
            // (5行目).
            skipped.append(entry.applicable ? entry.stem : QStringLiteral("(%1行目)").arg(row + 1));
            continue;
        }
        showSettings(m_own, mode);
        // A failed write ends the run; templates already written stay rewritten.
        if (!writeScratch(templateFile(entry, ".zel")))
            return skipped;
        QCoreApplication::processEvents();
    }
    if (!skipped.isEmpty())
        m_context.showError(this, QStringLiteral("読み込めなかったひな形は更新していません:\r")
                                      + skipped.join(QLatin1Char('\r')));
    return skipped;
}

// True means the close is postponed: accept or reject must return, and is called again once
// popupClosed arrives. A second request meanwhile only replaces m_pendingResult, so the last one
// decides.
bool DesignDialog::deferWhilePopupOpen(int result)
{
    ColorButton *open = ColorButton::buttonWithOpenPopup();
    if (!open)
        return false;
    m_pendingResult = result;
    // Has to come before closePopup, which alone would keep the pick.
    if (result == Rejected)
        open->popup()->cancel();
    open->closePopup();
    if (!m_closeWhenPanelGone) {
        m_closeWhenPanelGone = connect(open, &ColorButton::popupClosed, this, [this] {
            // Left connected, the next panel to close on this button would close the dialog too.
            // Disconnecting also makes m_closeWhenPanelGone test false, so a later close can
            // connect anew.
            disconnect(m_closeWhenPanelGone);
            if (m_pendingResult == Accepted)
                accept();
            else
                reject();
        });
    }
    return true;
}

// The panel goes first so that its pick is in the controls when they are stored. QDialog::accept
// comes last, as a bad size or a failed write must leave the dialog open.
void DesignDialog::accept()
{
    if (deferWhilePopupOpen(Accepted) || refuseBadSize())
        return;
    if (!writeScratch(m_context.stdSettingFile))
        return;
    QDialog::accept();
}

void DesignDialog::reject()
{
    if (deferWhilePopupOpen(Rejected))
        return;
    m_behaviourPage->showBehaviour(m_behaviourAtInit);
    m_basic->ignoreSampleSize()->setChecked(m_behaviourAtInit.ignoreSampleSize);
    QDialog::reject();
}

void DesignDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        m_context.openUrl(QUrl::fromLocalFile(m_context.helpDir + QStringLiteral("setting.html")));
        return;
    }
    // The key closes the panel alone; returning here keeps QDialog from turning it into a reject.
    if (event->key() == Qt::Key_Escape && ColorButton::buttonWithOpenPopup()) {
        ColorButton::buttonWithOpenPopup()->closePopup();
        return;
    }
    QDialog::keyPressEvent(event);
}
