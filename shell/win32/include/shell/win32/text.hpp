// UTF-8, the shell's encoding, and UTF-16, the Windows API's, meet here and nowhere else
// (the backend and the Windows test driver both convert through these).
#pragma once

#include <string>
#include <string_view>

namespace shell::win32 {

std::wstring widen(std::string_view text);
std::string narrow(std::wstring_view text);

}  // namespace shell::win32
