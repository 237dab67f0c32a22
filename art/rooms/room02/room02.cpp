// Room 2, the city loft. Solution as the game has it: each piece fits the box hollow of its outline; the book's first
// page shows the lock's two rows in two bands like the lock's own; the magazine shows the shapes around the cross of
// the bed's sockets; the alarm panel's slot bears a disc's outline, and its blue light blinks until the CD is in.
#include "rooms/room02/room02.h"

#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/ui.h"

namespace art {

std::vector<Picture> room02Pictures() {
  return roomPictures({room02::wallPictures, room02::viewPictures, room02::itemPictures});
}

namespace room02 {

using namespace level02;

namespace {

constexpr Color kBrick = Color::hex(0xa85a44);
constexpr Color kMortar = Color::hex(0xc8b49a);
constexpr Color kSteelBlue = Color::hex(0x3a4a5a);
constexpr Color kTeal = Color::hex(0x2f6f6c);
constexpr Color kMustard = Color::hex(0xd29a36);
constexpr Color kTile = Color::hex(0x8e8c8a);
constexpr Color kOak = Color::hex(0xa87448);
constexpr Color kNight = Color::hex(0x1e2a4a);

// Brick in running bond, each brick a little different; the sofa side has its brick painted over.
void brickWall(Canvas& cv, Rect r, Color brick, Color mortar) {
  cv.fill(roundRect(r), mortar);
  Rng& rng = cv.rng();
  const double bw = 24, bh = 10;
  for (int row = 0; row * bh < r.h; ++row) {
    const double off = row % 2 ? bw / 2 : 0;
    for (double x = r.x - off; x < r.right(); x += bw) {
      const Color c = mix(brick, rng.uniform() < .5 ? darken(brick, .18) : lighten(brick, .08), rng.uniform(0, .5));
      cv.fill(roundRect({x + 1, r.y + row * bh + 1, bw - 2, bh - 2}, 1.2), c);
    }
  }
  cv.fill(roundRect(r), Paint::vertical(r, {{0, palette::kPlum.alpha(.25)}, {1, palette::kPlum.alpha(0)}}));
}

// Upright boards painted sage, as a hall is lined.
void boards(Canvas& cv, Rect r) {
  for (double x = r.x; x < r.right(); x += 26)
    wood(cv, roundRect({x, r.y, 26, r.h}), {x, r.y, 26, r.h}, Color::hex(0x9aae94), Grain::Along, 1);
  wood(cv, roundRect({r.x, 196, r.w, 8}), {r.x, 196, r.w, 8}, Color::hex(0x7a9074), Grain::Across, 1);
}

// Raw concrete cast in panels, with the round marks of the formwork ties.
void concrete(Canvas& cv, Rect r) {
  plaster(cv, r, Color::hex(0xa8a49c));
  for (double x = r.x; x < r.right(); x += 125) cv.stroke(segment(x, r.y, x, r.bottom()), palette::kPlum.alpha(.18), 1);
  for (double y = 62; y < r.bottom(); y += 62) cv.stroke(segment(r.x, y, r.right(), y), palette::kPlum.alpha(.18), 1);
  for (double x = r.x + 30; x < r.right(); x += 62.5)
    for (double y = 92; y < r.bottom(); y += 62) shade(cv, ellipse(x, y, 2.4), Color::hex(0x8a867e), {.bevel = -.8});
}

// Ochre plaster over a dado of green glazed tiles: the entry side by the power.
void entryWall(Canvas& cv, Rect r) {
  plaster(cv, r, Color::hex(0xc9a062));
  const Color tile = Color::hex(0x3f6a58);
  for (double x = r.x; x < r.right(); x += 16)
    for (double y = 168; y < 240; y += 12)
      shade(cv, roundRect({x + .5, y + .5, 15, 11}, 1), tile, {.bevel = .8, .gloss = .4});
  wood(cv, roundRect({r.x, 164, r.w, 6}, 1), {r.x, 164, r.w, 6}, darken(kOak, .2), Grain::Across, 1);
}

// Grey tiles in perspective from the skirting at y 240 down to the screen's foot.
void tileFloor(Canvas& cv, double x1, double x2) {
  cv.fill(polygon({{x1, 240}, {x2, 240}, {x2, 320}, {x1, 320}}),
          Paint::vertical({0, 240, 10, 80}, {{0, darken(kTile, .15)}, {1, lighten(kTile, .1)}}));
  for (double x = -400; x < 900; x += 40)
    cv.stroke(segment(240 + (x - 240) * .55, 240, x, 320), palette::kPlum.alpha(.25), .8);
  for (double y : {250.0, 263.0, 280.0, 300.0}) cv.stroke(segment(x1, y, x2, y), palette::kPlum.alpha(.22), .8);
  shade(cv, roundRect({x1, 232, x2 - x1, 9}), kSteelBlue, {.bevel = 1});
}

// A steel-framed window over the city at night.
void cityWindow(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Paint::vertical(r, {{0, kNight}, {1, Color::hex(0x4a4a78)}}));
  Rng& rng = cv.rng();
  cv.clip(roundRect(r), [&] {
    for (double x = r.x; x < r.right(); x += rng.uniform(10, 18)) {
      const double h = rng.uniform(r.h * .25, r.h * .7), w = rng.uniform(8, 14);
      cv.fill(roundRect({x, r.bottom() - h, w, h}), Color::hex(0x2a3050));
      for (double y = r.bottom() - h + 3; y < r.bottom() - 3; y += 5)
        if (rng.uniform() < .3) cv.fill(roundRect({x + 2, y, 2, 2}), Color::hex(0xb89a68));
    }
  });
  for (double x = r.x; x <= r.right() + .1; x += r.w / 3) shade(cv, roundRect({x - 2, r.y, 4, r.h}), kSteelBlue);
  for (double y = r.y; y <= r.bottom() + .1; y += r.h / 2)
    shade(cv, roundRect({r.x - 2, y - 2, r.w + 4, 4}), kSteelBlue);
}

// The one flat: the same steel beam under the ceiling and the same floor on every side; the surface between differs.
void shell(Canvas& cv, void (*surface)(Canvas&, Rect)) {
  surface(cv, {-20, 0, 520, 240});
  metal(cv, roundRect({-20, 0, 520, 34}), kSteelBlue, 2);
  tileFloor(cv, -20, 500);
}
void redBrick(Canvas& cv, Rect r) {
  brickWall(cv, r, kBrick, kMortar);
}
void paintedBrick(Canvas& cv, Rect r) {
  brickWall(cv, r, Color::hex(0xe4ddd0), Color::hex(0xcfc6b6));
}

void rug(Canvas& cv, Rect r, Color ground, Color border) {
  cv.fill(roundRect(r.moved(2, 3), 4), palette::kPlum.alpha(.25));
  fabric(cv, roundRect(r, 4), border, 1);
  fabric(cv, roundRect(r.inset(5), 3), ground, 1);
  cv.stroke(roundRect(r.inset(9), 2), border.alpha(.7), 1.5);
}

void bed(Canvas& cv) {
  castShadow(cv, 4, 6, 6, .35, [&] {
    wood(cv, roundRect({84, 120, 24, 120}, 4), {84, 120, 24, 120}, kOak, Grain::Along, 2);
    wood(cv, roundRect({100, 200, 230, 36}, 3), {100, 200, 230, 36}, kOak, Grain::Across, 2);
  });
  fabric(cv, roundRect({104, 176, 222, 30}, 10), Color::hex(0xe8dcc8), 3);
  fabric(cv, svgPath("M150 180 C200 170 260 172 326 182 L326 206 L150 206Z"), kTeal, 3);
  fabric(cv, roundRect({150, 170, 30, 16}, 7), palette::kCream, 3);
  // A pale niche in the headboard's shelf where the rectangle lies, dark rim round it, so the small teal block reads.
  const Rect niche{120, 172, 19, 12};
  shade(cv, roundRect(niche.inset(-2), 3), darken(kOak, .35), {.bevel = 1});
  shade(cv, roundRect(niche, 2), Color::hex(0xf4e6c4), {.bevel = -1});
  wood(cv, roundRect({100, 182, 70, 6}, 1), {100, 182, 70, 6}, darken(kOak, .1), Grain::Across, 1);
  // The skirt under the bed: the bed bottom's cloth.
  fabric(cv, roundRect(kBedBottomOnWall, 3), darken(kTeal, .15), 2);
  for (double x = 125; x < 235; x += 12) cv.stroke(segment(x, 240, x + 2, 294), palette::kPlum.alpha(.25), 1);
}

void bedsideTable(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .3, [&] {
    wood(cv, roundRect({304, 232, 70, 8}, 2), {304, 232, 70, 8}, kMustard, Grain::Across, 2);
    for (double x : {310.0, 364.0}) wood(cv, roundRect({x, 238, 5, 56}, 1), {x, 238, 5, 56}, kOak, Grain::Along, 1);
  });
}

void magazineOnFloor(Canvas& cv) {
  const Rect r{368, 276, 58, 38};
  castShadow(cv, 2, 3, 3, .3, [&] { paper(cv, roundRect(r, 1), Color::hex(0xf0e0c8)); });
  cv.fill(roundRect({r.x + 4, r.y + 4, r.w - 8, 10}, 1), Color::hex(0xc04a3a));
  cv.stroke(segment(r.centerX(), r.y + 16, r.centerX(), r.bottom() - 3), palette::kPlum.alpha(.4), 1);
  cv.stroke(segment(r.x + 14, r.y + 26, r.right() - 14, r.y + 26), palette::kPlum.alpha(.4), 1);
}

// Wall 0, the bed: red brick, the big window over the city, a print over the bed and the pipe of the heating.
void wall0(Canvas& cv) {
  shell(cv, redBrick);
  tube(cv, segment(-20, 44, 500, 44), Color::hex(0x7a8a98), 4);
  cityWindow(cv, {330, 56, 120, 100});
  castShadow(cv, 3, 4, 4, .35, [&] { framedPicture(cv, {180, 78, 90, 62}, FrameShape::Square); });
  bed(cv);
  bedsideTable(cv);
  magazineOnFloor(cv);
}

void sofa(Canvas& cv) {
  castShadow(cv, 4, 6, 6, .35, [&] {
    fabric(cv, roundRect({120, 150, 300, 60}, 14), kMustard, 4);
    fabric(cv, roundRect({110, 190, 320, 40}, 12), lighten(kMustard, .08), 4);
    for (double x : {104.0, 406.0}) fabric(cv, roundRect({x, 170, 30, 62}, 12), darken(kMustard, .1), 3);
    for (double x : {130.0, 410.0}) wood(cv, roundRect({x, 230, 6, 12}, 1), {x, 230, 6, 12}, kOak, Grain::Along, 1);
  });
  fabric(cv, roundRect({150, 160, 60, 36}, 10), kTeal, 3);
}

// Wall 1, the sofa: the brick painted pale, a poster of plain colour fields, a plant and a striped rug.
void wall1(Canvas& cv) {
  shell(cv, paintedBrick);
  castShadow(cv, 3, 4, 4, .3, [&] { shade(cv, roundRect({200, 60, 140, 80}, 2), palette::kCream); });
  cv.fill(roundRect({210, 70, 60, 60}), Color::hex(0x5a86a8));
  cv.fill(roundRect({274, 70, 56, 28}), Color::hex(0xd8b070));
  cv.fill(roundRect({274, 102, 56, 28}), Color::hex(0x8aa87a));
  pottedPlant(cv, {32, 112, 70, 130});
  rug(cv, {120, 250, 300, 48}, Color::hex(0xb04a44), Color::hex(0xe8d8b8));
  sofa(cv);
}

// An iron radiator of upright fins on two feet.
void radiator(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .35, [&] {
    for (double x = r.x; x + 7 <= r.right(); x += 8) metal(cv, roundRect({x, r.y, 7, r.h}, 3), Color::hex(0xe0dcd4), 1);
    metal(cv, roundRect({r.x - 2, r.y + 6, r.w + 2, 4}, 2), Color::hex(0xc8c4bc), 1);
    metal(cv, roundRect({r.x - 2, r.bottom() - 10, r.w + 2, 4}, 2), Color::hex(0xc8c4bc), 1);
  });
}

