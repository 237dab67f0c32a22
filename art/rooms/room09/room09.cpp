// Room 9, the front room. Solution: the lighter from the sofa (wall 2) melts the ice from the flowerpot in the bay
// (wall 3) off a memory card; the card lights the computer's screen (wall 1) with the four glyphs of the bureau's
// drawer (wall 0), which holds a card. The bottles on the shelf (wall 1) give the box's gauges (wall 0); the open box
// holds four coloured tokens, the order of the door's colour buttons once the card is in its slot (wall 1).
#include "rooms/room09/room09.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/animals.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/sofa.h"
#include "props/study.h"

namespace art {

std::vector<Picture> room09Pictures() {
  return roomPictures({room09::wallPictures, room09::closeUpPictures, room09::itemPictures});
}

namespace room09 {

using namespace level09;
using namespace palette;

namespace {

const Theme& t = kFrontRoom;
const FloorStyle kFloor{QuietFloor::Herringbone, hashName("room09")};

// The papered room of walls 0 to 2; wall 3 opens into the bay.
void frontRoomShell(Canvas& cv, int wall) {
  if (wall == 3) {
    bayShell(cv, {.theme = t, .paper = Wallpaper::Stripes, .floor = kFloor, .winter = true});
    return;
  }
  const ShellStyle paper{t, Wallpaper::Stripes, FloorKind::Planks};
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.panel, .25));
  plaster(cv, {0, 0, 480, 44}, lighten(t.motif, .02));
  layFloor(cv, t, kFloor);
  backAndSideWalls(cv, [&](Rect area) { wallFace(cv, paper, area, {43, 186, 240}); });
  roomDepth(cv, .8);
}

// The bureau: a walnut chest on turned feet, its one wide drawer at the top with four blank enamel buttons.
void bureau(Canvas& cv, Rect body, Rect drawer) {
  const DrawnHere drawn(cv, "bureau", body);
  contactShadow(cv, body.centerX(), body.bottom() - 1, body.w * .5, 4);
  contactShadow(cv, body.centerX() + 4, body.bottom() + 1, body.w * .62, 8);
  castShadow(cv, 3, 2, 4, .45, [&] {
    for (double x : {body.x + 8, body.right() - 14})
      shade(cv, roundRect({x, body.bottom() - 12, 6, 12}, 2), darken(t.timber, .3), {.bevel = 1});
    wood(cv, roundRect({body.x, body.y + 50, body.w, body.h - 62}, 3), body, t.timber, Grain::Across, 1.5);
    wood(cv, roundRect({body.x - 4, body.y + 46, body.w + 8, 8}, 2), body, lighten(t.timber, .1), Grain::Across, 1);
  });
  // The drawer's front, sunk in its frame, its four buttons waiting blank in a row.
  wood(cv, roundRect(drawer, 2), drawer, lighten(t.timber, .06), Grain::Across, 1.2);
  innerShadow(cv, roundRect(drawer, 2), 1.5, 2, .5);
  for (int i = 0; i < 4; ++i) {
    const double x = drawer.x + drawer.w * (i + .5) / 4;
    shade(cv, roundRect({x - 7, drawer.y + 8, 14, 14}, 2), Color::hex(0x23302a), {.bevel = -1});
  }
  // Two plain panels below, doors that stay shut and sink into the shade.
  for (double x : {body.x + 6, body.centerX() + 2})
    shade(cv, roundRect({x, drawer.bottom() + 8, body.w / 2 - 8, body.bottom() - drawer.bottom() - 24}, 2),
          darken(t.timber, .15), {.bevel = -1});
}

// The gauge box's stand: a low base in the box's own green tin, a plinth sunk in its foot, so that box and stand
// read as one piece of furniture.
void gaugeStand(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 4);
  contactShadow(cv, r.centerX() + 4, r.bottom() + 1, r.w * .64, 8);
  castShadow(cv, 2, 2, 3, .4, [&] {
    for (double x : {r.x + 4, r.right() - 12}) shade(cv, roundRect({x, r.bottom() - 6, 8, 6}, 1), darken(kBoxTin, .45), {.bevel = .6});
    metal(cv, roundRect({r.x, r.y, r.w, r.h - 5}, 2), darken(kBoxTin, .12), 1.2);
  });
  shade(cv, roundRect({r.x + 6, r.y + 6, r.w - 12, r.h - 18}, 2), darken(kBoxTin, .22), {.bevel = -.8});
  for (double x : {r.x + 14, r.right() - 14}) stud(cv, x, r.y + r.h * .45, 1.6, kSteel);
}

