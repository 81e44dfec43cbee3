// The formula window: four maroon labels, "OK" that asks for a figure's number and shows
// its area formula, and "Close".
#pragma once

#include <shell/form.hpp>

#include "formula_window.hpp"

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
