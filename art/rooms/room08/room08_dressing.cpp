// The cabin's dressing: lace at the portholes, a small river picture, brass oil lamps, a coil of mooring line, a
// knitted blanket, a broom and plain boarding. None of it opens or can be counted: every repeat runs past ten or is one
// of a kind.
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

// A small picture of the river at dusk in a plain moulded frame on a cord: the view the portholes show, painted
// soft and low in colour so that it sits back on the planks as the cabin's keepsake and nothing more.
void riverPicture(Canvas& cv, Rect r) {
  const Color frame = darken(kBoatTheme.timber, .15);
  // The cord to its nail, above the frame.
  for (double side : {-1.0, 1.0})
    cv.stroke(segment(r.centerX(), r.y - 9, r.centerX() + side * r.w * .32, r.y + 1), darken(kBrass, .45), .7);
  stud(cv, r.centerX(), r.y - 9, 1.3, darken(kBrass, .1));
  castShadow(cv, 1.5, 2.5, 2, .45, [&] {
    wood(cv, roundRect(r, 1.5), r, frame, Grain::Across, 1.2);
    shade(cv, roundRect(r.inset(2.2), 1), lighten(frame, .25), {.bevel = -.6});
    const Rect scene = r.inset(4);
    cv.clip(roundRect(scene), [&] {
      cv.fill(roundRect(scene), Paint::vertical(scene, {{0, Color::hex(0x6a6a8a)},
                                                        {.5, Color::hex(0xd0a080)},
                                                        {.62, Color::hex(0xe0c090)},
                                                        {1, Color::hex(0x4a6a52)}}));
      const double hz = scene.y + scene.h * .58;
      cv.fill(svgPath("M" + std::to_string(scene.x) + " " + std::to_string(hz) + " Q" +
                      std::to_string(scene.x + scene.w * .3) + " " + std::to_string(hz - scene.h * .14) + " " +
                      std::to_string(scene.x + scene.w * .55) + " " + std::to_string(hz - scene.h * .04) + " Q" +
                      std::to_string(scene.x + scene.w * .8) + " " + std::to_string(hz - scene.h * .1) + " " +
                      std::to_string(scene.right()) + " " + std::to_string(hz) + " L" + std::to_string(scene.right()) +
                      " " + std::to_string(scene.bottom()) + " L" + std::to_string(scene.x) + " " +
                      std::to_string(scene.bottom()) + "Z"),
              Color::hex(0x5a7260));
      // The river winding away between its banks, the sky on the water.
      cv.fill(svgPath("M" + std::to_string(scene.centerX() - scene.w * .05) + " " + std::to_string(hz) + " L" +
                      std::to_string(scene.centerX() + scene.w * .05) + " " + std::to_string(hz) + " L" +
                      std::to_string(scene.centerX() + scene.w * .4) + " " + std::to_string(scene.bottom()) + " L" +
                      std::to_string(scene.centerX() - scene.w * .3) + " " + std::to_string(scene.bottom()) + "Z"),
              Color::hex(0xa8b8b8));
      // A line of trees along the far bank, soft and uneven.
      Rng& rng = cv.rng();
      for (double x = scene.x; x < scene.right(); x += scene.w / 14)
        cv.fill(ellipse(x + rng.uniform(-1, 1), hz - scene.h * .03, scene.w * .05, scene.h * rng.uniform(.04, .08)),
                Color::hex(0x465e4a).alpha(.8));
      // Brush texture over the whole.
      for (int i = 0; i < 120; ++i) {
        const double x = rng.uniform(scene.x, scene.right()), y = rng.uniform(scene.y, scene.bottom());
        cv.stroke(segment(x, y, x + 2.5, y + .3), (i % 2 ? kCream : kPlum).alpha(.08), .7);
      }
    });
    innerShadow(cv, roundRect(scene), 1.2, 1, .55);
  });
}

