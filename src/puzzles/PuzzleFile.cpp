#include "puzzles/PuzzleFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <istream>
#include <limits>
#include <memory>
#include <streambuf>
#include <system_error>

#include "board/Drawing.h"
#include "puzzles/RegularFileInput.h"

namespace pebblewalk {

std::string FormatPuzzle(const BoardState& state) {
  // One walk, column by column, gathers the stone lines and their count; the count heads them.
  const std::int32_t limit = WalkLimit(state.Extent);
  std::int32_t stones = 0;
  std::string lines;
  for (std::int32_t x = 0; x < limit; ++x)
    for (std::int32_t y = 0; y < limit; ++y)
      if (HasStone(state.Board, x, y)) {
        ++stones;
        lines += std::to_string(x) + " " + std::to_string(y) + "\r\n";
      }
  return std::to_string(state.Cols) + "\r\n" + std::to_string(stones) + "\r\n" + lines;
}

namespace {

enum class TokenKind { Value, End, NotANumber };

struct Token {
  TokenKind kind = TokenKind::End;
  std::int32_t value = 0;
  std::int64_t line = 1;
  bool outOfRange = false;  // digits were read, but the value does not fit 32 bits
  std::string sample;       // the start of an unreadable value, for the message
};

// Pulls integers straight from the stream buffer. Character by character with a bounded
// sample, so neither a gigantic number nor a file of any length grows memory.
class IntegerScanner {
 public:
  explicit IntegerScanner(std::istream& in) : buf_(in.good() ? in.rdbuf() : nullptr) {}

  std::int64_t Line() const { return line_; }

  Token Next() {
    Token token;
    SkipSpace();
    token.line = line_;
    if (Peek() == Eof) return token;

    bool negative = false;
    if (Peek() == '+' || Peek() == '-') {
      negative = Peek() == '-';
      Keep(token.sample, Take());
    }
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    while (IsDigit(Peek())) {
      const int digit = Take();
      Keep(token.sample, digit);
      anyDigit = true;
      // Saturate just past the 32-bit range: enough to tell "too large" from a value.
      magnitude = std::min(magnitude * 10 + (digit - '0'), Limit + 1);
    }
    if (!anyDigit) {
      // Gather a little of what stands there, so a person can find it.
      while (Peek() != Eof && !IsSpace(Peek()) && token.sample.size() < SampleLength)
        Keep(token.sample, Take());
      token.kind = TokenKind::NotANumber;
      return token;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
      token.kind = TokenKind::NotANumber;
      token.outOfRange = true;
      return token;
    }
    token.kind = TokenKind::Value;
    token.value = static_cast<std::int32_t>(value);
    return token;
  }

 private:
  static constexpr int Eof = std::char_traits<char>::eof();
  static constexpr std::size_t SampleLength = 24;

  static bool IsDigit(int c) { return c >= '0' && c <= '9'; }
  // The classic locale's white space, which is what `>>` skips.
  static bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  }

  int Peek() {
    if (buf_ == nullptr) return Eof;
    try {
      return buf_->sgetc();
    } catch (...) {
      buf_ = nullptr;  // a failing device reads as the end of the file
      return Eof;
    }
  }
  int Take() {
    const int c = Peek();
    if (c == Eof) return c;
    try {
      buf_->sbumpc();
    } catch (...) {
      buf_ = nullptr;
    }
    if (c == '\n') ++line_;
    return c;
  }
  void SkipSpace() {
    while (IsSpace(Peek())) Take();
  }
  static void Keep(std::string& sample, int c) {
    if (sample.size() >= SampleLength) return;
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      sample += static_cast<char>(byte);
    } else {
      constexpr char Hex[] = "0123456789ABCDEF";
      sample += "\\x";
      sample += Hex[byte >> 4];
      sample += Hex[byte & 0xF];
    }
  }

  std::streambuf* buf_;
  std::int64_t line_ = 1;
};

void Report(PuzzleReadResult& result, PuzzleProblem problem, std::int64_t line,
            const std::string& text) {
  if (result.problem != PuzzleProblem::None) return;
  result.problem = problem;
  result.problemLine = line;
  result.problemText = "line " + std::to_string(line) + ": " + text;
}

