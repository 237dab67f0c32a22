// The watch room's props, each designed in its own box: the round window, the two locks, the terminal, the door.
#include <cmath>
#include <string>
#include <vector>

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

// The window and the lock are built alike, so that each reads as the other: an outer ring of glass in a toothed brass
// frame, an iron band, an inner ring of glass in a knurled steel edge round a clear eye, the same dusk behind the
// glass and the same leads across it. Fractions of the outer ring's rim (the ring's hole, the knob, the eye, the
// teeth's root) and of the knob (the round mark).
constexpr double kRingHole = .64, kKnob = .47, kEye = .16, kToothRoot = .95;
constexpr double kPointerBase = .93, kPointerTip = .64, kPointerHalf = .25;
constexpr double kBallAt = .6, kBallSize = .24;
const Color kLead = Color::hex(0x2a3440);
const Color kKnobSteel = lighten(kIronPaint, .38);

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
                              {{0, Color::hex(0xfff2c0)}, {.45, Color::hex(0xffc040)}, {1, Color::hex(0xd87818)}}));
  glow(cv, mark);
  cv.stroke(mark, rim, rimWidth);
  cv.stroke(svgPath("M" + std::to_string(centre.x - size * .45) + " " + std::to_string(centre.y - size * .1) + " L" +
                    std::to_string(centre.x - size * .1) + " " + std::to_string(centre.y - size * .45)),
            kHighlight.alpha(.7), std::max(.8, size * .12));
}

// The dusk behind the glass, for a ring of rim `rim` about c: sky to sea, the sun low on the horizon in the eye.
void duskGlass(Canvas& cv, Point c, double rim) {
  const double eye = rim * kEye;
  cv.clip(ellipse(c.x, c.y, rim), [&] {
    Rect sky{c.x - rim, c.y - rim, 2 * rim, 2 * rim};
    // Dusk: the blue deepening overhead, a violet haze, and low down the warm band where the sun has gone, over a sea
    // gone dark but for the sky's light along its swell.
    cv.fill(roundRect(sky), Paint::vertical(sky, {{0, Color::hex(0x1e2858)},
                                                  {.22, Color::hex(0x2e3c78)},
                                                  {.38, Color::hex(0x5a5890)},
                                                  {.47, Color::hex(0xb06a78)},
                                                  {.54, Color::hex(0xf09a58)},
                                                  {.59, Color::hex(0xffc878)},
                                                  {.6, Color::hex(0x24405e)},
                                                  {1, Color::hex(0x142438)}}));
    // A bank of cloud low in the warm band, lit from under.
    for (double k : {-.55, .35}) {
      const double y = sky.y + sky.h * .5, x = c.x + k * rim;
      cv.fill(ellipse(x, y, rim * .34, rim * .035), Color::hex(0x7a4a6a, .55));
      cv.fill(ellipse(x + rim * .02, y + rim * .02, rim * .3, rim * .014), Color::hex(0xffb070, .5));
    }
    // The sun: half set on the horizon in the clear eye, flat-bottomed and veiled by cloud so it never reads as one
    // of the round amber panes.
    const double horizon = sky.y + sky.h * .6, sr = eye * .8;
    cv.clip(roundRect({c.x - sr - 1, horizon - sr - 1, 2 * sr + 2, sr + 1}),
            [&] { cv.fill(ellipse(c.x, horizon, sr), Color::hex(0xffe6dc, .95)); });
    const double veil = horizon - sr * .45;
    cv.stroke(segment(c.x - sr * 1.7, veil, c.x + sr * 1.3, veil), Color::hex(0x8a5a82, .7), sr * .16);
    for (int i = 0; i < 10; i++) {
      double y = horizon + rim * .05 + i * i * rim * .009;
      double w = sr * (.8 + .08 * i);
      cv.stroke(segment(c.x - w, y, c.x + w, y), Color::hex(0xffe6dc, .35 - i * .03), rim * .015);
    }
  });
}

