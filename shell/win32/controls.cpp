#include "controls.hpp"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "button_look.hpp"
#include "form_window.hpp"
#include "shell/win32/control_ids.hpp"
#include "shell/win32/text.hpp"
#include "win32_error.hpp"

namespace shell::win32 {

namespace {

// The widest (and tallest) window Windows makes.
constexpr LONG largestWindow = 32767;

}  // namespace

Control::Control(FormWindow& form, const ControlDescription& row) : form_(form), row_(row)
{
}

void Control::create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD extendedStyle, SIZE size,
                     HFONT font)
{
    const std::span<const ControlDescription> table = form_.description().controls;
    if (&row_ < table.data() || &row_ >= table.data() + table.size())
        throw std::logic_error("the control " + std::string(row_.name) + " is no row of its form's table");
    const auto id = static_cast<INT_PTR>(controlId(static_cast<std::size_t>(&row_ - table.data())));
    const UINT dpi = form_.dpi();
    window_ = CreateWindowExW(extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                              scaled(row_.left, dpi), scaled(row_.top, dpi), size.cx, size.cy, form_.handle(),
                              reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr)
        throw Win32Error("CreateWindowExW", "create the control " + std::string(row_.name));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    form_.adopt(*this);
}

void Control::create(const wchar_t* windowClass, DWORD style, DWORD extendedStyle)
{
    const UINT dpi = form_.dpi();
    create(windowClass, widen(row_.text), style, extendedStyle, {scaled(row_.width, dpi), scaled(row_.height, dpi)},
           form_.windowFont());
}

Control::~Control()
{
    form_.release(*this);
    if (IsWindow(window_))
        DestroyWindow(window_);
}

std::string Control::text() const
{
    return narrow(windowText(window_));
}

void Control::setText(std::string_view text)
{
    SetWindowTextW(window_, widen(text).c_str());
}

// Reported where the control stands on the unscrolled client area: its described place.
Bounds Control::bounds() const
{
    RECT place;
    GetWindowRect(window_, &place);
    const UINT dpi = form_.dpi();
    return {scaled(row_.left, dpi), scaled(row_.top, dpi), place.right - place.left, place.bottom - place.top};
}

// Placed from its described place rather than moved by the scroll's step: Windows keeps a
// window's position within 16 bits, so a control scrolled farther out of view stands at
// the limit and would come back in the wrong place.
POINT Control::placeInView(UINT dpi) const
{
    const POINT scroll = form_.scrollPosition();
    return {scaled(row_.left, dpi) - scroll.x, scaled(row_.top, dpi) - scroll.y};
}

