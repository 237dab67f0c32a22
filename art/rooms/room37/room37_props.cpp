// The study's architecture and the props that a wall and its close-up share.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "props/study.h"
#include "rooms/room37/room37.h"

namespace art::room37 {

using namespace level37;
using namespace palette;

namespace {

constexpr Color kPlaster = Color::hex(0xb89c78);  // darker than the cream paper, so the tear shows

}  // namespace

Emblem emblemOf(int symbol) {
  constexpr Emblem kEmblems[] = {Emblem::Sun, Emblem::Moon, Emblem::Star, Emblem::Heart};
  return kEmblems[symbol];
}

void quill(Canvas& cv, Color c) {
  // A narrow vane with a bare shaft at its foot, 16 units long, centred on the origin.
  cv.fill(svgPath("M0 -8 C2.6 -5 2.4 1 .4 4 L-.4 4 C-2.4 1 -2.6 -5 0 -8Z"), c);
  cv.stroke(segment(0, -7, 0, 7.5), c, .45);
}

void quillPrint(Canvas& cv, Rect r, Color ink) {
  cv.clip(roundRect(r), [&] {
    for (double x = r.x - 20.6; x < r.right() + 20.6; x += 20.6)
      for (double y = r.y - 17; y < r.bottom() + 17; y += 34)
        for (int odd = 0; odd < 2; odd++)
          cv.at(x + odd * 10.3, y + odd * 17, odd ? -30 : 30, 1, [&] { quill(cv, ink); });
  });
}

void studyShell(Canvas& cv) {
  parlourShell(cv, kStudy);
  // Chevron parquet over the shell's floor.
  kShellFloor.paint(cv, 30, 450, -.01, 1.01, [&] {
    Rng& rng = cv.rng();
    double a = 11, t = 5.6;
    for (int col = 0; col * a < 420; col++)
      for (double y = -a; y < 210; y += t) {
        double x = col * a;
        bool up = col % 2 == 0;
        Color c = mix(kStudyTheme.floor, kStudyTheme.floorAlt, rng.uniform());
        Shape plank = up ? polygon({{x, y + a}, {x + a, y}, {x + a, y + t}, {x, y + a + t}})
                         : polygon({{x, y}, {x + a, y + a}, {x + a, y + a + t}, {x, y + t}});
        cv.fill(plank, c);
        cv.stroke(plank, darken(c, .5).alpha(.5), .35);
      }
    shadeBelow(cv, {0, 0, 420, 40}, .5);
  });
  quillPrint(cv, {34, 55, 412, 131}, kStudyTheme.motif.alpha(.5));
}

WordLockLook lookOf(Canvas& cv, const WordLock& lock) {
  Color walnut = Color::hex(0x5a3424);
  if (&lock == &kWallpaperLock)
    // A walnut board screwed to the paper, not a frame on it: a panel of lighter oak let into the board, the
    // paper's quills inlaid in it in boxwood.
    return {LockFrame::Plate, walnut, Color::hex(0x3a2418), [&cv] {
              const Rect all{0, 0, 480, 320};
              wood(cv, roundRect(all), all, Color::hex(0x7a4e30), Grain::Across, 0);
              quillPrint(cv, all, Color::hex(0xdcc08a, .55));
            }};
  if (&lock == &kLightLock) return {LockFrame::LampBox, walnut, kNavy};
  if (&lock == &kClockLock) return {LockFrame::ClockFace, kPhoneWalnut, kNavy};  // the phone's walnut
  return {LockFrame::Window, Color::hex(0x7a4a2c), Color::hex(0x2c3f5b)};        // carved walnut
}

LockFrame frameOf(const WordLock& lock) {
  if (&lock == &kWallpaperLock) return LockFrame::Plate;
  if (&lock == &kLightLock) return LockFrame::LampBox;
  return &lock == &kClockLock ? LockFrame::ClockFace : LockFrame::Window;
}

WordLockSpots spotsOf(const WordLock& lock) {
  const room::Rect& l = lock.wheels.wheels[0];
  const room::Rect& r = lock.wheels.wheels[1];
  constexpr double kHalf = 10;  // the symbol sprites are 20 units square
  return {spanRect(l.x1, r.x2, l.y1, l.y2),
          {{kLeftSymbolAt.x + kHalf, kLeftSymbolAt.y + kHalf}, {kRightSymbolAt.x + kHalf, kRightSymbolAt.y + kHalf}},
          {kOpenMarkAt.x, kOpenMarkAt.y, 2 * kHalf, 2 * kHalf}};
}

void sampler(Canvas& cv, Rect r) {
  cv.fit(r, 80, 150, [&] {
    // The cord from its rail hook to the frame's top corners.
    cv.stroke(svgPath("M40 6 L12 30 M40 6 L68 30"), Color::hex(0x6a2a2a), 1.1);
    stud(cv, 40, 6, 2.2, kBrass);
    Rect frame{4, 26, 72, 118}, mount = frame.inset(6), sheet = mount.inset(5);
    castShadow(cv, 2, 3, 3, .5, [&] {
      // A walnut moulding, a picture frame like the map's: a lit bead along its inner edge.
      wood(cv, roundRect(frame, 2) + roundRect(mount, 1), frame, Color::hex(0x5a3424), Grain::Along, 1.4);
      cv.stroke(roundRect(frame.inset(3), 1.5), Color::hex(0xd8b67c, .35), .5);
    });
    // A deep oxblood velvet mount round the cream sheet: nothing of the wall's own colours.
    fabric(cv, roundRect(mount, 1), Color::hex(0x5e2a2c), 1.2);
    innerShadow(cv, roundRect(mount, 1), 1.2, 1.2, .5);
    // The sheet is a printer's specimen of the paper, not a hole in the wall: a heavier cream stock, its quills
    // printed smaller and darker inside a ruled border, a faint laid-paper texture across it.
    paper(cv, roundRect(sheet), kCreamPaper);
    for (double y = sheet.y + 2; y < sheet.bottom(); y += 2.2)
      cv.stroke(segment(sheet.x, y, sheet.right(), y), kPlum.alpha(.035), .5);
    cv.clip(roundRect(sheet.inset(4)), [&] {
      cv.at(sheet.x + 4, sheet.y + 4, 0, .62, [&] {
        quillPrint(cv, {0, 0, (sheet.w - 8) / .62, (sheet.h - 8) / .62}, Color::hex(0xa2485a, .55));
      });
    });
    cv.stroke(roundRect(sheet.inset(2.6)), Color::hex(0xa2485a, .6), .5);
    cv.stroke(roundRect(sheet.inset(3.6)), Color::hex(0xa2485a, .35), .3);
    innerShadow(cv, roundRect(sheet), .8, .8, .35);
    // The tear: the paper has come away round the clue and hangs folded down from the tear's lower lip.
    Shape tear = svgPath(
        "M-16 -9 C-11 -11.5 -3 -9.5 2 -10.5 C8 -11.5 13 -9.5 16 -8 C17.5 -2 17 4 16.5 10 L-16.5 10 C-17 4 -16.5 -2 "
        "-16 -9Z");
    cv.at(40, 66, 0, 1.18, [&] {
      shade(cv, tear, kPlaster, {.bevel = -.6}, [&] {
        plaster(cv, {-20, -14, 40, 28}, kPlaster);
        // Painted on the bare plaster: the wallpaper lock's two symbols, one dot and two dots under them.
        for (int i = 0; i < 2; i++) {
          double x = (i - .5) * 16;
          emblem(cv, emblemOf(kWallpaperLock.wheels.code[i]), {x - 6.5, -9.5, 13, 13});
          orderPips(cv, x, 6.6, i + 1, 1, darken(kPlaster, .6));
        }
      });
      innerShadow(cv, tear, .8, .8, .6);
      cv.stroke(tear, kCream.alpha(.8), .45);  // the torn paper's white core along the edge
      castShadow(cv, .6, 1.2, 1, .5, [&] {
        // The peeled flap hangs from the tear's lower lip, its sides torn ragged and narrowing, its foot rolled up
        // towards the viewer so the printed face shows on the roll: peeled paper, never a pocket or a dish.
        Shape flap = svgPath(
            "M-16.5 10 L16.5 10 L15.2 13.5 L16.2 15.6 L14.4 18.4 L15 20.6 L12.6 23 L-12.4 23 L-14.6 20.8 L-13.8 "
            "18.2 L-15.6 15.8 L-14.6 13.2Z");
        paper(cv, flap, Color::hex(0xe2d4b6));
        cv.fill(flap, Paint::vertical({-17, 10, 34, 13},
                                      {{0, kPlum.alpha(.4)}, {.4, kPlum.alpha(.08)}, {1, kPlum.alpha(.2)}}));
        // Its back is the plain stock, a torn white core along its ragged sides.
        cv.stroke(svgPath("M16.5 10 L15.2 13.5 L16.2 15.6 L14.4 18.4 L15 20.6 L12.6 23 M-12.4 23 L-14.6 20.8 L-13.8 "
                          "18.2 L-15.6 15.8 L-14.6 13.2 L-16.5 10"),
                  kCream.alpha(.85), .4);
        const Shape roll = roundRect({-13.4, 20.6, 26.8, 5.6}, 2.8);
        paper(cv, roll, kCreamPaper);
        cv.fill(roll, Paint::vertical({0, 20.6, 1, 5.6},
                                      {{0, kHighlight.alpha(.4)}, {.35, kHighlight.alpha(0)}, {1, kPlum.alpha(.35)}}));
        for (double x : {-8.0, 0.5, 8.5})  // the print's quills on the rolled face
          cv.stroke(segment(x - 1.6, 24.6, x + 1.6, 22.2), Color::hex(0xa2485a, .55), .5);
        cv.stroke(roll, darken(kCreamPaper, .35).alpha(.6), .3);
      });
    });
  });
}

void studyCabinet(Canvas& cv, Rect onto) {
  fitCentered(cv, kScreen, onto, [&] {
    Color timber = kCabinetTimber;
    contactShadow(cv, 240, 312, 190, 8);
    castShadow(cv, 4, 2, 4, .45, [&] {
      for (double x : {58.0, 406.0})
        wood(cv, roundRect({x, 290, 16, 26}, 3), {x, 290, 16, 26}, darken(timber, .2), Grain::Along);
      wood(cv, roundRect({48, 136, 384, 158}, 3), {48, 136, 384, 158}, darken(timber, .1), Grain::Along, 2);
      // Raised and fielded door panels: a sunk bevel round a lit field, a highlight along each door's top edge.
      for (Rect d : {Rect{58, 146, 132, 138}, Rect{290, 146, 132, 138}}) {
        wood(cv, roundRect(d, 3), d, timber, Grain::Along, 1.6);
        shade(cv, roundRect(d.inset(10), 3), darken(timber, .2), {.bevel = -1.6});
        wood(cv, roundRect(d.inset(18), 2), d.inset(18), lighten(timber, .06), Grain::Along, 1.4);
        cv.stroke(segment(d.x + 4, d.y + 1.5, d.right() - 4, d.y + 1.5), kHighlight.alpha(.45), 1.4);
      }
      wood(cv, roundRect({196, 146, 88, 138}, 3), {196, 146, 88, 138}, lighten(timber, .05), Grain::Along, 1.6);
      // The key's compartment behind a small door, with its keyhole.
      wood(cv, roundRect({202, 234, 76, 46}, 2), {202, 234, 76, 46}, timber, Grain::Across, 1.4);
      metal(cv, roundRect({236, 244, 8, 22}, 3), kBrass, 1);
      cv.fill(ellipse(240, 252, 1.8) + polygon({{239, 252}, {241, 252}, {242, 260}, {238, 260}}), kPlum);
      // Four lamp sockets, each beside the emblem of its lock's clue: paper, bulb, clock, window.
      const WordLock* locks[] = {&kWallpaperLock, &kLightLock, &kClockLock, &kWindowLock};
      for (const WordLock* l : locks) {
        Rect socket{l->indicatorAt.x, l->indicatorAt.y, 20, 20};
        // A sunk socket: a brass bezel, walls sloping in to a floor, the top wall in shade and the lower lit, and
        // on the floor the lamp's dark glass dome waiting to light.
        metal(cv, roundRect(socket.inset(-3), 4), kBrass, 1);
        cv.stroke(roundRect(socket.inset(-2.2), 3.4), kHighlight.alpha(.5), .5);
        cv.fill(roundRect(socket, 3),
                Paint::vertical(socket,
                                {{0, Color::hex(0x1e1418)}, {.55, Color::hex(0x3a2a26)}, {1, Color::hex(0x6a4a36)}}));
        cv.fill(roundRect(socket.inset(3.5), 2), Color::hex(0x2e2020));
        innerShadow(cv, roundRect(socket, 3), 2.2, 1.6, .75);
        Point lc{socket.centerX(), socket.centerY() + .8};
        shade(cv, ellipse(lc.x, lc.y, 5.2), Color::hex(0x5a2a22), {.bevel = .8, .gloss = .6});
        cv.fill(ellipse(lc.x - 1.8, lc.y - 2, 1.4, 1), kHighlight.alpha(.45));
        Rect badge{socket.x - 24, socket.y + 1, 18, 18};
        metal(cv, ellipse(badge.centerX(), badge.centerY(), 9.5), kBrass, .8);
        cv.at(badge.x, badge.y, 0, 1, [&] {
          Color ink = darken(kBrass, .75);
          if (l == &kWallpaperLock) cv.at(9, 9, 30, .9, [&] { quill(cv, ink); });
          if (l == &kLightLock) {  // a bulb drawn in ink, like its neighbours
            cv.stroke(svgPath("M6.6 11 C4.6 9.4 4 8 4 6.6 C4 3.8 6.2 2 9 2 C11.8 2 14 3.8 14 6.6 C14 8 13.4 9.4 "
                              "11.4 11 Z"),
                      ink, 1.1);
            cv.stroke(svgPath("M6.8 12.6 L11.2 12.6 M7.2 14.4 L10.8 14.4 M8 16 L10 16"), ink, 1);
          }
          if (l == &kClockLock) {
            cv.stroke(ellipse(9, 9, 6), ink, 1.2);
            cv.stroke(svgPath("M9 5 L9 9 L12 10.5"), ink, 1.1);
          }
          if (l == &kWindowLock) {
            cv.stroke(arch({4, 3, 10, 12}, 4), ink, 1.1);
            cv.stroke(svgPath("M9 4 L9 15 M4 10 L14 10"), ink, .9);
          }
        });
      }
      // The top: its plane running back from the front edge, lit from the lamp, over a moulded edge that throws a
      // shade on the carcass below it.
      wood(cv, polygon({{36, 121}, {444, 121}, {428, 108}, {52, 108}}), {36, 108, 408, 14}, lighten(timber, .2),
           Grain::Across, .6);
      wood(cv, roundRect({36, 120, 408, 18}, 3), {36, 120, 408, 18}, lighten(timber, .12), Grain::Across, 1.6);
      cv.stroke(segment(40, 121.5, 440, 121.5), kHighlight.alpha(.6), 1.6);
      shadeBelow(cv, {48, 138, 384, 8}, .45);
    });
  });
}

void studyDoor(Canvas& cv, Rect leaf, double side, double head) {
  const Color casing = darken(kStudyTheme.timber, .05);
  const double u = leaf.h / 150;  // the door's own unit, so the near door is the wall's door scaled
  castShadow(cv, 1.2 * u, 2 * u, 2.4 * u, .45, [&] {
    for (double x : {leaf.x - side, leaf.right()}) {
      Rect p{x, leaf.y - head * .3, side, leaf.h - 4 * u + head * .3};
      wood(cv, roundRect(p, .6 * u), p, casing, Grain::Along, .8 * u);
      // Reeds down the casing, as many as its width takes.
      int reeds = std::max(1, static_cast<int>(side / (5 * u)) - 1);
      for (int i = 0; i < reeds; i++) {
        double fx = x + side * (i + 1) / (reeds + 1);
        shade(cv, roundRect({fx - .8 * u, p.y + 5 * u, 1.6 * u, p.h - 20 * u}, .8 * u), darken(casing, .18),
              {.bevel = -.4 * u});
      }
      Rect plinth{x - .5 * u, leaf.bottom() - 22 * u, side + u, 18 * u};
      wood(cv, roundRect(plinth, .6 * u), plinth, darken(casing, .1), Grain::Across, .8 * u);
    }
    Rect lintel{leaf.x - side - 2 * u, leaf.y - head, leaf.w + 2 * side + 4 * u, head};
    wood(cv, roundRect(lintel, .8 * u), lintel, casing, Grain::Across, u);
    wood(cv, roundRect({lintel.x - u, lintel.y - 2 * u, lintel.w + 2 * u, 2.6 * u}, .6 * u), lintel,
         lighten(casing, .1), Grain::Across, .6 * u);
  });
  // The threshold: the boards darken under the leaf's foot, and an oak sill runs across the opening.
  softShape(cv, ellipse(leaf.centerX() + 2 * u, leaf.bottom() + 1.5 * u, leaf.w * .7, 3.5 * u), kPlum.alpha(.5),
            2.5 * u);
  panelDoor(cv, leaf, kStudyDoor);
  Rect sill{leaf.x - side * .5, leaf.bottom() - 2.4 * u, leaf.w + side, 2.6 * u};
  wood(cv, roundRect(sill, .6 * u), sill, lighten(casing, .12), Grain::Across, .6 * u);
  // Two butt hinges on the leaf's left edge, opposite the handle, their knuckles lit from the upper left.
  for (double fy : {.12, .78}) {
    Rect h{leaf.x - 1.4 * u, leaf.y + leaf.h * fy, 3.6 * u, 12 * u};
    castShadow(cv, .6 * u, .8 * u, .8 * u, .45, [&] { brushedBrass(cv, roundRect(h, .9 * u), .5 * u); });
    cv.stroke(segment(h.x + 1.2 * u, h.y + .6 * u, h.x + 1.2 * u, h.bottom() - .6 * u), kHighlight.alpha(.5),
              .4 * u);
    for (double dy : {3.0, 9.0}) stud(cv, h.x + 2.6 * u, h.y + dy * u, .55 * u, darken(kBrass, .3));
  }
}

void lantern(Canvas& cv, Rect r, bool lit) {
  fitCentered(cv, {0, 0, 40, 64}, r, [&] {
    Color tin = Color::hex(0x7e7a86);
    contactShadow(cv, 20, 63, 16, 2);
    castShadow(cv, 1, .8, 1.2, .45, [&] {
      // The bail, the chimney cap with its vent slots and the domed hood over a rolled rim.
      tube(cv, svgPath("M13 10 C12 1 28 1 27 10"), darken(tin, .1), 1.4);
      metal(cv, roundRect({16, 8, 8, 5}, 1.2), tin, .6);
      metal(cv, roundRect({14.5, 6.8, 11, 2.4}, 1.2), lighten(tin, .08), .5);
      for (double x : {18.0, 20.0, 22.0}) cv.stroke(segment(x, 9.5, x, 12), darken(tin, .55), .5);
      metal(cv, svgPath("M6 21 C7 15 13 12 20 12 C27 12 33 15 34 21Z"), tin, 1);
      cv.stroke(svgPath("M10 17 C13 14.4 17 13.6 20 13.6"), kHighlight.alpha(.55), .7);
      metal(cv, roundRect({5, 19.6, 30, 3.2}, 1.6), darken(tin, .08), .6);
      // The glass between four tin corner posts, banded top and bottom; inside it the burner and its wick or flame.
      Shape glassShape = roundRect({10.5, 23, 19, 28}, .6);
      if (lit) {
        cv.fill(glassShape,
                Paint::radial({20, 39}, 15,
                              {{0, Color::hex(0xfff6da)}, {.45, Color::hex(0xffd98a)}, {1, Color::hex(0xe0a050)}}));
      } else {
        shade(cv, glassShape, Color::hex(0x3a3440), {.bevel = -.6, .gloss = .6});
      }
      metal(cv, roundRect({15, 44, 10, 6}, 1.4), darken(kBrass, lit ? 0 : .25), .6);  // the burner
      if (lit) {
        Shape flame = svgPath("M20 31 C22.6 35 23.2 39 20 44 C16.8 39 17.4 35 20 31Z");
        cv.fill(flame, Color::hex(0xfff8e0));
        cv.stroke(flame, Color::hex(0xffc860, .8), .6);
        glow(cv, glassShape);
      } else {
        cv.stroke(segment(20, 41, 20, 44), darken(tin, .6), .8);
      }
      // A glint down the glass's left, lit or not.
      cv.fill(roundRect({12.2, 25, 1.6, 20}, .8), kHighlight.alpha(lit ? .5 : .3));
      for (double x : {8.0, 29.5}) metal(cv, roundRect({x, 21.5, 2.5, 31}, .8), tin, .5);
      for (double y : {21.8, 50.2}) metal(cv, roundRect({8, y, 24, 2.4}, .8), darken(tin, .05), .5);
      // The guard wires over the glass.
      for (double x : {16.0, 24.0}) cv.stroke(segment(x, 24, x, 50), darken(tin, .45), .6);
      cv.stroke(segment(10.5, 37, 29.5, 37), darken(tin, .45).alpha(.8), .5);
      // The shutter on the left: a little arched window in the window lock's cream, which throws the lit window
      // onto the wall. It hangs on two tin hinges from the body's left post, its frame lapping over it, so it reads
      // as part of the lantern.
      shade(cv, arch({1.5, 26, 10, 18}, 5), Color::hex(0xe3d4b8), {.bevel = .6});
      shade(cv, arch({3, 28, 7, 14.5}, 3.5), lit ? Color::hex(0xffd47a) : Color::hex(0x2c3f5b), {.bevel = -.4});
      cv.stroke(svgPath("M6.5 28 L6.5 42.5 M3 34 L10 34"), Color::hex(0xe3d4b8), .9);
      for (double y : {29.0, 39.0}) {
        metal(cv, roundRect({7.5, y, 5, 3}, .8), tin, .5);
        metal(cv, roundRect({7, y - .5, 2, 4}, 1), darken(tin, .2), .4);
      }
      // The base: a stepped tin foot with a highlight along its top edge.
      metal(cv, roundRect({5, 52, 30, 10}, 2), tin, 1);
      cv.stroke(segment(7, 52.8, 33, 52.8), kHighlight.alpha(.45), .6);
      metal(cv, roundRect({3.5, 60.5, 33, 3}, 1.2), darken(tin, .15), .5);
      // The switch: a brass rotary knob set into the base's front on a sunk tin rose, its wing across it to turn by
      // hand and a cream arrow over it that says which way; it stays inside the base, below the glass, and is large
      // enough to find from across the room. Its rim is milled like a winding crown, the wing stands proud of it in
      // its own shadow; a dark stop on the left and an amber one on the right show off and on.
      cv.fill(ellipse(10.2, 57.4, 1.1), Color::hex(0x3a2a2a));
      shade(cv, ellipse(29.8, 57.4, 1.1), Color::hex(0xf0a040), {.bevel = .3, .gloss = .6});
      shade(cv, ellipse(20, 57.4, 5.8), darken(tin, .35), {.bevel = -.6});
      innerShadow(cv, ellipse(20, 57.4, 5.8), .6, .8, .55);
      cv.stroke(svgPath("M14.8 54.6 A6.2 6.2 0 0 1 25.4 54.2"), kPlum.alpha(.7), 1.3);
      cv.stroke(svgPath("M14.8 54.6 A6.2 6.2 0 0 1 25.4 54.2"), kCream, .7);
      Shape head = polygon({{24.2, 52.6}, {27.6, 55.4}, {23.6, 56.0}});
      cv.fill(head, kCream);
      cv.stroke(head, kPlum.alpha(.7), .3);
      castShadow(cv, .3, .6, .6, .55, [&] {
        brushedBrass(cv, ellipse(20, 57.6, 4.6), .7);
        for (int i = 0; i < 24; i++) {
          const double a = i * M_PI / 12;
          cv.stroke(
              segment(20 + 4 * std::cos(a), 57.6 + 4 * std::sin(a), 20 + 4.6 * std::cos(a), 57.6 + 4.6 * std::sin(a)),
              darken(kBrass, .55).alpha(.8), .35);
        }
      });
      castShadow(cv, .6, 1, .6, .6, [&] {
        cv.at(20, 57.6, -20, 1, [&] {
          brushedBrass(cv, roundRect({-5.6, -1.5, 11.2, 3}, 1.5), .6);
          cv.stroke(segment(-4.6, -.8, 4.6, -.8), kHighlight.alpha(.7), .4);
        });
        cv.fill(ellipse(20, 57.6, .8), kHighlight.alpha(.8));
      });
    });
    // Lit, a warm pool round the glass alone: the tin keeps its shading.
    if (lit) lightPool(cv, 20, 38, 26, 24, kWarmLight, .4);
  });
}

void lanternCrate(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - .5, r.w * .5, 2);
  cv.fit(r, 52, 21, [&] {
    Color c = Color::hex(0x9a6a3e);
    castShadow(cv, 1, 1, 1.5, .4, [&] {
      // Its lid seen from above, receding to the back edge, lit by the room; then its front of three boards.
      wood(cv, polygon({{2.5, 0}, {49.5, 0}, {53, 3.6}, {-1, 3.6}}), {-1, 0, 54, 4}, lighten(c, .2), Grain::Across, .5);
      cv.stroke(segment(2.5, .3, 49.5, .3), kHighlight.alpha(.5), .5);
      wood(cv, roundRect({0, 3, 52, 18}, 1), {0, 3, 52, 18}, c, Grain::Across, 1);
      for (double y : {9.0, 15.0}) cv.stroke(segment(1, y, 51, y), darken(c, .45).alpha(.7), .5);
      for (double x : {1.0, 47.0})
        wood(cv, roundRect({x, 3, 4, 18}, .6), {x, 3, 4, 18}, darken(c, .12), Grain::Along, .6);
      wood(cv, roundRect({-1, 2.4, 54, 2.2}, 1), {0, 2, 54, 3}, lighten(c, .08), Grain::Across, .6);
      shadeBelow(cv, {0, 4.6, 52, 3}, .3);
    });
  });
}

}  // namespace art::room37