// The box of gauges as it stands on its base: a green tin box, its lid's lip over four glass windows whose columns
// stay in the dark of the glass (the close-up shows the bars the player sets).
void gaugeBox(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "gauge box", r);
  castShadow(cv, 2, 2, 3, .45, [&] {
    metal(cv, roundRect(r, 2), kBoxTin, 1.2);
    metal(cv, roundRect({r.x - 3, r.y - 3, r.w + 6, 8}, 2), lighten(kBoxTin, .12), 1);
  });
  for (int i = 0; i < 4; ++i) {
    const double x = r.x + r.w * (i + .5) / 4;
    shade(cv, roundRect({x - 4, r.y + 10, 8, r.h - 18}, 2), Color::hex(0x1e2a26), {.bevel = -1});
    for (int m = 1; m <= 3; ++m) {
      const double y = r.bottom() - 8 - m * (r.h - 18) / 3.4;
      cv.stroke(segment(x + 5, y, x + 8, y), kCream.alpha(.7), .8);
    }
  }
}

// The shelf and its four bottles, as the close-up shows them.
void bottleShelf(Canvas& cv, Rect shelf, Rect bottles) {
  for (double x : {shelf.x + 8, shelf.right() - 14}) shelfBracket(cv, {x, shelf.bottom()}, .8);
  castShadow(cv, 0, 2, 2, .45, [&] { wood(cv, roundRect(shelf, 1), shelf, t.timber, Grain::Across, 1); });
  const double k = bottles.w / (kBottleX[3] - kBottleX[0] + 50);
  for (int i = 0; i < 4; ++i)
    markedBottle(cv, bottles.x + (kBottleX[i] - kBottleX[0] + 25) * k, shelf.y, kBottleMark * k, kBoxLock.code[i], i);
}

// The writing table under the computer.
void computerDesk(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 4);
  castShadow(cv, 2, 2, 3, .45, [&] {
    for (double x : {r.x + 4, r.right() - 9}) wood(cv, roundRect({x, r.y + 4, 5, r.h - 4}, 1), r, t.timber, Grain::Along, .8);
    wood(cv, roundRect({r.x, r.y, r.w, 6}, 1), r, lighten(t.timber, .08), Grain::Across, 1);
  });
}

}  // namespace

void frontDoorLeaf(Canvas& cv) {
  castShadow(cv, 2, 2, 4, .45, [&] {
    wood(cv, roundRect({0, 0, 74, 166}, 1), {0, 0, 74, 166}, darken(t.timber, .1), Grain::Along, 1.4);
  });
  shade(cv, roundRect({6, 6, 62, 158}), t.cloth, {.bevel = 1.4});
  shade(cv, roundRect({12, 14, 50, 66}, 1), darken(t.cloth, .12), {.bevel = -1.2});
  shade(cv, roundRect({16, 18, 42, 58}, 1), lighten(t.cloth, .04), {.bevel = .8});
  for (double x : {12.0, 40.0}) shade(cv, roundRect({x, 92, 22, 62}, 1), darken(t.cloth, .12), {.bevel = -1.2});
  shade(cv, roundRect({-4, 164, 82, 8}, 1), Color::hex(0xd8ccb8), {.bevel = 1});
  castShadow(cv, 1, 1.5, 1.5, .5, [&] { brass(cv, ellipse(66, 96, 4), 1); });
}

