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
#include "props/word_lock.h"
#include "rooms/shells/room_walls.h"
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

// The underside of the roof between the two slopes, above the tie beam: boards running along the ridge on a purlin,
// in shade, so the band under the top bar is the attic's ceiling and holds nothing to find.
void roofBand(Canvas& cv) {
  const Theme& t = kAtticTheme;
  Shape band = polygon({{148, -2}, {332, -2}, {332, 58}, {148, 58}});
  cv.clip(band, [&] {
    for (double y = -2; y < 58; y += 9) {
      Rect board{140, y, 200, 9};
      wood(cv, roundRect(board), board, darken(mix(t.floor, t.floorAlt, cv.rng().uniform()), .2), Grain::Across, .9);
    }
    castShadow(cv, 0, 3, 2.5, .45, [&] {
      wood(cv, roundRect({140, 22, 200, 12}, 1), {140, 22, 200, 12}, darken(t.timber, .12), Grain::Across, 1.3);
    });
  });
  cv.fill(band, Paint::vertical({0, -2, 1, 60}, {{0, kPlum.alpha(.45)}, {1, kPlum.alpha(.15)}}));
}

// What a near view sees past the ends of the gable: the roof slopes carried on down, board by board, with more
// rafters, to where they meet the boards. Painted under the shell, which covers it inside the screen.
void roofPastTheEnds(Canvas& cv) {
  const Theme& t = kAtticTheme;
  cv.mirror(240, [&] {
    const double foot = kFloorLine + 22;  // the slope's lower edge at x -10 runs on down at the shell's pitch
    Shape slope = polygon({{-400, -200}, {-9, -200}, {-9, foot}, {-400, foot + 391 * .44}});
    cv.clip(slope, [&] {
      const Point vanish{240, 140};
      for (double y = -600; y < 400; y += 16) {
        // The shell's board from (-10, y) to the vanishing point, carried on out to x -400.
        auto far = [&](double yy) { return Point{-400, vanish.y + (yy - vanish.y) * 640 / 250}; };
        Color c = mix(t.floor, t.floorAlt, cv.rng().uniform());
        shade(cv, polygon({far(y), vanish, far(y + 16)}), darken(c, .15), {.bevel = .6});
      }
      for (double d : {78.0, 132.0, 200.0, 290.0, 400.0}) {
        double w = 7 + d * .06;
        // The shell's rafter line, carried on past both its ends.
        const Point top{150 - d * 1.15, -10}, foot2{40 - d * 1.45, 170 + d * .55};
        const Point a{top.x + (top.x - foot2.x), top.y + (top.y - foot2.y)};
        const Point b{foot2.x + (foot2.x - top.x), foot2.y + (foot2.y - top.y)};
        Shape rafter = polygon({a, {a.x + w, a.y}, {b.x + w, b.y}, b});
        castShadow(cv, 3, 2, 2.5, .45, [&] { wood(cv, rafter, {-500, -200, 700, 600}, t.timber, Grain::Along, 1.6); });
      }
    });
    cv.fill(slope, kPlum.alpha(.42));
    // A post under the purlin where the gable's end meets the slope: it hides the seam between shell and eaves.
    castShadow(cv, -2, 0, 2.5, .45, [&] {
      wood(cv, roundRect({-17, -200, 14, foot + 210}), {-17, -200, 14, foot + 210}, darken(t.timber, .08), Grain::Along,
           1.4);
    });
  });
}

// A canvas-covered blanket box used as a seat by the wall, faded green on oak slats, a knitted throw folded over its
// top: dressing, so it has no lid seam, no hasp and no iron corners, nothing that reads as a thing to open.
void trunk(Canvas& cv, Rect r) {
  const Theme& t = kAtticTheme;
  const Color canvas = Color::hex(0x66806a);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  castShadow(cv, 1.5, 2, 2, .4, [&] {
    cv.fit(r, 80, 44, [&] {
      Rect body{2, 9, 76, 34};
      fabric(cv, roundRect(body, 2.5), canvas, 1.4);
      for (double y : {22.0, 35.0})
        wood(cv, roundRect({2, y, 76, 3}, 1), {2, y, 76, 3}, mix(canvas, t.timber, .5), Grain::Across, .6);
      // The throw: a soft cream fold over the top, hanging down the front, with a ribbed edge.
      Shape throwShape = svgPath("M0 7 Q40 4 80 7 L80 13 Q62 12 56 21 Q46 24 38 21 Q30 13 0 14Z");
      fabric(cv, throwShape, Color::hex(0xd9c7a4), 1.2);
      for (double x = 40; x < 56; x += 3)
        cv.stroke(segment(x, 19.5, x + .6, 22.5), darken(Color::hex(0xd9c7a4), .3).alpha(.5), .5);
      shadeBelow(cv, {2, 14, 76, 4}, .35);
      tube(cv, svgPath("M76 24 C80 24 80 31 76 31"), Color::hex(0x6b3e2a), 1.4);
    });
  });
}

