// Room 1, the calligrapher's study. The three numeral cards each show a row of three seal circles with one numeral
// in its own circle, as the circle lock's three dials stand in a row; the rule card sets each numeral over a dial
// whose needle points its way. The box's lid carries the outlines of its three jade pieces.
#include "rooms/room01/room01.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/decor.h"
#include "painter/groups.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room01Pictures() {
  return roomPictures({room01::wallPictures, room01::closeUpPictures, room01::itemPictures});
}

namespace room01 {

using namespace level01;

namespace {

constexpr Theme kStudyRoom{
    kClay,      Color::hex(0xb09a7a), kPost, Color::hex(0x9c8552), Color::hex(0x806c40), kPost, kIndigo,
    kVermilion, Color::hex(0xa09690)};
// The circle lock's board: lacquered cedar, dark enough for the paper dials to stand out.
constexpr Color kLockBoard = Color::hex(0x74302a);
constexpr double kHeadRail = 62, kLowRail = 198, kFloorY = 240;
// The lattice windows of the desk wall and the settee wall.
constexpr Rect kDeskWindow{62, 76, 104, 78}, kSetteeWindow{72, 78, 92, 80};

// A close-up's camera: the part of its wall that fills the screen, from its top-left and its zoom.
constexpr Rect camera(double x, double y, double zoom) {
  return {x, y, 480 / zoom, 320 / zoom};
}
constexpr Point onWall(Rect cam, room::Point screen) {
  return {cam.x + screen.x * cam.w / 480, cam.y + screen.y * cam.h / 320};
}
constexpr Rect onWall(Rect cam, room::Point screen, room::Point size) {
  const Point a = onWall(cam, screen);
  return {a.x, a.y, size.x * cam.w / 480, size.y * cam.h / 320};
}

constexpr Rect kDeskSideCam = camera(1, 172, 2.17), kBedWallCam = camera(60, 105, 2.6),
               kCabinetFrontCam = camera(251, 102, 2.2), kDeskTopCam = camera(106, 122, 3),
               kDrawerCam = camera(230, 150, 3.2), kBrushPotCam = camera(190, 114, 3.2),
               kPillowCam = camera(228, 72, 2.5), kUnderBedCam = camera(171, 128, 3), kSofaCam = camera(169, 117, 3.5),
               kBenchCam = camera(120, 176, 2.5), kCabinet1Cam = camera(20, 150, 3.2),
               kCabinet2Cam = camera(110, 136, 3.2), kToolBoxCam = camera(235, 126, 2.4),
               kDoorCam = camera(178.5, 88.25, 3.2), kLockCam = camera(264.2, 49.2, 3.22);

// Where the dials stand on the wall: the close-up's hubs seen from its camera.
Point dialOnWall(int i) {
  return onWall(kLockCam, {kDialHub.x + kDialPitch[i], kDialHub.y});
}
double lockZoom() {
  return 480 / kLockCam.w;
}

// ---- the study's walls ----

// One wall face into `area`: clay plaster between a dark head rail and a low rail, a band of darker clay below it
// and a skirting on the floor line.
void studyFace(Canvas& cv, Rect area) {
  const double right = area.right();
  Rng& rng = cv.rng();
  plaster(cv, {area.x, area.y, area.w, kFloorY - area.y}, kClay);
  cv.fill(roundRect({area.x, area.y, area.w, kHeadRail - area.y}), darken(kClay, .08));
  // Below the low rail a dado of woven split bamboo: rows of short strands, each row slanting the other way.
  const Rect dado{area.x, kLowRail, area.w, kFloorY - kLowRail};
  cv.fill(roundRect(dado), darken(kCedar, .1));
  cv.clip(roundRect(dado), [&] {
    int row = 0;
    for (double y = dado.y + 2; y < dado.bottom(); y += 5, ++row) {
      const double lean = row % 2 ? 3.4 : -3.4;
      for (double x = area.x + (row % 2) * 3; x < right; x += 6) {
        cv.stroke(segment(x, y, x + lean, y + 4.4), lighten(kCedar, .22).alpha(.55), 1.6);
        cv.stroke(segment(x + .8, y + .6, x + lean + .8, y + 5), palette::kPlum.alpha(.25), .6);
      }
    }
  });
  cv.fill(roundRect(dado), Paint::vertical(dado, {{0, palette::kPlum.alpha(.3)}, {.3, palette::kPlum.alpha(.05)},
                                                  {1, palette::kPlum.alpha(.2)}}));
  // The clay trowelled by hand: broad soft clouds a little lighter or darker.
  for (int k = 0; k < 28; ++k) {
    const double x = rng.uniform(area.x, right), y = rng.uniform(kHeadRail + 6, kLowRail - 6);
    softShape(cv, ellipse(x, y, rng.uniform(14, 34), rng.uniform(8, 18)),
              (k % 2 ? lighten(kClay, .3) : darken(kClay, .15)).alpha(.07), 12);
  }
  // The plaster in the eaves' shade under the head rail, and a little darker again where it meets the dado.
  cv.fill(roundRect({area.x, kHeadRail, area.w, 44}),
          Paint::vertical({0, kHeadRail, 1, 44}, {{0, palette::kPlum.alpha(.3)}, {1, palette::kPlum.alpha(0)}}));
  cv.fill(roundRect({area.x, kLowRail - 24, area.w, 24}),
          Paint::vertical({0, kLowRail - 24, 1, 24}, {{0, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.14)}}));
  for (double y : {kHeadRail, kLowRail}) {
    castShadow(cv, 0, 2, 3, .35, [&] {
      wood(cv, roundRect({area.x, y - 4, area.w, 8}, 1), {area.x, y - 4, area.w, 8}, kPost, Grain::Across, 1);
    });
    cv.stroke(segment(area.x, y - 3.2, right, y - 3.2), palette::kHighlight.alpha(.25), .8);
  }
  shade(cv, roundRect({area.x, kFloorY - 7, area.w, 7}), darken(kPost, .1), {.bevel = .8});
}

void posts(Canvas& cv) {
  for (double x : {30.0, 442.0}) {
    castShadow(cv, 2, 0, 4, .35, [&] {
      wood(cv, roundRect({x, 40, 9, kFloorY - 40}, 1), {x, 40, 9, kFloorY - 40}, kPost, Grain::Along);
    });
  }
}

// The mats' edges: dark cloth borders along the long sides of each mat, laid a mat and a half wide and half a mat
// deep, each row of mats shifted by half of one against the row behind it.
void tatamiBorders(Canvas& cv) {
  kShellFloor.paint(cv, -300, 780, 0, 1, [&] {
    constexpr double kLong = 180, kDeep = 95;
    const Color cloth = Color::hex(0x3a2e2a);
    for (int row = 0; row * kDeep < 190; ++row) {
      const double y = row * kDeep, shift = row % 2 ? kLong / 2 : 0;
      cv.fill(roundRect({0, y - 2.4, 1080, 4.8}), cloth.alpha(.75));
      cv.stroke(segment(0, y + 2.6, 1080, y + 2.6), Color::hex(0xf0d8a0).alpha(.25), 1);
      for (double x = shift; x < 1080; x += kLong)
        cv.fill(roundRect({x - 1, y, 2, kDeep}), palette::kPlum.alpha(.35));
    }
  });
}

void shell(Canvas& cv) {
  // A ceiling of cedar boards held by thin battens, the boards a little lighter than the posts.
  wood(cv, roundRect({0, 0, 480, 60}), {0, 0, 480, 60}, darken(kCedar, .2), Grain::Across, 0);
  for (double x = 20; x < 480; x += 60) {
    cv.stroke(segment(x, 0, x, 44), palette::kPlum.alpha(.45), 2.4);
    cv.stroke(segment(x + 1.6, 0, x + 1.6, 44), lighten(kCedar, .2).alpha(.3), .8);
  }
  cv.fill(roundRect({0, 0, 480, 60}), Paint::vertical({0, 0, 1, 60}, {{0, palette::kPlum.alpha(.5)}, {1, palette::kPlum.alpha(.05)}}));
  layFloor(cv, kStudyRoom, {QuietFloor::RushMatting, hashName("room01")});
  tatamiBorders(cv);
  backAndSideWalls(cv, [&](Rect area) { studyFace(cv, area); });
  posts(cv);
  roomDepth(cv, 2.4);
}

// A tie beam across the back wall between the corner posts, at `y`, dividing the plaster under the head rail
// from the plaster below as the posts divide it side to side.
void tieBeam(Canvas& cv, double y) {
  castShadow(cv, 0, 3, 4, .4, [&] {
    wood(cv, roundRect({39, y - 5, 403, 10}, 1), {39, y - 5, 403, 10}, kPost, Grain::Across, 1);
  });
  cv.stroke(segment(39, y - 4.2, 442, y - 4.2), palette::kHighlight.alpha(.3), .8);
  cv.fill(roundRect({39, y + 5, 403, 22}),
          Paint::vertical({0, y + 5, 1, 22}, {{0, palette::kPlum.alpha(.16)}, {1, palette::kPlum.alpha(0)}}));
}

// A paper-lattice window: a dark frame, the paper glowing amber with the low sun behind it, warmest where the sun
// stands, a branch's shadow on it and the lattice dark across the glow.
void latticeWindow(Canvas& cv, Rect r) {
  // The plaster round the frame catches the paper's warmth.
  softShape(cv, roundRect(r.inset(-16), 12), Color::hex(0xffe2a8).alpha(.35), 14);
  castShadow(cv, 2, 3, 5, .4, [&] { wood(cv, roundRect(r.inset(-5), 2), r.inset(-5), kPost, Grain::Across, 1.5); });
  const Point sun{r.x + r.w * .62, r.y + r.h * .3};
  cv.fill(roundRect(r), Paint::radial(sun, std::max(r.w, r.h) * .85,
                                      {{0, Color::hex(0xfff0c4)}, {.45, Color::hex(0xf8d890)}, {1, Color::hex(0xe0a45c)}}));
  glow(cv, roundRect(r.inset(2)));
  haze(cv, roundRect(r.inset(-8), 8), Color::hex(0xffd890).alpha(.2), 12);
  cv.clip(roundRect(r), [&] {
    // The paper's fibres, a faint seeded mottle, and each pane's paper a touch apart from its neighbours.
    Rng& rng = cv.rng();
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 5; ++j)
        cv.fill(roundRect({r.x + r.w * i / 4, r.y + r.h * j / 5, r.w / 4, r.h / 5}),
                Color::hex(rng.uniform(0, 1) < .5 ? 0xfff4d8 : 0xc88a48).alpha(rng.uniform(.03, .08)));
    // The shadow of a branch outside, soft on the paper; each window's branch leans its own way.
    cv.at(r.right(), r.y + r.h * .3, cv.rng().uniform(-18, 18), r.w / 100, [&] {
      const Color shadow = Color::hex(0x7a5a4a).alpha(.42);
      cv.stroke(svgPath("M6 -4 C-20 6 -46 10 -74 26"), shadow, 3.4);
      cv.stroke(svgPath("M-30 10 C-38 0 -44 -6 -56 -10"), shadow, 2.2);
      cv.stroke(svgPath("M-52 18 C-58 26 -60 34 -66 40"), shadow, 1.6);
      for (int k = 0; k < 12; ++k) {
        const double t = rng.uniform(.1, 1), x = 6 - 80 * t, y = -4 + 30 * t;
        cv.at(x + rng.uniform(-4, 4), y + rng.uniform(-6, 6), rng.uniform(0, 360), 1,
              [&] { cv.fill(leaf(rng.uniform(7, 11), 3), shadow); });
      }
    });
    // The frame's own shade along the paper's top and left.
    cv.fill(roundRect(r), Paint::linear({r.x, r.y}, {r.x + 10, r.y + 10},
                                        {{0, palette::kPlum.alpha(.3)}, {1, palette::kPlum.alpha(0)}}));
  });
  // The lattice: dark bars, each with a hair of light on its lit edge.
  const Color bar = darken(kPost, .25);
  for (double x = r.x + r.w / 4; x < r.right() - 1; x += r.w / 4) {
    cv.fill(roundRect({x - 1.2, r.y, 2.4, r.h}), bar);
    cv.stroke(segment(x + 1.4, r.y, x + 1.4, r.bottom()), Color::hex(0xfff0c8).alpha(.5), .5);
  }
  for (double y = r.y + r.h / 5; y < r.bottom() - 1; y += r.h / 5) {
    cv.fill(roundRect({r.x, y - 1.2, r.w, 2.4}), bar);
    cv.stroke(segment(r.x, y + 1.4, r.right(), y + 1.4), Color::hex(0xfff0c8).alpha(.4), .5);
  }
  // A sill under the window.
  castShadow(cv, 1, 3, 3, .4, [&] {
    wood(cv, roundRect({r.x - 8, r.bottom() + 4, r.w + 16, 4}, 1), {r.x - 8, r.bottom() + 4, r.w + 16, 4}, kPost,
         Grain::Across, .8);
  });
}

// Where a lattice window's daylight lands on the mats, as a point of the patch: `u` across it, `v` from its far
// edge to its near one.
Point daylightAt(Rect window, double u, double v) {
  const Point far{window.x + 30 + u * (window.w + 10), 246}, near{window.x + 50 + u * (window.w + 40), 300};
  return {far.x + (near.x - far.x) * v, far.y + (near.y - far.y) * v};
}
Shape daylightPatch(Rect window) {
  return polygon({daylightAt(window, 0, 0), daylightAt(window, 1, 0), daylightAt(window, 1, 1), daylightAt(window, 0, 1)});
}

// The lattice's bars laid across the patch of daylight as soft shade on the mats.
void latticeShadow(Canvas& cv, Rect window) {
  cv.clip(daylightPatch(window), [&] {
    for (int k = 1; k < 4; ++k)
      softShape(cv, polygon({daylightAt(window, k / 4.0 - .012, 0), daylightAt(window, k / 4.0 + .012, 0),
                             daylightAt(window, k / 4.0 + .012, 1), daylightAt(window, k / 4.0 - .012, 1)}),
                palette::kPlum.alpha(.22), 1.5);
    for (int k = 1; k < 5; ++k)
      softShape(cv, polygon({daylightAt(window, 0, k / 5.0 - .02), daylightAt(window, 1, k / 5.0 - .02),
                             daylightAt(window, 1, k / 5.0 + .02), daylightAt(window, 0, k / 5.0 + .02)}),
                palette::kPlum.alpha(.22), 1.5);
  });
}