void brassLamp(Canvas& cv, Point bracket, double size, int facing, LampKind kind) {
  const double s = size / 50;
  cv.at(bracket.x, bracket.y, 0, 1, [&] {
    cv.place(0, 0, facing * s, s, [&] {
      castShadow(cv, 2, 3, 2.5, .4, [&] {
        switch (kind) {
          case LampKind::SwanNeck: {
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
            break;
          }
          case LampKind::Storm: {
            // A red-painted storm lantern hung from a hook: bail handle, wire guards round its glass globe, the tank.
            metal(cv, roundRect({-3, -8, 6, 8}, 2), kIron, .8);
            tube(cv, svgPath("M0 -2 L0 2 Q0 6 4 4 L20 -8"), darken(kIron, .1), 1.8);
            tube(cv, svgPath("M11 -4 Q20 -16 29 -4"), darken(kIron, .2), 1.2);
            metal(cv, svgPath("M12 -4 L28 -4 L26 0 L14 0Z"), Color::hex(0xb0382a), .8);
            const Shape globe = ellipse(20, 8, 8, 9);
            glass(cv, globe, Color::hex(0xffd488), [&] {
              cv.fill(svgPath("M20 2 C22 5 22.5 8 21 10 C20 11 19.5 11 19 10 C17.5 8 18 5 20 2Z"),
                      Color::hex(0xfff4cc));
            });
            glow(cv, globe);
            for (double x : {14.0, 20.0, 26.0}) cv.stroke(segment(x, 0, x, 16), darken(kIron, .1), .9);
            metal(cv, roundRect({11, 16, 18, 7}, 2.5), Color::hex(0xb0382a), 1);
            break;
          }
          case LampKind::Candle: {
            // A candle in a brass sconce before a polished reflector dish that throws its light back on the planks.
            brass(cv, ellipse(20, 2, 14), 1.4);
            shade(cv, ellipse(20, 2, 11), lighten(kBrass, .2), {.bevel = -.8, .gloss = .8});
            tube(cv, svgPath("M0 0 C6 4 12 12 20 14"), darken(kBrass, .15), 2);
            brass(cv, svgPath("M13 14 L27 14 C27 18 24 20 20 20 C16 20 13 18 13 14Z"), 1);
            shade(cv, roundRect({17, -1, 6, 15}, 1.5), Color::hex(0xf2e6c8), {.bevel = .6});
            const Shape flame = svgPath("M20 -9 C22.5 -6 23 -3 21 -1 L19 -1 C17 -3 17.5 -6 20 -9Z");
            cv.fill(flame, Color::hex(0xfff0b8));
            glow(cv, flame);
            break;
          }
          case LampKind::Bulkhead: {
            // A tin bulkhead lamp: a hooded box on the planks, its glazed front caged by two wires.
            // Blackened tin with a brass hood, so that it stands dark against the green planks and its lit pane
            // shines out of it.
            metal(cv, roundRect({8, -12, 24, 30}, 3), Color::hex(0x3a3034), 1.2);
            brass(cv, svgPath("M6 -12 L34 -12 L30 -17 L10 -17Z"), .8);
            const Shape pane = roundRect({12, -8, 16, 20}, 2);
            glass(cv, pane, Color::hex(0xffc870), [&] {
              softShape(cv, ellipse(20, 2, 7, 9), Color::hex(0xfff0c0, .9), 3);
              cv.fill(svgPath("M20 -4 C22.5 -1 23 3 21 6 L19 6 C17 3 17.5 -1 20 -4Z"), Color::hex(0xfffbe8));
            });
            glow(cv, pane);
            glow(cv, ellipse(20, 2, 9, 11));
            for (double y : {-1.0, 6.0}) cv.stroke(segment(12, y, 28, y), darken(kBrass, .2), .9);
            stud(cv, 20, 15, 1.6);
            break;
          }
        }
      });
      haze(cv, ellipse(20, 2, 11, 14), Color::hex(0xffc060, .4), 7);
      lightPool(cv, 20, 4, 70, 60, kWarmLight, .5);
    });
  });
}

void lacePlate(Canvas& cv, Point c, double r) {
  const Color ribbon = Color::hex(0x2f5e48);
  tube(cv,
       svgPath("M" + std::to_string(c.x - r * .5) + " " + std::to_string(c.y - r * .8) + " L" + std::to_string(c.x) +
               " " + std::to_string(c.y - r * 1.4) + " L" + std::to_string(c.x + r * .5) + " " +
               std::to_string(c.y - r * .8)),
       ribbon, 1.4);
  castShadow(cv, 1, 1.5, 2, .4, [&] {
    shade(cv, ellipse(c.x, c.y, r), Color::hex(0xf2ead8), {.bevel = .8, .gloss = .5});
    for (int i = 0; i < 16; ++i)
      cv.at(c.x, c.y, i * 22.5, 1, [&] { cv.fill(ellipse(0, -r * .84, r * .07), darken(Color::hex(0xf2ead8), .3)); });
    shade(cv, ellipse(c.x, c.y, r * .66), Color::hex(0xf6f0e0), {.bevel = -.5});
    // The painted rose and its leaves, soft, as a decoration and nothing to read.
    for (double a : {-40.0, 200.0})
      cv.at(c.x, c.y, a, 1, [&] { cv.fill(ellipse(r * .36, 0, r * .2, r * .09), Color::hex(0x5a8a4a).alpha(.8)); });
    const Color rose = Color::hex(0xd07a6a);
    for (int i = 0; i < 5; ++i)
      cv.at(c.x, c.y, i * 72.0, 1, [&] { shade(cv, ellipse(0, -r * .2, r * .17, r * .2), rose, {.bevel = .3}); });
    cv.fill(ellipse(c.x, c.y, r * .1), Color::hex(0xe0b050));
  });
}

