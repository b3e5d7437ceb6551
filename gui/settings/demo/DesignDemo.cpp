// zeldesigndemo: the design settings dialog "設定" on a project file, before the main window opens it.
//   zeldesigndemo [--debug] [PROJECT.zel]
//       the dialog on the project (or on the factory design); OK writes the standard settings to
//       the temporary folder and the project's new settings to standard output
//   zeldesigndemo --screenshots DIR [--debug] [PROJECT.zel]
//       saves, in the dark ("carbon") and the light ("classic") style, DIR/<style>-<page>.png for
//       each page, DIR/<style>-template.png with a template applied, DIR/<style>-popup.png with
//       a colour panel open over the detailed page (a cell hovered), DIR/<style>-keyboard-focus.png
//       with a colour button focused and DIR/<style>-keyboard.png with its panel opened by keyboard
//       (a cell framed by the arrows),
//       DIR/<style>-contrast-<page>.png of both design pages with dark grey captions on navy and
//       the header's title on a navy page, and DIR/<style>-size-refused.png after OK refused a
//       size, then ends

#include "base/ZelError.h"
#include "build/FactoryTable.h"
#include "color/ColorButton.h"
#include "color/ColorPanel.h"
#include "color/ColorPopup.h"
#include "generator/PublishedProperties.h"
#include "settings/DesignDialog.h"
#include "style/AppStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QTabWidget>
#include <cstdio>

