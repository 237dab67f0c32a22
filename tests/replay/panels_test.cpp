// A label against its panel: inside, across one edge by so many units in any window, and the list of crossings
// known today.
#include "tests/replay/panels.h"

#include <gtest/gtest.h>

namespace {

using replay::Bounds;

constexpr text_panels::Panel kPanel{"hint panel", 38, 442, 70, 276};

TEST(LabelPanels, MeasureHowFarALabelReachesOutOfItsPanel) {
  struct Case {
    const char* what;
    float width, height;  // the window
    Bounds label;         // engine space, y up
    float units;
  } cases[] = {
      {"inside", 960, 640, {100, 800, 200, 240}, 0},
      {"a half pixel over the left edge", 960, 640, {75.5f, 800, 200, 240}, 0},
      {"across the right edge", 960, 640, {61, 899, 200, 240}, 7.5f},
      {"below the field", 960, 640, {100, 800, 80, 110}, 4},
      {"across the right edge in a window half the size", 480, 320, {30.5f, 449.5f, 100, 120}, 7.5f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(replay::unitsOutside(c.label, kPanel, c.width, c.height), c.units) << c.what;
}

TEST(LabelPanels, KnownCrossingsAreReadByLanguagePanelAndText) {
  std::set<std::string> known =
      replay::knownCrossings("# a note\nen hint-panel 7.5 Two  spaces stay.\n\njp word-bar 1 X\n");
  EXPECT_EQ(known, (std::set<std::string>{"en hint-panel Two  spaces stay.", "jp word-bar X"}));
  EXPECT_TRUE(known.count(replay::crossing("en", "hint panel", "Two  spaces stay.")));
}

}  // namespace
