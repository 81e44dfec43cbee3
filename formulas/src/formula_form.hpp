// The formula window: four maroon labels, "OK" that asks for a figure's number and shows
// its area formula, and "Close".
#pragma once

#include <span>
#include <string_view>

#include <shell/form.hpp>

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

class TForm1 : public TForm {
public:
    TForm1();

    void Button1Click();
    void Button2Click();

    TLabel* const Label1;
    TLabel* const Label2;
    TLabel* const Label3;
    TLabel* const Label4;
    TButton* const Button1;
    TButton* const Button2;
};
