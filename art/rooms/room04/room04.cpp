// Room 4, the film buff's den. The rubbing on the paper shows the wall lock's two rows in the lock's own frame; the
// calendar's year stands in four brass windows like the trunk's dials; each black key's bow and its keyhole's plate
// carry the same shape; the DVD player's buttons show their symbols, and the book's notes name the presses.
#include "rooms/room04/room04.h"

#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "painter/groups.h"
#include "props/lock.h"
#include "props/ui.h"
#include "rooms/shells/room_walls.h"

namespace art {

std::vector<Picture> room04Pictures() {
  std::vector<Picture> all = room04::wallPictures();
  for (auto* part : {room04::viewPictures, room04::itemPictures})
    for (Picture& p : part()) all.push_back(std::move(p));
  return all;
}

namespace room04 {

using namespace level04;

namespace {

constexpr double kFloorY = 240;

// Olive and mustard stripes over a teak wainscot, a rust shag carpet below.
void shell(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, kFloorY}), kOlive);
  for (double x = 0; x < 480; x += 32) {
    cv.fill(roundRect({x + 4, 0, 10, kFloorY}), darken(kMustard, .05).alpha(.55));
    cv.fill(roundRect({x + 16, 0, 3, kFloorY}), kOrange.alpha(.45));
  }
  cv.fill(roundRect({0, 0, 480, kFloorY}),
          Paint::vertical({0, 0, 10, kFloorY}, {{0, palette::kPlum.alpha(.35)}, {1, palette::kPlum.alpha(0)}}));
  wood(cv, roundRect({0, 150, 480, 90}), {0, 150, 480, 90}, kTeak, Grain::Along, 1);
  for (double x = 0; x < 480; x += 40) cv.stroke(segment(x, 152, x, 238), palette::kPlum.alpha(.35), 1.2);
  wood(cv, roundRect({0, 146, 480, 7}, 1), {0, 146, 480, 7}, darken(kTeak, .15), Grain::Across, 1);
  cv.fill(roundRect({0, kFloorY, 480, 80}),
          Paint::vertical({0, kFloorY, 10, 80}, {{0, darken(kRust, .35)}, {1, kRust}}));
  Rng& rng = cv.rng();
  for (int k = 0; k < 900; ++k) {
    const double x = rng.uniform(0, 480), y = rng.uniform(kFloorY, 320);
    cv.stroke(segment(x, y, x + rng.uniform(-1.5, 1.5), y - 2.5), lighten(kRust, rng.uniform(0, .25)).alpha(.5), .8);
  }
  shade(cv, roundRect({0, kFloorY - 6, 480, 7}), kCocoa, {.bevel = 1});
}

// An amber globe lamp on the wall.
void globeLamp(Canvas& cv, double x, double y) {
  y += 62;  // on a teak arm, clear of the top bar
  wood(cv, roundRect({x - 4, y - 30, 8, 16}, 2), {x - 4, y - 30, 8, 16}, kTeak, Grain::Along, 1);
  metal(cv, roundRect({x - 10, y - 32, 20, 5}, 2), palette::kBrass, 1);
  shade(cv, ellipse(x, y, 16), kOrange, {.bevel = 2, .gloss = .5});
  cv.fill(ellipse(x, y + 4, 8, 5), palette::kHighlight.alpha(.8));
  glow(cv, ellipse(x, y, 12));
}

