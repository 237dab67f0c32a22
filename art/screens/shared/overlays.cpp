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

// A corner badge (36 x 36 units, drawn at (10, 278) or (435, 278)): a small dark medallion with a plain ring
// ornament that recedes. No point, ray, dot or count on it, so it never reads as a clue of a room.
void paintBadge(Canvas& cv, int variant) {
  constexpr Point c{18, 18};
  Color ring = kBrass.alpha(.55);
  castShadow(cv, 0, 1, 1.2, .4, [&] {
    wood(cv, ellipse(c.x, c.y, 13), {5, 5, 26, 26}, darken(ui::kWood, .12), Grain::Across, 1.2);
    cv.stroke(ellipse(c.x, c.y, 11.2), darken(kBrass, .2).alpha(.7), .9);
  });
  cv.fill(ellipse(c.x, c.y, 10.4), ui::kDeep.alpha(.6));
  // A ring as a polyline round the centre, its radius waving by `wave` `turns` times: a cord or a braid.
  auto cord = [&](double r, double wave, int turns, double phase) {
    std::vector<Point> pts;
    for (int i = 0; i <= 96; i++) {
      double a = i * 2 * M_PI / 96;
      double k = r + wave * std::sin(turns * a + phase);
      pts.push_back({c.x + k * std::cos(a), c.y + k * std::sin(a)});
    }
    return polygon(pts);
  };
  switch (variant) {
    case 0:  // a braided cord: two strands crossing round the ring
      for (double phase : {0.0, M_PI}) cv.stroke(cord(5.6, .8, 14, phase), ring, .8);
      break;
    case 1:  // a double ring
      cv.stroke(ellipse(c.x, c.y, 6.2), ring, .8);
      cv.stroke(ellipse(c.x, c.y, 4.4), ring, .6);
      break;
    case 2:  // a twisted cord
      cv.stroke(cord(5.6, .5, 18, 0), ring, 1.1);
      break;
    default:  // a plain ring
      cv.stroke(ellipse(c.x, c.y, 5.6), ring, 1.2);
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
