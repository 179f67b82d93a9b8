#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace pebblewalk {

// The system calls a save makes, one method each, with the system's own arguments, results
// and errno. Saving goes through this interface so that a test can watch the order of the
// calls and make one of them fail, which a real disk will not do on request.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags, mode_t mode) = 0;
  virtual int Fstat(int fd, struct stat& info) = 0;
  virtual int Fcntl(int fd, int command, int argument) = 0;
  virtual ssize_t Write(int fd, const void* bytes, size_t count) = 0;
  virtual int Ftruncate(int fd, off_t length) = 0;
  virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Unlink(const char* path) = 0;
};

// The calls themselves.
FileCalls& SystemFileCalls();

}  // namespace pebblewalk
