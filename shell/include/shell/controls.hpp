// The three control kinds of the windows: label, entry field and push button. Each is a
// handle on the platform's control; texts are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/description.hpp"

namespace shell::backend {
class ControlPeer;
class LabelPeer;
class EditPeer;
class ButtonPeer;
}  // namespace shell::backend

namespace shell {

// A control's place in the window's client area, in pixels.
struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace shell

class TControl {
public:
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    std::string_view Name() const { return name_; }
    shell::Bounds BoundsRect() const;

    // The platform's control, for the backend and its tests.
    shell::backend::ControlPeer& peer() const { return peer_; }

protected:
    // `peer` is the kind's own, which the derived class owns.
    TControl(std::string_view name, shell::backend::ControlPeer& peer);

private:
    std::string_view name_;
    shell::backend::ControlPeer& peer_;
};

// One line of plain text that sizes itself to its text in its own font, at once; an empty
// label keeps the size of one blank.
class TLabel : public TControl {
public:
    TLabel(std::string_view name, std::unique_ptr<shell::backend::LabelPeer> peer, shell::Colour color);
    ~TLabel() override;

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    shell::Colour Color() const { return color_; }
    void SetColor(shell::Colour background);

    shell::backend::LabelPeer& peer() const { return *peer_; }

private:
    std::unique_ptr<shell::backend::LabelPeer> peer_;
    shell::Colour color_;
};

// Single-line entry with no length limit; all text selected when reached by the keyboard.
class TEdit : public TControl {
public:
    TEdit(std::string_view name, std::unique_ptr<shell::backend::EditPeer> peer);
    ~TEdit() override;

    std::string Text() const;
    void SetText(std::string_view text);

    shell::backend::EditPeer& peer() const { return *peer_; }

private:
    std::unique_ptr<shell::backend::EditPeer> peer_;
};

// Push button that clicks on the mouse, and on Space or Enter with no Shift, Ctrl or Alt.
class TButton : public TControl {
public:
    TButton(std::string_view name, std::unique_ptr<shell::backend::ButtonPeer> peer);
    ~TButton() override;

    std::string Caption() const;
    // Runs the click handler as a click by the user would.
    void Click();

    shell::backend::ButtonPeer& peer() const { return *peer_; }

private:
    std::unique_ptr<shell::backend::ButtonPeer> peer_;
};
