// The watch room's props, each designed in its own box: the round window, the two locks, the terminal, the door.
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/lock.h"
#include "props/word_lock.h"
#include "rooms/room34/room34.h"

namespace art::room34 {

using namespace level34;
using namespace palette;

namespace {

constexpr double kPi = 3.14159265358979;

// A point at `angle` degrees clockwise from twelve o'clock.
Point around(Point c, double r, double angle) {
  const double a = angle * kPi / 180;
  return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
}

Shape annulus(Point c, double r1, double r2) {
  return ellipse(c.x, c.y, r2) + ellipse(c.x, c.y, r1);
}

// A clockwise arc engraved around c from angle a1 to a2 (degrees from twelve), with an open chevron head, so that it
// reads as a turn and never as one of the notch's filled triangles.
void turnArrow(Canvas& cv, Point c, double r, double a1, double a2, Color line) {
  std::string d;
  for (double a = a1; a <= a2 + .01; a += 4) {
    Point p = around(c, r, a);
    d += (d.empty() ? "M" : " L") + std::to_string(p.x) + " " + std::to_string(p.y);
  }
  cv.stroke(svgPath(d), line, 2);
  Point tip = around(c, r, a2), back1 = around(c, r + 4.5, a2 - 8), back2 = around(c, r - 4.5, a2 - 8);
  cv.stroke(svgPath("M" + std::to_string(back1.x) + " " + std::to_string(back1.y) + " L" + std::to_string(tip.x) + " " +
                    std::to_string(tip.y) + " L" + std::to_string(back2.x) + " " + std::to_string(back2.y)),
            line, 2);
}

// The window and the lock share their rings' proportions and their marks, so that the window reads as the lock's
// face: fractions of the outer ring's rim (the ring's hole, the knob) and of the knob (the round mark).
constexpr double kRingHole = .64, kKnob = .47;
constexpr double kPointerBase = .93, kPointerTip = .68, kPointerHalf = .19;
constexpr double kBallAt = .68, kBallSize = .21;

// The outer ring's mark at twelve, pointing in, for a ring of rim `rim` about c.
Shape pointerMark(Point c, double rim) {
  return polygon({{c.x - rim * kPointerHalf, c.y - rim * kPointerBase},
                  {c.x + rim * kPointerHalf, c.y - rim * kPointerBase},
                  {c.x, c.y - rim * kPointerTip}});
}

// One amber mark, a pane in the window and an enamel inlay on the lock: the same warm glass lit from within, a
// dark rim that holds it in grey too, and a glint at its upper left.
void amberMark(Canvas& cv, const Shape& mark, Point centre, double size, double rimWidth, Color rim) {
  cv.fill(mark, Paint::radial({centre.x - size * .2, centre.y - size * .2}, size * 1.2,
                              {{0, Color::hex(0xffe8a0)}, {.45, Color::hex(0xffb838)}, {1, Color::hex(0xc86a18)}}));
  glow(cv, mark);
  cv.stroke(mark, rim, rimWidth);
  cv.stroke(svgPath("M" + std::to_string(centre.x - size * .45) + " " + std::to_string(centre.y - size * .1) + " L" +
                    std::to_string(centre.x - size * .1) + " " + std::to_string(centre.y - size * .45)),
            kHighlight.alpha(.7), std::max(.8, size * .12));
}

}  // namespace

// ---- the round window: the clue of the circle lock ----
// The glass is set as the lock is built: an outer ring of panes, a broad iron band where the lock has its gap, and
// an inner ring the knob's size round a clear eye with the sun in it.
void roundWindow(Canvas& cv, Rect r) {
  const Point c = r.center();
  const double R = std::min(r.w, r.h) / 2;
  const double outer = R * .86, mid = outer * kRingHole, knob = outer * kKnob, eye = outer * .22;
  castShadow(cv, 2, 4, 5, .5, [&] { metal(cv, annulus(c, outer, R), kIronPaint, 2); });
  // The dusk behind the glass: sky to sea, the sun low on the horizon.
  cv.clip(ellipse(c.x, c.y, outer), [&] {
    Rect sky{c.x - outer, c.y - outer, 2 * outer, 2 * outer};
    cv.fill(roundRect(sky), Paint::vertical(sky, {{0, Color::hex(0x3b3f78)},
                                                  {.45, Color::hex(0xc46a6a)},
                                                  {.58, Color::hex(0xf2b070)},
                                                  {.6, Color::hex(0x2a4a6a)},
                                                  {1, Color::hex(0x1c3048)}}));
    // The sun: half set on the horizon in the clear eye, flat-bottomed and veiled by cloud so it never reads as one
    // of the round amber panes.
    const double horizon = sky.y + sky.h * .6, sr = eye * .7;
    cv.clip(roundRect({c.x - sr - 1, horizon - sr - 1, 2 * sr + 2, sr + 1}),
            [&] { cv.fill(ellipse(c.x, horizon, sr), Color::hex(0xffe6dc, .95)); });
    const double veil = horizon - sr * .45;
    cv.stroke(segment(c.x - sr * 1.7, veil, c.x + sr * 1.3, veil), Color::hex(0x8a5a82, .7), sr * .16);
    for (int i = 0; i < 10; i++) {
      double y = horizon + 3 + i * i * .5;
      double w = sr * (.8 + .08 * i);
      cv.stroke(segment(c.x - w, y, c.x + w, y), Color::hex(0xffe6dc, .35 - i * .03), .8);
    }
    // The glass rings: a faint sea-glass tint, the lead between the panes.
    cv.fill(annulus(c, mid, outer), kSeaGlass.alpha(.18));
    cv.fill(annulus(c, eye, knob), kSeaGlass.alpha(.14));
  });
  const Color lead = Color::hex(0x2a3440);
  for (int k = 0; k < 8; k++) {
    Point a = around(c, mid, k * 45.0 + 22.5), b = around(c, outer, k * 45.0 + 22.5);
    cv.stroke(segment(a.x, a.y, b.x, b.y), lead, R * .03);
  }
  for (int k = 0; k < 4; k++) {
    Point a = around(c, eye, k * 90.0 + 45), b = around(c, knob, k * 90.0 + 45);
    cv.stroke(segment(a.x, a.y, b.x, b.y), lead, R * .03);
  }
  cv.stroke(ellipse(c.x, c.y, eye), lead, R * .035);
  // The iron band between the rings, where the lock has its gap: the outer ring's glass shades its edge.
  castShadow(cv, .8, 1.5, 1.5, .5, [&] { metal(cv, annulus(c, knob, mid), kIronPaint, 1.2); });
  cv.stroke(ellipse(c.x, c.y, mid), darken(kIronPaint, .4), R * .03);
  cv.stroke(ellipse(c.x, c.y, knob), lighten(kIronPaint, .3), R * .02);
  // The rings' marks are panes of amber glass leaded into the rings, the low sun glowing through them: in the outer
  // ring a triangle at nine o'clock pointing in, in the inner ring a round pane at three, each of the very shape and
  // size of the mark its lock's ring carries.
  cv.at(c.x, c.y, -90, 1, [&] {
    amberMark(cv, pointerMark({0, 0}, outer), {0, -outer * .86}, outer * .12, R * .04, lead);
  });
  const Point d = around(c, knob * kBallAt, 90);
  const double dr = knob * kBallSize;
  amberMark(cv, ellipse(d.x, d.y, dr), d, dr, R * .04, lead);
  cv.stroke(svgPath("M" + std::to_string(c.x - outer * .6) + " " + std::to_string(c.y - outer * .55) + " Q" +
                    std::to_string(c.x - outer * .2) + " " + std::to_string(c.y - outer * .9) + " " +
                    std::to_string(c.x + outer * .2) + " " + std::to_string(c.y - outer * .85)),
            kHighlight.alpha(.35), R * .04);
  // The frame's rivets and its sill.
  for (int k = 0; k < 16; k++) {
    Point p = around(c, (outer + R) / 2, k * 22.5);
    stud(cv, p.x, p.y, R * .025, Color::hex(0x8a9aa8));
  }
}

// ---- the circle lock ----
// Two parts that turn apart in a fixed iron plate: a broad brass ring with a toothed grip, raised on its own shadow
// in a dark socket that shows round both its edges, and inside it, across that gap, a steel knob with its own
// knurled edge and grip bar. The ring's pointer and the knob's ball are the window's amber marks, inlaid, so that
// they turn with their parts.
constexpr double kRingRim = .88;     // the teeth's tips, of the ring's radius: the socket shows beyond them
constexpr double kKnobRadius = .78;  // of the knob's radius, so that the knob keeps the window's proportion

// A lit arc along the upper left of a circle: where the light from the upper left catches a raised edge.
void rimLight(Canvas& cv, Point c, double r, double width, double alpha) {
  std::string d;
  for (double a = 270; a <= 360.01; a += 5) {
    Point p = around(c, r, a);
    d += (d.empty() ? "M" : " L") + std::to_string(p.x) + " " + std::to_string(p.y);
  }
  cv.stroke(svgPath(d), kHighlight.alpha(alpha), width);
}

// A circle of `n` rounded teeth between radii `inner` and `outer`.
std::string teeth(Point c, double inner, double outer, int n) {
  std::string d;
  for (int k = 0; k < n * 4; k++) {
    const double r = (k % 4 == 0 || k % 4 == 1) ? outer : inner;
    Point p = around(c, r, (k + .5) * 90.0 / n);
    d += (k ? " L" : "M") + std::to_string(p.x) + " " + std::to_string(p.y);
  }
  return d + "Z";
}

void outerRing(Canvas& cv, Point c, double radius) {
  const double rim = radius * kRingRim, r1 = rim * kRingHole;
  const double root = rim - radius * .06, face = root - radius * .05;
  // The grip: 44 square teeth round the rim, worn bright, over a shadow even all round: the ring turns, and its
  // shadow must not turn with it.
  const Shape body = svgPath(teeth(c, root, rim, 44)) + ellipse(c.x, c.y, r1);
  castShadow(cv, 0, 0, 2.4, .9, [&] { brass(cv, body, 1.2); });
  cv.stroke(svgPath(teeth(c, root, rim, 44)), darken(kBrass, .62), .7);
  // The face stands proud of the teeth: turned bronze, its lathe rings running round, a bevel lit from the upper
  // left and a dark groove where it meets the grip.
  const Shape faceShape = ellipse(c.x, c.y, face) + ellipse(c.x, c.y, r1);
  cv.stroke(ellipse(c.x, c.y, face + .6), darken(kBrass, .7), 1.4);
  shade(cv, faceShape, darken(kBrass, .3), {.bevel = 1.8, .gloss = .7});
  cv.clip(faceShape, [&] {
    for (double r = r1 + 1.5; r < face - 1; r += 1.7)
      cv.stroke(ellipse(c.x, c.y, r), (int(r * 10) % 2 ? kHighlight.alpha(.07) : kPlum.alpha(.08)), .6);
  });
  rimLight(cv, c, face - .8, 1.2, .55);
  rimLight(cv, c, rim - .4, 1, .45);
  // The hole's edge: a dark lip, and the ring's own shadow falling inward on the gap below it.
  cv.stroke(ellipse(c.x, c.y, r1 + .8), darken(kBrass, .65), 1.6);
  cv.clip(ellipse(c.x, c.y, r1), [&] { cv.stroke(ellipse(c.x + .8, c.y + 1.6, r1 + 1.5), kPlum.alpha(.65), 5); });
  // The pointer is inlaid in the ring's face at its top, pointing in, in a dark-cut seat.
  const Shape pointer = pointerMark(c, rim);
  cv.stroke(pointer, darken(kBrass, .72), 2.4);
  amberMark(cv, pointer, {c.x, c.y - rim * .86}, rim * .12, 1.1, darken(kBrass, .65));
}

void innerRing(Canvas& cv, Point c, double radius) {
  const double r = radius * kKnobRadius;
  // The knob stands up out of the gap on its own shadow, its edge knurled so that it reads as a second grip.
  const Color steel = lighten(kIronPaint, .38);
  castShadow(cv, 0, 0, 2, .9, [&] { metal(cv, svgPath(teeth(c, r - radius * .06, r, 26)), steel, 1.6); });
  cv.stroke(svgPath(teeth(c, r - radius * .06, r, 26)), darken(steel, .55), .6);
  shade(cv, ellipse(c.x, c.y, r * .8), lighten(steel, .08), {.bevel = 1.4, .gloss = .6});
  cv.stroke(ellipse(c.x, c.y, r * .8), darken(steel, .5), .9);
  rimLight(cv, c, r - .3, .9, .5);
  rimLight(cv, c, r * .8 - .7, .9, .5);
  // The grip bar across the face, below the ball.
  castShadow(cv, .6, 1.2, 1, .5, [&] {
    shade(cv, roundRect({c.x - r * .15, c.y - r * .42, r * .3, r * 1.0}, r * .12), lighten(steel, .18),
          {.bevel = 1.2, .gloss = .6});
  });
  const Point ball{c.x, c.y - r * kBallAt};
  const double br = r * kBallSize;
  cv.fill(ellipse(ball.x, ball.y, br + 1.2), darken(steel, .6));
  amberMark(cv, ellipse(ball.x, ball.y, br), ball, br, 1, darken(kBrass, .65));
}

void circleLockPlate(Canvas& cv) {
  const Rect plate = kPlateNear;
  const Point c{245, 113};
  // An oak board bound in aged brass, screwed to the wall: the rings' polish stands out on its dark field.
  castShadow(cv, 3, 5, 6, .55, [&] { metal(cv, roundRect(plate, 16), darken(kBrass, .3), 3); });
  wood(cv, roundRect(plate.inset(8), 12), plate.inset(8), Color::hex(0x6a4a30), Grain::Along, -2);
  // The rings' housing is another thing, fixed: a plate of blackened iron bolted over the board, matt where the
  // rings are polished. Its top meets the socket's rim below the time plate and stands up out of the board's edge.
  const Shape housing = ellipse(c.x, c.y + 11, 66, 58);
  const Color iron = Color::hex(0x3e3c44);
  castShadow(cv, 2, 4, 4, .6, [&] { metal(cv, housing, iron, 2.2); });
  // The socket the rings sit in: a dark well whose far lip catches the light, so that it shows round the ring.
  shade(cv, ellipse(c.x, c.y, 46), Color::hex(0x1c1418), {.bevel = -2.2});
  innerShadow(cv, ellipse(c.x, c.y, 46), 3, 4, .8);
  cv.stroke(ellipse(c.x, c.y, 46.3), darken(iron, .5), 1);
  // The quarter marks around the ring (the top quarter is the notch's own start).
  for (int k = 1; k < 4; k++) {
    Point p = around(c, 55, k * 90.0);
    shade(cv, ellipse(p.x, p.y, 2.2), kCream, {.bevel = .6});
  }
  // Engraved arcs with open heads between the quarter marks, one each side: the ring turns clockwise.
  turnArrow(cv, c, 57, 118, 152, lighten(iron, .35));
  turnArrow(cv, c, 57, 208, 242, lighten(iron, .35));
  // The drawer below the rings that holds the key half, shut.
  Rect drawer = Rect(kKey1InLock).inset(2);
  shade(cv, roundRect(drawer, 4), Color::hex(0x8a5a22), {.bevel = 1.5});
  shade(cv, roundRect({drawer.centerX() - 10, drawer.y + 6, 20, 5}, 2), kBrass, {.bevel = .8, .gloss = .6});
  for (Point p : {Point{plate.x + 12, plate.y + 12}, Point{plate.right() - 12, plate.y + 12},
                  Point{plate.x + 12, plate.bottom() - 12}, Point{plate.right() - 12, plate.bottom() - 12}})
    stud(cv, p.x, p.y, 4);
}

// ---- the direction lock ----
void chevronGlyph(Canvas& cv, double size, Color c) {
  const double s = size / 2;
  Shape glyph =
      polygon({{-s * .5, -s * .8}, {s * .1, -s * .8}, {s * .75, 0}, {s * .1, s * .8}, {-s * .5, s * .8}, {s * .12, 0}});
  cv.fill(glyph, c);
}

// A brass push-knob set in a sunk collar, its chevron inlaid in dark enamel; pressed, it sits deeper and the chevron
// glows amber.
void chevronButton(Canvas& cv, Point c, double size, bool pressed, bool right) {
  const double h = size / 2;
  shade(cv, ellipse(c.x, c.y, h * 1.04), darken(kBrass, .5), {.bevel = -1.6});
  innerShadow(cv, ellipse(c.x, c.y, h * 1.04), 1.5, 2, .6);
  const double r = h * (pressed ? .8 : .88), dy = pressed ? 1.2 : 0;
  castShadow(cv, .8, 1.6, 1.5, pressed ? .2 : .55, [&] { brass(cv, ellipse(c.x, c.y + dy, r), pressed ? .8 : 1.8); });
  shade(cv, ellipse(c.x, c.y + dy, r * .74), pressed ? darken(kBrass, .1) : kBrass, {.bevel = -.6, .gloss = .6});
  cv.place(c.x, c.y + dy, right ? 1 : -1, 1,
           [&] { chevronGlyph(cv, size * .5, pressed ? lighten(kAmber, .3) : Color::hex(0x2a1e22)); });
  if (pressed) glow(cv, ellipse(c.x, c.y + dy, r * .6));
}

// The sea chest seen a little from above: its lid's top running back, the lid's edge, a painted front of planks bound
// in iron at the corners, rope beckets at its ends and a plinth on the floor. The lock's brass plate is let into the
// front under the lid.
void directionChest(Canvas& cv) {
  const Theme& t = kWatchTheme;
  const Rect body{114, 134, 272, 164};
  const Color paint = t.cloth;
  contactShadow(cv, 250, 306, 160, 8);
  castShadow(cv, 4, 6, 7, .55, [&] {
    // Plinth and front.
    wood(cv, roundRect({body.x - 4, body.bottom() - 8, body.w + 8, 12}, 2),
         {body.x - 4, body.bottom() - 8, body.w + 8, 12}, darken(t.timber, .2), Grain::Across, 1.2);
    wood(cv, roundRect(body, 3), body, paint, Grain::Across, 2.2);
    cv.clip(roundRect(body, 3), [&] {
      for (double y = body.y + 32; y < body.bottom() - 8; y += 32)
        cv.stroke(segment(body.x, y, body.right(), y), darken(paint, .45).alpha(.7), 1.2);
      // Paint worn through to the wood along the edges the hands and boots knock.
      Rng& rng = cv.rng();
      for (int i = 0; i < 14; i++) {
        const double x = rng.uniform(body.x, body.right()),
                     y = i % 2 ? body.bottom() - rng.uniform(10, 24) : body.y + rng.uniform(2, 8);
        softShape(cv, ellipse(x, y, rng.uniform(4, 10), rng.uniform(1.5, 3)), t.timber.alpha(.45), 1.5);
      }
    });
    // The lid: its top plane running back to the wall, then its front edge.
    Shape top = polygon({{body.x - 6, 112}, {body.right() + 6, 112}, {body.right() - 14, 86}, {body.x + 14, 86}});
    wood(cv, top, {body.x - 6, 86, body.w + 12, 26}, lighten(paint, .12), Grain::Across, 1.2);
    Rect edge{body.x - 6, 112, body.w + 12, 24};
    wood(cv, roundRect(edge, 3), edge, paint, Grain::Across, 1.8);
    shadeBelow(cv, {body.x, 136, body.w, 8}, .45);
    // Iron: corner straps over lid and front, riveted.
    for (double x : {body.x - 6, body.right() - 12}) {
      metal(cv, roundRect({x, 112, 18, 24}, 2), kIronPaint, 1.2);
      metal(cv, roundRect({x + 2, 136, 16, body.h - 10}, 2), kIronPaint, 1.2);
      for (double y = 146; y < body.bottom() - 10; y += 34) stud(cv, x + 10, y, 1.8, kSteel);
    }
    // The lid's top in three planks running its length, and two iron bands over top and edge, riveted.
    for (double f : {1 / 3.0, 2 / 3.0}) {
      const double y = 86 + 26 * f, inset = 14 - 20 * f;
      cv.stroke(segment(body.x + inset, y, body.right() - inset, y), darken(paint, .4).alpha(.8), 1);
    }
    for (double f : {.27, .73}) {
      const double xb = body.x + 14 + (body.w - 28) * f, xf = body.x - 6 + (body.w + 12) * f;
      metal(cv, polygon({{xb - 6, 86}, {xb + 6, 86}, {xf + 8, 112}, {xf - 8, 112}}), kIronPaint, 1);
      metal(cv, roundRect({xf - 8, 112, 16, 24}, 2), kIronPaint, 1.2);
      stud(cv, xb + (xf - xb) * .4, 96, 1.6, kSteel);
      stud(cv, xf, 124, 1.6, kSteel);
    }
  });
  // Iron drop handles on the chest's ends, each hanging from a plate screwed to the end.
  for (double x : {body.x - 2, body.right() + 2}) {
    const double out = x < 250 ? -1 : 1;
    metal(cv, roundRect({x - 4, 160, 8, 22}, 2), kIronPaint, .8);
    tube(cv,
         svgPath("M" + std::to_string(x) + " 164 C" + std::to_string(x + out * 14) + " 166 " +
                 std::to_string(x + out * 14) + " 192 " + std::to_string(x) + " 194"),
         darken(kIronPaint, .1), 3.2);
  }
  // The lock's plate, let into the front under the lid: a brass escutcheon with screws, a dark oak field, the hatch
  // above and the two knobs.
  Rect panel{180, 142, 160, 110};
  // Old brass, dulled by the sea air, so that the knobs' polish stands out on it.
  castShadow(cv, 1, 2, 2, .45, [&] { metal(cv, roundRect(panel, 8), darken(kBrass, .28), 2.2); });
  shade(cv, roundRect(panel.inset(7), 5), Color::hex(0x4a3428), {.bevel = -1.6});
  for (Point p : {Point{panel.x + 5, panel.y + 5}, Point{panel.right() - 5, panel.y + 5},
                  Point{panel.x + 5, panel.bottom() - 5}, Point{panel.right() - 5, panel.bottom() - 5}})
    stud(cv, p.x, p.y, 2, kBrass);
  Rect hatch = Rect(kKey2InLock).inset(4);
  shade(cv, roundRect(hatch.inset(-2), 5), Color::hex(0x2a1e1c), {.bevel = -1});
  wood(cv, roundRect(hatch, 4), hatch, Color::hex(0x8a6a3a), Grain::Along, 1.5);
  for (double y : {hatch.y + 8, hatch.bottom() - 12}) metal(cv, roundRect({hatch.x - 3, y, 8, 4}, 1), kIronPaint, .6);
  shade(cv, ellipse(hatch.right() - 10, hatch.centerY(), 4), kBrass, {.bevel = .8, .gloss = .7});
  const double s = kButtonSize * .8;
  chevronButton(cv, {kLeftPressedAt.x + kButtonSize / 2, kLeftPressedAt.y + kButtonSize / 2}, s, false, false);
  chevronButton(cv, {kRightPressedAt.x + kButtonSize / 2, kRightPressedAt.y + kButtonSize / 2}, s, false, true);
}

// ---- the terminal ----
// The keeper's signal set: a mahogany case bound in brass at its corners, its screen behind a riveted brass bezel like
// a porthole's, a brass card plate under it with the reader's slot, two brass knobs and a pilot lamp.
void terminal(Canvas& cv) {
  const Rect body{172, 82, 156, 112};
  const Color mahogany = Color::hex(0x6e3a26);
  castShadow(cv, 3, 6, 6, .55, [&] {
    const Rect foot{body.x + 14, body.bottom() - 2, body.w - 28, 14};
    wood(cv, roundRect(foot, 3), foot, darken(mahogany, .15), Grain::Across, 1.2);
    wood(cv, roundRect(body, 8), body, mahogany, Grain::Across, 2.4);
  });
  cv.stroke(roundRect(body.inset(4), 6), darken(kBrass, .2).alpha(.8), 1.2);
  for (double x : {body.x, body.right() - 18})
    for (double y : {body.y, body.bottom() - 18}) {
      brass(cv, roundRect({x, y, 18, 18}, 4), 1);
      stud(cv, x + 9, y + 9, 1.6, darken(kBrass, .3));
    }
  brass(cv, roundRect(kScreenGlass.inset(-7), 12), 1.8);
  for (double f = 0; f <= 1.01; f += .25)
    for (double y : {kScreenGlass.y - 3.5, kScreenGlass.bottom() + 3.5})
      stud(cv, kScreenGlass.x + 4 + (kScreenGlass.w - 8) * f, y, 1.2, darken(kBrass, .35));
  shade(cv, roundRect(kScreenGlass.inset(-2), 8), Color::hex(0x2a2420), {.bevel = -1.6});
  cv.fill(roundRect(kScreenGlass, 6), Paint::radial(kScreenGlass.center(), kScreenGlass.w * .6,
                                                    {{0, Color::hex(0x2a3a38)}, {1, Color::hex(0x141a1c)}}));
  cv.stroke(svgPath("M200 108 Q240 100 290 104"), kHighlight.alpha(.25), 2);
  // The card plate: a brass escutcheon with a sunk slot, its lip polished where cards go in.
  brass(cv, roundRect({kCardSlot.x - 6, kCardSlot.y - 3.5, kCardSlot.w + 12, kCardSlot.h + 7}, 3), 1);
  shade(cv, roundRect(kCardSlot, 2), Color::hex(0x1e1a20), {.bevel = -1});
  cv.stroke(segment(kCardSlot.x + 2, kCardSlot.bottom() + 1, kCardSlot.right() - 2, kCardSlot.bottom() + 1),
            lighten(kBrass, .2), 1.2);
  for (double x : {188.0, 312.0}) {
    brass(cv, ellipse(x, 180, 6), 1.2);
    cv.stroke(segment(x, 175, x, 178), darken(kBrass, .5), 1);
  }
  // The pilot lamp, dark until the card is in (the overlay lights it).
  metal(cv, ellipse(300, 181, 3.6), kBrass, .6);
  shade(cv, ellipse(300, 181, 2.4), Color::hex(0x5a6a5a), {.bevel = .6});
}

// ---- the door ----
void watchDoor(Canvas& cv, Rect r) {
  const Theme& t = kWatchTheme;
  castShadow(cv, 2, 4, 5, .5, [&] {
    // The stone surround rises from the skirting: the leaf sits in the wall's plane on a worn stone sill.
    const double m = r.w * .06;
    shade(cv, arch({r.x - m, r.y - m, r.w + 2 * m, r.h + m}, r.w * .4 + m), Color::hex(0x8a8478), {.bevel = 2});
    Shape leaf = arch(r, r.w * .4);
    wood(cv, leaf, r, t.timber, Grain::Along, 2);
    cv.clip(leaf, [&] {
      for (double x = r.x + r.w / 5; x < r.right() - 1; x += r.w / 5)
        cv.stroke(segment(x, r.y, x, r.bottom()), darken(t.timber, .4), r.w * .012);
    });
    for (double f : {.3, .75}) {
      Rect band{r.x, r.y + r.h * f, r.w, r.h * .05};
      metal(cv, roundRect(band, 1), kIronPaint, 1.2);
      for (double x = r.x + r.w * .1; x < r.right(); x += r.w * .2) stud(cv, x, band.centerY(), r.w * .02, kSteel);
    }
  });
  // The leaf's foot darkens into the threshold's recess; the sill stands proud of the floor with its shadow under it.
  cv.clip(arch(r, r.w * .4), [&] {
    const Rect foot{r.x, r.bottom() - r.h * .1, r.w, r.h * .1};
    cv.fill(roundRect(foot), Paint::vertical(foot, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
  });
  contactShadow(cv, r.centerX(), r.bottom() + r.w * .03, r.w * .62, r.w * .05);
  shade(cv, roundRect({r.x - r.w * .08, r.bottom() - r.w * .03, r.w + 2 * r.w * .08, r.w * .05}, 1),
        Color::hex(0x9a9284), {.bevel = 1});
  cv.stroke(segment(r.x - r.w * .06, r.bottom() - r.w * .025, r.right() + r.w * .06, r.bottom() - r.w * .025),
            kHighlight.alpha(.45), r.w * .01);
  Rect plate{r.right() - r.w * .3, r.y + r.h * .48, r.w * .16, r.h * .16};
  keyholePlate(cv, plate);
  metal(cv, ellipse(plate.centerX(), plate.y - r.h * .04, r.w * .06), kIronPaint, 1.2);
}

}  // namespace art::room34
