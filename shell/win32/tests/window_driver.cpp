#include "window_driver.hpp"

#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace driver {

std::string describe(const Place& place)
{
    char text[80];
    std::snprintf(text, sizeof text, "%d,%d %dx%d", place.left, place.top, place.width, place.height);
    return text;
}

// A read waits for the program however busy the machine is (a thread that has not looked at its
// messages for 5 s is not hung, only slow): the limit is a hang guard well inside the tests'.
constexpr UINT readGuardMs = 60000;

std::wstring textOf(HWND window)
{
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, readGuardMs, &length) == 0)
        throw std::runtime_error("a window of class " + narrow(classOf(window)) + " does not answer WM_GETTEXTLENGTH");
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL,
                            readGuardMs, &copied) == 0)
        throw std::runtime_error("a window of class " + narrow(classOf(window)) + " does not answer WM_GETTEXT");
    text.resize(copied);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

Place placeOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    if (HWND parent = (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0 ? GetParent(window) : nullptr)
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Program::Program(const std::wstring& exe, int showCommand, const std::wstring& windowClass)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (showCommand >= 0) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(showCommand);
    }
    std::wstring commandLine = L"\"" + exe + L"\"";
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        throw std::runtime_error("cannot start " + narrow(exe));
    WaitForInputIdle(process_.hProcess, 20000);
    waitUntil([&] { return (window_ = findWindow(windowClass, nullptr)) != nullptr; }, 20s);
    if (window_ == nullptr) {
        TerminateProcess(process_.hProcess, 1);
        throw std::runtime_error("no visible " + narrow(windowClass) + " window of " + narrow(exe));
    }
    settle();
}

Program::~Program()
{
    if (running()) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND Program::findWindow(const std::wstring& windowClass, HWND except) const
{
    struct Search {
        DWORD process;
        const std::wstring* windowClass;
        HWND except;
        HWND found;
    } search{process_.dwProcessId, &windowClass, except, nullptr};
    EnumWindows(
        [](HWND candidate, LPARAM data) CALLBACK -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(candidate, &owner);
            // A window minimised to its task-bar button hides itself under its iconic owner.
            const bool shown = IsWindowVisible(candidate) || IsIconic(GetWindow(candidate, GW_OWNER));
            if (owner == s.process && candidate != s.except && shown && classOf(candidate) == *s.windowClass) {
                s.found = candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Program::control(int id) const
{
    HWND found = GetDlgItem(window_, id);
    if (found == nullptr)
        throw std::runtime_error("the window has no control " + std::to_string(id));
    return found;
}

std::vector<HWND> Program::controls() const
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

HWND Program::focus() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info);
    return info.hwndFocus;
}

HWND Program::activeWindow() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info);
    return info.hwndActive;
}

// Keys go to the thread of the foreground window and there to its focus: both must be in place
// before the first key is sent, or it lands elsewhere (activation is handled by the program's
// thread, later than SetForegroundWindow returns).
void Program::bringToFront()
{
    HWND active = activeWindow();
    HWND target = active != nullptr ? active : window_;
    if (GetForegroundWindow() != target)
        SetForegroundWindow(target);
    waitUntil([&] { return !running() || (GetForegroundWindow() == target && activeWindow() == target); }, 30s);
}

