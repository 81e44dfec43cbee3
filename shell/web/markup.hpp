// Every element of the page, made from data: the desktop and its task bar, the window (frame,
// title bar with its boxes, resizing edges, client area, one element per control) and the
// modal boxes as templates that the page script copies when it shows one. The build writes
// them into each page as HTML and CSS, so that the window shows before the program has
// loaded; the program takes them over, and makes the window from here when the page has none
// (a test's page, which the build gives everything else). Ids,
// names, the icon and the limits are written here only; the page script finds the elements
// and reads what it needs from them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/description.hpp"

namespace shell::web {

struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;  // in this order
    std::vector<std::pair<std::string, std::string>> style;       // CSS property and value
    std::string text;
    std::vector<Element> children;  // of a template: its content

    // The value of attribute `name`, "" when it has none.
    std::string attribute(std::string_view name) const;
};

// The ids of the program's window and of the desktop it stands in.
inline constexpr std::string_view windowId = "Form1";
inline constexpr std::string_view desktopId = "desktop";

// The whole window: the frame with every control in its client area.
Element windowElement(const FormDescription& form);

// The head's link to the page's icon.
Element iconLinkElement();

// The body of a page: the desktop named `name` with the window of `form` (none when null) and
// what the page says where scripts do not run, the task bar with the program's button named
// `title`, and the templates.
std::vector<Element> pageBody(const FormDescription* form, std::string_view name, std::string_view title);

// `element` as HTML (texts and attribute values escaped), without its style.
std::string html(const Element& element);

// The style of `element` and its descendants as CSS rules, one per element with an id.
std::string css(const Element& element);

// "#rrggbb" of a colour, or the system colour for window text.
std::string cssColour(Colour colour);

}  // namespace shell::web
