// Room 17, the harbour flat. Solution: the hook lies before the dresser (wall 0), the book on the wicker chair
// (wall 2); the dresser's shelf holds the cord, the balcony (wall 1) the torch, the wall cabinet (wall 3) the frosted
// glass. The torch behind the glass shows a fish and, to its right, a starfish: the drawer's buttons (wall 3). The
// book, the bowl (with the hook and cord) and the drawer give the three pieces of the painted harbour panel (wall 0),
// which opens on the key to the door (wall 3).
#include "rooms/room17/room17.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/aquarium.h"
#include "props/cellar.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room17Pictures() {
  return roomPictures({room17::wallPictures, room17::closeUpPictures, room17::itemPictures});
}

namespace room17 {

using namespace level17;
using namespace palette;

namespace {

const Theme& t = kHarbourTheme;
constexpr double kDado = 176;
const FloorStyle kTiles{QuietFloor::Terracotta, hashName("room17")};
constexpr Color kWicker = Color::hex(0xc8a468);
constexpr Color kDresserPaint = Color::hex(0x5f8a6a);  // a sage-green kitchen dresser
constexpr Rect kDresser{186, 64, 98, 176};
constexpr Rect kChest{236, 128, 100, 112};
constexpr Rect kDoorPaint{122, 70, 90, 170};
constexpr Rect kBalconyDoors{132, 64, 128, 176};
constexpr double kBalconyStep = 286;
constexpr Rect kSeaChest{204, 246, 114, 44};
constexpr Point kWall0Lamp{106, 96}, kWall3Lamp{98, 104}, kWall2Lamp{382, 92};

std::string n(double v) {
  return std::to_string(v);
}

// The walls' face: sea-blue limewash down to a cream boarded dado under a cap rail, a terracotta-red skirting.
void harbourFace(Canvas& cv, Rect area) {
  plaster(cv, {area.x, area.y, area.w, kDado - area.y}, t.wall);
  cv.fill(roundRect({area.x, area.y, area.w, 40}),
          Paint::vertical({area.x, area.y, area.w, 40}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
  Rng& rng = cv.rng();
  for (double x = area.x; x < area.right(); x += 12) {
    Rect b{x, kDado, 11.4, 232 - kDado};
    wood(cv, roundRect(b), b, darken(t.panel, rng.uniform(0, .07)), Grain::Along, .5);
  }
  wood(cv, roundRect({area.x, kDado - 4, area.w, 5}, 1.5), {area.x, kDado - 4, area.w, 5}, lighten(t.panel, .1),
       Grain::Across, .8);
  shadeBelow(cv, {area.x, kDado + 1, area.w, 6}, .25);
  shade(cv, roundRect({area.x, 232, area.w, 8}), Color::hex(0x9a4a34), {.bevel = .8, .outline = false});
}

void harbourShell(Canvas& cv) {
  cv.fill(roundRect(kScreen), darken(t.timber, .4));
  cv.fill(roundRect({0, 0, 480, 44}), Paint::vertical({0, 0, 480, 44}, {{0, Color::hex(0xc8b89c)},
                                                                       {1, Color::hex(0xe8dcc0)}}));
  for (double x : {40.0, 160.0, 280.0, 400.0}) {  // whitewashed joists running into the room
    Shape beam = polygon({{x - 10, 0}, {x + 10, 0}, {240 + (x - 240) * .86 + 7, 43}, {240 + (x - 240) * .86 - 7, 43}});
    wood(cv, beam, {x - 12, 0, 24, 44}, Color::hex(0x8a6448), Grain::Along, .8);
  }
  layFloor(cv, t, kTiles);
  backAndSideWalls(cv, [&](Rect area) { harbourFace(cv, area); });
  roomDepth(cv);
}

// A brass wall lamp with a frosted tulip shade, lit.
void wallLamp(Canvas& cv, Point at) {
  castShadow(cv, 1.5, 2.5, 2.5, .4, [&] {
    brass(cv, roundRect({at.x - 4, at.y + 6, 8, 12}, 2), .6);
    tube(cv, svgPath("M" + n(at.x) + " " + n(at.y + 10) + " C" + n(at.x + 10) + " " + n(at.y + 10) + " " +
                     n(at.x + 10) + " " + n(at.y) + " " + n(at.x + 4) + " " + n(at.y - 2)),
         kBrass, 1.8);
    shade(cv, svgPath("M" + n(at.x - 6) + " " + n(at.y - 2) + " C" + n(at.x - 6) + " " + n(at.y - 14) + " " +
                      n(at.x + 14) + " " + n(at.y - 14) + " " + n(at.x + 14) + " " + n(at.y - 2) + "Z"),
          Color::hex(0xfbe6b8), {.bevel = .8, .gloss = .6});
  });
  lampAir(cv, {at.x + 4, at.y - 6}, 16, .7);
}

// The sage dresser: a plate rack of two shelves, the counter, the open shelf (the cord's) and two cupboard doors.
void dresser(Canvas& cv) {
  const Rect d = kDresser;
  contactShadow(cv, d.centerX(), d.bottom(), d.w * .55, 3);
  castShadow(cv, 3, 2, 4, .45, [&] {
    wood(cv, roundRect({d.x + 6, d.y, d.w - 12, 90}), {d.x, d.y, d.w, 90}, darken(kDresserPaint, .1), Grain::Along, 1);
    wood(cv, roundRect({d.x, d.y - 4, d.w, 7}, 1.5), {d.x, d.y - 4, d.w, 7}, kDresserPaint, Grain::Across, 1);
    wood(cv, roundRect({d.x - 2, 150, d.w + 4, 7}, 1.5), {d.x, 150, d.w, 7}, lighten(kDresserPaint, .05),
         Grain::Across, 1);
    wood(cv, roundRect({d.x, 157, d.w, 83}), {d.x, 157, d.w, 83}, kDresserPaint, Grain::Along, 1);
  });
  // The rack's back in shade, two shelves with a jug, a bowl, a plate stood on edge and a cup.
  cv.fill(roundRect({d.x + 10, d.y + 6, d.w - 20, 80}), darken(kDresserPaint, .35));
  for (double y : {d.y + 40, d.y + 80})
    wood(cv, roundRect({d.x + 8, y, d.w - 16, 4}), {d.x, y, d.w, 4}, lighten(kDresserPaint, .1), Grain::Across, .5);
  shade(cv, ellipse(d.x + 30, d.y + 22, 14), Color::hex(0xf0e6d0), {.bevel = 1, .gloss = .4});  // a plate on edge
  cv.stroke(ellipse(d.x + 30, d.y + 22, 10), Color::hex(0x2f6f8a).alpha(.8), 1.2);
  shade(cv, svgPath("M" + n(d.x + 58) + " " + n(d.y + 40) + " L" + n(d.x + 56) + " " + n(d.y + 20) + " C" +
                    n(d.x + 60) + " " + n(d.y + 14) + " " + n(d.x + 74) + " " + n(d.y + 14) + " " + n(d.x + 76) +
                    " " + n(d.y + 22) + " L" + n(d.x + 74) + " " + n(d.y + 40) + "Z"),
        Color::hex(0xd8804a), {.bevel = 1, .gloss = .5});  // a terracotta jug
  shade(cv, svgPath("M" + n(d.x + 20) + " " + n(d.y + 70) + " C" + n(d.x + 20) + " " + n(d.y + 82) + " " +
                    n(d.x + 48) + " " + n(d.y + 82) + " " + n(d.x + 48) + " " + n(d.y + 70) + "Z"),
        Color::hex(0x4a86a8), {.bevel = .8, .gloss = .5});  // a blue bowl
  shade(cv, roundRect({d.x + 62, d.y + 66, 12, 14}, 2), Color::hex(0xf0e0c0), {.bevel = .6, .gloss = .4});
  // The open shelf below the counter, lit within: the cord's close-up.
  const Rect shelf = Rect(kShelfOnWall).inset(2);
  for (double x = shelf.x; x < shelf.right(); x += 7) {
    const Rect b{x, shelf.y, std::min(6.6, shelf.right() - x), shelf.h * .7};
    wood(cv, roundRect(b), b, Color::hex(0xd8c8a4), Grain::Along, .3);
  }
  const Rect bed{shelf.x, shelf.y + shelf.h * .7, shelf.w, shelf.h * .3};
  wood(cv, roundRect(bed), bed, Color::hex(0xc8b08a), Grain::Across, .3);
  cv.fill(roundRect(shelf, 1.5), Paint::vertical(shelf, {{0, kPlum.alpha(.45)}, {.6, kPlum.alpha(.1)}, {1, kPlum.alpha(0)}}));
  innerShadow(cv, roundRect(shelf, 1.5), 2, 3, .6);
  softShape(cv, ellipse(shelf.centerX(), shelf.bottom() - 8, shelf.w * .4, 8), Color::hex(0xf0c890, .35), 5);
  for (double x : {d.x + 6, d.x + d.w / 2 + 1}) {
    const Rect leaf{x, 213, d.w / 2 - 7, 24};
    wood(cv, roundRect(leaf, 1), leaf, lighten(kDresserPaint, .06), Grain::Along, 1);
    shade(cv, ellipse(x + (x < d.centerX() ? leaf.w - 5 : 5), 225, 1.8), kBrass, {.bevel = .4, .gloss = .7});
  }
}

// A red geranium in a terracotta pot; fills r.
void geranium(Canvas& cv, Rect r) {
  cv.fit(r, 60, 80, [&] {
    contactShadow(cv, 30, 79, 20, 2.5);
    castShadow(cv, 2.5, 2, 3, .4, [&] {
      shade(cv, svgPath("M14 50 L46 50 L42 78 L18 78Z"), Color::hex(0xc46a42), {.bevel = 1});
      shade(cv, roundRect({11, 46, 38, 7}, 2), Color::hex(0xd07a50), {.bevel = .8});
      Rng& rng = cv.rng();
      for (int i = 0; i < 9; ++i) {
        const double x = 8 + rng.uniform(0, 44), y = 22 + rng.uniform(0, 22);
        shade(cv, ellipse(x, y, rng.uniform(6, 9), rng.uniform(4.5, 6.5)), mix(kLeaf, Color::hex(0x3a6e40), rng.uniform()),
              {.bevel = .6, .outline = false});
      }
      for (auto [x, y] : {std::pair{20.0, 12.0}, {40.0, 8.0}, {30.0, 20.0}}) {
        tube(cv, segment(x, y + 4, 30, 40), Color::hex(0x4f7a3a), 1.2);
        for (int k = 0; k < 6; ++k)
          shade(cv, ellipse(x + 4 * std::cos(k * 1.05), y + 4 * std::sin(k * 1.05), 3.2), Color::hex(0xd8423a),
                {.bevel = .4, .outline = false});
      }
    });
  });
}

// A striped canvas deck chair, seen a little from its left; fills r.
void deckChair(Canvas& cv, Rect r) {
  cv.fit(r, 90, 90, [&] {
    contactShadow(cv, 46, 88, 40, 3);
    castShadow(cv, 3, 2, 4, .4, [&] {
      const Color beech = Color::hex(0xc89a64);
      tube(cv, segment(18, 88, 58, 8), beech, 4);
      tube(cv, segment(76, 88, 40, 40), beech, 4);
      tube(cv, segment(10, 60, 84, 60), darken(beech, .1), 3);
      const Shape sling = svgPath("M26 14 L60 10 C62 30 70 50 82 64 L36 70 C30 50 24 30 26 14Z");
      shade(cv, sling, kCream, {.bevel = 1.2}, [&] {
        for (double x = 20; x < 90; x += 12)
          cv.fill(polygon({{x, 0}, {x + 6, 0}, {x + 18, 80}, {x + 12, 80}}), Color::hex(0x2f6f8a));
      });
      tube(cv, segment(58, 8, 84, 60), beech, 4);
    });
  });
}

// A straw sun hat hung on a peg by its ribbon; fills r.
void hatOnPeg(Canvas& cv, Rect r) {
  cv.fit(r, 60, 40, [&] {
    wood(cv, roundRect({28, 0, 4, 6}, 1.5), {28, 0, 4, 6}, kHarbourTheme.timber, Grain::Along, .4);
    castShadow(cv, 2, 3, 3, .4, [&] {
      shade(cv, ellipse(30, 24, 28, 12), Color::hex(0xe8c884), {.bevel = 1}, [&] {
        for (double k = 4; k < 28; k += 4) cv.stroke(ellipse(30, 24, k, k * .43), Color::hex(0xb8944e).alpha(.5), .6);
      });
      shade(cv, svgPath("M16 22 C16 8 44 8 44 22Z"), Color::hex(0xf0d494), {.bevel = 1});
      cv.fill(roundRect({16, 17, 28, 5}), Color::hex(0x2f6f8a));
      tube(cv, svgPath("M44 20 C50 24 52 32 48 38"), Color::hex(0x2f6f8a), 2);
    });
  });
}

// A lemon tree in a glazed blue pot; fills r.
void lemonTree(Canvas& cv, Rect r) {
  cv.fit(r, 60, 110, [&] {
    contactShadow(cv, 30, 109, 20, 2.5);
    castShadow(cv, 2.5, 2, 3, .4, [&] {
      shade(cv, svgPath("M12 80 L48 80 L44 108 L16 108Z"), Color::hex(0x2f6f8a), {.bevel = 1, .gloss = .5});
      tube(cv, svgPath("M30 80 C30 60 28 50 30 36"), Color::hex(0x6a4a30), 3);
      Rng& rng = cv.rng();
      for (int i = 0; i < 26; ++i) {
        const double a = rng.uniform(0, 6.28), d = rng.uniform(0, 22);
        cv.at(30 + d * std::cos(a), 30 + d * std::sin(a) * .8, rng.uniform(0, 360), 1, [&] {
          shade(cv, ellipse(0, 0, 6, 3), mix(kLeaf, Color::hex(0x2f5f3a), rng.uniform()), {.bevel = .4, .outline = false});
        });
      }
      for (auto [x, y] : {std::pair{20.0, 26.0}, {38.0, 38.0}, {34.0, 18.0}})
        shade(cv, ellipse(x, y, 3.6, 3), Color::hex(0xf2cc3a), {.bevel = .5, .gloss = .6, .outline = false});
    });
  });
}

// The flat's door: boards painted a deep harbour blue in a cream frame, a brass knob and its keyhole plate.
void harbourDoor(Canvas& cv, Rect r) {
  const Color blue = Color::hex(0x2f5f82), frame = Color::hex(0xeae4d4);
  castShadow(cv, 3, 2, 4, .45, [&] { wood(cv, roundRect(r, 1), r, frame, Grain::Along, 1.2); });
  const Rect leaf{r.x + 8, r.y + 8, r.w - 16, r.h - 8};
  for (double x = leaf.x; x < leaf.right() - .5; x += leaf.w / 4) {
    const Rect b{x, leaf.y, leaf.w / 4 - .6, leaf.h};
    wood(cv, roundRect(b), b, darken(blue, cv.rng().uniform(0, .08)), Grain::Along, .8);
  }
  for (double y : {leaf.y + 22, leaf.bottom() - 30})
    wood(cv, roundRect({leaf.x, y, leaf.w, 10}), {leaf.x, y, leaf.w, 10}, lighten(blue, .06), Grain::Across, .8);
  innerShadow(cv, roundRect(leaf), 2, 3, .4);
  const double kx = leaf.right() - 12, ky = leaf.y + leaf.h * .56;
  brushedBrass(cv, roundRect({kx - 4, ky - 6, 8, 22}, 3), .8);
  shade(cv, ellipse(kx, ky, 4.4), kBrass, {.bevel = .8, .gloss = .8});
  cv.fill(svgPath("M" + n(kx - 1.3) + " " + n(ky + 7) + " a1.6 1.6 0 1 1 2.6 0 l.8 5 h-4.2Z"), Color::hex(0x2b1626));
  shade(cv, roundRect({r.x - 4, r.bottom() - 3, r.w + 8, 5}, 1.5), Color::hex(0xb89a7a), {.bevel = .6});
}

// A green glass fishing float in a knotted net, hung from a nail by its loop; fills r.
void netFloat(Canvas& cv, Rect r) {
  cv.fit(r, 40, 56, [&] {
    stud(cv, 20, 2, 1.6);
    cv.stroke(svgPath("M20 2 L14 18 M20 2 L26 18"), Color::hex(0xc8a878), 1);
    castShadow(cv, 2, 3, 3, .4, [&] {
      glass(cv, ellipse(20, 36, 17), Color::hex(0x5fa07a), [&] { cv.fill(ellipse(20, 36, 17), Color::hex(0x3f7a5a).alpha(.5)); });
    });
    cv.clip(ellipse(20, 36, 17.5), [&] {
      for (double k = -16; k <= 16; k += 8) {
        cv.stroke(segment(20 + k - 12, 18, 20 + k + 12, 54), Color::hex(0xc8a878).alpha(.85), .9);
        cv.stroke(segment(20 + k + 12, 18, 20 + k - 12, 54), Color::hex(0xc8a878).alpha(.85), .9);
      }
    });
  });
}

void wall0(Canvas& cv) {
  harbourShell(cv);
  ragRug(cv, 110, 360, .25, .9, {Color::hex(0x2f6f8a), Color::hex(0xe6d8b8), Color::hex(0xc47a52),
                                 Color::hex(0x7aa0a8)});
  wallLamp(cv, kWall0Lamp);
  geranium(cv, {48, 170, 60, 80});
  netFloat(cv, {140, 76, 28, 40});
  dresser(cv);
  fitCentered(cv, kPanelNear, kPanelOnWall, [&] { panel(cv, true); });
}

// The balcony: its floor of pale tiles, an iron railing against the sea and sky, seen through the open doors.
void balconyView(Canvas& cv, Rect o) {
  cv.fill(roundRect(o), Paint::vertical(o, {{0, Color::hex(0x6a9cc0)}, {.36, Color::hex(0xb8ccc8)},
                                            {.37, Color::hex(0x3a7898)}, {.56, Color::hex(0x2f6888)}}));
  cv.fill(ellipse(o.x + o.w * .7, o.y + o.h * .2, 14, 6), kCream.alpha(.6));  // a cloud
  cv.fill(svgPath("M" + n(o.x) + " " + n(o.y + o.h * .37) + " L" + n(o.x + 30) + " " + n(o.y + o.h * .32) + " L" +
                  n(o.x + 64) + " " + n(o.y + o.h * .37) + "Z"),
          Color::hex(0x6a8a78));  // a headland across the water
  const double fy = o.y + o.h * .56;
  // The balcony's sandstone flags, laid in rows that open out towards the doorway, and a pot of herbs by the rail.
  cv.fill(roundRect({o.x, fy, o.w, o.bottom() - fy}), Color::hex(0xd0b08a));
  for (double k = 0; k < 1; k += .2) {
    const double y = fy + (o.bottom() - fy) * k * k;
    cv.stroke(segment(o.x, y, o.right(), y), darken(Color::hex(0xd0b08a), .3).alpha(.7), .8);
  }
  for (double x = -3; x <= 3; ++x)
    cv.stroke(segment(o.centerX() + x * o.w / 8, fy, o.centerX() + x * o.w / 5, o.bottom()),
              darken(Color::hex(0xd0b08a), .3).alpha(.7), .8);
  cv.fill(roundRect({o.x, fy, o.w, (o.bottom() - fy) * .5}),
          Paint::vertical({o.x, fy, o.w, (o.bottom() - fy) * .5}, {{0, kPlum.alpha(.25)}, {1, kPlum.alpha(0)}}));
  const double railTop = o.y + o.h * .34;
  for (double x = o.x + 4; x < o.right(); x += 9) cv.stroke(segment(x, railTop, x, fy), Color::hex(0x2a2a36), 1.2);
  cv.stroke(segment(o.x, railTop, o.right(), railTop), Color::hex(0x2a2a36), 2.4);
  cv.stroke(segment(o.x, fy, o.right(), fy), Color::hex(0x2a2a36), 1.6);
  const Rect pot{o.right() - 30, fy - 16, 18, 18};
  shade(cv, svgPath("M" + n(pot.x) + " " + n(pot.y) + " h" + n(pot.w) + " l-3 " + n(pot.h) + " h" + n(6 - pot.w) + "Z"),
        Color::hex(0xc46a42), {.bevel = .6});
  for (int i = 0; i < 7; ++i)
    shade(cv, ellipse(pot.x + 2 + i * 2.3, pot.y - 3 - (i % 3) * 2.5, 3.4, 2.4), kLeaf, {.bevel = .3, .outline = false});
}

void balconyDoors(Canvas& cv) {
  const Rect f = kBalconyDoors;
  const Rect o = f.inset(8);
  // The doors open to the floor: the balcony's tiles run out to a low step a little into the room.
  balconyView(cv, {o.x, o.y, o.w, kBalconyStep - o.y});
  // The frame, and each leaf folded back into the room against the wall, its panes catching the sky.
  for (int side = 0; side < 2; ++side) {
    const double x0 = side ? o.right() : o.x, x1 = side ? o.right() + 26 : o.x - 26;
    Shape leaf = polygon({{x0, o.y}, {x1, o.y + 10}, {x1, o.bottom() - 4}, {x0, o.bottom() + 6}});
    castShadow(cv, side ? 3 : -3, 2, 3, .35, [&] { shade(cv, leaf, Color::hex(0xeae4d4), {.bevel = .8}); });
    cv.clip(leaf, [&] {
      const double a = side ? 1 : -1;
      for (double y : {o.y + 16, o.y + 64, o.y + 112})
        cv.fill(polygon({{x0 + a * 4, y}, {x1 - a * 4, y + 6}, {x1 - a * 4, y + 40}, {x0 + a * 4, y + 42}}),
                Color::hex(0xa8d0e0).alpha(.8));
    });
  }
  wood(cv, roundRect({f.x, f.y, f.w, 8}), {f.x, f.y, f.w, 8}, Color::hex(0xeae4d4), Grain::Across, 1);
  for (double x : {f.x, f.right() - 8})
    wood(cv, roundRect({x, f.y, 8, f.h}), {x, f.y, 8, f.h}, Color::hex(0xeae4d4), Grain::Along, 1);
  shade(cv, polygon({{f.x - 2, kBalconyStep - 2}, {f.right() + 2, kBalconyStep - 2}, {f.right() + 10, kBalconyStep + 5},
                     {f.x - 10, kBalconyStep + 5}}),
        Color::hex(0xb89a7a), {.bevel = .6});  // the step
}

// A watering can painted harbour blue, its spout to the right and its brass rose tipped up, the grip arched over its
// mouth; fills r.
void wateringCan(Canvas& cv, Rect r) {
  cv.fit(r, 60, 56, [&] {
    contactShadow(cv, 26, 55, 24, 3);
    const Color blue = Color::hex(0x2f6f8a);
    castShadow(cv, 2, 2, 3, .4, [&] {
      tube(cv, svgPath("M8 26 C-2 28 -2 46 8 48"), darken(blue, .15), 3);  // the back handle
      tube(cv, segment(40, 46, 54, 20), blue, 4);                         // the spout
      brass(cv, ellipse(55, 18, 4.5, 3), .6);                             // its rose
      metal(cv, svgPath("M8 22 L44 22 L46 54 L6 54Z"), blue, 1);
      for (double y : {30.0, 44.0}) cv.fill(roundRect({7, y, 38.4, 1.6}), darken(blue, .22).alpha(.6));  // seams
      cv.fill(ellipse(26, 22, 18, 4), darken(blue, .45));  // the mouth
      tube(cv, svgPath("M12 22 C14 6 38 6 40 22"), darken(blue, .08), 3);
    });
  });
}

// What stands on the balcony's flags in the sun just past the doors: an open crate of rolled towels and a watering
// can, with room on the flags between them.
void balconyDressing(Canvas& cv) {
  constexpr uint32_t kTowels = 2;  // rolls in yellow, green and blue
  slattedCrate(cv, {156, 244, 36, 24}, kTowels);
  wateringCan(cv, {211, 248, 24, 22});
}

void wall1(Canvas& cv) {
  harbourShell(cv);
  balconyDoors(cv);
  balconyDressing(cv);
  deckChair(cv, {310, 150, 96, 96});
  lemonTree(cv, {36, 150, 52, 95});
  ragRug(cv, 270, 440, .3, .85, {Color::hex(0xc47a52), Color::hex(0xe6d8b8), Color::hex(0x2f6f8a)});
}

// A wicker chair facing us, its seat (the book's place) at y 190.
void wickerChair(Canvas& cv, Rect r) {
  cv.fit(r, 80, 130, [&] {
    contactShadow(cv, 40, 128, 36, 3);
    castShadow(cv, 3, 2, 4, .4, [&] {
      const Shape back = svgPath("M8 70 C0 30 14 0 40 0 C66 0 80 30 72 70Z");
      shade(cv, back, kWicker, {.bevel = 1.2}, [&] {
        for (double y = 0; y < 72; y += 4) cv.stroke(segment(0, y, 80, y + 2), darken(kWicker, .3).alpha(.5), .8);
        for (double x = 4; x < 80; x += 6) cv.stroke(segment(x, 0, x, 72), lighten(kWicker, .2).alpha(.4), .6);
      });
      shade(cv, roundRect({4, 70, 72, 12}, 4), lighten(kWicker, .08), {.bevel = 1});
      for (double x : {8.0, 66.0}) shade(cv, roundRect({x, 80, 6, 50}, 2), darken(kWicker, .12), {.bevel = .6});
      shade(cv, roundRect({12, 104, 56, 4}, 2), darken(kWicker, .18), {.bevel = .4});
    });
  });
}

void standardLamp(Canvas& cv) {
  const Point at = kWall2Lamp;
  contactShadow(cv, at.x, 240, 16, 2);
  castShadow(cv, 3, 2, 3, .4, [&] {
    brass(cv, roundRect({at.x - 1.5, at.y + 20, 3, 218 - at.y}), .5);
    brass(cv, ellipse(at.x, 238, 12, 3), .6);
    shade(cv, polygon({{at.x - 14, at.y}, {at.x + 14, at.y}, {at.x + 22, at.y + 24}, {at.x - 22, at.y + 24}}),
          Color::hex(0xf2dcae), {.bevel = .8});
  });
  lampAir(cv, {at.x, at.y + 18}, 30, .8);
}

void seaChest(Canvas& cv) {
  const Rect c = kSeaChest;
  contactShadow(cv, c.centerX(), c.bottom(), c.w * .55, 3);
  castShadow(cv, 3, 2, 4, .45, [&] {
    wood(cv, roundRect(c, 2), c, Color::hex(0x3f6a80), Grain::Across, 1.2);
    wood(cv, roundRect({c.x - 2, c.y - 2, c.w + 4, 8}, 2), {c.x, c.y, c.w, 8}, Color::hex(0x4a7890), Grain::Across, 1);
  });
  for (double x : {c.x + 14, c.right() - 20}) metal(cv, roundRect({x, c.y + 6, 6, c.h - 8}, 1), kIron, .6);
  tube(cv, svgPath("M" + n(c.centerX() - 10) + " " + n(c.y + 22) + " Q" + n(c.centerX()) + " " + n(c.y + 30) + " " +
                   n(c.centerX() + 10) + " " + n(c.y + 22)),
       Color::hex(0xd8c4a0), 2);
}

void wall2(Canvas& cv) {
  harbourShell(cv);
  ragRug(cv, 150, 360, .4, .95, {Color::hex(0xe6d8b8), Color::hex(0x2f6f8a), Color::hex(0xd08a48)});
  hatOnPeg(cv, {170, 88, 60, 40});
  wickerChair(cv, {50, 120, 80, 130});
  seaChest(cv);
  fishbowl(cv, Rect(kFishbowlOnWall).moved(0, -6));
  standardLamp(cv);
}

// The chest of drawers: the top drawer is the lock (its wells bare on the wall), two deep drawers under it.
void chestOfDrawers(Canvas& cv) {
  const Rect c = kChest;
  contactShadow(cv, c.centerX(), c.bottom(), c.w * .55, 3);
  castShadow(cv, 3, 2, 4, .45, [&] {
    wood(cv, roundRect({c.x, c.y, c.w, c.h - 6}, 2), c, t.timber, Grain::Across, 1.2);
    wood(cv, roundRect({c.x - 3, c.y - 3, c.w + 6, 7}, 2), {c.x, c.y, c.w, 7}, lighten(t.timber, .08),
         Grain::Across, 1);
    for (double x : {c.x + 4, c.right() - 12}) wood(cv, roundRect({x, c.bottom() - 8, 8, 8}), c, t.timber, Grain::Along);
  });
  for (double y : {196.0, 216.0}) {
    const Rect dr{c.x + 8, y, c.w - 16, 16};
    wood(cv, roundRect(dr, 1), dr, lighten(t.timber, .05), Grain::Across, -.8);
    shade(cv, roundRect({dr.centerX() - 8, y + 6, 16, 4}, 2), kBrass, {.bevel = .4, .gloss = .7});
  }
  fitCentered(cv, kDrawerNear, kDrawerOnWall, [&] { drawerFront(cv); });
}

// The small wall cabinet in the dresser's sage, a cornice over a glazed door: a shelf behind the glass, nothing
// readable.
void wallCabinet(Canvas& cv) {
  const Rect c = kCabinetOnWall;
  castShadow(cv, 3, 3, 4, .45, [&] {
    wood(cv, roundRect(c, 2), c, kDresserPaint, Grain::Along, 1.2);
    wood(cv, roundRect({c.x - 4, c.y - 4, c.w + 8, 7}, 1.5), {c.x, c.y, c.w, 7}, lighten(kDresserPaint, .08),
         Grain::Across, 1);
  });
  const Rect g = c.inset(7);
  glass(cv, roundRect(g, 1), Color::hex(0x8ab8c4), [&] {
    cv.fill(roundRect(g), darken(kDresserPaint, .45));
    cv.fill(roundRect({g.x, g.y + g.h * .6, g.w, 2}), lighten(kDresserPaint, .15));
  });
  shade(cv, ellipse(g.right() - 4, c.centerY(), 1.8), kBrass, {.bevel = .4, .gloss = .7});
}

void wall3(Canvas& cv) {
  harbourShell(cv);
  harbourDoor(cv, kDoorPaint);
  wallLamp(cv, kWall3Lamp);
  chestOfDrawers(cv);
  wallCabinet(cv);
  ragRug(cv, 100, 250, .5, .95, {Color::hex(0x2f6f8a), Color::hex(0xd08a48), Color::hex(0xe6d8b8)});
}

}  // namespace

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

// One key light a wall: the lamp by the dresser, the balcony's daylight, the standard lamp, the lamp by the door.
void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  const KeyLight keys[] = {
      {KeySource::Lamp, kWall0Lamp, 1.6},
      {KeySource::Window, Rect(kBalconyDoors).center(), .7},
      {KeySource::Lamp, kWall2Lamp, 1.3},
      {KeySource::Lamp, kWall3Lamp, 1.6},
  };
  keyLight(cv, keys[wall]);
  const std::vector<LightPool> pools[] = {
      {{235, 185, 60, 40, .35}, {356, 160, 60, 50, .35}, {150, 240, 50, 25, .3}},
      {{195, 250, 60, 30, .35}},
      {{90, 185, 50, 40, .3}, {261, 225, 60, 45, .35}},
      {{168, 180, 50, 70, .3}, {285, 166, 60, 40, .35}, {374, 95, 50, 40, .3}},
  };
  lightPools(cv, pools[wall], kLamplight);
  if (wall == 1) lightPatch(cv, polygon({{150, 262}, {242, 262}, {290, 318}, {118, 318}}), kWarmLight, .2, 12);
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .45};

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {"shelf", "balcony", "cabinet", "door",
                                                    "drawer", "fishbowl", "panel"};
constexpr const char* kItemNames[kItemEnd - 1] = {"book", "cord", "torch", "glass", "hook",
                                                  "key", "left piece", "right piece", "bottom piece"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room17
}  // namespace art
