// Fades, the bottom bar and the corner badges.
#include <cmath>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/symbols.h"
#include "props/ui.h"
#include "screens/shared/shared_pictures.h"

namespace art {
namespace {

using namespace palette;

// The fade picture: the one picture that must be truly black.
void paintBlack(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, 320}), Color{0, 0, 0, 1});
}

// Drawn full screen at (0, 0): only a slim translucent strip along the bottom, because hotspots reach the edge.
void paintBottomBar(Canvas& cv) {
  Rect strip{0, 306, 480, 14};
  cv.fill(roundRect(strip),
          Paint::vertical(strip, {{0, kPlum.alpha(0)}, {.45, kPlum.alpha(.42)}, {1, kPlum.alpha(.55)}}));
  cv.fill(roundRect({0, 309.5, 480, .6}),
          Paint::linear({0, 0}, {480, 0}, {{0, kBrass.alpha(0)}, {.5, kBrass.alpha(.45)}, {1, kBrass.alpha(0)}}));
}

// A corner badge (36 x 36 units, drawn at (10, 278) or (435, 278)): a small round button that says what it does
// by its glyph alone, the same in every language. The recommendation badges open more games: a puzzle piece; the
// share badge sends the game on: an arrow rising out of a tray. Both keep to a 13-unit disc, as small as a button
// over a room's corner can be.
void paintBadge(Canvas& cv, bool share) {
  constexpr Point c{18, 18};
  roundButton(cv, c, 13, darken(ui::kFace, .1));
  Shape glyph = share
                    ? svgPath(
                          "M11 19 L11 25 L25 25 L25 19 L23 19 L23 23 L13 23 L13 19Z "
                          "M17 21 L19 21 L19 14 L22 14 L18 9 L14 14 L17 14Z")
                    : svgPath(
                          "M11 14 L15 14 C14 11 15 9.5 17.5 9.5 C20 9.5 21 11 20 14 L24 14 L24 18 C27 17 28.5 18 28.5 "
                          "20 C28.5 22 27 23 24 22 L24 26 L11 26 L11 22 C14 23 15 21.5 15 20 C15 18.5 14 17 11 18Z");
  cv.at(0, .6, 0, 1, [&] { softShape(cv, glyph, kPlum.alpha(.6), .8); });
  shade(cv, glyph, ui::kText, {.bevel = .6});
}

}  // namespace

std::vector<Picture> overlayPictures() {
  return {
      {"images/blackscreen@2x.jpg", 960, 640, paintBlack},
      {"images/black_bar@2x.png",
       960,
       640,
       paintBottomBar,
       {{"left badge", spanRect(0, 60, 260, 320)}, {"right badge", spanRect(420, 480, 260, 320)}}},
      {"images/recommend_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, false); }},
      {"images/recommend2_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, true); }},
      {"images/recommend3_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, false); }},
      {"images/recommend4_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, false); }},
  };
}

}  // namespace art