// A hanging scroll painted in ink, no writing: far hills, a plum branch in flower, or an orchid's arching leaves.
enum class Ink { Hills, PlumBranch, Orchid };
void scroll(Canvas& cv, Rect r, Ink subject) {
  castShadow(cv, 2, 3, 4, .35, [&] {
    shade(cv, roundRect(r, 1), Color::hex(0x8a6a4a), {.bevel = .6});
    paper(cv, roundRect(r.inset(5)), kPaperWhite);
  });
  const Rect in = r.inset(7);
  if (subject == Ink::Orchid) {
    cv.clip(roundRect(in), [&] {
      // The orchid in the scroll's own 20 x 50 units: long leaves from a tuft low down, one stem of two flowers.
      cv.place(in.x, in.y, in.w / 20, in.h / 50, [&] {
        for (const char* d : {"M10 44 C6 30 2 24 1 14", "M10 44 C14 32 18 28 19 20", "M10 44 C8 36 12 30 15 34",
                              "M10 44 C10 34 7 26 8 18"})
          cv.stroke(svgPath(d), kInk.alpha(.75), 1.1);
        cv.stroke(svgPath("M10 44 C11 34 13 26 12 16"), kInk.alpha(.55), .6);
        for (Point p : {Point{12, 16}, {13.5, 21}})
          cv.at(p.x, p.y, 0, 1, [&] {
            for (int k = 0; k < 3; ++k) cv.at(0, 0, 120.0 * k, 1, [&] { cv.fill(leaf(3.2, 1.2), kInk.alpha(.55)); });
            cv.fill(ellipse(0, 0, .7), kVermilion.alpha(.8));
          });
      });
    });
  } else if (subject == Ink::PlumBranch) {
    cv.clip(roundRect(in), [&] {
      // The branch in the scroll's own 100 x 18 units, a part of its painting.
      cv.at(in.x, in.y, 0, in.w / 100, [&] {
        tube(cv, svgPath("M0 3 C26 5 44 16 100 9"), kInk.alpha(.7), 1.6);
        tube(cv, svgPath("M40 11 C50 5 60 4 70 2"), kInk.alpha(.6), 1);
        // Blossoms in loose clusters of unlike sizes, nothing to count.
        Rng& rng = cv.rng();
        for (Point p : {Point{18, 4}, {30, 7}, {47, 12}, {55, 5}, {66, 3}, {74, 12}, {88, 10}})
          for (int k = 0; k < 3; ++k)
            cv.fill(ellipse(p.x + rng.uniform(-3, 3), p.y + rng.uniform(-2, 2), rng.uniform(.8, 2)),
                    kVermilion.alpha(rng.uniform(.45, .8)));
      });
    });
  } else {
  cv.clip(roundRect(in), [&] {
    cv.fill(polygon({{in.x, in.bottom() - in.h * .3},
                     {in.x + in.w * .35, in.y + in.h * .35},
                     {in.x + in.w * .7, in.bottom() - in.h * .38},
                     {in.right(), in.y + in.h * .5},
                     {in.right(), in.bottom()},
                     {in.x, in.bottom()}}),
            kInk.alpha(.22));
    cv.fill(polygon({{in.x, in.bottom() - in.h * .12},
                     {in.x + in.w * .5, in.bottom() - in.h * .28},
                     {in.right(), in.bottom() - in.h * .1},
                     {in.right(), in.bottom()},
                     {in.x, in.bottom()}}),
            kInk.alpha(.45));
  });
  }
  for (double y : {r.y, r.bottom() - 3})
    wood(cv, roundRect({r.x - 3, y, r.w + 6, 3}, 1.5), {r.x - 3, y, r.w + 6, 3}, kPost, Grain::Across, .6);
}

// A section of bamboo hung from a nail as a vase, a camellia sprig in it: its top at (x, y).
void hangingVase(Canvas& cv, double x, double y) {
  stud(cv, x, y, 1, palette::kIron);
  cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " L" + std::to_string(x - 4) + " " +
                    std::to_string(y + 8) + " M" + std::to_string(x) + " " + std::to_string(y) + " L" +
                    std::to_string(x + 4) + " " + std::to_string(y + 8)),
            palette::kPlum.alpha(.6), .5);
  castShadow(cv, 1.5, 2.5, 3, .35, [&] {
    cv.at(x, y + 8, 0, 1, [&] {
      tube(cv, svgPath("M0 2 C-6 -6 -12 -10 -16 -16"), Color::hex(0x3e4a30), 1.2);
      tube(cv, svgPath("M1 2 C4 -4 9 -6 13 -12"), Color::hex(0x3e4a30), 1);
      for (const Point p : {Point{-10, -9}, {7, -6}, {-15, -14}})
        cv.at(p.x, p.y, p.x * 4, 1, [&] { shade(cv, leaf(7, 2.6), darken(palette::kLeaf, .1)); });
      shade(cv, ellipse(-4, -8, 3.6), kVermilion, {.bevel = .8});
      cv.fill(ellipse(-4, -8, 1.2), Color::hex(0xf0c860));
      shade(cv, roundRect({-5, 0, 10, 30}, 2.5), Color::hex(0x7a8a50), {.bevel = 1, .gloss = .3});
      cv.stroke(segment(-5, 12, 5, 12), Color::hex(0x4e5a30).alpha(.8), 1.2);
      cv.fill(ellipse(0, .6, 4, 1.2), Color::hex(0x4a3a24));
    });
  });
}

// A standing paper lantern on four legs, lit from inside.
void floorLantern(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 4);
  for (double x : {r.x, r.right() - 3}) shade(cv, roundRect({x, r.y, 3, r.h}, 1), kPost);
  const Rect paperBox{r.x + 2, r.y + 6, r.w - 4, r.h * .62};
  haze(cv, roundRect(paperBox.inset(-12), 10), Color::hex(0xfff0d0).alpha(.3), 12);
  cv.fill(roundRect(paperBox, 1), Paint::vertical(paperBox, {{0, Color::hex(0xffeec0)}, {.6, Color::hex(0xf8d48c)}, {1, Color::hex(0xe8b060)}}));
  glow(cv, roundRect(paperBox.inset(2)));
  for (double y : {paperBox.y, paperBox.bottom() - 2}) shade(cv, roundRect({r.x, y, r.w, 3}, 1), kPost);
  cv.fill(roundRect({paperBox.centerX() - .6, paperBox.y, 1.2, paperBox.h}), kPost.alpha(.6));
}

// A lantern hanging from the ceiling on a cord, `scale` times its 26 x 34 size, lit from inside.
void hangingLantern(Canvas& cv, double x, double y, double scale) {
  cv.stroke(segment(x, 0, x, y - 14 * scale), palette::kPlum, 1);
  haze(cv, ellipse(x, y, 30 * scale, 30 * scale), Color::hex(0xfff0d0).alpha(.3), 14);
  cv.at(x, y, 0, scale, [&] {
    shade(cv, roundRect({-7, -15, 14, 3}, 1), kPost);
    cv.fill(ellipse(0, 0, 13, 14), Paint::vertical({0, -14, 1, 28}, {{0, Color::hex(0xfff6dc)}, {1, Color::hex(0xf8d898)}}));
    glow(cv, ellipse(0, 0, 10, 11));
    for (double dx : {-7.0, 0.0, 7.0}) cv.stroke(ellipse(0, 0, std::abs(dx) + .5, 14), kVermilion.alpha(.5), .6);
    shade(cv, roundRect({-7, 13, 14, 3}, 1), kPost);
    cv.stroke(segment(0, 16, 0, 22), kVermilion, 1.2);
    cv.fill(ellipse(0, 23, 1.6, 2.4), kVermilion);
  });
}

// A plain sheet lying where a card waits: blank at the wall's size, so it shows there is something to read.
void blankCard(Canvas& cv, Rect r) {
  castShadow(cv, .5, 1, 1.5, .35, [&] { paper(cv, roundRect(r, .5), kPaperWhite); });
  for (int k = 0; k < 3; ++k)
    cv.stroke(ellipse(r.x + r.w * (k + .5) / 3, r.centerY(), r.h * .28), kVermilion.alpha(.6), .5);
}


// A plain flat-woven cloth laid on the mats: a field in weft stripes inside a band, no motif.
void wovenMat(Canvas& cv, double x1, double x2, double d1, double d2, Color field, Color band) {
  castShadow(cv, 0, 1.6, 1, .45, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      const Rect r{0, 0, x2 - x1, (d2 - d1) * 190};
      Rng& rng = cv.rng();
      cv.fill(roundRect(r, 1), band);
      const Rect in = r.inset(7);
      cv.fill(roundRect(in, 1), field);
      for (double y = in.y + 2; y < in.bottom(); y += 4)
        cv.stroke(segment(in.x, y, in.right(), y + rng.uniform(-.4, .4)), darken(field, .12).alpha(.6), 1.2);
      cv.stroke(roundRect(in.inset(-2.5), 1), lighten(band, .3).alpha(.7), 1);
      cv.stroke(roundRect(in.inset(4), 1), kPaperWhite.alpha(.35), 1.4);
      cv.stroke(roundRect(r.inset(2.2), 1), darken(band, .25).alpha(.8), 1.2);
      for (int k = 0; k < 1200; ++k) {
        const double x = rng.uniform(0, r.w), y = rng.uniform(0, r.h);
        cv.fill(roundRect({x, y, 1.2, .8}), (k % 2 ? kPaperWhite : palette::kPlum).alpha(.08));
      }
    });
  });
}

// A tall celadon jar of rolled scrolls standing on the floor, designed in a 40 x 60 box.
void scrollJar(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .45, 3);
  castShadow(cv, 2, 3, 3, .35, [&] {
    cv.fit(r, 40, 60, [&] {
      Rng& rng = cv.rng();
      for (int k = 0; k < 5; ++k) {
        const double x = 10 + k * 5, lean = rng.uniform(-5, 5), top = rng.uniform(1, 10);
        const Color c = k % 2 ? kPaperWhite : Color::hex(0xd8c49a);
        tube(cv, segment(x, 26, x + lean, top), c, 4.2);
        cv.fill(ellipse(x + lean, top, 2.1, 1.3), darken(c, .25));
        cv.fill(roundRect({x + lean * .7 - 2.2, top + 6, 4.4, 2}, .6), k == 2 ? kVermilion : kIndigo);
      }
      shade(cv, svgPath("M10 23 L30 23 C42 30 42 52 30 60 L10 60 C-2 52 -2 30 10 23Z"), kCeladon,
            {.bevel = 2, .gloss = .6});
      cv.stroke(svgPath("M4 34 Q20 37 36 34"), darken(kCeladon, .25).alpha(.6), .9);
    });
  });
}

// A shelf on two brackets: cloth-cased books lying flat, a rolled scroll and a small incense burner.
void bookShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .35, [&] {
    for (double x : {r.x + 6, r.right() - 10}) wood(cv, roundRect({x, r.bottom(), 4, 9}, 1), {x, r.bottom(), 4, 9}, kPost, Grain::Along, .6);
    wood(cv, roundRect({r.x, r.bottom() - 4, r.w, 5}, 1), {r.x, r.bottom() - 4, r.w, 5}, kPost, Grain::Across, .8);
  });
  castShadow(cv, 1, 2, 2, .3, [&] {
    fabric(cv, roundRect({r.x + 4, r.bottom() - 15, r.w * .4, 11}, 1.5), kIndigo, 1.2);
    fabric(cv, roundRect({r.x + 7, r.bottom() - 23, r.w * .34, 8}, 1.5), Color::hex(0x7a4a4a), 1.2);
    tube(cv, segment(r.x + r.w * .5, r.bottom() - 7, r.x + r.w * .78, r.bottom() - 7), kPaperWhite, 5);
    shade(cv, ellipse(r.right() - 9, r.bottom() - 9, 6, 5), Color::hex(0x6a5a4a), {.bevel = 1, .gloss = .5});
    shade(cv, roundRect({r.right() - 12, r.bottom() - 15, 6, 2.4}, 1), palette::kBrass);
  });
  haze(cv, roundRect({r.right() - 12, r.y, 6, r.h - 14}, 3),
       Paint::vertical({0, r.y, 1, r.h - 14}, {{0, kPaperWhite.alpha(0)}, {1, kPaperWhite.alpha(.25)}}), 3);
}

// A tall indigo vase with a flowering plum branch, on the floor, designed in a 40 x 70 box.
void plumVase(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .35, 3);
  castShadow(cv, 2, 3, 3, .35, [&] {
    cv.fit(r, 40, 70, [&] {
      Rng& rng = cv.rng();
      const Color bark = Color::hex(0x4a3430);
      tube(cv, svgPath("M20 34 C16 22 8 14 2 2"), bark, 2.2);
      tube(cv, svgPath("M19 26 C24 18 32 14 38 8"), bark, 1.6);
      for (int k = 0; k < 14; ++k) {
        const double t = rng.uniform(.1, 1);
        const Point p = k % 2 ? Point{19 + 19 * t, 26 - 18 * t} : Point{20 - 18 * t, 34 - 32 * t};
        shade(cv, ellipse(p.x + rng.uniform(-2, 2), p.y + rng.uniform(-2, 2), 1.8), Color::hex(0xe8a8a4),
              {.bevel = .5});
      }
      shade(cv, roundRect({17, 32, 6, 8}, 1.5), kIndigo);
      shade(cv, svgPath("M17 38 L23 38 C36 44 38 60 30 70 L10 70 C2 60 4 44 17 38Z"), kIndigo,
            {.bevel = 2, .gloss = .5});
      cv.stroke(svgPath("M9 54 Q20 60 31 54"), kPaperWhite.alpha(.5), .8);
    });
  });
}

