// The window icon's bitmaps as 32-bit ARGB pixels, row by row (generated at build time).
#pragma once

#include <cstdint>
#include <span>

namespace shell::qt {

struct IconBitmap {
    int size;                   // width and height in pixels
    const std::uint32_t* argb;  // size * size pixels
};

std::span<const IconBitmap> iconBitmaps();

}  // namespace shell::qt
