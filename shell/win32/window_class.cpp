/*
 * Registers a window class under the running executable's module and turns a failure into
 * Win32Error, unless the name is already registered.
 */
#include "window_class.hpp"

#include "shell/win32/text.hpp"
#include "win32_error.hpp"

namespace shell::win32 {

void registerWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    if (RegisterClassExW(&windowClass) == 0) {
        // Saved at once, because narrow makes further API calls that could overwrite the last
        // error.
        const DWORD error = GetLastError();
        // The earlier class keeps its own procedure and icons; those passed now have no effect.
        if (error != ERROR_CLASS_ALREADY_EXISTS)
            throw Win32Error("RegisterClassExW", "register the window class " + narrow(name), error);
    }
}

}  // namespace shell::win32