// The iron band between the rings, where the lock's knob and ring part: the outer ring's glass shades its edge.
void ironBand(Canvas& cv, Point c, double rim) {
  const double mid = rim * kRingHole, knob = rim * kKnob;
  castShadow(cv, .8, 1.5, 1.5, .5, [&] { metal(cv, annulus(c, knob, mid), kIronPaint, std::max(.8, rim * .022)); });
  cv.stroke(ellipse(c.x, c.y, mid), darken(kIronPaint, .4), rim * .035);
}

// The outer ring's glass in its frame: the tint between the frame's lip and its teeth, eight leads, the toothed
// brass grip round it and a brass lip round its hole, lit from the upper left. The leads' spacing is a quarter
// turn's divisor, so that the ring looks the same at every step but for its mark.
void glassRing(Canvas& cv, Point c, double rim) {
  const double r1 = rim * kRingHole, root = rim * kToothRoot, band = root - rim * .05, w = std::max(.7, rim * .03);
  cv.fill(annulus(c, r1, band), kSeaGlass.alpha(.2));
  for (int k = 0; k < 8; k++) {
    Point a = around(c, r1, k * 45.0 + 22.5), b = around(c, band, k * 45.0 + 22.5);
    cv.stroke(segment(a.x, a.y, b.x, b.y), kLead, w);
  }
  const Shape grip = svgPath(teeth(c, root, rim, 44)) + ellipse(c.x, c.y, band);
  castShadow(cv, 0, 0, std::max(1.2, rim * .05), .8, [&] { brass(cv, grip, std::max(.6, rim * .025)); });
  cv.stroke(svgPath(teeth(c, root, rim, 44)), darken(kBrass, .62), std::max(.4, rim * .014));
  cv.stroke(ellipse(c.x, c.y, band), darken(kBrass, .55), w);
  const Shape lip = annulus(c, r1, r1 + rim * .05);
  shade(cv, lip, kBrass, {.bevel = std::max(.5, rim * .02), .gloss = .6});
  cv.stroke(ellipse(c.x, c.y, r1), darken(kBrass, .65), w);
  rimLight(cv, c, rim - rim * .01, std::max(.6, rim * .022), .45);
  rimLight(cv, c, r1 + rim * .04, std::max(.6, rim * .02), .5);
}

// The inner ring's glass in its knurled steel edge, round the clear eye: four leads, a quarter turn's divisor too.
void glassKnob(Canvas& cv, Point c, double knob) {
  const double eye = knob * kEye / kKnob, root = knob * .92, edge = knob * .84, w = std::max(.7, knob * .06);
  cv.fill(annulus(c, eye, edge), kSeaGlass.alpha(.16));
  for (int k = 0; k < 4; k++) {
    Point a = around(c, eye, k * 90.0 + 45), b = around(c, edge, k * 90.0 + 45);
    cv.stroke(segment(a.x, a.y, b.x, b.y), kLead, w);
  }
  const Shape knurl = svgPath(teeth(c, root, knob, 26)) + ellipse(c.x, c.y, edge);
  castShadow(cv, 0, 0, std::max(1.2, knob * .09), .85, [&] { metal(cv, knurl, kKnobSteel, std::max(.6, knob * .06)); });
  cv.stroke(svgPath(teeth(c, root, knob, 26)), darken(kKnobSteel, .55), std::max(.4, knob * .025));
  cv.stroke(ellipse(c.x, c.y, edge), darken(kKnobSteel, .5), w);
  shade(cv, annulus(c, eye - knob * .02, eye + knob * .07), kKnobSteel, {.bevel = std::max(.4, knob * .04)});
  rimLight(cv, c, knob - knob * .02, std::max(.6, knob * .04), .55);
}

}  // namespace

// ---- the round window: the clue of the circle lock ----
// The lock drawn large in a porthole: its toothed brass ring and knurled steel knob framing two rings of glass, each
// with one amber pane of its lock mark's shape where that mark must be turned to.
double roundWindowRim(Rect r) {
  const double R = std::min(r.w, r.h) / 2;
  return R;
}

