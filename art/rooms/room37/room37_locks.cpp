// The four word locks, each its own mechanism in the housing of its clue: the paper plate keeps the two reels, the
// oxblood tin box shows square windows with toggles, the clock shows its symbols in two painted sub-dials under
// pointers, and the carved arched cupboard holds them in niches. The symbol windows sit where the game draws the
// symbols.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/lock.h"
#include "props/items.h"
#include "rooms/room37/room37.h"

namespace art::room37 {

using namespace level37;
using namespace palette;

namespace {

// The lamp box's window: square, sunk in the enamel.
void squareWindow(Canvas& cv, Point c, Color face) {
  Shape w = roundRect({c.x - 12.4, c.y - 12.4, 24.8, 24.8}, 2);
  shade(cv, w, face, {.bevel = -1.4});
  innerShadow(cv, w, 1.4, 1.2, .55);
}

// The window lock's windows: little arched niches cut into the carved panel.
void nicheWindow(Canvas& cv, Point c, Color face, Color wood) {
  Rect n{c.x - 13, c.y - 15.5, 26, 28.5};
  shade(cv, arch(n.inset(-2.4), 15.4), lighten(wood, .18), {.bevel = 1});
  shade(cv, arch(n, 13), face, {.bevel = -1.4});
  innerShadow(cv, arch(n, 13), 1.6, 1.6, .6);
}

// The lamp box: the bulb on its holder crowns a walnut box; in it two porcelain switch roses, each with a knurled
// brass knob round its symbol window and a lug that points where it was turned.
void lampBoxLock(Canvas& cv, const WordLockLook& look, const WordLockSpots& spots) {
  Rect d = spots.drums, f = wordLockFrame(LockFrame::LampBox, d);
  double k = d.h / 100;
  Rect box{f.x, d.y - 16 * k, f.w, f.bottom() - d.y + 16 * k};
  const Rect bulbBox{f.centerX() - 22 * k, f.y + 12 * k, 44 * k, 44 * k};
  bulb(cv, bulbBox, false);
  // The bulb's glass outlined so that it reads against the paper, and its screw base in a fitting of its own: a
  // bakelite holder with a brass collar on a round brass rose screwed to the box's top.
  cv.fit(bulbBox, 100, 100, [&] {
    cv.stroke(svgPath("M38 70 C38 58 22 52 22 34 C22 16 36 6 50 6 C64 6 78 16 78 34 C78 52 62 58 62 70"),
              kPlum.alpha(.45), 1.6);
    // Inside the clear glass, its filament: the glass stem, two lead wires and the coil strung between them, so it
    // reads as a lamp bulb and never as an egg in a cup.
    cv.fill(svgPath("M44 70 L46 50 L54 50 L56 70Z"), Color::hex(0xd8d0c0, .5));
    cv.stroke(svgPath("M45 52 L40 32 M55 52 L60 32"), Color::hex(0x5a5048, .85), 1.2);
    cv.stroke(svgPath("M40 32 L43 28 L46 32 L49 28 L52 32 L55 28 L58 32 L60 32"), Color::hex(0x7a4a2a), 1.4);
    cv.fill(svgPath("M30 30 C30 20 38 13 46 12 C40 16 35 22 34 32Z"), kHighlight.alpha(.55));
  });
  const double cx = f.centerX(), foot = box.y + 1 * k;
  castShadow(cv, .6 * k, 1.4 * k, 1.2 * k, .45, [&] {
    metal(cv, roundRect({cx - 16 * k, foot - 4 * k, 32 * k, 5 * k}, 2.4 * k), kBrass, .8 * k);
    for (double dx : {-12.0, 12.0}) stud(cv, cx + dx * k, foot - 1.6 * k, 1.2 * k, kSteel);
    shade(cv, roundRect({cx - 9 * k, foot - 13 * k, 18 * k, 10 * k}, 2 * k), Color::hex(0x3a2418), {.bevel = .8 * k});
    for (double y : {-10.6, -7.4})
      cv.stroke(segment(cx - 8 * k, foot + y * k, cx + 8 * k, foot + y * k), kPlum.alpha(.5), .5 * k);
    metal(cv, roundRect({cx - 10.5 * k, foot - 15.5 * k, 21 * k, 3.4 * k}, 1.4 * k), kBrass, .6 * k);
  });
  // An electrician's box, not a cabinet's panel: its corners cut off, a nickel band riveted round a walnut case,
  // the field in oxblood enamel (apart from the window lock's night-blue panes).
  const auto chamfered = [](Rect b, double c) {
    return polygon({{b.x + c, b.y},
                    {b.right() - c, b.y},
                    {b.right(), b.y + c},
                    {b.right(), b.bottom() - c},
                    {b.right() - c, b.bottom()},
                    {b.x + c, b.bottom()},
                    {b.x, b.bottom() - c},
                    {b.x, b.y + c}});
  };
  wood(cv, chamfered(box, 12 * k), box, look.body, Grain::Along, 2 * k);
  metal(cv, chamfered(box.inset(4 * k), 10 * k) + chamfered(box.inset(9 * k), 7 * k), Color::hex(0xb8b6b0), .9 * k);
  Rect field = box.inset(9 * k);
  shade(cv, chamfered(field, 7 * k), Color::hex(0x6a2a2e), {.bevel = -1.2 * k});
  innerShadow(cv, chamfered(field, 7 * k), 1.6 * k, 1.4 * k, .5);
  for (double fx : {.12, .5, .88})
    for (double y : {box.y + 6.5 * k, box.bottom() - 6.5 * k}) stud(cv, box.x + box.w * fx, y, 1.6 * k, kSteel);
  for (double fy : {.3, .7})
    for (double x : {box.x + 6.5 * k, box.right() - 6.5 * k}) stud(cv, x, box.y + box.h * fy, 1.6 * k, kSteel);
  for (int i = 0; i < 2; i++) {
    Point c = spots.windows[i];
    castShadow(cv, 1.2 * k, 2 * k, 2 * k, .5, [&] {
      // A square porcelain switch plate with its two fixing screws, the knob standing on it.
      Rect plate{c.x - 26 * k, c.y - 27 * k, 52 * k, 54 * k};
      shade(cv, roundRect(plate, 6 * k), Color::hex(0xeee2c8), {.bevel = 1.4 * k, .gloss = .4});
      innerShadow(cv, roundRect(plate.inset(3 * k), 4 * k), -.6 * k, k, .25);
      stud(cv, plate.x + 5 * k, plate.y + 5 * k, 1.5 * k, kSteel);
      stud(cv, plate.right() - 5 * k, plate.bottom() - 5 * k, 1.5 * k, kSteel);
      // A square window in a stamped tin bezel with four rivets, and a little brass toggle on the plate's right.
      Rect bezel{c.x - 17 * k, c.y - 17 * k, 34 * k, 34 * k};
      metal(cv, roundRect(bezel, 3 * k), Color::hex(0xb8b4aa), 1.2 * k);
      cv.stroke(roundRect(bezel.inset(2.2 * k), 2 * k), darken(kSteel, .35).alpha(.6), .6 * k);
      for (double dx : {-13.5, 13.5})
        for (double dy : {-13.5, 13.5}) stud(cv, c.x + dx * k, c.y + dy * k, 1.1 * k, kSteel);
      brushedBrass(cv, roundRect({c.x + 19 * k, c.y - 3 * k, 5 * k, 6 * k}, 1.4 * k), .5 * k);
      cv.at(c.x + 21.5 * k, c.y, -35, k, [&] { brushedBrass(cv, roundRect({-1.2, -11, 2.4, 11}, 1.2), .4); });
    });
    squareWindow(cv, c, look.face);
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
    // A painted sub-dial: its window in a thin steel ring, and a blued hand that points down at the symbol.
    metal(cv, ellipse(w.x, w.y, 13.6), kSteel, .5);
    shade(cv, ellipse(w.x, w.y, 12.4), look.face, {.bevel = -1.4});
    innerShadow(cv, ellipse(w.x, w.y, 12.4), 1.4, 1.2, .55);
    castShadow(cv, .3 * k, .8 * k, .6 * k, .45, [&] {
      shade(cv,
            svgPath("M" + std::to_string(w.x - 2.6 * k) + " " + std::to_string(w.y - 20 * k) + " L" +
                    std::to_string(w.x + 2.6 * k) + " " + std::to_string(w.y - 20 * k) + " L" + std::to_string(w.x) +
                    " " + std::to_string(w.y - 14 * k) + "Z"),
            Color::hex(0x2a3a6a), {.bevel = .3});
    });
    orderPips(cv, w.x, w.y + 27 * k, i + 1, 2.2 * k, kPlum);
  }
  // No hands: the face is a plain dial plate, so nothing crosses the symbol windows or the chapter ring.
  // Glass over the face: one soft sheen across its upper left.
  cv.fill(svgPath("M" + std::to_string(c.x - r * .5) + " " + std::to_string(c.y - r * .2) + " Q" +
                  std::to_string(c.x - r * .45) + " " + std::to_string(c.y - r * .52) + " " +
                  std::to_string(c.x - r * .1) + " " + std::to_string(c.y - r * .58) + " Q" +
                  std::to_string(c.x - r * .38) + " " + std::to_string(c.y - r * .44) + " " +
                  std::to_string(c.x - r * .5) + " " + std::to_string(c.y - r * .2) + "Z"),
          kHighlight.alpha(.45));
  closedMark(cv, spots.mark);
}

// The carved panel: an arched walnut cupboard door hung on the wainscot, its arch carved with a fan shell whose
// flutes are the shape the lantern throws; each leaf of the carving holds its symbol in a little arched niche, and
// the cupboard rests on two carved corbels, so it reads as furniture, never as glazing.
void windowLock(Canvas& cv, const WordLockLook& look, const WordLockSpots& spots) {
  Rect d = spots.drums, f = wordLockFrame(LockFrame::Window, d);
  double k = d.h / 100;
  Color oak = look.body;
  Shape outer = arch(f, f.w * .42);
  wood(cv, outer, f, oak, Grain::Along, 2.4 * k);
  // A moulded edge: a lighter bead inside the outline, a groove inside that.
  cv.stroke(arch(f.inset(3 * k), (f.w - 6 * k) * .42), lighten(oak, .22), 1.6 * k);
  Rect inner = f.inset(8 * k);
  inner.h -= 10 * k;
  Shape field = arch(inner, inner.w * .4);
  wood(cv, field, inner, darken(oak, .12), Grain::Along, -1.2 * k);
  innerShadow(cv, field, 2 * k, 2 * k, .5);
  const double transom = d.y - 7 * k;
  Rect top{inner.x, inner.y, inner.w, transom - inner.y};
  cv.clip(arch(top, inner.w * .4), [&] {
    // The fan shell: carved flutes from a hub on the rail, each a groove with a lit edge.
    Point hub{inner.centerX(), transom};
    for (double a : {-60.0, -30.0, 0.0, 30.0, 60.0}) {
      double rad = a * M_PI / 180;
      Point e{hub.x + 90 * k * std::sin(rad), hub.y - 90 * k * std::cos(rad)};
      cv.stroke(segment(hub.x, hub.y, e.x, e.y), darken(oak, .45), 2.4 * k);
      cv.stroke(segment(hub.x + 1.4 * k, hub.y, e.x + 1.4 * k, e.y), lighten(oak, .25).alpha(.6), .8 * k);
    }
    shade(cv, ellipse(hub.x, hub.y, 9 * k), lighten(oak, .1), {.bevel = 1.2 * k});
  });
  // The rail under the shell and the stile between the leaves, raised and lit from above.
  shade(cv, roundRect({inner.x - 2 * k, transom, inner.w + 4 * k, 5 * k}), oak, {.bevel = k});
  shade(cv, roundRect({inner.centerX() - 3 * k, transom + 5 * k, 6 * k, inner.bottom() - transom - 5 * k}), oak,
        {.bevel = .8 * k});
  for (int i = 0; i < 2; i++) {
    Rect leaf{i ? inner.centerX() + 3 * k : inner.x, transom + 5 * k, inner.w / 2 - 3 * k,
              inner.bottom() - transom - 5 * k};
    shade(cv, roundRect(leaf.inset(3 * k), 3 * k), darken(oak, .05), {.bevel = .9 * k});
  }
  for (int i = 0; i < 2; i++) {
    Point c = spots.windows[i];
    nicheWindow(cv, c, look.face, oak);
    orderPips(cv, c.x, c.y + 24 * k, i + 1, 2.2 * k);
  }
  // The cupboard's base moulding and the two corbels it rests on.
  Rect base{f.x - 6 * k, f.bottom() - 12 * k, f.w + 12 * k, 12 * k};
  castShadow(cv, 0, 2 * k, 2 * k, .5, [&] {
    for (double x : {f.x + 10 * k, f.right() - 22 * k})
      wood(cv,
           svgPath("M" + std::to_string(x) + " " + std::to_string(base.bottom()) + " L" + std::to_string(x + 12 * k) +
                   " " + std::to_string(base.bottom()) + " Q" + std::to_string(x + 12 * k) + " " +
                   std::to_string(base.bottom() + 12 * k) + " " + std::to_string(x + 4 * k) + " " +
                   std::to_string(base.bottom() + 14 * k) + " Z"),
           {x, base.bottom(), 12 * k, 14 * k}, darken(oak, .08), Grain::Along, .8 * k);
    wood(cv, roundRect(base, 2 * k), base, lighten(oak, .08), Grain::Across, 1.4 * k);
  });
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

void studyLockOnWall(Canvas& cv, const WordLock& lock, Rect onWall, bool fromAcross) {
  fitCentered(cv, studyLockBox(lock), onWall, [&] {
    studyLock(cv, lock);
    if (!fromAcross) return;
    // Across the room the wheels stand turned between symbols in their windows' shadow and the lamp is unlit: the
    // wall reads as the same lock, shut or opened, at whatever the player set.
    for (const room::Point& at : {kLeftSymbolAt, kRightSymbolAt}) turnedDrum(cv, {at.x, at.y, 20, 20});
    unlitMark(cv, spotsOf(lock).mark);
  });
}

}  // namespace art::room37
