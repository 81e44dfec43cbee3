// The page as the program reaches it through embind: its document, the page script's object
// and the elements made from their descriptions (markup.hpp). Texts cross as UTF-8.
#pragma once

#include <emscripten/val.h>

#include <string_view>

#include "markup.hpp"

namespace shell::web {

emscripten::val document();

// The page script's object, `kazcalcDesktop`: the behaviour of the frame, the keyboard and
// the modal boxes.
emscripten::val desktop();

// The page's element of that id, or null.
emscripten::val byId(std::string_view id);

// Makes the page element that `element` describes, with its children.
emscripten::val made(const Element& element);

}  // namespace shell::web
