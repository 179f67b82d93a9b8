#include "puzzles/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace pebblewalk {

namespace fs = std::filesystem;

namespace {

// Creates a file that did not exist before, next to `target`. Exclusive creation, so a file
// of the same name that somebody else made is never written into.
std::FILE* CreateTemporaryBeside(const fs::path& target, fs::path& created) {
  std::random_device entropy;
  constexpr int Attempts = 16;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    const auto tag = (static_cast<unsigned long long>(entropy()) << 32) | entropy();
    // A short name of its own: a long target name must not make the temporary one too long.
    fs::path candidate = target.parent_path() / (".pebblewalk-" + std::to_string(tag) + ".tmp");
    errno = 0;
    if (std::FILE* file = std::fopen(candidate.c_str(), "wbx")) {
      created = std::move(candidate);
      return file;
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

bool WriteAndClose(std::FILE* file, std::string_view bytes) {
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
  ok = std::ferror(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

}  // namespace

bool WriteFileReplacing(const std::string& name, std::string_view bytes) {
  std::error_code ec;
  fs::path target(name);
  if (target.filename().empty()) return false;
  // Saving over a symbolic link writes the file it points to, not a file in place of the link.
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    if (fs::path resolved = fs::canonical(target, ec); !ec) target = std::move(resolved);
  }

  // Replacing goes through the folder, which would also replace a file we may not write to.
  // Such a file must stay as it is: opening it for appending tests that without changing it.
  if (fs::exists(fs::status(target, ec))) {
    std::FILE* existing = std::fopen(target.c_str(), "ab");
    if (existing == nullptr) return false;
    std::fclose(existing);
  }

  fs::path temporary;
  std::FILE* file = CreateTemporaryBeside(target, temporary);
  if (file == nullptr) return false;
  bool ok = WriteAndClose(file, bytes);

  if (ok) {
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::is_regular_file(old))
      fs::permissions(temporary, old.permissions(), fs::perm_options::replace, ec);
    fs::rename(temporary, target, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(temporary, ec);
  return ok;
}

}  // namespace pebblewalk
