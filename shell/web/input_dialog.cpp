#include "input_dialog.hpp"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace shell::web {

namespace {

// The page shows the dialog and the program waits here until it is closed. The answer comes
// back in memory the program frees: its length in UTF-8 bytes (four bytes), then the bytes, so
// that an answer holding a NUL character is read whole. Null when the dialog could not be shown
// (the page script has reported why); no failure may leave the program waiting for ever.
EM_ASYNC_JS(char*, askInput, (const char* caption, const char* prompt, const char* defaultText), {
    let answer;
    try {
        answer = await kazcalcDesktop.inputBox(UTF8ToString(caption), UTF8ToString(prompt), UTF8ToString(defaultText));
    } catch (error) {
        console.error('kazcalc:', error);
        return 0;
    }
    const size = lengthBytesUTF8(answer);
    const copy = _malloc(4 + size + 1);
    if (!copy)
        return 0;
    HEAPU32[copy >> 2] = size;
    stringToUTF8(answer, copy + 4, size + 1);
    return copy;
});

}  // namespace

std::string inputDialog(const std::string& caption, const std::string& prompt, const std::string& defaultText)
{
    const std::unique_ptr<char, decltype(&std::free)> answer(
        askInput(caption.c_str(), prompt.c_str(), defaultText.c_str()), &std::free);
    if (answer == nullptr)
        throw std::runtime_error("the input dialog could not be shown");
    std::uint32_t size = 0;
    std::memcpy(&size, answer.get(), sizeof size);
    return std::string(answer.get() + sizeof size, size);
}

}  // namespace shell::web
