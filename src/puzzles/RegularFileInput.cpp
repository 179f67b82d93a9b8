/*
 * Opens a name without blocking, checks the opened descriptor itself, and hands back a stream that
 * owns the descriptor and closes it when destroyed.
 */
#include "puzzles/RegularFileInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <streambuf>

namespace pebblewalk {

namespace {

// Reads an open file descriptor, which it closes at the end.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) {}
  ~DescriptorBuffer() override { ::close(fd_); }
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

 protected:
  int_type underflow() override {
    ssize_t got = 0;
    do {
      got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    // End of file and a read error both end the input here, so a reader cannot tell them apart.
    if (got <= 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    // The conversion goes through unsigned char: a byte 0xFF becomes 255 and is not mistaken for
    // eof, which is -1.
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  static constexpr std::size_t BufferSize = 64 * 1024;
  int fd_;
  std::array<char, BufferSize> buffer_{};
};

class DescriptorStream : public std::istream {
 public:
  // The base is constructed before buffer_ exists, so it starts with no buffer; rdbuf then
  // attaches the finished one and clears the error state that the null left.
  explicit DescriptorStream(int fd) : std::istream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

 private:
  DescriptorBuffer buffer_;
};

}  // namespace

std::unique_ptr<std::istream> OpenRegularFileForReading(const std::string& name) {
  // Without O_NONBLOCK, opening a FIFO would wait until somebody writes to it.
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<DescriptorStream>(fd);
}

}  // namespace pebblewalk