// Wall 2, the cabinet: sage boards of the hall, the coat stand, a radiator, the small cupboard and the tall wardrobe
// with its red lock.
void wall2(Canvas& cv) {
  shell(cv, boards);
  castShadow(cv, 3, 5, 5, .35, [&] {
    wood(cv, roundRect(kSmallCabinetOnWall, 3), kSmallCabinetOnWall, kTeal, Grain::Along, 2);
    wood(cv, roundRect({300, 80, 150, 160}, 4), {300, 80, 150, 160}, kOak, Grain::Along, 3);
  });
  shade(cv, roundRect({226, 111, 42, 92}, 2), lighten(kTeal, .08), {.bevel = -1});
  brass(cv, ellipse(262, 158, 3));
  cv.stroke(segment(375, 86, 375, 236), palette::kPlum.alpha(.5), 1.5);
  metal(cv, roundRect(Rect(kCabinetLockOnWall).inset(8), 6), Color::hex(0xc03a34), 2);
  cv.fill(roundRect({334, 136, 6, 14}, 2), palette::kPlum.alpha(.8));
  for (double x : {306.0, 436.0}) wood(cv, roundRect({x, 238, 8, 6}, 1), {x, 238, 8, 6}, kOak, Grain::Across, 1);
  radiator(cv, {128, 196, 72, 40});
  // The coat stand with a coat and a hat.
  contactShadow(cv, 62, 240, 22, 3);
  tube(cv, segment(62, 74, 62, 238), darken(kOak, .2), 4);
  tube(cv, svgPath("M48 238 L62 226 L76 238"), darken(kOak, .2), 3);
  fabric(cv, svgPath("M52 84 C40 120 42 170 48 206 L76 206 C82 170 84 120 72 84Z"), Color::hex(0x7a3a5a), 3);
  fabric(cv, svgPath("M46 78 C46 64 78 64 78 78 L86 80 L38 80Z"), Color::hex(0x3a3848), 2);
}

