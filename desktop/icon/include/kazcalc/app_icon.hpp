#pragma once

#include <QIcon>

namespace kazcalc {

// The programs' shared icon, with every bitmap size of the installed hicolor theme, from the
// resources under :/kazcalc/ (icon-16.png ... icon-256.png). Needs a QGuiApplication.
QIcon appIcon();

} // namespace kazcalc
