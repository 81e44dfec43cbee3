// Writes the body of the page in which the test programs run (testing/browser-run.mjs): the
// desktop, the task bar and the modal boxes' templates, as a program's page carries them; the
// program under test makes its windows in it. Run at build time (Node).
#include <cstdio>
#include <string>

#include "markup.hpp"

int main()
{
    std::string out;
    for (const shell::web::Element& element : shell::web::pageBody(nullptr, {}, {}))
        out += shell::web::html(element) + "\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
