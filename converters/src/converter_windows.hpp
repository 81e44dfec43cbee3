// The two converter windows as data: each window table and the conversion its calculate
// button runs.
#pragma once

#include <conversion/conversion.hpp>
#include <shell/description.hpp>

struct ConverterWindow {
    shell::FormDescription form;
    conversion::ConversionVariant variant;
};

extern const ConverterWindow speedWindow;  // speedcalc: km/h to m/s
extern const ConverterWindow massWindow;   // masscalc: tonnes to kg
