// The rows of the spreadsheet program's window head, expanded from the table files in the order of the
// menus, and its three hide lists.
#include "CMenu_Excel07Main.h"

#include <array>

namespace {
namespace excel07 {

using namespace ribbon;
using M = CMenu_Excel07Main;

#define RIBBON_ROWS "Excel07Tables.inc"
#include "RibbonRowArrays.inc"

// The folders of the pictures of tabs 9 and up, by context.
const char* const kTabFolders[] = {nullptr,      "menu_image", "menu_tubiao", "menu_ymyj",
                                   "menu_Table", "menu_Art",   "menu_Smart",  "menu_Sjtsb"};

// The Office-button menu and the quick-access drop-down, with the buttons that toggle them.
const MenuButton kMenuButtons[] = {{.slot = 99, .tabIndex = 7}, {.slot = 105, .tabIndex = 8}};

// The panels of the tab row.
constexpr short kTabPanels[] = {0, 35, 49, 66, 85, 92, 95, 99, 105, 106, 128, 131, 151, 189, 193, 238, 245, 251, 256, 289};

// Every sub-menu but the six of the chart tools that open beside a drop-down's items, the second panel of
// slot 196 and nine slots no row builds.
constexpr std::array<short, 96> kSubmenus = [] {
    constexpr short runs[][2] = {{2, 2},     {7, 8},     {17, 22},   {28, 29},   {76, 79},   {113, 121},
                                 {166, 188}, {196, 196}, {202, 213}, {216, 217}, {219, 220}, {222, 227},
                                 {233, 237}, {260, 261}, {263, 264}, {266, 272}, {275, 276}, {278, 279},
                                 {281, 286}};
    std::array<short, 96> members {};
    std::size_t n = 0;
    for (const auto& run : runs)
        for (short slot = run[0]; slot <= run[1]; ++slot)
            members[n++] = slot;
    if (n != members.size())
        throw "the runs do not add up to the list";
    return members;
}();

constexpr bool listed(std::span<const short> list, short slot)
{
    for (short member : list)
        if (member == slot)
            return true;
    return false;
}

// Every other slot but 262, which no list holds and no row builds.
constexpr std::array<short, 175> kDropDowns = [] {
    std::array<short, 175> members {};
    std::size_t n = 0;
    for (short slot = 0; slot < CMenu_Excel07Main::kPanelSlots; ++slot)
        if (slot != 262 && !listed(kTabPanels, slot) && !listed(kSubmenus, slot))
            members[n++] = slot;
    if (n != members.size())
        throw "the other lists leave another number of slots";
    return members;
}();

const RibbonModel kModel {
    .panels = kPanels,
    .opens = kOpens,
    .tabs = kTabs,
    .mainFolder = "menu_Excel07main",
    .tabFolders = kTabFolders,
    .menuButtons = kMenuButtons,
    .itemClick = M::OnItemClick,
    .submenuClick = M::OnSubmenuEntryClick,
    .hideLists = {kTabPanels, kDropDowns, kSubmenus},
};

}  // namespace excel07

}  // namespace

const ribbon::RibbonTables& CMenu_Excel07Main::Tables()
{
    static const ribbon::RibbonTables tables(excel07::kModel);
    return tables;
}
