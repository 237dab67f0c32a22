// Arrows, back buttons and the marker that answers a tap.
#include <string>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/ui.h"
#include "screens/shared/shared_pictures.h"

namespace art {
namespace {

using namespace palette;

// The screens' back button, drawn at (0, 0) and tapped in 0..60 x 0..60.
void paintBackButton(Canvas& cv) {
  roundButton(cv, {28, 27}, 21);
  backGlyph(cv, {15, 14, 26, 26});
}

// The views' back button in the player's language, drawn at (418, 50). The item view takes it in 420..480 x 40..120
// but a close-up only in 420..480 x 40..100, so the button and its word stay above y 100 on the screen.
void paintWordBackButton(Canvas& cv, const std::string& word, const char* font) {
  roundButton(cv, {30, 19}, 17);
  backGlyph(cv, {20, 9, 20, 20});
  Rect label{7, 37, 46, 12};
  castShadow(cv, 0, 1, 1, .5, [&] { plaque(cv, roundRect(label, 6)); });
  Rect ink = textBounds(word, 9, font);
  double size = ink.w > 38 ? 9 * 38 / ink.w : 9;
  cv.fill(textShape(word, 30, label.centerY() - size * .36, size, font, Align::Center), ui::kText);
}

void paintTapMarker(Canvas& cv, double radius, double strength) {
  softShape(cv, ellipse(10, 10, radius), Color::hex(0xffe6a0, .55 * strength), 2);
  cv.stroke(ellipse(10, 10, radius - 1), Color::hex(0xfff2c8, .9 * strength), 1.6);
  cv.fill(ellipse(10, 10, 2.2), Color::hex(0xfff2c8, .8 * strength));
}

}  // namespace

std::vector<Picture> navigationPictures() {
  std::vector<Picture> list = {
      {"images/left_arrow_g5@2x.png", 80, 160,
       [](Canvas& cv) {
         chevron(cv, {0, 0, 40, 80}, false);
       }},
      {"images/right_arrow_g5@2x.png", 80, 160,
       [](Canvas& cv) {
         chevron(cv, {0, 0, 40, 80}, true);
       }},
      {"images/back_button_g5@2x.png", 120, 120, paintBackButton, {{"back", spanRect(0, 60, 0, 60)}}},
      {"images/hand1_g5@2x.png", 40, 40, [](Canvas& cv) { paintTapMarker(cv, 8, 1); }},
      {"images/hand2_g5@2x.png", 40, 40, [](Canvas& cv) { paintTapMarker(cv, 6.5, .85); }},
      {"images/hand3_g5@2x.png", 40, 40, [](Canvas& cv) { paintTapMarker(cv, 9.2, .7); }},
  };
  for (LocalWord l : inEachLanguage({"Back", "返回", "返回", "戻る"})) {
    // Drawn at (418, 50), the button is tapped everywhere in 420..480 x 40..100: that rectangle in the picture's units.
    list.push_back({std::string("images/") + l.code + "_back_button_g5@2x.png",
                    120,
                    120,
                    [l](Canvas& cv) { paintWordBackButton(cv, l.word, l.font); },
                    {{"back", spanRect(2, 62, -10, 50)}}});
  }
  return list;
}

}  // namespace art