void buckbyCan(Canvas& cv, Point foot, double height) {
  const double s = height / 40;
  const Color green = Color::hex(0x2f5e48);
  contactShadow(cv, foot.x, foot.y, 14 * s, 2.5 * s);
  cv.at(foot.x, foot.y, 0, s, [&] {
    castShadow(cv, 1, 1.5, 2, .4, [&] {
      metal(cv, svgPath("M-11 0 L-12 -26 L12 -26 L11 0Z"), green, 1);
      metal(cv, svgPath("M-9 -26 L-6 -31 L6 -31 L9 -26Z"), darken(green, .15), .8);
      tube(cv, svgPath("M-7 -31 Q0 -42 7 -31"), kBrass, 1.6);
      tube(cv, svgPath("M10 -22 L17 -29 L18 -27"), darken(green, .2), 2);  // the spout
      for (double y : {-24.0, -2.0}) cv.fill(roundRect({-12, y, 24, 1.6}), Color::hex(0xd9a63c));
      shade(cv, ellipse(0, -13, 5.5, 5), Color::hex(0xc4483a), {.bevel = .4});
      cv.stroke(ellipse(-.3, -13.3, 2.6), lighten(Color::hex(0xc4483a), .3), .9);
      for (double dx : {-7.0, 7.0}) cv.fill(ellipse(dx, -13, 2.6, 1.3), Color::hex(0x6a9a4a));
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
      // Broad knitted stripes in three wools, a ribbed texture down them, and the fold's shadow.
      for (int i = 0; i * 9 < r.h + 9; ++i) {
        const double y = r.y + 4 + i * 9;
        cv.fill(roundRect({r.x - 2, y, r.w + 4, 4}), mix(wool[1 + i % 3], wool[0], .25).alpha(.85));
      }
      for (double x = r.x + 1; x < r.right(); x += 2.4) cv.stroke(segment(x, r.y, x, r.bottom()), kPlum.alpha(.08), .6);
      cv.fill(roundRect(r), Paint::linear({r.x, 0}, {r.right(), 0},
                                          {{0, kHighlight.alpha(.12)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.22)}}));
      // The wool drapes: soft folds hang from the sofa's back, each a shade beside a lit ridge.
      for (double k : {.2, .47, .76}) {
        const double x = r.x + r.w * k;
        softShape(cv, ellipse(x, r.y + r.h * .72, r.w * .05, r.h * .42), kPlum.alpha(.22), 2.5);
        softShape(cv, ellipse(x - r.w * .06, r.y + r.h * .7, r.w * .03, r.h * .38), kHighlight.alpha(.14), 2);
      }
    });
    // The fold over the back: a rolled edge, lit on its crown with its shadow under it.
    softShape(cv, roundRect({r.x + 1, r.y + r.h * .42 + 1.5, r.w - 2, 2.5}, 1.2), kPlum.alpha(.35), 1.5);
    cv.stroke(segment(r.x + 2, r.y + r.h * .42 + .6, r.right() - 2, r.y + r.h * .42 + .6), kHighlight.alpha(.3), .7);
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

void broom(Canvas& cv, Point foot, double height) {
  const double s = height / 100;
  const Color twig = Color::hex(0xb08a50);
  cv.at(foot.x, foot.y, -8, s, [&] {
    castShadow(cv, 2.5, 2, 2.5, .4, [&] {
      // The handle, leaning back on the wainscot's rail.
      wood(cv, roundRect({-2, -100, 4, 78}, 2), {-2, -100, 4, 78}, Color::hex(0x9a6a40), Grain::Along, .6);
      // The head: a flared bundle of birch twigs, far too many to count, bound twice with cane.
      Shape head = svgPath("M-5 -26 L5 -26 L13 0 L-13 0Z");
      shade(cv, head, darken(twig, .15), {.bevel = .6});
      cv.clip(head, [&] {
        Rng& rng = cv.rng();
        for (int i = 0; i < 40; ++i) {
          const double x = rng.uniform(-5, 5);
          cv.stroke(segment(x, -26, x * 2.6 + rng.uniform(-1, 1), 0), mix(twig, darken(twig, .4), rng.uniform()), .6);
        }
      });
      for (double y : {-23.0, -17.0}) shade(cv, roundRect({-6.5, y, 13, 2.6}, 1.2), Color::hex(0x7a5a34), {});
    });
  });
}

void hangingPan(Canvas& cv, Point hook, double size) {
  const double s = size / 50;
  const Color copper = Color::hex(0xc8703e);
  cv.at(hook.x, hook.y, 0, s, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      // The iron hook and the long handle hanging from it, riveted to the pan's rim.
      metal(cv, roundRect({-3, -6, 6, 6}, 2), kIron, .8);
      tube(cv, svgPath("M0 -2 L0 2 Q0 5 -3 4"), darken(kIron, .1), 2);
      metal(cv, roundRect({-2.5, 2, 5, 22}, 2), darken(copper, .3), 1);
      cv.stroke(segment(-1.2, 4, -1.2, 22), kHighlight.alpha(.35), .6);
      stud(cv, 0, 5, 1.1, kBrass);
      // The pan hangs face out and tilted a little back: its deep wall shows below the rim as a band of darker
      // copper, the rim rolled and bright, the pan's inside a bowl lit from the upper left, hammered all over.
      metal(cv, ellipse(.8, 42.5, 17.5, 16.5), darken(copper, .35), 1.2);
      metal(cv, ellipse(0, 40, 17.5, 16), copper, 1.4);
      const Shape bowl = ellipse(.6, 40.8, 14, 12.6);
      cv.fill(bowl, Paint::radial({-4, 35}, 17, {{0, lighten(copper, .25)}, {.55, copper}, {1, darken(copper, .4)}}));
      cv.clip(bowl, [&] {
        Rng& rng = cv.rng();
        for (int i = 0; i < 26; ++i) {
          const double a = rng.uniform(0, 6.283), d = std::sqrt(rng.uniform()) * 12;
          const double x = .6 + std::cos(a) * d, y = 40.8 + std::sin(a) * d * .9;
          cv.fill(ellipse(x, y, 1.3, 1.1), (i % 2 ? kHighlight.alpha(.18) : kPlum.alpha(.16)));
        }
      });
      innerShadow(cv, bowl, 1.6, 1.6, .55);
      cv.fill(ringSector({0, 40}, 15.6, 16.8, 3.5, 5.1), kHighlight.alpha(.55));  // the rim catches the lamp
      cv.fill(ellipse(-6, 34, 3.5, 1.6), kHighlight.alpha(.35));
      for (double x : {-1.8, 1.8}) stud(cv, x, 25.5, .8, darken(copper, .15));
    });
  });
}

