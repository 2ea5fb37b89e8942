// The rows of the presentation program's ribbon, expanded from the table files in the order of the menus.
#include "CMenu_PPT07Main.h"

namespace {
namespace ppt07 {

using namespace ribbon;
using M = CMenu_PPT07Main;

#define RIBBON_ROWS "Ppt07Tables.inc"
#include "RibbonRowArrays.inc"

// The folders of the pictures of tabs 9 and up, by context.
const char* const kTabFolders[] = {nullptr,       "menu_image", "menu_tubiao", "menu_ymyj",
                                   "menu_Table",  "menu_Art",   "menu_Smart",  "menu_Sjtsb",
                                   "menu_Muban",  "menu_Mubanjy", "menu_Mubanbz", "menu_Print",
                                   "menu_Sound",  "menu_Movie",   "menu_Heibai",  "menu_Muban",
                                   "menu_Huidu"};

// The Office-button menu and the quick-access drop-down, with the buttons that toggle them.
const MenuButton kMenuButtons[] = {{.slot = 69, .tabIndex = 7}, {.slot = 75, .tabIndex = 8}};

const RibbonModel kModel {
    .panels = kPanels,
    .opens = kOpens,
    .tabs = kTabs,
    .mainFolder = "menu_PPT07main",
    .tabFolders = kTabFolders,
    .menuButtons = kMenuButtons,
    .itemClick = M::OnChoiceClick,
    .submenuClick = M::OnSubmenuEntryClick,
};

}  // namespace ppt07

}  // namespace

const ribbon::RibbonTables& CMenu_PPT07Main::Tables()
{
    static const ribbon::RibbonTables tables(ppt07::kModel);
    return tables;
}
