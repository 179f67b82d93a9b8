#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PuzzleTestSupport.h"
#include "puzzles/ReplaceFile.h"
#include "support/RecordingFileCalls.h"

namespace pebblewalk {
namespace {

namespace fs = std::filesystem;
using testing_support::RecordingFileCalls;

constexpr char Bytes[] = "5\r\n2\r\n1 1\r\n3 1\r\n";
// The user and group that nobody owns files as.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
// How long a write in a child process may take before it counts as hanging.
constexpr unsigned HangSeconds = 10;

class ReplaceFile : public test::TempFolder {
 protected:
  struct stat Lstat(const std::string& name) const {
    struct stat info {};
    EXPECT_EQ(lstat(PathOf(name).c_str(), &info), 0) << name;
    return info;
  }
  // Makes a character device node with the numbers of the given system device, or skips the
  // test where that is not allowed. Only ever written through the node of our own.
  void MakeDeviceLike(const std::string& name, const char* systemDevice) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may make device nodes";
    struct stat device {};
    if (stat(systemDevice, &device) != 0) GTEST_SKIP() << "no " << systemDevice;
    if (mknod(PathOf(name).c_str(), S_IFCHR | 0666, device.st_rdev) != 0)
      GTEST_SKIP() << "mknod refused: " << std::strerror(errno);
  }
  // Whether a temporary file was left anywhere in the folder.
  bool TemporaryLeft() const {
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
      if (entry.path().filename().string().starts_with(".pebblewalk-")) return true;
    return false;
  }
};

// Runs `write` in a child process, bounded in time so that a write that waits for good fails
// the test instead of hanging it; the child's exit code is 0 when the write succeeded, 1 when
// it reported failure.
void ExpectWriteInChild(const std::function<bool()>& write, bool succeeds) {
  EXPECT_EXIT(
      {
        alarm(HangSeconds);
        std::_Exit(write() ? 0 : 1);
      },
      ::testing::ExitedWithCode(succeeds ? 0 : 1), "");
}

// Runs `write` as the user nobody in a child process; see ExpectWriteInChild.
void ExpectWriteAsNobody(const std::function<bool()>& write, bool succeeds) {
  ExpectWriteInChild(
      [&] {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0))
          std::_Exit(2);
        return write();
      },
      succeeds);
}

TEST_F(ReplaceFile, FifoWithReaderGetsTheBytesAndStaysAFifo) {
  const std::string pipe = PathOf("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The reader is there before the write; the bytes wait in the pipe until it reads them.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  RecordingFileCalls calls;
  EXPECT_TRUE(WriteFileReplacing(pipe, Bytes, calls));
  // Nothing to flush: a FIFO refuses fsync, which must not fail the write.
  EXPECT_EQ(calls.log, std::vector<std::string>{"write pipe"});
  std::string received(100, '\0');
  const ssize_t got = read(reader, received.data(), received.size());
  close(reader);
  ASSERT_GE(got, 0);
  received.resize(static_cast<std::size_t>(got));
  EXPECT_EQ(received, Bytes);
  EXPECT_TRUE(S_ISFIFO(Lstat("pipe").st_mode));
  EXPECT_EQ(Entries(), std::vector<std::string>{"pipe"});
}

// /dev/stdout and /dev/fd/N lead to a pipe that has no name in any folder: the bytes go into
// the pipe, as when the shell hands the tool a pipe or a process substitution.
TEST_F(ReplaceFile, LinkToAnUnnamedPipeWritesIntoThePipe) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  EXPECT_TRUE(WriteFileReplacing("/dev/fd/" + std::to_string(ends[1]), Bytes));
  close(ends[1]);
  std::string received(100, '\0');
  const ssize_t got = read(ends[0], received.data(), received.size());
  close(ends[0]);
  ASSERT_GE(got, 0);
  received.resize(static_cast<std::size_t>(got));
  EXPECT_EQ(received, Bytes);
}

