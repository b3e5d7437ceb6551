/*
 * Holds the message texts in one table and fills in their placeholders. formatMessage fetches a
 * text through messageText, then builds the result in one pass from left to right, taking one
 * argument for each placeholder. Nothing is changed after start-up except that the placeholder
 * pattern is built on first use.
 */
#include "appshell/MessageCatalogue.h"

#include <QRegularExpression>
#include <utility>

namespace {

// Look-up goes by the number, not by the position, so gaps such as 29 are allowed and the order is
// free; if a number stood twice, the first would win. Line breaks inside a text are a CR alone.
const std::pair<int, const char *> catalogue[] = {
    {0, "ゼルHTML5ギャラリー"},
    {1, "NOUSE"},
    {2, "出力フォルダを指定"},
    {3, "画像を含むフォルダを指定してください."},
    {4, "%s には画像がありません"},
    {5, "画像数=%d"},
    {6, "画像数=%d 選択数=%d"},
    {7, "画像数:%d枚 番号:%d %s"},
    {8, "現在のプロジェクトを保存しますか?"},
    {9, "%sは更新されています。\r保存しますか？"},
    {10, "プロジェクトに画像が登録されていません。\r%sを削除してよろしいですか？"},
    {11, "指定されたプロジェクト \r%s\rは現在編集中です。\r保存して開き直しますか?"},
    {12, "プロジェクト \r%s\rの編集内容を破棄し、開き直します。\rよろしいですか?"},
    {13, "新しいプロジェクト"},
    {14, "プロジェクト名に \\/:;*?\"<>|. を含むことは出来ません."},
    {15, "プロジェクト \r%s\rは、既に存在します."},
    {16, "%d個の画像が見つかりました。\r\r追加しますか？"},
    {17, "プロジェクト:%s"},
    {18, "フォルダ:%s"},
    {19, "作成日"},
    {20, "更新日"},
    {21, "ファイル名:%s\rサイズ:%s\r作成日:%s\r更新日:%s"},
    {22, "画像が登録されていません。\r画像一覧でまず画像を登録してください。"},
    {23, "範囲が指定された画像が%d個あります。\r画像サイズを変更すると標準範囲に変更されます。\rよろしいですか?"},
    {24, "出力先フォルダ:\r%s\rが作成できません。出力先フォルダを指定し直してください。"},
    {25, "新しいバージョンのゼルHTML5ギャラリーをダウンロードできます\r%s\rダウンロードページを表示しますか？"},
    {26, "更新はありません。最新版をご利用いただいています。"},
    {27, "https://www.tallowbysoft.example/zelslider/"},
    {28, "https://www.tallowbysoft.example/zelslider/download/"},
    {30, "環境設定-動作環境-□デモ出力モード が設定されています\r\r現在のギャラリー設定で、全ての遷移効果のデモページが出力されます."},
    {31, "プロジェクト内の画像にアクセスできません。\r画像ファイルが削除されたかドライブが取り外された可能性があります。\r"
         "このまま編集を続けると、画像情報が失われます。\r変更しない場合は、ファイルメニューからプロジェクトを閉じてください。"},
    {32, "画像数=%d 選択数=%d  (注意)黄フィールドには異なる文字列が格納されています"},
    {33, "システムファイルの一部が損傷しています。\rゼルHTML5ギャラリーを再インストールしてください"},
    {34, "プロジェクト内にアクセスできない画像ファイルが%d個 あります。\r画像の場所を確認してください。"},
    {35, "置き換える画像フォルダを指定してください。"},
    {36, "プロジェクトファイル(*.zel)を \r%s\rに関連付けました。"},
    {43, "EOD"},
};

} // namespace

QString messageText(int key)
{
    for (const auto &[k, text] : catalogue) {
        if (k == key)
            return QString::fromUtf8(text);
    }
    // An unknown key gives a null text, which formatMessage in turn returns as an empty one.
    return QString();
}

// Placeholders are searched in the catalogue text alone, and the filled values go straight to the
// result. A file name that contains "%s" is therefore shown as it is and does not use up the next
// argument.
QString formatMessage(int key, const QVariantList &args)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d*)([sd])"));
    const QString text = messageText(key);
    QString result;
    qsizetype copied = 0;
    qsizetype next = 0;
    auto matches = placeholder.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        result += QStringView(text).mid(copied, m.capturedStart() - copied);
        // value() gives an invalid variant past the end of the list, so a missing argument shows
        // as nothing for %s and as 0 for %d. Surplus arguments are ignored.
        const QVariant value = args.value(next++);
        // Without digits the width is 0 and nothing is padded. A width of 3 turns 7 into two
        // blanks and 7, while 1234 stays whole, as rightJustified does not cut by default.
        const int width = m.captured(1).toInt();
        const QString filled = m.captured(2) == QLatin1String("d") ? QString::number(value.toLongLong()) : value.toString();
        result += filled.rightJustified(width, u' ');
        copied = m.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result;
}
