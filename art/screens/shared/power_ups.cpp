// The time and search power-ups and the search overlay.
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "props/ui.h"
#include "screens/shared/shared_pictures.h"

namespace art {
namespace {

using namespace palette;

// Button ground, drawn at (5, 208) or (414, 208) and tapped over its 60 x 50 units.
void paintToolGround(Canvas& cv) {
  castShadow(cv, 0, 2, 1.6, .5, [&] {
    metal(cv, roundRect({3, 3, 54, 44}, 12), kBrass, 1.2);
    shade(cv, roundRect({6, 6, 48, 38}, 9), ui::kFace, {.bevel = 2.4, .gloss = .15});
  });
}

// The count badge, drawn at (35, 215); the count is written over it.
void paintCountBadge(Canvas& cv) {
  castShadow(cv, 0, 1, .8, .5, [&] {
    shade(cv, roundRect({1, 1, 20, 15}, 7.5), Color::hex(0xb0302c), {.bevel = 1.2});
  });
  cv.stroke(roundRect({1, 1, 20, 15}, 7.5), kCream.alpha(.8), .8);
}

// A search marker that blinks on a spot: a ring with four ticks, centred in 24 x 24 units.
void paintSearchMark(Canvas& cv) {
  softShape(cv, ellipse(12, 12, 9), Color::hex(0xffe080, .5), 2);
  cv.stroke(ellipse(12, 12, 8), Color::hex(0x8a3020, .7), 3.2);
  cv.stroke(ellipse(12, 12, 8), Color::hex(0xffd050), 1.8);
  for (double a = 0; a < 360; a += 90)
    cv.at(12, 12, a, 1, [&] { cv.stroke(segment(0, -11.5, 0, -9.5), Color::hex(0xffd050), 1.6); });
}

// The dimming veil over the view while the search runs; the markers shine through it.
void paintSearchVeil(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, 320}),
          Paint::radial({240, 170}, 300, {{0, kPlum.alpha(.18)}, {.7, kPlum.alpha(.38)}, {1, kPlum.alpha(.55)}}));
}

}  // namespace

std::vector<Picture> powerUpPictures() {
  return {
      {"images/tool_bg@2x.png", 120, 100, paintToolGround},
      {"images/tool_time@2x.png", 200, 200,
       [](Canvas& cv) {
         hourglass(cv, {4, 4, 92, 92});
       }},
      {"images/tool_search@2x.png", 200, 200,
       [](Canvas& cv) {
         magnifier(cv, {4, 4, 92, 92});
       }},
      {"images/tool_number_bg@2x.png", 44, 36, paintCountBadge},
      {"images/tool_search_bg@2x.png", 960, 640, paintSearchVeil},
      {"images/tool_search_mark@2x.png", 48, 48, paintSearchMark},
  };
}

}  // namespace art
