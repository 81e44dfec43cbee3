#include "kazcalc/app_icon.hpp"

#include <QImage>
#include <QPixmap>

#include "app_icon_pixels.hpp"

namespace kazcalc {

QIcon appIcon()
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

}  // namespace kazcalc
