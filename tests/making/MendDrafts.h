#pragma once

// Drafts as an author makes them by mistake: a board with one way, one stone taken away, put on
// or moved, so that it has two or more. Mend's tests and its benchmark rows share them.
#include <cstdint>
#include <optional>

#include "making/Random.h"
#include "making/generate/Generate.h"
#include "making/mend/OneStoneChange.h"
#include "solver/ways/OneWay.h"

namespace pebblewalk {

enum class DraftKind { Removed, Added, Moved };

struct MendDraft {
  BoardState board;  // waiting for the start
  BoardChange made;  // what made it from the unique board
};

// A draft from the unique board of `request`, the change drawn from `seed`; none when no change of
// that kind within a few hundred tries gives two or more ways.
inline std::optional<MendDraft> MakeMendDraft(const GenerateRequest& request, DraftKind kind,
                                              std::uint64_t seed) {
  const std::optional<BoardState> unique = GeneratePuzzle(request);
  if (!unique) return std::nullopt;
  Random random(seed);
  const auto cell = [&] { return static_cast<std::int32_t>(1 + random.Below(request.size - 1)); };
  const auto stone = [&] {
    for (;;)
      if (const Coord c{cell(), cell()}; HasStone(unique->Board, c.x, c.y)) return c;
  };
  const auto empty = [&] {
    for (;;)
      if (const Coord c{cell(), cell()}; !HasStone(unique->Board, c.x, c.y)) return c;
  };
  using Kind = StoneEdit::Kind;
  for (int attempt = 0; attempt < 300; ++attempt) {
    BoardChange made;
    if (kind != DraftKind::Added) made.push_back({Kind::Remove, stone()});
    if (kind != DraftKind::Removed) made.push_back({Kind::Add, empty()});
    BoardState draft = ApplyChange(*unique, made);
    draft.EnterPlayWaitingForStart();
    if (CheckOneWay(draft).verdict == OneWayCheck::Verdict::Several) return MendDraft{draft, made};
  }
  return std::nullopt;
}

}  // namespace pebblewalk
