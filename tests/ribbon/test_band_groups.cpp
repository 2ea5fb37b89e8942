// Every tab's band shows its groups' names under the right items, with each group's launcher a small square
// inside it; no other item reaches into the line of the names or runs off the screen.
#include "RibbonModels.h"

#include "BandGroups.h"
#include "DBImage.h"
#include "RibbonPictures.h"

#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using namespace ribbontest;

namespace {

struct Band {
    const ribbon::RibbonModel* model;
    const ribbon::PanelRow* row;
};

std::vector<Band> everyBand()
{
    std::vector<Band> bands;
    for (const ribbon::RibbonModel* model : {&presentationModel(), &spreadsheetModel()})
        for (const ribbon::PanelRow& row : model->panels)
            if (ribbon::isBand(row))
                bands.push_back({model, &row});
    return bands;
}

std::string placesOf(const Band& band)
{
    std::string places;
    for (const ribbon::ItemPlace& item : ribbon::expandLayout(*band.row, band.model->mainFolder))
        places += item.picture.substr(item.picture.rfind('\\')) + std::to_string(item.x) + "," + std::to_string(item.y) + " ";
    return places;
}

}  // namespace

TEST(BandGroups, EveryBandItemLiesInsideExactlyOneGroupOfItsBand)
{
    // The picture a band is drawn on is the presentation's where both programs name it.
    std::map<std::string, std::string> firstPlaces;
    for (const Band& band : everyBand()) {
        const std::string background = ribbon::backgroundOf(*band.row, band.model->mainFolder);
        SCOPED_TRACE(background + " (" + band.row->key + ")");
        const auto groups = ribbon::bandGroupsOf(background);
        ASSERT_FALSE(groups.empty());
        for (std::size_t g = 1; g < groups.size(); ++g)
            EXPECT_LE(groups[g - 1].right, groups[g].left) << groups[g].name;
        const auto [first, fresh] = firstPlaces.emplace(CDBImage::LowerName(background), placesOf(band));
        if (!fresh && first->second != placesOf(band))
            continue;
        const auto items = ribbon::expandLayout(*band.row, band.model->mainFolder);
        const ribbon::PanelGeometry geometry = ribbon::rowGeometry(*band.model, *band.row);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // A slot the program leaves without a picture shows nowhere.
            if (!items[i].shown)
                continue;
            const int left = items[i].x, right = items[i].x + geometry.items[i].width();
            int holders = 0;
            for (const ribbon::BandGroup& group : groups)
                holders += group.left <= left && right <= group.right;
            EXPECT_EQ(holders, 1) << items[i].picture << " at " << left << ".." << right;
        }
    }
    EXPECT_TRUE(ribbon::bandGroupsOf("menu_PPT07main\\bk_01_01.jpg").empty());
}

TEST(BandGroups, LaunchersAreSmallSquaresAndNoBandItemRunsOffTheScreen)
{
    for (const Band& band : everyBand()) {
        const auto items = ribbon::expandLayout(*band.row, band.model->mainFolder);
        const ribbon::PanelGeometry geometry = ribbon::rowGeometry(*band.model, *band.row);
        const int room = ribbon::kScreenWidth - std::max(0, int(band.row->dx));
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i].picture);
            if (items[i].y >= ribbon::kBandFoot - 3) {
                EXPECT_EQ(geometry.items[i], QSize(ribbon::kLauncherSize, ribbon::kLauncherSize));
                continue;
            }
            EXPECT_LT(items[i].y + geometry.items[i].height(), ribbon::kBandFoot);
            if (items[i].x + 52 <= room) {
                EXPECT_LE(items[i].x + geometry.items[i].width(), room);
            }
        }
    }
    // A band hung lower than the first tab's ends on the first tab's line.
    std::map<std::string, int> lowered;
    for (const Band& band : everyBand()) {
        const std::string background = CDBImage::LowerName(ribbon::backgroundOf(*band.row, band.model->mainFolder));
        lowered[background] = std::max(lowered[background], ribbon::loweredBy(*band.model, *band.row));
    }
    EXPECT_EQ(lowered["menu_ppt07main\\bk_04.jpg"], 3) << "the animation tab's";
    std::map<std::string, QSize> sizes;
    for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
        sizes[CDBImage::LowerName(picture.name)] = picture.size;
    EXPECT_EQ(sizes["menu_ppt07main\\bk_04.jpg"].height() + 3, sizes["menu_ppt07main\\bk_01.jpg"].height())
        << "its foot on the first tab's";
    int launchers = 0;
    for (const auto& specs : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()})
        for (const ribbon::PictureSpec& picture : specs)
            if (picture.launcher) {
                ++launchers;
                EXPECT_EQ(picture.size, QSize(ribbon::kLauncherSize, ribbon::kLauncherSize)) << picture.name;
            } else if (picture.name.find("\\bk_") != std::string::npos && !ribbon::bandGroupsOf(picture.name).empty()) {
                EXPECT_GE(picture.size.height() + lowered[CDBImage::LowerName(picture.name)],
                          ribbon::kBandFoot + ribbon::kGroupNameLine)
                    << picture.name;
            }
    EXPECT_GT(launchers, 0);
}

// A band the spreadsheet names after the presentation drew it shows the presentation's groups, so its items
// keep the presentation's sizes: the table styles a row of equal cells, 镶边列 as wide as its neighbours; and
// the last of a column of small buttons is as high as the others, though a launcher stands below it.
TEST(BandGroups, ItemsOfABandBothRibbonsNameTakeThePresentationsSizes)
{
    std::map<std::string, QSize> sizes;
    for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
        sizes[CDBImage::LowerName(picture.name)] = picture.size;
    const auto size = [&](const char* stem) { return sizes.at(CDBImage::LowerName(std::string(stem) + "_out.jpg")); };
    for (const char* cell : {"menu_Table\\btn_10_08", "menu_Table\\btn_10_09", "menu_Table\\btn_10_12"})
        EXPECT_EQ(size(cell), size("menu_Table\\btn_10_07")) << cell;
    EXPECT_GE(size("menu_Table\\btn_10_07").height(), 2 * ribbon::kLauncherSize) << "a style sample, not a strip";
    EXPECT_EQ(size("menu_Table\\btn_10_06"), size("menu_Table\\btn_10_04")) << "镶边列 beside 第一列";
    const struct {
        const char* last;
        const char* above;
    } columns[] = {{"menu_Table\\btn_10_19", "menu_Table\\btn_10_18"},            // 文本效果
                   {"menu_PPT07main\\btn_01_44", "menu_PPT07main\\btn_01_43"}};  // 形状效果
    for (const auto& column : columns)
        EXPECT_EQ(size(column.last).height(), size(column.above).height()) << column.last;
}

// A box's caption stands on the band before the box, and both in one group: a group line between them
// parts the words from what they name (the table tools' 高度/宽度 stood in 对齐方式, their boxes in 表格尺寸).
TEST(BandGroups, ABoxAndTheCaptionBeforeItShareTheirGroup)
{
    const struct {
        const char* band;
        int captionLeft;
        int boxRight;
    } cases[] = {
        {"menu_Table\\bk_11.jpg", 745, 850},  // 高度：/宽度： and their boxes, over 锁定纵横比
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        int holders = 0;
        for (const ribbon::BandGroup& group : ribbon::bandGroupsOf(c.band))
            holders += group.left <= c.captionLeft && c.boxRight <= group.right;
        EXPECT_EQ(holders, 1);
    }
}
