/*
 * Builds a folder under a temporary name beside its target and renames it into place once it is
 * complete. The constructor checks the target and makes the temporary folder, and Commit fills,
 * flushes and renames it. A non-empty temporary_ means there is still a folder for the destructor
 * to remove, and a set error_ keeps Commit from starting.
 */
#include "cli/BookFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "puzzles/ReplaceFile.h"

namespace pebblewalk {

namespace {

namespace fs = std::filesystem;

std::string Why(int error) {
  return std::strerror(error);
}

}  // namespace

NewFolder::NewFolder(std::string target) : target_(std::move(target)) {
  path_ = fs::path(target_).lexically_normal();
  // A trailing slash leaves an empty last part: "out/" becomes "out" here. Otherwise the temporary
  // folder would be made inside the target instead of beside it.
  if (!path_.has_filename()) path_ = path_.parent_path();
  const fs::path& path = path_;
  std::error_code ec;
  // symlink_status does not follow links, so a link to a folder is refused as not being a folder.
  const fs::file_status status = fs::symlink_status(path, ec);
  if (fs::exists(status)) {
    if (!fs::is_directory(status)) {
      error_ = target_ + ": exists and is not a folder";
    } else if (fs::exists(path / "book.json", ec)) {
      error_ = target_ + ": already holds a book";
    } else if (!fs::is_empty(path, ec) || ec) {
      error_ = target_ + ": the folder is not empty";
    }
    if (!error_.empty()) return;
  }
  const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string name = ".";
  name += path.filename().string();
  name += ".XXXXXX";
  std::string pattern = (parent / name).string();
  // mkdtemp fills in the X's in place, so pattern then holds the real name: for "out/book" it
  // starts as "out/.book.XXXXXX". Sharing the target's parent is what lets a plain rename finish
  // the job.
  if (::mkdtemp(pattern.data()) == nullptr) {
    error_ = target_ + ": cannot make the folder: " + Why(errno);
    return;
  }
  temporary_ = pattern;
}

NewFolder::~NewFolder() {
  if (temporary_.empty()) return;
  std::error_code ec;
  fs::remove_all(temporary_, ec);
}

bool NewFolder::Commit(const std::vector<std::pair<std::string, std::string>>& files) {
  if (!error_.empty()) return false;
  for (const auto& [name, bytes] : files)
    if (!WriteFileReplacing((fs::path(temporary_) / name).string(), bytes)) {
      error_ = target_ + ": cannot write " + name;
      return false;
    }
  // Readable by everyone, as a folder made with the usual umask is; mkdtemp makes it private.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  std::error_code ec;
  // A umask of 022 gives mode 0755.
  fs::permissions(temporary_, static_cast<fs::perms>(0777 & ~mask), ec);
  if (!FlushFolder(temporary_) || ec) {
    error_ = target_ + ": cannot write the folder to the disk";
    return false;
  }
  // rename() replaces an empty folder of the target's name, and refuses any other.
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    error_ = target_ + ": cannot put the folder in place: " + Why(errno);
    return false;
  }
  // The folder now has its final name, so the destructor must no longer remove it.
  temporary_.clear();
  const fs::path parent = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
  // The rename changes an entry of the parent folder, so the parent is flushed too.
  if (!FlushFolder(parent)) {
    error_ = target_ + ": cannot write the folder to the disk";
    return false;
  }
  return true;
}

}  // namespace pebblewalk
