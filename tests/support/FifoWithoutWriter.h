#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace pebblewalk::testing_support {

// A FIFO that nobody writes to. Should the code under test wait in opening it for reading,
// a writer turns up after a few seconds and leaves at once: the wait ends on an empty file,
// and the test fails on what it checks instead of hanging.
class FifoWithoutWriter {
 public:
  explicit FifoWithoutWriter(std::string path) : path_(std::move(path)) {
    created_ = ::mkfifo(path_.c_str(), 0600) == 0;
    rescue_ = std::thread([this] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!finished_ && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Succeeds only while somebody waits to read.
      if (const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
    });
  }
  ~FifoWithoutWriter() {
    finished_ = true;
    rescue_.join();
  }
  FifoWithoutWriter(const FifoWithoutWriter&) = delete;
  FifoWithoutWriter& operator=(const FifoWithoutWriter&) = delete;

  bool Created() const { return created_; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  bool created_ = false;
  std::atomic<bool> finished_{false};
  std::thread rescue_;
};

}  // namespace pebblewalk::testing_support
