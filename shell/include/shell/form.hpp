// A top-level window built from its description, with click handlers bound by name.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/controls.hpp"
#include "shell/description.hpp"

namespace shell::backend {
class FormPeer;
}

class TForm {
public:
    using Handler = std::function<void()>;
    struct HandlerBinding {
        std::string_view name;
        Handler handler;
    };

    // Builds the window and its controls; every handler a control names must be in
    // `handlers` (std::logic_error otherwise). Needs the application object.
    TForm(const shell::FormDescription& description, std::initializer_list<HandlerBinding> handlers);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The control of that name and kind; std::logic_error when the description has none.
    template <class Control>
    Control& control(std::string_view name) const
    {
        for (const auto& owned : controls_)
            if (owned->Name() == name)
                if (auto* found = dynamic_cast<Control*>(owned.get()))
                    return *found;
        throw std::logic_error("the window has no such control: " + std::string(name));
    }

    const shell::FormDescription& description() const { return description_; }

    // Closes the window; closing the main window ends the program.
    void Close();

    // The platform's window, for the backend and its tests.
    shell::backend::FormPeer& peer() const { return *peer_; }

private:
    const shell::FormDescription& description_;
    std::unique_ptr<shell::backend::FormPeer> peer_;
    std::vector<std::unique_ptr<TControl>> controls_;
};
