// The room's carried things in 180 x 180 boxes: the book (shut and open), the cord, the torch, the frosted glass, the
// hook (bare and with the cord tied on), the key and the three pieces of the painted panel.
#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "rooms/room17/room17.h"

namespace art::room17 {

using namespace level17;
using namespace palette;

namespace {

constexpr Color kCloth = Color::hex(0x2f5a8a);
constexpr Color kRope = Color::hex(0xd8b878);
constexpr Color kPages = Color::hex(0xf4e8cc);

void book(Canvas& cv) {
  castShadow(cv, 4, 5, 4, .45, [&] {
    cv.at(90, 92, -8, 1, [&] {
      shade(cv, roundRect({-62, -44, 124, 88}, 4), darken(kPages, .08), {.bevel = 1});  // the page edges
      shade(cv, roundRect({-66, -50, 128, 92}, 5), kCloth, {.bevel = 2, .gloss = .3}, [&] {
        cv.fill(roundRect({-66, -50, 16, 92}), darken(kCloth, .25));  // the spine
        for (double y : {-36.0, 26.0}) cv.fill(roundRect({-64, y, 12, 3}), kGold);
        cv.stroke(roundRect({-40, -36, 88, 64}, 3), kGold.alpha(.8), 1.4);
      });
    });
  });
}

// Open on its spread, a hollow cut in the left page's leaves where the piece lies.
void openBook(Canvas& cv) {
  castShadow(cv, 4, 5, 4, .45, [&] {
    shade(cv, svgPath("M10 40 L88 34 L92 150 L12 154Z"), kPages, {.bevel = 1.2});
    shade(cv, svgPath("M92 34 L170 40 L168 154 L92 150Z"), kPages, {.bevel = 1.2});
  });
  cv.stroke(segment(92, 34, 92, 150), darken(kPages, .35), 1.4);
  for (double y = 60; y < 146; y += 8) cv.stroke(segment(106, y, 158, y + 1), darken(kPages, .3).alpha(.5), .8);
  const Rect hollow{38, 51, 44, 44};
  cv.fill(roundRect(hollow, 3), darken(kPages, .45));
  innerShadow(cv, roundRect(hollow, 3), 3, 4, .7);
  cv.stroke(roundRect(hollow, 3), darken(kPages, .2), 1);
}

void coil(Canvas& cv, double cx, double cy, double r) {
  for (int i = 0; i < 4; ++i) {
    const double k = r - i * 9;
    tube(cv, ellipse(cx, cy + i * 2, k, k * .55), darken(kRope, i * .04), 7);
  }
}

void cord(Canvas& cv) {
  castShadow(cv, 3, 4, 3, .4, [&] {
    coil(cv, 90, 96, 58);
    tube(cv, svgPath("M140 104 C156 120 150 146 128 150"), kRope, 7);
  });
}

// A red hand torch, switched on: a ribbed grip, a slide switch, a brass-ringed head turned a little towards us and
// its warm beam fanning out ahead. The card is shaded round the beam, or a pale beam is lost on it.
void torch(Canvas& cv) {
  cv.at(70, 112, -28, 1, [&] {
    softShape(cv, ellipse(78, 0, 44, 44), kPlum.alpha(.4), 12);
    const Shape beam = polygon({{40, -16}, {104, -40}, {112, 0}, {104, 40}, {40, 16}});
    cv.fill(beam, Paint::linear({40, 0}, {110, 0}, {{0, Color::hex(0xffefb8, .95)}, {1, Color::hex(0xffe8a0, .05)}}));
    softShape(cv, polygon({{40, -10}, {96, -20}, {96, 20}, {40, 10}}), Color::hex(0xfffbe8, .6), 5);
    glow(cv, beam);
  });
  castShadow(cv, 3, 4, 3, .45, [&] {
    cv.at(70, 112, -28, 1, [&] {
      const Color red = Color::hex(0xc0443a);
      tube(cv, ellipse(-58, 0, 6, 4), kIron, 2);  // the lanyard loop at the tail
      shade(cv, roundRect({-56, -12, 64, 24}, 6), red, {.bevel = 2, .gloss = .5}, [&] {
        for (double x = -46; x < -12; x += 6) cv.fill(roundRect({x, -12, 2.4, 24}), darken(red, .3));
      });
      shade(cv, svgPath("M6 -12 L30 -22 L38 -22 L38 22 L30 22 L6 12Z"), red, {.bevel = 1.6, .gloss = .5});
      shade(cv, roundRect({-6, -16, 12, 6}, 3), Color::hex(0x3a3a44), {.bevel = .6});  // the switch, pushed on
      knurledRing(cv, 38, 0, 13, 23, 6);
      const Shape lens = ellipse(38, 0, 9.6, 17);
      cv.fill(lens, Paint::radial({39, -2}, 17,
                                  {{0, Color::hex(0xfffbe8)}, {.45, Color::hex(0xffe8a8)}, {1, Color::hex(0xe8c070)}}));
      glow(cv, lens);
    });
  });
  cv.at(70, 112, -28, 1, [&] { softShape(cv, ellipse(40, 0, 9, 17), Color::hex(0xfff4c8, .55), 5); });
}

// Where the lit glass shows its symbol k, in the picture's own units: the middle of the button picture the game
// draws there at half size.
constexpr double kHalfSymbol = kButtonSize * kGlassSymbolScale / 2;
constexpr Point glassSymbolCentre(int k) {
  return {kGlassSymbolAt[k].x + kHalfSymbol - room::kPanelAt.x, kGlassSymbolAt[k].y + kHalfSymbol - room::kPanelAt.y};
}

// A small pane of frosted glass in a dark wooden frame, milky and pale, that lets light through but shows nothing
// behind it. At its middle the frost thickens into a smoky patch where two marks are etched, only two dim blurs
// (one long, one round) that want a light behind them: lit, the game draws the two symbols there.
void frostedGlass(Canvas& cv) {
  const Point c{(glassSymbolCentre(0).x + glassSymbolCentre(1).x) / 2,
                (glassSymbolCentre(0).y + glassSymbolCentre(1).y) / 2};
  const Rect outer{c.x - 42, c.y - 46, 84, 92};
  const Rect inner{c.x - 35, c.y - 39, 70, 78};
  const Shape pane = roundRect(inner, 1.5);
  castShadow(cv, 4, 5, 4, .45, [&] {
    wood(cv, roundRect(outer, 4), outer, Color::hex(0x6a4a30), Grain::Along, 2);
    cv.fill(pane, Paint::linear({0, inner.y}, {0, inner.y + inner.h},
                                {{0, Color::hex(0xe6efee, .9)}, {.55, Color::hex(0xd4e2e2, .88)}, {1, Color::hex(0xbccdd0, .9)}}));
  });
  cv.clip(pane, [&] {
    // The frost: a fine milky grain, brighter flecks and a few greyer ones.
    Rng& rng = cv.rng();
    for (int i = 0; i < 450; ++i) {
      const Point q{rng.uniform(inner.x, inner.x + inner.w), rng.uniform(inner.y, inner.y + inner.h)};
      const bool bright = rng.uniform(0, 1) < .7;
      cv.fill(ellipse(q.x, q.y, rng.uniform(.4, 1.1)),
              bright ? Color::hex(0xffffff, rng.uniform(.25, .6)) : Color::hex(0x8a9aa4, rng.uniform(.08, .2)));
    }
    // The green of the glass where it is thick, at its edges.
    cv.stroke(pane, Color::hex(0x8fbab4, .55), 5);
    // The smoky oval the marks are etched in, its edge soft in the frost.
    softShape(cv, ellipse(c.x, c.y + .5, 16, 11.5), Color::hex(0x3e5666, .95), 3);
    // The marks, ghosts of themselves: a long blur at the left, a round one at the right, nothing of their shapes.
    const Point f = glassSymbolCentre(0), st = glassSymbolCentre(1);
    softShape(cv, ellipse(f.x, f.y, 4.6, 2.6), kCream.alpha(.45), 2.2);
    softShape(cv, ellipse(st.x, st.y, 3.8), kCream.alpha(.45), 2.2);
    // Two sheens across the upper left, as on any pane.
    cv.fill(polygon({{inner.x, inner.y + 22}, {inner.x + 22, inner.y}, {inner.x + 34, inner.y}, {inner.x, inner.y + 34}}),
            Color::hex(0xffffff, .45));
    cv.fill(polygon({{inner.x, inner.y + 42}, {inner.x + 42, inner.y}, {inner.x + 46, inner.y}, {inner.x, inner.y + 46}}),
            Color::hex(0xffffff, .3));
  });
  innerShadow(cv, pane, 2, 3, .45);
  // The light along the pane's cut edge, top and left.
  cv.stroke(segment(inner.x + 1, inner.y + 1, inner.x + inner.w - 2, inner.y + 1), Color::hex(0xffffff, .8), 1);
  cv.stroke(segment(inner.x + 1, inner.y + 1, inner.x + 1, inner.y + inner.h - 2), Color::hex(0xffffff, .6), 1);
  cv.stroke(pane, darken(Color::hex(0x6a4a30), .35), 1);
}

// A boat hook's iron head: a ring at its top, a curved point below.
void hookHead(Canvas& cv) {
  tube(cv, svgPath("M96 44 L96 110 C96 146 52 150 50 116 L58 108"), kIron, 11);
  tube(cv, svgPath("M96 44 L96 110 C96 146 52 150 50 116 L58 108"), lighten(kIron, .35), 4);
  cv.stroke(ellipse(96, 32, 13), kIron, 6);
}

// The bare hook lies on its side, its point turned up, low in its canvas: the wall shows it on the tiles before the
// dresser, its shadow under it on the floor.
void hook(Canvas& cv) {
  contactShadow(cv, 84, 158, 62, 6);
  softShape(cv, ellipse(80, 156, 50, 6), kPlum.alpha(.5), 3);  // where the iron touches the tiles
  castShadow(cv, 2, 5, 3, .45, [&] { cv.at(84, 124, 78, 1, [&] { cv.at(-78, -84, 0, 1, [&] { hookHead(cv); }); }); });
}

void hookWithCord(Canvas& cv) {
  castShadow(cv, 3, 4, 3, .45, [&] {
    hookHead(cv);
    tube(cv, svgPath("M96 32 C120 20 150 30 146 60 C142 90 160 110 150 150"), kRope, 6);
    for (double y : {24.0, 30.0}) tube(cv, ellipse(96, y, 10, 3), kRope, 3);  // the knot round the ring
    coil(cv, 140, 150, 24);
  });
}

// A piece of the panel: the painting in the close-up's units, cut to its gap's shape, carried so that its canvas
// lands where the game draws it.
Picture piecePicture(int id, room::Point at, Shape (*shape)()) {
  return item(
      kPictures, id,
      [at, shape](Canvas& cv) {
        cv.at(-at.x, -at.y, 0, 1, [&] {
          castShadow(cv, 2, 3, 3, .4, [&] { cv.fill(shape(), kCream); });
          cv.clip(shape(), [&] { harbourPainting(cv); });
          cv.stroke(shape(), Color::hex(0xe8d4a8), 1.6);
          innerShadow(cv, shape(), -1, 2, .25);
        });
      },
      {.light = [](Canvas& cv) { ambient(cv, lighten(kHarbourTheme.ambient, .3)); },
       .develop = {.vignette = 0, .grain = 0}});
}

}  // namespace

std::vector<Picture> itemPictures() {
  const Finishing light{.light = [](Canvas& cv) { lightPool(cv, 60, 50, 160, 140, kLamplight, .3); },
                        .develop = {.vignette = 0, .grain = 0}};
  return {
      item(kPictures, kBigBook, book, light),
      item(kPictures, kBigCord, cord, light),
      item(kPictures, kBigFlashlight, torch, light),
      item(kPictures, kBigGlass, frostedGlass, light),
      item(kPictures, kBigHook, hook, light),
      item(kPictures, kBigKey, [](Canvas& cv) { key(cv, {22, 24, 136, 136}, KeyStyle::Trefoil); }, light),
      piecePicture(kBigPicLeft, kLeftPieceAt, leftPieceShape),
      piecePicture(kBigPicRight, kRightPieceAt, rightPieceShape),
      piecePicture(kBigPicBottom, kBottomPieceAt, bottomPieceShape),
      item(kPictures, kBigBook2, openBook, light),
      item(kPictures, kBigHook2, hookWithCord, light),
  };
}

}  // namespace art::room17
