// The chalet's own props: the wheels' signs, the keys and their keyhole plates, the lock box, the door, the window
// seat and the snow.
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/lock.h"
#include "rooms/room30/room30.h"

namespace art::room30 {

using namespace level30;
using namespace palette;

namespace {

constexpr const char* kBowNames[3] = {"leaf", "sun", "grapes"};  // the colour matches' records

std::string n(double v) {
  return std::to_string(v);
}

// A keyhole cut into a plate, centred on (cx, cy).
void keyhole(Canvas& cv, double cx, double cy, double k) {
  Shape hole =
      ellipse(cx, cy - 3 * k, 3.6 * k) +
      polygon({{cx - 2 * k, cy - 1 * k}, {cx + 2 * k, cy - 1 * k}, {cx + 3 * k, cy + 8 * k}, {cx - 3 * k, cy + 8 * k}});
  cv.fill(hole, Color::hex(0x1e1018));
  innerShadow(cv, hole, 1, 1, .6);
}

}  // namespace

void sign(Canvas& cv, Sign s, Rect r) {
  cv.fit(r, 40, 40, [&] {
    switch (s) {
      case Sign::Mitten:
        fabric(cv, svgPath("M12 34 L12 16 C12 6 28 4 29 15 L30 22 C33 16 39 18 36 25 L31 34Z"), kBerry, 1.6);
        fabric(cv, roundRect({10, 31, 23, 7}, 2), kCream, 1.2);
        break;
      case Sign::Star:
        shade(cv, star(20, 21, 17, 7.5, 5), kGold, {.bevel = 1.6, .gloss = .4});
        break;
      case Sign::Pine:
        shade(cv, roundRect({18, 30, 5, 8}, 1), Color::hex(0x6a4024), {.bevel = .6});
        shade(cv, polygon({{20.5, 3}, {33, 20}, {27, 20}, {36, 32}, {5, 32}, {14, 20}, {8, 20}}), kLeaf,
              {.bevel = 1.4});
        break;
    }
  });
}

Shape bowShape(Bow b, double cx, double cy, double r) {
  switch (b) {
    case Bow::Leaf: {
      // A slim leaf, pointed at both ends: in grey it reads as no round bow.
      const double w = r * .62;
      return svgPath("M" + n(cx) + " " + n(cy - r) + " C" + n(cx + w) + " " + n(cy - r * .4) + " " + n(cx + w * .8) +
                     " " + n(cy + r * .6) + " " + n(cx) + " " + n(cy + r) + " C" + n(cx - w * .8) + " " +
                     n(cy + r * .6) + " " + n(cx - w) + " " + n(cy - r * .4) + " " + n(cx) + " " + n(cy - r) + "Z");
    }
    case Bow::Sun:
      return star(cx, cy, r, r * .58, 9);  // deep rays: in grey the sun stays no round blob
    case Bow::Grapes: {
      // Berries that touch but never overlap, so the even-odd union leaves no holes: rows of three, two, one.
      const double g = r * .34;
      Shape s = ellipse(cx, cy - r + g * .2, g * .45);
      for (int row = 0; row < 3; row++)
        for (int i = 0; i < 3 - row; i++)
          s = s + ellipse(cx + (i - (2 - row) / 2.0) * 2 * g, cy - r * .35 + row * g * 1.75, g * .98);
      return s;
    }
  }
  return {};
}

void colouredKey(Canvas& cv, Rect r, Bow b, Color c) {
  // The bow, which tells the keys apart, lies in the lower left of the key's box.
  const double s = r.w / 100;
  cv.recordMatch("wall lock", kBowNames[static_cast<int>(b)], "item", {r.x, r.y + 48 * s, 40 * s, 40 * s});
  // Laid nearly flat and corner to corner, a key lying in a drawer reads at its true size from across the room.
  cv.fit(r, 100, 100, [&] {
    castShadow(cv, 2, 3, 2.5, .4, [&] {
      cv.at(51, 50, -30, 1, [&] {
        metal(cv, roundRect({-22, -5.5, 62, 11}, 3.5), c, 1.6);
        metal(cv, svgPath("M26 4 L26 21 L32 21 L32 14 L36 14 L36 21 L41 21 L41 4Z"), c, 1.4);
        // A neck runs from the bow under the collar, so that no bow's shape leaves it hanging apart from the shank.
        metal(cv, roundRect({-34, -4, 16, 8}, 3), darken(c, .08), 1.2);
        cv.at(-36, 0, 30, 1, [&] { metal(cv, bowShape(b, 0, 0, 19), c, 2.2); });
        metal(cv, roundRect({-21, -8, 6, 16}, 2), darken(c, .15), 1.2);
      });
    });
  });
}

void mountainMark(Canvas& cv, Rect r) {
  cv.fit(r, 40, 30, [&] {
    shade(cv, polygon({{2, 28}, {15, 6}, {22, 16}, {27, 9}, {38, 28}}), Color::hex(0x3c6e9c), {.bevel = 1});
    cv.fill(polygon({{10.5, 13.5}, {15, 6}, {19.5, 12.5}, {17, 11}, {15, 14}, {13, 11.5}}), kSnow);
    cv.fill(polygon({{24.5, 12.5}, {27, 9}, {30, 13.5}, {28, 12.5}, {26.5, 14}}), kSnow);
  });
}

namespace {

// The strongbox's carcass: a red painted pine chest stood on end, its right side turning away in shade, brass caps on
// its corners, iron hinges down its left edge and cream flourishes painted along its foot.
void lockBoxCarcass(Canvas& cv, bool lid) {
  const Rect b = kBoxNear;
  const Color red = Color::hex(0x7c2e26);
  contactShadow(cv, b.centerX() + 6, b.bottom() - 1, b.w * .55, 7);
  castShadow(cv, 5, 3, 6, .5, [&] {
    wood(cv,
         polygon({{b.right() - 2, b.y + 2},
                  {b.right() + 16, b.y - 8},
                  {b.right() + 16, b.bottom() - 10},
                  {b.right() - 2, b.bottom()}}),
         {b.right(), b.y - 8, 16, b.h}, darken(red, .35), Grain::Along, 1.2);
    if (lid)
      wood(cv, polygon({{b.x + 2, b.y + 2}, {b.x + 20, b.y - 8}, {b.right() + 16, b.y - 8}, {b.right() - 2, b.y + 2}}),
           {b.x, b.y - 8, b.w + 16, 10}, lighten(red, .12), Grain::Across, 1);
    wood(cv, roundRect(b, 8), b, red, Grain::Along, 3);
  });
  // The front panel sunk in its frame, and the frame's moulding.
  const Rect panel{b.x + 18, b.y + 12, b.w - 36, b.h - 44};
  shade(cv, roundRect(panel.inset(-4), 8), darken(red, .2), {.bevel = -1.6});
  wood(cv, roundRect(panel, 6), panel, lighten(red, .06), Grain::Along, 1.4);
  for (double x : {b.x, b.right() - 24})
    for (double y : {b.y, b.bottom() - 24}) {
      brass(cv, roundRect({x, y, 24, 24}, 5), 1.4);
      stud(cv, x + 12, y + 12, 2.2, darken(kBrass, .3));
    }
  for (double y : {b.y + 46, b.bottom() - 70}) {
    metal(cv, roundRect({b.x - 4, y, 16, 22}, 2), kIron, 1);
    stud(cv, b.x + 4, y + 6, 1.6, kSteel);
    stud(cv, b.x + 4, y + 16, 1.6, kSteel);
  }
  // Tulip and leaves painted along the foot, the chalet's folk flourish, no count in it.
  const double fy = b.bottom() - 17, cx = b.centerX();
  cv.stroke(svgPath("M" + n(cx - 62) + " " + n(fy) + " C" + n(cx - 40) + " " + n(fy - 10) + " " + n(cx - 20) + " " +
                    n(fy + 8) + " " + n(cx) + " " + n(fy) + " C" + n(cx + 20) + " " + n(fy - 8) + " " + n(cx + 40) +
                    " " + n(fy + 10) + " " + n(cx + 62) + " " + n(fy)),
            kCream.alpha(.85), 1.6);
  shade(cv,
        svgPath("M" + n(cx - 6) + " " + n(fy + 2) + " C" + n(cx - 9) + " " + n(fy - 8) + " " + n(cx - 4) + " " +
                n(fy - 10) + " " + n(cx) + " " + n(fy - 6) + " C" + n(cx + 4) + " " + n(fy - 10) + " " + n(cx + 9) +
                " " + n(fy - 8) + " " + n(cx + 6) + " " + n(fy + 2) + "Z"),
        kCream, {.bevel = .6});
}

void paintLockBox(Canvas& cv, bool lid) {
  lockBoxCarcass(cv, lid);
  // Three drums top to bottom, each behind a brass bezel with its sign in a cream roundel at its left and its window
  // empty for the digit.
  for (int i = 0; i < 3; i++) {
    const Point d{kDigitAt[i].x, kDigitAt[i].y};
    Rect win{d.x - 6, d.y - 5, 60, 66};
    brass(cv, roundRect(win.inset(-5), 9), 1.6);
    shade(cv, roundRect(win, 6), Color::hex(0x24161e), {.bevel = -2.4});
    for (double x : {win.x - 4, win.right() + 1}) metal(cv, roundRect({x, win.y + 4, 3, win.h - 8}, 1.5), kSteel, .6);
    brass(cv, ellipse(d.x - 26, d.y + 28, 19), 1.2);
    shade(cv, ellipse(d.x - 26, d.y + 28, 16), kCream, {.bevel = -1});
    sign(cv, kWheelSigns[i], {d.x - 41, d.y + 13, 30, 30});
    // The wall shows the wheels rolled between two faces, in the bezel's shadow: a lock at whatever the player set;
    // close up the digits are the lock's own sprites.
    if (lid) turnedDrum(cv, {d.x, d.y, 48, 56});
    // A notch on the drum's right edge points down: a tap rolls the next digit in from above.
    shade(cv, polygon({{win.right() + 9, d.y + 20}, {win.right() + 19, d.y + 20}, {win.right() + 14, d.y + 30}}),
          lighten(kBrass, .1), {.bevel = .6});
  }
}

}  // namespace

void lockBox(Canvas& cv) {
  paintLockBox(cv, false);
}

void lockBoxWall(Canvas& cv) {
  paintLockBox(cv, true);
}

void lockBoxOpen(Canvas& cv) {
  const Rect b = kBoxNear;
  const Rect inside{b.x + 14, b.y + 10, b.w - 28, b.h - 24};
  // The box's hollow, lined with plum velvet, and a cushion with a key-shaped bed where the key lies.
  wood(cv, roundRect(inside.inset(-4), 8), inside, Color::hex(0x4a1e18), Grain::Along, -1.6);
  fabric(cv, roundRect(inside, 6), Color::hex(0x4a1e36), 2);
  innerShadow(cv, roundRect(inside, 6), 10, 8, .75);
  const Point k{kPurpleKeyInBox.drawAt.x, kPurpleKeyInBox.drawAt.y};
  const Shape cushion = roundRect({k.x - 26, k.y - 16, 88, 66}, 20);
  castShadow(cv, 0, 4, 6, .5, [&] { fabric(cv, cushion, Color::hex(0x8c3458), 3); });
  cv.clip(cushion, [&] {
    for (double x = k.x - 22; x < k.x + 62; x += 11)
      cv.stroke(segment(x, k.y - 16, x + 4, k.y + 50), kPlum.alpha(.18), 1.4);
  });
  cv.at(k.x + 18, k.y + 18, -30, 1, [&] {
    const Shape bed = roundRect({-14, -3.5, 34, 7}, 3) + ellipse(-16, 0, 8);
    shade(cv, bed, Color::hex(0x5a1e3a), {.bevel = -1.2});
  });
  // The front swung open on its left hinges, its panel and brass caps seen nearly edge-on.
  castShadow(cv, 3, 2, 4, .5, [&] {
    const Shape door =
        polygon({{b.x - 44, b.y - 10}, {b.x + 2, b.y}, {b.x + 2, b.bottom()}, {b.x - 44, b.bottom() + 10}});
    wood(cv, door, {b.x - 44, b.y - 10, 46, b.h + 20}, Color::hex(0x7c2e26), Grain::Along, 2);
    wood(cv,
         polygon({{b.x - 34, b.y + 4}, {b.x - 6, b.y + 10}, {b.x - 6, b.bottom() - 30}, {b.x - 34, b.bottom() - 24}}),
         {b.x - 34, b.y, 28, b.h}, Color::hex(0x8a342a), Grain::Along, -1);
    for (double y : {b.y + 4.0, b.bottom() - 22})
      brass(cv, polygon({{b.x - 42, y - 12}, {b.x - 28, y - 9}, {b.x - 28, y + 12}, {b.x - 42, y + 9}}), 1);
  });
}

void wallPlate(Canvas& cv) {
  const Rect p = kPlateNear;
  // A carved walnut lock board: a moulded frame round a sunk field, brass corner irons, and each keyhole in a brass
  // collar let into the wood, so that the painted bows sit on the board as inlay, not on a plate of their own.
  castShadow(cv, 4, 5, 4, .5, [&] {
    wood(cv, roundRect(p.inset(-8), 12), p.inset(-8), Color::hex(0x5e3a22), Grain::Across, 2.4);
    wood(cv, roundRect(p, 10), p, Color::hex(0x7a5032), Grain::Across, 2);
  });
  wood(cv, roundRect(p.inset(10), 7), p.inset(10), Color::hex(0x6a4428), Grain::Across, -1.6);
  innerShadow(cv, roundRect(p.inset(10), 7), 3, 4, .45);
  for (double x : {p.x - 4, p.right() - 22})
    for (double y : {p.y - 4, p.bottom() - 22}) {
      const bool left = x < p.centerX(), up = y < p.centerY();
      const double cx = left ? x : x + 26, cy = up ? y : y + 26, dx = left ? 1 : -1, dy = up ? 1 : -1;
      metal(cv,
            polygon({{cx, cy},
                     {cx + 26 * dx, cy},
                     {cx + 26 * dx, cy + 8 * dy},
                     {cx + 8 * dx, cy + 8 * dy},
                     {cx + 8 * dx, cy + 26 * dy},
                     {cx, cy + 26 * dy}}),
            darken(kBrass, .3), 1);
      stud(cv, cx + 5 * dx, cy + 5 * dy, 2.2, darken(kBrass, .15));
    }
  for (int k = 0; k < 3; k++) {
    const Rect h = kKeyholes[k].spot;
    cv.recordMatch("wall lock", kBowNames[static_cast<int>(kHoleBows[k])], "socket",
                   {h.centerX() - 30, h.centerY() - 30, 60, 60});
    shade(cv, bowShape(kHoleBows[k], h.centerX(), h.centerY(), 30), Color::hex(0x3a2416), {.bevel = -1.6});
    // Each bow is enamel fired into the board in a thin brass wire: the colour softened by the walnut round it,
    // domed and glazed, a gleam on its upper left.
    const Shape enamel = bowShape(kHoleBows[k], h.centerX(), h.centerY(), 27);
    castShadow(cv, 1.5, 2, 1.5, .45, [&] {
      shade(cv, enamel, mix(kHoleColors[k], Color::hex(0x6a4428), .22), {.bevel = 2.6, .gloss = .6});
    });
    cv.clip(enamel, [&] {
      cv.fill(ellipse(h.centerX() - 9, h.centerY() - 11, 13, 9), kHighlight.alpha(.3));
      cv.fill(ellipse(h.centerX() + 8, h.centerY() + 14, 22, 10), Color::hex(0x2a1810, .22));
    });
    cv.stroke(enamel, darken(kBrass, .05), 1.3);
    metal(cv, ellipse(h.centerX(), h.centerY(), 12), darken(kBrass, .2), 1.4);
    shade(cv, ellipse(h.centerX(), h.centerY(), 9), darken(kHoleColors[k], .25), {.bevel = -1.4});
    keyhole(cv, h.centerX(), h.centerY(), 1.2);
  }
}

void wallPlateOpen(Canvas& cv) {
  const Rect p = kPlateNear;
  wood(cv, roundRect(p, 10), p, Color::hex(0x4a2c1a), Grain::Along, -2);
  // The cubby's back boards, darker towards its top under the plate's lip.
  cv.clip(roundRect(p.inset(4), 8), [&] {
    for (double x = p.x + 4; x < p.right(); x += 26)
      cv.stroke(segment(x, p.y, x, p.bottom()), Color::hex(0x2a180e, .6), 1.2);
    softShape(cv, roundRect({p.x - 10, p.y - 10, p.w + 20, 40}), kPlum.alpha(.5), 14);
  });
  innerShadow(cv, roundRect(p, 10), 8, 8, .8);
  // A pine shelf with depth across the cubby: its top seen from a little above, its lit front edge, its shadow on
  // the back boards; the card stands on it (its shadow is its own picture's, so it goes with it).
  const double sy = kCardInNiche.drawAt.y + 22, sx = kCardInNiche.drawAt.x - 40;
  softShape(cv, roundRect({sx + 4, sy + 14, 112, 10}, 4), kPlum.alpha(.55), 5);
  wood(cv, polygon({{sx + 6, sy}, {sx + 106, sy}, {sx + 112, sy + 9}, {sx, sy + 9}}), {sx, sy, 112, 9},
       Color::hex(0xa87a4a), Grain::Across, .8);
  wood(cv, roundRect({sx, sy + 9, 112, 7}, 1.5), {sx, sy + 9, 112, 7}, Color::hex(0x8a5a34), Grain::Across, 1.2);
  castShadow(cv, -3, 3, 3, .5, [&] {
    wood(
        cv,
        polygon(
            {{p.right(), p.y}, {p.right() + 30, p.y - 10}, {p.right() + 30, p.bottom() + 10}, {p.right(), p.bottom()}}),
        {p.right(), p.y - 10, 30, p.h + 20}, Color::hex(0x7a5032), Grain::Along, 1.6);
  });
}

void chaletDoor(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  cv.fit(r, 130, 150, [&] {
    wood(cv, roundRect({-6, -6, 142, 158}, 4), {-6, -6, 142, 158}, Color::hex(0x6a4428), Grain::Along, 2.4);
    Shape leaf = arch({2, 2, 126, 148}, 16);
    cv.clip(leaf, [&] {
      for (int i = 0; i < 6; i++) {
        Rect plank{2 + i * 21.0, 0, 20.6, 150};
        wood(cv, roundRect(plank), plank, mix(Color::hex(0x9a6234), Color::hex(0x83522c), (i % 3) / 2.0), Grain::Along,
             .8);
      }
      // The Z brace that holds the planks.
      for (double y : {30.0, 112.0})
        wood(cv, roundRect({2, y, 126, 12}), {2, y, 126, 12}, Color::hex(0x7a4a28), Grain::Across, 1.4);
      wood(cv, polygon({{14, 112}, {26, 112}, {118, 42}, {106, 42}}), {2, 40, 126, 74}, Color::hex(0x7a4a28),
           Grain::Across, 1.4);
    });
    for (double y : {36.0, 118.0}) {
      metal(cv,
            svgPath("M0 " + n(y - 3) + " L44 " + n(y - 1.5) + " L50 " + n(y) + " L44 " + n(y + 1.5) + " L0 " +
                    n(y + 3) + "Z"),
            kIron, 1);
      for (double x : {8.0, 22.0, 36.0}) stud(cv, x, y, 1.6, kSteel);
    }
    // The thumb latch, and under it the slot that takes the ski pass: a brass plate let into an oak block on the
    // planks, screwed at its corners, the mountain engraved over the slot.
    metal(cv, roundRect({100, 40, 8, 24}, 3), kIron, 1.2);
    metal(cv, roundRect({94, 48, 26, 5}, 2.5), kIron, 1);
    castShadow(cv, 1.5, 2, 2, .5, [&] {
      wood(cv, roundRect({84, 66, 42, 40}, 4), {84, 66, 42, 40}, Color::hex(0x5a3820), Grain::Along, 1.6);
    });
    const Rect plate{88, 70, 34, 32};
    castShadow(cv, .8, 1, 1, .4, [&] { metal(cv, roundRect(plate, 3), Color::hex(0xa8864e), 1.4); });
    for (double x : {plate.x + 3.5, plate.right() - 3.5})
      for (double y : {plate.y + 3.5, plate.bottom() - 3.5}) stud(cv, x, y, 1.2, darken(kBrass, .35));
    mountainMark(cv, {95, 74, 20, 15});
    const Shape slot = roundRect({93, 93, 24, 4}, 1.5);
    shade(cv, roundRect({91.5, 91.5, 27, 7}, 2.5), Color::hex(0x6a5030), {.bevel = -.8});
    cv.fill(slot, Color::hex(0x1e1018));
    innerShadow(cv, slot, 1, 1, .7);
  });
}

void snowOutside(Canvas& cv, Rect r) {
  cv.clip(roundRect(r), [&] {
    cv.fill(roundRect(r),
            Paint::vertical(r, {{0, Color::hex(0x7e9cc4)}, {.6, Color::hex(0xc8d6e6)}, {1, Color::hex(0xe4ecf2)}}));
    const double base = r.bottom() - r.h * .3;
    // Far peaks, their snow lit from the left and shadowed blue on the right.
    const Point peaks[] = {{r.x + r.w * .25, r.y + r.h * .2}, {r.x + r.w * .72, r.y + r.h * .28}};
    for (Point p : peaks) {
      const double w = r.w * .42;
      shade(cv, polygon({{p.x - w, base}, {p.x, p.y}, {p.x + w, base}}), Color::hex(0x9aaec8),
            {.bevel = .6, .outline = false});
      cv.fill(polygon({{p.x, p.y}, {p.x + w, base}, {p.x + w * .1, base}}), Color::hex(0x7e92b0, .6));
      cv.fill(polygon({{p.x - w * .3, p.y + (base - p.y) * .3},
                       {p.x, p.y},
                       {p.x + w * .28, p.y + (base - p.y) * .3},
                       {p.x + w * .1, p.y + (base - p.y) * .24},
                       {p.x - w * .1, p.y + (base - p.y) * .34}}),
              Color::hex(0xf4f7fa));
    }
    // A row of pines at the edge of the field, snow on their tiers.
    for (int i = 0; i < 8; i++) {
      double x = r.x + r.w * (i + .2 + .3 * ((i * 7) % 3) / 3.0) / 8, h = r.h * (.16 + .07 * ((i * 5) % 3));
      Color c = mix(Color::hex(0x35604e), Color::hex(0x4a7460), (i % 3) / 2.0);
      for (int tier = 0; tier < 3; tier++) {
        double top = base - h + tier * h * .3, wd = 4 + tier * 3.2;
        shade(cv, polygon({{x, top}, {x + wd, top + h * .42}, {x - wd, top + h * .42}}), c,
              {.bevel = .5, .outline = false});
        cv.fill(polygon({{x, top}, {x + wd * .5, top + h * .2}, {x - wd * .7, top + h * .24}}), kSnow.alpha(.9));
      }
    }
    // The snowfield: drifts in long swells, pale where the daylight catches them and blue in their hollows, with the
    // pines' shadows lying across it.
    const Rect field{r.x, base, r.w, r.bottom() - base};
    cv.fill(roundRect(field.inset(-1)), Paint::vertical(field, {{0, Color::hex(0xc4d2e4)}, {1, Color::hex(0xeef2f6)}}));
    for (int i = 0; i < 8; i++) {
      double x = r.x + r.w * (i + .2 + .3 * ((i * 7) % 3) / 3.0) / 8;
      cv.fill(
          polygon({{x - 6, base + 1}, {x + 6, base + 1}, {x + 22, base + field.h * .3}, {x + 8, base + field.h * .3}}),
          Color::hex(0x8ea4c4, .45));
    }
    for (int k = 0; k < 3; k++) {
      double y = base + field.h * (.3 + .26 * k), amp = 2 + k * 1.2;
      std::string crest = "M" + n(r.x - 4) + " " + n(y) + " C" + n(r.x + r.w * .3) + " " + n(y - amp * 2) + " " +
                          n(r.x + r.w * .6) + " " + n(y + amp) + " " + n(r.right() + 4) + " " + n(y - amp);
      softShape(cv,
                svgPath(crest + " L" + n(r.right() + 4) + " " + n(y + 5 + k * 2) + " L" + n(r.x - 4) + " " +
                        n(y + 5 + k * 2) + "Z"),
                Color::hex(0x8ea4c8, .6), 2);
      cv.stroke(svgPath(crest), Color::hex(0xffffff, .9), .9);
    }
    // A line of footprints across the field, a little track to the wood.
    for (int i = 0; i < 7; i++)
      cv.fill(ellipse(r.x + r.w * (.12 + i * .1), base + field.h * (.82 - i * .07) + (i % 2) * 2, 1.6, .8),
              Color::hex(0x8aa0c0, .7));
    for (int i = 0; i < 46; i++) {
      double d = cv.rng().uniform();
      cv.fill(ellipse(r.x + cv.rng().uniform() * r.w, r.y + cv.rng().uniform() * r.h, .5 + 1.2 * d),
              Color::hex(0xffffff, .5 + .4 * d));
    }
  });
}

void snowDrift(Canvas& cv, Rect r) {
  cv.fit(r, 100, 50, [&] {
    Shape heap = svgPath("M0 50 C3 44 8 40 14 41 C20 24 34 14 46 20 C54 6 74 8 78 24 C90 26 97 40 100 50Z");
    // It sits on what it fell on: a blue shadow where it meets the cushion, and a lip hanging over the front.
    softShape(cv, ellipse(50, 50, 54, 5), Color::hex(0x3a4a6a).alpha(.45), 3);
    softShape(cv, heap, Color::hex(0x6a7ea0).alpha(.4), 3);
    cv.fill(heap, Paint::vertical({0, 4, 100, 46},
                                  {{0, Color::hex(0xf6f8fc)}, {.6, Color::hex(0xd4deea)}, {1, Color::hex(0xa8b8d0)}}));
    // The shadowed flank away from the window, and the crest that the light catches.
    cv.clip(heap, [&] {
      softShape(cv, svgPath("M64 50 C70 30 84 22 100 40 L100 50Z"), Color::hex(0x7a8cb4, .7), 4);
      softShape(cv, ellipse(58, 52, 48, 8), Color::hex(0x8a9cc0, .4), 6);
      softShape(cv, svgPath("M0 50 C10 40 20 40 28 44 C20 46 10 48 0 50Z"), Color::hex(0x8a9cc0, .4), 3);
    });
    softShape(cv, svgPath("M30 28 C40 18 56 16 66 26 C56 22 42 24 30 30Z"), Color::hex(0xffffff).alpha(.7), 2);
    // Wind ridges across the drift, lit along their crests.
    cv.clip(heap, [&] {
      for (int k = 0; k < 3; k++) {
        const double y = 30 + k * 7;
        cv.stroke(svgPath("M" + n(8 + k * 4) + " " + n(y + 8) + " C" + n(30) + " " + n(y - 2) + " " + n(60) + " " +
                          n(y + 4) + " " + n(94 - k * 3) + " " + n(y + 6)),
                  Color::hex(0x9aaac8, .55), 1.4);
        cv.stroke(svgPath("M" + n(8 + k * 4) + " " + n(y + 6.6) + " C" + n(30) + " " + n(y - 3.4) + " " + n(60) + " " +
                          n(y + 2.6) + " " + n(94 - k * 3) + " " + n(y + 4.6)),
                  Color::hex(0xffffff, .8), .8);
      }
    });
    cv.fill(
        svgPath("M6 48 C20 46 80 46 96 48 C96 53 90 55 84 53 C80 57 74 56 72 53 C60 55 40 55 30 53 C26 57 20 57 18 53 "
                "C12 55 6 53 6 48Z"),
        Paint::vertical({0, 46, 100, 11}, {{0, Color::hex(0xe4ecf4)}, {1, Color::hex(0xa8b8d0)}}));
    Rng& rng = cv.rng();
    for (int i = 0; i < 18; i++) {
      double x = rng.uniform(14, 90), y = rng.uniform(22, 46);
      cv.fill(ellipse(x, y, rng.uniform(.4, .9)), Color::hex(0xffffff, .9));
    }
  });
}

void windowSeat(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  castShadow(cv, 4, 2, 4, .4, [&] {
    wood(cv, roundRect({r.x, r.y + 14, r.w, r.h - 14}, 3), r, kChalet.timber, Grain::Across, 2);
    fabric(cv, roundRect({r.x - 4, r.y, r.w + 8, 16}, 6), kChalet.cloth, 2.4);
    for (double x = r.x + 6; x < r.right(); x += 12)
      cv.stroke(segment(x, r.y + 2, x, r.y + 14), darken(kChalet.cloth, .3).alpha(.5), 1.2);
  });
  const Rect d = Rect(kDrawerOnWall).inset(3);
  shade(cv, roundRect(d, 3), lighten(kChalet.timber, .08), {.bevel = 1.6});
  cv.clip(roundRect(d, 3), [&] { woodGrain(cv, d, kChalet.timber, Grain::Across); });
  metal(cv, ellipse(d.centerX(), d.centerY(), 4.5), darken(kBrass, .2), 1.4);
}

}  // namespace art::room30
