// Room 2, the city loft. Solution as the game has it: each piece fits the box hollow of its outline; the book's first
// page shows the lock's two rows in two bands like the lock's own; the magazine shows the shapes around the cross of
// the bed's sockets; the alarm panel's slot is printed with the CD and its red bell, its blue light blinks until the
// CD is in, and its wire runs to the bell-marked contact on the bed's hatch.
#include "rooms/room02/room02.h"

#include <algorithm>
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
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room02Pictures() {
  return roomPictures({room02::wallPictures, room02::viewPictures, room02::itemPictures});
}

namespace room02 {

using namespace level02;

namespace {

constexpr Color kBrick = Color::hex(0xb0725c);  // old brick, dusty with age
constexpr Color kMortar = Color::hex(0xe2ccaa);
constexpr Color kSteelBlue = Color::hex(0x3a4a5a);
constexpr Color kTeal = Color::hex(0x2f6f6c);
constexpr Color kSkirt = Color::hex(0x3c8a84);  // the bed's skirt, on the wall and close up
constexpr Color kMustard = Color::hex(0xd29a36);
constexpr Color kOak = Color::hex(0xb57a48);
constexpr Color kBoard = Color::hex(0xc09068);
constexpr Color kBoardAlt = Color::hex(0x9a6c4a);
constexpr Color kNight = Color::hex(0x24325a);

// Brick in running bond, each brick a little different; the sofa side has its brick painted over.
void brickWall(Canvas& cv, Rect r, Color brick, Color mortar) {
  cv.fill(roundRect(r), mortar);
  Rng& rng = cv.rng();
  const double bw = 24, bh = 10;
  for (int row = 0; row * bh < r.h; ++row) {
    const double off = row % 2 ? bw / 2 : 0;
    for (double x = r.x - off; x < r.right(); x += bw) {
      const Color c = mix(brick, rng.uniform() < .5 ? darken(brick, .14) : lighten(brick, .1), rng.uniform(0, .5));
      cv.fill(roundRect({x + 1, r.y + row * bh + 1, bw - 2, bh - 2}, 1.2), c);
    }
  }
  cv.fill(roundRect(r), Paint::vertical(r, {{0, palette::kPlum.alpha(.2)}, {.5, palette::kPlum.alpha(0)}}));
}

// Wide honey-coloured boards, painted flat and laid into perspective.
void flatBoards(Canvas& cv, double w, double h) {
  Rng& rng = cv.rng();
  cv.fill(roundRect({0, 0, w, h}), darken(kBoardAlt, .5));
  for (double x = 0; x < w; x += 26)
    for (double y = -rng.uniform(0, 140); y < h; y += 150) {
      const Rect plank{x + .4, y + .5, 25.2, 149};
      const Color c = mix(kBoard, kBoardAlt, rng.uniform());
      cv.clip(roundRect(plank, 1), [&] {
        cv.fill(roundRect(plank), c);
        woodGrain(cv, plank, c, Grain::Along);
        cv.stroke(segment(plank.x + .5, plank.y, plank.x + .5, plank.bottom()), lighten(c, .4).alpha(.5), .6);
      });
    }
  shadeBelow(cv, {0, 0, w, 36}, .45);
}

// A steel-framed window over the city at night, a moon over the roofs.
void cityWindow(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Paint::vertical(r, {{0, kNight}, {1, Color::hex(0x6a5a8a)}}));
  Rng& rng = cv.rng();
  cv.clip(roundRect(r), [&] {
    cv.fill(ellipse(r.x + r.w * .7, r.y + r.h * .2, 6), Color::hex(0xfff0c8));
    glow(cv, ellipse(r.x + r.w * .7, r.y + r.h * .2, 6));
    for (double x = r.x; x < r.right(); x += rng.uniform(10, 18)) {
      const double h = rng.uniform(r.h * .25, r.h * .6), w = rng.uniform(8, 14);
      cv.fill(roundRect({x, r.bottom() - h, w, h}), Color::hex(0x32385a));
      for (double y = r.bottom() - h + 3; y < r.bottom() - 3; y += 5)
        if (rng.uniform() < .35) {
          cv.fill(roundRect({x + 2, y, 2, 2}), Color::hex(0xffd890));
          glow(cv, roundRect({x + 2, y, 2, 2}));
        }
    }
  });
  for (double x = r.x; x <= r.right() + .1; x += r.w / 3) shade(cv, roundRect({x - 2, r.y, 4, r.h}), kSteelBlue);
  for (double y = r.y; y <= r.bottom() + .1; y += r.h / 2)
    shade(cv, roundRect({r.x - 2, y - 2, r.w + 4, 4}), kSteelBlue);
  shade(cv, roundRect({r.x - 6, r.bottom() + 1, r.w + 12, 5}, 1), Color::hex(0xd8d0c4), {.bevel = 1});
}

// The one flat: the same red brick, the steel beam under the ceiling, the heating pipe on its brackets and the boards
// run round every wall, so that the five walls read as one loft; its furniture and lamps tell the walls apart.
void shell(Canvas& cv) {
  brickWall(cv, {-20, 0, 520, 240}, kBrick, kMortar);
  // Soot and wear: the brick darker under the beam and in the corners, a little paler where the lamps have faded it.
  cv.fill(roundRect({-20, 34, 520, 30}),
          Paint::vertical({0, 34, 1, 30}, {{0, palette::kPlum.alpha(.22)}, {1, palette::kPlum.alpha(0)}}));
  // The loft's corners fall into shade at both ends of every wall, so a wall reads as one side of the same room.
  for (auto [from, to] : {std::pair{-20.0, 60.0}, std::pair{500.0, 420.0}})
    cv.fill(roundRect({std::min(from, to), 0, 80, 240}),
            Paint::linear({from, 0}, {to, 0}, {{0, palette::kPlum.alpha(.3)}, {1, palette::kPlum.alpha(0)}}));
  metal(cv, roundRect({-20, 0, 520, 34}), kSteelBlue, 2);
  for (double x = 20; x < 500; x += 120) stud(cv, x, 28, 2.2, Color::hex(0x5a6a7a));
  castShadow(cv, 0, 3, 3, .35, [&] { tube(cv, segment(-20, 44, 500, 44), Color::hex(0x8a9aa8), 4); });
  for (double x = 40; x < 500; x += 160) metal(cv, roundRect({x - 3, 40, 6, 9}, 1.5), Color::hex(0x6a7a88), 1);
  kShellFloor.paint(cv, -20, 500, -.01, 1.01, [&] { flatBoards(cv, 520, 200); });
  castShadow(cv, 0, 2, 3, .4, [&] {
    wood(cv, roundRect({-20, 231, 520, 10}), {-20, 231, 520, 10}, darken(kOak, .3), Grain::Across, 1);
  });
}

// The alarm's wire: from the bell on the power wall it runs on round the corner, along the brick under the beam, and
// down to the bed's hatch, where a small red bell on a contact shows that the way out is wired to the alarm.
constexpr double kWireY = 92;
void alarmContact(Canvas& cv, Point at, double size) {
  cv.at(at.x, at.y, 0, size / 20, [&] {
    castShadow(cv, 1, 2, 2, .4, [&] { metal(cv, roundRect({-10, -10, 20, 20}, 3), Color::hex(0xe4e4e4), 1.2); });
    alarmBell(cv, {0, -1}, 13);
  });
}

// A flat-woven rug laid on the boards between depths d1 and d2: a ground, a border and a band inside it.
void rug(Canvas& cv, double x1, double x2, double d1, double d2, Color ground, Color border) {
  castShadow(cv, 0, 1.5, 1, .45, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      const Rect r{0, 0, x2 - x1, (d2 - d1) * 190};
      fabric(cv, roundRect(r, 3), border, 1);
      fabric(cv, roundRect(r.inset(8), 2), ground, 1);
      cv.stroke(roundRect(r.inset(14), 2), border.alpha(.8), 2.5);
    });
  });
}

