#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tools/levels/solver/band.h"
#include "tools/levels/solver/chain.h"
#include "tools/levels/solver/reach.h"
#include "tools/levels/solver/shapes.h"
#include "tools/levels/solver/solve.h"

namespace {

using solver::Board;
using solver::Reach;

// A chain played the slow way, pixel by pixel and frame by frame in the runtime's order: step
// (a candy past the bounds goes), motion (every candy 10 pixels on), contacts (the candies that
// stood at the phase's start, oldest first, each meeting the holder within its size's reach at
// that moment). Nothing here knows when a candy will arrive; it only looks where candies stand.
solver::TapResult slow_tap(Board& board, int column, int row, const Reach& reach) {
  struct Candy {
    int x, y, dx, dy;
    bool alive = true;
  };
  solver::TapResult out;
  const int tapped = solver::cell_of(column, row);
  const int s = board.size[static_cast<std::size_t>(tapped)];
  if (s == 0) return out;
  out.accepted = true;
  out.points = solver::kTapPoints;
  std::vector<Candy> candies;
  auto burst = [&](int cell) {
    ++out.bursts;
    int x = solver::kColumnX[static_cast<std::size_t>(solver::column_of(cell))];
    int y = solver::kRowY[static_cast<std::size_t>(solver::row_of(cell))];
    // Right, up, left, down.
    for (auto [dx, dy] : {std::pair{1, 0}, {0, -1}, {-1, 0}, {0, 1}}) candies.push_back({x, y, dx, dy});
  };
  board.size[static_cast<std::size_t>(tapped)] = static_cast<std::uint8_t>(s - 1);
  if (s == 1) burst(tapped);
  int last = 0;
  for (int frame = 0;; ++frame) {
    bool any = false;
    for (Candy& c : candies) {
      if (!c.alive) continue;
      if (c.x < -solver::kLeftTopMargin || c.y < -solver::kLeftTopMargin ||
          c.x > solver::kRoomWidth + solver::kRightBottomMargin ||
          c.y > solver::kRoomHeight + solver::kRightBottomMargin) {
        c.alive = false;
        last = frame;
      } else {
        any = true;
      }
    }
    if (!any) break;
    for (Candy& c : candies)
      if (c.alive) c.x += 10 * c.dx, c.y += 10 * c.dy;
    const std::size_t standing = candies.size();
    for (std::size_t i = 0; i < standing; ++i) {
      if (!candies[i].alive) continue;
      for (int cell = 0; cell < solver::kCells; ++cell) {
        int size = board.size[static_cast<std::size_t>(cell)];
        if (size == 0) continue;
        int t = reach.of(size);
        int hx = solver::kColumnX[static_cast<std::size_t>(solver::column_of(cell))];
        int hy = solver::kRowY[static_cast<std::size_t>(solver::row_of(cell))];
        if (std::abs(candies[i].x - hx) >= t || std::abs(candies[i].y - hy) >= t) continue;
        candies[i].alive = false;
        last = frame;
        ++out.hits;
        out.points += solver::kHitPoints;
        if (size != 2) ++out.combo_hits;
        out.hit_cells |= std::uint64_t{1} << cell;
        board.size[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(size - 1);
        if (size == 1) burst(cell);
        break;
      }
    }
  }
  out.frames = last + 1;
  return out;
}

// The chain model and the slow play agree on every tap of random plays on random boards, under
// every shape of the set: per-size reaches included, where a holder made smaller changes its
// reach while candies are on their way to it.
TEST(SizeReach, ChainModelAgreesWithAPixelByPixelPlay) {
  std::mt19937 rng(20261230);
  std::vector<Reach> shapes(solver::collision_shapes().begin(), solver::collision_shapes().end());
  // Reaches far apart, where a holder made smaller takes in candies that were well short of it.
  for (Reach r : {Reach(6, 6, 6, 6), Reach(6, 89, 6, 89), Reach(80, 10, 10, 10),
                  Reach(10, 80, 10, 80), Reach(70, 20, 70, 20), Reach(85, 85, 85, 6)})
    shapes.push_back(r);
  int refiled_boards = 0;
  for (int round = 0; round < 3000; ++round) {
    Board start;
    const int first_row = static_cast<int>(rng() % 2);
    for (int r = first_row; r < first_row + 6; ++r)
      for (int c = 0; c < solver::kColumns; ++c)
        if (rng() % 5 != 0)
          start.size[static_cast<std::size_t>(solver::cell_of(c, r))] =
              static_cast<std::uint8_t>(1 + rng() % 4);
    const Reach& reach = shapes[static_cast<std::size_t>(round) % shapes.size()];
    Board fast = start, slow = start;
    for (int tap = 0; tap < 8 && fast.holders() > 0; ++tap) {
      int cell = static_cast<int>(rng() % solver::kCells);
      while (fast.size[static_cast<std::size_t>(cell)] == 0) cell = (cell + 1) % solver::kCells;
      const int c = solver::column_of(cell), r = solver::row_of(cell);
      solver::TapResult a = solver::play_tap(fast, c, r, reach);
      solver::TapResult b = slow_tap(slow, c, r, reach);
      const std::string where = "round " + std::to_string(round) + " reach " + reach.text() +
                                " tap " + std::to_string(tap);
      ASSERT_EQ(fast, slow) << where;
      EXPECT_EQ(a.bursts, b.bursts) << where;
      EXPECT_EQ(a.hits, b.hits) << where;
      EXPECT_EQ(a.points, b.points) << where;
      EXPECT_EQ(a.combo_hits, b.combo_hits) << where;
      EXPECT_EQ(a.hit_cells, b.hit_cells) << where;
      EXPECT_EQ(a.frames, b.frames) << where;
    }
    if (!reach.uniform()) ++refiled_boards;
  }
  EXPECT_GT(refiled_boards, 0);
}

// A medium_obj met by one candy becomes a little_obj with a much wider reach: a second candy on
// its way may then be inside that reach already, and meets it in that very contact phase when it
// is the younger one, in the next when it is the older one. Boards where candies come to one
// medium from two sides, every little one tapped; the slow play is the judge.
TEST(SizeReach, AWiderReachAfterAHitIsMetAsTheRuntimeWouldMeetIt) {
  const Reach widening(60, 20, 20, 20);
  for (const char* grid : {"2.1.2/...../..2../1.1.1", ".1.1./1.2.1/.1.1.", "12121/21212/12121"}) {
    Board fast = solver::parse_grid(grid, 2).value();
    for (int cell = 0; cell < solver::kCells; ++cell) {
      if (fast.size[static_cast<std::size_t>(cell)] != 1) continue;
      Board f = fast, s = fast;
      solver::TapResult a =
          solver::play_tap(f, solver::column_of(cell), solver::row_of(cell), widening);
      solver::TapResult b = slow_tap(s, solver::column_of(cell), solver::row_of(cell), widening);
      EXPECT_EQ(f, s) << grid << " cell " << cell;
      EXPECT_EQ(a.frames, b.frames) << grid << " cell " << cell;
    }
  }
}

TEST(SizeReach, ParseReachTakesOneOrFourValidReaches) {
  struct Case {
    const char* text;
    bool ok;
    Reach reach;
  };
  const std::vector<Case> cases = {
      {"40", true, Reach(40)},
      {"30,38,46,54", true, Reach(30, 38, 46, 54)},
      {"6,89,6,89", true, Reach(6, 89, 6, 89)},
      {"6", true, Reach(6)},
      {"92", true, Reach(92)},
      {"5", false, {}},
      {"93", false, {}},
      {"30,40", false, {}},
      {"30,40,50", false, {}},
      {"30,40,50,60,70", false, {}},
      {"30,,40,50", false, {}},
      {"30,40,50,", false, {}},
      {"", false, {}},
      {"x", false, {}},
      {"40 ", false, {}},
      {"-40", false, {}},
      {"6,92,40,40", false, {}},  // 86 apart: the model plays one holder at a time no more
      {"99999999999999", false, {}},
  };
  for (const Case& c : cases) {
    std::string why;
    auto r = solver::parse_reach(c.text, &why);
    EXPECT_EQ(r.has_value(), c.ok) << c.text;
    if (r && c.ok) {
      EXPECT_EQ(*r, c.reach) << c.text;
    }
    if (!c.ok) {
      EXPECT_FALSE(why.empty()) << c.text;
    }
  }
  EXPECT_EQ(Reach(30, 38, 46, 54).text(), "30,38,46,54");
  EXPECT_EQ(Reach(40).text(), "40");
}

TEST(SizeReach, TheNamedSetHoldsEveryUniformReachAndTheSixPerSizeShapes) {
  std::span<const Reach> shapes = solver::collision_shapes();
  ASSERT_EQ(shapes.size(), 56u);
  for (int t = 18; t <= 67; ++t) EXPECT_EQ(shapes[static_cast<std::size_t>(t - 18)], Reach(t));
  const std::vector<Reach> per_size = {Reach(30, 38, 46, 54), Reach(54, 46, 38, 30),
                                       Reach(18, 30, 46, 67), Reach(67, 46, 30, 18),
                                       Reach(18, 67, 18, 67), Reach(67, 18, 67, 18)};
  for (std::size_t i = 0; i < per_size.size(); ++i) EXPECT_EQ(shapes[50 + i], per_size[i]);
  for (const Reach& r : shapes) EXPECT_TRUE(solver::valid_reach(r)) << r.text();
}

// Over the set, uniform reaches that play alike on a board make one class; each per-size shape
// stands alone; a level is won everywhere only when every class is.
TEST(SizeReach, ShapeClassesJoinOnlyNeighbouringUniformReachesThatPlayAlike) {
  Board b = solver::parse_grid("..1../..1..", 4).value();  // 97 pixels apart: one class a 10
  std::vector<Reach> set(solver::collision_shapes().begin(), solver::collision_shapes().end());
  auto classes = solver::shape_classes(b, set);
  std::size_t uniform = 0, alone = 0, shapes_seen = 0;
  for (const auto& c : classes) {
    shapes_seen += c.size();
    if (c.front().uniform()) {
      ++uniform;
      for (std::size_t i = 1; i < c.size(); ++i)
        EXPECT_EQ(c[i].of(1), c[i - 1].of(1) + 1);
    } else {
      ++alone;
      EXPECT_EQ(c.size(), 1u);
    }
  }
  EXPECT_EQ(shapes_seen, set.size());
  EXPECT_EQ(alone, 6u);
  EXPECT_EQ(uniform, 5u);  // (97 - T) / 10 falls at T = 28, 38, 48 and 58
  EXPECT_TRUE(solver::shape_classes(b, std::vector<Reach>{Reach(5)}).empty());

  solver::BandOptions options;
  options.shapes = set;
  solver::BandResult r = solver::check_band(b, 2, 1, options);
  EXPECT_TRUE(r.valid);
  EXPECT_TRUE(r.won_everywhere);
  EXPECT_EQ(r.classes.size(), classes.size());
  EXPECT_EQ(r.classes.back().text(), "67,18,67,18");
  EXPECT_EQ(r.classes.front().text(), "18-27");
}

}  // namespace
