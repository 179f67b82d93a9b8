#pragma once

#include <QWidget>
#include <chrono>
#include <functional>

#include "board/BoardState.h"
#include "solver/hint/Hint.h"

namespace pebblewalk::app {

// Runs the hint search on a worker thread while the window stays responsive but takes no
// input. After a short delay a modal progress dialog shows the positions searched and a
// Cancel button; a cancelled (or abandoned, when the application quits) search comes back as
// Stopped.
class HintRunner {
 public:
  explicit HintRunner(QWidget* window);
  HintResult Run(const BoardState& state);

  // How long a search may run before the progress dialog appears.
  std::chrono::milliseconds progressDelay{250};
  // The search to run; replaceable so that a test can stand in a search of its own.
  std::function<HintResult(const BoardState&, const SearchControl&)> search =
      [](const BoardState& state, const SearchControl& control) {
        return FindHint(state, control);
      };

 private:
  QWidget* window_;
};

}  // namespace pebblewalk::app
