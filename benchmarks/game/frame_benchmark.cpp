// One frame of the game room with a full board: 30 holders and about 40 candies in flight.
#include <benchmark/benchmark.h>

#include "game/board/candy.h"
#include "game/board/holders.h"
#include "headless/session.h"
#include "levels/level_layout.h"

namespace {

// Thirty of the biggest holders on rows 1-6, and forty candies flying between them, off the
// holders' lines, so that they stay in the air for the frames measured (each is still tested
// against every holder in every frame).
void lay_busy_board(headless::Session& s) {
  rt::World& w = s.world();
  w.restart_room();  // a clean room: leaving it runs no destruction (so no burst)
  for (int c = 0; c < 5; ++c)
    for (int r = 1; r <= 6; ++r)
      w.create(game::verybig_obj(), levels::kColumnX[c], levels::kRowY[r]);
  for (int k = 0; k < 40; ++k) {
    const bool across = k % 2 == 0;  // along the gaps between rows, or between columns
    const double x = across ? 240 + (k % 8) * 5 : 100 + (k % 4) * 95;
    const double y = across ? 170 + (k % 5) * 97 : 400 + (k % 8) * 5;
    rt::Instance& candy = w.create(game::obj_candy(), x, y);
    candy.speed = 5;
    candy.direction = across ? (k % 4 == 0 ? 0.0 : 180.0) : (k % 4 == 1 ? 90.0 : 270.0);
  }
  s.global().candy_num = 99;
  s.global().touch = 99;
}

void BM_FrameOfABusyBoard(benchmark::State& state) {
  headless::Session session(headless::SessionOptions::at_level(602));  // an empty board
  session.start();
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % 40 == 0) {
      state.PauseTiming();
      lay_busy_board(session);
      state.ResumeTiming();
    }
    session.world().step_frame();
  }
}
BENCHMARK(BM_FrameOfABusyBoard);

}  // namespace

BENCHMARK_MAIN();
