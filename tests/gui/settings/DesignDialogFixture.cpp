/*
 * Builds the temporary resource folder on which the design dialog is tested, and the settings that
 * go with it. The constructor writes the factory file, the template files and the list that names
 * them. The static functions give two templates and a project with contrasting values, so a test
 * can tell whose value ended up in the result. The context connects the dialog's callbacks to the
 * fixture's members, where tests set the answers and read what was asked.
 */
#include "DesignDialogFixture.h"

#include "base/TextFile.h"
#include "build/FactoryTable.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

DesignDialogFixture::DesignDialogFixture()
{
    QDir().mkpath(rscFolder() + QStringLiteral("samples"));
    // The work folder is made but stays empty: tests start without a user standard file and can
    // see whether one is written.
    QDir().mkpath(path(QStringLiteral("work")));
    factorySettings().saveToFile(rscFolder() + QStringLiteral("stdSetting.zel"));
    alphaTemplate().saveToFile(sampleFile(QStringLiteral("alpha.zel")));
    betaTemplate().saveToFile(sampleFile(QStringLiteral("beta.zel")));
    // Only alpha gets a preview picture; its 240 x 160 is the size a test expects to find in the
    // dialog.
    QImage preview(240, 160, QImage::Format_RGB32);
    preview.fill(Qt::darkCyan);
    EXPECT_TRUE(preview.save(sampleFile(QStringLiteral("alpha.jpg"))));
    QFile broken(sampleFile(QStringLiteral("broken.zel")));
    EXPECT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is no project file");
    broken.close();
    // The lines must stay in the order of FixtureRow, whose values are used as row numbers. No
    // file is written for "missing", and "stemonly" has neither caption nor file.
    writeTextLines(sampleFile(QStringLiteral("sample.txt")),
                   {QStringLiteral("alpha|Alpha design|"), QStringLiteral("beta|Beta design|"),
                    QStringLiteral("broken|Broken design|"), QStringLiteral("stemonly"),
                    QStringLiteral("missing|Missing design|")});
}

GallerySettings DesignDialogFixture::alphaTemplate()
{
    GallerySettings s = factorySettings();
    s.pageLayout = PageLayout::Header;
    s.controllerType = ControllerType::Numbers;
    s.frameType = FrameType::Colored;
    s.galleryFrameColorHex = QStringLiteral("123456");
    s.imageWidth = 1280;
    s.imageHeight = 600;
    s.thumbWidth = 160;
    s.thumbHeight = 120;
    s.responsive = true;
    s.minScale = 90;
    s.autoSlideShow = true;
    s.slideshowInterval = 12;
    s.transitDuration = 0.6;
    // Style 7 shows up in the settings as the picture name 07-prev.png.
    setButtonStyle(s, 7);
    // From here on come names, identifiers and texts that a template must not pass on; they are
    // recognisable so that a leak shows.
    s.pageTitle = QStringLiteral("Template title");
    s.html = QStringLiteral("tmpl.html");
    s.styleSheet = QStringLiteral("tmpl.css");
    s.identifier = QStringLiteral("template-id");
    s.slideIdentifier = 9;
    s.descriptions = QStringList{QStringLiteral("from the template")};
    return s;
}

GallerySettings DesignDialogFixture::betaTemplate()
{
    GallerySettings s = factorySettings();
    s.controllerType = ControllerType::None;
    s.frameType = FrameType::Colored;
    s.galleryFrameColorHex = QStringLiteral("ABCDEF");
    return s;
}

GallerySettings DesignDialogFixture::project()
{
    GallerySettings s = factorySettings();
    // Sizes, scale, times and names differ from alpha's, for example 800 x 450 against 1280 x 600,
    // so a kept value cannot be mistaken for the template's.
    s.imageWidth = 800;
    s.imageHeight = 450;
    s.thumbWidth = 150;
    s.thumbHeight = 60;
    s.frameType = FrameType::None;
    s.pageTitle = QStringLiteral("My page");
    s.html = QStringLiteral("mine.html");
    s.styleSheet = QStringLiteral("mine.css");
    s.slideIdentifier = 3;
    s.responsive = false;
    s.minScale = 70;
    s.autoSlideShow = false;
    s.slideshowInterval = 5;
    // One picture line, so that saved templates and standard settings can be seen to leave
    // pictures out.
    s.pictureLines = QStringList{QStringLiteral("a picture line")};
    return s;
}

DesignDialogContext DesignDialogFixture::context(bool debug)
{
    DesignDialogContext c;
    c.rscFolder = rscFolder();
    c.stdSettingFile = stdSettingFile();
    c.helpDir = path(QStringLiteral("help/"));
    c.debug = debug;
    // The callbacks hold this fixture's address, so it must outlive each dialog made from the
    // context.
    c.projectFileName = [this] { return path(QStringLiteral("projects/旅行.zel")); };
    c.showError = [this](QWidget *, const QString &text) { errors.append(text); };
    c.chooseTemplateFile = [this](QWidget *, const QString &proposal) {
        proposedTemplateName = proposal;
        return templateFileToChoose;
    };
    c.openUrl = [this](const QUrl &url) {
        opened.append(url);
        return true;
    };
    return c;
}

std::unique_ptr<DesignDialog> DesignDialogFixture::makeDialog(bool debug)
{
    return std::make_unique<DesignDialog>(context(debug));
}

QByteArray fileBytes(const QString &fileName)
{
    // A file that cannot be opened gives the same empty result as an empty file.
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
