/*
 * Writes a book as JSON text by plain string appending. Each puzzle becomes one object on its own
 * line, with its way and measures rendered first as nested text and then inserted unchanged.
 * Nothing is escaped along the way, so names and quoted text must hold no quotes, backslashes or
 * control characters.
 */
#include "making/book/BookIndex.h"

#include <string_view>

namespace pebblewalk {

namespace {

// Appends `"name":` and the value's text, with a comma before every field but an object's first.
class Fields {
 public:
  // Appends to the caller's string, which must outlive this object; the brace opened here is
  // balanced only when Close is called.
  explicit Fields(std::string& json) : json_(json) { json_ += '{'; }
  Fields& Number(std::string_view name, std::uint64_t value) {
    return Raw(name, std::to_string(value));
  }
  // The text must already be valid JSON, such as a nested object, a list, a quoted string or true.
  Fields& Raw(std::string_view name, std::string_view text) {
    if (!first_) json_ += ',';
    first_ = false;
    json_ += '"';
    json_ += name;
    json_ += "\":";
    json_ += text;
    return *this;
  }
  void Close() { json_ += '}'; }

 private:
  std::string& json_;
  bool first_ = true;
};

std::string Side(const MeasureSide& side) {
  std::string json;
  Fields(json)
      .Number("deadEnds", side.deadEnds)
      .Number("lookAhead", static_cast<std::uint64_t>(side.lookAhead))
      .Close();
  return json;
}

std::string Measures(const BoardMeasures& m) {
  std::string json;
  Fields(json)
      .Number("goodStarts", static_cast<std::uint64_t>(m.goodStarts))
      .Number("moves", static_cast<std::uint64_t>(m.moves))
      .Number("forced", static_cast<std::uint64_t>(m.forced))
      .Number("choices", static_cast<std::uint64_t>(m.choices))
      .Raw("start", Side(m.start))
      .Raw("steps", Side(m.steps))
      .Raw("exact", m.exact ? "true" : "false")
      .Close();
  return json;
}

std::string Way(const PickUpOrder& way) {
  std::string text = "[";
  for (const Coord c : way) {
    // A length above 1 means a pair already follows the opening bracket, giving [[2,3],[4,3]] for
    // two stones.
    if (text.size() > 1) text += ',';
    text += '[';
    text += std::to_string(c.x);
    text += ',';
    text += std::to_string(c.y);
    text += ']';
  }
  text += ']';
  return text;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace

std::string BookPuzzleFileName(int number) {
  std::string name = std::to_string(number);
  // 7 becomes 007, while 1000 keeps its four digits; without the test the unsigned subtraction
  // would wrap for longer names.
  if (name.size() < 3) name.insert(0, 3 - name.size(), '0');
  name += ".txt";
  return name;
}

std::string BookIndexJson(const Book& book) {
  std::string json = "[\n";
  for (const BookPuzzle& p : book.puzzles) {
    Fields(json)
        .Number("number", static_cast<std::uint64_t>(p.number))
        .Raw("file", Quoted(BookPuzzleFileName(p.number)))
        .Number("size", static_cast<std::uint64_t>(p.board.Cols))
        .Number("stones", p.way.size())
        .Raw("way", Way(p.way))
        .Raw("measures", Measures(p.measures))
        .Close();
    // The last puzzle is known by its number, so the numbers must run from 1 to the count in list
    // order, or the commas go wrong.
    json += p.number == static_cast<int>(book.puzzles.size()) ? "\n" : ",\n";
  }
  json += "]\n";
  return json;
}

}  // namespace pebblewalk
