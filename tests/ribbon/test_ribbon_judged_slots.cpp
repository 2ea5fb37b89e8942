// The item slots the questions judge or open, from the program's description of each menu: every one must
// exist once the builder the question calls has run, lie inside that builder's panel and show the picture
// the description names.
#include "RibbonFixture.h"

#include "DBImage.h"

#include <map>

using namespace ribbontest;

namespace {

// Runs the real panel builders of CMenu_PPT07Main and inspects the windows they leave in m_pPanels
// and m_pItems, using two hand-kept slot tables as the expectation. One test goes from a builder's
// key to its slots: rowOf turns the key into a row number, and that number picks both the PanelRow
// and the member function to call. The other goes from a bare slot back to the row whose item
// range holds it, building panels on one shared menu as they are needed. Both rely on the model's
// panels and Builders() being in the same order.
struct JudgedSlot {
    // Compared exactly, case included, with PanelRow::key by rowOf. A key that matches no row
    // stops the whole first test at its ASSERT_GE, so a builder that is renamed in the model must
    // be renamed here too.
    const char* builder;  // what follows BuildPanel_
    // Index into the menu-wide m_pItems array, not a position inside the panel. The position is
    // worked out later by subtracting the panel's firstItem.
    int slot;
    // Folder and base name joined by one backslash, written doubled because of C++ escaping. Both
    // sides of the comparison pass through CDBImage::LowerName first, which is why the rows can
    // mix spellings such as menu_tubiao, Menu_tubiao and Menu_Tubiao.
    const char* picture;  // without "_in.jpg" / "_out.jpg"
};

// Neither a slot nor a picture identifies a row without its builder. Slot 10063 is listed for
// Table_10_26 and again for Table_11, with different pictures. In the other direction,
// btn_01_39_0103 is expected at slot 258 of 01_39 and at slot 1013 of 01_39_For02_05, and the
// other pictures listed for both builders are 755 slots apart in the same way. Rows may stand in
// any order, since the test groups them by builder. This table and kQuestionSlots are independent:
// 1576 is only here and 6 is only there, so a new slot may need adding to both.
const JudgedSlot kJudgedSlots[] = {
        // The picture tools tab.
        {"Image_10", 1576, "menu_image\\btn_10_04"},
        {"Image_10", 1577, "menu_image\\btn_10_05"},
        {"Image_10", 1578, "menu_image\\btn_10_06"},
        {"Image_10", 1589, "menu_image\\btn_10_17"},
        {"Image_10", 1598, "menu_image\\btn_10_26"},
        {"Image_10", 1600, "menu_image\\btn_10_28"},
        {"Image_10_01", 1602, "menu_image\\btn_10_01_02"},
        {"Image_10_02", 1612, "menu_image\\btn_10_02_02"},
        {"Image_10_02", 1618, "menu_image\\btn_10_02_08"},
        {"Image_10_03", 1664, "menu_image\\btn_10_03_0203"},
        {"Image_10_03", 1681, "menu_image\\btn_10_03_06"},
        {"Image_10_16", 1732, "menu_image\\btn_10_16_0401"},
        {"Image_10_16", 1735, "menu_image\\btn_10_16_0404"},
        {"02_05", 1765, "menu_PPT07main\\btn_01_39_0310"},
        {"02_05", 1787, "menu_PPT07main\\btn_01_39_0508"},
        {"Image_10_18", 1966, "Menu_Excel07Main\\btn_01_14_0802"},
        {"Image_10_18", 1971, "Menu_Excel07Main\\btn_01_14_0807"},
        {"Tubiao_12_12_01_ForImage_10_19_01", 2089, "menu_tubiao\\btn_12_12_01_0401"},
        {"Image_10_21", 2557, "Menu_Excel07Main\\btn_03_24_02"},
        {"Excel07Main_03_26", 2606, "Menu_Excel07Main\\btn_03_26_01"},
        {"Image_10_24", 2708, "Menu_Excel07Main\\btn_03_28_03"},
        // The chart tools' first tab.
        {"Tubiao_10", 2756, "menu_tubiao\\btn_10_01"},
        {"Tubiao_10", 2757, "menu_tubiao\\btn_10_02"},
        {"Tubiao_10", 2759, "menu_tubiao\\btn_10_04"},
        {"Tubiao_10_18", 2809, "menu_tubiao\\btn_10_18_0308"},
        // The chart tools' second tab.
        {"Tubiao_11", 2834, "menu_tubiao\\btn_11_01"},
        {"Tubiao_11", 2835, "menu_tubiao\\btn_11_02"},
        {"Tubiao_11", 2840, "menu_tubiao\\btn_11_07"},
        {"Tubiao_11", 2841, "menu_tubiao\\btn_11_08"},
        {"Tubiao_11", 2842, "menu_tubiao\\btn_11_09"},
        {"Tubiao_11", 2843, "menu_tubiao\\btn_11_10"},
        {"Tubiao_11", 2844, "menu_tubiao\\btn_11_11"},
        {"Tubiao_11", 2845, "menu_tubiao\\btn_11_12"},
        {"Tubiao_11", 2846, "menu_tubiao\\btn_11_13"},
        {"Tubiao_11", 2850, "menu_tubiao\\btn_11_17"},
        {"Tubiao_11", 2851, "menu_tubiao\\btn_11_18"},
        {"Tubiao_11_01", 2858, "menu_tubiao\\btn_11_01_04"},
        {"Tubiao_11_07", 2957, "menu_tubiao\\btn_11_07_03"},
        {"Tubiao_11_08", 2959, "menu_tubiao\\btn_11_08_01"},
        {"Tubiao_11_08", 2960, "menu_tubiao\\btn_11_08_02"},
        {"Tubiao_11_08_01", 2962, "menu_tubiao\\btn_11_08_01_02"},
        {"Tubiao_11_08_02", 2966, "menu_tubiao\\btn_11_08_02_03"},
        {"Tubiao_11_09", 2973, "menu_tubiao\\btn_11_09_05"},
        {"Tubiao_11_10", 2981, "menu_tubiao\\btn_11_10_05"},
        {"Tubiao_11_10", 2982, "menu_tubiao\\btn_11_10_06"},
        {"Tubiao_11_11", 2985, "menu_tubiao\\btn_11_11_03"},
        {"Tubiao_11_12", 2987, "menu_tubiao\\btn_11_12_01"},
        {"Tubiao_11_12", 2988, "menu_tubiao\\btn_11_12_02"},
        {"Tubiao_11_12", 2989, "menu_tubiao\\btn_11_12_03"},
        {"Tubiao_11_12_01", 2993, "menu_tubiao\\btn_11_12_01_04"},
        {"Tubiao_11_12_02", 3000, "menu_tubiao\\btn_11_12_02_06"},
        {"Tubiao_11_12_03", 3005, "menu_tubiao\\btn_11_12_03_04"},
        {"Tubiao_11_13", 3007, "menu_tubiao\\btn_11_13_01"},
        {"Tubiao_11_13", 3008, "menu_tubiao\\btn_11_13_02"},
        {"Tubiao_11_13", 3009, "menu_tubiao\\btn_11_13_03"},
        {"Tubiao_11_13_01", 3013, "menu_tubiao\\btn_11_13_01_04"},
        {"Tubiao_11_13_02", 3016, "menu_tubiao\\btn_11_13_02_02"},
        {"Tubiao_11_13_03", 3022, "menu_tubiao\\btn_11_13_03_03"},
        {"Tubiao_11_18", 3031, "menu_tubiao\\btn_11_18_04"},
        // The table tools.
        {"Table_10", 8642, "menu_Table\\btn_10_03"},
        {"Table_10", 8644, "menu_Table\\btn_10_05"},
        {"Table_10", 8649, "menu_Table\\btn_10_10"},
        {"Table_10", 8652, "menu_Table\\btn_10_13"},
        {"Table_10", 8653, "menu_Table\\btn_10_14"},
        {"Table_10", 8654, "menu_Table\\btn_10_15"},
        {"Table_10", 8665, "menu_Table\\btn_10_26"},
        {"Table_10_13", 8727, "Menu_Excel07Main\\btn_01_14_0802"},
        {"Table_10_14", 8917, "menu_Table\\btn_10_14_03"},
        {"Table_10_14", 8918, "menu_Table\\btn_10_14_04"},
        {"Table_10_15", 8965, "menu_Table\\btn_10_15_01"},
        {"Table_10_15", 8966, "menu_Table\\btn_10_15_02"},
        {"Table_10_15_01", 9022, "Menu_ppt07main\\btn_01_44_06_0303"},
        {"Table_10_15_02", 9084, "menu_ppt07main\\btn_01_44_02_0801"},
        {"Table_10_26", 10011, "Menu_Table\\btn_10_26_0105"},
        {"Table_10_26", 10063, "Menu_Table\\btn_10_26_09"},
        {"Table_11", 10057, "menu_Table\\btn_11_01"},
        {"Table_11", 10059, "menu_Table\\btn_11_03"},
        {"Table_11", 10060, "menu_Table\\btn_11_04"},
        {"Table_11", 10062, "menu_Table\\btn_11_06"},
        {"Table_11", 10063, "menu_Table\\btn_11_07"},
        {"Table_11", 10064, "menu_Table\\btn_11_08"},
        {"Table_11", 10065, "menu_Table\\btn_11_09"},
        {"Table_11", 10067, "menu_Table\\btn_11_11"},
        {"Table_11", 10069, "menu_Table\\btn_11_13"},
        {"Table_11", 10070, "menu_Table\\btn_11_14"},
        {"Table_11", 10072, "menu_Table\\btn_11_16"},
        {"Table_11", 10074, "menu_Table\\btn_11_18"},
        {"Table_11", 10076, "menu_Table\\btn_11_20"},
        {"Table_11_01", 10086, "menu_Table\\btn_11_01_02"},
        {"Table_11_01", 10087, "menu_Table\\btn_11_01_03"},
        {"Table_11_03", 10088, "menu_Table\\btn_11_03_01"},
        {"Table_11_03", 10089, "menu_Table\\btn_11_03_02"},
        {"Table_11_20", 10092, "menu_Table\\btn_11_20_03"},
        {"Table_11_20", 10095, "menu_Table\\btn_11_20_06"},
        {"01_01", 49, "menu_PPT07main\\btn_01_01_02"},
        {"01_06", 53, "menu_PPT07main\\btn_01_06_0102"},
        {"01_06", 59, "menu_PPT07main\\btn_01_06_0302"},
        {"01_06", 64, "menu_PPT07main\\btn_01_06_06"},
        {"01_06", 65, "menu_PPT07main\\btn_01_06_07"},
        {"01_07", 74, "menu_PPT07main\\btn_01_07_0303"},
        {"01_10", 83, "menu_PPT07main\\btn_01_10_09"},
        {"01_10", 85, "menu_PPT07main\\btn_01_10_11"},
        {"01_10", 87, "menu_PPT07main\\btn_01_10_13"},
        {"01_11", 108, "menu_PPT07main\\btn_01_11_15"},
        {"01_11", 110, "menu_PPT07main\\btn_01_11_17"},
        {"01_20", 118, "menu_PPT07main\\btn_01_20_04"},
        {"01_20", 120, "menu_PPT07main\\btn_01_20_06"},
        {"01_21", 121, "menu_PPT07main\\btn_01_21_01"},
        {"01_21", 123, "menu_PPT07main\\btn_01_21_03"},
        {"01_22", 187, "menu_PPT07main\\btn_01_22_0702"},
        {"01_22", 192, "menu_PPT07main\\btn_01_22_0707"},
        {"01_22", 196, "menu_PPT07main\\btn_01_22_08"},
        {"01_24", 203, "menu_PPT07main\\btn_01_24_0301"},
        {"01_24", 205, "menu_PPT07main\\btn_01_24_04"},
        {"01_25", 210, "menu_PPT07main\\btn_01_25_0202"},
        {"01_25", 214, "menu_PPT07main\\btn_01_25_04"},
        {"01_28", 216, "menu_PPT07main\\btn_01_28_02"},
        {"01_28", 220, "menu_PPT07main\\btn_01_28_06"},
        {"01_30", 228, "menu_PPT07main\\btn_01_30_02"},
        {"01_30", 230, "menu_PPT07main\\btn_01_30_04"},
        {"01_36", 232, "menu_PPT07main\\btn_01_36_02"},
        {"01_36", 234, "menu_PPT07main\\btn_01_36_04"},
        {"01_37", 247, "menu_PPT07main\\btn_01_37_0303"},
        {"01_37", 252, "menu_PPT07main\\btn_01_37_0403"},
        {"01_37", 255, "menu_PPT07main\\btn_01_37_05"},
        {"01_39", 258, "menu_PPT07main\\btn_01_39_0103"},
        {"01_39", 264, "menu_PPT07main\\btn_01_39_0109"},
        {"01_39", 268, "menu_PPT07main\\btn_01_39_0201"},
        {"01_39", 272, "menu_PPT07main\\btn_01_39_0205"},
        {"01_39", 279, "menu_PPT07main\\btn_01_39_0303"},
        {"01_39", 281, "menu_PPT07main\\btn_01_39_0305"},
        {"01_39", 302, "menu_PPT07main\\btn_01_39_0502"},
        {"01_39", 303, "menu_PPT07main\\btn_01_39_0503"},
        {"01_39", 336, "menu_PPT07main\\btn_01_39_0805"},
        {"01_39", 337, "menu_PPT07main\\btn_01_39_0806"},
        {"01_39", 355, "menu_PPT07main\\btn_01_39_1103"},
        {"01_39", 398, "menu_PPT07main\\btn_01_39_1506"},
        {"01_39", 403, "menu_PPT07main\\btn_01_39_1603"},
        {"01_39", 416, "menu_PPT07main\\btn_01_39_1704"},
        {"01_39", 421, "menu_PPT07main\\btn_01_39_1709"},
        {"01_39", 422, "menu_PPT07main\\btn_01_39_1710"},
        {"01_39", 424, "menu_PPT07main\\btn_01_39_1712"},
        {"01_47", 897, "menu_PPT07main\\btn_01_47_02"},
        {"01_48", 898, "menu_PPT07main\\btn_01_48_01"},
        {"01_48", 900, "menu_PPT07main\\btn_01_48_03"},
        {"02_01", 949, "menu_PPT07main\\btn_02_01_00"},
        {"02_01", 1006, "menu_PPT07main\\btn_02_01_09"},
        {"02_01", 1008, "menu_PPT07main\\btn_02_01_11"},
        {"02_04", 1009, "menu_PPT07main\\btn_02_04_01"},
        {"02_04", 1010, "menu_PPT07main\\btn_02_04_02"},
        {"01_39_For02_05", 1013, "menu_PPT07main\\btn_01_39_0103"},
        {"01_39_For02_05", 1019, "menu_PPT07main\\btn_01_39_0109"},
        {"01_39_For02_05", 1023, "menu_PPT07main\\btn_01_39_0201"},
        {"01_39_For02_05", 1027, "menu_PPT07main\\btn_01_39_0205"},
        {"01_39_For02_05", 1032, "menu_PPT07main\\btn_01_39_0301"},
        {"01_39_For02_05", 1033, "menu_PPT07main\\btn_01_39_0302"},
        {"01_39_For02_05", 1034, "menu_PPT07main\\btn_01_39_0303"},
        {"01_39_For02_05", 1036, "menu_PPT07main\\btn_01_39_0305"},
        {"01_39_For02_05", 1057, "menu_PPT07main\\btn_01_39_0502"},
        {"01_39_For02_05", 1058, "menu_PPT07main\\btn_01_39_0503"},
        {"01_39_For02_05", 1091, "menu_PPT07main\\btn_01_39_0805"},
        {"01_39_For02_05", 1092, "menu_PPT07main\\btn_01_39_0806"},
        {"01_39_For02_05", 1110, "menu_PPT07main\\btn_01_39_1103"},
        {"01_39_For02_05", 1153, "menu_PPT07main\\btn_01_39_1506"},
        {"01_39_For02_05", 1158, "menu_PPT07main\\btn_01_39_1603"},
        {"01_39_For02_05", 1171, "menu_PPT07main\\btn_01_39_1704"},
        {"01_39_For02_05", 1176, "menu_PPT07main\\btn_01_39_1709"},
        {"01_39_For02_05", 1177, "menu_PPT07main\\btn_01_39_1710"},
        {"01_39_For02_05", 1179, "menu_PPT07main\\btn_01_39_1712"},
        {"02_10", 1180, "menu_PPT07main\\btn_02_10_01"},
        {"02_10", 1181, "menu_PPT07main\\btn_02_10_02"},
        {"02_12", 1193, "menu_PPT07main\\btn_02_12_0302"},
        {"02_12", 1195, "menu_PPT07main\\btn_02_12_0304"},
        {"02_12", 1197, "menu_PPT07main\\btn_02_12_0401"},
        {"02_12", 1211, "menu_PPT07main\\btn_02_12_0605"},
        {"02_17", 1212, "menu_PPT07main\\btn_02_17_01"},
        {"02_17", 1213, "menu_PPT07main\\btn_02_17_02"},
        {"02_18", 1214, "menu_PPT07main\\btn_02_18_01"},
        {"02_18", 1215, "menu_PPT07main\\btn_02_18_02"},
        {"02_18", 1216, "menu_PPT07main\\btn_02_18_03"},
        {"02_18", 1217, "menu_PPT07main\\btn_02_18_04"},
        {"03_12", 1283, "menu_PPT07main\\btn_03_12_09"},
        {"03_12", 1286, "menu_PPT07main\\btn_03_12_12"},
        {"03_12", 1296, "menu_PPT07main\\btn_03_12_22"},
        {"03_13", 1301, "menu_PPT07main\\btn_03_13_04"},
        {"03_13", 1305, "menu_PPT07main\\btn_03_13_08"},
        {"03_14", 1309, "menu_PPT07main\\btn_03_14_0104"},
        {"03_15", 1334, "menu_PPT07main\\btn_03_15_0301"},
        {"03_15", 1335, "menu_PPT07main\\btn_03_15_0302"},
        {"03_15", 1338, "menu_PPT07main\\btn_03_15_04"},
        {"03_18", 1354, "menu_PPT07main\\btn_03_18_0305"},
        {"03_18", 1366, "menu_PPT07main\\btn_03_18_06"},
        {"03_18", 1367, "menu_PPT07main\\btn_03_18_07"},
        {"01_40", 425, "menu_PPT07main\\btn_01_40_01"},
        {"01_40", 426, "menu_PPT07main\\btn_01_40_02"},
        {"01_40", 427, "menu_PPT07main\\btn_01_40_03"},
        {"01_40", 429, "menu_PPT07main\\btn_01_40_05"},
        {"01_40", 430, "menu_PPT07main\\btn_01_40_06"},
        {"01_40", 431, "menu_PPT07main\\btn_01_40_07"},
        {"01_40_08", 438, "menu_PPT07main\\btn_01_40_08_04"},
        {"01_40_08", 439, "menu_PPT07main\\btn_01_40_08_05"},
        {"01_40_08", 441, "menu_PPT07main\\btn_01_40_08_07"},
        {"01_40_09", 447, "menu_PPT07main\\btn_01_40_09_01"},
        {"01_40_09", 448, "menu_PPT07main\\btn_01_40_09_02"},
        {"01_41", 492, "menu_PPT07main\\btn_01_41_0606"},
        {"01_42", 568, "menu_PPT07main\\btn_01_22_0702"},
        {"01_42", 569, "menu_PPT07main\\btn_01_22_0703"},
        {"01_42", 571, "menu_PPT07main\\btn_01_22_0705"},
        {"01_42", 573, "menu_PPT07main\\btn_01_22_0707"},
        {"01_42", 579, "menu_PPT07main\\btn_01_42_10"},
        {"01_42_12", 619, "menu_PPT07main\\btn_01_42_12_0302"},
        {"01_42_12", 627, "menu_PPT07main\\btn_01_42_12_0502"},
        {"01_43", 695, "menu_PPT07main\\btn_01_22_0701"},
        {"01_43", 702, "menu_PPT07main\\btn_01_22_0708"},
        {"01_43_10", 718, "menu_PPT07main\\btn_01_43_10_09"},
        {"01_43_11", 727, "menu_PPT07main\\btn_01_43_11_08"},
        {"01_44_03", 787, "menu_PPT07main\\btn_01_44_03_0202"},
        {"01_44_03", 790, "menu_PPT07main\\btn_01_44_03_0302"},
        {"01_44_05", 852, "menu_PPT07main\\btn_01_44_05_05"},
        {"01_44_06", 867, "menu_PPT07main\\btn_01_44_06_0404"},
        {"01_44_07", 873, "menu_PPT07main\\btn_01_44_07_0204"},
        {"04_02", 1389, "menu_PPT07main\\btn_04_02_02"},
        {"04_02", 1391, "menu_PPT07main\\btn_04_02_04"},
        {"04_10", 1401, "menu_PPT07main\\btn_04_10_09"},
        {"04_10", 1404, "menu_PPT07main\\btn_04_10_12"},
        {"04_11", 1415, "menu_PPT07main\\btn_04_11_01"},
        {"04_11", 1416, "menu_PPT07main\\btn_04_11_02"},
        {"04_16", 1441, "menu_PPT07main\\btn_04_16_0506"},
        {"05_03", 1473, "menu_PPT07main\\btn_05_03_01"},
        {"06_12", 1501, "menu_PPT07main\\btn_06_12_02"},
        {"07_20", 1528, "menu_PPT07main\\btn_07_20_02"},
        {"01", 0, "menu_PPT07main\\btn_01_01"},
        {"01", 2, "menu_PPT07main\\btn_01_03"},
        {"01", 3, "menu_PPT07main\\btn_01_04"},
        {"01", 4, "menu_PPT07main\\btn_01_05"},
        {"01", 5, "menu_PPT07main\\btn_01_06"},
        {"01", 8, "menu_PPT07main\\btn_01_09"},
        {"01", 11, "menu_PPT07main\\btn_01_12"},
        {"01", 15, "menu_PPT07main\\btn_01_16"},
        {"01", 16, "menu_PPT07main\\btn_01_17"},
        {"01", 22, "menu_PPT07main\\btn_01_23"},
        {"01", 31, "menu_PPT07main\\btn_01_32"},
        {"01", 32, "menu_PPT07main\\btn_01_33"},
        {"01", 33, "menu_PPT07main\\btn_01_34"},
        {"01", 34, "menu_PPT07main\\btn_01_35"},
        {"01", 37, "menu_PPT07main\\btn_01_38"},
        {"01", 44, "menu_PPT07main\\btn_01_45"},
        {"01", 45, "menu_PPT07main\\btn_01_46"},
        {"01", 46, "menu_PPT07main\\btn_01_47"},
        {"02", 902, "menu_PPT07main\\btn_02_02"},
        {"02", 903, "menu_PPT07main\\btn_02_03"},
        {"02", 906, "menu_PPT07main\\btn_02_06"},
        {"02", 907, "menu_PPT07main\\btn_02_07"},
        {"02", 908, "menu_PPT07main\\btn_02_08"},
        {"02", 909, "menu_PPT07main\\btn_02_09"},
        {"02", 911, "menu_PPT07main\\btn_02_11"},
        {"02", 914, "menu_PPT07main\\btn_02_14"},
        {"02", 915, "menu_PPT07main\\btn_02_15"},
        {"02", 916, "menu_PPT07main\\btn_02_16"},
        {"03", 1255, "menu_PPT07main\\btn_03_01"},
        {"03", 1260, "menu_PPT07main\\btn_03_06"},
        {"03", 1264, "menu_PPT07main\\btn_03_10"},
        {"03", 1269, "menu_PPT07main\\btn_03_15"},
        {"03", 1270, "menu_PPT07main\\btn_03_16"},
        {"03", 1271, "menu_PPT07main\\btn_03_17"},
        {"04", 1368, "menu_PPT07main\\btn_04_01"},
        {"04", 1370, "menu_PPT07main\\btn_04_03"},
        {"04", 1376, "menu_PPT07main\\btn_04_09"},
        {"04", 1379, "menu_PPT07main\\btn_04_12"},
        {"04", 1381, "menu_PPT07main\\btn_04_14"},
        {"05", 1457, "menu_PPT07main\\btn_05_02"},
        {"05", 1459, "menu_PPT07main\\btn_05_04"},
        {"05", 1461, "menu_PPT07main\\btn_05_06"},
        {"05", 1462, "menu_PPT07main\\btn_05_07"},
        {"06", 1480, "menu_PPT07main\\btn_06_01"},
        {"06", 1481, "menu_PPT07main\\btn_06_02"},
        {"06", 1482, "menu_PPT07main\\btn_06_03"},
        {"06", 1484, "menu_PPT07main\\btn_06_05"},
        {"06", 1486, "menu_PPT07main\\btn_06_07"},
        {"06", 1489, "menu_PPT07main\\btn_06_10"},
        {"06", 1490, "menu_PPT07main\\btn_06_11"},
        {"07", 1506, "menu_PPT07main\\btn_07_01"},
        {"07", 1507, "menu_PPT07main\\btn_07_02"},
        {"07", 1508, "menu_PPT07main\\btn_07_03"},
        {"07", 1510, "menu_PPT07main\\btn_07_05"},
        {"07", 1511, "menu_PPT07main\\btn_07_06"},
        {"07", 1512, "menu_PPT07main\\btn_07_07"},
        {"07", 1513, "menu_PPT07main\\btn_07_08"},
        {"07", 1516, "menu_PPT07main\\btn_07_11"},
        {"07", 1517, "menu_PPT07main\\btn_07_12"},
        {"07", 1519, "menu_PPT07main\\btn_07_14"},
        {"07", 1520, "menu_PPT07main\\btn_07_15"},
        {"07", 1521, "menu_PPT07main\\btn_07_16"},
        {"07", 1522, "menu_PPT07main\\btn_07_17"},
        {"07", 1523, "menu_PPT07main\\btn_07_18"},
        {"07", 1524, "menu_PPT07main\\btn_07_19"},
        {"08", 1530, "menu_PPT07main\\btn_08_01"},
        {"08", 1531, "menu_PPT07main\\btn_08_02"},
        {"08", 1532, "menu_PPT07main\\btn_08_03"},
        {"08", 1538, "menu_PPT07main\\btn_08_09"},
        {"08", 1539, "menu_PPT07main\\btn_08_10"},
        {"08", 1540, "menu_PPT07main\\btn_08_11"},
        {"08_04", 1542, "menu_PPT07main\\btn_08_04_02"},
        {"08_04", 1545, "menu_PPT07main\\btn_08_04_05"},
        {"08_05", 1546, "menu_PPT07main\\btn_08_05_01"},
        {"08_05", 1548, "menu_PPT07main\\btn_08_05_03"},
        {"08_06", 1549, "menu_PPT07main\\btn_08_06_01"},
        {"08_06", 1551, "menu_PPT07main\\btn_08_06_03"},
        {"08_06", 1552, "menu_PPT07main\\btn_08_06_04"},
        {"08_06", 1553, "menu_PPT07main\\btn_08_06_05"},
        {"08_08", 1557, "menu_PPT07main\\btn_08_08_01"},
        {"08_08", 1558, "menu_PPT07main\\btn_08_08_02"},
        {"09", 1561, "menu_PPT07main\\btn_09_02"},
        {"09", 1570, "menu_PPT07main\\btn_09_11"},
        {"09", 1571, "menu_PPT07main\\btn_09_12"},
        {"09", 1572, "menu_PPT07main\\btn_09_13"},
        {"Muban_10", 10117, "menu_Muban\\btn_10_01"},
        {"Muban_10", 10119, "menu_Muban\\btn_10_03"},
        {"Muban_10", 10120, "menu_Muban\\btn_10_04"},
        {"Muban_10", 10124, "menu_Muban\\btn_10_08"},
        {"Muban_10", 10125, "menu_Muban\\btn_10_09"},
        {"Muban_10", 10135, "menu_Muban\\btn_10_19"},
        {"Muban_10_07", 10140, "menu_muban\\btn_10_07_05"},
        {"MubanJy_10", 10248, "menu_Mubanjy\\btn_10_16"},
        {"MubanJy_10_02", 10250, "menu_Mubanjy\\btn_10_02_02"},
        {"MubanJy_10_03", 10251, "menu_Mubanjy\\btn_10_03_01"},
        {"MubanJy_10_04", 10254, "menu_Mubanjy\\btn_10_04_02"},
        {"MubanBz_10", 10361, "menu_mubanbz\\btn_10_17"},
        {"Print_10_02", 10460, "menu_Print\\btn_10_02_01"},
        {"Print_10_02", 10462, "menu_Print\\btn_10_02_03"},
        {"Print_10_02_02", 10468, "menu_Print\\btn_10_02_02_02"},
        {"Print_10_03", 10477, "menu_Print\\btn_10_03_06"},
        {"Print_10_04", 10482, "menu_Print\\btn_10_04_02"},
        {"Muban_10_10", 10155, "menu_muban\\btn_10_10_0401"},
        {"Muban_10_11", 10179, "menu_PPT07main\\btn_03_12_14"},
        {"Muban_10_12", 10189, "menu_PPT07main\\btn_03_13_01"},
        {"MubanJy_10_13", 10341, "menu_PPT07main\\btn_03_15_0303"},
        // The drawing tools tab: its panel's items are numbered 07 to 38.
        {"Art_10", 4573, "Menu_Art\\btn_10_17"},
        {"Art_10", 4575, "Menu_Art\\btn_10_19"},
        {"Art_10", 4576, "Menu_Art\\btn_10_20"},
        {"Art_10", 4583, "Menu_Art\\btn_10_27"},
        {"Art_10", 4585, "Menu_Art\\btn_10_29"},
        {"Art_10", 4586, "Menu_Art\\btn_10_30"},
        {"Art_10", 4587, "Menu_Art\\btn_10_31"},
        {"Art_10", 4591, "Menu_Art\\btn_10_35"},
        {"Art_10", 4593, "Menu_Art\\btn_10_37"},
        {"Art_10", 4594, "Menu_Art\\btn_10_38"},
        {"Art_10_17", 4931, "Menu_art\\btn_02_38_0307"},
        {"Art_10_17", 4950, "Menu_art\\btn_02_38_0605"},
        {"Art_10_19", 5096, "Menu_Excel07Main\\btn_01_14_0806"},
        {"Art_10_20", 5106, "menu_tubiao\\btn_12_12_01"},
        {"Art_10_20", 5112, "menu_tubiao\\btn_12_12_07"},
        {"Art_10_20_01", 5117, "Menu_Tubiao\\btn_12_12_01_0204"},
        {"Art_10_20_07", 5430, "Menu_Tubiao\\btn_12_12_07_0603"},
        {"Art_10_27", 5739, "Menu_Excel07Main\\btn_02_18_0602"},
        {"Art_10_29", 5930, "Menu_Excel07Main\\btn_01_14_0210"},
        {"Art_10_29", 5993, "Menu_tubiao\\btn_12_11_11"},
        {"Art_10_29_11", 6001, "Menu_Art\\btn_10_29_11_Art_07"},
        {"Art_10_30", 6096, "menu_tubiao\\btn_12_21_02"},
        {"Art_10_30", 6097, "menu_tubiao\\btn_12_21_03"},
        {"Art_10_30", 6099, "menu_tubiao\\btn_12_21_05"},
        {"Art_10_30", 6100, "menu_tubiao\\btn_12_21_06"},
        {"Art_10_30_02", 6157, "Menu_Tubiao\\btn_12_21_02_0303"},
        {"Art_10_30_03", 6221, "Menu_Tubiao\\btn_12_21_03_0502"},
        {"Art_10_30_05", 6320, "Menu_Tubiao\\btn_12_12_07_0701"},
        {"Art_10_30_06", 6358, "Menu_Tubiao\\btn_12_21_06_0303"},
        {"Art_10_35", 6411, "Menu_Art\\btn_01_40_08_07"},
        {"Art_10_35", 6412, "Menu_Art\\btn_01_40_08_08"},
        {"Art_10_35", 6414, "Menu_Art\\btn_01_40_08_10"},
        {"Art_10_37", 6421, "Menu_Excel07Main\\btn_03_28_03"},
        // The SmartArt tools' first tab.
        {"Smart_10", 6800, "Menu_Smart\\btn_10_01"},
        {"Smart_10", 6802, "Menu_Smart\\btn_10_03"},
        {"Smart_10", 6812, "Menu_Smart\\btn_10_13"},
        {"Smart_10", 6813, "Menu_Smart\\btn_10_14"},
        {"Smart_10", 6821, "Menu_Smart\\btn_10_22"},
        {"Smart_10_01", 6823, "Menu_Smart\\btn_10_01_01"},
        {"Smart_10_01", 6827, "Menu_Smart\\btn_10_01_05"},
        {"Smart_10_13", 6860, "Menu_Smart\\btn_10_13_07"},
        {"Smart_10_14", 6868, "Menu_Smart\\btn_10_14_0205"},
        {"Smart_10_14", 6881, "Menu_Smart\\btn_10_14_0503"},
        {"Smart_10_22", 6893, "Menu_Smart\\btn_10_22_0205"},
        // The SmartArt tools' second tab and its cascades.
        {"Smart_11", 6898, "Menu_Smart\\btn_11_01"},
        {"Smart_11", 6899, "Menu_Smart\\btn_11_02"},
        {"Smart_11", 6900, "Menu_Smart\\btn_11_03"},
        {"Smart_11", 6908, "Menu_Smart\\btn_11_11"},
        {"Smart_11", 6909, "Menu_Smart\\btn_11_12"},
        {"Smart_11", 6910, "Menu_Smart\\btn_11_13"},
        {"Smart_11", 6917, "Menu_Smart\\btn_11_20"},
        {"Excel07Main_02_05_ForSmart_11_02", 6969, "Menu_Excel07Main\\btn_02_05_0508"},
        {"Excel07Main_02_05_ForSmart_11_02", 6971, "Menu_Excel07Main\\btn_02_05_0510"},
        {"Smart_11_11", 7086, "Menu_Excel07Main\\btn_01_14_0803"},
        {"Smart_11_11", 7096, "Menu_tubiao\\btn_12_10_11"},
        {"Tubiao_12_11_ForSmart_11_12", 7269, "Menu_Excel07Main\\btn_01_14_0810"},
        {"Tubiao_12_11_ForSmart_11_12", 7272, "Menu_tubiao\\btn_12_11_11"},
        {"Smart_11_12_11", 7282, "menu_image\\btn_10_18_10_08"},
        {"Smart_11_13", 7375, "menu_tubiao\\btn_12_12_01"},
        {"Smart_11_13", 7379, "menu_tubiao\\btn_12_12_05"},
        {"Smart_11_13", 7380, "menu_tubiao\\btn_12_12_06"},
        {"Smart_11_13_01", 7434, "Menu_Tubiao\\btn_12_12_01_0401"},
        {"Smart_11_13_05", 7629, "Menu_Tubiao\\btn_12_12_05_05"},
        {"Smart_11_13_06", 7687, "Menu_Tubiao\\btn_12_12_06_0404"},
        {"Smart_11_20", 7786, "Menu_Excel07Main\\btn_02_18_0302"},
        {"Smart_11_20", 7794, "Menu_Excel07Main\\btn_02_18_0405"},
};

// Every item slot of these menus that the question classes name: the slots they judge, the openers they
// blink and the ones they read.
const int kQuestionSlots[] = {
    0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 19, 20, 21, 22, 23, 24, 27, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39,
    40, 41, 42, 43, 44, 45, 46, 47, 49, 52, 53, 59, 64, 65, 66, 74, 75, 83, 85, 87, 93, 94, 108, 110, 114, 118,
    120, 121, 123, 126, 187, 192, 196, 197, 203, 205, 210, 213, 214, 216, 220, 228, 230, 232, 234, 247, 252, 255,
    256, 258, 264, 268, 272, 279, 281, 302, 303, 336, 337, 355, 398, 403, 416, 421, 422, 424, 425, 426, 427, 429,
    430, 431, 432, 433, 438, 439, 441, 447, 448, 492, 507, 568, 569, 571, 573, 579, 581, 610, 619, 627, 634, 635,
    695, 702, 707, 708, 709, 710, 718, 719, 720, 727, 728, 743, 745, 746, 747, 787, 790, 852, 867, 873, 897, 898,
    900, 901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911, 912, 914, 915, 916, 917, 918, 925, 926, 949, 1005,
    1006, 1008, 1009, 1010, 1011, 1013, 1019, 1023, 1027, 1032, 1033, 1034, 1036, 1057, 1058, 1091, 1092, 1110,
    1153, 1158, 1171, 1176, 1177, 1179, 1180, 1181, 1193, 1195, 1197, 1211, 1212, 1213, 1214, 1216, 1217, 1255,
    1260, 1264, 1266, 1267, 1268, 1269, 1270, 1271, 1272, 1283, 1286, 1296, 1301, 1305, 1309, 1334, 1335, 1338,
    1354, 1366, 1367, 1368, 1370, 1377, 1378, 1379, 1387, 1388, 1391, 1392, 1393, 1401, 1414, 1415, 1417, 1418,
    1455, 1456, 1457, 1458, 1459, 1461, 1462, 1472, 1473, 1480, 1481, 1482, 1484, 1486, 1489, 1490, 1491, 1499,
    1500, 1501, 1502, 1506, 1507, 1508, 1510, 1511, 1512, 1513, 1516, 1517, 1519, 1520, 1521, 1522, 1523, 1524,
    1525, 1526, 1528, 1530, 1531, 1532, 1533, 1534, 1535, 1537, 1538, 1539, 1540, 1541, 1542, 1545, 1546, 1548,
    1549, 1551, 1552, 1553, 1554, 1557, 1558, 1559, 1561, 1570, 1571, 1572,
    // The chart tools' second tab and the table tools.
    2834, 2835, 2840, 2841, 2842, 2843, 2844, 2845, 2846, 2850, 2851, 2858, 2957, 2959, 2960, 2962, 2966, 2973,
    2981, 2982, 2985, 2987, 2988, 2989, 2993, 3000, 3005, 3007, 3008, 3009, 3013, 3016, 3022, 3031, 8642, 8644,
    8649, 8652, 8653, 8654, 8665, 8727, 8917, 8918, 8965, 8966, 9022, 9084, 10011, 10057, 10059, 10060, 10062,
    10063, 10064, 10065, 10067, 10069, 10070, 10072, 10074, 10076, 10086, 10087, 10088, 10089, 10092, 10095,
    10117, 10119, 10120, 10123, 10124,
    10125, 10126, 10127, 10128, 10135, 10140, 10155, 10179, 10189, 10233, 10234, 10235, 10236, 10245, 10248, 10249,
    10250, 10251, 10254, 10331, 10341, 10343, 10345, 10361, 10451, 10452, 10453, 10454, 10459, 10460, 10461, 10462,
    10466, 10467, 10468, 10469, 10472, 10477, 10480, 10481, 10482,
};

// Looks up a builder key by walking the panel rows from the start, so if a key occurred twice the
// first row would win. The result serves as an index into Builders() as well as into the panels,
// so it is only meaningful while those two sequences line up row for row.
int rowOf(const std::string& key)
{
    // Bound by reference to the same model the tests read, so a row number found here can be used
    // directly on their own model.panels.
    const auto& panels = CMenu_PPT07Main::Tables().model().panels;
    for (std::size_t r = 0; r < panels.size(); ++r)
        if (panels[r].key == key)
            return int(r);
    // A miss is reported as -1, which is why the function returns a signed int rather than
    // std::size_t. Callers must check for it before casting: std::size_t(-1) would be a huge
    // index.
    return -1;
}

// Gives a window's outer rectangle in screen coordinates, so the rectangles of a panel and of its
// child can be compared directly without converting either one. The pointer is dereferenced
// unchecked, so callers assert that it is not null first.
CRect screenRect(const CWnd* window)
{
    CRect rect;
    window->GetWindowRect(&rect);
    return rect;
}

}  // namespace

