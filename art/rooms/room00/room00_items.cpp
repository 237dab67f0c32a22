// Room 0's carried things: the loose tiles (each its print's part, upright), the strips, the notebook and its pages,
// the match and its flame, the matchbox, the card, the magnifier, the lamps of the lock and the prints' tiles.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "rooms/room00/room00.h"

namespace art::room00 {

using namespace level00;

namespace {

// Tile t of print p, upright, filling (0, 0, s, s).
void tile(Canvas& cv, int p, int t, double s) {
  cv.clip(roundRect({0, 0, s, s}), [&] {
    cv.at(0, 0, 0, s / kTileSide,
          [&] { cv.at(-kTilePitch * (t % 3), -kTilePitch * (t / 3), 0, 1, [&] { print(cv, p); }); });
  });
}

// A loose tile: its print part in a thin white border, in a 100 x 100 box.
void looseTile(Canvas& cv, int p) {
  castShadow(cv, 3, 6, 7, .5, [&] { shade(cv, roundRect({8, 8, 84, 84}, 1), Color::hex(0xf8f4ec), {.bevel = .5}); });
  cv.at(12, 12, 0, 1, [&] { tile(cv, p, kHoleTile[p], 76); });
}

// A strip torn from a printed sheet: cream paper with a ragged edge where the two strips meet, a fold across it, and
// rows of print too small to read, set in words of uneven length.
// The left strip is torn along its right side, the right strip along its left.
Shape tornStrip(Rect r, bool left, double jagged = 1) {
  const double tornX = left ? r.right() : r.x;
  std::string torn = "M" + std::to_string(left ? r.x : r.right()) + " " + std::to_string(r.y);
  for (int k = 0; k <= 12; ++k) {
    const double y = r.y + r.h * k / 12, jag = (k % 3 == 0 ? 2.2 : k % 2 ? .6 : 1.5) * jagged * (left ? -1 : 1);
    torn += " L" + std::to_string(tornX + jag) + " " + std::to_string(y);
  }
  torn += " L" + std::to_string(left ? r.x : r.right()) + " " + std::to_string(r.bottom()) + " Z";
  return svgPath(torn);
}

// Drawn small, as in the top bar, the torn edge is cut deeper so that it still shows which side it is on.
void strip(Canvas& cv, Rect r, bool left, double jagged = 1) {
  const Shape sheet = tornStrip(r, left, jagged);
  castShadow(cv, 2, 4, 5, .45, [&] { paper(cv, sheet, Color::hex(0xf4ecd8)); });
  cv.clip(sheet, [&] {
    cv.fill(roundRect(r), Paint::linear({r.x, 0}, {r.right(), 0},
                                        {{0, palette::kPlum.alpha(left ? .05 : .14)},
                                         {1, palette::kPlum.alpha(left ? .14 : .05)}}));
    const double fold = r.y + r.h * .55;
    cv.stroke(segment(r.x, fold, r.right(), fold - 1), palette::kPlum.alpha(.22), .8);
    cv.stroke(segment(r.x, fold + .8, r.right(), fold - .2), palette::kHighlight.alpha(.5), .6);
    Rng& rng = cv.rng();
    for (double y = r.y + 7; y < r.bottom() - 5; y += 4.5)
      for (double x = r.x + 4; x < r.right() - 4;) {
        const double len = std::min(rng.uniform(3, 9), r.right() - 4 - x);
        cv.stroke(segment(x, y, x + len, y), kInk.alpha(.42), .9);
        x += len + 1.8;
      }
  });
}

void notebookCover(Canvas& cv) {
  castShadow(cv, 3, 4, 6, .4, [&] { shade(cv, roundRect({24, 14, 132, 152}, 6), Color::hex(0x6a3a28), {.bevel = 2}); });
  cv.stroke(roundRect({32, 22, 116, 136}, 4), Color::hex(0xc89a58).alpha(.6), 1.2, 3);
  shade(cv, roundRect({132, 14, 8, 152}), Color::hex(0x2a2a30), {.bevel = .6});
  // A camera tooled on the cover.
  shade(cv, roundRect({62, 70, 56, 38}, 6), Color::hex(0xc89a58), {.bevel = -1});
  cv.fill(ellipse(90, 89, 12), Color::hex(0x6a3a28));
  cv.stroke(ellipse(90, 89, 8), Color::hex(0xc89a58), 1.5);
}

void spread(Canvas& cv, bool slots) {
  castShadow(cv, 3, 4, 6, .4, [&] {
    shade(cv, roundRect({6, 20, 168, 140}, 4), Color::hex(0x6a3a28), {.bevel = 1.5});
  });
  for (double x : {10.0, 90.0}) paper(cv, roundRect({x, 24, 80, 132}, 2), Color::hex(0xf4ecd4));
  cv.fill(roundRect({86, 24, 8, 132}),
          Paint::linear({86, 0}, {94, 0},
                        {{0, palette::kPlum.alpha(0)}, {.5, palette::kPlum.alpha(.3)}, {1, palette::kPlum.alpha(0)}}));
  for (double y = 36; y < 150; y += 10) {
    cv.stroke(segment(16, y, 84, y), Color::hex(0x9ab0c8).alpha(.35), .7);
    cv.stroke(segment(96, y, 164, y), Color::hex(0x9ab0c8).alpha(.35), .7);
  }
  if (!slots) return;
  // Page 3: the two strips' places, printed album frames side by side, a ruled double border round a faintly toned
  // ground, and black paper photo corners mounted in two opposite corners of each to hold a strip.
  // Inside each, the outline of the strip it takes is pencilled at the strip's size, torn edge and all, so the
  // two torn edges meet at the middle.
  for (const bool left : {true, false}) {
    const room::Rect& s = left ? kPaper0Slot : kPaper1Slot;
    const Rect r{s.x1 - room::kPanelAt.x, s.y1 - room::kPanelAt.y, s.x2 - s.x1, s.y2 - s.y1};
    cv.fill(roundRect(r.inset(2)), Color::hex(0xe8dcc0));
    innerShadow(cv, roundRect(r.inset(2)), 1, 2, .25);
    cv.stroke(roundRect(r.inset(2)), Color::hex(0x7a5a48).alpha(.8), 1.1);
    const Shape outline = tornStrip(r.inset(4.5), left);
    cv.fill(outline, palette::kPlum.alpha(.06));
    cv.stroke(outline, Color::hex(0x5a4a44).alpha(.75), .9, 2.2);
    for (const auto& [x, y] : {std::pair{r.x + 2, r.y + 2}, {r.right() - 2, r.bottom() - 2}})
      castShadow(cv, .5, 1, 1, .35, [&] {
        shade(cv, polygon({{x, y}, {x + (x < r.centerX() ? 9 : -9), y}, {x, y + (y < r.centerY() ? 9 : -9)}}),
              Color::hex(0x2e2628), {.bevel = .5, .gloss = .3});
      });
  }
}

// The match lying across the panel, head up at the right; its flame stands on the head.
constexpr Point kMatchHead{128, 56};
void match(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .35, [&] {
    tube(cv, segment(48, 136, kMatchHead.x - 4, kMatchHead.y + 4), Color::hex(0xe8c890), 7);
    shade(cv, ellipse(kMatchHead.x, kMatchHead.y, 8, 9), Color::hex(0xb8302a), {.bevel = 1});
  });
}

void flame(Canvas& cv, double h, double lean) {
  const double x = kMatchHead.x, y = kMatchHead.y - 4;
  softShape(cv, ellipse(x, y - h * .4, h * .6, h * .7), Color::hex(0xffc060).alpha(.4), 8);
  const auto petal = [&](double k, Color c) {
    shade(cv,
          svgPath("M" + std::to_string(x - 9 * k) + " " + std::to_string(y) + " Q" + std::to_string(x - 10 * k) + " " +
                  std::to_string(y - h * .5 * k) + " " + std::to_string(x + lean) + " " + std::to_string(y - h * k) +
                  " Q" + std::to_string(x + 10 * k) + " " + std::to_string(y - h * .5 * k) + " " +
                  std::to_string(x + 9 * k) + " " + std::to_string(y) + " Z"),
          c, {.bevel = 0, .outline = false});
  };
  petal(1, Color::hex(0xf08a2a));
  petal(.6, Color::hex(0xffe080));
  glow(cv, ellipse(x, y - h * .4, 8, h * .5));
}

// The matchbox seen from above and a little turned: its sleeve with a striking strip of red-brown grit down each
// long side, the label (a camera and its flash, no words) on the top, the tray pushed out at one end on its matches.
void matchBox(Canvas& cv) {
  cv.at(92, 92, -8, .84, [&] {
    // The tray pushed out at the right, as on the desk, the red heads of the matches lying in it.
    castShadow(cv, 3, 6, 8, .45, [&] {
      wood(cv, roundRect({32, -40, 52, 80}, 3), {32, -40, 52, 80}, Color::hex(0xd8b888), Grain::Along, 1);
    });
    innerShadow(cv, roundRect({32, -36, 48, 72}, 2), 2, 5, .45);
    for (int k = 0; k < 7; ++k) {
      const double y = -28 + k * 9.0;
      tube(cv, segment(34, y, 64, y + .6), Color::hex(0xe8c890), 5);
      shade(cv, ellipse(68, y, 5, 4.2), Color::hex(0xb8302a), {.bevel = .8, .gloss = .3});
    }
    // The sleeve, pushed back along the tray.
    cv.at(-36, 0, 0, 1, [&] {
      castShadow(cv, 4, 7, 9, .5, [&] {
        shade(cv, roundRect({-44, -46, 124, 92}, 4), Color::hex(0x2e4a6a), {.bevel = 1.5, .gloss = .2});
      });
      // The grit strips on both long sides, rough and scuffed where matches were struck.
      for (double y : {-46.0, 34.0}) {
        cv.fill(roundRect({-44, y, 124, 12}, 2), Color::hex(0x6a3a28));
        Rng& rng = cv.rng();
        for (int k = 0; k < 70; ++k)
          cv.fill(ellipse(rng.uniform(-42, 78), rng.uniform(y + 2, y + 10), rng.uniform(.5, 1.2)),
                  (k % 3 ? Color::hex(0x3a2018) : Color::hex(0x9a6a48)).alpha(.7));
        for (double x : {-8.0, 20.0, 46.0})
          cv.stroke(segment(x, y + 3, x + 10, y + 9), Color::hex(0xc8a070).alpha(.5), 1.2);
      }
      paper(cv, roundRect({-30, -28, 96, 56}, 3), Color::hex(0xf0e4c8));
      cv.stroke(roundRect({-26, -24, 88, 48}, 2), Color::hex(0xb84a32).alpha(.7), 1.2);
      shade(cv, roundRect({-16, -12, 44, 28}, 4), Color::hex(0x2a2a30), {.bevel = .8, .gloss = .3});
      metal(cv, roundRect({-12, -16, 14, 5}, 1), palette::kSteel, .5);
      metal(cv, ellipse(6, 2, 9), palette::kSteel, .8);
      cv.fill(ellipse(6, 2, 6), Color::hex(0x4a6a88));
      cv.fill(ellipse(4, 0, 2), palette::kHighlight.alpha(.8));
      shade(cv, polygon({{38, -20}, {48, -20}, {42, -8}, {50, -8}, {34, 12}, {40, -2}, {32, -2}}),
            Color::hex(0xe8b040), {.bevel = .4});
    });
  });
}

void card(Canvas& cv) {
  castShadow(cv, 3, 4, 5, .4, [&] {
    shade(cv, roundRect({20, 46, 140, 90}, 8), kCardBlue, {.bevel = 1.5, .gloss = .4});
  });
  cv.fill(roundRect({20, 62, 140, 14}), Color::hex(0x1a2a3a));
  shade(cv, roundRect({36, 92, 26, 20}, 3), palette::kGold, {.bevel = .6});
  // A keyhole, the card's own sign.
  cv.fill(ellipse(122, 100, 9) + polygon({{116, 104}, {128, 104}, {132, 124}, {112, 124}}), Color::hex(0xf4ecd8));
}

void magnifier(Canvas& cv) {
  castShadow(cv, 3, 4, 5, .4, [&] {
    tube(cv, segment(108, 108, 158, 158), Color::hex(0x5a3a28), 14);
    brass(cv, ellipse(76, 76, 50), 2);
  });
  glass(cv, ellipse(76, 76, 42), Color::hex(0xc8e0e8));
  cv.fill(ellipse(62, 60, 14, 8), palette::kHighlight.alpha(.6));
}

// A lamp in its brass bezel, the bezel's lip heavier below: its top stands 4 units under the picture's top, so the
// top lamp of the lock (drawn 4 units over the top bar's clock) shows its whole bezel below the bar.
void lamp(Canvas& cv, double side, bool lit, Color c) {
  const double r = side / 2;
  metal(cv, ellipse(r, r + 1.5, r - 2.5), palette::kBrass, 1.2);
  const Shape glass = ellipse(r, r + .5, r - 6);
  if (lit) {
    shade(cv, glass, lighten(c, .15), {.bevel = 1, .gloss = .6});
    cv.fill(ellipse(r - r * .22, r - r * .2, r * .26, r * .17), palette::kHighlight.alpha(.8));
    glow(cv, glass);
  } else {
    shade(cv, glass, Color::hex(0x5a5e64), {.bevel = -1});
    cv.stroke(ellipse(r, r + .5, r * .4), Color::hex(0x3a3e44), 1);
  }
}

// The matchbox lying on the desk, seen from above and in front, in a 92 x 60 box: its tray pushed out on the match
// heads.
void matchBoxLying(Canvas& cv) {
  // The window's light from the left lays its shadow out to the right on the desk top.
  softShape(cv, polygon({{10, 44}, {66, 42}, {72, 58}, {8, 58}}), palette::kPlum.alpha(.42), 3);
  contactShadow(cv, 46, 54, 40, 3);
  shade(cv, polygon({{58, 22}, {88, 22}, {84, 42}, {54, 42}}), Color::hex(0xd8b888), {.bevel = .6});
  for (int k = 0; k < 5; ++k)
    shade(cv, ellipse(62 + k * 5.0, 28 + (k % 2) * 6.0, 2.6, 2.2), Color::hex(0xb8302a), {.bevel = .3});
  shade(cv, polygon({{10, 20}, {62, 20}, {56, 44}, {4, 44}}), Color::hex(0x2e4a6a), {.bevel = 1});
  shade(cv, polygon({{4, 44}, {56, 44}, {56, 54}, {4, 54}}), Color::hex(0x6a3a28), {.bevel = .6});
  for (double x = 6; x < 55; x += 3) cv.stroke(segment(x, 46, x + 1.5, 52), Color::hex(0x3a2018), .6);
  shade(cv, roundRect({20, 26, 24, 12}, 2), Color::hex(0xf0e4c8), {.bevel = -.4});
  cv.fill(ellipse(32, 32, 3.5), Color::hex(0x2a2a30));
}

// The notebook lying on the desk in a 100 x 68 box: brown covers, its elastic band and a ribbon hanging off.
void notebookLying(Canvas& cv) {
  softShape(cv, polygon({{10, 52}, {99, 52}, {99, 66}, {8, 66}}), palette::kPlum.alpha(.42), 3);
  contactShadow(cv, 50, 62, 44, 3);
  shade(cv, polygon({{14, 16}, {86, 16}, {96, 54}, {4, 54}}), Color::hex(0x6a3a28), {.bevel = 1.2});
  shade(cv, polygon({{4, 54}, {96, 54}, {96, 60}, {4, 60}}), Color::hex(0xf0e6d0), {.bevel = .4});
  cv.stroke(segment(72, 16, 80, 54), Color::hex(0x2a2a30), 2.4);
  cv.stroke(svgPath("M40 54 Q42 62 38 66"), Color::hex(0xc04030), 2);
  shade(cv, polygon({{34, 28}, {54, 28}, {56, 42}, {32, 42}}), Color::hex(0xc89a58), {.bevel = -.5});
}

}  // namespace

