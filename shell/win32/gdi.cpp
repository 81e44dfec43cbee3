#include "gdi.hpp"

#include "shell/win32/text.hpp"

namespace shell::win32 {

COLORREF toColorRef(Colour colour)
{
    if (colour.systemWindowText)
        return GetSysColor(COLOR_WINDOWTEXT);
    return RGB(colour.red, colour.green, colour.blue);
}

Brush solidBrush(Colour colour)
{
    return Brush(CreateSolidBrush(toColorRef(colour)));
}

Font createFont(const FontDescription& font, UINT dpi)
{
    const std::wstring face = widen(font.face);
    const DWORD charset = font.charset == Charset::Cyrillic ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
    return Font(CreateFontW(-scaled(font.height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                            face.c_str()));
}

}  // namespace shell::win32
