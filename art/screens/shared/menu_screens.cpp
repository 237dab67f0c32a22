// The ground of the screens and menus: background, title bar and the panel that holds their buttons.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/ui.h"
#include "rooms/shells/shells.h"
#include "screens/shared/shared_pictures.h"

namespace art {
namespace {

using namespace palette;

// Where the panel lies: around the hint grid (80..390 x 65..265) and the menu buttons (134..352 x 88..239).
constexpr Rect kPanel{62, 52, 338, 236};

void paintScreenBackground(Canvas& cv) {
  ambient(cv, Color::hex(0xb8aab0));
  ShellStyle style{themes::kStudy, Wallpaper::Damask, FloorKind::Planks};
  wallFace(cv, style, {0, 0, 480, 320}, {.top = 24, .dado = 232, .floor = 320});
  lightPool(cv, 240, 160, 260, 170, kLamplight, .5);
  develop(cv, {.vignette = .6});
}

// The screens' title bar, drawn at (0, 0); the title is written centred at (240, 12) at size 16.
void paintScreenBar(Canvas& cv) {
  castShadow(cv, 0, 2, 2.4, .5, [&] {
    woodBar(cv, {0, 0, 480, 36});
    Shape cartouche = svgPath("M150 2 L330 2 C336 10 336 30 322 40 L158 40 C144 30 144 10 150 2Z");
    plaque(cv, cartouche);
  });
}

void paintMenuPanel(Canvas& cv) {
  castShadow(cv, 2, 6, 6, .6, [&] {
    wood(cv, roundRect(kPanel, 16), kPanel, lighten(ui::kWood, .08), Grain::Across, 2.2);
    metal(cv, roundRect(kPanel.inset(7), 11), kBrass, .8);
    Rect field = kPanel.inset(10);
    cv.fill(roundRect(field, 9), Paint::radial(field.center(), field.w * .7,
                                               {{0, Color::hex(0x3c5a58)}, {1, Color::hex(0x22323a)}}));
    innerShadow(cv, roundRect(field, 9), 2, 2.5, .6);
  });
}

}  // namespace

std::vector<Picture> menuScreenPictures() {
  return {
      {"replace_images/bg@2x.jpg", 960, 640, paintScreenBackground},
      {"replace_images/top_bg@2x.png", 960, 92, paintScreenBar},
      {"replace_images/menu_bg@2x.png", 960, 640, paintMenuPanel,
       {{"select", spanRect(212, 272, 88, 148)},
        {"option", spanRect(134, 194, 179, 239)},
        {"help", spanRect(292, 352, 179, 239)}}},
  };
}

}  // namespace art
