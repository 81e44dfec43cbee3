#include "input_dialog.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "button_look.hpp"
#include "gdi.hpp"
#include "shell/inputbox.hpp"
#include "shell/rules.hpp"
#include "shell/win32/text.hpp"
#include "win32_error.hpp"

namespace shell::win32 {

namespace {

constexpr int promptId = 100;
constexpr int fieldId = 101;

// Layout in dialog units: a margin, the prompt, the field under it and the two buttons
// centred under the field. The prompt's height grows to its wrapped text at start.
constexpr short margin = 7;
constexpr short width = 200;
constexpr short innerWidth = width - 2 * margin;
constexpr short promptTop = margin, promptHeight = 8;
constexpr short fieldTop = promptTop + promptHeight + 4, fieldHeight = 12;
constexpr short buttonTop = fieldTop + fieldHeight + 7, buttonWidth = 50, buttonHeight = 14;
constexpr short height = buttonTop + buttonHeight + margin;

// The words of an extended dialog template (DLGTEMPLATEEX and DLGITEMTEMPLATEEX), laid out
// as Windows reads them: items start on a DWORD boundary.
class Template {
public:
    void dialog(DWORD style, short itemCount, std::wstring_view font, WORD pointSize)
    {
        word(1);
        word(0xFFFF);  // extended template
        dword(0);      // help id
        dword(0);      // extended style
        dword(style);
        word(static_cast<WORD>(itemCount));
        rectangle(0, 0, width, height);
        word(0);  // no menu
        word(0);  // the standard dialog class
        word(0);  // caption set at start
        word(pointSize);
        word(FW_NORMAL);
        word(MAKEWORD(FALSE, DEFAULT_CHARSET));  // not italic
        text(font);
    }

    void item(std::wstring_view windowClass, DWORD style, DWORD extendedStyle, short left, short top, short cx,
              short cy, int id, std::wstring_view title)
    {
        alignToDword();
        dword(0);  // help id
        dword(extendedStyle);
        dword(WS_CHILD | WS_VISIBLE | style);
        rectangle(left, top, cx, cy);
        dword(static_cast<DWORD>(id));
        text(windowClass);
        text(title);
        word(0);  // no creation data
    }

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void word(WORD value) { words_.push_back(value); }
    void dword(DWORD value)
    {
        word(LOWORD(value));
        word(HIWORD(value));
    }
    void rectangle(short left, short top, short cx, short cy)
    {
        for (const short value : {left, top, cx, cy})
            word(static_cast<WORD>(value));
    }
    void text(std::wstring_view value)
    {
        words_.insert(words_.end(), value.begin(), value.end());
        word(0);
    }
    void alignToDword()
    {
        if (words_.size() % 2 != 0)
            word(0);
    }

    std::vector<WORD> words_;
};

struct DialogState {
    const std::wstring& caption;
    const std::wstring& prompt;
    const std::wstring& defaultText;
    std::wstring result;
    std::exception_ptr error;
};

void moveBy(HWND dialog, int id, int down)
{
    HWND control = GetDlgItem(dialog, id);
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    SetWindowPos(control, nullptr, place.left, place.top + down, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The prompt takes the lines its wrapped text needs; what is under it moves down, the
// dialog grows and is centred on its screen.
void layOut(HWND dialog, const std::wstring& prompt)
{
    HWND label = GetDlgItem(dialog, promptId);
    RECT place;
    GetWindowRect(label, &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    RECT needed{0, 0, place.right - place.left, 0};
    {
        const WindowDc dc(label);
        const SelectedObject font(dc.get(), reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
        DrawTextW(dc.get(), prompt.c_str(), static_cast<int>(prompt.size()), &needed,
                  DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
    }
    const int grow = std::max(0, static_cast<int>(needed.bottom - (place.bottom - place.top)));
    SetWindowPos(label, nullptr, 0, 0, place.right - place.left, place.bottom - place.top + grow,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const int id : {fieldId, IDOK, IDCANCEL})
        moveBy(dialog, id, grow);

    RECT outer;
    GetWindowRect(dialog, &outer);
    outer.bottom += grow;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    const int cx = outer.right - outer.left, cy = outer.bottom - outer.top;
    SetWindowPos(dialog, nullptr, screen.left + (screen.right - screen.left - cx) / 2,
                 screen.top + (screen.bottom - screen.top - cy) / 2, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR onInit(HWND dialog, DialogState& state)
{
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    SetWindowTextW(dialog, state.caption.c_str());
    SetDlgItemTextW(dialog, promptId, state.prompt.c_str());
    HWND field = GetDlgItem(dialog, fieldId);
    SendMessageW(field, EM_LIMITTEXT, static_cast<WPARAM>(inputBoxMaxLength), 0);
    SetWindowTextW(field, state.defaultText.c_str());
    layOut(dialog, state.prompt);
    // "OK" is the default button; "Cancel" looks it while it has the focus, and Enter then
    // presses it.
    SendMessageW(dialog, DM_SETDEFID, IDOK, 0);
    showAsDefaultWhileFocused(GetDlgItem(dialog, IDCANCEL), GetDlgItem(dialog, IDOK));
    SendMessageW(field, EM_SETSEL, 0, -1);
    SetFocus(field);
    return FALSE;  // the focus is set
}

INT_PTR onCommand(HWND dialog, DialogState& state, WORD id)
{
    switch (id) {
    case IDOK: {
        state.result = windowText(GetDlgItem(dialog, fieldId));
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    case IDCANCEL:  // the Cancel button, Esc and the close box
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* state = message == WM_INITDIALOG ? reinterpret_cast<DialogState*>(lParam)
                                           : reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (state == nullptr)
        return FALSE;
    try {
        switch (message) {
        case WM_INITDIALOG:
            return onInit(dialog, *state);
        case WM_COMMAND:
            return onCommand(dialog, *state, LOWORD(wParam));
        default:
            return FALSE;
        }
    } catch (...) {
        // Handed on to the caller once the dialog has closed.
        state->error = std::current_exception();
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
}

}  // namespace

std::wstring inputDialog(HWND owner, const std::wstring& caption, const std::wstring& prompt,
                         const std::wstring& defaultText)
{
    // A fixed dialog frame with a close box, in the system's dialog font ("MS Shell Dlg",
    // 8 points); the prompt wraps, the field scrolls, "OK" is the default button.
    Template dialog;
    dialog.dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT, 4, L"MS Shell Dlg", 8);
    dialog.item(L"STATIC", SS_LEFT | SS_NOPREFIX, 0, margin, promptTop, innerWidth, promptHeight, promptId, L"");
    dialog.item(L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, margin, fieldTop, innerWidth,
                fieldHeight, fieldId, L"");
    dialog.item(L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, width / 2 - buttonWidth - 2, buttonTop, buttonWidth,
                buttonHeight, IDOK, widen(shell::okCaption));
    dialog.item(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, width / 2 + 2, buttonTop, buttonWidth, buttonHeight, IDCANCEL,
                widen(shell::cancelCaption));

    DialogState state{caption, prompt, defaultText, {}, {}};
    const INT_PTR answer = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), owner, procedure,
                                                   reinterpret_cast<LPARAM>(&state));
    if (state.error)
        std::rethrow_exception(state.error);
    if (answer == -1)
        throw Win32Error("DialogBoxIndirectParamW", "show the input dialog");
    return answer == IDOK ? state.result : defaultText;
}

}  // namespace shell::win32