void bed(Canvas& cv) {
  castShadow(cv, 4, 6, 6, .35, [&] {
    wood(cv, roundRect({84, 120, 24, 120}, 4), {84, 120, 24, 120}, kOak, Grain::Along, 2);
    wood(cv, roundRect({100, 200, 230, 36}, 3), {100, 200, 230, 36}, kOak, Grain::Across, 2);
  });
  fabric(cv, roundRect({104, 176, 222, 30}, 10), Color::hex(0xf2e4cc), 3);
  fabric(cv, svgPath("M150 180 C200 170 260 172 326 182 L326 206 L150 206Z"), Color::hex(0x3a8a86), 3);
  for (double x = 168; x < 320; x += 20) cv.stroke(segment(x, 182, x + 4, 204), palette::kCream.alpha(.35), 1.5);
  fabric(cv, roundRect({150, 170, 30, 16}, 7), palette::kCream, 3);
  // A pale niche in the headboard's shelf where the rectangle lies, dark rim round it, so the small teal block reads.
  const Rect niche{120, 172, 19, 12};
  shade(cv, roundRect(niche.inset(-2), 3), darken(kOak, .35), {.bevel = 1});
  shade(cv, roundRect(niche, 2), Color::hex(0xf4e6c4), {.bevel = -1});
  wood(cv, roundRect({100, 182, 70, 6}, 1), {100, 182, 70, 6}, darken(kOak, .1), Grain::Across, 1);
  // The skirt under the bed: the bed bottom's cloth, pleated.
  fabric(cv, roundRect(kBedBottomOnWall, 3), kSkirt, 2);
  for (double x = 125; x < 235; x += 12) cv.stroke(segment(x, 240, x + 2, 294), palette::kPlum.alpha(.22), 1);
  cv.stroke(segment(175, 240, 175, 294), palette::kCream.alpha(.45), 1.2, 3);
}

