/*
 * Turns roff source and help text into plain lists of strings that tests can compare. A manual
 * page's line goes through LineText, which splits it with MacroArguments and only then decodes
 * each argument with PlainText; decoding first would turn an escaped blank into a separator.
 * ManSynopsis and ManItemTags choose which lines take that path, while the usage and help readers
 * work on text that is plain already.
 */
#include "ManSynopsis.h"

#include <cctype>
#include <sstream>
#include <string_view>

namespace pebblewalk::cli_testing {

namespace {

// An empty result counts as ending in a blank, which drops leading blanks: "\t a  b " becomes "a
// b".
std::string CollapseBlanks(std::string_view text) {
  std::string collapsed;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t';
    if (blank && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += blank ? ' ' : c;
  }
  while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

// Removes font changes (\fB, \fI, \fR, \fP), turns \(dq into a double quote, and any other
// escape such as \- or an unbreakable blank into the character after the backslash.
std::string PlainText(std::string_view roff) {
  std::string text;
  for (std::size_t i = 0; i < roff.size(); ++i) {
    if (roff[i] != '\\' || i + 1 == roff.size()) {
      text += roff[i];
    } else if (roff[i + 1] == 'f' && i + 2 < roff.size()) {
      // Two here and one from the loop pass the three characters of \fB.
      i += 2;
    } else if (roff.substr(i + 1, 3) == "(dq") {
      text += '"';
      i += 3;
    } else {
      text += roff[++i];
    }
  }
  return text;
}

}  // namespace

std::vector<std::string> MacroArguments(std::string_view line) {
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
    } else if (line[i] == '"') {
      // Without a closing quote, end is npos: substr clamps the length to the rest of the line,
      // and the scan stops there.
      const std::size_t end = line.find('"', i + 1);
      args.emplace_back(line.substr(i + 1, end - i - 1));
      i = end == std::string_view::npos ? line.size() : end + 1;
    } else {
      // An escaped blank belongs to the argument.
      std::size_t end = i;
      while (end < line.size() && line[end] != ' ') end += line[end] == '\\' ? 2 : 1;
      // A backslash as the last character steps two and lands one past the end.
      end = std::min(end, line.size());
      args.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  return args;
}

namespace {

// What one line of the section contributes. The two-font macros (.RB, .IR, ...) set their
// arguments side by side; .B and .I set them apart.
std::string LineText(std::string_view line) {
  if (!line.starts_with('.')) return PlainText(line);
  const std::size_t nameEnd = std::min(line.find(' '), line.size());
  const std::string_view macro = line.substr(1, nameEnd - 1);
  const std::vector<std::string> args = MacroArguments(line.substr(nameEnd));
  // The length of the name decides: RB joins "[" and "--max" to "[--max", while B sets a blank
  // between its arguments.
  const bool alternating = macro.size() == 2;
  std::string text;
  for (const std::string& arg : args) {
    if (!text.empty() && !alternating) text += ' ';
    text += PlainText(arg);
  }
  return text;
}

}  // namespace

std::vector<std::string> ManSynopsis(const std::string& roff) {
  std::istringstream lines(roff);
  std::vector<std::string> synopsis;
  std::string current;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SH")) {
      if (inside) break;
      inside = line == ".SH SYNOPSIS";
      continue;
    }
    if (!inside) continue;
    if (line == ".br") {
      // Pushed even when no text came before the .br, unlike the rest after the loop.
      synopsis.push_back(CollapseBlanks(current));
      current.clear();
      continue;
    }
    current += ' ' + LineText(line);
  }
  // The last entry has no .br after it, so what is left over is added here.
  if (!CollapseBlanks(current).empty()) synopsis.push_back(CollapseBlanks(current));
  return synopsis;
}

std::vector<std::string> ManItemTags(const std::string& roff) {
  std::istringstream lines(roff);
  std::vector<std::string> tags;
  bool tagNext = false;
  for (std::string line; std::getline(lines, line);) {
    if (tagNext) tags.push_back(CollapseBlanks(LineText(line)));
    // Set after the test above, so the .TP line itself is not taken as a tag, only the line that
    // follows it.
    tagNext = line == ".TP";
  }
  return tags;
}

std::vector<std::string> SynopsisOptions(const std::string& line) {
  std::vector<std::string> options;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    std::erase_if(word, [](char c) { return c == '[' || c == ']'; });
    // Once the brackets are gone, "[--max" passes as "--max"; "N" and "|" lack the dash, and a
    // bare "--" does not end in a letter.
    if (word.size() > 1 && word[0] == '-' && std::isalpha(static_cast<unsigned char>(word.back())))
      options.push_back(word);
  }
  return options;
}

std::vector<std::string> HelpOptions(const std::string& help) {
  std::istringstream lines(help);
  std::vector<std::string> options;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(' ');
    // Skips lines that are not indented and lines that are empty or all blanks; the npos test must
    // come before line[start].
    if (start == 0 || start == std::string::npos || line[start] != '-') continue;
    options.push_back(line.substr(start, line.find(' ', start) - start));
  }
  return options;
}

std::vector<std::string> UsageSynopsis(const std::string& usage) {
  constexpr std::string_view Lead = "usage:";
  std::istringstream lines(usage);
  std::vector<std::string> synopsis;
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    std::string_view text = line;
    if (text.starts_with(Lead)) text.remove_prefix(Lead.size());
    // A line of blanks has no first character to find; the minimum turns npos into the size, which
    // gives an empty entry.
    synopsis.push_back(
        CollapseBlanks(text.substr(std::min(text.find_first_not_of(' '), text.size()))));
  }
  return synopsis;
}

}  // namespace pebblewalk::cli_testing
