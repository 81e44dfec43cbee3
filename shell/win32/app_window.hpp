// The application's own window: never seen itself, it carries the program title and so
// names the task-bar button, while the form it owns keeps its caption "Form1". Windows
// gives a button to an unowned visible window with a caption, not to an owned one; so this
// window is shown with no size, and minimising the form minimises it instead.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace shell::win32 {

class AppWindow {
public:
    AppWindow(HICON icon, HICON smallIcon);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    HWND handle() const { return window_; }
    void setTitle(const std::wstring& title);

    // Shows the form as the start-up request says: maximised, minimised to the task-bar
    // button without activation, or at its place. A shown form has painted when this returns
    // and its task-bar button is still to come: see showButtonWhenIdle.
    enum class Start { Normal, Maximised, Minimised };
    void show(HWND form, Start start);

    // Shows the task-bar button once the program has nothing else to do (its queue is empty,
    // so every control of the form has painted): the button's window, which draws nothing,
    // does not keep the form's first picture waiting. Called by the event loop before it waits.
    void showButtonWhenIdle();

    // Called when the system broadcasts a change of its settings.
    void onSettingChange(std::function<void()> callback) { settingChanged_ = std::move(callback); }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onActivate(WPARAM wParam);
    LRESULT onSize(WPARAM wParam);

    HWND window_ = nullptr;
    HWND form_ = nullptr;
    bool formHidden_ = false;  // hidden here while minimised, shown again on restore
    bool buttonDue_ = false;   // the form is shown and the button not yet
    std::function<void()> settingChanged_;
};

}  // namespace shell::win32
