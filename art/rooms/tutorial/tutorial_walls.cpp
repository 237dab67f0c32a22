// The tutorial's wall and its door close-up, once for each arrangement. The box and the bottle are sprites that the
// game draws over the wall; the wall gives each a shelf, a chest, a stool or the bare floor under its foot.
#include <algorithm>
#include <cmath>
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
void standUnder(Canvas& cv, int k, double x, double width, double foot, int ledgeVariant, double longer = 0) {
  const Theme& t = kAtticTheme;
  if (foot < 175) {
    const double w = width + 14;
    ledge(cv, {x - 7 - longer, foot - .5, w + longer, (w + longer) * 18 / 60}, k == 1 ? 2 : ledgeVariant);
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

// What a thing standing on the boards left of the window casts: the dark patch under its foot and a soft shadow
// reaching `reach` units to the left, away from the daylight.
void floorShadows(Canvas& cv, Rect r, double reach) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .58, 4.5);
  softShape(cv,
            polygon({{r.x + 5, r.bottom() - 2.5},
                     {r.right(), r.bottom() - 2.5},
                     {r.right() - reach, r.bottom() + reach * .35},
                     {r.x - reach * .8, r.bottom() + reach * .35}}),
            kPlum.alpha(.3), 4.5);
}

// A canvas-covered blanket box used as a seat by the wall, faded grey-green on oak slats, a knitted throw folded over
// its top: dressing, so it has no lid seam, no hasp and no iron corners, nothing that reads as a thing to open, and
// dull enough in the corner's shade that the lesson's box and bottle stay the brightest things on the wall.
void trunk(Canvas& cv, Rect r) {
  const Theme& t = kAtticTheme;
  const Color canvas = Color::hex(0x66705f);
  floorShadows(cv, r, 26);
  castShadow(cv, 1.5, 2, 2, .4, [&] {
    cv.fit(r, 80, 44, [&] {
      Rect body{2, 9, 76, 34};
      fabric(cv, roundRect(body, 2.5), canvas, 1.4);
      for (double y : {22.0, 35.0})
        wood(cv, roundRect({2, y, 76, 3}, 1), {2, y, 76, 3}, mix(canvas, t.timber, .5), Grain::Across, .6);
      // The throw: a soft cream fold over the top, hanging down the front, with a ribbed edge.
      Shape throwShape = svgPath("M0 7 Q40 4 80 7 L80 13 Q62 12 56 21 Q46 24 38 21 Q30 13 0 14Z");
      fabric(cv, throwShape, Color::hex(0xb4a88e), 1.2);
      for (double x = 40; x < 56; x += 3)
        cv.stroke(segment(x, 19.5, x + .6, 22.5), darken(Color::hex(0xb4a88e), .3).alpha(.5), .5);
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

// A sprig of ivy in a clay pot, trailing over the ledge's edge: the ledge's own, so it never reads as left empty.
void ivyPot(Canvas& cv, Rect r) {
  cv.fit(r, 20, 24, [&] {
    contactShadow(cv, 10, 23.5, 7, 1.2);
    const Color leaf = Color::hex(0x5d8a52);
    for (int i = 0; i < 7; i++) {
      const double x = 3 + i * 2.4 + (i % 2) * .8, y = 9 + (i % 3) * 2.2 + (i > 4 ? 7 : 0);
      shade(cv, ellipse(x, y, 2.6, 1.8), i % 2 ? leaf : darken(leaf, .12), {.bevel = .6});
    }
    tube(cv, svgPath("M4 12 Q1 18 2 26"), darken(leaf, .2), .7);
    for (double y : {18.0, 23.0}) shade(cv, ellipse(2.2, y, 2, 1.4), leaf, {.bevel = .5});
    shade(cv, svgPath("M4 12 L16 12 L14.5 24 L5.5 24Z"), Color::hex(0xb8653c), {.bevel = .8});
    shade(cv, roundRect({3, 11, 14, 3}, 1), Color::hex(0xc87848), {.bevel = .6});
  });
}

// A squat stoneware jar of dried lavender: a few grey-green stalks and dusky heads, quiet against the plaster.
void lavenderJar(Canvas& cv, Rect r) {
  cv.fit(r, 16, 20, [&] {
    contactShadow(cv, 8, 19.6, 6, 1);
    for (int i = 0; i < 5; i++) {
      const double x = 4 + i * 2, lean = (i - 2) * 1.2;
      cv.stroke(segment(8, 12, x + lean, 3 + (i % 2)), Color::hex(0x7a8a6a), .6);
      shade(cv, ellipse(x + lean, 2.6 + (i % 2), .9, 2), Color::hex(0x8a78a8), {.bevel = .4, .outline = false});
    }
    shade(cv, svgPath("M3 11 Q2 20 5 20 L11 20 Q14 20 13 11Z"), Color::hex(0xcfc2a6), {.bevel = .8});
    shade(cv, roundRect({4.5, 9.5, 7, 2.2}, 1), Color::hex(0xb8a888), {.bevel = .5});
  });
}

// A low wicker basket of wool on the boards, two balls and a pair of needles in it.
void woolBasket(Canvas& cv, Rect r) {
  floorShadows(cv, r, 18);
  cv.fit(r, 50, 26, [&] {
    castShadow(cv, 1, 2, 2, .4, [&] {
      shade(cv, ellipse(17, 10, 9), Color::hex(0x8a5e50), {.bevel = 1.2});
      shade(cv, ellipse(31, 9, 8), Color::hex(0xb0a284), {.bevel = 1.2});
      for (double a : {-20.0, 20.0}) cv.stroke(ellipse(17, 10, 7, 4 + a / 20), Color::hex(0x8a3a2a, .5), .6);
      tube(cv, segment(24, 12, 42, -2), Color::hex(0x9aa0a8), 1.2);
      tube(cv, segment(27, 13, 46, 1), Color::hex(0x9aa0a8), 1.2);
      const Color wicker = Color::hex(0x927a5c);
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
KeyLight dressing(Canvas& cv, int k) {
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
      curtains(cv, t, {188, 80, 68, 74});
      trunk(cv, {52, 186, 66, 34});
      contactShadow(cv, 84, 190.5, 19, 1.6);
      bookPile(cv, {64, 177, 40, 14}, 3);
      atticPicture(cv, {90, 104, 44, 36}, false);
      chainLamp(cv, {336, 70, 22, 34});
      pegRail(cv, {256, 92, 56, 40});
      woolBasket(cv, {122, 196, 42, 22});
      // The corner under the roof's slope lies in shade, the trunk and the basket with it.
      softShape(cv, ellipse(92, 196, 74, 30), kPlum.alpha(.22), 14);
      contactShadow(cv, 347, 218, 30, 4.5);
      softShape(cv, polygon({{322, 214}, {372, 214}, {396, 226}, {346, 226}}), kPlum.alpha(.3), 5);  // from the window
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

// The wall without its light; returns its key light.
KeyLight scene(Canvas& cv, int k) {
  const Arrangement& a = tutorial::kArrangements[k];
  const Theme& t = kAtticTheme;
  atticShell(cv, t, kFloor);
  roofBand(cv);
  // A rug of its own on every wall, square and round in turn.
  constexpr RugPattern patterns[] = {RugPattern::Ombre, RugPattern::Braided, RugPattern::Cartouche,
                                     RugPattern::Spandrels};
  rug(cv, patterns[k % 4], t, k % 2 ? 150 : 120, k % 2 ? 330 : 360, .3, .85, t.accent, t.motif, k % 2 == 1, kFloor);
  const KeyLight key = dressing(cv, k);
  const double box = kItemUnits * tutorial::kBoxScale, bottle = kItemUnits * tutorial::kBottleScale;
  // On the daylight wall the two ledges run on past their things and hold something of the attic's own, so that
  // once the box and the bottle are taken they stay shelves and not places still to search.
  const double longer = k == 2 ? 24 : 0;
  const double boxFoot = a.boxAt.y + box * kBoxFoot, bottleFoot = a.bottleAt.y + bottle * kBottleFoot;
  standUnder(cv, k, a.boxAt.x, box, boxFoot, 0, longer);
  standUnder(cv, k, a.bottleAt.x, bottle, bottleFoot, 1, longer);
  if (k == 2) {
    ivyPot(cv, {a.boxAt.x - 28, boxFoot - 19.5, 16.5, 20});
    lavenderJar(cv, {a.bottleAt.x - 25, bottleFoot - 15.5, 12.5, 15.6});
  }
  atticDoor(cv, doorOnWall(a), k - 1);
  return key;
}

void light(Canvas& cv, int k, const KeyLight& key) {
  const Arrangement& a = tutorial::kArrangements[k];
  const double box = kItemUnits * tutorial::kBoxScale, bottle = kItemUnits * tutorial::kBottleScale;
  const Rect door = doorOnWall(a);
  ambient(cv, kAtticTheme.ambient);
  if (k == 2) {
    // The daylight wall's key light without the kit's far floor pool: here the window's light lies on the boards as
    // the patch below, from the wall's foot under the window out into the room.
    lightPool(cv, key.at.x, key.at.y, 150, 120, Color::hex(0xfff0d6), .42 * key.strength);
    lightPool(cv, key.at.x, 190, 360, 190, Color::hex(0xfff0d6), .15 * key.strength);
  } else {
    keyLight(cv, key);
  }
  if (k == 4) lightPool(cv, 402, 160, 40, 36, kLamplight, .3);  // the candle's own small pool
  if (k == 2) {
    // The chain lamp over the armchair: a bright core at its mouth, a creamy pool on the gable round it and on the
    // boards before the armchair. The window throws a long patch of daylight down across the boards and the rug.
    lightPool(cv, 347, 106, 16, 11, kLamplight, .7);
    haze(
        cv, ellipse(347, 104, 34, 30),
        Paint::radial({347, 104}, 34,
                      {{0, Color::hex(0xffe6b0, .45)}, {.45, Color::hex(0xffe6b0, .14)}, {1, Color::hex(0xffe6b0, 0)}}),
        4);
    lightPool(cv, 347, 140, 70, 62, kLamplight, .42);
    lightPool(cv, 347, 224, 70, 16, kLamplight, .4);
    lightPool(cv, 222, 150, 70, 50, kWarmLight, .3);  // the plaster under the window
    // The window's light on the boards: the panes' shape thrown from the wall's foot under the sill out across the
    // rug, brightest by the wall and fading as it reaches into the room.
    lightPatch(cv, polygon({{198, 213}, {248, 213}, {300, 290}, {226, 290}}), kWarmLight, .4, 10);
    lightPatch(cv, polygon({{200, 214}, {246, 214}, {274, 252}, {214, 252}}), kLamplight, .35, 6);
    lightPatch(cv, polygon({{204, 214}, {242, 214}, {254, 230}, {210, 230}}), kLamplight, .25, 4);
    markFloorPool(cv, {226, 238, 40, 24});
  }
  // What the lesson asks for stands in light of its own.
  lightPool(cv, a.boxAt.x + box / 2, a.boxAt.y + box / 2, 40, 30, kLamplight, .3);
  lightPool(cv, a.bottleAt.x + bottle / 2, a.bottleAt.y + bottle / 2, 40, 34, kLamplight, .3);
  lightPool(cv, door.centerX(), door.centerY(), door.w, door.h * .6, kWarmLight, .2);
}

void wall(Canvas& cv, int k) {
  const KeyLight key = scene(cv, k);
  if (k == 2) {
    // The gable falls off into shade under the roof and towards the slopes, away from the window and the lamp.
    cv.fill(roundRect(kScreen), Paint::vertical({0, 54, 1, 60}, {{0, kPlum.alpha(.32)}, {1, kPlum.alpha(0)}}));
    cv.fill(roundRect(kScreen),
            Paint::radial({270, 150}, 300, {{0, kPlum.alpha(0)}, {.55, kPlum.alpha(.04)}, {1, kPlum.alpha(.3)}}));
  }
  light(cv, k, key);
  motes(cv, {key.at.x - 70, 80, 150, 110}, 12);
  develop(cv, {.vignette = .45});
}

// The door near: the door seen from close to, its keyhole under the keyhole's fixed spot, so that the leaf and its
// frame fill the view from the time plate down to the step and the brass plate with its keyhole is the plain centre
// of the picture; the door stands as near the middle as that spot allows. At this distance the wall round it is
// plaster over a skirting, a post of the gable's timber and, on the daylight wall, the roof's slope past the door;
// painted here at the view's own scale, as the wall's scene seen so near would paint for minutes.
void doorNear(Canvas& cv, int k) {
  const Arrangement& a = tutorial::kArrangements[k];
  const Theme& t = kAtticTheme;
  constexpr double kKeyholeX = 54.5;  // the keyhole in the door's 70 x 150 design box
  const double keyholeY = doorKeyholeY(k - 1);
  const Point mark{a.keyhole.x + 12, a.keyhole.y + 12};  // the middle of the pointer's ring
  // As near as keeps the frame clear of the back button and the screen's left edge; the lesson's door nearer, so that
  // the door and not the plaster beside it is the middle of the view.
  const double scale = std::min({k == 2 ? 3.9 : 3.4, (416 - mark.x) / 15.5, (mark.x - 8) / kKeyholeX});
  const Rect door{mark.x - kKeyholeX * scale, mark.y - keyholeY * scale, 70 * scale, 150 * scale};
  const Rect onWall = doorOnWall(a);
  const double floorY = door.y + (kFloorLine - onWall.y) * 70 / onWall.w * scale;  // the wall's foot, near
  cv.fill(roundRect(kScreen), darken(t.timber, .5));
  const FloorPlane nearFloor{.wallY = floorY, .horizonY = floorY - 120};
  nearFloor.paint(cv, -60, 540, -.01, 1.01, [&] {
    flatFloor(cv, {t, Wallpaper::Stripes, FloorKind::Planks}, 600, 200);
  });
  plaster(cv, {0, 0, 480, floorY}, t.wall);
  if (k == 2) {
    // The roof comes down past the door: its boards run down the slope towards the viewer, each with its grain along
    // it, a dark joint between boards and light on its upper edge, a rafter across them; darker up under the ridge.
    const double x0 = door.right() + 10;
    const double run = 480 - x0, drop = 110, deg = std::atan2(drop, run) * 180 / M_PI;
    const double across = 33 * run / std::hypot(run, drop);  // a board's width square to its length
    cv.clip(polygon({{x0, 0}, {480, 0}, {480, floorY}, {x0, floorY}}), [&] {
      for (double y = -200; y < floorY; y += 33) {
        const Color c = darken(mix(t.floor, t.floorAlt, cv.rng().uniform()), cv.rng().uniform(.06, .18));
        cv.at(x0, y, deg, 1, [&] {
          const Rect b{-40, 0, std::hypot(run, drop) + 80, across};
          wood(cv, roundRect(b), b, c, Grain::Across, 1.6);
          cv.stroke(segment(b.x, .6, b.right(), .6), kHighlight.alpha(.3), 1);
          cv.stroke(segment(b.x, b.h - .5, b.right(), b.h - .5), kPlum.alpha(.55), 1.4);
          for (double n : {16.0, std::hypot(run, drop) - 16}) stud(cv, n, across / 2, 1.3, kIron);
        });
      }
      castShadow(cv, 4, 3, 5, .45, [&] {
        wood(cv, polygon({{x0, 40}, {x0 + 22, 40}, {480, 250}, {480, 290}}), {x0, 40, 480 - x0, 250}, t.timber,
             Grain::Along, 2);
      });
      cv.fill(
          roundRect({x0, 0, run, floorY}),
          Paint::vertical({x0, 0, run, floorY}, {{0, kPlum.alpha(.5)}, {.6, kPlum.alpha(.22)}, {1, kPlum.alpha(.3)}}));
      cv.fill(roundRect({x0, 0, 14, floorY}),
              Paint::linear({x0, 0}, {x0 + 14, 0}, {{0, kPlum.alpha(.35)}, {1, kPlum.alpha(0)}}));
    });
  }
  // A post of the gable's frame, where the plaster ends on the other side.
  // (On the lesson's wall the nearest post stands beyond the armchair, out of this view.)
  const double post = k == 2 ? -100 : (door.x > 160 ? door.x - 130 : door.right() + 40);
  if (post > -30 && post < 470)
    castShadow(cv, 5, 0, 6, .4, [&] {
      wood(cv, roundRect({post - 16, -10, 32, floorY + 10}), {post - 16, -10, 32, floorY + 10}, t.timber, Grain::Along,
           2.4);
    });
  // The skirting along the wall's foot and the shade where the wall meets the boards.
  wood(cv, roundRect({-10, floorY - 14, 500, 14}), {-10, floorY - 14, 500, 14}, darken(t.timber, .15), Grain::Across,
       1.4);
  cv.stroke(segment(-10, floorY - 13.4, 490, floorY - 13.4), kHighlight.alpha(.35), 1.2);
  shadeBelow(cv, {-10, floorY, 500, 22}, .4);
  nearDoor(cv, {door.x, door.y}, scale, k - 1);
  ambient(cv, t.ambient);
  if (k == 2) {
    // The chain lamp over the armchair hangs to the door's left: its pool on the plaster, as the wall has it.
    const double z = door.w / onWall.w;
    lightPool(cv, door.x + (347 - onWall.x) * z, door.y + (140 - onWall.y) * z, 70 * z, 62 * z, kLamplight, .3);
    cv.fill(roundRect({0, 0, door.x, floorY}),
            Paint::linear({0, 0}, {door.x, 0}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
  }
  lightPool(cv, mark.x - 60, mark.y - 60, 260, 200, kLamplight, .35);
  lightPool(cv, mark.x, mark.y - 10, 90, 110, kLamplight, .45);
  lightPool(cv, door.centerX(), floorY + 20, 150, 30, kWarmLight, .3);  // the light under the door on the boards
  // The far edges fall off into shade.
  cv.fill(roundRect(kScreen), Paint::radial({mark.x - 20, mark.y}, 320,
                                            {{0, kPlum.alpha(0)}, {.6, kPlum.alpha(.08)}, {1, kPlum.alpha(.4)}}));
  develop(cv, {.vignette = .55});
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
