// The last guard of the window and dialog procedures: no C++ exception crosses them.
#pragma once

namespace shell::win32 {

// Reports the exception being handled through the application's error handling, or on
// the standard error stream when there is no application. Call only inside a catch block.
void reportEscapedError() noexcept;

}  // namespace shell::win32
