/*
 * Checks what each hint outcome does to a picture and to the message list, without opening a
 * window. Each block has its own picture and dialogs, so nothing drawn or reported for one outcome
 * reaches the next.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/ShowHint.h"
#include "support/FakeDialogs.h"

namespace pebblewalk::app {
namespace {

BoardState WaitingForStartWith(std::initializer_list<Coord> stones) {
  BoardState state;
  state.SetSize(10);
  for (const Coord c : stones) SetCell(state.Board, c.x, c.y, true);
  state.EnterPlayWaitingForStart();
  return state;
}

TEST(ShowHintTest, MarkDrawsTheMarkerUnsolvableSaysSoStoppedDoesNothing) {
  const BoardState state = WaitingForStartWith({{1, 1}, {3, 1}});
  {
    // 500 pixels over 10 cells give 50 pixels a cell, which puts intersection (1, 1) at pixel (50,
    // 50).
    Picture picture(500, 500);
    testing_support::FakeDialogs dialogs;
    ShowHint(picture, state, {HintOutcome::Mark, {1, 1}}, dialogs);
    EXPECT_EQ(picture.PixelAt(50, 50), clYellow);  // the centre of intersection (1, 1)
    EXPECT_EQ(picture.Brush(), clYellow);
    EXPECT_EQ(picture.Pen(), clBlue);
    EXPECT_TRUE(dialogs.messages.empty());
  }
  {
    Picture picture(500, 500);
    const Picture untouched = picture;
    testing_support::FakeDialogs dialogs;
    ShowHint(picture, state, {HintOutcome::Unsolvable, {-1, -1}}, dialogs);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Unsolvable!!"});
    EXPECT_EQ(picture.Pixels(), untouched.Pixels());
  }
  {
    Picture picture(500, 500);
    // Copied before the call, as the reference for pixels, brush and pen. A changed brush or pen
    // would not show in the pixels.
    const Picture untouched = picture;
    testing_support::FakeDialogs dialogs;
    ShowHint(picture, state, {HintOutcome::Stopped, {-1, -1}}, dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(picture.Pixels(), untouched.Pixels());
    EXPECT_EQ(picture.Brush(), untouched.Brush());
    EXPECT_EQ(picture.Pen(), untouched.Pen());
  }
}

}  // namespace
}  // namespace pebblewalk::app
