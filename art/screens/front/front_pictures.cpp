// The logo scene and the title screen's pictures.
#include "screens/front/front_pictures.h"

#include <cmath>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "kit/theme.h"
#include "painter/groups.h"
#include "props/items.h"
#include "props/lock.h"
#include "props/ui.h"
#include "screens/front/title_layout.h"

namespace art {
namespace {

using namespace palette;

void paintLogo(Canvas& cv) {
  paintStorybookRoom(cv, RoomCentre::Door);
  paintNameSign(cv, 26, 1);
  develop(cv, {.vignette = .5});
}

// The title's room without words: the words and the buttons are layers of their own.
void paintTitleBackground(Canvas& cv) {
  paintStorybookRoom(cv, RoomCentre::ClearWall);
  lightPool(cv, 243, 125, 90, 70, kLamplight, .3);
  develop(cv, {.vignette = .5});
}

// The name and the start button: a great brass lock plate with a key in it, hung on the wall on the start rectangle.
void paintTitleWords(Canvas& cv) {
  paintNameSign(cv, 10, .82);
  Rect start = fromSpot(title_layout::kStart);
  Point c{start.centerX(), start.centerY() + 4};
  castShadow(cv, 2, 6, 5, .6, [&] {
    wood(cv, ellipse(c.x, c.y, 62, 47), start.inset(-10), darken(themes::kParlour.timber, .1), Grain::Across, 2.4);
    metal(cv, ellipse(c.x, c.y, 54, 40), kBrass, 2.4);
    shade(cv, ellipse(c.x, c.y, 45, 32), Color::hex(0x1f5558), {.bevel = -2});
    for (int i = 0; i < 12; i++) {
      double a = i * M_PI / 6;
      stud(cv, c.x + 49.5 * std::cos(a), c.y + 36 * std::sin(a), 1.8);
    }
    // The keyhole glows: the way in.
    Shape hole = ellipse(c.x, c.y - 8, 8) +
                 polygon({{c.x - 4, c.y - 4}, {c.x + 4, c.y - 4}, {c.x + 8, c.y + 20}, {c.x - 8, c.y + 20}});
    softShape(cv, ellipse(c.x, c.y + 2, 16, 22), Color::hex(0xffd070, .7), 6);
    cv.fill(hole, Paint::radial({c.x, c.y}, 24, {{0, Color::hex(0xfffbe8)}, {1, Color::hex(0xffc860)}}));
    cv.at(c.x + 30, c.y - 2, 0, 1, [&] { key(cv, {-4, -22, 44, 44}, KeyStyle::Brass); });
  });
}

// The continue words, shown when a room is saved; the button itself is never tapped where they stand.
void paintContinueWords(Canvas& cv, const std::string& word, const char* font) {
  Rect plate{190, 256, 100, 24};
  castShadow(cv, 1, 3, 2, .5, [&] { plaque(cv, roundRect(plate, 12)); });
  cv.fill(textShape(word, plate.centerX(), plate.y + 6, 12, font, Align::Center), ui::kText);
}

// The exit button layer, drawn last over the whole title: a small round button in the top right corner.
void paintExitLayer(Canvas& cv) {
  Rect exit = fromSpot(title_layout::kExit);
  Point c = exit.center();
  closeButton(cv, c, 15);
}

}  // namespace

std::vector<Picture> screenPictures() {
  std::vector<Picture> list = {
      {"images/logo2@2x.jpg", 960, 640, paintLogo},
      {"replace_images/titlebg@2x.jpg", 960, 640, paintTitleBackground},
      {"images/app_exit@2x.png", 960, 640, paintExitLayer, {{"exit", fromSpot(title_layout::kExit)}}},
  };
  for (LocalWord l : inEachLanguage({"Continue", "继续", "繼續", "つづき"})) {
    std::string code = l.code;
    list.push_back({"replace_images/" + code + "_titlebg_word@2x.png",
                    960,
                    640,
                    paintTitleWords,
                    {{"start", fromSpot(title_layout::kStart)}}});
    list.push_back({"replace_images/" + code + "_titlebg_word_continue@2x.png", 960, 640,
                    [l](Canvas& cv) { paintContinueWords(cv, l.word, l.font); }});
  }
  return list;
}

}  // namespace art
