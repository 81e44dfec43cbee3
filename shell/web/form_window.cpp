#include "form_window.hpp"

#include <string>

#include "controls.hpp"
#include "markup.hpp"
#include "page.hpp"

namespace shell::web {

namespace {

using emscripten::val;

val controlElement(const ControlDescription& row)
{
    return byId(row.name);
}

backend::Roster<FormWindow>& liveForms()
{
    static backend::Roster<FormWindow> forms;
    return forms;
}

}  // namespace

// The page's window takes over with whatever the user already typed; a page without it gets
// the whole window, its controls included, at once.
FormWindow::FormWindow(const FormDescription& description)
{
    if (byId(windowId).isNull())
        byId(desktopId).call<void>("appendChild", made(windowElement(description)));
    desktop().call<void>("adoptWindow");
    liveForms().add(*this);
}

FormWindow::~FormWindow()
{
    liveForms().remove(*this);
    desktop().call<void>("removeWindow");
}

std::unique_ptr<backend::LabelPeer> FormWindow::addLabel(const ControlDescription& row)
{
    return std::make_unique<Label>(*this, controlElement(row), std::string(row.text));
}

std::unique_ptr<backend::EditPeer> FormWindow::addEdit(const ControlDescription& row)
{
    return std::make_unique<Edit>(*this, controlElement(row), std::string(row.text));
}

std::unique_ptr<backend::ButtonPeer> FormWindow::addButton(const ControlDescription& row, std::function<void()> onClick)
{
    return std::make_unique<Button>(*this, controlElement(row), std::string(row.text), std::move(onClick));
}

// The page's keyboard takes the form's tab order from here on (before, the page's own window
// goes by the order its elements carry, written from the same description), and each field
// is named by the label that prompts for it.
void FormWindow::finish(std::span<backend::ControlPeer* const> tabOrder,
                        std::span<const std::pair<backend::LabelPeer*, backend::EditPeer*>> promptsForFields)
{
    val ordered = val::array();
    for (const backend::ControlPeer* peer : tabOrder)
        ordered.call<void>("push", elementOf(*peer));
    for (const auto& [prompt, field] : promptsForFields)
        elementOf(*field).call<void>("setAttribute", std::string("aria-labelledby"), elementOf(*prompt)["id"]);
    desktop().call<void>("arrangeWindow", ordered);
}

void FormWindow::close()
{
    desktop().call<void>("endProgram");
}

void FormWindow::show()
{
    desktop().call<void>("showWindow");
}

const backend::Roster<FormWindow>& FormWindow::alive()
{
    return liveForms();
}

Button* FormWindow::buttonOf(const val& element)
{
    for (const FormWindow* form : liveForms())
        if (Button* button =
                form->buttons_.findIf([&](const Button& b) { return b.element().strictlyEquals(element); }))
            return button;
    return nullptr;
}

const val& FormWindow::elementOf(const backend::ControlPeer& peer) const
{
    return controls_.of(peer).element();
}

}  // namespace shell::web
