#include "markup.hpp"

#include <cstdio>
#include <string_view>

#include "shell/inputbox.hpp"
#include "shell/rules.hpp"

namespace shell::web {

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// The title bar's boxes, named for screen readers; the maximise box names its other state too.
constexpr std::string_view minimiseName = "Жиыру";
constexpr std::string_view maximiseName = "Жаю";
constexpr std::string_view restoreName = "Қалпына келтіру";
constexpr std::string_view closeName = "Жабу";

// The program's small icon; bitmaps, as an SVG image costs the page's thread a document of its
// own to draw.
constexpr std::string_view icon16 = "icons/kazcalc-16.png";
constexpr std::string_view icon32 = "icons/kazcalc-32.png";

std::string pixels(int value)
{
    return std::to_string(value) + "px";
}

Element element(std::string tag, Attributes attributes, std::string text = {}, std::vector<Element> children = {})
{
    return {std::move(tag), std::move(attributes), {}, std::move(text), std::move(children)};
}

void setFont(Element& element, const FontDescription& font)
{
    element.style.emplace_back("font-family", "\"" + std::string(font.face) + "\"");
    element.style.emplace_back("font-size", pixels(font.height));
    element.style.emplace_back("color", cssColour(font.colour));
}

Element icon()
{
    return element("img", {{"class", "icon"},
                           {"src", std::string(icon16)},
                           {"srcset", std::string(icon16) + " 1x, " + std::string(icon32) + " 2x"},
                           {"alt", ""}});
}

// A box of the title bar; `kind` is its class and, in the window, its id.
Element frameBox(std::string_view kind, std::string_view name, bool withId)
{
    Attributes attributes;
    if (withId)
        attributes.emplace_back("id", std::string(kind));
    attributes.insert(attributes.end(), {{"class", "box " + std::string(kind)},
                                         {"type", "button"},
                                         {"tabindex", "-1"},
                                         {"aria-label", std::string(name)}});
    return element("button", std::move(attributes));
}

// A title bar with the icon and the caption (id `captionId`) before `boxes`.
Element titleBar(std::string_view captionId, std::string_view caption, std::vector<Element> boxes)
{
    std::vector<Element> children{
        icon(), element("span", {{"id", std::string(captionId)}, {"class", "caption"}}, std::string(caption))};
    for (Element& box : boxes)
        children.push_back(std::move(box));
    return element("div", {{"class", "titlebar"}}, {}, std::move(children));
}

Element frameElement(const FormDescription& form)
{
    const std::string id(windowId);
    Element window = element("div", {{"id", id},
                                     {"class", "window"},
                                     {"role", "group"},
                                     {"aria-labelledby", id + "-caption"},
                                     {"data-left", std::to_string(form.left)},
                                     {"data-top", std::to_string(form.top)},
                                     {"data-width", std::to_string(form.width)},
                                     {"data-height", std::to_string(form.height)}});
    // Placed from the first frame as the page script places it (nearer the corner in a smaller
    // desktop, scaled to the width of a narrower one), so that nothing moves when the script
    // takes over. A browser without typed arithmetic drops the scale and waits for the script.
    const auto within = [](int place, int size) {
        return "max(0px, min(" + pixels(place) + ", 100% - " + pixels(size) + "))";
    };
    window.style = {{"left", within(form.left, form.width)},
                    {"top", within(form.top, form.height)},
                    {"width", pixels(form.width)},
                    {"height", pixels(form.height)},
                    {"transform", "scale(min(1, 100vw / " + pixels(form.width) + "))"}};
    Element maximise = frameBox("maximise", maximiseName, true);
    maximise.attributes.emplace_back("data-name", std::string(maximiseName));
    maximise.attributes.emplace_back("data-name-maximised", std::string(restoreName));
    std::vector<Element> boxes;
    boxes.push_back(frameBox("minimise", minimiseName, true));
    boxes.push_back(std::move(maximise));
    boxes.push_back(frameBox("close", closeName, true));
    window.children.push_back(titleBar(id + "-caption", form.caption, std::move(boxes)));
    Element client = element("div", {{"id", "client"}, {"class", "client"}});
    client.style.emplace_back("background-color", cssColour(form.background));
    window.children.push_back(std::move(client));
    for (const char* edge : {"n", "s", "e", "w", "ne", "nw", "se", "sw"})
        window.children.push_back(element("div", {{"class", "grip"}, {"data-edge", edge}, {"aria-hidden", "true"}}));
    return window;
}

const ControlDescription* promptOf(const FormDescription& form, std::string_view field)
{
    for (const ControlDescription& row : form.controls)
        if (row.promptFor == field)
            return &row;
    return nullptr;
}

// The element of each kind of control, named by its id. The kinds differ in tag, class and a
// few attributes, and share place, font and tab order (`placed`).
struct ControlMarkup {
    const FormDescription& form;

