// The chalet's own props: the wheels' signs, the keys and their keyhole plates, the lock box, the door, the window
// seat and the snow.
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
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

void lockBox(Canvas& cv) {
  const Rect b = kBoxNear;
  contactShadow(cv, b.centerX(), b.bottom() - 2, b.w * .5, 7);
  castShadow(cv, 5, 3, 5, .45, [&] {
    wood(cv, roundRect(b, 10), b, Color::hex(0x7c2e26), Grain::Across, 3);
    for (double x : {b.x, b.right() - 22})
      for (double y : {b.y, b.bottom() - 22}) brass(cv, roundRect({x, y, 22, 22}, 5), 1.4);
    metal(cv, roundRect({b.x + 16, b.y + 10, b.w - 32, b.h - 20}, 8), Color::hex(0xc99a4a), 2);
  });
  // Three drums top to bottom, each with its sign at its left and its window empty for the digit.
  for (int i = 0; i < 3; i++) {
    const Point d{kDigitAt[i].x, kDigitAt[i].y};
    Rect win{d.x - 6, d.y - 5, 60, 66};
    shade(cv, roundRect(win, 6), Color::hex(0x24161e), {.bevel = -2.4});
    for (double x : {win.x - 4, win.right() + 1}) metal(cv, roundRect({x, win.y + 4, 3, win.h - 8}, 1.5), kSteel, .6);
    shade(cv, ellipse(d.x - 26, d.y + 28, 17), kCream, {.bevel = -1});
    sign(cv, kWheelSigns[i], {d.x - 41, d.y + 13, 30, 30});
    // A notch on the drum's right edge points down: a tap rolls the next digit in from above.
    shade(cv, polygon({{win.right() + 9, d.y + 20}, {win.right() + 19, d.y + 20}, {win.right() + 14, d.y + 30}}),
          Color::hex(0x5a2a1e), {.bevel = .6});
  }
  for (double y : {kBoxNear.y + 20, kBoxNear.bottom() - 20}) stud(cv, kBoxNear.centerX(), y, 3);
}

void lockBoxOpen(Canvas& cv) {
  const Rect front{kBoxNear.x + 16, kBoxNear.y + 10, kBoxNear.w - 32, kBoxNear.h - 20};
  fabric(cv, roundRect(front, 8), Color::hex(0x5a2440), 2);
  innerShadow(cv, roundRect(front, 8), 6, 6, .75);
  fabric(cv, ellipse(kPurpleKeyInBox.drawAt.x + 18, kPurpleKeyInBox.drawAt.y + 22, 48, 28), Color::hex(0x9c3c5c), 3);
  // The front swung open on its left hinge, seen nearly edge-on.
  castShadow(cv, 3, 2, 3, .5, [&] {
    metal(cv,
          polygon({{front.x - 38, front.y - 8},
                   {front.x, front.y},
                   {front.x, front.bottom()},
                   {front.x - 38, front.bottom() + 8}}),
          Color::hex(0xc99a4a), 1.6);
  });
}

void wallPlate(Canvas& cv) {
  const Rect p = kPlateNear;
  castShadow(cv, 4, 5, 4, .5, [&] {
    wood(cv, roundRect(p.inset(-8), 12), p.inset(-8), Color::hex(0x5e3a22), Grain::Across, 2.4);
    metal(cv, roundRect(p, 10), Color::hex(0x5a5662), 2.2);
  });
  for (double x : {p.x + 12, p.right() - 12})
    for (double y : {p.y + 12, p.bottom() - 12}) stud(cv, x, y, 3.2, kSteel);
  for (int k = 0; k < 3; k++) {
    const Rect h = kKeyholes[k].spot;
    cv.recordMatch("wall lock", kBowNames[static_cast<int>(kHoleBows[k])], "socket",
                   {h.centerX() - 30, h.centerY() - 30, 60, 60});
    castShadow(cv, 1.5, 2, 1.5, .45, [&] {
      shade(cv, bowShape(kHoleBows[k], h.centerX(), h.centerY(), 27), kHoleColors[k], {.bevel = 2, .gloss = .3});
    });
    shade(cv, ellipse(h.centerX(), h.centerY(), 11), darken(kHoleColors[k], .25), {.bevel = -1.4});
    keyhole(cv, h.centerX(), h.centerY(), 1.2);
  }
}

void wallPlateOpen(Canvas& cv) {
  const Rect p = kPlateNear;
  wood(cv, roundRect(p, 10), p, Color::hex(0x4a2c1a), Grain::Along, -2);
  innerShadow(cv, roundRect(p, 10), 8, 8, .8);
  fabric(cv, roundRect({kCardInNiche.drawAt.x - 24, kCardInNiche.drawAt.y + 30, 84, 14}, 4), Color::hex(0x7a2e30), 1.4);
  castShadow(cv, -3, 3, 3, .5, [&] {
    metal(
        cv,
        polygon(
            {{p.right(), p.y}, {p.right() + 30, p.y - 10}, {p.right() + 30, p.bottom() + 10}, {p.right(), p.bottom()}}),
        Color::hex(0x5a5662), 1.6);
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
    // The thumb latch, and under it the slot that takes the ski pass, marked with its mountain.
    metal(cv, roundRect({98, 68, 8, 26}, 3), kIron, 1.2);
    metal(cv, roundRect({92, 76, 26, 5}, 2.5), kIron, 1);
    brass(cv, roundRect({90, 98, 30, 34}, 4), 1.4);
    mountainMark(cv, {95, 102, 20, 15});
    cv.fill(roundRect({94, 122, 22, 3.5}, 1.5), Color::hex(0x1e1018));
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
    Shape heap = svgPath("M0 50 C4 30 18 24 30 26 C36 8 62 4 70 20 C84 16 98 30 100 50Z");
    softShape(cv, heap, Color::hex(0x6a7ea0).alpha(.4), 3);
    cv.fill(heap, Paint::vertical({0, 4, 100, 46},
                                  {{0, Color::hex(0xf6f8fc)}, {.6, Color::hex(0xd4deea)}, {1, Color::hex(0xa8b8d0)}}));
    // The shadowed flank away from the window, and the crest that the light catches.
    cv.clip(heap, [&] {
      softShape(cv, svgPath("M64 50 C70 30 84 22 100 40 L100 50Z"), Color::hex(0x8a9cc0, .5), 4);
      softShape(cv, svgPath("M0 50 C10 40 20 40 28 44 C20 46 10 48 0 50Z"), Color::hex(0x8a9cc0, .4), 3);
    });
    softShape(cv, svgPath("M30 28 C40 18 56 16 66 26 C56 22 42 24 30 30Z"), Color::hex(0xffffff).alpha(.7), 2);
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
  metal(cv, ellipse(d.centerX(), d.centerY(), 4.5), kBrass, 1.4);
}

}  // namespace art::room30
