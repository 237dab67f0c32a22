// The room-select page: a door for each room. Its number plate, star slots and lower panel lie where the screen
// draws the digits, the stars and the locked page's message; the panel is dark wood, since that message is white.
#include <algorithm>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "kit/theme.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/lock.h"
#include "props/stars.h"
#include "screens/menus/menus_pictures.h"

namespace art {
namespace {

using namespace palette;
namespace L = screens_layout::select;

// Sprite sizes in units (the pictures are twice as many pixels).
constexpr double kDigitW = 40, kDigitH = 45;
constexpr double kStarSize = 34;
constexpr double kLockW = 46, kLockH = 50;

constexpr Color kLeafRed = Color::hex(0xa8432f);
// The lower panel's stained mahogany: dark enough under the lamplight for white words.
constexpr Color kPanelWood = Color::hex(0x6a2e26);
constexpr Color kPlateTeal = Color::hex(0x1f5558);

// The door's axis: the middle of the three star slots.
double axis() {
  return (L::kStars[0].x + L::kStars[2].x + kStarSize) / 2;
}

// The plate behind the digits: it holds two of them side by side.
Rect numberPlate() {
  Rect tens = placed(L::kTensDigit, kDigitW, kDigitH);
  Rect units = placed(L::kUnitsDigit, kDigitW, kDigitH);
  return Rect{tens.x, tens.y, units.right() - tens.x, kDigitH}.inset(-7);
}

Rect starRail() {
  Rect first = placed(L::kStars[0], kStarSize, kStarSize);
  Rect last = placed(L::kStars[2], kStarSize, kStarSize);
  return Rect{first.x - 7, first.y - 3, last.right() - first.x + 14, kStarSize + 3};
}

// The glass over the door: a sunburst of glazing bars and a warm evening sky behind it.
void fanlight(Canvas& cv, Rect r) {
  Shape pane = arch(r, r.h);
  metal(cv, arch(r.inset(-3), r.h + 3) + pane, kBrass, .8);
  cv.clip(pane, [&] {
    landscape(cv, {r.x - 10, r.y - 6, r.w + 20, r.h + 30}, false);
    cv.fill(pane, Paint::radial(
                      {r.centerX(), r.bottom()}, r.w * .6,
                      {{0, Color::hex(0xfff0c0, .75)}, {.6, Color::hex(0xffd890, .25)}, {1, Color::hex(0xffd890, 0)}}));
  });
  glow(cv, pane);
  for (int i = 1; i < 6; i++)
    cv.at(r.centerX(), r.bottom(), -180 + i * 30, 1, [&] {
      shade(cv, roundRect({0, -1, r.w * .55, 2}), kBrass, {.bevel = .5});
    });
  metal(cv, arch({r.centerX() - 13, r.bottom() - 13, 26, 14}, 13), kBrass, .8);
  innerShadow(cv, pane, 1.5, 1.5, .5);
}

// A recessed panel of the leaf: a sunk moulding round a field of `field` wood, raised in the middle.
void leafPanel(Canvas& cv, Rect r, Color field) {
  shade(cv, roundRect(r.inset(-3), 4), darken(field, .3), {.bevel = -1.4});
  wood(cv, roundRect(r, 3), r, darken(field, .08), Grain::Across, .8);
  shade(cv, roundRect(r.inset(6), 2), field, {.bevel = 2.2, .outline = false});
  woodGrain(cv, r.inset(6), field, Grain::Across);
}

void hinge(Canvas& cv, double x, double y, double length) {
  cv.at(x, y, 0, 1, [&] {
    shade(cv, polygon({{0, -3}, {length, -1.6}, {length + 6, 0}, {length, 1.6}, {0, 3}}), kIron,
          {.bevel = .8, .gloss = .3});
    for (double k : {.15, .5, .85}) stud(cv, length * k, 0, 1.1, kSteel);
  });
}

// The door without its plate: casing, leaf, fanlight, star rail, the message panel and the hardware.
void pageDoor(Canvas& cv) {
  const Theme& t = themes::kParlour;
  Rect body = fromSpot(L::kPageBody);
  double x = axis();
  // Wide enough that the lower panel spans the locked page's message in every language.
  Rect casing{x - 126, body.y - 3, 252, body.h + 12};
  Rect leaf{x - 112, casing.y + 13, 224, casing.h};
  ambient(cv, Color::hex(0xb0a0a4));
  wallSconce(cv, {body.x - 14, 92, 16, 26});
  wallSconce(cv, {body.right() - 2, 92, 16, 26});
  castShadow(cv, 3, 5, 7, .6, [&] {
    wood(cv, arch(casing, 70), casing, darken(t.timber, .12), Grain::Along, 2.4);
    metal(cv, arch(casing.inset(6), 64) + arch(casing.inset(8.5), 61.5), kBrass, .5);
    Shape leafShape = arch(leaf, 58);
    shade(cv, leafShape, kLeafRed, {.bevel = 0}, [&] {
      for (int i = 0; i < 6; i++) {
        Rect board{leaf.x + i * leaf.w / 6, leaf.y, leaf.w / 6, leaf.h};
        wood(cv, roundRect(board), board, darken(kLeafRed, cv.rng().uniform(0, .14)), Grain::Along, .7);
      }
    });
    // The leaf is lit from above: it falls off to the sides and towards the floor.
    cv.clip(leafShape, [&] {
      cv.fill(
          leafShape,
          Paint::linear({leaf.x, 0}, {leaf.right(), 0},
                        {{0, kPlum.alpha(.32)}, {.22, kPlum.alpha(0)}, {.78, kPlum.alpha(0)}, {1, kPlum.alpha(.38)}}));
      cv.fill(leafShape, Paint::vertical(leaf, {{0, kPlum.alpha(0)}, {.55, kPlum.alpha(.08)}, {1, kPlum.alpha(.45)}}));
    });
    innerShadow(cv, leafShape, 3, 3, .65);
    fanlight(cv, {x - 62, leaf.y + 12, 124, 50});
    Rect rail = starRail();
    // The lower door: a dark panel right under the rail, in the rail's shadow, and a red one below it.
    Rect lower{leaf.x + 6.5, rail.bottom() - 6, leaf.w - 13, 62};
    leafPanel(cv, lower, kPanelWood);
    shadeBelow(cv, {lower.x, rail.bottom(), lower.w, 16}, .35);
    leafPanel(cv, {lower.x, lower.bottom() + 10, lower.w, 60}, kLeafRed);
    for (double y : {leaf.y + 78, lower.bottom() + 5}) hinge(cv, leaf.x - 4, y, 26);
    // The knob and its keyhole, on the free edge.
    castShadow(cv, .6, 1.5, 1, .5, [&] {
      brass(cv, roundRect({leaf.right() - 22, 172, 11, 30}, 5.5), 1.2);
      stud(cv, leaf.right() - 16.5, 180, 5);
      cv.fill(ellipse(leaf.right() - 16.5, 192, 1.8) + polygon({{leaf.right() - 17.2, 192},
                                                                {leaf.right() - 15.8, 192},
                                                                {leaf.right() - 15, 197},
                                                                {leaf.right() - 18, 197}}),
              kPlum);
    });
    castShadow(cv, 0, 2, 1.6, .5, [&] {
      wood(cv, roundRect(rail, 9), rail, darken(t.timber, .25), Grain::Across, 1.4);
      metal(cv, roundRect(rail.inset(2), 7) + roundRect(rail.inset(3.4), 6), kBrass, .4);
      for (auto p : L::kStars) starSlot(cv, placed(p, kStarSize, kStarSize));
    });
  });
  lightPool(cv, x, 150, 150, 130, kLamplight, .45);
  lightPool(cv, x, leaf.y + 60, 90, 50, Color::hex(0xfff0c8), .3);
}

void numberPlate(Canvas& cv) {
  Rect plate = numberPlate();
  castShadow(cv, 1, 3, 2.5, .6, [&] {
    metal(cv, roundRect(plate, 14), kBrass, 1.6);
    shade(cv, roundRect(plate.inset(4.5), 10), kPlateTeal, {.bevel = -1.6});
    for (double px : {plate.x + 6.5, plate.right() - 6.5}) {
      stud(cv, px, plate.y + 6.5, 1.5);
      stud(cv, px, plate.bottom() - 6.5, 1.5);
    }
  });
  lightPool(cv, plate.centerX(), plate.centerY(), plate.w * .7, plate.h * .8, kLamplight, .2);
}

void paintPageFrame(Canvas& cv) {
  pageDoor(cv);
  numberPlate(cv);
  develop(cv, {.vignette = 0, .grain = .8});
}

// The tutorial page: the same door with a longer plate that names it.
void paintTutorialPage(Canvas& cv, const std::string& word, const char* languageFont) {
  // Latin words take the door's storybook letters; the others keep their language's font.
  const char* font = languageFont == fonts::kInterface ? fonts::kStorybook : languageFont;
  pageDoor(cv);
  Rect plate = numberPlate();
  plate = {axis() - 74, plate.y, 148, plate.h};
  castShadow(cv, 1, 3, 2.5, .6, [&] {
    metal(cv, roundRect(plate, 16), kBrass, 1.6);
    shade(cv, roundRect(plate.inset(4.5), 12), kPlateTeal, {.bevel = -1.6});
    Rect ink = textBounds(word, 20, font);
    double size = std::min(20.0, 20 * std::min((plate.w - 26) / ink.w, 22 / ink.h));
    Rect fitted = textBounds(word, size, font);
    Shape letters = textShape(word, plate.centerX(), plate.centerY() - fitted.h / 2, size, font, Align::Center);
    softShape(cv, letters, kPlum.alpha(.8), 1);
    shade(cv, letters, Color::hex(0xfbe8bc), {.bevel = .8, .gloss = .3});
  });
  lightPool(cv, plate.centerX(), plate.centerY(), plate.w * .6, plate.h, kLamplight, .2);
  develop(cv, {.vignette = 0, .grain = .8});
}

// A numeral in the door's storybook letters, cream on gold; every digit has the height of the 0 and stands on its
// box's middle, so one digit or two sit alike on the plate.
void paintNumeral(Canvas& cv, int digit) {
  const std::string s = std::to_string(digit);
  const char* font = fonts::kStorybook;
  Rect zero = textBounds("0", 100, font);
  double size = 100 * 35 / zero.h;
  Rect ink = textBounds(s, size, font);
  double top = (kDigitH - 35) / 2;
  Shape glyph = textShape(s, kDigitW / 2, top + (ink.y - textBounds("0", size, font).y), size, font, Align::Center);
  softShape(cv, glyph, kPlum.alpha(.85), 1.6);
  cv.stroke(glyph, darken(kBrass, .5), 2.6);
  shade(cv, glyph, Color::hex(0xfbe3a8), {.bevel = 1.1, .gloss = .35}, [&] {
    cv.fill(roundRect({0, top, kDigitW, 36}),
            Paint::vertical({0, top, kDigitW, 36}, {{.3, Color::hex(0xf2b64a, 0)}, {1, Color::hex(0xe8a23a, .6)}}));
  });
  develop(cv, {.vignette = 0, .grain = .4, .bloom = 0});
}

// The padlock shuts an iron hasp that crosses the number plate.
void paintLock(Canvas& cv) {
  Rect hasp{1, kLockH * .5, kLockW - 2, 12};
  castShadow(cv, .5, 2, 1.5, .6, [&] {
    shade(cv, roundRect(hasp, 3), kIron, {.bevel = 1, .gloss = .3});
    for (double hx : {hasp.x + 4, hasp.right() - 4}) stud(cv, hx, hasp.centerY(), 1.6, kSteel);
  });
  softShape(cv, ellipse(kLockW / 2, kLockH * .62, 18, 16), kPlum.alpha(.5), 3);
  padlock(cv, {0, 0, kLockW, kLockH}, LockState::Closed);
  develop(cv, {.vignette = 0, .grain = .4});
}

}  // namespace

std::vector<Picture> selectPictures() {
  std::vector<Picture> list = {
      {"images/select_bg_g5@2x.png", 960, 640, paintPageFrame, {{"page", fromSpot(L::kPageBody)}}},
      {"images/select_star_g5@2x.png", int(kStarSize * 2), int(kStarSize * 2),
       [](Canvas& cv) {
         goldStar(cv, {0, 0, kStarSize, kStarSize});
         develop(cv, {.vignette = 0, .grain = .3});
       }},
      {"images/select_lock_g5@2x.png", int(kLockW * 2), int(kLockH * 2), paintLock},
  };
  for (int d = 0; d < 10; d++)
    list.push_back({"images/n" + std::to_string(d) + "_g5@2x.png", int(kDigitW * 2), int(kDigitH * 2),
                    [d](Canvas& cv) { paintNumeral(cv, d); }});
  addPerLanguage(list, "images/select_tutorial_", 960, 640, {"Tutorial", "教学", "教學", "チュートリアル"},
                 paintTutorialPage, {{"page", fromSpot(L::kPageBody)}});
  return list;
}

}  // namespace art
