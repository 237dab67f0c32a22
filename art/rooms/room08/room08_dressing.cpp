// The cabin's dressing: lace at the portholes, a painted panel, brass oil lamps, a coil of mooring line, a knitted
// blanket and plain boarding. None of it opens or can be counted: every repeat runs past ten or is one of a kind.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room08/room08.h"

namespace art::room08 {

using namespace palette;

namespace {

constexpr Color kLace = Color::hex(0xf4ead2);
constexpr Color kLaceShade = Color::hex(0xc9b894);

// A lace cloth filling `s`: cream, a little see-through, pricked with a fine net of holes.
void lace(Canvas& cv, const Shape& s, Rect box) {
  cv.fill(s, kLace.alpha(.88));
  cv.clip(s, [&] {
    for (double y = box.y + 2; y < box.bottom(); y += 2.6)
      for (double x = box.x + (std::fmod(y, 5.2) < 2.6 ? 1.3 : 0); x < box.right(); x += 2.6)
        cv.fill(ellipse(x, y, .55), kLaceShade.alpha(.55));
    // Soft folds down the cloth.
    for (double x = box.x + 3; x < box.right(); x += 5) cv.fill(roundRect({x, box.y, 1.6, box.h}), kPlum.alpha(.08));
  });
}

}  // namespace

void laceCurtain(Canvas& cv, Point c, double r) {
  const double top = c.y - r - 4, half = r * 1.3;
  castShadow(cv, 1.2, 2, 2, .35, [&] {
    // Two side drops drawn back to the porthole's rim by a tie.
    for (double side : {-1.0, 1.0}) {
      const double x0 = c.x + side * half, x1 = c.x + side * r * 1.02, bottom = c.y + r * 1.2;
      const double xs[] = {std::min(x0, x1), std::max(x0, x1)};
      Shape drop = polygon({{x0, top},
                            {x0 - side * r * .5, top},
                            {x1, c.y + r * .15},
                            {x0 - side * r * .12, bottom},
                            {x0 + side * 1.5, bottom}});
      lace(cv, drop, {xs[0] - 4, top, xs[1] - xs[0] + 8, bottom - top});
      for (double k = 0; k < 1; k += .08) {
        const double x = x0 + side * 1.5 - side * k * r * .25;
        cv.fill(ellipse(x, bottom - 1 + std::sin(k * 40) * .6, 1.1), kLace);
      }
      tube(cv, segment(x1 - side * 2, c.y + r * .12, x1 + side * 5, c.y + r * .22), Color::hex(0xb04a3a), 1.6);
    }
    // The gathered valance with a scalloped hem.
    const double hem = c.y - r * .66;
    std::string path = "M" + std::to_string(c.x - half) + " " + std::to_string(top) + " L" +
                       std::to_string(c.x + half) + " " + std::to_string(top) + " L" + std::to_string(c.x + half) +
                       " " + std::to_string(hem);
    const int scallops = 14;
    for (int i = scallops - 1; i >= 0; --i) {
      const double xa = c.x - half + 2 * half * i / scallops, xm = xa + half / scallops;
      path += " Q" + std::to_string(xm) + " " + std::to_string(hem + 3.2) + " " + std::to_string(xa) + " " +
              std::to_string(hem);
    }
    path += "Z";
    lace(cv, svgPath(path), {c.x - half, top, 2 * half, hem + 4 - top});
    tube(cv, segment(c.x - half - 3, top + .5, c.x + half + 3, top + .5), kBrass, 1.8);
    for (double side : {-1.0, 1.0}) stud(cv, c.x + side * (half + 3.5), top + .5, 2);
  });
}

void laceEdging(Canvas& cv, double x, double y, double w) {
  const double depth = 4.5, step = 3.2;
  std::string path =
      "M" + std::to_string(x) + " " + std::to_string(y) + " L" + std::to_string(x + w) + " " + std::to_string(y);
  for (double xa = x + w; xa > x + .1; xa -= step) {
    const double xb = std::max(x, xa - step);
    path += " Q" + std::to_string((xa + xb) / 2) + " " + std::to_string(y + depth + 2) + " " + std::to_string(xb) +
            " " + std::to_string(y + depth);
  }
  path += "Z";
  castShadow(cv, .6, 1.2, 1, .3, [&] { lace(cv, svgPath(path), {x, y, w, depth + 2}); });
}

// A panel of the boat's folk painting, laid straight on the planks (no frame, no edge that could lift): a dusk
// river between poplars in a scrolled cartouche, one big rose with its leaves at its foot.
void canalPainting(Canvas& cv, Rect r) {
  const Color ground = mix(Color::hex(0x1f2a3a), kBoatTheme.wall, .25);
  const double cut = std::min(r.w, r.h) * .16;
  // The cartouche: corners cut in as quarter hollows, the folk painter's shape.
  auto cartouche = [&](Rect b, double k) {
    const double q = k;
    return svgPath("M" + std::to_string(b.x + q) + " " + std::to_string(b.y) + " L" + std::to_string(b.right() - q) +
                   " " + std::to_string(b.y) + " Q" + std::to_string(b.right() - q) + " " + std::to_string(b.y + q) +
                   " " + std::to_string(b.right()) + " " + std::to_string(b.y + q) + " L" + std::to_string(b.right()) +
                   " " + std::to_string(b.bottom() - q) + " Q" + std::to_string(b.right() - q) + " " +
                   std::to_string(b.bottom() - q) + " " + std::to_string(b.right() - q) + " " +
                   std::to_string(b.bottom()) + " L" + std::to_string(b.x + q) + " " + std::to_string(b.bottom()) +
                   " Q" + std::to_string(b.x + q) + " " + std::to_string(b.bottom() - q) + " " + std::to_string(b.x) +
                   " " + std::to_string(b.bottom() - q) + " L" + std::to_string(b.x) + " " + std::to_string(b.y + q) +
                   " Q" + std::to_string(b.x + q) + " " + std::to_string(b.y + q) + " " + std::to_string(b.x + q) +
                   " " + std::to_string(b.y) + "Z");
  };
  cv.fill(cartouche(r, cut), ground.alpha(.92));
  const Rect scene = r.inset(3.5);
  cv.clip(cartouche(scene, cut * .8), [&] {
    cv.fill(roundRect(scene), Paint::vertical(scene, {{0, Color::hex(0x4a5a8a)},
                                                      {.45, Color::hex(0xe09a6a)},
                                                      {.6, Color::hex(0xf2d08a)},
                                                      {1, Color::hex(0x3a6a4a)}}));
    const double hz = scene.y + scene.h * .58;
    // Far hills, then the water catching the sky, then the near banks.
    cv.fill(svgPath("M" + std::to_string(scene.x) + " " + std::to_string(hz) + " Q" +
                    std::to_string(scene.x + scene.w * .3) + " " + std::to_string(hz - scene.h * .16) + " " +
                    std::to_string(scene.x + scene.w * .55) + " " + std::to_string(hz - scene.h * .04) + " Q" +
                    std::to_string(scene.x + scene.w * .8) + " " + std::to_string(hz - scene.h * .12) + " " +
                    std::to_string(scene.right()) + " " + std::to_string(hz) + " L" + std::to_string(scene.right()) +
                    " " + std::to_string(scene.bottom()) + " L" + std::to_string(scene.x) + " " +
                    std::to_string(scene.bottom()) + "Z"),
            Color::hex(0x55705a));
    cv.fill(svgPath("M" + std::to_string(scene.centerX() - scene.w * .08) + " " + std::to_string(hz) + " L" +
                    std::to_string(scene.centerX() + scene.w * .08) + " " + std::to_string(hz) + " L" +
                    std::to_string(scene.centerX() + scene.w * .45) + " " + std::to_string(scene.bottom()) + " L" +
                    std::to_string(scene.centerX() - scene.w * .35) + " " + std::to_string(scene.bottom()) + "Z"),
            Color::hex(0x9ab8c8));
    for (double k = .1; k < 1; k += .09)
      cv.stroke(segment(scene.centerX() - scene.w * k * .3, hz + scene.h * k * .4, scene.centerX() + scene.w * k * .3,
                        hz + scene.h * k * .4),
                kCream.alpha(.35), .5);
    // A single poplar on the left bank, tall and thin.
    const double px = scene.x + scene.w * .2;
    cv.fill(ellipse(px, hz - scene.h * .16, scene.w * .06, scene.h * .22), Color::hex(0x2e4a36));
    cv.stroke(segment(px, hz - scene.h * .02, px, hz + scene.h * .04), Color::hex(0x3a2a20), .8);
  });
  // The painted border: a cream line and a run of dots, too many to count.
  cv.stroke(cartouche(r.inset(1.6), cut * .9), Color::hex(0xe8c87a).alpha(.9), .9);
  // One big rose with its leaves, overlapping the foot of the cartouche.
  const Point rc{r.centerX() + r.w * .18, r.bottom() - r.h * .08};
  const double s = r.w / 52;
  cv.at(rc.x, rc.y, 0, s, [&] {
    for (double a : {-150.0, -110.0, -30.0, 10.0, 60.0, 120.0, 170.0})
      cv.at(0, 0, a, 1, [&] {
        cv.fill(leaf(15, 5.5), Color::hex(0x3f7a44));
        cv.stroke(segment(1, 0, 13, 0), Color::hex(0x9acb7a).alpha(.7), .5);
      });
    cv.fill(ellipse(0, 0, 9, 8), Color::hex(0xb8323a));
    cv.fill(ellipse(0, -1.5, 6.5, 5.5), Color::hex(0xd8505a));
    // Petal strokes painted in one sweep each, as a brush lays them.
    for (double k = 0; k < 1; k += .125) {
      const double a = k * 2 * M_PI;
      cv.stroke(svgPath("M" + std::to_string(std::cos(a) * 7) + " " + std::to_string(std::sin(a) * 6) + " Q" +
                        std::to_string(std::cos(a + .5) * 8.5) + " " + std::to_string(std::sin(a + .5) * 7.5) + " " +
                        std::to_string(std::cos(a + 1) * 6) + " " + std::to_string(std::sin(a + 1) * 5)),
                Color::hex(0xf2a0a0).alpha(.8), .8);
    }
    cv.fill(ellipse(0, -2, 2.6, 2), Color::hex(0x8a1e2a));
  });
  // Painted flat: a faint sheen and nothing more.
  lightPatch(cv, cartouche(r, cut), kCream, .08, 4);
}

void brassLamp(Canvas& cv, Point bracket, double size, int facing) {
  const double s = size / 50;
  cv.at(bracket.x, bracket.y, 0, 1, [&] {
    cv.place(0, 0, facing * s, s, [&] {
      castShadow(cv, 2, 3, 2.5, .4, [&] {
        // The wall plate and the swan-neck arm, the lamp hung in its gimbal ring.
        brass(cv, roundRect({-3, -8, 6, 18}, 2.5), .8);
        tube(cv, svgPath("M0 0 C8 -2 14 -10 20 -8"), darken(kBrass, .15), 2.2);
        tube(cv, svgPath("M12 8 Q20 -2 28 8"), darken(kBrass, .2), 1.4);
        // The chimney, alight.
        Shape chimney = svgPath("M17 -12 L23 -12 L24 -2 C28 1 28 6 25 9 L15 9 C12 6 12 1 16 -2Z");
        glass(cv, chimney, Color::hex(0xffd488), [&] {
          cv.fill(svgPath("M20 -1 C22 2 22.5 5 21 7 C20 8 19.5 8 19 7 C17.5 5 18 2 20 -1Z"), Color::hex(0xfff4cc));
        });
        glow(cv, chimney);
        metal(cv, roundRect({13, 8, 14, 4}, 1.5), kBrass, .8);
        brass(cv, svgPath("M12 12 L28 12 C30 18 27 24 20 24 C13 24 10 18 12 12Z"), 1.2);  // the oil font
        stud(cv, 20, 26, 1.6);
      });
      haze(cv, ellipse(20, 2, 11, 14), Color::hex(0xffc060, .4), 7);
      lightPool(cv, 20, 4, 70, 60, kWarmLight, .5);
    });
  });
}

void ropeCoil(Canvas& cv, Point hook, double size) {
  const double s = size / 60;
  const Color hemp = Color::hex(0xc8a46a);
  cv.at(hook.x, hook.y, 0, s, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      // A dozen turns bunched tight, so it reads as one coil and not as loops to count.
      Rng& rng = cv.rng();
      for (int i = 0; i < 13; ++i) {
        const double w = 13 + rng.uniform(-1.5, 1.5), h = 22 + rng.uniform(-2, 2), dx = (i - 6) * .7;
        Shape loop = ellipse(dx, 26 + i * .35, w, h);
        cv.stroke(loop, darken(hemp, .35), 4.6);
        cv.stroke(loop, mix(hemp, darken(hemp, .15), rng.uniform()), 3.4);
        cv.stroke(loop, lighten(hemp, .25).alpha(.6), .9, 1.6);  // the lay of the strands
      }
      // The whipping that binds the coil under the hook, and the tail hanging free.
      shade(cv, roundRect({-9, 2, 18, 7}, 3), darken(hemp, .1), {.bevel = .8});
      for (double x = -8; x < 9; x += 1.6) cv.stroke(segment(x, 2.5, x + .6, 8.5), darken(hemp, .45), .5);
      tube(cv, svgPath("M4 46 C8 56 4 62 7 70"), hemp, 3.4);
      // The iron hook on its plate.
      metal(cv, roundRect({-3, -9, 6, 8}, 2), kIron, .8);
      tube(cv, svgPath("M0 -3 L0 3 Q0 8 -4 6"), darken(kIron, .1), 2.4);
    });
  });
}

