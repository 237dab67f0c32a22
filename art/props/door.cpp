/*
 * Paints a door into a rectangle: a shadow on the floor, then the frame, the leaf, its fittings
 * and the threshold, each laid over the one before. All but the floor shadow is set out in a
 * design box 70 wide and H + 20 high, which cv.fit maps onto r, so positions follow from H and not
 * from r. The style decides the leaf's boards, its outline and where the hinges sit. The tones of
 * the boards come from the canvas's random stream, so another draw here shifts what is taken from
 * it later.
 */
#include "props/door.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"

namespace art {
namespace {

using namespace palette;

// The strap starts at x = 7, the leaf's left edge, and reaches 31 across it to x = 38. Path and
// studs are relative to that point, with y as their middle line.
void hinge(Canvas& cv, double y) {
  cv.at(7, y, 0, 1, [&] {
    shade(cv, svgPath("M0 -2.6 L20 -1.4 C21 -6 26 -4 31 0 C26 4 21 6 20 1.4 L0 2.6Z"), kIron,
          {.bevel = .8, .gloss = .3});
    for (double x : {4.0, 13.0, 24.0}) stud(cv, x, 0, .9, kSteel);
  });
}

void leafBoards(Canvas& cv, const Theme& t, Rect leafBox, DoorStyle style) {
  if (style == DoorStyle::Arched) {
    for (int i = 0; i < 5; i++) {
      // Each board is a fifth of the leaf, 11.2 of 56. Running from 0 to 150 they overshoot the
      // default leaf's 7 to 137, and rely on door handing them to shade with leafShape to bound
      // them.
      Rect board{leafBox.x + i * leafBox.w / 5, 0, leafBox.w / 5, 150};
      wood(cv, roundRect(board), board, darken(t.cloth, cv.rng().uniform(0, .12)), Grain::Along, .7);
    }
    return;
  }
  if (style == DoorStyle::Ledged) {
    for (int i = 0; i < 5; i++) {
      Rect board{leafBox.x + i * leafBox.w / 5, leafBox.y, leafBox.w / 5, leafBox.h};
      wood(cv, roundRect(board), board, darken(t.cloth, cv.rng().uniform(0, .14)), Grain::Along, .7);
      cv.stroke(segment(board.x, board.y, board.x, board.bottom()), darken(t.cloth, .45).alpha(.7), .8);
    }
    // The ledges across the back of the boards and the brace between them, rising towards the hinges.
    const double l = leafBox.x + 3, r = leafBox.right() - 3, top = leafBox.y + 24, low = leafBox.bottom() - 26;
    // The ledges come after the brace and cover it where they overlap. Their heights are repeated
    // in door for the hinges: with H = 130, top is 31 and low is 111, the 31 and H - 19 used
    // there, so change both together.
    castShadow(cv, .6, 1.4, 1.2, .5, [&] {
      const Color ledge = lighten(t.cloth, .06);
      wood(cv, polygon({{l, low - 4}, {l, low - 12}, {r, top + 8}, {r, top + 16}}), {l, top, r - l, low - top}, ledge,
           Grain::Along, .6);
      for (double y : {top, low}) wood(cv, roundRect({l, y - 5, r - l, 10}, 1), {l, y - 5, r - l, 10}, ledge, Grain::Across, .8);
    });
    return;
  }
  wood(cv, roundRect(leafBox), leafBox, t.cloth, Grain::Along, .7);
  // On the default leaf the rows start at 17 and 78.5, each 49.4 high, and the columns at 12 and
  // 37, each 21 wide: 5 is left at either side and 4 between.
  for (double y : {leafBox.y + 10, leafBox.y + leafBox.h * .55}) {
    for (double x : {leafBox.x + 5, leafBox.centerX() + 2}) {
      Rect p{x, y, leafBox.w / 2 - 7, leafBox.h * .38};
      shade(cv, roundRect(p, 1.5), darken(t.cloth, .1), {.bevel = -1.2});
      shade(cv, roundRect(p.inset(3), 1), t.cloth, {.bevel = 1});
    }
  }
}

}  // namespace

void door(Canvas& cv, const Theme& t, Rect r, DoorLook look) {
  const DrawnHere drawn(cv, "door", r);
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .5, 3);
  // A lower leaf keeps its fittings' size: the knob rises to stay clear of the lower ledge, a panelled door's hinges
  // keep their places on the leaf.
  const double H = look.leafHeight, knob = (H - 130) * .9;
  // Scales a height about the leaf's top edge, y = 7. With H = 100, 58 becomes 46.2 and 114
  // becomes 89.3.
  const auto down = [&](double y) { return 7 + (y - 7) * H / 130; };
  castShadow(cv, 2, 1, 2.2, .4, [&] {
    cv.fit(r, 70, H + 20, [&] {
      bool arched = look.style == DoorStyle::Arched;
      Rect frame{0, 0, 70, H + 7};
      Shape frameShape = arched ? arch(frame, 33) : roundRect(frame, 1);
      wood(cv, frameShape, frame, darken(t.timber, .1), Grain::Along, 1.6);
      Rect leafBox{7, 7, 56, H};
      Shape leafShape = arched ? arch(leafBox, 27) : roundRect(leafBox, .5);
      shade(cv, leafShape, t.cloth, {.bevel = 0}, [&] { leafBoards(cv, t, leafBox, look.style); });
      castShadow(cv, .5, 1.2, .8, .45, [&] {
        // A ledged door hangs its straps along its ledges.
        const bool ledged = look.style == DoorStyle::Ledged;
        hinge(cv, ledged ? 31 : down(58));
        hinge(cv, ledged ? H - 19 : down(114));
        brass(cv, roundRect({50, 73 + knob, 9, 24}, 4.5));
        if (look.knobKeyhole) {
          cv.fill(ellipse(54.5, 89 + knob, 1.6), look.keyholeGlow ? Color::hex(0xfff0b0) : kPlum);
          cv.fill(polygon({{54, 89 + knob}, {55, 89 + knob}, {55.9, 94 + knob}, {53.1, 94 + knob}}),
                  look.keyholeGlow ? Color::hex(0xfff0b0) : kPlum);
        }
        stud(cv, 54.5, 79.5 + knob, 4);
        if (look.porthole) metal(cv, ellipse(35, 33, 14), kBrass, 1.3);
      });
      if (look.keyholeGlow && look.knobKeyhole) {
        // Repeats the outline filled above as the keyhole; the two must change together or the
        // light misses the hole.
        Shape hole = ellipse(54.5, 89 + knob, 1.6) +
                     polygon({{54, 89 + knob}, {55, 89 + knob}, {55.9, 94 + knob}, {53.1, 94 + knob}});
        glow(cv, hole);
        haze(cv, ellipse(54.5, 91 + knob, 9), Color::hex(0xffd070, .55), 4);
      }
      if (look.porthole) {
        // Radius 11 on a brass disc of 14 leaves a ring 3 wide. The hills are centred at 47, below
        // the pane's lower edge at 44, so just their tops show.
        Shape pane = ellipse(35, 33, 11);
        cv.clip(pane, [&] {
          cv.fill(pane, Paint::vertical({0, 22, 1, 22}, {{0, Color::hex(0x9fd8e6)}, {.8, Color::hex(0xfff2c8)}}));
          cv.fill(ellipse(28, 47, 14, 9), Color::hex(0x9cc577));
          cv.fill(ellipse(44, 47, 12, 8), Color::hex(0x72a862));
        });
        glow(cv, pane);
        innerShadow(cv, pane, 1, .8, .5);
        shade(cv, roundRect({34.2, 22, 1.6, 22}), kBrass, {.bevel = .5});
        shade(cv, roundRect({24, 32.2, 22, 1.6}), kBrass, {.bevel = .5});
      }
      innerShadow(cv, leafShape, 2.5, 2, .65);
      if (arched) shade(cv, polygon({{30, 0}, {40, 0}, {38.5, 9}, {31.5, 9}}), lighten(t.timber, .1));
      // Light under the door, and the threshold.
      const double sill = H + 7;
      // The strip ends at sill - .8, where the threshold begins, and the step below ends at sill +
      // 13, the foot of the box.
      cv.fill(roundRect({8, sill - 2.4, 54, 1.6}), Color::hex(0xffe6a0));
      glow(cv, roundRect({8, sill - 2.4, 54, 1.6}));
      shade(cv, polygon({{2, sill - .8}, {68, sill - .8}, {70, sill + 7}, {0, sill + 7}}), Color::hex(0xd9c8ae),
            {.bevel = .6});
      shade(cv, roundRect({0, sill + 6, 70, 7}, 1.5), Color::hex(0xa8957f));
      lightPool(cv, 35, sill + 2, 28, 5, kWarmLight, .4);
    });
  });
}

}  // namespace art