// A low tea table on the mats with an iron kettle and one cup, designed in a 90 x 40 box.
void teaTable(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3.5);
  castShadow(cv, 3, 3, 4, .4, [&] {
    cv.fit(r, 90, 40, [&] {
      for (double x : {8.0, 76.0}) wood(cv, roundRect({x, 24, 6, 16}, 1), {x, 24, 6, 16}, kPost, Grain::Along, .6);
      wood(cv, roundRect({0, 20, 90, 6}, 1.5), {0, 20, 90, 6}, kCedar, Grain::Across, 1);
      // The kettle: a round iron body, a lid knob and a bent handle.
      tube(cv, svgPath("M22 8 C24 -1 40 -1 42 8"), palette::kIron, 1.6);
      metal(cv, ellipse(32, 13, 12, 8), darken(palette::kIron, .2), 1.2);
      metal(cv, ellipse(32, 6, 3, 1.6), palette::kIron, .6);
      tube(cv, segment(43, 13, 50, 9), darken(palette::kIron, .2), 2);
      shade(cv, svgPath("M58 12 L68 12 L66 20 L60 20Z"), kCeladon, {.bevel = .8, .gloss = .6});
    });
  });
}

// A round frame of dark timber round an ink painting of bamboo.
void bambooRoundel(Canvas& cv, double cx, double cy, double rad) {
  castShadow(cv, 2, 3, 4, .35, [&] {
    wood(cv, ellipse(cx, cy, rad), {cx - rad, cy - rad, 2 * rad, 2 * rad}, kPost, Grain::Across, 1.2);
    paper(cv, ellipse(cx, cy, rad - 4), kPaperWhite);
  });
  cv.clip(ellipse(cx, cy, rad - 5), [&] {
    for (double dx : {-rad * .35, rad * .05, rad * .4}) {
      const double x = cx + dx;
      cv.stroke(segment(x, cy + rad, x + dx * .2, cy - rad), kInk.alpha(.55), 2.2);
      for (double y = cy - rad * .6; y < cy + rad; y += rad * .45)
        cv.stroke(segment(x - 2, y, x + 2, y), kInk.alpha(.7), 1);
    }
    for (int k = 0; k < 5; ++k)
      cv.at(cx + rad * (-.3 + k * .16), cy - rad * (.35 - k * .1), -30 + k * 25, 1,
            [&] { cv.fill(leaf(rad * .45, rad * .1), kInk.alpha(.5)); });
  });
}

// A wide frame of dark timber round an ink painting of reeds leaning over still water, no writing.
void reedPainting(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .35, [&] {
    wood(cv, roundRect(r, 1.5), r, kPost, Grain::Across, 1.2);
    paper(cv, roundRect(r.inset(4)), kPaperWhite);
  });
  const Rect in = r.inset(4);
  cv.clip(roundRect(in), [&] {
    cv.fill(roundRect(in), Paint::vertical(in, {{0, Color::hex(0xe8d0a0).alpha(.0)}, {1, Color::hex(0xc8a878).alpha(.35)}}));
    // The water: two long pale washes.
    for (double y : {in.bottom() - in.h * .22, in.bottom() - in.h * .1})
      softShape(cv, roundRect({in.x - 4, y - 1.2, in.w + 8, 2.4}, 1), kInk.alpha(.14), 1.5);
    // Reeds in a loose clump at the left third, leaning right, their heads soft; one lone stem further on.
    Rng& rng = cv.rng();
    for (int k = 0; k < 11; ++k) {
      const double x = in.x + in.w * rng.uniform(.12, .4), h = in.h * rng.uniform(.5, .85), lean = rng.uniform(2, 9);
      const Point top{x + lean, in.bottom() - in.h * .16 - h};
      cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(in.bottom() - in.h * .16) + " Q" +
                        std::to_string(x + lean * .2) + " " + std::to_string(top.y + h * .4) + " " +
                        std::to_string(top.x) + " " + std::to_string(top.y)),
                kInk.alpha(rng.uniform(.35, .65)), rng.uniform(.5, .9));
      if (k % 3 == 0) cv.at(top.x, top.y, 20 + lean * 3, 1, [&] { cv.fill(leaf(5, 1.2), kInk.alpha(.45)); });
    }
    cv.stroke(svgPath("M" + std::to_string(in.x + in.w * .72) + " " + std::to_string(in.bottom() - in.h * .14) + " Q" +
                      std::to_string(in.x + in.w * .73) + " " + std::to_string(in.y + in.h * .5) + " " +
                      std::to_string(in.x + in.w * .78) + " " + std::to_string(in.y + in.h * .3)),
              kInk.alpha(.4), .6);
  });
  // A small red seal in the lower right, as the painter signs.
  cv.fill(roundRect({in.right() - 6, in.bottom() - 7, 3, 3.6}, .4), kVermilion.alpha(.75));
}

// A narrow shelf on two brackets, `r` its span above the board: a small bronze incense burner with a thread of
// smoke, a tea bowl and a smooth river stone.
void curioShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .35, [&] {
    for (double x : {r.x + 5, r.right() - 9})
      wood(cv, roundRect({x, r.bottom(), 4, 6}, 1), {x, r.bottom(), 4, 6}, kPost, Grain::Along, .6);
    wood(cv, roundRect({r.x, r.bottom() - 3.5, r.w, 4.5}, 1), {r.x, r.bottom() - 3.5, r.w, 4.5}, kPost,
         Grain::Across, .8);
  });
  const double base = r.bottom() - 3.5;
  castShadow(cv, 1, 1.5, 2, .35, [&] {
    // The burner: a squat body on three feet, its pierced lid and knob.
    const double bx = r.x + 16;
    for (double dx : {-5.0, 0.0, 5.0}) metal(cv, roundRect({bx + dx - 1, base - 3, 2, 3}, .6), Color::hex(0x5a4a30), .4);
    metal(cv, ellipse(bx, base - 6, 7.5, 4.2), Color::hex(0x7a6038), .8);
    metal(cv, ellipse(bx, base - 10, 5, 1.6), Color::hex(0x8a7040), .5);
    stud(cv, bx, base - 12, 1.2, palette::kBrass);
    // A tea bowl of dark glaze running pale at its rim.
    const double tx = r.x + r.w * .55;
    shade(cv, svgPath("M" + std::to_string(tx - 7) + " " + std::to_string(base - 8) + " L" + std::to_string(tx + 7) +
                      " " + std::to_string(base - 8) + " C" + std::to_string(tx + 7) + " " + std::to_string(base - 2) +
                      " " + std::to_string(tx + 4) + " " + std::to_string(base) + " " + std::to_string(tx) + " " +
                      std::to_string(base) + " C" + std::to_string(tx - 4) + " " + std::to_string(base) + " " +
                      std::to_string(tx - 7) + " " + std::to_string(base - 2) + " " + std::to_string(tx - 7) + " " +
                      std::to_string(base - 8) + " Z"),
          Color::hex(0x5a3a2e), {.bevel = .8, .gloss = .6});
    cv.fill(ellipse(tx, base - 8, 7, 1.4), Color::hex(0xc8a070));
    // A flat stone worn smooth by a river.
    shade(cv, ellipse(r.right() - 14, base - 2.6, 6, 2.8), Color::hex(0x7a8078), {.bevel = .8, .gloss = .4});
  });
  // A thread of smoke rising a little way from the burner.
  const double sx = r.x + 16;
  haze(cv, polygon({{sx - .6, base - 13}, {sx + .6, base - 13}, {sx + 2.6, base - 16}, {sx + .8, base - 20},
                    {sx - .6, base - 20}, {sx + 1, base - 16}}),
       kPaperWhite.alpha(.35), 1);
}

// A woven bamboo flower basket hung from a nail, a few stems of blue bellflower and grass in it, its top at (x, y).
void hangingBasketVase(Canvas& cv, double x, double y) {
  stud(cv, x, y, 1, palette::kIron);
  cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " Q" + std::to_string(x) + " " +
                    std::to_string(y + 6) + " " + std::to_string(x) + " " + std::to_string(y + 12)),
            Color::hex(0x6a4a2a), .7);
  castShadow(cv, 1.5, 2.5, 3, .35, [&] {
    cv.at(x, y + 12, 0, 1, [&] {
      Rng& rng = cv.rng();
      // Grass blades and stems rising from the basket, the bells open at their tips.
      for (int k = 0; k < 5; ++k) {
        const double lean = rng.uniform(-14, 14), h = rng.uniform(14, 24);
        tube(cv, svgPath("M0 6 Q" + std::to_string(lean * .3) + " " + std::to_string(-h * .4) + " " +
                         std::to_string(lean) + " " + std::to_string(-h)),
             Color::hex(0x4e6a34), .7);
        if (k % 2 == 0)
          cv.at(lean, -h, lean * 2, 1, [&] {
            shade(cv, svgPath("M-3 0 L0 -4 L3 0 L2 3 L-2 3 Z"), Color::hex(0x5a5aa8), {.bevel = .5});
          });
      }
      for (int k = 0; k < 3; ++k)
        cv.at(rng.uniform(-4, 4), 4, rng.uniform(-50, 50), 1, [&] { shade(cv, leaf(12, 2), palette::kLeaf); });
      // The basket: a tall body narrowing at the neck, woven in rows, a handle arching over it.
      const Shape body = svgPath("M-4 0 L4 0 C6 6 9 14 8 24 C7 30 -7 30 -8 24 C-9 14 -6 6 -4 0 Z");
      shade(cv, body, Color::hex(0xa07a44), {.bevel = 1});
      cv.clip(body, [&] {
        for (double yy = 2; yy < 30; yy += 2.4)
          cv.stroke(segment(-10, yy, 10, yy + 1), Color::hex(0x5a3a1e).alpha(.45), .5);
        for (double xx = -8; xx < 9; xx += 3) cv.stroke(segment(xx, 0, xx * 1.1, 30), Color::hex(0xd0a868).alpha(.25), .5);
      });
      cv.stroke(svgPath("M-4 0 C-6 -10 6 -10 4 0"), Color::hex(0x7a5a30), 1);
    });
  });
}

// A square floor cushion seen from above and in front, designed in an 80 x 25 box: its top, its thick front edge
// and the tuft at its middle.
void floorCushion(Canvas& cv, Rect r, Color c) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .58, 4);
  cv.fit(r, 80, 25, [&] {
    castShadow(cv, 2, 3, 4, .35, [&] {
      fabric(cv, svgPath("M10 3 C34 0 46 0 70 3 L80 19 C46 23 32 23 0 19 Z"), c, 2);
      fabric(cv, roundRect({0, 18, 80, 7}, 3), darken(c, .2), 1.5);
    });
    cv.stroke(svgPath("M6 11 Q40 7 74 11"), lighten(c, .2).alpha(.5), .7);
    cv.fill(ellipse(40, 11, 3, 1.6), Color::hex(0xd8b070));
    for (double dx : {-4.0, 4.0}) cv.stroke(segment(40, 11, 40 + dx, 9.4), Color::hex(0xd8b070), .6);
  });
}

// A robe hung over a bamboo pole, designed in a 90 x 60 box: the pole, the sleeves falling either side, the body
// with its collar and a sash, a few pale waves dyed into the cloth.
void hangingRobe(Canvas& cv, Rect r, Color cloth) {
  castShadow(cv, 2, 4, 5, .4, [&] {
    cv.fit(r, 90, 60, [&] {
      const Shape robe = svgPath("M4 4 L86 4 L88 34 C80 36 74 36 68 33 L66 58 L24 58 L22 33 C16 36 10 36 2 34 Z");
      fabric(cv, robe, cloth, 2);
      cv.clip(robe, [&] {
        for (double y : {20.0, 40.0, 52.0})
          cv.stroke(svgPath("M0 " + std::to_string(y) + " q8 -4 16 0 t16 0 t16 0 t16 0 t16 0 t16 0"),
                    kPaperWhite.alpha(.3), 1);
        softShape(cv, svgPath("M22 6 L24 58 L30 58 L28 6 Z"), palette::kPlum.alpha(.3), 2);
        softShape(cv, svgPath("M62 6 L60 58 L66 58 L68 6 Z"), palette::kPlum.alpha(.3), 2);
      });
      fabric(cv, svgPath("M36 4 L45 22 L54 4 L50 4 L45 14 L40 4 Z"), kPaperWhite, 1);
      fabric(cv, roundRect({23, 30, 44, 7}, 2), Color::hex(0xc8a060), 1);
      tube(cv, segment(-2, 3, 92, 3), Color::hex(0xc8a868), 3.4);
      for (double x : {14.0, 46.0, 78.0}) cv.stroke(segment(x, 1.4, x, 4.6), Color::hex(0x8a6a3a), .7);
    });
  });
}

// A pair of wooden sandals left on the floor, designed in a 40 x 22 box, seen from above and in front: each a
// rounded sole on two teeth, a red thong.
void sandals(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .55, 3);
  cv.fit(r, 40, 22, [&] {
    for (double x : {2.0, 22.0}) {
      castShadow(cv, 1, 2, 2, .4, [&] {
        for (double y : {12.0, 18.0}) shade(cv, roundRect({x + 1, y, 14, 3}, 1), darken(kCedar, .35), {.bevel = .4});
        wood(cv, svgPath("M" + std::to_string(x) + " 12 L" + std::to_string(x + 2) + " 2 L" + std::to_string(x + 14) +
                         " 2 L" + std::to_string(x + 16) + " 12 Z"),
             {x, 2, 16, 10}, kCedar, Grain::Along, .6);
        wood(cv, roundRect({x, 11, 16, 3}, 1), {x, 11, 16, 3}, darken(kCedar, .15), Grain::Across, .4);
      });
      tube(cv, svgPath("M" + std::to_string(x + 2.5) + " 9 L" + std::to_string(x + 8) + " 4 L" +
                       std::to_string(x + 13.5) + " 9"),
           kVermilion, 1.4);
    }
  });
}

