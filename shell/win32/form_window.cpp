/*
 * Creates the form's window, passes its messages on and keeps the roster of living forms. The
 * window class must be registered before the first form is made. Windows calls `procedure`, which
 * finds the object behind the window and hands the message to `onMessage`; from there it goes to
 * the scrolling, the keyboard rules, a control or the default handling. Controls are added first,
 * then `finish` passes their windows to the keyboard rules and fits the scroll bars. The window
 * can be destroyed before its object, so `window_` is checked with `IsWindow` before it is closed
 * or destroyed.
 */
#include "form_window.hpp"

#include <algorithm>

#include "controls.hpp"
#include "dpi.hpp"
#include "owned_window_procedure.hpp"
#include "shell/win32/text.hpp"
#include "win32_error.hpp"
#include "window_class.hpp"

namespace shell::win32 {

namespace {

constexpr wchar_t className[] = L"TForm1";

template <class Kind>
Kind* ofWindow(const backend::Roster<Kind>& controls, HWND window)
{
    // Answered before the search, so that no window never matches a control whose own handle is
    // null.
    if (window == nullptr)
        return nullptr;
    return controls.findIf([window](const Kind& control) { return control.handle() == window; });
}

backend::Roster<FormWindow>& liveForms()
{
    // Built on first use, so it exists before the first form adds itself.
    static backend::Roster<FormWindow> forms;
    return forms;
}

}  // namespace

void FormWindow::registerClass(HICON icon, HICON smallIcon)
{
    registerWindowClass(className, procedure, icon, smallIcon);
}

FormWindow::FormWindow(const FormDescription& description, HWND owner)
    : description_(description),
      dpi_(systemDpi()),
      background_(solidBrush(description.background))
{
    // Made before the window, because CreateWindowExW sends messages to this object before it
    // returns.
    windowFont_ = createFont(description.windowFont, dpi_);
    // The described rectangle is the outer one, frame and title bar included.
    window_ =
        CreateWindowExW(0, className, widen(description.caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                        scaled(description.left, dpi_), scaled(description.top, dpi_), scaled(description.width, dpi_),
                        scaled(description.height, dpi_), owner, nullptr, GetModuleHandleW(nullptr), this);
    if (window_ == nullptr)
        throw Win32Error("CreateWindowExW", "create the window");
    // On a monitor of another DPI than the system's, the window takes that monitor's scale.
    if (const UINT dpi = windowDpi(window_); dpi != dpi_) {
        dpi_ = dpi;
        windowFont_ = createFont(description.windowFont, dpi_);
        // Place and size are both scaled again from the description: a width of 400 is 400 pixels
        // at 96 DPI and 600 at 144.
        SetWindowPos(window_, nullptr, scaled(description.left, dpi_), scaled(description.top, dpi_),
                     scaled(description.width, dpi_), scaled(description.height, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Added last, so a constructor that throws earlier leaves no dead entry in the roster.
    liveForms().add(*this);
}

FormWindow::~FormWindow()
{
    liveForms().remove(*this);
    if (IsWindow(window_)) {
        // DestroyWindow sends WM_DESTROY before it returns; with the flag cleared, deleting the
        // object does not end the event loop.
        endsProgram_ = false;
        DestroyWindow(window_);
    }
}

std::unique_ptr<backend::LabelPeer> FormWindow::addLabel(const ControlDescription& row)
{
    return std::make_unique<Label>(*this, row, row.background.value_or(description_.background));
}

std::unique_ptr<backend::EditPeer> FormWindow::addEdit(const ControlDescription& row)
{
    return std::make_unique<Edit>(*this, row);
}

std::unique_ptr<backend::ButtonPeer> FormWindow::addButton(const ControlDescription& row, std::function<void()> onClick)
{
    return std::make_unique<Button>(*this, row, std::move(onClick));
}

void FormWindow::finish(std::span<backend::ControlPeer* const> tabOrder,
                        std::span<const std::pair<backend::LabelPeer*, backend::EditPeer*>> promptsForFields)
{
    std::vector<HWND> ordered;
    for (const backend::ControlPeer* peer : tabOrder)
        ordered.push_back(handleOf(*peer));
    std::vector<std::pair<HWND, HWND>> prompts;
    for (const auto& [prompt, field] : promptsForFields)
        prompts.emplace_back(handleOf(*prompt), handleOf(*field));
    keyboard_.arrange(ordered, prompts);
    scroll_.update();
}

void FormWindow::close()
{
    // `onMessage` leaves WM_CLOSE to DefWindowProcW, which destroys the window, so `onDestroy` has
    // run by the time this returns.
    if (IsWindow(window_))
        SendMessageW(window_, WM_CLOSE, 0, 0);
}

const backend::Roster<FormWindow>& FormWindow::alive()
{
    return liveForms();
}

HWND FormWindow::handleOf(const backend::ControlPeer& peer) const
{
    return controls_.of(peer).handle();
}

Button* FormWindow::buttonOf(HWND window) const
{
    return ofWindow(buttons_, window);
}

void FormWindow::adopt(Control& control)
{
    controls_.add(control);
}

void FormWindow::release(Control& control)
{
    controls_.remove(control);
    keyboard_.forget(control.handle());
}

SIZE FormWindow::controlsReach() const
{
    // Each side takes its own maximum: controls ending at (300, 50) and (120, 400) give a reach of
    // 300 by 400. A form with no controls reaches 0 by 0.
    SIZE reach{0, 0};
    for (const Control* control : controls_) {
        const Bounds place = control->bounds();
        reach.cx = std::max(reach.cx, static_cast<LONG>(place.left + place.width));
        reach.cy = std::max(reach.cy, static_cast<LONG>(place.top + place.height));
    }
    return reach;
}

void FormWindow::scrolled()
{
    for (Control* control : controls_)
        control->followScroll();
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ownedWindowProcedure<FormWindow, &FormWindow::window_, &FormWindow::onMessage>(window, message, wParam,
                                                                                          lParam);
}

LRESULT FormWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        return keyboard_.onActivate(wParam);
    case WM_COMMAND:
        return onCommand(wParam, lParam);
    case WM_CTLCOLORSTATIC:
        return onControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(background_.get());
    case WM_DPICHANGED:
        return onDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
    case WM_ERASEBKGND:
        return onEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_NEXTDLGCTL:
        return keyboard_.onNextDialogControl(wParam, lParam);
    case DM_GETDEFID:
        return keyboard_.defaultButton();
    case WM_SIZE:
        // A minimised window has no client area worth fitting to, so the bars stay as they were.
        if (wParam != SIZE_MINIMIZED)
            scroll_.update();
        return 0;
    case WM_HSCROLL:
        return scroll_.onScroll(SB_HORZ, LOWORD(wParam));
    case WM_VSCROLL:
        return scroll_.onScroll(SB_VERT, LOWORD(wParam));
    case WM_MOUSEWHEEL:
        // The wheel's turn is signed: -120 arrives as 65416 in the high word, and the cast
        // restores it.
        return scroll_.onMouseWheel(static_cast<short>(HIWORD(wParam)));
    case WM_SETTINGCHANGE:
        if (settingChanged_)
            settingChanged_();
        break;
    // Windows uses the low four bits of `wParam` itself, so they are masked off before the
    // comparison.
    case WM_SYSCOMMAND:
        // Minimising goes to the owner, which holds the task-bar button and hides this window.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && GetWindow(window_, GW_OWNER) != nullptr) {
            ShowWindow(GetWindow(window_, GW_OWNER), SW_MINIMIZE);
            return 0;
        }
        break;
    case WM_DESTROY:
        return onDestroy();
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Buttons report clicks here; Enter and Esc come from the dialog manager as IDOK and
// IDCANCEL, with no control.
LRESULT FormWindow::onCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return keyboard_.onDialogKey(LOWORD(wParam));
    // Other notifications, such as an edit's, are dropped here.
    if (HIWORD(wParam) == BN_CLICKED)
        if (Button* button = buttonOf(reinterpret_cast<HWND>(lParam)))
            button->click();
    return 0;
}

LRESULT FormWindow::onControlColour(HDC dc, HWND control)
{
    // Read-only and disabled edits send this message too; not being labels, they get the default
    // colours.
    if (const Label* label = ofWindow(labels_, control))
        return reinterpret_cast<LRESULT>(label->prepare(dc));
    return DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
}

// Positions and fonts follow the new DPI; the window takes the rectangle Windows suggests.
LRESULT FormWindow::onDpiChanged(UINT dpi, const RECT& suggested)
{
    // Back to the origin first, so the controls are placed at the new scale without an old scroll
    // offset.
    scroll_.reset();
    dpi_ = dpi;
    // Keeps the old font alive until the function ends, as controls may use it until `applyDpi`
    // has reached them.
    Font previous = std::move(windowFont_);
    windowFont_ = createFont(description_.windowFont, dpi_);
    for (Control* control : controls_)
        control->applyDpi(dpi_);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // WM_SIZE comes only if the size changed, yet the controls' reach has changed with the DPI in
    // either case.
    scroll_.update();
    return 0;
}

LRESULT FormWindow::onEraseBackground(HDC dc)
{
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, background_.get());
    // Nonzero tells Windows that the background is already erased.
    return 1;
}

LRESULT FormWindow::onDestroy()
{
    if (endsProgram_)
        PostQuitMessage(0);
    return 0;
}

}  // namespace shell::win32
