// The backend's controls: one thin class per kind over the standard Windows control, placed
// in the form's client area by its described rectangle (pixels at 96 dpi, scaled).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "backend.hpp"
#include "gdi.hpp"

namespace shell::win32 {

class FormWindow;

// What the three kinds share: the window, its text and its place.
class Control : public virtual backend::ControlPeer {
public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string text() const override;
    void setText(std::string_view text) override;
    Bounds bounds() const override;

    HWND handle() const { return window_; }
    // Places the control and sets its font for the form's DPI.
    virtual void applyDpi(UINT dpi);
    // The form has scrolled, or its client area has changed size.
    virtual void followScroll();

protected:
    Control(FormWindow& form, const ControlDescription& row);

    // Creates the window at the described place, of `size` (device pixels) with `font`, or
    // at the described size with the form's font.
    void create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD extendedStyle, SIZE size,
                HFONT font);
    void create(const wchar_t* windowClass, DWORD style, DWORD extendedStyle);

    FormWindow& form() const { return form_; }
    const ControlDescription& row() const { return row_; }
    // The control's described top-left on the client area as it is scrolled now, at `dpi`.
    POINT placeInView(UINT dpi) const;

private:
    FormWindow& form_;
    const ControlDescription& row_;
    HWND window_ = nullptr;
};

// A STATIC control of one line of plain text that sizes itself to the text in its own font,
// over its own background.
//
// A window is at most 32767 pixels wide, and a result can be wider. Such a label is "wide":
// its size is the text's, held here, and its window covers only the part of it inside the
// form's client area and draws that part of the text itself.
class Label final : public Control, public backend::LabelPeer {
public:
    Label(FormWindow& form, const ControlDescription& row, Colour background);
    ~Label() override;

    void setText(std::string_view text) override;
    void setBackground(Colour colour) override;
    Bounds bounds() const override;
    void applyDpi(UINT dpi) override;
    void followScroll() override;

    // Prepares the control's device context for drawing and returns the background brush
    // (WM_CTLCOLORSTATIC).
    HBRUSH prepare(HDC dc) const;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Measured on `window`'s device context.
    SIZE textSize(HWND window, std::wstring_view text) const;
    void fitText();
    // The whole text's rectangle on the client area as it is scrolled now.
    RECT textInView() const;
    void placeWide();
    void paintWide();

    FontDescription fontDescription_;
    Font font_;
    Colour background_;
    Brush brush_;
    WNDPROC staticProcedure_ = nullptr;
    SIZE size_{0, 0};        // the text's size in device pixels
    bool wide_ = false;      // wider or taller than a window may be
    POINT shownFrom_{0, 0};  // wide: the text's pixels left of and above the window
};

// An EDIT control of one line with a sunken border and no length limit.
class Edit final : public Control, public backend::EditPeer {
public:
    Edit(FormWindow& form, const ControlDescription& row);
};

// A BUTTON control drawn as the default button while it has the focus.
class Button final : public Control, public backend::ButtonPeer {
public:
    Button(FormWindow& form, const ControlDescription& row, std::function<void()> onClick);
    ~Button() override;

    // Runs the click handler, as BN_CLICKED does; the handler throws nothing.
    void click() override;

private:
    std::function<void()> onClick_;
};

}  // namespace shell::win32