void shipsWheel(Canvas& cv, Point c, double r) {
  const Color oak = Color::hex(0x9a6438);
  contactShadow(cv, c.x + 3, c.y + r + 6, r * .5, 2);  // the bracket's shadow on the planks
  castShadow(cv, 2.5, 3.5, 3.5, .45, [&] {
    // Eight turned spokes through the rim to their handles, then the rim over them and the brass-capped hub.
    for (int i = 0; i < 8; ++i) {
      const double a = (i * 45 + 22.5) * 3.14159265 / 180, ca = std::cos(a), sa = std::sin(a);
      const double w = r * .05;
      wood(cv,
           polygon({{c.x - sa * w, c.y + ca * w},
                    {c.x + ca * r - sa * w, c.y + sa * r + ca * w},
                    {c.x + ca * r + sa * w, c.y + sa * r - ca * w},
                    {c.x + sa * w, c.y - ca * w}}),
           {c.x - r, c.y - r, 2 * r, 2 * r}, oak, Grain::Along, .5);
      const Point h{c.x + ca * r * 1.2, c.y + sa * r * 1.2};
      shade(cv, ellipse(h.x, h.y, r * .075), lighten(oak, .08), {.bevel = .6, .gloss = .3});
      tube(cv, segment(c.x + ca * r * .95, c.y + sa * r * .95, h.x - ca * r * .06, h.y - sa * r * .06), oak, r * .1);
    }
    constexpr double kTurn = 6.2831853;
    const Shape rim = ringSector(c, r * .8, r, 0, kTurn);
    wood(cv, rim, {c.x - r, c.y - r, 2 * r, 2 * r}, oak, Grain::Across, .8);
    brushedBrass(cv, ringSector(c, r * .86, r * .92, 0, kTurn), .3);  // the rim's brass band
    shade(cv, ellipse(c.x, c.y, r * .22), darken(oak, .1), {.bevel = .8});
    brushedBrass(cv, ellipse(c.x, c.y, r * .12), .6);
  });
}

