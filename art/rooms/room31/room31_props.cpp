// The games room's props: the radio, the dart chest, the payphone, the dartboard and its slate, the club doors, the
// fire, the earphone and the cards. Lock props are drawn in their close-up's coordinates from the layout.
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/symbols.h"
#include "props/word_lock.h"
#include "rooms/room31/room31.h"

namespace art::room31 {

using namespace level31;
using namespace palette;

namespace {

constexpr Color kWalnut = Color::hex(0x6a3a22);
constexpr Color kBakelite = Color::hex(0x3a2a2e);
constexpr Color kPhoneBody = Color::hex(0x2f4f6a);
constexpr Color kChalk = Color::hex(0xeae4d4);
constexpr Color kFlights[3] = {Color::hex(0x3c64b4), Color::hex(0xe07a2a), Color::hex(0x8a4a9c)};

Rect rectOf(const room::Rect& r) {
  return r;
}

// A cream face under a digit sprite: a drum on the radio, a button on the chest, a key on the phone.
void drumFace(Canvas& cv, Rect r) {
  shade(cv, roundRect(r.inset(-3), 6), darken(kBrass, .15), {.bevel = 1.2, .gloss = .4});
  Shape face = roundRect(r, 5);
  cv.fill(face, kCream);
  cv.fill(face, Paint::vertical(r, {{0, kPlum.alpha(.7)},
                                    {.18, kPlum.alpha(.15)},
                                    {.4, kHighlight.alpha(.2)},
                                    {.7, kPlum.alpha(.05)},
                                    {1, kPlum.alpha(.7)}}));
  // The arrow under the window: a tap turns the drum on by one.
  double cx = r.centerX(), y = r.bottom() - 9;
  cv.stroke(polygon({{cx - 6, y - 3}, {cx, y + 2}, {cx + 6, y - 3}}), darken(kCream, .45), 1.6);
}

// A small pair of headphones: the badge on the radio and the stamp on the tag.
void headphoneGlyph(Canvas& cv, Point c, double s, Color col) {
  cv.at(c.x, c.y, 0, s, [&] {
    cv.stroke(svgPath("M-8 2 C-8 -10 8 -10 8 2"), col, 2.2);
    cv.fill(roundRect({-10.5, 0, 5, 8}, 2), col);
    cv.fill(roundRect({5.5, 0, 5, 8}, 2), col);
  });
}

// A handset, chalked on the slate and printed on the payphone's plate: ear and mouth cups on a bowed handle.
void handsetGlyph(Canvas& cv, Point c, double s, Color col) {
  cv.at(c.x, c.y, -15, s, [&] {
    cv.stroke(svgPath("M-8 -1 C-4 -6 4 -6 8 -1"), col, 3.2);
    cv.fill(svgPath("M-12 -3 L-5 -3 L-4 3 C-6 6 -12 6 -13 2Z"), col);
    cv.fill(svgPath("M12 -3 L5 -3 L4 3 C6 6 12 6 13 2Z"), col);
  });
}

void dots(Canvas& cv, Rect w, int n, Color c) {
  // Two rows of up to four: each window's count reads at a glance.
  int perRow = n > 4 ? (n + 1) / 2 : n;
  int rows = n > 4 ? 2 : 1;
  double step = w.w / (perRow + 1);
  for (int i = 0; i < n; i++) {
    int row = i / perRow, col = i % perRow;
    double y = w.centerY() + (rows == 1 ? 0 : (row ? 1 : -1) * w.h * .2);
    shade(cv, ellipse(w.x + step * (col + 1), y, w.w * .075), c, {.bevel = .4});
  }
}

}  // namespace

Color cardColor(int k) {
  constexpr Color kCards[3] = {Color::hex(0x3f8f4e), Color::hex(0xc0363a), Color::hex(0xe8b832)};
  return kCards[k];
}

void cardShape(Canvas& cv, int k, Rect r, Color c) {
  Finish f{.bevel = .6 * r.w / 20};
  if (k == 0) shade(cv, ellipseIn(r), c, f);
  if (k == 1) shade(cv, polygon({{r.centerX(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}), c, f);
  if (k == 2) shade(cv, roundRect(r.inset(r.w * .06), r.w * .08), c, f);
}

void flight(Canvas& cv, int k, Rect r) {
  // A kite-shaped flight; its pattern tells it apart without its colour: stripes, dots, a chevron.
  Shape kite =
      polygon({{r.centerX(), r.y}, {r.right(), r.y + r.h * .42}, {r.centerX(), r.bottom()}, {r.x, r.y + r.h * .42}});
  shade(cv, kite, kFlights[k], {.bevel = r.w * .04});
  cv.clip(kite, [&] {
    Color ink = lighten(kFlights[k], .75);
    if (k == 0)
      for (double y = r.y + r.h * .2; y < r.bottom(); y += r.h * .2) cv.fill(roundRect({r.x, y, r.w, r.h * .07}), ink);
    if (k == 1)
      for (double y : {.3, .55, .78})
        for (double x : {.35, .65}) cv.fill(ellipse(r.x + r.w * x, r.y + r.h * y, r.w * .08), ink);
    if (k == 2)
      cv.stroke(polygon({{r.x + r.w * .2, r.y + r.h * .62},
                         {r.centerX(), r.y + r.h * .38},
                         {r.right() - r.w * .2, r.y + r.h * .62}}),
                ink, r.w * .12);
  });
  cv.stroke(segment(r.centerX(), r.y + r.h * .1, r.centerX(), r.bottom()), darken(kFlights[k], .5), r.w * .04);
}

// ---- the radio: the number lock ----

void radio(Canvas& cv) {
  const Rect b = kRadioNear;
  contactShadow(cv, b.centerX(), b.bottom() - 1, b.w * .42, 5);
  for (double x : {b.x + 18, b.right() - 30})
    shade(cv, roundRect({x, b.bottom() - 40, 12, 40}, 3), darken(kWalnut, .3));
  castShadow(cv, 3, 5, 6, .45, [&] {
    Rect body{b.x, b.y, b.w, b.h - 34};
    Shape cabinet = arch(body, 34);
    wood(cv, cabinet, body, kWalnut, Grain::Across, 3);
    // Grille cloth behind fretwork, with the earphone badge.
    Rect grille{b.x + 30, b.y + 12, b.w - 60, 30};
    shade(cv, arch(grille, 12), Color::hex(0xc8a878), {.bevel = -1.5}, [&] {
      for (double x = grille.x; x < grille.right(); x += 3)
        cv.stroke(segment(x, grille.y - 12, x, grille.bottom()), Color::hex(0x9a7a50).alpha(.5), .6);
    });
    for (double x = grille.x + 22; x < grille.right() - 10; x += 22)
      if (std::abs(x - b.centerX()) > 20) shade(cv, roundRect({x - 3, grille.y - 2, 6, 34}, 3), kWalnut, {.bevel = .8});
    metal(cv, ellipse(b.centerX(), grille.y + 13, 15), kBrass, 1.2);
    cv.fill(ellipse(b.centerX(), grille.y + 13, 11.5), kBakelite);
    headphoneGlyph(cv, {b.centerX(), grille.y + 12}, .9, kBrass);
    // The dial panel and its three drums (the digits are sprites).
    Rect panel{kNumLock.wheels.wheels[0].x1 - 10, kNumLock.wheels.wheels[0].y1 - 8,
               kNumLock.wheels.wheels[2].x2 - kNumLock.wheels.wheels[0].x1 + 20,
               kNumLock.wheels.wheels[0].y2 - kNumLock.wheels.wheels[0].y1 + 16};
    shade(cv, roundRect(panel, 8), kBakelite, {.bevel = -2});
    for (const room::Rect& w : {kNumLock.wheels.wheels[0], kNumLock.wheels.wheels[1], kNumLock.wheels.wheels[2]})
      drumFace(cv, rectOf(w).inset(7));
    // Knobs and the earphone socket on the plinth.
    double y = panel.bottom() + 18;
    for (double x : {b.x + 40, b.right() - 40}) {
      shade(cv, ellipse(x, y, 11), kBakelite, {.bevel = 1.5, .gloss = .5});
      cv.stroke(segment(x, y - 9, x, y - 4), kCream, 1.5);
    }
    metal(cv, ellipse(b.centerX(), y, 7), kBrass, 1);
    cv.fill(ellipse(b.centerX(), y, 3), kPlum);
  });
}

void radioOpen(Canvas& cv) {
  // The dial panel swung down on its hinge: a lined box behind it, the card's shelf at the drums' middle.
  const room::Rect& l = kNumLock.wheels.wheels[0];
  const room::Rect& r = kNumLock.wheels.wheels[2];
  Rect box{l.x1 - 10, l.y1 - 8, r.x2 - l.x1 + 20, l.y2 - l.y1 + 16};
  shade(cv, roundRect(box, 8), Color::hex(0x4a2418), {.bevel = -2.5});
  fabric(cv, roundRect(box.inset(8), 5), Color::hex(0x7a2a34), 1.2);
  innerShadow(cv, roundRect(box.inset(8), 5), 4, 4, .7);
  double shelf = kNumLock.cardAt.y + 20;
  wood(cv, roundRect({box.x + 8, shelf, box.w - 16, 7}), {box.x, shelf, box.w, 7}, kWalnut, Grain::Across, 1);
  wood(cv,
       polygon({{box.x, box.bottom()},
                {box.right(), box.bottom()},
                {box.right() + 10, box.bottom() + 26},
                {box.x - 10, box.bottom() + 26}}),
       {box.x - 10, box.bottom(), box.w + 20, 26}, darken(kBakelite, .1), Grain::Across, 1);
}

// ---- the dart chest: the colour lock ----

void dartChest(Canvas& cv) {
  const Rect b = kChestNear;
  contactShadow(cv, b.centerX(), b.bottom() - 1, b.w * .45, 5);
  for (double x : {b.x + 10, b.right() - 28})
    shade(cv, roundRect({x, b.bottom() - 16, 18, 16}, 4), darken(kWalnut, .35));
  castShadow(cv, 3, 5, 6, .45, [&] {
    Rect body{b.x, b.y + 12, b.w, b.h - 28};
    wood(cv, roundRect(body, 6), body, darken(kInnTheme.cloth, .25), Grain::Across, 3);
    wood(cv, roundRect({b.x - 6, b.y, b.w + 12, 16}, 5), {b.x, b.y, b.w, 16}, kWalnut, Grain::Across, 2);
    for (double x : {body.x + 8, body.right() - 8})
      for (double y : {body.y + 8, body.bottom() - 8}) stud(cv, x, y, 3);
    for (int i = 0; i < 3; i++) {
      Rect cell = rectOf(kColorLock.wheels.wheels[i]);
      // The flight above each button gives its place in the code.
      Point c{cell.centerX(), body.y + 30};
      metal(cv, ellipse(c.x, c.y, 22), kBrass, 1.2);
      cv.fill(ellipse(c.x, c.y, 19), kCream);
      flight(cv, i, {c.x - 12, c.y - 16, 24, 32});
      drumFace(cv, cell.inset(9));
    }
  });
}

void dartChestOpen(Canvas& cv) {
  const room::Rect& l = kColorLock.wheels.wheels[0];
  const room::Rect& r = kColorLock.wheels.wheels[2];
  Rect tray{l.x1 + 2, l.y1 - 2, r.x2 - l.x1 - 4, l.y2 - l.y1 + 6};
  shade(cv, roundRect(tray, 6), Color::hex(0x3a1c18), {.bevel = -2.5});
  fabric(cv, roundRect(tray.inset(7), 5), Color::hex(0x2f5a45), 1.2);
  innerShadow(cv, roundRect(tray.inset(7), 5), 4, 4, .7);
  // Three velvet troughs where the darts lie; the card rests in the middle one.
  for (int i = 0; i < 3; i++) {
    Rect cell = rectOf(kColorLock.wheels.wheels[i]).inset(14);
    softShape(cv, roundRect({cell.x, cell.bottom() - 14, cell.w, 8}, 4), kPlum.alpha(.45), 2);
  }
}

// ---- the payphone: the phone lock ----

void payphone(Canvas& cv) {
  const Rect b = kPayphoneNear;
  castShadow(cv, 3, 5, 6, .45, [&] {
    Shape body = arch(b, 22);
    metal(cv, body, kPhoneBody, 2.5);
    shade(cv, arch(b.inset(8), 16), darken(kPhoneBody, .12), {.bevel = -1.2});
    // The plate with the handset stamp; the two keys with one and two pips above them.
    const Rect k0 = rectOf(kPhoneLock.wheels.wheels[0]), k1 = rectOf(kPhoneLock.wheels.wheels[1]);
    Rect plate{k0.x - 14, b.y + 16, k1.right() - k0.x + 28, 30};
    shade(cv, roundRect(plate, 5), kCream, {.bevel = -1});
    handsetGlyph(cv, plate.center(), 1.1, kPlum);
    shade(cv, roundRect({k0.x - 10, k0.y - 18, k1.right() - k0.x + 20, k0.h + 28}, 6), darken(kPhoneBody, .4),
          {.bevel = -1.5});
    for (int i = 0; i < 2; i++) {
      Rect k = i ? k1 : k0;
      orderPips(cv, k.centerX(), k.y - 9, i + 1, 2.2);
      drumFace(cv, k.inset(-2));
    }
    // The card tray (shut) and the handset on its hook.
    Rect tray = rectOf(kPhoneLock.cardSpot);
    metal(cv, roundRect(tray, 5), kSteel, 1.4);
    cv.fill(roundRect({tray.x + 8, tray.y + 8, tray.w - 16, 4}, 2), kPlum);
    cv.stroke(svgPath("M" + std::to_string(tray.centerX() - 8) + " " + std::to_string(tray.bottom() - 10) + " L" +
                      std::to_string(tray.centerX() + 8) + " " + std::to_string(tray.bottom() - 10)),
              darken(kSteel, .5), 1.6);
    metal(cv, roundRect({b.x + 10, b.y + 60, 12, 18}, 3), kSteel, 1);
    cv.at(b.x + 24, b.y + 70, 0, 1, [&] {
      shade(cv,
            svgPath("M-8 0 C-14 0 -16 8 -12 14 L-8 18 L-8 132 L-12 136 C-16 142 -14 150 -8 150 L6 150 "
                    "C10 150 12 146 10 140 L2 128 L2 22 L10 10 C12 4 10 0 6 0Z"),
            kBakelite, {.bevel = 2, .gloss = .6});
      tube(cv, svgPath("M-2 150 C-6 170 10 178 20 170 C30 160 40 180 56 176"), kBakelite, 2.4);
    });
  });
}

void payphoneOpen(Canvas& cv) {
  Rect tray = rectOf(kPhoneLock.cardSpot);
  shade(cv, roundRect(tray.inset(2), 4), Color::hex(0x1e2430), {.bevel = -2.5});
  innerShadow(cv, roundRect(tray.inset(2), 4), 4, 4, .8);
  metal(cv,
        polygon({{tray.x - 2, tray.bottom() - 2},
                 {tray.right() + 2, tray.bottom() - 2},
                 {tray.right() + 8, tray.bottom() + 12},
                 {tray.x - 8, tray.bottom() + 12}}),
        kSteel, 1);
}

// ---- the dartboard and the slate of wall 1 ----

void dartboard(Canvas& cv, Point c, double r) {
  // Sectors clockwise from the top, as every board has them.
  constexpr int kOrder[20] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};
  const double kStep = M_PI / 10;
  castShadow(cv, r * .03, r * .05, r * .06, .5, [&] {
    shade(cv, ellipse(c.x, c.y, r), Color::hex(0x2a1e22), {.bevel = r * .03});
    auto wedge = [&](int i, double r1, double r2) {
      double a1 = -M_PI / 2 + (i - .5) * kStep, a2 = a1 + kStep;
      return ringSector(c, r1, r2, a1, a2);
    };
    const double ring = r * .78;
    for (int i = 0; i < 20; i++) {
      Color base = i % 2 ? Color::hex(0xe8d8b0) : Color::hex(0x2a2226);
      Color band = i % 2 ? Color::hex(0x3f7a4a) : Color::hex(0xb8363a);
      cv.fill(wedge(i, ring * .1, ring), base);
      cv.fill(wedge(i, ring * .58, ring * .64), band);
      cv.fill(wedge(i, ring * .93, ring), band);
      double a = -M_PI / 2 + i * kStep;
      double tr = r * .89;
      cv.fill(textShape(std::to_string(kOrder[i]), c.x + tr * std::cos(a), c.y + tr * std::sin(a) - r * .065, r * .13,
                        fonts::kStorybook, Align::Center),
              kCream);
    }
    for (int i = 0; i < 20; i++) {
      double a = -M_PI / 2 + (i - .5) * kStep;
      cv.stroke(segment(c.x + ring * .1 * std::cos(a), c.y + ring * .1 * std::sin(a), c.x + ring * std::cos(a),
                        c.y + ring * std::sin(a)),
                kSteel, r * .008);
    }
    for (double k : {.58, .64, .93, 1.0}) cv.stroke(ellipse(c.x, c.y, ring * k), kSteel, r * .008);
    cv.fill(ellipse(c.x, c.y, ring * .1), Color::hex(0x3f7a4a));
    cv.fill(ellipse(c.x, c.y, ring * .045), Color::hex(0xb8363a));
    // The three darts of the colour lock, short and stuck in the outer single bed of their sectors: tip at the
    // treble ring, flight just inside the double ring, both within the sector that points at its number.
    for (int k = 0; k < 3; k++) {
      int sector = 0;
      while (kOrder[sector] != kColorLock.wheels.code[k]) sector++;
      double a = -M_PI / 2 + sector * kStep, d = ring * .62;
      Point tip{c.x + d * std::cos(a), c.y + d * std::sin(a)};
      cv.at(tip.x, tip.y, a * 180 / M_PI, r / 118, [&] {
        softShape(cv, polygon({{0, 2}, {24, 7}, {26, 3}, {1, 1}}), kPlum.alpha(.5), 2);
        cv.stroke(segment(0, 0, 4, 0), kSteel, 1.6);
        shade(cv, roundRect({4, -2.4, 9, 4.8}, 2.4), kBrass, {.bevel = .6, .gloss = .6});
        cv.at(18, 0, 90, 1, [&] { flight(cv, k, {-7, -9, 14, 18}); });
      });
    }
  });
}

void slate(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect(r, 3), r, kWalnut, Grain::Across, 1.5);
    Rect s = r.inset(5);
    shade(cv, roundRect(s, 2), Color::hex(0x33383c), {.bevel = -1}, [&] {
      for (int i = 0; i < 8; i++)
        softShape(cv, ellipse(s.x + cv.rng().uniform(0, s.w), s.y + cv.rng().uniform(0, s.h), 8, 3), kChalk.alpha(.07),
                  3);
    });
    handsetGlyph(cv, {s.x + 14, s.y + 10}, .75, kChalk);
    // Two rows of tallies, the first behind one pip and the second behind two: the phone's two keys.
    for (int row = 0; row < 2; row++) {
      double y = s.y + 22 + row * 21, h = 14;
      orderPips(cv, s.x + 9, y + h / 2, row + 1, 1.5, kChalk);
      int n = kPhoneLock.wheels.code[row];
      double x = s.x + 22;
      for (int i = 0; i < n; i++) {
        if (i % 5 == 4) {
          cv.stroke(segment(x - 4 * 4.2 - 1.5, y + h - 2, x - 1, y + 2), kChalk, 1.3);
          x += 4;
          continue;
        }
        double jitter = cv.rng().uniform(-.6, .6);
        cv.stroke(segment(x + jitter, y, x - jitter, y + h), kChalk, 1.3);
        x += 4.2;
      }
    }
    shade(cv, roundRect({r.centerX() - 8, r.bottom() - 2, 16, 4}, 2), kChalk, {.bevel = .3});
  });
}