    Element label(const ControlDescription& row) const
    {
        Element control = placed(row, "div", "label");
        // The labels the program writes into are announced when their text changes.
        if (row.text.empty())
            control.attributes.emplace_back("aria-live", "polite");
        if (row.background.has_value())
            control.style.emplace_back("background-color", cssColour(*row.background));
        control.text = row.text;
        return control;
    }

    Element edit(const ControlDescription& row) const
    {
        Element control = placed(row, "input", "edit");
        control.attributes.emplace_back("type", "text");
        control.attributes.emplace_back("value", std::string(row.text));
        control.attributes.emplace_back("autocomplete", "off");
        control.attributes.emplace_back("spellcheck", "false");
        // Screen readers name the field by the label that prompts for it.
        if (const ControlDescription* prompt = promptOf(form, row.name))
            control.attributes.emplace_back("aria-labelledby", std::string(prompt->name));
        sized(control, row);
        tabStop(control, row);
        return control;
    }

    Element button(const ControlDescription& row) const
    {
        Element control = placed(row, "button", "button");
        control.attributes.emplace_back("type", "button");
        control.text = row.text;
        sized(control, row);
        tabStop(control, row);
        return control;
    }

    Element placed(const ControlDescription& row, std::string tag, std::string className) const
    {
        Element control = element(std::move(tag), {{"id", std::string(row.name)}, {"class", std::move(className)}});
        control.style = {{"left", pixels(row.left)}, {"top", pixels(row.top)}};
        setFont(control, row.font.value_or(form.windowFont));
        return control;
    }

    // A label sizes itself to its text; the others take the described size.
    static void sized(Element& control, const ControlDescription& row)
    {
        control.style.emplace_back("width", pixels(row.width));
        control.style.emplace_back("height", pixels(row.height));
    }

