// The screen's DPI, asked in the newest way the running Windows knows. Windows 7 SP1 is the
// floor: what later versions add is looked up at run time, and each way falls back to the
// one before it.
#pragma once

#include <windows.h>

namespace shell::win32 {

// Where the DPI comes from, newest first.
enum class DpiSource {
    window,   // GetDpiForWindow / GetDpiForSystem (user32, Windows 10 version 1607 and later)
    monitor,  // GetDpiForMonitor (shcore, Windows 8.1 and later): each monitor its own DPI
    screen,   // the screen's device context (Windows 7 and 8): one DPI for the whole system
};

// The newest source this Windows offers, within the limit a test set.
DpiSource dpiSource();

// The system DPI: the scale of a window before it is placed on a monitor.
UINT systemDpi();

// The DPI of the monitor the window is on; the system DPI where there is no other.
UINT windowDpi(HWND window);

// For tests: hides the calls newer than `newest`, as an older Windows would.
void limitDpiSource(DpiSource newest);

}  // namespace shell::win32
