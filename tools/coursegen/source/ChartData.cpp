/*
 * Builds the table behind a chart statement: a default table is picked, the statement's options
 * overwrite its names and values, and the result is squared so that later code can index it by
 * series and category. The sheet's orientation is the base form, and the drawn one is that table,
 * transposed when the statement is switched. The worksheet check compares with the sheet's form,
 * so switching a chart leaves the cells expected of its worksheet as they were.
 */
#include "ChartData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace coursegen {

namespace {

ChartData salesTable()
{
    return {{"东部", "西部", "北部"},
            {"第一季度", "第二季度", "第三季度", "第四季度"},
            {{20.4, 27.4, 90, 20.4}, {30.6, 38.6, 34.6, 31.6}, {45.9, 46.9, 45, 43.9}}};
}

// What the program puts in a chart it has just inserted.
ChartData newChartTable()
{
    return {{"系列 1", "系列 2", "系列 3"},
            {"类别 1", "类别 2", "类别 3", "类别 4"},
            {{4.3, 2.5, 3.5, 4.5}, {2.4, 4.4, 1.8, 2.8}, {2, 2, 3, 5}}};
}

// Names written with "_" for a blank, as a statement's options cannot hold one.
std::vector<std::string> namesOf(const std::string& option)
{
    std::vector<std::string> names = splitAt(option, ',');
    for (std::string& name : names)
        std::replace(name.begin(), name.end(), '_', ' ');
    return names;
}

std::vector<std::vector<double>> valuesOf(const std::string& option)
{
    // Semicolons part the series and commas the values within one: "1,2;3,4" gives {{1, 2}, {3,
    // 4}}. A value atof cannot read becomes 0.
    std::vector<std::vector<double>> values;
    for (const std::string& group : splitAt(option, ';')) {
        values.emplace_back();
        for (const std::string& value : splitAt(group, ','))
            values.back().push_back(std::atof(value.c_str()));
    }
    return values;
}

// Every series as long as the categories, a missing value 0.
void squared(ChartData& data)
{
    // The names decide the shape: surplus rows and values are dropped. With five names in "cats"
    // over the default values, each series gets a fifth value of 0.
    data.values.resize(data.series.size());
    for (std::vector<double>& row : data.values)
        row.resize(data.categories.size(), 0.0);
}

ChartData transposed(const ChartData& data)
{
    // The value at [0][3] of a 3 by 4 table lands at [3][0] of a 4 by 3 one. The loop reads
    // data.values unchecked, so the table must be squared first.
    ChartData out { data.categories, data.series, {} };
    out.values.assign(out.series.size(), std::vector<double>(out.categories.size(), 0.0));
    for (std::size_t s = 0; s < data.series.size(); ++s)
        for (std::size_t c = 0; c < data.categories.size(); ++c)
            out.values[c][s] = data.values[s][c];
    return out;
}

}  // namespace

std::string valueText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::vector<std::string> ChartData::cells() const
{
    std::vector<std::string> cells { "" };
    cells.insert(cells.end(), series.begin(), series.end());
    for (std::size_t c = 0; c < categories.size(); ++c) {
        cells.push_back(categories[c]);
        for (std::size_t s = 0; s < series.size(); ++s)
            cells.push_back(c < values[s].size() ? valueText(values[s][c]) : std::string());
    }
    return cells;
}

double ChartData::highest() const
{
    // Starting from 0 gives 0 for an empty table or one whose values are all negative.
    double top = 0;
    for (const std::vector<double>& row : values)
        for (double value : row)
            top = std::max(top, value);
    return top;
}

ChartData sheetDataOf(const SceneStatement& chart)
{
    ChartData data = chart.option("data") == "new" ? newChartTable() : salesTable();
    if (!chart.option("series").empty())
        data.series = namesOf(chart.option("series"));
    if (!chart.option("cats").empty())
        data.categories = namesOf(chart.option("cats"));
    if (!chart.option("values").empty())
        data.values = valuesOf(chart.option("values"));
    squared(data);
    return data;
}

ChartData chartDataOf(const SceneStatement& chart)
{
    const ChartData data = sheetDataOf(chart);
    return chart.flag("switched") ? transposed(data) : data;
}

const SceneStatement* chartOf(const Scene& scene)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "chart")
            return &s;
    return nullptr;
}

std::string worksheetDisagreement(const Scene& scene)
{
    const SceneStatement* chart = chartOf(scene);
    for (const SceneStatement& s : scene.slide) {
        if (s.kind != "worksheet" || s.words.empty() || !chart)
            continue;
        const std::vector<std::string> cells = sheetDataOf(*chart).cells();
        // The default of 4 columns suits three series plus the name column; with any other number
        // of series, a worksheet that writes its own cells must give "cols" too.
        if (s.words != cells || s.number("cols", 4) != sheetDataOf(*chart).columns()) {
            std::string shown;
            for (std::size_t k = 0; k < cells.size(); ++k)
                shown += (k == 0 ? "" : "|") + cells[k];
            return "the worksheet's cells differ from its chart's data (" + shown +
                   "): write the chart's data on the chart statement and let the worksheet show it";
        }
    }
    return {};
}

}  // namespace coursegen
