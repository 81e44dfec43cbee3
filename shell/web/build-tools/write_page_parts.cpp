// Writes the parts of a program's page that its elements make, as the page carries them
// before the program has loaded: `PROGRAM_page_parts PART NAME TITLE`, PART one of body (the
// desktop named NAME with the window, the task bar with the program's button named TITLE, the
// modal boxes' templates), css (the window's style) and icon (the head's link to the icon).
// Run at build time (Node), by make-page.mjs.
#include <cstdio>
#include <string>
#include <string_view>

#include "markup.hpp"

// The window of the program whose page is being made; defined per program by the build.
const shell::FormDescription& pageWindow();

int main(int argc, char* argv[])
{
    using namespace shell::web;
    const std::string_view part = argc > 1 ? argv[1] : "";
    const std::string_view name = argc > 2 ? argv[2] : "";
    const std::string_view title = argc > 3 ? argv[3] : "";
    std::string out;
    if (part == "body")
        for (const Element& element : pageBody(&pageWindow(), name, title))
            out += html(element) + "\n";
    else if (part == "css")
        out = css(windowElement(pageWindow()));
    else if (part == "icon")
        out = html(iconLinkElement());
    else {
        std::fputs("usage: PROGRAM_page_parts body|css|icon NAME TITLE\n", stderr);
        return 2;
    }
    std::fputs(out.c_str(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
