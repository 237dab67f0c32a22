// The options screen's two toggles and their "off" marks. The marks are drawn at points of their own, so each mark
// is placed to fall on the same corner of its button: a red cross badge low on the glyph's right.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/ui.h"
#include "screens/menus/menus_pictures.h"

namespace art {
namespace {

using namespace palette;
namespace O = screens_layout::options;

constexpr double kButton = 90;
constexpr double kMark = 60;
// In button units: low on the glyph's right, where both marks' pictures (60 x 60 units, drawn 14 and 31 units
// right of their buttons) hold the whole badge and its shadow.
constexpr Point kBadge{56, 55};
constexpr double kBadgeRadius = 15;

void glyphInk(Canvas& cv, const Shape& s) {
  softShape(cv, s, kPlum.alpha(.7), 1.4);
  shade(cv, s, kCream, {.bevel = 1.4, .gloss = .2});
}

void paintSound(Canvas& cv) {
  roundButton(cv, {kButton / 2, kButton / 2 - 1}, 41);
  cv.fit({17, 16, 54, 54}, 60, 60, [&] {
    glyphInk(cv,
             svgPath("M6 23 L17 23 L31 10 Q33 9 33 12 L33 48 Q33 51 31 50 L17 37 L6 37 Q4 37 4 35 L4 25 Q4 23 6 23Z"));
    for (double r : {9.0, 17.0, 25.0}) {
      Shape wave = [r](cairo_t* cr) { cairo_arc(cr, 33, 30, r, -M_PI / 4, M_PI / 4); };
      cv.stroke(wave, kPlum.alpha(.55), 5.2);
      cv.stroke(wave, kCream, 3.6);
    }
  });
  develop(cv, {.vignette = 0, .grain = .5});
}

void paintVibration(Canvas& cv) {
  roundButton(cv, {kButton / 2, kButton / 2 - 1}, 41);
  cv.at(kButton / 2, kButton / 2 - 1, -14, 1, [&] {
    glyphInk(cv, roundRect({-10, -21, 20, 42}, 5) + roundRect({-7, -16, 14, 27}, 2));
    cv.fill(roundRect({-7, -16, 14, 27}, 2), Color::hex(0x173c40));
    cv.fill(roundRect({-5.5, -14.5, 5, 9}, 1.5), Color::hex(0x6fa8a0, .5));
    shade(cv, ellipse(0, 15.5, 2.2), darken(kCream, .25), {.bevel = .5});
    for (int s : {-1, 1}) {
      Shape line = [s](cairo_t* cr) {
        cairo_move_to(cr, s * 15, -14);
        for (int i = 1; i <= 5; i++) cairo_line_to(cr, s * (i % 2 ? 21 : 15), -14 + i * 5.6);
      };
      cv.stroke(line, kPlum.alpha(.55), 4.4);
      cv.stroke(line, kCream, 2.8);
    }
  });
  develop(cv, {.vignette = 0, .grain = .5});
}

// The badge at the same place on its button, whatever the mark's own drawing point.
void paintOffMark(Canvas& cv, screens_layout::Point button, screens_layout::Point mark) {
  Point c{button.x + kBadge.x - mark.x, button.y + kBadge.y - mark.y};
  closeButton(cv, c, kBadgeRadius);
  develop(cv, {.vignette = 0, .grain = .4});
}

}  // namespace

std::vector<Picture> optionPictures() {
  return {
      {"images/vk9_optionsound_g5@2x.png", int(kButton * 2), int(kButton * 2), paintSound},
      {"images/vk9_optionvibration_g5@2x.png", int(kButton * 2), int(kButton * 2), paintVibration},
      {"images/vk9_optionsoundx_g5@2x.png", int(kMark * 2), int(kMark * 2),
       [](Canvas& cv) { paintOffMark(cv, O::kSoundButton, O::kSoundOffMark); }},
      {"images/vk9_optionvibrationx_g5@2x.png", int(kMark * 2), int(kMark * 2),
       [](Canvas& cv) { paintOffMark(cv, O::kVibrationButton, O::kVibrationOffMark); }},
  };
}

}  // namespace art
