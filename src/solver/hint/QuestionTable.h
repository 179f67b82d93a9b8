#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "solver/hint/HintPlan.h"
#include "solver/hint/SharedVerdicts.h"

namespace pebblewalk {

// The distinct questions of a hint's candidates, with what is known of each.
//
// Candidates share questions: a walk that takes a nearer stone and goes on straight past it to a
// farther one asks exactly what the farther candidate asks, and during a game every candidate
// but the farthest on its ray is such a nearer one. Asked once, a question's verdict counts for
// every candidate that asks it, so a position where nothing works costs one attempt per
// distinct question rather than one per candidate and question.
class QuestionTable {
 public:
  explicit QuestionTable(const std::vector<HintCandidate>& plan);

  // The questions of candidate i, as indices into the table, in the candidate's own order.
  std::span<const std::size_t> Of(std::size_t candidate) const {
    return Slice(of_, ofStart_, candidate);
  }
  // The candidates that ask question q.
  std::span<const std::size_t> AskedBy(std::size_t q) const {
    return Slice(askedBy_, askedByStart_, q);
  }
  std::size_t Size() const { return questions_.size(); }
  const Question& At(std::size_t q) const { return *questions_[q]; }
  Known Get(std::size_t q) const { return known_[q]; }
  void Set(std::size_t q, Known verdict) { known_[q] = verdict; }

  // What the questions of candidate i settle: Yes when one of them is, No when all of them are.
  Known Settled(std::size_t candidate) const;

 private:
  static std::span<const std::size_t> Slice(const std::vector<std::size_t>& all,
                                            const std::vector<std::size_t>& start, std::size_t i) {
    return {all.data() + start[i], start[i + 1] - start[i]};
  }

  std::vector<const Question*> questions_;
  std::vector<Known> known_;
  // Lists per candidate and per question, each kept in one array (a start hint has hundreds).
  std::vector<std::size_t> of_;
  std::vector<std::size_t> ofStart_;  // candidate i's questions: of_[ofStart_[i] .. ofStart_[i+1])
  std::vector<std::size_t> askedBy_;
  std::vector<std::size_t> askedByStart_;
};

}  // namespace pebblewalk
