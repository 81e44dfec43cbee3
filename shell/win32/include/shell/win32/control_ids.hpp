// The control ids of a form: what the backend gives each control and what the Windows test
// driver looks controls up by.
#pragma once

#include <cstddef>

namespace shell::win32 {

// A control's id is 100 plus its row in the window table: clear of IDOK (1) and IDCANCEL (2),
// which the dialog manager sends for Enter and Esc.
inline constexpr int firstControlId = 100;

constexpr int controlId(std::size_t row)
{
    return firstControlId + static_cast<int>(row);
}

}  // namespace shell::win32
