// A window described as data: the form's own values and one row per control.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace shell {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool systemWindowText = false;  // the desktop's colour for window text, not an RGB value

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// The character set a font is asked for; the label faces are asked for with Cyrillic.
enum class Charset { Default, Cyrillic };

// Face, character height (the em height in pixels at 96 pixels per inch), character set and
// text colour.
struct FontDescription {
    std::string_view face;
    int height = 0;
    Colour colour;
    Charset charset = Charset::Default;
};

enum class ControlKind { Label, Edit, Button };

// One row of a window's control table, written with designated initializers in this order.
// A column left out is the table's "-": an empty optional or string.
struct ControlDescription {
    ControlKind kind;
    std::string_view name;
    int left, top, width, height;
    std::string_view text = {};                // UTF-8
    std::optional<Colour> background = {};     // labels only; none: the window shows through
    std::optional<FontDescription> font = {};  // none: the window font
    std::optional<int> tabOrder = {};          // edits and buttons
    std::string_view onClick = {};             // name of the click handler, buttons only
    std::string_view promptFor = {};           // a label that names this entry field to screen readers
};

// Calls the member of `maker` for the row's kind: `label(row)`, `edit(row)` or `button(row)`,
// and returns what it returns. The one place that tells the kinds apart, so that whatever
// makes controls from a table (the form, a page's markup) has one function per kind.
template <class Maker>
decltype(auto) makeByKind(const ControlDescription& row, Maker&& maker)
{
    switch (row.kind) {
    case ControlKind::Label:
        return maker.label(row);
    case ControlKind::Edit:
        return maker.edit(row);
    case ControlKind::Button:
        break;
    }
    return maker.button(row);
}

struct FormDescription {
    std::string_view caption;
    int left, top, width, height;  // outer size, frame included
    Colour background;
    FontDescription windowFont;
    std::span<const ControlDescription> controls;
};

}  // namespace shell

// The named colours of the window tables.
inline constexpr shell::Colour clGreen{0, 128, 0};
inline constexpr shell::Colour clMaroon{128, 0, 0};
inline constexpr shell::Colour clRed{255, 0, 0};
inline constexpr shell::Colour clAqua{0, 255, 255};
inline constexpr shell::Colour clOlive{128, 128, 0};
inline constexpr shell::Colour clSkyBlue{166, 202, 240};
inline constexpr shell::Colour clYellow{255, 255, 0};
inline constexpr shell::Colour clWindowText{0, 0, 0, true};

// The named fonts of the window tables.
constexpr shell::FontDescription timesNewRoman(int height, shell::Colour colour = clWindowText)
{
    return {"Times New Roman", height, colour, shell::Charset::Cyrillic};
}

constexpr shell::FontDescription msSansSerif(int height, shell::Colour colour = clWindowText)
{
    return {"MS Sans Serif", height, colour};
}
