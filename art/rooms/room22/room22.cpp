// Room 22, the child's bedroom on a rainy morning. Solution: the toy car on the low bookcase (wall 0) and the car in
// the painting over the desk carry the yellow plate 1 2 3: the plate lock on the desk takes one, two and three bars
// for the memory card. In the console on the rug (wall 2) the card wakes buttons of one, two and three pips that
// light red circle, yellow triangle and blue square, the order of the colour box's rows on the little table. The
// painting's blue clock points at 10, and so set, the clock over the bedside table (wall 3) gives the key to the
// wallet, whose card opens the door (wall 1).
#include "rooms/room22/room22.h"

#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "rooms/shells/shell_parts.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room22Pictures() {
  return roomPictures({room22::wallPictures, room22::closeUpPictures, room22::itemPictures});
}

namespace room22 {

using namespace level22;
using namespace palette;

namespace {

const Theme& t = kBedroomTheme;

}  // namespace

Near paintingNear() {
  return nearProp(0, {120, 75, 240, 180}, {170, 156, 40, 30});
}
Near plateLockNear() {
  return nearProp(0, {173, 120, 210, 140}, {170, 187, 60, 40});
}
Near consoleNear() {
  return nearProp(2, {112, 62, 288, 252}, {200, 200, 80, 70});
}
Near colorBoxNear() {
  return nearProp(2, {110, 70, 280, 140}, {119, 152, 70, 35});
}
Near clockNear() {
  return nearProp(3, {170, 60, 180, 180}, {336, 108, 65, 65});
}
Near readerNear() {
  return nearProp(1, {0, 0, 480, 320}, {82, 150, 60, 40});
}

namespace {

// ---- the shell: ochre paper with small cream clouds, a slate-blue boarded dado, honey boards ----

const FloorStyle kFloor{QuietFloor::WideBoards, hashName("room22")};

// A little cloud of the paper's print: three lobes, the ink's shadow along their lower edge and a lighter lobe, crisp
// however near the wall is seen; every other one lets fall two drops.
void cloud(Canvas& cv, double x, double y, double s, Color c, bool drops) {
  // Each lobe is filled on its own in a colour already mixed with the paper, so that where two overlap the print
  // stays one even tone.
  struct Lobe {
    double x, y, rx, ry;
  };
  const Lobe lobes[] = {{x, y, 3.2 * s, 1.9 * s}, {x - 2.6 * s, y + .6 * s, 2 * s, 1.4 * s}, {x + 2.8 * s, y + .7 * s, 2.2 * s, 1.3 * s}};
  const Color ink = mix(t.wall, darken(t.wall, .14), .5), print = mix(t.wall, c.alpha(1), c.a);
  for (const Lobe& e : lobes) cv.fill(ellipse(e.x + .3 * s, e.y + .4 * s, e.rx, e.ry), ink);
  for (const Lobe& e : lobes) cv.fill(ellipse(e.x, e.y, e.rx, e.ry), print);
  cv.fill(ellipse(x - .6 * s, y - .5 * s, 1.8 * s, .8 * s), lighten(print, .12));
  if (drops) {
    for (double dx : {-1.4, 1.6})
      cv.fill(ellipse(x + dx * s, y + (3.4 + dx * .3) * s, .36 * s, .6 * s), t.panel.alpha(.32));
  }
}

}  // namespace

// A wall of the room: the papered wall, its picture rail, the boarded dado and the skirting.
void bedroomFace(Canvas& cv, Rect area) {
  cv.fill(roundRect(area), t.wall);
  const double dado = 178;
  cv.clip(roundRect({area.x, area.y, area.w, dado - area.y}), [&] {
    int row = 0;
    for (double y = area.y + 14; y < dado; y += 22, ++row) {
      int col = 0;
      for (double x = area.x + (row % 2 ? 4 : 15); x < area.right(); x += 22, ++col) {
        cloud(cv, x, y, 1, t.motif.alpha(.4), (row + col) % 3 == 0);
        // A small cream dot between the clouds, the print's fill, fine enough to show only near.
        cv.fill(ellipse(x + 11, y + 5, .5), t.motif.alpha(.3));
      }
    }
  });
  // The picture rail, the boarded dado with its rail and the skirting.
  wood(cv, roundRect({area.x, area.y + 10, area.w, 3.4}, 1), area, lighten(t.motif, .05), Grain::Across, .8);
  const Rect boards{area.x, dado, area.w, area.bottom() - dado};
  shade(cv, roundRect(boards), t.panel, {.bevel = .4, .outline = false});
  cv.clip(roundRect(boards), [&] {
    for (double x = area.x + 4; x < area.right(); x += 12)
      cv.stroke(segment(x, dado, x, area.bottom()), darken(t.panel, .28).alpha(.7), .9);
  });
  shade(cv, roundRect({area.x, dado - 4, area.w, 6}, 1.5), lighten(t.motif, .02), {.bevel = 1.1});
  shadeBelow(cv, {area.x, dado + 2, area.w, 6}, .3);
  shade(cv, roundRect({area.x, area.bottom() - 8, area.w, 8}, 1), lighten(t.motif, .02), {.bevel = 1});
}

namespace {

void bedroomShell(Canvas& cv) {
  cv.fill(roundRect({-480, -320, 1440, 960}), darken(t.timber, .45));
  layFloor(cv, t, kFloor);
  backAndSideWalls(cv, [&](Rect area) { bedroomFace(cv, area); });
  // A high plastered ceiling and a deep cornice along the wall's head.
  cv.fill(svgPath("M-10 -4 L490 -4 L490 26 L446 43 L34 43 L-10 26 Z"),
          Paint::vertical({0, 0, 480, 43}, {{0, Color::hex(0xb4b0b8)}, {1, Color::hex(0xe0d8cc)}}));
  shade(cv, roundRect({30, 37, 420, 7}, 2), Color::hex(0xf2eadc), {.bevel = 1});
  shade(cv, roundRect({30, 33, 420, 4}, 1), Color::hex(0xe6dccc), {.bevel = .6});
  roomDepth(cv, 1.6);
  // The grey morning does not reach the paper under the cornice: it falls into shade there.
  fallOff(cv, {.ceiling = {43, 70, .3}, .wallLeft = 34, .wallRight = 446});
}

// ---- dressing, in wall units ----

// A low bookcase of painted white boards, two shelves of books that lean and vary.
void lowBookcase(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  castShadow(cv, 3, 3, 4, .45, [&] {
    shade(cv, roundRect(r, 2), Color::hex(0xece2d0), {.bevel = 1.2});
  });
  // Its top seen from above, lit, and the end in shade where the case turns away from the lamp.
  shade(cv, polygon({{r.x + 1, r.y + 1}, {r.right() - 1, r.y + 1}, {r.right() - 5, r.y - 4}, {r.x + 5, r.y - 4}}),
        Color::hex(0xf8f0e2), {.bevel = .5});
  cv.fill(roundRect({r.right() - 4, r.y + 2, 3, r.h - 3}, 1), Color::hex(0xb8aa98).alpha(.8));
  const double mid = r.y + r.h / 2;
  for (double top : {r.y + 5, mid + 2}) {
    const Rect bay{r.x + 5, top, r.w - 10, r.h / 2 - 8};
    shade(cv, roundRect(bay, 1), Color::hex(0x7a6a66), {.bevel = -1});
    Rng rng(static_cast<uint32_t>(top * 7));
    const Color cloths[] = {Color::hex(0x3f6a8e), Color::hex(0xc0603e), Color::hex(0xd8b860), Color::hex(0x5a8a5a),
                            Color::hex(0x8a5a8a), Color::hex(0xe0d4bc)};
    cv.clip(roundRect(bay, 1), [&] {
      for (double x = bay.x + 1; x < bay.right() - 4;) {
        const double w = rng.uniform(3.4, 7), h = bay.h * rng.uniform(.6, .95);
        const Color c = cloths[rng.below(6)];
        // Now and then a book leans on its neighbour, or a few picture books lie flat in a pile.
        const double lean = rng.below(6) == 0 ? 12 : 0;
        if (rng.below(9) == 0 && x < bay.right() - 20) {
          for (int k = 0; k < 3; k++) {
            const Color p = cloths[rng.below(6)];
            shade(cv, roundRect({x + k * .8, bay.bottom() - 3.2 * (k + 1), 16 - k * 1.6, 3.1}, .5), p, {.bevel = .4});
            cv.fill(roundRect({x + 13.6 - k * 1.6 + k * .8, bay.bottom() - 3.2 * (k + 1) + .6, 1.6, 1.9}), Color::hex(0xf6efe0));
          }
          x += 18;
          continue;
        }
        cv.at(x + w / 2, bay.bottom(), lean, 1, [&] {
          shade(cv, roundRect({-w / 2, -h, w, h}, .6), c, {.bevel = .5, .gloss = .2});
          cv.fill(roundRect({-w / 2, -h, w, 1}), lighten(c, .22).alpha(.8));
          for (double f : {.18, .8}) cv.fill(roundRect({-w / 2 + .4, -h * f, w - .8, .8}), darken(c, .35).alpha(.7));
          if (w > 5) cv.fill(roundRect({-w / 2 + 1.2, -h * .62, w - 2.4, h * .22}, .4), lighten(c, .3).alpha(.55));
        });
        x += w + .6 + lean * .35;
        if (rng.below(8) == 0) x += 5;
      }
    });
  }
}

// A writing desk of honey oak on four square legs.
void desk(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .56, 5);
  castShadow(cv, 3, 4, 5, .45, [&] {
    for (double x : {r.x + 4, r.right() - 10}) wood(cv, roundRect({x, r.y + 6, 6, r.h - 6}, 1), r, t.timber, Grain::Along, .8);
    wood(cv, roundRect({r.x + 8, r.y + 6, r.w - 16, 14}, 1), r, darken(t.timber, .08), Grain::Across, 1);
    wood(cv, roundRect({r.x - 3, r.y, r.w + 6, 7}, 1.5), r, lighten(t.timber, .06), Grain::Across, 1);
    // The top seen from above, running back to the dado in the lamp's light.
    wood(cv, polygon({{r.x - 3, r.y + 1}, {r.right() + 3, r.y + 1}, {r.right() - 1, r.y - 5}, {r.x + 1, r.y - 5}}), r,
         lighten(t.timber, .18), Grain::Across, .8);
  });
}

// A desk lamp on a jointed arm, its cream cone lit.
void deskLamp(Canvas& cv, Rect r) {
  contactShadow(cv, r.x + 6, r.bottom(), 8, 2);
  shade(cv, ellipse(r.x + 6, r.bottom() - 2, 8, 2.6), Color::hex(0x34507a), {.bevel = .6});
  tube(cv, svgPath("M" + std::to_string(r.x + 6) + " " + std::to_string(r.bottom() - 3) + " L" + std::to_string(r.x + 4) +
                   " " + std::to_string(r.y + r.h * .45) + " L" + std::to_string(r.x + r.w * .7) + " " +
                   std::to_string(r.y + 6)),
       Color::hex(0x34507a), 1.8);
  const Shape cone = polygon({{r.x + r.w * .5, r.y + 2}, {r.right(), r.y + 8}, {r.right() - 2, r.y + 18}, {r.x + r.w * .38, r.y + 14}});
  shade(cv, cone, Color::hex(0x34507a), {.bevel = .8});
  cv.fill(ellipse(r.right() - 5, r.y + 15, 5, 2.4), kHighlight);
  glow(cv, ellipse(r.right() - 5, r.y + 15, 5, 2.4));
}

// A yellow raincoat hung by its loop from a peg: the hood fallen behind the collar, the sleeves hanging at its sides,
// toggles down the front, pocket flaps and the folds of the oilcloth, dripping a little on the boards below.
void raincoat(Canvas& cv, Rect r) {
  const Color oil = Color::hex(0xe8b830);
  const double cx = r.centerX(), y = r.y;
  auto pt = [](double x, double yy) { return std::to_string(x) + " " + std::to_string(yy); };
  shade(cv, roundRect({cx - 10, y - 4, 20, 5}, 2), t.timber, {.bevel = .6});
  castShadow(cv, 3, 4, 5, .45, [&] {
    // The hood hanging behind the shoulders.
    fabric(cv, svgPath("M" + pt(cx - 9, y + 2) + " Q" + pt(cx, y - 2) + " " + pt(cx + 9, y + 2) + " L" + pt(cx + 11, y + 18) +
                       " Q" + pt(cx, y + 22) + " " + pt(cx - 11, y + 18) + " Z"),
           darken(oil, .12), 1.4);
    // The sleeves, each from its shoulder down past the hip, with a turned cuff.
    for (double k : {-1.0, 1.0}) {
      const Shape sleeve = svgPath("M" + pt(cx + k * 12, y + 8) + " Q" + pt(cx + k * 23, y + 14) + " " +
                                   pt(cx + k * 22, y + 58) + " L" + pt(cx + k * 14, y + 60) + " Q" +
                                   pt(cx + k * 14, y + 30) + " " + pt(cx + k * 9, y + 16) + " Z");
      fabric(cv, sleeve, k < 0 ? oil : darken(oil, .08), 1.4);
      shade(cv, roundRect({std::min(cx + k * 22, cx + k * 14) - .5, y + 55, 9, 6}, 2), darken(oil, .14), {.bevel = .6});
    }
    // The body, flaring a little to a hem that swings unevenly.
    fabric(cv, svgPath("M" + pt(cx - 10, y + 6) + " Q" + pt(cx - 17, y + 24) + " " + pt(cx - 18, r.bottom() - 2) + " Q" +
                       pt(cx - 8, r.bottom() + 2) + " " + pt(cx, r.bottom()) + " Q" + pt(cx + 9, r.bottom() + 2) + " " +
                       pt(cx + 18, r.bottom() - 3) + " Q" + pt(cx + 17, y + 24) + " " + pt(cx + 10, y + 6) + " Z"),
           oil, 1.6);
  });
  // The folds, dark in the hollows, lit on the ridges.
  for (double dx : {-9.0, -3.0, 7.0}) {
    cv.stroke(svgPath("M" + pt(cx + dx * .5, y + 30) + " Q" + pt(cx + dx, y + 56) + " " + pt(cx + dx * 1.15, r.bottom() - 2)),
              darken(oil, .3).alpha(.6), 1.1);
    cv.stroke(svgPath("M" + pt(cx + dx * .5 + 1.6, y + 32) + " Q" + pt(cx + dx + 1.6, y + 56) + " " +
                      pt(cx + dx * 1.15 + 1.6, r.bottom() - 3)),
              kHighlight.alpha(.35), .8);
  }
  // The collar's two points over the placket, its toggles and the pocket flaps.
  for (double k : {-1.0, 1.0})
    shade(cv, polygon({{cx, y + 6}, {cx + k * 10, y + 5}, {cx + k * 8, y + 16}, {cx + k * 1, y + 13}}),
          lighten(oil, .08), {.bevel = .7});
  cv.stroke(segment(cx + 1, y + 14, cx + 1, r.bottom() - 1), darken(oil, .38), 1);
  for (double yy : {y + 24, y + 38, y + 52}) shade(cv, roundRect({cx - 4, yy - 1.2, 5, 2.4}, 1.2), Color::hex(0x3a4a6a), {.bevel = .4});
  for (double k : {-1.0, 1.0})
    shade(cv, roundRect({cx + k * 8 - 5, y + 58, 10, 4}, 1.2), darken(oil, .1), {.bevel = .6});
}

// A panelled door painted in the dado's slate blue, standing on the boards: a moulded architrave round a shaded
// reveal, an oak threshold under it, the frame's shadow thrown on the paper and the boards, a brass knob and hinges.
void bedroomDoor(Canvas& cv, Rect r) {
  const Color frame = Color::hex(0xf0e8da);
  // The door's foot and the frame's shadow lying on the boards before it.
  floorShadow(cv, r.centerX() + 6, r.bottom() + 4, r.w * .8, 10, 250, .3);
  castShadow(cv, 4, 3, 6, .45, [&] {
    shade(cv, roundRect({r.x - 8, r.y - 8, r.w + 16, r.h + 8}, 2), frame, {.bevel = 1.6});
  });
  // The architrave's head moulding and the plinth blocks at its feet.
  shade(cv, roundRect({r.x - 11, r.y - 11, r.w + 22, 5}, 1.5), lighten(frame, .04), {.bevel = 1});
  shadeBelow(cv, {r.x - 8, r.y - 6, r.w + 16, 3}, .25);
  for (double x : {r.x - 9, r.right() + 1}) shade(cv, roundRect({x, r.bottom() - 16, 8, 16}, 1), darken(frame, .06), {.bevel = .8});
  // The reveal: the frame's depth, in shade on the left and lit across the head.
  shade(cv, roundRect({r.x - 3, r.y - 3, r.w + 6, r.h + 3}, 1), darken(frame, .34), {.bevel = -.8, .outline = false});
  cv.fill(roundRect({r.x - 3, r.y - 3, r.w + 6, 2.4}), lighten(frame, .02).alpha(.7));
  const Rect leaf{r.x, r.y, r.w - 1, r.h};
  shade(cv, roundRect(leaf, 1), darken(t.panel, .06), {.bevel = 1.2});
  // The paint laid on with a brush, its strokes running up the stiles and across the rails, fine enough to show only
  // when the door is seen near.
  cv.clip(roundRect(leaf, 1), [&] {
    Rng rng(2207);
    for (int i = 0; i < 260; ++i) {
      const double x = leaf.x + rng.uniform(0, leaf.w), y = leaf.y + rng.uniform(0, leaf.h), l = rng.uniform(3, 12);
      const bool across = rng.below(3) == 0;
      const Color c = rng.below(2) ? lighten(t.panel, .22).alpha(.22) : darken(t.panel, .25).alpha(.22);
      cv.stroke(across ? segment(x, y, x + l, y + rng.uniform(-.2, .2)) : segment(x, y, x + rng.uniform(-.2, .2), y + l), c,
                rng.uniform(.1, .22));
    }
  });
  for (int row = 0; row < 2; row++) {
    for (int col = 0; col < 2; col++) {
      const Rect p{r.x + 7 + col * (r.w / 2 - 3), r.y + 10 + row * (r.h * .46), r.w / 2 - 11, r.h * .38};
      // A bolection moulding round a sunk field, and the raised panel in it catching the light on its upper bevel.
      shade(cv, roundRect(p.inset(-1.6), 1.4), lighten(t.panel, .08), {.bevel = .9});
      shade(cv, roundRect(p, 1), darken(t.panel, .04), {.bevel = -1});
      shade(cv, roundRect(p.inset(2.4), .8), t.panel, {.bevel = .7});
      cv.stroke(roundRect(p.inset(2.4), .8), darken(t.panel, .3).alpha(.35), .2);
    }
  }
  // The door's own shadow in the reveal on the hinge side, and the sill of oak it closes on.
  cv.fill(roundRect({r.right() - 4, r.y, 3, r.h}), kPlum.alpha(.28));
  wood(cv, roundRect({r.x - 6, r.bottom() - 3, r.w + 12, 5}, 1.2), {r.x - 6, r.bottom() - 3, r.w + 12, 5}, t.timber,
       Grain::Across, .8);
  cv.fill(roundRect({r.x - 5, r.bottom() - 3, r.w + 10, 1}), kHighlight.alpha(.35));
  for (double y : {r.y + 18, r.bottom() - 22}) shade(cv, roundRect({r.x - 1, y, 4, 10}, 1), kBrass, {.bevel = .5});
  castShadow(cv, 1, 2, 2, .45, [&] { brass(cv, ellipse(r.right() - 10, r.y + r.h * .76, 4), 1); });
}

// A beanbag slumped on the boards: a round sack sagging wide at its foot, its back heaped a little higher on the
// right, a dip in its top where one sits, panel seams curving over its form to the cap, lit on its shoulder, dark
// where it bulges over the boards.
void beanbag(Canvas& cv, Rect r) {
  const Color cloth = Color::hex(0x90486a);  // berry corduroy
  auto pt = [](double x, double y) { return std::to_string(x) + " " + std::to_string(y); };
  auto X = [&](double k) { return r.x + r.w * k; };
  auto Y = [&](double k) { return r.y + r.h * k; };
  floorShadow(cv, r.centerX() + 4, r.bottom() - 2, r.w * 1.05, 14, 250, .3);
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .52, 5);
  const Shape sack = svgPath("M" + pt(X(.03), Y(.84)) + " C" + pt(X(-.03), Y(.58)) + " " + pt(X(.06), Y(.3)) + " " +
                             pt(X(.22), Y(.14)) + " C" + pt(X(.32), Y(.08)) + " " + pt(X(.42), Y(.26)) + " " + pt(X(.54), Y(.24)) +
                             " C" + pt(X(.62), Y(.2)) + " " + pt(X(.66), Y(.02)) + " " + pt(X(.8), Y(.04)) + " C" +
                             pt(X(.96), Y(.08)) + " " + pt(X(1.04), Y(.42)) + " " + pt(X(.99), Y(.8)) + " C" +
                             pt(X(.96), Y(.98)) + " " + pt(X(.72), Y(1.01)) + " " + pt(X(.5), Y(1)) + " C" + pt(X(.26), Y(1.01)) +
                             " " + pt(X(.06), Y(.98)) + " " + pt(X(.03), Y(.84)) + " Z");
  castShadow(cv, 2, 3, 5, .4, [&] { fabric(cv, sack, cloth, 2.4); });
  cv.clip(sack, [&] {
    // Round: lit from the upper left, the shade gathering under the bulge where it meets the boards.
    cv.fill(roundRect({r.x - 4, r.y - 4, r.w + 8, r.h + 8}),
            Paint::radial({X(.34), Y(.3)}, r.w * .75, {{0, kHighlight.alpha(.2)}, {.55, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
    cv.fill(roundRect({r.x - 4, Y(.72), r.w + 8, r.h * .32}),
            Paint::vertical({r.x, Y(.72), r.w, r.h * .3}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.42)}}));
    // The seat: a dip pressed into the top, in shade at its near side, its far rim caught by the light.
    const Point dip{X(.44), Y(.36)};
    // The corduroy's wales curving round the sack's form.
    for (double k = .06; k < 1; k += .055) {
      const double x = X(k);
      cv.stroke(svgPath("M" + pt(x, Y(.05)) + " Q" + pt(x + (k - .5) * r.w * .5, Y(.55)) + " " + pt(x + (k - .5) * r.w * .2, Y(1))),
                darken(cloth, .22).alpha(.22), .5);
    }
    const Shape hollow = ellipse(dip.x, dip.y + 2, r.w * .24, r.h * .16);
    cv.clip(hollow, [&] {
      // The far wall of the seat in shade, its floor falling lighter towards the near lip.
      cv.fill(roundRect({dip.x - r.w * .24, dip.y - r.h * .14, r.w * .48, r.h * .32}),
              Paint::vertical({0, dip.y - r.h * .11, 1, r.h * .28}, {{0, kPlum.alpha(.75)}, {.6, darken(cloth, .2).alpha(.35)}, {1, lighten(cloth, .1).alpha(.2)}}));
    });
    softShape(cv, hollow, kPlum.alpha(.2), 3);
    cv.stroke(svgPath("M" + pt(dip.x - r.w * .18, dip.y + r.h * .1) + " Q" + pt(dip.x, dip.y + r.h * .2) + " " +
                      pt(dip.x + r.w * .2, dip.y + r.h * .08)),
              lighten(cloth, .3).alpha(.45), 1.6);
    cv.stroke(svgPath("M" + pt(dip.x - r.w * .2, dip.y - 1) + " Q" + pt(dip.x, dip.y - r.h * .14) + " " + pt(dip.x + r.w * .22, dip.y - 3)),
              lighten(cloth, .32).alpha(.6), 1.4);
    for (const auto& [dx, dy] : {std::pair{-.16, .1}, std::pair{.04, .14}, std::pair{.18, .08}}) {
      const double xa = dip.x + dx * r.w, ya = dip.y + dy * r.h;
      cv.stroke(svgPath("M" + pt(xa, ya) + " Q" + pt(xa + dx * 20, ya + 6) + " " + pt(xa + dx * 36, ya + 12)),
                darken(cloth, .34).alpha(.55), 1.1);
    }
    // The panel seams, stitched, running from the cap over the round of the sack down to its foot.
    const Point cap{X(.78), Y(.12)};
    for (double foot : {.1, .42, .74, 1.02}) {
      const double bend = (foot - .78) * .5;
      const std::string seam = "M" + pt(cap.x, cap.y) + " Q" + pt(X(foot + bend), Y(.5)) + " " + pt(X(foot), Y(.98));
      cv.stroke(svgPath(seam), darken(cloth, .32).alpha(.65), 1.1);
      cv.at(.9, .4, 0, 1, [&] { cv.stroke(svgPath(seam), lighten(cloth, .24).alpha(.35), .6); });
    }
    shade(cv, ellipse(cap.x, cap.y, 4.5, 2.6), darken(cloth, .1), {.bevel = .6});
    // The piped seam round its foot where the base panel joins, the weight bulging over it.
    cv.stroke(svgPath("M" + pt(X(.03), Y(.88)) + " Q" + pt(X(.5), Y(.98)) + " " + pt(X(1), Y(.84))), darken(cloth, .4), 1.6);
  });
  // The sheen on the lit shoulder and on the front roll.
  softShape(cv, ellipse(X(.24), Y(.32), r.w * .1, r.h * .08), kHighlight.alpha(.3), 4);
  softShape(cv, ellipse(X(.78), Y(.2), r.w * .08, r.h * .06), kHighlight.alpha(.26), 4);
  softShape(cv, ellipse(X(.3), Y(.62), r.w * .12, r.h * .08), kHighlight.alpha(.14), 5);
}

// A round paper lantern hanging by the door, lit.
void paperLantern(Canvas& cv, Point c, double r) {
  cv.stroke(segment(c.x, 40, c.x, c.y - r), Color::hex(0x5a4a44), .8);
  shade(cv, ellipse(c.x, c.y, r, r * .92), Color::hex(0xfbeccc), {.bevel = .8});
  for (double k : {-.5, 0.0, .5}) cv.stroke(ellipse(c.x, c.y + k * r * .8, r * std::sqrt(1 - k * k * .64), 1), Color::hex(0xd8c0a0, .6), .5);
  glow(cv, ellipse(c.x, c.y, r * .9));
}

// A wall shelf with a tin rocket and a potted cactus.
void rocketShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .4, [&] { wood(cv, roundRect({r.x, r.bottom() - 5, r.w, 5}, 1), r, t.timber, Grain::Across, .8); });
  const double base = r.bottom() - 5;
  const double rx = r.x + r.w * .3;
  castShadow(cv, 1, 2, 2, .4, [&] {
    shade(cv, svgPath("M" + std::to_string(rx) + " " + std::to_string(base - 34) + " Q" + std::to_string(rx + 7) + " " +
                      std::to_string(base - 22) + " " + std::to_string(rx + 6) + " " + std::to_string(base - 4) +
                      " L" + std::to_string(rx - 6) + " " + std::to_string(base - 4) + " Q" + std::to_string(rx - 7) +
                      " " + std::to_string(base - 22) + " " + std::to_string(rx) + " " + std::to_string(base - 34) + " Z"),
          Color::hex(0xe8e4dc), {.bevel = .8, .gloss = .7});
    shade(cv, polygon({{rx - 6, base - 12}, {rx - 11, base}, {rx - 5, base - 3}}), kCarRed, {.bevel = .4});
    shade(cv, polygon({{rx + 6, base - 12}, {rx + 11, base}, {rx + 5, base - 3}}), kCarRed, {.bevel = .4});
  });
  cv.fill(ellipse(rx, base - 20, 2.4), Color::hex(0x5a9ac0));
  const double px = r.x + r.w * .74;
  shade(cv, roundRect({px - 6, base - 10, 12, 10}, 1), Color::hex(0xc07050), {.bevel = .5});
  shade(cv, roundRect({px - 3.5, base - 24, 7, 15}, 3.5), Color::hex(0x5a8a4a), {.bevel = .6});
}

