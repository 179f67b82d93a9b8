#include "making/Random.h"

#include <bit>

#include "solver/common/SplitMix.h"

namespace pebblewalk {

Random::Random(std::uint64_t seed) {
  // The state words are splitmix64's outputs for seed, seed + 1 step, ...: the generator's own
  // recommendation for seeding it.
  for (std::uint64_t& word : state_) {
    word = SplitMix(seed);
    seed += 0x9e3779b97f4a7c15ULL;
  }
}

std::uint64_t Random::Next() {
  const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = std::rotl(state_[3], 45);
  return result;
}

std::uint64_t Random::Below(std::uint64_t bound) {
  // Values in the incomplete last block of `bound` are drawn again, so every result is
  // equally likely.
  const std::uint64_t reject = (0 - bound) % bound;  // 2^64 mod bound
  for (;;) {
    const std::uint64_t value = Next();
    if (value >= reject) return value % bound;
  }
}

}  // namespace pebblewalk
