// The backend's own window classes.
#pragma once

#include <windows.h>

namespace shell::win32 {

// Registers a window class of this module with the arrow cursor and the program's icons;
// a class registered before (a second platform in one process: tests) is kept.
void registerWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon, HICON smallIcon);

}  // namespace shell::win32
