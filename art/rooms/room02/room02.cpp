// Room 2, the city loft. Solution as the game has it: each piece fits the box hollow of its outline; the book's first
// page shows the lock's two rows in two bands like the lock's own; the magazine shows the shapes around the cross of
// the bed's sockets; the alarm panel's slot bears a disc's outline, and its blue light blinks until the CD is in.
#include "rooms/room02/room02.h"

#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "painter/groups.h"
#include "props/ui.h"

namespace art {

std::vector<Picture> room02Pictures() {
  std::vector<Picture> all = room02::wallPictures();
  for (auto* part : {room02::viewPictures, room02::itemPictures})
    for (Picture& p : part()) all.push_back(std::move(p));
  return all;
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

const char* fileOf(int id) {
  for (const room::PictureFile& p : kPictures)
    if (p.id == id) return p.file;
  return nullptr;
}

// Bare brick in running bond, each brick a little different.
void brickWall(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), kMortar);
  Rng& rng = cv.rng();
  const double bw = 24, bh = 10;
  for (int row = 0; row * bh < r.h; ++row) {
    const double off = row % 2 ? bw / 2 : 0;
    for (double x = r.x - off; x < r.right(); x += bw) {
      const Color c = mix(kBrick, rng.uniform() < .5 ? Color::hex(0x8a4434) : Color::hex(0xb86a50), rng.uniform(0, .5));
      cv.fill(roundRect({x + 1, r.y + row * bh + 1, bw - 2, bh - 2}, 1.2), c);
    }
  }
  cv.fill(roundRect(r), Paint::vertical(r, {{0, palette::kPlum.alpha(.25)}, {1, palette::kPlum.alpha(0)}}));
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

// A steel-framed window over the lit city.
void cityWindow(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Paint::vertical(r, {{0, kNight}, {1, Color::hex(0x4a4a78)}}));
  Rng& rng = cv.rng();
  cv.clip(roundRect(r), [&] {
    for (double x = r.x; x < r.right(); x += rng.uniform(10, 18)) {
      const double h = rng.uniform(r.h * .25, r.h * .7), w = rng.uniform(8, 14);
      cv.fill(roundRect({x, r.bottom() - h, w, h}), Color::hex(0x2a3050));
      for (double y = r.bottom() - h + 3; y < r.bottom() - 3; y += 5)
        if (rng.uniform() < .4) cv.fill(roundRect({x + 2, y, 2, 2}), Color::hex(0xf0c870));
    }
  });
  for (double x = r.x; x <= r.right() + .1; x += r.w / 3) shade(cv, roundRect({x - 2, r.y, 4, r.h}), kSteelBlue);
  for (double y = r.y; y <= r.bottom() + .1; y += r.h / 2)
    shade(cv, roundRect({r.x - 2, y - 2, r.w + 4, 4}), kSteelBlue);
}

void shell(Canvas& cv) {
  brickWall(cv, {-20, 0, 520, 240});
  // A steel beam under the ceiling and a pipe along the wall.
  metal(cv, roundRect({-20, 0, 520, 34}), kSteelBlue, 2);
  tube(cv, segment(-20, 44, 500, 44), Color::hex(0x7a8a98), 4);
  tileFloor(cv, -20, 500);
}