void bed(Canvas& cv) {
  castShadow(cv, 4, 6, 6, .35, [&] {
    wood(cv, roundRect({168, 120, 20, 130}, 4), {168, 120, 20, 130}, kCocoa, Grain::Along, 2);
    wood(cv, roundRect({180, 236, 250, 14}, 2), {180, 236, 250, 14}, kCocoa, Grain::Across, 2);
    fabric(cv, roundRect({184, 192, 244, 46}, 8), kOrange, 3);
  });
  // A chequered bedspread; pillows by the headboard.
  for (double x = 196; x < 420; x += 24) cv.fill(roundRect({x, 196, 12, 38}), darken(kOrange, .12).alpha(.6));
  fabric(cv, roundRect({190, 178, 50, 22}, 9), kCreamPaper, 3);
  for (double x : {178.0, 420.0}) wood(cv, roundRect({x, 248, 8, 14}, 1), {x, 248, 8, 14}, kCocoa, Grain::Along, 1);
  // A round rug in front, where the bottle lies.
  cv.fill(ellipse(270, 268, 70, 12), kMustard.alpha(.8));
  cv.stroke(ellipse(270, 268, 60, 9), kCocoa.alpha(.4), 1.5);
}

void poster(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .3, [&] { paper(cv, roundRect(r, 1), Color::hex(0x2a2a3a)); });
  cv.fill(ellipse(r.centerX(), r.y + r.h * .42, r.w * .3), kOrange);
  cv.fill(roundRect({r.x + 6, r.bottom() - 18, r.w - 12, 3}), kMustard);
  cv.fill(roundRect({r.x + 10, r.bottom() - 11, r.w - 20, 2}), kMustard.alpha(.6));
}

void wall0(Canvas& cv) {
  shell(cv);
  poster(cv, {40, 60, 80, 110});
  poster(cv, {370, 66, 64, 80});
  bed(cv);
  // A bedside stand with a lamp.
  wood(cv, roundRect({438, 196, 38, 44}, 2), {438, 196, 38, 44}, kTeak, Grain::Across, 2);
  shade(cv, polygon({{446, 160}, {468, 160}, {474, 190}, {440, 190}}), kMustard, {.bevel = 1.5});
  globeLamp(cv, 290, 44);
}

void wall1(Canvas& cv) {
  shell(cv);
  poster(cv, {250, 60, 120, 80});
  // A side table with the book, the gilt cabinet under the sofa's arm, the sofa.
  wood(cv, roundRect({56, 214, 78, 8}, 2), {56, 214, 78, 8}, kTeak, Grain::Across, 2);
  for (double x : {62.0, 124.0}) wood(cv, roundRect({x, 220, 5, 22}, 1), {x, 220, 5, 22}, kCocoa, Grain::Along, 1);
  castShadow(cv, 4, 6, 6, .35, [&] {
    fabric(cv, roundRect({212, 150, 230, 62}, 14), kOlive, 4);
    fabric(cv, roundRect({204, 196, 246, 38}, 12), lighten(kOlive, .1), 4);
    fabric(cv, roundRect({420, 170, 32, 66}, 12), darken(kOlive, .1), 3);
  });
  for (double x = 230; x < 430; x += 18) cv.stroke(segment(x, 156, x, 206), palette::kPlum.alpha(.2), 1.5);
  const Rect c = fromSpot(kCabinetOnWall);
  castShadow(cv, 2, 3, 3, .3, [&] { metal(cv, roundRect(c, 3), palette::kGold, 2); });
  shade(cv, roundRect(c.inset(5), 2), darken(palette::kGold, .15), {.bevel = -1});
  stud(cv, c.right() - 10, c.centerY(), 2.5, palette::kBrass);
  globeLamp(cv, 130, 50);
}