void roundWindow(Canvas& cv, Rect r) {
  const Point c = r.center();
  const double R = std::min(r.w, r.h) / 2;
  const double outer = R * .86, knob = outer * kKnob, rim = roundWindowRim(r);
  // The frame is a heavy cast brass rim, salted dull, set into the stones: rounded on its face, lit along its upper
  // left and in shade at its lower right, a lip stepping down to the glass.
  castShadow(cv, 2, 4, 5, .6, [&] { shade(cv, annulus(c, outer, rim), darken(kBrass, .3), {.bevel = R * .04}); });
  cv.fill(annulus(c, outer, rim), Paint::linear({c.x - R, c.y - R}, {c.x + R, c.y + R},
                                              {{0, kHighlight.alpha(.16)}, {.5, kPlum.alpha(.08)}, {1, kPlum.alpha(.42)}}));
  cv.stroke(ellipse(c.x, c.y, outer + R * .025), darken(kBrass, .6), R * .02);
  rimLight(cv, c, rim - R * .03, R * .025, .45);
  duskGlass(cv, c, outer);
  // Old glass, salted and a little milky: the dusk behind it is quieter than the sky itself.
  cv.fill(ellipse(c.x, c.y, outer), Color::hex(0x6a6470, .12));
  // The glass lies deep in its frame: the frame's shadow along its upper edge.
  innerShadow(cv, ellipse(c.x, c.y, outer), R * .05, R * .06, .7);
  ironBand(cv, c, outer);
  glassRing(cv, c, outer);
  // The ring's brass grip has gone dull with the sea air like the frame's, so that only the amber panes glow; the
  // glass inside it keeps the dusk.
  cv.fill(annulus(c, outer * (kToothRoot - .05), outer), Paint::linear({c.x - R, c.y - R}, {c.x + R, c.y + R},
                                                              {{0, Color::hex(0x5a4a3a, .3)},
                                                               {1, Color::hex(0x3a2e2a, .55)}}));
  // Where the lock has its knob the window has a roundel of clear glass leaded in: a pane to look through, not a
  // part to turn, with the sky going on behind it and a sheen across it.
  cv.fill(ellipse(c.x, c.y, knob), Color::hex(0xffe0b0, .08));
  // Through the clear roundel the dusk holds its depth against the room's light: the blue deepens overhead and the
  // warm band stays low on the sea.
  cv.clip(ellipse(c.x, c.y, knob), [&] {
    cv.fill(roundRect({c.x - knob, c.y - knob, 2 * knob, 2 * knob}),
            Paint::vertical({c.x - knob, c.y - knob, 2 * knob, 2 * knob}, {{0, Color::hex(0x141c48, .6)},
                                                                           {.28, Color::hex(0x2a3270, .25)},
                                                                           {.4, Color::hex(0x2a3270, 0)},
                                                                           {.68, Color::hex(0x0e1a2c, 0)},
                                                                           {.8, Color::hex(0x0e1a2c, .3)},
                                                                           {1, Color::hex(0x0e1a2c, .5)}}));
  });
  cv.stroke(ellipse(c.x, c.y, knob), kLead, R * .05);
  cv.stroke(ellipse(c.x - R * .01, c.y - R * .01, knob - R * .03), kHighlight.alpha(.35), R * .012);
  cv.stroke(svgPath("M" + std::to_string(c.x - knob * .6) + " " + std::to_string(c.y + knob * .1) + " Q" +
                    std::to_string(c.x - knob * .4) + " " + std::to_string(c.y - knob * .55) + " " +
                    std::to_string(c.x + knob * .15) + " " + std::to_string(c.y - knob * .65)),
            kHighlight.alpha(.4), R * .02);
  // The panes glow with the low sun through them, a halo round each so that they read across the room: in the
  // outer ring a triangle at nine o'clock pointing in, in the inner ring a round pane at three, each of the very
  // shape and size of the mark its lock's part carries.
  const Point t = around(c, outer * .8, 270), d = around(c, knob * kBallAt, 90);
  const double dr = knob * kBallSize;
  haze(cv, ellipse(t.x, t.y, outer * .24), Color::hex(0xffc050, .35), outer * .1);
  haze(cv, ellipse(d.x, d.y, dr * 1.9), Color::hex(0xffc050, .42), outer * .08);
  // The triangular pane is set in its own cast brass bezel, proud of the ring's glass, with its shadow on the glass
  // below and to the right; the amber is cut with a bevel, lit along its upper edge and dark along its lower.
  {
    // The pane turned to nine o'clock: a quarter turn anticlockwise about the centre.
    auto nine = [&](double lx, double ly) { return Point{c.x + ly, c.y - lx}; };
    const double b = outer * kPointerBase, tip = outer * kPointerTip, h = outer * kPointerHalf, m = outer * .045;
    const Shape bezel = polygon({nine(-h - m * 1.7, -b - m), nine(h + m * 1.7, -b - m), nine(0, -tip + m * 1.9)});
    castShadow(cv, R * .025, R * .04, R * .03, .6, [&] { brass(cv, bezel, std::max(.6, R * .02)); });
    cv.stroke(bezel, darken(kBrass, .6), R * .012);
  }
  cv.at(c.x, c.y, -90, 1, [&] {
    amberMark(cv, pointerMark({0, 0}, outer), {0, -outer * .8}, outer * .14, R * .035, kLead);
  });
  {
    auto nine = [&](double lx, double ly) { return Point{c.x + ly, c.y - lx}; };
    const double b = outer * kPointerBase, tip = outer * kPointerTip, h = outer * kPointerHalf, in = outer * .03;
    const Point a1 = nine(-h + in * 1.6, -b + in), a2 = nine(h - in * 1.6, -b + in), a3 = nine(0, -tip - in * 1.8);
    // The upper face of the cut catches the light, the lower one falls away.
    cv.stroke(segment(a1.x, a1.y, a3.x, a3.y), kHighlight.alpha(.55), R * .016);
    cv.stroke(segment(a1.x, a1.y, a2.x, a2.y), lighten(Color::hex(0xffc040), .3).alpha(.5), R * .014);
    cv.stroke(segment(a2.x, a2.y, a3.x, a3.y), Color::hex(0x8a4010, .55), R * .016);
  }
  amberMark(cv, ellipse(d.x, d.y, dr), d, dr, R * .035, kLead);
  cv.stroke(svgPath("M" + std::to_string(c.x - outer * .6) + " " + std::to_string(c.y - outer * .55) + " Q" +
                    std::to_string(c.x - outer * .2) + " " + std::to_string(c.y - outer * .9) + " " +
                    std::to_string(c.x + outer * .2) + " " + std::to_string(c.y - outer * .85)),
            kHighlight.alpha(.3), R * .03);
  // The room's own reflection on the glass: a soft pale sheen across its upper left and a narrower one beside it,
  // over the dusk and the panes alike, and the warm lamp of the chart table caught low on the right.
  cv.clip(ellipse(c.x, c.y, outer * .97), [&] {
    softShape(cv, polygon({{c.x - outer * 1.1, c.y - outer * .05}, {c.x - outer * .05, c.y - outer * 1.1},
                           {c.x + outer * .2, c.y - outer * .95}, {c.x - outer * .95, c.y + outer * .2}}),
              kHighlight.alpha(.13), outer * .06);
    softShape(cv, polygon({{c.x - outer * .7, c.y + outer * .55}, {c.x + outer * .55, c.y - outer * .7},
                           {c.x + outer * .62, c.y - outer * .62}, {c.x - outer * .62, c.y + outer * .62}}),
              kHighlight.alpha(.1), outer * .03);
    softShape(cv, ellipse(c.x + outer * .55, c.y + outer * .5, outer * .07, outer * .05), Color::hex(0xffd898, .35),
              outer * .04);
  });
  // The rim's bolts, hexagon heads each with its shadow on the brass.
  for (int k = 0; k < 10; k++) {
    const Point p = around(c, (outer + rim) / 2 + R * .005, k * 36 + 18);
    const double b = R * .034;
    std::vector<Point> hex;
    for (int h = 0; h < 6; h++) hex.push_back(around(p, b, h * 60 + k * 11));
    softShape(cv, ellipse(p.x + R * .012, p.y + R * .018, b * 1.1), kPlum.alpha(.55), R * .012);
    shade(cv, polygon(hex), darken(kBrass, .25), {.bevel = std::max(.4, b * .3)});
    cv.fill(ellipse(p.x - b * .25, p.y - b * .3, b * .3), kHighlight.alpha(.4));
  }
}