// A tall sash window on a rainy morning: the wet slate roofs of the terrace opposite and their chimney stacks under
// a pale grey sky, rain running down the glass.
void rainyRoofs(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x9eaabc)}, {.7, Color::hex(0xd4d8de)}, {1, Color::hex(0xc4c8d0)}}));
  // Two rows of houses over the street, the far one paler in the rain: a slate roof each, its ridge and gutter,
  // the wet front below it with a few windows, and a chimney stack rising out of the slope with its pots.
  struct Row {
    double eave, ridge;
    Color slate, front;
    double chimney;
  };
  for (const Row& row : {Row{r.y + r.h * .44, r.y + r.h * .26, Color::hex(0x7a8494), Color::hex(0xb4aaa6), .36},
                         Row{r.y + r.h * .78, r.y + r.h * .56, Color::hex(0x556072), Color::hex(0x9a7c70), .84}}) {
    cv.fill(polygon({{r.x - 2, row.eave}, {r.x + r.w * .18, row.ridge}, {r.x + r.w * .52, row.ridge}, {r.x + r.w * .7, row.eave},
                     {r.x + r.w * .78, row.ridge + 4}, {r.right() + 2, row.ridge + 4}, {r.right() + 2, r.bottom()},
                     {r.x - 2, r.bottom()}}),
            row.slate);
    for (double y = row.ridge + 4; y < row.eave; y += 4)
      cv.stroke(segment(r.x, y, r.right(), y), darken(row.slate, .2).alpha(.35), .5);
    cv.stroke(segment(r.x + r.w * .18, row.ridge, r.x + r.w * .52, row.ridge), lighten(row.slate, .25), 1.2);
    cv.stroke(segment(r.x + r.w * .78, row.ridge + 4, r.right() + 2, row.ridge + 4), lighten(row.slate, .25), 1.2);
    const Rect front{r.x - 2, row.eave, r.w + 4, r.bottom() - row.eave};
    cv.fill(roundRect(front), Paint::vertical(front, {{0, darken(row.front, .12)}, {1, row.front}}));
    cv.stroke(segment(r.x - 2, row.eave + .8, r.right() + 2, row.eave + .8), darken(row.slate, .35), 1.6);
    for (double wx = r.x + 8; wx < r.right() - 6; wx += 22)
      cv.fill(roundRect({wx, row.eave + 5, 7, 9}, .6), wx > r.x + r.w * .5 && wx < r.x + r.w * .7
                                                          ? Color::hex(0xf0d8a0, .8)
                                                          : darken(row.slate, .1));
    // The stack stands on the ridge, small with the distance and paler in the far row's rain: its front, its side
    // in shade, the lead flashing where it meets the slates and the shadow it drops on them.
    const bool far = row.chimney < .5;
    const double k = far ? .62 : .86, cx = r.x + r.w * row.chimney, ridge = row.ridge + (far ? 0 : 4);
    const Color air = Color::hex(0xb8c0cc);
    auto hazed = [&](Color c) { return mix(c, air, far ? .4 : .15); };
    const double top = ridge - 13 * k, foot = ridge + 4 * k;
    cv.fill(polygon({{cx + 3 * k, foot - 1}, {cx + 12 * k, foot + 1}, {cx + 12 * k, foot + 4 * k}, {cx + 3 * k, foot + 4 * k}}),
            darken(row.slate, .35).alpha(.55));
    cv.fill(roundRect({cx - 5 * k, top, 8 * k, foot - top}), hazed(Color::hex(0xa86a52)));
    cv.fill(roundRect({cx + 3 * k, top, 3 * k, foot - top}), hazed(Color::hex(0x6e4434)));
    for (double yy = top + 3 * k; yy < foot - 1; yy += 3 * k)
      cv.stroke(segment(cx - 5 * k, yy, cx + 3 * k, yy), hazed(Color::hex(0x7a4a3a)).alpha(.5), .4);
    cv.fill(polygon({{cx - 6 * k, foot}, {cx + 6.5 * k, foot}, {cx + 7.5 * k, foot + 2 * k}, {cx - 7 * k, foot + 2 * k}}),
            hazed(Color::hex(0x6a7480)));
    cv.fill(roundRect({cx - 6 * k, top - 2.4 * k, 12.5 * k, 2.4 * k}, .5), hazed(Color::hex(0xc8b8a8)));
    for (double dx : {-2.6, 2.0}) {
      cv.fill(roundRect({cx + dx * k - 1.5 * k, top - 6.4 * k, 3 * k, 4 * k}, .5), hazed(Color::hex(0xc07a58)));
      cv.fill(roundRect({cx + dx * k + .4 * k, top - 6.4 * k, 1.1 * k, 4 * k}), hazed(Color::hex(0x8a5440)));
    }
  }
  Rng rng(2202);
  for (int i = 0; i < 70; i++) {
    const double x = r.x + rng.uniform(2, r.w - 2), y = r.y + rng.uniform(0, r.h - 10), len = rng.uniform(4, 12);
    cv.stroke(segment(x, y, x - 1, y + len), Color::hex(0xf0f4f8, .45), .5);
  }
  for (int i = 0; i < 16; i++) {
    const double x = r.x + rng.uniform(4, r.w - 4), y = r.y + rng.uniform(4, r.h - 6);
    cv.fill(ellipse(x, y, 1.1, 1.5), Color::hex(0xf6fafc, .55));
  }
}

