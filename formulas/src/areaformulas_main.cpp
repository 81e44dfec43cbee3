/*
 * Creates TForm1 through the application object, then hands control to its Run loop.
 */
#include <shell/application.hpp>

#include "formula_form.hpp"

int main(int argc, char* argv[])
{
    TApplication Application(argc, argv);
    TForm1* Form1 = nullptr;
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.Run();
    return 0;
}
