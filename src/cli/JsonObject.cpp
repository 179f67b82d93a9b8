/*
 * Builds a JSON object as text, field by field. The public methods turn their value into finished
 * JSON text and hand it to Field, the one place that changes `fields_`; Text then adds the braces.
 * They return the object itself, so calls can be chained. A nested object is copied in as text
 * when it is added, so later changes to it do not show.
 */
#include "cli/JsonObject.h"

namespace pebblewalk {

namespace {

void AppendPosition(std::string& text, Coord at) {
  text += '[';
  text += std::to_string(at.x);
  text += ',';
  text += std::to_string(at.y);
  text += ']';
}

}  // namespace

// `value` must be valid JSON already, as it goes in unquoted and unescaped. A repeated key is
// written twice, not replaced.
JsonObject& JsonObject::Field(std::string_view key, const std::string& value) {
  if (!fields_.empty()) fields_ += ',';
  fields_ += '"';
  fields_ += key;
  fields_ += "\":";
  fields_ += value;
  return *this;
}

JsonObject& JsonObject::Number(std::string_view key, std::int64_t value) {
  return Field(key, std::to_string(value));
}

JsonObject& JsonObject::Unsigned(std::string_view key, std::uint64_t value) {
  return Field(key, std::to_string(value));
}

JsonObject& JsonObject::Bool(std::string_view key, bool value) {
  return Field(key, value ? "true" : "false");
}

JsonObject& JsonObject::Null(std::string_view key) {
  return Field(key, "null");
}

JsonObject& JsonObject::Position(std::string_view key, Coord at) {
  std::string text;
  AppendPosition(text, at);
  return Field(key, text);
}

JsonObject& JsonObject::Positions(std::string_view key, const std::vector<Coord>& cells) {
  std::string list(1, '[');
  for (const Coord c : cells) {
    // The opening bracket is one character, so a longer list already holds a position and needs a
    // comma.
    if (list.size() > 1) list += ',';
    AppendPosition(list, c);
  }
  list += ']';
  return Field(key, list);
}

JsonObject& JsonObject::PositionLists(std::string_view key,
                                      const std::vector<std::vector<Coord>>& lists) {
  std::string text(1, '[');
  for (const std::vector<Coord>& cells : lists) {
    if (text.size() > 1) text += ',';
    text += '[';
    // The index decides the comma here, as `text` already holds the earlier lists. The lists
    // {(1,2)} and {} give [[[1,2]],[]].
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text += ',';
      AppendPosition(text, cells[i]);
    }
    text += ']';
  }
  text += ']';
  return Field(key, text);
}

JsonObject& JsonObject::Object(std::string_view key, const JsonObject& object) {
  return Field(key, object.Text());
}

JsonObject& JsonObject::Objects(std::string_view key, const std::vector<JsonObject>& objects) {
  std::string text(1, '[');
  for (const JsonObject& object : objects) {
    if (text.size() > 1) text += ',';
    text += object.Text();
  }
  text += ']';
  return Field(key, text);
}

}  // namespace pebblewalk
