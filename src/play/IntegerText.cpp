/*
 * Trims blanks and one plus sign by hand, then lets std::from_chars read the rest, whose range
 * check turns down 2147483648.
 */
#include "play/IntegerText.h"

#include <charconv>

namespace pebblewalk {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::int32_t ParseInt32(std::string_view text) {
  const auto fail = [&] {
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid integer value");
    return ConversionError(message);
  };
  std::string_view body = text;
  while (!body.empty() && IsBlank(body.front())) body.remove_prefix(1);
  while (!body.empty() && IsBlank(body.back())) body.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so the plus goes first; without the inner test
  // "+-5" would pass as -5.
  if (!body.empty() && body.front() == '+') {
    body.remove_prefix(1);
    if (!body.empty() && body.front() == '-') throw fail();  // "+-5"
  }
  std::int32_t value = 0;
  const char* end = body.data() + body.size();
  const auto [ptr, ec] = std::from_chars(body.data(), end, value);
  // from_chars stops quietly at the first character it can't use, so "12x" is caught only by ptr
  // falling short of the end.
  if (body.empty() || ec != std::errc{} || ptr != end) throw fail();
  return value;
}

}  // namespace pebblewalk