void wall2(Canvas& cv) {
  shell(cv);
  // The back-room door with a red key's plate; beside it the card reader and the seam of a hidden panel.
  const Rect d = fromSpot(kBackroomDoor);
  castShadow(cv, 3, 4, 5, .35, [&] { wood(cv, roundRect(d.inset(-4), 2), d.inset(-4), kCocoa, Grain::Along, 2); });
  wood(cv, roundRect(d, 1), d, kTeak, Grain::Along, 2);
  for (double y : {d.y + 10, d.y + 86}) shade(cv, roundRect({d.x + 8, y, d.w - 16, 60}, 2), kTeak, {.bevel = -1.2});
  metal(cv, roundRect({d.x + 6, d.centerY() - 12, 12, 26}, 3), palette::kBerry, 1.5);
  cv.fill(ellipse(d.x + 12, d.centerY() - 4, 2.5), palette::kPlum);
  cv.fill(roundRect({d.x + 11, d.centerY() - 3, 2, 8}), palette::kPlum);
  // The shut steel hatch the wall lock slides out of, once the card is in; the lock's picture covers it exactly.
  const Rect hatch{kWallLockOutAt.x, kWallLockOutAt.y, kWallLockOutSize.x, kWallLockOutSize.y};
  castShadow(cv, 1, 2, 2, .3, [&] { metal(cv, roundRect(hatch, 5), Color::hex(0x6a707a), 2); });
  innerShadow(cv, roundRect(hatch.inset(6), 3), 1.5, 2, .45);
  for (double x : {hatch.x + 10, hatch.right() - 10})
    for (double y : {hatch.y + 10, hatch.bottom() - 10}) stud(cv, x, y, 2, Color::hex(0x9aa0a8));
  const Rect reader{228, 84, 38, 62};
  castShadow(cv, 2, 3, 3, .3, [&] { metal(cv, roundRect(reader, 4), Color::hex(0x3a3a44), 2); });
  cv.fill(roundRect({reader.x + 8, reader.y + 14, 22, 4}, 1), palette::kPlum);
  // An orange card's outline over the slot shows what goes in.
  cv.stroke(roundRect({reader.x + 8, reader.y + 26, 22, 14}, 2), kOrange, 1.4);
  cv.fill(ellipse(reader.centerX(), reader.bottom() - 9, 3), Color::hex(0x6ae08a));
  globeLamp(cv, 390, 48);
  // A film-reel stand on the right.
  for (double y : {120.0, 170.0, 220.0}) {
    metal(cv, ellipse(410, y, 22), Color::hex(0x9aa0a8), 2);
    for (int k = 0; k < 3; ++k) {
      const double a = k * 2.0944 + y;
      cv.fill(ellipse(410 + 12 * std::cos(a), y + 12 * std::sin(a), 5.5), Color::hex(0x3a3a44));
    }
    cv.fill(ellipse(410, y, 4), palette::kPlum.alpha(.7));
  }
}

void wall3(Canvas& cv) {
  shell(cv);
  // The wood-cased television on its stand, the DVD player under it; the trunk on the left.
  castShadow(cv, 4, 6, 6, .35, [&] {
    wood(cv, roundRect({236, 100, 150, 104}, 8), {236, 100, 150, 104}, kTeak, Grain::Across, 3);
    wood(cv, roundRect({230, 206, 170, 44}, 3), {230, 206, 170, 44}, kCocoa, Grain::Across, 2);
  });
  cv.fill(roundRect({246, 110, 104, 84}, 14),
          Paint::linear({246, 110}, {350, 194}, {{0, Color::hex(0x4a5a5a)}, {1, Color::hex(0x1a2222)}}));
  for (double y : {130.0, 150.0, 170.0}) stud(cv, 366, y, 4, palette::kSteel);
  const Rect dvd = fromSpot(kDvdOnWall);
  metal(cv, roundRect(dvd, 2), Color::hex(0x2a2a30), 1.5);
  for (int k = 0; k < 5; ++k) cv.fill(ellipse(dvd.x + 10 + k * 10, dvd.bottom() - 7, 2.2), Color::hex(0x8a8a94));
  cv.fill(roundRect({dvd.x + 6, dvd.y + 6, 36, 4}, 1), palette::kPlum);
  const Rect t = fromSpot(kTrunkOnWall);
  castShadow(cv, 3, 5, 5, .35, [&] {
    wood(cv, roundRect({t.x, t.y + 20, t.w, t.h - 20}, 4), t, kRust, Grain::Across, 2);
    wood(cv, roundRect({t.x - 2, t.y + 8, t.w + 4, 22}, 8), t, darken(kRust, .1), Grain::Across, 2);
  });
  for (double x : {t.x + 10, t.right() - 14}) metal(cv, roundRect({x, t.y + 8, 4, t.h - 10}, 1), palette::kBrass, 1);
  // Its dial lock: four brass windows, their digits hidden at this distance.
  metal(cv, roundRect({t.centerX() - 22, t.y + 38, 44, 14}, 2), palette::kBrass, 1);
  for (int k = 0; k < 4; ++k) cv.fill(roundRect({t.centerX() - 19 + k * 10, t.y + 41, 8, 8}, 1), kCreamPaper);
  globeLamp(cv, 120, 46);
}

