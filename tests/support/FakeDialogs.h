#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "board/Dialogs.h"

namespace pebblewalk::testing_support {

// The next scripted answer of a file dialog; a cancel once the script has run out.
inline std::optional<std::string> NextAnswer(std::deque<std::optional<std::string>>& answers) {
  if (answers.empty()) return std::nullopt;
  auto answer = answers.front();
  answers.pop_front();
  return answer;
}

// Records every message and answers file dialogs from a script; never blocks.
class FakeDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> AskSaveFileName() override { return NextAnswer(saveAnswers); }
  std::optional<std::string> AskOpenFileName() override { return NextAnswer(openAnswers); }

  std::vector<std::string> messages;
  std::deque<std::optional<std::string>> saveAnswers;
  std::deque<std::optional<std::string>> openAnswers;
};

}  // namespace pebblewalk::testing_support
