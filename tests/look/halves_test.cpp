// Torn halves laid side by side in an item's view: each half's solid part (its shadow left out) is no wider than
// its share of the whole and centred in its picture, so that drawn at their points the two meet at the tear, neither
// overlapping the other nor leaving a gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "rooms/6-13/level13_layout.h"
#include "tests/look/look.h"

namespace {

constexpr double kUnit = 2;       // pixels a unit
constexpr uint8_t kSolid = 250;   // the alpha of the paper itself; its shadow and soft edges stay below

struct Span {
  double left = 1e9, right = -1e9;  // units
};

// The columns of a picture that hold a solid pixel.
Span solidColumns(const engine::Pixmap& p) {
  Span s;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3] >= kSolid) {
        s.left = std::min(s.left, x / kUnit);
        s.right = std::max(s.right, (x + 1) / kUnit);
      }
  return s;
}

TEST(LookHalves, TheTornPapersHalvesMeetAtTheTear) {
  struct Half {
    const char* file;
    room::Point at;
  };
  const Half halves[] = {{level13::kItemFiles[3], level13::kPaperLeftAt}, {level13::kItemFiles[4], level13::kPaperRightAt}};
  Span onScreen[2];
  for (int i = 0; i < 2; ++i) {
    std::optional<engine::Pixmap> p = look::readPicture(halves[i].file);
    ASSERT_TRUE(p) << halves[i].file << " is missing or cannot be read";
    const Span s = solidColumns(*p);
    EXPECT_LE(s.right - s.left, level13::kPaperHalfWidth) << halves[i].file;
    EXPECT_NEAR((s.left + s.right) / 2, p->width / kUnit / 2, .5) << halves[i].file << " is centred";
    onScreen[i] = {halves[i].at.x + s.left, halves[i].at.x + s.right};
  }
  EXPECT_NEAR(onScreen[0].right, onScreen[1].left, .5) << "the halves meet at the tear";
}

}  // namespace