void bedsideTable(Canvas& cv) {
  castShadow(cv, 3, 5, 5, .3, [&] {
    wood(cv, roundRect({304, 232, 70, 8}, 2), {304, 232, 70, 8}, kMustard, Grain::Across, 2);
    for (double x : {310.0, 364.0}) wood(cv, roundRect({x, 238, 5, 56}, 1), {x, 238, 5, 56}, kOak, Grain::Along, 1);
  });
}

void magazineOnFloor(Canvas& cv) {
  const Rect r{364, 276, 54, 36};
  castShadow(cv, 2, 3, 3, .3, [&] { paper(cv, roundRect(r, 1), Color::hex(0xf6e6cc)); });
  cv.fill(roundRect({r.x + 4, r.y + 4, r.w - 8, 9}, 1), Color::hex(0xc84a3a));
  cv.stroke(segment(r.centerX(), r.y + 16, r.centerX(), r.bottom() - 3), palette::kPlum.alpha(.45), 1.2);
  cv.stroke(segment(r.x + 14, r.y + 25, r.right() - 14, r.y + 25), palette::kPlum.alpha(.45), 1.2);
}

// A pair of felt slippers left by the bed, toes apart.
void slippers(Canvas& cv) {
  for (int k = 0; k < 2; ++k) {
    const double x = 262 + 24.0 * k, y = 292 + 3.0 * k;
    contactShadow(cv, x + 10, y + 7, 13, 3);
    fabric(cv, roundRect({x, y - 4, 21, 11}, 5.5), Color::hex(0x8a3e62), 2);
    fabric(cv,
           svgPath("M" + std::to_string(x + 9) + " " + std::to_string(y - 4) + " C" + std::to_string(x + 14) + " " +
                   std::to_string(y - 6) + " " + std::to_string(x + 21) + " " + std::to_string(y - 3) + " " +
                   std::to_string(x + 21) + " " + std::to_string(y + 2) + " L" + std::to_string(x + 9) + " " +
                   std::to_string(y + 4) + "Z"),
           Color::hex(0xe4d4b4), 1.5);
  }
}

// Wall 0, the bed: the big window over the city, a leaf print over the bed, the swing lamp over the pillow, the
// slippers, and the alarm's wire coming round the corner from the bell down to the hatch under the bed.
void wall0(Canvas& cv) {
  shell(cv);
  cityWindow(cv, {318, 72, 100, 80});
  castShadow(cv, 3, 4, 4, .35, [&] { cv.fit({200, 80, 50, 64}, 62, 80, [&] { leafPrint(cv); }); });
  castShadow(cv, 1, 2, 2, .4, [&] {
    tube(cv, svgPath("M-20 " + std::to_string(kWireY) + " L72 " + std::to_string(kWireY) + " L72 238 L116 238"),
         Color::hex(0x3a3a44), 1.5);
  });
  bed(cv);
  alarmContact(cv, {128, 250}, 18);
  castShadow(cv, 2, 3, 3, .35, [&] { cv.fit({90, 96, 60, 50}, 60, 50, [&] { swingLamp(cv); }); });
  bedsideTable(cv);
  magazineOnFloor(cv);
  slippers(cv);
}

