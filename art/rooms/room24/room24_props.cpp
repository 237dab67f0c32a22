// Room 24's props in their close-ups' coordinates: the book box, the glazed cabinet and its books, the door of three
// keyholes, the computer, the sofa's end, the mirror, the pinned sheet and the button box, with the marks that tie
// each clue to its lock.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/lock.h"
#include "rooms/room24/room24.h"

namespace art::room24 {

using namespace level24;
using namespace palette;

namespace {

const Theme& t = kBinderyTheme;
constexpr Color kWalnut = Color::hex(0x6e4428);
constexpr Color kParchment = Color::hex(0xf0e2c0);
constexpr Color kGoldLeaf = Color::hex(0xe2b656);

std::string n(double v) {
  return std::to_string(v);
}

Point at(room::Point p) {
  return {p.x, p.y};
}

}  // namespace

// ---- the marks ----

void pointingHand(Canvas& cv, Point c, double size, double degrees, Color ink) {
  const double s = size;
  cv.at(c.x, c.y, degrees, 1, [&] {
    // The cuff at the wrist, the fist, the thumb folded over it and the index finger standing out of it.
    const Shape cuff = roundRect({-s * .2, s * .26, s * .4, s * .22}, s * .04);
    const Shape fist = roundRect({-s * .24, -s * .06, s * .48, s * .34}, s * .12);
    const Shape finger = roundRect({-s * .22, -s * .5, s * .15, s * .5}, s * .075);
    cv.fill(cuff + fist + finger, ink);
    cv.fill(roundRect({-s * .17, s * .3, s * .34, s * .05}), kParchment.alpha(.8));
    for (double y : {s * .04, s * .13})
      cv.stroke(segment(-s * .05, y, s * .2, y), kParchment.alpha(.85), s * .035);
    cv.stroke(svgPath("M" + n(-s * .06) + " " + n(-s * .02) + " Q" + n(s * .16) + " " + n(-s * .1) + " " +
                      n(s * .2) + " " + n(s * .02)),
              kParchment.alpha(.85), s * .035);
    cv.fill(ellipse(-s * .145, -s * .43, s * .045, s * .035), kParchment.alpha(.7));  // the nail
  });
}

void leafOrnament(Canvas& cv, Point c, double size, Color ink) {
  const double s = size;
  cv.at(c.x, c.y, 0, 1, [&] {
    cv.fill(svgPath("M0 " + n(s * .46) + " C" + n(-s * .56) + " " + n(s * .02) + " " + n(-s * .36) + " " +
                    n(-s * .4) + " 0 " + n(-s * .18) + " C" + n(s * .36) + " " + n(-s * .4) + " " + n(s * .56) + " " +
                    n(s * .02) + " 0 " + n(s * .46) + " Z"),
            ink);
    cv.stroke(svgPath("M0 " + n(-s * .18) + " Q" + n(s * .06) + " " + n(-s * .46) + " " + n(s * .3) + " " +
                      n(-s * .44)),
              ink, s * .08);
    cv.stroke(segment(0, -s * .1, 0, s * .34), kParchment.alpha(.7), s * .05);
  });
}

void printStar(Canvas& cv, Point c, double size, Color ink) {
  cv.fill(star(c.x, c.y, size * .5, size * .24, 6), ink);
}

Color keyColor(int key) {
  switch (key) {
    case kRedKey:
      return Color::hex(0xc83a36);
    case kYellowKey:
      return Color::hex(0xe8b62e);
    default:
      return Color::hex(0x3a68c4);
  }
}

namespace {
Shape headShape(int key, Point c, double r) {
  // The round head a little smaller than the square one is wide, so that in grey the two differ by more than
  // the square's corners.
  if (key == kRedKey) return ellipse(c.x, c.y, r * .84);
  if (key == kYellowKey) return polygon({{c.x, c.y - r * 1.1}, {c.x + r * 1.05, c.y + r * .75}, {c.x - r * 1.05, c.y + r * .75}});
  return roundRect({c.x - r * .9, c.y - r * .9, r * 1.8, r * 1.8}, r * .12);
}
const char* keyName(int key) {
  return key == kRedKey ? "red" : key == kYellowKey ? "yellow" : "blue";
}
}  // namespace

void keyHeadShape(Canvas& cv, int key, Point c, double r, Color fill, bool sunk) {
  shade(cv, headShape(key, c, r), fill, {.bevel = r * .1, .gloss = sunk ? 0 : .6});
  if (sunk) {
    innerShadow(cv, headShape(key, c, r * .7), 1.5, 2, .5);
  } else {
    shade(cv, headShape(key, c, r * .5), darken(fill, .35), {.bevel = -r * .06});
  }
}

// A key lying level, its head to the left: the head in its keyhole's shape, a cream ring round its hole.
void keyPicture(Canvas& cv, int key) {
  const Color c = keyColor(key);
  const Point head{52, 90};
  castShadow(cv, 3, 5, 5, .45, [&] {
    shade(cv, roundRect({70, 82, 88, 16}, 5), darken(c, .08), {.bevel = 2, .gloss = .6});
    shade(cv, polygon({{128, 96}, {158, 96}, {158, 122}, {150, 122}, {150, 112}, {140, 112}, {140, 120}, {128, 120}}),
          darken(c, .08), {.bevel = 2, .gloss = .5});
    shade(cv, headShape(key, head, 40), c, {.bevel = 4, .gloss = .7});
  });
  shade(cv, headShape(key, head, 26), lighten(c, .3), {.bevel = -2});
  cv.fill(headShape(key, head, 13), kPlum.alpha(.85));
  cv.recordMatch("door", keyName(key), "item", {head.x - 42, head.y - 44, 84, 84});
}

void lockButton(Canvas& cv, Rect r, int quarters) {
  cv.fit(r, kButtonSize, kButtonSize, [&] {
    const Point c{kButtonSize / 2, kButtonSize / 2};
    castShadow(cv, 1, 2, 2, .45, [&] { brass(cv, ellipse(c.x, c.y, 26), 2); });
    shade(cv, ellipse(c.x, c.y, 21), kParchment, {.bevel = 1.2});
    pointingHand(cv, c, 32, quarters * 90.0, kInk);
  });
}

// ---- the book box: a box bound like a big book, its spine on the left, two wheels in its front ----

namespace {
constexpr Rect kBoxFront{140, 126, 232, 140};
constexpr Rect kWheelWindows[2] = {{184, 180, 56, 56}, {265, 180, 56, 56}};

void boxCase(Canvas& cv) {
  castShadow(cv, 4, 6, 8, .5, [&] {
    shade(cv, polygon({{150, 110}, {364, 110}, {378, 128}, {136, 128}}), Color::hex(0xeadcbc), {.bevel = 1});
    for (double y = 114; y < 127; y += 3) cv.stroke(segment(146, y, 370, y), Color::hex(0xc8b890, .6), .6);
    fabric(cv, roundRect(kBoxFront, 5), kBookCloth, 2);
  });
  // The leather spine with its raised bands, and the leather corners.
  shade(cv, roundRect({130, 124, 22, 144}, 6), Color::hex(0x6a3a2a), {.bevel = 2, .gloss = .3});
  for (double y : {150.0, 190.0, 230.0}) shade(cv, roundRect({128, y, 26, 6}, 3), Color::hex(0x7a4632), {.bevel = 1});
  for (Point p : {Point{372, 126}, Point{372, 266}}) {
    const double dy = p.y < 200 ? 1 : -1;
    shade(cv, polygon({{p.x, p.y}, {p.x - 26, p.y}, {p.x, p.y + dy * 26}}), Color::hex(0x6a3a2a), {.bevel = 1});
  }
  cv.stroke(roundRect(Rect(kBoxFront).inset(8), 3), kGoldLeaf.alpha(.85), 1.4);
  for (int k = 0; k < 2; k++) {
    const Point tag = at(k == 0 ? kLeafTagAt : kStarTagAt);
    // A cream label in a brass rim over each wheel, its emblem printed large in the sheet's ink.
    brass(cv, roundRect({tag.x - 24, tag.y - 17, 48, 33}, 5), 1.2);
    paper(cv, roundRect({tag.x - 20, tag.y - 13.5, 40, 26}, 3), kParchment);
    if (k == 0) {
      leafOrnament(cv, {tag.x, tag.y - .5}, 24, kInk);
    } else {
      printStar(cv, {tag.x, tag.y - .5}, 25, kInk);
    }
    shade(cv, roundRect(Rect(kWheelWindows[k]).inset(-5), 5), kBrass, {.bevel = 1.6, .gloss = .5});
  }
}
}  // namespace

void bookBox(Canvas& cv) {
  boxCase(cv);
  for (const Rect& w : kWheelWindows) {
    cv.fill(roundRect(w, 3), Color::hex(0x1e1a22));
    innerShadow(cv, roundRect(w, 3), 3, 4, .7);
  }
}

void bookBoxOnWall(Canvas& cv) {
  boxCase(cv);
  for (const Rect& w : kWheelWindows) {
    turnedDrum(cv, w);
    // The drum's curve deepened for the room's lamplight, its printed strip's gilt rules and its ribs at the edges.
    cv.clip(roundRect(w, 3), [&] {
      cv.fill(roundRect(w), Paint::vertical(w, {{0, kPlum.alpha(.55)}, {.28, kPlum.alpha(.12)}, {.62, kPlum.alpha(.08)},
                                                {1, kPlum.alpha(.6)}}));
      for (double f : {.12, .2, .8, .88}) cv.stroke(segment(w.x, w.y + w.h * f, w.right(), w.y + w.h * f), kPlum.alpha(.35), 1);
      for (double f : {.3, .58})
        cv.stroke(segment(w.x + 4, w.y + w.h * f, w.right() - 4, w.y + w.h * f), kGoldLeaf.alpha(.7), 1.4);
    });
    innerShadow(cv, roundRect(w, 3), 3, 4, .6);
  }
}

void bookBoxOpen(Canvas& cv) {
  // The front let down on its hinge at the foot: a well lined with marbled paper, the flap hanging below.
  const Rect well{146, 130, 220, 132};
  fabric(cv, roundRect({140, 262, 232, 44}, 4), darken(kBookCloth, .1), 1.6);
  marbledPaper(cv, roundRect({148, 266, 216, 34}, 3), Color::hex(0x4a6a8a), Color::hex(0xe8d8b0));
  shade(cv, roundRect({140, 126, 232, 140}, 5), Color::hex(0x2a2026), {.bevel = -2});
  marbledPaper(cv, roundRect(well, 3), Color::hex(0x3a6a52), Color::hex(0xe8d8b0));
  innerShadow(cv, roundRect(well, 3), 6, 8, .7);
  shade(cv, roundRect({196, 252, 120, 8}, 2), Color::hex(0x3a2a26), {.bevel = -1});
  shade(cv, roundRect({130, 124, 22, 144}, 6), Color::hex(0x6a3a2a), {.bevel = 2, .gloss = .3});
}

// ---- the glazed cabinet and its books ----

namespace {
constexpr Rect kCarcass{150, 40, 180, 360};
constexpr Rect kUpper{166, 68, 148, 168};   // down to the shelf at kBookFoot
constexpr Rect kLower{166, 246, 148, 144};
constexpr Color kBookColors[3] = {Color::hex(0x3a6a52), Color::hex(0x8e3434), Color::hex(0x34507e)};
constexpr Rect kBookOut[3] = {{222, 165, 18, 71}, {240, 151, 17, 85}, {260, 151, 15, 85}};

void carcass(Canvas& cv) {
  castShadow(cv, 4, 6, 8, .5, [&] { wood(cv, roundRect(kCarcass, 3), kCarcass, kWalnut, Grain::Along, 2); });
  wood(cv, roundRect({kCarcass.x - 8, kCarcass.y, kCarcass.w + 16, 18}, 3), kCarcass, lighten(kWalnut, .08),
       Grain::Across, 1.6);
  for (const Rect& r : {kUpper, kLower}) {
    cv.fill(roundRect(r), Color::hex(0x7a5436));
    cv.clip(roundRect(r), [&] {
      for (double x = r.x + 9; x < r.right(); x += 18) cv.stroke(segment(x, r.y, x, r.bottom()), Color::hex(0x5a3c26, .6), 1);
    });
    innerShadow(cv, roundRect(r), 4, 6, .6);
  }
  wood(cv, roundRect({kUpper.x - 2, kBookFoot, kUpper.w + 4, 10}, 1), kCarcass, lighten(kWalnut, .12), Grain::Across, 1.2);
  shadeBelow(cv, {kUpper.x, kBookFoot + 10, kUpper.w, 8}, .4);
  // The upper shelf: sheets of marbled paper laid flat, a jar of bone folders, a gilding cushion with its knife.
  wood(cv, roundRect({kUpper.x - 2, 128, kUpper.w + 4, 8}, 1), kCarcass, lighten(kWalnut, .1), Grain::Across, 1.2);
  shadeBelow(cv, {kUpper.x, 136, kUpper.w, 10}, .4);
  castShadow(cv, 2, 3, 4, .45, [&] {
    for (int k = 0; k < 3; k++) {
      const Rect sheet{172.0 + k * 2, 110.0 + k * 6, 58.0 - k * 5, 6};
      marbledPaper(cv, roundRect(sheet, 1), k == 1 ? Color::hex(0x8e4a3a) : Color::hex(0x3a6a52), Color::hex(0xe8d4a0));
    }
    glass(cv, roundRect({246, 96, 22, 32}, 4), Color::hex(0xc8e0d8, .35), [&] {
      for (double a : {-10.0, 4.0, 14.0}) cv.at(257, 124, a, 1, [&] { cv.fill(roundRect({-2, -38, 4, 36}, 2), Color::hex(0xeee2c6)); });
    });
    fabric(cv, roundRect({280, 114, 30, 14}, 3), Color::hex(0xa8745a), 1);
    cv.fill(roundRect({284, 110, 24, 5}, 2), Color::hex(0xd8b060));
  });
  // Left of the numbered books, out of their way: a brass bookend and pamphlets lying flat.
  castShadow(cv, 2, 3, 3, .45, [&] {
    shade(cv, roundRect({172, 222, 38, 6}, 1), Color::hex(0xd8c8a0), {.bevel = .6});
    shade(cv, roundRect({174, 228, 34, 8}, 1), Color::hex(0x6a4a5a), {.bevel = .6});
    brass(cv, polygon({{204, 236}, {204, 186}, {212, 186}, {212, 232}, {220, 232}, {220, 236}}), 1);
  });
  // The lower shelf: two plain blocks of ledgers lying flat, nothing to count.
  shade(cv, roundRect({176, 356, 92, 18}, 2), Color::hex(0x7a5a3a), {.bevel = 1.2});
  shade(cv, roundRect({180, 338, 84, 18}, 2), Color::hex(0x5a4a3a), {.bevel = 1.2});
}

void bookSpine(Canvas& cv, int k, Rect r) {
  castShadow(cv, -3, 2, 4, .45, [&] { shade(cv, roundRect(r, 2), kBookColors[k], {.bevel = 1.4, .gloss = .2}); });
  for (double y : {r.y + 8, r.bottom() - 10}) cv.fill(roundRect({r.x + 1, y, r.w - 2, 2.4}), kGoldLeaf.alpha(.9));
  const Rect label{r.x + 2.5, r.y + r.h * .34, r.w - 5, 18};
  shade(cv, roundRect(label, 1.5), kParchment, {.bevel = .6});
  cv.fill(textShape(std::to_string(k + 1), label.centerX(), label.y + 1.5, 14, fonts::kStorybook, Align::Center), kInk);
}
}  // namespace

void book(Canvas& cv, int k) {
  bookSpine(cv, k, kBookOut[k]);
}

void cabinetInside(Canvas& cv) {
  // The glazed door stands open to the right, its frame edge-on beyond the carcass.
  shade(cv, polygon({{330, 48}, {352, 36}, {352, 408}, {330, 396}}), lighten(kWalnut, .05), {.bevel = 1.2});
  carcass(cv);
}

void glazedCabinet(Canvas& cv) {
  carcass(cv);
  for (int k = 0; k < 3; k++) bookSpine(cv, k, kBookOut[k].moved(kBookHome, 0));
  // The glazed door over both shelves: a frame, a glazing bar and the sheen of the glass.
  for (const Rect& r : {kUpper, kLower}) {
    glass(cv, roundRect(r), Color::hex(0xc8d8e0, .18));
    cv.fill(polygon({{r.x + 10, r.bottom()}, {r.x + 40, r.y}, {r.x + 60, r.y}, {r.x + 30, r.bottom()}}),
            kCream.alpha(.14));
  }
  shade(cv, roundRect({kUpper.x - 6, kUpper.y - 6, kUpper.w + 12, 6}), kWalnut, {.bevel = 1});
  shade(cv, roundRect({kUpper.x - 6, kUpper.y - 6, 6, 334}), kWalnut, {.bevel = 1});
  shade(cv, roundRect({kUpper.right(), kUpper.y - 6, 6, 334}), kWalnut, {.bevel = 1});
  brass(cv, ellipse(kUpper.right() - 6, 244, 4), 1);
}

// ---- the door with three keyholes across its top rail ----

namespace {
constexpr Point kHoleCentres[3] = {{198, 108}, {248, 110}, {323, 108}};
constexpr int kHoleKeys[3] = {kRedKey, kYellowKey, kBlueKey};
}  // namespace

namespace {

// The door stands in a recess of the wall: what lies back in it moves towards the eye's vanishing point (the wall's
// (240, 140), here in the door's own units), so the left jamb and the head's underside show beside the leaf.
constexpr Point kVanish{554, 173};
constexpr double kRecess = .035;
Point back(Point p) {
  return {p.x + (kVanish.x - p.x) * kRecess, p.y + (kVanish.y - p.y) * kRecess};
}

constexpr Rect kOpening{126, 44, 226, 389};   // inside the casing, down to the wall's foot
constexpr double kCasing = 20;

// A run of moulding lit from the right by the standing lamp: a light-to-shade profile across it, from `from` to `to`.
void moulding(Canvas& cv, const Shape& s, Rect grain, Grain along, Point from, Point to) {
  wood(cv, s, grain, lighten(kWalnut, .2), along, .5);
  cv.fill(s, Paint::linear(from, to,
                           {{0, kPlum.alpha(.55)},
                            {.18, kPlum.alpha(.2)},
                            {.4, kCream.alpha(.06)},
                            {.64, kCream.alpha(.42)},
                            {.76, kCream.alpha(.12)},
                            {.84, kPlum.alpha(.55)},
                            {.92, kCream.alpha(.34)},
                            {1, kPlum.alpha(.4)}}));
}

// A raised panel: a sunk quirk round it, four bevels each at its own value for the lamp on the right, a flat field.
void raisedPanel(Canvas& cv, Rect p, Color paint) {
  const double b = 15;
  const Rect f = p.inset(b);
  cv.fill(roundRect(p.inset(-2.5), 1), darken(paint, .42));
  const Point a{p.x, p.y}, c{p.right(), p.y}, d{p.right(), p.bottom()}, e{p.x, p.bottom()};
  const Point fa{f.x, f.y}, fc{f.right(), f.y}, fd{f.right(), f.bottom()}, fe{f.x, f.bottom()};
  cv.fill(polygon({a, c, fc, fa}), lighten(paint, .18));  // faces up, under the lamp
  cv.fill(polygon({c, d, fd, fc}), lighten(paint, .32));  // faces the lamp
  cv.fill(polygon({d, e, fe, fd}), darken(paint, .16));
  cv.fill(polygon({e, a, fa, fe}), darken(paint, .3));    // turned away
  cv.fill(roundRect(f), Paint::linear({f.x, 0}, {f.right(), 0}, {{0, darken(paint, .08)}, {1, lighten(paint, .1)}}));
  for (const auto& [from, to] : {std::pair{fe, fa}, std::pair{fa, fc}})
    cv.stroke(segment(from.x, from.y, to.x, to.y), darken(paint, .35).alpha(.6), .8);
  for (const auto& [from, to] : {std::pair{fc, fd}, std::pair{fd, fe}})
    cv.stroke(segment(from.x, from.y, to.x, to.y), lighten(paint, .34).alpha(.6), .8);
}

}  // namespace

void keyholeDoor(Canvas& cv) {
  const Color paint = Color::hex(0x5e3a52);  // a plum-painted leaf
  const Rect o = kOpening;
  const double foot = o.bottom();
  // The leaf stands back in the opening, hinged behind the right jamb.
  const Point lt = back({o.x, o.y}), lb = back({o.x, foot});
  const Rect leaf{lt.x, lt.y, o.right() + 6 - lt.x, lb.y - lt.y};
  wood(cv, roundRect(leaf, 1), leaf, paint, Grain::Along, .8);
  cv.fill(roundRect(leaf), Paint::linear({leaf.x, 0}, {o.right(), 0}, {{0, kPlum.alpha(.36)}, {.55, kPlum.alpha(0)},
                                                                       {1, kCream.alpha(.16)}}));
  // Top rail with the lock plates, two panels either side of the lock rail, the knob on the lock stile.
  for (const Rect& p : {Rect{166, 152, 162, 114}, Rect{166, 298, 162, 100}}) raisedPanel(cv, p, paint);
  cv.fill(roundRect({leaf.x, 274, o.right() - leaf.x, 2}), darken(paint, .3).alpha(.5));
  cv.fill(roundRect({leaf.x, 290, o.right() - leaf.x, 1.5}), lighten(paint, .2).alpha(.4));
  brushedBrass(cv, roundRect({150, 84, 200, 48}, 6), 1.6);
  for (int k = 0; k < 3; k++) {
    const Point c = kHoleCentres[k];
    keyHeadShape(cv, kHoleKeys[k], c, 17, keyColor(kHoleKeys[k]), true);
    cv.fill(ellipse(c.x, c.y - 3, 3.4), Color::hex(0x140e12));
    cv.fill(polygon({{c.x - 2, c.y - 2}, {c.x + 2, c.y - 2}, {c.x + 3, c.y + 7}, {c.x - 3, c.y + 7}}), Color::hex(0x140e12));
    cv.recordMatch("door", keyName(kHoleKeys[k]), "socket", {c.x - 20, c.y - 20, 40, 40});
  }
  castShadow(cv, -3, 3, 3, .5, [&] {
    brass(cv, ellipse(340, 283, 10, 12), 1);
    brass(cv, ellipse(339, 283, 7), 1.4);
  });
  // The reveal: the left jamb faces the lamp and takes its light, the head's underside stays in shade; the recess's
  // floor shows as a strip of the sill in front of the leaf.
  const Point rt = back({o.right(), o.y});
  const Shape jamb = polygon({{o.x, o.y}, lt, lb, {o.x, foot}});
  cv.fill(jamb, Paint::linear({o.x, 0}, {lt.x, 0}, {{0, lighten(kWalnut, .5)}, {1, lighten(kWalnut, .26)}}));
  cv.clip(jamb, [&] { woodGrain(cv, {o.x, o.y, lt.x - o.x, foot - o.y}, lighten(kWalnut, .2), Grain::Along); });
  cv.stroke(segment(lt.x, lt.y, lb.x, lb.y), darken(kWalnut, .5), 1.2);
  cv.fill(polygon({{o.x, o.y}, {o.right(), o.y}, rt, lt}), darken(kWalnut, .4));
  const Shape sill = polygon({{o.x, foot}, lb, {o.right(), lb.y}, {o.right(), foot}});
  wood(cv, sill, {o.x, lb.y, o.w, foot - lb.y}, lighten(kWalnut, .16), Grain::Across, .3);
  innerShadow(cv, roundRect({o.x, o.y, o.w, foot - o.y}), 3, 5, .45);
  // The casing, its moulding mitred at the head, throws its shadow on the paper to the left; a plinth at each foot
  // takes the skirting, and a cap shelf runs over the head.
  castShadow(cv, -9, 5, 6, .6, [&] {
    const double l = o.x - kCasing, r = o.right() + kCasing, top = o.y - kCasing;
    moulding(cv, polygon({{l, top}, {o.x, o.y}, {o.x, foot}, {l, foot}}), {l, top, kCasing, foot - top}, Grain::Along,
             {l, 0}, {o.x, 0});
    moulding(cv, polygon({{o.right(), o.y}, {r, top}, {r, foot}, {o.right(), foot}}), {o.right(), top, kCasing, foot - top},
             Grain::Along, {o.right(), 0}, {r, 0});
    moulding(cv, polygon({{l, top}, {r, top}, {o.right(), o.y}, {o.x, o.y}}), {l, top, r - l, kCasing}, Grain::Across,
             {0, top}, {0, o.y});
    wood(cv, roundRect({l - 6, top - 10, r - l + 12, 10}, 1.5), {l - 6, top - 10, r - l + 12, 10}, lighten(kWalnut, .1),
         Grain::Across, .8);
    shadeBelow(cv, {l - 4, top, r - l + 8, 5}, .35);
    for (double x : {l - 2, o.right() - 2}) {
      const Rect plinth{x, foot - 44, kCasing + 4, 44};
      wood(cv, roundRect(plinth, 1), plinth, darken(kWalnut, .06), Grain::Along, .8);
      cv.fill(roundRect(plinth), Paint::linear({plinth.x, 0}, {plinth.right(), 0},
                                               {{0, kPlum.alpha(.3)}, {.7, kCream.alpha(.08)}, {1, kCream.alpha(.22)}}));
      cv.fill(roundRect({plinth.x, plinth.y, plinth.w, 2}), lighten(kWalnut, .3).alpha(.7));
    }
  });
  // The threshold steps out onto the boards, its worn top lit, its front in shade.
  const double nearY = foot + 13, faceY = nearY + 12;
  const Point fl{o.x - kCasing - 18, nearY}, fr{o.right() + kCasing - 8, nearY};
  wood(cv, polygon({{o.x - kCasing - 2, foot}, {o.right() + kCasing + 2, foot}, fr, fl}), {fl.x, foot, fr.x - fl.x, 13},
       lighten(kWalnut, .36), Grain::Across, .5);
  cv.fill(polygon({{o.x - kCasing - 2, foot}, {o.right() + kCasing + 2, foot}, fr, fl}),
          Paint::linear({fl.x, 0}, {fr.x, 0}, {{0, kPlum.alpha(.2)}, {1, kCream.alpha(.16)}}));
  wood(cv, roundRect({fl.x, nearY, fr.x - fl.x, faceY - nearY}), {fl.x, nearY, fr.x - fl.x, faceY - nearY},
       darken(kWalnut, .2), Grain::Across, .5);
}

void keyInHole(Canvas& cv, int hole) {
  const int key = kHoleKeys[hole];
  const Point c = kHoleCentres[hole];
  castShadow(cv, 2, 3, 3, .5, [&] { shade(cv, headShape(key, c, 13), keyColor(key), {.bevel = 1.4, .gloss = .7}); });
  shade(cv, headShape(key, c, 8), lighten(keyColor(key), .3), {.bevel = -1});
  cv.fill(headShape(key, c, 4), kPlum.alpha(.85));
}

// ---- the computer on the desk ----

void computer(Canvas& cv) {
  // An old beige machine: the deep case of the tube set on the flat box of the computer, both with a lit top and a
  // side in shade, a floppy slot and vents; years of lamplight have yellowed the plastic.
  const Color plastic = Color::hex(0xd8ccae);
  castShadow(cv, 5, 7, 9, .55, [&] {
    shade(cv, polygon({{116, 252}, {372, 252}, {390, 242}, {134, 242}}), lighten(plastic, .1), {.bevel = .6});
    shade(cv, polygon({{372, 252}, {390, 242}, {390, 276}, {372, 290}}), darken(plastic, .28), {.bevel = .6});
    shade(cv, roundRect({112, 250, 262, 40}, 3), plastic, {.bevel = 1.6});
    shade(cv, polygon({{146, 72}, {370, 72}, {356, 82}, {130, 82}}), lighten(plastic, .12), {.bevel = .6});
    shade(cv, polygon({{354, 82}, {370, 72}, {370, 232}, {354, 250}}), darken(plastic, .26), {.bevel = .8});
    shade(cv, roundRect({126, 78, 232, 174}, 8), plastic, {.bevel = 2.4, .gloss = .2});
  });
  for (double x = 132; x < 230; x += 6) cv.stroke(segment(x, 260, x, 282), darken(plastic, .3).alpha(.6), 1.4);
  shade(cv, roundRect({268, 262, 84, 10}, 2), darken(plastic, .1), {.bevel = -1});
  cv.fill(roundRect({276, 266, 60, 2.4}, 1), kInk.alpha(.8));
  shade(cv, roundRect({244, 262, 14, 14}, 2), darken(plastic, .06), {.bevel = 1});
  cv.fill(ellipse(362, 280, 2.4), Color::hex(0xf0a040));
  // The tube's glass in a deep sunk bezel, bulging a little: darker at its curved corners.
  shade(cv, roundRect({136, 86, 212, 160}, 12), darken(plastic, .14), {.bevel = -1.8});
  const Rect screen{144, 92, 196, 146};
  cv.fill(roundRect(screen, 14), Paint::vertical(screen, {{0, Color::hex(0x2a5a6a)}, {1, Color::hex(0x1c3a4a)}}));
  // A drawing on the screen: a window with a title bar, in it the square teal frame and the hand pointing down.
  const Rect win{176, 102, 132, 128};
  shade(cv, roundRect(win, 2), Color::hex(0xf4ecdc), {.bevel = .6});
  cv.fill(roundRect({win.x, win.y, win.w, 10}, 2), Color::hex(0x5a5a7a));
  for (int k = 0; k < 3; k++) cv.fill(ellipse(win.right() - 8 - k * 8, win.y + 5, 2.4), Color::hex(0xe8dcc8));
  const Point hand = at(kScreenHandAt);
  const Rect frame{hand.x - 38, hand.y - 38, 76, 76};
  shade(cv, roundRect(frame, 3), kTeal, {.bevel = 1.6});
  cv.fill(roundRect(frame.inset(7), 2), kParchment);
  pointingHand(cv, hand, 50, 180, kInk);
  glow(cv, roundRect(screen, 14));
  cv.clip(roundRect(screen, 14), [&] {
    cv.fill(roundRect(screen), Paint::linear({screen.x, screen.y}, {screen.right(), screen.y},
                                             {{0, kPlum.alpha(.3)}, {.12, kPlum.alpha(0)}, {.88, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
    for (double y = screen.y; y < screen.bottom(); y += 2.2) cv.stroke(segment(screen.x, y, screen.right(), y), kInk.alpha(.08), .6);
  });
  cv.fill(ellipse(screen.x + 44, screen.y + 22, 36, 12), kCream.alpha(.1));
  cv.fill(ellipse(338, 243, 3), Color::hex(0x7ad88a));  // the power light
  // On the desk beside it: a pile of proofs at the left, a pot of paste and its brush at the right.
  castShadow(cv, 2, 3, 4, .45, [&] {
    for (int k = 0; k < 3; k++)
      paper(cv, roundRect({70.0 + k * 3, 290.0 - k * 4, 62.0 - k * 4, 5}, 1), k == 1 ? Color::hex(0xe8dcc0) : Color::hex(0xf2e8d0));
    shade(cv, polygon({{364, 258}, {394, 258}, {390, 296}, {368, 296}}), Color::hex(0x8a6a4a), {.bevel = 1, .gloss = .3});
    shade(cv, ellipse(379, 258, 15, 4), Color::hex(0xd8c8a0), {.bevel = .6});
    tube(cv, segment(382, 258, 396, 226), Color::hex(0xb08a5a), 3);
  });
  // The keyboard in front of it on the desk.
  castShadow(cv, 2, 3, 4, .4, [&] { shade(cv, roundRect({146, 296, 190, 20}, 3), plastic, {.bevel = 1.2}); });
  cv.clip(roundRect({150, 299, 182, 14}), [&] {
    for (double x = 151; x < 332; x += 9)
      for (double y = 300; y < 313; y += 6) shade(cv, roundRect({x, y, 7.4, 4.6}, 1), lighten(plastic, .06), {.bevel = .5});
  });
}

// ---- the sofa: oxblood velvet, its rolled end on the left, the whole of it running off into the room ----
// In close-up coordinates the left end fills the close-up; the rest of the sofa lies to the right, beyond it.

void sofaEnd(Canvas& cv) {
  const Color cloth = t.cloth;
  constexpr double kLeft = 128, kRight = 980;  // the outer faces of the two arms
  contactShadow(cv, (kLeft + kRight) / 2, 364, (kRight - kLeft) * .55, 10);
  for (double x : {kLeft + 16, kRight - 34, (kLeft + kRight) / 2 - 9}) {
    contactShadow(cv, x + 9, 364, 16, 3);
    wood(cv, roundRect({x, 338, 18, 24}, 4), {x, 338, 18, 24}, kWalnut, Grain::Along, 1);
    brass(cv, roundRect({x + 2, 356, 14, 6}, 2), .8);
  }
  castShadow(cv, 5, 7, 10, .5, [&] {
    // The back, buttoned, its top rolled over.
    velvet(cv, roundRect({kLeft + 40, 70, kRight - kLeft - 80, 150}, 30), darken(cloth, .06), 3);
    velvet(cv, roundRect({kLeft + 40, 62, kRight - kLeft - 80, 34}, 17), lighten(cloth, .04), 2.4);
    // The apron and the seat in two long cushions.
    velvet(cv, roundRect({kLeft + 40, 252, kRight - kLeft - 80, 92}, 8), darken(cloth, .14), 2.6);
    for (double x : {kLeft + 86, (kLeft + kRight) / 2}) {
      velvet(cv, roundRect({x, 190, (kRight - kLeft) / 2 - 46, 72}, 20), cloth, 3);
    }
    // The two arms, rolled outwards, their scrolls facing the viewer.
    for (double k : {0.0, 1.0}) {
      const double x = k == 0 ? kLeft : kRight - 96;
      velvet(cv, roundRect({x + 4, 150, 92, 192}, 14), darken(cloth, .04), 3);
      velvet(cv, ellipse(x + 48, 150, 52, 34), lighten(cloth, .05), 3);
      velvet(cv, ellipse(x + 48, 150, 30, 19), darken(cloth, .08), 2);
      cv.stroke(ellipse(x + 48, 150, 30, 19), darken(cloth, .32).alpha(.55), 2);
      cv.fill(ellipse(x + 48, 150, 6), darken(cloth, .3));
    }
  });
  // Deep buttons in the back, a long run of them, and the piping along the seat.
  for (int row = 0; row < 2; row++)
    for (double x = kLeft + 130 + row * 36; x < kRight - 120; x += 72) {
      const double y = 118 + row * 36;
      cv.fill(ellipse(x, y, 4.5, 3.5), darken(cloth, .32).alpha(.8));
      cv.fill(ellipse(x - 1, y - 1, 2), lighten(cloth, .2).alpha(.6));
    }
  cv.stroke(svgPath("M" + n(kLeft + 96) + " 258 L" + n(kRight - 96) + " 258"), darken(cloth, .32).alpha(.6), 2);
  // A fat cushion thrown into the corner against the arm, tipped forward: it hides the crease of the seat.
  cv.at(262, 156, -14, 1, [&] {
    castShadow(cv, 3, 6, 8, .5, [&] {
      velvet(cv, svgPath("M-62 -46 Q0 -60 62 -46 Q74 0 62 46 Q0 58 -62 46 Q-74 0 -62 -46 Z"),
             Color::hex(0xd2b060), 2.6);
    });
    cv.stroke(svgPath("M-52 -36 Q0 -48 52 -36 Q62 0 52 36 Q0 46 -52 36 Q-62 0 -52 -36 Z"),
              Color::hex(0x8a6a2a).alpha(.5), 1.6);
    for (Point p : {Point{-62, -46}, Point{62, -46}, Point{62, 46}, Point{-62, 46}})
      cv.fill(ellipse(p.x * 1.04, p.y * 1.06, 5, 4), Color::hex(0xa07a30));
    cv.fill(ellipse(0, 0, 6, 5), Color::hex(0x9a742c));
  });
  // Under the cushion's foot the seat is pressed down: a dark fold where things slip.
  softShape(cv, ellipse(258, 206, 58, 8), darken(cloth, .45).alpha(.7), 5);
  // A plaid rug folded over the far arm.
  const double fx = kRight - 90;
  castShadow(cv, 3, 5, 6, .45, [&] {
    fabric(cv, svgPath("M" + n(fx - 12) + " 118 Q" + n(fx + 44) + " 100 " + n(fx + 100) + " 122 L" + n(fx + 96) +
                           " 300 Q" + n(fx + 70) + " 310 " + n(fx + 58) + " 296 L" + n(fx + 54) + " 178 Q" +
                           n(fx + 30) + " 164 " + n(fx - 8) + " 176 Z"),
           Color::hex(0x3a6a52), 2);
  });
  cv.clip(svgPath("M" + n(fx - 12) + " 118 Q" + n(fx + 44) + " 100 " + n(fx + 100) + " 122 L" + n(fx + 96) +
                  " 300 Q" + n(fx + 70) + " 310 " + n(fx + 58) + " 296 L" + n(fx + 54) + " 178 Q" + n(fx + 30) +
                  " 164 " + n(fx - 8) + " 176 Z"),
          [&] {
            for (double x = fx - 20; x < fx + 110; x += 22)
              cv.stroke(segment(x, 100, x + 4, 320), Color::hex(0xe0c890).alpha(.5), 3);
            for (double y = 110; y < 320; y += 22) cv.stroke(segment(fx - 20, y, fx + 110, y + 4), Color::hex(0x8e3434).alpha(.5), 3);
          });
}

// ---- the tall mirror and the card tucked in its frame ----

void tallMirror(Canvas& cv) {
  const Rect frame{150, 20, 180, 360}, glassArea{176, 44, 128, 312};
  castShadow(cv, 3, 5, 6, .5, [&] { shade(cv, roundRect(frame, 8), kGilt, {.bevel = 4, .gloss = .6}); });
  cv.stroke(roundRect(frame.inset(8), 6), darken(kGilt, .3).alpha(.7), 1.4);
  cv.fill(roundRect(glassArea, 4), Paint::vertical(glassArea, {{0, Color::hex(0x8a8e90)}, {.6, Color::hex(0x7a7060)},
                                                               {1, Color::hex(0x5a4a40)}}));
  softShape(cv, ellipse(270, 120, 30, 40), Color::hex(0xffe0a0, .35), 14);  // a lamp seen in the glass
  cv.fill(polygon({{190, 356}, {250, 44}, {272, 44}, {212, 356}}), kCream.alpha(.12));
  // The card: a printer's card in an oval gilt frame, the hand pointing right.
  const Rect card{176, 126, 72, 72};
  cv.at(card.centerX(), card.centerY(), -3, 1, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] { paper(cv, roundRect({-36, -36, 72, 72}, 2), kParchment); });
    cv.stroke(ellipse(0, 0, 29, 31), kGilt, 4);
    pointingHand(cv, {0, 0}, 40, 90, kInk);
  });
  // The frame's left moulding holds the card's edge.
  shade(cv, roundRect({150, 60, 28, 300}, 6), kGilt, {.bevel = 3, .gloss = .6});
}

// ---- the pinned sheet: a printed specimen sheet with a boxed line of tiny print ----

namespace {
constexpr Rect kSheet{66, 78, 348, 322};
constexpr Rect kBand{92, 140, 216, 24};
}  // namespace

namespace {

// Combed endpaper: rows of little arches, each row drawn through the colours in turn, a fine dark vein between rows.
void combedPaper(Canvas& cv, Rect r, Color ground, std::initializer_list<Color> colours) {
  paper(cv, roundRect(r, 1), ground);
  cv.clip(roundRect(r, 1), [&] {
    const double step = std::min(40.0, r.h * .9), arch = step * .9;
    int row = 0;
    for (double y = r.y + step; y < r.bottom() + step; y += step, ++row) {
      int k = row;
      for (Color c : colours) {
        const double lift = (k++ % static_cast<int>(colours.size())) * step * .18;
        std::string d = "M" + std::to_string(r.x - arch) + " " + std::to_string(y - lift);
        for (double x = r.x - arch + (row % 2) * arch / 2; x < r.right() + arch; x += arch)
          d += " Q" + std::to_string(x + arch / 2) + " " + std::to_string(y - lift - step * .9) + " " +
               std::to_string(x + arch) + " " + std::to_string(y - lift);
        cv.stroke(svgPath(d), c.alpha(.9), step * .12);
      }
      cv.stroke(segment(r.x, y + 1, r.right(), y + 1), darken(ground, .4).alpha(.6), step * .05);
    }
  });
  innerShadow(cv, roundRect(r, 1), 1, 2, .3);
}

}  // namespace

namespace {

// A run of printed words, each a string of letters set at `size`, clipped to the measure [x, x + w].
void printLine(Canvas& cv, const std::string& words, double x, double y, double w, double size, Color ink,
               const char* face = fonts::kStorybook) {
  cv.clip(roundRect({x, y - size, w, size * 2.2}), [&] { cv.fill(textShape(words, x, y, size, face), ink); });
}

// A column of small type: lines of words on a fixed leading, the last line of each paragraph short.
void typeColumn(Canvas& cv, Rect r, double size, int seed) {
  static const char* kWords[] = {"bound in full calf with raised bands and gilt tooling on the spine,",
                                 "sewn on tapes, the edges sprinkled, marbled endpapers of the house,",
                                 "half cloth over boards, the corners in vellum, titled on a label,",
                                 "quarter morocco, the sides in combed paper, headbands worked by hand,"};
  int k = seed;
  for (double y = r.y; y + size < r.bottom(); y += size * 1.7, ++k) {
    // Whole words only: drop words off the end until the line fits its measure (or, a paragraph's end, half of it).
    const double measure = k % 5 == 4 ? r.w * .55 : r.w;
    std::string words = kWords[k % 4];
    while (textBounds(words, size, fonts::kStorybook).w > measure && words.find(' ') != std::string::npos)
      words.erase(words.rfind(' '));
    printLine(cv, words, r.x, y, r.w, size, kInk.alpha(.8));
  }
}

}  // namespace

void pinnedSheet(Canvas& cv) {
  // A printed specimen sheet pinned on the binder's walnut board: a border, a title, two ruled columns of small type,
  // one printed sample of endpaper, and a boxed band of type set so small that it wants a glass.
  castShadow(cv, 4, 6, 8, .5, [&] { wood(cv, roundRect({60, 70, 360, 336}, 3), {60, 70, 360, 336}, Color::hex(0x6a4a30), Grain::Across, 1.6); });
  castShadow(cv, 2, 3, 4, .45, [&] { paper(cv, roundRect(kSheet, 1), Color::hex(0xf4ead0)); });
  const Color rule = Color::hex(0x6a3a2a);
  cv.stroke(roundRect({kSheet.x + 8, kSheet.y + 8, kSheet.w - 16, kSheet.h - 16}), rule.alpha(.8), 1.6);
  cv.stroke(roundRect({kSheet.x + 12, kSheet.y + 12, kSheet.w - 24, kSheet.h - 24}), rule.alpha(.6), .7);
  // The title and its rule.
  cv.fill(textShape("SPECIMEN OF BINDINGS", 240, 95, 15, fonts::kStorybook, Align::Center), kInk);
  cv.stroke(segment(96, 122, 384, 122), rule.alpha(.7), 1);
  cv.stroke(segment(96, 125, 384, 125), rule.alpha(.5), .5);
  // The minute type in its double-ruled box: a grey band of rows far too small to read or count bare, and in the
  // margin beside it the printer's little mark of a bar glass, its leader dotted to the box.
  cv.stroke(roundRect({kBand.x - 6, kBand.y - 4, kBand.w + 12, kBand.h + 8}), rule.alpha(.75), .8);
  cv.stroke(roundRect({kBand.x - 8, kBand.y - 6, kBand.w + 16, kBand.h + 12}), rule.alpha(.55), .5);
  const std::string minute = "set in the least type of the foundry and printed here once at its true size, a line of "
                             "the house ornaments in their order, set in the least type of the foundry and printed "
                             "here once at its true size, a line of the house ornaments in their order";
  for (int row = 0; row < 5; row++)
    printLine(cv, minute.substr(row * 23), kBand.x, kBand.y + 3.5 + row * 4.4, kBand.w, 2, Color::hex(0x6a6258, .85));
  const Rect mark{340, kBand.centerY() - 5, 34, 10};
  cv.stroke(segment(kBand.right() + 10, kBand.centerY(), mark.x - 6, kBand.centerY()), kInk.alpha(.6), .8, 2);
  cv.stroke(roundRect(mark, 5), kInk.alpha(.85), 1.1);
  cv.stroke(segment(mark.x + 3, mark.y + 3, mark.right() - 3, mark.y + 3), kInk.alpha(.5), .6);
  cv.stroke(segment(mark.x + 1, mark.centerY(), mark.right() - 1, mark.centerY()), Color::hex(0xa83028, .85), .8);
  for (double x : {mark.x - 2, mark.right() - 2}) cv.fill(roundRect({x, mark.y - 1, 4, mark.h + 2}, 1), kInk.alpha(.85));
  // Two ruled columns of small type; the right one holds a sample of the house's endpaper.
  cv.stroke(segment(96, 174, 384, 174), rule.alpha(.6), .8);
  cv.stroke(segment(240, 182, 240, 312), rule.alpha(.5), .7);
  typeColumn(cv, {96, 184, 134, 130}, 4.2, 0);
  combedPaper(cv, {252, 184, 128, 60}, Color::hex(0x8e4a3a),
              {Color::hex(0xe8cc90), Color::hex(0x3a5a7a), Color::hex(0x3a6a52)});
  cv.stroke(roundRect({252, 184, 128, 60}), rule.alpha(.6), .8);
  typeColumn(cv, {252, 254, 128, 60}, 4.2, 2);
  for (Point p : {Point{74, 86}, Point{406, 86}, Point{74, 392}, Point{406, 392}}) {
    contactShadow(cv, p.x + 1, p.y + 2, 4, 2);
    brass(cv, ellipse(p.x, p.y, 4), 1);
  }
}

namespace {

// The bar glass in its own box, centred on 0, 0 and `len` long: a D-section rod of clear glass, its thick edges dark
// with refraction, the bright dome along its top, a red reading line along its flat, brass caps at both ends. What
// lies under it shows through `under`, already drawn larger by the caller. Where the red line lies (a share of the
// height) and how wide the caps are (a share of the height) suit the size the glass is shown at.
struct LensLook {
  double lineAt = .88, cap = .56;
};
void lensBar(Canvas& cv, double len, double h, const Fn& under, LensLook look = {}) {
  const Rect lens{-len / 2, -h / 2, len, h};
  const Shape body = roundRect(lens, h / 2);
  castShadow(cv, 3, 5, 6, .45, [&] { cv.fill(body, Color::hex(0xeef4f0, .35)); });
  cv.clip(body, [&] {
    under();
    // The thick edges: a narrow dark band of bent light along each long side, a bright line inside it; the dome's
    // highlight at the left end and the red reading line along the flat, all clear of the enlarged print.
    cv.fill(roundRect({lens.x, lens.y, lens.w, h * .1}), Color::hex(0x3a5a60, .55));
    cv.fill(roundRect({lens.x, lens.bottom() - h * .1, lens.w, h * .1}), Color::hex(0x3a5a60, .6));
    cv.stroke(segment(lens.x, lens.y + h * .12, lens.right(), lens.y + h * .12), kCream.alpha(.8), h * .03);
    cv.fill(roundRect({lens.x + h * .45, lens.y + h * .16, h * 1.2, h * .08}, h * .04), kCream.alpha(.7));
    cv.stroke(segment(lens.x, lens.y + h * look.lineAt, lens.right(), lens.y + h * look.lineAt), Color::hex(0xc8302a, .9),
              h * .045);
  });
  cv.stroke(body, Color::hex(0x2a4048, .8), h * .045);
  for (double x : {lens.x - h * look.cap / 2, lens.right() - h * look.cap / 2})
    brass(cv, roundRect({x, lens.y - h * .04, h * look.cap, h * 1.08}, h * .18), 1.4);
}

}  // namespace

void barGlass(Canvas& cv) {
  // The glass lies across a few lines of a printed page, shorter than the lines: the print beside it and above and
  // below it small and plain, the same lines under it swollen by the dome, largest along the middle and squeezed
  // towards the thick edges.
  static const char* kLines[] = {"the boards were covered in a plain cloth and", "the corners turned in by hand, then the",
                                 "book was pressed overnight between boards", "and the next day the spine was rounded",
                                 "and backed, the headbands sewn on and the", "leather pared thin at the joints before it",
                                 "was drawn on and set aside to dry, and the", "title lettered on the spine in gold leaf"};
  constexpr const char* kBookFace = "URW Bookman, Liberation Serif";
  const Rect slip{-75, -42, 150, 84};
  constexpr double kSize = 4, kLeading = 9, kFirst = -32;
  castShadow(cv, 2, 3, 4, .4, [&] { paper(cv, roundRect(slip, 1), Color::hex(0xf6ecd2)); });
  for (int k = 0; k < 8; k++)
    printLine(cv, kLines[k], slip.x + 7, kFirst + k * kLeading, slip.w - 14, kSize, kInk.alpha(.7), kBookFace);
  const double len = 88, h = 40, across = 12, middle = kFirst + 4 * kLeading - kSize * .35;
  cv.at(across, middle, 0, 1, [&] {
    lensBar(cv, len, h, [&] {
      cv.fill(roundRect({-len / 2, -h / 2, len, h}), Color::hex(0xf8efd8));
      glass(cv, roundRect({-len / 2, -h / 2, len, h}, h / 2), Color::hex(0xd8ecf0, .1));
      // Lines 3 to 5 seen through the glass: enlarged about the glass's middle, the outer two flattened by the curve.
      constexpr double kGain = 2.1;
      for (int k = 3; k <= 5; k++) {
        const double sy = k == 4 ? kGain : kGain * .6, shown = (k - 4) * h * .38;
        cv.place(0, shown, kGain, sy, [&] {
          printLine(cv, kLines[k], slip.x + 7 - across, kSize * .35, slip.w - 14, kSize, kInk.alpha(.85), kBookFace);
        });
      }
    }, {.lineAt = .5, .cap = .36});
    // A long bright highlight along the top of the dome, nearly the whole length of the glass.
    cv.clip(roundRect({-len / 2, -h / 2, len, h}, h / 2), [&] {
      cv.fill(roundRect({-len / 2 + h * .35, -h / 2 + h * .14, len - h * .7, h * .09}, h * .045),
              Color::hex(0xffffff, .85));
    });
  });
}

void sheetUnderGlass(Canvas& cv) {
  const Rect lens{kBand.x - 6, kBand.centerY() - 22, kBand.w + 12, 44};
  cv.at(lens.centerX(), lens.centerY(), 0, 1, [&] {
    lensBar(cv, lens.w, lens.h, [&] {
      cv.fill(roundRect({-lens.w / 2, -lens.h / 2, lens.w, lens.h}), Color::hex(0xf8eed4));
      glass(cv, roundRect({-lens.w / 2, -lens.h / 2, lens.w, lens.h}, lens.h / 2), Color::hex(0xd8ecf0, .1));
      // The print as the glass shows it: two leaf ornaments, then eight stars in two rows of four.
      cv.at(-lens.centerX(), -lens.centerY(), 0, 1, [&] {
        for (int k = 0; k < kLeafCount; k++)
          leafOrnament(cv, {kLeafGroupAt.x - 12 + k * 24.0, kLeafGroupAt.y}, 22, kInk);
        for (int k = 0; k < kStarCount; k++)
          printStar(cv, {kStarGroupAt.x - 27 + (k % 4) * 18.0, kStarGroupAt.y - 9 + (k / 4) * 18.0}, 15, kInk);
      });
    });
  });
}

// ---- the button box: two buttons in a square teal and an oval gilt frame, a hatch at the top ----

namespace {
constexpr Rect kButtonFront{22, 56, 436, 310};
constexpr Rect kHatch{324, 56, 52, 40};
Point buttonCentre(room::Point p) {
  return {p.x + kButtonSize / 2, p.y + kButtonSize / 2};
}

void buttonCase(Canvas& cv) {
  castShadow(cv, 4, 6, 8, .5, [&] { wood(cv, roundRect(kButtonFront, 8), kButtonFront, kWalnut, Grain::Across, 2.4); });
  cv.stroke(roundRect(kButtonFront.inset(10), 5), kGoldLeaf.alpha(.6), 1.4);
  const Point l = buttonCentre(kLeftButtonAt), r = buttonCentre(kRightButtonAt);
  shade(cv, roundRect({l.x - 42, l.y - 42, 84, 84}, 4), kTeal, {.bevel = 2.2});
  shade(cv, ellipse(r.x, r.y, 46, 40), kGilt, {.bevel = 2.2, .gloss = .5});
  for (Point c : {l, r}) {
    cv.fill(ellipse(c.x, c.y, 30), Color::hex(0x241a1a));
    innerShadow(cv, ellipse(c.x, c.y, 30), 2, 3, .7);
  }
  // Under each frame, engraved in the wood: a little screen and a little tall mirror.
  const Color engraved = darken(kWalnut, .45);
  cv.stroke(roundRect({l.x - 16, 206, 32, 22}, 2), engraved, 2.4);
  cv.stroke(segment(l.x, 228, l.x, 236), engraved, 2.4);
  cv.stroke(segment(l.x - 9, 237, l.x + 9, 237), engraved, 2.4);
  cv.stroke(roundRect({r.x - 9, 202, 18, 34}, 8), engraved, 2.4);
  cv.stroke(segment(r.x - 6, 240, r.x + 6, 240), engraved, 2.4);
  shade(cv, roundRect(kHatch, 3), lighten(kWalnut, .1), {.bevel = -1.4});
}
}  // namespace

void buttonBox(Canvas& cv) {
  buttonCase(cv);
  brass(cv, roundRect(Rect(kHatch).inset(3), 2), 1.2);
  stud(cv, kHatch.centerX(), kHatch.bottom() - 8, 2.4, darken(kBrass, .2));
}

void buttonBoxOnWall(Canvas& cv) {
  buttonBox(cv);
  lockButton(cv, {kLeftButtonAt.x, kLeftButtonAt.y, kButtonSize, kButtonSize}, 0);
  lockButton(cv, {kRightButtonAt.x, kRightButtonAt.y, kButtonSize, kButtonSize}, 0);
}

void buttonBoxOpen(Canvas& cv) {
  // The hatch stands up and the tray under it is bare; the buttons stay where they opened it.
  cv.fill(roundRect(Rect(kHatch).inset(2), 2), Color::hex(0x2a1e1c));
  innerShadow(cv, roundRect(Rect(kHatch).inset(2), 2), 3, 4, .7);
  brass(cv, roundRect({kHatch.x + 3, kHatch.y - 10, kHatch.w - 6, 10}, 2), 1.2);
  lockButton(cv, {kLeftButtonAt.x, kLeftButtonAt.y, kButtonSize, kButtonSize}, kButtonLock.code[0]);
  lockButton(cv, {kRightButtonAt.x, kRightButtonAt.y, kButtonSize, kButtonSize}, kButtonLock.code[1]);
}

}  // namespace art::room24