// A speaker on its stand.
void speaker(Canvas& cv, Rect r) {
  castShadow(cv, 3, 4, 4, .35, [&] { wood(cv, roundRect(r, 3), r, Color::hex(0x3a2a26), Grain::Along, 2); });
  shade(cv, ellipse(r.centerX(), r.y + r.h * .3, r.w * .3), Color::hex(0x2a2a30), {.bevel = -1.5});
  shade(cv, ellipse(r.centerX(), r.y + r.h * .7, r.w * .38), Color::hex(0x2a2a30), {.bevel = -1.5});
}

// Wall 3, the tv: raw concrete, the television over its teal bench, two speakers and the small window.
void wall3(Canvas& cv) {
  shell(cv, concrete);
  castShadow(cv, 3, 5, 6, .35, [&] {
    wood(cv, roundRect({130, 196, 250, 44}, 3), {130, 196, 250, 44}, kTeal, Grain::Across, 2);
    metal(cv, roundRect({176, 80, 150, 96}, 4), Color::hex(0x2a2a34), 2);
  });
  cv.fill(roundRect({184, 88, 134, 80}, 2),
          Paint::linear({184, 88}, {318, 168}, {{0, Color::hex(0x3a4a6a)}, {1, Color::hex(0x1a2030)}}));
  metal(cv, roundRect({236, 176, 30, 20}, 2), Color::hex(0x2a2a34), 1);
  for (double x : {396.0, 140.0}) speaker(cv, {x, x > 300 ? 150.0 : 132.0, 34, x > 300 ? 88.0 : 62.0});
  cityWindow(cv, {30, 60, 80, 120});
  rug(cv, {140, 244, 240, 58}, Color::hex(0x2e3c5a), Color::hex(0x9a8a7a));
}

