#include "cli/PngWriter.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace pebblewalk {

namespace {

constexpr int BytesPerPixel = 3;

// Pixel replication into packed RGB rows, the layout the encoder reads.
std::vector<std::uint8_t> ScaledRgb(const Picture& picture, int scale) {
  const std::size_t width = static_cast<std::size_t>(picture.Width()) * scale;
  const std::size_t height = static_cast<std::size_t>(picture.Height()) * scale;
  std::vector<std::uint8_t> rgb(width * height * BytesPerPixel);
  std::size_t at = 0;
  for (std::size_t row = 0; row < height; ++row) {
    for (std::size_t column = 0; column < width; ++column) {
      const Colour colour =
          picture.PixelAt(static_cast<int>(column / scale), static_cast<int>(row / scale));
      rgb[at++] = static_cast<std::uint8_t>(colour >> 16);
      rgb[at++] = static_cast<std::uint8_t>(colour >> 8);
      rgb[at++] = static_cast<std::uint8_t>(colour);
    }
  }
  return rgb;
}

}  // namespace

std::optional<std::string> EncodePng(const Picture& picture, int scale) {
  if (scale < MinPictureScale || scale > MaxPictureScale) return std::nullopt;
  if (picture.Width() < 1 || picture.Height() < 1) return std::nullopt;
  const std::vector<std::uint8_t> rgb = ScaledRgb(picture, scale);

  // libpng's simplified interface reports failures through its return value and keeps its
  // error jumps to itself, so no longjmp ever crosses this C++ code.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.Width() * scale);
  image.height = static_cast<png_uint_32>(picture.Height() * scale);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace pebblewalk