// A peg rail on the plaster with a straw hat and a knitted scarf hung from it: a thing of the attic, nothing to take.
void pegRail(Canvas& cv, Rect r) {
  const Theme& t = kAtticTheme;
  cv.fit(r, 70, 50, [&] {
    castShadow(cv, 1.5, 2.5, 2.5, .4, [&] {
      wood(cv, roundRect({0, 2, 70, 6}, 1.5), {0, 2, 70, 6}, t.timber, Grain::Across, 1);
      for (double x : {14.0, 35.0, 56.0})
        shade(cv, roundRect({x - 2, 6, 4, 6}, 2), darken(t.timber, .15), {.bevel = .6});
      // The scarf over the left peg, its two ends hanging with a fringe.
      const Color wool = Color::hex(0x4f7e5a);
      fabric(cv, svgPath("M9 9 Q14 6 19 9 L21 40 L16 41 L14 14 L12 44 L7 43Z"), wool, 1.2);
      for (double y : {20.0, 30.0}) cv.stroke(segment(7.5, y, 20.5, y - 1), lighten(wool, .35).alpha(.6), 1.2);
      for (double x = 7.5; x < 21; x += 1.6) cv.stroke(segment(x, 42.5, x, 46), darken(wool, .2), .6);
      // The straw hat on the right peg: a domed crown in a wide brim, a ribbon round it.
      const Color straw = Color::hex(0xd8b86a);
      shade(cv, ellipse(50, 22, 18, 5), straw, {.bevel = .8});
      shade(cv, svgPath("M40 21 C40 10 60 10 60 21Z"), lighten(straw, .05), {.bevel = 1});
      cv.fill(roundRect({40.5, 17, 19, 3}), Color::hex(0xb8553c));
      cv.clip(ellipse(50, 22, 18, 5), [&] {
        for (double x = 34; x < 68; x += 2.5) cv.stroke(segment(x, 17, x + 1, 27), darken(straw, .25).alpha(.4), .5);
      });
    });
  });
}

// A low wicker basket of wool on the boards, two balls and a pair of needles in it.
void woolBasket(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  cv.fit(r, 50, 26, [&] {
    castShadow(cv, 1, 2, 2, .4, [&] {
      shade(cv, ellipse(17, 10, 9), Color::hex(0xb8553c), {.bevel = 1.2});
      shade(cv, ellipse(31, 9, 8), Color::hex(0xe0c890), {.bevel = 1.2});
      for (double a : {-20.0, 20.0}) cv.stroke(ellipse(17, 10, 7, 4 + a / 20), Color::hex(0x8a3a2a, .5), .6);
      tube(cv, segment(24, 12, 42, -2), Color::hex(0x9aa0a8), 1.2);
      tube(cv, segment(27, 13, 46, 1), Color::hex(0x9aa0a8), 1.2);
      const Color wicker = Color::hex(0xb48a54);
      const Shape body = svgPath("M2 12 L48 12 L44 26 L6 26Z");
      shade(cv, body, wicker, {.bevel = 1});
      cv.clip(body, [&] {
        for (double y = 13; y < 26; y += 2.6) cv.stroke(segment(0, y, 50, y), darken(wicker, .35).alpha(.6), .6);
        for (double x = 4; x < 48; x += 4) cv.stroke(segment(x, 12, x + (x - 25) * -.08, 26), darken(wicker, .25), .5);
      });
      tube(cv, svgPath("M1 12 Q25 14 49 12"), lighten(wicker, .1), 2.4);
    });
  });
}

