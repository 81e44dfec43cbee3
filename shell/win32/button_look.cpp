#include "button_look.hpp"

namespace shell::win32 {

namespace {

// The button's own window procedure and the button that takes the look back. Plain
// subclassing through the window procedure: comctl32's subclass helpers would make every
// program load comctl32 before its first line runs. Kept in the button's user data, not in
// a window property: under Wine reading a property is a request to its server, and the
// procedure reads it for every message the button gets.
struct FollowFocus {
    WNDPROC buttonProcedure;
    HWND usualDefault;
};

void setLook(HWND button, bool isDefault)
{
    if (button != nullptr)
        SendMessageW(button, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

LRESULT CALLBACK followFocus(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* follow = reinterpret_cast<FollowFocus*>(GetWindowLongPtrW(button, GWLP_USERDATA));
    if (follow == nullptr)
        return DefWindowProcW(button, message, wParam, lParam);
    const WNDPROC buttonProcedure = follow->buttonProcedure;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buttonProcedure));
        SetWindowLongPtrW(button, GWLP_USERDATA, 0);
        delete follow;
        return CallWindowProcW(buttonProcedure, button, message, wParam, lParam);
    }
    const LRESULT result = CallWindowProcW(buttonProcedure, button, message, wParam, lParam);
    switch (message) {
    case WM_SETFOCUS:
        setLook(follow->usualDefault, false);
        setLook(button, true);
        break;
    case WM_KILLFOCUS:
        setLook(button, false);
        setLook(follow->usualDefault, true);
        break;
    default:
        break;
    }
    return result;
}

}  // namespace

void showAsDefaultWhileFocused(HWND button, HWND usualDefault)
{
    auto* follow = new FollowFocus{nullptr, usualDefault};
    SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(follow));
    follow->buttonProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(followFocus)));
}

}  // namespace shell::win32
