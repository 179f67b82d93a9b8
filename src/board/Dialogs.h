#pragma once

#include <optional>
#include <string>

namespace pebblewalk {

// Everything modal that the game asks of its window. The window answers with real dialogs;
// tests answer with scripted values, so nothing ever blocks.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal box with one line of text and an OK button; returns once it is dismissed.
  virtual void ShowMessage(const std::string& text) = 0;
  // The name chosen in a save dialog (no question before replacing), or nullopt if cancelled.
  virtual std::optional<std::string> AskSaveFileName() = 0;
  // The name chosen in an open dialog, which also returns names of files that do not exist.
  virtual std::optional<std::string> AskOpenFileName() = 0;
};

}  // namespace pebblewalk
