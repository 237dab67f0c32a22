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

// The logo card: the name on a storybook plate, a brass key heading for a glowing keyhole; no room behind it.
void paintLogo(Canvas& cv) {
  Rect screen{0, 0, 480, 320};
  ambient(cv, Color::hex(0xc8b2a4));
  fabric(cv, roundRect(screen), Color::hex(0x6a2634), 0);
  for (int i = 0; i < 24; i++)  // a quiet velvet stripe, so the ground has a weave and not a flat colour
    cv.fill(roundRect({i * 20.0 + 8, 0, 4, 320}), darken(Color::hex(0x6a2634), .12).alpha(.35));
  Rect card{68, 40, 344, 240};
  creamPanel(cv, card, 22);
  // A brass divider under the name.
  for (int s : {-1, 1})
    shade(cv, polygon({{240 + s * 8.0, 152.4}, {240 + s * 96.0, 154}, {240 + s * 8.0, 155.6}}), kBrass, {.bevel = .3});
  stud(cv, 240, 154, 2.6);
  Shape name = textShape("Latchkey", 240, 88, 52, fonts::kStorybook, Align::Center);
  softShape(cv, name, kPlum.alpha(.55), 2.4);
  cv.stroke(name, darken(kBrass, .35), 4);
  shade(cv, name, Color::hex(0x7a2e36), {.bevel = 1.2, .gloss = .25});
  // The latch: a keyhole plate lit from within, and the key lying level, its bit towards the hole.
  Rect plate{324, 172, 30, 72};
  castShadow(cv, 1.5, 3, 2.5, .5, [&] { keyholePlate(cv, plate); });
  softShape(cv, ellipse(plate.centerX(), plate.y + 47, 6, 10), Color::hex(0xffd070, .8), 4);
  cv.fill(ellipse(plate.centerX(), plate.y + 45, 4.4) + polygon({{plate.centerX() - 2.4, plate.y + 45},
                                                                 {plate.centerX() + 2.4, plate.y + 45},
                                                                 {plate.centerX() + 3.8, plate.y + 59.5},
                                                                 {plate.centerX() - 3.8, plate.y + 59.5}}),
          Color::hex(0xfff0c0));
  castShadow(cv, 2, 4, 3, .5, [&] { cv.at(232, 208, 40, 1.55, [&] { key(cv, {-50, -50, 100, 100}); }); });
  lightPool(cv, 240, 150, 190, 130, kLamplight, .35);
  lightPool(cv, 339, 215, 40, 40, Color::hex(0xffd890), .35);
  motes(cv, {110, 60, 260, 200}, 18);
  develop(cv, {.vignette = .6});
}

// The title's room without words: the words and the buttons are layers of their own.
void paintTitleBackground(Canvas& cv) {
  paintStorybookRoom(cv, RoomCentre::ClearWall);
  lightPool(cv, 243, 125, 90, 70, kLamplight, .3);
  develop(cv, {.vignette = .5});
}

// The name and the start button, all on the start rectangle: a brass lock plate with a glowing keyhole and a key,
// and under it a lit teal button with the word for starting, so a newcomer sees at once where to begin.
void paintTitleWords(Canvas& cv, const LocalWord& start) {
  paintNameSign(cv, 10, .82);
  Rect spot = fromSpot(title_layout::kStart);
  Point c{spot.centerX(), spot.y + 36};
  castShadow(cv, 2, 6, 5, .6, [&] {
    wood(cv, ellipse(c.x, c.y, 56, 34), spot.inset(-6), darken(themes::kParlour.timber, .1), Grain::Across, 2.4);
    metal(cv, ellipse(c.x, c.y, 49, 28), kBrass, 2.2);
    shade(cv, ellipse(c.x, c.y, 41, 22), Color::hex(0x1f5558), {.bevel = -2});
    for (int i = 0; i < 12; i++) {
      double a = i * M_PI / 6;
      stud(cv, c.x + 45 * std::cos(a), c.y + 25 * std::sin(a), 1.6);
    }
    Shape hole = ellipse(c.x, c.y - 6, 6) +
                 polygon({{c.x - 3, c.y - 3}, {c.x + 3, c.y - 3}, {c.x + 6, c.y + 13}, {c.x - 6, c.y + 13}});
    softShape(cv, ellipse(c.x, c.y + 1, 12, 16), Color::hex(0xffd070, .7), 5);
    cv.fill(hole, Paint::radial({c.x, c.y}, 18, {{0, Color::hex(0xfffbe8)}, {1, Color::hex(0xffc860)}}));
    cv.at(c.x + 24, c.y - 1, 0, .8, [&] { key(cv, {-4, -22, 44, 44}, KeyStyle::Brass); });
  });
  // The button: a glow round it, a brass rim, a teal face and the word in cream, filling the rectangle's foot.
  Rect button{spot.x + 12, spot.bottom() - 34, spot.w - 24, 30};
  softShape(cv, roundRect(button.inset(-3), 18), Color::hex(0xffd070, .75), 6);
  castShadow(cv, 1.5, 3, 3, .55, [&] {
    metal(cv, roundRect(button, 15), kBrass, 1.6);
    shade(cv, roundRect(button.inset(3), 12), ui::kFace, {.bevel = 1.4, .gloss = .35});
  });
  double size = 17;
  Rect words = textBounds(start.word, size, start.font);
  if (words.w > button.w - 34) size *= (button.w - 34) / words.w;
  words = textBounds(start.word, size, start.font);
  // A play mark before the word: the same sign in every language.
  double left = button.centerX() - (words.w + 14) / 2;
  double mid = button.centerY();
  cv.fill(polygon({{left, mid - 6}, {left + 9, mid}, {left, mid + 6}}), ui::kText);
  Shape word = textShape(start.word, left + 14, mid - words.h / 2, size, start.font);
  softShape(cv, word, kPlum.alpha(.6), 1);
  cv.fill(word, ui::kText);
}

// Shown over the title while a room is saved. The title takes its continue tap only at the point (0, 0), so this
// layer draws no button: a red bookmark ribbon hangs from the sign, as a book marks the page it was left at.
void paintSavedMark(Canvas& cv) {
  Shape ribbon = polygon({{305, 46}, {316, 46}, {316, 88}, {310.5, 82}, {305, 88}});
  castShadow(cv, 1, 2, 2, .45, [&] { shade(cv, ribbon, Color::hex(0xb8323a), {.bevel = 1.0}); });
  metal(cv, ellipse(310.5, 47, 3.5), kBrass, 1.0);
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
  std::vector<LocalWord> starts = inEachLanguage({"Start", "开始", "開始", "スタート"});
  for (size_t i = 0; i < starts.size(); i++) {
    LocalWord start = starts[i];
    std::string code = start.code;
    list.push_back({"replace_images/" + code + "_titlebg_word@2x.png",
                    960,
                    640,
                    [start](Canvas& cv) { paintTitleWords(cv, start); },
                    {{"start", fromSpot(title_layout::kStart)}}});
    list.push_back({"replace_images/" + code + "_titlebg_word_continue@2x.png", 960, 640, paintSavedMark});
  }
  return list;
}

}  // namespace art