// Runs each builder named in kJudgedSlots once and checks all of its rows straight afterwards,
// before another builder runs. That order matters because builders can share slots: after both
// Table_10_26 and Table_11 had run on one menu, m_pItems[10063] could hold only one of their two
// items. The ASSERT checks protect the pointers and indexes used next and end the entire test when
// they fail, leaving later builders unchecked. The EXPECT checks record a failure and carry on
// with the next check.
TEST_F(RibbonTest, EveryJudgedSlotExistsInItsPanelWithItsPicture)
{
    // Groups the rows by key so that a builder with many rows, such as 01_39 or Tubiao_11, is run
    // once instead of once per row. The map stores pointers into kJudgedSlots, which is a
    // namespace-scope array and therefore outlives it.
    std::map<std::string, std::vector<const JudgedSlot*>> byBuilder;
    for (const JudgedSlot& judged : kJudgedSlots)
        byBuilder[judged.builder].push_back(&judged);
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    // A std::map iterates in key order, so the builders run sorted by name and not in table order.
    // Table_10_26 comes before Table_11, for example, and keys starting with a digit come before
    // those starting with a letter.
    for (const auto& [key, judgedSlots] : byBuilder) {
        const int row = rowOf(key);
        // Must come before the cast below, because rowOf answers -1 for an unknown key. The key is
        // streamed into the message since the loop gives no other hint of which builder failed.
        ASSERT_GE(row, 0) << key;
        const ribbon::PanelRow& panel = model.panels[std::size_t(row)];
        // Called once per builder, and the menu reference is fetched again after it, so no pass
        // works with a reference taken before the latest newQuestion(). Keep these two calls in
        // this order.
        newQuestion();
        // The builder is called through a pointer to member function taken from Builders() at the
        // row found above. The outer parentheses in that call are required: a function call binds
        // tighter than .*, so without them the compiler would try to call the table entry before
        // binding it to the menu.
        CMenu_PPT07Main& menu = ribbon();
        (menu.*CMenu_PPT07Main::Builders()[std::size_t(row)])();
        // panel.slot indexes m_pPanels and is unrelated to judged->slot, which indexes m_pItems.
        // It is read only after the builder has run, since the builder is what is being tested for
        // filling it.
        CBkDialog* built = menu.m_pPanels[panel.slot];
        ASSERT_NE(built, nullptr) << key;
        built->ShowWindow(SW_SHOW);
        // Expands the panel's row into a list of places, one per item in slot order, each carrying
        // the picture it should show. It depends only on the panel row and the main folder, so one
        // expansion serves all the judged slots of this builder.
        const auto places = ribbon::expandLayout(panel, model.mainFolder);
        for (const JudgedSlot* judged : judgedSlots) {
            CButtonST* item = menu.m_pItems[judged->slot];
            // Everything below calls through item, so a slot the builder left empty has to end the
            // test here instead of crashing it. The message names both key and slot, because a
            // slot such as 10063 occurs under two builders.
            ASSERT_NE(item, nullptr) << key << " slot " << judged->slot;
            // A non-null pointer alone would not show that this builder made the item. Requiring
            // the panel as direct parent ties the slot to the window that was just built.
            EXPECT_EQ(item->GetParent(), built) << key << " slot " << judged->slot;
            // Both rectangles are in screen coordinates and cover the whole window, so the panel's
            // side of the comparison includes any border it has. The second test is stricter here,
            // as it measures against the client area.
            const CRect inside = screenRect(built);
            const CRect rect = screenRect(item);
            // The right and bottom of a CRect lie just past the last pixel, so <= lets an item sit
            // flush with the panel's edge. With a panel spanning 100 to 300, an item from 260 to
            // 300 passes and one from 260 to 301 fails. The width check rejects a zero-width item,
            // which could otherwise satisfy all four edge comparisons.
            EXPECT_TRUE(rect.Width() > 0 && rect.left >= inside.left && rect.top >= inside.top &&
                        rect.right <= inside.right && rect.bottom <= inside.bottom)
                << key << " slot " << judged->slot;
            // Turns the menu-wide slot into a position within the panel. The number in a picture's
            // name cannot be used for this, because a panel's numbering need not start at 01. In
            // Art_10 the pictures run from 07, and slot 4573 shows number 17, so number 07 falls
            // on slot 4563. With that as firstItem, slot 4573 gives k = 10, the eleventh place.
            const int k = judged->slot - panel.firstItem;
            // Rejects a slot listed under the wrong builder. A slot before firstItem gives a
            // negative k and one past the panel's last item gives a k of places.size() or more.
            // Either would index outside places in the next check, hence ASSERT and not EXPECT.
            ASSERT_TRUE(k >= 0 && k < int(places.size())) << key << " slot " << judged->slot;
            // The picture is taken from the expanded layout and not read back from the button, so
            // this line checks the model's data, while the checks above cover the window that was
            // built. The folder is part of the comparison: Table_10_13, for instance, is expected
            // to use a picture from the Excel07Main folder and not from the Table one.
            EXPECT_EQ(CDBImage::LowerName(places[std::size_t(k)].picture), CDBImage::LowerName(judged->picture))
                << key << " slot " << judged->slot;
        }
    }
}

