/*
 * Hands the current exception to the application's HandleException; the catch-all around that call
 * stops a second failure, thrown while reporting the first, from breaking noexcept and ending the
 * program.
 */
#include "escaped_error.hpp"

#include <cstdio>
#include <exception>

#include "shell/application.hpp"

namespace shell::win32 {

void reportEscapedError() noexcept
{
    try {
        if (TApplication* application = TApplication::instance()) {
            application->HandleException(std::current_exception());
            return;
        }
        std::fputs("An error reached a window procedure with no application to report it\n", stderr);
    } catch (...) {
        std::fputs("An error in a window procedure could not be reported\n", stderr);
    }
}

}  // namespace shell::win32