// A tin-shaded lamp hung on a chain from the tie beam: the chain, the cap and the shade one fixture.
void chainLamp(Canvas& cv, Rect r) {
  cv.fit(r, 30, 44, [&] {
    for (double y = 0; y < 24; y += 3.2) cv.stroke(ellipse(15, y + 1.6, 1.1, 1.7), kIron, .7);
    brass(cv, roundRect({11.5, 23, 7, 5}, 1.5), .8);
    Shape tin = svgPath("M4 40 C5 32 10 28 15 28 C20 28 25 32 26 40 Q15 42 4 40Z");
    metal(cv, tin, Color::hex(0x3f6a58), 1.2);
    Shape mouth = ellipse(15, 40.2, 11, 1.8);
    cv.fill(mouth, Color::hex(0xfff0c0));
    glow(cv, mouth);
    cv.fill(ellipse(15, 41.6, 3.2, 2.6), Color::hex(0xfff6d6));
    glow(cv, ellipse(15, 41.6, 3.2, 2.6));
    haze(cv, polygon({{5, 41}, {25, 41}, {60, 120}, {-30, 120}}),
         Paint::vertical({0, 41, 1, 79}, {{0, Color::hex(0xffd890, .22)}, {1, Color::hex(0xffd890, 0)}}), 3);
  });
}

// Each lesson's wall is a view of its own: its own door, its own light and its own dressing, kept clear of the box,
// the bottle, the door and the pointer's rings, and below the top bar. Returns where the wall's key light stands.
// Seen `near` (the door's close-up), the tie beam and what hangs from it lie under the top bar and the back button,
// so the lamps hung there are left out and the curtains start below their rail.
KeyLight dressing(Canvas& cv, int k, bool near) {
  const Theme& t = kAtticTheme;
  switch (k) {
    case 1:  // a lamp from the tie beam over a chest, a plant and an oval picture
      pottedPlant(cv, {60, 134, 46, 84});
      atticPicture(cv, {92, 92, 40, 34}, true);
      pendantLamp(cv, {262, 71, 30, 40});
      return {KeySource::Lamp, {277, 112}, .9};
    case 2:  // daylight through an arched window between curtains, a trunk with books by the wall, a lamp on a
             // chain over the armchair, a boat picture on the gable
      window(cv, t, {196, 86, 52, 52}, false);
      curtains(cv, t, near ? Rect{188, 83, 68, 71} : Rect{188, 80, 68, 74});
      trunk(cv, {52, 186, 66, 34});
      bookPile(cv, {64, 174, 40, 14}, 3);
      atticPicture(cv, {90, 104, 44, 36}, false);
      chainLamp(cv, near ? Rect{338, 84, 20, 28} : Rect{336, 70, 22, 34});  // near, on a shorter chain below the plate
      pegRail(cv, {256, 92, 56, 40});
      woolBasket(cv, {122, 196, 42, 22});
      armchair(cv, t, {318, 160, 58, 58}, Color::hex(0xb8553c));
      return {KeySource::Window, {222, 112}, .75};
    case 3:  // a lantern on the tie beam, a bookcase against the gable
      if (!near) lantern(cv, {186, 71, 24, 40}, true);
      bookcase(cv, {262, 116, 64, 102}, darken(t.timber, .05), 4);
      return {KeySource::Lamp, {198, 104}, .9};
    default:  // a sash window, a candle on a side table
      sashWindow(cv, {58, 84, 50, 66}, t.panel, [&] { landscape(cv, {58, 84, 50, 66}, false); });
      sideTable(cv, {382, 178, 40, 40}, t.timber);
      candle(cv, {396, 156, 12, 24});
      return {KeySource::Window, {83, 117}, .9};
  }
}

// The wall without its light, as the wall view and the door's near view both paint it; returns its key light.
KeyLight scene(Canvas& cv, int k, bool near = false) {
  const Arrangement& a = tutorial::kArrangements[k];
  const Theme& t = kAtticTheme;
  atticShell(cv, t, kFloor);
  roofBand(cv);
  rug(cv, t, k % 2 ? 150 : 120, k % 2 ? 330 : 360, .3, .85, t.accent, t.motif, k % 2 == 1, kFloor);
  const KeyLight key = dressing(cv, k, near);
  const double box = kItemUnits * tutorial::kBoxScale, bottle = kItemUnits * tutorial::kBottleScale;
  standUnder(cv, k, a.boxAt.x, box, a.boxAt.y + box * kBoxFoot, 0);
  standUnder(cv, k, a.bottleAt.x, bottle, a.bottleAt.y + bottle * kBottleFoot, 1);
  atticDoor(cv, doorOnWall(a), k - 1);
  return key;
}

