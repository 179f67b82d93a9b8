#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "PuzzleTestSupport.h"
#include "board/Drawing.h"
#include "puzzles/PuzzleCommands.h"
#include "puzzles/PuzzleFile.h"
#include "support/FifoWithoutWriter.h"
#include "support/RecordingFileCalls.h"

namespace pebblewalk {
namespace {

namespace fs = std::filesystem;
using test::FakeDialogs;
using test::PlainDrawing;
using test::SamePixels;

constexpr char StartupBytes[] =
    "10\r\n8\r\n1 2\r\n2 1\r\n2 2\r\n2 3\r\n2 4\r\n3 3\r\n4 3\r\n4 4\r\n";

class PuzzleCommands : public test::TempFolder {
 protected:
  FakeDialogs dialogs_;
};

TEST_F(PuzzleCommands, SaveWritesStartupBoardExactlyAndChangesNothing) {
  const BoardState state = test::StartupState();
  dialogs_.saveName = PathOf("startup.txt");
  SavePuzzle(state, dialogs_);
  EXPECT_EQ(Contents(PathOf("startup.txt")), StartupBytes);
  EXPECT_TRUE(dialogs_.messages.empty());
  test::ExpectSameState(state, test::StartupState());
  EXPECT_EQ(Entries(), std::vector<std::string>{"startup.txt"});  // no temporary left
}

TEST_F(PuzzleCommands, SaveReplacesExistingFileWithoutQuestionKeepingItsMode) {
  const std::string path = PathOf("old.txt");
  WriteText(path, std::string(500, 'x'));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  dialogs_.saveName = path;
  SavePuzzle(test::StartupState(), dialogs_);
  EXPECT_EQ(Contents(path), StartupBytes);
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Going through a temporary file must not get around a file's own write protection.
TEST_F(PuzzleCommands, SaveOverReadOnlyFileReportsAndKeepsIt) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write to any file";
  const std::string path = PathOf("read-only.txt");
  WriteText(path, "keep");
  fs::permissions(path, fs::perms::owner_read);
  dialogs_.saveName = path;
  SavePuzzle(test::StartupState(), dialogs_);
  EXPECT_EQ(dialogs_.messages, std::vector<std::string>{path + "can not create."});
  EXPECT_EQ(Contents(path), "keep");
  EXPECT_EQ(Entries(), std::vector<std::string>{"read-only.txt"});
}

// Saving through a symbolic link rewrites the file it points to and leaves the link in place.
TEST_F(PuzzleCommands, SaveThroughLinkRewritesItsTarget) {
  fs::create_directory(PathOf("real"));
  WriteText(PathOf("real/puzzle.txt"), "old");
  fs::create_symlink("real/puzzle.txt", PathOf("link.txt"));
  dialogs_.saveName = PathOf("link.txt");
  SavePuzzle(test::StartupState(), dialogs_);
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(fs::is_symlink(PathOf("link.txt")));
  EXPECT_EQ(Contents(PathOf("real/puzzle.txt")), StartupBytes);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"link.txt", "real"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(PathOf("real")), fs::directory_iterator()), 1);
}

TEST_F(PuzzleCommands, SavedNewFileGetsModeOfAnyNewFile) {
  WriteText(PathOf("reference.txt"), "");
  dialogs_.saveName = PathOf("new.txt");
  SavePuzzle(test::StartupState(), dialogs_);
  EXPECT_EQ(fs::status(PathOf("new.txt")).permissions(),
            fs::status(PathOf("reference.txt")).permissions());
}

TEST_F(PuzzleCommands, SaveCancelledWritesNothing) {
  dialogs_.saveName = std::nullopt;
  SavePuzzle(test::StartupState(), dialogs_);
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(dialogs_.messages.empty());
}

// Root may write into any folder, so these names fail for reasons that hold for root too.
TEST_F(PuzzleCommands, SaveToUncreatableNameReportsIt) {
  WriteText(PathOf("plain-file"), "keep");
  fs::create_directory(PathOf("a-folder"));
  for (const std::string& name :
       {PathOf("no-such-folder/puzzle.txt"), PathOf("plain-file/puzzle.txt"), PathOf("a-folder"),
        PathOf("a-folder/"), std::string()}) {
    FakeDialogs dialogs;
    dialogs.saveName = name;
    SavePuzzle(test::StartupState(), dialogs);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{name + "can not create."});
  }
  EXPECT_EQ(Contents(PathOf("plain-file")), "keep");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a-folder", "plain-file"}));
  EXPECT_TRUE(fs::is_empty(PathOf("a-folder")));
}

