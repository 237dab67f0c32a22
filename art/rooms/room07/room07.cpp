// Room 7, the games attic. Solution: the spanner (wall 1) breaks the money box (wall 2) for a red checker; set in the
// board's panel (wall 3) it lets the panel slide up on a card and tweezers. The card shows the frame's six slotted
// buttons (wall 0) as they must stand: flat, upright, flat over upright, flat, upright. The tweezers pull the key's
// blade half out of the cup (wall 2), the frame gives its head half, and the joined key opens the door (wall 3).
#include "rooms/room07/room07.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/cellar.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/items.h"
#include "props/lamps.h"
#include "props/seats.h"
#include "props/study.h"
#include "props/toys.h"

namespace art {

std::vector<Picture> room07Pictures() {
  return roomPictures({room07::wallPictures, room07::closeUpPictures, room07::itemPictures});
}

namespace room07 {

using namespace level07;
using namespace palette;

namespace {

const Theme& t = kAtticTheme;
constexpr FloorStyle kFloor{QuietFloor::WideBoards, 0x07a77c};

void atticWalls(Canvas& cv);
void washBay(Canvas& cv, double top, double bottom, std::uint32_t seed);

// A wrought nail driven into a post or the plaster, its head catching the light: what a hung thing hangs from.
void wallNail(Canvas& cv, double x, double y, double radius) {
  softShape(cv, ellipse(x + radius * .6, y + radius * .9, radius * 1.2), kPlum.alpha(.45), radius);
  stud(cv, x, y, radius, Color::hex(0x5a5050));
}

// A turned wooden peg standing out of the wall, its knob lit from the upper left.
void wallPeg(Canvas& cv, double x, double y, double radius) {
  softShape(cv, ellipse(x + radius * .8, y + radius * 1.4, radius * 1.3, radius * .9), kPlum.alpha(.5), radius);
  wood(cv, ellipse(x, y, radius), {x - radius, y - radius, 2 * radius, 2 * radius}, t.timber, Grain::Across, .8);
  cv.fill(ellipse(x - radius * .35, y - radius * .4, radius * .35, radius * .25), kHighlight.alpha(.5));
}

// A trestle workbench: a thick beech top with a wooden vice at its left end, splayed trestles and a low shelf board
// with nothing on it that could open.
void workbench(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  cv.fit(r, 180, 92, [&] {
    const Color beech = lighten(t.floor, .12);
    castShadow(cv, 3, 3, 3, .4, [&] {
      for (double x : {22.0, 150.0}) {
        cv.mirror(x, [&] {
          wood(cv, polygon({{x - 4, 20}, {x + 1, 20}, {x - 10, 92}, {x - 16, 92}}), {x - 18, 20, 20, 72}, t.timber,
               Grain::Along, .8);
        });
      }
      wood(cv, roundRect({10, 62, 160, 6}, 1), {10, 62, 160, 6}, darken(t.timber, .15), Grain::Across, .6);
      wood(cv, roundRect({0, 8, 180, 14}, 1.5), {0, 8, 180, 14}, beech, Grain::Across, 1.4);
      cv.fill(roundRect({0, 8, 180, 3}), kHighlight.alpha(.25));
      // The vice: a wooden jaw, its screw and a turned tommy bar.
      wood(cv, roundRect({2, 10, 14, 28}, 1.5), {2, 10, 14, 28}, t.timber, Grain::Along, 1);
      tube(cv, segment(9, 26, 9, 44), kIron, 3);
      tube(cv, segment(0, 44, 18, 44), darken(t.timber, .2), 2.4);
    });
    // A plane and a mallet lying on the top, each of its own kind.
    castShadow(cv, 1.5, 1.5, 1.5, .4, [&] {
      wood(cv, roundRect({96, 0, 34, 9}, 2), {96, 0, 34, 9}, darken(t.timber, .1), Grain::Across, .8);
      metal(cv, roundRect({108, -3, 4, 5}, 1), kSteel, .4);
      wood(cv, roundRect({140, 2, 16, 7}, 1.5), {140, 2, 16, 7}, lighten(t.timber, .1), Grain::Across, .6);
      tube(cv, segment(148, 5, 172, 7), darken(t.timber, .25), 2);
    });
  });
}

// A saw hung on two nails above the bench.
void hungSaw(Canvas& cv, Rect r) {
  cv.fit(r, 80, 24, [&] {
    castShadow(cv, 2, 2, 2, .4, [&] {
      metal(cv, polygon({{18, 4}, {80, 10}, {80, 16}, {18, 20}}), kSteel, .6);
      Rng rng(3);
      for (double x = 20; x < 80; x += 3) cv.stroke(segment(x, 19.5 - (x - 18) * .06, x + 1.5, 21), darken(kSteel, .4), .5);
      wood(cv, svgPath("M2 2 L20 2 L22 22 L2 22 Q0 12 2 2Z M8 8 L16 8 L16 15 L8 15Z"), {0, 0, 22, 24}, t.cloth,
           Grain::Along, .8);
    });
    // Hung on a nail through its handle, a second nail under the blade's tip keeps it level.
    wallNail(cv, 12, 9.5, 1.8);
    wallNail(cv, 74, 7.5, 1.5);
  });
}

// The little round table by the window with nothing on it but the cup, which the game draws.
void littleTable(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .42, 2.5);
  cv.fit(r, 84, 60, [&] {
    castShadow(cv, 2, 2, 2.5, .4, [&] {
      wood(cv, svgPath("M40 8 L44 8 L46 52 L38 52Z"), {38, 8, 8, 44}, t.timber, Grain::Along, .8);
      wood(cv, svgPath("M22 60 Q42 50 62 60 L58 60 Q42 54 26 60Z"), {22, 50, 40, 10}, t.timber, Grain::Across, .6);
      wood(cv, ellipse(42, 4, 42, 6), {0, -2, 84, 12}, lighten(t.timber, .08), Grain::Across, 1.2);
    });
    cv.stroke(ellipse(42, 3.4, 38, 4.6), kHighlight.alpha(.2), .8);
  });
}

// The high shelf for the money box: one pine board on two curled brackets, bare, so the box stands alone on it.
void highShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    for (double x : {r.x + 8, r.right() - 14})
      wood(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(r.bottom()) + " l6 0 l0 4 q-2 10 -6 14 z"),
           {x, r.bottom(), 6, 18}, t.timber, Grain::Along, .6);
    wood(cv, roundRect(r, 1), r, lighten(t.floor, .05), Grain::Across, 1);
  });
}