// Lit from the lamp at the upper left: the posts' left faces catch it and the chair's shadow falls to the right.
void ladderbackChair(Canvas& cv, Rect r) {
  const Color ash = Color::hex(0xa87a4a), rush = Color::hex(0xc8a45c);
  cv.fit(r, 44, 82, [&] {
    softShape(cv, polygon({{4, 78}, {40, 78}, {58, 86}, {18, 86}}), kPlum.alpha(.28), 4);
    for (double x : {5.0, 39.0}) contactShadow(cv, x, 81, 4, 1.4);
    castShadow(cv, 2.5, 1.5, 2.5, .4, [&] {
      // The back legs, which rise on as the back's posts, and the ladder of curved slats between them.
      for (double x : {6.0, 35.0}) {
        wood(cv, roundRect({x, 2, 4, 76}, 1.6), {x, 2, 4, 76}, ash, Grain::Along, .6);
        shade(cv, ellipse(x + 2, 2, 2.6, 2), lighten(ash, .1), {.bevel = .4});  // the turned finial
      }
      for (int i = 0; i < 3; ++i) {
        const double y = 8 + i * 9;
        const Shape slat = svgPath("M9 " + std::to_string(y + 2) + " Q22 " + std::to_string(y - 1.5) + " 36 " +
                                   std::to_string(y + 2) + " L36 " + std::to_string(y + 5.4) + " Q22 " +
                                   std::to_string(y + 2) + " 9 " + std::to_string(y + 5.4) + "Z");
        wood(cv, slat, {9, y - 2, 27, 8}, lighten(ash, .04), Grain::Across, .5);
      }
      // The rush seat, its top seen from above, woven from the corners to the middle.
      const Shape seat = polygon({{8, 40}, {38, 40}, {43, 48}, {1, 48}});
      shade(cv, seat, rush, {.bevel = .6});
      cv.clip(seat, [&] {
        for (double k = -24; k < 48; k += 2.2) {
          cv.stroke(segment(22 + k * .5, 40, 22 + k, 48), darken(rush, .3).alpha(.55), .5);
          cv.stroke(segment(22 - k * .5, 40, 22 - k, 48), darken(rush, .3).alpha(.35), .4);
        }
      });
      // A flat patchwork cushion tied to the back posts, lying on the rush, its squares too many to count.
      const Shape cushion = svgPath("M10 40.5 Q22 39 35 40.5 L39 46.5 Q22 48 5 46.5Z");
      fabric(cv, cushion, Color::hex(0xb84a36), 1);
      cv.clip(cushion, [&] {
        for (int i = 0; i < 14; ++i)
          for (int j = 0; j < 3; ++j)
            if ((i + j) % 2)
              cv.fill(polygon({{4 + i * 2.6 + j * .2, 40 + j * 2.4}, {6.6 + i * 2.6 + j * .2, 40 + j * 2.4},
                               {6.9 + i * 2.6 + j * .2, 42.4 + j * 2.4}, {4.3 + i * 2.6 + j * .2, 42.4 + j * 2.4}}),
                      Color::hex(0xf0dfb0).alpha(.55));
      });
      for (double x : {9.0, 36.0}) tube(cv, segment(x, 40.5, x - .5, 36), Color::hex(0xf0dfb0), .6);  // the ties
      wood(cv, roundRect({1, 47.5, 42, 3}, 1), {1, 47.5, 42, 3}, ash, Grain::Across, .5);
      cv.stroke(segment(2, 47.8, 42, 47.8), kHighlight.alpha(.5), .6);
      // Front legs and the rungs between the four.
      for (double x : {1.5, 38.5})
        wood(cv, roundRect({x, 49, 4, 31}, 1.4), {x, 49, 4, 31}, lighten(ash, .06), Grain::Along, .6);
      for (double y : {62.0, 70.0})
        wood(cv, roundRect({5, y, 34, 2}, 1), {5, y, 34, 2}, darken(ash, .1), Grain::Across, .3);
    });
  });
}

// Lit from the bulkhead lamp above it: the rails' left faces and the canvas's top catch the light.
void deckchair(Canvas& cv, Rect r) {
  const Color beech = Color::hex(0xc09058);
  cv.fit(r, 30, 104, [&] {
    softShape(cv, polygon({{2, 100}, {28, 100}, {38, 104}, {8, 104}}), kPlum.alpha(.3), 3);
    contactShadow(cv, 15, 103.5, 14, 1.6);
    castShadow(cv, 3, 1.5, 3, .4, [&] {
      cv.at(15, 103, 4, 1, [&] {
        // The canvas in faded awning stripes, sagging a little between the rails.
        const Shape canvas = svgPath("M-10 -94 L10 -94 L10 -12 Q0 -9 -10 -12Z");
        fabric(cv, canvas, Color::hex(0x2f5fa8), 1);
        cv.clip(canvas, [&] {
          for (double x = -10; x < 10; x += 5)
            cv.fill(roundRect({x + 2.5, -96, 2.5, 90}), Color::hex(0xf0dfb0).alpha(.85));
          cv.fill(roundRect({-10, -96, 20, 90}),
                  Paint::linear({-10, 0}, {10, 0}, {{0, kHighlight.alpha(.15)}, {1, kPlum.alpha(.3)}}));
        });
        // The rails, longer than the canvas, and the legs' frame folded flat over them.
        for (double x : {-13.0, 10.0})
          wood(cv, roundRect({x, -100, 3.4, 100}, 1.2), {x, -100, 3.4, 100}, beech, Grain::Along, .6);
        for (double y : {-96.0, -14.0, -40.0})
          wood(cv, roundRect({-13, y, 26.4, 3}, 1), {-13, y, 26.4, 3}, darken(beech, .08), Grain::Across, .4);
        for (double y = -60; y < -46; y += 4.5) cv.fill(roundRect({10.4, y, 2.6, 1.6}), darken(beech, .45));
        for (Point p : {Point{-11.3, -40}, Point{11.7, -40}}) stud(cv, p.x, p.y + 1.5, 1, kBrass);
      });
    });
  });
}

