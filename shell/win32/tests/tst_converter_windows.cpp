// speedcalc and masscalc in their real windows: entries typed and calculated, rejected
// entries in the error box, the keyboard, the entry field, scrolling and the locale's
// decimal separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "converter_windows.hpp"
#include "program_fixture.hpp"

using namespace driver;
using namespace std::chrono_literals;

namespace {

// One running converter and its controls.
class Converter {
public:
    Converter(const char* name, const ConverterWindow& table)
        : program(programPath(name)),
          edit(program.control(idOf(table.form, "Edit1"))),
          calculate(program.control(idOf(table.form, "Button1"))),
          result(program.control(idOf(table.form, "Label3")))
    {
    }

    // Replaces the entry as the user would: all of it selected, then typed over or deleted.
    void enter(std::wstring_view entry)
    {
        program.click(edit);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        if (entry.empty())
            program.key(VK_DELETE);
        else
            program.type(entry);
    }

    Program program;
    HWND edit;
    HWND calculate;
    HWND result;
};

struct EntryCase {
    const char* name;
    const char* program;
    const char* entry;
    const char* sentence;  // nullptr: rejected
    const char* message;   // the error box's text when rejected
};

const EntryCase entryCases[] = {
    {"speed_100", "speedcalc", "100", "100 км/ч – это 27.7777777777778 м/с", nullptr},
    {"speed_36", "speedcalc", "36", "36 км/ч – это 10 м/с", nullptr},
    {"speed_precise_quotient", "speedcalc", "29495", "29495 км/ч – это 8193.05555555556 м/с", nullptr},
    {"speed_negative", "speedcalc", "-18", "-18 км/ч – это -5 м/с", nullptr},
    {"speed_fraction", "speedcalc", "1.5", nullptr, "'1.5' is not a valid integer value."},
    {"speed_trailing_blank", "speedcalc", "5 ", nullptr, "'5 ' is not a valid integer value."},
    {"speed_empty", "speedcalc", "", nullptr, "'' is not a valid integer value."},
    {"mass_leading_blank", "masscalc", " 5", " 5 т – это 5000 кг", nullptr},
    {"mass_hex", "masscalc", "$FFFFFFFF", "$FFFFFFFF т – это -1000 кг", nullptr},
    {"mass_smallest", "masscalc", "-2147483648", "-2147483648 т – это -2147483648000 кг", nullptr},
    {"mass_out_of_range", "masscalc", "2147483648", nullptr, "'2147483648' is not a valid integer value."},
    {"mass_cyrillic", "masscalc", "бес", nullptr, "'бес' is not a valid integer value."},
};

const ConverterWindow& tableOf(std::string_view program)
{
    return program == "speedcalc" ? speedWindow : massWindow;
}

class Entry : public testing::TestWithParam<EntryCase> {};

INSTANTIATE_TEST_SUITE_P(Entries, Entry, testing::ValuesIn(entryCases), rowName<EntryCase>);

// After a first accepted entry, the row's entry: its sentence in the result label, or the
// error box with the program title, the error icon and one OK, the window disabled under it,
// and afterwards the earlier result, the entry and the focus as they were.
TEST_P(Entry, CalculatesOrReportsInTheErrorBox)
{
    const EntryCase& row = GetParam();
    Converter converter(row.program, tableOf(row.program));
    Program& program = converter.program;
    converter.enter(L"7");
    program.click(converter.calculate);
    const std::wstring earlier = textOf(converter.result);
    ASSERT_NE(earlier.find(L"7 "), std::wstring::npos);

    converter.enter(widen(row.entry));
    ASSERT_EQ(textOf(converter.edit), widen(row.entry));
    program.click(converter.calculate);

    if (row.sentence != nullptr) {
        EXPECT_EQ(textOf(converter.result), widen(row.sentence));
        EXPECT_EQ(program.waitForWindow(L"#32770", 300ms), nullptr) << "no error box";
        return;
    }
    const auto box = currentErrorBox(program);
    ASSERT_TRUE(box.has_value()) << "no error box";
    EXPECT_EQ(box->caption, widen(row.program)) << "the program title";
    EXPECT_EQ(box->message, widen(row.message));
    EXPECT_TRUE(box->hasIcon);
    EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(IsWindowEnabled(program.window())) << "the window is disabled while the box is open";
    ASSERT_TRUE(closeErrorBox(program, *box));
    EXPECT_TRUE(IsWindowEnabled(program.window()));
    EXPECT_EQ(program.activeWindow(), program.window());
    EXPECT_EQ(program.focus(), converter.calculate) << "the focus is back on the clicked button";
    EXPECT_EQ(textOf(converter.result), earlier);
    EXPECT_EQ(textOf(converter.edit), widen(row.entry));
}

TEST(ConverterWindow, ResultLabelSizesItselfToItsText)
{
    Converter converter("speedcalc", speedWindow);
    const Place empty = placeOf(converter.result);
    converter.enter(L"100");
    converter.program.click(converter.calculate);
    const Place wide = placeOf(converter.result);
    converter.enter(L"36");
    converter.program.click(converter.calculate);
    const Place narrower = placeOf(converter.result);
    EXPECT_GT(wide.width, empty.width * 20);
    EXPECT_LT(narrower.width, wide.width);
    EXPECT_GT(narrower.width, empty.width);
    for (const Place& place : {empty, wide, narrower}) {
        EXPECT_EQ(place.left, 59);
        EXPECT_EQ(place.top, 176);
        EXPECT_EQ(place.height, empty.height);
    }
    // Drawn on its own colour to its right end.
    const POINT end = onScreen(converter.result, narrower.width - 1, narrower.height - 2);
    EXPECT_EQ(screenPixel(end.x, end.y), colourOf(clOlive));
    EXPECT_TRUE(screenshot(converter.program.window(), artifact("speedcalc-win32-result")));
}

// A result wider than a window may be (32767 pixels) still scrolls to its end, and there its
// last characters are on the screen. The blanks before the number draw nothing but the
// label's colour, so dark pixels at the end are the last characters' own.
TEST(ConverterWindow, LongResultScrollsToItsEnd)
{
    Converter converter("speedcalc", speedWindow);
    Program& program = converter.program;
    HWND window = program.window();
    const std::wstring entry = std::wstring(10000, L' ') + L"36";
    SendMessageW(converter.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    program.click(converter.calculate);
    const std::wstring sentence = entry + L" км/ч – это 10 м/с";
    ASSERT_TRUE(Program::waitUntil([&] { return textOf(converter.result) == sentence; }))
        << textOf(converter.result).size() << " characters, ending "
        << narrow(textOf(converter.result).substr(std::max<std::size_t>(textOf(converter.result).size(), 20) - 20));

    SendMessageW(window, WM_HSCROLL, SB_BOTTOM, 0);
    program.settle();
    RECT client;
    GetClientRect(window, &client);
    const Place shown = placeOf(converter.result);
    EXPECT_EQ(shown.left + shown.width, client.right) << "the label's end at the window's right edge";

    const auto rows = speedWindow.form.controls;
    const shell::ControlDescription& label =
        *std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.name == "Label3"; });
    int dark = 0;
    for (int x = client.right - 40; x < client.right; ++x)
        for (int y = label.top; y < label.top + label.height; ++y) {
            const POINT point = onScreen(window, x, y);
            const COLORREF pixel = screenPixel(point.x, point.y);
            dark += GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 200 ? 1 : 0;
        }
    EXPECT_GT(dark, 20) << "the last characters \"м/с\" are drawn at the window's right edge";
    EXPECT_TRUE(screenshot(window, artifact("speedcalc-win32-long-result-end")));
}

