// The Windows backend inside one process: a small window built from its description, driven
// by the messages Windows and its dialog manager send.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "form_window.hpp"
#include "gdi.hpp"
#include "shell/application.hpp"
#include "shell/dialog_stand_in.hpp"
#include "shell/form.hpp"
#include "shell/win32/locale.hpp"
#include "win32_error.hpp"

namespace {

using enum shell::ControlKind;

// clang-format off
const shell::ControlDescription controls[] = {
    {.kind = Label, .name = "Label1", .left = 8, .top = 8, .width = 5, .height = 21, .text = "Amount & more", .font = timesNewRoman(19), .promptFor = "Edit1"},
    {.kind = Button, .name = "Button2", .left = 120, .top = 40, .width = 75, .height = 25, .text = "Throw", .tabOrder = 2, .onClick = "Throw"},
    {.kind = Edit, .name = "Edit1", .left = 120, .top = 8, .width = 121, .height = 21, .text = "", .tabOrder = 0},
    {.kind = Button, .name = "Button1", .left = 8, .top = 40, .width = 75, .height = 25, .text = "Count", .tabOrder = 1, .onClick = "Count"},
    {.kind = Label, .name = "Label2", .left = 8, .top = 80, .width = 5, .height = 21, .text = "", .background = clOlive, .font = timesNewRoman(19)},
};
// Button2 (tabOrder 2) stands in the array ahead of Edit1 (0) and Button1 (1), so the tab order
// test passes only if tabOrder decides and not the position here. Label1 gives no background of
// its own and is expected to answer with this clGreen.
const shell::FormDescription description{.caption = "Form1", .left = 192, .top = 109, .width = 400, .height = 300, .background = clGreen, .windowFont = msSansSerif(11), .controls = controls};
// clang-format on

class RecordedBoxes : public shell::DialogStandIn {
public:
    void errorBox(std::string_view caption, std::string_view text) override
    {
        // Caption and text are joined with a bar, so one string comparison checks both and the
        // order of the two arguments.
        boxes.emplace_back(std::string(caption) + "|" + std::string(text));
    }
    std::string inputBox(std::string_view, std::string_view, std::string_view defaultText) override
    {
        // Answers at once with the default, as if the user had accepted it unchanged; nothing
        // waits for input.
        return std::string(defaultText);
    }
    std::vector<std::string> boxes;
};

// Kept at namespace scope because readFakeSeparator takes no argument through which a test could
// hand it the value.
std::wstring fakeSeparator;
std::wstring readFakeSeparator()
{
    return fakeSeparator;
}

// Each test gets a fresh application and a shown form. The tests mostly use SendMessageW from the
// window's own thread, which runs the window procedure before it returns, so results can be
// checked on the next line without pumping.
class Win32Backend : public testing::Test {
protected:
    void SetUp() override
    {
        // Static and writable: argv needs char*, and the strings must outlive SetUp because
        // application_ does.
        static char name[] = "tst_win32_backend";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<TApplication>(1, argv);
        // The names here match the onClick entries of the controls. The "Count" handler captures
        // the fixture, so form_ must not outlive it.
        form_ = std::make_unique<TForm>(description, std::initializer_list<TForm::HandlerBinding>{
                                                         {"Count", [this] { ++clicks_; }},
                                                         {"Throw", [] { throw std::runtime_error("no such number"); }},
                                                     });
        ShowWindow(window(), SW_SHOWNORMAL);
        SetForegroundWindow(window());
        // Works off what showing and activating the window posted, before a test looks at it. The
        // tab order test reads GetFocus() without setting the focus first and depends on this.
        pump();
    }

    void TearDown() override
    {
        // The form goes while the application still exists, the reverse of the order in SetUp.
        form_.reset();
        application_.reset();
    }

