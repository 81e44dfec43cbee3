#include "controls.hpp"

#include <emscripten.h>

#include <cstdint>
#include <utility>

#include "markup.hpp"

namespace shell::web {

namespace {

using emscripten::val;

// The property of a button's element that holds its peer for the page script.
constexpr const char* peerProperty = "kazcalcButton";

}  // namespace

Control::Control(val element, std::string text) : element_(std::move(element)), text_(std::move(text))
{
}

std::string Control::text() const
{
    return text_;
}

void Control::setText(std::string_view text)
{
    text_ = text;
    element_.set("textContent", text_);
}

Bounds Control::bounds() const
{
    return {element_["offsetLeft"].as<int>(), element_["offsetTop"].as<int>(), element_["offsetWidth"].as<int>(),
            element_["offsetHeight"].as<int>()};
}

void Label::setBackground(Colour colour)
{
    element()["style"].set("backgroundColor", cssColour(colour));
}

std::string Edit::text() const
{
    return element()["value"].as<std::string>();
}

void Edit::setText(std::string_view text)
{
    element().set("value", std::string(text));
}

Button::Button(val element, std::string text, std::function<void()> onClick)
    : Control(std::move(element), std::move(text)),
      onClick_(std::move(onClick))
{
    this->element().set(peerProperty, reinterpret_cast<std::uintptr_t>(this));
}

Button::~Button()
{
    element().delete_(peerProperty);
}

void Button::click()
{
    if (onClick_)
        onClick_();
}

}  // namespace shell::web

// The page runs a button's click here, with the peer its element carries.
extern "C" EMSCRIPTEN_KEEPALIVE void kazcalc_web_click(std::uintptr_t button)
{
    try {
        if (button != 0)
            reinterpret_cast<shell::web::Button*>(button)->click();
    } catch (...) {
        // Nothing may reach the browser's event loop.
        shell::backend::reportEscapedError();
    }
}
