#pragma once

#include <cstdint>

namespace pebblewalk::bench {

// check --measure (making/measures/Measures.h) on the built-in boards, on unique boards of the
// generation table's first rows (28 stones at size 11, 40 at 15, 60 at 20; `seeds` fresh seeds each
// from seedOffset) and on dense boards of 28 stones (28 of the 49 intersections of a 7 x 7 block
// that can be cleared from two or three stones only), the costliest boards of 28 stones to count
// that we know. The summary gives per family the boards counted in full, the median and the slowest
// time.
void RegisterMeasureRows(std::uint64_t seedOffset, int seeds);

void PrintMeasureSummary();

}  // namespace pebblewalk::bench
