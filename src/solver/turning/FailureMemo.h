#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "solver/common/Stones.h"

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
// full the entry whose proof cost the fewest nodes gives way.
//
// The table is reserved at its full size in zeroed memory that the system hands out page by page,
// but only a prefix is in use: it starts small and grows by linear hashing while it fills, each
// store splitting at most two buckets of the prefix into their halves at the end. So a search
// touches memory in proportion to what it has proven (a table spread over the bound from the
// start would cost a page fault for nearly every early store), there is never a second table,
// and no store ever rehashes a whole table (which, at the largest size, would outlast a cancel).
class FailureMemo {
 public:
  explicit FailureMemo(std::size_t maxBytes);
  ~FailureMemo() { buckets_.get_deleter().used = Bytes(); }
  FailureMemo(const FailureMemo&) = delete;
  FailureMemo& operator=(const FailureMemo&) = delete;

  bool Failed(const Stones& stones, StateTag tag) const;
  void Store(const Stones& stones, StateTag tag, std::uint64_t cost);

  // Stops the table growing past `maxBytes` (or past the prefix already in use, if larger), so
  // that memory can go to something else; what is stored stays.
  void CapGrowth(std::size_t maxBytes);

  // The memory in use: the buckets of the prefix.
  std::size_t Bytes() const { return (level_ + split_) * sizeof(Bucket); }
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
  std::size_t Slot(std::uint64_t hash, std::uint32_t packed) const;
  void SplitNext();
  void Insert(const std::array<LineMask, MaxGrid>& column, std::uint64_t hash, std::uint32_t packed,
              std::uint32_t cost);

  struct Release {
    std::size_t bytes;  // no initialisers: the table member needs it default-constructible here
    std::size_t used;   // the prefix written to, set before the table goes
    void operator()(Bucket* buckets) const;
  };
  using Table = std::unique_ptr<Bucket[], Release>;
  static Table Allocate(std::size_t buckets);

  Table buckets_;
  std::size_t maxBuckets_ = 0;
  // Buckets 0 .. split_-1 and level_ .. level_+split_-1 hash over 2 level_ buckets, the others
  // over level_; once split_ reaches level_, level_ doubles.
  std::size_t level_ = 0;
  std::size_t split_ = 0;
  std::size_t stored_ = 0;
};

}  // namespace pebblewalk