void calendar(Canvas& cv) {
  const Rect r = fromSpot(kCalendarOnWall);
  cv.stroke(segment(r.centerX(), r.y - 8, r.centerX(), r.y), kCocoa, 1.2);
  castShadow(cv, 2, 3, 3, .3, [&] { paper(cv, roundRect(r, 1), kCreamPaper); });
  // The year in four brass windows, as the trunk's dials show their digits.
  metal(cv, roundRect({r.x + 6, r.y + 6, r.w - 12, 26}, 3), palette::kBrass, 1.2);
  for (int k = 0; k < 4; ++k) {
    const Rect w{r.x + 10 + k * 21.5, r.y + 9, 18, 20};
    cv.fill(roundRect(w, 2), palette::kCream);
    cv.fill(textShape(std::to_string(kCalendarYear[k]), w.centerX(), w.y + 2, 15, fonts::kStorybook, Align::Center),
            palette::kNavy);
  }
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 7; ++col)
      cv.fill(roundRect({r.x + 10 + col * 12, r.y + 40 + row * 11, 8, 7}, 1), kCocoa.alpha(.25));
}

void wall4(Canvas& cv) {
  shell(cv);
  calendar(cv);
  // The desk and its computer; the bag rests on the floor beside it.
  castShadow(cv, 4, 6, 6, .35, [&] {
    wood(cv, roundRect({70, 214, 140, 10}, 2), {70, 214, 140, 10}, kTeak, Grain::Across, 2);
    for (double x : {76.0, 196.0}) wood(cv, roundRect({x, 222, 8, 30}, 1), {x, 222, 8, 30}, kCocoa, Grain::Along, 1);
    shade(cv, roundRect({140, 130, 66, 60}, 6), Color::hex(0xd8d0b8), {.bevel = 2});
  });
  cv.fill(roundRect({148, 138, 50, 40}, 4), Color::hex(0x2a4a3a));
  for (double y = 144; y < 174; y += 6) cv.fill(roundRect({152, y, 24, 2}), Color::hex(0x6ae08a).alpha(.7));
  shade(cv, roundRect({160, 190, 28, 24}, 2), Color::hex(0xc8c0a8));
  shade(cv, roundRect({140, 206, 60, 8}, 2), Color::hex(0xb8b09a));
  globeLamp(cv, 250, 44);
  poster(cv, {30, 66, 60, 74});
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, Color::hex(0xa08868));
  lightPool(cv, 240, 150, 240, 150, palette::kLamplight, .35);
  const double lampX[5] = {290, 130, 390, 120, 250};
  lightPool(cv, lampX[wall], 110, 120, 90, palette::kWarmLight, .45);
  struct Pool {
    double x, y, rx, ry, k;
  };
  const std::vector<Pool> pools[5] = {
      {{286, 212, 40, 22, .35}, {335, 230, 30, 20, .3}, {270, 258, 36, 16, .35}},
      {{95, 200, 40, 25, .35}, {178, 228, 36, 22, .35}},
      {{305, 178, 40, 80, .3}, {244, 114, 30, 40, .35}},
      {{159, 224, 40, 48, .35}, {292, 234, 36, 20, .35}},
      {{120, 200, 36, 24, .35}, {238, 246, 34, 22, .35}, {350, 115, 50, 45, .3}},
  };
  for (const Pool& p : pools[wall]) lightPool(cv, p.x, p.y, p.rx, p.ry, palette::kLamplight, p.k);
}

