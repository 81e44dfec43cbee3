// The modal input dialog: a prompt, a one-line field, "OK" and "Cancel".
#pragma once

#include <string>
#include <string_view>

// Shows the dialog centred on the screen and waits for it to close. The field holds at
// most 255 characters and starts with `defaultText`, all selected. "OK" (or Enter in the
// field) returns the field's text as typed; "Cancel", Esc or closing the dialog by its
// frame returns `defaultText`. Texts are UTF-8.
std::string InputBox(std::string_view caption, std::string_view prompt, std::string_view defaultText);
