#pragma once
// A design settings dialog on a temporary resource folder made in code: the factory standard file,
// a template list with two good templates, one damaged file, a line without caption and a
// template whose file is missing, and a user standard settings file in a work folder. Errors,
// opened pages and chosen template files are recorded instead of shown.

#include "generator/GallerySettings.h"
#include "settings/DesignDialog.h"

#include <QTemporaryDir>
#include <QUrl>
#include <memory>

// Rows of the fixture's template list.
enum FixtureRow { AlphaRow, BetaRow, BrokenRow, StemOnlyRow, MissingRow };

class DesignDialogFixture {
public:
    DesignDialogFixture();

    QString rscFolder() const { return m_dir.path() + QStringLiteral("/rsc/"); }
    QString sampleFile(const QString &name) const { return rscFolder() + QStringLiteral("samples/") + name; }
    QString stdSettingFile() const { return m_dir.path() + QStringLiteral("/work/stdSetting.zel"); }
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // "alpha": a page with a header, numbers, a coloured frame, its own sizes and names.
    static GallerySettings alphaTemplate();
    // "beta": no controller and a coloured frame.
    static GallerySettings betaTemplate();
    // A project whose own fields differ from every template's.
    static GallerySettings project();

    DesignDialogContext context(bool debug = false);
    std::unique_ptr<DesignDialog> makeDialog(bool debug = false);

    QStringList errors;
    QList<QUrl> opened;
    QString templateFileToChoose;
    QString proposedTemplateName;

private:
    QTemporaryDir m_dir;
};

QByteArray fileBytes(const QString &fileName);
