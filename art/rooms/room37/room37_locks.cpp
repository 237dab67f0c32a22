// The four word locks, each its own mechanism in the housing of its clue: the paper plate keeps the two reels, the
// lamp box turns two switch knobs, the clock shows its symbols in two little dials of its face, and the window
// carries them on its casements' latches. The symbol windows sit where the game draws the symbols.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "rooms/room37/room37.h"

namespace art::room37 {

using namespace level37;
using namespace palette;

namespace {

// A dark round window in a brass bezel where the game draws a wheel's symbol.
void symbolWindow(Canvas& cv, Point c, Color face) {
  castShadow(cv, .5, 1.2, 1, .5, [&] { brushedBrass(cv, ellipse(c.x, c.y, 14.6), .9); });
  shade(cv, ellipse(c.x, c.y, 12.4), face, {.bevel = -1.4});
  innerShadow(cv, ellipse(c.x, c.y, 12.4), 1.4, 1.2, .55);
}

// A curved arrow round a knob's right side: which way a tap turns it.
void turnArrow(Canvas& cv, Point c, double r, Color ink) {
  cv.stroke(svgPath("M" + std::to_string(c.x + r * .34) + " " + std::to_string(c.y - r * .94) + " A" +
                    std::to_string(r) + " " + std::to_string(r) + " 0 0 1 " + std::to_string(c.x + r * .94) + " " +
                    std::to_string(c.y + r * .34)),
            ink, 1.5);
  double ax = c.x + r * .94, ay = c.y + r * .34;
  cv.fill(polygon({{ax - 3.4, ay - 1.4}, {ax + 3.4, ay - 1.4}, {ax, ay + 3.6}}), ink);
}

// The lamp box: the bulb on its holder crowns a walnut box; in it two porcelain switch roses, each with a knurled
// brass knob round its symbol window and a lug that points where it was turned.
void lampBoxLock(Canvas& cv, const WordLockLook& look, const WordLockSpots& spots) {
  Rect d = spots.drums, f = wordLockFrame(LockFrame::LampBox, d);
  double k = d.h / 100;
  Rect box{f.x, d.y - 16 * k, f.w, f.bottom() - d.y + 16 * k};
  metal(cv, roundRect({f.centerX() - 14 * k, box.y - 12 * k, 28 * k, 13 * k}, 3 * k), kBrass, k);
  bulb(cv, {f.centerX() - 22 * k, f.y + 12 * k, 44 * k, 44 * k}, false);
  wood(cv, roundRect(box, 8 * k), box, look.body, Grain::Along, 2 * k);
  metal(cv, roundRect(box.inset(5 * k), 6 * k), kBrass, .8 * k);
  // The box's field in oxblood enamel, so it stands apart from the window lock's night-blue panes.
  Rect field = box.inset(8 * k);
  shade(cv, roundRect(field, 5 * k), Color::hex(0x6a2a2e), {.bevel = -1.2 * k});
  innerShadow(cv, roundRect(field, 5 * k), 1.6 * k, 1.4 * k, .5);
  for (double x : {box.x + 5 * k, box.right() - 5 * k}) stud(cv, x, box.y + 5 * k, 2.4 * k);
  for (int i = 0; i < 2; i++) {
    Point c = spots.windows[i];
    castShadow(cv, 1.2 * k, 2 * k, 2 * k, .5, [&] {
      // A square porcelain switch plate with its two fixing screws, the knob standing on it.
      Rect plate{c.x - 26 * k, c.y - 27 * k, 52 * k, 54 * k};
      shade(cv, roundRect(plate, 6 * k), Color::hex(0xeee2c8), {.bevel = 1.4 * k, .gloss = .4});
      innerShadow(cv, roundRect(plate.inset(3 * k), 4 * k), -.6 * k, k, .25);
      stud(cv, plate.x + 5 * k, plate.y + 5 * k, 1.5 * k, kSteel);
      stud(cv, plate.right() - 5 * k, plate.bottom() - 5 * k, 1.5 * k, kSteel);
      Shape knob = ellipse(c.x, c.y, 18.5 * k);
      brushedBrass(cv, knob, 1.2 * k);
      for (int n = 0; n < 28; n++) {
        double a = n * M_PI / 14;
        cv.stroke(segment(c.x + 16.6 * k * std::cos(a), c.y + 16.6 * k * std::sin(a), c.x + 18.4 * k * std::cos(a),
                          c.y + 18.4 * k * std::sin(a)),
                  darken(kBrass, .55), .6 * k);
      }
      brushedBrass(cv,
                   svgPath("M" + std::to_string(c.x - 3.4 * k) + " " + std::to_string(c.y - 17 * k) + " L" +
                           std::to_string(c.x) + " " + std::to_string(c.y - 23 * k) + " L" +
                           std::to_string(c.x + 3.4 * k) + " " + std::to_string(c.y - 17 * k) + "Z"),
                   .5 * k);
    });
    turnArrow(cv, c, 22.5 * k, darken(kBrass, .45));
    symbolWindow(cv, c, look.face);
    orderPips(cv, c.x, c.y + 34 * k, i + 1, 2.6 * k);
  }
  closedMark(cv, spots.mark);
}

// The clock: a walnut case with the phone's brass and its dial, a chapter ring of cream studs like the finger holes,
// and its steel finger stop; the two symbols show in little dials of the cream face, under hands at ten past ten.
void clockLock(Canvas& cv, const WordLockLook& look, const WordLockSpots& spots) {
  Rect d = spots.drums, f = wordLockFrame(LockFrame::ClockFace, d);
  double k = d.h / 100, r = f.w / 2;
  Point c = f.center();
  wood(cv, ellipse(c.x, c.y, r), f, look.body, Grain::Across, 2.4 * k);
  cv.fill(ellipse(c.x, c.y, r),
          Paint::radial({c.x - r * .3, c.y - r * .4}, r * 1.3,
                        {{0, kHighlight.alpha(.18)}, {.6, kHighlight.alpha(0)}, {1, kPlum.alpha(.3)}}));
  brushedBrass(cv, ellipse(c.x, c.y, r * .9), 1.2 * k);
  Shape ring = ellipse(c.x, c.y, r * .84);
  shade(cv, ring, lighten(look.body, .12), {.bevel = -1.4 * k});
  for (int i = 0; i < 12; i++) {
    double a = i * M_PI / 6;
    shade(cv, ellipse(c.x + r * .735 * std::sin(a), c.y - r * .735 * std::cos(a), 6.4 * k), kCream, {.bevel = -1 * k});
  }
  cv.stroke(svgPath("M" + std::to_string(c.x + r * .66) + " " + std::to_string(c.y + r * .36) + " Q" +
                    std::to_string(c.x + r * .8) + " " + std::to_string(c.y + r * .5) + " " +
                    std::to_string(c.x + r * .62) + " " + std::to_string(c.y + r * .62)),
            kSteel, 3 * k);
  Shape face = ellipse(c.x, c.y, r * .62);
  metal(cv, ellipse(c.x, c.y, r * .64), kSteel, .8 * k);
  shade(cv, face, kCream, {.bevel = -1.2 * k});
  for (int i = 0; i < 60; i++) {
    double a = i * M_PI / 30, in = i % 5 ? .57 : .53;
    cv.stroke(segment(c.x + r * .6 * std::sin(a), c.y - r * .6 * std::cos(a), c.x + r * in * std::sin(a),
                      c.y - r * in * std::cos(a)),
              darken(kCream, i % 5 ? .4 : .75), (i % 5 ? .6 : 1.6) * k);
  }
  for (int i = 0; i < 2; i++) {
    Point w = spots.windows[i];
    metal(cv, ellipse(w.x, w.y, 22 * k), kSteel, .7 * k);
    shade(cv, ellipse(w.x, w.y, 20.6 * k), lighten(kCream, .06), {.bevel = -.8 * k});
    for (int n = 0; n < 4; n++) {
      double a = n * M_PI / 2 + M_PI / 4;
      cv.stroke(segment(w.x + 16 * k * std::cos(a), w.y + 16 * k * std::sin(a), w.x + 19 * k * std::cos(a),
                        w.y + 19 * k * std::sin(a)),
                darken(kCream, .6), .9 * k);
    }
    symbolWindow(cv, w, look.face);
    orderPips(cv, w.x, w.y + 27 * k, i + 1, 2.2 * k, kPlum);
  }
  Point hub{c.x, d.y - 9 * k};
  castShadow(cv, .8 * k, 1.6 * k, 1.2 * k, .45, [&] {
    cv.at(hub.x, hub.y, -60, k, [&] { shade(cv, svgPath("M-2 2 L0 -22 L2 2Z"), kPlum, {.bevel = .4}); });
    cv.at(hub.x, hub.y, 62, k, [&] { shade(cv, svgPath("M-1.5 2 L0 -30 L1.5 2Z"), kPlum, {.bevel = .4}); });
    stud(cv, hub.x, hub.y, 3 * k);
  });
  // Glass over the face: one soft sheen across its upper left.
  cv.fill(svgPath("M" + std::to_string(c.x - r * .5) + " " + std::to_string(c.y - r * .2) + " Q" +
                  std::to_string(c.x - r * .45) + " " + std::to_string(c.y - r * .52) + " " +
                  std::to_string(c.x - r * .1) + " " + std::to_string(c.y - r * .58) + " Q" +
                  std::to_string(c.x - r * .38) + " " + std::to_string(c.y - r * .44) + " " +
                  std::to_string(c.x - r * .5) + " " + std::to_string(c.y - r * .2) + "Z"),
          kHighlight.alpha(.45));
  closedMark(cv, spots.mark);
}

// The window: an arched casement in the cream paint of the sash on wall 3, its fanlight's bars, transom and mullion
// the shape that the lantern throws; each casement carries its symbol on the round rose of its latch, whose lever
// hangs below it.
void windowLock(Canvas& cv, const WordLockLook& look, const WordLockSpots& spots) {
  Rect d = spots.drums, f = wordLockFrame(LockFrame::Window, d);
  double k = d.h / 100;
  Color paint = look.body;
  Shape outer = arch(f, f.w * .42);
  wood(cv, outer, f, paint, Grain::Along, 2 * k);
  Rect inner = f.inset(8 * k);
  inner.h -= 10 * k;
  Shape pane = arch(inner, inner.w * .4);
  cv.fill(pane, Paint::vertical(inner, {{0, Color::hex(0x3a4a78)}, {.5, look.face}, {1, darken(look.face, .2)}}));
  cv.clip(pane, [&] {
    // The night beyond: a few faint stars high in the fanlight, and the room's lamp caught low in the glass.
    for (Point s : {Point{inner.x + 24 * k, inner.y + 22 * k}, Point{inner.right() - 30 * k, inner.y + 14 * k}})
      cv.fill(ellipse(s.x, s.y, .9 * k), kCream.alpha(.7));
    cv.fill(svgPath("M" + std::to_string(inner.x + 6 * k) + " " + std::to_string(inner.bottom()) + " L" +
                    std::to_string(inner.x + 30 * k) + " " + std::to_string(d.y + 10 * k) + " L" +
                    std::to_string(inner.x + 40 * k) + " " + std::to_string(d.y + 10 * k) + " L" +
                    std::to_string(inner.x + 16 * k) + " " + std::to_string(inner.bottom()) + "Z"),
            kHighlight.alpha(.1));
  });
  innerShadow(cv, pane, 2 * k, 2 * k, .55);
  const double transom = d.y - 7 * k;
  Rect top{inner.x, inner.y, inner.w, transom - inner.y};
  cv.clip(arch(top, inner.w * .4), [&] {
    Point hub{inner.centerX(), transom};
    for (double a : {-60.0, -30.0, 30.0, 60.0}) {
      double rad = a * M_PI / 180;
      cv.stroke(segment(hub.x, hub.y, hub.x + 90 * k * std::sin(rad), hub.y - 90 * k * std::cos(rad)),
                darken(paint, .1), 3 * k);
    }
  });
  // Mullion and transom, and the casements' own frames.
  shade(cv, roundRect({inner.centerX() - 3 * k, inner.y, 6 * k, inner.h}), paint, {.bevel = .8 * k});
  shade(cv, roundRect({inner.x - 2 * k, transom, inner.w + 4 * k, 5 * k}), paint, {.bevel = k});
  for (int i = 0; i < 2; i++) {
    Rect casement{i ? inner.centerX() + 3 * k : inner.x, transom + 5 * k, inner.w / 2 - 3 * k,
                  inner.bottom() - transom - 5 * k};
    shade(cv, roundRect(casement) + roundRect(casement.inset(3 * k)), lighten(paint, .05), {.bevel = .6 * k});
  }
  for (int i = 0; i < 2; i++) {
    Point c = spots.windows[i];
    castShadow(cv, 1 * k, 2 * k, 1.6 * k, .5, [&] {
      // The latch's lever hangs from its rose, a round boss at its tip.
      cv.at(c.x, c.y, i ? -14 : 14, k, [&] {
        brushedBrass(cv, svgPath("M-3 10 L3 10 L2.2 34 Q0 38 -2.2 34Z"), .6);
        brushedBrass(cv, ellipse(0, 35, 3.4), .8);
      });
      brushedBrass(cv, ellipse(c.x, c.y, 19 * k), 1.2 * k);
      cv.stroke(ellipse(c.x, c.y, 17 * k), darken(kBrass, .45), .7 * k);
    });
    symbolWindow(cv, c, look.face);
    orderPips(cv, c.x + (i ? 14 : -14) * k, c.y - 25 * k, i + 1, 2.2 * k);
  }
  Rect sill{f.x - 6 * k, f.bottom() - 12 * k, f.w + 12 * k, 12 * k};
  castShadow(cv, 0, 2 * k, 2 * k, .5,
             [&] { shade(cv, roundRect(sill, 2 * k), lighten(paint, .1), {.bevel = 1.4 * k}); });
  closedMark(cv, spots.mark);
}

}  // namespace

Rect studyLockBox(const WordLock& lock) {
  return wordLockFrame(frameOf(lock), spotsOf(lock).drums);
}

void studyLock(Canvas& cv, const WordLock& lock) {
  WordLockLook look = lookOf(cv, lock);
  WordLockSpots spots = spotsOf(lock);
  if (look.frame == LockFrame::Plate) return wordLock(cv, look, spots);
  Rect d = spots.drums;
  double k = d.h / 100;
  castShadow(cv, 2 * k, 4 * k, 3 * k, .5, [&] {
    if (look.frame == LockFrame::LampBox) lampBoxLock(cv, look, spots);
    if (look.frame == LockFrame::ClockFace) clockLock(cv, look, spots);
    if (look.frame == LockFrame::Window) windowLock(cv, look, spots);
  });
}

void studyLockOnWall(Canvas& cv, const WordLock& lock, Rect onWall) {
  fitCentered(cv, studyLockBox(lock), onWall, [&] {
    studyLock(cv, lock);
    // The wall shows the lock as its close-up starts: both wheels at their first symbol, where the game draws it.
    for (const room::Point& at : {kLeftSymbolAt, kRightSymbolAt})
      emblem(cv, emblemOf(lock.wheels.low), {at.x + 1, at.y + 1, 18, 18});
  });
}

}  // namespace art::room37
