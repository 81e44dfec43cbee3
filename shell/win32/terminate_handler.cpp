// What an exception that nobody catches prints before the program ends. The C++ runtime's own
// handler prints the same lines with the exception's type demangled, and so links the whole
// demangler (with the printf it formats with, about 70 KB) into every program; this one prints
// the type's name as the compiler wrote it (std::type_info::name) and ends the program the same
// way, with abort().
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    if (const std::type_info* type = abi::__cxa_current_exception_type()) {
        std::fputs("terminate called after throwing an instance of '", stderr);
        std::fputs(type->name(), stderr);
        std::fputs("'\n", stderr);
        try {
            throw;
        } catch (const std::exception& error) {
            std::fputs("  what():  ", stderr);
            std::fputs(error.what(), stderr);
            std::fputs("\n", stderr);
        } catch (...) {
        }
    } else {
        std::fputs("terminate called without an active exception\n", stderr);
    }
    std::abort();
}

}  // namespace __gnu_cxx
