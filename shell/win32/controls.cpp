#include "controls.hpp"

#include <limits>

#include "button_look.hpp"
#include "form_window.hpp"
#include "text.hpp"

namespace shell::win32 {

namespace {

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

}  // namespace

Control::Control(FormWindow& form, const ControlDescription& row) : form_(form), row_(row) {}

void Control::create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD extendedStyle,
                     SIZE size, HFONT font)
{
    const UINT dpi = form_.dpi();
    window_ = CreateWindowExW(extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                              scaled(row_.left, dpi), scaled(row_.top, dpi), size.cx, size.cy, form_.handle(),
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(form_.nextControlId())),
                              GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr)
        throw std::runtime_error("cannot create the control " + std::string(row_.name));
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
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
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

Control* Control::fromHandle(HWND window)
{
    return window != nullptr ? reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA)) : nullptr;
}

std::string Control::text() const
{
    return narrow(windowText(window_));
}

void Control::setText(std::string_view text)
{
    SetWindowTextW(window_, widen(text).c_str());
}

Bounds Control::bounds() const
{
    RECT place;
    GetWindowRect(window_, &place);
    MapWindowPoints(nullptr, form_.handle(), reinterpret_cast<POINT*>(&place), 2);
    // Reported where the control stands on the unscrolled client area.
    const POINT scroll = form_.scrollPosition();
    return {place.left + scroll.x, place.top + scroll.y, place.right - place.left, place.bottom - place.top};
}

void Control::applyDpi(UINT dpi)
{
    const POINT scroll = form_.scrollPosition();
    SetWindowPos(window_, nullptr, scaled(row_.left, dpi) - scroll.x, scaled(row_.top, dpi) - scroll.y,
                 scaled(row_.width, dpi), scaled(row_.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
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
    create(L"STATIC", text, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, textSize(form.handle(), text), font_.get());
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

void Label::applyDpi(UINT dpi)
{
    Font font = createFont(fontDescription_, dpi);
    const POINT scroll = form().scrollPosition();
    SetWindowPos(handle(), nullptr, scaled(row().left, dpi) - scroll.x, scaled(row().top, dpi) - scroll.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    font_ = std::move(font);
    fitText();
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
    const SIZE size = textSize(handle(), windowText(handle()));
    SetWindowPos(handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle(), nullptr, TRUE);
    form().controlResized();
}

HBRUSH Label::prepare(HDC dc) const
{
    const COLORREF textColour = toColorRef(fontDescription_.colour);
    SetTextColor(dc, textColour);
    SetBkColor(dc, toColorRef(background_));
    SetBkMode(dc, OPAQUE);
    return brush_.get();
}

Edit::Edit(FormWindow& form, const ControlDescription& row)
    : Control(form, row)
{
    create(L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    // The control's own limit (32767 on Windows, 30000 under Wine) is lifted to the largest.
    SendMessageW(handle(), EM_SETLIMITTEXT, 0, 0);
}

Button::Button(FormWindow& form, const ControlDescription& row, std::function<void()> onClick)
    : Control(form, row), onClick_(std::move(onClick))
{
    create(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0);
    // With no default button in the window, the button with the focus is the one Enter
    // presses, and it looks so.
    showAsDefaultWhileFocused(handle());
}

void Button::click()
{
    if (onClick_)
        onClick_();
}

}  // namespace shell::win32