    static void pump()
    {
        MSG message;
        // PeekMessageW returns zero on an empty queue, where GetMessageW would block the test. The
        // null window takes in the messages of every window of this thread, the owner included.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    // The cast is unchecked: it holds because this program runs with the Windows backend, whose
    // form peer is a FormWindow.
    shell::win32::FormWindow& form() const { return static_cast<shell::win32::FormWindow&>(form_->peer()); }
    HWND window() const { return form().handle(); }
    HWND handle(std::string_view name) const { return form().handleOf(form_->control<TControl>(name).peer()); }
    LONG style(std::string_view name) const { return GetWindowLongW(handle(name), GWL_STYLE); }

    // With control left null this has the shape of the dialog manager's Enter and Esc commands:
    // just IDOK or IDCANCEL and no sender. A real notification carries id and code in wParam and
    // the sender's handle.
    void command(WPARAM wParam, HWND control = nullptr)
    {
        SendMessageW(window(), WM_COMMAND, wParam, reinterpret_cast<LPARAM>(control));
    }

    // Declared before form_, so that the implicit destruction, which runs backwards, would also
    // drop the form first.
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<TForm> form_;
    int clicks_ = 0;
};

TEST_F(Win32Backend, DecimalSeparatorIsReadAgainOnSettingChange)
{
    // The reader belongs to the backend and not to this fixture, so the previous one is kept and
    // put back at the end. The EXPECT checks do not leave the test on failure, so that last line
    // is still reached.
    const auto previous = shell::win32::setDecimalSeparatorReader(readFakeSeparator);
    fakeSeparator = L",";
    SendMessageW(window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(application_->DecimalSeparator(), ",");

    fakeSeparator = L"٫";  // read only on the next broadcast
    EXPECT_EQ(application_->DecimalSeparator(), ",");
    SendMessageW(window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(application_->DecimalSeparator(), "٫");

    fakeSeparator = L"";  // unreadable: the full stop
    // Sent to the owner window this time, and without the "intl" section name: the separator must
    // be read again there too.
    SendMessageW(GetWindow(window(), GW_OWNER), WM_SETTINGCHANGE, 0, 0);
    EXPECT_EQ(application_->DecimalSeparator(), ".");
    shell::win32::setDecimalSeparatorReader(previous);
}

TEST_F(Win32Backend, WindowAndTitle)
{
    wchar_t text[64] = {};
    GetClassNameW(window(), text, 64);
    EXPECT_STREQ(text, L"TForm1");
    GetWindowTextW(window(), text, 64);
    EXPECT_STREQ(text, L"Form1");
    RECT outer;
    GetWindowRect(window(), &outer);
    EXPECT_EQ(outer.left, 192);
    EXPECT_EQ(outer.top, 109);
    EXPECT_EQ(outer.right - outer.left, 400);
    EXPECT_EQ(outer.bottom - outer.top, 300);
    const LONG windowStyle = GetWindowLongW(window(), GWL_STYLE);
    // The mask has several bits, so the comparison is with the whole mask; a test for non-zero
    // would pass with just one of them set.
    EXPECT_EQ(windowStyle & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    // The task-bar button is the owner's, named by the program title.
    GetWindowTextW(GetWindow(window(), GW_OWNER), text, 64);
    EXPECT_STREQ(text, L"tst_win32_backend");
    EXPECT_EQ(application_->Title(), "tst_win32_backend");
}

TEST_F(Win32Backend, TabOrderFollowsDescriptionAndPromptPrecedesField)
{
    EXPECT_EQ(GetFocus(), handle("Edit1"));
    EXPECT_EQ(GetNextDlgTabItem(window(), handle("Edit1"), FALSE), handle("Button1"));
    EXPECT_EQ(GetNextDlgTabItem(window(), handle("Button1"), FALSE), handle("Button2"));
    // The last stop wraps round to the first.
    EXPECT_EQ(GetNextDlgTabItem(window(), handle("Button2"), FALSE), handle("Edit1"));
    // GW_HWNDPREV gives the sibling just before the field. In the array Button2 stands between
    // Label1 and Edit1, so the promptFor link must have brought the two together.
    EXPECT_EQ(GetWindow(handle("Edit1"), GW_HWNDPREV), handle("Label1"));
}

TEST_F(Win32Backend, EnterAndEscFromTheDialogManagerClickOnlyTheFocusedButton)
{
    SetFocus(handle("Edit1"));
    command(IDOK);
    command(IDCANCEL);
    EXPECT_EQ(clicks_, 0);
    SetFocus(handle("Button1"));
    // Esc clicks nothing even while a button has the focus; the Enter after it does, taking the
    // count from 0 to 1.
    command(IDCANCEL);
    EXPECT_EQ(clicks_, 0);
    command(IDOK);
    EXPECT_EQ(clicks_, 1);
    command(MAKEWPARAM(GetDlgCtrlID(handle("Button1")), BN_CLICKED), handle("Button1"));
    EXPECT_EQ(clicks_, 2);
}

// The form's own window holds no control: with the focus on the form itself, Enter clicks
// nothing and no button is the default.
TEST_F(Win32Backend, FocusOnTheFormItselfIsNoControl)
{
    SetFocus(window());
    // Fatal on failure, since the checks below mean nothing if a control still has the focus.
    ASSERT_EQ(GetFocus(), window());
    command(IDOK);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(SendMessageW(window(), DM_GETDEFID, 0, 0), 0);
}

// A click notification from anything but a button clicks nothing: a static's STN_CLICKED
// has BN_CLICKED's code.
TEST_F(Win32Backend, OnlyAButtonsNotificationClicks)
{
    for (HWND sender : {handle("Label1"), handle("Edit1"), window()})
        command(MAKEWPARAM(GetDlgCtrlID(sender), BN_CLICKED), sender);
    EXPECT_EQ(clicks_, 0);
    // The same message from a button does count, which shows that the zero above comes from the
    // choice of sender.
    command(MAKEWPARAM(GetDlgCtrlID(handle("Button1")), BN_CLICKED), handle("Button1"));
    EXPECT_EQ(clicks_, 1);
}

// Each label answers the form's colour message with its own background, also after it is
// changed; another control gets the default colours.
TEST_F(Win32Backend, ColourMessageAnswersEachLabelWithItsBackground)
{
    // Asks as a control does before it paints: the form gets the control's device context and
    // returns a brush. Both answers are collected, the brush's colour and the background colour
    // set in the context, because a difference would show as boxes behind the characters.
    const auto colours = [this](std::string_view control) {
        HDC dc = GetDC(handle(control));
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
            window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(handle(control))));
        LOGBRUSH painted{};
        GetObjectW(brush, sizeof painted, &painted);
        const COLORREF text = GetBkColor(dc);
        ReleaseDC(handle(control), dc);
        return std::pair(painted.lbColor, text);
    };
    EXPECT_EQ(colours("Label1"), std::pair(shell::win32::toColorRef(clGreen), shell::win32::toColorRef(clGreen)));
    EXPECT_EQ(colours("Label2"), std::pair(shell::win32::toColorRef(clOlive), shell::win32::toColorRef(clOlive)));
    form_->control<TLabel>("Label2").SetColor(clRed);
    EXPECT_EQ(colours("Label2"), std::pair(shell::win32::toColorRef(clRed), shell::win32::toColorRef(clRed)));
    // Asked after Label2 was made red, so a colour left over from the label before would show
    // here.
    EXPECT_NE(colours("Edit1").first, shell::win32::toColorRef(clRed));
}

TEST_F(Win32Backend, FocusedButtonLooksDefaultAndIsTheDefaultId)
{
    SetFocus(handle("Button1"));
    // The button type is a number in the low bits and not a set of flags, so it is masked out and
    // compared whole.
    EXPECT_EQ(style("Button1") & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessageW(window(), DM_GETDEFID, 0, 0), MAKELRESULT(GetDlgCtrlID(handle("Button1")), DC_HASDEFID));
    SetFocus(handle("Edit1"));
    EXPECT_EQ(style("Button1") & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(SendMessageW(window(), DM_GETDEFID, 0, 0), 0);
}

TEST_F(Win32Backend, FieldReachedByTheKeyboardSelectsAllAndHasNoLimit)
{
    form_->control<TEdit>("Edit1").SetText("12345");
    SetFocus(handle("Button1"));
    SendMessageW(window(), WM_NEXTDLGCTL, 1, 0);  // Shift+Tab
    EXPECT_EQ(GetFocus(), handle("Edit1"));
    // Both start with values the checks below reject (1 and 0 against the expected 0 and 5), so a
    // message that writes nothing fails the test.
    DWORD start = 1, end = 0;
    SendMessageW(handle("Edit1"), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0U);
    EXPECT_EQ(end, 5U);
    EXPECT_GT(SendMessageW(handle("Edit1"), EM_GETLIMITTEXT, 0, 0), 0x7FFF);
    EXPECT_NE(GetWindowLongW(handle("Edit1"), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
}

TEST_F(Win32Backend, LabelSizesToItsTextAndShowsAmpersands)
{
    auto& label = form_->control<TLabel>("Label2");
    const shell::Bounds empty = label.BoundsRect();
    EXPECT_EQ(empty.left, 8);
    EXPECT_EQ(empty.top, 80);
    // Even with no text the label keeps some width, which the comparison with ten digits below
    // needs as its unit.
    EXPECT_GT(empty.width, 0);
    label.SetCaption("1234567890");
    const shell::Bounds wide = label.BoundsRect();
    EXPECT_GT(wide.width, 5 * empty.width);
    EXPECT_EQ(wide.height, empty.height);
    EXPECT_EQ(wide.left, 8);
    label.SetCaption("");
    EXPECT_EQ(label.BoundsRect(), empty);
    EXPECT_NE(style("Label1") & SS_NOPREFIX, 0);
    EXPECT_EQ(form_->control<TLabel>("Label1").Caption(), "Amount & more");
}

TEST_F(Win32Backend, ScrollBarShowsWhileALabelReachesPastTheClientArea)
{
    RECT before;
    GetWindowRect(window(), &before);
    auto& label = form_->control<TLabel>("Label2");
    label.SetCaption(std::string(200, '0'));
    EXPECT_NE(GetWindowLongW(window(), GWL_STYLE) & WS_HSCROLL, 0);
    RECT after;
    GetWindowRect(window(), &after);
    // The bar takes its room from the client area; the window's outer rectangle must not grow.
    EXPECT_TRUE(EqualRect(&before, &after));
    SendMessageW(window(), WM_HSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(label.BoundsRect().left, 8);  // where it stands on the unscrolled area
    label.SetCaption("");
    EXPECT_EQ(GetWindowLongW(window(), GWL_STYLE) & WS_HSCROLL, 0);
    RECT place;
    GetWindowRect(handle("Label2"), &place);
    // A RECT is passed as two points, hence the count of 2; this turns screen coordinates into
    // client ones.
    MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&place), 2);
    // With the text gone the page scrolled above must be undone as well, or the label would stand
    // left of 8.
    EXPECT_EQ(place.left, 8);
}

// Windows keeps a window within 32767 pixels; a label wider than that still scrolls to its
// end, and there its last characters are on the screen. Blanks draw nothing, so the end
// shows dark pixels only if the text's last characters are drawn there.
TEST_F(Win32Backend, WideLabelScrolledToItsEndShowsItsLastCharacters)
{
    auto& label = form_->control<TLabel>("Label2");
    label.SetCaption(std::string(12000, ' ') + "5 м/с");
    const shell::Bounds bounds = label.BoundsRect();
    EXPECT_GT(bounds.width, 40000);

    SendMessageW(window(), WM_HSCROLL, SB_BOTTOM, 0);
    UpdateWindow(window());
    pump();
    RECT client;
    GetClientRect(window(), &client);
    // Bounds are on the unscrolled area, so subtracting the scroll position gives the client x of
    // the label's right edge. For example, left 8, width 41000 and position 40624 give 384.
    const int end = bounds.left + bounds.width - GetScrollPos(window(), SB_HORZ);
    EXPECT_EQ(end, client.right) << "scrolled to the label's end";

    HDC screen = GetDC(nullptr);
    int dark = 0;
    for (int x = std::max(0, end - 40); x < end; ++x)
        for (int y = bounds.top; y < bounds.top + bounds.height; ++y) {
            POINT point{x, y};
            ClientToScreen(window(), &point);
            const COLORREF pixel = GetPixel(screen, point.x, point.y);
            // The three channels are summed: black text gives 0, while the label's olive
            // background gives 128 + 128 + 0 = 256 and is not counted.
            dark += GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 200 ? 1 : 0;
        }
    ReleaseDC(nullptr, screen);
    EXPECT_GT(dark, 20) << "the last characters \"5 м/с\" are drawn at the end";

    // Scrolled back, every control stands where it stood, though Windows keeps a window's
    // position within 16 bits while it is scrolled that far out of view.
    SendMessageW(window(), WM_HSCROLL, SB_TOP, 0);
    RECT place;
    GetWindowRect(handle("Edit1"), &place);
    MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, 120);
    EXPECT_EQ(place.top, 8);
    EXPECT_EQ(form_->control<TEdit>("Edit1").BoundsRect().left, 120);
}

// A failed Windows call is reported by its name and the error Windows gave, taken from
// GetLastError() right after the call.
TEST(Win32Error, NamesTheCallAndCarriesTheLastError)
{
    // Set directly before the constructor, since another Windows call in between could replace the
    // value.
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    const shell::win32::Win32Error error("CreateWindowExW", "create the window");
    EXPECT_EQ(error.code(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_STREQ(error.what(), "cannot create the window: CreateWindowExW failed with error 1400");
}

TEST_F(Win32Backend, ErrorFromAClickHandlerGoesToTheErrorBox)
{
    RecordedBoxes boxes;
    const shell::ScopedDialogStandIn standIn(boxes);
    command(MAKEWPARAM(GetDlgCtrlID(handle("Button2")), BN_CLICKED), handle("Button2"));
    ASSERT_EQ(boxes.boxes.size(), 1U);
    // The caption is the program title, and the exception's text "no such number" gains a full
    // stop on its way to the box.
    EXPECT_EQ(boxes.boxes.front(), "tst_win32_backend|no such number.");
    EXPECT_TRUE(IsWindow(window()));
}

}  // namespace
