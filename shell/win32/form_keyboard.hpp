// The form's keyboard and focus rules, as in a dialog: tab order, the focus kept while the
// window is inactive, Tab and the arrow keys, and which button Enter presses.
#pragma once

#include <windows.h>

#include <span>
#include <utility>

namespace shell::win32 {

class Button;
class FormWindow;

class FormKeyboard {
public:
    explicit FormKeyboard(FormWindow& form) : form_(form) {}
    FormKeyboard(const FormKeyboard&) = delete;
    FormKeyboard& operator=(const FormKeyboard&) = delete;

    // Puts the controls in tab order, each prompt right before its field; the first in tab
    // order gets the focus at the first activation.
    void arrange(std::span<const HWND> tabOrder, std::span<const std::pair<HWND, HWND>> promptsForFields);
    // The control is going away.
    void forget(HWND control);

    // Handles what the keyboard rules need before the dialog manager sees a message; true
    // when the message is done with.
    bool preTranslate(const MSG& message);

    LRESULT onActivate(WPARAM wParam);
    LRESULT onNextDialogControl(WPARAM wParam, LPARAM lParam);
    // IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc.
    LRESULT onDialogKey(WORD id);
    // DM_GETDEFID.
    LRESULT defaultButton() const;

private:
    Button* focusedButton() const;

    FormWindow& form_;
    HWND focus_ = nullptr;  // the control that gets the focus when the window is activated
};

}  // namespace shell::win32
