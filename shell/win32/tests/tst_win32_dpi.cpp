// The form's geometry whichever way Windows tells the DPI: the newest calls (Windows 10 and
// 11), shcore's per-monitor DPI (8.1) and the screen's device context (7 and 8) must give the
// same window, at 96 and at 192 dpi. The newer calls are hidden (limitDpiSource) as an older
// Windows would not have them. Wine reads the screen's DPI when a program starts, so the test
// starts itself once per DPI with the setting written before.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "dpi.hpp"
#include "form_window.hpp"
#include "shell/application.hpp"
#include "shell/form.hpp"

namespace {

using enum shell::ControlKind;
using shell::win32::DpiSource;

// clang-format off
const shell::ControlDescription controls[] = {
    {.kind = Label, .name = "Label1", .left = 8, .top = 8, .width = 5, .height = 21, .text = "Amount", .font = timesNewRoman(19)},
    {.kind = Edit, .name = "Edit1", .left = 120, .top = 8, .width = 121, .height = 21, .text = "", .tabOrder = 0},
    {.kind = Button, .name = "Button1", .left = 8, .top = 40, .width = 75, .height = 25, .text = "Count", .tabOrder = 1},
};
const shell::FormDescription description{.caption = "Form1", .left = 192, .top = 109, .width = 400, .height = 300, .background = clGreen, .windowFont = msSansSerif(11), .controls = controls};
// clang-format on

struct Place {
    LONG left, top, width, height;
    friend bool operator==(const Place&, const Place&) = default;
};

void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.left << "," << place.top << " " << place.width << "x" << place.height;
}

// What the window and its controls must measure at each DPI, written out rather than computed.
struct Geometry {
    UINT dpi;
    Place window, edit, button;
    LONG labelHeightAtLeast;
};
const Geometry geometries[] = {
    {96, {192, 109, 400, 300}, {120, 8, 121, 21}, {8, 40, 75, 25}, 19},
    {192, {384, 218, 800, 600}, {240, 16, 242, 42}, {16, 80, 150, 50}, 38},
};

// The screen's DPI of this run (--screen-dpi=N), 0 in the run that starts the others.
UINT screenDpi = 0;

Place placeOnScreen(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Place placeInParent(HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

class DpiSources : public testing::TestWithParam<DpiSource> {};

TEST_P(DpiSources, GiveTheSameWindow)
{
    ASSERT_NE(screenDpi, 0U) << "run by ScreenDpi.EverySourceGivesTheSameWindow, with the screen's DPI set";
    const Geometry* expected = nullptr;
    for (const Geometry& geometry : geometries)
        if (geometry.dpi == screenDpi)
            expected = &geometry;
    ASSERT_NE(expected, nullptr);

    shell::win32::limitDpiSource(GetParam());
    // Wine has every call of Windows 11, so the limit alone decides which way is taken.
    ASSERT_EQ(shell::win32::dpiSource(), GetParam());
    EXPECT_EQ(shell::win32::systemDpi(), screenDpi);

    static char name[] = "tst_win32_dpi";
    static char* argv[] = {name, nullptr};
    TApplication application(1, argv);
    TForm form(description, {});
    auto& window = static_cast<shell::win32::FormWindow&>(form.peer());
    const auto handle = [&](std::string_view control) {
        return window.handleOf(form.control<TControl>(control).peer());
    };
    EXPECT_EQ(shell::win32::windowDpi(window.handle()), screenDpi);
    EXPECT_EQ(window.dpi(), screenDpi);
    EXPECT_EQ(placeOnScreen(window.handle()), expected->window);
    EXPECT_EQ(placeInParent(handle("Edit1")), expected->edit);
    EXPECT_EQ(placeInParent(handle("Button1")), expected->button);
    EXPECT_GE(placeInParent(handle("Label1")).height, expected->labelHeightAtLeast) << "the font follows the DPI";
    shell::win32::limitDpiSource(DpiSource::window);
}

INSTANTIATE_TEST_SUITE_P(Win32, DpiSources, testing::Values(DpiSource::window, DpiSource::monitor, DpiSource::screen),
                         [](const testing::TestParamInfo<DpiSource>& row) {
                             switch (row.param) {
                             case DpiSource::window:
                                 return "GetDpiForWindow";
                             case DpiSource::monitor:
                                 return "GetDpiForMonitor";
                             case DpiSource::screen:
                                 return "ScreenDeviceContext";
                             }
                             return "unknown";
                         });

// Where user32 has the newest calls (as under Wine), making a window loads no shcore.dll:
// that library is only for a Windows that lacks them.
TEST(DpiLookUp, NewestCallsLoadNoShcore)
{
    if (screenDpi != 0)
        GTEST_SKIP() << "run in the first process only, where no case has hidden the newest calls";
    ASSERT_EQ(GetModuleHandleW(L"shcore.dll"), nullptr) << "loaded before the window was made";
    static char name[] = "tst_win32_dpi";
    static char* argv[] = {name, nullptr};
    TApplication application(1, argv);
    TForm form(description, {});
    ASSERT_EQ(shell::win32::dpiSource(), DpiSource::window);
    EXPECT_EQ(GetModuleHandleW(L"shcore.dll"), nullptr);
}

// Runs this program again with the screen at `dpi`; its exit code.
DWORD runAt(UINT dpi)
{
    HKEY desktop = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &desktop) !=
        ERROR_SUCCESS)
        return 100;
    DWORD saved = 0;
    DWORD savedSize = sizeof saved;
    const bool hadValue = RegQueryValueExW(desktop, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&saved),
                                           &savedSize) == ERROR_SUCCESS;
    const DWORD value = dpi;
    RegSetValueExW(desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);

    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine =
        L"\"" + std::wstring(self) + L"\" --gtest_filter=Win32/DpiSources.* --screen-dpi=" + std::to_wstring(dpi);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    DWORD exitCode = 101;
    if (CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        // A hang guard only; CTest's time limit is the real one.
        if (WaitForSingleObject(process.hProcess, 240'000) == WAIT_OBJECT_0)
            GetExitCodeProcess(process.hProcess, &exitCode);
        else
            TerminateProcess(process.hProcess, 102);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    if (hadValue)
        RegSetValueExW(desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&saved), savedSize);
    else
        RegDeleteValueW(desktop, L"LogPixels");
    RegCloseKey(desktop);
    return exitCode;
}

TEST(ScreenDpi, EverySourceGivesTheSameWindow)
{
    for (const Geometry& geometry : geometries)
        EXPECT_EQ(runAt(geometry.dpi), 0U) << "the run at " << geometry.dpi << " dpi (its cases are above)";
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--screen-dpi=", 13) == 0)
            screenDpi = static_cast<UINT>(std::strtoul(argv[i] + 13, nullptr, 10));
    // Run as a test, this program runs the screen's cases and leaves the sources' to the runs it
    // starts, with the screen's DPI set (runAt gives them their filter); nothing is skipped, so
    // nothing reaches OutputDebugString, which under qemu-i386 crashed the 32-bit program.
    if (screenDpi == 0 && GTEST_FLAG_GET(filter) == "*")
        GTEST_FLAG_SET(filter, "ScreenDpi.*");
    return RUN_ALL_TESTS();
}
