// The four wall pictures of a room and its arrow, the same recipe in every room.
#include "kit/light.h"
#include "props/ui.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> roomWallPictures(const room::WallFiles& files, void (*scene)(Canvas&, int),
                                      void (*light)(Canvas&, int), std::span<const std::vector<Hotspot>> spots) {
  std::vector<Picture> walls;
  for (int w = 0; w < 4; w++)
    walls.push_back({files.walls[w], 960, 640,
                     [w, scene, light](Canvas& cv) {
                       scene(cv, w);
                       light(cv, w);
                       motes(cv, {180, 90, 140, 120}, 8);
                       develop(cv, {.vignette = .45});
                     },
                     w < static_cast<int>(spots.size()) ? spots[static_cast<size_t>(w)] : std::vector<Hotspot>{}});
  walls.push_back({files.arrow, 80, 160, [](Canvas& cv) { chevron(cv, {0, 0, 40, 80}, false); }});
  return walls;
}

}  // namespace art
