#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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

// The trees already counted, by position: a flat table with linear probing that starts small
// and doubles while it fills, up to `maxBytes`; once there, it keeps what it holds and takes no
// more. The tree of a position depends on the position alone, whatever walk reached it, so a
// stored tree is added in again each time the position turns up.
class WalkTreeMemo {
 public:
  explicit WalkTreeMemo(std::size_t maxBytes);

  std::optional<WalkTree> Find(const WalkTreeKey& key) const;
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
  void Grow();

  std::vector<Entry> entries_;
  std::size_t maxEntries_ = 0;
  std::size_t stored_ = 0;
};

}  // namespace pebblewalk