void sashWindow(Canvas& cv, Rect r) {
  const Color frame = Color::hex(0xf2ece0);
  castShadow(cv, 2, 3, 5, .4, [&] { shade(cv, roundRect(r.inset(-7), 2), frame, {.bevel = 1.4}); });
  rainyRoofs(cv, r);
  shade(cv, roundRect({r.x, r.y + r.h / 2 - 3, r.w, 6}), frame, {.bevel = .8});
  for (int i = 1; i < 2; i++) shade(cv, roundRect({r.x + r.w * i / 2 - 2, r.y, 4, r.h}), frame, {.bevel = .6});
  innerShadow(cv, roundRect(r), 3, 4, .45);
  shade(cv, roundRect({r.x - 12, r.bottom() + 6, r.w + 24, 7}, 2), frame, {.bevel = 1.2});
  shadeBelow(cv, {r.x - 12, r.bottom() + 13, r.w + 24, 8}, .35);
}

// Curtains in blue gingham drawn back on a white pole.
void ginghamCurtains(Canvas& cv, Rect r) {
  // The pole on two brackets screwed to the paper, a turned knob at each end, its shadow on the wall below it.
  const Color pole = Color::hex(0xf2ece0);
  softShape(cv, roundRect({r.x - 6, r.y + 3, r.w + 12, 3}, 1.5), kPlum.alpha(.28), 2.5);
  for (double x : {r.x + 4, r.right() - 4}) {
    shade(cv, roundRect({x - 2.5, r.y - 4, 5, 9}, 1.5), darken(pole, .08), {.bevel = .6});
    stud(cv, x, r.y - 1.5, 1, darken(kBrass, .15));
  }
  tube(cv, segment(r.x - 6, r.y, r.right() + 6, r.y), pole, 3.4);
  for (double x : {r.x - 8, r.right() + 8}) shade(cv, ellipse(x, r.y, 3.4), pole, {.bevel = .8, .gloss = .5});
  for (int side = 0; side < 2; side++) {
    const Rect c{side == 0 ? r.x : r.right() - r.w * .17, r.y + 2, r.w * .17, r.h};
    const Shape drape = polygon({{c.x, c.y}, {c.right(), c.y}, {c.right() + (side == 0 ? 6 : -2), c.bottom()},
                                 {c.x - (side == 0 ? 2 : 6), c.bottom()}});
    castShadow(cv, 2, 3, 4, .4, [&] { fabric(cv, drape, Color::hex(0xb8cce0), 1.6); });
    cv.clip(drape, [&] {
      for (double x = c.x - 6; x < c.right() + 6; x += 6) cv.fill(roundRect({x, c.y, 3, c.h}), t.accent.alpha(.22));
      for (double y = c.y; y < c.bottom(); y += 6) cv.fill(roundRect({c.x - 6, y, c.w + 12, 3}), t.accent.alpha(.18));
    });
  }
}