// The gable window, deep in the wall: small panes, a broad sill, daylight beyond.
void gableWindow(Canvas& cv, Rect r) {
  window(cv, t, r, false);
  castShadow(cv, 0, 2, 2, .35, [&] {
    wood(cv, roundRect({r.x - 6, r.bottom() - 2, r.w + 12, 6}, 1), {r.x - 6, r.bottom(), r.w + 12, 6}, t.panel,
         Grain::Across, .8);
  });
}

// The games table by the door: a square top on turned legs, the board on it, painted by its own function.
void gamesTable(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  cv.fit(r, 120, 50, [&] {
    castShadow(cv, 2.5, 2.5, 3, .42, [&] {
      for (double x : {8.0, 108.0}) {
        wood(cv, roundRect({x, 8, 5, 42}, 1.5), {x, 8, 5, 42}, t.timber, Grain::Along, .8);
        for (double y : {16.0, 30.0}) cv.fill(ellipse(x + 2.5, y, 3.4, 1.4), darken(t.timber, .25));
      }
      wood(cv, roundRect({4, 7, 112, 6}, 1), {4, 7, 112, 6}, darken(t.timber, .12), Grain::Across, .6);
      wood(cv, polygon({{8, 0}, {112, 0}, {118, 7}, {2, 7}}), {2, 0, 116, 7}, lighten(t.timber, .06), Grain::Across, 1);
    });
  });
}

// A skipping rope hung in a coil from a peg, its two turned handles hanging below.
void skippingRope(Canvas& cv, Rect r) {
  cv.fit(r, 40, 60, [&] {
    castShadow(cv, 1.5, 2, 2, .4, [&] {
      wood(cv, roundRect({17, 0, 6, 5}, 1.5), {17, 0, 6, 5}, t.timber, Grain::Across, .6);
      for (double k : {0.0, 3.0, 6.0})
        tube(cv, svgPath("M20 4 C" + std::to_string(4 - k) + " 14 " + std::to_string(6 - k) + " 34 20 " +
                             std::to_string(36 + k) + " C" + std::to_string(34 + k) + " 34 " + std::to_string(36 + k) +
                             " 14 20 4"),
             Color::hex(0xe8d8b0), 1.6);
      for (double x : {12.0, 27.0}) {
        tube(cv, segment(20, 36, x + 1, 44), Color::hex(0xe8d8b0), 1.4);
        wood(cv, roundRect({x - 2, 44, 5, 15}, 2.5), {x - 2, 44, 5, 15}, t.cloth, Grain::Along, .8);
      }
    });
  });
}

// A toy sailing boat on the floor, its hull red, one cream sail.
void toyBoat(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .45, 2.5);
  cv.fit(r, 60, 44, [&] {
    castShadow(cv, 2, 2, 2, .4, [&] {
      tube(cv, segment(30, 4, 30, 34), t.timber, 2);
      shade(cv, polygon({{31, 5}, {52, 30}, {31, 30}}), kCream, {.bevel = .6});
      shade(cv, polygon({{28, 9}, {28, 30}, {12, 30}}), lighten(t.accent, .3), {.bevel = .6});
      shade(cv, svgPath("M2 32 L58 32 L50 44 L10 44Z"), t.cloth, {.bevel = 1, .gloss = .4});
      cv.stroke(segment(6, 36, 54, 36), kCream.alpha(.7), 1.2);
    });
  });
}

// A striped rubber ball near the viewer on the boards.
void toyBall(Canvas& cv, Point c, double radius) {
  contactShadow(cv, c.x, c.y + radius * .95, radius * 1.1, radius * .25);
  shade(cv, ellipse(c.x, c.y, radius), Color::hex(0x3a78a8), {.bevel = radius * .1, .gloss = .6}, [&] {
    cv.fill(svgPath("M" + std::to_string(c.x - radius) + " " + std::to_string(c.y - radius * .2) + " Q" +
                    std::to_string(c.x) + " " + std::to_string(c.y - radius * .6) + " " + std::to_string(c.x + radius) +
                    " " + std::to_string(c.y - radius * .2) + " L" + std::to_string(c.x + radius) + " " +
                    std::to_string(c.y + radius * .25) + " Q" + std::to_string(c.x) + " " +
                    std::to_string(c.y - radius * .15) + " " + std::to_string(c.x - radius) + " " +
                    std::to_string(c.y + radius * .25) + "Z"),
            t.accent);
  });
  cv.fill(ellipse(c.x - radius * .4, c.y - radius * .45, radius * .25, radius * .14), kHighlight.alpha(.7));
}

// Curls of shavings and an offcut under the bench side of the room, near the viewer.
void shavings(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .45, 3);
  cv.fit(r, 80, 24, [&] {
    wood(cv, polygon({{40, 10}, {78, 6}, {80, 14}, {42, 19}}), {40, 6, 40, 13}, lighten(t.floor, .2), Grain::Across, .8);
    Rng rng(11);
    for (int i = 0; i < 9; ++i) {
      const double x = 4 + rng.uniform(0, 40), y = 10 + rng.uniform(0, 10);
      cv.stroke(ellipse(x, y, 4 + rng.uniform(0, 3), 2.4), lighten(t.floor, .35), 1.6);
    }
  });
}

// A floor cushion near the viewer, by the games table.
void floorCushion(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .5, 3);
  fabric(cv, roundRect(r, r.h * .3), Color::hex(0x3f7a6a), 3);
  cv.stroke(roundRect(r.inset(3), r.h * .25), lighten(Color::hex(0x3f7a6a), .3).alpha(.6), 1.2, 3);
  for (double f : {.3, .5, .7}) cv.fill(ellipse(r.x + r.w * f, r.centerY(), 1.8, 1.2), darken(Color::hex(0x3f7a6a), .45));
}

// A three-legged milking stool: a round seat seen a little from above, splayed legs.
void milkingStool(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .45, 2.5);
  cv.fit(r, 40, 38, [&] {
    castShadow(cv, 2, 2, 2, .4, [&] {
      for (auto [x0, x1] : {std::pair{12.0, 4.0}, std::pair{20.0, 20.0}, std::pair{28.0, 36.0}})
        wood(cv, polygon({{x0 - 2, 8}, {x0 + 2, 8}, {x1 + 2, 38}, {x1 - 2, 38}}), {x1 - 3, 8, 8, 30},
             x0 == 20 ? darken(t.timber, .25) : t.timber, Grain::Along, .6);
      wood(cv, ellipse(20, 8, 19, 6), {1, 2, 38, 12}, lighten(t.floor, .08), Grain::Across, 1.2);
    });
  });
}

