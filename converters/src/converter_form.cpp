#include "converter_form.hpp"

#include <shell/application.hpp>
#include <shell/error.hpp>

TForm1::TForm1(const ConverterWindow& window)
    : TForm(window.form, {{"Button1Click", [this] { Button1Click(); }}, {"Button2Click", [this] { Button2Click(); }}}),
      Label1(&control<TLabel>("Label1")),
      Label2(&control<TLabel>("Label2")),
      Label3(&control<TLabel>("Label3")),
      Edit1(&control<TEdit>("Edit1")),
      Button1(&control<TButton>("Button1")),
      Button2(&control<TButton>("Button2")),
      variant_(window.variant)
{
}

// A rejected entry throws out of here, as an error the box shows whole (the entry may hold
// a NUL character): Label3 and Edit1 stay as they were.
void TForm1::Button1Click()
{
    try {
        Label3->SetCaption(conversion::convert(variant_, Edit1->Text(), shell::decimalSeparator()));
    } catch (const conversion::ConversionError& rejected) {
        throw shell::Error(rejected.message());
    }
}

void TForm1::Button2Click()
{
    Close();
}
