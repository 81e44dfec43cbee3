#include "input_dialog.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace shell::web {

namespace {

// The page shows the dialog and the program waits here until it is closed. The answer comes
// back in memory the program frees.
EM_ASYNC_JS(char*, askInput, (const char* caption, const char* prompt, const char* defaultText), {
    const answer =
        await kazcalcDesktop.inputBox(UTF8ToString(caption), UTF8ToString(prompt), UTF8ToString(defaultText));
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});

}  // namespace

std::string inputDialog(const std::string& caption, const std::string& prompt, const std::string& defaultText)
{
    const std::unique_ptr<char, decltype(&std::free)> answer(
        askInput(caption.c_str(), prompt.c_str(), defaultText.c_str()), &std::free);
    return answer != nullptr ? std::string(answer.get()) : defaultText;
}

}  // namespace shell::web