// A spinning top lying on its side on the boards near the viewer, its handle towards the room.
void spinningTop(Canvas& cv, Point c, double size) {
  contactShadow(cv, c.x, c.y + size * .4, size * .9, size * .18);
  castShadow(cv, 1.5, 1.5, 2, .4, [&] {
    shade(cv, svgPath("M" + std::to_string(c.x - size) + " " + std::to_string(c.y) + " Q" + std::to_string(c.x) +
                      " " + std::to_string(c.y - size * .9) + " " + std::to_string(c.x + size * .7) + " " +
                      std::to_string(c.y - size * .1) + " L" + std::to_string(c.x + size * .7) + " " +
                      std::to_string(c.y + size * .3) + " Q" + std::to_string(c.x) + " " +
                      std::to_string(c.y + size * .5) + " " + std::to_string(c.x - size) + " " + std::to_string(c.y) +
                      "Z"),
          Color::hex(0x3f6a8a), {.bevel = 1, .gloss = .5}, [&] {
            cv.fill(roundRect({c.x - size * .2, c.y - size, size * .3, size * 2}), t.accent);
          });
    wood(cv, roundRect({c.x + size * .7, c.y - size * .05, size * .5, size * .22}, 1), {c.x, c.y, size, size},
         t.timber, Grain::Across, .5);
  });
}

// A drum from a toy band: a short red shell with cream hoops, its cords zigzagging between them, two sticks on it.
void toyDrum(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - .5, r.w * .5, 1.5);
  cv.fit(r, 40, 30, [&] {
    castShadow(cv, 1.5, 1.5, 2, .4, [&] {
      shade(cv, svgPath("M2 8 L2 24 Q20 32 38 24 L38 8Z"), t.cloth, {.bevel = 1, .gloss = .4}, [&] {
        std::string zig = "M2 12";
        for (int i = 1; i <= 8; ++i) zig += " L" + std::to_string(2 + i * 4.5) + (i % 2 ? " 24" : " 12");
        cv.stroke(svgPath(zig), kCream.alpha(.8), .8);
      });
      shade(cv, ellipse(20, 8, 18, 5), Color::hex(0xeadcc0), {.bevel = .8});
      for (double y : {10.0, 24.0}) cv.stroke(svgPath("M2 " + std::to_string(y) + " Q20 " + std::to_string(y + 7) +
                                                      " 38 " + std::to_string(y)),
                                              t.accent, 1.4);
      tube(cv, segment(8, 4, 30, 9), darken(t.timber, .1), 1.6);
    });
  });
}

// Two round hat boxes stacked in the corner, striped paper on card, a ribbon on the upper lid.
void hatBoxes(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .5, 3);
  cv.fit(r, 70, 60, [&] {
    const Color lower = Color::hex(0x3f6a8a), upper = Color::hex(0xd8b070);
    castShadow(cv, 2, 2, 3, .42, [&] {
      for (auto [x, y, w, c] : {std::tuple{0.0, 30.0, 70.0, lower}, std::tuple{10.0, 6.0, 50.0, upper}}) {
        const double h = 24;
        shade(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(y + 4) + " L" + std::to_string(x) + " " +
                          std::to_string(y + h) + " Q" + std::to_string(x + w / 2) + " " + std::to_string(y + h + 8) +
                          " " + std::to_string(x + w) + " " + std::to_string(y + h) + " L" + std::to_string(x + w) +
                          " " + std::to_string(y + 4) + "Z"),
              c, {.bevel = 1}, [&] {
                for (double sx = x + 4; sx < x + w; sx += 8)
                  cv.fill(roundRect({sx, y, 3, h + 8}), kCream.alpha(.25));
              });
        shade(cv, ellipse(x + w / 2, y + 4, w / 2 + 1.5, 5), lighten(c, .12), {.bevel = .8});
      }
      // A ribbon bow on the upper lid.
      for (double side : {-1.0, 1.0}) shade(cv, ellipse(35 + side * 5, 8, 5, 2.6), t.cloth, {.bevel = .6});
      shade(cv, ellipse(35, 8, 1.8), darken(t.cloth, .15), {.bevel = .4});
    });
  });
}

// A child's crayon drawing pinned to the plaster: a house under a sun on a green hill, its corners curling.
void pinnedDrawing(Canvas& cv, Rect r) {
  castShadow(cv, 1.5, 2, 2.5, .4, [&] {
    paper(cv, polygon({{r.x, r.y + 1}, {r.right(), r.y}, {r.right() - 1, r.bottom()}, {r.x + 1, r.bottom() + 1}}),
          Color::hex(0xf2e8d0));
  });
  cv.fit(r, 48, 38, [&] {
    cv.stroke(svgPath("M4 32 Q20 24 44 30"), Color::hex(0x5a9a4a), 2.2);
    cv.stroke(polygon({{14, 28}, {14, 18}, {22, 11}, {30, 18}, {30, 28}}), Color::hex(0xb8463c), 1.4);
    cv.stroke(roundRect({20, 21, 4, 7}), Color::hex(0x3f6a8a), 1);
    cv.stroke(ellipse(38, 9, 4), Color::hex(0xd8a640), 1.4);
    for (double a = 0; a < 6.2; a += 1.05)
      cv.stroke(segment(38 + 5.5 * std::cos(a), 9 + 5.5 * std::sin(a), 38 + 7.5 * std::cos(a), 9 + 7.5 * std::sin(a)),
                Color::hex(0xd8a640), .9);
  });
  stud(cv, r.centerX(), r.y + 2, 1.4, t.cloth);
}

