// The Windows programs in their real windows, driven from outside as a user would: what the
// window shows, what typing, clicking and the keyboard do, the error box, the input dialog,
// the start-up show state and closing. The expected places and texts come from the window
// tables the programs are built from; controls are found by their ids (control_ids.hpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "converter_windows.hpp"
#include "formula_window.hpp"
#include "program_fixture.hpp"
#include "shell/win32/control_ids.hpp"

using namespace driver;
using namespace std::chrono_literals;

namespace {

struct ProgramCase {
    const char* name;
    const shell::FormDescription* form;
};

const ProgramCase programs[] = {
    {"speedcalc", &speedWindow.form},
    {"masscalc", &massWindow.form},
    {"areaformulas", &formulaWindow},
};

std::wstring text(std::string_view utf8)
{
    return widen(utf8);
}

class Window : public testing::TestWithParam<ProgramCase> {};

INSTANTIATE_TEST_SUITE_P(Programs, Window, testing::ValuesIn(programs), rowName<ProgramCase>);

TEST_P(Window, IsBuiltFromItsDescription)
{
    const shell::FormDescription& form = *GetParam().form;
    Program program(programPath(GetParam().name));
    HWND window = program.window();

    EXPECT_EQ(classOf(window), L"TForm1");
    EXPECT_EQ(textOf(window), text(form.caption));
    EXPECT_EQ(placeOf(window), (Place{form.left, form.top, form.width, form.height}));
    const auto style = GetWindowLongPtrW(window, GWL_STYLE);
    for (const LONG_PTR bit : {WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_CAPTION})
        EXPECT_EQ(style & bit, bit) << "style bit " << std::hex << bit;
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0) << "no scroll bar while everything is in sight";

    // Every control in its place with its text; the window's own colour around them.
    for (std::size_t row = 0; row < form.controls.size(); ++row) {
        const shell::ControlDescription& described = form.controls[row];
        SCOPED_TRACE(std::string(described.name));
        HWND control = program.control(shell::win32::controlId(row));
        const Place place = placeOf(control);
        EXPECT_EQ(place.left, described.left);
        EXPECT_EQ(place.top, described.top);
        const auto controlStyle = GetWindowLongPtrW(control, GWL_STYLE);
        switch (described.kind) {
        case shell::ControlKind::Label:
            EXPECT_EQ(_wcsicmp(classOf(control).c_str(), L"Static"), 0);
            EXPECT_EQ(controlStyle & SS_NOPREFIX, SS_NOPREFIX) << "an & is shown, not taken for a mnemonic";
            EXPECT_EQ(controlStyle & WS_TABSTOP, 0);
            EXPECT_EQ(textOf(control), text(described.text));
            // Measured with the font's real metrics: within a few pixels of the described size.
            EXPECT_NEAR(place.width, described.width, std::max(3, described.width / 50)) << describe(place);
            EXPECT_NEAR(place.height, described.height, 2) << describe(place);
            std::printf("%s %s: %dx%d, described %dx%d\n", GetParam().name, std::string(described.name).c_str(),
                        place.width, place.height, described.width, described.height);
            if (described.background.has_value()) {
                const POINT inside = onScreen(control, 1, place.height - 2);
                EXPECT_EQ(screenPixel(inside.x, inside.y), colourOf(*described.background)) << "label background";
            }
            break;
        case shell::ControlKind::Edit:
            EXPECT_EQ(_wcsicmp(classOf(control).c_str(), L"Edit"), 0);
            EXPECT_EQ(place, (Place{described.left, described.top, described.width, described.height}));
            EXPECT_NE(GetWindowLongPtrW(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0) << "sunken border";
            EXPECT_EQ(textOf(control), text(described.text));
            {
                // Far from the caret, at the field's right end.
                RECT inside{};
                GetClientRect(control, &inside);
                const POINT point = onScreen(control, inside.right - 3, inside.bottom / 2);
                EXPECT_EQ(screenPixel(point.x, point.y), GetSysColor(COLOR_WINDOW)) << "the system's window colour";
            }
            break;
        case shell::ControlKind::Button:
            EXPECT_EQ(_wcsicmp(classOf(control).c_str(), L"Button"), 0);
            EXPECT_EQ(place, (Place{described.left, described.top, described.width, described.height}));
            EXPECT_EQ(textOf(control), text(described.text));
            EXPECT_NE(controlStyle & WS_TABSTOP, 0);
            break;
        }
    }
    RECT client{};
    GetClientRect(window, &client);
    const POINT corner = onScreen(window, client.right - 3, client.bottom - 3);
    EXPECT_EQ(screenPixel(corner.x, corner.y), colourOf(form.background)) << "window background";

    // The first control in tab order has the focus; the tab stops follow the tab order.
    std::vector<const shell::ControlDescription*> ordered;
    for (const auto& row : form.controls)
        if (row.tabOrder.has_value())
            ordered.push_back(&row);
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return *a->tabOrder < *b->tabOrder; });
    EXPECT_EQ(program.focus(), program.control(idOf(form, ordered.front()->name)));
    for (std::size_t i = 1; i <= ordered.size(); ++i) {
        program.key(VK_TAB);
        const auto* expected = ordered[i % ordered.size()];
        EXPECT_EQ(program.focus(), program.control(idOf(form, expected->name)))
            << "Tab after " << ordered[i - 1]->name << " goes to " << expected->name;
    }

    EXPECT_TRUE(screenshot(window, artifact(std::string(GetParam().name) + "-win32")));
}