// A little round-legged table in white paint.
void littleTable(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 4);
  castShadow(cv, 3, 3, 4, .45, [&] {
    for (double x : {r.x + 8, r.right() - 12}) tube(cv, segment(x + 2, r.y + 4, x + 2, r.bottom()), Color::hex(0xe6ddd0), 4);
    shade(cv, roundRect({r.x, r.y, r.w, 7}, 2), Color::hex(0xf0e8dc), {.bevel = 1});
  });
}

// A child's bed along the wall: one bedstead of painted cherry wood, a tall arched headboard and a lower footboard
// joined by the side rail, one ticked mattress running between them, a plump pillow at the head with a bear against
// it, and a blue duvet spread from the pillow to the foot, draping over the side in soft folds to a hem whose shadow
// lies on the rail.
void teddy(Canvas& cv, Point b);

namespace {

std::string pt2(double x, double y) { return std::to_string(x) + " " + std::to_string(y); }

// An end board of the bed between its two posts: an arched panel from `capY` down to the rail, seen square on.
void bedEnd(Canvas& cv, Rect r, double x, double w, double capY, double rail, Color paint) {
  const double arch = capY - 10;
  const Shape board = svgPath("M" + pt2(x + 4, rail + 12) + " L" + pt2(x + 4, capY + 4) + " Q" + pt2(x + w / 2, arch) + " " +
                              pt2(x + w - 4, capY + 4) + " L" + pt2(x + w - 4, rail + 12) + " Z");
  wood(cv, board, r, paint, Grain::Along, 1.4);
  shade(cv, roundRect({x + 10, capY + 6, w - 20, rail - capY - 4}, 6), darken(paint, .12), {.bevel = -1});
  cv.stroke(svgPath("M" + pt2(x + 6, capY + 4) + " Q" + pt2(x + w / 2, arch + 2.4) + " " + pt2(x + w - 6, capY + 4)),
            lighten(paint, .3).alpha(.7), 1.2);
  for (double px : {x, x + w - 7}) {
    wood(cv, roundRect({px, capY, 7, r.bottom() - capY}, 2), r, lighten(paint, .04), Grain::Along, 1.2);
    cv.fill(roundRect({px + 5, capY + 2, 2, r.bottom() - capY - 2}, 1), darken(paint, .3).alpha(.6));
    shade(cv, ellipse(px + 3.5, capY - 2, 5, 4.4), lighten(paint, .08), {.bevel = 1, .gloss = .5});
  }
}

}  // namespace

