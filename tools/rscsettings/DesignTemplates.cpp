#include "DesignTemplates.h"

#include "appshell/FactoryTable.h"

const std::vector<DesignTemplate> &designTemplates()
{
    static const std::vector<DesignTemplate> templates = {
        {"sample01_thumb", "標準:サムネイル表示", PlainPage, Thumbnails, StandardArrows},
        {"sample02_num", "標準:番号表示", PlainPage, Numbers, StandardArrows},
        {"sample03_dot", "標準:ドット表示", PlainPage, Dots, StandardArrows},
        {"sample04_noctrl", "標準:コントローラ無", PlainPage, NoController, StandardArrows},
        {"sample05_thumb", "白矢印ボタン(サムネイル)", PlainPage, Thumbnails, WhiteArrows},
        {"sample06_num", "緑矢印ボタン(番号)", PlainPage, Numbers, GreenArrows},
        {"sample07_dot", "丸矢印ボタン(ドット)", PlainPage, Dots, RoundArrows},
        {"sample08_noctrl", "白矢印ボタン(コントローラ無)", PlainPage, NoController, WhiteArrows},
        {"sample11_thumbh1", "ヘッダー付:サムネイル表示", HeaderPage, Thumbnails, StandardArrows},
        {"sample12_numh1", "ヘッダー付:番号表示", HeaderPage, Numbers, StandardArrows},
        {"sample13_doth1", "ヘッダー付:ドット表示", HeaderPage, Dots, StandardArrows},
        {"sample14_noctrlh1", "ヘッダー付:コントローラ無", HeaderPage, NoController, StandardArrows},
        {"sample21_col1_thumb", "1段サイト:サムネイル表示", SiteOneColumn, Thumbnails, StandardArrows},
        {"sample22_col1_num", "1段サイト:番号表示", SiteOneColumn, Numbers, StandardArrows},
        {"sample23_col1_dot", "1段サイト:ドット表示", SiteOneColumn, Dots, StandardArrows},
        {"sample24_col1_noctrl", "1段サイト:コントローラ無", SiteOneColumn, NoController, StandardArrows},
        {"sample25_col2_thumb", "2段組サイト:サムネイル表示", SiteTwoColumns, Thumbnails, StandardArrows},
        {"sample26_col2_num", "2段組サイト:番号表示", SiteTwoColumns, Numbers, StandardArrows},
        {"sample27_col2_dot", "2段組サイト:ドット表示", SiteTwoColumns, Dots, StandardArrows},
        {"sample28_col2_noctrl", "2段組サイト:コントローラ無", SiteTwoColumns, NoController, StandardArrows},
        {"sample30_col3_thumb", "3段組サイト:サムネイル表示", SiteThreeColumns, Thumbnails, StandardArrows},
        {"sample31_col3_num", "3段組サイト:番号表示", SiteThreeColumns, Numbers, StandardArrows},
        {"sample32_col3_dot", "3段組サイト:ドット表示", SiteThreeColumns, Dots, StandardArrows},
        {"sample33_col3_noctrl", "3段組サイト:コントローラ無", SiteThreeColumns, NoController, StandardArrows},
    };
    return templates;
}

GallerySettings templateSettings(const DesignTemplate &design)
{
    GallerySettings s = factorySettings();
    s.showZelHeader = design.layout;
    s.controllerType = design.controller;
    setButtonStyle(s, design.arrows);
    return s;
}

QString sampleListLine(const DesignTemplate &design)
{
    return QString::fromUtf8(design.stem) + QLatin1Char('|') + QString::fromUtf8(design.caption) + QLatin1Char('|');
}
