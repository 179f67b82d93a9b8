#include "solver/FailureMemo.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace pebblewalk {

namespace {
constexpr std::size_t FirstBuckets = 16;  // 9 KiB: reused heap memory, no page faults
}  // namespace

void FailureMemo::Release::operator()(Bucket* buckets) const {
  std::free(buckets);
}

FailureMemo::Table FailureMemo::Allocate(std::size_t buckets) {
  // All-zero bytes are empty buckets; calloc gives them without writing a large table.
  static_assert(std::is_trivially_copyable_v<Bucket>);
  return Table(static_cast<Bucket*>(std::calloc(buckets, sizeof(Bucket))));
}

FailureMemo::FailureMemo(std::size_t maxBytes) {
  // While the table grows, the old half-size table still exists, and the allocator may keep
  // the quarter-size one before it resident for reuse: keep all three within the bound, and
  // a little room for the rest of the process.
  const std::size_t fit = maxBytes / sizeof(Bucket) / 2;
  if (fit == 0) return;
  maxBuckets_ = std::bit_floor(fit);
  bucketCount_ = std::min(maxBuckets_, FirstBuckets);
  buckets_ = Allocate(bucketCount_);
  if (!buckets_) bucketCount_ = maxBuckets_ = 0;
}

std::uint32_t FailureMemo::Pack(StateTag tag) {
  return 1U | (tag.axis == Axis::Row ? 2U : 0U) | (std::uint32_t{tag.line} << 2) |
         (std::uint32_t{tag.gap} << 8);
}

std::size_t FailureMemo::Slot(std::uint64_t hash, std::uint32_t packed, std::size_t buckets) {
  const std::uint64_t mixed = (hash ^ (packed * 0x9e3779b97f4a7c15ULL)) * 0xff51afd7ed558ccdULL;
  return static_cast<std::size_t>(mixed >> 24) & (buckets - 1);
}

bool FailureMemo::Failed(const Stones& stones, StateTag tag) const {
  if (bucketCount_ == 0) return false;
  const std::uint32_t packed = Pack(tag);
  const Bucket& bucket = buckets_[Slot(stones.hash, packed, bucketCount_)];
  for (int i = 0; i < Ways; ++i)
    if (bucket.hash[i] == stones.hash && bucket.tag[i] == packed &&
        bucket.column[i] == stones.column)
      return true;
  return false;
}

void FailureMemo::Store(const Stones& stones, StateTag tag, std::uint64_t cost) {
  if (bucketCount_ == 0) return;
  if (stored_ * 4 >= bucketCount_ * Ways * 3 && bucketCount_ < maxBuckets_) Grow();
  Insert(stones.column, stones.hash, Pack(tag),
         static_cast<std::uint32_t>(std::min<std::uint64_t>(cost, UINT32_MAX)));
}

void FailureMemo::Insert(const std::array<LineMask, MaxGrid>& column, std::uint64_t hash,
                         std::uint32_t packed, std::uint32_t cost) {
  Bucket& bucket = buckets_[Slot(hash, packed, bucketCount_)];
  int victim = 0;
  for (int i = 0; i < Ways; ++i) {
    if (bucket.tag[i] == 0) {
      victim = i;
      break;
    }
    if (bucket.cost[i] < bucket.cost[victim]) victim = i;
  }
  if (bucket.tag[victim] == 0) ++stored_;
  bucket.hash[victim] = hash;
  bucket.tag[victim] = packed;
  bucket.cost[victim] = cost;
  bucket.column[victim] = column;
}

void FailureMemo::Grow() {
  // Doubling keeps the table within twice what the search has stored, so a search that needs
  // a few megabytes takes a few megabytes; the largest rehash (a half-full table of the
  // largest size) takes some tens of milliseconds, well inside the cancel latency.
  const std::size_t count = std::min(maxBuckets_, bucketCount_ * 2);
  Table grown = Allocate(count);
  if (!grown) {
    maxBuckets_ = bucketCount_;  // out of memory: keep the table it has
    return;
  }
  Table old = std::exchange(buckets_, std::move(grown));
  const std::size_t oldCount = std::exchange(bucketCount_, count);
  stored_ = 0;
  for (std::size_t b = 0; b < oldCount; ++b)
    for (int i = 0; i < Ways; ++i)
      if (old[b].tag[i] != 0)
        Insert(old[b].column[i], old[b].hash[i], old[b].tag[i], old[b].cost[i]);
}

}  // namespace pebblewalk
