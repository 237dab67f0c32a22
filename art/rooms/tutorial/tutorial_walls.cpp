// The tutorial's wall and its door close-up, once for each arrangement. The box and the bottle are sprites that the
// game draws over the wall; the wall gives each a shelf, a chest, a stool or the bare floor under its foot.
#include <algorithm>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/lamps.h"
#include "props/seats.h"
#include "rooms/shells/shells.h"
#include "rooms/tutorial/tutorial.h"

namespace art {

std::vector<Picture> tutorialPictures() {
  std::vector<Picture> all = tutorial_room::wallPictures();
  for (Picture& p : tutorial_room::itemPictures()) all.push_back(std::move(p));
  return all;
}

namespace tutorial_room {

using namespace palette;
using tutorial::Arrangement;

namespace {

constexpr double kFloorLine = 240;
constexpr double kItemUnits = 180;  // an item picture's logical size at scale 1

// The stand under a lying item whose foot is at `foot`, as wide as the item and a little more.
void standUnder(Canvas& cv, double x, double width, double foot) {
  const Theme& t = kAtticTheme;
  if (foot < 175) {
    wallShelf(cv, t, {x - 5, foot - .5, width + 10, 12});
  } else if (foot < 210) {
    drawerChest(cv, t, {x - 8, foot - 1, width + 16, kFloorLine + 4 - foot}, 2);
  } else if (foot < 234) {
    stool(cv, t, {x - 7, foot - 5, width + 14, kFloorLine + 5 - foot});
  } else {
    contactShadow(cv, x + width / 2, foot, width * .45, 3);  // on the boards themselves
  }
}

// Dressing for each arrangement, kept clear of the box, the bottle and the door.
struct Dressing {
  Rect plant;
  Rect lamp;
  Rect window;
  Rect picture;
  Rect bookShelf;  // books standing on a shelf at the bottom edge
  double rugX1, rugX2;
};
constexpr Dressing kDressing[tutorial::kKinds + 1] = {
    {{60, 160, 44, 82}, {228, 34, 30, 40}, {300, 84, 52, 52}, {70, 92, 46, 38}, {388, 100, 62, 22}, 150, 330},
    {{60, 160, 44, 82}, {228, 34, 30, 40}, {300, 84, 52, 52}, {70, 92, 46, 38}, {388, 100, 62, 22}, 150, 330},
    {{40, 160, 44, 82}, {226, 34, 30, 40}, {186, 84, 44, 44}, {300, 92, 46, 38}, {56, 100, 66, 22}, 130, 350},
    {{420, 156, 46, 86}, {226, 34, 30, 40}, {250, 84, 52, 52}, {130, 92, 46, 38}, {330, 118, 70, 22}, 110, 330},
    {{380, 156, 46, 86}, {370, 34, 30, 40}, {60, 84, 48, 48}, {326, 96, 40, 34}, {402, 108, 60, 22}, 120, 360},
};

void bookShelf(Canvas& cv, Rect r) {
  books(cv, r.inset(3).moved(0, 3));
  wallShelf(cv, kAtticTheme, {r.x, r.bottom(), r.w, 12});
}

void wall(Canvas& cv, int k) {
  const Arrangement& a = tutorial::kArrangements[k];
  const Dressing& d = kDressing[k];
  atticShell(cv, kAtticTheme);
  rug(cv, kAtticTheme, d.rugX1, d.rugX2, .3, .85, kAtticTheme.accent, kAtticTheme.motif, true);
  window(cv, kAtticTheme, d.window, false);
  pendantLamp(cv, d.lamp);
  pottedPlant(cv, d.plant);
  framedPicture(cv, d.picture, FrameShape::Oval);
  bookShelf(cv, d.bookShelf);
  const double box = kItemUnits * tutorial::kBoxScale, bottle = kItemUnits * tutorial::kBottleScale;
  standUnder(cv, a.boxAt.x, box, a.boxAt.y + box * kBoxFoot);
  standUnder(cv, a.bottleAt.x, bottle, a.bottleAt.y + bottle * kBottleFoot);
  door(cv, kAtticTheme, doorOnWall(a), {.style = DoorStyle::Panelled, .porthole = false});

  ambient(cv, kAtticTheme.ambient);
  lightPool(cv, d.lamp.centerX(), d.lamp.bottom() + 40, 150, 110, kLamplight, .32);
  lightPool(cv, d.window.centerX(), d.window.centerY() + 60, 60, 90, kWarmLight, .2);
  // What the lesson asks for stands in light of its own.
  lightPool(cv, a.boxAt.x + box / 2, a.boxAt.y + box / 2, 40, 30, kLamplight, .35);
  lightPool(cv, a.bottleAt.x + bottle / 2, a.bottleAt.y + bottle / 2, 40, 34, kLamplight, .35);
  Rect door = doorOnWall(a);
  lightPool(cv, door.centerX(), door.centerY(), door.w, door.h * .6, kWarmLight, .25);
  motes(cv, {d.lamp.x - 60, 90, 150, 110}, 12);
  develop(cv, {.vignette = .45});
}

// The door near: the same leaf, so large that its keyhole sits under the keyhole's spot.
void doorNear(Canvas& cv, int k) {
  const auto keyhole = tutorial::kArrangements[k].keyhole;
  constexpr double kScale = 2.3;                      // the door's 70 x 150 design box, enlarged
  constexpr double kKeyholeX = 54.5, kKeyholeY = 91;  // the keyhole in that box
  const Point mark{keyhole.x + 12, keyhole.y + 12};   // the middle of the pointer's ring
  const Rect leaf{mark.x - kKeyholeX * kScale, mark.y - kKeyholeY * kScale, 70 * kScale, 150 * kScale};
  cv.fill(roundRect({0, 0, 480, 320}), darken(kAtticTheme.timber, .4));
  plaster(cv, {0, 0, 480, 320}, kAtticTheme.wall);
  for (double x : {leaf.x - 38, leaf.right() + 26}) {
    castShadow(cv, 3, 0, 3, .35, [&] {
      wood(cv, roundRect({x, 0, 12, 320}), {x, 0, 12, 320}, kAtticTheme.timber, Grain::Along, 1.6);
    });
  }
  wood(cv, roundRect({0, leaf.bottom() - 18, 480, 320}), {0, 0, 480, 320}, kAtticTheme.floor, Grain::Across, 1);
  // A picture and a coat peg on the wider side of the door.
  const bool left = leaf.x > 480 - leaf.right();
  const double side = left ? leaf.x / 2 - 20 : (leaf.right() + 480) / 2 + 8;
  framedPicture(cv, {side - 34, 70, 68, 56}, FrameShape::Square);
  castShadow(cv, 1.5, 2.5, 2, .4, [&] {
    wood(cv, roundRect({side - 40, 160, 80, 8}, 2), {side - 40, 160, 80, 8}, kAtticTheme.timber, Grain::Across, 1.2);
    for (double x : {side - 22, side + 22}) brass(cv, roundRect({x - 2.5, 166, 5, 12}, 2.5), .8);
    fabric(cv,
           svgPath("M" + std::to_string(side - 25) + " 176 L" + std::to_string(side - 19) + " 176 L" +
                   std::to_string(side - 12) + " 262 L" + std::to_string(side - 30) + " 262Z"),
           kAtticTheme.accent, 1.5);
  });
  door(cv, kAtticTheme, leaf, {.style = DoorStyle::Panelled, .porthole = false});
  ambient(cv, kAtticTheme.ambient);
  lightPool(cv, leaf.centerX(), leaf.y + leaf.h * .4, 200, 170, kLamplight, .3);
  lightPool(cv, mark.x, mark.y, 50, 50, kLamplight, .45);
  develop(cv, {.vignette = .5});
}

}  // namespace

Rect doorOnWall(const Arrangement& a) {
  constexpr double kWidth = 64, kHeight = kWidth * 150 / 70;
  const double x = std::max(2.0, a.door.x - 10.0);
  return {x, kFloorLine + 8 - kHeight, kWidth, kHeight};
}

std::vector<Picture> wallPictures() {
  std::vector<Picture> pictures;
  for (int k = 1; k <= tutorial::kKinds; k++) {
    const Arrangement& a = tutorial::kArrangements[k];
    pictures.push_back({tutorial::kWallFiles[k],
                        960,
                        640,
                        [k](Canvas& cv) { wall(cv, k); },
                        {{"box", tutorial::smallArea(a.box)},
                         {"bottle", tutorial::smallArea(a.bottle)},
                         {"door", tutorial::largeArea(a.door)}}});
    pictures.push_back({tutorial::kDoorFiles[k],
                        960,
                        640,
                        [k](Canvas& cv) { doorNear(cv, k); },
                        {{"keyhole", tutorial::largeArea(a.keyhole)}}});
  }
  return pictures;
}

}  // namespace tutorial_room
}  // namespace art