// Files that take no bytes are reported at once and stay what they were.
TEST_F(ReplaceFile, FifoWithoutReaderAndSocketRefuseAtOnce) {
  ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = PathOf("socket");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  for (const std::string name : {"pipe", "socket"}) {
    SCOPED_TRACE(name);
    ExpectWriteInChild([&] { return WriteFileReplacing(PathOf(name), Bytes); }, false);
  }
  close(listener);
  EXPECT_TRUE(S_ISFIFO(Lstat("pipe").st_mode));
  EXPECT_TRUE(S_ISSOCK(Lstat("socket").st_mode));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"pipe", "socket"}));
}

TEST_F(ReplaceFile, DeviceThatTakesBytesStaysADevice) {
  MakeDeviceLike("sink", "/dev/null");
  EXPECT_TRUE(WriteFileReplacing(PathOf("sink"), Bytes));
  EXPECT_TRUE(S_ISCHR(Lstat("sink").st_mode));
  EXPECT_EQ(Entries(), std::vector<std::string>{"sink"});
}

TEST_F(ReplaceFile, DeviceThatRefusesIsReportedAndStaysADevice) {
  MakeDeviceLike("full", "/dev/full");
  EXPECT_FALSE(WriteFileReplacing(PathOf("full"), Bytes));
  EXPECT_TRUE(S_ISCHR(Lstat("full").st_mode));
  EXPECT_EQ(Entries(), std::vector<std::string>{"full"});
}

// Both names of a file with two hard links show what was written.
TEST_F(ReplaceFile, HardLinkedFileIsWrittenUnderBothNames) {
  WriteText(PathOf("one.txt"), "old old old old old old old");
  fs::create_hard_link(PathOf("one.txt"), PathOf("two.txt"));
  const ino_t inode = Lstat("one.txt").st_ino;
  EXPECT_TRUE(WriteFileReplacing(PathOf("one.txt"), Bytes));
  EXPECT_EQ(Contents(PathOf("one.txt")), Bytes);
  EXPECT_EQ(Contents(PathOf("two.txt")), Bytes);
  EXPECT_EQ(Lstat("two.txt").st_ino, inode);
  EXPECT_EQ(Lstat("two.txt").st_nlink, 2u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"one.txt", "two.txt"}));
}

