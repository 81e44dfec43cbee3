// The controls' peers: each holds its element of the page and stands on its form's rosters
// while it lives, so that a click in the page finds its button by the element clicked.
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>

#include "backend.hpp"

namespace shell::web {

class FormWindow;

// What the three kinds share: the element, its text and its place.
class Control : public virtual backend::ControlPeer {
public:
    Control(FormWindow& form, emscripten::val element, std::string text);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string text() const override;
    void setText(std::string_view text) override;
    Bounds bounds() const override;

    emscripten::val& element() { return element_; }
    const emscripten::val& element() const { return element_; }

protected:
    FormWindow& form() const { return form_; }

private:
    FormWindow& form_;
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
    Button(FormWindow& form, emscripten::val element, std::string text, std::function<void()> onClick);
    ~Button() override;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    void click() override;

private:
    std::function<void()> onClick_;
};

}  // namespace shell::web
