#include "painter/mock_frame.h"

#include <cstdio>
#include <map>

#include "kit/image_file.h"
#include "kit/text.h"
#include "painter/groups.h"

namespace art {
namespace {

std::map<std::string, Surface> paintByPath() {
  std::map<std::string, Surface> out;
  for (const PictureGroup& g : allGroups())
    for (const Picture& p : g.pictures()) {
      Canvas cv(p.width, p.height, hashName(p.path));
      p.paint(cv);
      cairo_surface_flush(cv.surface());
      out.emplace(p.path, Surface(cairo_surface_reference(cv.surface())));
    }
  return out;
}

}  // namespace

bool writeMockFrame(const std::string& path) {
  std::map<std::string, Surface> pics = paintByPath();
  Canvas cv(960, 640, 1);
  // Draw a picture by its left top corner in units, optionally scaled, as the game does.
  auto draw = [&](const std::string& name, double x, double y, double scale = 1, bool flip = false) {
    auto it = pics.find(name);
    if (it == pics.end()) {
      std::fprintf(stderr, "mock frame: no picture %s\n", name.c_str());
      return;
    }
    cv.at(x, y, 0, scale / kPixelsPerUnit, [&] {
      if (flip) {
        cairo_translate(cv.cr(), cairo_image_surface_get_width(it->second.get()), 0);
        cairo_scale(cv.cr(), -1, 1);
      }
      cairo_set_source_surface(cv.cr(), it->second.get(), 0, 0);
      cairo_paint(cv.cr());
    });
  };
  auto write = [&](const std::string& s, double x, double y, double size) {
    cv.fill(textShape(s, x, y + size * .18, size * .78, fonts::kInterface), Color::hex(0xfff8ec));
  };
  draw("replace_images/titlebg@2x.jpg", 0, 0);
  draw("images/top_title_bg_g5@2x.png", 0, 0);
  draw("images/pause_button_g5@2x.png", 0, 0);
  // Two items in the first slots: the shared pictures hold none, so the coin and the search icon stand in.
  draw("images/free_coin_icon2_g5@2x.png", 47 + 4, 5 + 4, .56);
  draw("images/tool_search@2x.png", 82 + 2, 5 + 2, .32);
  draw("images/choose_frame1_g5@2x.png", 51 - 3, 5);
  draw("images/hint_g5@2x.png", 432, 0);
  write("Time:", 60, 49, 12);
  write("0", 97, 50, 11);
  write(":", 107, 49, 11);
  write("0", 113, 50, 11);
  write("1", 121, 50, 11);
  write(":", 131, 49, 11);
  write("23", 137, 50, 11);
  draw("images/game_coin_g5@2x.png", 173, 40);
  write(":", 192, 48, 12);
  write("128", 206, 49, 12);
  draw("images/left_arrow_g5@2x.png", 0, 120);
  draw("images/right_arrow_g5@2x.png", 440, 120);
  draw("images/hand1_g5@2x.png", 300 - 10, 200 - 10);
  draw("images/black_bar@2x.png", 0, 0);
  draw("images/recommend_g5@2x.png", 10, 278);
  draw("images/recommend4_g5@2x.png", 435, 278);
  writeJpeg(cv.surface(), path, 90);
  std::printf("mock frame %s\n", path.c_str());
  return true;
}

}  // namespace art

#include "kit/light.h"
#include "painter/contact_sheet.h"
#include "rooms/shells/shells.h"

namespace art {

bool writeShellSheet(const std::string& path) {
  std::vector<Picture> shells = {
      {"parlour", 960, 640, [](Canvas& cv) {
         ambient(cv, themes::kParlour.ambient);
         parlourShell(cv, {themes::kParlour, Wallpaper::Sprigs, FloorKind::Planks});
         develop(cv);
       }},
      {"study", 960, 640, [](Canvas& cv) {
         ambient(cv, themes::kStudy.ambient);
         parlourShell(cv, {themes::kStudy, Wallpaper::Damask, FloorKind::Tiles});
         develop(cv);
       }},
      {"cabin", 960, 640, [](Canvas& cv) {
         ambient(cv, themes::kCabin.ambient);
         cabinShell(cv, themes::kCabin);
         lightPool(cv, 240, 150, 160, 110, palette::kLamplight, .4);
         develop(cv);
       }},
      {"attic", 960, 640, [](Canvas& cv) {
         ambient(cv, themes::kAttic.ambient);
         atticShell(cv, themes::kAttic);
         lightPool(cv, 240, 120, 160, 120, palette::kLamplight, .35);
         develop(cv);
       }},
  };
  std::vector<PaintedPicture> painted;
  for (const Picture& p : shells) {
    Canvas cv(p.width, p.height, hashName(p.path));
    p.paint(cv);
    cairo_surface_flush(cv.surface());
    painted.push_back({&p, Surface(cairo_surface_reference(cv.surface()))});
  }
  writeContactSheet(painted, "Room shells", path, 2);
  return true;
}

}  // namespace art