namespace {

// A framed print of a steam engine, the hobbyist's other love: no digits, nothing to count.
void framedPrint(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] { wood(cv, roundRect(r, 1), r, Color::hex(0x3a2a22), Grain::Across, 1.2); });
  const Rect in = r.inset(4);
  paper(cv, roundRect(in), Color::hex(0xe8dcc0));
  cv.fill(roundRect({in.x + 6, in.y + in.h * .45, in.w - 14, in.h * .25}, 3), Color::hex(0x4a5a4a));
  cv.fill(roundRect({in.right() - 16, in.y + in.h * .25, 6, in.h * .22}), Color::hex(0x4a5a4a));
  for (double f : {.25, .5, .75}) cv.fill(ellipse(in.x + in.w * f, in.y + in.h * .76, in.h * .1), Color::hex(0x2a2a2a));
  softShape(cv, ellipse(in.right() - 10, in.y + in.h * .18, 8, 5), Color::hex(0xb8b8b0).alpha(.7), 2);
}

// A globe on a turned wooden stand, its seas teal, its lands ochre, lit from the left.
void standingGlobe(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .4, 3);
  cv.fit(r, 60, 120, [&] {
    castShadow(cv, 2, 2, 3, .4, [&] {
      for (double x : {14.0, 46.0}) tube(cv, segment(30, 78, x, 120), darken(t.timber, .2), 3);
      wood(cv, roundRect({26, 60, 8, 22}, 2), {26, 60, 8, 22}, t.timber, Grain::Along, .8);
      shade(cv, ellipse(30, 32, 27), Color::hex(0x3c7a84), {.bevel = 3, .gloss = .5}, [&] {
        cv.fill(svgPath("M14 18 C22 10 34 14 32 24 C30 32 20 30 18 40 C12 36 8 26 14 18Z"), Color::hex(0xc8a060));
        cv.fill(svgPath("M38 36 C46 32 54 40 48 50 C42 54 36 46 38 36Z"), Color::hex(0xc8a060));
      });
      cv.stroke(svgPath("M30 2 A30 30 0 0 1 30 62"), kBrass, 2);
    });
  });
}

// An oval mirror in a gilt frame, the room behind the viewer in its glass: the striped paper, the dado, the
// standard lamp glowing by a dark picture frame.
void ovalMirror(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  castShadow(cv, 2, 3, 3, .45, [&] { brass(cv, ellipseIn(r), 1.5); });
  const Rect g = r.inset(4);
  glass(cv, ellipseIn(g), lighten(t.wall, .08), [&] {
    for (double x = g.x + 3; x < g.right(); x += 7) cv.fill(roundRect({x, g.y, 2.5, g.h}), t.motif.alpha(.35));
    cv.fill(roundRect({g.x, g.y + g.h * .7, g.w, g.h * .3}), t.panel.alpha(.8));
    cv.fill(roundRect({g.x, g.y + g.h * .7, g.w, 1.5}), kCream.alpha(.6));
    cv.fill(roundRect({g.x + g.w * .12, g.y + g.h * .26, g.w * .32, g.h * .22}, 1), Color::hex(0x3a2a22).alpha(.7));
    const double lx = g.x + g.w * .7, ly = g.y + g.h * .3;
    cv.stroke(segment(lx, ly + 6, lx, g.bottom()), darken(t.timber, .2).alpha(.8), 1.2);
    const Shape lampShade = polygon({{lx - 5, ly + 6}, {lx + 5, ly + 6}, {lx + 7, ly - 3}, {lx - 7, ly - 3}});
    cv.fill(lampShade, Color::hex(0xf4dca0));
    softShape(cv, ellipse(lx, ly + 2, 14, 12), Color::hex(0xf4dca0).alpha(.45), 6);
  });
  cv.stroke(svgPath(bezier({r.x + r.w * .24, r.y + r.h * .42}, {r.x + r.w * .26, r.y + r.h * .26},
                           {r.x + r.w * .34, r.y + r.h * .16}, {r.x + r.w * .46, r.y + r.h * .12})),
            kHighlight.alpha(.6), 1.5);
}

// A pair of felt slippers left on the floor near the viewer.
void slippers(Canvas& cv, Point at) {
  for (int k = 0; k < 2; ++k) {
    const double x = at.x + k * 22, y = at.y + k * 3;
    contactShadow(cv, x + 9, y + 10, 11, 2.5);
    cv.at(x, y, k ? 12 : -6, 1, [&] {
      fabric(cv, roundRect({0, 0, 18, 10}, 5), Color::hex(0x7a3c5c), 1.5);
      fabric(cv, roundRect({8, 1, 10, 8}, 4), Color::hex(0x5e2c46), 1);
    });
  }
}

