/*
 * Maps a format name or a file name to a PictureFormat; a file name is cut down to its extension
 * and then goes through the same lookup, so both accept the same spellings.
 */
#include "cli/PictureFormat.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace pebblewalk {

std::optional<PictureFormat> PictureFormatNamed(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "png") return PictureFormat::Png;
  if (lower == "svg") return PictureFormat::Svg;
  return std::nullopt;
}

std::optional<PictureFormat> PictureFormatOfFile(std::string_view fileName) {
  // The directory part goes first, so the dot in "out.png/board" is not taken for an extension.
  const std::size_t slash = fileName.find_last_of('/');
  const std::string_view base =
      slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = base.find_last_of('.');
  // A name that is nothing but the extension (".png") is a hidden file without one.
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return PictureFormatNamed(base.substr(dot + 1));
}

}  // namespace pebblewalk