// Works the other way round from the test above: kQuestionSlots gives no builder, so the owner is
// found from the item ranges in the model. It checks ownership, existence and position, but no
// pictures, because the list has none to compare with.
TEST_F(RibbonTest, EverySlotTheQuestionsNameIsAnItemOfABuilder)
{
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    // Called once for the whole list, unlike in the test above. Panels therefore pile up on one
    // menu as the loop goes on, and a slot is checked with the panels of earlier slots still in
    // place.
    newQuestion();
    CMenu_PPT07Main& menu = ribbon();
    for (int slot : kQuestionSlots) {
        // Doubles as the result and the stop condition: the search loop runs only while row is
        // negative, so it ends at the first panel that holds the slot. Staying at -1 means that no
        // range did.
        int row = -1;
        // A panel owns the half-open range from firstItem up to, but not including, firstItem plus
        // its item count. With firstItem 10 and a count of 3, slots 10, 11 and 12 match and 13
        // does not. Ranges may overlap, as slot 10063 of Table_10_26 and Table_11 shows, and then
        // the earlier row in the model is the one checked. The order of the model's rows thus
        // affects which panel such a slot is tested against.
        for (std::size_t r = 0; r < model.panels.size() && row < 0; ++r)
            if (slot >= model.panels[r].firstItem && slot < model.panels[r].firstItem + ribbon::itemCount(model.panels[r]))
                row = int(r);
        // Catches a slot number that falls in a gap between ranges or beyond the last one, for
        // instance after items were renumbered in the model but not in kQuestionSlots. It must
        // precede the cast to std::size_t below.
        ASSERT_GE(row, 0) << "slot " << slot << " belongs to no builder";
        const ribbon::PanelRow& panel = model.panels[std::size_t(row)];
        // Builds a panel only when its entry in m_pPanels is still null, so slots that resolve to
        // the same row share one build. Running the builder again for every slot would replace or
        // duplicate items that earlier iterations have already checked.
        if (!menu.m_pPanels[panel.slot])
            (menu.*CMenu_PPT07Main::Builders()[std::size_t(row)])();
        // Read after the conditional build, because before it the entry may not have been filled
        // yet. The same holds for the panel pointer fetched below.
        CButtonST* item = menu.m_pItems[slot];
        ASSERT_NE(item, nullptr) << "slot " << slot;
        CBkDialog* built = menu.m_pPanels[panel.slot];
        // Slot 10331 is the one exception to the direct-parent rule: it may have a different
        // parent window. It is still required to exist and, by the check below, to lie within this
        // panel's client area. The first test has no such exception and needs none, since
        // kJudgedSlots does not list 10331.
        EXPECT_TRUE(item->GetParent() == built || slot == 10331) << "slot " << slot;
        CRect inside, rect;
        // A client rectangle is expressed in the panel's own coordinates, with its top left at
        // 0,0, and leaves out any border or caption.
        built->GetClientRect(&inside);
        item->GetWindowRect(&rect);
        // GetWindowRect returned screen coordinates, so the item's rectangle must be converted
        // before it can be compared with the client rectangle. If the panel's client area starts
        // at screen point 200,150, an item at 210,160 to 250,190 becomes 10,10 to 50,40. The
        // conversion is relative to the panel and not to the item's parent, so it also holds for
        // an item with another parent.
        built->ScreenToClient(&rect);
        // PtInRect counts the left and top edges as inside but the right and bottom edges as
        // outside. That suits the top-left corner, which must be a real pixel of the panel, but it
        // would reject the bottom-right corner of an item flush with the edge. The right and
        // bottom are therefore compared with <=. In a client area 400 wide, an item from 360 to
        // 400 passes and one starting at 400 fails.
        EXPECT_TRUE(rect.Width() > 0 && inside.PtInRect(rect.TopLeft()) && rect.right <= inside.right &&
                    rect.bottom <= inside.bottom)
            << "slot " << slot;
    }
}