// The alarm, as the wall shows it with the alarm silent: a dark blue lamp, the disc slot beside it and the bell at
// rest. The blinking picture lights the lamp and sets the bell ringing over this.
const Point kAlarmOverlay{kAlarmLightAt.x + kWalls.rest, kAlarmLightAt.y};
const Point kLamp{kAlarmOverlay.x + 15, kAlarmOverlay.y + 15};
const Point kBell{kAlarmOverlay.x + 118, kAlarmOverlay.y + 10};
constexpr double kLampR = 12;

void alarmPanel(Canvas& cv) {
  castShadow(cv, 3, 4, 4, .35, [&] { metal(cv, roundRect({262, 68, 100, 70}, 6), Color::hex(0xd8dce0), 2); });
  // The lamp: chrome bezel round dark blue glass.
  metal(cv, ellipse(kLamp.x, kLamp.y, kLampR + 4), palette::kSteel, 1.5);
  shade(cv, ellipse(kLamp.x, kLamp.y, kLampR), Color::hex(0x1e2a4a), {.bevel = -1.5, .gloss = .6});
  // The disc slot: a dark face with a slit and a disc drawn under it, so the CD goes in here.
  const Rect face = Rect(kAlarmSpot).inset(4);
  shade(cv, roundRect(face, 3), Color::hex(0x3a3a44), {.bevel = -1.5});
  cv.fill(roundRect({face.x + 3, face.y + 6, face.w - 6, 3}, 1), palette::kPlum.alpha(.95));
  const Point disc{face.centerX(), face.y + 28};
  cv.stroke(ellipse(disc.x, disc.y, 8), palette::kSteel, 1.5);
  cv.fill(ellipse(disc.x, disc.y, 2), palette::kSteel);
  // The bell on the right, its wire running on towards the bed's wall and the way out.
  tube(cv, svgPath("M362 100 L" + std::to_string(kBell.x - 14) + " 100"), Color::hex(0x3a3a44), 1.5);
  tube(cv, segment(kBell.x, kBell.y, kBell.x, kBell.y - 6) + segment(kBell.x, kBell.y - 6, 500, kBell.y - 6),
       Color::hex(0x3a3a44), 1.5);
  cv.at(kBell.x, kBell.y, 0, 1, [&] {
    castShadow(cv, 2, 3, 3, .35, [&] {
      shade(cv, svgPath("M-14 30 C-14 8 -8 0 0 0 C8 0 14 8 14 30Z"), Color::hex(0xc03a34), {.bevel = 2, .gloss = .5});
    });
    brass(cv, ellipse(0, 33, 3.5));
  });
}

