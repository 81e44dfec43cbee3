#include "converter_form.hpp"

#include <QByteArray>
#include <QString>

#include <shell/desktop.hpp>

namespace {

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

TForm1::TForm1(const ConverterWindow& window)
    : TForm(window.form, {{"Button1Click", [this] { Button1Click(); }},
                          {"Button2Click", [this] { Button2Click(); }}}),
      Label1(control<TLabel>("Label1")),
      Label2(control<TLabel>("Label2")),
      Label3(control<TLabel>("Label3")),
      Edit1(control<TEdit>("Edit1")),
      Button1(control<TButton>("Button1")),
      Button2(control<TButton>("Button2")),
      variant_(window.variant)
{
}

// A rejected entry throws out of here: Label3 and Edit1 stay as they were.
void TForm1::Button1Click()
{
    const QByteArray entry = Edit1->text().toUtf8();
    const QByteArray separator = shell::decimalSeparator().toUtf8();
    const std::string sentence = conversion::convert(variant_, view(entry), view(separator));
    Label3->setCaption(QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size())));
}

void TForm1::Button2Click()
{
    Close();
}
