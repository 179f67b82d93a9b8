/*
 * Turns questions and walks into 32-bit words in the machine's own byte order and reads them back
 * from a socket. Every coordinate list is a count followed by x, y pairs, and the readers must
 * take the parts in the order the encoders put them. Counts and coordinates are checked as they
 * arrive; after a failed read the position in the stream is unknown, so the connection can't be
 * used further.
 */
#include "solver/sat/SatWire.h"

#include <sys/socket.h>
#include <sys/types.h>

#include <cerrno>
#include <csignal>
#include <cstddef>

namespace pebblewalk::sat_wire {

namespace {

// A stream may deliver fewer bytes than asked for, so this loops until all are in. A peer that
// closes midway gives 0, which counts as failure.
bool ReadBytes(int fd, void* data, std::size_t size) {
  auto* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = recv(fd, at, size, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// (3,4) and (0,1) become 2, 3, 4, 0, 1; an empty list is the single word 0.
void PutCoords(std::vector<std::int32_t>& words, const std::vector<Coord>& coords) {
  words.push_back(static_cast<std::int32_t>(coords.size()));
  for (const Coord c : coords) {
    words.push_back(c.x);
    words.push_back(c.y);
  }
}

std::optional<std::vector<Coord>> ReadCoords(int fd) {
  const std::optional<std::int32_t> count = ReadInt(fd);
  // Checked before the allocation: a negative count would turn into a huge size.
  if (!count || *count < 0 || *count > MaxCoords) return std::nullopt;
  std::vector<std::int32_t> words(static_cast<std::size_t>(*count) * 2);
  if (!words.empty() && !ReadBytes(fd, words.data(), words.size() * sizeof(std::int32_t)))
    return std::nullopt;
  std::vector<Coord> coords;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const Coord c{words[i], words[i + 1]};
    if (!InGrid(c.x, c.y)) return std::nullopt;
    coords.push_back(c);
  }
  return coords;
}

}  // namespace

int StopSignal() {
  // A function because SIGRTMIN is only known at run time; real-time signals queue, each with its
  // own value, instead of merging.
  return SIGRTMIN + 1;
}

// One stone (2,5), no current position and one opening (2,5) give 1, 2, 5, 0, 1, 1, 2, 5.
std::vector<std::int32_t> EncodeQuestion(const WalkQuestion& question) {
  std::vector<std::int32_t> words;
  std::vector<Coord> stones;
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (std::int32_t y = 0; y < MaxGrid; ++y)
      if (question.stones.Has(x, y)) stones.push_back({x, y});
  PutCoords(words, stones);
  PutCoords(words, question.from ? std::vector<Coord>{*question.from} : std::vector<Coord>{});
  words.push_back(static_cast<std::int32_t>(question.openings.size()));
  for (const std::vector<Coord>& opening : question.openings) PutCoords(words, opening);
  return words;
}

std::vector<std::int32_t> EncodeWalk(const std::vector<Coord>& walk) {
  std::vector<std::int32_t> words{static_cast<std::int32_t>(Reply::Walk)};
  PutCoords(words, walk);
  return words;
}

std::optional<std::int32_t> ReadInt(int fd) {
  std::int32_t value = 0;
  if (!ReadBytes(fd, &value, sizeof value)) return std::nullopt;
  return value;
}

std::optional<WalkQuestion> ReadQuestion(int fd) {
  const std::optional<std::vector<Coord>> stones = ReadCoords(fd);
  // Without stones this is none too, so the check below covers both lists.
  const std::optional<std::vector<Coord>> from = stones ? ReadCoords(fd) : std::nullopt;
  if (!from || from->size() > 1) return std::nullopt;
  const std::optional<std::int32_t> candidates = ReadInt(fd);
  if (!candidates || *candidates < 0 || *candidates > MaxCoords) return std::nullopt;
  WalkQuestion question;
  Grid grid{};
  for (const Coord c : *stones) SetCell(grid, c.x, c.y, true);
  question.stones = Stones::FromGrid(grid);
  if (!from->empty()) question.from = from->front();
  // Openings keep their order, since requests name a candidate by its index.
  for (std::int32_t k = 0; k < *candidates; ++k) {
    std::optional<std::vector<Coord>> opening = ReadCoords(fd);
    if (!opening) return std::nullopt;
    question.openings.push_back(std::move(*opening));
  }
  return question;
}

std::optional<std::vector<Coord>> ReadWalk(int fd) {
  return ReadCoords(fd);
}

bool WriteAll(int fd, const std::vector<std::int32_t>& words) {
  const auto* at = reinterpret_cast<const char*>(words.data());
  std::size_t size = words.size() * sizeof(std::int32_t);
  while (size > 0) {
    // MSG_NOSIGNAL makes a closed peer an error return; otherwise SIGPIPE could end this process.
    const ssize_t sent = send(fd, at, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    at += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

}  // namespace pebblewalk::sat_wire