// A stack of computer magazines on the floor, their covers bright, nothing on them to read.
void magazines(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  const Color covers[] = {Color::hex(0xd8c040), Color::hex(0x3a6ec0), Color::hex(0xc8342c)};
  for (int k = 0; k < 3; ++k) {
    const Rect m{r.x + k * 2.0 - 2, r.bottom() - 4.0 * (k + 1), r.w, 4};
    castShadow(cv, 1, 1, 1.5, .4, [&] { shade(cv, roundRect(m, .8), covers[k], {.bevel = .6}); });
  }
}

// Each wall's braided rug, on the floor as the wall and its close-ups see it.
void wallRug(Canvas& cv, int wall) {
  struct Spread { double x1, x2, d1, d2; bool round; };
  constexpr Spread spreads[4] = {{90, 380, .35, .9, false}, {170, 320, .5, .95, true}, {200, 440, .45, .95, false},
                                 {150, 330, .55, .95, true}};
  const Spread& s = spreads[wall & 3];
  rug(cv, t, s.x1, s.x2, s.d1, s.d2, Color::hex(0x5e7890), Color::hex(0xd8a640), s.round);
}

void wall0(Canvas& cv) {
  lowBookcase(cv, {52, 128, 186, 112}, hashName("wall 0 books"));
  standingGlobe(cv, {62, 82, 30, 46});
  modelPlane(cv, {136, 76, 70, 36});
  framedPrint(cv, {268, 86, 64, 46});
  bureau(cv, kBureauPainted, kDrawerFrontPainted);
  magazines(cv, {306, 184, 34, 12});
  // A mug of tea going cold on the bureau.
  castShadow(cv, 1, 1.5, 1.5, .45, [&] {
    shade(cv, roundRect({264, 186, 10, 11}, 2), Color::hex(0xe8e0d0), {.bevel = .8, .gloss = .4});
    cv.stroke(ellipse(276, 191, 3), Color::hex(0xe8e0d0), 1.6);
  });
  gaugeStand(cv, kChestPainted);
  gaugeBox(cv, kBoxPainted);
  // The standard lamp on the window side: the wall's light, glowing through its pleated shade.
  contactShadow(cv, 410, 240, 16, 3);
  tube(cv, segment(410, 110, 410, 238), darken(t.timber, .2), 2.4);
  shade(cv, ellipse(410, 240, 14, 3), darken(t.timber, .25), {.bevel = 1});
  const Shape lampShade = svgPath("M394 112 L426 112 L432 82 L388 82Z");
  shade(cv, lampShade, Color::hex(0xf4dca0), {.bevel = 1.2});
  for (double x = 392; x < 430; x += 5) cv.stroke(segment(x, 83, x + (x - 410) * .12, 111), Color::hex(0xd8b070).alpha(.5), .6);
  glow(cv, lampShade);
  cable(cv, {410, 238}, {436, 234}, 6, Color::hex(0x3a3440));
  footstool(cv, {358, 262, 58, 34});
  slippers(cv, {362, 300});
}

void wall1(Canvas& cv) {
  framedWatercolour(cv, {74, 92, 56, 44});
  bottleShelf(cv, kShelfPainted, kBottlesPainted);
  spacePoster(cv, {198, 80, 70, 76});
  computerDesk(cv, kDeskPainted);
  // The computer's leads down behind the desk to the socket on the skirting.
  cable(cv, {284, 222}, {338, 232}, 14, Color::hex(0x3a3440));
  cable(cv, {282, 224}, {338, 234}, 20, Color::hex(0x5a5460));
  shade(cv, roundRect({334, 226, 10, 10}, 1), Color::hex(0xe8e0d0), {.bevel = .6});
  homeComputer(cv, kComputerPainted, false, false);
  angleLamp(cv, {300, 226}, {294, 160}, true);
  magazines(cv, {150, 286, 40, 12});
  wasteBasket(cv, {84, 262, 40, 40});
  cv.fit(kDoorPainted, 74, 172, [&] { frontDoorLeaf(cv); });
  cv.fit(kDoorPanelPainted, kDoorPlateNear.w, kDoorPlateNear.h, [&] { doorPlate(cv, true); });
}