// A two-leaf folding screen standing on the mats, designed in a 100 x 112 box: a black lacquered frame round two
// leaves of dulled gold leaf, the left leaf turned to the light and the right one folded back into shade, an old
// pine reaching across both over a band of mist. Its hinge line stands a little nearer than its outer edges.
void foldingScreen(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 4);
  castShadow(cv, 4, 4, 7, .42, [&] {
    cv.fit(r, 100, 112, [&] {
      const Color lacquer = Color::hex(0x2e2226), leafGold = Color::hex(0xc6a66a);
      const Shape left = polygon({{0, 4}, {50, 1}, {50, 111}, {0, 107}});
      const Shape right = polygon({{50, 1}, {100, 4}, {100, 107}, {50, 111}});
      shade(cv, left, lacquer, {.bevel = 1, .gloss = .6});
      shade(cv, right, darken(lacquer, .1), {.bevel = 1, .gloss = .4});
      const Shape leaves[2] = {polygon({{4, 8}, {47, 5.5}, {47, 104.5}, {4, 102}}),
                               polygon({{53, 5.5}, {96, 8}, {96, 102}, {53, 104.5}})};
      for (int i = 0; i < 2; ++i) {
        const Color g = i == 0 ? lighten(leafGold, .06) : darken(leafGold, .16);
        shade(cv, leaves[i], g, {.bevel = .6, .gloss = .3});
        cv.clip(leaves[i], [&] {
          // The gold laid in squares of leaf, their seams faint, seeded so that no two are alike.
          Rng& rng = cv.rng();
          for (double y = 5; y < 106; y += 11)
            for (double x = i * 50 + 4; x < i * 50 + 48; x += 11)
              cv.fill(roundRect({x, y, 11, 11}), (rng.uniform(0, 1) < .5 ? kPaperWhite : palette::kPlum)
                                                     .alpha(rng.uniform(.01, .035)));
          // A long band of mist low across the screen.
          softShape(cv, svgPath("M-4 74 C20 66 40 80 60 72 C76 66 90 74 104 70 L104 86 C80 92 60 82 40 90 C24 94 8 86 "
                                "-4 90 Z"),
                    Color::hex(0xf4e6c4).alpha(.55), 3);
        });
      }
      // The pine: a crooked trunk rising from the lower left, one long bough over the fold, tufts of needles.
      cv.clip(leaves[0] + leaves[1], [&] {
        const Color bark = Color::hex(0x4a3a34);
        tube(cv, svgPath("M14 110 C10 92 22 80 18 66 C15 54 22 44 34 38"), bark, 4.2);
        tube(cv, svgPath("M30 40 C48 30 64 34 90 26"), bark, 2.6);
        tube(cv, svgPath("M20 62 C30 58 38 60 46 56"), bark, 1.8);
        Rng& rng = cv.rng();
        for (Point p : {Point{36, 34}, {52, 30}, {66, 30}, {84, 24}, {44, 54}, {26, 44}, {92, 30}}) {
          const double w = rng.uniform(8, 13);
          cv.fill(ellipse(p.x, p.y, w, w * .38), Color::hex(0x3e5a40).alpha(.85));
          cv.fill(ellipse(p.x - 1, p.y - 1.4, w * .7, w * .2), Color::hex(0x6a8a58).alpha(.6));
        }
      });
      // The fold's shade along the right leaf's inner edge, and a hair of light down the hinge.
      cv.clip(leaves[1], [&] {
        cv.fill(roundRect({50, 0, 14, 112}), Paint::linear({50, 0}, {64, 0}, {{0, palette::kPlum.alpha(.35)},
                                                                              {1, palette::kPlum.alpha(0)}}));
      });
      cv.stroke(segment(50, 1.5, 50, 110.5), palette::kHighlight.alpha(.35), .6);
      for (double y : {20.0, 92.0}) metal(cv, roundRect({48, y, 4, 6}, 1), palette::kBrass, .4);
      // Short feet under the frame.
      for (double x : {6.0, 44.0, 56.0, 94.0})
        shade(cv, roundRect({x - 3, 106, 6, 5}, 1), lacquer, {.bevel = .4});
    });
  });
}

// A closed paper umbrella laid on the mats, designed in a 120 x 18 box: its oiled paper gathered in folds along
// the ribs, a knob at its crown and a bamboo shaft with a wound grip.
void paperUmbrella(Canvas& cv, Rect r, double degrees) {
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .5, 3);
  cv.at(r.centerX(), r.centerY(), degrees, 1, [&] {
    cv.fit({-r.w / 2, -r.h / 2, r.w, r.h}, 120, 18, [&] {
      const Color oiled = Color::hex(0x5a6a4e);
      castShadow(cv, 1, 3, 3, .4, [&] {
        tube(cv, segment(0, 9, 30, 9), Color::hex(0xb89860), 3);
        for (double x = 3; x < 14; x += 2.4) cv.stroke(segment(x, 7.4, x, 10.6), Color::hex(0x3a2a24), 1);
        const Shape body = svgPath("M28 9 C40 2 70 1 108 6 L116 9 L108 12 C70 17 40 16 28 9 Z");
        fabric(cv, body, oiled, 1.2);
        cv.clip(body, [&] {
          for (const char* d : {"M32 9 C60 5 90 5 114 8", "M32 9 C60 13 90 13 114 10", "M34 9 L114 9"})
            cv.stroke(svgPath(d), darken(oiled, .3).alpha(.6), .7);
          cv.stroke(svgPath("M40 5.5 C70 3.4 92 4 108 6"), lighten(oiled, .35).alpha(.6), .8);
        });
        cv.fill(roundRect({26, 6.6, 5, 4.8}, 1.5), Color::hex(0x3a2a24));
        shade(cv, ellipse(117, 9, 3, 2.6), Color::hex(0x3a2a24), {.bevel = .5});
      });
    });
  });
}

// A tall glazed pot of dwarf bamboo, designed in a 60 x 120 box: canes of unlike heights leaning apart, each jointed,
// sprays of narrow leaves, the pot in a dark iron glaze with a pale drip at its shoulder.
void pottedBamboo(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .42, 4);
  castShadow(cv, 3, 4, 5, .4, [&] {
    cv.fit(r, 60, 120, [&] {
      Rng& rng = cv.rng();
      const Color cane = Color::hex(0x7a8a4a), leafC = Color::hex(0x4e7a44);
      const double tops[4] = {6, 22, 14, 38}, feet[4] = {24, 30, 34, 38}, leans[4] = {-12, -2, 10, 16};
      for (int k = 0; k < 4; ++k) {
        const Point foot{feet[k], 86}, top{feet[k] + leans[k], tops[k]};
        tube(cv, segment(foot.x, foot.y, top.x, top.y), k % 2 ? darken(cane, .12) : cane, 2.2);
        for (double t = .2; t < 1; t += rng.uniform(.16, .24)) {
          const Point j{foot.x + (top.x - foot.x) * t, foot.y + (top.y - foot.y) * t};
          cv.stroke(segment(j.x - 1.6, j.y, j.x + 1.6, j.y), darken(cane, .35), .8);
        }
        for (int s = 0; s < 9; ++s) {
          const double t = rng.uniform(.35, 1);
          const Point p{foot.x + (top.x - foot.x) * t, foot.y + (top.y - foot.y) * t};
          const double side = rng.uniform(0, 1) < .5 ? -1 : 1;
          cv.at(p.x, p.y, side * rng.uniform(50, 100) + leans[k], 1, [&] {
            shade(cv, leaf(rng.uniform(13, 19), 2.8), rng.uniform(0, 1) < .5 ? leafC : lighten(leafC, .15),
                  {.bevel = .4});
          });
        }
      }
      const Shape pot = svgPath("M12 84 L48 84 C54 92 54 108 46 120 L14 120 C6 108 6 92 12 84 Z");
      shade(cv, pot, Color::hex(0x5a3e36), {.bevel = 1.6, .gloss = .6});
      cv.clip(pot, [&] {
        softShape(cv, svgPath("M8 86 L52 86 C48 89 44 91 40 90 C34 92 28 89 22 91 C16 90 12 89 8 88 Z"),
                  Color::hex(0xb8a88a).alpha(.6), .8);
      });
      shade(cv, roundRect({10, 82, 40, 4}, 1.5), Color::hex(0x3a2e32), {.bevel = .5});
      cv.fill(ellipse(30, 83, 18, 1.4), Color::hex(0x3a2a20));
    });
  });
}

// A few bound books left on the mats with a rolled scroll laid across them, designed in a 60 x 30 box.
void floorBooks(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3.5);
  castShadow(cv, 2, 3, 4, .4, [&] {
    cv.fit(r, 60, 30, [&] {
      fabric(cv, roundRect({2, 18, 52, 11}, 1.5), Color::hex(0x8a6244), 1.2);
      paper(cv, roundRect({4, 19, 1.4, 9}), kPaperWhite);
      fabric(cv, roundRect({8, 10, 40, 9}, 1.5), Color::hex(0x5a7088), 1.2);
      cv.stroke(segment(10, 14.5, 46, 14.5), kPaperWhite.alpha(.45), .6);
      cv.at(30, 8, -6, 1, [&] {
        tube(cv, segment(-26, 0, 26, 0), Color::hex(0xe8dcbc), 6);
        cv.fill(ellipse(26, 0, 1.8, 3), darken(Color::hex(0xe8dcbc), .25));
        cv.stroke(segment(-6, -3, -6, 3), Color::hex(0x6a3a44), 1.2);
      });
    });
  });
}

// ---- wall 0: the writing desk under the window ----

void desk(Canvas& cv) {
  const Color top = kCedar;
  contactShadow(cv, 208, 258, 130, 5);
  castShadow(cv, 4, 6, 6, .4, [&] {
    // The left pedestal, the right pedestal with its drawer, the apron between them.
    wood(cv, roundRect({90, 196, 60, 60}, 1), {90, 196, 60, 60}, top, Grain::Along, 1.5);
    wood(cv, roundRect({250, 196, 76, 60}, 1), {250, 196, 76, 60}, top, Grain::Along, 1.5);
    wood(cv, roundRect({150, 196, 100, 10}), {150, 196, 100, 10}, darken(top, .1), Grain::Across, 1);
  });
  innerShadow(cv, roundRect({150, 206, 100, 50}), 3, 8, .5);
  cv.fill(roundRect({150, 206, 100, 50}), palette::kPlum.alpha(.25));
  // The top, seen a little from above: its far edge at 178, its front at 196.
  castShadow(cv, 2, 3, 4, .35, [&] {
    wood(cv, polygon({{88, 178}, {330, 178}, {336, 196}, {82, 196}}), {82, 178, 254, 18}, lighten(top, .12),
         Grain::Across, 1);
    wood(cv, roundRect({82, 195, 254, 5}, 1), {82, 195, 254, 5}, darken(top, .15), Grain::Across, .6);
  });
  // The drawer: a front in the right pedestal and its iron ring.
  shade(cv, roundRect({257, 208, 62, 42}, 1.5), top, {.bevel = 1.2});
  cv.stroke(ellipse(288, 229, 5), palette::kIron, 1.6);
  stud(cv, 288, 224, 1.6, palette::kIron);
  // An ink stone and a water dropper at the far left of the top.
  shade(cv, roundRect({100, 181, 34, 9}, 2), Color::hex(0x3a3a44), {.bevel = .8, .gloss = .4});
  cv.fill(roundRect({104, 182.5, 14, 5}, 1.5), kInk);
  shade(cv, ellipse(146, 185, 6, 4), Color::hex(0x7a9ab0), {.bevel = .8, .gloss = .6});
  // The rule card lies under a paperweight; the card 3xx is pinned to the left pedestal.
  // Drawn on the desk top's near half, where its tap area starts (y 186), its front edge over the desk's lip: the
  // camera alone would lay it on the far half, above the spot that opens it.
  const Rect rule = onWall(kDeskTopCam, kCards[3].at, kRuleCardSize).moved(0, 6);
  blankCard(cv, rule);
  shade(cv, roundRect({rule.x - 4, rule.y + 4, rule.w + 12, 3.4}, 1), Color::hex(0x4a4a52),
        {.bevel = .6, .gloss = .5});
  blankCard(cv, onWall(kDeskSideCam, kCards[0].at, kCardSize));
  stud(cv, onWall(kDeskSideCam, kCards[0].at).x + 2, onWall(kDeskSideCam, kCards[0].at).y + 2, 1, kVermilion);
}

void brushPot(Canvas& cv) {
  // A bamboo pot at the back of the desk's right end, brushes standing in it.
  Rng& rng = cv.rng();
  for (int k = 0; k < 6; ++k) {
    const double x = 274 + k * 4.6, lean = rng.uniform(-6, 6), h = rng.uniform(26, 40);
    tube(cv, segment(x, 160, x + lean, 160 - h), k % 2 ? Color::hex(0xc8a060) : Color::hex(0x8a5a34), 2.2);
    cv.fill(ellipse(x + lean, 160 - h - 2, 1.8, 3.2), kInk);
  }
  castShadow(cv, 2, 2, 3, .4, [&] {
    shade(cv, roundRect({266, 152, 40, 36}, 4), Color::hex(0xb89048), {.bevel = 1.2});
  });
  for (double y : {160.0, 176.0}) {
    cv.stroke(segment(267, y, 305, y), Color::hex(0x7a5a2a).alpha(.7), 1.4);
    cv.stroke(segment(267, y + 1.4, 305, y + 1.4), lighten(Color::hex(0xb89048), .3).alpha(.5), .7);
  }
  for (int k = 0; k < 9; ++k) {
    const double x = 270 + k * 4.2 + rng.uniform(-1, 1);
    cv.stroke(segment(x, 156, x, 186), Color::hex(0x8a6a34).alpha(rng.uniform(.15, .35)), .6);
  }
  cv.fill(ellipse(286, 153, 19, 3), Color::hex(0x4a3020));
}

