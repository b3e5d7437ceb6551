#pragma once
// The design settings dialog "設定": every design setting of a gallery on the pages "基本デザイン"
// (with the design templates) and "詳細デザイン", the behaviour switches on "動作環境", and the
// buttons OK, キャンセル and "標準に戻す" (plus, in developer mode, "ひな形として保存",
// "現在のひな形を更新" and "全ひな形を更新").
//
// Use: init() with the project's settings, exec(), and when wasAccepted(), storeSettings() into
// the project. OK also makes the design the user's standard settings (written to the standard
// settings file); a size text that is no valid size, or a failed write, keeps the dialog open.
// キャンセル leaves the project and the standard settings file alone and puts back the behaviour
// switches as they were at init(); a template chosen meanwhile stays in the controls.
// Templates and the standard settings are loaded into the dialog's own scratch settings object,
// whose properties that no control shows (page title, file names, ...) never reach a project.
// The sample on "詳細デザイン" shows the controls' design as they change, and notices on both
// design pages name the texts that fall below 3 : 1 contrast with their background (see
// DesignContrast.h); the page title's colour is read from the resource folder's index-header.html.
// While a colour button's panel is open, closing the dialog (OK, キャンセル, Esc, the window's
// close) first closes the panel, keeping its pick for OK and dropping it for キャンセル, and
// closes the dialog as soon as the panel has gone. A click on OK or キャンセル reaches them
// through the open panel (see ColorPopup), so one click closes both.
// UI thread only. Load failures are shown to the user ("[Err] ..."); nothing throws out.

#include "appshell/BehaviourSettings.h"
#include "generator/GallerySettings.h"
#include "settings/DesignDialogContext.h"
#include "settings/DesignForm.h"
#include "settings/SampleList.h"

#include <QDialog>
#include <memory>
#include <optional>

class BasicDesignPage;
class BehaviourPage;
class DetailDesignPage;
class QPushButton;
class QTabWidget;

class DesignDialog : public QDialog {
    Q_OBJECT

public:
    explicit DesignDialog(DesignDialogContext context, QWidget *parent = nullptr);
    ~DesignDialog() override;

    // Before each showing: forgets the last result, shows the developer controls only in
    // developer mode, and shows the settings.
    void init(const GallerySettings &settings);
    bool wasAccepted() const { return result() == Accepted; }

    // Settings into the controls. For a template the kept rows stay as they are; then the
    // controller and frame rules and the previews follow the new values.
    void showSettings(const GallerySettings &settings, ShowMode mode);
    // The controls into settings, after the polaroid rule. With a size text that is no valid
    // size, nothing is stored and false is returned.
    bool storeSettings(GallerySettings &settings);
    // The user's standard settings file into the controls and from there into project; false
    // (nothing changed) when it is missing or unreadable.
    bool restoreStandardSettings(GallerySettings &project);
    // "標準に戻す": the first template selected (not applied), the factory standard file into the
    // controls, and the standard behaviour switches. Nothing happens to the controls when the
    // factory file cannot be loaded.
    void resetToStandard();

    // The switches of the behaviour page, whether sizes are kept when choosing a template, and
    // the chosen template.
    BehaviourSettings behaviour() const;
    // Shows the switches and selects and applies the template of sampleIndex.
    void setBehaviour(const BehaviourSettings &behaviour);

    const QVector<SampleEntry> &samples() const { return m_samples; }
    // Selects a template and applies it to the controls: its preview is shown, its file loaded
    // into the scratch object and shown as a template. A line without stem and caption, or a
    // missing file, changes nothing; an unreadable file is reported.
    void applyTemplate(int index);

    // Developer tools. Each stores the controls into the scratch object, empties its picture list
    // and writes it; false when the controls hold a bad size or writing failed (reported).
    bool saveAsTemplate();
    bool updateCurrentTemplate();
    // Rewrites every template in list order from its own file shown through the controls.
    // Templates whose file cannot be loaded are skipped and reported; their stems are returned.
    QStringList updateAllTemplates();

    const GallerySettings &scratchSettings() const { return m_own; }
    const DesignForm &form() const { return *m_form; }
    QTabWidget *pages() const { return m_pages; }
    BasicDesignPage *basicPage() const { return m_basic; }
    DetailDesignPage *detailPage() const { return m_detail; }
    BehaviourPage *behaviourPage() const { return m_behaviourPage; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *makeButtons();
    void fillDefaults();
    void setDeveloperControlsShown(bool shown);
    bool deferWhilePopupOpen(int result);
    bool loadIntoScratch(const QString &fileName);
    bool refuseBadSize();
    bool writeScratch(const QString &fileName);
    QString templateFile(const SampleEntry &entry, const char *extension) const;
    void selectRow(int index);
    void templateRowChanged(int index);
    // The sample and the contrast notices follow the controls.
    void refreshLook();

    DesignDialogContext m_context;
    GallerySettings m_own;
    QVector<SampleEntry> m_samples;
    std::optional<QRgb> m_pageTitleColor;
    BehaviourSettings m_behaviourAtInit;
    QTabWidget *m_pages;
    BasicDesignPage *m_basic;
    DetailDesignPage *m_detail;
    BehaviourPage *m_behaviourPage;
    QWidget *m_developerButtons = nullptr;
    std::unique_ptr<DesignForm> m_form;
    QMetaObject::Connection m_closeWhenPanelGone;
    int m_pendingResult = Rejected;
};
