#include "dpi.hpp"

#include <algorithm>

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

struct NewerCalls {
    GetDpiForWindowCall forWindow = nullptr;
    GetDpiForSystemCall forSystem = nullptr;
    GetDpiForMonitorCall forMonitor = nullptr;
};

// Looked up once. shcore.dll only from the system folder; Windows 7 has none, and without
// its update KB2533623 no LOAD_LIBRARY_SEARCH_SYSTEM32 either: both mean no per-monitor DPI.
const NewerCalls& newerCalls()
{
    static const NewerCalls calls = [] {
        NewerCalls found;
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        found.forWindow = lookUp<GetDpiForWindowCall>(user32, "GetDpiForWindow");
        found.forSystem = lookUp<GetDpiForSystemCall>(user32, "GetDpiForSystem");
        found.forMonitor = lookUp<GetDpiForMonitorCall>(
            LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
        return found;
    }();
    return calls;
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

DpiSource dpiSource()
{
    const NewerCalls& calls = newerCalls();
    DpiSource offered = DpiSource::screen;
    if (calls.forWindow != nullptr && calls.forSystem != nullptr)
        offered = DpiSource::window;
    else if (calls.forMonitor != nullptr)
        offered = DpiSource::monitor;
    // The enumerators run from newest to oldest.
    return std::max(offered, newestAllowed);
}

UINT systemDpi()
{
    if (dpiSource() == DpiSource::window)
        return newerCalls().forSystem();
    return screenDpi();
}

UINT windowDpi(HWND window)
{
    switch (dpiSource()) {
    case DpiSource::window:
        if (const UINT dpi = newerCalls().forWindow(window); dpi != 0)
            return dpi;
        break;
    case DpiSource::monitor: {
        UINT x = 0;
        UINT y = 0;
        const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
        if (SUCCEEDED(newerCalls().forMonitor(monitor, effectiveDpi, &x, &y)) && y != 0)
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