// The blinking picture: the lamp lit blue with its glare, the bell's strikes.
void alarmRinging(Canvas& cv) {
  cv.at(-kAlarmOverlay.x, -kAlarmOverlay.y, 0, 1, [&] {
    cv.fill(ellipse(kLamp.x, kLamp.y, kLampR + 3),
            Paint::radial({kLamp.x, kLamp.y}, kLampR + 3,
                          {{0, Color::hex(0x9ad0ff)}, {.6, Color::hex(0x4a90f0)}, {1, Color::hex(0x4a90f0).alpha(0)}}));
    shade(cv, ellipse(kLamp.x, kLamp.y, kLampR), Color::hex(0x6ab4ff), {.bevel = 1, .gloss = .8});
    glow(cv, ellipse(kLamp.x, kLamp.y, kLampR));
    for (int k = 0; k < 8; ++k) {
      const double a = k * M_PI / 4, r1 = kLampR + 4, r2 = kLampR + 9;
      cv.stroke(segment(kLamp.x + r1 * cos(a), kLamp.y + r1 * sin(a), kLamp.x + r2 * cos(a), kLamp.y + r2 * sin(a)),
                Color::hex(0x6ab4ff), 2);
    }
    const Color strike = Color::hex(0xc03a34);
    for (int side : {-1, 1})
      for (int k = 0; k < 3; ++k) {
        const double x = kBell.x + side * (19 + 6 * k), y = kBell.y + 16, h = 8 + 4 * k;
        cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y - h) + " Q" + std::to_string(x + side * 4) +
                          " " + std::to_string(y) + " " + std::to_string(x) + " " + std::to_string(y + h)),
                  strike, 2);
      }
  });
}

