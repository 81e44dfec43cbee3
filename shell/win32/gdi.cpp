/*
 * Turns described colours and fonts into GDI values; brushes and fonts come back as owning
 * handles, and a failed creation throws instead of returning null.
 */
#include "gdi.hpp"

#include <string>

#include "shell/win32/text.hpp"
#include "win32_error.hpp"

namespace shell::win32 {

COLORREF toColorRef(Colour colour)
{
    // The flag overrides red, green and blue. The system colour is read at each call, so a brush
    // made earlier keeps its old colour.
    if (colour.systemWindowText)
        return GetSysColor(COLOR_WINDOWTEXT);
    return RGB(colour.red, colour.green, colour.blue);
}

Brush solidBrush(Colour colour)
{
    Brush brush(CreateSolidBrush(toColorRef(colour)));
    if (brush == nullptr)
        throw Win32Error("CreateSolidBrush", "make a brush");
    return brush;
}

Font createFont(const FontDescription& font, UINT dpi)
{
    const std::wstring face = widen(font.face);
    const DWORD charset = font.charset == Charset::Cyrillic ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
    // Height 16 at 144 DPI scales to 16 * 144 / 96 = 24 and is passed as -24.
    Font made(CreateFontW(-scaled(font.height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                          face.c_str()));
    if (made == nullptr)
        throw Win32Error("CreateFontW", "make the font " + std::string(font.face));
    return made;
}

}  // namespace shell::win32
