#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pebblewalk {

// A new folder made the way Save writes a file: its files are written into a temporary folder
// beside the target, each flushed to the disk, and only then is that folder renamed to the
// target's name, so that the target is never seen half-written. A target that exists is left
// alone: a folder that is not empty (a book already in it, or anything else) or a file.
class NewFolder {
 public:
  // Makes the temporary folder; error() says why not.
  explicit NewFolder(std::string target);
  ~NewFolder();  // removes the temporary folder unless it was put in place
  NewFolder(const NewFolder&) = delete;
  NewFolder& operator=(const NewFolder&) = delete;

  // One line naming the target and what is wrong, empty while all is well.
  const std::string& Error() const { return error_; }

  // Writes the files (names without a folder) and puts the folder in place; false with Error()
  // set when anything failed, and then nothing of it is left.
  bool Commit(const std::vector<std::pair<std::string, std::string>>& files);

 private:
  std::string target_;          // as given, for the messages
  std::filesystem::path path_;  // the folder to make, without a trailing separator
  std::string temporary_;       // empty once renamed into place or never made
  std::string error_;
};

}  // namespace pebblewalk
