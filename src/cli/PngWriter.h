#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/Picture.h"

namespace pebblewalk {

// Scale factors a published picture may be enlarged by.
inline constexpr int MinPictureScale = 1;
inline constexpr int MaxPictureScale = 8;

// An 8-bit RGB image: rows from the top, three bytes a pixel, the layout the encoder reads.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

// The picture with each pixel repeated `scale` times across and down, so that at scale 1 every
// pixel is the window's own.
RgbImage ScaledImage(const Picture& picture, int scale);

// The image as the bytes of a PNG file; nullopt when the encoder fails or there is no image.
std::optional<std::string> EncodePng(const RgbImage& image);

}  // namespace pebblewalk
