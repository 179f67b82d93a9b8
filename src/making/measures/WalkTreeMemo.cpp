#include "making/measures/WalkTreeMemo.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <type_traits>

#include "solver/common/SplitMix.h"

namespace pebblewalk {

namespace {

constexpr std::size_t FirstBytes = std::size_t{1} << 20;
constexpr std::size_t GrowthFactor = 8;

// All-zero bytes are unused entries, and fresh anonymous pages are zero.
void* MapZeroed(std::size_t bytes) {
  void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return memory == MAP_FAILED ? nullptr : memory;
}

}  // namespace

WalkTreeMemo::WalkTreeMemo(std::size_t maxBytes) {
  static_assert(std::is_trivially_copyable_v<Entry>);
  const std::size_t fit = maxBytes / sizeof(Entry);
  if (fit == 0) return;
  maxSize_ = std::bit_floor(fit);
  const std::size_t first = std::min(maxSize_, FirstBytes / sizeof(Entry));
  entries_ = static_cast<Entry*>(MapZeroed(first * sizeof(Entry)));
  if (entries_ != nullptr) size_ = first;
}

WalkTreeMemo::~WalkTreeMemo() {
  if (entries_ != nullptr) ::munmap(entries_, size_ * sizeof(Entry));
}

std::size_t WalkTreeMemo::Slot(const WalkTreeKey& key) const {
  // One mix of the three, each spread by an odd multiplier first so that they do not cancel.
  const std::uint64_t mixed = SplitMix(key.low ^ (key.high * 0x9e3779b97f4a7c15ULL) ^
                                       (std::uint64_t{key.place} * 0xc2b2ae3d27d4eb4fULL));
  return static_cast<std::size_t>(mixed) & (size_ - 1);
}

std::optional<WalkTree> WalkTreeMemo::Find(const WalkTreeKey& key) const {
  if (size_ == 0) return std::nullopt;
  for (std::size_t i = Slot(key);; i = (i + 1) & (size_ - 1)) {
    const Entry& entry = entries_[i];
    if (entry.place == 0) return std::nullopt;
    if (entry.place == key.place && entry.low == key.low && entry.high == key.high)
      return WalkTree{entry.positions, entry.longest};
  }
}

void WalkTreeMemo::Place(const Entry& entry) {
  std::size_t i = Slot({entry.low, entry.high, entry.place});
  while (entries_[i].place != 0) i = (i + 1) & (size_ - 1);
  entries_[i] = entry;
}

bool WalkTreeMemo::Grow() {
  if (size_ == 0 || size_ >= maxSize_) return false;
  const std::size_t size = std::min(maxSize_, size_ * GrowthFactor);
  auto* grown = static_cast<Entry*>(MapZeroed(size * sizeof(Entry)));
  if (grown == nullptr) return false;
  // A grown table is filled all over, and its probes land anywhere in it: huge pages, where the
  // system has them, spare a page walk for nearly every probe.
  ::madvise(grown, size * sizeof(Entry), MADV_HUGEPAGE);
  Entry* const old = entries_;
  const std::size_t oldSize = size_;
  entries_ = grown;
  size_ = size;
  for (std::size_t i = 0; i < oldSize; ++i)
    if (old[i].place != 0) Place(old[i]);
  ::munmap(old, oldSize * sizeof(Entry));
  return true;
}

void WalkTreeMemo::Store(const WalkTreeKey& key, WalkTree tree) {
  // At most three quarters full, so that a probe ends soon.
  if (4 * (stored_ + 1) > 3 * size_ && !Grow()) return;
  Place({key.low, key.high, tree.positions, key.place, tree.longest});
  ++stored_;
}

}  // namespace pebblewalk
