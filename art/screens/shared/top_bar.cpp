// The room's top bar and what the game draws on it.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "props/ui.h"
#include "screens/shared/shared_pictures.h"
#include "screens/shared/top_bar_layout.h"

namespace art {
namespace {

using namespace palette;
namespace bar = top_bar;

void paintTopBar(Canvas& cv) {
  castShadow(cv, 0, 2, 2.4, .5, [&] {
    // One board: under the bar's middle it runs on down to y 66, and the brass rail follows its edge round that
    // deeper part instead of crossing over it. Clock and coins are written there; where a screen writes neither (the
    // tutorial) it reads as the shape of the bar, a carved pelmet, not as an empty label hung under it.
    Shape board = svgPath("M-4 -4 H484 V41 H246 C240 48 244 66 230 66 H60 C46 66 50 48 44 41 H-4 Z");
    wood(cv, board, {0, 0, 480, 66}, ui::kWood, Grain::Across, 1.5);
    // The deeper part turns a little away from the light, and a carved bead runs along its foot.
    cv.clip(svgPath("M40 40 H250 V67 H40 Z"), [&] {
      cv.fill(board, Paint::linear({0, 41}, {0, 66}, {{0, ui::kDeep.alpha(0)}, {1, ui::kDeep.alpha(.28)}}));
    });
    for (double x = 66; x <= 224; x += 5) {
      cv.fill(ellipse(x, 60.6, 1.9, 1.3), darken(ui::kWood, .35).alpha(.55));
      cv.fill(ellipse(x - .3, 60.1, 1.2, .7), lighten(ui::kWood, .25).alpha(.5));
    }
    Shape rail = svgPath(
        "M-4 41 H44 C50 48 46 66 60 66 H230 C244 66 240 48 246 41 H484 "
        "L484 38.4 H243.4 C237.4 45 241.4 63.4 230 63.4 H60 C48.6 63.4 52.6 45 46.6 38.4 H-4 Z");
    shade(cv, rail, kBrass, {.bevel = .8});
    // One long sunk tray for the items rather than a well a slot: the tutorial lays its icons nine units further
    // right than the rooms do, on this same bar, and in a tray both lie where they belong.
    Rect tray{bar::slotIconX(0) + 1, bar::kSlotY + 2, bar::kHintX - bar::slotIconX(0) + 46, 32};
    Shape trayShape = roundRect(tray, 6);
    cv.stroke(roundRect(tray.moved(0, .6), 6), lighten(ui::kWood, .4), 1);
    cv.fill(trayShape, Paint::linear({0, tray.y}, {0, tray.bottom()},
                                     {{0, ui::kDeep}, {.55, Color::hex(0x4a3134)}, {1, Color::hex(0x553a3a)}}));
    cv.clip(trayShape, [&] {
      // A napped lining, and a faint sheen along its floor where the items rest.
      Rng& rng = cv.rng();
      for (int i = 0; i < 1800; i++) {
        double x = rng.uniform(tray.x, tray.right()), y = rng.uniform(tray.y, tray.bottom());
        cv.stroke(segment(x, y, x + 1.6, y + .4), i % 2 ? kPlum.alpha(.22) : kCream.alpha(.05), .8);
      }
      cv.fill(roundRect({tray.x, tray.bottom() - 9, tray.w, 9}, 4),
              Paint::linear({0, tray.bottom() - 9}, {0, tray.bottom()}, {{0, kCream.alpha(0)}, {1, kCream.alpha(.07)}}));
    });
    innerShadow(cv, trayShape, 1.5, 1.3, .7);
    cv.stroke(roundRect(tray.inset(-1.2), 7), darken(kBrass, .15).alpha(.8), .9);
  });
}

void paintPauseButton(Canvas& cv) {
  roundButton(cv, {bar::kPauseCenterX, bar::kPauseCenterY}, 16.5);
  for (double x : {14.0, 22.0}) shade(cv, roundRect({x, 13.5, 4.4, 13}, 1.5), kCream, {.bevel = .8});
}

void paintHintButton(Canvas& cv) {
  double cx = bar::kHintCenterX - bar::kHintX;
  roundButton(cv, {cx, bar::kHintCenterY}, 16.5);
  bulb(cv, {cx - 10, 8, 20, 22}, true);
}

void paintCursor(Canvas& cv, bool bright) {
  // The ring is centred on the icon: the picture is drawn one unit right of the icon's left edge.
  Rect ring{bar::kIconSize / 2 - bar::kCursorOffsetX - 16.5, 1.5, 33, 33};
  Color gold = bright ? Color::hex(0xffe27a) : Color::hex(0xe0b050);
  softShape(cv, roundRect(ring.inset(-1.5), 7) + roundRect(ring.inset(2), 4), Color::hex(0xffd060, bright ? .95 : .5),
            bright ? 1.8 : 1.2);
  brassRing(cv, ring.inset(2.2), 4, 2.2, gold);
  if (bright)
    for (Point p : {Point{ring.x + 2, ring.y + 2}, Point{ring.right() - 2, ring.bottom() - 2}})
      cv.fill(star(p.x, p.y, 3.2, .8, 4), kHighlight.alpha(.9));
}

void paintGameCoin(Canvas& cv) {
  // Lower than centre, so the coin sits on the line of the count beside it.
  softShape(cv, ellipse(9.4, 12.5, 7.6), kPlum.alpha(.5), 1);
  coin(cv, {1.2, 3.6, 15.6, 15.6});
}

}  // namespace

std::vector<Picture> topBarPictures() {
  std::vector<Hotspot> barSpots = {{"pause", spanRect(0, 40, 0, 40)}, {"hint", spanRect(440, 480, 0, 40)}};
  for (int i = 0; i < 11; i++) barSpots.push_back({"", spanRect(bar::slotIconX(i) + 4, bar::slotIconX(i) + 39, 0, 40)});
  return {
      {"images/top_title_bg_g5@2x.png", 960, 132, paintTopBar, barSpots},
      {"images/pause_button_g5@2x.png", 80, 80, paintPauseButton},
      {"images/hint_g5@2x.png", 96, 80, paintHintButton},
      {"images/choose_frame1_g5@2x.png", 72, 72, [](Canvas& cv) { paintCursor(cv, true); }},
      {"images/choose_frame2_g5@2x.png", 72, 72, [](Canvas& cv) { paintCursor(cv, false); }},
      {"images/game_coin_g5@2x.png", 36, 40, paintGameCoin},
  };
}

}  // namespace art
