#pragma once
// The tables of the presentation and spreadsheet ribbons, and their panel rows found by key.
#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"

#include <stdexcept>
#include <string>

namespace ribbontest {

inline const ribbon::RibbonModel& presentationModel()
{
    return CMenu_PPT07Main::Tables().model();
}

inline const ribbon::RibbonModel& spreadsheetModel()
{
    return CMenu_Excel07Main::Tables().model();
}

// The index of the panel row of `key`, or -1 when the model has none.
inline int panelRowIndex(const ribbon::RibbonModel& model, const std::string& key)
{
    for (std::size_t r = 0; r < model.panels.size(); ++r)
        if (model.panels[r].key == key)
            return int(r);
    return -1;
}

// The panel row of `key`; a key the model lacks is an error of the test's own table.
inline const ribbon::PanelRow& panelRow(const ribbon::RibbonModel& model, const std::string& key)
{
    const int row = panelRowIndex(model, key);
    if (row < 0)
        throw std::runtime_error("no row " + key);
    return model.panels[std::size_t(row)];
}

}  // namespace ribbontest