// Faded cotton curtains on a turned pole over the gable window, each drawn back to the side and caught in a tie: a
// cream ground with a worn rose-madder check, soft folds falling from the rings to the sill.
void gableCurtains(Canvas& cv, Rect window) {
  const Color cotton = Color::hex(0xe4d2b4), check = Color::hex(0xb86a5a);
  const double y = window.y - 6, x1 = window.x - 30, x2 = window.right() + 30;
  castShadow(cv, 2, 3, 4, .42, [&] {
    tube(cv, segment(x1 - 4, y, x2 + 4, y), t.timber, 2.2);
    for (double x : {x1 - 6, x2 + 6}) wood(cv, ellipse(x, y, 3.4), {x - 3.4, y - 3.4, 6.8, 6.8}, darken(t.timber, .1),
                                           Grain::Across, .6);
    for (double side : {-1.0, 1.0}) {
      const double outer = side < 0 ? x1 : x2, inner = side < 0 ? window.x + 6 : window.right() - 6;
      const double tie = window.y + window.h * .62, bottom = window.bottom() + 8;
      const double waist = outer + (inner - outer) * .28;
      Shape cloth = svgPath("M" + std::to_string(outer) + " " + std::to_string(y + 1) + " L" + std::to_string(inner) + " " +
                            std::to_string(y + 1) + " Q" + std::to_string(waist + (inner - waist) * .4) + " " +
                            std::to_string(tie - 14) + " " + std::to_string(waist) + " " + std::to_string(tie) + " Q" +
                            std::to_string(waist + (inner - waist) * .45) + " " + std::to_string(tie + 14) + " " +
                            std::to_string(outer + (inner - outer) * .62) + " " + std::to_string(bottom) + " L" +
                            std::to_string(outer) + " " + std::to_string(bottom) + "Z");
      fabric(cv, cloth, cotton, 2);
      cv.clip(cloth, [&] {
        for (double gx = std::min(outer, inner); gx < std::max(outer, inner); gx += 7)
          cv.stroke(segment(gx, y, gx, bottom), check.alpha(.28), 2.2);
        for (double gy = y + 3; gy < bottom; gy += 7)
          cv.stroke(segment(x1 - 10, gy, x2 + 10, gy), check.alpha(.22), 2.2);
        // The folds: shaded troughs gathering into the tie, lit ridges between them.
        for (double f : {.2, .45, .7}) {
          const double top = outer + (inner - outer) * f, mid = outer + (waist - outer) * (.3 + f * .6);
          const Shape fold = svgPath("M" + std::to_string(top) + " " + std::to_string(y) + " Q" + std::to_string(mid) +
                                     " " + std::to_string(tie - 20) + " " + std::to_string(mid) + " " +
                                     std::to_string(tie) + " T" + std::to_string(top - side * 4) + " " +
                                     std::to_string(bottom + 2));
          cv.stroke(fold, kPlum.alpha(.22), 3.4);
          cv.at(side * -2.4, 0, 0, 1, [&] { cv.stroke(fold, kHighlight.alpha(.22), 1.6); });
        }
        // The shade the pole casts on the heading and the room-side edge in shade.
        cv.fill(roundRect({x1 - 10, y, x2 - x1 + 20, 6}), kPlum.alpha(.18));
      });
      tube(cv, ellipse((outer + waist) / 2, tie, std::abs(waist - outer) / 2 + 1.5, 2.6), Color::hex(0x8a3a32), 1.4);
      for (double k = 0; k < 4; ++k) {
        const double rx = outer + (inner - outer) * (k + .5) / 4;
        tube(cv, ellipse(rx, y, 2.2, 3), darken(t.timber, .2), .7);
      }
    }
  });
}

// A cricket bat hung by its handle from a peg on the post, its willow blade pale and scuffed, a ball-mark or two.
void hungBat(Canvas& cv, Point peg) {
  castShadow(cv, 2, 3, 3, .42, [&] {
    const double x = peg.x, y = peg.y;
    tube(cv, svgPath("M" + std::to_string(x - 3) + " " + std::to_string(y + 1) + " Q" + std::to_string(x) + " " +
                     std::to_string(y - 5) + " " + std::to_string(x + 3) + " " + std::to_string(y + 1)),
         Color::hex(0x6a3a2a), .8);
    tube(cv, segment(x, y + 2, x, y + 22), Color::hex(0x3a4a6a), 2.2);
    for (double k = y + 4; k < y + 22; k += 3) cv.stroke(segment(x - 2, k, x + 2, k + 1.2), Color::hex(0x1e2838, .6), .6);
    const Shape blade = svgPath("M" + std::to_string(x - 3) + " " + std::to_string(y + 22) + " L" + std::to_string(x + 3) +
                                " " + std::to_string(y + 22) + " Q" + std::to_string(x + 7) + " " + std::to_string(y + 26) +
                                " " + std::to_string(x + 7) + " " + std::to_string(y + 32) + " L" + std::to_string(x + 6.4) +
                                " " + std::to_string(y + 74) + " Q" + std::to_string(x) + " " + std::to_string(y + 78) +
                                " " + std::to_string(x - 6.4) + " " + std::to_string(y + 74) + " L" + std::to_string(x - 7) +
                                " " + std::to_string(y + 32) + " Q" + std::to_string(x - 7) + " " + std::to_string(y + 26) +
                                " " + std::to_string(x - 3) + " " + std::to_string(y + 22) + "Z");
    wood(cv, blade, {x - 7, y + 22, 14, 56}, Color::hex(0xe0c896), Grain::Along, 1.2);
    cv.clip(blade, [&] {
      cv.fill(roundRect({x + 2, y + 20, 6, 60}), kPlum.alpha(.16));
      cv.fill(ellipse(x - 1, y + 58, 2.4, 1.8), Color::hex(0xa86a4a, .3));
      cv.fill(ellipse(x + 2, y + 66, 1.8, 1.4), Color::hex(0xa86a4a, .25));
    });
  });
  wallPeg(cv, peg.x, peg.y, 2.6);
}

// A battledore hung from a nail by its loop, strung with gut, and its feathered shuttlecock hooked beside it.
void battledore(Canvas& cv, Point nail) {
  castShadow(cv, 2, 3, 3, .42, [&] {
    const double x = nail.x, y = nail.y;
    cv.stroke(svgPath("M" + std::to_string(x - 2) + " " + std::to_string(y + 2) + " L" + std::to_string(x) + " " +
                      std::to_string(y) + " L" + std::to_string(x + 2) + " " + std::to_string(y + 2)),
              Color::hex(0x8a3a32), .8);
    tube(cv, segment(x, y + 2, x, y + 24), t.timber, 2);
    const Shape head = ellipse(x, y + 40, 12, 17);
    wood(cv, head, {x - 12, y + 23, 24, 34}, lighten(t.timber, .1), Grain::Along, 1);
    cv.fill(ellipse(x, y + 40, 9.4, 14.2), Color::hex(0xe8dcc0));
    cv.clip(ellipse(x, y + 40, 9.4, 14.2), [&] {
      for (double k = -9; k <= 9; k += 2.6) cv.stroke(segment(x + k, y + 24, x + k, y + 56), Color::hex(0xa08a60, .6), .5);
      for (double k = 26; k <= 56; k += 2.6) cv.stroke(segment(x - 10, y + k, x + 10, y + k), Color::hex(0xa08a60, .6), .5);
      cv.fill(roundRect({x + 2, y + 24, 8, 34}), kPlum.alpha(.12));
    });
    // The shuttlecock: a cork nose in red leather and a skirt of white feathers, hung nose up.
    const double sx = x + 20, sy = y + 14;
    cv.stroke(segment(x + 1, y + 1, sx, sy - 4), Color::hex(0xd8c8a0), .5);
    fabric(cv, polygon({{sx - 3, sy}, {sx + 3, sy}, {sx + 8, sy + 16}, {sx - 8, sy + 16}}), Color::hex(0xf2eadc), 1);
    for (double k = -6; k <= 6; k += 3) cv.stroke(segment(sx + k * .4, sy + 1, sx + k, sy + 16), Color::hex(0xc8bca8), .5);
    shade(cv, ellipse(sx, sy - 1.5, 3.4, 3), Color::hex(0xb8463c), {.bevel = .5, .gloss = .4});
  });
  wallNail(cv, nail.x, nail.y, 1.6);
}