void wall0(Canvas& cv) {
  shell(cv);
  wovenMat(cv, 110, 350, .08, .62, Color::hex(0x34507e), Color::hex(0x8a3428));
  latticeWindow(cv, kDeskWindow);
  latticeShadow(cv, kDeskWindow);
  hangingVase(cv, 206, 88);
  reedPainting(cv, {232, 72, 98, 40});
  // The screen and the jar stand right of the drawer's and the brush pot's near views, which would show them under
  // the bar and the back button.
  scroll(cv, {374, 68, 36, 52}, Ink::Hills);
  foldingScreen(cv, {381, 128, 61, 116});
  scrollJar(cv, {390, 212, 36, 46});
  desk(cv);
  brushPot(cv);
  // A round glazed brazier on the mats under the window, grey ash in it and a pair of iron tongs standing up.
  contactShadow(cv, 66, 284, 26, 4);
  castShadow(cv, 2, 3, 4, .4, [&] {
    shade(cv, svgPath("M46 256 L86 256 C90 268 86 280 78 284 L54 284 C46 280 42 268 46 256 Z"), Color::hex(0x5a6a78),
          {.bevel = 1.4, .gloss = .6});
    tube(cv, segment(74, 258, 80, 236), palette::kIron, 1.4);
    tube(cv, segment(77, 258, 84, 237), palette::kIron, 1.4);
  });
  cv.fill(ellipse(66, 256, 20, 3.4), Color::hex(0x9a928a));
  cv.stroke(ellipse(66, 256, 19.2, 3), darken(Color::hex(0x5a6a78), .3), 1.4);
  cv.stroke(svgPath("M50 268 Q66 272 82 268"), kPaperWhite.alpha(.35), .8);
  floorCushion(cv, {166, 259, 80, 25}, Color::hex(0x8a4a3c));
  floorBooks(cv, {344, 262, 72, 36});
}

// ---- wall 1: the sleeping platform on its posts ----

// The shape box standing alone on the cubby's shelf, filling the shelf's tap area: the box's own design, lit by
// the floor lantern from the left, a bright edge along its lid and its front, a shadow on the shelf behind it.
void shapeBoxOnShelf(Canvas& cv) {
  const Rect spot = kUnderBedOnWall;
  contactShadow(cv, spot.x + 28, 170, 21, 2);  // under the box alone, not on the post beside it
  cv.fit({spot.x + 5, 170 - 46 * .84, 46, 46}, 100, 100, [&] { box(cv); });
  // The lamp catching the box: its lid's near edge and its left corner.
  cv.stroke(segment(244, 138.6, 277, 138.6), Color::hex(0xfff0d8).alpha(.7), .9);
  cv.stroke(segment(242.3, 140, 242.3, 167), Color::hex(0xfff0d8).alpha(.45), .8);
}

// The sleeping platform's wall without the box on its shelf: the shelf's close-up, where the game lays the box.
void wall1Bare(Canvas& cv) {
  shell(cv);
  wovenMat(cv, 120, 300, .12, .6, Color::hex(0x5a7464), Color::hex(0x3e4a44));
  tieBeam(cv, 104);
  floorLantern(cv, {70, 168, 30, 72});
  teaTable(cv, {124, 238, 86, 38});
  bookShelf(cv, {52, 70, 70, 26});
  scroll(cv, {106, 133, 24, 54}, Ink::Orchid);
  scroll(cv, {232, 67, 82, 25}, Ink::PlumBranch);  // hung clear of the futon and the pillow
  // The platform's posts and its deck; the shelf of the cubby between the second and third posts.
  contactShadow(cv, 296, 244, 120, 5);
  castShadow(cv, 4, 5, 6, .4, [&] {
    for (double x : {188.0, 226.0, 288.0, 396.0})
      wood(cv, roundRect({x, 120, 8, 124}, 1), {x, 120, 8, 124}, kPost, Grain::Along, 1);
    wood(cv, roundRect({184, 118, 220, 10}, 1), {184, 118, 220, 10}, kPost, Grain::Across, 1);
  });
  // The frame in depth: each post shows the side turned to the room's middle, and the deck its underside running
  // back to the wall, the front beam standing proud of it.
  for (double x : {188.0, 226.0, 288.0, 396.0}) {
    const double side = x < 240 ? x + 8 : x - 3;
    cv.fill(roundRect({side, 128, 3, 116}), darken(kPost, .35));
  }
  wood(cv, polygon({{188, 128}, {400, 128}, {392, 135}, {196, 135}}), {188, 128, 212, 7}, darken(kPost, .3),
       Grain::Across, .6);
  cv.stroke(segment(188, 128.4, 400, 128.4), palette::kPlum.alpha(.6), .8);
  cv.stroke(segment(185, 118.6, 403, 118.6), palette::kHighlight.alpha(.4), .8);
  // The plaster under the deck lies in the platform's shade, deepest just below it.
  cv.fill(roundRect({196, 128, 200, 112}),
          Paint::vertical({0, 128, 1, 112}, {{0, palette::kPlum.alpha(.38)}, {.6, palette::kPlum.alpha(.1)}, {1, palette::kPlum.alpha(0)}}));
  innerShadow(cv, roundRect({234, 128, 54, 44}), 4, 8, .6);
  cv.fill(roundRect({234, 128, 54, 44}),
          Paint::vertical({234, 128, 54, 44}, {{0, palette::kPlum.alpha(.5)}, {1, palette::kPlum.alpha(.25)}}));
  wood(cv, roundRect({232, 170, 58, 5}, 1), {232, 170, 58, 5}, kCedar, Grain::Across, .8);
  contactShadow(cv, 261, 240, 30, 2.5);
  castShadow(cv, 1, 2, 3, .4, [&] {
    tube(cv, segment(240, 232, 284, 232), Color::hex(0xb8a070), 14);
    cv.fill(ellipse(284, 232, 3.4, 7), darken(Color::hex(0xb8a070), .3));
    cv.stroke(ellipse(284, 232, 1.8, 4), darken(Color::hex(0xb8a070), .45), .8);
  });
  for (double x : {252.0, 272.0}) cv.stroke(segment(x, 225, x, 239), Color::hex(0x6a3a30), 1.6);
  // Hung high under the deck, the robe fills the pillow side's tap area (302..372 x 103..153) below the pillow.
  hangingRobe(cv, {334, 124, 60, 40}, Color::hex(0x7a4440));
  // Folded quilts stacked on the floor under the rest of the deck.
  contactShadow(cv, 345, 241, 47, 2.5);
  for (int k = 0; k < 3; ++k)
    fabric(cv, roundRect({300, 230 - k * 12.0, 90, 11}, 4), k == 1 ? kPaperWhite : kIndigo, 1.5);
  // The futon, its quilt folded back, the pillow at the head, far enough right that its near view shows it whole.
  castShadow(cv, 2, 3, 4, .35, [&] {
    fabric(cv, roundRect({190, 104, 212, 16}, 5), kPaperWhite, 2);
    fabric(cv, roundRect({190, 100, 100, 18}, 6), kIndigo, 2);
  });
  // The bedding's thickness: the mattress's front falling into shade towards the deck, the quilt's folded edge.
  cv.fill(roundRect({192, 114, 208, 5}, 2), palette::kPlum.alpha(.22));
  cv.fill(roundRect({192, 112, 96, 5}, 2), palette::kPlum.alpha(.25));
  cv.stroke(segment(196, 101.5, 284, 101.5), lighten(kIndigo, .35).alpha(.6), .8);
  cv.stroke(segment(196, 108, 284, 108), lighten(kIndigo, .25), 1, 3);
  castShadow(cv, 1, 2, 3, .35, [&] { fabric(cv, roundRect({320, 92, 54, 17}, 7), Color::hex(0xd8b070), 2); });
  // Card x1x pinned to the plaster beside the platform's foot.
  blankCard(cv, onWall(kBedWallCam, kCards[1].at, kCardSize));
  floorCushion(cv, {330, 268, 74, 23}, darken(kJade, .25));
}

void wall1(Canvas& cv) {
  wall1Bare(cv);
  shapeBoxOnShelf(cv);
}

// ---- wall 2: the settee under the circle lock, the tall cabinet ----

// The four ink ticks round a dial's rim, at `scale` of the close-up's size.
void dialTicks(Canvas& cv, double cx, double cy, double scale) {
  for (int k = 0; k < 4; ++k)
    cv.at(cx, cy, 90.0 * k, scale, [&] {
      cv.fill(polygon({{-3, -kDialRadius + 1}, {3, -kDialRadius + 1}, {0, -kDialRadius + 6}}), kInk);
    });
}

// The lock on its wall: each dial under its glass, the glass in the frame's shadow with a glare across it, so the
// dials read as dials and show no way at all (the close-up draws the needles as the player sets them).
// A cloud curl carved in low relief into the lacquer, in its 20 x 10 box about the origin, `flip` mirrored.
void carvedCloud(Canvas& cv, double x, double y, double scale, bool flip) {
  cv.place(x, y, flip ? -scale : scale, scale, [&] {
    const Shape curl = svgPath("M-10 4 C-10 -2 -4 -5 0 -2 C2 -6 8 -6 9 -1 C12 0 11 5 7 5 L-8 5 C-10 5 -10 4 -10 4 Z");
    castShadow(cv, .3, .6, .8, .5, [&] { shade(cv, curl, lighten(kLockBoard, .12), {.bevel = .8, .gloss = .5}); });
    cv.stroke(svgPath("M-6 2 C-6 -1 -2 -2 0 0 M3 -1 C4 -3 7 -3 7 0"), palette::kBrass.alpha(.8), .45);
  });
}

// The circle lock's board on the wall, fitted round its dials and centred on them: its frame reaches the close-up's
// right edge and stands below the back button there, so the close-up shows the whole board with the dials inside it.
Rect circleLockBoard() {
  const double rim = kDialRadius / lockZoom() + .8, side = .9, above = 2.2;
  const Point first = dialOnWall(0), last = dialOnWall(2);
  return {first.x - rim - side, first.y - rim - above, last.x - first.x + 2 * (rim + side), 2 * (rim + above)};
}

void circleLockPanel(Canvas& cv) {
  // A slim timber frame with brass corners round a board of deep red lacquer, polished to a sheen, a gold line inlaid
  // round its edge and cloud curls carved between the dials.
  const Rect panel = circleLockBoard();
  constexpr double kFrame = 1.2;
  castShadow(cv, 1, 2, 3, .45, [&] {
    wood(cv, roundRect(panel.inset(-kFrame), 2), panel.inset(-kFrame), kPost, Grain::Across, .8);
    shade(cv, roundRect(panel, 1.5), kLockBoard, {.bevel = .8, .gloss = .8});
  });
  cv.fill(roundRect(panel, 3), Paint::vertical(panel, {{0, Color::hex(0x9a4a34).alpha(.35)}, {.5, palette::kPlum.alpha(0)},
                                                        {1, palette::kPlum.alpha(.3)}}));
  cv.clip(roundRect(panel, 3), [&] {
    // Gold dust sprinkled thinly in the lacquer, and the polish's long sheen.
    Rng& rng = cv.rng();
    for (int k = 0; k < 160; ++k)
      cv.fill(ellipse(rng.uniform(panel.x, panel.right()), rng.uniform(panel.y, panel.bottom()), .25),
              palette::kBrass.alpha(rng.uniform(.2, .5)));
    softShape(cv, polygon({{panel.x + 10, panel.bottom()}, {panel.x + 40, panel.y}, {panel.x + 62, panel.y},
                           {panel.x + 32, panel.bottom()}}),
              Color::hex(0xfff0d8).alpha(.12), 3);
  });
  cv.stroke(roundRect(panel.inset(.5), 1.2), palette::kBrass.alpha(.85), .35);
  for (double x : {panel.x - kFrame, panel.right() + kFrame - 3})
    for (double y : {panel.y - kFrame, panel.bottom() + kFrame - 3}) brass(cv, roundRect({x, y, 3, 3}, .8), .4);
  for (int i = 0; i < 2; ++i) {
    const double mid = (dialOnWall(i).x + dialOnWall(i + 1).x) / 2;
    carvedCloud(cv, mid, panel.centerY() + 1, .95, i == 1);
  }
  const double z = lockZoom();
  for (int i = 0; i < 3; ++i) {
    const Point c = dialOnWall(i);
    castShadow(cv, .4, 1, 1.2, .5, [&] { brass(cv, ellipse(c.x, c.y, kDialRadius / z + .8), .6); });
    shade(cv, ellipse(c.x, c.y, kDialRadius / z), kPaperWhite, {.bevel = .6});
    sealRing(cv, c.x, c.y, (kDialRadius - 6) / z, 1);
    dialTicks(cv, c.x, c.y, 1 / z);
    const double rad = kDialRadius / z;
    cv.clip(ellipse(c.x, c.y, rad - .4), [&] {
      cv.fill(ellipse(c.x, c.y, rad), Paint::vertical({0, c.y - rad, 1, 2 * rad},
                                                      {{0, palette::kPlum.alpha(.55)}, {1, palette::kPlum.alpha(.2)}}));
      softShape(cv, polygon({{c.x - rad, c.y + rad * .3}, {c.x + rad * .2, c.y - rad}, {c.x + rad * .75, c.y - rad},
                             {c.x - rad * .3, c.y + rad}}),
                Color::hex(0xfff4dc).alpha(.55), 1.2);
    });
    cv.stroke(ellipse(c.x, c.y, rad), darken(kLockBoard, .3), .9);
    shade(cv, ellipse(c.x, c.y, 1.6), palette::kBrass, {.bevel = .4, .gloss = .5});
  }
}

