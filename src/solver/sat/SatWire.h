#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/sat/SatEncoding.h"

namespace pebblewalk {

// What a hint and its solver process say to each other over one stream socket: whole messages of
// 32-bit integers in the machine's own order (both ends are builds of the same source).
//
// The hint sends the question once, then requests; the process answers each Decide request with
// one reply and Exclude with none. Closing the socket ends the process.
namespace sat_wire {

enum class Request : std::int32_t { Decide = 1, Exclude = 2 };
enum class Reply : std::int32_t { Refuted = 0, Walk = 1, Stopped = 2 };

// The signal that ends a Decide request early, carrying the request's number (the first Decide
// is 1): a real-time signal, so that it is queued with its number and a stop that comes late,
// or early, is never taken for another request's.
int StopSignal();

// The most coordinates a walk or a candidate's openings can hold (every cell of the array), so a
// corrupt length is never taken for an allocation size.
inline constexpr std::int32_t MaxCoords = MaxGrid * MaxGrid;

std::vector<std::int32_t> EncodeQuestion(const WalkQuestion& question);
std::vector<std::int32_t> EncodeWalk(const std::vector<Coord>& walk);

// Reads one message from `fd` (blocking), or none on end of stream, a read error or a malformed
// message.
std::optional<WalkQuestion> ReadQuestion(int fd);
std::optional<std::vector<Coord>> ReadWalk(int fd);
std::optional<std::int32_t> ReadInt(int fd);

// Writes all of `words`; false when the other end has gone. Never raises SIGPIPE.
bool WriteAll(int fd, const std::vector<std::int32_t>& words);

}  // namespace sat_wire

}  // namespace pebblewalk
