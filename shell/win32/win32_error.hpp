// A failed Windows API call, as an exception that says which call failed and why.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string_view>

namespace shell::win32 {

class Win32Error : public std::runtime_error {
public:
    // `purpose` says what the call was for ("create the window"); `code` is GetLastError()
    // right after the call.
    Win32Error(std::string_view call, std::string_view purpose, DWORD code = GetLastError());

    DWORD code() const noexcept { return code_; }

private:
    DWORD code_;
};

}  // namespace shell::win32