void wall2(Canvas& cv) {
  shell(cv);
  wovenMat(cv, 140, 400, .06, .5, Color::hex(0x8a4e5a), darken(kIndigo, .1));
  latticeWindow(cv, kSetteeWindow);
  latticeShadow(cv, kSetteeWindow);
  plumVase(cv, {100, 170, 40, 72});
  pottedBamboo(cv, {62, 172, 58, 118});
  curioShelf(cv, {184, 70, 78, 22});
  floorLantern(cv, {400, 172, 26, 68});
  circleLockPanel(cv);
  // The settee: a frame, a back cushion and two deep seat cushions.
  contactShadow(cv, 234, 244, 96, 5);
  castShadow(cv, 4, 5, 6, .4, [&] {
    wood(cv, roundRect({150, 192, 168, 14}, 2), {150, 192, 168, 14}, kCedar, Grain::Across, 1.2);
    for (double x : {154.0, 306.0}) wood(cv, roundRect({x, 204, 8, 38}, 1), {x, 204, 8, 38}, kPost, Grain::Along);
    wood(cv, roundRect({150, 128, 10, 66}, 2), {150, 128, 10, 66}, kPost, Grain::Along);
    wood(cv, roundRect({308, 128, 10, 66}, 2), {308, 128, 10, 66}, kPost, Grain::Along);
    fabric(cv, roundRect({160, 132, 148, 30}, 6), darken(kIndigo, .05), 2);
  });
  // The cushions pushed apart: between them a deep slot opens down to the seat's boards, the one place on the
  // settee to search. The left cushion lies square; the right one is shoved aside, its inner end lifted and askew.
  const Shape slot = polygon({{206, 161}, {234, 158}, {262, 152}, {268, 168}, {262, 194}, {208, 194}});
  // A tuck, not a hole: the back cushion's cloth runs down into it and the two seat cushions' flanks close over it,
  // the whole of it in the cushions' own blue, only its deepest fold in shadow.
  cv.fill(slot, Paint::vertical({0, 152, 1, 42}, {{0, darken(kIndigo, .42)}, {.5, darken(kIndigo, .3)},
                                                   {1, darken(kIndigo, .18)}}));
  cv.clip(slot, [&] {
    // The back cushion's cloth folding down behind the tuck.
    fabric(cv, roundRect({204, 150, 64, 14}, 5), darken(kIndigo, .2), 1.5);
    // The seat cushions' flanks rounding down into the gap, lit a little by the lantern on the right one.
    softShape(cv, roundRect({200, 158, 16, 40}, 6), darken(kIndigo, .08).alpha(.8), 4);
    softShape(cv, roundRect({254, 154, 16, 44}, 6), lighten(kIndigo, .1).alpha(.7), 4);
    // The cushions' own shadow in the fold, deepest at its back and down its middle.
    softShape(cv, polygon({{222, 160}, {248, 156}, {246, 194}, {226, 194}}), palette::kPlum.alpha(.35), 6);
    // The folds: the back cushion's cloth sagging into the tuck, creased down each side.
    for (const char* d : {"M210 162 C222 168 246 166 262 156", "M214 170 C220 178 222 186 220 194",
                          "M256 166 C252 176 250 186 252 194"})
      cv.stroke(svgPath(d), palette::kPlum.alpha(.45), 1.4);
    cv.stroke(svgPath("M211 160 C223 166 245 164 261 154"), lighten(kIndigo, .3).alpha(.45), .8);
    innerShadow(cv, slot, 3, 6, .5);
  });
  castShadow(cv, 1, 2, 3, .45, [&] { fabric(cv, roundRect({154, 158, 56, 36}, 8), kIndigo, 2); });
  // The seat board bared under the lifted end lies in that cushion's shade.
  softShape(cv, polygon({{258, 178}, {314, 184}, {314, 194}, {258, 194}}), palette::kPlum.alpha(.6), 3);
  // Its lifted corner stays inside the settee's arm post.
  castShadow(cv, -2, 4, 4, .55, [&] {
    cv.at(298, 194, 14, 1, [&] { fabric(cv, roundRect({-42, -36, 42, 36}, 8), kIndigo, 2); });
  });
  // The lantern's light along the edges that face it: the left cushion's end and the lifted cushion's underside.
  lightPool(cv, 236, 176, 30, 22, palette::kLamplight, .3);
  // A soft warm sheen on the cloth, falling off into the cushion rather than outlining it.
  cv.clip(roundRect({154, 158, 56, 36}, 8), [&] {
    softShape(cv, ellipse(210, 177, 9, 15), palette::kLamplight.alpha(.28), 6);
  });
  cv.at(298, 194, 14, 1, [&] {
    cv.clip(roundRect({-42, -36, 42, 36}, 8), [&] {
      softShape(cv, ellipse(-42, -18, 10, 18), palette::kLamplight.alpha(.28), 6);
    });
  });
  softShape(cv, roundRect({164, 206, 140, 36}, 4), palette::kPlum.alpha(.3), 8);
  // The rolled mat lying on the floor under the seat.
  contactShadow(cv, 233, 242, 58, 2);
  castShadow(cv, 1, 2, 3, .4, [&] {
    tube(cv, segment(176, 238, 290, 238), Color::hex(0xc8a868), 9);
    cv.fill(ellipse(290, 238, 2.6, 4.5), Color::hex(0x8a6a3a));
  });
  for (double x = 180; x < 288; x += 3.2) cv.stroke(segment(x, 233.8, x, 242.2), Color::hex(0x8a6a3a).alpha(.35), .5);
  for (double x : {200.0, 262.0}) cv.stroke(segment(x, 233.5, x, 242.5), Color::hex(0x6a3a30), 1.4);
  // A plain cloth thrown over the settee's left end, one soft fold down it.
  castShadow(cv, 1, 3, 3, .35, [&] {
    const Shape cloth = svgPath("M158 136 C168 130 182 132 188 140 L190 190 C182 196 168 194 160 198 Z");
    fabric(cv, cloth, Color::hex(0x56624c), 1.5);
    cv.clip(cloth, [&] {
      softShape(cv, svgPath("M172 134 C170 150 176 166 172 198 L176 198 C180 166 174 150 176 134 Z"),
                palette::kPlum.alpha(.25), 2);
    });
  });
  // The tall cabinet, card xx6 pinned to its door.
  contactShadow(cv, 350, 244, 40, 4);
  castShadow(cv, 4, 5, 6, .4, [&] {
    wood(cv, roundRect({316, 158, 68, 84}, 2), {316, 158, 68, 84}, kCedar, Grain::Along, 1.5);
  });
  // Its top seen a little from above, lit along its front edge, the pot standing on it.
  wood(cv, polygon({{319, 153}, {381, 153}, {384, 158.5}, {316, 158.5}}), {316, 153, 68, 6}, lighten(kCedar, .12),
       Grain::Across, .6);
  cv.stroke(segment(316.5, 158.4, 383.5, 158.4), palette::kHighlight.alpha(.5), .8);
  shade(cv, roundRect({324, 168, 52, 66}, 1.5), darken(kCedar, .06), {.bevel = -1});
  blankCard(cv, onWall(kCabinetFrontCam, kCards[2].at, kCardSize));
  floorCushion(cv, {292, 268, 78, 24}, Color::hex(0xa06a3a));
  // A potted orchid on the cabinet.
  shade(cv, roundRect({340, 146, 20, 12}, 3), Color::hex(0x5a7a8a));
  for (int k = 0; k < 4; ++k) cv.at(350, 146, -84 + k * 56, 1, [&] { shade(cv, leaf(13, 5), palette::kLeaf); });
}

// ---- wall 3: the door, the stepped chest, the bench and the tool box ----

// The high cabinet's keyhole: a round plate lacquered the red of its key, a plain keyhole through a brass rim,
// about (cx, cy) at `scale` of the wall's size.
void keyPlate(Canvas& cv, double cx, double cy, double scale) {
  cv.at(cx, cy, 0, scale, [&] {
    castShadow(cv, .8, 1.4, 1.5, .45, [&] {
      brass(cv, ellipse(0, 0, 10, 12), .8);
      shade(cv, ellipse(0, 0, 8, 10), kVermilion, {.bevel = .8, .gloss = .4});
    });
    cv.fill(ellipse(0, -2.6, 2.6) + polygon({{-1.2, -1.4}, {1.2, -1.4}, {2, 6}, {-2, 6}}), kInk);
    cv.stroke(svgPath("M-2.2 -4.4 Q-1 -5.6 .8 -5"), palette::kHighlight.alpha(.4), .5);
  });
}

// A short shelf on two brackets by the door, `r` its span above the board: a lacquered tea caddy with its lid, a
// celadon jar and a folded cloth.
void teaShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .35, [&] {
    for (double x : {r.x + 5, r.right() - 9})
      wood(cv, roundRect({x, r.bottom(), 4, 8}, 1), {x, r.bottom(), 4, 8}, kPost, Grain::Along, .6);
    wood(cv, roundRect({r.x, r.bottom() - 4, r.w, 5}, 1), {r.x, r.bottom() - 4, r.w, 5}, kPost, Grain::Across, .8);
  });
  castShadow(cv, 1, 2, 2, .35, [&] {
    const Rect caddy{r.x + 6, r.bottom() - 20, 12, 16};
    shade(cv, roundRect(caddy, 2), Color::hex(0x7a2a24), {.bevel = .8, .gloss = .7});
    shade(cv, roundRect({caddy.x - .8, caddy.y - 3, caddy.w + 1.6, 4}, 1.5), Color::hex(0x5a1e1c), {.bevel = .6, .gloss = .6});
    cv.stroke(segment(caddy.x + 1, caddy.y + 6, caddy.right() - 1, caddy.y + 6), palette::kBrass.alpha(.7), .7);
    gingerJar(cv, {r.x + 24, r.bottom() - 18, 14, 14}, kCeladon);
    fabric(cv, roundRect({r.right() - 20, r.bottom() - 9, 16, 5}, 2), Color::hex(0x8a5a74), 1);
  });
}

void stepChest(Canvas& cv) {
  contactShadow(cv, 132, 244, 76, 5);
  castShadow(cv, 4, 5, 6, .4, [&] {
    wood(cv, roundRect({60, 188, 82, 54}, 2), {60, 188, 82, 54}, kCedar, Grain::Across, 1.5);
    wood(cv, roundRect({140, 170, 52, 72}, 2), {140, 170, 52, 72}, kCedar, Grain::Across, 1.5);
  });
  // The low door with its small pick lock, the high door with a keyhole plate.
  shade(cv, roundRect({65, 193, 72, 44}, 1), darken(kCedar, .05), {.bevel = -1});
  castShadow(cv, .8, 1.4, 1.5, .45, [&] { cv.at(101, 215, 0, 1.6, [&] { pickLock(cv); }); });
  shade(cv, roundRect({145, 175, 42, 44}, 1), darken(kCedar, .05), {.bevel = -1});
  keyPlate(cv, 166, 197, 1);
  for (double x : {62.0, 142.0}) metal(cv, roundRect({x, 190, 6, 4}, 1), palette::kIron, .6);
  // Iron corner plates and a darker lip along each top.
  for (Rect c : {Rect{60, 188, 82, 54}, Rect{140, 170, 52, 72}}) {
    wood(cv, roundRect({c.x - 1, c.y - 2, c.w + 2, 4}, 1), {c.x - 1, c.y - 2, c.w + 2, 4}, darken(kCedar, .2),
         Grain::Across, .6);
    for (double x : {c.x + 1, c.right() - 7})
      for (double y : {c.y + 2, c.bottom() - 8}) metal(cv, roundRect({x, y, 6, 6}, 1), palette::kIron, .5);
  }
}

// The door's old lock by the leaf's right edge: a black iron escutcheon waisted between a rounded head and foot,
// four rivets, and a hooked keyhole through it.
void doorLock(Canvas& cv) {
  const Shape plate = svgPath(
      "M251 116 C251 111 266 111 266 116 C266 120 263.5 122 263.5 126 C263.5 130 266 132 266 136 C266 141 251 141 251 "
      "136 C251 132 253.5 130 253.5 126 C253.5 122 251 120 251 116 Z");
  castShadow(cv, .6, 1.2, 1.5, .45, [&] { metal(cv, plate, darken(palette::kIron, .1), 1); });
  cv.stroke(segment(252.5, 115, 256, 112.6), lighten(palette::kSteel, .3).alpha(.5), .5);
  for (double y : {115.0, 137.0})
    for (double x : {255.0, 262.0}) stud(cv, x, y, .9, palette::kIron);
  // The keyhole answers the pick that opens it: a level slot for the shank, its far end turned up for the hook.
  const Shape parts[2] = {roundRect({253.6, 126.2, 8.4, 1.8}, .6), roundRect({260.4, 120.6, 1.8, 7.4}, .6)};
  for (const Shape& part : parts) cv.stroke(part, lighten(palette::kSteel, .15).alpha(.5), 1);
  for (const Shape& part : parts) cv.fill(part, kInk);
}

