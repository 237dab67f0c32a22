// An item's view shows its picture in a 180 x 180 box inside the panel's frame: a picture that paints up to its own
// edge (a blade's tip, a beam, a glint, a box's foot) is cut there in a hard straight line. Every such picture keeps
// its opaque pixels off its outermost row and column, all round.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "tests/look/look.h"

namespace {

constexpr uint8_t kOpaque = 128;

// The opaque pixels on a picture's outermost ring.
int cutAtTheEdge(const engine::Pixmap& p) {
  int n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      if (x != 0 && y != 0 && x != p.width - 1 && y != p.height - 1) continue;
      n += p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3] >= kOpaque;
    }
  return n;
}

TEST(LookWholeItems, NoItemPictureIsCutAtItsBoxEdge) {
  std::set<std::string> seen;  // rooms may share a folder
  int checked = 0;
  for (const look::RoomWalls& room : look::rooms()) {
    for (const std::string& file : look::boxPictures(room)) {
      if (!seen.insert(file).second) continue;
      std::optional<engine::Pixmap> p = look::readPicture(file);
      ASSERT_TRUE(p) << file;
      const int cut = cutAtTheEdge(*p);
      EXPECT_EQ(cut, 0) << room.name << ": " << file << " paints " << cut << " pixels on its edge";
      ++checked;
    }
  }
  std::printf("%d item pictures checked\n", checked);
  EXPECT_GT(checked, 200);
}

}  // namespace
