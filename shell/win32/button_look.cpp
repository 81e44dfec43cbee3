#include "button_look.hpp"

#include <commctrl.h>

namespace shell::win32 {

namespace {

void setLook(HWND button, bool isDefault)
{
    if (button != nullptr)
        SendMessageW(button, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

LRESULT CALLBACK followFocus(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data)
{
    const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
    HWND usualDefault = reinterpret_cast<HWND>(data);
    switch (message) {
    case WM_SETFOCUS:
        setLook(usualDefault, false);
        setLook(button, true);
        break;
    case WM_KILLFOCUS:
        setLook(button, false);
        setLook(usualDefault, true);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(button, followFocus, id);
        break;
    default:
        break;
    }
    return result;
}

}  // namespace

void showAsDefaultWhileFocused(HWND button, HWND usualDefault)
{
    SetWindowSubclass(button, followFocus, 0, reinterpret_cast<DWORD_PTR>(usualDefault));
}

}  // namespace shell::win32
