// The modal input dialog, shown by the page script; the program waits for its answer
// (through Asyncify).
#pragma once

#include <string>

namespace shell::web {

// The field's text, or `defaultText` when the dialog was cancelled.
std::string inputDialog(const std::string& caption, const std::string& prompt, const std::string& defaultText);

}  // namespace shell::web