// Enter and Esc in the entry field do nothing; Space and Enter on the focused button
// calculate, with Shift, Ctrl or Alt held they do not.
TEST(ConverterWindow, Keyboard)
{
    Converter converter("speedcalc", speedWindow);
    Program& program = converter.program;
    HWND close = program.control(idOf(speedWindow.form, "Button2"));
    ASSERT_EQ(program.focus(), converter.edit);
    program.type(L"36");
    program.key(VK_RETURN);
    program.key(VK_ESCAPE);
    EXPECT_EQ(program.waitForWindow(L"#32770", 300ms), nullptr);
    EXPECT_EQ(textOf(converter.result), L"");
    EXPECT_TRUE(program.running());

    program.key(VK_TAB);
    ASSERT_EQ(program.focus(), converter.calculate);
    auto isDefault = [](HWND button) {
        return (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    };
    EXPECT_TRUE(isDefault(converter.calculate)) << "the focused button is drawn as default";
    EXPECT_FALSE(isDefault(close));

    // Alt+Space is left out: it opens the window's system menu.
    const std::tuple<WORD, unsigned, const char*> blocked[] = {{VK_RETURN, Shift, "Shift+Enter"},
                                                               {VK_RETURN, Control, "Ctrl+Enter"},
                                                               {VK_RETURN, Alt, "Alt+Enter"},
                                                               {VK_SPACE, Shift, "Shift+Space"},
                                                               {VK_SPACE, Control, "Ctrl+Space"}};
    for (const auto& [key, modifier, name] : blocked) {
        program.key(key, modifier);
        EXPECT_EQ(textOf(converter.result), L"") << name;
    }
    program.key(VK_SPACE);
    EXPECT_EQ(textOf(converter.result), L"36 км/ч – это 10 м/с") << "Space";
    SendMessageW(converter.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"100"));
    program.key(VK_RETURN);
    EXPECT_EQ(textOf(converter.result), L"100 км/ч – это 27.7777777777778 м/с") << "Enter";
    EXPECT_EQ(program.focus(), converter.calculate) << "the program moves no focus";

    program.key(VK_TAB);
    EXPECT_EQ(program.focus(), close);
    EXPECT_TRUE(isDefault(close));
    EXPECT_FALSE(isDefault(converter.calculate));
}

