// UTF-8, the shell's encoding, and UTF-16, the Windows API's, meet here and nowhere else
// (the backend and the Windows test driver both convert through these).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace shell::win32 {

std::wstring widen(std::string_view text);
std::string narrow(std::wstring_view text);

// The text of a window of this process (GetWindowTextW: a control's text, a window's caption).
std::wstring windowText(HWND window);

}  // namespace shell::win32
