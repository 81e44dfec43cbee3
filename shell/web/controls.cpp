#include "controls.hpp"

#include <emscripten.h>

#include <utility>

#include "form_window.hpp"
#include "markup.hpp"
#include "page.hpp"

namespace shell::web {

using emscripten::val;

Control::Control(FormWindow& form, val element, std::string text)
    : form_(form),
      element_(std::move(element)),
      text_(std::move(text))
{
    form_.controls().add(*this);
}

Control::~Control()
{
    form_.controls().remove(*this);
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

Button::Button(FormWindow& form, val element, std::string text, std::function<void()> onClick)
    : Control(form, std::move(element), std::move(text)),
      onClick_(std::move(onClick))
{
    form.buttons().add(*this);
}

Button::~Button()
{
    form().buttons().remove(*this);
}

void Button::click()
{
    if (onClick_)
        onClick_();
}

}  // namespace shell::web

// The page runs a click here; the button it is for is the element the page script names,
// found on the rosters of the forms alive. A click on an element no form has (a window since
// removed) does nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void kazcalc_web_click()
{
    try {
        if (shell::web::Button* button =
                shell::web::FormWindow::buttonOf(shell::web::desktop().call<emscripten::val>("clickedButton")))
            button->click();
    } catch (...) {
        // Nothing may reach the browser's event loop.
        shell::backend::reportEscapedError();
    }
}
