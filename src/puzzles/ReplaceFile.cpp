#include "puzzles/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <system_error>

namespace pebblewalk {

namespace fs = std::filesystem;

namespace {

// The kernel's own limit on the links it follows in one lookup.
constexpr int MaxLinkHops = 40;

// Follows symbolic links from `path` to the name they finally lead to, which need not exist:
// saving over a link writes the file it points to, and creates it when the link dangles.
fs::path FollowLinks(fs::path path) {
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;  // a loop of links: opening it fails, as it should
}

bool WriteAll(FileCalls& calls, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = calls.Write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Only files on a disk keep what was written in the system's cache for a while; a FIFO, a
// socket or a terminal has nothing to flush, and refuses to be asked.
bool FlushToDisk(FileCalls& calls, int fd, const struct stat& opened) {
  if (!S_ISREG(opened.st_mode) && !S_ISBLK(opened.st_mode)) return true;
  return calls.Fsync(fd) == 0;
}

// Writes into the file open as `fd`, and closes it, as a plain open for writing does: a regular
// file is cut to nothing first, whatever else it is is kept as it is.
bool WriteInto(FileCalls& calls, int fd, const struct stat& opened, std::string_view bytes) {
  // Opening did not wait for a FIFO's reader; once open, writing may wait for it to take the
  // bytes.
  const int flags = calls.Fcntl(fd, F_GETFL, 0);
  bool ok = flags >= 0 && calls.Fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
  if (ok && S_ISREG(opened.st_mode)) ok = calls.Ftruncate(fd, 0) == 0;
  ok = ok && WriteAll(calls, fd, bytes) && FlushToDisk(calls, fd, opened);
  // Closing may report a write that could not be completed (on a network file system, say).
  return calls.Close(fd) == 0 && ok;
}

// Creates a file that did not exist before, next to `target`. Exclusive creation, so a file
// of the same name that somebody else made is never written into. Returns -1 with errno set
// when that fails.
int CreateTemporaryBeside(FileCalls& calls, const fs::path& target, fs::path& created) {
  std::random_device entropy;
  constexpr int Attempts = 16;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    const auto tag = (static_cast<unsigned long long>(entropy()) << 32) | entropy();
    // A short name of its own: a long target name must not make the temporary one too long.
    fs::path candidate = target.parent_path() / (".pebblewalk-" + std::to_string(tag) + ".tmp");
    const int fd =
        calls.Open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0) {
      created = std::move(candidate);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Gives the new file the owner, group and mode of the one it replaces. Changing the owner
// takes privileges that the saver may lack; false then.
bool TakeOverOwnerAndMode(FileCalls& calls, int fd, const struct stat& old) {
  struct stat now {};
  if (calls.Fstat(fd, now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      calls.Fchown(fd, old.st_uid, old.st_gid) != 0)
    return false;
  // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
  return calls.Fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

bool FlushFolder(const fs::path& folder, FileCalls& calls) {
  const int fd =
      calls.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return errno == EACCES;
  const bool flushed = calls.Fsync(fd) == 0;
  calls.Close(fd);
  return flushed;
}

namespace {

enum class Replacement { Done, Failed, NotPossible };

// Writes a complete new file beside `target` and renames it over the target. NotPossible, with
// nothing changed, when the folder takes no new file or the old file's owner cannot be kept.
Replacement ReplaceThroughTemporary(FileCalls& calls, const fs::path& target,
                                    const struct stat* old, std::string_view bytes) {
  fs::path temporary;
  const int fd = CreateTemporaryBeside(calls, target, temporary);
  if (fd < 0)
    return errno == EACCES || errno == EPERM ? Replacement::NotPossible : Replacement::Failed;
  if (old != nullptr && !TakeOverOwnerAndMode(calls, fd, *old)) {
    calls.Close(fd);
    calls.Unlink(temporary.c_str());
    return Replacement::NotPossible;
  }
  // The new file's bytes must be on the disk before its name replaces the old one: otherwise
  // a power cut can leave the name on an empty file, with the old bytes gone already.
  const bool written = WriteAll(calls, fd, bytes) && calls.Fsync(fd) == 0;
  const bool closed = calls.Close(fd) == 0;
  if (!written || !closed || calls.Rename(temporary.c_str(), target.c_str()) != 0) {
    calls.Unlink(temporary.c_str());
    return Replacement::Failed;
  }
  return FlushFolder(target.parent_path(), calls) ? Replacement::Done : Replacement::Failed;
}

}  // namespace

bool WriteFileReplacing(const std::string& name, std::string_view bytes, FileCalls& calls) {
  if (fs::path(name).filename().empty()) return false;
  // A write past the file-size limit must fail like any other write, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // Opening without truncating changes nothing yet. It does not wait: a FIFO that nobody reads,
  // or a device that is not ready, fails at once. The file opened is the one looked at below,
  // so a file swapped in after some earlier look at the name cannot mislead us.
  const int fd = calls.Open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    // No file yet, or a link to none: the new file is made whole beside the name it gets.
    if (errno != ENOENT) return false;
    return ReplaceThroughTemporary(calls, FollowLinks(name), nullptr, bytes) == Replacement::Done;
  }
  struct stat opened {};
  if (calls.Fstat(fd, opened) != 0) {
    calls.Close(fd);
    return false;
  }
  // Only a regular file with no other name can be swapped for a new one without anybody
  // noticing, and only under the name that (through its links) still leads to it. Anything
  // else (a FIFO, a device, a file with a second hard link, a pipe reached through /dev/fd)
  // is written into.
  if (S_ISREG(opened.st_mode) && opened.st_nlink == 1) {
    const fs::path target = FollowLinks(name);
    struct stat named {};
    if (::lstat(target.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
      const Replacement replaced = ReplaceThroughTemporary(calls, target, &opened, bytes);
      if (replaced != Replacement::NotPossible) {
        calls.Close(fd);
        return replaced == Replacement::Done;
      }
    }
  }
  return WriteInto(calls, fd, opened, bytes);
}

}  // namespace pebblewalk
