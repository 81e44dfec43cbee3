// The converter window: an entry field, a calculate button, a close button and a result label.
#pragma once

#include <conversion/conversion.hpp>
#include <shell/form.hpp>

#include "converter_windows.hpp"

class TForm1 : public TForm {
public:
    explicit TForm1(const ConverterWindow& window);

    void Button1Click();
    void Button2Click();

    TLabel* const Label1;
    TLabel* const Label2;
    TLabel* const Label3;
    TEdit* const Edit1;
    TButton* const Button1;
    TButton* const Button2;

private:
    const conversion::ConversionVariant variant_;
};
