#include "shell/inputbox.hpp"

#include <stdexcept>

#include "backend.hpp"
#include "shell/application.hpp"
#include "shell/dialog_stand_in.hpp"

std::string InputBox(std::string_view caption, std::string_view prompt, std::string_view defaultText)
{
    if (shell::DialogStandIn* standIn = shell::currentDialogStandIn())
        return standIn->inputBox(caption, prompt, defaultText);
    TApplication* application = TApplication::instance();
    if (application == nullptr)
        throw std::logic_error("InputBox needs the application object");
    return application->platform().inputBox(std::string(caption), std::string(prompt), std::string(defaultText));
}
