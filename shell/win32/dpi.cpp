#include "dpi.hpp"

namespace shell::win32 {

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using GetDpiForSystemCall = UINT(WINAPI*)();
using GetDpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR, int type, UINT* x, UINT* y);
constexpr int effectiveDpi = 0;  // MDT_EFFECTIVE_DPI: the DPI that scales the user interface

template <typename Call>
Call lookUp(HMODULE module, const char* name)
{
    if (module == nullptr)
        return nullptr;
    // Through void (*)(), the one function type every other may be cast from and to.
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

struct UserCalls {
    GetDpiForWindowCall forWindow = nullptr;
    GetDpiForSystemCall forSystem = nullptr;
};

// Looked up once.
const UserCalls& userCalls()
{
    static const UserCalls calls = [] {
        UserCalls found;
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        found.forWindow = lookUp<GetDpiForWindowCall>(user32, "GetDpiForWindow");
        found.forSystem = lookUp<GetDpiForSystemCall>(user32, "GetDpiForSystem");
        return found;
    }();
    return calls;
}

// Looked up once, and only where user32's calls are missing or hidden: loading shcore.dll
// costs a start about a millisecond. Only from the system folder; Windows 7 has none, and
// without its update KB2533623 no LOAD_LIBRARY_SEARCH_SYSTEM32 either: both mean no
// per-monitor DPI.
GetDpiForMonitorCall monitorCall()
{
    static const GetDpiForMonitorCall call = lookUp<GetDpiForMonitorCall>(
        LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
    return call;
}

DpiSource newestAllowed = DpiSource::window;

UINT screenDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace

// The enumerators run from newest to oldest.
DpiSource dpiSource()
{
    const UserCalls& calls = userCalls();
    if (newestAllowed <= DpiSource::window && calls.forWindow != nullptr && calls.forSystem != nullptr)
        return DpiSource::window;
    if (newestAllowed <= DpiSource::monitor && monitorCall() != nullptr)
        return DpiSource::monitor;
    return DpiSource::screen;
}

UINT systemDpi()
{
    if (dpiSource() == DpiSource::window)
        return userCalls().forSystem();
    return screenDpi();
}

UINT windowDpi(HWND window)
{
    switch (dpiSource()) {
    case DpiSource::window:
        if (const UINT dpi = userCalls().forWindow(window); dpi != 0)
            return dpi;
        break;
    case DpiSource::monitor: {
        UINT x = 0;
        UINT y = 0;
        const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
        if (SUCCEEDED(monitorCall()(monitor, effectiveDpi, &x, &y)) && y != 0)
            return y;
        break;
    }
    case DpiSource::screen:
        break;
    }
    return systemDpi();
}

void limitDpiSource(DpiSource newest)
{
    newestAllowed = newest;
}

}  // namespace shell::win32