void knittedBlanket(Canvas& cv, Rect r) {
  // Folded over the sofa's back: a wide band on top and the folded edge hanging in front.
  const Color wool[] = {Color::hex(0xe8d6a8), Color::hex(0xb04a3a), Color::hex(0x2f6a5a), Color::hex(0xe0a943)};
  castShadow(cv, 1.5, 3, 3, .45, [&] {
    Shape body =
        svgPath("M" + std::to_string(r.x + 2) + " " + std::to_string(r.y) + " L" + std::to_string(r.right() - 2) + " " +
                std::to_string(r.y) + " Q" + std::to_string(r.right()) + " " + std::to_string(r.y + r.h * .5) + " " +
                std::to_string(r.right() - 3) + " " + std::to_string(r.bottom()) + " L" + std::to_string(r.x + 3) +
                " " + std::to_string(r.bottom() - 2) + " Q" + std::to_string(r.x) + " " +
                std::to_string(r.y + r.h * .5) + " " + std::to_string(r.x + 2) + " " + std::to_string(r.y) + "Z");
    fabric(cv, body, wool[0], 2);
    cv.clip(body, [&] {
      // Narrow zigzag stripes in four wools, a dozen and more down the fold.
      for (int i = 0; i * 3.2 < r.h + 4; ++i) {
        const double y = r.y + 1 + i * 3.2;
        std::string zig = "M" + std::to_string(r.x - 2) + " " + std::to_string(y);
        for (double x = r.x - 2; x < r.right() + 3; x += 3)
          zig += " L" + std::to_string(x + 1.5) + " " +
                 std::to_string(y + (static_cast<int>((x - r.x) / 3) % 2 ? 1.4 : -1.4));
        cv.stroke(svgPath(zig), mix(wool[1 + i % 3], wool[0], .3).alpha(.75), 1.2);
      }
    });
    fabric(cv, roundRect({r.x + 1, r.y + r.h * .42, r.w - 2, 3}, 1.5), darken(wool[0], .1), 1);  // the fold
    for (double x = r.x + 3; x < r.right() - 2; x += 2.2)
      cv.stroke(segment(x, r.bottom() - 1, x + .4, r.bottom() + 3), wool[0], .8);  // the fringe
  });
}

