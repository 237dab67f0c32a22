// Room 16, the toymaker's shop. Solution: the box (wall 0) and the handle (wall 1) lie on the floor; the toolbox
// (wall 3) holds the screwdriver for the desk's two screws (wall 2): the green triangle. The handle opens the drawer
// (wall 0): the red triangle. The game board's buttons (wall 2) light a moon with one pip, a sun with two, a star
// with three: the window's buttons set so open it: the yellow triangle. The triangles fill the box's sockets by
// colour and inlay: the key to the door (wall 3).
#include "rooms/room16/room16.h"

#include <algorithm>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/animals.h"
#include "props/cellar.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/lamps.h"
#include "props/study.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room16Pictures() {
  return roomPictures({room16::wallPictures, room16::closeUpPictures, room16::itemPictures});
}

namespace room16 {

using namespace level16;
using namespace palette;

namespace {

constexpr Color kToyColors[] = {Color::hex(0xc8402f), Color::hex(0x3f6fb0), Color::hex(0xf0c23a),
                                Color::hex(0x4f9a4c), Color::hex(0xe07a3a), Color::hex(0x8a5aa8)};

// A wooden rocking horse, facing left, on its rockers; fills r.
void rockingHorse(Canvas& cv, Rect r) {
  cv.fit(r, 100, 80, [&] {
    contactShadow(cv, 50, 78, 44, 3);
    castShadow(cv, 2, 1, 2, .4, [&] {
      tube(cv, svgPath("M4 66 Q50 86 96 66"), kToyTheme.timber, 5);
      for (double x : {26.0, 70.0}) shade(cv, polygon({{x, 44}, {x + 6, 44}, {x + 8, 72}, {x - 2, 72}}), kCream);
      shade(cv, svgPath("M20 30 C30 22 70 22 80 30 C84 40 76 48 50 48 C26 48 16 40 20 30Z"), kCream, {.bevel = 1.5});
      shade(cv, svgPath("M26 32 C18 22 16 12 22 4 L34 6 C36 14 36 22 34 30Z"), kCream, {.bevel = 1.5});
      shade(cv, svgPath("M22 4 C14 6 10 12 10 16 L18 18 Z"), kCream, {.bevel = 1});
      cv.fill(svgPath("M24 2 C34 4 38 14 38 28 L33 28 C33 18 30 10 22 6Z"), kBerry);
      shade(cv, svgPath("M80 28 C92 30 96 42 90 52 C88 44 84 36 78 34Z"), kBerry, {.bevel = .6});
      shade(cv, roundRect({40, 22, 22, 10}, 3), kToyTheme.accent, {.bevel = .8});
      cv.fill(ellipse(20, 10, 1.4), kPlum);
    });
  });
}

// A child's ladder-back chair painted red, seen from a little above and to the left; fills r.
void childsChair(Canvas& cv, Rect r) {
  const Color paint = Color::hex(0xb8503e), seat = Color::hex(0xd8b47a);
  cv.fit(r, 50, 60, [&] {
    contactShadow(cv, 26, 58, 22, 2.5);
    castShadow(cv, 2.5, 1.5, 2.5, .4, [&] {
      // The back legs rise into the back posts; the front legs stand nearer and lower.
      for (double x : {10.0, 38.0}) shade(cv, roundRect({x, 2, 4, 50}, 2), darken(paint, .1), {.bevel = .6});
      for (double y : {10.0, 19.0}) shade(cv, roundRect({12, y, 28, 4}, 2), paint, {.bevel = .6});
      shade(cv, polygon({{8, 30}, {42, 30}, {46, 38}, {4, 38}}), seat, {.bevel = .8});  // the rush seat from above
      cv.clip(polygon({{8, 30}, {42, 30}, {46, 38}, {4, 38}}), [&] {
        for (double x = 2; x < 48; x += 3) cv.stroke(segment(x, 30, x - 2, 38), darken(seat, .3).alpha(.5), .5);
      });
      shade(cv, roundRect({4, 37.5, 42, 3}, 1.5), paint, {.bevel = .5});
      for (double x : {5.0, 41.0}) shade(cv, roundRect({x, 39, 4, 19}, 2), paint, {.bevel = .6});
      shade(cv, roundRect({8, 50, 34, 2.4}, 1.2), darken(paint, .2), {.bevel = .4});  // the stretcher
      for (double x : {12.0, 40.0}) shade(cv, ellipse(x, 2.5, 2.6, 2.2), darken(paint, .05), {.bevel = .6, .gloss = .4});
    });
  });
}

// A kite pinned to the wall, tail hanging; fills r.
void kite(Canvas& cv, Rect r) {
  cv.fit(r, 40, 70, [&] {
    castShadow(cv, 2, 2, 2, .35, [&] {
      Shape body = polygon({{20, 0}, {38, 18}, {20, 44}, {2, 18}});
      shade(cv, body, kToyTheme.cloth, {.bevel = 1}, [&] {
        cv.fill(polygon({{20, 0}, {38, 18}, {20, 18}}), kToyTheme.accent);
        cv.fill(polygon({{20, 18}, {2, 18}, {20, 44}}), kToyTheme.accent);
      });
      cv.stroke(svgPath("M20 44 C14 50 26 56 18 62 C12 66 20 70 16 70"), kCream, 1.2);
      shade(cv, svgPath("M18 54 C12 52 10 56 12 58 C15 58 17 56 18 54Z"), kBerry, {.bevel = .4});
    });
  });
}

// A stoneware jar of the maker's paintbrushes; fills r.
void brushJar(Canvas& cv, Rect r) {
  cv.fit(r, 20, 26, [&] {
    contactShadow(cv, 10, 25.5, 8, 1.2);
    const double tips[][2] = {{4, 1}, {9, -1}, {14, 2}, {17, 5}};
    for (const auto& t : tips) {
      cv.stroke(segment(10, 16, t[0], t[1] + 3), Color::hex(0xb07a4a), 1.4);
      shade(cv, ellipse(t[0], t[1] + 2, 1.3, 2.4), Color::hex(0x5a4a44), {.bevel = .3});
    }
    shade(cv, svgPath("M3 12 C3 10 17 10 17 12 L16 24 C16 26 4 26 4 24Z"), Color::hex(0x9aa4a0), {.bevel = .8});
    cv.stroke(segment(4, 16, 16, 16), Color::hex(0x5f7a84), 1.2);
  });
}

// A toy drum hung by its cord from a peg: red sides laced in cream between two blue hoops, its sticks tucked in
// the cord.
void hungDrum(Canvas& cv, Rect r) {
  cv.fit(r, 40, 46, [&] {
    wood(cv, roundRect({18, 0, 4, 5}, 1.5), {18, 0, 4, 5}, kToyTheme.timber, Grain::Along, .4);  // the peg
    cv.stroke(svgPath("M20 4 L8 18 M20 4 L32 18"), kCream, .9);
    castShadow(cv, 1.5, 3, 3, .4, [&] {
      shade(cv, roundRect({4, 18, 32, 24}, 3), kToyTheme.accent, {.bevel = 1.2});
      shade(cv, ellipse(20, 18, 16, 4), Color::hex(0xf0e0c0), {.bevel = .6});
    });
    cv.clip(roundRect({4, 18, 32, 24}, 3), [&] {
      for (double x = 4; x < 36; x += 8)
        cv.stroke(svgPath("M" + std::to_string(x) + " 21 L" + std::to_string(x + 4) + " 39 L" + std::to_string(x + 8) +
                          " 21"),
                  kCream.alpha(.85), .8);
    });
    for (double y : {20.0, 40.0}) shade(cv, roundRect({3, y - 1.5, 34, 3}, 1.5), kToyTheme.cloth, {.bevel = .5});
    for (double a : {-1.0, 1.0})
      wood(cv, roundRect({20 + a * 7 - 1, 6, 2, 16}, 1), {19, 6, 2, 16}, Color::hex(0xd8b080), Grain::Along, .3);
  });
}

// The maker's print of a sailing boat on a bright sea in a narrow oak frame, hung from a nail.
void shipPrint(Canvas& cv, Rect r) {
  cv.stroke(segment(r.centerX(), r.y - 8, r.x + r.w * .25, r.y + 1), Color::hex(0x5a4030).alpha(.8), .6);
  cv.stroke(segment(r.centerX(), r.y - 8, r.right() - r.w * .25, r.y + 1), Color::hex(0x5a4030).alpha(.8), .6);
  stud(cv, r.centerX(), r.y - 8, 1.4);
  castShadow(cv, 1.5, 3, 3, .4, [&] { wood(cv, roundRect(r, 1.5), r, kToyTheme.timber, Grain::Across, 1); });
  const Rect p = r.inset(4);
  cv.fill(roundRect(p), Paint::vertical(p, {{0, Color::hex(0xe8d8b8)},
                                            {.6, Color::hex(0xf2e4c4)},
                                            {.62, Color::hex(0x6a9ab8)},
                                            {1, Color::hex(0x4a7aa0)}}));
  cv.at(p.x, p.y, 0, p.w / 40, [&] {
    cv.fill(svgPath("M12 19 L28 19 L25 23 L15 23Z"), Color::hex(0x8a4a30));
    cv.fill(svgPath("M20 4 L20 18 L12 18Z"), kCream);
    cv.fill(svgPath("M21 6 L21 18 L27 18Z"), Color::hex(0xf0d8a8));
    cv.stroke(segment(20, 3, 20, 19), Color::hex(0x4a3020), .5);
    cv.fill(ellipse(32, 8, 3), Color::hex(0xf8e0a0).alpha(.8));
  });
  innerShadow(cv, roundRect(p), 1.5, 2, .4);
}

// A wooden toy aeroplane hung on a thread from the ceiling, turning slowly: red wings, a cream body, a propeller.
void hangingPlane(Canvas& cv, Rect r) {
  cv.stroke(segment(r.centerX(), 40, r.centerX(), r.y + 6), Color::hex(0xe8dcc0).alpha(.8), .6);
  cv.fit(r, 60, 30, [&] {
    castShadow(cv, 2, 5, 4, .3, [&] {
      shade(cv, svgPath("M6 14 C6 10 14 9 30 9 C44 9 52 11 54 14 C52 17 44 19 30 19 C14 19 6 18 6 14Z"), kCream,
            {.bevel = 1});
      shade(cv, svgPath("M22 13 L40 13 L44 27 L18 27Z"), kToyTheme.accent, {.bevel = 1});
      shade(cv, svgPath("M6 14 L2 4 L10 4 L14 12Z"), kToyTheme.accent, {.bevel = .7});
      shade(cv, ellipse(55, 14, 2, 9), Color::hex(0x6a4a38), {.bevel = .5});
    });
    cv.fill(ellipse(36, 12, 4, 2.4), Color::hex(0x6a9ab8));
    cv.stroke(segment(10, 11.5, 50, 11.5), kHighlight.alpha(.45), .6);
  });
}

// A little oak shelf on two brackets with a wooden engine on it, its wheels painted red.
void engineShelf(Canvas& cv, Rect r) {
  cv.fit(r, 80, 36, [&] {
    castShadow(cv, 1.5, 3, 3, .4, [&] {
      for (double x : {12.0, 62.0})
        wood(cv, polygon({{x, 26}, {x + 6, 26}, {x + 6, 28}, {x + 1, 36}, {x, 36}}), {x, 26, 6, 10},
             darken(kToyTheme.timber, .1), Grain::Along, .5);
      wood(cv, roundRect({0, 22, 80, 5}, 1.5), {0, 22, 80, 5}, kToyTheme.timber, Grain::Across, .8);
    });
    cv.stroke(segment(1, 22.6, 79, 22.6), kHighlight.alpha(.45), .6);
    contactShadow(cv, 40, 22, 24, 1.6);
    castShadow(cv, 1, 2, 2, .35, [&] {
      shade(cv, roundRect({22, 8, 26, 10}, 2), kToyTheme.cloth, {.bevel = .9});
      shade(cv, roundRect({44, 2, 12, 16}, 1.5), kToyTheme.cloth, {.bevel = .9});
      shade(cv, roundRect({46, 0, 16, 3}, 1), Color::hex(0x3a2a2a), {.bevel = .4});
      shade(cv, roundRect({26, 1, 5, 8}, 1), Color::hex(0x3a2a2a), {.bevel = .4});
      for (double x : {28.0, 40.0, 52.0}) shade(cv, ellipse(x, 19, 3.6), kToyTheme.accent, {.bevel = .6});
    });
  });
}

// The maker's canvas apron hung by its neck strap from a peg by the door, its ties trailing, a pencil and a rule in
// its pocket; fills r.
void apronOnPeg(Canvas& cv, Rect r) {
  const Color canvas = Color::hex(0x8a7458), strap = Color::hex(0x5a4634);
  cv.fit(r, 30, 64, [&] {
    castShadow(cv, 1.5, 2.5, 2.5, .4, [&] {
      cv.stroke(svgPath("M15 3 C9 6 8 12 9 18 M15 3 C21 6 22 12 21 18"), strap, 1.4);
      const Shape apron = svgPath("M9 17 L21 17 L22 28 C26 30 28 32 28 36 L29 62 C20 64 10 64 1 62 L2 36 C2 32 4 30 8 28Z");
      fabric(cv, apron, canvas, 1.4);
      cv.clip(apron, [&] {
        for (double x : {10.0, 19.0}) cv.stroke(svgPath("M" + std::to_string(x) + " 30 Q" + std::to_string(x + 1) +
                                                        " 46 " + std::to_string(x - 1) + " 63"),
                                                darken(canvas, .3).alpha(.45), 1);
      });
      // The ties from the waist, one hanging longer than the other.
      cv.stroke(svgPath("M4 30 C0 36 2 42 0 48"), strap, 1.2);
      cv.stroke(svgPath("M26 30 C30 34 28 38 30 42"), strap, 1.2);
      // The pocket with a pencil and a folding rule standing in it.
      shade(cv, roundRect({13.5, 38, 2, 9}, .8), Color::hex(0xd8a038), {.bevel = .3});
      shade(cv, roundRect({17, 36, 3, 11}, .5), Color::hex(0xe8d49a), {.bevel = .3});
      shade(cv, roundRect({8, 42, 15, 10}, 1.5), darken(canvas, .12), {.bevel = .6});
      cv.stroke(segment(9, 43, 22, 43), lighten(canvas, .3).alpha(.5), .5);
    });
    wood(cv, ellipse(15, 3, 2.6), {12.4, .4, 5.2, 5.2}, kToyTheme.timber, Grain::Along, .6);  // the peg
  });
}

// The maker's workbench: a thick oak top seen a little from above, its front rail dark with handling, square legs
// on a low shelf where an offcut of board waits, and curled shavings left on the top and under its end; fills r.
void makersBench(Canvas& cv, Rect r) {
  const Color oak = kToyTheme.timber, shavings = Color::hex(0xecd2a0);
  cv.fit(r, 180, 56, [&] {
    for (double x : {12.0, 168.0}) contactShadow(cv, x, 55.5, 10, 1.6);
    softShape(cv, roundRect({10, 20, 160, 34}), kPlum.alpha(.35), 6);  // the shade under the top
    // The back legs, further off and in the top's shadow; then the shelf between them and the front legs.
    for (double x : {24.0, 146.0})
      wood(cv, roundRect({x, 14, 10, 36}, 1), {x, 14, 10, 36}, darken(oak, .45), Grain::Along, .4);
    wood(cv, roundRect({14, 40, 152, 5}, 1), {14, 40, 152, 5}, darken(oak, .25), Grain::Across, .6);
    wood(cv, roundRect({46, 34, 62, 6}, 1), {46, 34, 62, 6}, lighten(oak, .2), Grain::Across, .6);  // the offcut
    castShadow(cv, 2, 1.5, 2.5, .4, [&] {
      for (double x : {6.0, 162.0})
        wood(cv, roundRect({x, 14, 12, 42}, 1), {x, 14, 12, 42}, darken(oak, .12), Grain::Along, .8);
      wood(cv, polygon({{6, 0}, {174, 0}, {180, 7}, {0, 7}}), {0, 0, 180, 7}, lighten(oak, .12), Grain::Across, .6);
      wood(cv, roundRect({0, 7, 180, 9}, 1), {0, 7, 180, 9}, darken(oak, .08), Grain::Across, 1);
    });
    cv.stroke(segment(1, 7.3, 179, 7.3), kHighlight.alpha(.5), .7);  // the light along the front arris
    // Knife marks and a worn patch where the work is held.
    cv.fill(ellipse(120, 3.5, 26, 2.4), lighten(oak, .3).alpha(.35));
    for (double x : {112.0, 126.0}) cv.stroke(segment(x, 2, x + 7, 5), darken(oak, .4).alpha(.4), .4);
    // Shavings swept into one loose heap on the boards under the left end: a mound of pale curls, tangled, none
    // standing alone.
    softShape(cv, ellipse(30, 56, 22, 3), kPlum.alpha(.35), 2);
    shade(cv, svgPath("M10 57 C12 50 20 47 30 47 C40 47 48 51 50 57 Z"), darken(shavings, .12), {.bevel = .8});
    Rng& rng = cv.rng();
    for (int i = 0; i < 22; i++) {
      const double x = rng.uniform(13, 47), y = rng.uniform(49, 56), s = rng.uniform(.5, .9);
      cv.at(x, y, rng.uniform(-40, 40), s, [&] {
        cv.stroke(svgPath("M-3 1 C-2 -3 3 -3 3 0 C3 2 0 2 0 0"), rng.uniform() < .5 ? shavings : lighten(shavings, .2),
                  1.1);
      });
    }
  });
}

// A child's sledge stood on end against the wainscot for the summer, leaning a little: its runners curl over at
// the top like a scroll, shod with iron, under one red deck of boards and the cord it is pulled by; fills r.
void sledgeOnEnd(Canvas& cv, Rect r) {
  const Color red = Color::hex(0xb04a38), iron = Color::hex(0x5a5660);
  cv.fit(r, 40, 92, [&] {
    contactShadow(cv, 22, 91, 16, 2);
    castShadow(cv, 3, 1.5, 3, .4, [&] {
      cv.at(22, 92, 8, 1, [&] {  // leaning from its foot
        for (double x : {-15.0, 9.0}) {
          const std::string a = std::to_string(x), b = std::to_string(x + 6);
          wood(cv,
               svgPath("M" + a + " 0 L" + a + " -72 C" + a + " -90 " + std::to_string(x + 18) + " -92 " +
                       std::to_string(x + 16) + " -80 C" + std::to_string(x + 15) + " -74 " + b + " -76 " + b +
                       " -70 L" + b + " 0 Z"),
               {x, -92, 18, 92}, darken(kToyTheme.timber, .05), Grain::Along, .8);
          cv.stroke(svgPath("M" + std::to_string(x + .6) + " -1 L" + std::to_string(x + .6) + " -72 C" +
                            std::to_string(x + .6) + " -88 " + std::to_string(x + 17) + " -90 " +
                            std::to_string(x + 15.5) + " -80"),
                    iron, 1.1);
        }
        const Shape deck = roundRect({-11, -64, 22, 50}, 2);
        shade(cv, deck, red, {.bevel = 1});
        cv.clip(deck, [&] {
          for (double x : {-3.7, 3.7}) cv.stroke(segment(x, -64, x, -14), darken(red, .35).alpha(.7), .6);
        });
        cv.stroke(svgPath("M-9 -66 C-6 -52 6 -52 9 -66"), Color::hex(0xe0d0b0), .9);  // the cord
      });
    });
  });
}

// Where a floor prop meets the boards: a soft dark pool under its feet and a fainter shadow thrown towards the
// viewer and away from the wall's lamp at `keyX`, so that it stands on the floor rather than over it.
void standsOn(Canvas& cv, double cx, double y, double halfW, double keyX) {
  const double away = std::clamp((cx - keyX) / 160, -1.0, 1.0);
  softShape(cv,
            polygon({{cx - halfW, y - 1},
                     {cx + halfW, y - 1},
                     {cx + halfW * 1.1 + away * 26, y + 14},
                     {cx - halfW * 1.1 + away * 26, y + 14}}),
            kPlum.alpha(.2), 7);
  softShape(cv, ellipse(cx, y + 1, halfW * 1.02, 4), kPlum.alpha(.42), 3);
}

// The back wall and floor of the shop with the rug of `wall`: what every view of that wall stands in.
void shopWalls(Canvas& cv, int wall) {
  parlourShell(cv, kToyShop);
  layFloor(cv, kToyTheme, shopFloor());
  // One round rug lies before wall 0, seen whole from there and only at the edge of the floor from the walls beside
  // it; wall 2 has a rag runner of its own, so no view shows a second copy of the rug.
  const Color field = Color::hex(0x8a5a4a), trim = Color::hex(0xd8c49a);
  if (wall == 2) {
    rug(cv, kToyTheme, 170, 330, .35, .8, Color::hex(0x4a6a6a), Color::hex(0xc8a878), false);
    return;
  }
  const double spans[4][2] = {{120, 360}, {-150, 70}, {0, 0}, {410, 630}};
  rug(cv, RugPattern::Ikat, kToyTheme, spans[wall][0], spans[wall][1], .2, .85, field, trim, true);
  // Before the bench a plain rag runner of its own colours, so the boards there are not bare.
  if (wall == 1) rug(cv, kToyTheme, 150, 350, .45, .9, Color::hex(0x5a6e8a), Color::hex(0xd8b878), false);
}

// A plain oak picture rail round the shop under the cornice, which the hung things take their cords from.
void pictureRail(Canvas& cv) {
  softShape(cv, roundRect({0, 79, 480, 4}), kPlum.alpha(.25), 2.5);
  wood(cv, roundRect({-10, 74, 500, 5}, 1.5), {-10, 74, 500, 5}, kToyTheme.timber, Grain::Across, .6);
  cv.stroke(segment(-10, 74.6, 490, 74.6), kHighlight.alpha(.4), .6);
}

void wall0(Canvas& cv) {
  kite(cv, {84, 76, 30, 52});
  standsOn(cv, 110, 239, 44, 241);
  dollsHouse(cv, {64, 140, 92, 100});
  standsOn(cv, kCabinetBody.centerX(), kCabinetBody.bottom(), kCabinetBody.w * .52, 241);
  toyCabinet(cv, kCabinetBody, kDrawerOnWall);
  oilLamp(cv, {230, 86, 22, 38});
  hungDrum(cv, {338, 84, 40, 46});
  standsOn(cv, 360, 238, 38, 241);
  rockingHorse(cv, {318, 172, 85, 68});
  // A painted ball rolled to the front of the boards, its shadow under it.
  softShape(cv, ellipse(402, 289, 17, 4.5), kPlum.alpha(.45), 3);
  ball(cv, 400, 275, 15, kToyColors[3], kToyColors[2]);
}

void wall1(Canvas& cv) {
  // A low bookcase of picture books in the corner under the lantern, a barrel of stock at the right.
  standsOn(cv, 70, 240, 28, 110);
  standsOn(cv, 404, 241, 20, 110);
  bookcase(cv, {44, 146, 52, 94}, darken(kToyTheme.timber, .1), 3, Books::Bound);
  sledgeOnEnd(cv, {346, 146, 40, 92});
  barrel(cv, {384, 192, 40, 50});
  for (double x : {162.0, 318.0}) standsOn(cv, x, 238, 12, 110);
  makersBench(cv, {150, 182, 180, 56});
  teddyBear(cv, {162, 146, 34, 38});
  spinningTop(cv, {296, 164, 16, 20}, kToyColors[5]);
  marionette(cv, {222, 70, 44, 84});
  // The lantern hangs from an iron bracket screwed to the wall on its backplate.
  castShadow(cv, 1, 2, 2, .4, [&] {
    metal(cv, roundRect({104, 66, 12, 16}, 3), kIron, .6);
    cv.stroke(svgPath("M110 72 L110 70 L96 70 C92 70 92 76 96 78"), kIron, 2);
    cv.stroke(svgPath("M110 74 C104 74 100 72 98 70"), kIron, 1);
  });
  for (double y : {69.0, 79.0}) stud(cv, 110, y, 1.2, darken(kIron, .2));
  cv.stroke(svgPath("M96 78 C96 84 106 86 110 90"), darken(kIron, .2), 1.2);  // the hook down to the ring
  lantern(cv, {96, 90, 28, 48}, true);
  wallShelf(cv, kToyTheme, {332, 122, 74, 8});
  ball(cv, 352, 113, 9, kToyColors[1], kCream);
  brushJar(cv, {376, 96, 20, 26});
}

// The window's tiles as its close-up starts them: every button begins on the sun.
constexpr int kStartTiles[] = {kSun, kSun, kSun};

void wall2(Canvas& cv) {
  fitCentered(cv, kBoardNear, kGameOnWall, [&] { gamePanel(cv); });
  windowNeighbours(cv);
  deskNeighbours(cv);
  standsOn(cv, kDeskPaint.centerX(), kDeskPaint.bottom() - .5, kDeskPaint.w * .5, 250);
  schoolDesk(cv, kDeskPaint);
  fitCentered(cv, kWindowNear, kWindowPaint, [&] { shutteredWindow(cv, false, kStartTiles); });
  // The dusk shows warm through the slats of the shut shutters.
  haze(cv, roundRect({216, 80, 68, 24}, 3), Color::hex(0xffc888, .5), 5);
  // The shop's cat asleep in the warm patch the window lays on the boards.
  sleepingCat(cv, {232, 222, 52, 26}, Color::hex(0x8a7a72));
  // The shop's sentry, a nutcracker as tall as a child, guards the corner on a turned plinth, far enough from the
  // window that its close-up leaves him out; the plane turns over his shoulder and the duck has been pulled out
  // onto the runner, nearer us.
  standsOn(cv, 402, 240, 21, 250);
  nutcracker(cv, {382, 110, 41, 130});
  hangingPlane(cv, {382, 76, 56, 28});
  standsOn(cv, 326, 281, 19, 250);
  pullDuck(cv, {306, 247, 42, 35});
}

void wall3(Canvas& cv) {
  door(cv, kToyTheme, kDoorPaint, {.style = DoorStyle::Arched, .porthole = false});
  // A trailing plant hung in the corner from the rail, over the toolbox.
  cv.stroke(segment(416, 78, 416, 112), Color::hex(0x5a5048, .8), .8);
  hangingBasket(cv, {398, 112, 36, 84}, Color::hex(0x5a8a4a), 16);
  standsOn(cv, kToolboxPaint.centerX(), kToolboxPaint.bottom() - 2, kToolboxPaint.w * .5, 279);
  toolbox(cv, kToolboxPaint);
  doorNeighbours(cv);
  engineShelf(cv, {322, 100, 84, 38});
}

}  // namespace

void windowNeighbours(Canvas& cv) { shipPrint(cv, {92, 90, 56, 42}); }

void deskNeighbours(Canvas& cv) {
  // A child's chair by the desk, in the window's warm light.
  standsOn(cv, 196, 242, 20, 250);
  childsChair(cv, {178, 192, 38, 50});
}

void doorNeighbours(Canvas& cv) {
  // Near enough the door that its close-up shows the theatre whole, clear of the corner badge.
  standsOn(cv, 130, 240, 42, 279);
  puppetTheatre(cv, {84, 116, 92, 124});
  sconceOnPlate(cv);
  apronOnPeg(cv, {294, 122, 26, 56});
}

// The sconce by the door on its brass backplate, screwed to the paper: wall 3 and the door's close-up.
void sconceOnPlate(Canvas& cv) {
  const Rect s = kDoorSconce;
  castShadow(cv, 1, 2, 2, .4, [&] { brass(cv, ellipse(s.centerX(), s.y + s.h * .72, 6, 10), .8); });
  for (double dy : {-6.0, 6.0}) stud(cv, s.centerX(), s.y + s.h * .72 + dy, 1.1, darken(kBrass, .3));
  sconce(cv, s, SconceStyle::Bracket);
  haze(cv, ellipse(s.centerX(), s.y + 5, 10, 7), Color::hex(0xffe8b0, .6), 4);  // the flame in its shade
}

FloorStyle shopFloor() {
  return {QuietFloor::WideBoards, hashName("room16")};
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  shopWalls(cv, wall);
  pictureRail(cv);
  walls[wall](cv);
}

namespace {

const KeyLight kKeys[] = {{KeySource::Lamp, {241, 104}, 1.6},
                          {KeySource::Lamp, {110, 120}, 1.6},
                          {KeySource::Window, {250, 100}, 1.5},
                          {KeySource::Lamp, {279, 118}, 1.6}};

// The light map of a wall alone: what an overlay on a clear ground takes to match the picture under it.
void wallLightMap(Canvas& cv, int wall) {
  ambient(cv, kToyTheme.ambient);
  // One key light a wall: the oil lamp on the cabinet, the lantern over the bench, the dusk through the window,
  // the sconce by the door. Smaller pools lift the hotspots.
  keyLight(cv, kKeys[wall]);
  const std::vector<LightPool> pools[] = {
      {{241, 112, 95, 70, .28}, {225, 216, 50, 30, .2}, {280, 265, 50, 25, .2}, {110, 200, 50, 50, .15}},
      {{285, 270, 60, 30, .25}, {244, 112, 40, 50, .15}},
      {{90, 174, 45, 45, .25}, {143, 220, 40, 30, .25}, {355, 200, 40, 50, .15}},
      {{226, 160, 40, 80, .15}, {360, 255, 70, 35, .25}, {130, 180, 55, 60, .15}},
  };
  lightPools(cv, pools[wall], kLamplight);
  if (wall == 2) lightPool(cv, 250, 100, 50, 30, Color::hex(0xffb070), .25);  // the sunset in the glass
}

}  // namespace

void wallLight(Canvas& cv, int wall) {
  const Point c = kKeys[wall].at;
  // The shop falls off into shade away from the wall's lamp, under the ceiling and into the corners where the side
  // walls turn away, so that the lamp's pools read by contrast rather than by a brighter wall.
  fallOff(cv, {.away = {{c.x, wall == 2 ? 170.0 : c.y + 50}, 300, .44},
               .ceiling = {20, 100, .4},
               .corners = {.22, .22, 80},
               .foot = 340});
  wallLightMap(cv, wall);
  if (wall == 2) {
    // The dusk through the panes lies on the boards before the desk as a long warm patch in the window's shape.
    lightPatch(cv, polygon({{214, 246}, {288, 246}, {318, 300}, {190, 300}}), Color::hex(0xffc080), 1, 9);
    haze(cv, polygon({{212, 150}, {290, 150}, {318, 300}, {188, 300}}),
         Paint::vertical({0, 150, 1, 150}, {{0, Color::hex(0xffc080, .22)}, {1, Color::hex(0xffc080, 0)}}), 12);
    haze(cv, ellipse(c.x, c.y + 10, 64, 44), Color::hex(0xffb060, .22), 16);
    return;
  }
  // The lamp's pool on the boards below it, and on the paper round it a bright core in a wide soft halo.
  lightPool(cv, c.x, 262, 120, 34, kLamplight, .4);
  haze(cv, ellipse(c.x, c.y, 18, 16), Color::hex(0xffe0a0, .55), 6);
  haze(cv, ellipse(c.x, c.y, 46, 40), Color::hex(0xffb060, .3), 14);
  haze(cv, ellipse(c.x, c.y + 20, 90, 80), Color::hex(0xffb060, .1), 24);
}

void shopSeenNear(Canvas& cv, int wall, Rect near, Rect onWall, const Fn& props) {
  seenFrom(cv, near, onWall, [&] {
    shopWalls(cv, wall);
    pictureRail(cv);
    if (props) props();
    wallLight(cv, wall);
  });
}

void shopLightNear(Canvas& cv, int wall, Rect near, Rect onWall) {
  seenFrom(cv, near, onWall, [&] { wallLightMap(cv, wall); });
}

Rect nearGround(Rect near, Rect onWall, double zoom) {
  const double w = near.w / zoom, h = near.h / zoom;
  const double x = std::clamp(onWall.centerX() - w / 2 - (near.x - kScreen.x) / zoom, 36.0, 444 - kScreen.w / zoom) +
                   (near.x - kScreen.x) / zoom;
  return {x, onWall.centerY() - h / 2, w, h};
}

void shopNearGround(Canvas& cv, int wall, Rect near, Rect onWall, double zoom, const Fn& props) {
  shopSeenNear(cv, wall, near, nearGround(near, onWall, zoom), props);
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .42};

constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,  nullptr, "desk",   "door",
                                                    "drawer", "game",  "window", "toolbox"};
constexpr const char* kItemNames[kItemEnd - 1] = {"box", "green", "handle", "key", "red", "screwdriver", "yellow"};

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room16
}  // namespace art
