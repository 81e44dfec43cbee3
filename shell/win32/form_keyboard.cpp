#include "form_keyboard.hpp"

#include "controls.hpp"
#include "form_window.hpp"

namespace shell::win32 {

namespace {

bool isClickKey(WPARAM key)
{
    return key == VK_RETURN || key == VK_SPACE;
}

bool isArrowKey(WPARAM key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

bool modifierHeld()
{
    return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

}  // namespace

// The dialog manager walks the controls in z-order, so the tab order becomes the z-order.
// A prompt goes right before its field: screen readers name an edit after the static text
// before it.
void FormKeyboard::arrange(std::span<const HWND> tabOrder, std::span<const std::pair<HWND, HWND>> promptsForFields)
{
    constexpr UINT zOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    HWND previous = HWND_TOP;
    for (HWND control : tabOrder) {
        SetWindowPos(control, previous, 0, 0, 0, 0, zOrderOnly);
        previous = control;
    }
    for (const auto& [prompt, field] : promptsForFields) {
        HWND before = GetWindow(field, GW_HWNDPREV);
        if (before != prompt)
            SetWindowPos(prompt, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0, zOrderOnly);
    }
    if (!tabOrder.empty())
        focus_ = tabOrder.front();
}

void FormKeyboard::forget(HWND control)
{
    if (focus_ == control)
        focus_ = nullptr;
}

Button* FormKeyboard::focusedButton() const
{
    return form_.buttonOf(GetFocus());
}

// Space and Enter click the focused button only with no Shift, Ctrl or Alt held; arrow
// keys on a button move the focus as Tab and Shift+Tab do.
bool FormKeyboard::preTranslate(const MSG& message)
{
    if (message.message != WM_KEYDOWN || focusedButton() == nullptr)
        return false;
    if (isClickKey(message.wParam) && modifierHeld())
        return true;
    if (isArrowKey(message.wParam)) {
        onNextDialogControl(message.wParam == VK_LEFT || message.wParam == VK_UP ? 1 : 0, 0);
        return true;
    }
    return false;
}

// The dialog manager asks for the default button when the focus moves and when Enter is
// pressed: the focused button, if any, else none.
LRESULT FormKeyboard::defaultButton() const
{
    const Button* button = focusedButton();
    if (button == nullptr)
        return 0;
    return MAKELRESULT(GetDlgCtrlID(button->handle()), DC_HASDEFID);
}

// The focus leaves with the window and comes back with it to the same control; the first
// activation gives it to the first control in tab order.
LRESULT FormKeyboard::onActivate(WPARAM wParam)
{
    HWND window = form_.handle();
    if (LOWORD(wParam) == WA_INACTIVE) {
        if (HWND focused = GetFocus(); focused != nullptr && IsChild(window, focused))
            focus_ = focused;
        return 0;
    }
    if (HIWORD(wParam) != 0)  // minimised
        return 0;
    SetFocus(focus_ != nullptr && IsWindow(focus_) ? focus_ : window);
    return 0;
}

// The dialog manager's request to move the focus: to the given control, or to the next or
// previous one in tab order. A field reached this way has all its text selected.
LRESULT FormKeyboard::onNextDialogControl(WPARAM wParam, LPARAM lParam)
{
    HWND window = form_.handle();
    HWND focused = GetFocus();
    HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                      : GetNextDlgTabItem(window, focused == window ? nullptr : focused, wParam != 0);
    if (target == nullptr || !IsChild(window, target))
        return 0;
    if ((SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
        SendMessageW(target, EM_SETSEL, 0, -1);
    SetFocus(target);
    return 0;
}

// No control has the id IDOK or IDCANCEL: Enter while a button has the focus clicks that
// button, anything else of them does nothing.
LRESULT FormKeyboard::onDialogKey(WORD id)
{
    if (id == IDOK)
        if (Button* button = focusedButton())
            button->click();
    return 0;
}

}  // namespace shell::win32
