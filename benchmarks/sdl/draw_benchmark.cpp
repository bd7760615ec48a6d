// One frame of a busy game room drawn by the SDL front end's software renderer at 480 x 800:
// what a headless screenshot costs, and the floor for a window without a GPU.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "benchmarks/sdl/busy_room.h"
#include "game/art/sprites.h"
#include "headless/session.h"
#include "platform/sdl/headless_renderer.h"

namespace {

const std::filesystem::path& stand_in_art() {
  static const std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / "toffelix-bench-art";
    bench::write_stand_in_art(f);
    return f;
  }();
  return folder;
}

void BM_BusyRoomFrame(benchmark::State& state) {
  sdl::HeadlessRenderer renderer(game::sprites(), sdl::AssetPaths(stand_in_art()));
  rt::World world(game::sprites(), 1);
  bench::BusyRoom room(world, &renderer.canvas());
  world.step_frame(renderer.canvas());  // loads the pictures and renders the texts once
  for (auto _ : state) {
    world.step_frame(renderer.canvas());
    benchmark::DoNotOptimize(renderer.pixel(240, 400));
  }
}
BENCHMARK(BM_BusyRoomFrame)->Unit(benchmark::kMillisecond);

// The same frame with nothing drawn: the runtime's own share of the frame above.
void BM_BusyRoomStepOnly(benchmark::State& state) {
  rt::World world(game::sprites(), 1);
  bench::BusyRoom room(world, nullptr);
  for (auto _ : state) world.step_frame();
}
BENCHMARK(BM_BusyRoomStepOnly)->Unit(benchmark::kMicrosecond);

// The real game room with the built art: level 57, a few frames into the chain that one tap on a
// small holder starts, with sweets in flight and smoke bursts. The chain runs on, so the room is
// played again from the start (outside the timing) every 30 frames to keep every timed frame
// among the busy ones.
class ChainInFlight {
 public:
  static constexpr int kBusyFrames = 30;
  explicit ChainInFlight(rt::Canvas* canvas) {
    headless::SessionOptions o = headless::SessionOptions::at_level(57);
    o.seed = 1;
    session_ = std::make_unique<headless::Session>(o);
    session_->draw_into(canvas);
    session_->start();
    session_->frames(5);
    session_->tap(147, 413);
    session_->frames(8);
  }
  headless::Session& session() { return *session_; }

 private:
  std::unique_ptr<headless::Session> session_;
};

void run_chain_frames(benchmark::State& state, rt::Canvas* canvas) {
  auto room = std::make_unique<ChainInFlight>(canvas);
  int frames = 0;
  for (auto _ : state) {
    if (frames == ChainInFlight::kBusyFrames) {
      state.PauseTiming();
      room = std::make_unique<ChainInFlight>(canvas);
      frames = 0;
      state.ResumeTiming();
    }
    room->session().frames(1);
    ++frames;
  }
}

void BM_GameRoomChainFrame(benchmark::State& state) {
  sdl::HeadlessRenderer renderer(game::sprites());
  run_chain_frames(state, &renderer.canvas());
  benchmark::DoNotOptimize(renderer.pixel(240, 400));
}
BENCHMARK(BM_GameRoomChainFrame)->Unit(benchmark::kMillisecond);

void BM_GameRoomChainStepOnly(benchmark::State& state) { run_chain_frames(state, nullptr); }
BENCHMARK(BM_GameRoomChainStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
