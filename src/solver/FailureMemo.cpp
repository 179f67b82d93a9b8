#include "solver/FailureMemo.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace pebblewalk {

void FailureMemo::Free::operator()(Bucket* b) const {
  std::free(b);
}

FailureMemo::FailureMemo(std::size_t maxBytes) {
  const std::size_t fit = maxBytes / sizeof(Bucket);
  if (fit == 0) return;
  bucketCount_ = std::bit_floor(fit);
  // Zeroed pages come from the system untouched, so a short search costs only the pages it uses.
  buckets_.reset(static_cast<Bucket*>(std::calloc(bucketCount_, sizeof(Bucket))));
  if (!buckets_) bucketCount_ = 0;
}

std::uint32_t FailureMemo::Pack(StateTag tag) {
  return 1U | (tag.axis == Axis::Row ? 2U : 0U) | (std::uint32_t{tag.line} << 2) |
         (std::uint32_t{tag.gap} << 8);
}

namespace {
std::uint64_t Slot(std::uint64_t hash, std::uint32_t packed) {
  return (hash ^ (packed * 0x9e3779b97f4a7c15ULL)) * 0xff51afd7ed558ccdULL;
}
}  // namespace

const FailureMemo::Bucket* FailureMemo::Find(const Stones& stones, std::uint32_t packed) const {
  return &buckets_[(Slot(stones.hash, packed) >> 20) & (bucketCount_ - 1)];
}

bool FailureMemo::Failed(const Stones& stones, StateTag tag) const {
  if (bucketCount_ == 0) return false;
  const std::uint32_t packed = Pack(tag);
  const Bucket* bucket = Find(stones, packed);
  for (const Entry& e : bucket->entries)
    if (e.tag == packed && e.column == stones.column) return true;
  return false;
}

void FailureMemo::Store(const Stones& stones, StateTag tag, std::uint64_t cost) {
  if (bucketCount_ == 0) return;
  const std::uint32_t packed = Pack(tag);
  Bucket* bucket = const_cast<Bucket*>(Find(stones, packed));
  Entry* victim = &bucket->entries[0];
  for (Entry& e : bucket->entries) {
    if (e.tag == 0) {
      victim = &e;
      break;
    }
    if (e.cost < victim->cost) victim = &e;
  }
  if (victim->tag == 0) ++stored_;
  victim->column = stones.column;
  victim->tag = packed;
  victim->cost = static_cast<std::uint32_t>(std::min<std::uint64_t>(cost, UINT32_MAX));
}

}  // namespace pebblewalk
