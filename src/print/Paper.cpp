#include "print/Paper.h"

namespace pebblewalk {

PageSize PageSizeOf(Paper paper) {
  // A4 is 210 x 297 mm; letter 8.5 x 11 inches.
  if (paper == Paper::Letter) return {612, 792};
  return {210 / 25.4 * 72, 297 / 25.4 * 72};
}

std::optional<Paper> PaperNamed(std::string_view name) {
  if (name == "a4") return Paper::A4;
  if (name == "letter") return Paper::Letter;
  return std::nullopt;
}

}  // namespace pebblewalk
