/*
 * Initialises the application, creates one TForm1 from the speedWindow table and runs it.
 */
#include <shell/application.hpp>

#include "converter_form.hpp"

int main(int argc, char* argv[])
{
    TApplication Application(argc, argv);
    TForm1* Form1 = nullptr;
    Application.Initialize();
    Application.CreateForm(Form1, speedWindow);
    Application.Run();
    return 0;
}