namespace {

const char *const pageNames[] = {"basic", "detail", "behaviour"};

// The dialog as it shows once its layout has followed the last change.
QImage shotOf(QWidget &widget)
{
    QApplication::processEvents();
    return widget.grab().toImage();
}

bool save(const QImage &picture, const QString &path)
{
    if (picture.save(path))
        return true;
    std::fprintf(stderr, "zeldesigndemo: cannot write %s\n", qPrintable(path));
    return false;
}

// The dialog with the open colour panel drawn where it lies on the screen.
QImage dialogWithPopup(DesignDialog &dialog, ColorPopup &popup)
{
    QImage picture = dialog.grab().toImage();
    QPainter painter(&picture);
    painter.drawPixmap(dialog.mapFromGlobal(popup.pos()), popup.grab());
    return picture;
}

void pressKey(DesignDialog &dialog, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QWidget *popup = QApplication::activePopupWidget();
    QWidget *target = popup ? popup->focusWidget() : dialog.focusWidget();
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// The banner's text colour button reached by Tab and opened with Space, two cells framed by the arrows.
bool saveKeyboardShot(DesignDialog &dialog, const QString &path)
{
    dialog.pages()->setCurrentIndex(1);
    auto *button = dialog.findChild<ColorButton *>(QStringLiteral("bannerTextColorButton"));
    // Active, so that the focused button shows its focus.
    dialog.activateWindow();
    QApplication::processEvents();
    button->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    bool ok = save(shotOf(dialog), QString(path).replace(QStringLiteral(".png"), QStringLiteral("-focus.png")));
    pressKey(dialog, Qt::Key_Space);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        pressKey(dialog, key);
    ok &= save(dialogWithPopup(dialog, *button->popup()), path);
    QEventLoop closing;
    QObject::connect(button, &ColorButton::popupClosed, &closing, &QEventLoop::quit);
    pressKey(dialog, Qt::Key_Escape);
    closing.exec();
    return ok;
}

bool saveContrastShots(DesignDialog &dialog, const GallerySettings &project, const QString &prefix)
{
    GallerySettings navy = project;
    navy.pageLayout = PageLayout::Header;
    navy.backgroundColorHex = QStringLiteral("000080");
    navy.colorCommentText = QStringLiteral("33333364");
    navy.colorCommentBg = QStringLiteral("00008064");
    dialog.init(navy);
    bool ok = true;
    for (int page = 0; page < 2; ++page) {
        dialog.pages()->setCurrentIndex(page);
        ok &= save(shotOf(dialog), QStringLiteral("%1-contrast-%2.png").arg(prefix, QLatin1String(pageNames[page])));
    }
    return ok;
}

bool saveRefusedSizeShot(DesignDialog &dialog, const GallerySettings &project, const QString &path)
{
    dialog.init(project);
    dialog.pages()->setCurrentIndex(0);
    dialog.findChild<QComboBox *>(QStringLiteral("pictureSizeList"))->setEditText(QStringLiteral("800x"));
    dialog.accept();
    const bool ok = save(shotOf(dialog), path);
    dialog.init(project);
    return ok;
}

bool saveScreenshots(DesignDialog &dialog, const GallerySettings &project, const QString &folder)
{
    QDir().mkpath(folder);
    bool ok = true;
    dialog.show();
    for (const bool carbon : {true, false}) {
        applyAppStyle(carbon);
        QApplication::processEvents();
        const QString style = QLatin1String(carbon ? "carbon" : "classic");
        dialog.init(project);
        for (int page = 0; page < 3; ++page) {
            dialog.pages()->setCurrentIndex(page);
            ok &=
                save(shotOf(dialog), QStringLiteral("%1/%2-%3.png").arg(folder, style, QLatin1String(pageNames[page])));
        }
        dialog.pages()->setCurrentIndex(0);
        dialog.applyTemplate(9);
        ok &= save(shotOf(dialog), QStringLiteral("%1/%2-template.png").arg(folder, style));
        dialog.pages()->setCurrentIndex(1);
        auto *button = dialog.findChild<ColorButton *>(QStringLiteral("captionShadowColorButton"));
        button->openPopup();
        ColorPanel *panel = button->popup()->panel();
        panel->hoverAt(panel->gridLayout().cellRect(13).center());
        ok &= save(dialogWithPopup(dialog, *button->popup()), QStringLiteral("%1/%2-popup.png").arg(folder, style));
        button->popup()->cancel();
        button->popup()->close();
        QApplication::processEvents();
        ok &= saveKeyboardShot(dialog, QStringLiteral("%1/%2-keyboard.png").arg(folder, style));
        ok &= saveContrastShots(dialog, project, folder + QLatin1Char('/') + style);
        ok &= saveRefusedSizeShot(dialog, project, QStringLiteral("%1/%2-size-refused.png").arg(folder, style));
    }
    return ok;
}

void printSettings(const GallerySettings &settings)
{
    for (const PublishedProperty &property : publishedProperties()) {
        if (property.kind == PropertyKind::Text)
            std::printf("%s=%s\n", property.name, qPrintable(property.of<QString>(settings)));
        else if (property.kind == PropertyKind::Integer || property.kind == PropertyKind::Color)
            std::printf("%s=%d\n", property.name, property.integer(settings));
    }
}

} // namespace

int main(int argc, char **argv)
{
    const bool screenshots = argc > 2 && qstrcmp(argv[1], "--screenshots") == 0;
    if (screenshots)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("screenshots"), QStringLiteral("Save screenshots into DIR."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("debug"), QStringLiteral("Show the developer controls.")});
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("A project file (.zel)."));
    parser.addHelpOption();
    parser.process(app);

    const QString programDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    GallerySettings project = factorySettings();
    const QString projectFile = parser.positionalArguments().value(0);
    try {
        if (!projectFile.isEmpty())
            project.loadFromFile(projectFile);
    } catch (const ZelError &e) {
        std::fprintf(stderr, "zeldesigndemo: %s\n", qPrintable(e.message()));
        return 1;
    }
    DesignDialogContext context;
    context.rscFolder = programDir + QStringLiteral("rsc/");
    context.stdSettingFile = QDir::tempPath() + QStringLiteral("/zeldesigndemo-stdSetting.zel");
    context.helpDir = programDir + QStringLiteral("help/");
    context.debug = parser.isSet(QStringLiteral("debug"));
    context.projectFileName = [projectFile] { return projectFile; };
    DesignDialog dialog(context);
    if (screenshots)
        return saveScreenshots(dialog, project, parser.value(QStringLiteral("screenshots"))) ? 0 : 1;

    applyAppStyle(true);
    dialog.init(project);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    dialog.storeSettings(project);
    printSettings(project);
    return 0;
}
