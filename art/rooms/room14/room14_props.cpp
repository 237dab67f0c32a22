// The shop's fittings that a wall and its close-up share: the tools, the button panel, the corner lamp, the door,
// the coin cabinet, the tool rack and the drawer chest. Each is designed in its own box and fitted to its place.
#include <cmath>
#include <optional>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room14/room14.h"

namespace art::room14 {

using namespace level14;
using namespace palette;

void barberTool(Canvas& cv, int tool, Color c) {
  switch (tool) {
    case 0: {
      // A barber's comb: a bowed back running into a plain tapered handle, and six teeth tapering to their points
      // with wide gaps between, so that it never reads as a row of bars.
      shade(cv, svgPath("M-19 -8 C-12 -12.5 0 -13 8 -12 C15 -11.5 20 -8.5 20 -4.5 C20 -1 16 -4 8 -4 L-19 -4Z"), c,
            {.bevel = .9, .gloss = .4});
      for (int i = 0; i < 6; ++i) {
        const double x = -18.5 + i * 4.5, len = i == 0 ? 9 : 12.5;
        shade(cv, polygon({{x, -5}, {x + 3, -5}, {x + 2.2, len - 5}, {x + .8, len - 5}}), c, {.bevel = .4});
      }
      return;
    }
    case 1:  // scissors: two rings and two crossed blades
      for (double s : {-1.0, 1.0}) {
        shade(cv, polygon({{s * 2, 0}, {s * -2.5, -19}, {s * 1.5, -19}, {s * 5, -1}}), c, {.bevel = .6});
        cv.stroke(ellipse(s * 7, 9, 5.5), c, 3);
      }
      cv.fill(ellipse(0, 1, 1.8), darken(c, .4));
      return;
    default: {  // an open folding razor: a dark horn handle and the steel blade swung out from its pivot
      const Color handle = c.r > .5 ? Color::hex(0x3a2a2a) : c, steel = c.r > .5 ? c : lighten(c, .25);
      shade(cv, svgPath("M-1 -1.5 L-19 -4.5 C-21.5 -4 -21.5 1 -19 1.5 L-1 4Z"), handle, {.bevel = .6, .gloss = .5});
      shade(cv, svgPath("M-2 -1 L18 4 L19 5 L17 14 C10 14 3 10 -1 5Z"), steel, {.bevel = .6, .gloss = .6});
      cv.fill(svgPath("M1 1 L17 5.5 L16.5 8 C10 7.5 4 5 1 1Z"), lighten(steel, .45).alpha(.8));  // the hollow grind
      cv.fill(svgPath("M-2 4 C-4 6 -6 6 -7 5 L-3 2Z"), steel);                                   // the tang's tail
      cv.fill(ellipse(-1, 1.4, 1.7), lighten(steel, .5));                                        // the pivot pin
      return;
    }
  }
}

void frameComb(Canvas& cv, Color c) {
  cv.at(15, 6, 0, .75, [&] { barberTool(cv, 0, c); });
}

void panelPush(Canvas& cv, Point c, bool lit) {
  softShape(cv, ellipse(c.x + 2, c.y + 4, 30), kPlum.alpha(.45), 5);  // the collar stands off the baize
  // A groove cut in the enamel round each collar, dark above and catching the light below, so each button is a
  // fitted piece of the door rather than a ring laid on it.
  cv.stroke(ellipse(c.x, c.y, 33), kPlum.alpha(.45), 2);
  cv.stroke(svgPath("M" + std::to_string(c.x - 30) + " " + std::to_string(c.y + 15) + " A33 33 0 0 0 " +
                    std::to_string(c.x + 30) + " " + std::to_string(c.y + 15)),
            kHighlight.alpha(.3), .8);
  metal(cv, ellipse(c.x, c.y, 29), kChrome, 2.4);
  shade(cv, ellipse(c.x, c.y, 24.5), darken(kChrome, .35), {.bevel = -1.6});  // the collar's inner step
  const Color face = lit ? Color::hex(0xffcf70) : Color::hex(0x3a2c30);
  shade(cv, ellipse(c.x, c.y, 21.5), face, {.bevel = 3, .gloss = .6});
  cv.fill(ellipse(c.x, c.y + 3, 14, 11),
          Paint::radial({c.x, c.y + 6}, 16, {{0, darken(face, .3).alpha(.5)}, {1, darken(face, .3).alpha(0)}}));
  cv.at(c.x, c.y, 0, 1, [&] {  // the dome's gloss, high on the side of the light
    cv.fill(svgPath("M-14 -4 C-12 -14 -2 -18 6 -16 C-4 -12 -10 -8 -14 -4Z"), kHighlight.alpha(lit ? .7 : .45));
  });
  if (lit) glow(cv, ellipse(c.x, c.y, 20));
}

void pressedDome(Canvas& cv, Point c) {
  const double x = c.x, y = c.y;
  // The lamp's light spills past its collar onto the chrome and the baize round it: a soft warm halo, faint enough
  // that the few units between the six draw points never show.
  cv.fill(
      ellipse(x, y + 1, 40),
      Paint::radial({x, y + 1}, 40,
                    {{0, Color::hex(0xffd88a, .5)}, {.55, Color::hex(0xffc860, .22)}, {1, Color::hex(0xffc860, 0)}}));
  cv.fill(ellipse(x, y, 23.5), Color::hex(0x1e1416));
  shade(cv, ellipse(x, y + 1, 19.5), Color::hex(0xf2b850), {.bevel = -1.6, .gloss = .4});
  // Warm glass lit from inside: a white-hot heart under the dome, amber towards its rim.
  cv.fill(
      ellipse(x, y + 1, 19.5),
      Paint::radial({x - 2, y - 1}, 20,
                    {{0, Color::hex(0xfffbe8, .95)}, {.45, Color::hex(0xffe08a, .55)}, {1, Color::hex(0xa86a20, .5)}}));
  innerShadow(cv, ellipse(x, y + 1, 19.5), 3, 4, .5);
  glow(cv, ellipse(x - 1, y, 10));
  // The dome's gloss, high on the side of the light, as the dark buttons carry it.
  cv.at(x, y + 1, 0, .9,
        [&] { cv.fill(svgPath("M-14 -4 C-12 -14 -2 -18 6 -16 C-4 -12 -10 -8 -14 -4Z"), kHighlight.alpha(.85)); });
}

void iceCaseTrim(Canvas& cv, Rect frame) {
  // The case stands on the boards on two turned walnut legs shod in brass, their feet in their own shade on the
  // floor and the legs' shadow on the skirting behind.
  for (double x : {frame.x + 16, frame.right() - 24}) {
    const double top = frame.bottom() - 6, foot = frame.bottom() + 34;
    softShape(cv, ellipse(x + 5, foot, 11, 3.2), kPlum.alpha(.55), 2.5);
    castShadow(cv, 3, 2, 3, .4, [&] {
      wood(cv, polygon({{x, top}, {x + 8, top}, {x + 6.6, foot - 6}, {x + 1.4, foot - 6}}), {x, top, 8, foot - top},
           darken(kWalnut, .1), Grain::Along, .8);
      for (double y : {top + 10, top + 22}) shade(cv, ellipseIn({x - .6, y - 2, 9.2, 4}), kWalnut, {.bevel = .8});
      metal(cv, roundRect({x + .6, foot - 6.5, 6.8, 6.5}, 1.6), kBrass, .8);
    });
    cv.fill(roundRect({x + 1, top, 2, foot - top - 8}, 1), kHighlight.alpha(.18));
  }
  // The drip tray the melt runs into, on two chrome brackets under the case, and its little drain.
  castShadow(cv, 1.5, 3, 3, .4, [&] {
    for (double x : {frame.x + 40, frame.right() - 44})
      metal(cv, roundRect({x, frame.bottom() - 4, 4, 12}, 1.5), kChrome, .6);
    metal(cv, roundRect({frame.x + 30, frame.bottom() + 4, frame.w - 60, 7}, 2.5), kChrome, 1);
  });
  cv.stroke(segment(frame.x + 32, frame.bottom() + 4.8, frame.right() - 32, frame.bottom() + 4.8), kHighlight.alpha(.6),
            .8);
  // The case's top: a thin cap whose upper face runs back to the wall, lit along its front edge.
  wood(cv,
       polygon({{frame.x - 2, frame.y + 2},
                {frame.x + 6, frame.y - 3},
                {frame.right() - 6, frame.y - 3},
                {frame.right() + 2, frame.y + 2}}),
       {frame.x - 2, frame.y - 3, frame.w + 4, 5}, lighten(kWalnut, .18), Grain::Across, .6);
  cv.stroke(segment(frame.x + 4, frame.y + 1.6, frame.right() - 4, frame.y + 1.6), kHighlight.alpha(.5), .8);
}

// The panel in close-up units: frame 90..390 x 68..260; button i centred at 140 + 100 (i % 3), 118 or 208. It is
// the door of the shop's ice cabinet, hung on the wall: a walnut case with a top cap, a bottle-green enamelled door lined
// out in gilt, frost at its corners, two brass strap hinges on the right (the side it opens on) and a drip tray
// under it; each button is a domed bakelite push in a stepped chrome collar.
void buttonPanel(Canvas& cv, const bool lit[6]) {
  const Rect frame{90, 68, 300, 192};
  const Rect field = frame.inset(14);
  iceCaseTrim(cv, frame);
  // The case stands a hand's depth off the tiles: the shade it throws on them below and to the right, under the
  // globe over it, and its left side seen turning back to the wall.
  softShape(cv, roundRect({frame.x + 10, frame.y + 14, frame.w + 4, frame.h + 4}, 10), kPlum.alpha(.4), 10);
  wood(cv, polygon({{frame.x + 4, frame.y + 4}, {frame.x - 7, frame.y + 12}, {frame.x - 7, frame.bottom() - 4},
                    {frame.x + 4, frame.bottom() - 8}}),
       {frame.x - 7, frame.y, 11, frame.h}, darken(kWalnut, .35), Grain::Along, 1);
  castShadow(cv, 3, 5, 6, .45, [&] {
    wood(cv, roundRect(frame, 10), frame, kWalnut, Grain::Across, 4);
    shade(cv, roundRect(frame.inset(6), 8), lighten(kWalnut, .12), {.bevel = 1.6});
    wood(cv, roundRect(frame.inset(8), 7), frame, kWalnut, Grain::Across, 1);
    shade(cv, roundRect(field.inset(-2), 6), darken(kWalnut, .45), {.bevel = -1});
  });
  // The door: a bottle-green enamelled panel as a barber's cabinet carries, a gilt line inset round it, a faint bloom of frost
  // at its corners where the ice behind chills it.
  const Color enamel = Color::hex(0x2e5f55);
  shade(cv, roundRect(field, 5), enamel, {.bevel = 1.4, .gloss = .4});
  cv.clip(roundRect(field, 5), [&] {
    cv.fill(roundRect(field), Paint::vertical(field, {{0, kHighlight.alpha(.12)}, {1, darken(enamel, .25).alpha(.4)}}));
    // The globe over the door shines in its enamel: a soft sheen across the upper left, fading down the door.
    cv.fill(polygon({{field.x, field.y + 30}, {field.x + 70, field.y}, {field.x + 120, field.y},
                     {field.x, field.y + 80}}),
            Paint::vertical(field, {{0, kHighlight.alpha(.14)}, {.5, kHighlight.alpha(.03)}, {1, kHighlight.alpha(0)}}));
    for (double x : {field.x, field.right()})
      for (double y : {field.y, field.bottom()}) softShape(cv, ellipse(x, y, 22, 16), Color::hex(0xeef6f6, .45), 9);
  });
  innerShadow(cv, roundRect(field, 5), 3, 6, .4);
  cv.stroke(roundRect(field.inset(7), 4), darken(kBrass, .3).alpha(.55), 1.1);
  for (double x : {frame.x + 7, frame.right() - 7})
    for (double y : {frame.y + 7, frame.bottom() - 7}) stud(cv, x, y, 2.4);
  // Gilt fans in the pinstripe's corners, as a shop's cabinet doors are lined out.
  for (double sx : {-1.0, 1.0})
    for (double sy : {-1.0, 1.0}) {
      const Point c{sx < 0 ? field.x + 7 : field.right() - 7, sy < 0 ? field.y + 7 : field.bottom() - 7};
      cv.at(c.x, c.y, 0, 1, [&] {
        cv.place(0, 0, -sx, -sy, [&] {
          cv.stroke(svgPath("M0 14 C6 12 12 6 14 0"), darken(kBrass, .3).alpha(.55), 1);
          cv.fill(ellipse(5.5, 5.5, 2), darken(kBrass, .3).alpha(.6));
        });
      });
    }
  // The brass strap hinges on the right stile, where the open door swings out.
  for (double y : {96.0, 228.0}) {
    castShadow(cv, 1, 1.5, 1.5, .4, [&] {
      metal(cv, roundRect({frame.right() - 24, y, 28, 8}, 3), kBrass, 1);
      metal(cv, roundRect({frame.right() - 2, y - 4, 6, 16}, 3), kBrass, 1);
    });
    for (double x : {frame.right() - 19, frame.right() - 10}) stud(cv, x, y + 4, 1.2, kBrass);
  }
  // The maker's comb, engraved in a brass plate screwed to the left stile near the top.
  const Rect plaque{frame.x + 2, frame.y + 9, 14, 40};
  castShadow(cv, 1, 1.5, 1.5, .45, [&] { metal(cv, roundRect(plaque, 3), kBrass, 1.2); });
  for (double y : {plaque.y + 3.5, plaque.bottom() - 3.5}) stud(cv, plaque.centerX(), y, 1.1, kBrass);
  cv.at(plaque.centerX() + 5.7, plaque.y + 6, 90, .95, [&] { frameComb(cv, darken(kBrass, .5)); });
  for (int i = 0; i < 6; ++i) {
    const Rect spot = panelButton(i);
    panelPush(cv, {spot.centerX(), spot.centerY()}, lit[i]);
  }
}

void globeLamp(Canvas& cv, Rect r, bool bracketRight, bool near, std::optional<double> corner) {
  // Near, the globe stands higher over a deeper dish, so that the coin that lies in the dish shows dark-ringed
  // against its bowl rather than against the lit glass.
  const double gy = near ? 54 : 62, gr = near ? 17 : 20, bowl = near ? 7 : 4.2;
  // Near, the brass is the old brass it is, shaded deeper and edged, so the lamp's light does not burn it flat.
  const Color edge = Color::hex(0x5a3a14);
  auto part = [&](const Shape& sh, double bevel) {
    if (near) {
      metal(cv, sh, Color::hex(0x86602c), bevel * 2.4);
      cv.stroke(sh, edge.alpha(.8), .5);
    } else {
      brass(cv, sh, bevel);
    }
  };
  auto lamp = [&] {
    if (corner) {
      // The plate folds round the corner: its leaf on the side wall turns away, narrower and in shade, its edges
      // running with the side wall's lines, and the arm leaves the fold out into the room.
      const double c = *corner;
      part(svgPath("M" + std::to_string(c) + " 30 C" + std::to_string((c + 50) / 2) + " 30 40 38 50 46 L50 52 C38 44 " +
                   std::to_string((c + 50) / 2) + " 38 " + std::to_string(c) + " 38Z"),
           1.2);
      softShape(cv, roundRect({c - 1, 21, 8, 27}, 2), kPlum.alpha(.35), 2.5);
      part(roundRect({c, 22, 6, 24}, 2), 1);
      part(polygon({{c, 22}, {c - 5, 20.4}, {c - 5, 47.8}, {c, 46}}), .4);
      cv.fill(polygon({{c, 22}, {c - 5, 20.4}, {c - 5, 47.8}, {c, 46}}), kPlum.alpha(.38));
      cv.stroke(segment(c, 22, c, 46), kHighlight.alpha(.5), .5);
      for (double y : {26.0, 42.0}) stud(cv, c + 3, y, 1.1);
    } else {
      part(svgPath("M6 30 C30 30 40 38 50 46 L50 52 C38 44 28 38 6 38Z"), 1.2);  // the bracket from the wall
      part(roundRect({2, 22, 10, 24}, 3), 1);
      for (double y : {26.0, 42.0}) stud(cv, 7, y, 1.2);
    }
    // A small dish under the globe that catches what falls in, its bowl lined in pale enamel so that the copper coin
    // lying in it shows dark-rimmed against it.
    part(svgPath("M27 85 C31 96 73 96 77 85 Z"), 1.2);
    part(ellipse(52, 85, 25, bowl + 2), 1.4);
    cv.fill(ellipse(52, 85, 21, bowl),
            Paint::radial({50, 84}, 22, {{0, Color::hex(0xf4ecd8)}, {.7, Color::hex(0xd8cbb0)}, {1, Color::hex(0x9a8a6a)}}));
    cv.stroke(ellipse(52, 85, 21, bowl), darken(kBrass, .5), .8);
    part(roundRect({49.5, gy + gr - 2, 5, 85 - bowl - gy - gr + 2}, 1.5), .6);  // the stem that holds the dish
    part(roundRect({45, gy - gr - 8, 14, 10}, 2), 1);                           // the gallery the globe hangs from
    part(ellipse(52, gy - gr + 1, 9, 2.6), .8);
    // A globe of opal glass lit from inside: a warm heart round the bulb, amber towards the rim and deeper on the side
    // away from the wall's light, a window's reflection curving across its upper left, a thin bounce of light
    // along its lower right, and brass collars where it meets the gallery and the stem.
    const Shape globe = ellipse(52, gy, gr, gr * .92);
    cv.fill(globe, Paint::radial({48, gy - 4}, gr * 1.2,
                                 {{0, Color::hex(0xfffaf0)},
                                  {.35, Color::hex(0xffe8b8)},
                                  {.75, Color::hex(0xf0b466)},
                                  {1, Color::hex(0xa8622a)}}));
    cv.clip(globe, [&] {
      cv.fill(ellipse(60, gy + 9, gr * .95, gr * .7), Color::hex(0x8a4a1e, .28));
      cv.stroke(ellipse(52, gy + 3, gr * 1.05, gr * .24), Color::hex(0xfff4d8, .3), .9);
      // The filament's glow seen through the opal.
      softShape(cv, ellipse(51, gy + 1, gr * .32, gr * .26), Color::hex(0xfffaf0, .9), gr * .18);
    });
    cv.stroke(globe, Color::hex(0x6a3c18).alpha(.9), near ? .9 : 1.1);
    cv.fill(svgPath("M" + std::to_string(52 - gr * .78) + " " + std::to_string(gy - gr * .1) + " C" +
                    std::to_string(52 - gr * .74) + " " + std::to_string(gy - gr * .62) + " " +
                    std::to_string(52 - gr * .3) + " " + std::to_string(gy - gr * .86) + " " +
                    std::to_string(52 + gr * .1) + " " + std::to_string(gy - gr * .8) + " C" +
                    std::to_string(52 - gr * .28) + " " + std::to_string(gy - gr * .66) + " " +
                    std::to_string(52 - gr * .56) + " " + std::to_string(gy - gr * .4) + " " +
                    std::to_string(52 - gr * .62) + " " + std::to_string(gy - gr * .02) + "Z"),
            kHighlight.alpha(.8));
    cv.fill(ellipse(52 - gr * .2, gy - gr * .52, gr * .07), kHighlight.alpha(.9));
    cv.stroke(svgPath("M" + std::to_string(52 + gr * .5) + " " + std::to_string(gy + gr * .62) + " C" +
                      std::to_string(52 + gr * .74) + " " + std::to_string(gy + gr * .4) + " " +
                      std::to_string(52 + gr * .84) + " " + std::to_string(gy + gr * .12) + " " +
                      std::to_string(52 + gr * .82) + " " + std::to_string(gy - gr * .1)),
              Color::hex(0xffe8b8, .55), near ? .9 : 1.2);
    part(ellipse(52, gy - gr * .9, 7.5, 2.2), .7);
    part(ellipse(52, gy + gr * .88, 5.5, 1.8), .7);
    // The glass shines by itself, so the light map leaves its modelling as painted rather than burning it flat.
    glow(cv, globe);
    haze(cv, ellipse(52, gy, 30, 28),
         Paint::radial({52, gy}, 30, {{0, Color::hex(0xffe0a0, near ? .1 : .35)}, {1, Color::hex(0xffe0a0, 0)}}), 4);
  };
  // Near, only the lamp's own extent is fitted (the design's top 20 units are air), so a close-up can frame it large.
  const double top = near ? 20 : 0;
  cv.fit(r, 100, 100 - top, [&] {
    cv.at(0, -top, 0, 1, [&] {
      if (bracketRight)
        cv.flipped(50, lamp);
      else
        lamp();
    });
  });
}

void shopDoor(Canvas& cv, Rect r) {
  cv.fit(r, 100, 210, [&] {
    contactShadow(cv, 50, 209, 52, 3);
    wood(cv, roundRect({0, 0, 100, 212}, 3), {0, 0, 100, 212}, darken(kWalnut, .1), Grain::Along, 2);
    cv.fill(roundRect({7, 7, 86, 205}, 1), Color::hex(0x2a1a16));
    const Rect leaf{9, 9, 82, 203};
    shade(cv, roundRect(leaf, 1.5), kDoorPaint, {.bevel = 2});
    // The glazed upper half, its cream blind drawn for the night; below the blind the street shows dark, one lamp
    // out there a warm blur.
    const Rect pane{18, 18, 64, 78};
    shade(cv, roundRect(pane.inset(-3), 2), darken(kDoorPaint, .15), {.bevel = -1.5});
    glass(cv, roundRect(pane, 1.5), Color::hex(0x2a3a5c), [&] {
      cv.fill(roundRect(pane), Paint::vertical(pane, {{0, Color::hex(0x24304e)}, {1, Color::hex(0x3a4a6a)}}));
      softShape(cv, ellipse(30, 88, 8, 5), Color::hex(0xffc870, .7), 4);
    });
    const Rect blind{18, 18, 64, 56};
    fabric(cv, roundRect(blind), Color::hex(0xeedcb8), 1.2);
    for (double y = 28; y < 74; y += 11) cv.stroke(segment(19, y, 81, y), Color::hex(0xc8b08a).alpha(.5), .6);
    // The night outside shows through the blind's cloth: cool blue, deepest at the top, away from the street lamp.
    cv.fill(roundRect(blind), Paint::vertical(blind, {{0, Color::hex(0x4a5a8a, .42)}, {1, Color::hex(0x6a7aa8, .22)}}));
    metal(cv, roundRect({17, 72, 66, 3.4}, 1.5), kBrass, .6);
    cv.stroke(segment(50, 75, 50, 80), Color::hex(0x8a6a40), .8);
    cv.stroke(ellipse(50, 82, 2.2), kBrass, 1);
    // The raised lower panel and the brass kick plate.
    shade(cv, roundRect({18, 130, 64, 58}, 2), lighten(kDoorPaint, .08), {.bevel = 2.2});
    metal(cv, roundRect({12, 194, 76, 12}, 1), kBrass, 1);
    for (double y : {30.0, 168.0}) metal(cv, roundRect({88.5, y, 4, 16}, 1), kIron, .6);  // hinged on the right
    // The lock: a brass backplate under the knob, its keyhole where kDoorKeyholeInDesign says.
    const Point k = kDoorKeyholeInDesign;
    castShadow(cv, 1, 1.5, 1.5, .4, [&] { brass(cv, roundRect({k.x - 8.5, k.y - 30, 17, 46}, 8.5), 1); });
    shade(cv, ellipse(k.x, k.y - 19, 7), kBrass, {.bevel = 1.6, .gloss = .7});
    cv.fill(ellipse(k.x, k.y - 1, 3.2), kPlum);
    cv.fill(polygon({{k.x - 1.5, k.y - 1}, {k.x + 1.5, k.y - 1}, {k.x + 2.8, k.y + 8}, {k.x - 2.8, k.y + 8}}), kPlum);
  });
}

void doorSteps(Canvas& cv, Rect door) {
  const double top = door.bottom(), floor = 241, h = (floor - top) / 3, treadDepth = 5;
  const Color stone = Color::hex(0xd6c8b0);
  for (int i = 0; i < 3; ++i) {
    const double y = top + i * h, spread = 8 + i * 7;
    const Rect step{door.x - spread, y, door.w + 2 * spread, h};
    castShadow(cv, 0, 2, 3, .35, [&] { shade(cv, roundRect(step, 1), stone, {.bevel = .8}); });
    // The tread: the step's top plane, lit, seen from above; where the step over it stands, its foot's shadow.
    const Rect tread{step.x, y, step.w, treadDepth};
    cv.fill(roundRect(tread), Paint::vertical(tread, {{0, lighten(stone, .12)}, {1, lighten(stone, .2)}}));
    if (i > 0) {
      const double above = 8 + (i - 1) * 7;
      shadeBelow(cv, {door.x - above, y, door.w + 2 * above, 3}, .35);
    }
    // Worn hollow in the middle of each tread where feet have gone up to the door for years.
    softShape(cv, ellipse(door.centerX(), y + treadDepth * .6, door.w * .3, 1.6), kPlum.alpha(.12), 1.5);
    // The walnut nosing at the tread's front edge, lit along its round, then the riser in the nose's shadow,
    // deepest right under it.
    wood(cv, roundRect({step.x - 1, y + treadDepth - .6, step.w + 2, 3}, 1.2), {step.x, y + treadDepth, step.w, 3},
         kWalnut, Grain::Across, .6);
    cv.stroke(segment(step.x, y + treadDepth, step.right(), y + treadDepth), kHighlight.alpha(.55), .7);
    const Rect riser{step.x, y + treadDepth + 2.4, step.w, h - treadDepth - 2.4};
    cv.fill(roundRect(riser), Paint::vertical(riser, {{0, kPlum.alpha(.55)}, {.3, kPlum.alpha(.24)},
                                                      {1, kPlum.alpha(.16)}}));
    // The step's right end, turned to the shop's middle: a face of its own in a little shade.
    cv.fill(roundRect({step.right() - 3, y + treadDepth + 2.4, 3, riser.h}), kPlum.alpha(.14));
    cv.stroke(segment(step.right() - 3, y + treadDepth + 2.4, step.right() - 3, step.bottom()),
              lighten(stone, .2).alpha(.5), .5);
  }
  contactShadow(cv, door.centerX(), floor, door.w / 2 + 26, 4);
}

void coinCabinet(Canvas& cv, Rect r) {
  // A walnut wall cabinet under a moulded cornice: two fielded doors, a plinth, and across them an old brass plate
  // set in a walnut surround with a round and a square slot where the game draws the coins put in them (see
  // kCabinetNearBox).
  const Color oldBrass = Color::hex(0xb08a4a), ink = Color::hex(0x4a2e14);
  cv.fit(r, 240, 196, [&] {
    castShadow(cv, 3, 6, 6, .45, [&] {
      wood(cv, roundRect({6, 8, 228, 176}, 4), {6, 8, 228, 176}, kWalnut, Grain::Along, 2.4);
      wood(cv, roundRect({2, 180, 236, 16}, 3), {2, 180, 236, 16}, darken(kWalnut, .15), Grain::Across, 1.6);
      wood(cv, roundRect({0, 0, 240, 12}, 3), {0, 0, 240, 12}, darken(kWalnut, .1), Grain::Across, 2);
      shade(cv, roundRect({4, 10, 232, 4}, 1.5), lighten(kWalnut, .2), {.bevel = .6});
    });
    softShape(cv, roundRect({8, 14, 224, 8}), kPlum.alpha(.35), 4);  // under the cornice
    for (double x : {16.0, 122.0}) {
      wood(cv, roundRect({x, 20, 102, 158}, 4), {x, 20, 102, 158}, lighten(kWalnut, .08), Grain::Along, 2.4);
      shade(cv, roundRect({x + 12, 112, 78, 56}, 3), kWalnut, {.bevel = -1.6});
      wood(cv, roundRect({x + 16, 116, 70, 48}, 2), {x + 16, 116, 70, 48}, lighten(kWalnut, .12), Grain::Along, 1.4);
    }
    // The plate's walnut surround, then the plate itself: dark edges, a brushed face, a screw at each corner.
    shade(cv, roundRect({44, 42, 154, 64}, 8), darken(kWalnut, .35), {.bevel = -2});
    Shape plate = roundRect({52, 49, 138, 50}, 7);
    metal(cv, plate, oldBrass, 2);
    cv.clip(plate, [&] {
      for (double y = 51; y < 99; y += 2.2) cv.stroke(segment(52, y, 190, y), darken(oldBrass, .3).alpha(.18), .5);
    });
    cv.stroke(plate, darken(oldBrass, .55), 1.2);
    for (double x : {59.0, 183.0})
      for (double y : {56.0, 92.0}) {
        stud(cv, x, y, 2.2, oldBrass);
        cv.stroke(segment(x - 1.4, y - 1.4, x + 1.4, y + 1.4), ink, .6);
      }
    // Each slot is ringed in its own shape, a round collar or a square bezel with a rivet at each corner, so the
    // two tell apart by shape in any light; inside it the opening is cut to its coin's size, so a coin put in sits
    // flush in it with only a dark seam round it.
    const Rect round{68, 63, 21, 21}, square{153, 63.5, 20, 20};
    cv.stroke(ellipseIn(round.inset(-3.5)), ink, 2.4);
    cv.stroke(roundRect(square.inset(-4), 1), ink, 2.4);
    for (double dx : {-2.0, square.w + 2})
      for (double dy : {-2.0, square.h + 2}) cv.fill(ellipse(square.x + dx, square.y + dy, 1.8), ink);
    // The sunk collars, then the openings: the coin is 16.6 units round in the close-up (15.3 here), the square
    // coin 16.2 units square (15 here).
    shade(cv, ellipseIn(round), darken(oldBrass, .2), {.bevel = -1.6});
    shade(cv, roundRect(square, 2), darken(oldBrass, .2), {.bevel = -1.6});
    const Rect roundHole = round.inset(2.6), squareHole = square.inset(2.3);
    shade(cv, ellipseIn(roundHole), Color::hex(0x1e1418), {.bevel = -2.4});
    shade(cv, roundRect(squareHole, 2.2), Color::hex(0x1e1418), {.bevel = -2.4});
    innerShadow(cv, ellipseIn(roundHole), 1.5, 2.5, .7);
    innerShadow(cv, roundRect(squareHole, 2.2), 1.5, 2.5, .7);
    cv.recordMatch("cabinet slots", "round", "socket", round.inset(-8));
    cv.recordMatch("cabinet slots", "square", "socket", square.inset(-8));
    castShadow(cv, 1, 2, 1.5, .4, [&] {
      for (double x : {110.0, 125.0}) metal(cv, roundRect({x, 114, 5, 22}, 2), oldBrass, 1);
    });
  });
}

void toolRack(Canvas& cv, Rect r) {
  cv.fit(r, 80, 54, [&] {
    castShadow(cv, 1.5, 3, 3, .4, [&] {
      wood(cv, roundRect({0, 0, 74, 9}, 2), {0, 0, 74, 9}, kWalnut, Grain::Across);
    });
    // Each tool hangs from its own hook by a leather loop: the hook's shank, the tool, then the loop and the hook's
    // curl in front of it.
    for (int i = 0; i < 3; ++i) {
      const double x = 13 + i * 24;
      metal(cv, roundRect({x - 1.2, 7, 2.4, 9}, 1), kChrome, .6);
      castShadow(cv, 1.5, 3, 2, .45, [&] {
        cv.at(i == 2 ? x - 3 : x, i == 2 ? 26 : 34, i == 0 ? 90 : 0, .62,
              [&] { barberTool(cv, i, i == 0 ? Color::hex(0x3a2a2a) : kChrome); });
      });
      cv.stroke(svgPath("M" + std::to_string(x) + " 15 C" + std::to_string(x - 3) + " 18 " + std::to_string(x - 2) +
                        " 23 " + std::to_string(x) + " 23 C" + std::to_string(x + 2) + " 23 " + std::to_string(x + 3) +
                        " 18 " + std::to_string(x) + " 15"),
                Color::hex(0x6a3a24), 1.1);
      cv.stroke(svgPath("M" + std::to_string(x) + " 14 C" + std::to_string(x) + " 18 " + std::to_string(x + 3.4) +
                        " 18 " + std::to_string(x + 3.4) + " 15"),
                kChrome, 1.3);
    }
  });
}

void drawerChest(Canvas& cv, Rect r) {
  // The close-up's chest seen from further off, so that wall and close-up show one chest: low and wide, the strip
  // of three windows on its top rail, one deep drawer with its brass cup pull, on a plinth.
  const Rect c = kChestNearBox;
  cv.fit(r, c.w + 16, c.h + 10, [&] { cv.at(8 - c.x, 2 - c.y, 0, 1, [&] { chestNear(cv, true); }); });
}

}  // namespace art::room14
