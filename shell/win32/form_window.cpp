#include "form_window.hpp"

#include <algorithm>
#include <stdexcept>

#include "controls.hpp"
#include "escaped_error.hpp"
#include "text.hpp"

namespace shell::win32 {

namespace {

constexpr wchar_t className[] = L"TForm1";
constexpr int scrollLine = 16;  // pixels at 96 dpi

bool isClickKey(WPARAM key)
{
    return key == VK_RETURN || key == VK_SPACE;
}

bool isArrowKey(WPARAM key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

bool modifierHeld()
{
    return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

}  // namespace

void FormWindow::registerClass(HICON icon, HICON smallIcon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    // A second platform in one process (tests) finds the class registered.
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("cannot register the form's window class");
}

FormWindow::FormWindow(const FormDescription& description, HWND owner)
    : description_(description), dpi_(GetDpiForSystem()), background_(solidBrush(description.background))
{
    windowFont_ = createFont(description.windowFont, dpi_);
    // The described rectangle is the outer one, frame and title bar included.
    window_ = CreateWindowExW(0, className, widen(description.caption).c_str(),
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, scaled(description.left, dpi_),
                              scaled(description.top, dpi_), scaled(description.width, dpi_),
                              scaled(description.height, dpi_), owner, nullptr, GetModuleHandleW(nullptr), this);
    if (window_ == nullptr)
        throw std::runtime_error("cannot create the window");
    // On a monitor of another DPI than the system's, the window takes that monitor's scale.
    if (const UINT dpi = GetDpiForWindow(window_); dpi != 0 && dpi != dpi_) {
        dpi_ = dpi;
        windowFont_ = createFont(description.windowFont, dpi_);
        SetWindowPos(window_, nullptr, scaled(description.left, dpi_), scaled(description.top, dpi_),
                     scaled(description.width, dpi_), scaled(description.height, dpi_),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

FormWindow::~FormWindow()
{
    if (IsWindow(window_)) {
        endsProgram_ = false;
        DestroyWindow(window_);
    }
}

std::unique_ptr<backend::ControlPeer> FormWindow::addControl(const ControlDescription& row,
                                                             std::function<void()> onClick)
{
    switch (row.kind) {
    case ControlKind::Label:
        return std::make_unique<Label>(*this, row, row.background.value_or(description_.background));
    case ControlKind::Edit:
        return std::make_unique<Edit>(*this, row);
    case ControlKind::Button:
        return std::make_unique<Button>(*this, row, std::move(onClick));
    }
    throw std::logic_error("unknown control kind");
}

// The dialog manager walks the controls in z-order, so the tab order becomes the z-order.
// A prompt goes right before its field: screen readers name an edit after the static text
// before it.
void FormWindow::finish(std::span<backend::ControlPeer* const> tabOrder,
                        std::span<const std::pair<backend::ControlPeer*, backend::ControlPeer*>> promptsForFields)
{
    constexpr UINT zOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    HWND previous = HWND_TOP;
    for (backend::ControlPeer* peer : tabOrder) {
        HWND control = static_cast<Control*>(peer)->handle();
        SetWindowPos(control, previous, 0, 0, 0, 0, zOrderOnly);
        previous = control;
    }
    for (const auto& [prompt, field] : promptsForFields) {
        HWND label = static_cast<Control*>(prompt)->handle();
        HWND before = GetWindow(static_cast<Control*>(field)->handle(), GW_HWNDPREV);
        if (before != label)
            SetWindowPos(label, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0, zOrderOnly);
    }
    if (!tabOrder.empty())
        focus_ = static_cast<Control*>(tabOrder.front())->handle();
    updateScrollBars();
}

void FormWindow::close()
{
    if (IsWindow(window_))
        SendMessageW(window_, WM_CLOSE, 0, 0);
}

void FormWindow::adopt(Control& control)
{
    controls_.push_back(&control);
}

void FormWindow::release(Control& control)
{
    std::erase(controls_, &control);
    if (focus_ == control.handle())
        focus_ = nullptr;
}

void FormWindow::controlResized()
{
    updateScrollBars();
}

bool FormWindow::isOurButton(HWND window) const
{
    return std::any_of(controls_.begin(), controls_.end(), [window](const Control* control) {
        return control->handle() == window && dynamic_cast<const Button*>(control) != nullptr;
    });
}

// Space and Enter click the focused button only with no Shift, Ctrl or Alt held; arrow
// keys on a button move the focus as Tab and Shift+Tab do.
bool FormWindow::preTranslate(const MSG& message)
{
    if (message.message != WM_KEYDOWN || !isOurButton(GetFocus()))
        return false;
    if (isClickKey(message.wParam) && modifierHeld())
        return true;
    if (isArrowKey(message.wParam)) {
        moveFocus(message.wParam == VK_LEFT || message.wParam == VK_UP);
        return true;
    }
    return false;
}

// The dialog manager asks for the default button when the focus moves and when Enter is
// pressed: the focused button, if any, else none.
LRESULT FormWindow::defaultButton() const
{
    HWND focused = GetFocus();
    if (!isOurButton(focused))
        return 0;
    return MAKELRESULT(GetDlgCtrlID(focused), DC_HASDEFID);
}

void FormWindow::moveFocus(bool previous)
{
    onNextDialogControl(previous ? 1 : 0, 0);
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ownedWindowProcedure<FormWindow, &FormWindow::window_, &FormWindow::handle>(window, message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        return onActivate(wParam);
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
        return onNextDialogControl(wParam, lParam);
    case DM_GETDEFID:
        return defaultButton();
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            updateScrollBars();
        return 0;
    case WM_HSCROLL:
        return onScroll(SB_HORZ, LOWORD(wParam));
    case WM_VSCROLL:
        return onScroll(SB_VERT, LOWORD(wParam));
    case WM_MOUSEWHEEL:
        return onMouseWheel(static_cast<short>(HIWORD(wParam)));
    case WM_SETTINGCHANGE:
        if (settingChanged_)
            settingChanged_();
        break;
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

// The focus leaves with the window and comes back with it to the same control; the first
// activation gives it to the first control in tab order.
LRESULT FormWindow::onActivate(WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        if (HWND focused = GetFocus(); focused != nullptr && IsChild(window_, focused))
            focus_ = focused;
        return 0;
    }
    if (HIWORD(wParam) != 0)  // minimised
        return 0;
    SetFocus(focus_ != nullptr && IsWindow(focus_) ? focus_ : window_);
    return 0;
}

// Buttons report clicks here. Enter and Esc come from the dialog manager as IDOK and
// IDCANCEL, which no control has: Enter while a button has the focus clicks that button,
// anything else of them does nothing.
LRESULT FormWindow::onCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0) {
        if (HIWORD(wParam) == BN_CLICKED)
            if (auto* button = dynamic_cast<Button*>(Control::fromHandle(reinterpret_cast<HWND>(lParam))))
                button->click();
        return 0;
    }
    if (LOWORD(wParam) == IDOK)
        if (auto* button = dynamic_cast<Button*>(Control::fromHandle(GetFocus())); button != nullptr && IsChild(window_, button->handle()))
            button->click();
    return 0;
}

LRESULT FormWindow::onControlColour(HDC dc, HWND control)
{
    if (auto* label = dynamic_cast<Label*>(Control::fromHandle(control)))
        return reinterpret_cast<LRESULT>(label->prepare(dc));
    return DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
}

// Positions and fonts follow the new DPI; the window takes the rectangle Windows suggests.
LRESULT FormWindow::onDpiChanged(UINT dpi, const RECT& suggested)
{
    scrollTo(SB_HORZ, 0);
    scrollTo(SB_VERT, 0);
    dpi_ = dpi;
    Font previous = std::move(windowFont_);
    windowFont_ = createFont(description_.windowFont, dpi_);
    for (Control* control : controls_)
        control->applyDpi(dpi_);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    updateScrollBars();
    return 0;
}

LRESULT FormWindow::onEraseBackground(HDC dc)
{
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, background_.get());
    return 1;
}

// The dialog manager's request to move the focus: to the given control, or to the next or
// previous one in tab order. A field reached this way has all its text selected.
LRESULT FormWindow::onNextDialogControl(WPARAM wParam, LPARAM lParam)
{
    HWND focused = GetFocus();
    HWND target = LOWORD(lParam) != 0
                      ? reinterpret_cast<HWND>(wParam)
                      : GetNextDlgTabItem(window_, focused == window_ ? nullptr : focused, wParam != 0);
    if (target == nullptr || !IsChild(window_, target))
        return 0;
    if ((SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
        SendMessageW(target, EM_SETSEL, 0, -1);
    SetFocus(target);
    return 0;
}

LRESULT FormWindow::onScroll(int bar, WORD request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int page = static_cast<int>(info.nPage);
    const int last = std::max(0, info.nMax - page + 1);
    const int line = scaled(scrollLine, dpi_);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = last; break;
    default: return 0;
    }
    scrollTo(bar, std::clamp(position, 0, last));
    return 0;
}

LRESULT FormWindow::onMouseWheel(short delta)
{
    if ((GetWindowLongW(window_, GWL_STYLE) & WS_VSCROLL) == 0)
        return 0;
    const int lines = -delta * 3 / WHEEL_DELTA;
    for (int i = 0; i < std::abs(lines); ++i)
        onScroll(SB_VERT, lines < 0 ? SB_LINEUP : SB_LINEDOWN);
    return 0;
}

LRESULT FormWindow::onDestroy()
{
    if (endsProgram_)
        PostQuitMessage(0);
    return 0;
}

// The controls' reach from the unscrolled origin.
SIZE FormWindow::controlsReach() const
{
    SIZE reach{0, 0};
    for (const Control* control : controls_) {
        const Bounds place = control->bounds();
        reach.cx = std::max(reach.cx, static_cast<LONG>(place.left + place.width));
        reach.cy = std::max(reach.cy, static_cast<LONG>(place.top + place.height));
    }
    return reach;
}

// A scroll bar shows on a side where a control reaches past the client area. Showing one
// narrows the client area and may call for the other, so this runs until nothing changes.
void FormWindow::updateScrollBars()
{
    if (window_ == nullptr || IsIconic(window_))
        return;
    if (fittingScrollBars_) {
        scrollBarsChanged_ = true;
        return;
    }
    fittingScrollBars_ = true;
    for (int pass = 0; pass < 4; ++pass) {
        scrollBarsChanged_ = false;
        RECT client;
        GetClientRect(window_, &client);
        const SIZE reach = controlsReach();
        fitScrollBar(SB_HORZ, reach.cx, client.right, scroll_.x);
        fitScrollBar(SB_VERT, reach.cy, client.bottom, scroll_.y);
        if (!scrollBarsChanged_)
            break;
    }
    fittingScrollBars_ = false;
}

void FormWindow::fitScrollBar(int bar, int reach, int page, LONG& position)
{
    const int last = std::max(0, reach - page);
    if (position > last)
        scrollTo(bar, last);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = reach > page ? reach - 1 : 0;
    info.nPage = static_cast<UINT>(std::max(page, 0));
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
}

void FormWindow::scrollTo(int bar, int position)
{
    LONG& current = bar == SB_HORZ ? scroll_.x : scroll_.y;
    const int delta = current - position;
    if (delta == 0)
        return;
    current = position;
    ScrollWindowEx(window_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr, nullptr,
                   nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    SetScrollPos(window_, bar, position, TRUE);
}

}  // namespace shell::win32
