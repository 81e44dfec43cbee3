#include "app_window.hpp"

#include "owned_window_procedure.hpp"
#include "win32_error.hpp"
#include "window_class.hpp"

namespace shell::win32 {

namespace {

constexpr wchar_t className[] = L"TApplication";

}  // namespace

AppWindow::AppWindow(HICON icon, HICON smallIcon)
{
    registerWindowClass(className, procedure, icon, smallIcon);
    // A popup keeps the zero size it is given; a caption and a minimise box make it a
    // task-bar window.
    window_ = CreateWindowExW(0, className, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                              nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window_ == nullptr)
        throw Win32Error("CreateWindowExW", "create the application window");
}

AppWindow::~AppWindow()
{
    if (IsWindow(window_))
        DestroyWindow(window_);
}

void AppWindow::setTitle(const std::wstring& title)
{
    SetWindowTextW(window_, title.c_str());
}

void AppWindow::show(HWND form, Start start)
{
    form_ = form;
    switch (start) {
    case Start::Maximised:
        ShowWindow(form, SW_SHOWMAXIMIZED);
        break;
    case Start::Minimised:
        // The form is shown when the button is restored.
        ShowWindow(window_, SW_SHOWMINNOACTIVE);
        return;
    case Start::Normal:
        ShowWindow(form, SW_SHOWNORMAL);
        break;
    }
    UpdateWindow(form);
    buttonDue_ = true;
}

void AppWindow::showButtonWhenIdle()
{
    if (!buttonDue_)
        return;
    MSG waiting;
    if (PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE))
        return;
    buttonDue_ = false;
    ShowWindow(window_, SW_SHOWNA);
}

LRESULT CALLBACK AppWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ownedWindowProcedure<AppWindow, &AppWindow::window_, &AppWindow::onMessage>(window, message, wParam, lParam);
}

LRESULT AppWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        return onActivate(wParam);
    case WM_SIZE:
        return onSize(wParam);
    case WM_CLOSE:
        // Closed from the task bar: the form closes as by its own close box.
        if (form_ != nullptr && IsWindow(form_))
            PostMessageW(form_, WM_CLOSE, 0, 0);
        return 0;
    case WM_SETTINGCHANGE:
        if (settingChanged_)
            settingChanged_();
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Activated by its task-bar button or by the window list, this window hands the
// activation on to the form, or to the dialog or box the form has open.
LRESULT AppWindow::onActivate(WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE || HIWORD(wParam) != 0)
        return 0;
    HWND target = GetLastActivePopup(window_);
    if (target == window_ || !IsWindowVisible(target) || !IsWindowEnabled(target))
        target = form_;
    if (target != nullptr && target != window_ && IsWindowVisible(target))
        SetActiveWindow(target);
    return 0;
}

LRESULT AppWindow::onSize(WPARAM wParam)
{
    if (form_ == nullptr)
        return 0;
    if (wParam == SIZE_MINIMIZED && !formHidden_) {
        formHidden_ = true;
        ShowWindow(form_, SW_HIDE);
    } else if (wParam == SIZE_RESTORED && formHidden_) {
        formHidden_ = false;
        ShowWindow(form_, SW_SHOW);
        SetActiveWindow(form_);
    }
    return 0;
}

}  // namespace shell::win32
