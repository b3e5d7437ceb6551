/*
 * Writes a picture's path, state and user texts as one separator-ended line, and reads such fields
 * back into an item. The state field is a small record of its own, split first at commas and then,
 * for the crop, at bars. Writer and reader agree on field positions only, so a change of order on
 * one side needs the same change on the other.
 */
#include "picturelist/AttrLine.h"

#include "base/TextFields.h"

namespace {

constexpr int FieldsWithUserData = 13;
constexpr int FixedFieldCount = 14;

// A separator inside a value would shift every later field of the line, so it is dropped.
QString CleanValue(const QString &value)
{
    QString cleaned = value;
    cleaned.remove(AttrSeparator);
    return cleaned;
}

QString StateField(const TThumbInfo &info)
{
    const TRect &r = info.CropR;
    // Both texts go into the last arg call together, so a percent mark in the reserved text is not
    // taken for the crop's place.
    const QString crop = QStringLiteral("%1|%2|%3|%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
    return QStringLiteral("%1, %2,%3,%4,r,r,r,r")
        .arg(info.btnId)
        .arg(info.UserAngle)
        .arg(CleanValue(info.CropRSV1), crop);
}

TRect CropFromText(const QString &text)
{
    const QStringList pieces = SplitFields(text, u'|');
    if (pieces.size() < 4)
        return {};
    return {IntOrZero(pieces[0]), IntOrZero(pieces[1]), IntOrZero(pieces[2]), IntOrZero(pieces[3])};
}

void ApplyStateField(const QString &state, TThumbInfo &info)
{
    const QStringList parts = SplitFields(state, u',');
    // A state with fewer than four parts leaves the item's button, angle and crop as they were.
    if (parts.size() <= 3)
        return;
    info.btnId = IntOrZero(parts[0]);
    info.UserAngle = IntOrZero(parts[1]);
    info.CropRSV1 = parts[2];
    info.CropR = CropFromText(parts[3]);
}

} // namespace

QString MakeAttrLine(const TThumbInfo &info)
{
    const TUserInfo &u = info.user;
    QStringList fields{info.FileName, StateField(info), u.URL, u.Target, u.Topic, u.Title};
    for (auto it = u.rsv.rbegin(); it != u.rsv.rend(); ++it)
        fields.append(*it);
    fields.append(u.memoLS);
    QString line;
    for (const QString &field : fields)
        line += CleanValue(field) + AttrSeparator;
    return line;
}

QStringList SplitAttrLine(const QString &line)
{
    return SplitFields(line, AttrSeparator);
}

void ApplyAttrFields(const QStringList &fields, TThumbInfo &info)
{
    if (fields.size() < FieldsWithUserData)
        return;
    ApplyStateField(fields[1], info);
    info.user.URL = fields[2];
    info.user.Target = fields[3];
    info.user.Topic = fields[4];
    info.user.Title = fields[5];
    // Memo lines start at index 14, after six leading fields and eight reserved texts. A list of
    // 13 or 14 fields gives an empty memo.
    info.user.memoLS = fields.mid(FixedFieldCount);
}
