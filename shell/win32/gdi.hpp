// Owned GDI objects and the colour, font and DPI helpers of the backend.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "shell/description.hpp"

namespace shell::win32 {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};

// A font, brush or other GDI object deleted with its owner.
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;

// Selects an object into a device context for one scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectedObject() { SelectObject(dc_, previous_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A window's device context for one scope.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() { ReleaseDC(window_, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// The descriptions' pixels are pixels at 96 dots per inch.
constexpr int designDpi = USER_DEFAULT_SCREEN_DPI;

inline int scaled(int designPixels, UINT dpi)
{
    return MulDiv(designPixels, static_cast<int>(dpi), designDpi);
}

COLORREF toColorRef(Colour colour);
Brush solidBrush(Colour colour);

// The font at the window's DPI: a negative height asks for the character height, the
// cell height less its internal leading.
Font createFont(const FontDescription& font, UINT dpi);

}  // namespace shell::win32