void light(Canvas& cv, int k, const KeyLight& key) {
  const Arrangement& a = tutorial::kArrangements[k];
  const double box = kItemUnits * tutorial::kBoxScale, bottle = kItemUnits * tutorial::kBottleScale;
  const Rect door = doorOnWall(a);
  ambient(cv, kAtticTheme.ambient);
  keyLight(cv, key);
  if (k == 4) lightPool(cv, 402, 160, 40, 36, kLamplight, .3);  // the candle's own small pool
  if (k == 2) {
    // The chain lamp over the armchair lights the gable and the seat under it, and the window throws a patch of
    // daylight down across the boards before it.
    // A soft glow round the shade, a creamy pool on the plaster below it and on the boards before the armchair.
    lightPool(cv, 347, 108, 26, 20, kLamplight, .45);
    lightPool(cv, 347, 140, 80, 70, kLamplight, .38);
    lightPool(cv, 347, 222, 80, 18, kLamplight, .36);
    lightPatch(cv, polygon({{200, 214}, {246, 214}, {292, 250}, {214, 250}}), kWarmLight, .3, 8);
  }
  // What the lesson asks for stands in light of its own.
  lightPool(cv, a.boxAt.x + box / 2, a.boxAt.y + box / 2, 40, 30, kLamplight, .3);
  lightPool(cv, a.bottleAt.x + bottle / 2, a.bottleAt.y + bottle / 2, 40, 34, kLamplight, .3);
  lightPool(cv, door.centerX(), door.centerY(), door.w, door.h * .6, kWarmLight, .2);
}

void wall(Canvas& cv, int k) {
  const KeyLight key = scene(cv, k);
  light(cv, k, key);
  motes(cv, {key.at.x - 70, 80, 150, 110}, 12);
  develop(cv, {.vignette = .45});
}

// The door near: the wall seen from closer, so that the door's keyhole sits under the keyhole's spot, as near as
// the wall's things allow with their tops below the time plate; the door itself, right of the plate, is drawn nearer
// still, its head just clear of the top bar, as a close-up of the door and not of the wall.
void doorNear(Canvas& cv, int k) {
  const Arrangement& a = tutorial::kArrangements[k];
  constexpr double kKeyholeX = 54.5;  // the keyhole in the door's 70 x 150 design box
  const double keyholeY = doorKeyholeY(k - 1);
  const Point mark{a.keyhole.x + 12, a.keyhole.y + 12};  // the middle of the pointer's ring
  // The scale at which the door stands whole with its head at `head` and its step inside the screen.
  auto nearest = [&](double head) {
    return std::min({1.7, (mark.y - head) / keyholeY, (316 - mark.y) / (150 - keyholeY)});
  };
  const double scale = nearest(70);
  const double doorScale = mark.x - kKeyholeX * nearest(50) >= 248 ? nearest(50) : scale;
  const Rect door = doorOnWall(a);
  const double zoom = scale * 70 / door.w;
  const Point keyhole{door.x + kKeyholeX * door.w / 70, door.y + keyholeY * door.w / 70};
  const Rect onWall{keyhole.x - mark.x / zoom, keyhole.y - mark.y / zoom, 480 / zoom, 320 / zoom};
  seenFrom(cv, kScreen, onWall, [&] {
    cv.fill(roundRect({-400, -200, 1280, 720}), darken(kAtticTheme.timber, .55));
    roofPastTheEnds(cv);
    const KeyLight key = scene(cv, k, true);
    light(cv, k, key);
  });
  if (doorScale > scale)
    atticDoor(cv, {mark.x - kKeyholeX * doorScale, mark.y - keyholeY * doorScale, 70 * doorScale, 150 * doorScale},
              k - 1);
  lightPool(cv, mark.x, mark.y, 60, 60, kLamplight, .4);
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
