// The controls' peers: each holds its element of the page. A button's element carries its
// peer, so that a click in the page reaches it directly (kazcalc_web_click).
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>

#include "backend.hpp"

namespace shell::web {

// What the three kinds share: the element, its text and its place.
class Control : public virtual backend::ControlPeer {
public:
    Control(emscripten::val element, std::string text);

    std::string text() const override;
    void setText(std::string_view text) override;
    Bounds bounds() const override;

protected:
    emscripten::val& element() { return element_; }
    const emscripten::val& element() const { return element_; }

private:
    emscripten::val element_;
    std::string text_;
};

class Label final : public Control, public backend::LabelPeer {
public:
    using Control::Control;
    void setBackground(Colour colour) override;
};

// The field's text is its value, which the user changes.
class Edit final : public Control, public backend::EditPeer {
public:
    using Control::Control;
    std::string text() const override;
    void setText(std::string_view text) override;
};

class Button final : public Control, public backend::ButtonPeer {
public:
    Button(emscripten::val element, std::string text, std::function<void()> onClick);
    ~Button() override;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    void click() override;

private:
    std::function<void()> onClick_;
};

}  // namespace shell::web
