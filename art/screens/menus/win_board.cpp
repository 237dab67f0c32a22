// The win screen's board. It covers the menus' panel; its field is a deep teal so that the cream texts the screen
// writes at x 90..390, y 90..210 read on it, with a slot for the score and a rail of three star slots below.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/theme.h"
#include "props/decor.h"
#include "props/items.h"
#include "props/stars.h"
#include "props/symbols.h"
#include "props/ui.h"
#include "rooms/shells/room_walls.h"
#include "screens/menus/menus_pictures.h"
#include "shell/text_panels_layout.h"

namespace art {
namespace {

using namespace palette;
namespace W = screens_layout::win;

constexpr double kStarSize = 38;
// Wider than the menus' panel on every side, so none of it shows around the board.
constexpr text_panels::Panel kField = text_panels::kWinField;
constexpr double kRing = text_panels::kWinFrame;
constexpr Rect kBoard{kField.x1 - kRing, kField.y1 - kRing, kField.x2 - kField.x1 + 2 * kRing,
                      kField.y2 - kField.y1 + 2 * kRing};

// Warm light around the board, spilling onto the wall behind it.
void halo(Canvas& cv) {
  softShape(cv, roundRect(kBoard.inset(-4), 22), Color::hex(0xffd890, .4), 14);
}

// A round cameo on the board: an open door with daylight beyond it, the way out.
void wayOutCameo(Canvas& cv, Point c, double r) {
  const Theme& t = themes::kParlour;
  Shape face = ellipse(c.x, c.y, r);
  castShadow(cv, 1, 3, 2.5, .6, [&] {
    metal(cv, ellipse(c.x, c.y, r + 5) + face, kBrass, 1.2);
    cv.clip(face, [&] {
      cv.fill(face, t.wall);
      cv.fill(roundRect({c.x - r, c.y + r * .45, 2 * r, r}), t.floor);
      Rect doorway{c.x - r * .32, c.y - r * .55, r * .64, r};
      Shape opening = arch(doorway, r * .3);
      shade(cv, arch(doorway.inset(-3), r * .3 + 3), darken(t.timber, .1), {.bevel = 1});
      cv.clip(opening, [&] { landscape(cv, doorway.inset(-2), false); });
      glow(cv, opening);
      // The leaf swung into the room, and the daylight laid on the floor.
      shade(cv,
            polygon({{doorway.right(), doorway.y + r * .1},
                     {doorway.right() + r * .36, doorway.y + r * .02},
                     {doorway.right() + r * .36, doorway.bottom() + r * .14},
                     {doorway.right(), doorway.bottom()}}),
            t.cloth, {.bevel = .8});
      cv.fill(polygon({{doorway.x, doorway.bottom()},
                       {doorway.right(), doorway.bottom()},
                       {doorway.right() + r * .3, c.y + r},
                       {doorway.x - r * .3, c.y + r}}),
              Color::hex(0xfff0c0, .55));
    });
    innerShadow(cv, face, 2, 2.5, .6);
  });
  lightPool(cv, c.x, c.y, r * 1.3, r * 1.3, kLamplight, .3);
}

// The win screen's own ground over the whole screen (the screens' damask wall is drawn under it): quiet dark oak
// boards in lamplight, plain enough that the board stands alone on them.
void quietGround(Canvas& cv) {
  const Color oak = darken(themes::kParlour.timber, .35);
  for (double x = -8; x < 480; x += 44) {
    Rect board{x, 0, 44, 320};
    wood(cv, roundRect(board), board, darken(oak, cv.rng().uniform(0, .08)), Grain::Along, .6);
    cv.fill(roundRect({x, 0, 1.2, 320}), kPlum.alpha(.35));
  }
  cv.fill(roundRect(kScreen), Paint::radial({240, 170}, 300, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
}

// An empty star socket: a round brass bezel round a sunk cup, a star-shaped hollow pressed into its floor, so it
// reads as the place a star goes, not as a star that was not won.
void starSocket(Canvas& cv, Rect r) {
  const Point c{r.centerX(), r.centerY()};
  const double rr = r.w * .5 - 1.5;  // the bezels of neighbouring sockets keep apart
  metal(cv, ellipse(c.x, c.y, rr + 2.2) + ellipse(c.x, c.y, rr), kBrass, .8);
  Shape cup = ellipse(c.x, c.y, rr);
  cv.fill(cup, Paint::radial({c.x, c.y + 3}, rr, {{0, Color::hex(0x3a2a26)}, {1, Color::hex(0x1c1418)}}));
  innerShadow(cv, cup, 2.5, 3, .75);
  cv.at(c.x, c.y, 0, r.w / 100, [&] {
    Shape hollow = star(0, 3, 44, 19, 5);
    shade(cv, hollow, Color::hex(0x2a1e1e), {.bevel = -1.5});
    innerShadow(cv, hollow, 3, 3, .6);
    cv.stroke(hollow, lighten(kBrass, .1).alpha(.55), 2.2, 4);
  });
}

void paintWinBoard(Canvas& cv) {
  quietGround(cv);
  ambient(cv, Color::hex(0xc8bab4));
  halo(cv);
  castShadow(cv, 2, 7, 7, .65, [&] {
    wood(cv, roundRect(kBoard, 18), kBoard, darken(themes::kParlour.timber, .12), Grain::Across, 2.6);
    metal(cv, roundRect(kBoard.inset(7), 12) + roundRect(kBoard.inset(9.5), 10), kBrass, .6);
    Rect field = kBoard.inset(kRing);
    cv.fill(roundRect(field, 9), Paint::radial({field.centerX() - 30, field.y + 70}, field.w * .75,
                                               {{0, Color::hex(0x2d5c5c)}, {1, Color::hex(0x1a2c34)}}));
    // A faint woven pattern, too quiet to compete with the words.
    cv.clip(roundRect(field, 9), [&] {
      for (double y = field.y + 8; y < field.bottom(); y += 16)
        for (double x = field.x + 8 + (static_cast<int>((y - field.y) / 16) % 2) * 8; x < field.right(); x += 16)
          cv.fill(star(x, y, 2.6, .9, 4), Color::hex(0x8fc8c0, .07));
    });
    innerShadow(cv, roundRect(field, 9), 2.5, 3, .65);
    for (double x : {kBoard.x + 5.5, kBoard.right() - 5.5})
      for (double y : {kBoard.y + 5.5, kBoard.bottom() - 5.5}) stud(cv, x, y, 2.2);
    // Flourishes in the field's top corners, clear of the words.
    cv.at(field.x + 8, field.y + 12, 35, .7, [&] { flourish(cv, kBrass.alpha(.5), 1.2); });
    cv.at(field.right() - 8, field.y + 12, 145, .7, [&] { flourish(cv, kBrass.alpha(.5), 1.2); });
    // The score's slot, centred under the score caption.
    Rect slot{W::kScore.x - 48.0, W::kScore.y - 3.0, 96, 22};
    plaque(cv, roundRect(slot, 11), Color::hex(0x1a1620));
    innerShadow(cv, roundRect(slot, 11), 1.5, 1.5, .6);
    Rect first = placed(W::kStars[0], kStarSize, kStarSize);
    Rect last = placed(W::kStars[2], kStarSize, kStarSize);
    Rect rail{first.x - 8, first.y - 4, last.right() - first.x + 16, kStarSize + 8};
    castShadow(cv, 0, 2, 1.6, .5, [&] {
      wood(cv, roundRect(rail, 11), rail, darken(themes::kParlour.timber, .2), Grain::Across, 1.4);
      metal(cv, roundRect(rail.inset(2), 9) + roundRect(rail.inset(3.4), 8), kBrass, .4);
      for (auto p : W::kStars) starSocket(cv, placed(p, kStarSize, kStarSize));
    });
    wayOutCameo(cv, {field.right() - 62, field.bottom() - 42}, 32);
    // The key that opened it, laid against the cameo.
    castShadow(cv, 1, 2.5, 1.5, .6, [&] {
      cv.at(field.right() - 106, field.bottom() - 34, -20, 1, [&] { key(cv, {-19, -19, 38, 38}, KeyStyle::Brass); });
    });
  });
  lightPool(cv, 220, 150, 200, 120, kLamplight, .3);
  motes(cv, {70, 60, 340, 220}, 14);
  develop(cv, {.vignette = .15, .grain = .8});
}

}  // namespace

std::vector<Picture> winPictures() {
  return {
      {"images/vk9_winbg_g5@2x.png", 960, 640, paintWinBoard, {{"texts", spanRect(90, 390, 90, 210)}}},
      {"images/result_star_g5@2x.png", int(kStarSize * 2), int(kStarSize * 2),
       [](Canvas& cv) {
         goldStar(cv, {0, 0, kStarSize, kStarSize});
         develop(cv, {.vignette = 0, .grain = .3});
       }},
  };
}

}  // namespace art
