#pragma once

#include <optional>
#include <string_view>

namespace pebblewalk {

enum class Paper { A4, Letter };

// A page's size in PostScript points (1/72 inch), as PDF measures it.
struct PageSize {
  double width = 0;
  double height = 0;
};

PageSize PageSizeOf(Paper paper);

// "a4" or "letter"; nullopt for any other name.
std::optional<Paper> PaperNamed(std::string_view name);

}  // namespace pebblewalk