namespace {

INPUT keyInput(WORD virtualKey, WORD scan, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}

void send(std::vector<INPUT>& inputs)
{
    if (!inputs.empty())
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

namespace {

// What an entry field shows once `typed` has replaced its selection, as far as its limit lets.
std::wstring afterTyping(HWND field, std::wstring_view typed)
{
    std::wstring text = textOf(field);
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto limit = static_cast<std::size_t>(SendMessageW(field, EM_GETLIMITTEXT, 0, 0));
    end = std::min<DWORD>(end, static_cast<DWORD>(text.size()));
    start = std::min(start, end);
    const std::size_t kept = text.size() - (end - start);
    const std::size_t room = limit > kept ? limit - kept : 0;
    text.replace(start, end - start, typed.substr(0, room));
    return text;
}

}  // namespace

void Program::type(std::wstring_view text)
{
    bringToFront();
    // Into an entry field, each burst is awaited until the field shows it: typing is done when
    // the program has taken every character, and a character lost on the way is named here
    // rather than found missing later.
    HWND field = focus();
    if (field != nullptr && _wcsicmp(classOf(field).c_str(), L"Edit") != 0)
        field = nullptr;
    // A few characters at a time: a long burst overflows the window thread's input queue.
    constexpr std::size_t burst = 16;
    for (std::size_t start = 0; start < text.size(); start += burst) {
        const std::wstring_view part = text.substr(start, burst);
        const std::wstring expected = field != nullptr ? afterTyping(field, part) : std::wstring();
        std::vector<INPUT> inputs;
        for (const wchar_t unit : part) {
            inputs.push_back(keyInput(0, unit, KEYEVENTF_UNICODE));
            inputs.push_back(keyInput(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
        }
        send(inputs);
        settle();
        if (field != nullptr && !waitUntil([&] { return !IsWindow(field) || textOf(field) == expected; }, 30s))
            throw std::runtime_error("typed \"" + narrow(std::wstring(part)) + "\", but the field shows \"" +
                                     narrow(textOf(field)) + "\"");
    }
}

void Program::key(WORD virtualKey, unsigned modifiers)
{
    bringToFront();
    const std::pair<unsigned, WORD> held[] = {{Shift, VK_SHIFT}, {Control, VK_CONTROL}, {Alt, VK_MENU}};
    std::vector<INPUT> inputs;
    for (const auto& [modifier, vk] : held)
        if ((modifiers & modifier) != 0)
            inputs.push_back(keyInput(vk, 0, 0));
    inputs.push_back(keyInput(virtualKey, 0, 0));
    inputs.push_back(keyInput(virtualKey, 0, KEYEVENTF_KEYUP));
    for (const auto& [modifier, vk] : held)
        if ((modifiers & modifier) != 0)
            inputs.push_back(keyInput(vk, 0, KEYEVENTF_KEYUP));
    send(inputs);
    settle();
}

void Program::click(HWND target)
{
    RECT rect{};
    GetWindowRect(target, &rect);
    clickAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void Program::clickAt(int screenX, int screenY)
{
    bringToFront();
    SetCursorPos(screenX, screenY);
    std::vector<INPUT> inputs(2);
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    send(inputs);
    settle();
}

HWND Program::waitForWindow(const std::wstring& windowClass, std::chrono::milliseconds timeout) const
{
    HWND found = nullptr;
    waitUntil([&] { return (found = findWindow(windowClass, window_)) != nullptr; }, timeout);
    return found;
}

void Program::settle() const
{
    // A thread is handed the messages sent to it first, then the posted ones, then keyboard and
    // mouse input, and is asked to paint only when none of those is left. So a message sent from
    // here may be answered before the input sent earlier is handled; a corner of the window made
    // invalid is painted only after it. Two rounds let what the input posted run as well.
    for (int round = 0; round < 2 && running(); ++round) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, readGuardMs, &ignored);
        if (!IsWindowVisible(window_) || IsIconic(window_))
            continue;  // nothing to paint, and no input goes to it either
        RECT corner{0, 0, 1, 1};
        InvalidateRect(window_, &corner, FALSE);
        waitUntil([&] { return !running() || !IsWindow(window_) || !GetUpdateRect(window_, nullptr, FALSE); }, 60s);
    }
}

DWORD Program::waitForExit(std::chrono::milliseconds timeout)
{
    WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count()));
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

bool Program::running() const
{
    return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

std::wstring accessibleName(HWND control)
{
    const HRESULT started = CoInitialize(nullptr);
    std::wstring name;
    IAccessible* accessible = nullptr;
    // The standard object that oleacc makes for the system's controls: a STATIC, EDIT or BUTTON
    // is named by its text, an entry field by the static text just before it.
    const HRESULT found =
        CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&accessible));
    if (SUCCEEDED(found) && accessible != nullptr) {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        if (accessible->get_accName(self, &text) == S_OK && text != nullptr) {
            name = text;
            SysFreeString(text);
        }
        accessible->Release();
    }
    if (SUCCEEDED(started))
        CoUninitialize();
    return name;
}

std::vector<std::wstring> childTexts(HWND dialog, const std::wstring& windowClass)
{
    std::vector<std::wstring> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (_wcsicmp(classOf(child).c_str(), windowClass.c_str()) == 0)
            texts.push_back(textOf(child));
    return texts;
}

bool screenshot(HWND window, const std::wstring& bmpFile)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    // Only what is on the screen: a copy that reaches past its edge copies nothing at all.
    const RECT screenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (!IntersectRect(&rect, &rect, &screenRect))
        return false;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // bottom-up, as BMP files store it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3U;
    const DWORD imageSize = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;  // "BM"
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = header.bfOffBits + imageSize;
    bool written = false;
    if (FILE* file = _wfopen(bmpFile.c_str(), L"wb")) {
        written = std::fwrite(&header, sizeof header, 1, file) == 1 &&
                  std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file) == 1 &&
                  std::fwrite(bits, 1, imageSize, file) == imageSize;
        std::fclose(file);
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return written;
}

}  // namespace driver