// Runs in a child process: saves with files limited to `bytes`, and exits with 0 when the
// failure was reported as it should be. The signal that a write past the limit raises is left
// as it comes (it ends the process unless ignored): the save must take care of it.
[[noreturn]] void SaveUnderFileSizeLimit(const std::string& path, rlim_t bytes) {
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
  FakeDialogs dialogs;
  dialogs.saveName = path;
  SavePuzzle(test::StartupState(), dialogs);
  std::_Exit(dialogs.messages == std::vector<std::string>{path + "can not create."} ? 0 : 1);
}

// A write that fails part way (here the file size limit, as a full disk would) is reported,
// and the file that was there survives whole.
TEST_F(PuzzleCommands, FailedWriteReportedAndOldFileIntact) {
  const std::string path = PathOf("precious.txt");
  const std::string old = "5\r\n1\r\n2 2\r\n";
  WriteText(path, old);
  EXPECT_EXIT(SaveUnderFileSizeLimit(path, 20), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Contents(path), old);
  // A new name gets no file at all, not even a cut-off one.
  EXPECT_EXIT(SaveUnderFileSizeLimit(PathOf("new.txt"), 20), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Entries(), std::vector<std::string>{"precious.txt"});
}

// A save whose bytes the disk does not confirm is reported like any failed save, and the file
// that was there survives whole.
TEST_F(PuzzleCommands, FailedFlushReportedAndOldFileIntact) {
  const std::string path = PathOf("precious.txt");
  const std::string old = "5\r\n1\r\n2 2\r\n";
  WriteText(path, old);
  testing_support::RecordingFileCalls calls;
  calls.failFsyncOf = "temp";
  dialogs_.saveName = path;
  SavePuzzle(test::StartupState(), dialogs_, calls);
  EXPECT_EQ(dialogs_.messages, std::vector<std::string>{path + "can not create."});
  EXPECT_EQ(Contents(path), old);
  EXPECT_EQ(Entries(), std::vector<std::string>{"precious.txt"});
}

TEST_F(PuzzleCommands, SaveThenOpenGivesBackSizeAndStones) {
  const std::vector<BoardState> boards = [] {
    std::vector<BoardState> list{test::StartupState()};
    BoardState edges;
    edges.SetSize(29);
    for (const Coord c : {Coord{0, 0}, Coord{0, 29}, Coord{29, 0}, Coord{29, 29}, Coord{14, 3}})
      SetCell(edges.Board, c.x, c.y, true);
    list.push_back(edges);
    BoardState small;
    small.SetSize(3);
    FillSquare(small.Board, small.Extent, true);
    list.push_back(small);
    BoardState empty;
    empty.SetSize(1);
    list.push_back(empty);
    return list;
  }();
  for (const BoardState& saved : boards) {
    const std::string path = PathOf("round.txt");
    FakeDialogs dialogs;
    dialogs.saveName = path;
    dialogs.openName = path;
    SavePuzzle(saved, dialogs);

    BoardState opened;
    opened.SetSize(7);
    FillSquare(opened.Board, MaxGrid, true);
    opened.Playing = false;
    Picture picture(test::PictureSide, test::PictureSide);
    EXPECT_EQ(OpenPuzzle(opened, picture, dialogs), std::to_string(saved.Cols));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(opened.Cols, saved.Cols);
    EXPECT_EQ(opened.Rows, saved.Cols);
    EXPECT_EQ(opened.Extent, saved.Extent);
    for (std::int32_t x = 0; x < saved.Extent; ++x)
      for (std::int32_t y = 0; y < saved.Extent; ++y)
        EXPECT_EQ(HasStone(opened.Board, x, y), HasStone(saved.Board, x, y)) << x << "," << y;
    EXPECT_TRUE(opened.Playing);
    EXPECT_TRUE(opened.AwaitingStart);
    EXPECT_EQ(FormatPuzzle(opened), Contents(path));
  }
}

