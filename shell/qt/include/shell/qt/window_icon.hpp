#pragma once

#include <QIcon>

namespace shell::qt {

// The programs' shared icon for their windows, in the installed theme's sizes from 16 to
// 64 pixels, each the same picture as the installed PNG. Needs a QGuiApplication.
QIcon windowIcon();

}  // namespace shell::qt
