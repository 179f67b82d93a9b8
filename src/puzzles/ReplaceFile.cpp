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

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Closing may report a write that could not be completed (on a network file system, say).
bool WriteAndClose(int fd, std::string_view bytes) {
  const bool written = WriteAll(fd, bytes);
  return ::close(fd) == 0 && written;
}

// Writes into the file itself, as a plain open for writing does: created when missing,
// truncated when it is a regular file, whatever else it is kept as it is. Opening does not
// wait, so a FIFO that nobody reads, or a device that is not ready, fails at once.
bool WriteInPlace(const fs::path& target, std::string_view bytes) {
  const int fd = ::open(target.c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // Once open, writing to a FIFO may wait for its reader to take the bytes.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  return WriteAndClose(fd, bytes);
}

// Creates a file that did not exist before, next to `target`. Exclusive creation, so a file
// of the same name that somebody else made is never written into. Returns -1 with errno set
// when that fails.
int CreateTemporaryBeside(const fs::path& target, fs::path& created) {
  std::random_device entropy;
  constexpr int Attempts = 16;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    const auto tag = (static_cast<unsigned long long>(entropy()) << 32) | entropy();
    // A short name of its own: a long target name must not make the temporary one too long.
    fs::path candidate = target.parent_path() / (".pebblewalk-" + std::to_string(tag) + ".tmp");
    const int fd =
        ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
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
bool TakeOverOwnerAndMode(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      ::fchown(fd, old.st_uid, old.st_gid) != 0)
    return false;
  // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

enum class Replacement { Done, Failed, NotPossible };

// Writes a complete new file beside `target` and renames it over the target, so a failure
// never leaves a cut-off file nor destroys the old one. NotPossible, with nothing changed,
// when the folder takes no new file or the old file's owner cannot be kept.
Replacement ReplaceThroughTemporary(const fs::path& target, const struct stat* old,
                                    std::string_view bytes) {
  fs::path temporary;
  const int fd = CreateTemporaryBeside(target, temporary);
  if (fd < 0)
    return errno == EACCES || errno == EPERM ? Replacement::NotPossible : Replacement::Failed;
  if (old != nullptr && !TakeOverOwnerAndMode(fd, *old)) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return Replacement::NotPossible;
  }
  const bool ok = WriteAndClose(fd, bytes) && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok ? Replacement::Done : Replacement::Failed;
}

}  // namespace

bool WriteFileReplacing(const std::string& name, std::string_view bytes) {
  if (fs::path(name).filename().empty()) return false;
  // A write past the file-size limit must fail like any other write, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // Whatever the name reaches that is not a regular file is written into as it stands. Asking
  // the system first matters for links whose text is no path: /dev/stdout and /dev/fd/N lead
  // to pipes and sockets that have no name in any folder, so following them by hand goes astray.
  struct stat reached {};
  if (::stat(name.c_str(), &reached) == 0 && !S_ISREG(reached.st_mode))
    return WriteInPlace(name, bytes);
  const fs::path target = FollowLinks(name);

  // Only a regular file with no other name, or no file at all, can be swapped for a new one
  // without anybody noticing. Anything else (a FIFO, a device, a file with a second hard link)
  // is written into. A file we may not write is written into as well, which fails: going
  // through the folder must not get around its protection.
  struct stat old {};
  const bool exists = ::lstat(target.c_str(), &old) == 0;
  const bool missing = !exists && errno == ENOENT;
  const bool loneRegularFile = exists && S_ISREG(old.st_mode) && old.st_nlink == 1 &&
                               ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
  if (missing || loneRegularFile) {
    const Replacement replaced = ReplaceThroughTemporary(target, exists ? &old : nullptr, bytes);
    if (replaced != Replacement::NotPossible) return replaced == Replacement::Done;
  }
  return WriteInPlace(target, bytes);
}

}  // namespace pebblewalk