// A knitted blanket folded on the boards near the viewer, its corner flopped over: thick wool in heathered blue with a
// cream stripe near its edge, the stitches in rows of little vees.
void foldedBlanket(Canvas& cv, Rect r) {
  const Color wool = Color::hex(0x5a6a8a);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3.5);
  castShadow(cv, 2, 2.5, 3, .42, [&] {
    const Shape body = roundRect(r, 6);
    fabric(cv, body, wool, 2.4);
    cv.clip(body, [&] {
      for (double y = r.y + 3; y < r.bottom(); y += 3.4)
        for (double x = r.x + 2 + std::fmod(y, 6.8) * .4; x < r.right(); x += 4)
          cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(y) + " l1.4 2 l1.4 -2"),
                    darken(wool, .3).alpha(.4), .5);
      cv.fill(roundRect({r.x, r.y + r.h * .55, r.w, 4}), Color::hex(0xe8dcc0, .85));
      cv.fill(roundRect({r.x, r.y + r.h * .5, r.w, r.h * .08}), kPlum.alpha(.18));
    });
    const Shape flap = polygon({{r.right() - 30, r.y + 1}, {r.right() - 3, r.y + 1}, {r.right() - 8, r.bottom() - 3}});
    fabric(cv, flap, darken(wool, .12), 1.6);
  });
}

// A bundle of old comics and papers tied with twine, set down on the boards near the viewer and not yet carried off:
// the sheets' edges uneven, the top one curling, the string knotted over the middle.
void paperBundle(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .55, 3);
  castShadow(cv, 1.5, 2, 2.5, .42, [&] {
    Rng rng(0x07b0);
    const double topY = r.y + r.h * .35;
    // The near face: the stacked edges, each sheet a shade of its own.
    paper(cv, roundRect({r.x, topY, r.w, r.bottom() - topY}, 1.5), Color::hex(0xe6dcc4));
    cv.clip(roundRect({r.x, topY, r.w, r.bottom() - topY}, 1.5), [&] {
      for (double y = topY + 1.5; y < r.bottom(); y += 1.6 + rng.uniform(0, 1))
        cv.stroke(segment(r.x, y, r.right(), y + rng.uniform(-.4, .4)), darken(Color::hex(0xe6dcc4), rng.uniform(.1, .3)).alpha(.6),
                  .5);
      cv.fill(roundRect({r.right() - r.w * .25, topY, r.w * .25, r.bottom() - topY}), kPlum.alpha(.14));
    });
    // The top sheet seen from above, a faded print on it and its corner lifting.
    const Shape top = polygon({{r.x + 4, r.y}, {r.right() - 4, r.y + 1}, {r.right(), topY}, {r.x, topY}});
    paper(cv, top, Color::hex(0xf0e6d0));
    cv.clip(top, [&] {
      cv.fill(roundRect({r.x + 8, r.y + 2, r.w * .4, topY - r.y - 4}), Color::hex(0x7a9ab8, .35));
      for (double k = 0; k < 3; ++k)
        cv.stroke(segment(r.x + r.w * .55, r.y + 3 + k * 2.2, r.right() - 8, r.y + 3 + k * 2.2), Color::hex(0x6a5a50, .3), .6);
    });
    paper(cv, polygon({{r.right() - 14, r.y + 1}, {r.right() - 4, r.y + 1}, {r.right() - 6, r.y - 4}}), Color::hex(0xe8dcc4));
    // The twine, round the near face and over the top to a bow.
    const double cx = r.centerX();
    cv.stroke(segment(cx - 1, r.y + 1, cx - 2, topY), Color::hex(0xb89a6a), .9);
    cv.stroke(segment(cx - 2, topY, cx - 2, r.bottom()), Color::hex(0xa88a5a), .9);
    cv.stroke(segment(r.x + 2, (r.y + topY) / 2, r.right() - 2, (r.y + topY) / 2), Color::hex(0xb89a6a), .9);
    tube(cv, svgPath("M" + std::to_string(cx - 1) + " " + std::to_string((r.y + topY) / 2) + " q-5 -3 -6 1 q3 2 6 -1 q5 -3 6 1 q-3 2 -6 -1"),
         Color::hex(0xc8aa78), .7);
  });
}

// A child's wooden sledge stood on end against the plaster for the summer: two ash runners curled over at the top,
// shod with iron, a seat of slats across them, its paint worn where it was held.
void leaningSledge(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .6, 2.5);
  cv.fit(r, 36, 120, [&] {
    castShadow(cv, 2.5, 2, 3.5, .42, [&] {
      for (double x : {4.0, 28.0}) {
        const std::string path = "M" + std::to_string(x) + " 120 L" + std::to_string(x) + " 18 Q" + std::to_string(x) +
                                 " 2 " + std::to_string(x + 6) + " 4 Q" + std::to_string(x + 10) + " 8 " +
                                 std::to_string(x + 5) + " 12";
        tube(cv, svgPath(path), kIron, 3.6);
        tube(cv, svgPath(path), lighten(t.timber, .1), 2.6);
      }
      // The deck: one painted board of close slats, worn pale in the middle where the child sat.
      const Color paint = Color::hex(0x3f6a8a);
      wood(cv, roundRect({1, 24, 34, 62}, 2), {1, 24, 34, 62}, paint, Grain::Along, 1);
      for (double y : {44.5, 65.5}) cv.stroke(segment(2, y, 34, y), darken(paint, .5).alpha(.7), .7);
      softShape(cv, ellipse(18, 54, 9, 14), lighten(paint, .4).alpha(.35), 4);
      cv.fill(roundRect({26, 24, 9, 62}, 2), kPlum.alpha(.15));
      wood(cv, roundRect({6, 104, 24, 4}, 1), {6, 104, 24, 4}, darken(t.timber, .2), Grain::Across, .5);
      tube(cv, svgPath("M6 16 Q18 30 30 16"), Color::hex(0xc8aa78), .8);
    });
  });
}

// A plain rag rug in the attic's red and ochre, different in size on each wall.
void ragRug(Canvas& cv, double x1, double x2, double d1, double d2, RugPattern pattern = RugPattern::Chosen) {
  rug(cv, pattern, t, x1, x2, d1, d2, darken(t.cloth, .05), t.accent, false);
}