struct OpenCase {
  std::string name;
  std::string text;
  std::string field;
  std::vector<Coord> stones;
  friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class OpenFile : public PuzzleCommands, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenFile, LoadsSizeStonesAndWaitsForStart) {
  const OpenCase& c = GetParam();
  WriteText(PathOf("puzzle.txt"), c.text);
  dialogs_.openName = PathOf("puzzle.txt");
  BoardState state = test::StartupState();
  state.AwaitingStart = false;
  Picture picture(test::PictureSide, test::PictureSide);
  EXPECT_EQ(OpenPuzzle(state, picture, dialogs_), c.field);
  EXPECT_EQ(std::to_string(state.Cols), c.field);
  EXPECT_EQ(test::StonesIn(state.Board), c.stones);
  EXPECT_TRUE(state.Playing);
  EXPECT_TRUE(state.AwaitingStart);
  EXPECT_TRUE(SamePixels(picture, PlainDrawing(state)));
  EXPECT_TRUE(dialogs_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenFile,
    ::testing::Values(
        OpenCase{"Size35At29", "35\r\n2\r\n1 1\r\n29 2\r\n", "29", {{1, 1}, {29, 2}}},
        OpenCase{"CountGoverns", "6\r\n1\r\n1 1\r\n2 2\r\n", "6", {{1, 1}}},
        OpenCase{"PairsSplitOverLines", "6 2 1\r\n1 2\r\n\r\n2", "6", {{1, 1}, {2, 2}}},
        // No lower bound: the square to clear is tiny or empty, so the old stones stay.
        OpenCase{"SizeZero",
                 "0\r\n1\r\n5 5\r\n",
                 "0",
                 {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}, {5, 5}}},
        OpenCase{"NegativeSize",
                 "-2\r\n1\r\n0 0\r\n",
                 "-2",
                 {{0, 0}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}}},
        OpenCase{"DamagedLoadsWhatItCan", "8\r\n3\r\n1 1\r\n40 2\r\n2 x\r\n", "8", {{1, 1}}}),
    [](const auto& info) { return info.param.name; });

struct CancelCase {
  std::string name;
  bool playing;
  bool awaitingStart;
  friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class OpenCancelled : public PuzzleCommands, public ::testing::WithParamInterface<CancelCase> {};

// Cancelling redraws the board as it stands and starts a new game on it, from any mode.
TEST_P(OpenCancelled, RedrawsUnchangedBoardAndWaitsForStart) {
  BoardState state = test::StartupState();
  state.Playing = GetParam().playing;
  state.AwaitingStart = GetParam().awaitingStart;
  SetCell(state.Board, 2, 1, false);  // as if a move had picked it up
  Picture picture(test::PictureSide, test::PictureSide);
  RedrawBoard(picture, state);
  DrawCurrentMarker(picture, state, 2, 2);
  const Grid board = state.Board;

  dialogs_.openName = std::nullopt;
  EXPECT_EQ(OpenPuzzle(state, picture, dialogs_), std::nullopt);
  EXPECT_EQ(state.Board, board);
  EXPECT_EQ(state.Cols, 10);
  EXPECT_TRUE(state.Playing);
  EXPECT_TRUE(state.AwaitingStart);
  EXPECT_TRUE(SamePixels(picture, PlainDrawing(state, clBlue)));
  EXPECT_TRUE(dialogs_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenCancelled,
                         ::testing::Values(CancelCase{"EditMode", false, false},
                                           CancelCase{"MidGame", true, false},
                                           CancelCase{"WaitingForStart", true, true}),
                         [](const auto& info) { return info.param.name; });

// A name that opens no file: only the message; no redraw, no change of board, size or mode.
// A FIFO that nobody writes is refused at once rather than waited on.
TEST_F(PuzzleCommands, OpenUnopenableReportsAndChangesNothing) {
  fs::create_directory(PathOf("a-folder"));
  const testing_support::FifoWithoutWriter pipe(PathOf("pipe"));
  ASSERT_TRUE(pipe.Created());
  for (const std::string& name :
       {PathOf("missing.txt"), PathOf("a-folder"), pipe.Path(), std::string()}) {
    BoardState state = test::StartupState();
    state.Playing = false;
    const BoardState before = state;
    Picture picture(test::PictureSide, test::PictureSide);
    DrawCurrentMarker(picture, state, 3, 3);
    const Picture pictureBefore = picture;
    FakeDialogs dialogs;
    dialogs.openName = name;
    EXPECT_EQ(OpenPuzzle(state, picture, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{name + "can not open."});
    test::ExpectSameState(state, before);
    EXPECT_TRUE(SamePixels(picture, pictureBefore));
  }
}

// No fixed name buffer: a path far longer than 255 characters saves and opens.
TEST_F(PuzzleCommands, LongPathSavesAndOpens) {
  fs::path deep = dir_;
  for (int level = 0; level < 6; ++level) deep /= std::string(60, static_cast<char>('a' + level));
  fs::create_directories(deep);
  const std::string path = (deep / (std::string(200, 'p') + ".txt")).string();
  ASSERT_GT(path.size(), 500u);
  dialogs_.saveName = path;
  dialogs_.openName = path;
  SavePuzzle(test::StartupState(), dialogs_);
  EXPECT_EQ(Contents(path), StartupBytes);

  BoardState state;
  state.SetSize(4);
  Picture picture(test::PictureSide, test::PictureSide);
  EXPECT_EQ(OpenPuzzle(state, picture, dialogs_), "10");
  EXPECT_EQ(state.Board, test::StartupState().Board);
  EXPECT_TRUE(dialogs_.messages.empty());
}

}  // namespace
}  // namespace pebblewalk