// Screen readers name the entry field by the prompt before it, and a control by its text.
TEST(ConverterWindow, ScreenReadersNameTheControls)
{
    for (const ConverterWindow* table : {&speedWindow, &massWindow}) {
        Converter converter(table == &speedWindow ? "speedcalc" : "masscalc", *table);
        const shell::FormDescription& form = table->form;
        for (const shell::ControlDescription& row : form.controls) {
            if (row.promptFor.empty())
                continue;
            EXPECT_EQ(accessibleName(converter.program.control(idOf(form, row.promptFor))), widen(row.text))
                << row.promptFor << " is named by " << row.name;
        }
        EXPECT_EQ(accessibleName(converter.calculate), L"есептеу");
    }
}

// Reached by the keyboard the field selects all its text; a click selects nothing.
TEST(ConverterWindow, EntryFieldSelection)
{
    Converter converter("speedcalc", speedWindow);
    Program& program = converter.program;
    program.type(L"12345");
    auto selection = [&] {
        DWORD start = 0, end = 0;
        SendMessageW(converter.edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return std::pair{start, end};
    };
    program.key(VK_TAB);  // to "есептеу"
    program.key(VK_TAB, Shift);
    EXPECT_EQ(selection(), (std::pair<DWORD, DWORD>{0, 5})) << "Shift+Tab";
    program.key(VK_TAB, Shift);  // to "жабу" (the tab order wraps)
    program.key(VK_TAB);
    EXPECT_EQ(selection(), (std::pair<DWORD, DWORD>{0, 5})) << "Tab";
    program.click(converter.calculate);
    const Place field = placeOf(converter.edit);
    RECT rect{};
    GetWindowRect(converter.edit, &rect);
    program.clickAt(rect.left + field.width - 6, (rect.top + rect.bottom) / 2);
    EXPECT_EQ(program.focus(), converter.edit);
    EXPECT_EQ(selection().first, selection().second) << "a click selects nothing";
}

// The field takes more than the control's usual 32767 characters, pasted or typed.
TEST(ConverterWindow, EntryFieldHasNoLengthLimit)
{
    Converter converter("speedcalc", speedWindow);
    Program& program = converter.program;
    const std::wstring entry = L"1" + std::wstring(39999, L'0');
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (entry.size() + 1) * sizeof(wchar_t));
    std::copy_n(entry.c_str(), entry.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    program.key('V', Control);
    EXPECT_EQ(textOf(converter.edit).size(), entry.size()) << "pasted";
    program.type(L"7");
    EXPECT_EQ(textOf(converter.edit).size(), entry.size() + 1) << "typed past 32767";
}

// A result that reaches past the right edge brings a horizontal scroll bar; the window does
// not grow. A window made smaller scrolls in both directions; no control moves.
TEST(ConverterWindow, ScrollBarsReachTheControls)
{
    Converter converter("speedcalc", speedWindow);
    Program& program = converter.program;
    HWND window = program.window();
    HWND close = program.control(idOf(speedWindow.form, "Button2"));
    const Place before = placeOf(window);
    auto has = [&](LONG_PTR bar) { return (GetWindowLongPtrW(window, GWL_STYLE) & bar) != 0; };

    converter.enter(std::wstring(60, L'0') + L"1");
    program.click(converter.calculate);
    const Place label = placeOf(converter.result);
    RECT client{};
    GetClientRect(window, &client);
    ASSERT_GT(label.left + label.width, client.right);
    EXPECT_TRUE(has(WS_HSCROLL));
    EXPECT_FALSE(has(WS_VSCROLL));
    EXPECT_EQ(placeOf(window), before);
    // Scrolled to its end, the bar shows the label's right edge at the client area's.
    auto scroll = [&](WPARAM where) {
        SendMessageW(window, WM_HSCROLL, where, 0);
        program.settle();
    };
    scroll(SB_RIGHT);
    RECT labelOnScreen{}, clientOnScreen{};
    GetWindowRect(converter.result, &labelOnScreen);
    GetClientRect(window, &clientOnScreen);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&clientOnScreen), 2);
    EXPECT_EQ(labelOnScreen.right, clientOnScreen.right);
    EXPECT_TRUE(screenshot(window, artifact("speedcalc-win32-scroll")));
    scroll(SB_LEFT);

    SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    program.settle();
    EXPECT_TRUE(has(WS_HSCROLL));
    EXPECT_TRUE(has(WS_VSCROLL));
    EXPECT_EQ(placeOf(close), (Place{312, 240, 75, 25}));
    SetWindowPos(window, nullptr, 0, 0, before.width, before.height, SWP_NOMOVE | SWP_NOZORDER);
    program.settle();
    EXPECT_TRUE(has(WS_HSCROLL));
    EXPECT_FALSE(has(WS_VSCROLL));

    // A short result while scrolled to the right: the bar goes and the view is back at the
    // left edge. The entry is set directly; "есептеу" still has the focus, off-view.
    scroll(SB_RIGHT);
    SendMessageW(converter.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"36"));
    program.key(VK_SPACE);
    EXPECT_EQ(textOf(converter.result), L"36 км/ч – это 10 м/с");
    EXPECT_FALSE(has(WS_HSCROLL));
    EXPECT_EQ(placeOf(converter.result).left, 59) << "scrolled back as the bar goes";
    EXPECT_EQ(placeOf(close), (Place{312, 240, 75, 25}));
}