// Wall 4, the power: ochre plaster over green tiles, the window with a radiator under it, the little shelf that
// holds the drop piece, the alarm and the power box.
void wall4(Canvas& cv) {
  shell(cv, entryWall);
  cityWindow(cv, {40, 60, 80, 96});
  radiator(cv, {44, 186, 72, 48});
  // The little display box that holds the drop piece: pale inside, dark frame, so the blue drop reads.
  const Rect box{154, 88, 18, 17};
  castShadow(cv, 2, 3, 3, .35,
             [&] { wood(cv, roundRect(box.inset(-3), 3), box.inset(-3), darken(kOak, .3), Grain::Across, 1); });
  shade(cv, roundRect(box, 2), Color::hex(0xf4e6c4), {.bevel = -1});
  wood(cv, roundRect({150, 104, 54, 6}, 1), {150, 104, 54, 6}, kOak, Grain::Across, 1);
  alarmPanel(cv);
  // The power box and its cable lower down.
  metal(cv, roundRect({330, 176, 50, 56}, 3), Color::hex(0x8a9aa8), 2);
  tube(cv, segment(355, 232, 355, 240), Color::hex(0x3a3a44), 3);
  tube(cv, segment(312, 138, 312, 240), Color::hex(0x7a8a98), 3);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, Color::hex(0x8a8ab0));
  lightPool(cv, 250, 150, 220, 140, palette::kLamplight, .35);
  lightPool(cv, 250, 290, 200, 40, palette::kLamplight, .2);
  const std::vector<LightPool> pools[5] = {
      {{230, 220, 90, 40, .35}, {338, 205, 40, 35, .3}, {129, 178, 24, 18, .3}, {395, 290, 45, 30, .3}},
      {{380, 215, 40, 30, .35}, {178, 230, 40, 25, .3}},
      {{248, 157, 40, 60, .3}, {337, 144, 40, 40, .35}},
      {{168, 206, 30, 20, .3}, {254, 220, 40, 30, .3}, {224, 258, 30, 20, .35}},
      {{163, 96, 30, 26, .3}, {320, 100, 70, 50, .35}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3, wall4};
  walls[wall](cv);
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .4};

// A close-up's frame: a panel of the loft's steel with its own light.
void closeLight(Canvas& cv) {
  ambient(cv, Color::hex(0x9a96b4));
  lightPool(cv, 240, 160, 260, 180, palette::kLamplight, .4);
}

const Finishing kViewLight{.develop = {.vignette = .35}};
const Finishing kSpriteLight{.develop = {.vignette = 0, .grain = .3, .bloom = .5}};

// The lock's two rows of four windows; the book's page has the same two bands.
void digitBand(Canvas& cv, Rect r) {
  shade(cv, roundRect(r, 6), Color::hex(0x2f4a5a), {.bevel = -2});
}

void lockPanel(Canvas& cv) {
  wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, darken(kOak, .1), Grain::Across, 0);
  metal(cv, roundRect({36, 44, 420, 250}, 10), Color::hex(0xb8c0c8), 3);
  for (double y : {60.0, 211.0}) digitBand(cv, {52, y, 390, 66});
  for (const room::Rect& w : kBedLock.wheels) shade(cv, roundRect(w, 6), palette::kCream, {.bevel = -1.5});
  for (double y : {128.0, 180.0})
    for (double x : {120.0, 360.0}) stud(cv, x, y, 4);
}

void socketPanel(Canvas& cv) {
  wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, darken(kOak, .1), Grain::Across, 0);
  metal(cv, roundRect({40, 20, 400, 300}, 12), Color::hex(0xb8c0c8), 3);
  // A cross of grooves joins the four sockets; each socket is the same round-cornered well.
  for (const Socket& s : kSockets) {
    const double cx = s.at.x + 105, cy = s.at.y + 104;
    cv.stroke(segment(cx, cy, 255, 184), palette::kPlum.alpha(.35), 6);
  }
  // Round wells about each shape's centre, apart from one another: any shape sits in any of them.
  for (const Socket& s : kSockets)
    shade(cv, ellipse(s.at.x + 105, s.at.y + 104, 56), Color::hex(0x3a2a30), {.bevel = -3});
}

