#pragma once

#include <string>

#include "board/Dialogs.h"

namespace pebblewalk::app {

// The game's modal questions plus the window's own error box, shown when a handler fails.
class AppDialogs : public Dialogs {
 public:
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace pebblewalk::app
