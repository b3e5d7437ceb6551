#pragma once
// PageWriter: writes a gallery's page from the resource folder's page template for the settings'
// page layout: the head lines, the plug-in call with the settings, and the gallery block that lists
// the pictures and their thumbnails. It reads the settings and the picture list and never changes
// them. Template and file errors throw ZelError naming the file. Called on the UI thread only.

#include "generator/GallerySettings.h"
#include "generator/PageTemplate.h"
#include "generator/SourceSet.h"

#include <QSet>
#include <functional>

class PictureList;
struct PictureItem;

// Supplies the slide entry and the thumbnail entry of the picture at index instead of the
// built-in entries.
using PictureEntryHook = std::function<void(int index, QString &slideEntry, QString &thumbEntry)>;

class PageWriter {
public:
    // Without a list the pictures come from the settings' picture lines.
    explicit PageWriter(const GallerySettings &settings, const PictureList *pictures = nullptr);

    void setPictureList(const PictureList *list) { m_pictures = list; }
    PictureEntryHook entryHook;
    // Pictures (list indices) whose files were not written: the page leaves them out, and the
    // others keep their numbers.
    void setPicturesLeftOut(const QSet<int> &indices) { m_leftOut = indices; }
    // Pictures and thumbnails with a double-size copy in the output folder offer it (srcset).
    // The copies of other sizes the pictures were written with (SourceSet.h).
    OfferedCopies offeredCopies;
    // The language the written page declares (its html element's lang); empty keeps the template's.
    QString pageLanguage;

    // The resource folder with the page templates and the parts the page takes from it.
    void setRscFolder(const QString &folder) { m_rscFolder = folder; }
    // Reads the page template of the settings' page layout; on an error the one read before stays.
    void loadTemplate();
    // Writes the page, made from the template read last, into the output folder.
    void write() const;

private:
    QStringList galleryBlock(const QString &wrapperId) const;
    void pictureEntries(int index, int baseIndent, QString &slideLI, QString &thumbLI) const;
    QString sliderCall(const QString &wrapperId, const QString &effectGroup) const;
    QString captionEffectOption() const;
    QStringList demoBlock(const QStringList &galleryBlock) const;
    void insertPageHeader(QStringList &lines) const;
    void insertStartFunction(QStringList &lines) const;
    const PictureItem *pictureAt(int index, PictureItem &scratch) const;
    // The srcset attributes of a picture address when copies of other sizes are offered and written.
    QString sourceSet(const QString &address, int width, OfferedCopies offered) const;

    const GallerySettings &m_settings;
    const PictureList *m_pictures = nullptr;
    QString m_rscFolder;
    PageTemplate m_template;
    QSet<int> m_leftOut;
    // Effect identifiers for the plug-in and their display names, in transitIndex order.
    QStringList m_transitItems;
    QStringList m_transitNames;
};