void closeLight(Canvas& cv) {
  ambient(cv, Color::hex(0xb09878));
  lightPool(cv, 240, 150, 270, 190, palette::kLamplight, .45);
}

Picture view(int id, std::function<void(Canvas&)> paint) {
  return {fileOf(id), 960, 640, [paint](Canvas& cv) {
            paint(cv);
            closeLight(cv);
            develop(cv, {.vignette = .35});
          }};
}

// The frame of two rows of four that the wall lock and the rubbing share: a rounded steel band for each row.
void fourByTwoFrame(Canvas& cv, const room::Point (&at)[8], Color band, double pad) {
  for (int row = 0; row < 2; ++row) {
    const room::Point a = at[row * 4], b = at[row * 4 + 3];
    shade(cv, roundRect({a.x - pad, a.y - pad, b.x - a.x + kDigitW + 2 * pad, kDigitH + 2 * pad}, pad + 2), band,
          {.bevel = -1.5});
  }
}

void wallLockPanel(Canvas& cv) {
  wood(cv, roundRect(kScreen), kScreen, kTeak, Grain::Along, 0);
  metal(cv, roundRect({40, 20, 400, 296}, 12), Color::hex(0x9aa0a8), 3);
  fourByTwoFrame(cv, kWallLockDigitAt, Color::hex(0x4a4e58), 8);
  for (const room::Rect& w : kWallLockCode.wheels) {
    const Rect r = fromSpot(w);
    // Each cell's arrow under its window: a tap turns it up.
    cv.fill(
        polygon(
            {{r.centerX() - 6, r.bottom() - 14}, {r.centerX() + 6, r.bottom() - 14}, {r.centerX(), r.bottom() - 24}}),
        palette::kCream.alpha(.7));
  }
}

void keyholesPanel(Canvas& cv) {
  wood(cv, roundRect(kScreen), kScreen, kTeak, Grain::Along, 0);
  metal(cv, roundRect({40, 20, 400, 296}, 12), Color::hex(0x9aa0a8), 3);
  for (int k = 0; k < 4; ++k) {
    const opening::Socket& h = kKeyholes[k];
    const double cx = h.at.x + kKeyInHoleSize.x / 2, cy = h.at.y + kKeyInHoleSize.y * .6;
    // The plate's shape is the mark on its key's bow: circle top, triangle left, square bottom, diamond right.
    cv.fit({cx - 34, cy - 36, 68, 68}, 100, 100, [&] { shade(cv, keyMark(k), palette::kCream, {.bevel = 2}); });
    shade(cv, roundRect({cx - 4, cy - 14, 8, 28}, 3), palette::kPlum, {.bevel = -1});
    cv.fill(ellipse(cx, cy - 14, 6), palette::kPlum);
  }
}

void digitPicture(Canvas& cv, int d) {
  digitDrum(cv, {0, 0, kDigitW, kDigitH}, d);
}

}  // namespace

std::vector<Picture> wallPictures() {
  std::vector<Picture> walls;
  void (*const scenes[5])(Canvas&) = {wall0, wall1, wall2, wall3, wall4};
  for (int w = 0; w < 5; ++w)
    walls.push_back({kWalls.walls[w], 960, 640, [w, scenes](Canvas& cv) {
                       scenes[w](cv);
                       wallLight(cv, w);
                       develop(cv, {.vignette = .4});
                     }});
  // The walls' own arrows are the same plain chevrons as every other room's, on a clear ground.
  for (bool right : {false, true})
    walls.push_back({right ? kWalls.rightArrow : kWalls.arrow, 80, 160, [right](Canvas& cv) {
                       chevron(cv, {0, 0, 40, 80}, right);
                     }});
  return walls;
}

