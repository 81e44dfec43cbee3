// The modal input dialog: a prompt, a one-line field, "OK" and "Cancel".
#pragma once

#include <string>
#include <string_view>

namespace shell {

// The most characters the dialog's field takes.
inline constexpr int inputBoxMaxLength = 255;

}  // namespace shell

// Shows the dialog centred on the screen and waits for it to close. The field holds at
// most inputBoxMaxLength characters and starts with `defaultText`, all selected. "OK" (or Enter in the
// field) returns the field's text as typed; "Cancel", Esc or closing the dialog by its
// frame returns `defaultText`. Texts are UTF-8.
std::string InputBox(std::string_view caption, std::string_view prompt, std::string_view defaultText);
