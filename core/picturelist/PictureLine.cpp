/*
 * Converts an item to its attribute line and back. makePictureLine strips the separator from each
 * value and closes each field with it; applyPictureFields reads by position, so both sides must
 * keep the same field order.
 */
#include "picturelist/PictureLine.h"

#include "base/TextFields.h"

namespace {

constexpr int fieldsWithUserData = 13;
// Six leading fields and eight reserved texts occupy indexes 0 to 13.
constexpr int fixedFieldCount = 14;

// A separator inside a value would shift every later field of the line, so it is dropped.
QString cleanValue(const QString &value)
{
    QString cleaned = value;
    cleaned.remove(pictureLineSeparator);
    return cleaned;
}

QString stateField(const PictureItem &info)
{
    const Rect &r = info.cropRect;
    const QString crop = QStringLiteral("%1|%2|%3|%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    // The tag and crop are substituted in one call, so a tag containing %4 is not expanded. Button
    // 3, angle 90, the default tag and a crop of zeros give "3, 90,crop,0|0|0|0,r,r,r,r".
    return QStringLiteral("%1, %2,%3,%4,r,r,r,r")
        .arg(info.buttonId)
        .arg(info.userAngle)
        .arg(cleanValue(info.cropTag), crop);
}

Rect cropFromText(const QString &text)
{
    const QStringList pieces = splitFields(text, u'|');
    if (pieces.size() < 4)
        return {};
    return {intOrZero(pieces[0]), intOrZero(pieces[1]), intOrZero(pieces[2]), intOrZero(pieces[3])};
}

void applyStateField(const QString &state, PictureItem &info)
{
    const QStringList parts = splitFields(state, u',');
    // A state with fewer than four parts changes nothing.
    if (parts.size() <= 3)
        return;
    info.buttonId = intOrZero(parts[0]);
    info.userAngle = intOrZero(parts[1]);
    info.cropTag = parts[2];
    info.cropRect = cropFromText(parts[3]);
}

} // namespace

QString makePictureLine(const PictureItem &info)
{
    const PictureText &u = info.text;
    QStringList fields{info.fileName, stateField(info), u.url, u.target, u.topic, u.title};
    for (auto it = u.reserved.rbegin(); it != u.reserved.rend(); ++it)
        fields.append(*it);
    fields.append(u.description);
    QString line;
    for (const QString &field : fields)
        line += cleanValue(field) + pictureLineSeparator;
    return line;
}

QStringList splitPictureLine(const QString &line)
{
    return splitFields(line, pictureLineSeparator);
}

void applyPictureFields(const QStringList &fields, PictureItem &info)
{
    if (fields.size() < fieldsWithUserData)
        return;
    applyStateField(fields[1], info);
    info.text.url = fields[2];
    info.text.target = fields[3];
    info.text.topic = fields[4];
    info.text.title = fields[5];
    // With 13 or 14 fields nothing is left from index 14, and the description becomes empty.
    info.text.description = fields.mid(fixedFieldCount);
}
