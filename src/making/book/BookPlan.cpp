#include "making/book/BookPlan.h"

#include <array>

namespace pebblewalk {

namespace {

struct SizeAndStones {
  std::int32_t size;
  std::int32_t stones;
};

// Small boards come at once; from size 15 on each unique board takes up to about a second
// (bench/README.md, "The book").
constexpr std::array<SizeAndStones, 10> Sections = {{{6, 8},
                                                     {7, 10},
                                                     {8, 12},
                                                     {9, 15},
                                                     {10, 18},
                                                     {11, 24},
                                                     {13, 32},
                                                     {15, 40},
                                                     {20, 60},
                                                     {25, 70}}};

}  // namespace

std::vector<BookSection> PlanBook(int puzzles) {
  std::vector<BookSection> plan;
  const int count = static_cast<int>(Sections.size());
  for (int i = 0; i < count; ++i) {
    const int share = puzzles / count + (i < puzzles % count ? 1 : 0);
    if (share > 0) plan.push_back({Sections[i].size, Sections[i].stones, share});
  }
  return plan;
}

}  // namespace pebblewalk
