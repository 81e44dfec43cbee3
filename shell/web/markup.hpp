// A window as the page's elements, made from its description: the frame (title bar with its
// boxes, resizing edges, client area) and one element per control. The program makes these
// elements at run time; the build writes the same ones into each page as HTML and CSS, so
// that the window shows before the program has loaded, and the program then takes them over.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "shell/description.hpp"

namespace shell::web {

struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;  // in this order
    std::vector<std::pair<std::string, std::string>> style;       // CSS property and value
    std::string text;
    std::vector<Element> children;
};

// The window's outer box, with its frame and an empty client area (id "client").
Element frameElement(const FormDescription& form);

// The element of the control in row `row` of the form's table, named by its id.
Element controlElement(const FormDescription& form, std::size_t row);

// The whole window: the frame with every control in its client area.
Element windowElement(const FormDescription& form);

// `element` as HTML (texts and attribute values escaped), without its style.
std::string html(const Element& element);

// The style of `element` and its descendants as CSS rules, one per element with an id.
std::string css(const Element& element);

// "#rrggbb" of a colour, or the system colour for window text.
std::string cssColour(Colour colour);

}  // namespace shell::web
