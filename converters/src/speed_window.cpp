#include "converter_windows.hpp"

using enum shell::ControlKind;

namespace {

// control, kind, left, top, width, height, text, background, font, tab order, click, prompt for
const shell::ControlDescription speedControls[] = {
    {Label, "Label1", 16, 40, 447, 27, "Км/саг-ты м/с-ка айналдыратын программа", clRed, timesNewRoman(24), {}, {}, {}},
    {Label, "Label2", 0, 104, 265, 21, "Жылдамдыкты енгизиниз км/саг", {}, timesNewRoman(19, clAqua), {}, {}, "Edit1"},
    {Label, "Label3", 59, 176, 5, 21, "", clOlive, timesNewRoman(19), {}, {}, {}},
    {Edit, "Edit1", 288, 104, 121, 21, "", {}, {}, 0, {}, {}},
    {Button, "Button1", 56, 240, 75, 25, "есептеу", {}, {}, 1, "Button1Click", {}},
    {Button, "Button2", 312, 240, 75, 25, "жабу", {}, {}, 2, "Button2Click", {}},
};

}  // namespace

const ConverterWindow speedWindow{
    {"Form1", 192, 109, 518, 399, clGreen, msSansSerif(11), speedControls},
    conversion::speedVariant,
};