    // The page script's tab order: the fields and buttons by this number.
    static void tabStop(Element& control, const ControlDescription& row)
    {
        if (row.tabOrder.has_value()) {
            control.attributes.emplace_back("tabindex", "0");
            control.attributes.emplace_back("data-tab", std::to_string(*row.tabOrder));
        }
    }
};

// A modal box: its frame with the caption the page script fills in and the close box, then
// `body`. A box's buttons close it with their value as its answer.
Element boxElement(std::string_view id, Attributes attributes, std::vector<Element> body)
{
    const std::string captionId = std::string(id) + "-caption";
    Attributes all{{"id", std::string(id)}, {"class", "box-dialog " + std::string(id)}, {"aria-labelledby", captionId}};
    all.insert(all.end(), attributes.begin(), attributes.end());
    std::vector<Element> children;
    children.push_back(titleBar(captionId, {}, [] {
        std::vector<Element> boxes;
        boxes.push_back(frameBox("close", closeName, false));
        return boxes;
    }()));
    for (Element& part : body)
        children.push_back(std::move(part));
    return element("dialog", std::move(all), {}, std::move(children));
}

Element boxButton(std::string_view id, std::string_view value, std::string_view text, bool isDefault)
{
    return element("button",
                   {{"id", std::string(id)},
                    {"type", "button"},
                    {"class", isDefault ? "button default" : "button"},
                    {"value", std::string(value)}},
                   std::string(text));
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
    return tag == "input" || tag == "img" || tag == "link";
}

// A template, named for the page script by the job of its content.
Element templateOf(std::string_view name, Element content)
{
    return element("template", {{"data-template", std::string(name)}}, {}, {std::move(content)});
}

// The desktop: the page's area in which the window stands, named `name` when not empty.
Element desktopElement(std::string_view name)
{
    Element desktop = element("main", {{"id", std::string(desktopId)}, {"class", "desktop"}});
    if (!name.empty())
        desktop.attributes.emplace_back("aria-label", std::string(name));
    return desktop;
}

// The strip below the desktop with the program's button, named `title`.
Element taskBarElement(std::string_view title)
{
    return element("footer", {{"id", "taskbar"}, {"class", "taskbar"}}, {},
                   {element("button",
                            {{"id", "taskbutton"},
                             {"class", "taskbutton"},
                             {"type", "button"},
                             {"tabindex", "-1"},
                             {"aria-label", std::string(title)}},
                            {}, {icon(), element("span", {{"class", "title"}}, std::string(title))})});
}

// The templates of the modal boxes and of what the desktop shows once the program has ended.
std::vector<Element> templateElements()
{
    // The error box: the stop icon and the message, "OK", and the whole message in the details
    // when the message shows shortened (the page script removes them otherwise).
    Element errorBox =
        boxElement("errorbox", {{"role", "alertdialog"}, {"aria-describedby", "errortext"}},
                   {element("div", {{"class", "body"}}, {},
                            {element("span", {{"class", "stop-icon"}, {"aria-hidden", "true"}}),
                             element("p", {{"id", "errortext"}, {"class", "message"}})}),
                    element("div", {{"class", "buttons"}}, {},
                            {boxButton("errorok", "ok", okCaption, true),
                             element("details", {{"id", "errordetails"}, {"class", "whole"}}, {},
                                     {element("summary", {}, "Толық мәтін"),
                                      element("pre", {{"id", "errorwhole"}, {"class", "whole-text"}})})})});
    // The input dialog: the prompt above the field, "OK" and "Cancel".
    Element inputBox =
        boxElement("inputbox", {},
                   {element("label", {{"id", "inputprompt"}, {"class", "prompt"}, {"for", "inputfield"}}),
                    element("input", {{"id", "inputfield"},
                                      {"class", "field"},
                                      {"type", "text"},
                                      {"maxlength", std::to_string(inputBoxMaxLength)},
                                      {"autocomplete", "off"},
                                      {"spellcheck", "false"}}),
                    element("div", {{"class", "buttons"}}, {},
                            {boxButton("inputok", "ok", okCaption, true),
                             boxButton("inputcancel", "cancel", cancelCaption, false)})});
    // What the desktop shows once the program has ended; the page script points the link at
    // the page.
    Element ended = element("section", {{"id", "ended"}, {"class", "ended"}, {"aria-live", "polite"}}, {},
                            {element("p", {}, "Бағдарлама жабылды."),
                             element("p", {}, {}, {element("a", {{"id", "restart"}, {"href", "./"}}, "Қайта ашу")})});
    std::vector<Element> templates;
    templates.push_back(templateOf("error-box", std::move(errorBox)));
    templates.push_back(templateOf("input-box", std::move(inputBox)));
    templates.push_back(templateOf("ended", std::move(ended)));
    return templates;
}

}  // namespace

std::string Element::attribute(std::string_view name) const
{
    for (const auto& [key, value] : attributes)
        if (key == name)
            return value;
    return {};
}

std::string cssColour(Colour colour)
{
    if (colour.systemWindowText)
        return "WindowText";
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

Element windowElement(const FormDescription& form)
{
    Element window = frameElement(form);
    for (Element& part : window.children)
        if (part.attribute("class") == "client")
            for (const ControlDescription& row : form.controls)
                part.children.push_back(makeByKind(row, ControlMarkup{form}));
    return window;
}

Element iconLinkElement()
{
    return element("link", {{"rel", "icon"}, {"href", std::string(icon32)}, {"type", "image/png"}, {"sizes", "32x32"}});
}

std::vector<Element> pageBody(const FormDescription* form, std::string_view name, std::string_view title)
{
    Element desktop = desktopElement(name);
    if (form != nullptr)
        desktop.children.push_back(windowElement(*form));
    desktop.children.push_back(
        element("noscript", {}, {},
                {element("p", {{"id", "noscript"}}, "Бағдарлама JavaScript пен WebAssembly арқылы жұмыс істейді.")}));
    std::vector<Element> body;
    body.push_back(std::move(desktop));
    body.push_back(taskBarElement(title));
    for (Element& box : templateElements())
        body.push_back(std::move(box));
    return body;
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