void bed(Canvas& cv) {
  castShadow(cv, 4, 6, 6, .35, [&] {
    wood(cv, roundRect({84, 120, 24, 120}, 4), {84, 120, 24, 120}, kOak, Grain::Along, 2);
    wood(cv, roundRect({100, 200, 230, 36}, 3), {100, 200, 230, 36}, kOak, Grain::Across, 2);
  });
  fabric(cv, roundRect({104, 176, 222, 30}, 10), Color::hex(0xe8dcc8), 3);
  fabric(cv, svgPath("M150 180 C200 170 260 172 326 182 L326 206 L150 206Z"), kTeal, 3);
  fabric(cv, roundRect({150, 170, 30, 16}, 7), palette::kCream, 3);
  // A lit niche in the headboard where the rectangle lies: pale ground, dark rim, so the small teal block reads.
  const Rect niche{120, 172, 19, 12};
  shade(cv, roundRect(niche.inset(-2), 3), darken(kOak, .35), {.bevel = 1});
  shade(cv, roundRect(niche, 2), Color::hex(0xf4e6c4), {.bevel = -1});
  wood(cv, roundRect({100, 182, 70, 6}, 1), {100, 182, 70, 6}, darken(kOak, .1), Grain::Across, 1);
  // The skirt under the bed: the bed bottom's cloth.
  fabric(cv, roundRect(fromSpot(kBedBottomOnWall), 3), darken(kTeal, .15), 2);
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

void wall0(Canvas& cv) {
  shell(cv);
  cityWindow(cv, {330, 56, 120, 100});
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

void wall1(Canvas& cv) {
  shell(cv);
  // A poster of plain colour fields over the sofa: no shape of the room's locks.
  castShadow(cv, 3, 4, 4, .3, [&] { shade(cv, roundRect({200, 60, 140, 80}, 2), palette::kCream); });
  cv.fill(roundRect({210, 70, 60, 60}), Color::hex(0x5a86a8));
  cv.fill(roundRect({274, 70, 56, 28}), Color::hex(0xd8b070));
  cv.fill(roundRect({274, 102, 56, 28}), Color::hex(0x8aa87a));
  sofa(cv);
}

void wall2(Canvas& cv) {
  shell(cv);
  // The small cupboard hangs on the wall; the tall cabinet stands right with its red lock.
  castShadow(cv, 3, 5, 5, .35, [&] {
    wood(cv, roundRect(fromSpot(kSmallCabinetOnWall), 3), fromSpot(kSmallCabinetOnWall), kTeal, Grain::Along, 2);
    wood(cv, roundRect({300, 80, 150, 160}, 4), {300, 80, 150, 160}, kOak, Grain::Along, 3);
  });
  shade(cv, roundRect({226, 111, 42, 92}, 2), lighten(kTeal, .08), {.bevel = -1});
  brass(cv, ellipse(262, 158, 3));
  cv.stroke(segment(375, 86, 375, 236), palette::kPlum.alpha(.5), 1.5);
  metal(cv, roundRect(fromSpot(kCabinetLockOnWall).inset(8), 6), Color::hex(0xc03a34), 2);
  cv.fill(roundRect({334, 136, 6, 14}, 2), palette::kPlum.alpha(.8));
  for (double x : {306.0, 436.0}) wood(cv, roundRect({x, 238, 8, 6}, 1), {x, 238, 8, 6}, kOak, Grain::Across, 1);
  // A coat stand on the left.
  tube(cv, segment(90, 90, 90, 238), darken(kOak, .2), 4);
  fabric(cv, svgPath("M80 96 C70 130 72 170 80 200 L100 200 C106 170 108 130 98 96Z"), Color::hex(0x7a3a5a), 3);
}

void wall3(Canvas& cv) {
  shell(cv);
  castShadow(cv, 3, 5, 6, .35, [&] {
    wood(cv, roundRect({130, 196, 250, 44}, 3), {130, 196, 250, 44}, kTeal, Grain::Across, 2);
    metal(cv, roundRect({176, 80, 150, 96}, 4), Color::hex(0x2a2a34), 2);
  });
  cv.fill(roundRect({184, 88, 134, 80}, 2),
          Paint::linear({184, 88}, {318, 168}, {{0, Color::hex(0x3a4a6a)}, {1, Color::hex(0x1a2030)}}));
  metal(cv, roundRect({236, 176, 30, 20}, 2), Color::hex(0x2a2a34), 1);
  cityWindow(cv, {30, 60, 80, 120});
}

void wall4(Canvas& cv) {
  shell(cv);
  // The little lit display box that holds the drop piece: pale inside, dark frame, so the blue drop reads.
  const Rect box{154, 88, 18, 17};
  castShadow(cv, 2, 3, 3, .35,
             [&] { wood(cv, roundRect(box.inset(-3), 3), box.inset(-3), darken(kOak, .3), Grain::Across, 1); });
  shade(cv, roundRect(box, 2), Color::hex(0xf4e6c4), {.bevel = -1});
  wood(cv, roundRect({150, 104, 54, 6}, 1), {150, 104, 54, 6}, kOak, Grain::Across, 1);
  // The alarm panel: a blue lamp and a disc slot with a disc's outline beside it.
  castShadow(cv, 3, 4, 4, .35, [&] { metal(cv, roundRect({272, 66, 96, 72}, 6), Color::hex(0xd8dce0), 2); });
  shade(cv, ellipse(301, 103, 13), Color::hex(0x2a3a6a), {.bevel = -1.5});
  shade(cv, roundRect(fromSpot(kAlarmSpot).inset(4), 3), Color::hex(0x3a3a44), {.bevel = -1.5});
  cv.fill(roundRect({334, 82, 4, 40}, 1), palette::kPlum.alpha(.9));
  // A disc's outline beside the slot, large enough to read: the CD goes in here.
  cv.stroke(ellipse(352, 128, 8), Color::hex(0x2a3a6a), 1.5);
  cv.fill(ellipse(352, 128, 2), Color::hex(0x2a3a6a));
  // The alarm bell on top, its wire running on towards the bed's wall and the way out: the warning before the exit.
  tube(cv, svgPath("M368 100 L400 100 M400 120 L500 120"), Color::hex(0x3a3a44), 1.5);
  castShadow(cv, 2, 3, 3, .35, [&] {
    shade(cv, svgPath("M386 118 C386 96 392 86 400 86 C408 86 414 96 414 118Z"), Color::hex(0xc03a34),
          {.bevel = 2, .gloss = .5});
  });
  brass(cv, ellipse(400, 120, 3.5));
  for (const char* wave : {"M380 92 C375 98 375 108 380 114", "M420 92 C425 98 425 108 420 114"})
    cv.stroke(svgPath(wave), Color::hex(0xc03a34).alpha(.7), 1.5);
  // A power box and its cable lower down, and a window.
  metal(cv, roundRect({330, 170, 50, 60}, 3), Color::hex(0x8a9aa8), 2);
  tube(cv, segment(355, 230, 355, 240), Color::hex(0x3a3a44), 3);
  cityWindow(cv, {40, 60, 80, 110});
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, Color::hex(0x8a8ab0));
  lightPool(cv, 250, 150, 220, 140, palette::kLamplight, .35);
  lightPool(cv, 250, 290, 200, 40, palette::kLamplight, .2);
  struct Pool {
    double x, y, rx, ry, k;
  };
  const std::vector<Pool> pools[5] = {
      {{230, 220, 90, 40, .35}, {338, 205, 40, 35, .3}, {129, 178, 24, 18, .6}, {395, 290, 45, 30, .3}},
      {{380, 215, 40, 30, .35}, {178, 230, 40, 25, .3}},
      {{248, 157, 40, 60, .3}, {337, 144, 40, 40, .35}},
      {{168, 206, 30, 20, .3}, {254, 220, 40, 30, .3}, {224, 258, 30, 20, .35}},
      {{163, 96, 30, 26, .6}, {320, 100, 70, 50, .35}},
  };
  for (const Pool& p : pools[wall]) lightPool(cv, p.x, p.y, p.rx, p.ry, palette::kLamplight, p.k);
}

// A close-up's frame: a panel of the loft's steel with its own light.
void closeLight(Canvas& cv) {
  ambient(cv, Color::hex(0x9a96b4));
  lightPool(cv, 240, 160, 260, 180, palette::kLamplight, .4);
}

Picture view(int id, std::function<void(Canvas&)> paint) {
  return {fileOf(id), 960, 640, [paint](Canvas& cv) {
            paint(cv);
            develop(cv, {.vignette = .35});
          }};
}

Picture sprite(int id, double w, double h, std::function<void(Canvas&)> paint) {
  return {fileOf(id), static_cast<int>(w * 2), static_cast<int>(h * 2), [paint](Canvas& cv) {
            paint(cv);
            develop(cv, {.vignette = 0, .grain = .3, .bloom = .5});
          }};
}

// The lock's two rows of four windows; the book's page has the same two bands.
void digitBand(Canvas& cv, Rect r) {
  shade(cv, roundRect(r, 6), Color::hex(0x2f4a5a), {.bevel = -2});
}

void lockPanel(Canvas& cv) {
  wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, darken(kOak, .1), Grain::Across, 0);
  metal(cv, roundRect({36, 44, 420, 250}, 10), Color::hex(0xb8c0c8), 3);
  for (double y : {60.0, 211.0}) digitBand(cv, {52, y, 390, 66});
  for (const room::Rect& w : kBedLock.wheels) shade(cv, roundRect(fromSpot(w), 6), palette::kCream, {.bevel = -1.5});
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

void boxInside(Canvas& cv, bool withHollows) {
  wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, darken(kTeal, .2), Grain::Across, 0);
  wood(cv, roundRect({100, 50, 290, 260}, 10), {100, 50, 290, 260}, kTeal, Grain::Across, 4);
  cv.fill(roundRect({118, 66, 254, 228}, 6), Color::hex(0x7a2a3a));
  if (!withHollows) return;
  const Shape outlines[4] = {svgPath("M50 92 C20 70 4 52 8 30 C12 10 38 6 50 26 C62 6 88 10 92 30 C96 52 80 70 50 92Z"),
                             svgPath("M62 6 C30 10 10 32 12 56 C14 80 36 96 62 94 C40 84 30 68 30 50 C30 30 42 14 62 "
                                     "6Z"),
                             star(50, 52, 46, 20, 5),
                             svgPath("M50 4 C62 30 86 48 86 66 C86 84 70 96 50 96 C30 96 14 84 14 66 C14 48 38 30 50 "
                                     "4Z")};
  for (int k = 0; k < 4; ++k) {
    const Rect h = fromSpot(kBoxHollows[k]);
    cv.fit(h.inset(4), 100, 100, [&] { hollow(cv, outlines[k]); });
  }
}

