/*
 * Paints a word lock in its close-up's coordinates, with the whole layout hung on the drums'
 * rectangle. wordLockFrame derives the outer box from it, and wordLock paints the case chosen by
 * the look, then the drums, the pips and the closed mark over it. The wall version runs that same
 * painting through fitCentered, so a change to the lock shows in both places. The marks share one
 * 20 x 20 design so that they can cover each other.
 */
#include "props/word_lock.h"

#include <algorithm>
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"

namespace art {

using namespace palette;

namespace {

// Margins of each frame around the drums, in hundredths of the drums' height: left/right, top, bottom.
struct Margins {
  // Each value is multiplied by the drums' height: .24 beside drums 100 high is 24 units.
  double side, top, bottom;
};
Margins marginsOf(LockFrame f) {
  switch (f) {
    case LockFrame::Plate:
      return {1.05, .24, .26};
    case LockFrame::LampBox:
      return {.24, .62, .28};
    case LockFrame::ClockFace:
      return {0, 0, 0};  // a circle round the drums, see wordLockFrame
    case LockFrame::Window:
      return {.2, .46, .3};
  }
  return {};
}

// One drum: a cream barrel rolling away at top and bottom, ridged brass ends and an arrow that shows which way a
// tap turns it; the symbol window is a dark recess in a brass ring.
void drum(Canvas& cv, Rect r, Point window, Color face) {
  double k = r.h / 90;
  Shape barrel = roundRect(r.inset(.6), 4 * k);
  cv.clip(barrel, [&] {
    cv.fill(barrel, kCream);
    for (double x : {r.x, r.right() - 6 * k}) {
      cv.fill(roundRect({x, r.y, 6 * k, r.h}), kBrass);
      // t is an angle round the barrel: the sine crowds the ridges towards top and bottom and the
      // cosine thins them. On a drum 90 high the middle ridge is 1.1 wide, while the first sits
      // 44.3 above centre and is about .19 wide. Keeping t short of a quarter turn keeps the
      // widths above zero.
      for (double t = -1.4; t < 1.45; t += .12) {
        double y = r.centerY() + r.h / 2 * std::sin(t);
        cv.stroke(segment(x + .5, y, x + 6 * k - .5, y), darken(kBrass, .6), std::cos(t) * 1.1 * k);
      }
    }
    cv.stroke(polygon({{r.centerX() - 5 * k, r.bottom() - 12 * k},
                       {r.centerX(), r.bottom() - 8 * k},
                       {r.centerX() + 5 * k, r.bottom() - 12 * k}}),
              darken(kCream, .5), 1.5 * k);
    metal(cv, ellipse(window.x, window.y, 14.6), kBrass, .9);
    shade(cv, ellipse(window.x, window.y, 12.4), face, {.bevel = -1.4});
    // The shading comes last so that the brass ends and the symbol window darken with the barrel.
    cv.fill(barrel, Paint::vertical(r, {{0, kPlum.alpha(.85)},
                                        {.14, kPlum.alpha(.3)},
                                        {.3, kHighlight.alpha(.2)},
                                        {.42, kHighlight.alpha(0)},
                                        {.66, kPlum.alpha(.06)},
                                        {.87, kPlum.alpha(.35)},
                                        {1, kPlum.alpha(.85)}}));
  });
}

void plateFrame(Canvas& cv, const WordLockLook& look, Rect f, double k) {
  wood(cv, roundRect(f, 7 * k), f, look.body, Grain::Across, 1.8 * k);
  Rect field = f.inset(6 * k);
  metal(cv, roundRect(field.inset(-1.2 * k), 5 * k), kBrass, .7 * k);
  shade(cv, roundRect(field, 4 * k), look.face, {.bevel = 0}, look.motif);
  innerShadow(cv, roundRect(field, 4 * k), 1.2 * k, k, .55);
  for (double x : {field.x + 4 * k, field.right() - 4 * k})
    for (double y : {field.y + 4 * k, field.bottom() - 4 * k}) stud(cv, x, y, 2 * k);
}

void lampBoxFrame(Canvas& cv, const WordLockLook& look, Rect f, Rect drums, double k) {
  // The case starts 16k above the drums while the frame starts 62k above them, which leaves 46k
  // for the bulb. The bulb ends 56k below the frame's top, so the case, painted after it, hides
  // its lowest 10k.
  Rect box{f.x, drums.y - 16 * k, f.w, f.bottom() - drums.y + 16 * k};
  // A brass lamp holder and its bulb crown the box: the motif of the board that solves it.
  metal(cv, roundRect({f.centerX() - 14 * k, box.y - 12 * k, 28 * k, 13 * k}, 3 * k), kBrass, k);
  // The bulb sits low in its holder, its glass clear of the frame's top edge (the top bar covers a close-up's top).
  bulb(cv, {f.centerX() - 22 * k, f.y + 12 * k, 44 * k, 44 * k}, false);
  wood(cv, roundRect(box, 8 * k), box, look.body, Grain::Along, 2 * k);
  metal(cv, roundRect(box.inset(5 * k), 6 * k), kBrass, .8 * k);
  shade(cv, roundRect(box.inset(8 * k), 5 * k), look.face, {.bevel = -1.2 * k});
  for (double x : {box.x + 5 * k, box.right() - 5 * k}) stud(cv, x, box.y + 5 * k, 2.4 * k);
}

void clockFrame(Canvas& cv, const WordLockLook& look, Rect f, Rect drums, double k) {
  Point c = f.center();
  double r = f.w / 2;
  wood(cv, ellipse(c.x, c.y, r), f, look.body, Grain::Across, 2.4 * k);
  metal(cv, ellipse(c.x, c.y, r * .9), kBrass, 1.2 * k);
  shade(cv, ellipse(c.x, c.y, r * .84), kCream, {.bevel = -1.5 * k});
  for (int i = 0; i < 60; i++) {
    // Each step is 6 degrees, clockwise from the top. Every fifth tick is longer: i = 15 points
    // right and runs from .8 to .7 of the radius.
    double a = i * M_PI / 30, long_ = i % 5 ? .04 : .1;
    cv.stroke(segment(c.x + r * .8 * std::sin(a), c.y - r * .8 * std::cos(a), c.x + r * (.8 - long_) * std::sin(a),
                      c.y - r * (.8 - long_) * std::cos(a)),
              darken(kCream, i % 5 ? .45 : .8), (i % 5 ? .7 : 2) * k);
  }
  // The hands meet above the drums' window, at ten past ten, so the face reads as a clock at a glance.
  Point hub{c.x, drums.y - 9 * k};
  cv.at(hub.x, hub.y, -60, k, [&] { shade(cv, svgPath("M-2 2 L0 -22 L2 2Z"), kPlum, {.bevel = .4}); });
  cv.at(hub.x, hub.y, 62, k, [&] { shade(cv, svgPath("M-1.5 2 L0 -30 L1.5 2Z"), kPlum, {.bevel = .4}); });
  stud(cv, hub.x, hub.y, 3 * k);
  Rect well = drums.inset(-5 * k);
  metal(cv, roundRect(well.inset(-2 * k), 7 * k), kBrass, k);
  shade(cv, roundRect(well, 6 * k), look.face, {.bevel = -1.2 * k});
}

void windowFrame(Canvas& cv, const WordLockLook& look, Rect f, Rect drums, double k) {
  Shape outer = arch(f, f.w * .42);
  wood(cv, outer, f, look.body, Grain::Along, 2 * k);
  Rect inner = f.inset(8 * k);
  // The glass ends 18k above the frame's bottom, clear of the sill that fills the last 12k.
  inner.h -= 10 * k;
  Shape glassShape = arch(inner, inner.w * .4);
  shade(cv, glassShape, look.face, {.bevel = -1.4 * k});
  // The top light's glazing bars: the window that the lit lamp paints on the wall.
  Rect top{inner.x, inner.y, inner.w, drums.y - 6 * k - inner.y};
  cv.clip(arch(top, inner.w * .4), [&] {
    cv.fill(roundRect(top), Paint::vertical(top, {{0, Color::hex(0x3a4a78)}, {1, Color::hex(0x6a78a0)}}));
    shade(cv, roundRect({inner.centerX() - 2 * k, top.y, 4 * k, top.h}), kCream, {.bevel = .8 * k});
    shade(cv, roundRect({inner.x, top.bottom() - 16 * k, inner.w, 4 * k}), kCream, {.bevel = .8 * k});
  });
  shade(cv, roundRect({inner.x - 2 * k, drums.y - 7 * k, inner.w + 4 * k, 5 * k}), kCream, {.bevel = k});
  Rect sill{f.x - 6 * k, f.bottom() - 12 * k, f.w + 12 * k, 12 * k};
  shade(cv, roundRect(sill, 2 * k), lighten(look.body, .15), {.bevel = 1.4 * k});
}

}  // namespace

Rect wordLockFrame(LockFrame frame, Rect d) {
  // The circle must reach past the drums' corners, so its radius is their half diagonal plus .3 of
  // their height: drums of 160 x 100 give about 124.3.
  if (frame == LockFrame::ClockFace) {
    double r = std::hypot(d.w / 2, d.h / 2) + .3 * d.h;
    return {d.centerX() - r, d.centerY() - r, 2 * r, 2 * r};
  }
  Margins m = marginsOf(frame);
  // A Plate round drums of 160 x 100 at the origin starts at (-105, -24) and measures 370 x 150.
  return {d.x - m.side * d.h, d.y - m.top * d.h, d.w + 2 * m.side * d.h, d.h * (1 + m.top + m.bottom)};
}

void wordLock(Canvas& cv, const WordLockLook& look, const WordLockSpots& spots) {
  Rect d = spots.drums;
  Rect f = wordLockFrame(look.frame, d);
  double k = d.h / 100;
  castShadow(cv, 2 * k, 4 * k, 3 * k, .5, [&] {
    switch (look.frame) {
      case LockFrame::Plate:
        plateFrame(cv, look, f, k);
        break;
      case LockFrame::LampBox:
        lampBoxFrame(cv, look, f, d, k);
        break;
      case LockFrame::ClockFace:
        clockFrame(cv, look, f, d, k);
        break;
      case LockFrame::Window:
        windowFrame(cv, look, f, d, k);
        break;
    }
    castShadow(cv, .6 * k, 1.4 * k, k, .5, [&] { metal(cv, roundRect(d.inset(-3 * k), 5 * k), kBrass, 1.2 * k); });
    // A dark bed under the drums shows wherever their barrels fall short of the edge; the brass
    // divider later covers the seam between the two.
    cv.fill(roundRect(d.inset(-.3), 2 * k), kPlum);
    for (int i = 0; i < 2; i++) drum(cv, {d.x + i * d.w / 2, d.y, d.w / 2, d.h}, spots.windows[i], look.face);
    metal(cv, roundRect({d.centerX() - 3 * k, d.y - 2 * k, 6 * k, d.h + 4 * k}, 2 * k), kBrass, .8 * k);
    for (int i = 0; i < 2; i++) orderPips(cv, d.x + (i + .5) * d.w / 2, d.bottom() + 8.5 * k, i + 1, 2.6 * k);
    closedMark(cv, spots.mark);
  });
}

void wordLockOnWall(Canvas& cv, const WordLockLook& look, const WordLockSpots& spots, Rect onWall) {
  // The lock's outer box is fitted, not its drums, so spots stay in close-up coordinates.
  fitCentered(cv, wordLockFrame(look.frame, spots.drums), onWall, [&] { wordLock(cv, look, spots); });
}

void closedMark(Canvas& cv, Rect r) {
  cv.fit(r, 20, 20, [&] {
    metal(cv, ellipse(10, 10, 8.5), kBrass, 1);
    shade(cv, ellipse(10, 10, 6), kBerry, {.bevel = 1.4, .gloss = .7});
    cv.stroke(segment(6.5, 10, 13.5, 10), darken(kBerry, .7), 1.6);  // a bar: shut
  });
}

void unlitMark(Canvas& cv, Rect r) {
  cv.fit(r, 20, 20, [&] {
    metal(cv, ellipse(10, 10, 8.5), kBrass, 1);
    shade(cv, ellipse(10, 10, 6.4), Color::hex(0x4a3a44), {.bevel = -1, .gloss = .5});
  });
}

void openMark(Canvas& cv, Rect r) {
  cv.fit(r, 20, 20, [&] {
    softShape(cv, ellipse(10, 10, 9.5), Color::hex(0xb8ff9a, .6), 2);
    // Ring and lamp are centred as in closedMark, with an equal ring and a slightly larger lamp,
    // so this mark hides the red one when laid over it.
    metal(cv, ellipse(10, 10, 8.5), kBrass, 1);
    Shape lamp = ellipse(10, 10, 6.4);
    shade(cv, lamp, Color::hex(0x6fd26a), {.bevel = 1.2, .gloss = .8});
    cv.stroke(svgPath("M6.6 10.2 L9 12.8 L13.6 7.4"), kCream, 1.9);  // a tick: open
    glow(cv, lamp);
  });
}

void orderPips(Canvas& cv, double cx, double y, int count, double r, Color c) {
  // Pips stand three radii apart, centred on cx: two of radius 2.6 sit at -3.9 and +3.9. Dividing
  // by 2.0 keeps the half step that whole-number division would drop. A count of 0 draws nothing.
  for (int i = 0; i < count; i++) stud(cv, cx + (i - (count - 1) / 2.0) * r * 3, y, r, c);
}

Rect fitted(Rect from, Rect onto) {
  // The smaller ratio makes both sides fit, so 200 x 100 into 60 x 60 scales by .3 to 60 x 30,
  // with 15 free above and below. The width and height of from must not be zero.
  double s = std::min(onto.w / from.w, onto.h / from.h);
  return {onto.centerX() - from.w * s / 2, onto.centerY() - from.h * s / 2, from.w * s, from.h * s};
}

void fitCentered(Canvas& cv, Rect from, Rect onto, const Fn& f) {
  // This must stay the same scale as in fitted, which reports where the drawing lands.
  double s = std::min(onto.w / from.w, onto.h / from.h);
  cv.at(onto.centerX() - s * from.centerX(), onto.centerY() - s * from.centerY(), 0, s, f);
}

void seenFrom(Canvas& cv, Rect from, Rect onto, const Fn& f) {
  double s = std::min(onto.w / from.w, onto.h / from.h);
  // Undoes fitCentered for the same two rectangles: the centre of onto lands on the centre of
  // from, and a scale of .3 there becomes 1 / .3 here.
  cv.at(from.centerX() - onto.centerX() / s, from.centerY() - onto.centerY() / s, 0, 1 / s, f);
}

}  // namespace art
