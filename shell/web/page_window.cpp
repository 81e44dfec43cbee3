// Writes a program's window as its page carries it before the program has loaded:
// `page_window html` the elements, `page_window css` their style. Run at build time (Node).
#include <cstdio>
#include <string>
#include <string_view>

#include "markup.hpp"

// The window of the program whose page is being made; defined per program by the build.
const shell::FormDescription& pageWindow();

int main(int argc, char* argv[])
{
    const std::string_view what = argc > 1 ? argv[1] : "";
    const shell::web::Element window = shell::web::windowElement(pageWindow());
    if (what == "html")
        std::puts(shell::web::html(window).c_str());
    else if (what == "css")
        std::puts(shell::web::css(window).c_str());
    else {
        std::fputs("usage: page_window html|css\n", stderr);
        return 2;
    }
    return 0;
}
