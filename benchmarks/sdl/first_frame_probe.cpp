// A measuring aid, loaded with LD_PRELOAD into the real game: it lets the first
// SDL_RenderPresent happen, then ends the process at once. Timing the whole process then times
// the start-up to the first frame on screen, without the frame pacing and the shutdown that a
// `--frames 1` run adds after it:
//
//   hyperfine -N 'env LD_PRELOAD=build/default/benchmarks/sdl/libtoffelix_first_frame_probe.so
//                 build/default/app/toffelix'
//
// Set TOFFELIX_PROBE_LOG=1 to have it print the milliseconds from its loading to that frame.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

struct SDL_Renderer;

namespace {

const auto loaded = std::chrono::steady_clock::now();

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  if (real) real(renderer);
  if (std::getenv("TOFFELIX_PROBE_LOG")) {
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - loaded;
    std::fprintf(stderr, "first frame presented %.1f ms after start\n", ms.count());
  }
  std::fflush(nullptr);
  _exit(0);
}
