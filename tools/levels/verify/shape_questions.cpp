#include <algorithm>
#include <vector>

#include "tools/levels/solver/band.h"
#include "tools/levels/solver/parallel.h"
#include "tools/levels/solver/shapes.h"
#include "tools/levels/verify/figures.h"
#include "tools/levels/verify/report.h"
#include "tools/levels/verify/tap_tables.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// Which questions the statements about taps put to the shapes, level by level.
//
// First, for every level of 1-400: where the tables give a range "by the collision shapes", each
// such range; everywhere else the fewest at the game's reach, as one value: that the fewest taps
// do not move with the shapes is what every statement of one value asks, and the lines compare
// that value with the tables. One band check over the set answers it: a replay of the play found
// at the game's reach and, where needed, a search at each class of shapes, then a proof one tap
// short of the low end.
//
// Then, for the levels whose first answer is no, the wider ranges their statements allow, so that
// a line can tell a departure the statements permit from a fault: won within its touch; in the
// Muffin pack at least one tap to spare, three or more at the levels named with them, and one to
// three at the levels kept at two "but for a few".
std::vector<ShapeQuestion> first_questions(const RecordSource& source, const SolvedLevels& solved) {
  std::vector<ShapeQuestion> out;
  for (int n = 1; n <= 400; ++n) {
    const LevelLayout* r = source.find(n);
    if (!r || !r->candy_num || !r->touch) continue;
    const auto ranges = ranges_by_shapes(n, *r->touch);
    for (auto [low, high] : ranges) out.push_back({n, low, high});
    if (!ranges.empty()) continue;
    const std::optional<int>* f = solved.find(n);
    if (f && *f)
      out.push_back({n, **f, **f});
    else
      out.push_back({n, 0, *r->touch});
  }
  return out;
}

std::vector<ShapeQuestion> second_questions(const RecordSource& source,
                                            const SolvedLevels& solved) {
  std::vector<ShapeQuestion> out;
  auto ask = [&](const ShapeQuestion& q) {
    if (q.high >= q.low && !solved.under_shapes.contains(q) &&
        std::find(out.begin(), out.end(), q) == out.end())
      out.push_back(q);
  };
  for (const auto& [q, answer] : solved.under_shapes) {
    if (answer.holds) continue;
    const int n = q.level, touch = source.find(n)->touch.value_or(0);
    ask({n, 0, touch});
    if (n < 12 || n > 100) continue;
    ask({n, 0, touch - 1});
    if (contains(kMuffinThreeOrMore, n))
      ask({n, 0, touch - 3});
    else if (!contains(kMuffinOne, n) && n != kMuffinLeftOut)
      ask({n, touch - 3, touch - 1});
  }
  return out;
}

FoundTaps found_at(const solver::ReachClass& c, std::optional<int> fewest) {
  return {fewest, c.text(), c.lo == 0};
}

// One class of shapes outside the range asked, whose fewest taps are still to be found.
struct Pending {
  std::size_t question;
  solver::Reach reach;
  FoundTaps where;
  int max_taps;  // search up to this many taps
};

void answer(const RecordSource& source, const std::vector<ShapeQuestion>& questions,
            SolvedLevels& solved) {
  // The questions that prove the most taps short first: they take longest.
  std::vector<std::size_t> order(questions.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return questions[a].low != questions[b].low ? questions[a].low > questions[b].low
                                                : questions[a].high > questions[b].high;
  });
  const std::span<const solver::Reach> shapes = solver::collision_shapes();
  std::vector<ShapeAnswer> answers(questions.size());
  std::vector<std::vector<Pending>> pending(questions.size());
  solver::for_each_index(order.size(), 0, [&](std::size_t k) {
    const std::size_t i = order[k];
    const ShapeQuestion& q = questions[i];
    const LevelLayout& r = *source.find(q.level);
    const solver::Board board = solver::board_from_pieces(r.pieces);
    solver::BandOptions options;
    options.shapes.assign(shapes.begin(), shapes.end());
    options.at_least = q.low;
    const auto play = solved.plays.find(q.level);
    const solver::BandResult band =
        solver::check_band(board, *r.candy_num, q.high, options,
                           play == solved.plays.end() ? std::span<const solver::Tap>()
                                                      : std::span<const solver::Tap>(play->second));
    answers[i].holds = band.valid && band.won_everywhere && band.at_least;
    const int touch = *r.touch;
    for (const solver::ReachClass& c : band.classes) {
      const bool above = *r.candy_num > 0 && c.play.empty();
      if (above && q.high >= touch)
        answers[i].outside.push_back(found_at(c, std::nullopt));
      else if (above)
        pending[i].push_back({i, c.shapes.front(), found_at(c, std::nullopt), touch});
      else if (!c.at_least)
        pending[i].push_back({i, c.shapes.front(), found_at(c, std::nullopt), q.low - 1});
    }
  });

  // The fewest taps at each class outside its range, so that a line can say what they are.
  std::vector<Pending> all;
  for (std::vector<Pending>& p : pending) all.insert(all.end(), p.begin(), p.end());
  std::vector<std::optional<int>> fewest(all.size());
  solver::for_each_index(all.size(), 0, [&](std::size_t k) {
    const Pending& p = all[k];
    const LevelLayout& r = *source.find(questions[p.question].level);
    solver::SolveOptions options;
    options.max_taps = p.max_taps;
    options.threads = 1;
    options.reach = p.reach;
    fewest[k] = solver::solve(solver::board_from_pieces(r.pieces), *r.candy_num, options).fewest;
  });
  for (std::size_t k = 0; k < all.size(); ++k) {
    all[k].where.fewest = fewest[k];
    answers[all[k].question].outside.push_back(all[k].where);
  }
  for (std::size_t i = 0; i < questions.size(); ++i)
    solved.under_shapes[questions[i]] = std::move(answers[i]);
}

}  // namespace

void judge_under_shapes(const RecordSource& source, SolvedLevels& solved) {
  answer(source, first_questions(source, solved), solved);
  answer(source, second_questions(source, solved), solved);
}

}  // namespace levels_tool
