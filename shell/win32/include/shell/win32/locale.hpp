// How the Windows backend reads the locale's decimal separator: once at start and again
// whenever the system broadcasts a change of its settings (WM_SETTINGCHANGE).
#pragma once

#include <string>

namespace shell::win32 {

// Reads the separator as set, "" when it cannot be read.
using DecimalSeparatorReader = std::wstring (*)();

// GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL).
std::wstring userDecimalSeparator();

// Puts another reader in place for the next reading (tests: a process cannot change its
// own cached locale settings) and returns the one it replaces.
DecimalSeparatorReader setDecimalSeparatorReader(DecimalSeparatorReader reader);

}  // namespace shell::win32
