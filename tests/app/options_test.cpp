// The game's command line.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(Options, ReadsEveryOption) {
  app::Options o;
  std::string error;
  ASSERT_TRUE(app::parse_options({"--headless", "--script", "s.txt", "--frames", "120", "--seed",
                                  "42", "--data-dir", "d", "--system", "ios", "--room", "room7",
                                  "--level", "57", "--screenshot", "x.png", "--network", "on"},
                                 o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script_file, "s.txt");
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.data_dir, "d");
  EXPECT_EQ(o.system, rt::PhoneSystem::ios);
  EXPECT_EQ(o.room, "room7");
  EXPECT_EQ(o.level, 57);
  EXPECT_EQ(o.screenshot, "x.png");
  EXPECT_TRUE(o.network);
}

TEST(Options, ADesktopHasNoNetworkUnlessToldSo) {
  for (const auto& [args, network] :
       std::vector<std::pair<std::vector<std::string>, bool>>{
           {{}, false}, {{"--network", "off"}, false}, {{"--network", "on"}, true}}) {
    app::Options o;
    std::string error;
    ASSERT_TRUE(app::parse_options(args, o, error)) << error;
    EXPECT_EQ(o.network, network) << args.size();
  }
}

TEST(Options, ALevelAloneStartsInTheGameRoom) {
  app::Options o;
  std::string error;
  ASSERT_TRUE(app::parse_options({"--level", "4"}, o, error));
  EXPECT_EQ(o.room, "room0");
}

TEST(Options, BadInputIsRefusedWithAReason) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},          {"--frames", "-1"},    {"--frames", "12x"},
      {"--level", "0"},      {"--level", "602"},    {"--level", "99999999999999"},
      {"--seed", "-3"},      {"--system", "amiga"}, {"--bogus"},
      {"--script"},          {"--room"},            {"--seed", ""},
      {"--network"},         {"--network", "yes"},  {"--network", "ON"}};
  for (const auto& args : cases) {
    app::Options o;
    std::string error;
    EXPECT_FALSE(app::parse_options(args, o, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