// The task-bar button and every error box carry the program title; the window stays "Form1".
TEST_P(Window, TitleNamesTheTaskBarButtonAndErrorBox)
{
    const std::string name = GetParam().name;
    // A copy named in mixed case: the title keeps only the first character's case.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"kazcalc-title";
    std::filesystem::create_directories(folder);
    const std::filesystem::path copy = folder / (L"Mixed" + widen(name) + L".Program.exe");
    std::filesystem::copy_file(programPath(name), copy, std::filesystem::copy_options::overwrite_existing);
    std::wstring title = L"Mixed" + widen(name);
    CharLowerBuffW(title.data() + 1, static_cast<DWORD>(title.size() - 1));

    {
        Program program(copy.wstring());
        EXPECT_EQ(textOf(program.window()), L"Form1");
        HWND owner = GetWindow(program.window(), GW_OWNER);
        ASSERT_NE(owner, nullptr) << "a task-bar button of its own, named by the title";
        EXPECT_EQ(textOf(owner), title);

        if (name == "areaformulas") {
            program.key(VK_RETURN);  // "OK" has the focus: the input dialog
            HWND dialog = program.waitForWindow(L"#32770");
            ASSERT_NE(dialog, nullptr);
            program.key(VK_ESCAPE);  // cancelled: the empty answer is rejected
        } else {
            program.click(program.control(idOf(*GetParam().form, "Button1")));  // the empty entry
        }
        const auto box = currentErrorBox(program);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->caption, title);
        EXPECT_TRUE(closeErrorBox(program, *box));
    }
    std::filesystem::remove_all(folder);
}

TEST_P(Window, ClosesWithExitCodeZero)
{
    const shell::FormDescription& form = *GetParam().form;
    {
        Program program(programPath(GetParam().name));
        program.click(program.control(idOf(form, "Button2")));
        EXPECT_EQ(program.waitForExit(), 0U) << "closed by its close button";
    }
    {
        Program program(programPath(GetParam().name));
        PostMessageW(program.window(), WM_SYSCOMMAND, SC_CLOSE, 0);  // the frame's close box
        EXPECT_EQ(program.waitForExit(), 0U) << "closed by the frame";
    }
    {
        Program program(programPath(GetParam().name));
        program.key(VK_F4, Alt);
        EXPECT_EQ(program.waitForExit(), 0U) << "closed by Alt+F4";
    }
}

