#pragma once

#include "board/BoardState.h"
#include "board/Dialogs.h"
#include "board/Picture.h"
#include "play/Click.h"

namespace pebblewalk {

// A game without a window: clicks on intersections go through the play rules exactly as the
// board's clicks do, onto a picture nobody looks at; the win message is heard by nobody.
class HeadlessGame {
 public:
  explicit HeadlessGame(const BoardState& state) : state_(state) {}

  ClickResult Click(Coord at) {
    return ApplyClick(state_, picture_, InterpretClick(state_, at), dialogs_);
  }
  const BoardState& State() const { return state_; }

 private:
  class SilentDialogs : public Dialogs {
   public:
    void ShowMessage(const std::string&) override {}
    std::optional<std::string> AskSaveFileName() override { return std::nullopt; }
    std::optional<std::string> AskOpenFileName() override { return std::nullopt; }
  };

  // The drawing is never seen, so a small picture keeps each redraw cheap.
  static constexpr int PictureSide = 30;

  BoardState state_;
  Picture picture_{PictureSide, PictureSide};
  SilentDialogs dialogs_;
};

}  // namespace pebblewalk
