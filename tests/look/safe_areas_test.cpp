// Nothing the painter draws as a prop or clue on a wall or close-up lies under what the game draws over it: the top
// bar and its tab, the back button, the corner badges and the room's arrows. A box counts as under a cover when more
// than a few square units of it fall on the cover's opaque pixels (a shared edge does not count).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "art/screens/shared/safe_areas_layout.h"
#include "tests/look/look.h"

namespace {

namespace safe = art::safe_areas;
constexpr int kWidth = 960, kHeight = 640;  // pixels of a full-screen picture
constexpr double kSliver = 4;               // square units of overlap that still count as clear

// Where one cover's opaque pixels fall on a full-screen picture.
struct Cover {
  std::string name;
  std::vector<bool> opaque = std::vector<bool>(kWidth * kHeight);
};

Cover cover(const std::string& name, const char* file, double x, double y, bool mirrored) {
  Cover c{name};
  std::optional<engine::Pixmap> p = look::readPicture(file);
  EXPECT_TRUE(p) << file << " is missing";
  if (!p) return c;
  for (int py = 0; py < p->height; ++py)
    for (int px = 0; px < p->width; ++px) {
      if (p->rgba[(static_cast<size_t>(py) * p->width + px) * 4 + 3] < 128) continue;
      int sx = static_cast<int>(x * 2) + (mirrored ? p->width - 1 - px : px), sy = static_cast<int>(y * 2) + py;
      if (0 <= sx && sx < kWidth && 0 <= sy && sy < kHeight) c.opaque[sy * kWidth + sx] = true;
    }
  return c;
}

// Square units of the box that lie on the cover.
double overlap(const Cover& c, const look::Drawn& d) {
  int x1 = std::max(0, static_cast<int>(d.x * 2)), x2 = std::min(kWidth, static_cast<int>((d.x + d.w) * 2));
  int y1 = std::max(0, static_cast<int>(d.y * 2)), y2 = std::min(kHeight, static_cast<int>((d.y + d.h) * 2));
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += c.opaque[y * kWidth + x];
  return n / 4.0;
}

std::string where(const look::Drawn& d, const std::string& under) {
  std::ostringstream s;
  std::string model = d.model;
  std::replace(model.begin(), model.end(), ' ', '-');
  s << model << "@" << static_cast<int>(d.x) << "," << static_cast<int>(d.y) << "-under-" << under;
  return s.str();
}

TEST(LookSafeAreas, PropsStandClearOfTheBarArrowsBackButtonAndBadges) {
  look::KnownFailures known("safe_areas.txt");
  std::vector<Cover> onWalls, onCloseups;
  const char* names[] = {"top-bar", "pause", "hint", "back", "left-badge", "right-badge"};
  for (size_t i = 0; i < std::size(safe::kOverlays); ++i) {
    const safe::Overlay& o = safe::kOverlays[i];
    if (o.onWalls) onWalls.push_back(cover(names[i], o.file, o.x, o.y, false));
    if (o.onCloseups) onCloseups.push_back(cover(names[i], o.file, o.x, o.y, false));
  }
  int checked = 0;
  for (const look::RoomWalls& room : look::rooms()) {
    std::vector<Cover> wallCovers = onWalls;
    if (room.leftArrow) {
      wallCovers.push_back(cover("left-arrow", room.leftArrow, safe::kLeftArrowX, safe::kArrowY, false));
      wallCovers.push_back(room.rightArrow
                               ? cover("right-arrow", room.rightArrow, safe::kRightArrowX, safe::kArrowY, false)
                               : cover("right-arrow", room.leftArrow, safe::kMirroredArrowX, safe::kArrowY, true));
    }
    std::vector<std::string> closeups = look::closeups(room);
    std::vector<look::Drawn> drawn = look::drawnProps(room);
    EXPECT_FALSE(drawn.empty()) << room.name << ": the painter recorded no props for group " << room.group;
    int under = 0;
    for (const look::Drawn& d : drawn) {
      bool wall = std::find(room.walls.begin(), room.walls.end(), d.picture) != room.walls.end();
      bool closeup = std::find(closeups.begin(), closeups.end(), d.picture) != closeups.end();
      if ((!wall && !closeup) || d.model == "key light") continue;  // a pool of light is not a prop
      for (const Cover& c : wall ? wallCovers : onCloseups) {
        // A rug is the ground, as the boards are: the corner badges stand over its near corners as over the floor,
        // and nothing of a puzzle lies there. The bar, the arrows and the back button still count.
        if (d.model.rfind("rug ", 0) == 0 && c.name.find("badge") != std::string::npos) continue;
        double area = overlap(c, d);
        bool clear = area <= kSliver;
        if (!clear) {
          std::printf("%-8s %-52s %s %.0f\n", room.name, d.picture.c_str(), where(d, c.name).c_str(), area);
          ++under;
        }
        std::string says = known.check(d.picture, where(d, c.name), area, clear);
        EXPECT_TRUE(says.empty()) << room.name << ": " << says;
        ++checked;
      }
    }
    std::printf("%-8s %d props under a cover\n", room.name, under);
  }
  for (const std::string& stale : known.unmeasured()) ADD_FAILURE() << stale;
  EXPECT_GT(checked, 0);
}

// The views' back button is drawn at (418, 50) over item views and close-ups alike, but a close-up takes it only in
// 420..480 x 40..100: a player who taps its word below that stays in the close-up. Everything it shows lies there.
TEST(LookSafeAreas, BackButtonShowsNothingWhereACloseupDoesNotTakeIt) {
  for (const char* lang : {"en", "cn", "tw", "jp"}) {
    std::string file = std::string("images/") + lang + "_back_button_g5@2x.png";
    Cover c = cover("back", file.c_str(), 418, 50, false);
    int outside = 0, inside = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        if (!c.opaque[y * kWidth + x]) continue;
        bool taken = x >= 420 * 2 && x < 480 * 2 && y >= 40 * 2 && y < 100 * 2;
        ++(taken ? inside : outside);
      }
    EXPECT_GT(inside, 0) << file;
    EXPECT_EQ(outside, 0) << file << ": pixels drawn where a close-up does not take the tap";
  }
}

}  // namespace