// Lit from the lamp at the right: the top's front edge and the legs' right faces catch it, the shadow falls left.
void galleyTable(Canvas& cv, Rect r) {
  const Color oak = lighten(kBoatTheme.timber, .06);
  cv.fit(r, 124, 90, [&] {
    // The shadow the table throws back on the wainscot and along the deck, away from the lamp.
    softShape(cv, polygon({{-2, 44}, {110, 44}, {104, 88}, {-14, 88}}), kPlum.alpha(.2), 6);
    for (double x : {10.0, 108.0}) contactShadow(cv, x + 2, 89, 7, 2);
    castShadow(cv, -2.5, 2.5, 3, .4, [&] {
      // Turned legs: a square block under the apron, then a swelling bead and a taper to a small foot.
      for (double x : {7.0, 105.0}) {
        wood(cv, roundRect({x, 40, 10, 12}, 1), {x, 40, 10, 12}, darken(oak, .08), Grain::Along, .6);
        const Shape turned = svgPath("M" + std::to_string(x + 1) + " 52 Q" + std::to_string(x - 1) + " 58 " +
                                     std::to_string(x + 2) + " 62 L" + std::to_string(x + 3.5) + " 86 L" +
                                     std::to_string(x + 6.5) + " 86 L" + std::to_string(x + 8) + " 62 Q" +
                                     std::to_string(x + 11) + " 58 " + std::to_string(x + 9) + " 52Z");
        wood(cv, turned, {x - 1, 52, 12, 34}, oak, Grain::Along, .7);
        cv.fill(turned, Paint::linear({x, 0}, {x + 10, 0}, {{0, kPlum.alpha(.3)}, {.6, kPlum.alpha(0)},
                                                            {1, kHighlight.alpha(.2)}}));
        shade(cv, ellipse(x + 5, 87, 3.4, 1.6), darken(oak, .25), {.bevel = .3});
      }
      // The stretcher low between the legs, half in the table's own shadow.
      wood(cv, roundRect({14, 72, 96, 3}, 1), {14, 72, 96, 3}, darken(oak, .15), Grain::Across, .4);
      shadeBelow(cv, {14, 75, 96, 2}, .3);
      // A plain apron, no drawer: one board scribed with a bead along its foot.
      wood(cv, roundRect({4, 40, 116, 11}, 1), {4, 40, 116, 11}, darken(oak, .05), Grain::Across, .8);
      cv.stroke(segment(6, 48.5, 118, 48.5), darken(oak, .4).alpha(.6), .6);
      shadeBelow(cv, {4, 40, 116, 4}, .35);
      // The scrubbed top, seen a little from above: its surface receding to the wainscot, its thick front edge.
      wood(cv, polygon({{4, 31}, {120, 31}, {124, 36}, {0, 36}}), {0, 31, 124, 5}, lighten(oak, .22), Grain::Across,
           .5);
      wood(cv, roundRect({0, 36, 124, 5}, 1.2), {0, 36, 124, 5}, oak, Grain::Across, .9);
      cv.stroke(segment(1, 36.5, 123, 36.5), kHighlight.alpha(.55), .8);
    });
    // The lace runner down the middle, falling over the front edge in a scalloped hem.
    {
      std::string path = "M40 31 L80 31 L82 36 L82 47";
      for (double x = 82; x > 38.1; x -= 4)
        path += " Q" + std::to_string(x - 2) + " 50 " + std::to_string(x - 4) + " 47";
      path += " L38 36Z";
      castShadow(cv, -.8, 1.2, 1, .3, [&] { lace(cv, svgPath(path), {38, 31, 44, 19}); });
    }
    // The geranium in its pot at the far end: a painted pot with a saucer, round leaves, two heads of red flowers.
    const Color pot = Color::hex(0x2f5e48), leaf = Color::hex(0x4f8a3a);
    softShape(cv, ellipse(102, 33, 11, 1.8), kPlum.alpha(.4), 1.2);
    shade(cv, ellipse(104, 32.5, 10, 2.2), Color::hex(0xb0603c), {.bevel = .4});
    castShadow(cv, -1.5, 1.5, 1.5, .35, [&] {
      shade(cv, polygon({{96, 18}, {112, 18}, {110, 32}, {98, 32}}), pot, {.bevel = .8, .gloss = .3});
      cv.stroke(segment(97.5, 24, 110.5, 24), Color::hex(0xd9a63c).alpha(.8), .8);  // a painted band round it
      shade(cv, roundRect({95, 16, 18, 3}, 1), darken(pot, .1), {.bevel = .4});
    });
    Rng rng(808);
    for (int i = 0; i < 9; ++i) {
      const double a = -2.7 + i * .3, d = rng.uniform(7, 11);
      const double x = 104 + std::cos(a) * d, y = 14 + std::sin(a) * d * .7;
      tube(cv, segment(104, 16, x, y), darken(leaf, .2), .7);
      shade(cv, ellipse(x, y, rng.uniform(3.4, 4.4), rng.uniform(2.8, 3.4)), mix(leaf, darken(leaf, .3), rng.uniform()),
            {.bevel = .5});
      cv.stroke(ellipse(x, y, 2, 1.6), darken(leaf, .35).alpha(.4), .4);  // the darker zone of a geranium leaf
    }
    for (Point head : {Point{99, 2}, Point{110, 5}}) {
      tube(cv, segment(104, 12, head.x, head.y + 2), darken(leaf, .25), .7);
      for (int k = 0; k < 7; ++k) {
        const double a = k * .9;
        shade(cv, ellipse(head.x + std::cos(a) * 2.6, head.y + std::sin(a) * 2.2, 1.9), Color::hex(0xd0402e),
              {.bevel = .3});
      }
      cv.fill(ellipse(head.x - .8, head.y - .8, 1.1), Color::hex(0xf07a5a).alpha(.7));
    }
  });
}

}  // namespace art::room08

