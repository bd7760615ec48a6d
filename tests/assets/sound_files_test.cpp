// The four sounds the game plays must exist as 16-bit mono PCM WAV files at 22050 Hz whose data
// chunk matches the file, with lengths that suit their use (the tap sound short, the music long
// enough to loop without tiring).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSoundDir = fs::path(TOFFELIX_ASSET_SOURCE_DIR) / "sound";

std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

struct SoundCase {
  const char* name;
  double min_seconds, max_seconds;
};

class SoundFile : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundFile, IsAValidWavOfTheRightLength) {
  const auto& c = GetParam();
  const fs::path file = kSoundDir / (std::string(c.name) + ".wav");
  ASSERT_TRUE(fs::exists(file)) << file;
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GE(b.size(), 44u);
  ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
  EXPECT_EQ(le32(b, 4), b.size() - 8);

  // Walk the chunks: fmt must come before data, and data must fit in the file.
  bool have_format = false;
  std::uint32_t data_bytes = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    const std::uint32_t size = le32(b, at + 4);
    ASSERT_LE(at + 8 + size, b.size()) << "chunk " << id << " runs past the end";
    if (id == "fmt ") {
      have_format = true;
      EXPECT_EQ(le16(b, at + 8), 1) << "PCM";
      EXPECT_EQ(le16(b, at + 10), 1) << "mono";
      EXPECT_EQ(le32(b, at + 12), 22050u);
      EXPECT_EQ(le16(b, at + 22), 16) << "bits per sample";
    } else if (id == "data") {
      ASSERT_TRUE(have_format) << "data before fmt";
      data_bytes = size;
    }
    at += 8 + size + (size & 1);
  }
  ASSERT_TRUE(have_format);
  ASSERT_GT(data_bytes, 0u);
  const double seconds = data_bytes / 2.0 / 22050.0;
  EXPECT_GE(seconds, c.min_seconds);
  EXPECT_LE(seconds, c.max_seconds);
}

INSTANTIATE_TEST_SUITE_P(GameSounds, SoundFile,
                         testing::Values(SoundCase{"woo", 0.05, 0.5},
                                         SoundCase{"applause", 1.5, 3.0},
                                         SoundCase{"fail", 0.6, 1.5},
                                         SoundCase{"music", 15.0, 25.0}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