void sofa(Canvas& cv) {
  castShadow(cv, 4, 6, 6, .35, [&] {
    fabric(cv, roundRect({120, 150, 300, 60}, 14), kMustard, 4);
    fabric(cv, roundRect({110, 190, 320, 40}, 12), lighten(kMustard, .08), 4);
    for (double x : {104.0, 406.0}) fabric(cv, roundRect({x, 170, 30, 62}, 12), darken(kMustard, .1), 3);
    for (double x : {130.0, 410.0}) wood(cv, roundRect({x, 230, 6, 12}, 1), {x, 230, 6, 12}, kOak, Grain::Along, 1);
  });
  fabric(cv, roundRect({150, 160, 60, 36}, 10), kTeal, 3);
  fabric(cv, roundRect({214, 164, 48, 30}, 10), Color::hex(0xc8504a), 3);
}

// A knitted throw left over the sofa's left arm.
void throwOnArm(Canvas& cv) {
  const Shape t = svgPath("M98 178 C106 164 132 162 142 176 L146 222 C134 230 112 232 100 226Z");
  fabric(cv, t, Color::hex(0x4f86b0), 2);
  cv.clip(t, [&] {
    for (double y = 182; y < 230; y += 9) cv.stroke(segment(96, y, 148, y + 3), palette::kCream.alpha(.45), 2);
  });
  for (double x = 104; x < 144; x += 6) cv.stroke(segment(x, 226, x - 1, 233), Color::hex(0x4f86b0), 1.4);
}

// Wall 1, the sofa: a print of colour fields, the fig tree, the arc lamp, a throw on the sofa's arm and a rug.
void wall1(Canvas& cv) {
  shell(cv);
  castShadow(cv, 3, 4, 4, .3, [&] { shade(cv, roundRect({150, 66, 130, 76}, 2), palette::kCream); });
  cv.fill(roundRect({158, 74, 56, 60}), Color::hex(0x4f86b0));
  cv.fill(roundRect({218, 74, 54, 28}), Color::hex(0xe0a850));
  cv.fill(roundRect({218, 106, 54, 28}), Color::hex(0x7aa86a));
  castShadow(cv, 3, 4, 4, .3, [&] { cv.fit({46, 110, 66, 130}, 70, 130, [&] { figTree(cv); }); });
  rug(cv, 120, 420, .12, .72, Color::hex(0xa8483e), Color::hex(0xe4d4b4));
  castShadow(cv, 3, 4, 4, .3, [&] { cv.fit({300, 72, 100, 150}, 100, 172, [&] { arcLamp(cv); }); });
  sofa(cv);
  throwOnArm(cv);
}

// An iron radiator of upright fins on two feet.
void radiator(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .35, [&] {
    for (double x = r.x; x + 7 <= r.right(); x += 8) metal(cv, roundRect({x, r.y, 7, r.h}, 3), Color::hex(0xece4d8), 1);
    metal(cv, roundRect({r.x - 2, r.y + 6, r.w + 2, 4}, 2), Color::hex(0xd4ccc0), 1);
    metal(cv, roundRect({r.x - 2, r.bottom() - 10, r.w + 2, 4}, 2), Color::hex(0xd4ccc0), 1);
  });
}

// A pair of boots under the coat stand, one standing, one fallen on its side.
void boots(Canvas& cv) {
  const Color leather = Color::hex(0x6a3a24);
  contactShadow(cv, 82, 240, 20, 3);
  shade(cv, svgPath("M74 212 L86 212 L86 232 C92 232 98 234 98 240 L74 240Z"), leather, {.bevel = 1.5, .gloss = .3});
  shade(cv, svgPath("M40 228 C40 222 60 222 62 226 L62 240 L36 240 C34 236 36 230 40 228Z"), darken(leather, .1),
        {.bevel = 1.5, .gloss = .3});
}

