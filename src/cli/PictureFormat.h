#pragma once

#include <optional>
#include <string_view>

namespace pebblewalk {

enum class PictureFormat { Png, Svg };

// "png" or "svg", in any letter case.
std::optional<PictureFormat> PictureFormatNamed(std::string_view name);

// The format a file name asks for by its extension (".png", ".svg", any letter case).
std::optional<PictureFormat> PictureFormatOfFile(std::string_view fileName);

}  // namespace pebblewalk
