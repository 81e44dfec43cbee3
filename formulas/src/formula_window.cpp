#include "formula_tables.hpp"

using enum shell::ControlKind;

namespace {

// control, kind, left, top, width, height, text, background, font, tab order, click, prompt for
const shell::ControlDescription formulaControls[] = {
    {Label, "Label1", 123, 40, 7, 31, "", clMaroon, timesNewRoman(27), {}, {}, {}},
    {Label, "Label2", 120, 80, 7, 31, "", clMaroon, timesNewRoman(27), {}, {}, {}},
    {Label, "Label3", 120, 128, 7, 31, "", clMaroon, timesNewRoman(27), {}, {}, {}},
    {Label, "Label4", 120, 176, 7, 31, "", clMaroon, timesNewRoman(27), {}, {}, {}},
    {Button, "Button1", 120, 264, 75, 25, "OK", {}, {}, 0, "Button1Click", {}},
    {Button, "Button2", 264, 264, 75, 25, "Close", {}, {}, 1, "Button2Click", {}},
};

// label, text
const FigureRow figures[] = {
    {"Label1", "1.Ушбурыш ауданы"},
    {"Label2", "2.Трапеция ауданы"},
    {"Label3", "3.Шенбер ауданы"},
};

// number, text (three blanks after each semicolon; the і of "биіктігі" is U+0456)
const FormulaRow formulas[] = {
    {1, "S=ah/2;   a-табаны;   h-биіктігі"},
    {2, "S=(a+b)h/2;   a,b-табандары;   h-биіктігі"},
    {3, "S=Pi*r*r;   Pi=3.14;   r-радиус"},
};

}  // namespace

const shell::FormDescription formulaWindow{"Form1", 192, 109, 659, 480, clGreen, msSansSerif(11), formulaControls};
const std::span<const FigureRow> figureList{figures};
const std::span<const FormulaRow> formulaTable{formulas};
