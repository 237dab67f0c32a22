// Room 22's props in their close-ups' coordinates: the painting over the desk, the plate lock, the console and its
// cover, the colour box, the clock and the door's card reader, with the marks that tie each clue to its lock.
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "rooms/room22/room22.h"

namespace art::room22 {

using namespace level22;
using namespace palette;

namespace {

constexpr Color kCaseCream = Color::hex(0xf2e6cc);
constexpr Color kFelt = Color::hex(0x34406a);
constexpr Color kBoxPaint = Color::hex(0xb8473a);

// Painted tin, as a toy maker's cases are: the light rounding over the pressed metal from the upper left, the paint
// worn pale along the edges where the case is knocked, a few dark nicks, fine scratches across it.
void paintedTin(Canvas& cv, const Shape& s, Rect box, Color paint, unsigned seed) {
  cv.clip(s, [&] {
    cv.fill(roundRect(box.inset(-2)), Paint::linear({box.x, box.y}, {box.right(), box.bottom()},
                                                    {{0, kHighlight.alpha(.16)}, {.45, kPlum.alpha(0)}, {1, kPlum.alpha(.22)}}));
    Rng rng(seed);
    const double u = std::max(box.w, box.h) / 100;
    for (int i = 0; i < 22; ++i) {
      const bool across = i % 2;
      const double x = across ? box.x + rng.uniform(0, box.w) : (i % 4 ? box.x + rng.uniform(0, 6 * u) : box.right() - rng.uniform(0, 6 * u));
      const double y = across ? (i % 4 == 1 ? box.y + rng.uniform(0, 6 * u) : box.bottom() - rng.uniform(0, 6 * u)) : box.y + rng.uniform(0, box.h);
      const double w = rng.uniform(2, 6) * u, h = rng.uniform(1, 2.4) * u;
      if (i % 3) softShape(cv, ellipse(x, y, w, h), lighten(paint, .3).alpha(.28), 1.5 * u);
      else softShape(cv, ellipse(x, y, w * .4, h * .5), darken(paint, .45).alpha(.35), .6 * u);
    }
    for (int i = 0; i < 10; ++i) {
      const double x = box.x + rng.uniform(.1, .9) * box.w, y = box.y + rng.uniform(.1, .9) * box.h;
      const double a = rng.uniform(-.5, .5), l = rng.uniform(4, 12) * u;
      cv.stroke(segment(x, y, x + std::cos(a) * l, y + std::sin(a) * l), lighten(paint, .35).alpha(.35), .5 * u);
    }
    // A rubbed patch where it is held, the paint thinner and duller.
    softShape(cv, ellipse(box.x + box.w * .72, box.y + box.h * .7, box.w * .14, box.h * .1), lighten(paint, .2).alpha(.2), 3 * u);
  });
}

}  // namespace

// ---- the shared marks ----

Color faceColor(int value) {
  switch (value) {
    case 0:
      return Color::hex(0xd8402e);
    case 1:
      return Color::hex(0xf0c030);
    default:
      return Color::hex(0x3264c0);
  }
}

// A circle, a triangle with its point up and a square: shapes that tell apart in grey as plainly as the colours.
const char* faceName(int value) {
  return value == 0 ? "red circle" : value == 1 ? "yellow triangle" : "blue square";
}

void faceSymbol(Canvas& cv, int value, Point c, double s, Color ink) {
  const double h = s / 2;
  if (value == 0) {
    shade(cv, ellipse(c.x, c.y, h * .72), ink, {.bevel = .6});
  } else if (value == 1) {
    shade(cv, polygon({{c.x, c.y - h * 1.15}, {c.x + h * 1.2, c.y + h * .9}, {c.x - h * 1.2, c.y + h * .9}}), ink,
          {.bevel = .6});
  } else {
    // A square frame round an open middle: a solid square would read, in grey, much as the disc does.
    shade(cv, roundRect({c.x - h * .95, c.y - h * .95, h * 1.9, h * 1.9}, 1) +
                  roundRect({c.x - h * .42, c.y - h * .42, h * .84, h * .84}, .5),
          ink, {.bevel = .6});
  }
}

void pips(Canvas& cv, int count, Point c, double r, Color ink) {
  const double gap = r * 2.8;
  for (int i = 0; i < count; i++) {
    const double x = c.x + (i - (count - 1) / 2.0) * gap;
    cv.fill(ellipse(x, c.y, r), ink);
  }
}

// ---- the toy car: red body, cream roof, its yellow plate at the back ----

void toyCar(Canvas& cv) {
  contactShadow(cv, 92, 156, 74, 7);
  castShadow(cv, 3, 4, 4, .4, [&] {
    shade(cv, svgPath("M18 128 L20 104 Q24 90 44 88 L60 86 Q70 58 96 56 L118 56 Q138 58 146 86 L156 90 Q168 94 168 "
                      "110 L168 128 Q168 134 160 134 L26 134 Q18 134 18 128 Z"),
          kCarRed, {.bevel = 2.4, .gloss = .7});
  });
  // Windows, a cream stripe along the side and the door's line.
  shade(cv, svgPath("M70 86 Q78 64 96 63 L104 63 L104 86 Z"), Color::hex(0xbcd8e4), {.bevel = -1, .gloss = .8});
  shade(cv, svgPath("M110 63 L118 63 Q134 65 140 86 L110 86 Z"), Color::hex(0xbcd8e4), {.bevel = -1, .gloss = .8});
  cv.fill(roundRect({24, 104, 140, 7}, 3), kCaseCream.alpha(.92));
  cv.stroke(segment(106, 88, 106, 130), darken(kCarRed, .35), 1.2);
  cv.fill(roundRect({92, 96, 9, 3}, 1.5), darken(kCarRed, .4));
  // Lamps: a cream headlamp at the front, a red rear lamp.
  shade(cv, ellipse(22, 100, 4, 5), kHighlight, {.bevel = .5, .gloss = .8});
  // The number plate, bolted on at the back, its digits read from the left.
  const Rect plate{128, 96, 46, 19};
  castShadow(cv, 1, 2, 2, .4, [&] { shade(cv, roundRect(plate, 2.5), kPlateYellow, {.bevel = .8}); });
  cv.stroke(roundRect(plate.inset(1.6), 1.6), kPlateInk, 1.2);
  std::string code;
  for (int i = 0; i < 3; i++) code += std::to_string(kBarLock.code[i]) + (i < 2 ? " " : "");
  cv.fill(textShape(code, plate.centerX(), plate.y + 2.5, 14, fonts::kInterface, Align::Center), kPlateInk);
  for (double x : {50.0, 136.0}) {
    castShadow(cv, 1, 2, 2, .45, [&] { shade(cv, ellipse(x, 136, 19), Color::hex(0x2e2a34), {.bevel = 2}); });
    metal(cv, ellipse(x, 136, 9), kSteel, 1);
    cv.fill(ellipse(x, 136, 3), darken(kSteel, .4));
  }
}

// ---- the clock: a round blue case, a cream face hinged on the left and latched on the right, six raised numeral
// buttons and one bold pointer on a knob ----

namespace {

constexpr Color kPointerInk = Color::hex(0x1e2846);

// The face's hinge at 9 o'clock (a brass barrel across the seam, a leaf on the case and one on the face) and its
// latch at 3 o'clock (a hasp on the face over a keeper on the case). `face` false: the face has swung away.
void hingeAndLatch(Canvas& cv, Point c, double r, bool face) {
  const double dial = r * .86, u = r / 82;
  const double hx = c.x - dial;
  castShadow(cv, u * .8, u * 1.4, u * 1.6, .45, [&] {
    brass(cv, roundRect({hx - 8 * u, c.y - 10 * u, 7 * u, 20 * u}, 1.5 * u), .6 * u);
    if (face) brass(cv, roundRect({hx + 1 * u, c.y - 10 * u, 10 * u, 20 * u}, 1.5 * u), .6 * u);
    brass(cv, roundRect({hx - 3 * u, c.y - 13 * u, 6 * u, 26 * u}, 3 * u), .9 * u);
  });
  for (double k : {-1.0, 1.0}) {
    cv.stroke(segment(hx - 3 * u, c.y + k * 4.4 * u, hx + 3 * u, c.y + k * 4.4 * u), darken(kBrass, .45), .7 * u);
    if (face) stud(cv, hx + 6.5 * u, c.y + k * 5.6 * u, 1.5 * u);
    stud(cv, hx - 5.2 * u, c.y + k * 5.6 * u, 1.3 * u);
  }
  const double lx = c.x + dial;
  castShadow(cv, u * .8, u * 1.4, u * 1.6, .45, [&] {
    brass(cv, roundRect({lx + .5 * u, c.y - 7.5 * u, 9.5 * u, 15 * u}, 1.8 * u), .7 * u);
    if (face) brass(cv, roundRect({lx - 13 * u, c.y - 4 * u, 19 * u, 8 * u}, 4 * u), .8 * u);
  });
  if (face) stud(cv, lx - 8.5 * u, c.y, 2 * u);
  else cv.fill(roundRect({lx + 2.5 * u, c.y - 2 * u, 3 * u, 4 * u}, 1 * u), darken(kBrass, .5));
}

}  // namespace

static void numeralKeys(Canvas& cv, Point c, double r);

void clockFace(Canvas& cv, Point c, double r, bool numerals) {
  castShadow(cv, r * .04, r * .06, r * .08, .45, [&] {
    shade(cv, ellipse(c.x, c.y, r), kClockBlue, {.bevel = r * .05, .gloss = .6});
  });
  paintedTin(cv, ellipse(c.x, c.y, r), {c.x - r, c.y - r, 2 * r, 2 * r}, kClockBlue, 2242);
  // The tin's rolled rim.
  cv.stroke(ellipse(c.x, c.y, r - r * .025), lighten(kClockBlue, .3).alpha(.45), r * .02);
  const double dial = r * .86, u = r / 82;
  // The seam round the face: a dark gap between the case and the face, which stands proud of it like a lid.
  cv.fill(ellipse(c.x, c.y, dial + 1.8 * u), darken(kClockBlue, .6));
  castShadow(cv, .6 * u, 1.2 * u, 1.6 * u, .5, [&] {
    shade(cv, ellipse(c.x, c.y, dial - .6 * u), kCaseCream, {.bevel = 1.6 * u, .gloss = .3});
  });
  hingeAndLatch(cv, c, r, true);
  if (numerals) numeralKeys(cv, c, r);
  // The glass over the face: a bright edge where it meets the seam, the window's light caught in a crescent on its
  // upper left and a small hard glint, all thin enough that every numeral reads through it.
  cv.clip(ellipse(c.x, c.y, dial - .6 * u), [&] {
    const Rect face{c.x - dial, c.y - dial, 2 * dial, 2 * dial};
    // The glass greys the face a little, more towards the lower right away from the window, so its sheen shows.
    cv.fill(roundRect(face), Paint::linear({face.x, face.y}, {face.right(), face.bottom()},
                                           {{0, Color::hex(0x9aa8c0, .1)}, {.5, Color::hex(0x8e9cb8, .2)}, {1, Color::hex(0x5a6a8a, .34)}}));
    innerShadow(cv, ellipse(c.x, c.y, dial - .6 * u), 2 * u, 3 * u, .3);
    cv.stroke(ellipse(c.x, c.y, dial - 1.4 * u), kHighlight.alpha(.45), 1.2 * u);
    const double R = dial * .9;
    auto on = [&](double deg) {
      const double a = deg * M_PI / 180;
      return std::to_string(c.x + std::cos(a) * R) + " " + std::to_string(c.y + std::sin(a) * R);
    };
    const std::string big = std::to_string(R * 2.2);
    const Shape crescent = svgPath("M" + on(195) + " A" + std::to_string(R) + " " + std::to_string(R) + " 0 0 1 " + on(285) +
                                   " A" + big + " " + big + " 0 0 0 " + on(195) + " Z");
    softShape(cv, crescent, kHighlight.alpha(.7), 2.4 * u);
    cv.fill(ellipse(c.x + dial * .18, c.y + dial * .6, dial * .22, dial * .05), kPlum.alpha(.08));
  });
  cv.at(c.x - dial * .5, c.y - dial * .62, -38, 1, [&] { softShape(cv, ellipse(0, 0, 9 * u, 2.2 * u), kHighlight.alpha(.9), 1.2 * u); });
}

// The numerals are blue buttons of their own, domed and glossy, each standing in a sunk ring and casting a shadow on
// the face: keys to press, not printed figures.
static void numeralKeys(Canvas& cv, Point c, double r) {
  const double u = r / 82;
  const double ring = r * kNumeralRadius / kDialRadius, key = r * .175;
  for (int k = 0; k < 6; k++) {
    const double a = (-30 + 60 * k) * M_PI / 180;  // 2 o'clock first, clockwise
    const Point p{c.x + std::cos(a) * ring, c.y + std::sin(a) * ring};
    shade(cv, ellipse(p.x, p.y, key + 2.2 * u), darken(kCaseCream, .2), {.bevel = -1.2 * u});
    innerShadow(cv, ellipse(p.x, p.y, key + 2.2 * u), 1.2 * u, 1.6 * u, .5);
    castShadow(cv, 1.2 * u, 2.4 * u, 2.4 * u, .55, [&] {
      shade(cv, ellipse(p.x, p.y, key), lighten(kClockBlue, .06), {.bevel = 2.6 * u, .gloss = .9});
    });
    const std::string n = std::to_string(2 + 2 * k);
    cv.fill(textShape(n, p.x, p.y - r * .1, r * .19, fonts::kInterface, Align::Center), kCaseCream);
  }
}

// The pointer as its picture holds it, pointing at 2: a broad arrow from a big knurled knob with a brass cap, and a
// short tail behind the knob.
void pointer(Canvas& cv) {
  const Point hub{kPointerW / 2, kPointerH / 2};
  const double a = -30 * M_PI / 180;
  const Point d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
  auto along = [&](double l, double w) { return Point{hub.x + d.x * l + n.x * w, hub.y + d.y * l + n.y * w}; };
  castShadow(cv, .8, 1.6, 1.6, .5, [&] {
    shade(cv,
          polygon({along(-11, -3.4), along(22, -3.2), along(22, -7.2), along(36, 0), along(22, 7.2), along(22, 3.2),
                   along(-11, 3.4)}),
          kPointerInk, {.bevel = .9, .gloss = .5});
    shade(cv, star(hub.x, hub.y, 12.6, 11.4, 22), kPointerInk, {.bevel = 1.2, .gloss = .4});
  });
  cv.stroke(segment(along(-8, -1.2).x, along(-8, -1.2).y, along(30, -1.2).x, along(30, -1.2).y),
            kHighlight.alpha(.28), .9);
  shade(cv, ellipse(hub.x, hub.y, 9.4), lighten(kPointerInk, .08), {.bevel = -.8});
  brass(cv, ellipse(hub.x, hub.y, 5.2), 1);
}

void clock(Canvas& cv) {
  clockFace(cv, {kDialHub.x, kDialHub.y}, kDialRadius + 2, true);
}

void clockAtStart(Canvas& cv) {
  clock(cv);
  const room::Point at = kDialPoints[0].drawAt;
  cv.at(at.x, at.y, 0, 1, [&] { pointer(cv); });
}

// The face swung open on its left hinge, seen edge on, and the niche in the case with a brass hook for the key.
void clockOpen(Canvas& cv) {
  const Point c{kDialHub.x, kDialHub.y};
  const double r = kDialRadius + 2, dial = r * .86;
  shade(cv, ellipse(c.x, c.y, dial), Color::hex(0x2c2a44), {.bevel = -3});
  innerShadow(cv, ellipse(c.x, c.y, dial), 4, 6, .6);
  shade(cv, ellipse(c.x, c.y, dial * .62), Color::hex(0x46425e), {.bevel = -1.4});
  // A brass cup hook screwed into the back: its round collar, then the shank bending down into an open J whose tip
  // turns up to hold the key's bow.
  shade(cv, ellipse(262, 158, 4.4), darken(kBrass, .2), {.bevel = .6});
  brass(cv, ellipse(262, 158, 2.8), .6);
  tube(cv, svgPath("M262 158 L262 168 Q262 175 268 175 Q273 175 273 169 L272.4 166.6"), kBrass, 2.2);
  castShadow(cv, 3, 3, 4, .45, [&] {
    shade(cv, ellipse(c.x - dial - 12, c.y, 16, dial), kCaseCream, {.bevel = 1.4});
    shade(cv, ellipse(c.x - dial - 10, c.y, 11, dial * .9), darken(kCaseCream, .1), {.bevel = -.8});
  });
  hingeAndLatch(cv, c, r, false);
}

// ---- the painting over the desk: two pictures in one mount, the clock on the bed wall at ten above, the car with
// its plate on the road below ----

void painting(Canvas& cv) {
  const Rect frame{120, 75, 240, 180};
  castShadow(cv, 3, 5, 6, .45, [&] { wood(cv, roundRect(frame, 3), frame, Color::hex(0xe8d8b8), Grain::Across, 2); });
  const Rect art = frame.inset(12);
  paper(cv, roundRect(art), Color::hex(0xf6eedc));
  const Rect upper{138, 92, 204, 86}, lower{138, 184, 204, 54};
  // Above: the clock as it hangs on the bed wall, on the room's own ochre paper over the slate-blue dado, the wall
  // mapped so that its clock lands on the painted one.
  const Point clockAt{250, 133};
  const double clockR = 40;
  const Rect onWall3 = clockNear().onWall;
  const double k = clockR / (onWall3.w / 2);
  cv.clip(roundRect(upper), [&] {
    cv.at(clockAt.x - k * onWall3.centerX(), clockAt.y - k * onWall3.centerY(), 0, k,
          [&] { bedroomFace(cv, {240, 40, 240, 200}); });
    clockFace(cv, clockAt, clockR, true);
    cv.at(clockAt.x, clockAt.y, static_cast<double>(kClockCode), clockR / (kDialRadius + 2), [&] {
      cv.at(-kPointerW / 2, -kPointerH / 2, 0, 1, [&] { pointer(cv); });
    });
  });
  // Below: the toy car on its road under a wet sky.
  cv.clip(roundRect(lower), [&] {
    cv.fill(roundRect(lower), Paint::vertical(lower, {{0, Color::hex(0xa8c8e0)}, {.5, Color::hex(0xd4e4ea)},
                                                      {.51, Color::hex(0x88b070)}, {1, Color::hex(0x6e9a5a)}}));
    cv.fill(roundRect({lower.x, 226, lower.w, 9}), Color::hex(0x8a8a92, .8));
    cv.at(193, 158, 0, .5, [&] { toyCar(cv); });
  });
  // The mount's window edges, cut at a slant and lit from the upper left.
  for (const Rect& w : {upper, lower}) {
    innerShadow(cv, roundRect(w), 1.6, 2.4, .45);
    cv.stroke(roundRect(w.inset(-1.2)), Color::hex(0xfffaf0), 1.6);
    cv.stroke(roundRect(w.inset(-2.4)), darken(Color::hex(0xf6eedc), .12), .8);
  }
  innerShadow(cv, roundRect(art), 2, 3, .4);
  cv.stroke(roundRect(frame.inset(5), 2), darken(Color::hex(0xe8d8b8), .25), 1.2);
}

// ---- the plate lock: a yellow number plate with three bar buttons on a little plinth ----

void plateLock(Canvas& cv) {
  const Rect plinth{180, 216, 186, 40};
  const Color caseWood = Color::hex(0x7a4c34);
  contactShadow(cv, plinth.centerX(), plinth.bottom(), plinth.w * .55, 5);
  // Its shadow thrown up and to the right on the boards of the dado behind the desk.
  softShape(cv, roundRect({196, 128, 186, 110}, 12), kPlum.alpha(.4), 8);
  castShadow(cv, 3, 4, 5, .45, [&] {
    wood(cv, roundRect(plinth, 4), plinth, Color::hex(0x8a5a3a), Grain::Across, 1.6);
    // A deep case of varnished walnut holds the plate: its top seen from above, its right side in shade.
    wood(cv, polygon({{180, 136}, {366, 136}, {374, 127}, {190, 127}}), {180, 127, 194, 10}, lighten(caseWood, .22),
         Grain::Across, .8);
    wood(cv, polygon({{366, 136}, {374, 127}, {374, 214}, {366, 222}}), {366, 127, 8, 95}, darken(caseWood, .3),
         Grain::Along, .6);
    wood(cv, roundRect({178, 134, 190, 94}, 11), {178, 134, 190, 94}, caseWood, Grain::Across, 1.6);
    shade(cv, roundRect({182, 138, 182, 90}, 10), kPlateYellow, {.bevel = 2.2, .gloss = .2});
  });
  // The plate is enamelled tin, old: a warm glaze of years on its yellow, the paint rubbed pale on its edges, the
  // dark tin showing through at a few knocks on its rim.
  paintedTin(cv, roundRect({182, 138, 182, 90}, 10), {182, 138, 182, 90}, kPlateYellow, 2241);
  cv.fill(roundRect({182, 138, 182, 90}, 10),
          Paint::linear({182, 138}, {364, 228}, {{0, Color::hex(0xd08a3a, .1)}, {.6, Color::hex(0xb06a2a, .18)}, {1, Color::hex(0x8a4a2a, .3)}}));
  {
    Rng rng(2245);
    for (int i = 0; i < 9; ++i) {
      const double k = rng.uniform(0, 1);
      const Point p = i % 2 ? Point{182 + k * 182, i % 4 == 1 ? 139.5 : 226.5} : Point{i % 4 ? 183.5 : 362.5, 150 + k * 66};
      cv.fill(ellipse(p.x, p.y, rng.uniform(.8, 2), rng.uniform(.5, 1.1)), Color::hex(0x4a3a34, .7));
    }
  }
  // The plate's edge rolled over, catching the light along its top and in shade along its foot.
  cv.stroke(roundRect(Rect{182, 138, 182, 90}.inset(1.5), 9), darken(kPlateYellow, .3).alpha(.5), 1.2);
  cv.stroke(svgPath("M194 140.5 L352 140.5"), kHighlight.alpha(.5), 1.2);
  cv.stroke(roundRect({188, 144, 170, 78}, 7), kPlateInk, 3);
  // Slotted screws hold the plate in its case, each sunk in a little countersink.
  for (Point p : {Point{193, 150}, Point{353, 150}, Point{193, 216}, Point{353, 216}}) {
    cv.fill(ellipse(p.x + .4, p.y + .6, 4.2), darken(kPlateYellow, .4).alpha(.6));
    metal(cv, ellipse(p.x, p.y, 3.2), kSteel, .8);
    cv.stroke(segment(p.x - 2.4, p.y + 1.2, p.x + 2.4, p.y - 1.2), Color::hex(0x3a3440), .9);
  }
  for (int b = 0; b < 3; b++) {
    const room::Rect& s = kBarLock.wheels[b];
    shade(cv, roundRect({s.x1 + 3, s.y1 + 2, s.width() - 6, s.height() - 4}, 5), lighten(kPlateYellow, .12),
          {.bevel = 1.4});
    const Rect well{kBarX[b] - 5, kBarY[0] - 4, kBarW + 10, kBarY[2] + kBarH - kBarY[0] + 8};
    // A sunk window behind glass with its three bar slots pressed in, empty until a tap fills one.
    shade(cv, roundRect(well, 3), Color::hex(0xe8dcae), {.bevel = -1.6});
    innerShadow(cv, roundRect(well, 3), 2, 3, .5);
    for (int n = 0; n < 3; n++)
      shade(cv, roundRect({kBarX[b] - .5, kBarY[n] - .5, kBarW + 1, kBarH + 1}, 1.5), Color::hex(0xd4c596), {.bevel = -.9});
    cv.fill(polygon({{well.x + 2, well.y + 2}, {well.x + well.w * .7, well.y + 2}, {well.x + 2, well.y + well.h * .45}}),
            kHighlight.alpha(.22));
  }
  // The whole face under the room's warm light: the enamel's sheen high on the left, the plate falling into a warm
  // shade towards its lower right.
  cv.clip(roundRect({182, 138, 182, 90}, 10), [&] {
    cv.fill(roundRect({182, 138, 182, 90}),
            Paint::linear({182, 138}, {364, 228}, {{0, kHighlight.alpha(.1)}, {.45, Color::hex(0xa0602a, 0)}, {1, Color::hex(0x8a4a2a, .22)}}));
    cv.fill(polygon({{200, 138}, {232, 138}, {204, 228}, {172, 228}}), kHighlight.alpha(.07));
  });
}

// The plate hinged down off its case: the case's felt bed, the memory card's hollow in it.
void plateLockOpen(Canvas& cv) {
  const Rect inside{188, 142, 170, 80};
  shade(cv, roundRect({182, 138, 182, 90}, 10), Color::hex(0x6a4430), {.bevel = 1.6});
  fabric(cv, roundRect(inside, 6), kFelt, 1.2);
  innerShadow(cv, roundRect(inside, 6), 4, 6, .55);
  shade(cv, roundRect({261, 181, 30, 26}, 3), darken(kFelt, .25), {.bevel = -1});
  castShadow(cv, 2, 4, 5, .45, [&] {
    shade(cv, roundRect({182, 226, 182, 26}, 6), darken(kPlateYellow, .2), {.bevel = 1.4});
  });
  cv.stroke(roundRect({188, 230, 170, 18}, 4), kPlateInk.alpha(.6), 2);
}

// ---- the console: a chunky toy console in teal, three domed buttons carrying one, two and three pips ----

void consoleButton(Canvas& cv, int k, bool lit) {
  const Point c{kConsoleLitSize / 2, kConsoleLitSize / 2};
  const double r = kConsoleLitSize / 2 - 2;
  if (lit) {
    softShape(cv, ellipse(c.x, c.y, r + 1), faceColor(k).alpha(.6), 2);
    shade(cv, ellipse(c.x, c.y, r), lighten(faceColor(k), .1), {.bevel = 1.6, .gloss = .8});
    glow(cv, ellipse(c.x, c.y, r));
    // The symbol large on the lit dome and of a value far from it (dark on the pale yellow, pale on the others), so
    // that its shape carries without its colour.
    faceSymbol(cv, k, {c.x, c.y - 2}, r * 1.3, k == 1 ? darken(faceColor(k), .6) : kCaseCream);
    pips(cv, k + 1, {c.x, c.y + r * .68}, 2.2, kCaseCream);
    cv.recordMatch("colour lock", faceName(k), "item", {c.x - r, c.y - r, 2 * r, 2 * r});
  } else {
    shade(cv, ellipse(c.x, c.y, r), kCaseCream, {.bevel = 1.6, .gloss = .5});
    pips(cv, k + 1, {c.x, c.y + r * .68}, 2.2, darken(kConsoleTeal, .45));
  }
}

void console(Canvas& cv, bool on) {
  const Rect body{128, 78, 256, 174};
  floorShadow(cv, body.centerX() + 10, body.bottom() + 2, body.w * 1.05, 22, 250, .3);
  contactShadow(cv, body.centerX(), body.bottom() + 4, body.w * .52, 7);
  // Rubber feet under its corners, and the case's depth: its rounded top running back from the face, lit.
  for (double x : {body.x + 30, body.right() - 46}) shade(cv, roundRect({x, body.bottom() - 6, 16, 12}, 3), Color::hex(0x2e3036), {.bevel = .8});
  auto pt = [](double x, double y) { return std::to_string(x) + " " + std::to_string(y) + " "; };
  const double l = body.x, rr = body.right(), y0 = body.y, top = body.y - 14;
  const Shape lid = svgPath("M" + pt(l + 4, y0 + 30) + "Q" + pt(l + 6, top) + pt(l + 40, top) + "L" + pt(rr - 40, top) + "Q" +
                            pt(rr - 6, top) + pt(rr - 4, y0 + 30) + "Z");
  castShadow(cv, 4, 5, 6, .45, [&] {
    shade(cv, lid, lighten(kConsoleTeal, .16), {.bevel = 2});
    shade(cv, roundRect(body, 26), kConsoleTeal, {.bevel = 3, .gloss = .5});
  });
  cv.stroke(svgPath("M" + pt(l + 40, top + 1.6) + "L" + pt(rr - 40, top + 1.6)), kHighlight.alpha(.45), 1.6);
  paintedTin(cv, roundRect(body, 26), body, kConsoleTeal, 2243);
  // The case's moulded edge, rounding from the face into its top and sides.
  cv.stroke(roundRect(body.inset(2.4), 24), lighten(kConsoleTeal, .28).alpha(.45), 1.6);
  shade(cv, roundRect(body.inset(8), 20), lighten(kConsoleTeal, .06), {.bevel = -1});
  // The screen, lit: a little road running to the hills.
  const Rect screen{238, 88, 62, 50};
  shade(cv, roundRect(screen.inset(-4), 5), Color::hex(0x2a2e3a), {.bevel = 1});
  cv.fill(roundRect(screen, 2), Paint::vertical(screen, {{0, Color::hex(0x9ad8f0)}, {.55, Color::hex(0xc8ecf4)},
                                                        {.56, Color::hex(0x7cc070)}, {1, Color::hex(0x5aa050)}}));
  cv.fill(polygon({{screen.centerX() - 3, screen.y + 28}, {screen.centerX() + 3, screen.y + 28},
                   {screen.centerX() + 16, screen.bottom()}, {screen.centerX() - 16, screen.bottom()}}),
          Color::hex(0x8a8a90));
  if (on) glow(cv, roundRect(screen, 2));
  // The slot with the memory card in it, its red label standing out.
  const Rect slot = fromSpot(kCardSlot);
  shade(cv, roundRect(slot.inset(-3), 4), darken(kConsoleTeal, .3), {.bevel = -1.4});
  shade(cv, roundRect({slot.x + 2, slot.y + 2, slot.w - 4, slot.h - 6}, 2), Color::hex(0xc83a34), {.bevel = 1});
  cv.fill(roundRect({slot.x + 8, slot.y + 6, slot.w - 16, 8}, 1), kCaseCream);
  // Three buttons in their sunk rings.
  for (int k = 0; k < 3; k++) {
    const room::Point at = kConsoleButtons[k].litAt;
    shade(cv, ellipse(at.x + kConsoleLitSize / 2, at.y + kConsoleLitSize / 2, kConsoleLitSize / 2 + 2),
          darken(kConsoleTeal, .28), {.bevel = -1.4});
    cv.at(at.x, at.y, 0, 1, [&] { consoleButton(cv, k, false); });
  }
  cv.fill(ellipse(362, 232, 4), Color::hex(0x7cf07c));
  if (on) glow(cv, ellipse(362, 232, 4));
}

// The cover slid shut over the console's face, the empty slot marked at the memory card's size.
void consoleCover(Canvas& cv) {
  const Rect lid{134, 80, 244, 168};
  castShadow(cv, 2, 3, 4, .4, [&] { shade(cv, roundRect(lid, 20), darken(kConsoleTeal, .12), {.bevel = 2.2}); });
  paintedTin(cv, roundRect(lid, 20), lid, darken(kConsoleTeal, .12), 2244);
  // The cover's pressed rib round its edge and two screws at its head.
  cv.stroke(roundRect(lid.inset(6), 15), darken(kConsoleTeal, .3).alpha(.5), 1.4);
  cv.stroke(roundRect(lid.inset(7.4), 14), lighten(kConsoleTeal, .2).alpha(.35), .8);
  for (double x : {lid.x + 22, lid.right() - 22}) metal(cv, ellipse(x, lid.y + 13, 3), kSteel, .8);
  // A gamepad moulded into the cover says what the box is.
  const Point pad{lid.x + 62, lid.y + 60};
  const Color mould = darken(kConsoleTeal, .3);
  shade(cv, roundRect({pad.x - 40, pad.y - 18, 80, 36}, 18), mould, {.bevel = -1.2});
  cv.fill(roundRect({pad.x - 30, pad.y - 3, 20, 6}, 1), kCaseCream.alpha(.55));
  cv.fill(roundRect({pad.x - 23, pad.y - 10, 6, 7}, 1), kCaseCream.alpha(.55));
  cv.fill(roundRect({pad.x - 23, pad.y + 3, 6, 7}, 1), kCaseCream.alpha(.55));
  cv.fill(ellipse(pad.x + 22, pad.y, 7), kCaseCream.alpha(.55));
  // Its handle, a moulded grip along the top edge.
  shade(cv, roundRect({lid.x + 90, lid.y - 10, 64, 12}, 6), darken(kConsoleTeal, .2), {.bevel = 1});
  const Rect slot = fromSpot(kCardSlot);
  shade(cv, roundRect(slot.inset(-3), 4), darken(kConsoleTeal, .3), {.bevel = -1.4});
  shade(cv, roundRect(slot, 2), Color::hex(0x1e2028), {.bevel = -1.6});
  cv.stroke(roundRect(slot.inset(3), 2), kCaseCream.alpha(.55), 1.2, 3);
  // An arrow that points into the slot from above.
  cv.fill(polygon({{slot.centerX() - 7, slot.y - 16}, {slot.centerX() + 7, slot.y - 16}, {slot.centerX(), slot.y - 7}}),
          kCaseCream.alpha(.8));
  cv.fill(ellipse(362, 232, 4), Color::hex(0x3a4a40));
}

void consoleShut(Canvas& cv) {
  console(cv, false);  // its screen and lamp dark under the cover
  consoleCover(cv);
}

// ---- the colour box: a red box on the little table, three buttons in a cream front, pips to their left ----

constexpr Rect kColorFace{2, 1, kColorButtonW - 4, kColorButtonH - 2};

void colorButtonFace(Canvas& cv, int value) {
  shade(cv, roundRect(kColorFace, 5), kCaseCream, {.bevel = 1.2, .gloss = .3});
  faceSymbol(cv, value, {kColorFace.centerX(), kColorFace.centerY()}, 15, faceColor(value));
}

void colorButton(Canvas& cv, int value) {
  colorButtonFace(cv, value);
  cv.recordMatch("colour lock", faceName(value), "socket",
                 {kColorFace.centerX() - 10, kColorFace.y, 20, kColorFace.h});
}

void colorBox(Canvas& cv) {
  const Rect body{132, 100, 236, 116};
  contactShadow(cv, body.centerX(), body.bottom(), body.w * .52, 6);
  castShadow(cv, 3, 4, 5, .45, [&] {
    shade(cv, roundRect(body, 6), kBoxPaint, {.bevel = 2});
    shade(cv, roundRect({body.x - 4, body.y - 12, body.w + 8, 16}, 5), lighten(kBoxPaint, .08), {.bevel = 1.6});
  });
  paintedTin(cv, roundRect(body, 6), body, kBoxPaint, 2246);
  paintedTin(cv, roundRect({body.x - 4, body.y - 12, body.w + 8, 16}, 5), {body.x - 4, body.y - 12, body.w + 8, 16},
             lighten(kBoxPaint, .08), 2247);
  const Rect front{160, 114, 140, 96};
  shade(cv, roundRect(front, 5), Color::hex(0xf0e2c4), {.bevel = -1.2});
  for (int b = 0; b < 3; b++) {
    const Rect s = fromSpot(kColorLock.wheels[b]);
    shade(cv, roundRect(s.inset(-2), 6), Color::hex(0x8a6a50), {.bevel = -1.4});
    pips(cv, b + 1, {184, s.centerY()}, 3, Color::hex(0x4a3a44));
  }
  for (Point p : {Point{142, 110}, Point{358, 110}, Point{142, 206}, Point{358, 206}}) stud(cv, p.x, p.y, 3);
}

// The box as its wall shows it: each button at the circle it starts on, as the close-up's own buttons start.
void colorBoxOnWall(Canvas& cv) {
  colorBox(cv);
  for (const auto& at : kColorButtonAt) cv.at(at.x, at.y, 0, 1, [&] { colorButtonFace(cv, 0); });
}

// The box's front dropped on its hinge: inside, the box's own depth, the lid's underside in deep shade, the left
// side in shade and the right one catching the light, a back of bare wood and a felt floor, the front's back hanging
// over the table's edge.
void colorBoxOpen(Canvas& cv) {
  const Rect in{160, 114, 140, 96};
  const Rect back{176, 126, 108, 58};
  const Color bare = Color::hex(0xc89a6c);
  cv.fill(roundRect(in, 5), darken(bare, .5));
  cv.clip(roundRect(in, 5), [&] {
    wood(cv, roundRect(back), back, darken(bare, .3), Grain::Across, .6);
    wood(cv, polygon({{in.x, in.y}, {back.x, back.y}, {back.x, back.bottom()}, {in.x, in.bottom()}}), in,
         darken(bare, .42), Grain::Along, .6);
    wood(cv, polygon({{in.right(), in.y}, {back.right(), back.y}, {back.right(), back.bottom()}, {in.right(), in.bottom()}}), in,
         darken(bare, .04), Grain::Along, .6);
    cv.fill(polygon({{in.x, in.y}, {in.right(), in.y}, {back.right(), back.y}, {back.x, back.y}}), darken(bare, .62));
    const Shape floor = polygon({{back.x, back.bottom()}, {back.right(), back.bottom()}, {in.right(), in.bottom()}, {in.x, in.bottom()}});
    fabric(cv, floor, kFelt, .8);
    cv.fill(floor, Paint::vertical({0, back.bottom(), 1, in.bottom() - back.bottom()}, {{0, kPlum.alpha(.35)}, {1, kHighlight.alpha(.06)}}));
    // The corners where the sides meet the back, and the shade the rim throws down the back.
    for (const auto& [a, b] : {std::pair{Point{in.x, in.y}, Point{back.x, back.y}}, std::pair{Point{in.right(), in.y}, Point{back.right(), back.y}},
                               std::pair{Point{back.x, back.bottom()}, Point{in.x, in.bottom()}},
                               std::pair{Point{back.right(), back.bottom()}, Point{in.right(), in.bottom()}}})
      cv.stroke(segment(a.x, a.y, b.x, b.y), kPlum.alpha(.35), .8);
    cv.stroke(roundRect(back), kPlum.alpha(.3), .8);
    cv.fill(roundRect({back.x, back.y, back.w, 24}), Paint::vertical({0, back.y, 1, 24}, {{0, kPlum.alpha(.55)}, {1, kPlum.alpha(0)}}));
  });
  innerShadow(cv, roundRect(in, 5), 4, 6, .5);
  castShadow(cv, 2, 4, 5, .45, [&] {
    wood(cv, roundRect({158, 212, 144, 40}, 4), {158, 212, 144, 40}, Color::hex(0xd8c4a0), Grain::Across, 1.4);
  });
  // The hinges the front hangs on.
  for (double x : {176.0, 276.0}) metal(cv, roundRect({x, 208, 10, 6}, 1.5), kSteel, .6);
}

// ---- the card reader on the door: a grey plate, its slot and the card's outline at its size ----

void cardReader(Canvas& cv) {
  const Rect plate = fromSpot(kCardReader).inset(2);
  castShadow(cv, 3, 4, 5, .45, [&] { metal(cv, roundRect(plate, 10), Color::hex(0x9aa2ac), 2); });
  // Its bezel stepped in from the edge and a slotted screw at each corner holding it to the door.
  cv.stroke(roundRect(plate.inset(4), 7), lighten(Color::hex(0x9aa2ac), .3).alpha(.6), 1);
  cv.stroke(roundRect(plate.inset(5.2), 6), darken(Color::hex(0x9aa2ac), .35).alpha(.45), .8);
  for (Point p : {Point{plate.x + 8, plate.y + 8}, Point{plate.right() - 8, plate.y + 8}, Point{plate.x + 8, plate.bottom() - 8},
                  Point{plate.right() - 8, plate.bottom() - 8}}) {
    cv.fill(ellipse(p.x + .4, p.y + .6, 3.4), kPlum.alpha(.35));
    metal(cv, ellipse(p.x, p.y, 2.6), kSteel, .6);
    cv.stroke(segment(p.x - 1.9, p.y + 1, p.x + 1.9, p.y - 1), Color::hex(0x3a3440), .7);
  }
  shade(cv, roundRect({plate.x + 14, plate.y + 16, plate.w - 28, 8}, 3), Color::hex(0x1c1e24), {.bevel = -1.2});
  // The card's place, at its size: a sunk blue outline with the card's own star and chip.
  const Rect card{plate.x + 8, plate.y + 42, plate.w - 16, 56};
  shade(cv, roundRect(card, 5), Color::hex(0x4a6a94), {.bevel = -1.2});
  cv.stroke(roundRect(card.inset(3), 4), kCaseCream.alpha(.75), 1.4, 4);
  cv.stroke(roundRect({card.x + 10, card.y + 12, 18, 14}, 2.5), kBrass.alpha(.8), 1.2);
  cv.stroke(star(card.right() - 18, card.y + 19, 9, 3.8, 5), Color::hex(0xf2c232, .85), 1.2);
  cv.fill(polygon({{card.centerX() - 8, plate.y + 36}, {card.centerX() + 8, plate.y + 36}, {card.centerX(), plate.y + 28}}),
          kCaseCream.alpha(.8));
  cv.fill(ellipse(plate.centerX(), plate.bottom() - 20, 5), Color::hex(0xe04038));
  glow(cv, ellipse(plate.centerX(), plate.bottom() - 20, 5));
}

}  // namespace art::room22