// Wall 2, the cabinet: the coat stand, a radiator, the cage lamp, the small cupboard and
// the tall wardrobe with its red lock.
void wall2(Canvas& cv) {
  shell(cv);
  castShadow(cv, 3, 5, 5, .35, [&] {
    wood(cv, roundRect(kSmallCabinetOnWall, 3), kSmallCabinetOnWall, Color::hex(0x3a8682), Grain::Along, 2);
    wood(cv, roundRect({300, 80, 150, 160}, 4), {300, 80, 150, 160}, kOak, Grain::Along, 3);
  });
  shade(cv, roundRect({226, 111, 42, 92}, 2), Color::hex(0x4a9a94), {.bevel = -1});
  brass(cv, ellipse(262, 158, 3));
  cv.stroke(segment(375, 86, 375, 236), palette::kPlum.alpha(.5), 1.5);
  metal(cv, roundRect(Rect(kCabinetLockOnWall).inset(8), 6), Color::hex(0xc83a34), 2);
  cv.fill(roundRect({334, 136, 6, 14}, 2), palette::kPlum.alpha(.8));
  for (double x : {306.0, 436.0}) wood(cv, roundRect({x, 238, 8, 6}, 1), {x, 238, 8, 6}, kOak, Grain::Across, 1);
  radiator(cv, {128, 196, 72, 40});
  castShadow(cv, 2, 3, 3, .35, [&] { cv.fit({150, 70, 44, 44}, 40, 40, [&] { cageLamp(cv); }); });
  // The coat stand with a coat and a hat.
  contactShadow(cv, 66, 240, 22, 3);
  tube(cv, segment(66, 74, 66, 238), darken(kOak, .2), 4);
  tube(cv, svgPath("M52 238 L66 226 L80 238"), darken(kOak, .2), 3);
  fabric(cv, svgPath("M56 84 C44 120 46 170 52 206 L80 206 C86 170 88 120 76 84Z"), Color::hex(0x8a3e62), 3);
  fabric(cv, svgPath("M50 78 C50 64 82 64 82 78 L90 80 L42 80Z"), Color::hex(0x3a3848), 2);
  boots(cv);
}

// A speaker on its stand.
void speaker(Canvas& cv, Rect r) {
  castShadow(cv, 3, 4, 4, .35, [&] { wood(cv, roundRect(r, 3), r, Color::hex(0x7a4a30), Grain::Along, 2); });
  shade(cv, ellipse(r.centerX(), r.y + r.h * .3, r.w * .26), Color::hex(0x3a3034), {.bevel = -1.5});
  shade(cv, ellipse(r.centerX(), r.y + r.h * .7, r.w * .34), Color::hex(0x3a3034), {.bevel = -1.5});
}

// Wall 3, the tv: cast concrete, the television over its teal bench with the jar lamp, two speakers and the small
// window.
void wall3(Canvas& cv) {
  shell(cv);
  rug(cv, 130, 390, .05, .8, Color::hex(0x2f6a78), Color::hex(0xe8c890));
  castShadow(cv, 3, 5, 6, .35, [&] {
    wood(cv, roundRect({130, 196, 250, 44}, 3), {130, 196, 250, 44}, Color::hex(0x3a8682), Grain::Across, 2);
    metal(cv, roundRect({186, 86, 130, 84}, 4), Color::hex(0x34343e), 2);
  });
  cv.fill(roundRect({192, 92, 118, 72}, 2),
          Paint::linear({192, 92}, {310, 164}, {{0, Color::hex(0x4a6a8a)}, {1, Color::hex(0x24304a)}}));
  cv.fill(polygon({{200, 92}, {236, 92}, {212, 164}, {192, 164}, {192, 110}}), palette::kCream.alpha(.12));
  metal(cv, roundRect({240, 170, 22, 26}, 2), Color::hex(0x34343e), 1);
  for (double x : {388.0, 140.0}) speaker(cv, {x, x > 300 ? 150.0 : 134.0, 30, x > 300 ? 84.0 : 60.0});
  cityWindow(cv, {46, 72, 70, 104});
  castShadow(cv, 2, 3, 3, .3, [&] { cv.fit({336, 142, 36, 54}, 40, 56, [&] { jarLamp(cv); }); });
  // A floor cushion by the right speaker, sagged where someone sat.
  contactShadow(cv, 418, 276, 28, 5);
  fabric(cv, svgPath("M392 256 C392 242 444 242 444 256 L444 266 C444 278 392 278 392 266Z"), Color::hex(0xd29a36), 3);
  cv.stroke(svgPath("M400 256 C410 264 426 264 436 256"), palette::kPlum.alpha(.3), 1.5);
}

// The alarm, as the wall shows it with the alarm silent: a dark blue lamp, the disc slot beside it and the bell at
// rest. The blinking picture lights the lamp and sets the bell ringing over this.
const Point kAlarmOverlay{kAlarmLightAt.x + kWalls.rest, kAlarmLightAt.y};
const Point kLamp{kAlarmOverlay.x + 15, kAlarmOverlay.y + 15};
const Point kBell{kAlarmOverlay.x + 118, kAlarmOverlay.y + 10};
constexpr double kLampR = 12;

