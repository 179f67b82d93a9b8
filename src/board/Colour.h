#pragma once

#include <cstdint>

namespace pebblewalk {

// Opaque 0xAARRGGBB, the same layout as a 32-bit RGB image row, so a toolkit can show the
// pixels without converting them.
using Colour = std::uint32_t;

inline constexpr Colour clWhite = 0xFFFFFFFFu;
inline constexpr Colour clBlack = 0xFF000000u;
inline constexpr Colour clBlue = 0xFF0000FFu;
inline constexpr Colour clYellow = 0xFFFFFF00u;

}  // namespace pebblewalk