// Positions, sizes and font heights are pixels at 96 dpi, scaled by the screen's DPI: at
// 192 dpi everything is doubled. The setting is written before the program starts and put
// back afterwards.
TEST(ScreenDpi, DoublesEverythingAt192Dpi)
{
    HKEY desktop = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &desktop),
              ERROR_SUCCESS);
    DWORD saved = 0;
    DWORD savedSize = sizeof saved;
    const bool hadValue = RegQueryValueExW(desktop, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&saved),
                                           &savedSize) == ERROR_SUCCESS;
    const DWORD doubled = 192;
    RegSetValueExW(desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&doubled), sizeof doubled);
    std::vector<Place> places;
    Place label;
    {
        Program program(programPath("speedcalc"));
        places.push_back(placeOf(program.window()));
        for (const char* name : {"Edit1", "Button1", "Button2"})
            places.push_back(placeOf(program.control(idOf(speedWindow.form, name))));
        label = placeOf(program.control(idOf(speedWindow.form, "Label1")));
        EXPECT_TRUE(screenshot(program.window(), artifact("speedcalc-win32-192dpi")));
    }
    if (hadValue)
        RegSetValueExW(desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&saved), savedSize);
    else
        RegDeleteValueW(desktop, L"LogPixels");
    RegCloseKey(desktop);

    EXPECT_EQ(places, (std::vector<Place>{
                          {384, 218, 1036, 798}, {576, 208, 242, 42}, {112, 480, 150, 50}, {624, 480, 150, 50}}));
    EXPECT_EQ(label.left, 32);
    EXPECT_EQ(label.top, 80);
    EXPECT_NEAR(label.height, 2 * 27, 4) << "the font's height doubles too";
    EXPECT_NEAR(label.width, 2 * 447, 12);
}

// Started maximised it starts maximised; started minimised without activation, minimised;
// any other request shows it at its described place.
struct ShowCase {
    const char* name;
    int request;
    bool maximised;
    bool minimised;
};

class ShowState : public testing::TestWithParam<ShowCase> {};

const ShowCase showCases[] = {
    {"maximised", SW_SHOWMAXIMIZED, true, false},  {"minimised_not_active", SW_SHOWMINNOACTIVE, false, true},
    {"normal", SW_SHOWNORMAL, false, false},       {"hidden", SW_HIDE, false, false},
    {"minimised", SW_SHOWMINIMIZED, false, false}, {"not_active", SW_SHOWNOACTIVATE, false, false},
    {"default", SW_SHOWDEFAULT, false, false},
};

INSTANTIATE_TEST_SUITE_P(Requests, ShowState, testing::ValuesIn(showCases), rowName<ShowCase>);

TEST_P(ShowState, FollowsTheStartRequest)
{
    const ShowCase& request = GetParam();
    Program program(programPath("speedcalc"), request.request);
    HWND taskBarButton = GetWindow(program.window(), GW_OWNER);
    EXPECT_EQ(IsZoomed(program.window()) != FALSE, request.maximised);
    // Minimised to the task-bar button: the window that carries the button is iconic and the
    // form hides until it is restored.
    EXPECT_EQ(IsIconic(taskBarButton) != FALSE, request.minimised);
    EXPECT_EQ(IsWindowVisible(program.window()) != FALSE, !request.minimised);
    // Shown, not only made, whichever way the window started: at once when minimised, after
    // the window's first paint otherwise.
    EXPECT_TRUE(Program::waitUntil([&] { return IsWindowVisible(taskBarButton) != FALSE; }))
        << "the task-bar button is shown";
    if (!request.maximised && !request.minimised) {
        EXPECT_EQ(placeOf(program.window()), (Place{192, 109, 518, 399}));
    }
    if (request.minimised) {
        ShowWindow(taskBarButton, SW_RESTORE);
        program.settle();
        EXPECT_TRUE(IsWindowVisible(program.window())) << "restored from the task bar";
        EXPECT_EQ(placeOf(program.window()), (Place{192, 109, 518, 399}));
    }
    PostMessageW(program.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.waitForExit(), 0U);
}

}  // namespace
