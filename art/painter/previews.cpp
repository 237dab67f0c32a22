#include "painter/previews.h"

#include <cstdio>
#include <map>

#include "kit/image_file.h"
#include "kit/light.h"
#include "kit/text.h"
#include "painter/contact_sheet.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/items.h"
#include "props/lamps.h"
#include "props/lock.h"
#include "props/seats.h"
#include "rooms/shells/shells.h"
#include "screens/front/front_pictures.h"

namespace art {
namespace {

bool writeSheet(const std::vector<Picture>& pictures, const std::string& title, const std::string& path, int columns) {
  std::vector<PaintedPicture> painted;
  for (const Picture& p : pictures) painted.push_back({&p, paintPicture(p)});
  writeContactSheet(painted, title, path, columns);
  std::printf("%s %s\n", title.c_str(), path.c_str());
  return true;
}

// A prop on a parlour wall patch, lit, so it is seen as in a room.
Picture propCard(const std::string& name, std::function<void(Canvas&)> paintProp) {
  return {name, 240, 200, [paintProp](Canvas& cv) {
            ambient(cv, themes::kParlour.ambient);
            cv.fill(roundRect({0, 0, 120, 100}), themes::kParlour.wall);
            cv.fill(roundRect({0, 80, 120, 20}), darken(themes::kParlour.floor, .2));
            paintProp(cv);
            lightPool(cv, 60, 40, 80, 60, palette::kLamplight, .4);
            develop(cv, {.vignette = .2});
          }};
}

}  // namespace

bool writeMockFrame(const std::string& path) {
  std::map<std::string, Surface> pics;
  for (const PictureGroup& g : allGroups())
    for (const Picture& p : g.pictures()) pics.emplace(p.path, paintPicture(p));
  // Six views, two a row: wall view, item view, pause menu, hint screen, title screen, logo.
  Canvas cv(1920, 1920, 1);
  Point origin;
  // Draw a picture by its left top corner in units, scaled, as the game does.
  auto draw = [&](const std::string& name, double x, double y, double scale = 1) {
    auto it = pics.find(name);
    if (it == pics.end()) {
      std::fprintf(stderr, "mock frame: no picture %s\n", name.c_str());
      return;
    }
    cv.at(origin.x + x, origin.y + y, 0, scale / kPixelsPerUnit, [&] {
      cairo_set_source_surface(cv.cr(), it->second.get(), 0, 0);
      cairo_paint(cv.cr());
    });
  };
  auto write = [&](const std::string& s, double x, double y, double size, Align align = Align::Left) {
    cv.fill(textShape(s, origin.x + x, origin.y + y + size * .18, size * .78, fonts::kInterface, align),
            Color::hex(0xfff8ec));
  };
  auto topBar = [&] {
    draw("images/top_title_bg_g5@2x.png", 0, 0);
    draw("images/pause_button_g5@2x.png", 0, 0);
    // The shared pictures hold no items, so two of them stand in for icons in the first slots.
    draw("images/free_coin_icon2_g5@2x.png", 47 + 4, 5 + 4, .56);
    draw("images/tool_search@2x.png", 82 + 2, 5 + 2, .32);
    draw("images/choose_frame1_g5@2x.png", 51 - 3, 5);
    draw("images/hint_g5@2x.png", 432, 0);
  };
  auto clockAndCoins = [&] {
    struct Label {
      const char* text;
      double x, y, size;
    };
    for (Label l : {Label{"Time:", 60, 49, 12},
                    {"0", 97, 50, 11},
                    {":", 107, 49, 11},
                    {"0", 113, 50, 11},
                    {"1", 121, 50, 11},
                    {":", 131, 49, 11},
                    {"23", 137, 50, 11},
                    {":", 192, 48, 12},
                    {"128", 206, 49, 12}})
      write(l.text, l.x, l.y, l.size);
    draw("images/game_coin_g5@2x.png", 173, 40);
  };
  auto bottom = [&] {
    draw("images/black_bar@2x.png", 0, 0);
    draw("images/recommend_g5@2x.png", 10, 278);
    draw("images/recommend4_g5@2x.png", 435, 278);
  };
  auto screenGround = [&] {
    draw("replace_images/bg@2x.jpg", 0, 0);
    draw("replace_images/top_bg@2x.png", 0, 0);
    draw("images/back_button_g5@2x.png", 0, 0);
    draw("replace_images/menu_bg@2x.png", 0, 0);
  };

  origin = {0, 0};  // wall view, over the storybook parlour as a stand-in for a room's wall
  Canvas wall(960, 640, 2);
  paintStorybookRoom(wall, RoomCentre::Door);
  develop(wall, {.vignette = .5});
  pics.emplace("wall", Surface(cairo_surface_reference(wall.surface())));
  draw("wall", 0, 0);
  topBar();
  clockAndCoins();
  draw("images/left_arrow_g5@2x.png", 0, 120);
  draw("images/right_arrow_g5@2x.png", 440, 120);
  draw("images/hand1_g5@2x.png", 300 - 10, 200 - 10);
  bottom();

  origin = {480, 0};  // item view with an item panel and a caption bar
  draw("images/tools_bg2_g5@2x.jpg", 0, 0);
  draw("images/vk9_toolbg_g5@2x.jpg", 150, 55);
  draw("images/tool_time@2x.png", 150 + 40, 60 + 40, .5);
  draw("images/vk9_wordbg_g5@2x.png", 0, 235 - 15);
  write("A caption of the item", 20, 240, 12);
  draw("images/en_back_button_g5@2x.png", 418, 50);
  topBar();
  bottom();

  origin = {0, 320};  // pause menu
  screenGround();
  write("Menu", 240, 12, 16, Align::Center);
  draw("images/menu_select@2x.png", 212, 88);
  draw("images/menu_option@2x.png", 134, 179);
  draw("images/menu_help@2x.png", 292, 179);
  bottom();

  origin = {480, 320};  // hint screen
  screenGround();
  write("Hints", 240, 12, 16, Align::Center);
  clockAndCoins();
  draw("images/vk9_shopicon_g5@2x.png", 416, 42);
  draw("images/hint_unlock_g5@2x.png", 416, 274);
  for (int k = 0; k < 15; k++) {
    double x = 80 + 50 * (k % 6), y = 65 + 50 * (k / 6);
    draw("images/hint_coin_g5@2x.png", x, y);
    if (k >= 3) draw("images/hint_lock_g5@2x.png", x, y);
  }
  draw("images/goodreview_g5@2x.png", 120, 70);
  write("You need more coins", 250, 190, 12, Align::Center);
  write("for the next hint.", 250, 210, 12, Align::Center);
  draw("images/vk9_imgadsbanner_g5@2x.png", 132, 80);
  draw("images/black_bar@2x.png", 0, 0);

  origin = {0, 640};  // title screen with a saved room
  draw("replace_images/titlebg@2x.jpg", 0, 0);
  draw("replace_images/en_titlebg_word@2x.png", 0, 0);
  draw("replace_images/en_titlebg_word_continue@2x.png", 0, 0);
  bottom();
  draw("images/app_exit@2x.png", 0, 0);

  origin = {480, 640};
  draw("images/logo2@2x.jpg", 0, 0);
  writeJpeg(cv.surface(), path, 90);
  std::printf("mock frame %s\n", path.c_str());
  return true;
}

bool writeShellSheet(const std::string& path) {
  auto shell = [](const std::string& name, Color ambientLight, std::function<void(Canvas&)> paintShell) {
    return Picture{name, 960, 640, [ambientLight, paintShell](Canvas& cv) {
                     ambient(cv, ambientLight);
                     paintShell(cv);
                     lightPool(cv, 240, 150, 160, 110, palette::kLamplight, .35);
                     develop(cv);
                   }};
  };
  return writeSheet({shell("parlour", themes::kParlour.ambient,
                           [](Canvas& cv) {
                             parlourShell(cv, {themes::kParlour, Wallpaper::Sprigs, FloorKind::Planks});
                           }),
                     shell("study", themes::kStudy.ambient,
                           [](Canvas& cv) {
                             parlourShell(cv, {themes::kStudy, Wallpaper::Damask, FloorKind::Tiles});
                           }),
                     shell("cabin", themes::kCabin.ambient, [](Canvas& cv) { cabinShell(cv, themes::kCabin); }),
                     shell("attic", themes::kAttic.ambient, [](Canvas& cv) { atticShell(cv, themes::kAttic); })},
                    "Room shells", path, 2);
}

bool writePropSheet(const std::string& path) {
  const Theme& t = themes::kParlour;
  return writeSheet(
      {
          propCard("door, arched",
                   [&](Canvas& cv) {
                     door(cv, t, {40, 10, 40, 86});
                   }),
          propCard("door, panelled",
                   [&](Canvas& cv) {
                     door(cv, t, {40, 10, 40, 86}, {DoorStyle::Panelled, false});
                   }),
          propCard("cabinet",
                   [&](Canvas& cv) {
                     cabinet(cv, t, {10, 40, 100, 50});
                   }),
          propCard("drawers, one open",
                   [&](Canvas& cv) {
                     drawerChest(cv, t, {25, 20, 70, 72}, 3, 1);
                   }),
          propCard("armchair",
                   [&](Canvas& cv) {
                     armchair(cv, t, {20, 6, 80, 88}, Color::hex(0xe8ac48));
                   }),
          propCard("stool",
                   [&](Canvas& cv) {
                     stool(cv, t, {38, 50, 44, 40});
                   }),
          propCard("window, curtains",
                   [&](Canvas& cv) {
                     window(cv, t, {34, 14, 52, 60}, false);
                     curtains(cv, t, {24, 8, 72, 80});
                   }),
          propCard("window, night",
                   [&](Canvas& cv) {
                     window(cv, t, {34, 14, 52, 66}, true);
                   }),
          propCard("porthole",
                   [&](Canvas& cv) {
                     porthole(cv, {35, 20, 50, 50}, false);
                   }),
          propCard("lamps",
                   [&](Canvas& cv) {
                     tableLamp(cv, t, {8, 40, 44, 44}, true);
                     wallSconce(cv, {58, 20, 16, 26});
                     candle(cv, {82, 50, 10, 30});
                     lantern(cv, {96, 20, 20, 34}, true);
                   }),
          propCard("plant, picture, books",
                   [&](Canvas& cv) {
                     pottedPlant(cv, {4, 24, 44, 72});
                     framedPicture(cv, {56, 10, 26, 32}, FrameShape::Oval);
                     wallShelf(cv, t, {54, 66, 60, 10});
                     books(cv, {58, 48, 52, 18});
                   }),
          propCard("locks",
                   [&](Canvas& cv) {
                     padlock(cv, {4, 10, 34, 34}, LockState::Closed);
                     padlock(cv, {40, 10, 34, 34}, LockState::Open);
                     keyholePlate(cv, {84, 8, 14, 34});
                     dial(cv, {6, 50, 34, 34}, .3);
                     digitDrum(cv, {48, 50, 20, 30}, 7);
                     emblemDrum(cv, {72, 50, 20, 30}, Emblem::Moon);
                   }),
          propCard("items",
                   [&](Canvas& cv) {
                     key(cv, {2, 4, 30, 30});
                     key(cv, {32, 4, 30, 30}, KeyStyle::Iron);
                     key(cv, {62, 4, 30, 30}, KeyStyle::Skeleton);
                     hammer(cv, {2, 40, 30, 30});
                     scissors(cv, {32, 40, 30, 30});
                     potion(cv, {62, 40, 30, 30}, Color::hex(0x2cae86));
                     card(cv, {90, 10, 30, 30}, Emblem::Moon, "214");
                     coin(cv, {92, 46, 22, 22});
                   }),
          propCard(
              "emblems",
              [&](Canvas& cv) {
                int i = 0;
                for (Emblem e : {Emblem::Sun, Emblem::Moon, Emblem::Star, Emblem::Leaf, Emblem::Heart, Emblem::Drop})
                  emblem(cv, e, {8.0 + (i % 3) * 38, 8.0 + (i / 3) * 38, 28, 28}), i++;
              }),
      },
      "Props", path, 4);
}

}  // namespace art