void childBed(Canvas& cv, Rect r) {
  const Color paint = Color::hex(0xa8553c);
  const Color ticking = Color::hex(0xf2e8d6);
  const Color cover = Color::hex(0x4a72a8);
  const double top = r.y + r.h * .5;  // the mattress's top
  const double rail = top + 28;       // the side rail's top
  const double headR = r.x + 51, footL = r.right() - 46;
  // The dark under the bed and its shadow along the rug, away from the bedside lamp.
  floorShadow(cv, r.centerX(), r.bottom(), r.w * .96, 26, 382, .42);
  cv.fill(roundRect({r.x + 14, rail + 10, r.w - 30, r.bottom() - rail - 12}, 3),
          Paint::vertical({r.x, rail + 10, r.w, r.bottom() - rail - 10}, {{0, kPlum.alpha(.7)}, {1, kPlum.alpha(.35)}}));
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 6);
  castShadow(cv, 4, 5, 8, .5, [&] {
    // The frame: the headboard, the footboard lower, the rail joining them, a leg under its middle.
    bedEnd(cv, r, r.x, headR - r.x, r.y + 10, rail, paint);
    bedEnd(cv, r, footL, r.right() - footL, top - 16, rail, paint);
    wood(cv, roundRect({headR - 4, rail, footL - headR + 8, 12}, 2), r, paint, Grain::Across, 1.2);
    cv.fill(roundRect({headR - 4, rail, footL - headR + 8, 2.4}, 1), lighten(paint, .2).alpha(.8));
    wood(cv, roundRect({r.centerX() - 4, rail + 10, 8, r.bottom() - rail - 10}, 2), r, darken(paint, .08), Grain::Along, .8);
    // One mattress from board to board: its top seen a little from above, its ticked side under a piped seam.
    const Rect side{headR, top + 2, footL - headR, rail - top};
    fabric(cv, roundRect({headR, top - 5, side.w, 10}, 4), lighten(ticking, .04), 1);
    fabric(cv, roundRect(side, 4), darken(ticking, .08), 1.2);
    cv.clip(roundRect(side, 4), [&] {
      for (double x = side.x + 3; x < side.right(); x += 7)
        cv.fill(roundRect({x, side.y, 2, side.h}), Color::hex(0x7a94b4).alpha(.45));
      cv.fill(roundRect({side.x, side.bottom() - 6, side.w, 6}), kPlum.alpha(.2));
    });
    tube(cv, segment(side.x + 2, side.y + 1, side.right() - 2, side.y + 1), darken(ticking, .18), 1.6);
    // The pillow at the head, plump: shaded towards its lower edge, a dent where the head lies.
    const double px = headR + 2;
    const Shape pillow = svgPath("M" + pt2(px + 2, top) + " Q" + pt2(px - 2, top - 22) + " " + pt2(px + 12, top - 24) + " Q" +
                                 pt2(px + 32, top - 20) + " " + pt2(px + 52, top - 25) + " Q" + pt2(px + 64, top - 20) +
                                 " " + pt2(px + 60, top + 1) + " Q" + pt2(px + 32, top + 5) + " " + pt2(px + 2, top) + " Z");
    fabric(cv, pillow, Color::hex(0xfbf5ea), 2.2);
    cv.clip(pillow, [&] {
      cv.fill(ellipse(px + 30, top + 3, 34, 9), kPlum.alpha(.16));
      cv.fill(ellipse(px + 20, top - 18, 16, 4), kHighlight.alpha(.5));
    });
    cv.stroke(svgPath("M" + pt2(px + 16, top - 10) + " Q" + pt2(px + 30, top - 4) + " " + pt2(px + 44, top - 11)),
              darken(Color::hex(0xfbf5ea), .22).alpha(.7), 1);
  });
  // The duvet: its top lying over the mattress from the pillow to the foot, then falling over the side past the
  // mattress to a hem that swings in soft folds, its head turned back to show the cream lining.
  const double x0 = headR + 52, x1 = footL + 2, hemY = rail + 6;
  std::string hem;
  const int waves = 6;
  for (int k = 0; k < waves; ++k) {
    const double a = x1 - k * (x1 - x0 + 6) / waves, b = a - (x1 - x0 + 6) / waves;
    hem += " Q" + pt2((a + b) / 2, hemY + (k % 2 ? 7 : 3)) + " " + pt2(b, hemY + (k % 2 ? .5 : -1));
  }
  const Shape duvet = svgPath("M" + pt2(x0 + 4, top - 9) + " Q" + pt2(x0 + (x1 - x0) * .4, top - 14) + " " + pt2(x1, top - 9) +
                              " Q" + pt2(x1 + 3, top - 2) + " " + pt2(x1 + 1, top + 6) + " L" + pt2(x1, hemY) + hem +
                              " Q" + pt2(x0 - 4, top + 10) + " " + pt2(x0 + 4, top - 9) + " Z");
  shadeBelow(cv, {x0 - 6, hemY + 1, x1 - x0 + 8, 6}, .35);  // the hem's shadow on the rail
  castShadow(cv, 2, 3, 4, .4, [&] { fabric(cv, duvet, cover, 2); });
  cv.clip(duvet, [&] {
    Rng rng(2231);
    for (double y = top - 6; y < hemY + 4; y += 8)
      for (double x = x0 + rng.uniform(0, 6); x < x1; x += 12) cv.fill(ellipse(x, y, 1.3, y < top ? .8 : 1.3), Color::hex(0xf4e6c0).alpha(.75));
    // The top plane lit, the edge where it turns over the mattress caught, the fall deepening to the hem.
    cv.fill(roundRect({x0 - 8, top - 12, x1 - x0 + 16, 12}), kHighlight.alpha(.18));
    cv.fill(roundRect({x0 - 8, top - 1, x1 - x0 + 16, 2.2}), kHighlight.alpha(.22));
    cv.fill(roundRect({x0 - 8, top + 2, x1 - x0 + 16, hemY - top + 8}),
            Paint::vertical({0, top + 2, 1, hemY - top + 6}, {{0, kPlum.alpha(.06)}, {1, kPlum.alpha(.34)}}));
    // The fall rounds into soft folds over the hem's swings: each lit on its left, in shade on its right, widening
    // from the mattress's edge down to the hem.
    const double step = (x1 - x0 + 6) / waves;
    for (int k = 0; k < waves; ++k) {
      const double b = x1 - (k + 1) * step;
      const Shape band = polygon({{b + step * .2, top + 1}, {b + step * .8, top + 1}, {b + step + 1, hemY + 8}, {b - 1, hemY + 8}});
      cv.fill(band, Paint::linear({b, 0}, {b + step, 0}, {{0, kHighlight.alpha(.16)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
    }
    for (int k = 1; k < waves; k += 2) {
      const double x = x1 - (k + .5) * step;
      const Shape fold = svgPath("M" + pt2(x + 2, top + 1) + " Q" + pt2(x + 4, top + 14) + " " + pt2(x, hemY + 6));
      cv.stroke(fold, darken(cover, .4).alpha(.4), 1.6);
    }
    // A soft ruck on the top where a knee has been.
    softShape(cv, ellipse(x0 + (x1 - x0) * .62, top - 6, 14, 2.4), kPlum.alpha(.16), 2);
  });
  // The head turned back: the cream lining folded over, lit on its roll.
  const Shape lining = svgPath("M" + pt2(x0 + 4, top - 9) + " Q" + pt2(x0 + 12, top - 10) + " " + pt2(x0 + 14, top - 4) +
                               " Q" + pt2(x0 + 10, top + 12) + " " + pt2(x0 + 4, hemY + 2) + " Q" + pt2(x0 - 2, hemY) + " " +
                               pt2(x0 - 4, hemY - 2) + " Q" + pt2(x0 - 2, top + 8) + " " + pt2(x0 + 4, top - 9) + " Z");
  fabric(cv, lining, Color::hex(0xe8e0cc), 1.2);
  cv.stroke(svgPath("M" + pt2(x0 + 13, top - 4) + " Q" + pt2(x0 + 9, top + 12) + " " + pt2(x0 + 4, hemY + 1)),
            kPlum.alpha(.3), 1.2);
  teddy(cv, {headR + 14, top - 30});
}

// A plush bear sitting up against the pillow: its legs out before it with felt pads on the soles, arms resting at
// its sides, a round tummy, the muzzle in a paler plush with a stitched nose and mouth, the fur lit from the left.
void teddy(Canvas& cv, Point b) {
  const Color fur = Color::hex(0xb07a4c), pad = Color::hex(0xe8cca4), stitch = Color::hex(0x3a2430);
  auto furred = [&](const Shape& s, Rect box, double bevel) {
    shade(cv, s, fur, {.bevel = bevel});
    cv.clip(s, [&] {
      cv.fill(roundRect(box), Paint::linear({box.x, box.y}, {box.right(), box.bottom()},
                                            {{0, kHighlight.alpha(.2)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
    });
  };
  contactShadow(cv, b.x + 2, b.y + 23, 14, 2.4);
  castShadow(cv, 1.5, 2, 3, .4, [&] {
    // The far arm behind the body, then the body sat back, its legs out towards us, each with its felt sole.
    furred(ellipse(b.x + 8, b.y + 12, 3.4, 6), {b.x + 4, b.y + 6, 8, 12}, .5);
    furred(ellipse(b.x, b.y + 13, 9, 10), {b.x - 9, b.y + 3, 18, 20}, .8);
    for (double dx : {-5.5, 5.5}) {
      furred(ellipse(b.x + dx, b.y + 21, 4.6, 3.6), {b.x + dx - 5, b.y + 17, 10, 8}, .6);
      shade(cv, ellipse(b.x + dx * 1.1, b.y + 22, 2.6, 2.2), pad, {.bevel = .4});
    }
    furred(ellipse(b.x - 8, b.y + 12, 3.4, 6), {b.x - 12, b.y + 6, 8, 12}, .5);
    // The head with its round ears, each with a pale inner.
    for (double dx : {-5.5, 5.5}) {
      furred(ellipse(b.x + dx, b.y - 6, 2.8), {b.x + dx - 3, b.y - 9, 6, 6}, .5);
      cv.fill(ellipse(b.x + dx, b.y - 5.6, 1.4), pad.alpha(.8));
    }
    furred(ellipse(b.x, b.y, 7), {b.x - 7, b.y - 7, 14, 14}, .8);
  });
  cv.fill(ellipse(b.x, b.y + 14, 5, 5.6), pad.alpha(.55));  // the tummy's paler plush
  shade(cv, ellipse(b.x, b.y + 2.4, 3.4, 2.6), pad, {.bevel = .4});
  // The stitched nose, the thread run down to the mouth, and bright button eyes.
  cv.fill(polygon({{b.x - 1.5, b.y + 1.2}, {b.x + 1.5, b.y + 1.2}, {b.x, b.y + 2.6}}), stitch);
  cv.stroke(svgPath("M" + std::to_string(b.x) + " " + std::to_string(b.y + 2.6) + " L" + std::to_string(b.x) + " " +
                    std::to_string(b.y + 3.6) + " M" + std::to_string(b.x - 1.4) + " " + std::to_string(b.y + 4) + " Q" +
                    std::to_string(b.x) + " " + std::to_string(b.y + 4.6) + " " + std::to_string(b.x + 1.4) + " " +
                    std::to_string(b.y + 4)),
            stitch, .4);
  for (double dx : {-2.6, 2.6}) {
    cv.fill(ellipse(b.x + dx, b.y - 1.8, .9), stitch);
    cv.fill(ellipse(b.x + dx - .3, b.y - 2.1, .3), kHighlight.alpha(.8));
  }
}

// A bedside table on splayed legs, a shelf of picture books under its top and a night-light glowing on it.
void bedsideTable(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 4);
  castShadow(cv, 3, 3, 4, .45, [&] {
    for (double k : {0.0, 1.0})
      tube(cv, segment(r.x + 8 + k * (r.w - 16), r.y + 4, r.x + 4 + k * (r.w - 8), r.bottom()), t.timber, 3.4);
    wood(cv, roundRect({r.x + 6, r.y + r.h * .55, r.w - 12, 4}, 1), r, t.timber, Grain::Across, .8);
    wood(cv, roundRect({r.x, r.y, r.w, 7}, 2), r, lighten(t.timber, .06), Grain::Across, 1);
    wood(cv, polygon({{r.x, r.y + 1}, {r.right(), r.y + 1}, {r.right() - 4, r.y - 4}, {r.x + 4, r.y - 4}}), r,
         lighten(t.timber, .2), Grain::Across, .8);
  });
  // Picture books lying flat on the shelf.
  const double shelf = r.y + r.h * .55;
  shade(cv, roundRect({r.x + 12, shelf - 5, 30, 5}, 1), Color::hex(0x5a8ab0), {.bevel = .4});
  shade(cv, roundRect({r.x + 14, shelf - 9, 26, 4}, 1), Color::hex(0xd8b860), {.bevel = .4});
  const Point n{r.x + r.w * .66, r.y - 8};
  shade(cv, ellipse(n.x, n.y, 8, 8), Color::hex(0xfbe4a8), {.bevel = .6});
  glow(cv, ellipse(n.x, n.y, 8, 8));
  shade(cv, roundRect({n.x - 6, n.y + 6, 12, 3}, 1), Color::hex(0x34507a), {.bevel = .4});
}

// A pair of red wellingtons by the door, still wet from the walk to school.
void wellies(Canvas& cv, double x, double y) {
  const Color rubber = Color::hex(0xc8423a), sole = Color::hex(0x3a2a2c);
  auto pt = [](double px, double py) { return std::to_string(px) + " " + std::to_string(py); };
  // The far boot a step behind the near one, each a shaft with its open top, a heel and a treaded sole.
  for (double dx : {13.0, 0.0}) {
    const double bx = x + dx, by = y - (dx > 0 ? 2 : 0);
    const Color c = dx > 0 ? darken(rubber, .14) : rubber;
    contactShadow(cv, bx + 7, by, 9, 2.2);
    castShadow(cv, 1, 2, 2, .4, [&] {
      // The shaft flaring a little to its top, the ankle and the rounded toe.
      shade(cv, svgPath("M" + pt(bx - .6, by - 31) + " L" + pt(bx + 9.6, by - 31) + " L" + pt(bx + 9, by - 10) + " Q" +
                        pt(bx + 10, by - 6.5) + " " + pt(bx + 13, by - 6) + " Q" + pt(bx + 15.4, by - 5.4) + " " +
                        pt(bx + 15.4, by - 2.6) + " L" + pt(bx, by - 2.6) + " Z"),
            c, {.bevel = .8, .gloss = .7});
      // The sole and its heel, the tread cut into the sole's edge.
      shade(cv, roundRect({bx - .4, by - 3, 16.2, 3}, 1), sole, {.bevel = .5});
      shade(cv, roundRect({bx - .6, by - 3.4, 5.4, 3.6}, .8), sole, {.bevel = .5});
    });
    for (double tx = bx + 6; tx < bx + 15; tx += 2) cv.stroke(segment(tx, by - 1.6, tx, by), Color::hex(0x1e1618), .4);
    // The open top: the rim rolled over and the dark inside of the shaft.
    shade(cv, ellipse(bx + 4.5, by - 31, 5.4, 1.7), lighten(c, .1), {.bevel = .4});
    cv.fill(ellipse(bx + 4.6, by - 30.8, 4.2, 1.1), Color::hex(0x2a1a1c));
    // The rubber's shine running down the shaft, and a moulded band round the ankle.
    cv.fill(roundRect({bx + 1.6, by - 28, 1.4, 16}, .7), kHighlight.alpha(.55));
    cv.fill(ellipse(bx + 12, by - 5.2, 1.8, .7), kHighlight.alpha(.5));
    cv.stroke(segment(bx, by - 8, bx + 9.2, by - 8.4), darken(c, .3).alpha(.6), .6);
  }
  cv.fill(ellipse(x + 12, y + 2, 16, 2.4), Color::hex(0x9ab0c0, .35));
}

// A paper kite pinned to the wall, its tail of bows swinging down.
void paperKite(Canvas& cv, Rect r) {
  const Point top{r.centerX(), r.y}, left{r.x, r.y + r.h * .42}, right{r.right(), r.y + r.h * .36},
      foot{r.centerX() + 4, r.y + r.h * .9};
  castShadow(cv, 2, 3, 4, .4, [&] {
    shade(cv, polygon({top, right, foot, left}), Color::hex(0xe8e0d0), {.bevel = .8});
    shade(cv, polygon({top, right, {r.centerX() + 1, r.y + r.h * .4}}), kCarRed, {.bevel = .4});
    shade(cv, polygon({left, foot, {r.centerX() + 1, r.y + r.h * .4}}), kCarRed, {.bevel = .4});
  });
  cv.stroke(segment(top.x, top.y, foot.x, foot.y), darken(t.timber, .2), .7);
  cv.stroke(segment(left.x, left.y, right.x, right.y), darken(t.timber, .2), .7);
  cv.fill(ellipse(top.x, top.y + 1, 1.6), kBrass);
}

// The kite's line, sagging from its foot to the headboard's knob and wound round it a few turns.
void kiteLine(Canvas& cv, Point from, Point knob) {
  const Color line = Color::hex(0x5a4a44);
  castShadow(cv, 1.5, 2.5, 2, .3, [&] {
    cv.stroke(svgPath("M" + std::to_string(from.x) + " " + std::to_string(from.y) + " Q" +
                      std::to_string((from.x + knob.x) / 2) + " " + std::to_string(std::max(from.y, knob.y) + 34) + " " +
                      std::to_string(knob.x + 3) + " " + std::to_string(knob.y + 2)),
              line, .8);
  });
  for (int k = 0; k < 3; ++k)
    cv.stroke(svgPath("M" + std::to_string(knob.x - 4.4) + " " + std::to_string(knob.y + 2.6 - k * 1.4) + " Q" +
                      std::to_string(knob.x) + " " + std::to_string(knob.y + 4.6 - k * 1.4) + " " +
                      std::to_string(knob.x + 4.4) + " " + std::to_string(knob.y + 2.2 - k * 1.4)),
              line, .7);
}

// A short wall shelf with a globe on its stand and a tin of crayons.
void globeShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .4, [&] { wood(cv, roundRect({r.x, r.bottom() - 5, r.w, 5}, 1), r, t.timber, Grain::Across, .8); });
  const double base = r.bottom() - 5;
  const Point g{r.x + r.w * .34, base - 22};
  castShadow(cv, 1, 2, 3, .4, [&] {
    shade(cv, roundRect({g.x - 8, base - 4, 16, 4}, 1.5), kBrass, {.bevel = .5});
    tube(cv, segment(g.x, base - 4, g.x, g.y + 12), kBrass, 1.6);
    shade(cv, ellipse(g.x, g.y, 14), Color::hex(0x5a98c8), {.bevel = 1, .gloss = .6});
  });
  cv.clip(ellipse(g.x, g.y, 14), [&] {
    cv.fill(ellipse(g.x - 5, g.y - 4, 6, 4), Color::hex(0x7ab060));
    cv.fill(ellipse(g.x + 6, g.y + 5, 5, 6), Color::hex(0x7ab060));
  });
  tube(cv, svgPath("M" + std::to_string(g.x - 4) + " " + std::to_string(g.y - 16) + " A16 16 0 0 1 " +
                   std::to_string(g.x + 4) + " " + std::to_string(g.y + 16)),
       kBrass, 1.2);
  const double tx = r.x + r.w * .72;
  shade(cv, roundRect({tx - 8, base - 14, 16, 14}, 1.5), Color::hex(0x3e9a94), {.bevel = .6});
  for (double dx : {-5.0, -1.5, 2.0, 5.5}) cv.fill(roundRect({tx + dx - 1.2, base - 20 + (dx > 0 ? 1.5 : 0), 2.4, 7}, 1), dx < 0 ? kCarRed : Color::hex(0xe8b830));
}

// A small potted fern on the bookcase's end.
void pottedFern(Canvas& cv, Point base) {
  shade(cv, polygon({{base.x - 7, base.y - 12}, {base.x + 7, base.y - 12}, {base.x + 5, base.y}, {base.x - 5, base.y}}),
        Color::hex(0xc07050), {.bevel = .6});
  for (int i = 0; i < 7; i++) {
    const double a = -150 + i * 20.0;
    cv.at(base.x, base.y - 12, a, 1, [&] { shade(cv, leaf(16, 4), Color::hex(0x5a9a4a), {.bevel = .4}); });
  }
}

void wall0(Canvas& cv) {
  rug(cv, t, 120, 380, .1, .55, Color::hex(0x5c7ea4), Color::hex(0xf0e2c4), true);
  lowBookcase(cv, {14, 230, 118, 58});
  pottedFern(cv, {120, 230});
  globeShelf(cv, {54, 112, 90, 40});
  pinboard(cv, {236, 88, 96, 62});
  toyBox(cv, {292, 238, 62, 40});
  desk(cv, {146, 226, 112, 66});
  onWall(cv, paintingNear(), painting);
  onWall(cv, plateLockNear(), plateLock);
  deskLamp(cv, {234, 186, 22, 40});
  deskStool(cv, {214, 254, 40, 44});  // pulled out before the desk, nearer than its legs
  raincoat(cv, {362, 96, 44, 86});
  cv.fill(ellipse(384, 266, 14, 3), Color::hex(0x9ab0c0, .35));  // the coat's drips on the boards
  rockingHorse(cv, {332, 198, 82, 100});  // nearer than the toy box, on the boards
}

void wall1(Canvas& cv) {
  softShape(cv, ellipse(288, 258, 78, 11), kPlum.alpha(.28), 4);  // the round rug's edge shading the boards
  rug(cv, t, 214, 360, .06, .5, Color::hex(0x8fb088), Color::hex(0xf0e2c4), true);
  bedroomDoor(cv, {65, 78, 65, 162});
  heightChart(cv, {150, 114, 28, 118});
  whalePoster(cv, {226, 74, 62, 48});
  onWall(cv, readerNear(), cardReader);
  paperLantern(cv, {196, 92}, 16);
  rocketShelf(cv, {300, 104, 110, 50});
  clothesHorse(cv, {262, 168, 92, 86});  // behind the beanbag, drying the wet things
  beanbag(cv, {236, 214, 98, 66});
  littleChair(cv, {372, 196, 40, 74});
  wellies(cv, 146, 262);
  pullDuck(cv, {330, 270, 36, 28});
}

// Wall 2's sash window, right of the middle so that it hangs clear of the top bar's tab.
constexpr Rect kWindow{256, 86, 100, 102};

void wall2(Canvas& cv) {
  // The window stands right of the middle, its pole well down from the cornice and clear of the clock's tab.
  sashWindow(cv, kWindow);
  ginghamCurtains(cv, {kWindow.x - 20, kWindow.y - 6, kWindow.w + 40, 138});
  rug(cv, RugPattern::Waves, t, 150, 340, .02, .62, Color::hex(0xc07660), Color::hex(0xf2e4c6), false);
  toyShelf(cv, {382, 106, 62, 40});
  floorCushion(cv, {358, 232, 58, 32});
  easel(cv, {44, 132, 58, 120});
  mobile(cv, {96, 43}, 64);
  littleTable(cv, {108, 187, 92, 58});
  onWall(cv, colorBoxNear(), colorBoxOnWall);
  onWall(cv, consoleNear(), consoleShut);
  clothBall(cv, {104, 280}, 15);
}

void wall3(Canvas& cv) {
  ragRug(cv, 60, 330, .2, .78, {Color::hex(0x8eaccc), Color::hex(0xd88a84), Color::hex(0xf0e2c6), Color::hex(0x8fb088)});
  bunting(cv, {150, 70}, {320, 68}, 18, 2203);
  paperKite(cv, {150, 74, 60, 80});
  childBed(cv, {36, 150, 270, 116});
  kiteLine(cv, {184, 146}, {83.5, 158});
  bedsideTable(cv, {336, 200, 70, 48});
  onWall(cv, clockNear(), clockAtStart);
  slippers(cv, {232, 294});
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall: the rainy window (wall 2) or the lamps lit against the grey morning.
constexpr KeyLight kKeys[4] = {{KeySource::Lamp, {250, 200}, .58},
                               {KeySource::Lamp, {196, 92}, .6},
                               {KeySource::Window, {306, 132}, .55},
                               {KeySource::Lamp, {382, 192}, .6}};

}  // namespace

void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  keyLight(cv, kKeys[wall]);
  const std::vector<LightPool> pools[] = {
      {{250, 210, 70, 40, .26}, {252, 211, 20, 15, .55}, {190, 170, 60, 40, .16}, {70, 220, 60, 40, .12},
       {250, 262, 70, 22, .14}},
      {{196, 100, 70, 60, .24}, {100, 170, 50, 70, .14}, {300, 240, 70, 30, .12}, {196, 262, 90, 24, .12}},
      {{306, 140, 110, 84, .22, Color::hex(0xdce8f4)}, {150, 180, 60, 40, .14}, {250, 240, 80, 30, .16},
       {306, 204, 80, 16, .14, Color::hex(0xdce8f4)}},
      {{382, 196, 60, 46, .24}, {382, 194, 22, 17, .4}, {170, 200, 90, 50, .12},
       {380, 262, 56, 18, .14}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // The desk lamp's cone throws a bright oval down on the desk's top.
  if (wall == 0) lightPatch(cv, ellipse(252, 225, 22, 5), kLamplight, .8, 3);
  if (wall == 2) {
    // The grey daylight through the sash lies on the boards in a long cool patch.
    lightPatch(cv, polygon({{252, 248}, {360, 248}, {396, 316}, {222, 316}}), Color::hex(0xd8e4f0), .24, 10);
  }
}

const RoomWalls kRoom{.files = kWalls,
                      .shell = bedroomShell,
                      .walls = kWallPainters,
                      .light = wallLight,
                      .vignette = .55,
                      .subject = {210, 150, .22}};

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,   "door",       "clock",   "colour box",
                                                    "console", "plate lock", "painting"};
constexpr const char* kItemNames[kItemEnd - 1] = {"toy car", "card", "key", "memory card", "wallet"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room22
}  // namespace art
