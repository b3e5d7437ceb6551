/*
 * Builds the strings shown for a picture: caption lines picked by flags, and a hint filled from a
 * configurable format. Both write sizes and times through the same helpers, so they read alike.
 * captionLineCount has to test the same flags as captionTexts, since it counts the lines the other
 * returns.
 */
#include "thumbnails/CellCaptions.h"

#include <QFileInfo>

namespace {

QString stampText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy/MM/dd hh:mm"));
}

// Replaces the "%s" fields one after the other, leaving any beyond the values empty.
QString fillFormat(const QString &format, const QStringList &values)
{
    QString out;
    int value = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // Only "%s" is a field, other percent signs are copied: "%s-%s 5%" with the single value
        // "a" gives "a- 5%". Inserted values are not scanned again, so a "%s" within a file name
        // stays as it is.
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u's') {
            out += value < values.size() ? values[value] : QString();
            ++value;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

} // namespace

int captionLineCount(CaptionSet captions)
{
    int lines = 0;
    for (CaptionLine line : {CaptionLine::Name, CaptionLine::Title, CaptionLine::Topic, CaptionLine::Size,
                             CaptionLine::Date, CaptionLine::Update})
        lines += captions.testFlag(line) ? 1 : 0;
    return lines;
}

QString fileSizeText(qint64 bytes)
{
    // 1536 bytes give "1.5KB" and 1048576 give "1.0MB"; just below the limit, 1048575 rounds to
    // "1024.0KB".
    if (bytes < 1048576)
        return QString::asprintf("%.1fKB", double(bytes) / 1024);
    return QString::asprintf("%.1fMB", double(bytes) / 1048576);
}

QStringList captionTexts(const PictureItem &item, int position, const GridOptions &options)
{
    const CaptionSet set = options.captions;
    QStringList lines;
    // Positions count from 0 but are shown from 1.
    if (set.testFlag(CaptionLine::Name))
        lines << QStringLiteral("%1  %2").arg(position + 1).arg(QFileInfo(item.fileName).fileName());
    // An empty title still takes its line, which keeps the number of lines equal to
    // captionLineCount.
    if (set.testFlag(CaptionLine::Title))
        lines << item.text.title;
    if (set.testFlag(CaptionLine::Topic))
        lines << QStringLiteral("( %1 )").arg(item.text.topic);
    if (set.testFlag(CaptionLine::Size))
        lines << QStringLiteral("%1, %2x%3").arg(fileSizeText(item.size)).arg(item.width).arg(item.height);
    if (set.testFlag(CaptionLine::Date))
        lines << options.dateLabel + QStringLiteral(": ") + stampText(item.time);
    if (set.testFlag(CaptionLine::Update))
        lines << options.updateLabel + QStringLiteral(": ") + stampText(item.updated);
    return lines;
}

bool captionsMakeHintNeedless(CaptionSet captions)
{
    // These four flags match the four values hintText puts into the format; Title and Topic do not
    // matter, as the hint never shows them.
    const CaptionSet all = CaptionSet(CaptionLine::Name) | CaptionLine::Size | CaptionLine::Date | CaptionLine::Update;
    return (captions & all) == all;
}

QString hintText(const PictureItem &item, const GridOptions &options, const QString &readError)
{
    const QString size = QStringLiteral("%1,  %2x%3").arg(fileSizeText(item.size)).arg(item.width).arg(item.height);
    // The order is fixed: the first "%s" receives the file name, then come size, time and update
    // time.
    QString text = fillFormat(
        options.hintFormat, {QFileInfo(item.fileName).fileName(), size, stampText(item.time), stampText(item.updated)});
    if (!isRectEmpty(item.cropRect))
        text += QStringLiteral("\r切抜き:%1x%2 (%3, %4)")
                    .arg(rectWidth(item.cropRect))
                    .arg(rectHeight(item.cropRect))
                    .arg(item.cropRect.left)
                    .arg(item.cropRect.top);
    if (!readError.isEmpty())
        text += u'\r' + readError;
    // Converting at the very end also turns carriage returns from the format and the read error
    // into line breaks.
    return text.replace(u'\r', u'\n');
}
