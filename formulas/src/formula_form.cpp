#include "formula_form.hpp"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <string>

#include <conversion/conversion.hpp>
#include <shell/inputbox.hpp>

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1()
    : TForm(formulaWindow, {{"Button1Click", [this] { Button1Click(); }},
                            {"Button2Click", [this] { Button2Click(); }}}),
      Label1(control<TLabel>("Label1")),
      Label2(control<TLabel>("Label2")),
      Label3(control<TLabel>("Label3")),
      Label4(control<TLabel>("Label4")),
      Button1(control<TButton>("Button1")),
      Button2(control<TButton>("Button2"))
{
}

// A rejected answer (a cancelled dialog included) throws out of StrToInt: the figure list
// is shown by then, Label4 keeps its text and colour.
void TForm1::Button1Click()
{
    for (const FigureRow& figure : figureList)
        control<TLabel>(figure.label)->setCaption(toQString(figure.text));

    const QByteArray answer = InputBox(QStringLiteral("Формула"), QStringLiteral("Номери-?"), QString()).toUtf8();
    const int number = conversion::StrToInt({answer.constData(), static_cast<std::size_t>(answer.size())});

    Label4->setColor(clYellow);
    const auto formula = std::find_if(formulaTable.begin(), formulaTable.end(),
                                      [number](const FormulaRow& row) { return row.number == number; });
    if (formula != formulaTable.end())
        Label4->setCaption(toQString(formula->text));
}

void TForm1::Button2Click()
{
    Close();
}
