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
  // A soft shade that deepens towards the screen's foot, so that the badges stand on something without a hard
  // band or rule cutting across the floor above them.
  Rect strip{0, 296, 480, 24};
  cv.fill(roundRect(strip),
          Paint::vertical(strip, {{0, kPlum.alpha(0)}, {.6, kPlum.alpha(.16)}, {1, kPlum.alpha(.3)}}));
}

// A corner badge (36 x 36 units, drawn at (10, 278) or (435, 278)): a small round button that says what it does
// by its glyph alone, the same in every language, on a 13-unit disc, as small as a button over a room's corner can
// be. The left badge opens a wall of more games: four little game tiles; the right one shows another game's film:
// a play mark on a screen. The share badge sends the game on: an arrow rising out of a tray. The spare picture keeps
// the old puzzle piece.
enum class Badge { MoreGames, Film, Share, Puzzle };

void paintBadge(Canvas& cv, Badge badge) {
  constexpr Point c{18, 18};
  roundButton(cv, c, 13, darken(ui::kFace, .1));
  Shape glyph;
  switch (badge) {
    case Badge::MoreGames:
      glyph = roundRect({10.5, 10.5, 6.6, 6.6}, 1.6) + roundRect({18.9, 10.5, 6.6, 6.6}, 1.6) +
              roundRect({10.5, 18.9, 6.6, 6.6}, 1.6) + roundRect({18.9, 18.9, 6.6, 6.6}, 1.6);
      break;
    case Badge::Film:
      glyph = svgPath(
          "M9.5 11.5 L26.5 11.5 Q28 11.5 28 13 L28 23 Q28 24.5 26.5 24.5 L9.5 24.5 Q8 24.5 8 23 L8 13 Q8 11.5 9.5 "
          "11.5Z "
          "M14 26.5 L22 26.5 L22 27.6 L14 27.6Z");
      break;
    case Badge::Share:
      glyph = svgPath(
          "M11 19 L11 25 L25 25 L25 19 L23 19 L23 23 L13 23 L13 19Z "
          "M17 21 L19 21 L19 14 L22 14 L18 9 L14 14 L17 14Z");
      break;
    case Badge::Puzzle:
      glyph = svgPath(
          "M11 14 L15 14 C14 11 15 9.5 17.5 9.5 C20 9.5 21 11 20 14 L24 14 L24 18 C27 17 28.5 18 28.5 "
          "20 C28.5 22 27 23 24 22 L24 26 L11 26 L11 22 C14 23 15 21.5 15 20 C15 18.5 14 17 11 18Z");
      break;
  }
  cv.at(0, .6, 0, 1, [&] { softShape(cv, glyph, kPlum.alpha(.6), .8); });
  shade(cv, glyph, ui::kText, {.bevel = .6});
  // The film's play mark, cut into the screen in the button's own teal.
  if (badge == Badge::Film) shade(cv, svgPath("M15.6 14.2 L15.6 21.8 L22 18Z"), darken(ui::kFace, .15), {.bevel = -.5});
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
      {"images/recommend_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, Badge::MoreGames); }},
      {"images/recommend2_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, Badge::Share); }},
      {"images/recommend3_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, Badge::Puzzle); }},
      {"images/recommend4_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, Badge::Film); }},
  };
}

}  // namespace art
