// The mock views: the shared pictures composed where the game draws them.
#include "painter/previews.h"

#include <cstdio>
#include <map>

#include "kit/image_file.h"
#include "kit/light.h"
#include "kit/text.h"
#include "painter/groups.h"
#include "screens/front/front_pictures.h"

namespace art {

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

}  // namespace art
