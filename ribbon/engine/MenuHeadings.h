#pragma once
// The headings of the ribbons' sectioned menus and galleries: each a band across the menu in the gap above the
// first entry or row of its section (RibbonPictures' menuHeadingBand), its words at the left.
#include "RibbonTables.h"

#include <span>

namespace ribbon {

struct RibbonModel;

struct MenuHeading {
    short top { 0 };                 // the top of the section's first entry or row
    const char* words { nullptr };   // UTF-8
};

// The headings of the menu a row lays out, top to bottom; empty where its entries stand in no sections.
std::span<const MenuHeading> menuHeadingsOf(const RibbonModel& model, const PanelRow& row);

}  // namespace ribbon
