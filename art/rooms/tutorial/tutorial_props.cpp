// The tutorial's own doors and ledges. Each lesson's wall has a door of its own build and colour, and the shelves
// that hold the box and the bottle differ from wall to wall, so no two lessons read as copies of one view.
#include <algorithm>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/tutorial/tutorial.h"

namespace art::tutorial_room {

using namespace palette;

namespace {

struct DoorBuild {
  Color leaf;
  int kind;  // 0 boards with ledges and a brace, 1 four panels, 2 boards under a round head, 3 glazed above
};
constexpr DoorBuild kDoors[] = {
    {Color::hex(0x4f7e5a), 0},
    {Color::hex(0x3f6f8c), 1},
    {Color::hex(0xa4553a), 2},
    {Color::hex(0x7a8a4a), 3},
};

void strapHinge(Canvas& cv, double y) {
  shade(cv,
        svgPath("M7 " + std::to_string(y - 2.4) + " L36 " + std::to_string(y - 1.2) + " L38 " + std::to_string(y) +
                " L36 " + std::to_string(y + 1.2) + " L7 " + std::to_string(y + 2.4) + "Z"),
        kIron, {.bevel = .8, .gloss = .3});
  for (double x : {11.0, 20.0, 30.0}) stud(cv, x, y, .9, kSteel);
}

// A butt hinge on the panelled doors: a leaf screwed to the frame, the knuckle's barrel with its pin, so that near it
// reads as a hinge and not as a handle.
void buttHinge(Canvas& cv, double y) {
  shade(cv, roundRect({3.6, y, 3.4, 11}, .5), darken(kIron, .05), {.bevel = .5});
  for (double sy : {y + 2.6, y + 8.4}) stud(cv, 5.3, sy, .55, kSteel);
  tube(cv, segment(7.4, y - .4, 7.4, y + 11.4), kIron, 1.6);
  for (double cy : {y - .6, y + 11.6}) shade(cv, ellipse(7.4, cy, .9, .5), lighten(kIron, .2), {.bevel = .3});
  cv.stroke(segment(7.4, y + 5.5, 8.2, y + 5.5), darken(kIron, .4), .3);
}

// The worn stone step before a door, on the 70-unit design box's foot: a tread dished where feet have worn it,
// speckled grit, a chipped nose and a darker riser, and its own shadow on the boards.
void stoneStep(Canvas& cv) {
  const Color stone = Color::hex(0xcdbb9f);
  contactShadow(cv, 35, 150, 38, 1.6);
  const Shape tread = polygon({{2, 136.2}, {68, 136.2}, {70, 144}, {0, 144}});
  const Shape riser = roundRect({0, 143, 70, 7}, 1.5);
  shade(cv, tread, stone, {.bevel = .6});
  shade(cv, riser, darken(stone, .24), {.bevel = .5});
  Rng& rng = cv.rng();
  cv.clip(tread + riser, [&] {
    softShape(cv, ellipse(35, 140.5, 16, 2.2), darken(stone, .18).alpha(.5), 1.2);  // the dip where feet tread
    for (int i = 0; i < 70; i++)
      cv.fill(ellipse(rng.uniform(1, 69), rng.uniform(136.5, 149.5), rng.uniform(.15, .35)),
              (i % 3 ? darken(stone, .35) : lighten(stone, .3)).alpha(.6));
    cv.stroke(svgPath("M14 143.4 L17 146 L16 149.5"), darken(stone, .45).alpha(.6), .3);
    cv.stroke(svgPath("M52 143.2 L50.5 145.5 L53 148"), darken(stone, .45).alpha(.5), .3);
  });
  cv.stroke(segment(1.5, 143.3, 68.5, 143.3), kHighlight.alpha(.5), .4);  // light along the nose
}

void boards(Canvas& cv, Rect leaf, Color c, int count) {
  for (int i = 0; i < count; i++) {
    Rect board{leaf.x + i * leaf.w / count, leaf.y, leaf.w / count, leaf.h};
    wood(cv, roundRect(board), board, darken(c, cv.rng().uniform(0, .12)), Grain::Along, .7);
  }
}

void sunkPanel(Canvas& cv, Rect p, Color c) {
  shade(cv, roundRect(p, 1.5), darken(c, .12), {.bevel = -1.2});
  shade(cv, roundRect(p.inset(3), 1), c, {.bevel = 1});
}

}  // namespace

void atticPicture(Canvas& cv, Rect r, bool oval) {
  const Theme& t = kAtticTheme;
  castShadow(cv, 1.5, 2.5, 1.8, .4, [&] {
    cv.fit(r, 60, 50, [&] {
      auto ring = [&](double d) {
        const Rect q = Rect{0, 0, 60, 50}.inset(d);
        return oval ? ellipseIn(q) : roundRect(q, 1.5);
      };
      wood(cv, ring(0), {0, 0, 60, 50}, darken(t.timber, .15), Grain::Across, 1.6);  // a plain turned frame
      cv.stroke(ring(3.6), kBrass.alpha(.8), .8);                                    // its gilt slip
      cv.clip(ring(4.4), [&] {
        // A boat under sail on a calm bay, the far shore in the evening sun.
        cv.fill(roundRect({0, 0, 60, 50}),
                Paint::vertical({0, 0, 60, 30}, {{0, Color::hex(0xa8cfd8)}, {1, Color::hex(0xf4dcaa)}}));
        cv.fill(ellipse(18, 30, 26, 5), Color::hex(0x8aa878));
        cv.fill(roundRect({0, 29, 60, 21}),
                Paint::vertical({0, 29, 60, 21}, {{0, Color::hex(0x5f93a0)}, {1, Color::hex(0x3e6f80)}}));
        for (double y : {35.0, 40.0, 45.0}) cv.stroke(segment(8, y, 52, y), kCream.alpha(.18), .6);
        shade(cv, svgPath("M30 35 L44 35 L41 38.5 L33 38.5Z"), Color::hex(0x7a4a34), {.bevel = .3});
        shade(cv, svgPath("M37 14 L37 34 L27 34Z"), Color::hex(0xf2e6cc), {.bevel = .3});
        shade(cv, svgPath("M38.2 18 L38.2 34 L45 34Z"), Color::hex(0xd8c4a0), {.bevel = .3});
      });
      innerShadow(cv, ring(4.4), .8, .8, .45);
    });
  });
}

double doorKeyholeY(int variant) {
  // The shipped lesson's door keeps its keyhole low enough that, near, the door stands whole above the caption band
  // with the keyhole under the pointer.
  return variant % 4 == 1 ? 108 : 91;
}

namespace {

// The door of `variant` in its 70 x 150 design box.
void doorDesign(Canvas& cv, int variant) {
  const DoorBuild& b = kDoors[variant % 4];
  const Theme& t = kAtticTheme;
  const bool round = b.kind == 2;
  Rect frame{0, 0, 70, 137};
  Shape frameShape = round ? arch(frame, 33) : roundRect(frame, 1);
  wood(cv, frameShape, frame, darken(t.timber, .1), Grain::Along, 1.6);
  Rect leafBox{7, 7, 56, 130};
  Shape leafShape = round ? arch(leafBox, 27) : roundRect(leafBox, .5);
  shade(cv, leafShape, b.leaf, {.bevel = 0}, [&] {
    switch (b.kind) {
      case 0:  // boards held by two ledges and a brace between them
        boards(cv, leafBox, b.leaf, 6);
        for (double y : {30.0, 112.0})
          wood(cv, roundRect({8, y, 54, 9}, 1), {8, y, 54, 9}, lighten(b.leaf, .08), Grain::Across, 1);
        wood(cv, polygon({{10, 110}, {18, 110}, {60, 41}, {52, 41}}), {10, 40, 52, 72}, lighten(b.leaf, .05),
             Grain::Along, .9);
        break;
      case 1:  // four sunk panels, the lower pair taller
        wood(cv, roundRect(leafBox), leafBox, b.leaf, Grain::Along, .7);
        for (double x : {12.0, 37.0}) {
          sunkPanel(cv, {x, 14, 21, 44}, b.leaf);
          sunkPanel(cv, {x, 68, 21, 62}, b.leaf);
        }
        break;
      case 2:  // boards under a round head, a wicket of iron studs
        boards(cv, leafBox, b.leaf, 5);
        for (double y : {40.0, 100.0})
          for (double x = 13; x < 60; x += 11) stud(cv, x, y, 1.1, kIron);
        break;
      default:  // six small panes over two panels
        wood(cv, roundRect(leafBox), leafBox, b.leaf, Grain::Along, .7);
        glass(cv, roundRect({13, 14, 44, 38}, 1), Color::hex(0xd8ecef), [&] {
          cv.fill(roundRect({13, 34, 44, 18}), Color::hex(0xa9cf98, .7));
        });
        for (double x : {27.7, 42.3}) shade(cv, roundRect({x - .9, 14, 1.8, 38}), b.leaf, {.bevel = .5});
        shade(cv, roundRect({13, 32.1, 44, 1.8}), b.leaf, {.bevel = .5});
        for (double x : {12.0, 37.0}) sunkPanel(cv, {x, 62, 21, 66}, b.leaf);
        break;
    }
  });
  castShadow(cv, .5, 1.2, .8, .45, [&] {
    if (b.kind == 0 || b.kind == 2) {
      for (double y : {34.5, 116.5}) strapHinge(cv, y);
    } else {
      for (double y : {20.0, 118.0}) buttHinge(cv, y);
    }
    // The lock plate: a knob above the keyhole, which stands where the close-up's keyhole spot is; on a long
    // plate the keyhole sits well under the knob.
    // A broad escutcheon, scalloped at its ends, so that near the keyhole is the door's plain centre of
    // attention.
    const double ky = doorKeyholeY(variant), top = std::min(71.0, ky - 36);
    const Rect plate{47.5, top, 14, ky + 10 - top};
    brass(cv, roundRect(plate, 6.5), 1.2);
    shade(cv, roundRect(plate.inset(2), 5), lighten(kBrass, .12), {.bevel = -.5, .gloss = .6});
    for (double y : {plate.y + 15, plate.bottom() - 3.2}) stud(cv, 54.5, y, 1.1);
    shade(cv, ellipse(54.5, ky, 4.2), darken(kBrass, .1), {.bevel = .6});  // the keyhole's raised rim
    cv.fill(ellipse(54.5, ky - 1.4, 2.1), kPlum);
    cv.fill(polygon({{53.6, ky - 1.4}, {55.4, ky - 1.4}, {56.4, ky + 4.4}, {52.6, ky + 4.4}}), kPlum);
    stud(cv, 54.5, top + 6.5, 4);
  });
  innerShadow(cv, leafShape, 2.5, 2, .65);
  // Light under the door, and the worn step before it.
  cv.fill(roundRect({8, 134.6, 54, 1.6}), Color::hex(0xffe6a0));
  glow(cv, roundRect({8, 134.6, 54, 1.6}));
  stoneStep(cv);
  lightPool(cv, 35, 139, 28, 5, kWarmLight, .4);
}

}  // namespace

void atticDoor(Canvas& cv, Rect r, int variant) {
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .5, 3);
  castShadow(cv, 2, 1, 2.2, .4, [&] { cv.fit(r, 70, 150, [&] { doorDesign(cv, variant); }); });
}

