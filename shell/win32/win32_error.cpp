/*
 * Builds the message from purpose, call and code, as in "cannot create the window: CreateWindowExW
 * failed with error 5", and keeps the code for callers.
 */
#include "win32_error.hpp"

#include <string>

namespace shell::win32 {

namespace {

std::string describe(std::string_view call, std::string_view purpose, DWORD code)
{
    return "cannot " + std::string(purpose) + ": " + std::string(call) + " failed with error " + std::to_string(code);
}

}  // namespace

Win32Error::Win32Error(std::string_view call, std::string_view purpose, DWORD code)
    : std::runtime_error(describe(call, purpose, code)),
      code_(code)
{
}

}  // namespace shell::win32
