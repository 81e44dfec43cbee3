// The window procedure of a class whose windows each belong to one C++ object.
#pragma once

#include <windows.h>

#include "backend.hpp"

namespace shell::win32 {

// The object comes as CreateWindowExW's last argument, learns its window in `windowOf` and
// handles every message after that in `handler`, up to WM_NCDESTROY; an exception goes no
// further than here.
template <class Owner, HWND Owner::*windowOf, LRESULT (Owner::*handler)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK ownedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        if (message == WM_NCCREATE) {
            auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            owner->*windowOf = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        }
        if (auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            // The last message: the object lets go of the window.
            if (message == WM_NCDESTROY)
                SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            return (owner->*handler)(message, wParam, lParam);
        }
    } catch (...) {
        backend::reportEscapedError();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace shell::win32
