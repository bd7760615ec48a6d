// Every sprite of the catalogue must have one SVG per frame, drawn at the catalogue's size, and
// every SVG must belong to a catalogue frame: a missing or mis-sized picture would otherwise only
// show up as a blank or stretched sprite in the running game. The pictures must also stay within
// what the SVG loader of SDL2_image renders: no text, and only user-space gradients.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/art/sprites.h"

namespace {

namespace fs = std::filesystem;

const fs::path kArtDir = fs::path(TOFFELIX_ASSET_SOURCE_DIR) / "art";

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The value of one attribute of the root <svg> element, if it has it.
std::optional<std::string> root_attribute(const std::string& svg, const std::string& name) {
  const auto open = svg.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  const auto close = svg.find('>', open);
  const std::string tag = svg.substr(open, close - open);
  const std::regex attribute("\\s" + name + "=\"([^\"]*)\"");
  std::smatch match;
  if (!std::regex_search(tag, match, attribute)) return std::nullopt;
  return match[1].str();
}

std::string frame_file(std::string_view sprite, int frame) {
  return std::string(sprite) + "_" + std::to_string(frame) + ".svg";
}

TEST(ArtCatalogue, EveryFrameHasAnSvgOfTheCatalogueSize) {
  for (const auto& sprite : game::sprites().all()) {
    for (int frame = 0; frame < sprite.frames; ++frame) {
      const fs::path file = kArtDir / frame_file(sprite.name, frame);
      SCOPED_TRACE(file.filename().string());
      ASSERT_TRUE(fs::exists(file));
      const std::string svg = read_text(file);
      const std::string w = std::to_string(sprite.width), h = std::to_string(sprite.height);
      EXPECT_EQ(root_attribute(svg, "width"), w);
      EXPECT_EQ(root_attribute(svg, "height"), h);
      EXPECT_EQ(root_attribute(svg, "viewBox"), "0 0 " + w + " " + h);
    }
  }
}

TEST(ArtCatalogue, EverySvgBelongsToACatalogueFrame) {
  std::set<std::string> expected;
  for (const auto& sprite : game::sprites().all())
    for (int frame = 0; frame < sprite.frames; ++frame)
      expected.insert(frame_file(sprite.name, frame));
  int seen = 0;
  for (const auto& entry : fs::directory_iterator(kArtDir)) {
    if (entry.path().extension() != ".svg") continue;
    ++seen;
    EXPECT_TRUE(expected.contains(entry.path().filename().string()))
        << entry.path().filename() << " is no frame of any catalogue sprite";
  }
  EXPECT_EQ(seen, static_cast<int>(expected.size()));
}

TEST(ArtCatalogue, PicturesUseOnlyWhatTheSvgLoaderRenders) {
  const std::regex gradient("<(linear|radial)Gradient\\b[^>]*>");
  for (const auto& entry : fs::directory_iterator(kArtDir)) {
    if (entry.path().extension() != ".svg") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string svg = read_text(entry.path());
    EXPECT_EQ(svg.find("<text"), std::string::npos) << "text is not rendered; draw words in code";
    EXPECT_EQ(svg.find("<filter"), std::string::npos);
    for (std::sregex_iterator it(svg.begin(), svg.end(), gradient), end; it != end; ++it)
      EXPECT_NE(it->str().find("gradientUnits=\"userSpaceOnUse\""), std::string::npos)
          << "bounding-box gradients come out flat: " << it->str();
  }
}

}  // namespace
