#pragma once

#include <array>
#include <iosfwd>
#include <streambuf>

namespace pebblewalk {

// A file descriptor as the buffer of an output stream that remembers why a write failed: the C
// library's stream keeps only the fact, and a later call may overwrite errno before the end.
// After the first failure nothing more is written.
class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int descriptor);
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // Writes out what is buffered; the errno of the first failed write, or 0.
  int Finish();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int descriptor_;
  int error_ = 0;
  std::array<char, 4096> buffer_{};
};

// Finishes standard output; when something written to it never arrived (a closed descriptor, a
// full disk, a pipe whose reader has gone with SIGPIPE ignored), says so in one line on `err`
// and returns false, since a lost result must not look like success.
bool FinishStandardOutput(DescriptorOutput& out, std::ostream& err);

}  // namespace pebblewalk