// ---- wall 2: the club doors and their slot bar ----

void clubDoors(Canvas& cv) {
  const Rect frame{118, 58, 204, 182};
  shade(cv, roundRect(frame.inset(-8), 3), darken(kInnTheme.panel, .1), {.bevel = 2});
  cv.fill(roundRect(frame), kPlum);
  for (int side = 0; side < 2; side++) {
    Rect leaf{frame.x + side * frame.w / 2 + 2, frame.y + 2, frame.w / 2 - 4, frame.h - 2};
    wood(cv, roundRect(leaf, 1), leaf, Color::hex(0x5e2a1c), Grain::Along, 1.6);
    for (Rect p : {Rect{leaf.x + 12, leaf.y + 14, leaf.w - 24, 70}, Rect{leaf.x + 12, leaf.y + 138, leaf.w - 24, 30}}) {
      shade(cv, roundRect(p, 1), Color::hex(0x4e2216), {.bevel = -1.2});
      wood(cv, roundRect(p.inset(4), 1), p, Color::hex(0x6a3222), Grain::Along, 1);
    }
    // Frosted glass in the upper panels.
    Rect pane{leaf.x + 20, leaf.y + 22, leaf.w - 40, 54};
    glass(cv, arch(pane, 14), Color::hex(0xe8d8a8, .85));
  }
  // The slot bar: a brass band across both leaves, one plate a card.
  Rect bar{frame.x + 8, kDoorSlots[0].spot.y1 - 10, frame.w - 16, kDoorSlots[0].spot.height() + 20};
  castShadow(cv, 1, 2, 2, .5, [&] { metal(cv, roundRect(bar, 5), kBrass, 1.5); });
  for (int s = 0; s < 3; s++) {
    Rect plate = rectOf(kDoorSlots[s].spot);
    shade(cv, roundRect(plate, 4), darken(kBrass, .35), {.bevel = -1.2});
    shade(cv, roundRect(plate.inset(3), 3), cardColor(s), {.bevel = .8});
    cardShape(cv, s, {plate.centerX() - 6, plate.y + 4, 12, 12}, lighten(cardColor(s), .55));
    // The slit the card stands in.
    double x = kDoorSlots[s].cardAt.x, y = kDoorSlots[s].cardAt.y + kCardInSlotHeight - 2;
    cv.fill(roundRect({x - 3, y, kCardInSlotWidth + 6, 4}, 2), kPlum);
  }
}