void wall0(Canvas& cv) {
  ragRug(cv, 60, 300, .25, .75);
  buttonFrame(cv, kFrameOnWallPainted, true);
  // A chestnut coat: the nursery has the painted cream horse.
  dartboard(cv, {100, 98, 40, 40});
  trunk(cv, t, {234, 198, 86, 48}, Color::hex(0x4f6a5a));
  contactShadow(cv, 116, 258, 70, 6);
  rockingHorse(cv, t, {42, 150, 148, 110}, Color::hex(0x9c6038));
  hungBat(cv, {172, 88});
  sconce(cv, {343, 86, 28, 48}, SconceStyle::CandleBulb);
  battledore(cv, {404, 92});
  cardboardBoxes(cv, {366, 168, 70, 72}, 3);
  toyBoat(cv, {352, 252, 56, 40});
  toyBall(cv, {318, 288}, 15);
}

// Offcuts of board leaning in the corner, each its own length and tone.
void leaningOffcuts(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .6, 2.5);
  const double lengths[] = {1, .8, .92};
  for (int i = 0; i < 3; ++i) {
    const double x = r.x + i * r.w * .28, top = r.bottom() - r.h * lengths[i];
    castShadow(cv, 1.5, 1, 2, .4, [&] {
      wood(cv, polygon({{x + 6, top}, {x + 6 + r.w * .26, top + 2}, {x + r.w * .26, r.bottom()}, {x, r.bottom()}}),
           {x, top, r.w * .3, r.h}, i == 1 ? lighten(t.floor, .12) : mix(t.timber, t.floor, .5), Grain::Along, .7);
    });
  }
}

// A straw sun hat hung on a peg by its band.
void hungHat(Canvas& cv, Rect r) {
  cv.fit(r, 40, 24, [&] {
    const Color straw = Color::hex(0xd8b878);
    castShadow(cv, 1.5, 2.5, 3, .4, [&] {
      shade(cv, ellipse(20, 16, 20, 7), straw, {.bevel = .8}, [&] {
        for (double k = 3; k < 20; k += 3) cv.stroke(ellipse(20, 16, k * 1.0, k * .35), darken(straw, .18).alpha(.5), .4);
      });
      shade(cv, svgPath("M9 16 Q9 2 20 2 Q31 2 31 16 Q20 20 9 16Z"), lighten(straw, .05), {.bevel = .8});
      shade(cv, svgPath("M9 13 Q20 17 31 13 L31 16 Q20 20 9 16Z"), t.accent, {.bevel = .4});
    });
    tube(cv, svgPath("M16 6 Q20 -2 24 6"), darken(t.accent, .2), 1.2);
  });
  wallPeg(cv, r.centerX(), r.y + 1, 3);
}

void wall1(Canvas& cv) {
  rug(cv, t, 196, 330, .2, .6, Color::hex(0x3f6a8a), t.accent, false);
  hungHat(cv, {346, 116, 42, 26});
  leaningOffcuts(cv, {50, 150, 34, 90});
  hungSaw(cv, {176, 104, 80, 24});
  skippingRope(cv, {78, 84, 34, 52});
  leaningSledge(cv, {398, 124, 36, 118});
  gameBoxes(cv, {352, 186, 62, 54}, 5);
  workbench(cv, {150, 150, 180, 92});
  // A bare bulb on its flex from the tie beam over the bench's right end.
  cv.stroke(segment(301, 71, 301, 104), Color::hex(0x3a2a26), 1.2);
  bulb(cv, {291, 102, 20, 28}, true);
  shavings(cv, {330, 280, 84, 26});
  slattedCrate(cv, {226, 254, 86, 56}, 7);
}

void wall2(Canvas& cv) {
  rug(cv, t, 170, 320, .3, .75, t.accent, darken(t.cloth, .1), true);
  gableWindow(cv, {184, 80, 112, 96});
  gableCurtains(cv, {184, 80, 112, 96});
  kite(cv, {100, 86, 40, 118}, t.cloth, 4);
  wallNail(cv, 120, 88, 1.8);
  // The table and the shelf stand so that the cup and the money box, which the game draws, sit on them.
  littleTable(cv, {46, 174, 84, 60});
  highShelf(cv, {370, 125, 68, 6});
  hatBoxes(cv, {360, 184, 68, 58});
  wateringCan(cv, {302, 214, 44, 32});  // left by the window after the sill plants were watered
  spinningTop(cv, {170, 292}, 12);
  paperBundle(cv, {352, 270, 58, 28});
  boots(cv, {56, 250, 50, 44}, Color::hex(0x3f6a5a));
  dressForm(cv, {132, 128, 46, 112}, Color::hex(0xd8c4a8));
}