std::vector<Picture> itemPictures() {
  std::vector<Picture> v;
  struct Carried {
    int icon, big;
    std::function<void(Canvas&)> paint;  // into a 100 x 100 box
  };
  const Carried carried[] = {
      {kIconPiece0, kBigPiece0, [](Canvas& cv) { looseTile(cv, 0); }},
      {kIconPiece1, kBigPiece1, [](Canvas& cv) { looseTile(cv, 1); }},
      {kIconPiece2, kBigPiece2, [](Canvas& cv) { looseTile(cv, 2); }},
      {kIconPiece3, kBigPiece3, [](Canvas& cv) { looseTile(cv, 3); }},
      {kIconPaper0, 0,
       [](Canvas& cv) {
         strip(cv, {30, 6, 40, 88}, true, 3.5);
       }},
      {kIconPaper1, 0,
       [](Canvas& cv) {
         strip(cv, {30, 6, 40, 88}, false, 3.5);
       }},
      {kIconNotebook, 0,
       [](Canvas& cv) {
         cv.fit({0, 0, 100, 100}, 180, 180, [&] { notebookCover(cv); });
       }},
      {kIconMatch, 0,
       [](Canvas& cv) {
         cv.fit({0, 0, 100, 100}, 180, 180, [&] { match(cv); });
       }},
      {kIconMatchBox, 0,
       [](Canvas& cv) {
         cv.fit({0, 0, 100, 100}, 180, 180, [&] { matchBox(cv); });
       }},
      {kIconCard, 0,
       [](Canvas& cv) {
         cv.fit({0, 0, 100, 100}, 180, 180, [&] { card(cv); });
       }},
      {kIconMagnifier, 0,
       [](Canvas& cv) {
         cv.fit({0, 0, 100, 100}, 180, 180, [&] { magnifier(cv); });
       }},
  };
  for (const Carried& c : carried) {
    v.push_back(sprite(
        kPictures, c.icon, 30, 30,
        [p = c.paint](Canvas& cv) {
          cv.fit({1, 1, 28, 28}, 100, 100, [&] { p(cv); });
        },
        kSpriteLight));
    if (c.big)
      v.push_back(item(
          kPictures, c.big,
          [p = c.paint](Canvas& cv) {
            cv.fit({18, 22, 144, 144}, 100, 100, [&] { p(cv); });
          },
          kSpriteLight));
  }
  // The strips stand where page 3's slots take them, each in its own 180-unit picture.
  v.push_back(item(
      kPictures, kBigPaper0,
      [](Canvas& cv) {
        strip(cv, {kPaper0Slot.x1 - kPaper0PlacedAt.x, kPaper0Slot.y1 - kPaper0PlacedAt.y, 40, 80}, true);
      },
      kSpriteLight));
  v.push_back(item(
      kPictures, kBigPaper1,
      [](Canvas& cv) {
        strip(cv, {kPaper1Slot.x1 - kPaper1PlacedAt.x, kPaper1Slot.y1 - kPaper1PlacedAt.y, 40, 80}, false);
      },
      kSpriteLight));
  v.push_back(item(kPictures, kBigNotebook, notebookCover, kSpriteLight));
  v.push_back(item(kPictures, kBigMatch, match, kSpriteLight));
  v.push_back(item(kPictures, kBigMatchBox, matchBox, kSpriteLight));
  v.push_back(item(kPictures, kBigCard, card, kSpriteLight));
  v.push_back(item(kPictures, kBigMagnifier, magnifier, kSpriteLight));
  v.push_back(item(
      kPictures, kBigNotebookInside, [](Canvas& cv) { spread(cv, false); }, kSpriteLight));
  v.push_back(item(
      kPictures, kBigNotebookInside2, [](Canvas& cv) { spread(cv, true); }, kSpriteLight));
  // Print 3's tile tucked into page 2 in four paper corners, on its spot.
  v.push_back(item(
      kPictures, kTileOnPage,
      [](Canvas& cv) {
        const Rect r{kTileOnPageSpot.x1 - room::kPanelAt.x + 2, kTileOnPageSpot.y1 - room::kPanelAt.y + 2, 56, 56};
        cv.at(r.x, r.y, 0, 1, [&] { tile(cv, 3, kHoleTile[3], r.w); });
        for (const auto& [x, y, dx, dy] : {std::tuple{r.x, r.y, 1.0, 1.0},
                                           {r.right(), r.y, -1.0, 1.0},
                                           {r.x, r.bottom(), 1.0, -1.0},
                                           {r.right(), r.bottom(), -1.0, -1.0}})
          cv.fill(polygon({{x - dx * 2, y - dy * 2}, {x + dx * 12, y - dy * 2}, {x - dx * 2, y + dy * 12}}),
                  Color::hex(0x2a2a30));
      },
      kSpriteLight));
  const double flames[3][2] = {{30, -3}, {38, 2}, {34, 5}};
  for (int k = 0; k < 3; ++k)
    v.push_back(item(
        kPictures, kFire0 + k, [h = flames[k][0], lean = flames[k][1]](Canvas& cv) { flame(cv, h, lean); },
        kSpriteLight));
  // The warmed page: a scorched patch and, in browned lemon juice, the lock's two rings with its lamps to light drawn
  // filled in and the others as hollow rings.
  v.push_back(sprite(
      kPictures, kLightHint, kLightHintSize.x, kLightHintSize.y,
      [](Canvas& cv) {
        // The stain fades out well inside the sprite, so the page's ruled lines run on under it, and the lamps' rays
        // (131 lock units from the centre at most) end inside the page's edge.
        const double cx = kLightHintSize.x / 2, cy = 40, reach = cx - 4;
        cv.fill(ellipse(cx, cy, reach, reach * 1.05),
                Paint::radial({cx, cy}, reach, {{0, Color::hex(0xc89050).alpha(.32)}, {.7, Color::hex(0xc89050).alpha(.14)},
                                                {1, Color::hex(0xc89050).alpha(0)}}));
        lampRings(cv, cx, cy, (reach - 2) / 131, kLemonInk, true);
      },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kClearP12, 60, 50,
      [](Canvas& cv) {
        // Through the lens: a flame held under an open notebook's last page.
        castShadow(cv, 1, 2, 3, .3, [&] { brass(cv, ellipse(30, 25, 24), 1.5); });
        cv.fill(ellipse(30, 25, 20), Color::hex(0xf4ecd8));
        cv.fill(polygon({{14, 16}, {30, 20}, {46, 16}, {46, 26}, {30, 30}, {14, 26}}), kInk.alpha(.75));
        cv.fill(svgPath("M30 44 Q24 38 30 32 Q36 38 30 44 Z"), Color::hex(0xd86a2a));
      },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kOrangeLight, kBigLight, kBigLight, [](Canvas& cv) { lamp(cv, kBigLight, true, kLampOrange); },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kBlueLight, kSmallLight, kSmallLight, [](Canvas& cv) { lamp(cv, kSmallLight, true, kLampBlue); },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kGreySmall, kSmallLight, kSmallLight, [](Canvas& cv) { lamp(cv, kSmallLight, false, kLampBlue); },
      kSpriteLight));
  v.push_back(sprite(
      kPictures, kGreyBig, kBigLight, kBigLight, [](Canvas& cv) { lamp(cv, kBigLight, false, kLampOrange); },
      kSpriteLight));
  auto lying = [&](int id, room::Point size, std::function<void(Canvas&)> p) {
    v.push_back(sprite(
        kPictures, id, size.x, size.y,
        [size, p](Canvas& cv) {
          // Each thing lies flat and casts its own shadow where it lies, so none is laid under its box.
          cv.fit({1, 1, size.x - 2, size.y - 2}, 100, 100, [&] { p(cv); });
        },
        kSpriteLight));
  };
  lying(kCardInLock, kCardLyingSize, [](Canvas& cv) { cv.fit({0, 0, 100, 100}, 180, 180, [&] { card(cv); }); });
  lying(kMagnifierInFrame, kMagnifierLyingSize, [](Canvas& cv) {
    cv.fit({0, 0, 100, 100}, 180, 180, [&] { magnifier(cv); });
  });
  lying(kPaper0InCabinet, kPaperLyingSize, [](Canvas& cv) {
    cv.at(50, 50, 80, 1, [&] { strip(cv, {-20, -44, 40, 88}, true); });
  });
  lying(kPaper1UnderBed, kPaperLyingSize, [](Canvas& cv) {
    cv.at(50, 50, -76, 1, [&] { strip(cv, {-20, -44, 40, 88}, false); });
  });
  auto onDesk = [&](int id, room::Point size, double w, double h, void (*p)(Canvas&)) {
    v.push_back(sprite(
        kPictures, id, size.x, size.y,
        [=](Canvas& cv) {
          cv.fit({0, 0, size.x, size.y}, w, h, [&] { p(cv); });
        },
        kSpriteLight));
  };
  onDesk(kNotebookOnWall, kNotebookSize, 100, 68, notebookLying);
  onDesk(kMatchBoxOnWall, kMatchBoxSize, 92, 60, matchBoxLying);
  // A loose tile lying flat where it was left: foreshortened as the eye looks down on it, turned, its shadow on what
  // it lies on.
  const auto lyingTile = [&](int id, int p, double turn) {
    lying(id, kLooseTileSize, [=](Canvas& cv) {
      cv.place(50, 54, 1, .78, [&] {
        softShape(cv, roundRect({-40, -36, 86, 86}, 3), palette::kPlum.alpha(.35), 5);
        cv.at(0, 0, turn, .92, [&] { cv.at(-50, -50, 0, 1, [&] { looseTile(cv, p); }); });
      });
    });
  };
  lyingTile(kPiece0InDrawer, 0, 12);
  lyingTile(kPiece1InBed, 1, -8);
  lyingTile(kPiece2OnSofa, 2, 20);
  // The prints' tiles, opaque, each its part of the print.
  for (int p = 0; p < kPrints; ++p)
    for (int t = 0; t < kTilesPerPrint; ++t)
      v.push_back(sprite(
          kPictures, kTile + kTilesPerPrint * p + t, kTileSide, kTileSide,
          [p, t](Canvas& cv) { tile(cv, p, t, kTileSide); }, kSpriteLight));
  return v;
}

}  // namespace art::room00
