#include "converter_windows.hpp"

using enum shell::ControlKind;

namespace {

// clang-format off
const shell::ControlDescription massControls[] = {
    {.kind = Label, .name = "Label1", .left = 48, .top = 16, .width = 505, .height = 23, .text = "Тоннамен берілген салмакты кг-га аударатын программа ", .background = clAqua, .font = timesNewRoman(21)},
    {.kind = Label, .name = "Label2", .left = 32, .top = 88, .width = 198, .height = 19, .text = "Салмакты тоннамен бериниз", .font = timesNewRoman(16), .promptFor = "Edit1"},
    {.kind = Label, .name = "Label3", .left = 96, .top = 144, .width = 5, .height = 23, .text = "", .background = clSkyBlue, .font = timesNewRoman(21)},
    {.kind = Edit, .name = "Edit1", .left = 256, .top = 88, .width = 121, .height = 21, .text = "", .tabOrder = 0},
    {.kind = Button, .name = "Button1", .left = 80, .top = 200, .width = 75, .height = 25, .text = "есептеу", .tabOrder = 1, .onClick = "Button1Click"},
    {.kind = Button, .name = "Button2", .left = 304, .top = 200, .width = 75, .height = 25, .text = "жабу", .tabOrder = 2, .onClick = "Button2Click"},
};
// clang-format on

}  // namespace

// clang-format off
const ConverterWindow massWindow{.form = {.caption = "Form1", .left = 192, .top = 109, .width = 622, .height = 480, .background = clGreen, .windowFont = msSansSerif(11), .controls = massControls}, .variant = conversion::massVariant};
// clang-format on
