// The converter window: an entry field, a calculate button, a close button and a result label.
#pragma once

#include <conversion/conversion.hpp>
#include <shell/form.hpp>

// One converter program: its window table and the conversion its calculate button runs.
struct ConverterWindow {
    shell::FormDescription form;
    conversion::ConversionVariant variant;
};

extern const ConverterWindow speedWindow;  // speedcalc: km/h to m/s
extern const ConverterWindow massWindow;   // masscalc: tonnes to kg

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
