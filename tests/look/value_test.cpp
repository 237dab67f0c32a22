// Value and colour of every painted wall and close-up. The area below the top bar, shrunk to 24 x 12, must have a
// mean luminance of 95 to 135 and a mean HSL saturation of 28 to 45 % on a wall (the target wall: 117 and 37 %),
// and no close-up may be darker than 80; a room whose layout says its place is dark by its story may go down to 80.
// Prints each room's figures, the before and after of a repaint.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/look/look.h"

namespace {

using look::kWallLuminance;
using look::kWallSaturation;
constexpr double kCloseupLuminance = 80;

// A wall's lowest mean luminance: the look's, or the darker one its layout gives with a reason.
double lowestWallLuminance(const room::DarkByStory* dark) {
  if (!dark) return kWallLuminance[0];
  EXPECT_TRUE(dark->why && *dark->why) << "a room dark by its story says why";
  EXPECT_GE(dark->lowest, room::DarkByStory::kDarkest) << "no story is darker than 80";
  return std::max(dark->lowest, room::DarkByStory::kDarkest);
}

TEST(LookValue, ARoomDarkByItsStoryMayGoDownTo80) {
  constexpr room::DarkByStory kCellar{.lowest = 80, .why = "a cellar lit by one candle"};
  constexpr room::DarkByStory kTooDark{.lowest = 60, .why = "a cave"};
  constexpr room::DarkByStory kNoReason{.lowest = 85};
  EXPECT_EQ(lowestWallLuminance(nullptr), 95);
  EXPECT_EQ(lowestWallLuminance(&kCellar), 80);
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(&failures);
    EXPECT_EQ(lowestWallLuminance(&kTooDark), 80);  // held at 80, and the layout is told
    EXPECT_EQ(lowestWallLuminance(&kNoReason), 85);
  }
  EXPECT_EQ(failures.size(), 2);
}

TEST(LookValue, WallsAndCloseupsStandInTheTargetsRange) {
  look::KnownFailures known("value.txt");
  int measured = 0;
  for (const look::RoomWalls& room : look::rooms()) {
    auto judge = [&](const std::string& file, bool wall) {
      std::optional<engine::Pixmap> p = look::readPicture(file);
      ASSERT_TRUE(p) << file << " is missing or cannot be read";
      look::Tone t = look::tone(*p);
      std::printf("%-8s %-6s %-52s luminance %5.1f  saturation %4.1f %%\n", room.name, wall ? "wall" : "close",
                  file.c_str(), t.luminance, t.saturation);
      ++measured;
      if (wall) {
        bool lit = lowestWallLuminance(room.dark) <= t.luminance && t.luminance <= kWallLuminance[1];
        bool coloured = kWallSaturation[0] <= t.saturation && t.saturation <= kWallSaturation[1];
        std::string a = known.check(file, "luminance", t.luminance, lit);
        std::string b = known.check(file, "saturation", t.saturation, coloured);
        EXPECT_TRUE(a.empty()) << room.name << ": " << a;
        EXPECT_TRUE(b.empty()) << room.name << ": " << b;
      } else {
        std::string a = known.check(file, "luminance", t.luminance, t.luminance >= kCloseupLuminance);
        EXPECT_TRUE(a.empty()) << room.name << ": " << a;
      }
    };
    for (const char* wall : room.walls) judge(wall, true);
    for (const std::string& closeup : look::closeups(room)) judge(closeup, false);
  }
  for (const std::string& stale : known.unmeasured()) ADD_FAILURE() << stale;
  EXPECT_GT(measured, 0);
}

}  // namespace