void Control::followScroll()
{
    const POINT place = placeInView(form_.dpi());
    SetWindowPos(window_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::applyDpi(UINT dpi)
{
    const POINT place = placeInView(dpi);
    SetWindowPos(window_, nullptr, place.x, place.y, scaled(row_.width, dpi), scaled(row_.height, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.windowFont()), TRUE);
}

// SS_LEFTNOWORDWRAP is the one-line left-aligned static: should a measurement and the
// drawing ever differ by a pixel, the text is clipped instead of wrapped out of sight.
// SS_NOPREFIX shows an "&" as it is.
Label::Label(FormWindow& form, const ControlDescription& row, Colour background)
    : Control(form, row),
      fontDescription_(row.font.value_or(form.description().windowFont)),
      font_(createFont(fontDescription_, form.dpi())),
      background_(background),
      brush_(solidBrush(background))
{
    // Made at its text's size in its own font at once; the form fits its scroll bars when
    // all its controls are in.
    const std::wstring text = widen(row.text);
    size_ = textSize(form.handle(), text);
    create(L"STATIC", text, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0,
           {std::min(size_.cx, largestWindow), std::min(size_.cy, largestWindow)}, font_.get());
    // The label paints itself while it is wide; the control paints it otherwise.
    SetWindowLongPtrW(handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    staticProcedure_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    if (size_.cx > largestWindow || size_.cy > largestWindow)
        fitText();
    form.labels().add(*this);
}

Label::~Label()
{
    form().labels().remove(*this);
    if (IsWindow(handle())) {
        SetWindowLongPtrW(handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(staticProcedure_));
        SetWindowLongPtrW(handle(), GWLP_USERDATA, 0);
    }
}

LRESULT CALLBACK Label::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* label = reinterpret_cast<Label*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (label == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    try {
        if (message == WM_PAINT && label->wide_) {
            label->paintWide();
            return 0;
        }
    } catch (...) {
        backend::reportEscapedError();
        return 0;
    }
    return CallWindowProcW(label->staticProcedure_, window, message, wParam, lParam);
}

void Label::setText(std::string_view text)
{
    Control::setText(text);
    fitText();
}

void Label::setBackground(Colour colour)
{
    background_ = colour;
    brush_ = solidBrush(colour);
    InvalidateRect(handle(), nullptr, TRUE);
}

Bounds Label::bounds() const
{
    Bounds place = Control::bounds();
    if (wide_) {
        place.width = size_.cx;
        place.height = size_.cy;
    }
    return place;
}

void Label::applyDpi(UINT dpi)
{
    Font font = createFont(fontDescription_, dpi);
    const POINT place = placeInView(dpi);
    SetWindowPos(handle(), nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    font_ = std::move(font);
    fitText();
}

void Label::followScroll()
{
    if (wide_)
        placeWide();
    else
        Control::followScroll();
}

// The text's extent in the label's font by the font's cell height; an empty label is one
// blank wide.
SIZE Label::textSize(HWND window, std::wstring_view text) const
{
    if (text.empty())
        text = L" ";
    SIZE extent{};
    TEXTMETRICW metrics{};
    const WindowDc dc(window);
    const SelectedObject font(dc.get(), font_.get());
    GetTextExtentPoint32W(dc.get(), text.data(), static_cast<int>(text.size()), &extent);
    GetTextMetricsW(dc.get(), &metrics);
    return {extent.cx, metrics.tmHeight};
}

void Label::fitText()
{
    const bool wasWide = wide_;
    size_ = textSize(handle(), windowText(handle()));
    wide_ = size_.cx > largestWindow || size_.cy > largestWindow;
    if (wide_) {
        placeWide();
    } else if (wasWide) {
        const RECT place = textInView();
        SetWindowPos(handle(), nullptr, place.left, place.top, size_.cx, size_.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(handle(), nullptr, 0, 0, size_.cx, size_.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(handle(), nullptr, TRUE);
    form().controlResized();
}

RECT Label::textInView() const
{
    const POINT place = placeInView(form().dpi());
    return {place.x, place.y, place.x + size_.cx, place.y + size_.cy};
}

// The window covers what of the label is inside the client area; the rest is drawn when
// scrolling brings it in.
void Label::placeWide()
{
    const RECT whole = textInView();
    RECT client;
    GetClientRect(form().handle(), &client);
    RECT shown;
    if (!IntersectRect(&shown, &whole, &client))
        shown = {whole.left, whole.top, whole.left, whole.top};
    shownFrom_ = {shown.left - whole.left, shown.top - whole.top};
    SetWindowPos(handle(), nullptr, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle(), nullptr, TRUE);
}

// Draws the characters in view only: from the last one that starts left of the window to
// the first one that ends past it.
void Label::paintWide()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(handle(), &paint);
    RECT area;
    GetClientRect(handle(), &area);
    FillRect(dc, &area, prepare(dc));
    const std::wstring text = windowText(handle());
    const int length = static_cast<int>(text.size());
    const SelectedObject font(dc, font_.get());
    int first = 0;
    SIZE before{0, 0};
    if (shownFrom_.x > 0 && length > 0) {
        SIZE whole{};
        GetTextExtentExPointW(dc, text.data(), length, shownFrom_.x, &first, nullptr, &whole);
        if (first > 0 && first < length && IS_LOW_SURROGATE(text[static_cast<std::size_t>(first)]))
            --first;
        GetTextExtentPoint32W(dc, text.data(), first, &before);
    }
    const int x = before.cx - shownFrom_.x;
    int fitting = 0;
    SIZE rest{};
    GetTextExtentExPointW(dc, text.data() + first, length - first, area.right - x, &fitting, nullptr, &rest);
    const int count = std::min(length - first, fitting + 2);
    TextOutW(dc, x, -shownFrom_.y, text.data() + first, count);
    EndPaint(handle(), &paint);
}

HBRUSH Label::prepare(HDC dc) const
{
    const COLORREF textColour = toColorRef(fontDescription_.colour);
    SetTextColor(dc, textColour);
    SetBkColor(dc, toColorRef(background_));
    SetBkMode(dc, OPAQUE);
    return brush_.get();
}

Edit::Edit(FormWindow& form, const ControlDescription& row) : Control(form, row)
{
    create(L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    // The control's own limit (32767 on Windows, 30000 under Wine) is lifted to the largest.
    SendMessageW(handle(), EM_SETLIMITTEXT, 0, 0);
}

Button::Button(FormWindow& form, const ControlDescription& row, std::function<void()> onClick)
    : Control(form, row),
      onClick_(std::move(onClick))
{
    create(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0);
    // With no default button in the window, the button with the focus is the one Enter
    // presses, and it looks so.
    showAsDefaultWhileFocused(handle());
    form.buttons().add(*this);
}

Button::~Button()
{
    form().buttons().remove(*this);
}

void Button::click()
{
    if (onClick_)
        onClick_();
}

}  // namespace shell::win32
