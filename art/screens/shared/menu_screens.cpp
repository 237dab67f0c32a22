// The ground of the screens and menus: background, title bar and the panel that holds their buttons.
#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/door.h"
#include "props/ui.h"
#include "rooms/shells/shells.h"
#include "screens/shared/shared_pictures.h"
#include "shell/text_panels_layout.h"

namespace art {
namespace {

using namespace palette;

// Where the panel lies: around the hint grid (80..390 x 65..265) and the menu buttons (134..352 x 88..239), below
// the clock and coins (y 49..61), and wide enough for a hint's one line of text: its field is the hint panel's.
constexpr text_panels::Panel kField = text_panels::kHintField;
constexpr double kFrame = text_panels::kFrame;
constexpr Rect kPanel{kField.x1 - kFrame, kField.y1 - kFrame, kField.x2 - kField.x1 + 2 * kFrame,
                      kField.y2 - kField.y1 + 2 * kFrame};

void paintScreenBackground(Canvas& cv) {
  ambient(cv, Color::hex(0xb8aab0));
  ShellStyle style{themes::kStudy, Wallpaper::Damask, FloorKind::Planks};
  wallFace(cv, style, {0, 0, 480, 320}, {.top = 24, .dado = 232, .floor = 320});
  lightPool(cv, 240, 160, 260, 170, kLamplight, .5);
  develop(cv, {.vignette = .6});
}

// The screens' title bar, drawn at (0, 0); the title is written centred at (240, 12) at size 16, in cream on the
// bar's own dark moulding. No plaque waits for a title: the win screen and the menus without one show a whole bar.
void paintScreenBar(Canvas& cv) {
  // Plain wood under its brass rail: a sunk field here read as a label left empty on the screens that have no
  // title (the win screen); a title stands on the wood itself, within the title field's edges.
  castShadow(cv, 0, 2, 2.4, .5, [&] { woodBar(cv, {0, 0, 480, 36}); });
}

void paintMenuPanel(Canvas& cv) {
  darkPanel(cv, kPanel);
}

// The pause menu's three buttons, 60 x 60 units each: room select (a row of doors), options (a cog) and help (a
// question mark, which reads the same in every language).
void menuButtonGround(Canvas& cv) {
  roundButton(cv, {30, 30}, 27);
}

void paintSelectButton(Canvas& cv) {
  menuButtonGround(cv);
  for (int i = 0; i < 3; i++) door(cv, themes::kParlour, {13.0 + i * 12, 17, 10, 24}, {.porthole = false});
}

void paintOptionButton(Canvas& cv) {
  menuButtonGround(cv);
  std::vector<Point> teeth;
  for (int i = 0; i < 32; i++) {
    double a = i * M_PI / 16 + M_PI / 32;
    double r = (i / 2) % 2 ? 15 : 11.5;
    teeth.push_back({30 + r * std::cos(a), 30 + r * std::sin(a)});
  }
  shade(cv, polygon(teeth) + ellipse(30, 30, 5), kCream, {.bevel = 1.4});
}

void paintHelpButton(Canvas& cv) {
  menuButtonGround(cv);
  Shape mark = textShape("?", 30, 14, 32, fonts::kStorybook, Align::Center);
  softShape(cv, mark, kPlum.alpha(.6), 1);
  shade(cv, mark, kCream, {.bevel = 1.2});
}

}  // namespace

std::vector<Picture> menuScreenPictures() {
  return {
      {"replace_images/bg@2x.jpg", 960, 640, paintScreenBackground},
      {"replace_images/top_bg@2x.png", 960, 92, paintScreenBar},
      {"replace_images/menu_bg@2x.png",
       960,
       640,
       paintMenuPanel,
       {{"select", spanRect(212, 272, 88, 148)},
        {"option", spanRect(134, 194, 179, 239)},
        {"help", spanRect(292, 352, 179, 239)}}},
      {"images/menu_select@2x.png", 120, 120, paintSelectButton},
      {"images/menu_option@2x.png", 120, 120, paintOptionButton},
      {"images/menu_help@2x.png", 120, 120, paintHelpButton},
  };
}

}  // namespace art
