#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pebblewalk {

// What follows an option on the command line.
enum class OptionValue {
  None,    // nothing: the option is a switch
  Text,    // a number or positions, anything the user makes up
  File,    // a file name
  Choice,  // one of a fixed set
};

// One option that some command takes; which command takes which is the command table's business.
struct OptionRule {
  std::string_view name;
  OptionValue value = OptionValue::None;
  std::vector<std::string> choices = {};  // every value of a Choice
  // Another name of the option that `aliasOf` names, taken by the parser as that one; the help
  // and the completion offer the one name only.
  std::string_view aliasOf = {};
};

// Every option of every command. The parser and the shell completion both read it.
std::span<const OptionRule> OptionRules();

// The option of that name, or nullptr.
const OptionRule* FindOptionRule(std::string_view name);

}  // namespace pebblewalk
