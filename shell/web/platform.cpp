// The browser backend: the window's controls are elements of the page, made and changed
// through embind's emscripten::val; the page's window manager (desktop.js) draws the frame,
// keeps the keyboard rules and shows the modal boxes. Texts cross as UTF-8 std::string.
#include <emscripten.h>
#include <emscripten/val.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "backend.hpp"

namespace shell::web {

namespace {

using emscripten::val;

val desktop()
{
    return val::global("kazcalcDesktop");
}

val createElement(const char* tag)
{
    return val::global("document").call<val>("createElement", std::string(tag));
}

std::string pixels(int value)
{
    return std::to_string(value) + "px";
}

std::string cssColour(Colour colour)
{
    if (colour.systemWindowText)
        return "WindowText";
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// A font's line: the page ships metric-compatible faces under the described names
// (kazcalc.css); a line of text is as high as the face's ascent and descent together, as
// on the desktop.
void setFont(val style, const FontDescription& font)
{
    style.set("fontFamily", "\"" + std::string(font.face) + "\"");
    style.set("fontSize", pixels(font.height));
    style.set("color", cssColour(font.colour));
}

// Click handlers by the key their button carries in the page.
std::map<int, std::function<void()>>& clickHandlers()
{
    static std::map<int, std::function<void()>> handlers;
    return handlers;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kazcalc_web_click(int key)
{
    try {
        const auto handler = clickHandlers().find(key);
        if (handler != clickHandlers().end())
            handler->second();
    } catch (...) {
        // The handler reports its own errors; nothing may reach the browser's event loop.
        std::fputs("A click could not be handled\n", stderr);
    }
}

namespace {

// The modal input dialog: the page shows it and the program waits here (through Asyncify)
// until it is closed. The answer comes back in memory the program frees.
EM_ASYNC_JS(char*, askInput, (const char* caption, const char* prompt, const char* defaultText), {
    const answer = await kazcalcDesktop.inputBox(UTF8ToString(caption), UTF8ToString(prompt),
                                                 UTF8ToString(defaultText));
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});

class Control final : public backend::ControlPeer {
public:
    Control(val element, ControlKind kind, std::string text)
        : element_(std::move(element)), kind_(kind), text_(std::move(text))
    {
    }

    ~Control() override
    {
        if (clickKey_ != 0)
            clickHandlers().erase(clickKey_);
    }

    void setClick(std::function<void()> onClick)
    {
        static int lastKey = 0;
        clickKey_ = ++lastKey;
        clickHandlers().emplace(clickKey_, onClick);
        onClick_ = std::move(onClick);
        desktop().call<void>("addButton", element_, clickKey_);
    }

    const val& element() const { return element_; }

    std::string text() const override
    {
        if (kind_ == ControlKind::Edit)
            return element_["value"].as<std::string>();
        return text_;
    }

    void setText(std::string_view text) override
    {
        text_ = text;
        element_.set(kind_ == ControlKind::Edit ? "value" : "textContent", text_);
    }

    void setBackground(Colour colour) override
    {
        element_["style"].set("backgroundColor", cssColour(colour));
    }

    void click() override
    {
        if (onClick_)
            onClick_();
    }

    Bounds bounds() const override
    {
        return {element_["offsetLeft"].as<int>(), element_["offsetTop"].as<int>(),
                element_["offsetWidth"].as<int>(), element_["offsetHeight"].as<int>()};
    }

private:
    val element_;
    ControlKind kind_;
    std::string text_;
    std::function<void()> onClick_;
    int clickKey_ = 0;
};

class Form final : public backend::FormPeer {
public:
    explicit Form(const FormDescription& description) : windowFont_(description.windowFont)
    {
        val window = val::object();
        window.set("caption", std::string(description.caption));
        window.set("left", description.left);
        window.set("top", description.top);
        window.set("width", description.width);
        window.set("height", description.height);
        window.set("background", cssColour(description.background));
        client_ = desktop().call<val>("createWindow", window);
    }

    ~Form() override { desktop().call<void>("removeWindow"); }

    std::unique_ptr<backend::ControlPeer> addControl(const ControlDescription& row,
                                                     std::function<void()> onClick) override
    {
        val element = createElement(row.kind == ControlKind::Label  ? "div"
                                    : row.kind == ControlKind::Edit ? "input"
                                                                    : "button");
        element.set("id", std::string(row.name));
        val style = element["style"];
        style.set("left", pixels(row.left));
        style.set("top", pixels(row.top));
        setFont(style, row.font.value_or(windowFont_));

        switch (row.kind) {
        case ControlKind::Label:
            element.set("className", std::string("label"));
            element.set("textContent", std::string(row.text));
            if (row.background.has_value())
                style.set("backgroundColor", cssColour(*row.background));
            // The labels the program writes into are announced when their text changes.
            if (row.text.empty())
                element.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
            break;
        case ControlKind::Edit:
            element.set("className", std::string("edit"));
            element.set("type", std::string("text"));
            element.set("value", std::string(row.text));
            element.set("autocomplete", std::string("off"));
            element.set("spellcheck", false);
            break;
        case ControlKind::Button:
            element.set("className", std::string("button"));
            element.set("type", std::string("button"));
            element.set("textContent", std::string(row.text));
            break;
        }
        if (row.kind != ControlKind::Label) {
            style.set("width", pixels(row.width));
            style.set("height", pixels(row.height));
        }
        client_.call<void>("appendChild", element);

        auto control = std::make_unique<Control>(element, row.kind, std::string(row.text));
        if (onClick)
            control->setClick(std::move(onClick));
        return control;
    }

    void finish(std::span<backend::ControlPeer* const> tabOrder,
                std::span<const std::pair<backend::ControlPeer*, backend::ControlPeer*>> promptsForFields) override
    {
        val order = val::array();
        for (backend::ControlPeer* peer : tabOrder)
            order.call<void>("push", static_cast<Control*>(peer)->element());
        for (const auto& [prompt, field] : promptsForFields)
            static_cast<Control*>(field)->element().call<void>(
                "setAttribute", std::string("aria-labelledby"),
                static_cast<Control*>(prompt)->element()["id"].as<std::string>());
        desktop().call<void>("finishWindow", order);
    }

    void close() override { desktop().call<void>("closeWindow"); }

private:
    FontDescription windowFont_;
    val client_ = val::undefined();
};

class Platform final : public backend::Platform {
public:
    std::string programFile() const override { return desktop().call<std::string>("programFile"); }
    std::string_view pathSeparators() const override { return "/"; }

    std::string lowerCase(std::string_view text) const override
    {
        return val(std::string(text)).call<std::string>("toLowerCase");
    }

    void setProgramTitle(const std::string& title) override { desktop().call<void>("setTitle", title); }

    std::string localeDecimalSeparator() const override
    {
        return desktop().call<std::string>("decimalSeparator");
    }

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

    std::string inputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override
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