// The loft door in the gable wall's last bay, raised on three steps into a dormer cut through the slope: the gable's
// plaster carried up to the dormer's little pitched roof, a boarded cheek on its right where the slope runs on. The
// roof is kept low and flat, clear of the top bar, its eaves barely past the face so that they stop short of the
// rafters.
void loftDoor(Canvas& cv) {
  constexpr double left = 335, right = 428, eaves = 55, ridge = 48, cheek = 437, overhang = 2;
  const Shape face = polygon({{left, 192}, {left, eaves}, {(left + right) / 2, ridge}, {right, eaves}, {right, 192}});
  // The slope's boards cut back to the cheek; the cheek's boards in shade, their foot on the slope's edge.
  const Shape cheekShape = polygon({{right, eaves}, {cheek, eaves - 5}, {cheek, 192}, {right, 192}});
  wood(cv, cheekShape, {right, eaves - 5, cheek - right, 192 - eaves}, mix(darken(t.floor, .3), kPlum, .3), Grain::Along, .8);
  cv.clip(cheekShape, [&] {
    for (double x = right + 3; x < cheek; x += 3)
      cv.stroke(segment(x, 30, x, 200), darken(t.floor, .55).alpha(.6), .6);
    cv.fill(roundRect({right, 30, cheek - right, 170}),
            Paint::linear({right, 0}, {cheek, 0}, {{0, kPlum.alpha(.45)}, {1, kPlum.alpha(.15)}}));
  });
  softShape(cv, segment(cheek, eaves - 5, cheek, 192), kPlum.alpha(.5), 2);
  // The dormer's face: the gable's plaster carried up, washed like the rest, a shade darker in its recess.
  cv.fill(face, t.wall);
  cv.clip(face, [&] {
    washBay(cv, 40, 192, 26);
    shadeBelow(cv, {left, ridge, right - left, 22}, .35);
    cv.fill(roundRect({left, 0, 8, 200}), kPlum.alpha(.12));
  });
  // The gable's head: a plank infill above the lintel under two bargeboards meeting at the dormer's ridge.
  const double cx = (left + right) / 2;
  const Shape infill = polygon({{left, eaves + 2}, {cx, ridge + 1}, {right, eaves + 2}, {right, kDoorPainted.y},
                                {left, kDoorPainted.y}});
  wood(cv, infill, {left, ridge, right - left, kDoorPainted.y - ridge}, mix(t.panel, t.timber, .35), Grain::Along, .6);
  cv.clip(infill, [&] {
    for (double x = left + 7; x < right; x += 7)
      cv.stroke(segment(x, ridge, x, kDoorPainted.y), darken(t.timber, .4).alpha(.6), .7);
  });
  castShadow(cv, 0, 2.5, 3, .45, [&] {
    wood(cv, roundRect({left - 2, kDoorPainted.y - 4, right - left + 4, 5}, 1),
         {left - 2, kDoorPainted.y - 4, right - left + 4, 5}, t.timber, Grain::Across, .8);
    for (double side : {-1.0, 1.0}) {
      const double ex = cx + side * (cx - left + overhang);
      wood(cv, polygon({{cx, ridge - 3}, {ex, eaves - 1}, {ex, eaves + 5}, {cx, ridge + 3}}),
           {std::min(cx, ex), ridge - 3, std::abs(ex - cx), eaves - ridge + 8}, t.timber, Grain::Across, .8);
    }
    tube(cv, segment(cx, ridge - 4, cx, ridge + 6), darken(t.timber, .2), 2.4);
  });
  // The post's foot under the old brace, which the dormer cut away.
  castShadow(cv, 2, 0, 2, .35, [&] {
    wood(cv, roundRect({325, 71, 10, 121}), {325, 0, 10, 240}, t.timber, Grain::Along, 1.2);
  });
  // Three open steps up to the sill between two stringers: treads lit along their noses, risers left open and dark.
  const double sill = kDoorPainted.bottom(), rise = 20.5, foot = sill + 3 * rise;
  const auto edge = [&](double y, double side) {  // a stringer's outer edge, splaying towards the floor
    return side < 0 ? kDoorPainted.x - 2 - (y - sill) * .2 : kDoorPainted.right() + 2 + (y - sill) * .2;
  };
  cv.fill(polygon({{edge(sill, -1), sill}, {edge(sill, 1), sill}, {edge(foot, 1), foot}, {edge(foot, -1), foot}}),
          mix(darken(t.timber, .6), kPlum, .5));
  for (int i = 2; i >= 0; --i) {
    const double top = sill + i * rise + 4, x0 = edge(top, -1) + 4, x1 = edge(top, 1) - 4;
    castShadow(cv, 1, 3, 3, .5, [&] {
      wood(cv, roundRect({x0, top, x1 - x0, 7}, 1.2), {x0, top, x1 - x0, 7}, mix(t.floor, t.panel, .45), Grain::Across, .8);
      wood(cv, roundRect({x0, top + 7, x1 - x0, 3}, .6), {x0, top + 7, x1 - x0, 3}, mix(darken(t.timber, .2), kPlum, .3),
           Grain::Across, .5);
    });
    cv.fill(roundRect({x0, top, x1 - x0, 1.4}), kHighlight.alpha(.3));
  }
  for (double side : {-1.0, 1.0})
    castShadow(cv, 1.5, 1, 2, .45, [&] {
      const double in = -side * 5;
      wood(cv, polygon({{edge(sill, side), sill}, {edge(sill, side) + in, sill}, {edge(foot, side) + in, foot},
                        {edge(foot, side), foot}}),
           {std::min(edge(sill, side), edge(foot, side)) - 5, sill, 12, foot - sill}, mix(t.timber, t.panel, .25),
           Grain::Along, .8);
    });
  contactShadow(cv, kDoorPainted.centerX(), foot, kDoorPainted.w * .7, 3.5);
  door(cv, t, kDoorPainted, {.style = DoorStyle::Ledged, .porthole = false, .leafHeight = kDoorLeafHeight});
}

void wall3(Canvas& cv) {
  ragRug(cv, 120, 320, .3, .85, RugPattern::Waves);
  pendantLamp(cv, {212, 71, 26, 46});
  loftDoor(cv);
  sheetedChair(cv, {46, 170, 66, 72}, Color::hex(0xd8d0bc));
  pinnedDrawing(cv, {262, 92, 46, 36});
  highShelf(cv, {88, 132, 54, 5});
  toyDrum(cv, {100, 106, 34, 26});
  milkingStool(cv, {112, 206, 40, 38});
  gamesTable(cv, {166, 194, 118, 50});
  boardSeenOnTable(cv, kBoardOnWallPainted);
  floorCushion(cv, {86, 280, 64, 22});
  foldedBlanket(cv, {338, 276, 70, 24});
}

// The walls as their close-ups see them: the shell and the close-up's own subject, and none of the dressing that
// would stand under the top bar or the corner badges once brought near.
void nearScene(Canvas& cv, int wall) {
  atticWalls(cv);
  if (wall == 0) buttonFrame(cv, kFrameOnWallPainted, true);
  if (wall == 3) loftDoor(cv);
}

// Limewash brush strokes from top to bottom across the wall, and the stencilled sprigs in their staggered lattice,
// wherever the clip lets them fall.
void washBay(Canvas& cv, double top, double bottom, std::uint32_t seed) {
  Rng rng(seed);
  for (double x = 40; x < 440; x += 2.5) {
    const double a = rng.uniform(.03, .09);
    const Color c = rng.uniform() < .5 ? lighten(t.wall, .35) : darken(t.wall, .25);
    cv.stroke(segment(x, top, x + rng.uniform(-2, 2), bottom), c.alpha(a), rng.uniform(1, 2.6));
  }
  // The wash lies unevenly: clouds where it went on thick or thin, a fainter tide mark low down where the roof once
  // let the rain in, all soft enough to stay plaster.
  for (int i = 0; i < 46; ++i) {
    const double x = rng.uniform(40, 440), y = rng.uniform(top, bottom), rx = rng.uniform(10, 34);
    const Color c = rng.uniform() < .55 ? lighten(t.wall, .4) : darken(t.wall, .3);
    softShape(cv, ellipse(x, y, rx, rx * rng.uniform(.5, .9)), c.alpha(rng.uniform(.05, .11)), rx * .6);
  }
  for (int i = 0; i < 3; ++i) {
    const double x = rng.uniform(60, 420), y = bottom - rng.uniform(8, 22);
    softShape(cv, ellipse(x, y, rng.uniform(20, 36), rng.uniform(5, 9)), Color::hex(0xa08a60, .1), 5);
  }
  const Color sprig = lighten(t.wall, .3).alpha(.4), stem = darken(t.wall, .18).alpha(.35);
  for (int row = -2; row < 6; ++row)
    for (double x = 40 + ((row + 2) % 2) * 13; x < 440; x += 26) {
      const double y = 84 + row * 20;
      if (y < top + 4) continue;
      cv.stroke(segment(x, y - 3, x, y + 4), stem, .7);
      for (double side : {-1.0, 1.0}) cv.fill(ellipse(x + side * 2.2, y - .5, 2, 1.1), sprig);
      cv.fill(ellipse(x, y - 3.5, 1.4), sprig);
    }
}

