/*
 * Converts between UTF-8 and UTF-16 by asking the system for the needed size, then filling a
 * string of exactly that size; also reads a window's caption.
 */
#include "shell/win32/text.hpp"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace shell::win32 {

namespace {

// The API takes lengths as int, so a larger size throws here instead of being cut by the cast.
int checkedLength(std::size_t size)
{
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("text too long for the Windows API");
    return static_cast<int>(size);
}

}  // namespace

std::wstring widen(std::string_view text)
{
    // The conversion call treats a length of 0 as an error, so empty text returns early.
    if (text.empty())
        return {};
    const int length = checkedLength(text.size());
    // With an explicit length no terminator is counted: "é" passes 2 bytes and needs 1 unit.
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), needed);
    return result;
}

std::string narrow(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int length = checkedLength(text.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), needed, nullptr, nullptr);
    return result;
}

std::wstring windowText(HWND window)
{
    // The extra unit holds the terminator: a 3-unit caption gets 4, and the resize leaves 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

}  // namespace shell::win32
