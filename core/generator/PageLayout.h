#pragma once
// The page around the gallery (ShowZelHeader in a project file): a plain page, one with a heading,
// or a site page of one to three columns made from the resource folder's site templates.

#include "generator/ChoiceTable.h"

enum class PageLayout {
    Plain = 0,
    Header = 1, // the page title as a visible heading above the gallery
    SiteOneColumn = 2,
    SiteTwoColumns = 3,
    SiteThreeColumns = 4,
};

struct PageLayoutChoice {
    PageLayout value;
    const char *label;
};

inline constexpr PageLayoutChoice pageLayoutChoices[] = {
    {PageLayout::Plain, "なし"},
    {PageLayout::Header, "ヘッダー(h1)を付ける"},
    {PageLayout::SiteOneColumn, "サイト(1段)"},
    {PageLayout::SiteTwoColumns, "サイト(2段)"},
    {PageLayout::SiteThreeColumns, "サイト(3段)"},
};
static_assert(listsChoicesInOrder(pageLayoutChoices));

// A number above the table counts as a site page (whose template then cannot be found).
constexpr bool isSitePage(PageLayout layout)
{
    return layout >= PageLayout::SiteOneColumn;
}

// The columns of a site page, which name its page template and style sheet.
constexpr int siteColumnCount(PageLayout layout)
{
    return static_cast<int>(layout) - 1;
}
