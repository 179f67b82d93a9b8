#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "solver/Stones.h"

namespace pebblewalk {

// The part of a search state that decides its outcome besides the stones: the axis of the next
// move, its line, and which gap between the stones of that line the position sits in (the
// position itself is empty, so a move to any stone of the line clears the same cells from any
// point of one gap).
struct StateTag {
  Axis axis = Axis::Column;
  std::uint8_t line = 0;
  std::uint8_t gap = 0;
};

// States proven to fail. A state that fails fails whatever sequence of moves reached it, so a
// hit never changes which candidate is first to succeed; it only skips work. Hashed by the
// stones' Zobrist key, each hit verified against the full key, bounded in size; when a bucket is
// full the entry whose proof cost the fewest positions gives way. The table starts small and
// doubles by rehashing while it fills, so a search takes memory in proportion to what it has
// proven, never the whole bound at once: a table spread over the bound from the start costs a
// page fault for nearly every early store.
class FailureMemo {
 public:
  explicit FailureMemo(std::size_t maxBytes);

  bool Failed(const Stones& stones, StateTag tag) const;
  void Store(const Stones& stones, StateTag tag, std::uint64_t cost);

  std::size_t Bytes() const { return bucketCount_ * sizeof(Bucket); }
  std::size_t Stored() const { return stored_; }

 private:
  static constexpr int Ways = 4;
  // The keys' hashes, tags and costs lead the bucket, so a miss reads one or two cache lines.
  struct Bucket {
    std::uint64_t hash[Ways];
    std::uint32_t tag[Ways];  // 0: unused
    std::uint32_t cost[Ways];
    std::array<LineMask, MaxGrid> column[Ways];
  };

  static std::uint32_t Pack(StateTag tag);
  static std::size_t Slot(std::uint64_t hash, std::uint32_t packed, std::size_t buckets);
  void Grow();
  void Insert(const std::array<LineMask, MaxGrid>& column, std::uint64_t hash, std::uint32_t packed,
              std::uint32_t cost);

  struct Release {
    void operator()(Bucket* buckets) const;
  };
  using Table = std::unique_ptr<Bucket[], Release>;
  static Table Allocate(std::size_t buckets);

  Table buckets_;
  std::size_t bucketCount_ = 0;
  std::size_t maxBuckets_ = 0;
  std::size_t stored_ = 0;
};

}  // namespace pebblewalk
