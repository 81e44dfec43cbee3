// The browser backend's platform: the page is the desktop (page.cpp), the window and its
// controls are elements of it (form_window.cpp, controls.cpp), and the page script
// (desktop.js) gives the frame its behaviour, keeps the keyboard rules and shows the modal
// boxes. Texts cross as UTF-8 std::string.
#include <emscripten.h>

#include <memory>
#include <string>

#include "backend.hpp"
#include "form_window.hpp"
#include "input_dialog.hpp"
#include "page.hpp"

namespace shell::web {

namespace {

using emscripten::val;

class Platform final : public backend::Platform {
public:
    std::string programFile() const override { return desktop().call<std::string>("programFile"); }
    std::string_view pathSeparators() const override { return "/"; }

    std::string lowerCase(std::string_view text) const override
    {
        return val(std::string(text)).call<std::string>("toLowerCase");
    }

    void setProgramTitle(const std::string& title) override { desktop().call<void>("setTitle", title); }

    std::string localeDecimalSeparator() const override { return desktop().call<std::string>("decimalSeparator"); }

    std::unique_ptr<backend::FormPeer> createForm(const FormDescription& description) override
    {
        return std::make_unique<FormWindow>(description);
    }

    // The page's own event loop runs the program from here on: main's frame, and with it the
    // application object and its window, stays alive while the page lives.
    void run(backend::FormPeer& mainForm) override
    {
        FormWindow::alive().of(mainForm).show();
        emscripten_exit_with_live_runtime();
    }

    void quit() override { desktop().call<void>("endProgram"); }

    void showErrorBox(const std::string& caption, const std::string& shown, const std::string& whole) override
    {
        desktop().call<void>("errorBox", caption, shown, whole);
    }

    std::string inputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) override
    {
        return inputDialog(caption, prompt, defaultText);
    }
};

}  // namespace

}  // namespace shell::web

namespace shell::backend {

std::unique_ptr<Platform> startPlatform(int, char*[])
{
    return std::make_unique<web::Platform>();
}

}  // namespace shell::backend
