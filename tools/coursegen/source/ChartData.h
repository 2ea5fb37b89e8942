#pragma once
// The data a chart on a slide is drawn from, and which its data sheet shows: one table of series by
// categories, read from the chart's statement (Scene.h):
//
//     chart L,T,R,B … [data=sales|new] [series=NAME,NAME…] [cats=NAME,NAME…] [values=V,V…;V,V…] [switched]
//
// "data" starts from a table of its own: "sales", the three regions' sales by quarter (the default), or "new",
// what a newly inserted chart holds (系列 1–3 by 类别 1–4); "series" and "cats" rename its rows and columns
// ("_" a blank); "values" gives each series' values, a series a group; "switched" draws the rows as columns
// and the columns as rows, as the program's 切换行/列 does.
#include "Scene.h"

#include <optional>
#include <string>
#include <vector>

namespace coursegen {

struct ChartData {
    std::vector<std::string> series;
    std::vector<std::string> categories;
    std::vector<std::vector<double>> values;  // values[series][category]

    // The chart's cells as its data sheet lays them, row by row: a corner left blank and the series' names,
    // then each category's name and its values. The sheet keeps the data's own orientation whichever way
    // the chart is switched.
    std::vector<std::string> cells() const;
    int columns() const { return int(series.size()) + 1; }
    // The highest value, for an axis that starts at 0.
    double highest() const;
};

// The table the chart statement holds, in the orientation the chart draws it (switched: series and
// categories exchanged).
ChartData chartDataOf(const SceneStatement& chart);
// The table as the data sheet holds it, whichever way the chart draws it.
ChartData sheetDataOf(const SceneStatement& chart);

// The chart a worksheet shows the data of: the first of the scene's charts.
const SceneStatement* chartOf(const Scene& scene);

// What is wrong when a worksheet statement writes cells of its own that differ from its chart's data: the
// chart drawn and its data sheet would disagree. Empty when they agree or the worksheet names no cells.
std::string worksheetDisagreement(const Scene& scene);

// A value as the data sheet writes it: "4.3", "20", "-1.5".
std::string valueText(double value);

}  // namespace coursegen
