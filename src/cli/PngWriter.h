#pragma once

#include <optional>
#include <string>

#include "board/Picture.h"

namespace pebblewalk {

// Scale factors a published picture may be enlarged by.
inline constexpr int MinPictureScale = 1;
inline constexpr int MaxPictureScale = 8;

// The picture as the bytes of an 8-bit RGB PNG file, each pixel repeated `scale` times across
// and down, so that at scale 1 every pixel is the window's own. Nullopt when the encoder fails.
std::optional<std::string> EncodePng(const Picture& picture, int scale);

}  // namespace pebblewalk