void wall3(Canvas& cv) {
  shell(cv);
  wovenMat(cv, 160, 300, .22, .8, Color::hex(0x8a3a2e), darken(kIndigo, .15));
  tieBeam(cv, 104);
  hangingLantern(cv, 390, 88, 1.5);
  bambooRoundel(cv, 100, 122, 30);
  hangingBasketVase(cv, 164, 115);
  bonsai(cv, {390, 206, 46, 38});
  // The door: a leaf of dark planks in a cased frame whose head stays below the top bar, two strap hinges on
  // its left, the iron lock plate by its right edge and a pull ring beside it (above the cabinets' close-ups).
  castShadow(cv, 3, 4, 6, .45, [&] {
    wood(cv, roundRect({191, 74, 92, 10}, 1), {191, 74, 92, 10}, kPost, Grain::Across, 1.2);
    for (double x : {194.0, 273.0}) wood(cv, roundRect({x, 80, 7, 160}, 1), {x, 80, 7, 160}, kPost, Grain::Along, 1);
  });
  cv.stroke(segment(192, 75.5, 282, 75.5), palette::kHighlight.alpha(.35), .8);
  const Rect leaf{201, 84, 72, 156};
  wood(cv, roundRect(leaf), leaf, Color::hex(0x7a4a30), Grain::Along, 1);
  innerShadow(cv, roundRect(leaf), 2, 5, .45);
  for (double x = leaf.x + 18; x < leaf.right() - 4; x += 18) {
    cv.stroke(segment(x, leaf.y, x, leaf.bottom()), palette::kPlum.alpha(.45), 1);
    cv.stroke(segment(x + 1, leaf.y, x + 1, leaf.bottom()), lighten(kCedar, .2).alpha(.25), .6);
  }
  // Two battens across the planks, pegged.
  for (double y : {96.0, 206.0}) {
    castShadow(cv, 0, 1.5, 2, .35, [&] {
      wood(cv, roundRect({leaf.x + 3, y, leaf.w - 6, 7}, 1), {leaf.x + 3, y, leaf.w - 6, 7}, Color::hex(0x8a5636),
           Grain::Across, .6);
    });
  }
  for (double y : {99.5, 209.5}) {
    castShadow(cv, .5, 1, 1.5, .4, [&] {
      metal(cv, svgPath("M196 " + std::to_string(y - 3) + " L236 " + std::to_string(y - 1.6) + " C240 " +
                        std::to_string(y - 1.6) + " 240 " + std::to_string(y + 1.6) + " 236 " +
                        std::to_string(y + 1.6) + " L196 " + std::to_string(y + 3) + " Z"),
            palette::kIron, .8);
    });
    cv.fill(roundRect({194, y - 4.5, 5, 9}, 2), darken(palette::kIron, .2));
    for (double x : {206.0, 222.0}) stud(cv, x, y, 1.1, palette::kIron);
  }
  doorLock(cv);
  castShadow(cv, .5, 1.5, 1.5, .4, [&] {
    stud(cv, 240, 116, 2, palette::kIron);
    cv.stroke(ellipse(240, 123, 5, 6), palette::kIron, 1.6);
  });
  cv.stroke(svgPath("M236 121 Q237 118 239.5 117.5"), lighten(palette::kSteel, .3).alpha(.7), .6);
  stepChest(cv);
  teaShelf(cv, {290, 116, 54, 24});
  sandals(cv, {78, 272, 46, 25});
  paperUmbrella(cv, {316, 272, 102, 22}, -5);
  // A low bench on the mats before the door, its seat below the threshold so the door stands clear above it.
  contactShadow(cv, 227, 288, 62, 4);
  castShadow(cv, 3, 4, 5, .4, [&] {
    for (double x : {180.0, 266.0}) wood(cv, roundRect({x, 262, 8, 26}, 1), {x, 262, 8, 26}, kPost, Grain::Along);
    wood(cv, polygon({{178, 248}, {276, 248}, {282, 258}, {172, 258}}), {172, 248, 110, 10}, lighten(kCedar, .1),
         Grain::Across, 1);
    wood(cv, roundRect({172, 257, 110, 7}, 1.5), {172, 257, 110, 7}, darken(kCedar, .15), Grain::Across, .8);
  });
  cv.stroke(segment(178, 248.6, 276, 248.6), palette::kHighlight.alpha(.4), .8);
  // The tool box on the floor, banded in iron, a hasp and padlock on its front; it stands right of the bench, clear
  // of the bench's near view.
  const Rect toolBox{312, 194, 70, 56};
  contactShadow(cv, toolBox.centerX(), 252, 42, 5);
  castShadow(cv, 4, 5, 6, .45, [&] {
    wood(cv, roundRect(toolBox, 2), toolBox, Color::hex(0x8a5a34), Grain::Across, 1.5);
  });
  for (double x : {toolBox.x + 7, toolBox.right() - 12}) metal(cv, roundRect({x, 194, 5, 56}, 1), palette::kIron, .8);
  metal(cv, roundRect({toolBox.x, 206, toolBox.w, 4}, 1), palette::kIron, .6);
  const double hasp = toolBox.centerX();
  metal(cv, roundRect({hasp - 6, 204, 12, 18}, 2), palette::kIron, 1);
  cv.stroke(ellipse(hasp, 226, 5, 6), palette::kSteel, 1.6);
  metal(cv, roundRect({hasp - 6, 226, 12, 11}, 2), palette::kSteel, 1);
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};
constexpr WallPainter kShelfNearPainters[] = {wall0, wall1Bare, wall2, wall3};

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kStudyRoom.ambient);
  const KeyLight keys[4] = {{KeySource::Window, {114, 115}, 1.9},
                            {KeySource::Lamp, {85, 190}, 2.6},
                            {KeySource::Lamp, {413, 194}, 1.3},
                            {KeySource::Lamp, {390, 92}, 2.0}};
  keyLight(cv, keys[wall]);
  // Daylight through a lattice window lies on the mats as a slanting patch.
  const Rect windows[4] = {kDeskWindow, {}, kSetteeWindow, {}};
  if (const Rect w = windows[wall]; w.w > 0) {
    lightPool(cv, w.centerX(), w.centerY(), w.w * .8, w.h * .8, Color::hex(0xffe8bc), .45);
    // The paper's warmth on the plaster just round the frame and on the sill below it.
    lightPool(cv, w.centerX(), w.centerY(), w.w * .62, w.h * .62, Color::hex(0xffe8bc), .2);
    lightPool(cv, w.centerX(), w.bottom() + 8, w.w * .55, 12, Color::hex(0xffe2a8), .25);
    lightPatch(cv, daylightPatch(w), Color::hex(0xffe2a8), 1.0, 6);
    // The shaft of daylight between the paper and the patch, faint in the room's air.
    haze(cv, polygon({{w.x + 6, w.bottom() - 4}, {w.right() - 6, w.bottom() - 4}, {w.right() + 90, 300}, {w.x + 50, 300}}),
         Color::hex(0xfff0d0).alpha(.1), 10);
  }
  const std::vector<LightPool> pools[4] = {
      {{118, 222, 40, 34, .25}, {215, 190, 50, 20, .25}, {288, 220, 40, 32, .25}, {286, 168, 34, 34, .3}},
      {{176, 152, 44, 34, .25}, {338, 108, 40, 22, .3}, {261, 152, 30, 24, .45}, {88, 250, 56, 18, .4}},
      {{234, 182, 50, 28, .25}, {360, 92, 90, 40, .3}, {350, 210, 32, 44, .25}, {413, 205, 40, 60, .35}},
      {{100, 214, 40, 26, .2}, {236, 150, 40, 80, .25}, {390, 92, 36, 36, .3}, {347, 222, 44, 32, .25}, {227, 250, 56, 24, .2}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
}

const RoomWalls kRoom{.files = kWalls,
                      .walls = kWallPainters,
                      .light = wallLight,
                      .vignette = .75,
                      .subject = {.rx = 150, .ry = 105, .k = .35}};

// The walls as the shelf's close-up sees them: the shelf bare, the game drawing the box on it until it is taken.
// The bed wall's close-up sees them so too, the box's edge there falling under the back button.
const RoomWalls kShelfNear{.files = kWalls,
                           .walls = kShelfNearPainters,
                           .light = wallLight,
                           .vignette = .75,
                           .subject = kRoom.subject};

const Finishing kCloseFinish{.develop = {.vignette = .6}};

// A close-up: its wall seen through its camera, with the room's pool on `subject`, and `over` painted over it in
// the close-up's own units.
Picture near(int id, int wall, Rect cam, Point subject, std::function<void(Canvas&)> over = {},
             const RoomWalls& room = kRoom) {
  return closeUp(
      kPictures, id,
      [=, &room](Canvas& cv) {
        nearWall(cv, room, wall, kScreen, cam, subject);
        if (over) over(cv);
      },
      kCloseFinish);
}

// Dial i of the circle lock as its close-up shows it, with its needle pointing `way` (none for -1).
void dialFace(Canvas& cv, int i, int way) {
  const double cx = kDialHub.x + kDialPitch[i], cy = kDialHub.y;
  castShadow(cv, 1, 3, 4, .4, [&] { shade(cv, ellipse(cx, cy, kDialRadius), kPaperWhite, {.bevel = 2}); });
  sealRing(cv, cx, cy, kDialRadius - 6, 3);
  dialTicks(cv, cx, cy, 1);
  if (way >= 0) cv.at(cx, cy, 0, 1, [&] { needle(cv, way, kNeedleLength - 4); });
  shade(cv, ellipse(cx, cy, 5), palette::kBrass, {.bevel = 1, .gloss = .5});
}

// Where the things in the door-wall cabinets rest: the top of each one's shelf, at the foot of its picture.
constexpr double kShelfTop = 252;

// What a box's shelf is lined with where its thing rests: bare wood with a worn pale patch, a folded cotton
// dust cloth, or a square of oiled cloth.
enum class Liner { Worn, Cloth, Oilcloth };

// A board across the inside of a box seen from the front, its top at `y`, running back from the mouth to the back
// wall; its liner about `padX` marks where a thing rests.
void innerShelf(Canvas& cv, Rect mouth, Rect back, double y, double padX, Liner liner) {
  const double depth = (mouth.bottom() - back.bottom()) * (y - back.y) / (mouth.bottom() - back.y) + 4;
  const double inX = (mouth.x - back.x) * .6, inR = (mouth.right() - back.right()) * .6;
  const Shape top = polygon({{mouth.x + 2, y}, {mouth.right() - 2, y}, {back.right() + inR, y - depth},
                             {back.x + inX, y - depth}});
  wood(cv, top, {mouth.x, y - depth, mouth.w, depth}, Color::hex(0x9a6a44), Grain::Across, 0);
  cv.fill(top, Paint::vertical({0, y - depth, 1, depth}, {{0, palette::kPlum.alpha(.35)}, {1, palette::kPlum.alpha(0)}}));
  castShadow(cv, 0, 4, 5, .45, [&] {
    wood(cv, roundRect({mouth.x + 1, y, mouth.w - 2, 7}, 1), {mouth.x, y, mouth.w, 7}, Color::hex(0x8a5a38),
         Grain::Across, .8);
  });
  cv.stroke(segment(mouth.x + 3, y + .8, mouth.right() - 3, y + .8), palette::kHighlight.alpha(.35), .8);
  const Shape pad = polygon({{padX - 36, y - 1}, {padX + 36, y - 1}, {padX + 28, y - depth + 4}, {padX - 28, y - depth + 4}});
  switch (liner) {
    case Liner::Worn:
      softShape(cv, pad, Color::hex(0xe8c49a).alpha(.35), 6);
      break;
    case Liner::Cloth: {
      // A dust cloth of faded indigo cotton folded under the thing, its fold running back and one corner turned over.
      const Color cotton = Color::hex(0x56688a);
      const Shape cloth = polygon({{padX - 40, y - 2}, {padX + 32, y - 1}, {padX + 27, y - depth + 5}, {padX - 33, y - depth + 3}});
      castShadow(cv, 0, 1.5, 2, .4, [&] { fabric(cv, cloth, cotton, 1); });
      cv.stroke(segment(padX - 6, y - 1.5, padX - 3, y - depth + 4), darken(cotton, .25).alpha(.7), .9);
      shade(cv, polygon({{padX + 32, y - 1}, {padX + 18, y - 2}, {padX + 27, y - 9}}), darken(cotton, .15), {.bevel = .4});
      break;
    }
    case Liner::Oilcloth:
      castShadow(cv, 0, 1.5, 2, .4, [&] { fabric(cv, pad, Color::hex(0x6a3a2a), 1); });
      cv.stroke(segment(padX - 30, y - depth * .4, padX + 26, y - depth * .5), Color::hex(0xd8a070).alpha(.35), .8);
      break;
  }
}

// An open compartment: a dark box seen from the front, a floor to set things on, its door swung to the left, and
// a shelf inside at the height where its thing rests, about `padX`, in the light from the room.
void openCompartment(Canvas& cv, Rect mouth, double padX, Liner liner) {
  innerShadow(cv, roundRect(mouth, 3), 5, 10, .6);
  cv.fill(roundRect(mouth, 3), Color::hex(0x4a2c22));
  const Rect back = mouth.inset(18);
  wood(cv, roundRect(back), back, Color::hex(0x7e5238), Grain::Across, 0);
  cv.fill(polygon({{mouth.x, mouth.bottom()},
                   {back.x, back.bottom()},
                   {back.right(), back.bottom()},
                   {mouth.right(), mouth.bottom()}}),
          Color::hex(0x8a5a3a));
  cv.fill(roundRect(mouth, 3), Paint::vertical(mouth, {{0, palette::kPlum.alpha(.35)}, {.7, palette::kPlum.alpha(0)}}));
  const Shape door = polygon({{mouth.x - 2, mouth.y},
                              {mouth.x - 54, mouth.y - 16},
                              {mouth.x - 54, mouth.bottom() + 16},
                              {mouth.x - 2, mouth.bottom()}});
  castShadow(cv, -3, 5, 8, .45, [&] {
    wood(cv, door, {mouth.x - 54, mouth.y - 16, 52, mouth.h + 32}, lighten(kCedar, .05), Grain::Along, 1.5);
  });
  // The door's edge: its thickness, lit, along the hinge side.
  cv.fill(polygon({{mouth.x - 2, mouth.y}, {mouth.x + 3, mouth.y + 1}, {mouth.x + 3, mouth.bottom() - 1},
                   {mouth.x - 2, mouth.bottom()}}),
          lighten(kCedar, .25));
  // Its inner face: a sunk panel in a frame, seen at a slant.
  const double l = mouth.x - 46, r = mouth.x - 10;
  const Shape panel = polygon({{r, mouth.y + 12}, {l, mouth.y - 1}, {l, mouth.bottom() + 1}, {r, mouth.bottom() - 12}});
  shade(cv, panel, darken(kCedar, .04), {.bevel = -1});
  innerShadow(cv, panel, 2, 5, .4);
  for (int k = 1; k < 4; ++k) {
    const double t = k / 4.0, x = r + (l - r) * t;
    cv.stroke(segment(x, mouth.y + 12 - 13 * t, x, mouth.bottom() - 12 + 13 * t), palette::kPlum.alpha(.2), .8);
  }
  // Two iron hinges on the mouth's left edge and a small ring near the door's free edge.
  for (double y : {mouth.y + 16, mouth.bottom() - 26}) {
    metal(cv, roundRect({mouth.x - 14, y, 20, 10}, 2), palette::kIron, .8);
    stud(cv, mouth.x - 8, y + 5, 1.4, palette::kSteel);
    stud(cv, mouth.x + 1, y + 5, 1.4, palette::kSteel);
  }
  cv.stroke(ellipse(mouth.x - 50, mouth.centerY() + 4, 4, 6), palette::kIron, 2);
  stud(cv, mouth.x - 50, mouth.centerY() - 2, 2, palette::kIron);
  // The mouth's side walls and floor in perspective, the back lit a little from the room.
  const Shape left = polygon({{mouth.x, mouth.y}, {back.x, back.y}, {back.x, back.bottom()}, {mouth.x, mouth.bottom()}});
  const Shape right = polygon({{mouth.right(), mouth.y}, {back.right(), back.y}, {back.right(), back.bottom()},
                               {mouth.right(), mouth.bottom()}});
  wood(cv, left, {mouth.x, mouth.y, back.x - mouth.x, mouth.h}, Color::hex(0x8a5a3a), Grain::Along, 0);
  wood(cv, right, {back.right(), mouth.y, mouth.right() - back.right(), mouth.h}, Color::hex(0x5e3a24), Grain::Along, 0);
  // Light from the room falls in over the left side and onto the back, the top stays in the box's own shade.
  softShape(cv, polygon({{back.x, back.y + back.h * .3}, {back.right(), back.y + back.h * .5}, {back.right(), back.bottom()},
                         {back.x, back.bottom()}}),
            Color::hex(0xffe0b0).alpha(.3), 12);
  cv.fill(roundRect(mouth, 3), Paint::vertical(mouth, {{0, palette::kPlum.alpha(.3)}, {.4, palette::kPlum.alpha(0)}}));
  innerShelf(cv, mouth, back, kShelfTop, padX, liner);
  lightPool(cv, padX, kShelfTop - 20, mouth.w * .6, mouth.h * .5, palette::kLamplight, .3);
}

// The box seen from above, large: a cedar lid with the three hollows of its pieces, on the desk's top.
void boxLid(Canvas& cv, bool open) {
  wood(cv, roundRect(kScreen), kScreen, lighten(kCedar, .08), Grain::Across, 0);
  const Rect lid{92, 64, 296, 240};
  contactShadow(cv, 240, 306, 150, 8);
  castShadow(cv, 6, 8, 12, .5, [&] { wood(cv, roundRect(lid, 10), lid, Color::hex(0x7a4a2e), Grain::Across, 3); });
  cv.stroke(roundRect(lid.inset(10), 6), darken(Color::hex(0x7a4a2e), .3).alpha(.7), 1.6);
  cv.stroke(roundRect(lid.inset(11.5), 6), lighten(Color::hex(0x7a4a2e), .25).alpha(.45), .8);
  for (double x : {lid.x + 2, lid.right() - 18})
    for (double y : {lid.y + 2, lid.bottom() - 18}) brass(cv, roundRect({x, y, 16, 16}, 3), .8);
  if (!open) {
    const room::Point at[3] = {kPiece1InBoxAt, kPiece2InBoxAt, kPiece3InBoxAt};
    for (int p = 0; p < 3; ++p) {
      const double cx = at[p].x + 90, cy = at[p].y + 90;
      innerShadow(cv, pieceOutline(p, cx, cy, kPieceInBox + 4), 3, 5, .6);
      cv.fill(pieceOutline(p, cx, cy, kPieceInBox + 4), Color::hex(0x4a2a1c));
      cv.stroke(pieceOutline(p, cx, cy, kPieceInBox + 4), palette::kBrass.alpha(.8), 1.6);
    }
    return;
  }
  // Opened: the lid lifted off, the box's inside seen from above: its four inner walls running down to a floor
  // lined in paper, the far wall in shade and the near one lit.
  const Rect mouth = lid.inset(16), floor = mouth.inset(18);
  const Color inner = Color::hex(0x8a5a38);
  const auto face = [&](std::initializer_list<Point> corners, Color c, Grain grain) {
    wood(cv, polygon(corners), mouth, c, grain, 0);
  };
  face({{mouth.x, mouth.y}, {mouth.right(), mouth.y}, {floor.right(), floor.y}, {floor.x, floor.y}}, darken(inner, .3),
       Grain::Across);
  face({{mouth.x, mouth.y}, {floor.x, floor.y}, {floor.x, floor.bottom()}, {mouth.x, mouth.bottom()}}, darken(inner, .12),
       Grain::Along);
  face({{mouth.right(), mouth.y}, {mouth.right(), mouth.bottom()}, {floor.right(), floor.bottom()},
        {floor.right(), floor.y}},
       darken(inner, .2), Grain::Along);
  face({{mouth.x, mouth.bottom()}, {floor.x, floor.bottom()}, {floor.right(), floor.bottom()},
        {mouth.right(), mouth.bottom()}},
       lighten(inner, .1), Grain::Across);
  paper(cv, roundRect(floor, 2), Color::hex(0xe0d0a8));
  innerShadow(cv, roundRect(floor, 2), 5, 10, .5);
  cv.stroke(roundRect(mouth, 3), lighten(Color::hex(0x7a4a2e), .25).alpha(.7), 1.4);
}

}  // namespace

