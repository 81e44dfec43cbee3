// Push buttons drawn as the default button while they have the focus, as in a dialog.
#pragma once

#include <windows.h>

namespace shell::win32 {

// From now on `button` takes the default button's look when it gets the focus and loses it
// with the focus; `usualDefault`, when given, has the look whenever `button` has not.
void showAsDefaultWhileFocused(HWND button, HWND usualDefault = nullptr);

}  // namespace shell::win32
