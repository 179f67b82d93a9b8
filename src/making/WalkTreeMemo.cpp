/*
 * Keeps tree counts in one flat array, hashing a key to a slot and stepping on, with wraparound,
 * past taken ones. Lookup and insertion follow the same path and stop at a place of 0. Nothing is
 * erased, so no path is cut short.
 */
#include "making/WalkTreeMemo.h"

#include <algorithm>

#include "solver/common/SplitMix.h"

namespace pebblewalk {

namespace {

// A small first table, so that a small board touches little memory.
constexpr std::size_t FirstEntries = std::size_t{1} << 12;

}  // namespace

WalkTreeMemo::WalkTreeMemo(std::size_t maxBytes)
    : entries_(FirstEntries), maxEntries_(std::max(FirstEntries, maxBytes / sizeof(Entry))) {}

std::size_t WalkTreeMemo::Slot(const WalkTreeKey& key) const {
  const std::uint64_t mixed = SplitMix(key.low ^ SplitMix(key.high ^ key.place));
  // The mask needs a power of two, which doubling from 4096 keeps.
  return static_cast<std::size_t>(mixed) & (entries_.size() - 1);
}

std::optional<WalkTree> WalkTreeMemo::Find(const WalkTreeKey& key) const {
  for (std::size_t i = Slot(key);; i = (i + 1) & (entries_.size() - 1)) {
    const Entry& entry = entries_[i];
    if (entry.place == 0) return std::nullopt;
    if (entry.place == key.place && entry.low == key.low && entry.high == key.high)
      return WalkTree{entry.positions, entry.longest};
  }
}

// Does not look for the key first, so callers should store only what Find missed.
void WalkTreeMemo::Store(const WalkTreeKey& key, WalkTree tree) {
  // At most half full, so that a probe ends soon.
  if (2 * (stored_ + 1) > entries_.size()) {
    // With a limit of 10000 entries the table stays at 8192 and holds at most 4096 trees.
    if (2 * entries_.size() > maxEntries_) return;
    Grow();
  }
  std::size_t i = Slot(key);
  while (entries_[i].place != 0) i = (i + 1) & (entries_.size() - 1);
  entries_[i] = {key.low, key.high, tree.positions, key.place, tree.longest};
  ++stored_;
}

void WalkTreeMemo::Grow() {
  std::vector<Entry> old(entries_.size() * 2);
  old.swap(entries_);
  for (const Entry& entry : old) {
    if (entry.place == 0) continue;
    // Slots depend on the table size, so they are worked out anew after the swap.
    std::size_t i = Slot({entry.low, entry.high, entry.place});
    while (entries_[i].place != 0) i = (i + 1) & (entries_.size() - 1);
    entries_[i] = entry;
  }
}

}  // namespace pebblewalk
