// One frame of a busy game room drawn by the SDL front end's software renderer at 480 x 800:
// what a headless screenshot costs, and the floor for a window without a GPU.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "benchmarks/sdl/busy_room.h"
#include "game/art/sprites.h"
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

}  // namespace

BENCHMARK_MAIN();