void alarmPanel(Canvas& cv) {
  castShadow(cv, 3, 4, 4, .35, [&] { metal(cv, roundRect({262, 68, 100, 70}, 6), Color::hex(0xe4e4e4), 2); });
  // The lamp: chrome bezel round dark blue glass.
  metal(cv, ellipse(kLamp.x, kLamp.y, kLampR + 4), palette::kSteel, 1.5);
  shade(cv, ellipse(kLamp.x, kLamp.y, kLampR), Color::hex(0x24346a), {.bevel = -1.5, .gloss = .6});
  // The disc slot: a sunk chrome plate the size of its spot, the slit of a slot-loading drive lit along its lip, and
  // printed under it the CD itself, the same rainbow disc with the same red bell on its label, with an arrow up into
  // the slit. No cone, no grille: it is no speaker.
  const Rect face = kAlarmSpot;
  shade(cv, roundRect(face.inset(-1), 4), Color::hex(0xb8c0cc), {.bevel = -1.5});
  cv.stroke(roundRect(face.inset(-1), 4), Color::hex(0x4a90f0).alpha(.7), 1.2);
  const Rect strip{face.x - 2, face.y + 6, face.w + 4, 10};
  metal(cv, roundRect(strip, 3), Color::hex(0xa8b0bc), 1.2);
  cv.fill(roundRect({strip.x + 3, strip.y + 3.5, strip.w - 6, 3}, 1.2), palette::kPlum);
  cv.fill(roundRect({strip.x + 4, strip.y + 6.6, strip.w - 8, .8}), palette::kCream.alpha(.8));
  glow(cv, roundRect({strip.x + 4, strip.y + 6.6, strip.w - 8, .8}));
  const Point disc{face.centerX(), face.y + 35};
  cv.fit({disc.x - 12, disc.y - 12, 24, 24}, 100, 100, [&] { cd(cv); });
  cv.stroke(svgPath("M" + std::to_string(disc.x - 4) + " " + std::to_string(face.y + 22) + " L" +
                    std::to_string(disc.x) + " " + std::to_string(face.y + 18) + " L" + std::to_string(disc.x + 4) +
                    " " + std::to_string(face.y + 22)),
            Color::hex(0x3a3a48), 1.6);
  // The bell on the right, its wire running on towards the bed's wall and the way out.
  tube(cv, svgPath("M362 100 L" + std::to_string(kBell.x - 14) + " 100"), Color::hex(0x3a3a44), 1.5);
  tube(cv, segment(kBell.x, kBell.y, kBell.x, kWireY) + segment(kBell.x, kWireY, 500, kWireY), Color::hex(0x3a3a44),
       1.5);
  cv.at(kBell.x, kBell.y, 0, 1, [&] {
    castShadow(cv, 2, 3, 3, .35, [&] {
      shade(cv, svgPath("M-14 30 C-14 8 -8 0 0 0 C8 0 14 8 14 30Z"), Color::hex(0xc83a34), {.bevel = 2, .gloss = .5});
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

// A stool with a trailing pot plant, where the power wall meets the boards.
void stoolWithPlant(Canvas& cv) {
  castShadow(cv, 3, 4, 4, .35, [&] {
    wood(cv, roundRect({330, 196, 50, 7}, 2), {330, 196, 50, 7}, kOak, Grain::Across, 1.5);
    for (double x : {334.0, 370.0}) wood(cv, roundRect({x, 202, 5, 38}, 1), {x, 202, 5, 38}, kOak, Grain::Along, 1);
    wood(cv, roundRect({334, 224, 40, 3}, 1), {334, 224, 40, 3}, darken(kOak, .15), Grain::Across, 1);
  });
  contactShadow(cv, 355, 240, 26, 3);
  shade(cv, svgPath("M342 176 L368 176 L364 196 L346 196Z"), Color::hex(0xc86a44), {.bevel = 1.5});
  const Color leaf = Color::hex(0x5a8a44);
  Rng& rng = cv.rng();
  for (int k = 0; k < 7; ++k) {
    const double x = 340 + 5.0 * k + rng.uniform(-2, 2), y = 172 - rng.uniform(2, 10);
    shade(cv, ellipse(x, y, 5, 3.5), mix(leaf, lighten(leaf, .2), rng.uniform()), {.bevel = 1});
  }
  tube(cv, svgPath("M344 180 C336 196 338 214 332 226"), darken(leaf, .2), 1.2);
  for (double t : {190.0, 204.0, 218.0}) shade(cv, ellipse(337 - (t - 190) * .15, t, 4, 2.8), leaf, {.bevel = 1});
}

// Wall 4, the power: the window with a radiator under it, the little shelf that holds the drop piece, the barn
// lamp, the alarm with its wire running on to the bed's hatch, and a plant on a stool.
void wall4(Canvas& cv) {
  shell(cv);
  cityWindow(cv, {46, 72, 72, 88});
  radiator(cv, {46, 186, 72, 48});
  // The little display box that holds the drop piece: pale inside, dark frame, so the blue drop reads.
  const Rect box{154, 88, 18, 17};
  castShadow(cv, 2, 3, 3, .35,
             [&] { wood(cv, roundRect(box.inset(-3), 3), box.inset(-3), darken(kOak, .3), Grain::Across, 1); });
  shade(cv, roundRect(box, 2), Color::hex(0xf4e6c4), {.bevel = -1});
  wood(cv, roundRect({150, 104, 54, 6}, 1), {150, 104, 54, 6}, kOak, Grain::Across, 1);
  castShadow(cv, 2, 3, 3, .35, [&] { cv.fit({206, 70, 44, 44}, 40, 40, [&] { barnLamp(cv); }); });
  alarmPanel(cv);
  stoolWithPlant(cv);
}

// One key lamp a wall, its pool on the wall and on the boards below; the night windows a cool pool of their own;
// small pools on what can be tapped.
void wallLight(Canvas& cv, int wall) {
  ambient(cv, Color::hex(0xa49ea2));
  struct Key {
    Point lamp;
    double floorX;
    Rect window;  // none: w 0
  };
  const Key keys[5] = {{{150, 150}, 180, {318, 72, 100, 80}},
                       {{320, 130}, 300, {}},
                       {{196, 132}, 200, {}},
                       {{340, 168}, 300, {46, 72, 70, 104}},
                       {{244, 118}, 250, {46, 72, 72, 88}}};
  const Key& k = keys[wall];
  lightPool(cv, k.lamp.x, k.lamp.y, 150, 100, palette::kLamplight, .55);
  lightPool(cv, k.floorX, 272, 150, 34, palette::kLamplight, .3);
  lightPool(cv, 240, 170, 300, 160, palette::kLamplight, .12);
  if (k.window.w > 0) {
    lightPool(cv, k.window.centerX(), k.window.centerY(), k.window.w * .7, k.window.h * .7, palette::kMoonlight, .12);
    lightPool(cv, k.window.centerX(), 258, k.window.w * .6, 20, palette::kMoonlight, .1);
  }
  const std::vector<LightPool> pools[5] = {
      {{230, 220, 90, 40, .25}, {338, 205, 40, 35, .25}, {129, 178, 24, 18, .25}, {395, 290, 45, 30, .25}},
      {{380, 215, 40, 30, .25}, {178, 230, 40, 25, .3}},
      {{248, 157, 40, 60, .2}, {337, 144, 40, 40, .3}},
      {{168, 206, 30, 20, .25}, {254, 220, 40, 30, .25}, {224, 258, 30, 20, .3}, {350, 130, 120, 90, .22}},
      {{163, 96, 30, 26, .25}, {320, 100, 70, 50, .25}},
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
  ambient(cv, Color::hex(0xb4a2a6));
  lightPool(cv, 240, 160, 260, 180, palette::kLamplight, .45);
}

// The cloth of the bed's skirt, pleated, as the wall shows it; behind the lock and the sockets it frames their panel.
void skirtCloth(Canvas& cv) {
  fabric(cv, roundRect({-10, -10, 500, 340}), kSkirt, 0);
  for (double x = 10; x < 480; x += 24) cv.stroke(segment(x, 0, x + 4, 320), palette::kPlum.alpha(.18), 1.5);
}

// A cupboard's inside seen through its open frame: pale wood, shadowed under its top, with shelves across it.
void cupboardInside(Canvas& cv, Rect r, Color inside, std::initializer_list<double> shelves) {
  castShadow(cv, 0, 0, 6, .5, [&] { cv.fill(roundRect(r.inset(-2), 4), palette::kPlum.alpha(.6)); });
  wood(cv, roundRect(r, 4), r, inside, Grain::Across, -1.5);
  innerShadow(cv, roundRect(r, 4), 6, 12, .55);
  for (double y : shelves) {
    castShadow(cv, 0, 3, 3, .35, [&] {
      wood(cv, roundRect({r.x, y, r.w, 10}, 1), {r.x, y, r.w, 10}, kOak, Grain::Across, 2);
    });
  }
}

const Finishing kViewLight{.develop = {.vignette = .35}};
const Finishing kSpriteLight{.develop = {.vignette = 0, .grain = .3, .bloom = .5}};

// The lock's two rows of four windows; the book's page has the same two bands.
void digitBand(Canvas& cv, Rect r) {
  shade(cv, roundRect(r, 6), Color::hex(0x2f4a5a), {.bevel = -2});
}

void lockPanel(Canvas& cv) {
  skirtCloth(cv);
  castShadow(cv, 0, 6, 8, .45, [&] {
    wood(cv, roundRect({26, 34, 440, 270}, 12), {26, 34, 440, 270}, kOak, Grain::Across, 3);
  });
  metal(cv, roundRect({36, 44, 420, 250}, 10), Color::hex(0xd0ccc4), 3);
  // The bands and tiles end short of the back button at x 418: each tile is 34 wide about its digit (drawn 50 wide
  // from kDigitAt), inside its wheel's tap rectangle.
  for (double y : {60.0, 211.0}) digitBand(cv, {60, y, 360, 66});
  for (int i = 0; i < 8; ++i) {
    const room::Rect& w = kBedLock.wheels[i];
    shade(cv, roundRect({kDigitAt[i].x + 8, w.y1, 34, w.y2 - w.y1}, 6), palette::kCream, {.bevel = -1.5});
  }
  for (double y : {128.0, 180.0})
    for (double x : {120.0, 360.0}) stud(cv, x, y, 4);
}

void socketPanel(Canvas& cv) {
  skirtCloth(cv);
  castShadow(cv, 0, 6, 8, .45, [&] {
    wood(cv, roundRect({30, 10, 420, 320}, 14), {30, 10, 420, 320}, kOak, Grain::Across, 3);
  });
  metal(cv, roundRect({40, 20, 400, 300}, 12), Color::hex(0xd0ccc4), 3);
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
        wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, Color::hex(0x3a8682), Grain::Along, 0);
        cupboardInside(cv, {140, 30, 200, 280}, Color::hex(0xdcb07c), {130.0, 273.0});
        brass(cv, ellipse(372, 176, 6));
        closeLight(cv);
        lightPool(cv, 240, 200, 120, 110, palette::kLamplight, .3);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBigCabinet,
      [](Canvas& cv) {
        wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, kOak, Grain::Along, 0);
        cupboardInside(cv, {60, 40, 360, 270}, Color::hex(0xd8b084), {168.0, 237.0});
        closeLight(cv);
        lightPool(cv, 240, 180, 180, 120, palette::kLamplight, .25);
      },
      kViewLight));
  v.push_back(closeUp(
      kPictures, kBedBottom,
      [](Canvas& cv) {
        skirtCloth(cv);
        // The bed's oak rail over the skirt and the boards under its hem, as on the wall.
        castShadow(cv, 0, 5, 6, .45, [&] {
          wood(cv, roundRect({-10, 52, 500, 34}), {-10, 52, 500, 34}, kOak, Grain::Across, 2);
        });
        wood(cv, roundRect({-10, 302, 500, 30}), {-10, 302, 500, 30}, kBoard, Grain::Across, 0);
        cv.fill(roundRect({-10, 298, 500, 6}), palette::kPlum.alpha(.35));
        // The seam where a blade can open the cloth.
        cv.stroke(segment(255, 96, 255, 294), palette::kCream.alpha(.6), 2, 6);
        // The alarm's wire comes in under the rail to the hatch's contact with the red bell: the way out is wired.
        castShadow(cv, 1, 2, 2, .4, [&] { tube(cv, svgPath("M-10 100 L40 100 L60 116"), Color::hex(0x3a3a44), 3); });
        alarmContact(cv, {76, 128}, 40);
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
        // Beside the rows a small print of the lock they open: a plate of two rows of four windows. No empty box
        // waits for them, so the other spread shows nothing missing.
        shade(cv, roundRect({89, 78, 13, 22}, 2), Color::hex(0xb8b4ac), {.bevel = .6});
        for (int r = 0; r < 2; ++r) {
          cv.fill(roundRect({90, 80 + 10.0 * r, 11, 8}, 1.5), Color::hex(0x2f4a5a));
          for (int c = 0; c < 4; ++c) cv.fill(roundRect({91 + 2.5 * c, 81.5 + 10.0 * r, 1.8, 5}, .4), palette::kCream);
        }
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
        // The hatch's frame keeps its alarm contact, its wire running off to the bell.
        tube(cv, svgPath("M0 28 L14 28"), Color::hex(0x3a3a44), 1.5);
        alarmContact(cv, {22, 30}, 18);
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
