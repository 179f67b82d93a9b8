/*
 * Passes each file operation of a save straight to the operating system, leaving result and errno
 * untouched, since the saving code tells EINTR, EEXIST, ENOENT and EACCES apart by errno.
 */
#include "puzzles/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace pebblewalk {

namespace {

class SystemCalls final : public FileCalls {
 public:
  int Open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
  int Fstat(int fd, struct stat& info) override { return ::fstat(fd, &info); }
  int Fcntl(int fd, int command, int argument) override { return ::fcntl(fd, command, argument); }
  // May accept fewer bytes than asked; the caller has to loop over the rest.
  ssize_t Write(int fd, const void* bytes, size_t count) override {
    return ::write(fd, bytes, count);
  }
  int Ftruncate(int fd, off_t length) override { return ::ftruncate(fd, length); }
  int Fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
  int Fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int Fsync(int fd) override { return ::fsync(fd); }
  int Close(int fd) override { return ::close(fd); }
  int Rename(const char* from, const char* to) override { return std::rename(from, to); }
  int Unlink(const char* path) override { return ::unlink(path); }
};

}  // namespace

FileCalls& SystemFileCalls() {
  // Built on the first call and shared by every later one; it has no fields, so sharing carries
  // nothing from one save to the next.
  static SystemCalls calls;
  return calls;
}

}  // namespace pebblewalk
