#include "form_window.hpp"

#include <string>

#include "controls.hpp"
#include "markup.hpp"
#include "page.hpp"

namespace shell::web {

namespace {

emscripten::val controlElement(const ControlDescription& row)
{
    return byId(row.name);
}

}  // namespace

// The page's window takes over with whatever the user already typed; a page without it gets
// the whole window, its controls included, at once.
FormWindow::FormWindow(const FormDescription& description)
{
    if (byId(windowId).isNull())
        byId(desktopId).call<void>("appendChild", made(windowElement(description)));
    desktop().call<void>("adoptWindow");
}

FormWindow::~FormWindow()
{
    desktop().call<void>("removeWindow");
}

std::unique_ptr<backend::LabelPeer> FormWindow::addLabel(const ControlDescription& row)
{
    return std::make_unique<Label>(controlElement(row), std::string(row.text));
}

std::unique_ptr<backend::EditPeer> FormWindow::addEdit(const ControlDescription& row)
{
    return std::make_unique<Edit>(controlElement(row), std::string(row.text));
}

std::unique_ptr<backend::ButtonPeer> FormWindow::addButton(const ControlDescription& row, std::function<void()> onClick)
{
    return std::make_unique<Button>(controlElement(row), std::string(row.text), std::move(onClick));
}

// The elements already carry both: the tab order (data-tab) and the prompts (aria-labelledby)
// come from the same description.
void FormWindow::finish(std::span<backend::ControlPeer* const>,
                        std::span<const std::pair<backend::LabelPeer*, backend::EditPeer*>>)
{
}

void FormWindow::close()
{
    desktop().call<void>("endProgram");
}

}  // namespace shell::web
