#include "shell/form.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

#include "backend.hpp"
#include "shell/application.hpp"

namespace {

// The one place where click handlers run: whatever they throw goes to the application's
// error handling here and never reaches the platform's event loop or window procedure.
void dispatch(const TForm::Handler& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        shell::backend::reportEscapedError();
    }
}

shell::backend::Platform& platform()
{
    TApplication* application = TApplication::instance();
    if (application == nullptr)
        throw std::logic_error("a window needs the application object");
    return application->platform();
}

// Each row's neutral control, owning the peer the backend makes for it.
struct ControlMaker {
    shell::backend::FormPeer& form;
    const shell::FormDescription& description;
    std::function<void()> onClick;

    std::unique_ptr<TControl> label(const shell::ControlDescription& row) const
    {
        return std::make_unique<TLabel>(row.name, form.addLabel(row), row.background.value_or(description.background));
    }

    std::unique_ptr<TControl> edit(const shell::ControlDescription& row) const
    {
        return std::make_unique<TEdit>(row.name, form.addEdit(row));
    }

    std::unique_ptr<TControl> button(const shell::ControlDescription& row)
    {
        return std::make_unique<TButton>(row.name, form.addButton(row, std::move(onClick)));
    }
};

}  // namespace

void shell::backend::reportEscapedError() noexcept
{
    // Reporting can itself throw, for instance while the error box is built; an exception leaving
    // this noexcept function would end the program.
    try {
        if (TApplication* application = TApplication::instance()) {
            application->HandleException(std::current_exception());
            return;
        }
        std::fputs("An error reached the event loop with no application to report it\n", stderr);
    } catch (...) {
        std::fputs("An error could not be reported\n", stderr);
    }
}

TForm::TForm(const shell::FormDescription& description, std::initializer_list<HandlerBinding> handlers)
    : description_(description),
      peer_(platform().createForm(description))
{
    for (const shell::ControlDescription& row : description.controls) {
        std::function<void()> onClick;
        if (!row.onClick.empty()) {
            const auto binding = std::find_if(handlers.begin(), handlers.end(),
                                              [&](const HandlerBinding& h) { return h.name == row.onClick; });
            if (binding == handlers.end() || row.kind != shell::ControlKind::Button)
                throw std::logic_error("no click handler named " + std::string(row.onClick) + " for " +
                                       std::string(row.name));
            onClick = [handler = binding->handler] { dispatch(handler); };
        }
        controls_.push_back(shell::makeByKind(row, ControlMaker{*peer_, description, std::move(onClick)}));
    }

    // Tab order and the first focus follow the described tab order.
    std::vector<const shell::ControlDescription*> ordered;
    for (const shell::ControlDescription& row : description.controls)
        if (row.tabOrder.has_value())
            ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return *a->tabOrder < *b->tabOrder; });
    std::vector<shell::backend::ControlPeer*> tabOrder;
    for (const shell::ControlDescription* row : ordered)
        tabOrder.push_back(&control<TControl>(row->name).peer());

    // Screen readers announce an entry field with the label that prompts for it.
    std::vector<std::pair<shell::backend::LabelPeer*, shell::backend::EditPeer*>> prompts;
    for (const shell::ControlDescription& row : description.controls)
        if (!row.promptFor.empty())
            prompts.emplace_back(&control<TLabel>(row.name).peer(), &control<TEdit>(row.promptFor).peer());

    peer_->finish(tabOrder, prompts);
}

TForm::~TForm()
{
    // The controls' handles go before the window that holds them.
    controls_.clear();
}

void TForm::Close()
{
    peer_->close();
}
