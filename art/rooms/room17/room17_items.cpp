// The room's carried things in 180 x 180 boxes: the book (shut and open), the cord, the torch, the frosted glass, the
// hook (bare and with the cord tied on), the key and the three pieces of the painted panel.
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

void torch(Canvas& cv) {
  castShadow(cv, 3, 4, 3, .45, [&] {
    cv.at(90, 90, -30, 1, [&] {
      shade(cv, roundRect({-60, -13, 90, 26}, 8), Color::hex(0xc0443a), {.bevel = 2, .gloss = .5});
      metal(cv, svgPath("M28 -14 L56 -26 L60 -26 L60 26 L56 26 L28 14Z"), kSteel, 1.6);
      glass(cv, ellipse(60, 0, 5, 25), Color::hex(0xfff0c0));
      shade(cv, roundRect({-20, -16, 16, 6}, 3), Color::hex(0x3a3a44), {.bevel = .6});  // the switch
    });
  });
}

// A pane of frosted glass in a brass frame, a sheen where the light will show its symbols.
void frostedGlass(Canvas& cv) {
  const Rect pane{36, 34, 82, 82};
  castShadow(cv, 4, 5, 4, .45, [&] {
    brass(cv, roundRect(pane.inset(-8), 6), 2);
    cv.fill(roundRect(pane, 3), Paint::vertical(pane, {{0, Color::hex(0x4a7a92)}, {1, Color::hex(0x2f5a72)}}));
  });
  cv.clip(roundRect(pane, 3), [&] {
    Rng& rng = cv.rng();
    for (int i = 0; i < 160; ++i)
      cv.fill(ellipse(pane.x + rng.uniform(0, pane.w), pane.y + rng.uniform(0, pane.h), .7),
              kCream.alpha(rng.uniform(.08, .22)));
    cv.fill(polygon({{pane.x, pane.y + 30}, {pane.x + 30, pane.y}, {pane.x + 44, pane.y}, {pane.x, pane.y + 44}}),
            kHighlight.alpha(.35));
  });
  innerShadow(cv, roundRect(pane, 3), 2, 3, .35);
  for (Point p : {Point{pane.x - 4, pane.y - 4}, {pane.right() + 4, pane.y - 4}, {pane.x - 4, pane.bottom() + 4},
                  {pane.right() + 4, pane.bottom() + 4}})
    stud(cv, p.x, p.y, 2.6);
}

// A boat hook's iron head: a ring at its top, a curved point below.
void hookHead(Canvas& cv) {
  tube(cv, svgPath("M96 44 L96 110 C96 146 52 150 50 116 L58 108"), kIron, 11);
  tube(cv, svgPath("M96 44 L96 110 C96 146 52 150 50 116 L58 108"), lighten(kIron, .35), 4);
  cv.stroke(ellipse(96, 32, 13), kIron, 6);
}

void hook(Canvas& cv) {
  castShadow(cv, 3, 4, 3, .45, [&] { hookHead(cv); });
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