void digitPicture(Canvas& cv, int d) {
  cv.fill(textShape(std::to_string(d), 25, 25 - 34 * .55, 34, "Serif Bold", Align::Center), Color::hex(0x2a2030));
}

}  // namespace

std::vector<Picture> wallPictures() {
  std::vector<Picture> walls;
  void (*const scenes[5])(Canvas&) = {wall0, wall1, wall2, wall3, wall4};
  for (int w = 0; w < 5; ++w)
    walls.push_back({kWalls.walls[w], 1000, 640, [w, scenes](Canvas& cv) {
                       // The wall rests at x -10: screen x lies 10 units into the picture.
                       cv.at(10, 0, 0, 1, [&] {
                         scenes[w](cv);
                         wallLight(cv, w);
                       });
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
  v.push_back(view(kSmallCabinet, [](Canvas& cv) {
    wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, darken(kTeal, .25), Grain::Along, 0);
    cv.fill(roundRect({140, 30, 200, 280}, 4), Color::hex(0x3a2a30));
    for (double y : {130.0, 273.0})
      wood(cv, roundRect({140, y, 200, 10}, 1), {140, y, 200, 10}, kOak, Grain::Across, 2);
    closeLight(cv);
  }));
  v.push_back(view(kBigCabinet, [](Canvas& cv) {
    wood(cv, roundRect({0, 0, 480, 320}), {0, 0, 480, 320}, kOak, Grain::Along, 0);
    cv.fill(roundRect({60, 40, 360, 270}, 4), Color::hex(0x3a2a26));
    for (double y : {168.0, 237.0}) wood(cv, roundRect({60, y, 360, 10}, 1), {60, y, 360, 10}, kOak, Grain::Across, 2);
    closeLight(cv);
  }));
  v.push_back(view(kBedBottom, [](Canvas& cv) {
    fabric(cv, roundRect({-10, -10, 500, 340}), darken(kTeal, .15), 0);
    for (double x = 10; x < 480; x += 24) cv.stroke(segment(x, 0, x + 4, 320), palette::kPlum.alpha(.2), 1.5);
    // The seam where a blade can open the cloth.
    cv.stroke(segment(255, 70, 255, 310), palette::kCream.alpha(.6), 2, 6);
    closeLight(cv);
  }));
  v.push_back(view(kBedBottom2, [](Canvas& cv) {
    lockPanel(cv);
    closeLight(cv);
  }));
  v.push_back(view(kBedBottom3, [](Canvas& cv) {
    socketPanel(cv);
    closeLight(cv);
  }));
  v.push_back(view(kGameMagazine, [](Canvas& cv) {
    magazine(cv);
    closeLight(cv);
  }));
  v.push_back(view(kBigBox2, [](Canvas& cv) {
    boxInside(cv, true);
    closeLight(cv);
  }));
  v.push_back(view(kBigBox3, [](Canvas& cv) {
    boxInside(cv, false);
    shade(cv, roundRect({150, 150, 70, 56}, 6), darken(Color::hex(0x7a2a3a), .2), {.bevel = -2});
    closeLight(cv);
  }));
  // The open book: the left page plain, the right one with the lock's two bands where its rows are written.
  v.push_back(sprite(kBigBookBg, 175, 180, [](Canvas& cv) {
    paper(cv, roundRect({2, 4, 84, 170}, 3), Color::hex(0xf4e8d0));
    paper(cv, roundRect({86, 4, 84, 170}, 3), Color::hex(0xf4e8d0));
    cv.stroke(segment(86, 6, 86, 172), palette::kPlum.alpha(.4), 1.5);
    for (double y : {72.0, 88.0}) cv.fill(roundRect({88, y, 60, 15}, 4), Color::hex(0x2f4a5a).alpha(.25));
    for (double y = 24; y < 60; y += 8) cv.stroke(segment(12, y, 76, y), palette::kPlum.alpha(.15), 1);
  }));
  v.push_back(sprite(kGameExit, 172, 146, [](Canvas& cv) {
    cv.fill(roundRect({10, 10, 152, 126}, 6),
            Paint::vertical({0, 10, 10, 126}, {{0, kNight}, {1, Color::hex(0x5a4a7a)}}));
    for (int k = 0; k < 14; ++k) cv.fill(ellipse(20 + k * 10.5, 24 + (k * 37) % 50, 1.2), palette::kCream);
    tube(cv, segment(60, 136, 60, 40), palette::kSteel, 3);
    tube(cv, segment(110, 136, 110, 40), palette::kSteel, 3);
    for (double y = 50; y < 136; y += 16) tube(cv, segment(60, y, 110, y), palette::kSteel, 2.5);
    metal(cv, roundRect({4, 4, 164, 12}, 3), kSteelBlue, 2);
  }));
  v.push_back(sprite(kCdSwitchOn, 12, 12, [](Canvas& cv) {
    cv.fill(ellipse(6, 6, 5), Color::hex(0x6ae08a));
    glow(cv, ellipse(6, 6, 5));
  }));
  v.push_back(sprite(kPowerOff, 20, 20, [](Canvas& cv) {
    shade(cv, roundRect({3, 3, 14, 14}, 3), Color::hex(0xc03a34));
  }));
  v.push_back(sprite(kAlarmLight, 30, 30, [](Canvas& cv) {
    cv.fill(ellipse(15, 15, 13), Color::hex(0x60a0ff).alpha(.5));
    cv.fill(ellipse(15, 15, 8), Color::hex(0xa0d0ff));
    glow(cv, ellipse(15, 15, 10));
  }));
  for (int d = 0; d < 10; ++d) {
    // Every position loads the same ten files; one picture each.
    v.push_back(sprite(kDigit + d, 50, 50, [d](Canvas& cv) { digitPicture(cv, d); }));
  }
  return v;
}

}  // namespace room02
}  // namespace art
