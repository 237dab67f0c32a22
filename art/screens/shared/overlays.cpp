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

// A corner badge (36 x 36 units, drawn at (10, 278) or (435, 278)): a small wooden medallion with an ornament that
// promises nothing.
void paintBadge(Canvas& cv, int variant) {
  castShadow(cv, 0, 1.5, 1.4, .5, [&] {
    wood(cv, ellipse(18, 18, 16), {2, 2, 32, 32}, lighten(ui::kWood, .1), Grain::Across, 1.6);
    metal(cv, ellipse(18, 18, 12.5) + ellipse(18, 18, 11), kBrass, .6);
  });
  cv.fill(ellipse(18, 18, 11), ui::kDeep.alpha(.55));
  switch (variant) {
    case 0:
      for (int i = 0; i < 8; i++) cv.at(18, 18, i * 45, 1, [&] { cv.fill(leaf(8, 2.6), kBrass.alpha(.85)); });
      cv.fill(ellipse(18, 18, 2), kCream);
      break;
    case 1:
      cv.at(18, 26, 0, 1, [&] { veinedLeaf(cv, 15, 5.5, Color::hex(0x7cae5e)); });
      break;
    case 2:
      flower(cv, 18, 18, 8, kCream.alpha(.9), kBrass);
      break;
    default:
      cv.fill(star(18, 18, 8, 3.2, 8), kBrass.alpha(.85));
      break;
  }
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
      {"images/recommend_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, 0); }},
      {"images/recommend2_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, 1); }},
      {"images/recommend3_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, 2); }},
      {"images/recommend4_g5@2x.png", 72, 72, [](Canvas& cv) { paintBadge(cv, 3); }},
  };
}

}  // namespace art
