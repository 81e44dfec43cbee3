/*
 * Supplies the constant data the form runs on: control positions and colours, the captions put
 * into Label1 to Label3, and the formulas looked up by number. TForm1 passes the window
 * description to its base class and ties the onClick strings to its own methods, so those strings
 * and the control names must match the ones in formula_form.cpp.
 */
#include "formula_window.hpp"

using enum shell::ControlKind;

namespace {

// clang-format off
const shell::ControlDescription formulaControls[] = {
    {.kind = Label, .name = "Label1", .left = 123, .top = 40, .width = 7, .height = 31, .text = "", .background = clMaroon, .font = timesNewRoman(27)},
    {.kind = Label, .name = "Label2", .left = 120, .top = 80, .width = 7, .height = 31, .text = "", .background = clMaroon, .font = timesNewRoman(27)},
    {.kind = Label, .name = "Label3", .left = 120, .top = 128, .width = 7, .height = 31, .text = "", .background = clMaroon, .font = timesNewRoman(27)},
    {.kind = Label, .name = "Label4", .left = 120, .top = 176, .width = 7, .height = 31, .text = "", .background = clMaroon, .font = timesNewRoman(27)},
    {.kind = Button, .name = "Button1", .left = 120, .top = 264, .width = 75, .height = 25, .text = "OK", .tabOrder = 0, .onClick = "Button1Click"},
    {.kind = Button, .name = "Button2", .left = 264, .top = 264, .width = 75, .height = 25, .text = "Close", .tabOrder = 1, .onClick = "Button2Click"},
};
// clang-format on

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

// clang-format off
const shell::FormDescription formulaWindow{.caption = "Form1", .left = 192, .top = 109, .width = 659, .height = 480, .background = clGreen, .windowFont = msSansSerif(11), .controls = formulaControls};
// clang-format on
const std::span<const FigureRow> figureList{figures};
// Button1Click searches the rows for an equal number: 2 finds the trapezoid text, while 4 reaches
// the end and leaves Label4's caption unchanged.
const std::span<const FormulaRow> formulaTable{formulas};