// Reads one value into `target`. On failure records the problem (`atEnd` when the input has
// run out) and returns false; the target is never written from an unread value. The texts
// are made only when needed, so a long file costs no text per value.
template <typename EndText, typename ValueName>
bool ReadValue(IntegerScanner& scanner, PuzzleReadResult& result, std::int32_t& target,
               PuzzleProblem atEnd, EndText endText, ValueName valueName) {
  const Token token = scanner.Next();
  switch (token.kind) {
    case TokenKind::Value:
      target = token.value;
      return true;
    case TokenKind::End:
      Report(result, atEnd, token.line, endText());
      return false;
    case TokenKind::NotANumber:
      Report(result, PuzzleProblem::NotANumber, token.line,
             valueName() +
                 (token.outOfRange ? " is outside the 32-bit range: \""
                                   : " is not a decimal integer: \"") +
                 token.sample + "\"");
      return false;
  }
  return false;
}

}  // namespace

PuzzleReadResult ReadPuzzle(std::istream& in) {
  PuzzleReadResult result;
  IntegerScanner scanner(in);

  std::int32_t size = 0;
  if (!ReadValue(
          scanner, result, size, PuzzleProblem::NoSize,
          [] { return std::string("the file ends before the grid size"); },
          [] { return std::string("the grid size"); }))
    return result;
  result.size = size;

  std::int32_t count = 0;
  if (!ReadValue(
          scanner, result, count, PuzzleProblem::NoCount,
          [] { return std::string("the file ends before the stone count"); },
          [] { return std::string("the stone count"); }))
    return result;
  result.count = count;

  Grid seen{};
  for (std::int64_t k = 1; k <= count; ++k) {
    const auto cutShort = [&] {
      return "the file ends after " + std::to_string(k - 1) + " of " + std::to_string(count) +
             " stone pairs";
    };
    Coord c;
    if (!ReadValue(scanner, result, c.x, PuzzleProblem::FewerPairs, cutShort,
                   [&] { return "the column of pair " + std::to_string(k); }) ||
        !ReadValue(scanner, result, c.y, PuzzleProblem::FewerPairs, cutShort,
                   [&] { return "the row of pair " + std::to_string(k); }))
      return result;
    ++result.pairsRead;
    if (!InGrid(c.x, c.y)) {
      ++result.pairsOutside;
      Report(result, PuzzleProblem::PairOutsideBoard, scanner.Line(),
             "pair " + std::to_string(k) + " (" + std::to_string(c.x) + " " + std::to_string(c.y) +
                 ") lies outside 0 to " + std::to_string(MaxGrid - 1));
      continue;
    }
    if (HasStone(seen, c.x, c.y)) continue;
    SetCell(seen, c.x, c.y, true);
    result.pairs.push_back(c);
  }
  result.complete = true;
  return result;
}

std::optional<PuzzleReadResult> ReadPuzzleFile(const std::string& name, int* openError) {
  int ignoredError = 0;
  int& error = openError != nullptr ? *openError : ignoredError;
  // A folder opens as a stream on some systems; it is no puzzle file all the same.
  std::error_code ignored;
  if (std::filesystem::is_directory(name, ignored)) {
    error = EISDIR;
    return std::nullopt;
  }
  // The stream opens the file with open(2), which leaves its reason in errno.
  errno = 0;
  std::ifstream in(name, std::ios::binary);
  if (!in.is_open()) {
    error = errno;
    return std::nullopt;
  }
  return ReadPuzzle(in);
}

std::optional<PuzzleReadResult> ReadRegularPuzzleFile(const std::string& name) {
  const std::unique_ptr<std::istream> in = OpenRegularFileForReading(name);
  if (!in) return std::nullopt;
  return ReadPuzzle(*in);
}

std::string ApplyPuzzle(BoardState& state, Picture& picture, const PuzzleReadResult& read) {
  // An unreadable size leaves the old one; a too-large one is capped, a small one is not.
  if (read.size) state.SetSize(std::min(*read.size, MaxSize));
  FillSquare(state.Board, state.Extent, false);
  for (const Coord c : read.pairs) SetCell(state.Board, c.x, c.y, true);
  RedrawBoard(picture, state, RedrawForm::Plain);
  state.EnterPlayWaitingForStart();
  return std::to_string(state.Cols);
}

}  // namespace pebblewalk
