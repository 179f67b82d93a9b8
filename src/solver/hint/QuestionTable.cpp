#include "solver/hint/QuestionTable.h"

#include <algorithm>
#include <cstdint>

namespace pebblewalk {

namespace {

bool Same(const Question& a, const Question& b) {
  return a.x == b.x && a.y == b.y && a.next == b.next && a.stones.hash == b.stones.hash &&
         a.stones.column == b.stones.column;
}

std::uint64_t KeyOf(const Question& q) {
  return q.stones.hash ^ ZobristKey(q.x, q.y) ^ (q.next == Axis::Row ? 0x9e3779b97f4a7c15ULL : 0);
}

}  // namespace

QuestionTable::QuestionTable(const std::vector<HintCandidate>& plan) {
  struct Entry {
    std::uint64_t key;
    const Question* question;
    std::size_t id;
  };
  std::vector<Entry> entries;
  for (const HintCandidate& candidate : plan)
    for (const Question& question : candidate.questions)
      entries.push_back({KeyOf(question), &question, 0});
  // Equal questions have equal keys: sorted by key, each is compared only with the few that
  // share its key. A start hint asks hundreds of questions, and none twice.
  std::vector<Entry*> byKey;
  byKey.reserve(entries.size());
  for (Entry& entry : entries) byKey.push_back(&entry);
  std::sort(byKey.begin(), byKey.end(),
            [](const Entry* a, const Entry* b) { return a->key < b->key; });
  for (std::size_t k = 0; k < byKey.size(); ++k) {
    Entry& entry = *byKey[k];
    entry.id = questions_.size();
    for (std::size_t e = k; e > 0 && byKey[e - 1]->key == entry.key; --e)
      if (Same(*byKey[e - 1]->question, *entry.question)) entry.id = byKey[e - 1]->id;
    if (entry.id == questions_.size()) questions_.push_back(entry.question);
  }
  known_.assign(questions_.size(), Known::Open);

  of_.reserve(entries.size());
  ofStart_.assign(plan.size() + 1, 0);
  std::vector<std::size_t> askers(questions_.size() + 1, 0);
  std::size_t next = 0;  // the entries come candidate by candidate
  for (std::size_t i = 0; i < plan.size(); ++i) {
    ofStart_[i] = of_.size();
    for (std::size_t n = 0; n < plan[i].questions.size(); ++n) {
      const std::size_t id = entries[next++].id;
      // A candidate that asked one question twice would only count it twice.
      const auto asked = of_.begin() + static_cast<std::ptrdiff_t>(ofStart_[i]);
      if (std::find(asked, of_.end(), id) != of_.end()) continue;
      of_.push_back(id);
      ++askers[id + 1];
    }
  }
  ofStart_[plan.size()] = of_.size();
  // Counted per question above; now each question's askers, in candidate order.
  for (std::size_t q = 1; q < askers.size(); ++q) askers[q] += askers[q - 1];
  askedByStart_ = askers;
  askedBy_.resize(of_.size());
  for (std::size_t i = 0; i < plan.size(); ++i)
    for (std::size_t k = ofStart_[i]; k < ofStart_[i + 1]; ++k) askedBy_[askers[of_[k]]++] = i;
}

Known QuestionTable::Settled(std::size_t candidate) const {
  const std::span<const std::size_t> ids = Of(candidate);
  if (std::any_of(ids.begin(), ids.end(), [&](std::size_t q) { return known_[q] == Known::Yes; }))
    return Known::Yes;
  if (std::all_of(ids.begin(), ids.end(), [&](std::size_t q) { return known_[q] == Known::No; }))
    return Known::No;
  return Known::Open;
}

}  // namespace pebblewalk