// The separator is the user's setting when it is one character, else ".".
struct SeparatorCase {
    const char* name;
    const wchar_t* setting;
    const wchar_t* sentence;
};

const SeparatorCase separatorCases[] = {
    {"comma", L",", L"100 км/ч – это 27,7777777777778 м/с"},
    {"arabic", L"\u066B", L"100 км/ч – это 27\u066B7777777777778 м/с"},
    {"two_characters", L",,", L"100 км/ч – это 27.7777777777778 м/с"},
};

class Separator : public testing::TestWithParam<SeparatorCase> {};

INSTANTIATE_TEST_SUITE_P(Settings, Separator, testing::ValuesIn(separatorCases), rowName<SeparatorCase>);

// The setting is written before the program starts and put back afterwards.
TEST_P(Separator, ComesFromTheUserLocale)
{
    HKEY international = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                            &international),
              ERROR_SUCCESS);
    wchar_t saved[16] = {};
    DWORD savedSize = sizeof saved;
    const bool hadValue = RegQueryValueExW(international, L"sDecimal", nullptr, nullptr, reinterpret_cast<BYTE*>(saved),
                                           &savedSize) == ERROR_SUCCESS;
    const std::wstring setting = GetParam().setting;
    RegSetValueExW(international, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE*>(setting.c_str()),
                   static_cast<DWORD>((setting.size() + 1) * sizeof(wchar_t)));
    std::wstring shown;
    {
        Converter converter("speedcalc", speedWindow);
        converter.enter(L"100");
        converter.program.click(converter.calculate);
        shown = textOf(converter.result);
    }
    if (hadValue)
        RegSetValueExW(international, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE*>(saved), savedSize);
    else
        RegDeleteValueW(international, L"sDecimal");
    RegCloseKey(international);
    EXPECT_EQ(shown, GetParam().sentence);
}

}  // namespace
