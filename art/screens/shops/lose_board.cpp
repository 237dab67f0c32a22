// The lose screen's panel, drawn over the menus' panel. Its field is a deep plum so that the cream texts the screen
// writes in its text field read on it; an alarm bell rings above them, and nothing on it looks like a button, since
// a tap anywhere leaves.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/symbols.h"
#include "props/ui.h"
#include "screens/shops/shops_pictures.h"

namespace art {
namespace {

using namespace palette;

constexpr Rect kTexts = fromSpot(screens_layout::lose::kTextField);
// Round the texts with room for the bell above and a rail below, and wide enough to hide the menus' panel beneath
// (28..452 x 60..286).
constexpr Rect kBoard{kTexts.x - 66, kTexts.y - 68, kTexts.w + 132, kTexts.h + 118};
constexpr Color kAlarm = Color::hex(0xff5a3c);

// A brass bell in a 60 x 60 box, swung a little, with its clapper out to one side.
void alarmBell(Canvas& cv) {
  castShadow(cv, 1, 2.5, 2, .55, [&] {
    metal(cv, roundRect({27, 1, 6, 8}, 2), darken(kBrass, .1), .8);
    Shape dome = svgPath(
        "M30 6 C18 6 15 16 14 28 L13 38 C12 43 8 45 5 48 L55 48 C52 45 48 43 47 38 L46 28 "
        "C45 16 42 6 30 6Z");
    metal(cv, dome, kGold, 2);
    metal(cv, roundRect({4, 46, 52, 6}, 3), kBrass, 1);
    shade(cv, ellipse(38, 55, 5), darken(kBrass, .25), {.bevel = 1});
  });
  // Sound lines on both sides.
  for (int s : {-1, 1})
    for (double r : {8.0, 15.0}) {
      Shape wave = [=](cairo_t* cr) {
        double a0 = s < 0 ? M_PI * .8 : -M_PI * .2, a1 = a0 + M_PI * .4;
        cairo_arc(cr, 30 + s * 26, 28, r, a0, a1);
      };
      cv.stroke(wave, kPlum.alpha(.5), 3.6);
      cv.stroke(wave, Color::hex(0xffc8a0), 2.2);
    }
}

void paintLoseBoard(Canvas& cv) {
  ambient(cv, Color::hex(0xc4b0b0));
  softShape(cv, roundRect(kBoard.inset(-4), 22), Color::hex(0xff9070, .35), 14);
  // The menus' dark panel, its field stained plum, with a faint diamond weave too quiet to compete with the words.
  darkPanel(cv, kBoard, 18);
  Shape field = roundRect(kBoard.inset(10), 10);
  cv.fill(
      field,
      Paint::radial({kBoard.centerX(), kBoard.y + 30}, kBoard.w * .75,
                    {{0, Color::hex(0x5a2432, .92)}, {.5, Color::hex(0x3a1a28, .92)}, {1, Color::hex(0x24121c, .92)}}));
  cv.clip(field, [&] {
    for (double y = kBoard.y + 18; y < kBoard.bottom(); y += 16)
      for (double x = kBoard.x + 18 + (static_cast<int>(y / 16) % 2) * 8; x < kBoard.right(); x += 16)
        cv.fill(star(x, y, 2.4, .9, 4), Color::hex(0xe8a0a0, .06));
  });
  innerShadow(cv, field, 2.5, 3, .65);
  // The bell over the title, in a red glow that says something went wrong.
  Point bell{kBoard.centerX(), kTexts.y - 34};
  softShape(cv, ellipse(bell.x, bell.y, 34, 22), kAlarm.alpha(.45), 12);
  cv.at(bell.x, bell.y, -10, .72, [&] { cv.at(-30, -30, 0, 1, [&] { alarmBell(cv); }); });
  // A brass rail under the texts with flourishes at its ends.
  double railY = kTexts.bottom() + 18;
  cv.fill(roundRect({kBoard.x + 50, railY - .6, kBoard.w - 100, 1.2}),
          Paint::linear({kBoard.x + 50, 0}, {kBoard.right() - 50, 0},
                        {{0, kBrass.alpha(0)}, {.5, kBrass.alpha(.85)}, {1, kBrass.alpha(0)}}));
  stud(cv, kBoard.centerX(), railY, 2.4);
  cv.at(kBoard.x + 20, kBoard.y + 22, 35, .7, [&] { flourish(cv, kBrass.alpha(.5), 1.2); });
  cv.at(kBoard.right() - 20, kBoard.y + 22, 145, .7, [&] { flourish(cv, kBrass.alpha(.5), 1.2); });
  lightPool(cv, kBoard.centerX(), kTexts.y - 34, 90, 50, Color::hex(0xff9a80), .35);
  lightPool(cv, kBoard.centerX(), kTexts.centerY(), 200, 120, kLamplight, .25);
  develop(cv, {.vignette = .15, .grain = .8});
}

}  // namespace

std::vector<Picture> loseBoardPictures() {
  return {{"images/game_lose_g5@2x.png", 960, 640, paintLoseBoard, {{"texts", kTexts}}}};
}

}  // namespace art