constexpr const char* kCloseupNames[kCloseupEnd] = {
    nullptr,    nullptr,         nullptr,     nullptr,     nullptr,     nullptr,  nullptr,         nullptr, "desk side",
    "bed wall", "cabinet front", "desk top",  "drawer",    "brush pot", "pillow", "under the bed", "sofa",  "bench",
    nullptr,    nullptr,         "cabinet 1", "cabinet 2", "tool box",  "door",   "circle lock"};
constexpr const char* kItemNames[kItemEnd - 1] = {
    nullptr,   nullptr,      nullptr, nullptr, nullptr,          nullptr,     nullptr,   nullptr,
    nullptr,   nullptr,      nullptr, "box",   "piece 1",        "piece 2",   "piece 3", "rubber band",
    "tweezer", "paper clip", "stick", "key",   "iron briquette", "iron wire", "hammer"};

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, {}, {kCloseupNames, kItemNames});
  spots[3].insert(spots[3].end(), {{"cabinet 1", kCabinet1OnWall}, {"cabinet 2", kCabinet2OnWall}});
  return roomWallPictures(kRoom, spots);
}

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> v;
  v.push_back(near(kDeskSide, 0, kDeskSideCam, {250, 140}));
  v.push_back(near(kBedWall, 1, kBedWallCam, {250, 190}, {}, kShelfNear));
  v.push_back(near(kCabinetFront, 2, kCabinetFrontCam, {220, 240}));
  v.push_back(near(kDeskTop, 0, kDeskTopCam, {240, 200}));
  v.push_back(near(kDrawer, 0, kDrawerCam, {200, 170}, [](Canvas& cv) {
    // The drawer pulled out towards us, seen from above: its bare floor running back between two sides, its
    // front with the iron ring nearest.
    const Shape floor = polygon({{96, 250}, {384, 250}, {350, 96}, {130, 96}});
    castShadow(cv, 4, 10, 14, .5, [&] {
      wood(cv, polygon({{70, 262}, {410, 262}, {366, 84}, {114, 84}}), {70, 84, 340, 178}, kCedar, Grain::Along, 1.5);
    });
    wood(cv, floor, {96, 96, 288, 154}, Color::hex(0xc8a478), Grain::Along, 0);
    innerShadow(cv, floor, 8, 14, .5);
    cv.fill(floor, Paint::vertical({0, 96, 1, 154}, {{0, palette::kPlum.alpha(.4)}, {.45, palette::kPlum.alpha(0)}}));
    for (const Shape& side : {polygon({{70, 262}, {96, 250}, {130, 96}, {114, 84}}),
                              polygon({{410, 262}, {384, 250}, {350, 96}, {366, 84}})})
      shade(cv, side, darken(kCedar, .08), {.bevel = .6});
    castShadow(cv, 0, 4, 6, .45, [&] {
      wood(cv, roundRect({60, 256, 360, 60}, 3), {60, 256, 360, 60}, kCedar, Grain::Across, 1.5);
    });
    cv.stroke(ellipse(240, 290, 10), palette::kIron, 3);
    stud(cv, 240, 280, 3, palette::kIron);
  }));
  v.push_back(near(kBrushPot, 0, kBrushPotCam, {270, 170}));
  v.push_back(near(kPillowSide, 1, kPillowCam, {320, 120}));
  v.push_back(near(kUnderBed, 1, kUnderBedCam, {262, 130}, {}, kShelfNear));
  v.push_back(near(kSofa, 2, kSofaCam, {234, 210}, [](Canvas& cv) {
    // The window's daylight still falls across the settee's left end and into the tuck.
    lightPool(cv, 170, 160, 300, 200, palette::kLamplight, .6);
  }));
  v.push_back(near(kCabinetBack, 3, kBenchCam, {266, 200}, [](Canvas& cv) {
    // Near the floor the lantern's light still reaches the bench's seat and the mat round it.
    lightPool(cv, 250, 190, 230, 110, palette::kLamplight, .4);
  }));
  v.push_back(closeUp(
      kPictures, kBoxOutside, [](Canvas& cv) { boxLid(cv, false); }, kCloseFinish));
  v.push_back(closeUp(
      kPictures, kBoxInside,
      [](Canvas& cv) {
        boxLid(cv, true);
      },
      kCloseFinish));
  v.push_back(near(kCabinet1, 3, kCabinet1Cam, {200, 220}, [](Canvas& cv) {
    openCompartment(cv, {140, 134, 232, 150}, 190, Liner::Cloth);
    // The picked lock on the swung door's face, its plate seen aslant.
    cv.place(112, 209, 2.1, 2.9, [&] { pickLock(cv); });
  }));
  v.push_back(near(kCabinet2, 3, kCabinet2Cam, {200, 220}, [](Canvas& cv) {
    openCompartment(cv, {106, 112, 144, 150}, 184, Liner::Worn);
  }));
  v.push_back(near(kCircleLockShut, 2, kLockCam, {257, 170}, [](Canvas& cv) {
    // The dials without their needles, which the game draws on them as they turn.
    for (int i = 0; i < 3; ++i) dialFace(cv, i, -1);
  }));
  v.push_back(near(kCircleLockOpen, 2, kLockCam, {257, 170}, [](Canvas& cv) {
    // Opened, every dial stays in its place: the outer two keep the ways they were set to, and the middle one's
    // face has dropped forward on its lower hinge, its needle still pointing down, to open the round well behind
    // it where the key hangs on a peg.
    for (int i : {0, 2}) dialFace(cv, i, kCircleLock.code[i]);
    const double cx = kDialHub.x + kDialPitch[1], cy = kDialHub.y, rad = kDialRadius;
    cv.fill(ellipse(cx, cy, rad + 2), darken(kLockBoard, .35));
    cv.fill(ellipse(cx, cy, rad - 1), Color::hex(0x3a2420));
    cv.clip(ellipse(cx, cy, rad - 1), [&] {
      wood(cv, ellipse(cx, cy + 4, rad - 8), {cx - rad, cy - rad, 2 * rad, 2 * rad}, Color::hex(0x6a4230), Grain::Across, 0);
      innerShadow(cv, ellipse(cx, cy, rad - 1), 6, 12, .7);
      lightPool(cv, cx, cy + 10, rad, rad * .7, palette::kLamplight, .25);
    });
    metal(cv, roundRect({cx - 18, cy + 4, 5, 7}, 2), palette::kBrass, .8);
    cv.stroke(ellipse(cx, cy, rad), darken(palette::kBrass, .3), 2.4);
    cv.stroke(ellipse(cx, cy, rad + 1), palette::kHighlight.alpha(.3), .8);
    // The face lying forward below the well, seen nearly edge on, and its two hinge knuckles.
    castShadow(cv, 0, 5, 6, .45, [&] {
      cv.place(cx, cy + rad + 12, 1, .3, [&] {
        shade(cv, ellipse(0, 0, rad), kPaperWhite, {.bevel = 2});
        sealRing(cv, 0, 0, rad - 6, 3);
        dialTicks(cv, 0, 0, 1);
        needle(cv, kCircleLock.code[1], kNeedleLength - 4);
        shade(cv, ellipse(0, 0, 5), palette::kBrass, {.bevel = 1, .gloss = .5});
      });
    });
    for (double dx : {-14.0, 14.0}) metal(cv, roundRect({cx + dx - 5, cy + rad - 2, 10, 6}, 2), palette::kBrass, .6);
  }));
  v.push_back(near(kDoor, 3, kDoorCam, {255, 115}));
  v.push_back(near(kToolBoxShut, 3, kToolBoxCam, {240, 220}));
  v.push_back(near(kToolBoxOpen, 3, kToolBoxCam, {240, 220}, [](Canvas& cv) {
    // The lid thrown back on its hinges, its inner face towards us: a plain board in a frame, the broken hasp
    // hanging from its far edge. The box's inside: a back, two sides in perspective and a floor in shade.
    const Rect mouth{186, 160, 166, 100};
    const Rect back{200, 176, 138, 72};
    cv.fill(roundRect(mouth, 3), Color::hex(0x3a2016));
    wood(cv, roundRect(back), back, Color::hex(0x6a4028), Grain::Across, 0);
    cv.fill(polygon({{mouth.x, mouth.y}, {back.x, back.y}, {back.x, back.bottom()}, {mouth.x, mouth.bottom()}}),
            Color::hex(0x5a3420));
    cv.fill(polygon({{mouth.right(), mouth.y}, {back.right(), back.y}, {back.right(), back.bottom()},
                     {mouth.right(), mouth.bottom()}}),
            Color::hex(0x46281a));
    cv.fill(polygon({{mouth.x, mouth.bottom()}, {back.x, back.bottom()}, {back.right(), back.bottom()},
                     {mouth.right(), mouth.bottom()}}),
            Color::hex(0x7a4c30));
    innerShadow(cv, roundRect(mouth, 3), 6, 12, .6);
    cv.fill(roundRect(mouth, 3), Paint::vertical(mouth, {{0, palette::kPlum.alpha(.7)}, {1, palette::kPlum.alpha(.25)}}));
    // The rim's thickness all round the mouth.
    cv.stroke(roundRect(mouth.inset(-2), 3), darken(Color::hex(0x8a5a34), .1), 4);
    // The box's lift-out tray, the wire's cloth on it.
    innerShelf(cv, mouth, back, 226, 249, Liner::Oilcloth);
    const Shape lid = polygon({{184, 158}, {354, 158}, {370, 92}, {168, 92}});
    castShadow(cv, 2, -4, 8, .4, [&] { wood(cv, lid, {168, 92, 202, 66}, Color::hex(0x7a4c2c), Grain::Across, 1.5); });
    const Shape face = polygon({{194, 152}, {344, 152}, {356, 100}, {180, 100}});
    shade(cv, face, Color::hex(0x6a4026), {.bevel = -1});
    innerShadow(cv, face, 2, 6, .4);
    for (double x : {204.0, 322.0}) metal(cv, roundRect({x, 154, 12, 8}, 1.5), palette::kIron, .8);
    // The hasp, wrenched, hanging bent from the lid's far edge.
    castShadow(cv, 1, 2, 2, .4, [&] {
      metal(cv, svgPath("M261 92 L277 92 L279 80 C277 74 269 72 265 76 Z"), palette::kIron, .8);
    });
    cv.stroke(svgPath("M267 78 L273 70"), lighten(palette::kSteel, .2), 1);
  }));
  return v;
}

}  // namespace room01
}  // namespace art
