/*
 * Enlarges a picture by repeating its pixels and encodes the result as PNG in memory with libpng.
 * `scale` must be at least 1, as pixel positions are divided by it.
 */
#include "cli/PngWriter.h"

#include <png.h>

namespace pebblewalk {

RgbImage ScaledImage(const Picture& picture, int scale) {
  constexpr int BytesPerPixel = 3;
  RgbImage image;
  image.width = picture.Width() * scale;
  image.height = picture.Height() * scale;
  // The cast comes first so that the product is computed in std::size_t and not in int.
  image.bytes.resize(static_cast<std::size_t>(image.width) * image.height * BytesPerPixel);
  std::size_t at = 0;
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      // Integer division repeats the pixels: at scale 3, columns 0 to 2 read pixel 0 and column 3
      // reads pixel 1.
      const Colour colour = picture.PixelAt(column / scale, row / scale);
      image.bytes[at++] = static_cast<std::uint8_t>(colour >> 16);
      image.bytes[at++] = static_cast<std::uint8_t>(colour >> 8);
      image.bytes[at++] = static_cast<std::uint8_t>(colour);
    }
  }
  return image;
}

std::optional<std::string> EncodePng(const RgbImage& image) {
  if (image.width < 1 || image.height < 1) return std::nullopt;

  // libpng's simplified interface reports failures through its return value and keeps its
  // error jumps to itself, so no longjmp ever crosses this C++ code.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // Without a buffer this call only works out the size. The second call fills the buffer, and
  // `size` then holds the number of bytes written.
  if (png_image_write_to_memory(&png, nullptr, &size, 0, image.bytes.data(), 0, nullptr) == 0) {
    png_image_free(&png);
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.bytes.data(), 0, nullptr) ==
      0) {
    png_image_free(&png);
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace pebblewalk
