#pragma once

#include <cstdint>
#include <string>

namespace pebblewalk {

// FNV-1a over bytes: a hash of fixed definition, for pinning files that a seed must always give.
inline std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ULL;
  return hash;
}

}  // namespace pebblewalk