// The plaster between the posts: limewash laid on in vertical brush strokes, and a quiet stencilled sprig in a
// staggered lattice, clear of the slopes and the braces.
void limewash(Canvas& cv) {
  const Shape bays[] = {polygon({{104, 71}, {145, 115}, {145, 192}, {45, 192}, {45, 162}}),
                        roundRect({155, 71, 80, 121}), roundRect({247, 71, 78, 121}),
                        polygon({{376, 71}, {335, 115}, {335, 192}, {435, 192}, {435, 162}})};
  for (const Shape& bay : bays) cv.clip(bay, [&] { washBay(cv, 71, 192, 0x07a7); });
  // A stencilled band under the tie beam.
  for (int i = 0; i < 2; ++i)
    cv.clip(bays[i + 1], [&] {
      cv.fill(roundRect({150, 74, 180, 6}), darken(t.wall, .12).alpha(.35));
      for (double x = 152; x < 330; x += 8) cv.fill(ellipse(x, 77, 1.6, 1.6), lighten(t.wall, .3).alpha(.45));
    });
}

// The attic every wall shares: the shell, its boards and a cream boarded dado between the posts.
void atticWalls(Canvas& cv) {
  atticShell(cv, t);
  layFloor(cv, t, kFloor, 40, 440);
  limewash(cv);
  const double bays[][2] = {{45, 145}, {155, 233}, {247, 325}, {335, 435}};
  constexpr double top = 192, foot = 226;
  for (const auto& bay : bays) {
    const Rect dado{bay[0], top, bay[1] - bay[0], foot - top};
    shade(cv, roundRect(dado), t.panel, {.bevel = .6});
    for (double x = dado.x + 6; x < dado.right() - 2; x += 6)
      cv.stroke(segment(x, top + 1, x, foot), darken(t.panel, .25).alpha(.55), .7);
    castShadow(cv, 0, 1.5, 1.5, .4, [&] {
      wood(cv, roundRect({dado.x - 1, top - 3, dado.w + 2, 4}, 1), {dado.x, top - 3, dado.w, 4}, t.timber,
           Grain::Across, .6);
    });
  }
  roomDepth(cv, .8);
}

}  // namespace

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  // The source's own pool first, the lit props after it; the corners and the slopes fall into shade.
  const std::vector<LightPool> pools[] = {
      {{357, 118, 110, 100, .45}, {357, 236, 90, 30, .3}, {254, 118, 80, 60, .22}, {120, 118, 40, 34, .2},
       {140, 250, 90, 28, .2}, {278, 222, 60, 30, .22}, {318, 285, 40, 18, .2},
       {350, 100, 26, 26, .5}},  // the sconce's bulb warm on the plaster round it
      {{301, 130, 130, 100, .4}, {240, 200, 120, 46, .22}, {300, 246, 110, 30, .22}, {110, 250, 60, 24, .25},
       {383, 214, 40, 30, .2}},
      {{240, 128, 150, 110, .12}, {240, 250, 130, 40, .14}, {86, 186, 50, 30, .25}, {404, 116, 40, 30, .25},
       {120, 130, 40, 50, .2}, {394, 214, 44, 30, .2}},
      {{225, 130, 110, 90, .34}, {225, 205, 110, 46, .26}, {378, 116, 44, 56, .2}, {118, 120, 40, 30, .2}, {378, 210, 50, 40, .16}, {80, 214, 46, 36, .16}},
  };
  lightPools(cv, pools[wall], kLamplight);
  const KeyLight keys[] = {{KeySource::Lamp, {357, 108}, .9},
                           {KeySource::Lamp, {301, 118}, .9},
                           {KeySource::Window, {240, 128}, .9},
                           {KeySource::Lamp, {225, 112}, .9}};
  keyLight(cv, keys[wall]);
  // A creamy heart to each source's light, so the plaster keeps its colour in the pool.
  lightPool(cv, keys[wall].at.x, keys[wall].at.y, 50, 44, kCream, .16);
  if (wall != 2) haze(cv, ellipse(keys[wall].at.x, keys[wall].at.y, 22, 24), Color::hex(0xffd890, .32), 10);
  // The gable window lets the day in: its panes laid on the boards below it, and a glow on the plaster round it.
  if (wall == 2) {
    // The beam itself, from the panes down to the boards, in the dust of the attic air; then the panes laid on
    // the boards, four lit quarters parted by the mullions' shadows.
    lightPatch(cv, polygon({{196, 110}, {286, 110}, {324, 298}, {168, 298}}), Color::hex(0xfff0c8), .1, 14);
    for (int col = 0; col < 2; ++col)
      for (int row = 0; row < 2; ++row) {
        const double v0 = row * .5 + .03, v1 = v0 + .44, y0 = 248 + v0 * 52, y1 = 248 + v1 * 52;
        const auto x = [](double u, double y) {
          const double v = (y - 248) / 52;
          return 196 - 24 * v + (88 + 48 * v) * u;
        };
        const double u0 = col * .5 + .03, u1 = u0 + .44;
        lightPatch(cv, polygon({{x(u0, y0), y0}, {x(u1, y0), y0}, {x(u1, y1), y1}, {x(u0, y1), y1}}),
                   Color::hex(0xfff0c8), .3, 3);
      }
    lightPool(cv, 240, 128, 100, 76, Color::hex(0xfff0c8), .12);
  }
}

namespace {

void motesInLight(Canvas& cv, int wall) {
  const Rect in[] = {{300, 100, 60, 50}, {250, 110, 60, 40}, {200, 100, 80, 60}, {190, 120, 70, 40}};
  motes(cv, in[wall], 10);
}

}  // namespace

const RoomWalls kRoom{.files = kWalls,
                      .shell = atticWalls,
                      .walls = kWallPainters,
                      .light = wallLight,
                      .vignette = .5,
                      .air = motesInLight,
                      .subject = {180, 150, .4}};
namespace {

// Past a wall's ends a close-up sees the roof running on in shade.
void beyondTheWalls(Canvas& cv) {
  cv.fill(roundRect({-480, -200, 1440, 720}), darken(t.timber, .55));
}

}  // namespace

const RoomWalls kNear = [] {
  RoomWalls r = kRoom;
  r.scene = nearScene;
  r.beyond = beyondTheWalls;
  return r;
}();

constexpr const char* kCloseupNames[kCloseupEnd] = {"door", "board", "frame"};
constexpr const char* kItemNames[kItemEnd - 1] = {"checker", "cup",     "key head", "key blade",
                                                  "card",    "money box", "spanner", "tweezers"};

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room07
}  // namespace art
