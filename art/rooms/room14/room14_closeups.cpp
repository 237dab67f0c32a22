// Close-ups: each fitting of the shop seen near against its tiled wall, and the sprites laid over them.
#include <algorithm>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/door.h"
#include "props/lock.h"
#include "rooms/room14/room14.h"

namespace art::room14 {

using namespace level14;
using namespace palette;

namespace {

// The light close-up sees the corner lamp from wall 2, its dish large under the coin's draw point.
void lightCloseUp(Canvas& cv) {
  // Wall 2 meets wall 1 at the lamp's bracket: the side wall turns away in perspective left of the corner, its
  // tile courses running off towards the viewer.
  nearFace(cv, 2, {77, 118}, 3.1, true);
  cv.fill(roundRect(kScreen), kPlum.alpha(.4));        // the lamp's near glare would wash the tiles out
  lightPool(cv, 244, 140, 180, 110, kLamplight, .25);  // the lit globe warms the plaster and tiles behind it
  // Framed close on the lamp, scaled about its dish so that the coin's draw point stays in the bowl; the lamp's
  // own parts start below the time plate.
  const double corner = 240 + (34 - 77) * 3.1;
  cv.fill(roundRect({0, 0, corner + 30, 320}),
          Paint::linear({0, 0}, {corner + 30, 0}, {{0, kPlum.alpha(.3)}, {.8, kPlum.alpha(.12)}, {1, kPlum.alpha(0)}}));
  globeLamp(cv, {102, 73, 273, 218.4}, false, true, (corner - 102) / 2.73);
  lightPool(cv, 244, 252, 60, 26, kLamplight, .4);  // the dish's bowl, where the coin lies, is lit
  // The globe's halo, kept above the dish so the coin in it stays dark-ringed against its bowl.
  haze(cv, ellipse(244, 150, 92, 74),
       Paint::radial({244, 154}, 92,
                     {{0, Color::hex(0xffe0a0, .3)}, {.5, Color::hex(0xffd088, .12)}, {1, Color::hex(0xffd088, 0)}}),
       10);
}

// Written in the steam on the glass: the panel's frame drawn mirrored by a fingertip (its comb at the top right),
// round its six buttons painted on the glass, lit or dark as the panel's own buttons look. Through the wiped strokes
// the glass shows the shop behind the viewer, darker than the steam, with drops running down from them.
void mirrorCloseUp(Canvas& cv) {
  nearFace(cv, 3, {440, 104}, 3.4);
  cv.fill(roundRect(kScreen), kPlum.alpha(.3));  // so near the sconce the plaster would burn out
  const Rect glassR{100, 78, 276, 196};  // the wall's oval, centred round the etching, clear of the plate and badges
  const Color clear = Color::hex(0x2a3a36), drop = Color::hex(0x2a3a36, .7);
  castShadow(cv, 4, 8, 10, .5, [&] { metal(cv, ellipseIn(glassR.inset(-11)), kChrome, 4); });
  wood(cv, ellipseIn(glassR.inset(-5)), glassR.inset(-5), kWalnut, Grain::Across, 1.4);
  glass(cv, ellipseIn(glassR), Color::hex(0xa9c8c0), [&] {
    // The silvered glass gives back the shop behind the viewer, left for right: wall 1's chair, basin and shelf under
    // its lamp, a little nearer than the room is wide, softly out of focus, since the eye rests on the glass.
    softened(cv, 5, [&] {
      cv.flipped(glassR.centerX(), [&] {
        cv.at(glassR.centerX() - 238 * .72, glassR.centerY() - 116 * .72, 0, .72, [&] { shopBehind(cv); });
      });
    });
    silveredGlass(cv, glassR, 3.4);
    // The steam: a thin breath over the middle of the glass, thinning to the rim, so the shop shows through it.
    haze(cv, ellipseIn(glassR.inset(6)),
         Paint::radial({236, 150}, 150,
                       {{0, Color::hex(0xd8e2da, .2)}, {.45, Color::hex(0xccd8d0, .12)}, {.8, Color::hex(0xc0ccc4, .03)},
                        {1, Color::hex(0xc8d2ca, 0)}}),
         10);
  });
  const Rect e = kMirrorEtching;
  // A stroke wiped through the steam: clear glass, a softer rim of thinned steam, and now and then a drop below.
  auto wiped = [&](const Shape& s, double w) {
    cv.stroke(s, clear.alpha(.22), w + 5);
    cv.stroke(s, clear.alpha(.45), w + 2);
    cv.stroke(s, clear.alpha(.7), w);
    // The wet edge the fingertip leaves, catching the lamp on its upper side.
    cv.at(-.8, -(w / 2 + 1.2), 0, 1, [&] { cv.stroke(s, kHighlight.alpha(.28), .8); });
  };
  // The steam lies thickest where the barber breathed on the glass to draw: a soft patch inside the frame that the
  // buttons are painted on, so the shop shows through it only faintly.
  haze(cv, roundRect(e.inset(3), 8), Paint(Color::hex(0xd2dcd4, .5)), 7);
  cv.flipped(e.centerX(), [&] {
    wiped(roundRect(e, 8), 4);
    cv.at(e.x - 1, e.y + 14, 90, .8, [&] { frameComb(cv, clear); });
  });
  // Inside the wiped frame the barber has painted the buttons on the glass as the panel shows them, each in its
  // brass ring and chrome collar: the ones to press gilt and lit as a pressed button glows, the others dark. Paint
  // on the glass's face, they lie over the steam, a thin veil of it still on them.
  cv.later([&cv, e, glassR] {
    for (int i = 0; i < 6; ++i) {
      const int col = 2 - i % 3;  // seen mirrored
      const double cx = e.x + e.w * (1 + 2 * col) / 6, cy = e.y + e.h * (i < 3 ? .3 : .72);
      const bool lit = kPanelLock.code[i] == 1;
      cv.at(cx, cy, 0, .42, [&] {
        panelPush(cv, {0, 0}, false);
        if (lit) pressedDome(cv, {0, 0});
      });
      cv.fill(ellipse(cx, cy, 14.5), Color::hex(0xdde6de, .12));
      if (lit) {
        // Lit as the pressed button is, past what the developed light gives paint laid on later: a warm heart
        // under the dome and a halo round the ring. Then the gilt's glint, a small four-pointed star.
        cv.fill(ellipse(cx, cy, 21),
                Paint::radial(
                    {cx, cy}, 21,
                    {{.6, Color::hex(0xffd070, 0)}, {.68, Color::hex(0xffd070, .4)}, {1, Color::hex(0xffd070, 0)}}));
        cv.fill(ellipse(cx, cy, 8.2),
                Paint::radial(
                    {cx - 1, cy - 1}, 8.2,
                    {{0, Color::hex(0xfff6d8, .75)}, {.6, Color::hex(0xffe49a, .35)}, {1, Color::hex(0xffe49a, 0)}}));
        const double gx = cx - 3.5, gy = cy - 3.5;
        cv.fill(polygon({{gx, gy - 5}, {gx + 1, gy}, {gx, gy + 5}, {gx - 1, gy}}), kHighlight.alpha(.95));
        cv.fill(polygon({{gx - 5, gy}, {gx, gy - 1}, {gx + 5, gy}, {gx, gy + 1}}), kHighlight.alpha(.95));
      }
    }
    // One sheen across the whole glass, over the reflection and the paint on it alike: a broad soft diagonal band
    // and a thin bright one beside it, from the lamp at the upper left.
    cv.clip(ellipseIn(glassR), [&] {
      const double x = glassR.x, y = glassR.y, h = glassR.h;
      haze(cv, polygon({{x + 40, y}, {x + 120, y}, {x + 40, y + h}, {x - 40, y + h}}), Paint(kHighlight.alpha(.14)), 12);
      haze(cv, polygon({{x + 136, y}, {x + 150, y}, {x + 70, y + h}, {x + 56, y + h}}), Paint(kHighlight.alpha(.24)),
           3);
    });
  });
  for (const auto& [x, y, len] :
       {std::tuple{178.0, 146.0, 30.0}, {214.0, 190.0, 22.0}, {262.0, 190.0, 34.0}, {296.0, 132.0, 26.0}}) {
    cv.stroke(segment(x, y, x + .6, y + len), drop, 1.4);
    cv.fill(ellipse(x + .6, y + len + 1, 1.8, 2.2), drop);
  }
}

void panelCloseUp(Canvas& cv) {
  nearFace(cv, 0, {263, 174}, 1.9);
  const bool dark[6] = {};
  buttonPanel(cv, dark);
}

// The inside of a box seen from a little above through its mouth: the top, the sides and the floor running in (by
// `side` and `top` units) to its back, darkest at the back and under the top, and a shelf across it whose front
// edge stands at y `shelfFront`, lit where the item lies at `item` (whose shadow is its own, so none stays behind
// when it is taken). The cabinet is walnut with a back of tongued boards and a board shelf on iron brackets; the
// panel's cold box is lined in seamed zinc with a chrome wire rack.
enum class Lining { Walnut, Zinc };
void boxInside(Canvas& cv, Rect mouth, double side, double top, double shelfFront, Point item, Lining kind) {
  const Rect back{mouth.x + side, mouth.y + top, mouth.w - 2 * side, mouth.h - 2.4 * top};
  const bool zinc = kind == Lining::Zinc;
  const Color lining = zinc ? Color::hex(0x4e5a5c) : darken(kWalnut, .2);
  // One face of the lining: boards with their grain, or zinc sheet.
  auto face = [&](const Shape& s, Rect box, Color c, Grain g) {
    if (zinc)
      metal(cv, s, c, .6);
    else
      wood(cv, s, box, c, g, .6);
  };
  cv.clip(roundRect(mouth, 5), [&] {
    face(roundRect(back), back, darken(lining, .25), Grain::Along);
    if (zinc) {
      // Zinc sheets soldered at their seams, a rivet row along each, frost greying the lower back.
      for (double x = back.x + back.w / 3; x < back.right() - 6; x += back.w / 3) {
        cv.fill(roundRect({x, back.y, 1.6, back.h}), darken(lining, .5).alpha(.7));
        cv.fill(roundRect({x + 1.6, back.y, .8, back.h}), lighten(lining, .4).alpha(.5));
        for (double y = back.y + 8; y < back.bottom() - 4; y += 16) stud(cv, x - 3, y, 1.1, lighten(lining, .2));
      }
      cv.fill(roundRect(back), Paint::vertical(back, {{.4, Color::hex(0xe8f4f8, 0)}, {1, Color::hex(0xe8f4f8, .28)}}));
    } else {
      for (double x = back.x + 30; x < back.right() - 6; x += 30) {  // the back's tongued boards
        cv.fill(roundRect({x, back.y, 1.4, back.h}), kPlum.alpha(.55));
        cv.fill(roundRect({x + 1.4, back.y, .8, back.h}), lighten(lining, .3).alpha(.35));
      }
    }
    const Point m0{mouth.x, mouth.y}, m1{mouth.right(), mouth.y}, m2{mouth.right(), mouth.bottom()},
        m3{mouth.x, mouth.bottom()};
    const Point b0{back.x, back.y}, b1{back.right(), back.y}, b2{back.right(), back.bottom()},
        b3{back.x, back.bottom()};
    face(polygon({m0, b0, b3, m3}), {mouth.x, mouth.y, side, mouth.h}, darken(lining, .1), Grain::Across);
    face(polygon({m1, b1, b2, m2}), {back.right(), mouth.y, side, mouth.h}, darken(lining, .35), Grain::Across);
    face(polygon({b3, b2, m2, m3}), {mouth.x, back.bottom(), mouth.w, mouth.bottom() - back.bottom()},
         lighten(lining, .12), Grain::Across);
    face(polygon({m0, m1, b1, b0}), {mouth.x, mouth.y, mouth.w, top}, darken(lining, .5), Grain::Across);
    cv.fill(roundRect(mouth),
            Paint::vertical(mouth, {{0, kPlum.alpha(.55)}, {.45, kPlum.alpha(.2)}, {1, kPlum.alpha(0)}}));
    innerShadow(cv, roundRect(mouth, 5), 8, 12, .7);
    if (zinc) {
      // Rime where the cold gathers: white along the inner corners, heaviest low down, and short icicles under the
      // top's back edge, each with a glint; a pale cold light breathing out of the back.
      const Color rime = Color::hex(0xeef6fa);
      for (auto [a, b] : {std::pair{b0, b3}, std::pair{b1, b2}, std::pair{b3, b2}, std::pair{b0, b1}})
        softShape(cv, polygon({{a.x - 2, a.y - 2}, {b.x - 2, b.y + 2}, {b.x + 2, b.y + 2}, {a.x + 2, a.y - 2}}),
                  rime.alpha(.55), 4);
      softShape(cv, polygon({m3, b3, b2, m2}), rime.alpha(.12), 10);
      Rng drip(1407);
      softShape(cv, roundRect({back.x, back.y - 1, back.w, 4}), rime.alpha(.5), 2);
      for (double x = back.x + drip.uniform(8, 30); x < back.right() - 8; x += drip.uniform(16, 46)) {
        const double len = drip.uniform(3, 8), w = drip.uniform(1.2, 2.2);
        shade(cv, polygon({{x - w, back.y + 1}, {x + w, back.y + 1}, {x + .3, back.y + 1 + len}}), rime.alpha(.5),
              {.bevel = .3, .gloss = .5});
      }
      cv.fill(roundRect(back), Paint::radial({back.centerX(), back.centerY()}, back.w * .6,
                                             {{0, Color::hex(0xd8f0ff, .18)}, {1, Color::hex(0xd8f0ff, 0)}}));
      // Frost furred on the zinc: fine crystals, thicker towards the floor and the corners.
      Rng fur(1411);
      for (int i = 0; i < 700; ++i) {
        const double x = fur.uniform(mouth.x, mouth.right()), y = fur.uniform(mouth.y, mouth.bottom());
        const double edge = std::min({x - back.x, back.right() - x, back.bottom() - y}) / 40;
        if (fur.uniform() < std::clamp(1.1 - edge, .15, 1.0))
          cv.fill(ellipse(x, y, fur.uniform(.4, 1.1)), rime.alpha(fur.uniform(.1, .35)));
      }
      // A shelf at eye level, seen edge on: its chrome front bar across the mouth, its back bar at the back, and on
      // it what the barber keeps cold: a stoppered bottle of tonic and a stoneware jar on the left, a rolled towel
      // on the right, each rimed where it stands.
      const double eye = back.y + back.h * .42;
      for (const auto& [x1, x2, y] : {std::tuple{back.x, back.right(), eye - 1}, {mouth.x + 6, mouth.right() - 6, eye + 3}})
        metal(cv, roundRect({x1, y, x2 - x1, 2.6}, 1.3), darken(kChrome, .1), .5);
      castShadow(cv, 2, 1, 3, .45, [&] {
        const Shape bottle = svgPath("M0 0 L0 -18 C0 -22 4 -23 4 -27 L4 -31 L8 -31 L8 -27 C8 -23 12 -22 12 -18 L12 0Z");
        cv.at(back.x + 18, eye + 1, 0, 1, [&] {
          glass(cv, bottle, Color::hex(0x6aa88a), [&] { cv.fill(bottle, Color::hex(0x4e8c6c, .8)); });
          cv.fill(roundRect({4, -33, 4, 3}, 1), Color::hex(0x8a5a3a));
        });
        shade(cv, roundRect({back.x + 38, eye - 17, 18, 18}, 3), Color::hex(0xc8b89a), {.bevel = 1, .gloss = .3});
        cv.fill(roundRect({back.x + 38, eye - 15, 18, 3}), Color::hex(0x7a5a40, .7));
        fabric(cv, roundRect({back.right() - 66, eye - 11, 48, 12}, 6), kCream, 1);
        shade(cv, ellipse(back.right() - 18, eye - 5, 4, 6), darken(kCream, .12), {.bevel = .6});
        cv.stroke(ellipse(back.right() - 18, eye - 5, 2, 3.4), darken(kCream, .3).alpha(.7), .6);
        cv.fill(roundRect({back.right() - 48, eye - 11, 4, 12}), kBorderTile.alpha(.85));
      });
      for (double x : {back.x + 24, back.x + 47, back.right() - 42})
        softShape(cv, ellipse(x, eye, 10, 1.6), rime.alpha(.6), 1.5);
      // The shop's lamplight falls in across the mouth's lower edge and warms the front of the floor and the rack.
      cv.fill(polygon({m3, b3, b2, m2}),
              Paint::vertical({mouth.x, back.bottom(), mouth.w, mouth.bottom() - back.bottom()},
                              {{0, Color::hex(0xffc880, 0)}, {1, Color::hex(0xffc880, .3)}}));
      cv.fill(polygon({m0, b0, b3, m3}), Paint::linear({mouth.x, 0}, {back.x, 0}, {{0, Color::hex(0xffc880, .22)},
                                                                                   {1, Color::hex(0xffc880, 0)}}));
    }
    const double shelfBack = shelfFront - 10;
    if (zinc) {
      // The rack: chrome wires running in from a front bar to a back bar, on two angle brackets, and the drip tray
      // on the floor under it.
      castShadow(cv, 0, 6, 6, .5, [&] {
        for (int i = 0; i <= 14; ++i) {
          const double t = i / 14.0;
          cv.stroke(segment(back.x + 4 + t * (back.w - 8), shelfBack, mouth.x + 8 + t * (mouth.w - 16), shelfFront),
                    darken(kChrome, .15).alpha(.9), 1.1);
        }
        metal(cv, roundRect({back.x, shelfBack - 1, back.w, 2.2}, 1), darken(kChrome, .2), .4);
        metal(cv, roundRect({mouth.x + 4, shelfFront - 1.5, mouth.w - 8, 3.4}, 1.7), kChrome, .8);
      });
      for (double x : {mouth.x + 40, mouth.right() - 48})
        metal(cv, polygon({{x, shelfFront + 2}, {x + 8, shelfFront + 2}, {x, shelfFront + 14}}), kChrome, .5);
      const double trayY = back.bottom() + 6;
      castShadow(cv, 0, 2, 3, .4, [&] {
        metal(cv,
              polygon({{back.x + 10, trayY},
                       {back.right() - 10, trayY},
                       {back.right() + 2, trayY + 10},
                       {back.x - 2, trayY + 10}}),
              darken(lining, .05), .8);
      });
      cv.fill(ellipse(back.centerX() + 20, trayY + 6, 26, 2.2), Color::hex(0xd8eef4, .45));  // meltwater in it
    } else {
      // The shelf: a walnut board from side to side, its top seen from above, its front edge lit, on iron brackets.
      const Shape shelfTop = polygon(
          {{back.x, shelfBack}, {back.right(), shelfBack}, {mouth.right() - 4, shelfFront}, {mouth.x + 4, shelfFront}});
      castShadow(cv, 0, 6, 6, .55, [&] {
        wood(cv, shelfTop, {mouth.x, shelfBack, mouth.w, 10}, lighten(kWalnut, .18), Grain::Across, .4);
        wood(cv, roundRect({mouth.x + 4, shelfFront, mouth.w - 8, 6}, 1), {mouth.x, shelfFront, mouth.w, 6}, kWalnut,
             Grain::Across, 1.2);
      });
      cv.stroke(segment(mouth.x + 5, shelfFront + .6, mouth.right() - 5, shelfFront + .6), kHighlight.alpha(.35), .8);
      for (double x : {mouth.x + 40, mouth.right() - 48})
        metal(cv, polygon({{x, shelfFront + 6}, {x + 10, shelfFront + 6}, {x, shelfFront + 20}}), kIron, .5);
    }
    lightPool(cv, item.x, item.y - 24, 110, 70, kLamplight, .35);
  });
}

// A folded cream towel with the shop's green stripe laid on a shelf, seen from a little above, its front fold at
// y `foot.y` under what stands on it: it sets a small thing off against the walnut.
void foldedTowel(Canvas& cv, Point foot, double w) {
  const double x = foot.x - w / 2, y = foot.y;
  softShape(cv, roundRect({x - 1, y - 1, w + 4, 6}, 2), kPlum.alpha(.5), 3);
  fabric(cv, polygon({{x + 4, y - 9}, {x + w - 2, y - 9}, {x + w, y}, {x, y}}), kCream, .8);
  fabric(cv, roundRect({x, y - .4, w, 4}, 1.5), darken(kCream, .1), 1);
  cv.fill(roundRect({x + w * .62, y - .4, w * .08, 4}), kBorderTile);
  cv.fill(polygon({{x + w * .62 + 2, y - 9}, {x + w * .7 + 2, y - 9}, {x + w * .7, y}, {x + w * .62, y}}),
          kBorderTile.alpha(.85));
  cv.stroke(segment(x + 4, y - 8.6, x + w - 2, y - 8.6), kHighlight.alpha(.5), .6);
}

// The same board swung open on its right hinge: where it hung, a zinc-lined cold box seen from a little above
// (its top, sides and floor running in to a seamed back), a wire rack across it on which the ice lies; past
// the hinge the board itself, edge on, its walnut frame and the zinc on its back.
void panelOpen(Canvas& cv) {
  const Rect frame{90, 68, 300, 192};
  const Rect mouth = frame.inset(10);
  // The case's own edge round the mouth: the wall's walnut surround the board closed on.
  iceCaseTrim(cv, frame);
  shade(cv, roundRect(frame, 10), darken(kWalnut, .1), {.bevel = 2});
  wood(cv, roundRect(frame.inset(3), 8), frame, kWalnut, Grain::Across, 1.2);
  for (double x : {frame.x + 7, frame.right() - 7})
    for (double y : {frame.y + 7, frame.bottom() - 7}) stud(cv, x, y, 2.4);
  boxInside(cv, mouth, 24, 18, 204, {241, 203}, Lining::Zinc);
  // A dark felt pad on the rack under a lit patch, so the small pale block of ice on it is seen at once.
  lightPool(cv, 241, 196, 80, 36, kLamplight, .4);
  castShadow(cv, 0, 1.5, 2, .5, [&] {
    fabric(cv, polygon({{216, 195}, {266, 195}, {270, 205}, {212, 205}}), Color::hex(0x2a3e48), .8);
  });
  cv.stroke(segment(216, 195.4, 266, 195.4), kHighlight.alpha(.35), .6);
  // Past the hinge, the board stands open towards the viewer, edge on: its frame's thickness, then its back, walnut
  // framed round the same zinc as its front. It keeps below the back button.
  for (double y : {96.0, 228.0}) {
    brass(cv, roundRect({385, y, 10, 20}, 2), 1);
    cv.fill(roundRect({389, y, 2, 20}), darken(kBrass, .4).alpha(.7));
  }
  castShadow(cv, 4, 4, 8, .5, [&] {
    wood(cv, polygon({{392, 70}, {398, 68}, {398, 270}, {392, 260}}), {392, 66, 6, 206}, darken(kWalnut, .2),
         Grain::Along, .8);
    wood(cv, polygon({{398, 68}, {418, 62}, {418, 280}, {398, 270}}), {398, 60, 20, 220}, kWalnut, Grain::Along, 1.4);
  });
  metal(cv, polygon({{402, 80}, {414, 77}, {414, 264}, {402, 258}}), Color::hex(0x7e8c90), -.8);
  innerShadow(cv, polygon({{402, 80}, {414, 77}, {414, 264}, {402, 258}}), 2, 3, .5);
  // The door's rubber seal round its zinc, a little rime caught in it, and the latch's tongue on its free edge.
  cv.stroke(polygon({{403.5, 82}, {412.5, 79.5}, {412.5, 261.5}, {403.5, 256.5}}), Color::hex(0x2a2628, .85), 1.6);
  softShape(cv, polygon({{404, 232}, {412, 234}, {412, 260}, {404, 255}}), Color::hex(0xeef6fa, .35), 2);
  cv.fill(polygon({{398, 68}, {418, 62}, {418, 280}, {398, 270}}),
          Paint::linear({398, 0}, {418, 0}, {{0, kPlum.alpha(.25)}, {.4, kPlum.alpha(0)}, {1, kHighlight.alpha(.1)}}));
  castShadow(cv, 1, 1.5, 1.5, .45, [&] { metal(cv, roundRect({392.5, 160, 5, 14}, 1.5), kChrome, .6); });
  develop(cv, {.vignette = 0, .grain = .5});
}

// A button pushed home: its lit dome sunk into a dark well, so that it stands lower in its collar than the dark
// ones. The same picture serves all six, whose draw points lie up to 5 units either side of the collar's middle, so
// it paints inside the collar's step only.
void pressedButton(Canvas& cv) {
  pressedDome(cv, {43, 40});
  develop(cv, {.vignette = 0, .grain = .3});
}

// A drawer button: a cream enamel plaque in a chrome rim showing its tool, in its 40 x 28 box.
void drawerButtonFace(Canvas& cv, int tool) {
  metal(cv, roundRect({0, 0, 40, 28}, 4), kChrome, 1.4);
  shade(cv, roundRect({3, 3, 34, 22}, 3), kCream, {.bevel = 1, .gloss = .4});
  // The tool as large as the plaque takes, each centred on it by its own extent.
  const double dy[3] = {15.5, 14, 8.6};
  cv.at(20, dy[tool], tool == 1 ? 90 : 0, .75, [&] { barberTool(cv, tool, Color::hex(0x2e2a30)); });
}

// The chest whole and near: a moulded top, a brass-framed strip of three button wells, one deep drawer with a
// fielded panel and a brass cup pull, on a plinth.
constexpr Rect kChestNear = kChestNearBox;
constexpr Rect kDrawerFront{118, 150, 276, 132};

void drawerFront(Canvas& cv) {
  const Rect f = kDrawerFront;
  shade(cv, roundRect(f.inset(-3), 4), darken(kWalnut, .3), {.bevel = -1.6});
  wood(cv, roundRect(f, 4), f, lighten(kWalnut, .1), Grain::Across, 3);
  // A fielded panel: a sunk moulding round it, then the raised field with its chamfers catching the light at the
  // top and left and falling into shade at the bottom and right.
  const Rect field = f.inset(14);
  shade(cv, roundRect(field.inset(-4), 4), darken(kWalnut, .3), {.bevel = -1.4});
  const Rect raised = field.inset(6);
  cv.fill(polygon({{field.x, field.y}, {field.right(), field.y}, {raised.right(), raised.y}, {raised.x, raised.y}}),
          lighten(kWalnut, .34));
  cv.fill(polygon({{field.x, field.y}, {raised.x, raised.y}, {raised.x, raised.bottom()}, {field.x, field.bottom()}}),
          lighten(kWalnut, .2));
  cv.fill(polygon({{field.right(), field.y},
                   {field.right(), field.bottom()},
                   {raised.right(), raised.bottom()},
                   {raised.right(), raised.y}}),
          darken(kWalnut, .18));
  cv.fill(polygon({{field.x, field.bottom()},
                   {raised.x, raised.bottom()},
                   {raised.right(), raised.bottom()},
                   {field.right(), field.bottom()}}),
          darken(kWalnut, .3));
  wood(cv, roundRect(raised, 2), raised, lighten(kWalnut, .16), Grain::Across, 1.2);
  // Figure in the walnut: long wavering streaks across the field.
  Rng& rng = cv.rng();
  for (double y = raised.y + 5; y < raised.bottom() - 3; y += rng.uniform(5, 9)) {
    const double bend = rng.uniform(-3, 3);
    cv.stroke(svgPath("M" + std::to_string(raised.x + 4) + " " + std::to_string(y) + " C" +
                      std::to_string(raised.x + raised.w * .35) + " " + std::to_string(y + bend) + " " +
                      std::to_string(raised.x + raised.w * .65) + " " + std::to_string(y - bend) + " " +
                      std::to_string(raised.right() - 4) + " " + std::to_string(y + bend * .5)),
              darken(kWalnut, .35).alpha(rng.uniform(.15, .35)), rng.uniform(.5, 1.1));
  }
  // Wear: the polish rubbed pale round the pull and along the bottom rail, a nick in the top edge.
  softShape(cv, ellipse(256, 208, 46, 20), lighten(kWalnut, .4).alpha(.25), 10);
  cv.stroke(svgPath("M150 276 C180 272 200 278 232 274"), kHighlight.alpha(.18), 1.2);
  cv.fill(svgPath("M318 150 l6 0 l-2 3 l-3 0Z"), darken(kWalnut, .5));
  castShadow(cv, 1, 2, 2, .45, [&] {
    brass(cv, roundRect({236, 196, 40, 6}, 3), 1);
    brass(cv, svgPath("M230 202 L282 202 C280 216 270 222 256 222 C242 222 232 216 230 202Z"), 1.4);
  });
  for (double x : {228.0, 284.0}) stud(cv, x, 199, 1.8);
}

}  // namespace

void chestNear(Canvas& cv, bool withPlaques) {
  const Rect c = kChestNear;
  contactShadow(cv, c.centerX(), c.bottom(), c.w / 2 + 8, 6);
  castShadow(cv, 4, 8, 10, .5, [&] {
    wood(cv, roundRect({c.x + 6, c.y + 10, c.w - 12, c.h - 10}, 6), c, lighten(kWalnut, .08), Grain::Across, 3);
    wood(cv, roundRect({c.x, c.y, c.w, 14}, 5), {c.x, c.y, c.w, 14}, darken(kWalnut, .08), Grain::Across, 2.4);
    wood(cv, roundRect({c.x + 2, c.bottom() - 12, c.w - 4, 12}, 3), {c.x, c.bottom() - 12, c.w, 12},
         darken(kWalnut, .12), Grain::Across, 2);
  });
  cv.stroke(segment(c.x + 4, c.y + 1.4, c.right() - 4, c.y + 1.4), kHighlight.alpha(.45), 1.2);  // the top's lit edge
  // The button strip: a brass frame sunk into the chest's top rail, one dark well a button.
  shade(cv, roundRect({126, 90, 272, 48}, 6), darken(kWalnut, .25), {.bevel = -2.4});
  cv.stroke(roundRect({126, 90, 272, 48}, 6), kBrass, 2.4);
  for (double x : {132.0, 392.0})
    for (double y : {96.0, 132.0}) stud(cv, x, y, 2.2);
  for (const room::Point& at : kDrawerButtonAt) {
    shade(cv, roundRect({at.x - 4, at.y - 4, 48, 36}, 5), Color::hex(0x2a1c1c), {.bevel = -3});
    // From across the shop the plaques' enamel shows, their small tools lost in the wells' shade: no setting reads.
    if (withPlaques)
      cv.at(at.x, at.y, 0, 1, [&] {
        metal(cv, roundRect({0, 0, 40, 28}, 4), kChrome, 1.4);
        shade(cv, roundRect({3, 3, 34, 22}, 3), darken(kCream, .12), {.bevel = 1, .gloss = .4});
        cv.fill(roundRect({3, 3, 34, 22}, 3),
                Paint::vertical({3, 3, 34, 22}, {{0, kPlum.alpha(.45)}, {.6, kPlum.alpha(.15)}, {1, kPlum.alpha(.05)}}));
      });
  }
  drawerFront(cv);
}

namespace {

void drawerCloseUp(Canvas& cv) {
  nearFace(cv, 2, {390, 200}, 3);
  chestNear(cv, false);
  lightPool(cv, 256, 140, 200, 110, kLamplight, .38);
}

// The drawer pulled out towards the viewer and seen from a little above: the dark mouth it came out of, its walnut
// sides with their top edges catching the light, the inner faces of its back and sides in shade, a felt floor
// running in, darkest at the back, a chamois pad the coin lies on (its shadow is the coin's own, so it leaves with it),
// and its front board lowered, its top edge showing its thickness; no part of it is wider than the chest. The three
// buttons show as the rack set them, so the solved lock shows solved.
void drawerOpen(Canvas& cv) {
  for (int i = 0; i < 3; ++i) {
    const room::Point at = kDrawerButtonAt[i];
    cv.at(at.x, at.y, 0, 1, [&] { drawerButtonFace(cv, kDrawerLock.code[i]); });
  }
  const Rect f = kDrawerFront;
  shade(cv, roundRect(f.inset(-3), 4), Color::hex(0x1e1212), {.bevel = -3});
  innerShadow(cv, roundRect(f.inset(-3), 4), 6, 10, .8);
  // Corners: the drawer's top edges (back then front) and its floor's.
  const Point tl{132, 158}, tr{380, 158}, fl{108, 248}, fr{404, 248};
  const Point bl{146, 178}, br{366, 178}, ffl{124, 248}, ffr{388, 248};
  const Color side = darken(kWalnut, .15);
  castShadow(cv, 0, 4, 6, .5, [&] {
    // The outer box: sides and back as one walnut shell.
    wood(cv, polygon({{tl.x - 5, tl.y - 3}, {tr.x + 5, tr.y - 3}, {fr.x + 6, fr.y}, {fl.x - 6, fl.y}}),
         {fl.x - 6, tl.y - 3, fr.x - fl.x + 12, fl.y - tl.y + 3}, side, Grain::Along, 1.2);
  });
  // The inner faces: the back in deep shade, the left side lit by the lamp, the right side darker.
  wood(cv, polygon({tl, tr, br, bl}), {tl.x, tl.y, tr.x - tl.x, bl.y - tl.y}, darken(kWalnut, .55), Grain::Across, .6);
  wood(cv, polygon({tl, bl, ffl, fl}), {fl.x, tl.y, bl.x - fl.x, fl.y - tl.y}, darken(kWalnut, .25), Grain::Along, .6);
  wood(cv, polygon({tr, fr, ffr, br}), {br.x, tr.y, fr.x - br.x, fr.y - tr.y}, darken(kWalnut, .5), Grain::Along, .6);
  // The felt floor, shaded from the back (under the chest) towards the light at the front.
  const Shape floor = polygon({bl, br, ffr, ffl});
  fabric(cv, floor, Color::hex(0x2f5a52), -1.5);
  cv.fill(floor, Paint::vertical({bl.x, bl.y, br.x - bl.x, ffl.y - bl.y},
                                 {{0, kPlum.alpha(.6)}, {.35, kPlum.alpha(.2)}, {1, kPlum.alpha(0)}}));
  cv.stroke(segment(bl.x, bl.y, br.x, br.y), kPlum.alpha(.7), 1.4);
  // The coin's bed: a pale chamois pad in a soft lit patch, and the coin's contact shadow where it lies.
  lightPool(cv, 250, 200, 70, 34, kLamplight, .35);
  softShape(cv, roundRect({214, 196, 76, 20}, 4), kPlum.alpha(.45), 3);
  fabric(cv, polygon({{219, 190}, {282, 190}, {287, 212}, {214, 212}}), Color::hex(0xe8cc8c), 1);
  cv.stroke(polygon({{221, 192}, {280, 192}, {284, 210}, {217, 210}}), darken(Color::hex(0xe8cc8c), .25).alpha(.6), .5);
  // The sides' and back's top edges: the boards' thickness, lit along their upper face.
  const Color edge = lighten(kWalnut, .28);
  wood(cv, polygon({{tl.x - 5, tl.y - 3}, {tr.x + 5, tr.y - 3}, {tr.x, tr.y}, {tl.x, tl.y}}),
       {tl.x, tl.y - 3, tr.x - tl.x, 3}, edge, Grain::Across, .4);
  wood(cv, polygon({{tl.x - 5, tl.y - 3}, {tl.x, tl.y}, {fl.x, fl.y}, {fl.x - 6, fl.y}}),
       {fl.x - 6, tl.y, 48, fl.y - tl.y}, edge, Grain::Along, .4);
  wood(cv, polygon({{tr.x + 5, tr.y - 3}, {fr.x + 6, fr.y}, {fr.x, fr.y}, {tr.x, tr.y}}), {tr.x, tr.y, 48, fr.y - tr.y},
       darken(edge, .1), Grain::Along, .4);
  // The front board lowered: its top edge seen from above, then its fielded face and pull.
  wood(cv, roundRect({f.x - 16, 246, f.w + 32, 10}, 2), {f.x - 16, 246, f.w + 32, 10}, lighten(kWalnut, .3),
       Grain::Across, 1);
  cv.stroke(segment(f.x - 14, 246.6, f.right() + 14, 246.6), kHighlight.alpha(.45), .8);
  wood(cv, roundRect({f.x - 16, 255, f.w + 32, 58}, 4), {f.x - 16, 255, f.w + 32, 58}, lighten(kWalnut, .12),
       Grain::Across, 3);
  shade(cv, roundRect({f.x, 263, f.w, 42}, 4), darken(kWalnut, .2), {.bevel = -1.4});
  wood(cv, roundRect({f.x + 5, 267, f.w - 10, 34}, 3), {f.x + 5, 267, f.w - 10, 34}, lighten(kWalnut, .2),
       Grain::Across, 1.4);
  castShadow(cv, 1, 2, 2, .45,
             [&] { brass(cv, svgPath("M230 272 L282 272 C280 286 270 292 256 292 C242 292 232 286 230 272Z"), 1.4); });
  develop(cv, {.vignette = 0, .grain = .5});
}

void drawerButton(Canvas& cv, int tool) {
  drawerButtonFace(cv, tool);
  develop(cv, {.vignette = 0, .grain = .3});
}

void cabinetCloseUp(Canvas& cv) {
  nearFace(cv, 3, {178, 182}, 2.6);
  // The counter it stands on, as wall 3 shows it, seen as near as the cabinet: the view's ground, its marble top and
  // reeded front running out of the view on both sides (its vase and magazines stand beyond the view's edges).
  const Rect c = kCabinetNearBox;
  const double zoom = c.w / 72;
  cv.place(c.centerX() - (139 + 36 - kCounterOnWall3.x) * zoom, c.bottom() - (218 - kCounterOnWall3.y) * zoom, zoom,
           zoom, [&] { counterDesign(cv, false); });
  contactShadow(cv, c.centerX(), c.bottom() + 2, c.w * .56, 8);
  coinCabinet(cv, c);
  lightPool(cv, c.centerX(), c.y + 80, 130, 70, kLamplight, .25);
}

// Both doors swung open on the cabinet's walnut inside, seen from a little above, and the shelf the mug stands on.
void cabinetOpen(Canvas& cv) {
  const Rect inside{127, 102, 226, 175};
  shade(cv, roundRect(inside.inset(-3), 4), darken(kWalnut, .4), {.bevel = -2});
  boxInside(cv, inside, 18, 16, 225, {243, 224.5}, Lining::Walnut);  // the mug's foot on the shelf
  lightPool(cv, 243, 214, 80, 40, kLamplight, .4);
  foldedTowel(cv, {243, 225.5}, 80);
  // The barber's stock kept here: a tall bottle of bay rum and a squat jar of pomade at the shelf's ends, clear of
  // the mug, and a pile of towels on the cabinet's floor.
  castShadow(cv, 1.5, 2, 3, .45, [&] {
    glass(cv,
          svgPath("M160 221 L160 196 C160 190 164 188 166 184 L166 176 L172 176 L172 184 C174 188 178 190 178 196 "
                  "L178 221Z"),
          Color::hex(0x3f7a4a));
    metal(cv, roundRect({165, 171, 8, 6}, 1.5), kChrome, .5);
    shade(cv, roundRect({311, 207, 22, 15}, 3), Color::hex(0x6a3e22), {.bevel = 1, .gloss = .5});
    metal(cv, roundRect({309, 203, 26, 5}, 2), kChrome, .6);
  });
  cv.fill(roundRect({163, 194, 2.4, 22}, 1.2), kHighlight.alpha(.45));
  softShape(cv, ellipse(196, 271, 40, 4), kPlum.alpha(.5), 3);
  foldedTowel(cv, {196, 270}, 72);
  foldedTowel(cv, {198, 261}, 66);
  for (double s : {-1.0, 1.0})
    cv.mirror(240, [&] {
      if (s < 0) {
        Shape leaf = polygon({{88, 86}, {127, 100}, {127, 279}, {88, 298}});
        wood(cv, leaf, {88, 86, 39, 212}, kWalnut, Grain::Along, 3);
        metal(cv, roundRect({104, 186, 4, 20}, 2), Color::hex(0xb08a4a), .8);
        for (double y : {110.0, 256.0}) brass(cv, roundRect({124, y, 6, 16}, 1.5), .8);  // the hinges
        cv.stroke(leaf, darken(kWalnut, .5).alpha(.6), 1);
      }
    });
  // The leaves show their inner faces, so the lock plate on their fronts is out of sight: each inner stile has only
  // the small brass turn-button that holds the leaf shut from inside, turned flat along the stile.
  const Color oldBrass = Color::hex(0xb08a4a);
  for (double s : {-1.0, 1.0}) {
    auto x = [s](double v) { return s < 0 ? v : 480 - v; };
    castShadow(cv, 1, 1.5, 1.5, .4, [&] {
      metal(cv, ellipse(x(98), 152, 3.2, 4), oldBrass, .8);
      metal(cv, roundRect({x(98) - 1.8, 140, 3.6, 24}, 1.8), oldBrass, .8);
    });
  }
  develop(cv, {.vignette = 0, .grain = .5});
}

// The door seen nearer from where wall 0 shows it, centred and whole from its head below the time plate down to the
// foot of its steps, its keyhole inside the keyhole's spot; the shop's face runs on flat past it, as every close-up
// sees it.
void doorCloseUp(Canvas& cv) {
  const Rect door = kDoorOnWallPainted;
  const double holeX = door.x + kDoorKeyholeInDesign.x * door.w / 100;
  const double top = 76, zoom = (306 - top) / (240 - door.y);
  const double holeAt = 240 - (50 - kDoorKeyholeInDesign.x) * door.w / 100 * zoom;  // the door centred on the screen
  static_assert(kDoorKeyholeInDesign.x < 50);
  cv.at(holeAt - holeX * zoom, top - door.y * zoom, 0, zoom, [&] {
    beyondTheWalls(cv);
    doorSteps(cv, door);
    shopDoor(cv, door);
    barberPole(cv, kPoleOnWall);
    shopBell(cv, kBellOnWall);
    wallLight(cv, 0);
  });
  lightPool(cv, holeAt, 170, 110, 120, kLamplight, .3);
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  const Finishing seen{.develop = {.vignette = .45}};
  std::vector<Picture> out;
  out.push_back(closeUp(kPictures, kLightBg, lightCloseUp, seen, {{"coin", kCoinInLight}}));
  out.push_back(closeUp(kPictures, kMirrorBg, mirrorCloseUp, seen, {{"etching", kMirrorEtching}}));
  std::vector<Hotspot> buttons;
  for (const room::Rect& b : kPanelLock.wheels) buttons.push_back({"button", b});
  out.push_back(closeUp(kPictures, kWallBg, panelCloseUp, seen, buttons));
  out.push_back(closeUp(kPictures, kWallOpen, panelOpen, {{"ice", kIceInPanel}}));
  out.push_back({fileOf(kPictures, kWallPressed), 172, 160, pressedButton});
  out.push_back(closeUp(
      kPictures, kDrawerBg, drawerCloseUp, seen,
      {{"button 1", kDrawerLock.wheels[0]}, {"button 2", kDrawerLock.wheels[1]}, {"button 3", kDrawerLock.wheels[2]}}));
  out.push_back(closeUp(kPictures, kDrawerOpen, drawerOpen, {{"coin", kCoin2InDrawer}}));
  for (int v = 0; v < 3; ++v)
    out.push_back({fileOf(kPictures, kDrawerButton + v), 80, 56, [v](Canvas& cv) { drawerButton(cv, v); }});
  out.push_back(
      closeUp(kPictures, kCabinetBg, cabinetCloseUp, seen, {{"round slot", kRoundSlot}, {"square slot", kSquareSlot}}));
  out.push_back(closeUp(kPictures, kCabinetOpen, cabinetOpen, {{"mug", kCupInCabinet}}));
  out.push_back(closeUp(kPictures, kDoorBg, doorCloseUp, seen, {{"keyhole", kDoorKeyhole}}));
  return out;
}

}  // namespace art::room14