void magazine(Canvas& cv) {
  wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, kOak, Grain::Across, 0);
  castShadow(cv, 6, 8, 10, .4, [&] { paper(cv, roundRect({130, 40, 220, 270}, 3), Color::hex(0xf2e6d0)); });
  cv.fill(roundRect({140, 50, 200, 30}, 2), Color::hex(0xc04a3a));
  // The cross of the bed's sockets with a shape at each end.
  const Point c{240, 190};
  cv.stroke(segment(c.x, c.y - 60, c.x, c.y + 60), palette::kPlum.alpha(.5), 4);
  cv.stroke(segment(c.x - 70, c.y, c.x + 70, c.y), palette::kPlum.alpha(.5), 4);
  cv.fit({c.x - 22, c.y - 104, 44, 44}, 100, 100, [&] { triangle(cv); });
  cv.fit({c.x - 104, c.y - 22, 44, 44}, 100, 100, [&] { rectangle(cv); });
  cv.fit({c.x - 22, c.y + 60, 44, 44}, 100, 100, [&] { xShape(cv); });
  cv.fit({c.x + 60, c.y - 22, 44, 44}, 100, 100, [&] { circle(cv); });
}

// The box's inside: a pale birch tray in the teal box, so the four dark hollows stand out.
void boxInside(Canvas& cv, bool withHollows) {
  wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, darken(kTeal, .2), Grain::Across, 0);
  castShadow(cv, 4, 6, 8, .4, [&] {
    wood(cv, roundRect({100, 50, 290, 260}, 10), {100, 50, 290, 260}, kTeal, Grain::Across, 4);
  });
  wood(cv, roundRect({116, 64, 258, 232}, 6), {116, 64, 258, 232}, Color::hex(0xe6d2a8), Grain::Across, -2);
  innerShadow(cv, roundRect({116, 64, 258, 232}, 6), 3, 6, .5);
  if (!withHollows) return;
  for (int k = 0; k < 4; ++k) {
    const Rect h = kBoxHollows[k];
    cv.fit(h.inset(4), 100, 100, [&] { hollow(cv, pieceShape(k), pieceColor(k)); });
  }
}

void digitPicture(Canvas& cv, int d) {
  cv.fill(textShape(std::to_string(d), 25, 25 - 34 * .55, 34, "Serif Bold", Align::Center), Color::hex(0x2a2030));
}

}  // namespace

// What the contact sheets call the close-ups (by id) and the items (by id - 1).
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "small cabinet", "cabinet", "bed bottom", "magazine"};
constexpr const char* kItemNames[kItemEnd - 1] = {
    "book",     "piece rt", "piece lt", "piece bt", "piece tt",   "box",      "red key",   "circle", "rectangle",
    "triangle", "knife",    "x object", "battery",  "controller", "battery2", "CD player", "CD"};

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[2].push_back({"cabinet lock", kCabinetLockOnWall});  // opens once the red key has unlocked it
  spots[4].push_back({"disc slot", kAlarmSpot});
  return roomWallPictures(kRoom, spots);
}

