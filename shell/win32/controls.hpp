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

class Control : public backend::ControlPeer {
public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string text() const override;
    void setText(std::string_view text) override;
    void setBackground(Colour) override {}
    void click() override {}
    Bounds bounds() const override;

    HWND handle() const { return window_; }
    // Places the control and sets its font for the form's DPI.
    virtual void applyDpi(UINT dpi);

    // The control of a child window of a form, or nullptr.
    static Control* fromHandle(HWND window);

protected:
    Control(FormWindow& form, const ControlDescription& row);

    // Creates the window at the described place, of `size` (device pixels) with `font`, or
    // at the described size with the form's font.
    void create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD extendedStyle, SIZE size,
                HFONT font);
    void create(const wchar_t* windowClass, DWORD style, DWORD extendedStyle);

    FormWindow& form() const { return form_; }
    const ControlDescription& row() const { return row_; }

private:
    FormWindow& form_;
    const ControlDescription& row_;
    HWND window_ = nullptr;
};

// A STATIC control of one line of plain text that sizes itself to the text in its own font,
// over its own background.
class Label : public Control {
public:
    Label(FormWindow& form, const ControlDescription& row, Colour background);

    void setText(std::string_view text) override;
    void setBackground(Colour colour) override;
    void applyDpi(UINT dpi) override;

    // Prepares the control's device context for drawing and returns the background brush
    // (WM_CTLCOLORSTATIC).
    HBRUSH prepare(HDC dc) const;

private:
    // Measured on `window`'s device context.
    SIZE textSize(HWND window, std::wstring_view text) const;
    void fitText();

    FontDescription fontDescription_;
    Font font_;
    Colour background_;
    Brush brush_;
};

// An EDIT control of one line with a sunken border and no length limit.
class Edit : public Control {
public:
    Edit(FormWindow& form, const ControlDescription& row);
};

// A BUTTON control drawn as the default button while it has the focus.
class Button : public Control {
public:
    Button(FormWindow& form, const ControlDescription& row, std::function<void()> onClick);

    // Runs the click handler, as BN_CLICKED does; the handler throws nothing.
    void click() override;

private:
    std::function<void()> onClick_;
};

}  // namespace shell::win32