std::vector<Picture> viewPictures() {
  std::vector<Picture> v;
  v.push_back(view(kGoldCabinet, [](Canvas& cv) {
    metal(cv, roundRect(kScreen), palette::kGold, 0);
    cv.fill(roundRect({70, 50, 340, 250}, 4), Color::hex(0x5a1e22));
    fabric(cv, roundRect({80, 60, 320, 230}, 3), Color::hex(0x7a2a30), 2);
    // The knife rests on the middle shelf; a film tin and a folded cloth below.
    wood(cv, roundRect({70, 210, 340, 12}, 1), {70, 210, 340, 12}, kCocoa, Grain::Across, 2);
    shadeBelow(cv, {70, 222, 340, 10}, .35);
    metal(cv, ellipse(140, 266, 34, 12), Color::hex(0x9aa0a8), 2);
    fabric(cv, roundRect({300, 250, 80, 30}, 5), kMustard, 2);
  }));
  v.push_back(view(kDoorBackroom, [](Canvas& cv) {
    // A dim store of film cans through the open door; the shelf at the foot holds what lies there.
    cv.fill(roundRect(kScreen), Color::hex(0x2a2420));
    for (double y : {90.0, 170.0}) {
      wood(cv, roundRect({60, y, 360, 8}, 1), {60, y, 360, 8}, kTeak, Grain::Across, 2);
      for (double x = 80; x < 400; x += 46) {
        metal(cv, roundRect({x, y - 34, 40, 34}, 3), Color::hex(0x8a8e96), 1.5);
        cv.fill(roundRect({x + 6, y - 22, 28, 8}, 1), kOrange.alpha(.7));
      }
    }
    wood(cv, roundRect({110, 290, 130, 10}, 1), {110, 290, 130, 10}, kTeak, Grain::Across, 2);
    wood(cv, roundRect({0, 0, 36, 320}), {0, 0, 36, 320}, kTeak, Grain::Along, 2);
    wood(cv, roundRect({444, 0, 36, 320}), {444, 0, 36, 320}, kTeak, Grain::Along, 2);
  }));
  auto dvdBody = [](Canvas& cv, bool open) {
    wood(cv, roundRect(kScreen), kScreen, kCocoa, Grain::Across, 0);
    metal(cv, roundRect({30, 120, 420, 180}, 8), Color::hex(0x2a2a30), 3);
    if (open) {
      shade(cv, roundRect({120, 226, 240, 54}, 4), Color::hex(0x1a1a20), {.bevel = -2});
      cv.fill(ellipse(240, 254, 40, 10), Color::hex(0x3a3a44));
      return;
    }
    shade(cv, roundRect({60, 140, 260, 20}, 3), palette::kPlum, {.bevel = -1.5});
    // The five buttons with their symbols: back, play, pause, stop, speed.
    for (int b = 0; b < 5; ++b) {
      const Rect r = fromSpot(kDvdButtons[b]);
      shade(cv, roundRect(r.inset(4), 6), Color::hex(0x4a4a54), {.bevel = 2});
      const double cx = r.centerX(), cy = r.y + 40;
      const Color ink = palette::kCream;
      switch (b) {
        case kBack:
          cv.fill(polygon({{cx, cy - 7}, {cx, cy + 7}, {cx - 10, cy}}) +
                      polygon({{cx + 10, cy - 7}, {cx + 10, cy + 7}, {cx, cy}}),
                  ink);
          break;
        case kPlay:
          cv.fill(polygon({{cx - 6, cy - 8}, {cx - 6, cy + 8}, {cx + 8, cy}}), ink);
          break;
        case kPause:
          cv.fill(roundRect({cx - 7, cy - 8, 5, 16}) + roundRect({cx + 2, cy - 8, 5, 16}), ink);
          break;
        case kStop:
          cv.fill(roundRect({cx - 7, cy - 7, 14, 14}), ink);
          break;
        case kSpeed:
          cv.fill(polygon({{cx - 10, cy - 7}, {cx - 10, cy + 7}, {cx, cy}}) +
                      polygon({{cx, cy - 7}, {cx, cy + 7}, {cx + 10, cy}}),
                  ink);
          break;
      }
      cv.fill(roundRect({kDvdLightAt[b].x, kDvdLightAt[b].y, 22, 6}, 2), Color::hex(0x1a1a1a));
    }
  };
  v.push_back(view(kDvdPlayer, [dvdBody](Canvas& cv) { dvdBody(cv, false); }));
  v.push_back(view(kDvdPlayer2, [dvdBody](Canvas& cv) { dvdBody(cv, true); }));
  auto trunkBody = [](Canvas& cv, bool open) {
    cv.fill(roundRect(kScreen), darken(kRust, .4));
    if (open) {
      wood(cv, roundRect({40, 20, 400, 80}, 8), {40, 20, 400, 80}, darken(kRust, .1), Grain::Across, 3);
      fabric(cv, roundRect({50, 100, 380, 200}, 4), Color::hex(0x3a4a3a), 2);
      shade(cv, roundRect({110, 124, 160, 72}, 6), darken(Color::hex(0x3a4a3a), .2), {.bevel = -2});
      return;
    }
    wood(cv, roundRect({30, 30, 420, 280}, 10), {30, 30, 420, 280}, kRust, Grain::Across, 3);
    for (double x : {60.0, 410.0}) metal(cv, roundRect({x, 30, 12, 280}, 2), palette::kBrass, 1.5);
    metal(cv, roundRect({100, 116, 304, 72}, 8), palette::kBrass, 2);
    // Arrows above and below each window: down above, up below.
    for (int i = 0; i < 4; ++i) {
      const double cx = kTrunkDigitAt[i].x + kDigitW / 2;
      shade(cv, polygon({{cx - 14, 82}, {cx + 14, 82}, {cx, 102}}), palette::kCream, {.bevel = 1});
      shade(cv, polygon({{cx - 14, 222}, {cx + 14, 222}, {cx, 202}}), palette::kCream, {.bevel = 1});
      shade(cv, roundRect({kTrunkDigitAt[i].x - 3, kTrunkDigitAt[i].y - 3, kDigitW + 6, kDigitH + 6}, 4),
            palette::kPlum, {.bevel = -1.5});
    }
  };
  v.push_back(view(kTrunk, [trunkBody](Canvas& cv) { trunkBody(cv, false); }));
  v.push_back(view(kTrunk2, [trunkBody](Canvas& cv) { trunkBody(cv, true); }));
  v.push_back(view(kWallLock, wallLockPanel));
  v.push_back(view(kWallLock2, keyholesPanel));
  v.push_back(view(kWallLock3, [](Canvas& cv) {
    // The wall swung open: a lit corridor runs away to a far door, its lamps in a row.
    wood(cv, roundRect(kScreen), kScreen, kTeak, Grain::Along, 0);
    const Rect gap{96, 70, 288, 250};
    cv.fill(roundRect(gap), Color::hex(0xf6e2b0));
    cv.fill(polygon({{gap.x, gap.y}, {200, 150}, {200, 250}, {gap.x, gap.bottom()}}), Color::hex(0xd8a860));
    cv.fill(polygon({{gap.right(), gap.y}, {280, 150}, {280, 250}, {gap.right(), gap.bottom()}}), Color::hex(0xc89450));
    cv.fill(polygon({{gap.x, gap.y}, {gap.right(), gap.y}, {280, 150}, {200, 150}}), Color::hex(0xfff0d0));
    cv.fill(polygon({{gap.x, gap.bottom()}, {200, 250}, {280, 250}, {gap.right(), gap.bottom()}}), kRust);
    wood(cv, roundRect({214, 170, 52, 80}, 2), {214, 170, 52, 80}, kTeak, Grain::Along, 1);
    stud(cv, 256, 212, 2.5, palette::kBrass);
    for (double t : {.2, .5, .8}) {
      const double x = 240, y = gap.y + (150 - gap.y) * t + 4;
      cv.fill(ellipse(x, y, 24 * (1 - t) + 6, 4 * (1 - t) + 2), palette::kHighlight);
      glow(cv, ellipse(x, y, 10));
    }
    // The panel of the wall lock swung aside on the left.
    metal(cv,
          polygon({{gap.x, gap.y}, {gap.x - 40, gap.y + 20}, {gap.x - 40, gap.bottom() - 10}, {gap.x, gap.bottom()}}),
          Color::hex(0x9aa0a8), 2);
  }));
  v.push_back(sprite(kWallLockOut, kWallLockOutSize.x, kWallLockOutSize.y, [](Canvas& cv) {
    metal(cv, roundRect({0, 0, kWallLockOutSize.x, kWallLockOutSize.y}, 5), Color::hex(0x9aa0a8), 2);
    for (int row = 0; row < 2; ++row)
      shade(cv, roundRect({14, 14 + row * 34.0, 112, 26}, 5), Color::hex(0x4a4e58), {.bevel = -1});
    for (int k = 0; k < 8; ++k) cv.fill(roundRect({20 + (k % 4) * 26.0, 18 + (k / 4) * 34.0, 20, 18}, 2), kCreamPaper);
  }));
  const int lights[5] = {kDvdBackLight, kDvdPlayLight, kDvdPauseLight, kDvdStopLight, kDvdSpeedLight};
  for (int id : lights)
    v.push_back(sprite(id, 22, 6, [](Canvas& cv) {
      cv.fill(roundRect({0, 0, 22, 6}, 2), Color::hex(0x6ae08a));
      glow(cv, roundRect({0, 0, 22, 6}, 2));
    }));
  v.push_back(sprite(kKeyInMouse, 40, 30, [](Canvas& cv) {
    cv.fit({0, 0, 40, 30}, 100, 100, [&] { blackKey(cv, 3); });
  }));
  v.push_back(sprite(kKeyInDvd, 90, 30, [](Canvas& cv) {
    cv.fit({0, 0, 90, 30}, 100, 100, [&] { blackKey(cv, 2); });
  }));
  v.push_back(sprite(kKeyInTrunk, 110, 44, [](Canvas& cv) {
    cv.fit({0, 0, 110, 44}, 100, 100, [&] { blackKey(cv, 0); });
  }));
  // The rubbing: the pencil's grey brings up the pressed digits in the wall lock's frame of two rows of four.
  v.push_back(sprite(kHintNumber, kHintNumberSize.x, kHintNumberSize.y, [](Canvas& cv) {
    Rng& rng = cv.rng();
    for (int k = 0; k < 1600; ++k) {
      const double x = rng.uniform(2, kHintNumberSize.x - 5), y = rng.uniform(3, kHintNumberSize.y - 2);
      cv.stroke(segment(x, y, x + 4, y - 2), Color::hex(0x4a4a52).alpha(.42), .9);
    }
    for (int row = 0; row < 2; ++row) {
      cv.stroke(roundRect({4, 4 + row * 30.0, kHintNumberSize.x - 8, 26}, 5), kCreamPaper, 1.4);
      for (int k = 0; k < 4; ++k)
        cv.fill(textShape(std::to_string(kPaperMarks[row * 4 + k]), 17 + k * 24.0, 5 + row * 30.0, 19,
                          fonts::kStorybook, Align::Center),
                kCreamPaper);
    }
  }));
  for (int d = 0; d < 10; ++d)
    v.push_back(sprite(kDigit + d, kDigitW, kDigitH, [d](Canvas& cv) { digitPicture(cv, d); }));
  return v;
}

}  // namespace room04
}  // namespace art
