/*
 * Keeps identifiers and display names in one table, from which both lists are built, so the same
 * index means the same effect in each. Inserting or moving a row changes what a stored index
 * selects: "fade" is 2 and "none" is 15.
 */
#include "generator/TransitTable.h"

namespace {

const TransitEffect transitTable[] = {
    {"random", "ランダム"},
    {"slideall", "横スクロール"},
    {"fade", "フェード"},
    {"shift", "シフト"},
    {"door", "ドア"},
    {"stripe", "ストライプ"},
    {"cube", "キューブ"},
    {"dropblock", "ブロック(ドロップ)"},
    {"popblock", "ブロック(ポップ)"},
    {"foldscreenv", "スクリーン(縦)"},
    {"foldscreenh", "スクリーン(横)"},
    {"shiftscreen", "スクリーンシフト"},
    {"divparts", "縦三分割"},
    {"divpartsh", "横三分割"},
    {"divcorner", "分割四隅"},
    {"none", "効果無し"},
};

// The member pointer picks which text of each row is collected. The table's strings are read as
// UTF-8, so this source has to be stored and compiled that way.
template <typename Field> QStringList column(Field field)
{
    QStringList column;
    for (const TransitEffect &effect : transitTable)
        column.append(QString::fromUtf8(effect.*field));
    return column;
}

} // namespace

QStringList transitIdentifiers()
{
    return column(&TransitEffect::identifier);
}

QStringList transitDisplayNames()
{
    return column(&TransitEffect::displayName);
}