void wall2(Canvas& cv) {
  tapeShelf(cv, {66, 80, 156, 30}, hashName("wall 2 tapes"));
  ovalMirror(cv, {300, 86, 54, 70});
  sideboard(cv, {52, 196, 176, 50});
  portableTelevision(cv, {64, 140, 70, 56});
  tapeDeck(cv, {142, 174, 56, 21});
  cable(cv, {134, 188}, {146, 192}, 4, Color::hex(0x3a3440));
  domeLamp(cv, {198, 146, 32, 50});
  cable(cv, {214, 196}, {240, 236}, 10, Color::hex(0x3a3440));
  sofa(cv, t, kSofaPainted, {.upholstery = t.cloth, .arms = SofaArms::Rolled, .seats = 3, .throwCushion = false});
  throwBlanket(cv, {382, 190, 26, 44});
  framedMap(cv, {376, 92, 48, 60});
  floorCushion(cv, {64, 258, 74, 38});
  joystick(cv, {160, 292});
}

void wall3(Canvas& cv) {
  scarfOnHook(cv, {62, 100, 64, 74});
  snowBoots(cv, {74, 262});
  radioShelf(cv, {350, 118, 70, 36});
  electricFire(cv, {354, 204, 60, 42});
  cable(cv, {412, 240}, {436, 236}, 5, Color::hex(0x3a3440));
  pottedSpiderPlant(cv, kPotPainted);  // the flowerpot, the one pot of the room
  zincCan(cv, {318, 266, 48, 32});
  bayDrapes(cv, {136, 72, 208, 170});  // drawn back at the bay's mouth, the winter light let in
}

}  // namespace

void wallScene(Canvas& cv, int wall) {
  frontRoomShell(cv, wall);
  wallRug(cv, wall);
  void (*const dressing[])(Canvas&) = {wall0, wall1, wall2, wall3};
  dressing[wall & 3](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  const std::vector<LightPool> pools[] = {
      {{410, 116, 140, 130, .5}, {300, 230, 110, 44, .32}, {160, 250, 80, 30, .25}, {400, 250, 110, 30, .42}},
      {{292, 172, 130, 100, .5}, {262, 230, 110, 30, .4}, {250, 256, 120, 36, .3}, {100, 180, 80, 60, .3}, {392, 140, 50, 70, .22}},
      {{214, 158, 140, 110, .42}, {150, 200, 120, 34, .28}, {190, 256, 130, 36, .24}, {324, 230, 120, 54, .24}},
      {{240, 150, 110, 100, .3}, {240, 250, 110, 40, .45, kCream}, {384, 226, 70, 50, .45}, {384, 256, 80, 24, .4}},
  };
  lightPools(cv, pools[wall], kLamplight);
  const KeyLight keys[] = {{KeySource::Lamp, {410, 100}, .9},
                           {KeySource::Lamp, {292, 168}, .8},
                           {KeySource::Lamp, {214, 156}, .9},
                           {KeySource::Window, {240, 140}, 1}};
  keyLight(cv, keys[wall]);
  lightPool(cv, keys[wall].at.x, keys[wall].at.y, 50, 44, kCream, .14);
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .3, .subject = {180, 150, .35}};

namespace {
// A close-up paints its subject itself: the wall behind it shows none of the dressing brought near.
void nearScene(Canvas& cv, int wall) {
  frontRoomShell(cv, wall);
  wallRug(cv, wall);
}
}  // namespace

const RoomWalls kNear = [] {
  RoomWalls r = kRoom;
  r.scene = nearScene;
  return r;
}();

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {"spare", "bottles", "box", "computer",
                                                    "door",  "drawer",  "flowerpot", "sofa"};
constexpr const char* kItemNames[kItemEnd - 1] = {"card", "ice", "lighter", "memory card"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, {}, {kCloseupNames, kItemNames}));
}

}  // namespace room09
}  // namespace art
