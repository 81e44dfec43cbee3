#include "converter_windows.hpp"

using enum shell::ControlKind;

namespace {

// control, kind, left, top, width, height, text, background, font, tab order, click, prompt for
const shell::ControlDescription massControls[] = {
    {Label, "Label1", 48, 16, 505, 23, "Тоннамен берілген салмакты кг-га аударатын программа ", clAqua, timesNewRoman(21), {}, {}, {}},
    {Label, "Label2", 32, 88, 198, 19, "Салмакты тоннамен бериниз", {}, timesNewRoman(16), {}, {}, "Edit1"},
    {Label, "Label3", 96, 144, 5, 23, "", clSkyBlue, timesNewRoman(21), {}, {}, {}},
    {Edit, "Edit1", 256, 88, 121, 21, "", {}, {}, 0, {}, {}},
    {Button, "Button1", 80, 200, 75, 25, "есептеу", {}, {}, 1, "Button1Click", {}},
    {Button, "Button2", 304, 200, 75, 25, "жабу", {}, {}, 2, "Button2Click", {}},
};

}  // namespace

const ConverterWindow massWindow{
    {"Form1", 192, 109, 622, 480, clGreen, msSansSerif(11), massControls},
    conversion::massVariant,
};
