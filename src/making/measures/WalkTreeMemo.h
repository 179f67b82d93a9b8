#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace pebblewalk {

// What the tree of every walk from one position holds: its positions (the position itself
// included, each reached along two walks counted twice) and the moves of its longest walk.
struct WalkTree {
  std::uint64_t positions = 1;
  int longest = 0;
};

// A position as the walk tree tells positions apart: the stones left, as a 128-bit key of the
// board's stones (WalkTreeCounter says how it is made), and where the player stands with the
// direction of the last move, packed into one nonzero number.
struct WalkTreeKey {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  std::uint32_t place = 0;
  friend bool operator==(const WalkTreeKey&, const WalkTreeKey&) = default;
};

// The trees already counted, by position: a flat table with linear probing, at most three
// quarters full. It starts at a megabyte and grows eight times over while it fills, up to
// `maxBytes`; once there, it keeps what it holds and takes no more. Each table is mapped in zero
// pages that the system hands out as they are first touched, and a growth moves every entry
// once, so a large count rehashes a few times instead of at every doubling, and a small one
// touches a few pages. The tree of a position depends on the position alone, whatever walk reached
// it, so a stored tree is added in again each time the position turns up.
class WalkTreeMemo {
 public:
  explicit WalkTreeMemo(std::size_t maxBytes);
  ~WalkTreeMemo();
  WalkTreeMemo(const WalkTreeMemo&) = delete;
  WalkTreeMemo& operator=(const WalkTreeMemo&) = delete;

  std::optional<WalkTree> Find(const WalkTreeKey& key) const;
  // Asks the memory for the key's slot ahead of a Find, so that the misses of a position's
  // moves overlap instead of coming one after another.
  void Prefetch(const WalkTreeKey& key) const {
    if (size_ != 0) __builtin_prefetch(&entries_[Slot(key)]);
  }
  void Store(const WalkTreeKey& key, WalkTree tree);
  std::size_t Stored() const { return stored_; }

 private:
  struct Entry {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::uint64_t positions = 0;
    std::uint32_t place = 0;  // 0: unused
    std::int32_t longest = 0;
  };

  std::size_t Slot(const WalkTreeKey& key) const;
  void Place(const Entry& entry);
  bool Grow();

  Entry* entries_ = nullptr;  // size_ entries, a power of two, or none
  std::size_t size_ = 0;
  std::size_t maxSize_ = 0;
  std::size_t stored_ = 0;
};

}  // namespace pebblewalk
