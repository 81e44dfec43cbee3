/*
 * Looks up the page's objects afresh at each call and builds DOM nodes from Element data depth
 * first, leaving the caller to attach the topmost node.
 */
#include "page.hpp"

#include <string>

namespace shell::web {

using emscripten::val;

val document()
{
    return val::global("document");
}

val desktop()
{
    return val::global("kazcalcDesktop");
}

val byId(std::string_view id)
{
    return document().call<val>("getElementById", std::string(id));
}

val made(const Element& element)
{
    val node = document().call<val>("createElement", element.tag);
    for (const auto& [name, value] : element.attributes)
        node.call<void>("setAttribute", name, value);
    val style = node["style"];
    // setProperty takes hyphenated CSS names, such as background-color.
    for (const auto& [property, value] : element.style)
        style.call<void>("setProperty", property, value);
    // Setting textContent replaces a node's children, so the text must precede them.
    if (!element.text.empty())
        node.set("textContent", element.text);
    for (const Element& child : element.children)
        node.call<void>("appendChild", made(child));
    return node;
}

}  // namespace shell::web
