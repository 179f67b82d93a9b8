#include "cli/HintSequence.h"

#include <string>

#include "board/Dialogs.h"
#include "board/Picture.h"
#include "play/Click.h"

namespace pebblewalk {

namespace {

// The play rules announce the win in a message box; here it only needs to be heard.
class SilentDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string&) override {}
  std::optional<std::string> AskSaveFileName() override { return std::nullopt; }
  std::optional<std::string> AskOpenFileName() override { return std::nullopt; }
};

}  // namespace

HintSequence FollowHints(BoardState state, const SearchControl& control, HintStats* stats) {
  HintSequence sequence;
  Picture picture(500, 500);
  SilentDialogs dialogs;
  for (;;) {
    const HintResult hint = FindHint(state, control, stats);
    if (hint.outcome != HintOutcome::Mark) {
      sequence.outcome = hint.outcome;
      return sequence;
    }
    sequence.positions.push_back(hint.at);
    const ClickAction click = InterpretClick(state, hint.at);
    const ClickResult result = ApplyClick(state, picture, click, dialogs);
    if (result == ClickResult::Won) {
      sequence.outcome = HintOutcome::Mark;
      return sequence;
    }
    // A marked stone is always a legal click; anything else would loop for ever.
    if (result != ClickResult::Started && result != ClickResult::Moved) {
      sequence.outcome = HintOutcome::Unsolvable;
      return sequence;
    }
  }
}

}  // namespace pebblewalk
