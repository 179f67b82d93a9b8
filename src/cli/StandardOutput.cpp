/*
 * Buffers stream output for a file descriptor: overflow, sync and Finish all go through Drain,
 * which keeps the first errno in error_. Finish must come last, because nothing drains the buffer
 * on destruction.
 */
#include "cli/StandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

namespace pebblewalk {

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::Drain() {
  const char* next = pbase();
  while (error_ == 0 && next < pptr()) {
    const ssize_t written = ::write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
    if (written > 0) {
      // A write may take only part: if 1000 of 4096 bytes went out, the loop goes on with the
      // other 3096.
      next += written;
    } else if (written < 0 && errno != EINTR) {
      error_ = errno;
    }
  }
  // The buffer is emptied even after a failure, so unwritten bytes are dropped.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorOutput::sync() {
  return Drain() ? 0 : -1;
}

int DescriptorOutput::Finish() {
  Drain();
  return error_;
}

bool FinishStandardOutput(DescriptorOutput& out, std::ostream& err) {
  const int error = out.Finish();
  if (error == 0) return true;
  err << "pebblewalk-cli: can not write to standard output: " << std::strerror(error) << '\n';
  return false;
}

}  // namespace pebblewalk