struct DanglingCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> links;  // link name, what it points to
  const char* saved;                                       // the name written
  const char* created;                                     // the file that must appear
  friend void PrintTo(const DanglingCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class DanglingLink : public ReplaceFile, public ::testing::WithParamInterface<DanglingCase> {};

// A link to a file that does not exist yet gets its file; the links stay links.
TEST_P(DanglingLink, CreatesTheFileItPointsTo) {
  const DanglingCase& c = GetParam();
  fs::create_directory(PathOf("sub"));
  for (const auto& [link, to] : c.links) {
    const std::string target = std::string(to) == "ABSOLUTE" ? PathOf("sub/far.txt") : to;
    fs::create_symlink(target, PathOf(link));
  }
  EXPECT_TRUE(WriteFileReplacing(PathOf(c.saved), Bytes));
  EXPECT_EQ(Contents(PathOf(c.created)), Bytes);
  for (const auto& [link, to] : c.links) EXPECT_TRUE(fs::is_symlink(PathOf(link))) << link;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PathOf(c.created))));
  EXPECT_FALSE(TemporaryLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Links, DanglingLink,
    ::testing::Values(
        DanglingCase{"Beside", {{"link.txt", "made.txt"}}, "link.txt", "made.txt"},
        DanglingCase{"IntoFolder", {{"link.txt", "sub/made.txt"}}, "link.txt", "sub/made.txt"},
        DanglingCase{"Absolute", {{"link.txt", "ABSOLUTE"}}, "link.txt", "sub/far.txt"},
        DanglingCase{
            "FromInsideFolder", {{"sub/link.txt", "../made.txt"}}, "sub/link.txt", "made.txt"},
        DanglingCase{"Chain",
                     {{"first.txt", "sub/second.txt"}, {"sub/second.txt", "last.txt"}},
                     "first.txt",
                     "sub/last.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// A writable file in a folder that takes no new files is written all the same; a new name
// there is refused. Run as a user the folder's protection applies to.
TEST_F(ReplaceFile, LockedFolderWritesExistingFileOnly) {
  const std::string folder = PathOf("locked");
  fs::create_directory(folder);
  WriteText(folder + "/puzzle.txt", "old");
  ASSERT_EQ(chmod((folder + "/puzzle.txt").c_str(), 0666), 0);
  fs::permissions(dir_, fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  ExpectWriteAsNobody([&] { return WriteFileReplacing(folder + "/puzzle.txt", Bytes); }, true);
  ExpectWriteAsNobody([&] { return WriteFileReplacing(folder + "/new.txt", Bytes); }, false);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(Contents(folder + "/puzzle.txt"), Bytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A folder we may write but not read cannot be opened to be flushed: the save goes ahead with
// the file itself on the disk, rather than failing in every such folder.
TEST_F(ReplaceFile, WriteOnlyFolderTakesTheSave) {
  const std::string folder = PathOf("drop");
  fs::create_directory(folder);
  fs::permissions(dir_, fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                              fs::perms::group_exec | fs::perms::others_write |
                              fs::perms::others_exec);
  ExpectWriteAsNobody([&] { return WriteFileReplacing(folder + "/puzzle.txt", Bytes); }, true);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(Contents(folder + "/puzzle.txt"), Bytes);
}

// Going through the folder must not get around a file's own write protection.
TEST_F(ReplaceFile, ReadOnlyFileIsRefusedAndKept) {
  const std::string path = PathOf("read-only.txt");
  WriteText(path, "keep");
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), Nobody, NoGroup), 0);
  }
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  fs::permissions(dir_, fs::perms::all, fs::perm_options::add);
  ExpectWriteAsNobody([&] { return WriteFileReplacing(path, Bytes); }, false);
  EXPECT_EQ(Contents(path), "keep");
  EXPECT_EQ(Entries(), std::vector<std::string>{"read-only.txt"});
}

// Replacing a file through the folder keeps its owner, group and mode.
TEST_F(ReplaceFile, ReplacedFileKeepsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const std::string path = PathOf("theirs.txt");
  WriteText(path, "old");
  ASSERT_EQ(chown(path.c_str(), Nobody, NoGroup), 0);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  EXPECT_TRUE(WriteFileReplacing(path, Bytes));
  const struct stat after = Lstat("theirs.txt");
  EXPECT_EQ(after.st_uid, Nobody);
  EXPECT_EQ(after.st_gid, NoGroup);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(Contents(path), Bytes);
  EXPECT_EQ(Entries(), std::vector<std::string>{"theirs.txt"});
}

// A user who may write another user's file, but could not give a new file that owner, writes
// into it instead.
TEST_F(ReplaceFile, OwnerThatCannotBeKeptMeansWritingInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs a file of another user";
  const std::string path = PathOf("roots.txt");
  WriteText(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  fs::permissions(dir_, fs::perms::all, fs::perm_options::add);
  const ino_t inode = Lstat("roots.txt").st_ino;
  ExpectWriteAsNobody([&] { return WriteFileReplacing(path, Bytes); }, true);
  EXPECT_EQ(Lstat("roots.txt").st_uid, 0u);
  EXPECT_EQ(Lstat("roots.txt").st_ino, inode);
  EXPECT_EQ(Contents(path), Bytes);
  EXPECT_EQ(Entries(), std::vector<std::string>{"roots.txt"});
}

// What is at the name when the save starts.
enum class Before { Nothing, LoneFile, HardLinkedFile };

constexpr char OldBytes[] = "3\r\n0\r\n";

class SaveFlushes : public ReplaceFile {
 protected:
  void Prepare(Before before) {
    if (before == Before::Nothing) return;
    WriteText(PathOf("puzzle.txt"), OldBytes);
    if (before == Before::HardLinkedFile)
      fs::create_hard_link(PathOf("puzzle.txt"), PathOf("other-name.txt"));
  }
};

struct OrderCase {
  const char* name;
  Before before;
  std::vector<std::string> calls;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class FlushOrder : public SaveFlushes, public ::testing::WithParamInterface<OrderCase> {};

// The bytes reach the disk before the new file takes the name, and the folder after, so that a
// power cut at any moment leaves the old file or the new one, never an empty one.
TEST_P(FlushOrder, BytesReachTheDiskBeforeTheNameAndTheNameAfter) {
  Prepare(GetParam().before);
  RecordingFileCalls calls;
  EXPECT_TRUE(WriteFileReplacing(PathOf("puzzle.txt"), Bytes, calls));
  EXPECT_EQ(calls.log, GetParam().calls);
  EXPECT_EQ(Contents(PathOf("puzzle.txt")), Bytes);
  EXPECT_FALSE(TemporaryLeft());
}

const std::vector<std::string> ThroughTemporary = {"write temp", "fsync temp",
                                                   "rename temp puzzle.txt", "fsync folder"};

INSTANTIATE_TEST_SUITE_P(
    Saves, FlushOrder,
    ::testing::Values(OrderCase{"NewFile", Before::Nothing, ThroughTemporary},
                      OrderCase{"ReplacedFile", Before::LoneFile, ThroughTemporary},
                      OrderCase{"InPlace",
                                Before::HardLinkedFile,
                                {"truncate puzzle.txt", "write puzzle.txt", "fsync puzzle.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailedFlushCase {
  const char* name;
  Before before;
  const char* failing;  // the file whose fsync fails, as RecordingFileCalls names it
  const char* after;    // what the name holds afterwards; nullptr: no file
  friend void PrintTo(const FailedFlushCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class FailedFlush : public SaveFlushes, public ::testing::WithParamInterface<FailedFlushCase> {};

// A flush that fails is a failed save. Up to the rename the old file is still there, whole; a
// folder that fails after it leaves the new file under the name, but nobody may count on it.
TEST_P(FailedFlush, FailsTheSave) {
  const FailedFlushCase& c = GetParam();
  Prepare(c.before);
  RecordingFileCalls calls;
  calls.failFsyncOf = c.failing;
  EXPECT_FALSE(WriteFileReplacing(PathOf("puzzle.txt"), Bytes, calls));
  if (c.after == nullptr)
    EXPECT_FALSE(fs::exists(PathOf("puzzle.txt")));
  else
    EXPECT_EQ(Contents(PathOf("puzzle.txt")), c.after);
  EXPECT_FALSE(TemporaryLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Flushes, FailedFlush,
    ::testing::Values(FailedFlushCase{"NewFile", Before::Nothing, "temp", nullptr},
                      FailedFlushCase{"ReplacingFile", Before::LoneFile, "temp", OldBytes},
                      FailedFlushCase{"FolderAfterRename", Before::LoneFile, "folder", Bytes},
                      FailedFlushCase{"InPlace", Before::HardLinkedFile, "puzzle.txt", Bytes}),
    [](const auto& info) { return std::string(info.param.name); });

// What the save does is decided on the file it opened: a file that somebody puts under the
// name after that is neither written nor replaced.
TEST_F(ReplaceFile, FileSwappedInAfterOpeningIsLeftAlone) {
  WriteText(PathOf("puzzle.txt"), "old");
  WriteText(PathOf("theirs.txt"), "theirs");
  RecordingFileCalls calls;
  calls.afterOpen = [&](const std::string& path) {
    if (path == PathOf("puzzle.txt")) fs::rename(PathOf("theirs.txt"), PathOf("puzzle.txt"));
  };
  WriteFileReplacing(PathOf("puzzle.txt"), Bytes, calls);
  EXPECT_EQ(Contents(PathOf("puzzle.txt")), "theirs");
  EXPECT_EQ(Entries(), std::vector<std::string>{"puzzle.txt"});
}

}  // namespace
}  // namespace pebblewalk
