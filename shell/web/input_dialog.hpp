// The modal input dialog, shown by the page script; the program waits for its answer
// (through Asyncify).
#pragma once

#include <string>

namespace shell::web {

// The field's text, whatever it holds, or `defaultText` when the dialog was cancelled. Throws
// std::runtime_error when the page could not show the dialog.
std::string inputDialog(const std::string& caption, const std::string& prompt, const std::string& defaultText);

}  // namespace shell::web
