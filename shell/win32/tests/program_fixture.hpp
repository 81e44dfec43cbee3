// What the tests of the Windows programs share: where the programs are, where screenshots go,
// the control ids of a window table, screen pixels and the error box.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <kazcalc/testing/rows.hpp>
#include <shell/description.hpp>

#include "window_driver.hpp"

namespace driver {

// A control's id in the program's window: by its row in the window table.
int idOf(const shell::FormDescription& form, std::string_view name);

// A program's path as Windows names it: KAZCALC_PROGRAM_<NAME> holds it as a path of the
// build machine, which Wine shows as drive Z:.
std::wstring programPath(const std::string& name);
// Where a screenshot of that name is kept (KAZCALC_ARTIFACTS).
std::filesystem::path artifact(const std::string& name);

COLORREF screenPixel(int x, int y);
// A point of a window's client area, as a point of the screen.
POINT onScreen(HWND window, int x, int y);
COLORREF colourOf(shell::Colour colour);

// The error box the program shows now: its caption, its text and its buttons' texts.
struct ErrorBox {
    HWND window = nullptr;
    std::wstring caption;
    std::wstring message;
    std::vector<std::wstring> buttons;
    bool hasIcon = false;
};
std::optional<ErrorBox> currentErrorBox(const Program& program,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(10));
using kazcalc::testing::rowName;

// Presses the box's OK button by the keyboard; false when the box stays open.
bool closeErrorBox(Program& program, const ErrorBox& box);

}  // namespace driver
