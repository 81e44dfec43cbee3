#include <windows.h>

#include <utility>

#include "app_window.hpp"
#include "backend.hpp"
#include "form_window.hpp"
#include "input_dialog.hpp"
#include "resources/resource_ids.h"
#include "shell/win32/locale.hpp"
#include "shell/win32/text.hpp"

namespace shell::win32 {

namespace {

DecimalSeparatorReader separatorReader = userDecimalSeparator;

std::wstring moduleFileName()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

// Only these two start-up requests change how the window starts; any other shows it at its
// described place.
AppWindow::Start startupRequest()
{
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    if ((info.dwFlags & STARTF_USESHOWWINDOW) == 0)
        return AppWindow::Start::Normal;
    switch (info.wShowWindow) {
    case SW_SHOWMAXIMIZED:
        return AppWindow::Start::Maximised;
    case SW_SHOWMINNOACTIVE:
        return AppWindow::Start::Minimised;
    default:
        return AppWindow::Start::Normal;
    }
}

HICON loadIcon(int size)
{
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(KAZCALC_ICON), IMAGE_ICON, size, size, LR_SHARED));
}

// A modal box takes the focus; it goes back where it was when the box closes.
class FocusKeeper {
public:
    FocusKeeper() : focused_(GetFocus()) {}
    ~FocusKeeper()
    {
        if (focused_ != nullptr && IsWindow(focused_))
            SetFocus(focused_);
    }
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    HWND focused_;
};

class Platform : public backend::Platform {
public:
    Platform()
        : icon_(loadIcon(GetSystemMetrics(SM_CXICON))),
          smallIcon_(loadIcon(GetSystemMetrics(SM_CXSMICON))),
          app_(icon_, smallIcon_)
    {
        FormWindow::registerClass(icon_, smallIcon_);
        readDecimalSeparator();
        app_.onSettingChange([this] { readDecimalSeparator(); });
    }

    std::string programFile() const override { return narrow(moduleFileName()); }

    std::string_view pathSeparators() const override { return "\\/"; }

    std::string lowerCase(std::string_view text) const override
    {
        std::wstring wide = widen(text);
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
        return narrow(wide);
    }

    void setProgramTitle(const std::string& title) override { app_.setTitle(widen(title)); }

    std::string localeDecimalSeparator() const override { return separator_; }

    std::unique_ptr<backend::FormPeer> createForm(const FormDescription& description) override
    {
        auto form = std::make_unique<FormWindow>(description, app_.handle());
        form->onSettingChange([this] { readDecimalSeparator(); });
        return form;
    }

    void run(backend::FormPeer& mainForm) override
    {
        FormWindow& form = FormWindow::alive().of(mainForm);
        if (!IsWindow(form.handle()))
            return;
        form.endProgramOnDestroy();
        app_.show(form.handle(), startupRequest());
        MSG message;
        for (;;) {
            app_.showButtonWhenIdle();
            if (GetMessageW(&message, nullptr, 0, 0) <= 0)
                break;
            if (isFor(form, message.hwnd)) {
                if (form.preTranslate(message))
                    continue;
                // Tab, Shift+Tab, Enter and Esc as in a dialog.
                if (IsDialogMessageW(form.handle(), &message))
                    continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    void quit() override { PostQuitMessage(0); }

    // MessageBox has no details area: a message too long to show whole shows its excerpt.
    void showErrorBox(const std::string& caption, const std::string& shown, const std::string&) override
    {
        const FocusKeeper focus;
        MessageBoxW(owner(), widen(shown).c_str(), widen(caption).c_str(), MB_OK | MB_ICONERROR);
    }

    std::string inputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) override
    {
        const FocusKeeper focus;
        return narrow(inputDialog(owner(), widen(caption), widen(prompt), widen(defaultText)));
    }

private:
    static bool isFor(const FormWindow& form, HWND window)
    {
        return window == form.handle() || IsChild(form.handle(), window);
    }

    // The box or dialog is owned by the active window of the program, so that it is
    // disabled while the box is open; with none active, by the application's window.
    HWND owner() const
    {
        HWND active = GetActiveWindow();
        return active != nullptr ? active : app_.handle();
    }

    void readDecimalSeparator() { separator_ = narrow(separatorReader()); }

    HICON icon_;
    HICON smallIcon_;
    AppWindow app_;
    std::string separator_;
};

}  // namespace

std::wstring userDecimalSeparator()
{
    wchar_t separator[8] = {};  // LOCALE_SDECIMAL holds at most four characters
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return length > 0 ? std::wstring(separator, static_cast<std::size_t>(length - 1)) : std::wstring();
}

DecimalSeparatorReader setDecimalSeparatorReader(DecimalSeparatorReader reader)
{
    return std::exchange(separatorReader, reader);
}

}  // namespace shell::win32

namespace shell::backend {

// The program's name is taken from its module, not from the arguments.
std::unique_ptr<Platform> startPlatform(int, char*[])
{
    return std::make_unique<win32::Platform>();
}

}  // namespace shell::backend
