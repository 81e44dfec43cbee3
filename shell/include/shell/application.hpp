// The application object: start-up, the main window, the event loop and error reporting.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "shell/form.hpp"

namespace shell::backend {
class Platform;
}

class TApplication {
public:
    // The platform sees only the program's name: no argument changes anything.
    TApplication(int argc, char* argv[]);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication* instance() { return instance_; }

    // Kept so that each program's main starts the application in the order of the form
    // designer's vocabulary (Initialize, CreateForm, Run); this shell installs no start-up
    // hook, so there is nothing to do.
    void Initialize() {}

    // Builds the main window; the application owns it until the program ends.
    template <class Form, class... Arguments>
    void CreateForm(Form*& reference, Arguments&&... arguments)
    {
        auto form = std::make_unique<Form>(std::forward<Arguments>(arguments)...);
        reference = form.get();
        mainForm_ = std::move(form);
    }

    // Shows the main window and runs the event loop until it is closed.
    void Run();
    void Terminate();

    // The default error handling of click handlers: reports the error in the error box.
    void HandleException(const std::exception_ptr& error);
    void ShowException(std::string_view message);

    const std::string& Title() const { return title_; }
    TForm* MainForm() const { return mainForm_.get(); }

    // The separator of the user's number locale, one character, else ".".
    std::string DecimalSeparator() const;

    shell::backend::Platform& platform() const { return *platform_; }

private:
    static TApplication* instance_;

    std::unique_ptr<shell::backend::Platform> platform_;
    std::string title_;
    std::unique_ptr<TForm> mainForm_;  // declared after platform_: destroyed before it
};

namespace shell {

// The decimal separator of the running application.
std::string decimalSeparator();

}  // namespace shell
