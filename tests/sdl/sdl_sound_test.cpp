#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/sdl/sdl_sound.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

constexpr int kRate = 44100;

// A plain PCM WAV file: 16-bit stereo square wave of the given length.
void write_wav(const std::filesystem::path& path, double seconds) {
  const std::uint32_t frames = static_cast<std::uint32_t>(seconds * kRate);
  std::vector<std::int16_t> samples;
  for (std::uint32_t i = 0; i < frames; ++i) {
    std::int16_t v = (i / 50) % 2 ? 8000 : -8000;
    samples.push_back(v);
    samples.push_back(v);
  }
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::filesystem::create_directories(path.parent_path());
  std::ofstream o(path, std::ios::binary);
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  o.write("RIFF", 4);
  u32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);  // PCM
  u16(o, 2);
  u32(o, kRate);
  u32(o, kRate * 4);
  u16(o, 4);
  u16(o, 16);
  o.write("data", 4);
  u32(o, bytes);
  o.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// SDL's disk audio driver writes what the mixer plays to a file, at the pace of a sound card.
class DiskSound : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output().string().c_str(), 1);
    write_wav(dir.path() / "sound" / "woo.wav", 0.3);
    write_wav(dir.path() / "sound" / "music.wav", 0.1);
  }
  std::filesystem::path output() const { return dir.path() / "mixed.raw"; }

  // Audio frames (of 4 bytes) that were not silence.
  std::size_t sounding_frames() const {
    std::ifstream in(output(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::size_t n = 0;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
      if (bytes[i] || bytes[i + 1] || bytes[i + 2] || bytes[i + 3]) ++n;
    return n;
  }

  sdl_test::TempDir dir;
};

TEST_F(DiskSound, ASoundPlaysOnceAndStopAllSilencesIt) {
  std::size_t played = 0, stopped = 0;
  {
    sdl::SdlSound sound(sdl::AssetPaths(dir.path()));
    ASSERT_EQ(sound.driver(), "disk");
    sound.play("woo", 1, false);
    SDL_Delay(800);
  }
  played = sounding_frames();
  {
    sdl::SdlSound sound(sdl::AssetPaths(dir.path()));
    sound.play("woo", 1, false);
    sound.stop_all();
    SDL_Delay(500);
  }
  stopped = sounding_frames();
  // The whole 0.3 s sound (give or take a buffer), played once: not repeated in the 0.8 s.
  EXPECT_GT(played, kRate * 0.25);
  EXPECT_LT(played, kRate * 0.4);
  EXPECT_LT(stopped, played / 3);
}

TEST_F(DiskSound, ALoopKeepsPlayingPastItsEnd) {
  {
    sdl::SdlSound sound(sdl::AssetPaths(dir.path()));
    sound.play("music", 0, true);
    SDL_Delay(300);
    sound.play("music", 0, true);  // already playing: goes on
    SDL_Delay(300);
  }
  EXPECT_GT(sounding_frames(), kRate * 0.45);  // the 0.1 s tune, several times over
}

TEST(SoundFallback, NoSoundDeviceFallsBackToTheSilentDriver) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  sdl_test::TempDir dir;
  sdl::SdlSound sound(sdl::AssetPaths(dir.path()));
  EXPECT_TRUE(sound.open());
  EXPECT_EQ(sound.driver(), "dummy");
  sound.play("missing", 3, false);  // no file: silence, no crash
  sound.play("missing", 3, true);
  sound.stop_all();
}

}  // namespace