// ---- wall 0: the fire ----

void fireplace(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  Rect opening{r.x + r.w * .22, r.y + r.h * .38, r.w * .56, r.h * .62};
  shade(cv, roundRect({r.x - 10, r.bottom() - 6, r.w + 20, 8}, 2), Color::hex(0x8a7a6a));
  // Brick surround under a mahogany mantel.
  Rect brick{r.x, r.y + 14, r.w, r.h - 20};
  shade(cv, roundRect(brick, 2), Color::hex(0xa04a34), {.bevel = 1.5}, [&] {
    for (double y = brick.y; y < brick.bottom(); y += 7)
      for (double x = brick.x + (static_cast<int>((y - brick.y) / 7) % 2) * 7; x < brick.right(); x += 14)
        cv.stroke(roundRect({x, y, 14, 7}), Color::hex(0x6a2a20).alpha(.6), .6);
  });
  wood(cv, roundRect({r.x - 14, r.y, r.w + 28, 16}, 3), {r.x - 14, r.y, r.w + 28, 16}, kWalnut, Grain::Across, 2);
  shade(cv, arch(opening, 16), Color::hex(0x2a1418), {.bevel = -2});
  // Coals and flames: they shine by themselves.
  Shape flames = svgPath("M" + std::to_string(opening.x + 10) + " " + std::to_string(opening.bottom() - 6) + " C" +
                         std::to_string(opening.x + 14) + " " + std::to_string(opening.bottom() - 30) + " " +
                         std::to_string(opening.centerX() - 6) + " " + std::to_string(opening.bottom() - 22) + " " +
                         std::to_string(opening.centerX()) + " " + std::to_string(opening.bottom() - 44) + " C" +
                         std::to_string(opening.centerX() + 8) + " " + std::to_string(opening.bottom() - 24) + " " +
                         std::to_string(opening.right() - 14) + " " + std::to_string(opening.bottom() - 32) + " " +
                         std::to_string(opening.right() - 10) + " " + std::to_string(opening.bottom() - 6) + "Z");
  cv.fill(flames, Paint::vertical({opening.x, opening.bottom() - 44, opening.w, 40},
                                  {{0, Color::hex(0xffe8a0)}, {.6, Color::hex(0xf08a30)}, {1, Color::hex(0xc03a20)}}));
  glow(cv, flames);
  for (int i = 0; i < 7; i++)
    shade(cv, ellipse(opening.x + 10 + i * (opening.w - 20) / 6, opening.bottom() - 5, 5, 3.5), Color::hex(0x3a2020),
          {.bevel = .5});
  metal(cv, roundRect({opening.x + 4, opening.bottom() - 3, opening.w - 8, 3}, 1.5), kIron, .5);
}

