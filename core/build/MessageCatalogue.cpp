/*
 * Finds a message text by its key and fills its placeholders with arguments. formatMessage gets
 * the text from messageText, then walks the placeholders from left to right, copying the plain
 * text between them and taking one argument for each. Arguments are matched by position alone, so
 * a text and its callers must agree on their order.
 */
#include "build/MessageCatalogue.h"

#include <QRegularExpression>
#include <utility>

namespace {

// Entries are found by key, not by position, so their order is free and gaps in the key numbers do
// no harm. Reordering the placeholders inside a text, however, changes which argument each one
// receives.
const std::pair<Msg, const char *> catalogue[] = {
    {Msg::ProductName, "ゼルHTML5ギャラリー"},
    {Msg::Unused, "NOUSE"},
    {Msg::ChooseOutputFolder, "出力フォルダを指定"},
    {Msg::ChoosePictureFolder, "画像を含むフォルダを指定してください."},
    {Msg::NoPicturesInFolder, "%s には画像がありません"},
    {Msg::PictureCount, "画像数=%d"},
    {Msg::PictureAndSelectionCount, "画像数=%d 選択数=%d"},
    {Msg::PictureNumberAndName, "画像数:%d枚 番号:%d %s"},
    {Msg::SaveCurrentProject, "現在のプロジェクトを保存しますか?"},
    {Msg::ProjectChangedSave, "%sは更新されています。\r保存しますか？"},
    {Msg::ProjectWithoutPicturesDelete, "プロジェクトに画像が登録されていません。\r%sを削除してよろしいですか？"},
    {Msg::ReopenSavingChanges, "指定されたプロジェクト \r%s\rは現在編集中です。\r保存して開き直しますか?"},
    {Msg::ReopenDiscardingChanges, "プロジェクト \r%s\rの編集内容を破棄し、開き直します。\rよろしいですか?"},
    {Msg::NewProjectName, "新しいプロジェクト"},
    {Msg::InvalidProjectName, "プロジェクト名に \\/:;*?\"<>|. を含むことは出来ません."},
    {Msg::ProjectExists, "プロジェクト \r%s\rは、既に存在します."},
    {Msg::PicturesFoundAdd, "%d個の画像が見つかりました。\r\r追加しますか？"},
    {Msg::ProjectCaption, "プロジェクト:%s"},
    {Msg::FolderCaption, "フォルダ:%s"},
    {Msg::Created, "作成日"},
    {Msg::Updated, "更新日"},
    {Msg::FileDetails, "ファイル名:%s\rサイズ:%s\r作成日:%s\r更新日:%s"},
    {Msg::NoPictures, "画像が登録されていません。\r画像一覧でまず画像を登録してください。"},
    {Msg::CropsResetBySize,
     "範囲が指定された画像が%d個あります。\r画像サイズを変更すると標準範囲に変更されます。\rよろしいですか?"},
    {Msg::OutputFolderNotCreated, "出力先フォルダ:\r%s\rが作成できません。出力先フォルダを指定し直してください。"},
    {Msg::NewVersionAvailable,
     "新しいバージョンのゼルHTML5ギャラリーをダウンロードできます\r%s\rダウンロードページを表示しますか？"},
    {Msg::NoUpdate, "更新はありません。最新版をご利用いただいています。"},
    {Msg::DemoModeOutput, "環境設定-動作環境-□デモ出力モード "
                          "が設定されています\r\r現在のギャラリー設定で、全ての遷移効果のデモページが出力されます."},
    {Msg::PicturesInaccessible,
     "プロジェクト内の画像にアクセスできません。\r画像ファイルが削除されたかドライブが取り外された可能性があります。\r"
     "このまま編集を続けると、画像情報が失われます。\r変更しない場合は、ファイルメニューからプロジェクトを閉じてくださ"
     "い。"},
    {Msg::DifferingFieldsNote, "画像数=%d 選択数=%d  (注意)黄フィールドには異なる文字列が格納されています"},
    {Msg::SystemFilesDamaged,
     "システムファイルの一部が損傷しています。\rゼルHTML5ギャラリーを再インストールしてください"},
    {Msg::PicturesMissing,
     "プロジェクト内にアクセスできない画像ファイルが%d個 あります。\r画像の場所を確認してください。"},
    {Msg::ChooseReplacementFolder, "置き換える画像フォルダを指定してください。"},
    {Msg::ProjectFilesAssociated, "プロジェクトファイル(*.zel)を \r%s\rに関連付けました。"},
    {Msg::UpdateCheckFailed, "更新を確認できませんでした。\r%s"},
    {Msg::HelpPageMissing, "ヘルプのページが見つかりません。\r%s"},
    {Msg::PicturesNotReadable, "次のファイルは画像として読み込めないため、追加しませんでした。\r\r%s"},
    {Msg::BrowserNotStarted, "ブラウザを起動できませんでした。\r%s"},
    {Msg::RecentProjectMissing, "プロジェクト \r%s\rが見つかりません。\r履歴から削除しますか?"},
    {Msg::OutputFolderOfOtherProject,
     "出力先フォルダ:\r%s\rには別のプロジェクト %s のギャラリーがあります。\r上書きしてよろしいですか?"},
    {Msg::OutputFolderNotWritable, "出力先フォルダ:\r%s\rに書き込めません。\r%s"},
    {Msg::PictureListStatus, "画像数=%d 選択数=%d 番号:%d %s"},
    {Msg::OutputFolderHasLink, "出力先フォルダ:\r%s\rの %s "
                               "は別の場所へのリンクです。\rリンク先に書き込まないよう、作成を中止しました。\rリンクを"
                               "削除してから作成してください。"},
    {Msg::EndOfData, "EOD"},
};

} // namespace

QString messageText(Msg key)
{
    for (const auto &[k, text] : catalogue) {
        if (k == key)
            return QString::fromUtf8(text);
    }
    // A key without an entry gives a null string, from which formatMessage makes an empty message.
    return QString();
}

QString formatMessage(Msg key, const QVariantList &args)
{
    // Group 1 is the optional width and group 2 the kind. Other forms, such as "%.2d", do not
    // match and stay in the text as they are.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d*)([sd])"));
    const QString text = messageText(key);
    QString result;
    // End of the part of text already carried over. Filled values go only into result and are not
    // scanned again, so a "%s" inside a file name stays as it is.
    qsizetype copied = 0;
    qsizetype next = 0;
    auto matches = placeholder.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        result += QStringView(text).mid(copied, m.capturedStart() - copied);
        // Past the end of args this is an invalid QVariant, which shows as empty text for %s and
        // as 0 for %d; surplus arguments are ignored.
        const QVariant value = args.value(next++);
        const int width = m.captured(1).toInt();
        const QString filled =
            m.captured(2) == QLatin1String("d") ? QString::number(value.toLongLong()) : value.toString();
        // Without digits the width is 0 and nothing is padded. "%3d" with 7 gives two blanks and
        // the 7, and a value longer than the width is not cut.
        result += filled.rightJustified(width, u' ');
        copied = m.capturedEnd();
    }
    // Adds what follows the last placeholder, or the whole text when it has none.
    result += QStringView(text).mid(copied);
    return result;
}
