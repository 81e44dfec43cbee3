// The browser backend: the window and its controls are elements of the page (the page's own,
// written in by the build, or made here from the same description), changed through embind's
// emscripten::val; the page's window manager (desktop.js) gives the frame its behaviour, keeps
// the keyboard rules and shows the modal boxes. Texts cross as UTF-8 std::string.
#include <emscripten.h>
#include <emscripten/val.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend.hpp"
#include "markup.hpp"

namespace shell::web {

namespace {

using emscripten::val;

val desktop()
{
    return val::global("kazcalcDesktop");
}

val document()
{
    return val::global("document");
}

// Makes the page element that `element` describes, with its children.
val made(const Element& element)
{
    val node = document().call<val>("createElement", element.tag);
    for (const auto& [name, value] : element.attributes)
        node.call<void>("setAttribute", name, value);
    val style = node["style"];
    for (const auto& [property, value] : element.style)
        style.call<void>("setProperty", property, value);
    if (!element.text.empty())
        node.set("textContent", element.text);
    for (const Element& child : element.children)
        node.call<void>("appendChild", made(child));
    return node;
}

// The page's element of that id, or null.
val byId(const std::string& id)
{
    return document().call<val>("getElementById", id);
}

class Form;
Form* currentForm = nullptr;  // the window whose buttons the page's clicks reach

// The modal input dialog: the page shows it and the program waits here (through Asyncify)
// until it is closed. The answer comes back in memory the program frees.
EM_ASYNC_JS(char*, askInput, (const char* caption, const char* prompt, const char* defaultText), {
    const answer =
        await kazcalcDesktop.inputBox(UTF8ToString(caption), UTF8ToString(prompt), UTF8ToString(defaultText));
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});

// What the three kinds share: the element, its text and its place.
class Control : public virtual backend::ControlPeer {
public:
    Control(val element, std::string text) : element_(std::move(element)), text_(std::move(text)) {}

    const val& element() const { return element_; }
    val& element() { return element_; }

    std::string text() const override { return text_; }

    void setText(std::string_view text) override
    {
        text_ = text;
        element_.set("textContent", text_);
    }

    Bounds bounds() const override
    {
        return {element_["offsetLeft"].as<int>(), element_["offsetTop"].as<int>(), element_["offsetWidth"].as<int>(),
                element_["offsetHeight"].as<int>()};
    }

private:
    val element_;
    std::string text_;
};

class Label final : public Control, public backend::LabelPeer {
public:
    using Control::Control;

    void setBackground(Colour colour) override { element()["style"].set("backgroundColor", cssColour(colour)); }
};

// The field's text is its value, which the user changes.
class Edit final : public Control, public backend::EditPeer {
public:
    using Control::Control;

    std::string text() const override { return element()["value"].as<std::string>(); }
    void setText(std::string_view text) override { element().set("value", std::string(text)); }
};

class Button final : public Control, public backend::ButtonPeer {
public:
    Button(val element, std::string text, std::function<void()> onClick)
        : Control(std::move(element), std::move(text)),
          onClick_(std::move(onClick))
    {
    }

    void click() override
    {
        if (onClick_)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

// The window: the page's own when the page was built with it (the program takes over its
// elements, and whatever the user already typed), else made here from the description.
class Form final : public backend::FormPeer {
public:
    explicit Form(const FormDescription& description) : description_(description)
    {
        if (byId("Form1").isNull())
            desktop().call<val>("desktopArea").call<void>("appendChild", made(frameElement(description)));
        client_ = byId("client");
        desktop().call<void>("adoptWindow");
        currentForm = this;
    }

    ~Form() override
    {
        if (currentForm == this)
            currentForm = nullptr;
        desktop().call<void>("removeWindow");
    }

    std::unique_ptr<backend::LabelPeer> addLabel(const ControlDescription& row) override
    {
        return std::make_unique<Label>(element(row), std::string(row.text));
    }

    std::unique_ptr<backend::EditPeer> addEdit(const ControlDescription& row) override
    {
        return std::make_unique<Edit>(element(row), std::string(row.text));
    }

    std::unique_ptr<backend::ButtonPeer> addButton(const ControlDescription& row,
                                                   std::function<void()> onClick) override
    {
        if (onClick)
            clicks_.emplace_back(index(row), onClick);
        return std::make_unique<Button>(element(row), std::string(row.text), std::move(onClick));
    }

    void finish(std::span<backend::ControlPeer* const> tabOrder,
                std::span<const std::pair<backend::LabelPeer*, backend::EditPeer*>>) override
    {
        // The prompts already name their fields (aria-labelledby, from the description).
        val order = val::array();
        for (backend::ControlPeer* peer : tabOrder)
            order.call<void>("push", dynamic_cast<Control&>(*peer).element());
        desktop().call<void>("finishWindow", order);
    }

    void close() override { desktop().call<void>("closeWindow"); }

    void click(std::size_t row) const
    {
        for (const auto& [index, handler] : clicks_)
            if (index == row)
                handler();
    }

private:
    std::size_t index(const ControlDescription& row) const
    {
        return static_cast<std::size_t>(&row - description_.controls.data());
    }

    // The row's element of the page, or one made from the row and added to the client area.
    val element(const ControlDescription& row) const
    {
        val element = byId(std::string(row.name));
        if (element.isNull()) {
            element = made(controlElement(description_, index(row)));
            client_.call<void>("appendChild", element);
        }
        return element;
    }

    const FormDescription& description_;
    val client_ = val::undefined();
    std::vector<std::pair<std::size_t, std::function<void()>>> clicks_;
};

}  // namespace

// The page runs a button's click handler here, by the button's row in the window's table.
extern "C" EMSCRIPTEN_KEEPALIVE void kazcalc_web_click(int row)
{
    try {
        if (currentForm != nullptr && row >= 0)
            currentForm->click(static_cast<std::size_t>(row));
    } catch (...) {
        // The handler reports its own errors; nothing may reach the browser's event loop.
        std::fputs("A click could not be handled\n", stderr);
    }
}

namespace {

class Platform final : public backend::Platform {
public:
    std::string programFile() const override { return desktop().call<std::string>("programFile"); }
    std::string_view pathSeparators() const override { return "/"; }

    std::string lowerCase(std::string_view text) const override
    {
        return val(std::string(text)).call<std::string>("toLowerCase");
    }

    void setProgramTitle(const std::string& title) override { desktop().call<void>("setTitle", title); }

    std::string localeDecimalSeparator() const override { return desktop().call<std::string>("decimalSeparator"); }

    std::unique_ptr<backend::FormPeer> createForm(const FormDescription& description) override
    {
        return std::make_unique<Form>(description);
    }

    // The page's own event loop runs the program from here on: main's frame, and with it the
    // application object and its window, stays alive while the page lives.
    void run(backend::FormPeer&) override
    {
        desktop().call<void>("showWindow");
        emscripten_exit_with_live_runtime();
    }

    void quit() override { desktop().call<void>("endProgram"); }

    void showErrorBox(const std::string& caption, const std::string& shown, const std::string& whole) override
    {
        desktop().call<void>("errorBox", caption, shown, shown == whole ? std::string() : whole);
    }

    std::string inputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) override
    {
        const std::unique_ptr<char, decltype(&std::free)> answer(
            askInput(caption.c_str(), prompt.c_str(), defaultText.c_str()), &std::free);
        return answer != nullptr ? std::string(answer.get()) : defaultText;
    }
};

}  // namespace

}  // namespace shell::web

namespace shell::backend {

std::unique_ptr<Platform> startPlatform(int, char*[])
{
    return std::make_unique<web::Platform>();
}

}  // namespace shell::backend
