#include "program_fixture.hpp"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include <shell/win32/control_ids.hpp>

namespace driver {

// A program's path as Windows names it: the folder comes from the environment as a path of
// the build machine, which Wine shows as drive Z:.
std::wstring programPath(const std::string& name)
{
    std::string variable = "KAZCALC_PROGRAM_";
    for (const char c : name)
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const char* configured = std::getenv(variable.c_str());
    std::string path = configured != nullptr ? configured : name + ".exe";
    if (!path.empty() && path.front() == '/')
        path = "Z:" + path;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return widen(path);
}

std::filesystem::path artifact(const std::string& name)
{
    const char* folder = std::getenv("KAZCALC_ARTIFACTS");
    std::string base = folder != nullptr ? folder : ".";
    if (!base.empty() && base.front() == '/')
        base = "Z:" + base;
    std::filesystem::create_directories(widen(base));
    return std::filesystem::path(widen(base)) / widen(name + ".bmp");
}

int idOf(const shell::FormDescription& form, std::string_view name)
{
    for (std::size_t row = 0; row < form.controls.size(); ++row)
        if (form.controls[row].name == name)
            return shell::win32::controlId(row);
    throw std::logic_error("no control " + std::string(name));
}

COLORREF screenPixel(int x, int y)
{
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// A point of a control, as a point of the screen.
POINT onScreen(HWND control, int x, int y)
{
    POINT point{x, y};
    ClientToScreen(control, &point);
    return point;
}

COLORREF colourOf(shell::Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

namespace {

// The message box's parts; nothing when `box` is no message box (an input dialog has an
// entry field) or went away while being read.
std::optional<ErrorBox> readErrorBox(HWND box)
{
    try {
        ErrorBox found{box, textOf(box), {}, childTexts(box, L"Button"), false};
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            const std::wstring kind = classOf(child);
            if (_wcsicmp(kind.c_str(), L"Edit") == 0)
                return std::nullopt;
            if (_wcsicmp(kind.c_str(), L"Static") != 0)
                continue;
            if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                found.hasIcon = true;
            else if (const std::wstring shown = textOf(child); !shown.empty())
                found.message = shown;
        }
        return found;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<ErrorBox> currentErrorBox(const Program& program, std::chrono::milliseconds timeout)
{
    std::optional<ErrorBox> found;
    Program::waitUntil(
        [&] {
            HWND box = program.waitForWindow(L"#32770", std::chrono::milliseconds(0));
            return box != nullptr && (found = readErrorBox(box)).has_value();
        },
        timeout);
    return found;
}

bool closeErrorBox(Program& program, const ErrorBox& box)
{
    program.key(VK_RETURN);
    const bool closed = Program::waitUntil([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); });
    program.settle();
    return closed;
}

}  // namespace driver
