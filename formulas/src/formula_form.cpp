#include "formula_form.hpp"

#include <algorithm>

#include <conversion/conversion.hpp>
#include <shell/error.hpp>
#include <shell/inputbox.hpp>

TForm1::TForm1()
    : TForm(formulaWindow,
            {{"Button1Click", [this] { Button1Click(); }}, {"Button2Click", [this] { Button2Click(); }}}),
      Label1(&control<TLabel>("Label1")),
      Label2(&control<TLabel>("Label2")),
      Label3(&control<TLabel>("Label3")),
      Label4(&control<TLabel>("Label4")),
      Button1(&control<TButton>("Button1")),
      Button2(&control<TButton>("Button2"))
{
}

// A rejected answer (a cancelled dialog included) throws out of here, as an error the box
// shows whole: the figure list is shown by then, Label4 keeps its text and colour.
void TForm1::Button1Click()
{
    for (const FigureRow& figure : figureList)
        control<TLabel>(figure.label).SetCaption(figure.text);

    int number = 0;
    try {
        number = conversion::StrToInt(InputBox("Формула", "Номери-?", ""));
    } catch (const conversion::ConversionError& rejected) {
        throw shell::Error(rejected.message());
    }

    Label4->SetColor(clYellow);
    const auto formula = std::find_if(formulaTable.begin(), formulaTable.end(),
                                      [number](const FormulaRow& row) { return row.number == number; });
    if (formula != formulaTable.end())
        Label4->SetCaption(formula->text);
}

void TForm1::Button2Click()
{
    Close();
}