// ---- carried things ----

void earphone(Canvas& cv) {
  castShadow(cv, 2, 4, 3, .45, [&] {
    tube(cv, svgPath("M40 70 C30 20 150 20 140 70"), Color::hex(0x8a5a34), 9);
    tube(cv, svgPath("M40 70 C30 20 150 20 140 70"), Color::hex(0xc89a5a), 3);
    for (double x : {40.0, 140.0}) {
      metal(cv, ellipse(x, 84, 27), kBrass, 1.5);
      shade(cv, ellipse(x, 84, 21), kBakelite, {.bevel = 1.8, .gloss = .6});
      cv.fill(ellipse(x, 84, 8), darken(kBakelite, .4));
    }
    // The cord from the left cup, down and round to its plug.
    tube(cv, svgPath("M40 110 C40 150 90 170 120 150 C140 136 160 146 158 168"), Color::hex(0x7a2a22), 3.6);
    metal(cv, roundRect({152, 160, 12, 14}, 3), kBrass, 1);
    cv.fill(roundRect({156, 172, 4, 7}, 1.5), kSteel);
  });
}

void earphoneTag(Canvas& cv) {
  // A luggage tag tied to the cord: three arched windows like the radio's, counted out in dots.
  Point c = {kTagDotsAt.x, kTagDotsAt.y};
  Rect tag{c.x - 58, c.y - 24, 116, 50};
  cv.stroke(svgPath("M" + std::to_string(tag.x + 6) + " " + std::to_string(tag.centerY()) + " C20 120 30 128 44 128"),
            kCream, 1.2);
  castShadow(cv, 2, 3, 2, .45, [&] {
    paper(cv, roundRect(tag, 6), Color::hex(0xf0dcb0));
    cv.fill(ellipse(tag.x + 8, tag.centerY(), 3), Color::hex(0x8a6a40));
    headphoneGlyph(cv, {tag.x + 20, tag.centerY() - 1}, .6, Color::hex(0x6a3a22));
    for (int i = 0; i < 3; i++) {
      Rect w{tag.x + 32 + i * 27, tag.y + 7, 23, 36};
      shade(cv, arch(w, 6), kCream, {.bevel = -.8});
      dots(cv, w, kNumLock.wheels.code[i], kNavy);
    }
  });
}

void card(Canvas& cv, int k) {
  Rect body{6, 36, 168, 108};
  castShadow(cv, 2, 4, 3, .45, [&] {
    shade(cv, roundRect(body, 10), cardColor(k), {.bevel = 2.5, .gloss = .3});
    shade(cv, roundRect(body.inset(10), 6), lighten(cardColor(k), .7), {.bevel = -1});
    cardShape(cv, k, {body.centerX() - 28, body.centerY() - 28, 56, 56}, cardColor(k));
    metal(cv, roundRect({body.x + 14, body.y + 12, 22, 16}, 3), kGold, 1);
  });
}

}  // namespace art::room31
