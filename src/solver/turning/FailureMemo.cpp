#include "solver/turning/FailureMemo.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <type_traits>

namespace pebblewalk {

namespace {
constexpr std::size_t FirstBuckets = 16;
constexpr int SplitsPerStore = 2;

// A prefix up to this size is cleared by hand when its table is kept; a larger one is handed back
// to the system, which gives zero pages again on the next touch.
constexpr std::size_t ClearedByHand = std::size_t{256} << 10;

// The table of the last search on this thread, kept for the next one. Mapping a fresh table costs
// the system its page tables and a fault for every page the search touches, which for the many
// short hints of a uniqueness check or a generator costs more than the searches themselves.
struct SpareTable {
  void* memory = nullptr;
  std::size_t bytes = 0;
  ~SpareTable() {
    if (memory != nullptr) ::munmap(memory, bytes);
  }
};
thread_local SpareTable spare;

}  // namespace

void FailureMemo::Release::operator()(Bucket* buckets) const {
  if (buckets == nullptr) return;
  // Only the prefix in use was ever written: clear it, and keep the table for the next search.
  const std::size_t written = std::min(used, bytes);
  if (written <= ClearedByHand)
    std::memset(static_cast<void*>(buckets), 0, written);
  else
    ::madvise(buckets, written, MADV_DONTNEED);
  if (spare.memory != nullptr) ::munmap(spare.memory, spare.bytes);
  spare.memory = buckets;
  spare.bytes = bytes;
}

FailureMemo::Table FailureMemo::Allocate(std::size_t buckets) {
  // All-zero bytes are empty buckets. Fresh anonymous pages are zero and only take memory once
  // touched, so reserving the full table costs nothing up front. (calloc gives no such promise:
  // once a large block has been freed, the allocator serves the next one of up to 32 MiB from its
  // heap and clears every byte, which made each search pay for its whole table.)
  static_assert(std::is_trivially_copyable_v<Bucket>);
  const std::size_t bytes = buckets * sizeof(Bucket);
  if (spare.memory != nullptr && spare.bytes == bytes) {
    void* memory = std::exchange(spare.memory, nullptr);
    return Table(static_cast<Bucket*>(memory), Release{bytes, 0});
  }
  void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (memory == MAP_FAILED) return Table(nullptr, Release{0, 0});
  // Where the system backs large mappings with huge pages on first touch, the first store would
  // clear two MiB at once: a cost every hint paid, though most touch a few pages only. The table
  // grows from a small prefix, so small pages serve it best.
  ::madvise(memory, bytes, MADV_NOHUGEPAGE);
  return Table(static_cast<Bucket*>(memory), Release{bytes, 0});
}

FailureMemo::FailureMemo(std::size_t maxBytes) {
  const std::size_t fit = maxBytes / sizeof(Bucket);
  if (fit == 0) return;
  maxBuckets_ = std::bit_floor(fit);
  buckets_ = Allocate(maxBuckets_);
  if (!buckets_) {
    maxBuckets_ = 0;
    return;
  }
  level_ = std::min(maxBuckets_, FirstBuckets);
}

void FailureMemo::CapGrowth(std::size_t maxBytes) {
  if (maxBuckets_ == 0) return;
  // maxBuckets_ only bounds the growth from here on; the table keeps its allocation, and a prefix
  // caught halfway through a doubling keeps hashing as it does.
  const std::size_t cap = std::max(level_, std::bit_floor(maxBytes / sizeof(Bucket)));
  maxBuckets_ = std::min(maxBuckets_, cap);
}

std::uint32_t FailureMemo::Pack(StateTag tag) {
  return 1U | (tag.axis == Axis::Row ? 2U : 0U) | (std::uint32_t{tag.line} << 2) |
         (std::uint32_t{tag.gap} << 8);
}

std::size_t FailureMemo::Slot(std::uint64_t hash, std::uint32_t packed) const {
  const std::uint64_t mixed = (hash ^ (packed * 0x9e3779b97f4a7c15ULL)) * 0xff51afd7ed558ccdULL;
  const std::size_t h = static_cast<std::size_t>(mixed >> 24);
  const std::size_t slot = h & (level_ - 1);
  return slot < split_ ? h & (2 * level_ - 1) : slot;
}

bool FailureMemo::Failed(const Stones& stones, StateTag tag) const {
  if (maxBuckets_ == 0) return false;
  const std::uint32_t packed = Pack(tag);
  const Bucket& bucket = buckets_[Slot(stones.hash, packed)];
  for (int i = 0; i < Ways; ++i)
    if (bucket.hash[i] == stones.hash && bucket.tag[i] == packed &&
        bucket.column[i] == stones.column)
      return true;
  return false;
}

void FailureMemo::Store(const Stones& stones, StateTag tag, std::uint64_t cost) {
  if (maxBuckets_ == 0) return;
  for (int i = 0;
       i < SplitsPerStore && level_ < maxBuckets_ && stored_ * 4 >= (level_ + split_) * Ways * 3;
       ++i)
    SplitNext();
  Insert(stones.column, stones.hash, Pack(tag),
         static_cast<std::uint32_t>(std::min<std::uint64_t>(cost, UINT32_MAX)));
}

void FailureMemo::Insert(const std::array<LineMask, MaxGrid>& column, std::uint64_t hash,
                         std::uint32_t packed, std::uint32_t cost) {
  Bucket& bucket = buckets_[Slot(hash, packed)];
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

void FailureMemo::SplitNext() {
  // The entries of bucket split_ now hash over twice the buckets: each stays or moves to its
  // twin at split_ + level_, which nothing has used yet.
  Bucket& from = buckets_[split_];
  Bucket& to = buckets_[split_ + level_];
  ++split_;
  int moved = 0;
  for (int i = 0; i < Ways; ++i) {
    if (from.tag[i] == 0 || Slot(from.hash[i], from.tag[i]) == split_ - 1) continue;
    to.hash[moved] = from.hash[i];
    to.tag[moved] = from.tag[i];
    to.cost[moved] = from.cost[i];
    to.column[moved] = from.column[i];
    from.tag[i] = 0;
    ++moved;
  }
  if (split_ == level_) {
    level_ *= 2;
    split_ = 0;
  }
}

}  // namespace pebblewalk