// ---- the circle lock ----
// The window in small, in a fixed iron plate: behind the parts the same dusk and the iron band, and the two parts
// that turn apart are the window's two rings, the toothed brass ring of glass and inside it, across the band, the
// knurled steel knob of glass. The ring's pointer and the knob's ball are the window's amber panes, inlaid, so that
// they turn with their parts.
constexpr double kRingRim = .88;     // the teeth's tips, of the ring's radius: the socket shows beyond them
constexpr double kKnobRadius = .78;  // of the knob's radius, so that the knob keeps the window's proportion

void outerRing(Canvas& cv, Point c, double radius) {
  const double rim = radius * kRingRim;
  glassRing(cv, c, rim);
  // The pointer is inlaid in the ring's glass at its top, pointing in, in a dark-cut seat.
  const Shape pointer = pointerMark(c, rim);
  cv.stroke(pointer, darken(kBrass, .72), 2.4);
  amberMark(cv, pointer, {c.x, c.y - rim * .8}, rim * .14, 1.1, darken(kBrass, .65));
}

void innerRing(Canvas& cv, Point c, double radius) {
  const double r = radius * kKnobRadius;
  glassKnob(cv, c, r);
  const Point ball{c.x, c.y - r * kBallAt};
  const double br = r * kBallSize;
  cv.fill(ellipse(ball.x, ball.y, br + 1.2), darken(kKnobSteel, .6));
  amberMark(cv, ellipse(ball.x, ball.y, br), ball, br, 1, darken(kBrass, .65));
}

