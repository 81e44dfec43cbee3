// The modal input dialog, built from a dialog template in memory.
#pragma once

#include <windows.h>

#include <string>

namespace shell::win32 {

// Shows the dialog owned by `owner`, centred on the screen, and waits for it to close:
// "OK" or Enter returns the field's text, "Cancel", Esc or the close box `defaultText`.
std::wstring inputDialog(HWND owner, const std::wstring& caption, const std::wstring& prompt,
                         const std::wstring& defaultText);

}  // namespace shell::win32
