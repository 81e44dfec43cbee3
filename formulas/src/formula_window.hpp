// The formula window as data: its window table, the figure list and the formula table.
#pragma once

#include <span>
#include <string_view>

#include <shell/description.hpp>

// One row of the figure list: the label and the text it shows.
struct FigureRow {
    std::string_view label;
    std::string_view text;  // UTF-8
};

// One row of the formula table: the number the user types and the formula it shows.
struct FormulaRow {
    int number;
    std::string_view text;  // UTF-8
};

extern const shell::FormDescription formulaWindow;
extern const std::span<const FigureRow> figureList;
extern const std::span<const FormulaRow> formulaTable;
