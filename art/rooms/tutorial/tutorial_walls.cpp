// The tutorial's wall and its door close-up, once for each arrangement. The box and the bottle are sprites that the
// game draws over the wall; the wall gives each a shelf, a chest, a stool or the bare floor under its foot.
#include <algorithm>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/seats.h"
#include "props/study.h"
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

constexpr double kItemUnits = 180;  // an item picture's logical size at scale 1
// The boards of the tutorial's attic, whose wall line stands above the caption band.
constexpr FloorPlane kFloor{.wallY = kFloorLine};

// The stand under a lying item whose foot is at `foot`, as wide as the item and a little more: on a high foot one of
// the tutorial's own ledges (the first wall's painted one), lower a chest or a stool, and on the boards only its
// shadow.
void standUnder(Canvas& cv, int k, double x, double width, double foot, int ledgeVariant) {
  const Theme& t = kAtticTheme;
  if (foot < 175) {
    const double w = width + 14;
    ledge(cv, {x - 7, foot - .5, w, w * 18 / 60}, k == 1 ? 2 : ledgeVariant);
  } else if (foot < 198) {
    drawerChest(cv, t, {x - 8, foot - 1, width + 16, kFloorLine + 4 - foot}, 2);
  } else if (foot < kFloorLine - 2) {
    stool(cv, t, {x - 7, foot - 5, width + 14, kFloorLine + 5 - foot});
  } else {
    contactShadow(cv, x + width / 2, foot, width * .45, 3);  // on the boards themselves
  }
}

// Each lesson's wall is a view of its own: its own door, its own light and its own dressing, kept clear of the box,
// the bottle, the door and the pointer's rings, and below the top bar. Returns where the wall's key light stands.
KeyLight dressing(Canvas& cv, int k) {
  const Theme& t = kAtticTheme;
  switch (k) {
    case 1:  // a lamp from the tie beam over a chest, a plant and an oval picture
      pottedPlant(cv, {60, 134, 46, 84});
      atticPicture(cv, {92, 92, 40, 34}, true);
      pendantLamp(cv, {262, 71, 30, 40});
      return {KeySource::Lamp, {277, 112}, .9};
    case 2:  // daylight through an arched window between curtains, books by the wall, an armchair
      window(cv, t, {196, 86, 52, 52}, false);
      curtains(cv, t, {188, 80, 68, 74});
      bookPile(cv, {62, 194, 44, 22}, 4);
      armchair(cv, t, {318, 160, 58, 58}, Color::hex(0xb8553c));
      return {KeySource::Window, {222, 112}, .75};
    case 3:  // a lantern on the tie beam, a bookcase against the gable
      lantern(cv, {186, 71, 24, 40}, true);
      bookcase(cv, {262, 116, 64, 102}, darken(t.timber, .05), 4);
      return {KeySource::Lamp, {198, 104}, .9};
    default:  // a sash window, a candle on a side table
      sashWindow(cv, {58, 84, 50, 66}, t.panel, [&] { landscape(cv, {58, 84, 50, 66}, false); });
      sideTable(cv, {382, 178, 40, 40}, t.timber);
      candle(cv, {396, 156, 12, 24});
      return {KeySource::Window, {83, 117}, .9};
  }
}

void wall(Canvas& cv, int k) {
  const Arrangement& a = tutorial::kArrangements[k];
  const Theme& t = kAtticTheme;
  atticShell(cv, t, kFloor);
  rug(cv, t, k % 2 ? 150 : 120, k % 2 ? 330 : 360, .3, .85, t.accent, t.motif, k % 2 == 1, kFloor);
  const KeyLight key = dressing(cv, k);
  const double box = kItemUnits * tutorial::kBoxScale, bottle = kItemUnits * tutorial::kBottleScale;
  standUnder(cv, k, a.boxAt.x, box, a.boxAt.y + box * kBoxFoot, 0);
  standUnder(cv, k, a.bottleAt.x, bottle, a.bottleAt.y + bottle * kBottleFoot, 1);
  const Rect door = doorOnWall(a);
  atticDoor(cv, door, k - 1);

  ambient(cv, t.ambient);
  keyLight(cv, key);
  if (k == 4) lightPool(cv, 402, 160, 40, 36, kLamplight, .3);  // the candle's own small pool
  // What the lesson asks for stands in light of its own.
  lightPool(cv, a.boxAt.x + box / 2, a.boxAt.y + box / 2, 40, 30, kLamplight, .3);
  lightPool(cv, a.bottleAt.x + bottle / 2, a.bottleAt.y + bottle / 2, 40, 34, kLamplight, .3);
  lightPool(cv, door.centerX(), door.centerY(), door.w, door.h * .6, kWarmLight, .2);
  motes(cv, {key.at.x - 70, 80, 150, 110}, 12);
  develop(cv, {.vignette = .45});
}

// The door near: the same leaf, so large that its keyhole sits under the keyhole's spot.
void doorNear(Canvas& cv, int k) {
  const auto keyhole = tutorial::kArrangements[k].keyhole;
  constexpr double kKeyholeX = 54.5, kKeyholeY = 91;  // the keyhole in the door's 70 x 150 design box
  const Point mark{keyhole.x + 12, keyhole.y + 12};   // the middle of the pointer's ring
  // As near as the door can come with its head still below the top bar and its tab.
  const double kScale = std::min(1.7, (mark.y - 70) / kKeyholeY);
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
  atticPicture(cv, {side - 34, 70, 68, 56}, false);
  castShadow(cv, 1.5, 2.5, 2, .4, [&] {
    wood(cv, roundRect({side - 40, 160, 80, 8}, 2), {side - 40, 160, 80, 8}, kAtticTheme.timber, Grain::Across, 1.2);
    for (double x : {side - 22, side + 22}) brass(cv, roundRect({x - 2.5, 166, 5, 12}, 2.5), .8);
    fabric(cv,
           svgPath("M" + std::to_string(side - 25) + " 176 L" + std::to_string(side - 19) + " 176 L" +
                   std::to_string(side - 12) + " 262 L" + std::to_string(side - 30) + " 262Z"),
           kAtticTheme.accent, 1.5);
  });
  atticDoor(cv, leaf, k - 1);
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
