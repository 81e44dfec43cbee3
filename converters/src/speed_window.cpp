#include "converter_windows.hpp"

using enum shell::ControlKind;

namespace {

// clang-format off
const shell::ControlDescription speedControls[] = {
    {.kind = Label, .name = "Label1", .left = 16, .top = 40, .width = 447, .height = 27, .text = "Км/саг-ты м/с-ка айналдыратын программа", .background = clRed, .font = timesNewRoman(24)},
    {.kind = Label, .name = "Label2", .left = 0, .top = 104, .width = 265, .height = 21, .text = "Жылдамдыкты енгизиниз км/саг", .font = timesNewRoman(19, clAqua), .promptFor = "Edit1"},
    {.kind = Label, .name = "Label3", .left = 59, .top = 176, .width = 5, .height = 21, .text = "", .background = clOlive, .font = timesNewRoman(19)},
    {.kind = Edit, .name = "Edit1", .left = 288, .top = 104, .width = 121, .height = 21, .text = "", .tabOrder = 0},
    {.kind = Button, .name = "Button1", .left = 56, .top = 240, .width = 75, .height = 25, .text = "есептеу", .tabOrder = 1, .onClick = "Button1Click"},
    {.kind = Button, .name = "Button2", .left = 312, .top = 240, .width = 75, .height = 25, .text = "жабу", .tabOrder = 2, .onClick = "Button2Click"},
};
// clang-format on

}  // namespace

// clang-format off
const ConverterWindow speedWindow{.form = {.caption = "Form1", .left = 192, .top = 109, .width = 518, .height = 399, .background = clGreen, .windowFont = msSansSerif(11), .controls = speedControls}, .variant = conversion::speedVariant};
// clang-format on
