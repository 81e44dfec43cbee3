#include "shell/qt/window_icon.hpp"

#include <QImage>
#include <QPixmap>

#include "window_icon_pixels.hpp"

namespace shell::qt {

QIcon windowIcon()
{
    // Each size is drawn for its own pixel grid; Qt picks the nearest one, so the title bar
    // and the task bar never show a scaled picture.
    QIcon icon;
    for (const IconBitmap& bitmap : iconBitmaps()) {
        const QImage image(reinterpret_cast<const uchar*>(bitmap.argb), bitmap.size, bitmap.size,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace shell::qt
