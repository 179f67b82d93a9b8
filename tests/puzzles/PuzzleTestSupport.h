/*
 * Shared helpers for the puzzle tests: scripted dialogs, a throwaway folder, and ways to build,
 * draw and compare boards. A test typically starts from StartupState, acts on it, then compares
 * the stones, the whole state, or the picture against a fresh PlainDrawing. Folder-based fixtures
 * derive from TempFolder, whose path is valid only between SetUp and TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board/BoardState.h"
#include "board/Dialogs.h"
#include "board/Drawing.h"
#include "board/Picture.h"

namespace pebblewalk::test {

// Answers the file dialogs with fixed names (nullopt: cancelled) and records every message.
class FakeDialogs : public Dialogs {
 public:
  // Kept in call order, so a test can check the sequence as well as the texts.
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> AskSaveFileName() override { return saveName; }
  std::optional<std::string> AskOpenFileName() override { return openName; }

  std::optional<std::string> saveName;
  std::optional<std::string> openName;
  std::vector<std::string> messages;
};

// A fresh folder of its own for each test, removed afterwards.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device entropy;
    // The random number keeps test processes running side by side out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("pebblewalk-puzzles-" + std::to_string(entropy()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // With an error code the removal does not throw over files it cannot delete, so cleaning up
    // does not fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // Binary mode keeps line endings as they are. A file that cannot be opened gives an empty
  // string, just like an empty file.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteText(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the bytes can be read back as
    // soon as the call returns.
    std::ofstream(path, std::ios::binary) << text;
  }
  // The names in the folder, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting lets tests compare with a literal list.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dir_;
};

inline constexpr int PictureSide = 500;

// The start-up board, waiting for the start, drawn as the window draws it.
inline BoardState StartupState() {
  BoardState state;
  ApplyStartupBoard(state);
  state.EnterPlayWaitingForStart();
  return state;
}

// What a plain redraw of `state` looks like on a fresh picture with the given pen.
inline Picture PlainDrawing(const BoardState& state, Colour pen = clBlack) {
  Picture picture(PictureSide, PictureSide);
  picture.SetPen(pen);
  RedrawBoard(picture, state, RedrawForm::Plain);
  return picture;
}

// Compares the pixels alone; the pen a picture is left with plays no part.
inline bool SamePixels(const Picture& a, const Picture& b) {
  return a.Pixels() == b.Pixels();
}

// Scans the whole grid, not only the square in use, so stones beyond the current size show up too.
// The result is ordered by column, then row.
inline std::vector<Coord> StonesIn(const Grid& grid) {
  std::vector<Coord> stones;
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (std::int32_t y = 0; y < MaxGrid; ++y)
      if (HasStone(grid, x, y)) stones.push_back({x, y});
  return stones;
}

// EXPECT rather than ASSERT, so one run reports every field that differs.
inline void ExpectSameState(const BoardState& actual, const BoardState& expected) {
  EXPECT_EQ(actual.Board, expected.Board);
  EXPECT_EQ(actual.SavedBoard, expected.SavedBoard);
  EXPECT_EQ(actual.Extent, expected.Extent);
  EXPECT_EQ(actual.Playing, expected.Playing);
  EXPECT_EQ(actual.Cols, expected.Cols);
  EXPECT_EQ(actual.Rows, expected.Rows);
  EXPECT_EQ(actual.AwaitingStart, expected.AwaitingStart);
  EXPECT_EQ(actual.PrevX, expected.PrevX);
  EXPECT_EQ(actual.PrevY, expected.PrevY);
  EXPECT_EQ(actual.CurX, expected.CurX);
  EXPECT_EQ(actual.CurY, expected.CurY);
}

}  // namespace pebblewalk::test

namespace pebblewalk {
// GoogleTest looks PrintTo up through the argument's namespace, so this sits in pebblewalk and not
// in the test namespace. Failed comparisons then show pairs as (2,3).
inline void PrintTo(const Coord& c, std::ostream* os) {
  *os << "(" << c.x << "," << c.y << ")";
}
}  // namespace pebblewalk
