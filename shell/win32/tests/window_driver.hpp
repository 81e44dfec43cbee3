// Drives a program's real window from outside, as a user would: starts the program, finds
// its window, reads its controls' texts and places, types, presses keys, clicks, answers
// message boxes and dialogs, takes screenshots, and waits for the program to end.
// Runs in the same Windows session (under Wine: the same prefix) as the program.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <shell/win32/text.hpp>

namespace driver {

using namespace std::chrono_literals;

using shell::win32::narrow;
using shell::win32::widen;

struct Place {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Place&, const Place&) = default;
};
std::string describe(const Place& place);

// The text of any window, also one of another process (WM_GETTEXT, not the cached caption).
std::wstring textOf(HWND window);
std::wstring classOf(HWND window);
// The child's place in its parent's client area; a top-level window's place on the screen.
Place placeOf(HWND window);

enum Modifier : unsigned { None = 0, Shift = 1, Control = 2, Alt = 4 };

class Program {
public:
    // Starts `exe`; `showCommand` >= 0 is passed as the start-up show request
    // (STARTF_USESHOWWINDOW). Waits until its window of class `windowClass` is visible, or
    // minimised to its task-bar button.
    explicit Program(const std::wstring& exe, int showCommand = -1, const std::wstring& windowClass = L"TForm1");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    HWND window() const { return window_; }
    DWORD processId() const { return process_.dwProcessId; }
    // The child of the window with that control id.
    HWND control(int id) const;
    // The window's children in z-order (the dialog manager's tab order).
    std::vector<HWND> controls() const;
    // The control that has the keyboard focus in the program's window thread.
    HWND focus() const;
    // The program's active top-level window.
    HWND activeWindow() const;

    // Brings the window to the front, then sends keys as the keyboard would.
    void type(std::wstring_view text);
    void key(WORD virtualKey, unsigned modifiers = None);
    // A left click at the centre of `target` (or at a point of the screen).
    void click(HWND target);
    void clickAt(int screenX, int screenY);

    // Waits for a visible top-level window of this program with the given class (for
    // message boxes and dialogs: "#32770") other than the main window; nullptr on time-out.
    HWND waitForWindow(const std::wstring& windowClass, std::chrono::milliseconds timeout = 10s) const;
    // Waits until `predicate` holds, pumping nothing; false on time-out.
    template <class Predicate>
    static bool waitUntil(Predicate predicate, std::chrono::milliseconds timeout = 10s)
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            Sleep(10);
        }
        return true;
    }
    // Lets the program handle what was sent so far.
    void settle() const;

    // Waits for the program to end and returns its exit code; STILL_ACTIVE on time-out.
    DWORD waitForExit(std::chrono::milliseconds timeout = 10s);
    bool running() const;

private:
    HWND findWindow(const std::wstring& windowClass, HWND except) const;
    void bringToFront();

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

// What a screen reader says a control is called (its MSAA name); empty when it has none.
std::wstring accessibleName(HWND control);

// The texts of a dialog's children of the given class, in z-order.
std::vector<std::wstring> childTexts(HWND dialog, const std::wstring& windowClass);

// Writes what the screen shows of `window` (frame included, as far as it is on the screen)
// as a 24-bit BMP file.
bool screenshot(HWND window, const std::wstring& bmpFile);

}  // namespace driver
