#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardState.h"

namespace pebblewalk {

// One JSON object, its fields written in the order they are added. Positions are [x, y] arrays.
// Keys are the program's own names and need no escaping.
class JsonObject {
 public:
  JsonObject& Number(std::string_view key, std::int64_t value);
  JsonObject& Unsigned(std::string_view key, std::uint64_t value);
  JsonObject& Bool(std::string_view key, bool value);
  JsonObject& Null(std::string_view key);
  JsonObject& Position(std::string_view key, Coord at);
  JsonObject& Positions(std::string_view key, const std::vector<Coord>& cells);
  JsonObject& PositionLists(std::string_view key, const std::vector<std::vector<Coord>>& lists);
  JsonObject& Object(std::string_view key, const JsonObject& object);
  JsonObject& Objects(std::string_view key, const std::vector<JsonObject>& objects);

  // The object on one line, without a line end.
  std::string Text() const { return "{" + fields_ + "}"; }

 private:
  JsonObject& Field(std::string_view key, const std::string& value);

  std::string fields_;
};

}  // namespace pebblewalk
