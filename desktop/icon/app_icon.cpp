#include "kazcalc/app_icon.hpp"

#include <QString>

#include <array>

namespace kazcalc {

QIcon appIcon()
{
    // Each size is drawn for its own pixel grid; Qt picks the nearest one, so the title bar and the
    // task bar never show a downscaled 256 px picture.
    constexpr std::array sizes{16, 22, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int size : sizes) {
        icon.addFile(QStringLiteral(":/kazcalc/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace kazcalc
