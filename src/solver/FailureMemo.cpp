#include "solver/FailureMemo.h"

#include <algorithm>
#include <bit>

namespace pebblewalk {

namespace {
constexpr std::size_t FirstBuckets = 16;  // 9 KiB: reused heap memory, no page faults
}  // namespace

FailureMemo::FailureMemo(std::size_t maxBytes) {
  // While the table grows the old quarter-size table still exists: keep both within the bound.
  const std::size_t fit = maxBytes / sizeof(Bucket) * 4 / 5;
  if (fit == 0) return;
  maxBuckets_ = std::bit_floor(fit);
  buckets_.resize(std::min(maxBuckets_, FirstBuckets));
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
  if (buckets_.empty()) return false;
  const std::uint32_t packed = Pack(tag);
  const Bucket& bucket = buckets_[Slot(stones.hash, packed, buckets_.size())];
  for (int i = 0; i < Ways; ++i)
    if (bucket.hash[i] == stones.hash && bucket.tag[i] == packed &&
        bucket.column[i] == stones.column)
      return true;
  return false;
}

void FailureMemo::Store(const Stones& stones, StateTag tag, std::uint64_t cost) {
  if (buckets_.empty()) return;
  if (stored_ * 4 >= buckets_.size() * Ways * 3 && buckets_.size() < maxBuckets_) Grow();
  Insert(stones.column, stones.hash, Pack(tag),
         static_cast<std::uint32_t>(std::min<std::uint64_t>(cost, UINT32_MAX)));
}

void FailureMemo::Insert(const std::array<LineMask, MaxGrid>& column, std::uint64_t hash,
                         std::uint32_t packed, std::uint32_t cost) {
  Bucket& bucket = buckets_[Slot(hash, packed, buckets_.size())];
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
  std::vector<Bucket> old(std::min(maxBuckets_, buckets_.size() * 4));
  old.swap(buckets_);
  stored_ = 0;
  for (const Bucket& bucket : old)
    for (int i = 0; i < Ways; ++i)
      if (bucket.tag[i] != 0)
        Insert(bucket.column[i], bucket.hash[i], bucket.tag[i], bucket.cost[i]);
}

}  // namespace pebblewalk
