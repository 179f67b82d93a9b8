/*
 * Replaces the window's dialogs in tests: shown texts are appended to a log that the test holds,
 * and file questions take their answers from queues in the same log, which a test fills before it
 * clicks.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDialogs.h"
#include "support/FakeDialogs.h"

namespace pebblewalk::app {

// Records every box the window would show and answers file dialogs from a script.
class FakeAppDialogs : public AppDialogs {
 public:
  struct Log {
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<std::optional<std::string>> openAnswers;
  };
  explicit FakeAppDialogs(Log& log) : log_(log) {}

  void ShowMessage(const std::string& text) override { log_.messages.push_back(text); }
  void ShowError(const std::string& text) override { log_.errors.push_back(text); }
  std::optional<std::string> AskSaveFileName() override {
    return testing_support::NextAnswer(log_.saveAnswers);
  }
  std::optional<std::string> AskOpenFileName() override {
    return testing_support::NextAnswer(log_.openAnswers);
  }

 private:
  // A reference, so the log must outlive this object; Window declares its log before the form for
  // that.
  Log& log_;
};

}  // namespace pebblewalk::app