namespace art::room08 {

// The cabin's rugs, one of its own on each wall and none of them with a medallion: a woven runner in stripes by the
// galley, a plaid blanket rug before the sofa, a braided rag rug by the stove where the cat sleeps, a runner of
// chevrons to the door. Each is painted flat and laid on the deck in perspective, fringed where it is woven.
void cabinRug(Canvas& cv, int wall) {
  struct Lay {
    double x1, x2, d1, d2;
  };
  constexpr Lay lays[] = {{130, 350, .3, .78}, {130, 370, .3, .8}, {262, 350, .06, .42}, {110, 300, .35, .8}};
  const Lay l = lays[wall];
  const double w = l.x2 - l.x1, h = (l.d2 - l.d1) * 190;
  castShadow(cv, 0, 1.6, 1, .5, [&] {
    kShellFloor.paint(cv, l.x1, l.x2, l.d1, l.d2, [&] {
      Rng& rng = cv.rng();
      const bool woven = wall != 2;
      Rect r{0, 0, w, h};
      if (woven) {
        // Fringes at both ends, the warp threads knotted off.
        for (double y = 2; y < h - 1; y += 2.6)
          cv.mirror(w / 2, [&] { cv.stroke(segment(rng.uniform(0, 2), y + rng.uniform(-.8, .8), 9, y), kCream, 1.3); });
        r = {7, 0, w - 14, h};
      }
      const Shape body = wall == 2 ? ellipseIn(r) : roundRect(r, 1.5);
      cv.clip(body, [&] {
        switch (wall) {
          case 0: {  // a teal runner banded the same at both ends: brick, cream and mustard stripes and a cream border
            cv.fill(roundRect(r), Color::hex(0x2f5a6a));
            const Color bands[] = {Color::hex(0x9a3a2e), Color::hex(0xe8d6a8), Color::hex(0xc89a3a)};
            const double bw = r.w / 18;
            cv.mirror(r.centerX(), [&] {
              for (int i = 0; i < 3; ++i)
                cv.fill(roundRect({r.x + (1.4 + i * 1.2) * bw, 0, bw * (i == 1 ? .45 : .8), h}), bands[i]);
            });
            cv.fill(roundRect({r.centerX() - bw * 2, h * .2, bw * 4, h * .6}, 2), Color::hex(0xc89a3a).alpha(.85));
            cv.fill(roundRect({r.centerX() - bw * 1.3, h * .32, bw * 2.6, h * .36}, 1.5), Color::hex(0x2f5a6a));
            cv.stroke(roundRect(r.inset(3), 1), Color::hex(0xe8d6a8).alpha(.8), 1.6);
            break;
          }
          case 1: {  // a red plaid: dark and cream lines crossing in both directions over a madder field
            cv.fill(roundRect(r), Color::hex(0x8a3a34));
            for (double x = r.x + 6; x < r.right(); x += 26) {
              cv.fill(roundRect({x, 0, 9, h}), Color::hex(0x5a2a2e).alpha(.55));
              cv.fill(roundRect({x + 13, 0, 1.6, h}), Color::hex(0xe8c87a).alpha(.8));
            }
            for (double y = 4; y < h; y += 22) {
              cv.fill(roundRect({r.x, y, r.w, 8}), Color::hex(0x5a2a2e).alpha(.5));
              cv.fill(roundRect({r.x, y + 12, r.w, 1.6}), Color::hex(0xe8c87a).alpha(.8));
            }
            cv.stroke(roundRect(r.inset(3), 1), Color::hex(0x4a2226), 4);
            break;
          }
          case 2: {  // a braided rag rug, coiled from the middle: rings of plaits in the cabin's old clothes
            const Color rings[] = {Color::hex(0x5a4a5e), Color::hex(0xb89a6a), Color::hex(0x6a7a5a),
                                   Color::hex(0x9a5a44), Color::hex(0x5a4a5e), Color::hex(0xc8b088)};
            const int n = 9;
            for (int i = 0; i < n; ++i) {
              const double k = 1 - i / double(n);
              cv.fill(ellipse(r.centerX(), r.centerY(), r.w / 2 * k, r.h / 2 * k), rings[i % 6]);
              // The plait: short slanted strands along the ring.
              for (double a = 0; a < 6.283; a += .09) {
                const double rx = r.w / 2 * (k - .5 / n), ry = r.h / 2 * (k - .5 / n);
                const double x = r.centerX() + std::cos(a) * rx, y = r.centerY() + std::sin(a) * ry;
                cv.stroke(segment(x - 1.4, y - 1.2, x + 1.4, y + 1.2), kPlum.alpha(.22), .8);
              }
            }
            break;
          }
          default: {  // chevrons down the runner towards the door: green, cream and ochre
            cv.fill(roundRect(r), Color::hex(0x4a6a3a));
            const Color rows[] = {Color::hex(0xf0dfb0), Color::hex(0xc8902e), Color::hex(0x2e4a2a)};
            for (int i = 0; i * 16 < r.w + 16; ++i) {
              const double x = r.x + i * 16;
              // Softened towards the field, so the runner stays a quiet rug under the desk's and the door's spots.
              cv.fill(polygon({{x, 6}, {x + 8, h / 2}, {x, h - 6}, {x + 5, h - 6}, {x + 13, h / 2}, {x + 5, 6}}),
                      mix(rows[i % 3], Color::hex(0x4a6a3a), .35));
            }
            // A border woven in: a dark band, a cream line inside it, and the band's selvedge.
            cv.stroke(roundRect(r.inset(2.5), 1), Color::hex(0x2e4a2a), 4);
            cv.stroke(roundRect(r.inset(5.2), 1), Color::hex(0xe8d6a8).alpha(.7), 1);
            cv.stroke(roundRect(r.inset(2.5), 1), Color::hex(0xc8902e).alpha(.5), .6, 1.6);
            break;
          }
        }
        // The weave or the braid, and wear down the middle where feet go.
        for (int i = 0; i < 1800; i++) {
          const double x = rng.uniform(0, w), y = rng.uniform(0, h);
          cv.stroke(segment(x, y, x + 2.2, y), i % 2 ? kPlum.alpha(.1) : kCream.alpha(.08), .8);
        }
        cv.fill(ellipseIn({r.x + r.w * .2, h * .2, r.w * .6, h * .6}), kCream.alpha(.06));
      });
      cv.stroke(body, kPlum.alpha(.35), 1);
    });
  });
}

namespace {

// An oak peg rail screwed across a plank, its middle peg the one the coat hangs from: drawn before the coat.
void pegRail(Canvas& cv, Point peg, double height) {
  const double s = height / 90;
  cv.at(peg.x, peg.y, 0, s, [&] {
    const Rect rail{-30, -22, 60, 9};
    castShadow(cv, 1.5, 2.5, 3, .45, [&] {
      wood(cv, roundRect(rail, 2), rail, Color::hex(0x8a5c36), Grain::Across, 1);
      for (double x : {-24.0, 24.0}) stud(cv, x, rail.centerY(), 1.4, Color::hex(0xc8a060));
      for (double x : {-13.0, 13.0})
        shade(cv, ellipse(x, rail.centerY(), 3, 3.4), Color::hex(0x7a5232), {.bevel = .9, .gloss = .4});
    });
    cv.stroke(segment(rail.x + 1, rail.y + .6, rail.right() - 1, rail.y + .6), kHighlight.alpha(.45), .8);
    // The coat's loop runs up from under the hat to the rail's middle peg.
    cv.stroke(svgPath("M-3 -8 C-4 -14 -2 -18 0 -18 C2 -18 4 -14 3 -8"), Color::hex(0x3e3622), 1.6);
    shade(cv, ellipse(0, rail.centerY(), 3.4, 3.8), Color::hex(0x7a5232), {.bevel = .9, .gloss = .4});
  });
}

}  // namespace

void oilskin(Canvas& cv, Point peg, double height) {
  const double s = height / 90;
  const Color skin = Color::hex(0x5c5434);  // an old oilskin gone olive with tar, quieter than anything to take
  pegRail(cv, peg, height);
  cv.at(peg.x, peg.y, 0, s, [&] {
    castShadow(cv, 2.5, 3.5, 4, .45, [&] {
      // The coat hangs from its loop: shoulders falling from the peg, the body widening to a hem, a sleeve folded
      // across the front, the seams and the fold lines shaded so the cloth reads as cloth.
      const Shape coat = svgPath("M0 2 C-10 4 -20 10 -22 22 L-26 84 C-14 88 14 88 26 84 L22 22 C20 10 10 4 0 2Z");
      shade(cv, coat, skin, {.bevel = 1.4, .gloss = .5});
      cv.clip(coat, [&] {
        for (double x : {-14.0, -3.0, 9.0, 18.0})
          softShape(cv,
                    svgPath("M" + std::to_string(x) + " 30 L" + std::to_string(x * 1.2) + " 88 L" +
                            std::to_string(x * 1.2 + 3) + " 88 L" + std::to_string(x + 2) + " 30Z"),
                    kPlum.alpha(.22), 2);
        cv.fill(roundRect({-30, 0, 16, 90}),
                Paint::linear({-30, 0}, {-14, 0}, {{0, kHighlight.alpha(.18)}, {1, kHighlight.alpha(0)}}));
      });
      const Shape sleeve = svgPath("M-18 24 C-20 40 -16 56 -4 62 L2 56 C-8 50 -10 38 -9 26Z");
      shade(cv, sleeve, darken(skin, .08), {.bevel = 1});
      cv.stroke(segment(1, 8, 1, 84), darken(skin, .4).alpha(.7), 1.2);  // the front's edge
      for (double y : {24.0, 42.0, 60.0}) stud(cv, 4, y, 1.6, Color::hex(0x4a3a2a));
      // The sou'wester hung over the coat's loop: a round crown and the long brim at the back.
      shade(cv, ellipse(0, 2, 17, 5), darken(skin, .15), {.bevel = .8});
      shade(cv, svgPath("M-10 2 C-10 -10 10 -10 10 2Z"), skin, {.bevel = 1, .gloss = .5});
      cv.stroke(svgPath("M-9 0 C-4 2 4 2 9 0"), darken(skin, .35), .9);
    });
  });
}

}  // namespace art::room08
