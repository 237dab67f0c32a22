/*
 * Checks the command line parser and the choice of the data folder. A parse gives either options
 * or an error, and a room or language that was not asked for stays unset instead of taking a
 * default number. Good input is compared field by field, while bad input only has to yield no
 * options and a one-line message.
 */
#include "desktop/options.h"

#include <gtest/gtest.h>

using desktop::parseOptions;

TEST(Options, GoodValues) {
  auto parsed = parseOptions({});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->width, 960);
  EXPECT_EQ(parsed.options->height, 640);
  EXPECT_FALSE(parsed.options->room);
  EXPECT_FALSE(parsed.options->language);

  parsed = parseOptions(
      {"--room", "7", "--language", "tw", "--size", "1280x720", "--fullscreen", "--data-dir", "/tmp/lk", "--verbose"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const desktop::Options& o = *parsed.options;
  EXPECT_EQ(o.room, 7);
  EXPECT_EQ(o.language, 2);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  EXPECT_TRUE(o.fullscreen && o.verbose);
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/lk"));

  // Here -1 stands for an option that was not given, through value_or below. Rooms 0 and 49 are
  // the ends of the normal range; 999 is accepted besides, though 50 is refused.
  struct Case {
    std::vector<std::string> args;
    int room;
    int language;
  } cases[] = {{{"--room=999"}, 999, -1},  {{"--room", "0"}, 0, -1},      {{"--room", "49"}, 49, -1},
               {{"--language=en"}, -1, 0}, {{"--language", "jp"}, -1, 1}, {{"--language", "cn"}, -1, 3}};
  for (const Case& c : cases) {
    parsed = parseOptions(c.args);
    ASSERT_TRUE(parsed.options) << c.args[0] << ": " << parsed.error;
    EXPECT_EQ(parsed.options->room.value_or(-1), c.room) << c.args[0];
    EXPECT_EQ(parsed.options->language.value_or(-1), c.language) << c.args[0];
  }
  EXPECT_TRUE(parseOptions({"--help"}).options->help);
  EXPECT_TRUE(parseOptions({"--version"}).options->version);
}

TEST(Options, BadValuesGiveOneLine) {
  // Numbers must be used up to the last character, so "7a" and "960x640x2" fail. Language names
  // are case sensitive, and a plain switch such as --verbose takes no value.
  std::vector<std::vector<std::string>> cases = {
      {"--room", "50"},
      {"--room", "-1"},
      {"--room", "7a"},
      {"--room"},
      {"--language", "fr"},
      {"--language", "EN"},
      {"--size", "960"},
      {"--size", "0x640"},
      {"--size", "960x640x2"},
      {"--size", "x640"},
      {"--size", "99999x640"},
      {"--data-dir", ""},
      {"--bogus"},
      {"room"},
      {"--verbose=1"},
      {"-v"},
  };
  for (const auto& args : cases) {
    auto parsed = parseOptions(args);
    EXPECT_FALSE(parsed.options) << args[0];
    EXPECT_FALSE(parsed.error.empty());
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
  }
}

TEST(Options, DataFolder) {
  using desktop::defaultDataDir;
  EXPECT_EQ(defaultDataDir("/data", "/home/p"), std::filesystem::path("/data/latchkey"));
  // A relative first folder is ignored just like a null one, and the path is built from the home
  // folder instead. With neither, the result is empty.
  EXPECT_EQ(defaultDataDir("relative", "/home/p"), std::filesystem::path("/home/p/.local/share/latchkey"));
  EXPECT_EQ(defaultDataDir(nullptr, "/home/p"), std::filesystem::path("/home/p/.local/share/latchkey"));
  EXPECT_TRUE(defaultDataDir(nullptr, nullptr).empty());
}
