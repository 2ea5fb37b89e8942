#pragma once
// Facts about the presentation ribbon taken from the program's own description, written out apart from
// the tables so that the tests compare two independent sources.
#include <set>
#include <utility>
#include <vector>

namespace ribbontest {

inline std::set<int> expandRanges(const std::vector<std::pair<int, int>>& ranges)
{
    std::set<int> numbers;
    for (auto [first, last] : ranges)
        for (int i = first; i <= last; ++i)
            numbers.insert(i);
    return numbers;
}

// The three hide lists as the program defines them: tab-level panels, drop-downs, sub-menus.
inline const std::set<int>& oracleHideList(int level)
{
    // The sound and movie tools' options tabs (327, 328) and the black-and-white view's tab (329) follow
    // the program's own slots.
    static const std::set<int> tabLevel {0,   40,  49,  56,  61,  64,  67,  69,  75,  76,  98,  101, 123, 161,
                                         206, 213, 219, 224, 257, 260, 288, 296, 304, 313, 321, 327, 328, 329};
    static const std::set<int> dropDowns = expandRanges(
        {{1, 17},    {20, 20},   {22, 22},   {25, 25},   {29, 29},   {38, 39},   {41, 48},   {50, 55},   {57, 60},
         {62, 63},   {65, 66},   {68, 68},   {70, 74},   {77, 82},   {92, 97},   {99, 100},  {102, 106}, {109, 112},
         {116, 116}, {120, 122}, {124, 137}, {162, 163}, {165, 169}, {182, 183}, {186, 186}, {189, 189}, {196, 200},
         {207, 212}, {214, 218}, {220, 223}, {225, 227}, {230, 230}, {233, 233}, {241, 242}, {245, 245}, {248, 248},
         {255, 256}, {258, 259}, {261, 261}, {265, 266}, {270, 271}, {274, 274}, {277, 277}, {284, 287}, {289, 295},
         {297, 303}, {305, 312}, {314, 320}, {322, 326}});
    static const std::set<int> submenus = expandRanges(
        {{18, 19},   {21, 21},   {23, 24},   {26, 28},   {30, 37},   {83, 91},   {107, 108}, {113, 115}, {117, 119},
         {138, 160}, {164, 164}, {170, 181}, {184, 185}, {187, 188}, {190, 195}, {201, 205}, {228, 229}, {231, 232},
         {234, 240}, {243, 244}, {246, 247}, {249, 254}, {262, 264}, {267, 269}, {272, 273}, {275, 276}, {278, 283}});
    return level == 1 ? tabLevel : level == 2 ? dropDowns : submenus;
}

// The panel slots of the main tabs, the Office menu, the quick-access drop-down and the views: the part of
// the ribbon these tables build (the contextual tool tabs have their own).
inline bool isMainOrViewSlot(int slot)
{
    return (slot >= 0 && slot <= 75) || (slot >= 296 && slot <= 326) || slot == 329;
}

// The item slots that two builders write, each run with its two panels: the panel built last holds them.
struct SharedRun {
    int first;
    int last;
    const char* panelA;
    const char* panelB;
};
inline const std::vector<SharedRun>& oracleSharedRuns()
{
    static const std::vector<SharedRun> runs {
        {10331, 10331, "MubanJy_10_12", "MubanJy_10_13"},
        {1735, 1738, "Image_10_16", "02_05"},
        {4750, 4753, "Art_10_09", "Art_10_10"},
        {4754, 4769, "Art_10_09", "Excel07Main_02_05_ForArt_10_10_01"},
        {4909, 4910, "Excel07Main_02_05_ForArt_10_10_01", "Art_10_11"},
        {4911, 4928, "Excel07Main_02_05_ForArt_10_10_01", "Art_10_17"},
        {6898, 6898, "Smart_10_22", "Smart_11"},
        {6973, 7014, "Excel07Main_02_05_ForSmart_11_02", "Smart_11_10"},
        {7023, 7097, "Excel07Main_02_05_ForSmart_11_02", "Smart_11_11"},
        {7875, 7889, "Smart_11_21", "Smart_11_21_12"},
        {8025, 8049, "Smart_11_22", "Smart_11_22_11"},
        // The chart tools' second tab: the spreadsheet gallery of its item 5 runs over its drop-downs.
        {2953, 2954, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_06"},
        {2955, 2958, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_07"},
        {2959, 2960, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_08"},
        {2961, 2963, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_08_01"},
        {2964, 2968, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_08_02"},
        {2969, 2976, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_09"},
        {2977, 2982, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_10"},
        {2983, 2986, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_11"},
        {2987, 2989, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_12"},
        {2990, 2994, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_12_01"},
        {2995, 3001, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_12_02"},
        {3002, 3006, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_12_03"},
        {3007, 3009, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_13"},
        {3010, 3014, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_13_01"},
        {3015, 3019, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_13_02"},
        {3020, 3024, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_13_03"},
        {3025, 3027, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_14"},
        {3028, 3033, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_18"},
        {3034, 3037, "Excel07Main_02_05_ForTubiao_11_05", "Tubiao_11_21"},
        {3381, 3397, "Tubiao_12_18", "Tubiao_12_19"},
        // The table tools: three drop-downs with one of their own sub-menus, and two drop-downs and a tab.
        {8716, 8741, "Table_10_13", "Table_10_13_11"},
        {9314, 9314, "Table_10_17", "Table_10_17_11"},
        {9464, 9487, "Table_10_18", "Table_10_18_10"},
        {10007, 10027, "Table_10_23", "Table_10_26"},
        {10057, 10063, "Table_10_26", "Table_11"},
    };
    return runs;
}

// The panel slots of the contextual tool tabs, the sound and movie tools' after the views'.
inline bool isContextPanelSlot(int slot)
{
    return (slot >= 76 && slot <= 295) || slot == 327 || slot == 328;
}

// The item slots the contextual tool tabs build into, the sound and movie tools' after the views'.
inline bool isContextItemSlot(int slot)
{
    return (slot >= 1573 && slot <= 10116) || (slot >= 10483 && slot <= 10511);
}

}  // namespace ribbontest
