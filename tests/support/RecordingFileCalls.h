#pragma once

#include <fcntl.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "puzzles/FileCalls.h"

namespace pebblewalk::testing_support {

// The real file calls, with the ones that decide what survives a power cut written down in
// order, and a flush that a test can make fail as a dying disk would.
//
// Files are named in the log by their last path component; a save's temporary file is "temp"
// and a folder opened to be flushed is "folder". Logged: "write F", "truncate F", "fsync F",
// "rename temp F" and "unlink temp".
class RecordingFileCalls : public FileCalls {
 public:
  std::vector<std::string> log;
  // The file (as the log names it) whose fsync fails with EIO; empty: none.
  std::string failFsyncOf;
  // Runs right after a successful open, with the path opened.
  std::function<void(const std::string&)> afterOpen;

  int Open(const char* path, int flags, mode_t mode) override {
    const int fd = real_.Open(path, flags, mode);
    if (fd >= 0) {
      names_[fd] = (flags & O_DIRECTORY) != 0 ? "folder" : NameOf(path);
      if (afterOpen) afterOpen(path);
    }
    return fd;
  }
  int Fstat(int fd, struct stat& info) override { return real_.Fstat(fd, info); }
  int Fcntl(int fd, int command, int argument) override {
    return real_.Fcntl(fd, command, argument);
  }
  ssize_t Write(int fd, const void* bytes, size_t count) override {
    log.push_back("write " + names_[fd]);
    return real_.Write(fd, bytes, count);
  }
  int Ftruncate(int fd, off_t length) override {
    log.push_back("truncate " + names_[fd]);
    return real_.Ftruncate(fd, length);
  }
  int Fchown(int fd, uid_t owner, gid_t group) override { return real_.Fchown(fd, owner, group); }
  int Fchmod(int fd, mode_t mode) override { return real_.Fchmod(fd, mode); }
  int Fsync(int fd) override {
    log.push_back("fsync " + names_[fd]);
    if (names_[fd] == failFsyncOf) {
      errno = EIO;
      return -1;
    }
    return real_.Fsync(fd);
  }
  int Close(int fd) override {
    names_.erase(fd);
    return real_.Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    log.push_back("rename " + NameOf(from) + " " + NameOf(to));
    return real_.Rename(from, to);
  }
  int Unlink(const char* path) override {
    log.push_back("unlink " + NameOf(path));
    return real_.Unlink(path);
  }

 private:
  static std::string NameOf(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return name.starts_with(".pebblewalk-") ? "temp" : name;
  }

  FileCalls& real_ = SystemFileCalls();
  std::map<int, std::string> names_;
};

}  // namespace pebblewalk::testing_support
