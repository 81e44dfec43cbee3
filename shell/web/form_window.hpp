// The program's window (the FormPeer): the page's own when the page was made with it, else
// made from the description; its controls are the elements of the rows' names.
#pragma once

#include <emscripten/val.h>

#include "backend.hpp"
#include "roster.hpp"

namespace shell::web {

class Button;
class Control;

class FormWindow final : public backend::FormPeer {
public:
    explicit FormWindow(const FormDescription& description);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    std::unique_ptr<backend::LabelPeer> addLabel(const ControlDescription& row) override;
    std::unique_ptr<backend::EditPeer> addEdit(const ControlDescription& row) override;
    std::unique_ptr<backend::ButtonPeer> addButton(const ControlDescription& row,
                                                   std::function<void()> onClick) override;
    void finish(std::span<backend::ControlPeer* const> tabOrder,
                std::span<const std::pair<backend::LabelPeer*, backend::EditPeer*>> promptsForFields) override;
    void close() override;

    // Shows the window as running: its first control takes the focus, clicks that waited
    // are handled.
    void show();

    // The forms alive, each added as it is made: how the platform finds the window of a form
    // peer.
    static const backend::Roster<FormWindow>& alive();
    // The button whose element is `element`, on any form alive, or nullptr.
    static Button* buttonOf(const emscripten::val& element);

    // For the controls, as each is made and destroyed.
    backend::Roster<Control>& controls() { return controls_; }
    backend::Roster<Button>& buttons() { return buttons_; }

private:
    const emscripten::val& elementOf(const backend::ControlPeer& peer) const;

    backend::Roster<Control> controls_;
    backend::Roster<Button> buttons_;
};

}  // namespace shell::web