void tongueAndGroove(Canvas& cv, Rect r, Color c) {
  wood(cv, roundRect(r, 2), r, c, Grain::Along, 1.2);
  for (double x = r.x + 8; x < r.right() - 4; x += 8) {
    cv.stroke(segment(x, r.y + 3, x, r.bottom() - 1), darken(c, .55).alpha(.8), .7);
    cv.stroke(segment(x + .8, r.y + 3, x + .8, r.bottom() - 1), lighten(c, .3).alpha(.35), .4);
  }
  // The moulded capping rail along its top.
  wood(cv, roundRect({r.x - 1, r.y, r.w + 2, 3.2}, 1), {r.x, r.y, r.w, 3}, lighten(c, .15), Grain::Across, .8);
  shadeBelow(cv, {r.x, r.y + 3, r.w, 3}, .3);
}

void herbBunch(Canvas& cv, Point peg, double size) {
  const double s = size / 40;
  cv.at(peg.x, peg.y, 0, s, [&] {
    castShadow(cv, 1.5, 2.5, 2, .4, [&] {
      // Many thin stems fanning down from the tie, too many to count, their leaves a dusty sage.
      Rng& rng = cv.rng();
      for (int i = 0; i < 26; ++i) {
        const double a = rng.uniform(-.42, .42), len = rng.uniform(24, 34);
        const double ex = std::sin(a) * len, ey = 6 + std::cos(a) * len;
        cv.stroke(segment(0, 6, ex, ey), Color::hex(0x7a6a3a), .7);
        cv.fill(ellipse(ex, ey, rng.uniform(2, 3.2), rng.uniform(3, 4.5)),
                mix(Color::hex(0x8aa06a), Color::hex(0xb8a86a), rng.uniform()).alpha(.95));
        cv.fill(ellipse(ex * .75, 6 + (ey - 6) * .75, 1.8, 2.6), Color::hex(0x9a7ab0).alpha(.8));
      }
      // The twine round the stems and the wooden peg it hangs from.
      shade(cv, roundRect({-3.5, 3, 7, 5}, 2), Color::hex(0xc89a5a), {.bevel = .6});
      tube(cv, segment(0, -3, 0, 4), Color::hex(0xc89a5a), 1.2);
      wood(cv, roundRect({-2.5, -6, 5, 5}, 2), {-2.5, -6, 5, 5}, Color::hex(0x9a6a40), Grain::Across, .6);
    });
  });
}

void hangingPan(Canvas& cv, Point hook, double size) {
  const double s = size / 50;
  const Color copper = Color::hex(0xc8703e);
  cv.at(hook.x, hook.y, 0, s, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      // The iron hook, the long handle hanging from it and the pan's round belly below, its base towards us.
      metal(cv, roundRect({-3, -6, 6, 6}, 2), kIron, .8);
      tube(cv, svgPath("M0 -2 L0 2 Q0 5 -3 4"), darken(kIron, .1), 2);
      metal(cv, roundRect({-2.5, 2, 5, 24}, 2), darken(copper, .25), 1);
      stud(cv, 0, 5, 1.1, kBrass);
      metal(cv, ellipse(0, 40, 17), copper, 1.6);
      cv.stroke(ellipse(0, 40, 12.5), darken(copper, .3).alpha(.5), .8);
      cv.stroke(ellipse(0, 40, 16.5), lighten(copper, .35).alpha(.6), 1);
    });
  });
}

}  // namespace art::room08