std::vector<Picture> viewPictures() {
  std::vector<Picture> v;
  v.push_back(closeUp(
      kPictures, kSmallCabinet,
      [](Canvas& cv) {
        wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, darken(kTeal, .25), Grain::Along, 0);
        cv.fill(roundRect({140, 30, 200, 280}, 4), Color::hex(0x3a2a30));
        for (double y : {130.0, 273.0})
          wood(cv, roundRect({140, y, 200, 10}, 1), {140, y, 200, 10}, kOak, Grain::Across, 2);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBigCabinet,
      [](Canvas& cv) {
        wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, kOak, Grain::Along, 0);
        cv.fill(roundRect({60, 40, 360, 270}, 4), Color::hex(0x3a2a26));
        for (double y : {168.0, 237.0})
          wood(cv, roundRect({60, y, 360, 10}, 1), {60, y, 360, 10}, kOak, Grain::Across, 2);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBedBottom,
      [](Canvas& cv) {
        fabric(cv, roundRect({-10, -10, 500, 340}), darken(kTeal, .15), 0);
        for (double x = 10; x < 480; x += 24) cv.stroke(segment(x, 0, x + 4, 320), palette::kPlum.alpha(.2), 1.5);
        // The bed's oak rail over the skirt and the floor tiles under its hem, as on the wall.
        castShadow(cv, 0, 5, 6, .45, [&] {
          wood(cv, roundRect({-10, 52, 500, 34}), {-10, 52, 500, 34}, kOak, Grain::Across, 2);
        });
        cv.fill(roundRect({-10, 302, 500, 30}), darken(kTile, .1));
        cv.fill(roundRect({-10, 298, 500, 6}), palette::kPlum.alpha(.35));
        // The seam where a blade can open the cloth.
        cv.stroke(segment(255, 96, 255, 294), palette::kCream.alpha(.6), 2, 6);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBedBottom2,
      [](Canvas& cv) {
        lockPanel(cv);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBedBottom3,
      [](Canvas& cv) {
        socketPanel(cv);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kGameMagazine,
      [](Canvas& cv) {
        magazine(cv);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBigBox2,
      [](Canvas& cv) {
        boxInside(cv, true);
        closeLight(cv);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBigBox3,
      [](Canvas& cv) {
        boxInside(cv, false);
        shade(cv, roundRect({150, 150, 70, 56}, 6), darken(Color::hex(0x7a2a3a), .2), {.bevel = -2});
        closeLight(cv);
      },
      kViewLight));
  // The open book: the left page plain, the right one with the lock's two bands where its rows are written.
  v.push_back(sprite(
      kPictures, kBigBookBg, 175, 180,
      [](Canvas& cv) {
        paper(cv, roundRect({2, 4, 84, 170}, 3), Color::hex(0xf4e8d0));
        paper(cv, roundRect({86, 4, 84, 170}, 3), Color::hex(0xf4e8d0));
        cv.stroke(segment(86, 6, 86, 172), palette::kPlum.alpha(.4), 1.5);
        for (double y : {72.0, 88.0}) cv.fill(roundRect({88, y, 60, 15}, 4), Color::hex(0x2f4a5a).alpha(.25));
        for (double y = 24; y < 60; y += 8) cv.stroke(segment(12, y, 76, y), palette::kPlum.alpha(.15), 1);
      },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kGameExit, 172, 146,
      [](Canvas& cv) {
        cv.fill(roundRect({10, 10, 152, 126}, 6),
                Paint::vertical({0, 10, 10, 126}, {{0, kNight}, {1, Color::hex(0x5a4a7a)}}));
        for (int k = 0; k < 14; ++k) cv.fill(ellipse(20 + k * 10.5, 24 + (k * 37) % 50, 1.2), palette::kCream);
        tube(cv, segment(60, 136, 60, 40), palette::kSteel, 3);
        tube(cv, segment(110, 136, 110, 40), palette::kSteel, 3);
        for (double y = 50; y < 136; y += 16) tube(cv, segment(60, y, 110, y), palette::kSteel, 2.5);
        metal(cv, roundRect({4, 4, 164, 12}, 3), kSteelBlue, 2);
      },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kCdSwitchOn, 12, 12,
      [](Canvas& cv) {
        cv.fill(ellipse(6, 6, 5), Color::hex(0x6ae08a));
        glow(cv, ellipse(6, 6, 5));
      },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kPowerOff, 20, 20,
      [](Canvas& cv) {
        shade(cv, roundRect({3, 3, 14, 14}, 3), Color::hex(0xc03a34));
      },
      kSpriteLight));
  v.push_back(sprite(kPictures, kAlarmLight, kBell.x + 40 - kAlarmOverlay.x, 54, alarmRinging, kSpriteLight));
  for (int d = 0; d < 10; ++d) {
    // Every position loads the same ten files; one picture each.
    v.push_back(sprite(
        kPictures, kDigit + d, 50, 50, [d](Canvas& cv) { digitPicture(cv, d); }, kSpriteLight));
  }
  return v;
}

}  // namespace room02
}  // namespace art