void nearDoor(Canvas& cv, Point at, double scale, int variant) {
  castShadow(cv, 2 * scale, scale, 2.2 * scale, .4,
             [&] { cv.at(at.x, at.y, 0, scale, [&] { doorDesign(cv, variant); }); });
}

void ledge(Canvas& cv, Rect r, int variant) {
  const Theme& t = kAtticTheme;
  castShadow(cv, 1.5, 3, 2.2, .4, [&] {
    cv.fit(r, 60, 18, [&] {
      if (variant == 0) {  // a plank on two iron brackets
        for (double x : {10.0, 46.0})
          tube(cv,
               svgPath("M" + std::to_string(x) + " 5 L" + std::to_string(x) + " 17 L" + std::to_string(x + 4) + " 5"),
               kIron, 1.3);
        wood(cv, roundRect({0, 0, 60, 5}, 1), {0, 0, 60, 5}, lighten(t.timber, .08), Grain::Across, 1);
      } else if (variant == 2) {  // a board painted red with a scalloped apron, on two turned pegs
        for (double x : {12.0, 48.0}) {
          shade(cv, roundRect({x - 1.6, 11, 3.2, 6}, 1.2), darken(t.timber, .1), {.bevel = .5});
          shade(cv, ellipse(x, 17, 2.2), t.timber, {.bevel = .5});
        }
        std::string apron = "M1 4 L59 4 L59 8";
        for (int i = 6; i >= 0; --i)
          apron += " Q" + std::to_string(i * 8.4 + 5.1) + " 13 " + std::to_string(i * 8.4 + 0.9) + " 8";
        shade(cv, svgPath(apron + "Z"), t.accent, {.bevel = .6});
        wood(cv, roundRect({0, 0, 60, 4.5}, 1), {0, 0, 60, 4.5}, lighten(t.accent, .08), Grain::Across, .9);
      } else {  // a thick board on two carved corbels
        for (double x : {8.0, 44.0})
          wood(cv,
               svgPath("M" + std::to_string(x) + " 6 L" + std::to_string(x + 8) + " 6 L" + std::to_string(x + 8) +
                       " 9 Q" + std::to_string(x + 8) + " 18 " + std::to_string(x + 2) + " 17 Z"),
               {x, 6, 8, 12}, darken(t.timber, .05), Grain::Along, 1);
        wood(cv, roundRect({0, 0, 60, 6.5}, 1.5), {0, 0, 60, 6.5}, darken(t.timber, .1), Grain::Across, 1.2);
      }
    });
  });
}

}  // namespace art::tutorial_room