void ringsUnmarked(Canvas& cv, Point c) {
  glassRing(cv, c, kOuterRingSize / 2 * kRingRim);
  glassKnob(cv, c, kInnerRingSize / 2 * kKnobRadius);
  softShape(cv, ellipse(c.x, c.y - 6, 44, 40), kPlum.alpha(.4), 12);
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
  // Behind the parts, the window's own dusk and its iron band, so that the lock reads as the window in small.
  const double rim = kOuterRingSize / 2 * kRingRim;
  duskGlass(cv, c, rim);
  ironBand(cv, c, rim);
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

// A brass push-knob on a square rose screwed to the chest's oak at two corners, set in a sunk collar, its chevron cut
// into the dome and filled with dark enamel; pressed, it sits deeper and the chevron glows amber.
void chevronButton(Canvas& cv, Point c, double size, bool pressed, bool right) {
  const double h = size / 2, rose = h * 1.18;
  // The rose belongs to the chest: a pressed knob is laid over it as a sprite of the collar and knob alone.
  if (!pressed) {
    castShadow(cv, .8, 1.4, 1.4, .5, [&] {
      metal(cv, roundRect({c.x - rose, c.y - rose, rose * 2, rose * 2}, rose * .35), darken(kBrass, .32), 1.4);
    });
    for (double s : {-1.0, 1.0}) {
      const Point screw{c.x + s * rose * .74, c.y - s * rose * .74};
      shade(cv, ellipse(screw.x, screw.y, h * .13), darken(kBrass, .12), {.bevel = .6});
      cv.stroke(segment(screw.x - h * .1, screw.y + h * .06, screw.x + h * .1, screw.y - h * .06),
                darken(kBrass, .6), h * .04);
    }
  }
  shade(cv, ellipse(c.x, c.y, h * 1.04), darken(kBrass, .5), {.bevel = -1.6});
  innerShadow(cv, ellipse(c.x, c.y, h * 1.04), 1.5, 2, .6);
  const double r = h * (pressed ? .8 : .88), dy = pressed ? 1.2 : 0;
  castShadow(cv, .8, 1.6, 1.5, pressed ? .2 : .55, [&] { brass(cv, ellipse(c.x, c.y + dy, r), pressed ? .8 : 1.8); });
  shade(cv, ellipse(c.x, c.y + dy, r * .74), pressed ? darken(kBrass, .1) : kBrass, {.bevel = -.6, .gloss = .6});
  // The cut's lower edge catches the light from the upper left, so the chevron reads sunk into the brass.
  if (!pressed)
    cv.place(c.x + h * .05, c.y + dy + h * .06, right ? 1 : -1, 1,
             [&] { chevronGlyph(cv, size * .5, lighten(kBrass, .35).alpha(.8)); });
  cv.place(c.x, c.y + dy, right ? 1 : -1, 1,
           [&] { chevronGlyph(cv, size * .5, pressed ? lighten(kAmber, .3) : Color::hex(0x3a2418)); });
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
// The keeper's signal set: a plain walnut case, its screen set in a moulded wooden frame, a brass card plate under it
// with the reader's slot, two brass knobs and a pilot lamp.
void terminal(Canvas& cv) {
  const Rect body{172, 82, 156, 112};
  const Color walnut = Color::hex(0x5a3e2e);
  castShadow(cv, 3, 6, 6, .55, [&] { wood(cv, roundRect(body, 5), body, walnut, Grain::Across, 2.4); });
  // The top of the case catches the lamp; its front falls into the shade below.
  cv.fill(roundRect({body.x + 3, body.y + 1, body.w - 6, 5}, 2), kHighlight.alpha(.22));
  cv.fill(roundRect(body, 5),
          Paint::vertical(body, {{0, kPlum.alpha(0)}, {.6, kPlum.alpha(.08)}, {1, kPlum.alpha(.3)}}));
  // The screen's frame: a moulding of the same wood, lit on its upper and left edges, shadowed on the others, and only
  // the card plate below is brass.
  const Rect frame = kScreenGlass.inset(-9);
  wood(cv, roundRect(frame, 4), frame, darken(walnut, .12), Grain::Along, 1.6);
  cv.stroke(roundRect(frame.inset(1), 3.5), lighten(walnut, .18).alpha(.45), 1);
  cv.stroke(roundRect(frame.inset(6), 3), darken(walnut, .5).alpha(.8), 1.2);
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
    // The surround is laid in dressed stones: voussoirs round the head, their joints on the arch's radii, and
    // courses down the jambs, each joint with a lit arris below it.
    const double rad = r.w * .4, joint = std::max(.5, r.w * .008);
    auto seam = [&](Point a, Point b) {
      cv.stroke(segment(a.x, a.y, b.x, b.y), Color::hex(0x4a4038, .7), joint);
      cv.stroke(segment(a.x + joint, a.y + joint, b.x + joint, b.y + joint), kHighlight.alpha(.25), joint * .8);
    };
    for (int side = 0; side < 2; side++) {
      const Point o{side ? r.right() - rad : r.x + rad, r.y + rad};
      for (double a = 15; a < 90; a += 25) {
        const double t = (side ? a : 180 - a) * kPi / 180;
        seam({o.x + rad * std::cos(t), o.y - rad * std::sin(t)}, {o.x + (rad + m) * std::cos(t), o.y - (rad + m) * std::sin(t)});
      }
      const double x0 = side ? r.right() : r.x - m;
      for (double y = r.y + rad + r.h * .1; y < r.bottom() - r.h * .04; y += r.h * .12) seam({x0, y}, {x0 + m, y});
    }
    for (double x : {r.centerX() - r.w * .06, r.centerX() + r.w * .06}) seam({x, r.y - m}, {x, r.y});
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
