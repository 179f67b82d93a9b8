#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pebblewalk {

// Raised when a text that must be an integer is not one; the window shows its message.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A signed 32-bit integer in decimal: optional blanks around it, an optional sign, digits.
// Anything else, or a value outside the 32-bit range, raises ConversionError with a message
// that names the text.
std::int32_t ParseInt32(std::string_view text);

}  // namespace pebblewalk
