#include "markup.hpp"

#include <cstdio>
#include <string_view>

namespace shell::web {

namespace {

// The main window's element; its caption names it for screen readers.
constexpr std::string_view windowId = "Form1";

std::string pixels(int value)
{
    return std::to_string(value) + "px";
}

void setFont(Element& element, const FontDescription& font)
{
    element.style.emplace_back("font-family", "\"" + std::string(font.face) + "\"");
    element.style.emplace_back("font-size", pixels(font.height));
    element.style.emplace_back("color", cssColour(font.colour));
}

Element frameBox(std::string_view id, std::string_view label)
{
    return {"button",
            {{"id", std::string(id)},
             {"class", "box " + std::string(id)},
             {"type", "button"},
             {"tabindex", "-1"},
             {"aria-label", std::string(label)}},
            {},
            {},
            {}};
}

std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool isVoid(std::string_view tag)
{
    return tag == "input" || tag == "img";
}

const ControlDescription* promptOf(const FormDescription& form, std::string_view field)
{
    for (const ControlDescription& row : form.controls)
        if (row.promptFor == field)
            return &row;
    return nullptr;
}

}  // namespace

std::string cssColour(Colour colour)
{
    if (colour.systemWindowText)
        return "WindowText";
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

Element frameElement(const FormDescription& form)
{
    Element window{"div",
                   {{"id", std::string(windowId)},
                    {"class", "window"},
                    {"role", "group"},
                    {"aria-labelledby", std::string(windowId) + "-caption"},
                    {"data-left", std::to_string(form.left)},
                    {"data-top", std::to_string(form.top)},
                    {"data-width", std::to_string(form.width)},
                    {"data-height", std::to_string(form.height)}},
                   {{"left", pixels(form.left)},
                    {"top", pixels(form.top)},
                    {"width", pixels(form.width)},
                    {"height", pixels(form.height)}},
                   {},
                   {}};
    Element titleBar{"div", {{"class", "titlebar"}}, {}, {}, {}};
    // A bitmap: an SVG image costs the page's thread a document of its own to draw.
    titleBar.children.push_back({"img",
                                 {{"class", "icon"},
                                  {"src", "icons/kazcalc-16.png"},
                                  {"srcset", "icons/kazcalc-16.png 1x, icons/kazcalc-32.png 2x"},
                                  {"alt", ""}},
                                 {},
                                 {},
                                 {}});
    titleBar.children.push_back({"span",
                                 {{"id", std::string(windowId) + "-caption"}, {"class", "caption"}},
                                 {},
                                 std::string(form.caption),
                                 {}});
    titleBar.children.push_back(frameBox("minimise", "Жиыру"));
    titleBar.children.push_back(frameBox("maximise", "Жаю"));
    titleBar.children.push_back(frameBox("close", "Жабу"));
    window.children.push_back(std::move(titleBar));
    window.children.push_back(
        {"div", {{"id", "client"}, {"class", "client"}}, {{"background-color", cssColour(form.background)}}, {}, {}});
    for (const char* edge : {"n", "s", "e", "w", "ne", "nw", "se", "sw"})
        window.children.push_back(
            {"div", {{"class", "grip"}, {"data-edge", edge}, {"aria-hidden", "true"}}, {}, {}, {}});
    return window;
}

Element controlElement(const FormDescription& form, std::size_t index)
{
    const ControlDescription& row = form.controls[index];
    Element control;
    control.attributes.emplace_back("id", std::string(row.name));
    control.style = {{"left", pixels(row.left)}, {"top", pixels(row.top)}};
    if (row.kind != ControlKind::Label) {
        control.style.emplace_back("width", pixels(row.width));
        control.style.emplace_back("height", pixels(row.height));
    }
    setFont(control, row.font.value_or(form.windowFont));

    switch (row.kind) {
    case ControlKind::Label:
        control.tag = "div";
        control.attributes.emplace_back("class", "label");
        // The labels the program writes into are announced when their text changes.
        if (row.text.empty())
            control.attributes.emplace_back("aria-live", "polite");
        if (row.background.has_value())
            control.style.emplace_back("background-color", cssColour(*row.background));
        control.text = row.text;
        break;
    case ControlKind::Edit:
        control.tag = "input";
        control.attributes.emplace_back("class", "edit");
        control.attributes.emplace_back("type", "text");
        control.attributes.emplace_back("value", std::string(row.text));
        control.attributes.emplace_back("autocomplete", "off");
        control.attributes.emplace_back("spellcheck", "false");
        // Screen readers name the field by the label that prompts for it.
        if (const ControlDescription* prompt = promptOf(form, row.name))
            control.attributes.emplace_back("aria-labelledby", std::string(prompt->name));
        break;
    case ControlKind::Button:
        control.tag = "button";
        control.attributes.emplace_back("class", "button");
        control.attributes.emplace_back("type", "button");
        control.attributes.emplace_back("data-row", std::to_string(index));
        control.text = row.text;
        break;
    }
    if (row.tabOrder.has_value()) {
        control.attributes.emplace_back("tabindex", "0");
        control.attributes.emplace_back("data-tab", std::to_string(*row.tabOrder));
    }
    return control;
}

Element windowElement(const FormDescription& form)
{
    Element window = frameElement(form);
    for (Element& part : window.children)
        if (!part.attributes.empty() && part.attributes.front() == std::pair<std::string, std::string>{"id", "client"})
            for (std::size_t row = 0; row < form.controls.size(); ++row)
                part.children.push_back(controlElement(form, row));
    return window;
}

std::string html(const Element& element)
{
    std::string out = "<" + element.tag;
    for (const auto& [name, value] : element.attributes)
        out += " " + name + "=\"" + escaped(value) + "\"";
    out += ">";
    if (isVoid(element.tag))
        return out;
    out += escaped(element.text);
    for (const Element& child : element.children)
        out += html(child);
    return out + "</" + element.tag + ">";
}

std::string css(const Element& element)
{
    std::string out;
    if (!element.style.empty())
        for (const auto& [name, value] : element.attributes)
            if (name == "id") {
                out += "#" + value + "{";
                for (const auto& [property, setting] : element.style)
                    out += property + ":" + setting + ";";
                out += "}\n";
            }
    for (const Element& child : element.children)
        out += css(child);
    return out;
}

}  // namespace shell::web
