#include "rooms/shells/room_walls.h"

#include "kit/light.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> roomWallPictures(const RoomWalls& room, std::span<const std::vector<Hotspot>, 4> spots) {
  std::vector<Picture> walls;
  for (int w = 0; w < 4; w++)
    walls.push_back({room.files.walls[w], 960, 640,
                     [room, w](Canvas& cv) {
                       room.scene(cv, w);
                       room.light(cv, w);
                       if (room.air) room.air(cv, w);
                       develop(cv, {.vignette = room.vignette});
                     },
                     spots[w]});
  walls.push_back({room.files.arrow, 80, 160, [](Canvas& cv) { chevron(cv, {0, 0, 40, 80}, false); }});
  return walls;
}

namespace {

std::string nameOf(std::span<const char* const> names, int i, const std::string& otherwise) {
  if (i >= 0 && i < static_cast<int>(names.size()) && names[static_cast<size_t>(i)])
    return names[static_cast<size_t>(i)];
  return otherwise;
}

}  // namespace

std::array<std::vector<Hotspot>, 4> tableHotspots(std::span<const room::Opens> opens,
                                                  std::span<const room::LyingItem> lying, SpotNames names) {
  std::array<std::vector<Hotspot>, 4> spots;
  for (const room::LyingItem& l : lying) {
    if (l.wall >= 0 && l.wall < 4)
      spots[static_cast<size_t>(l.wall)].push_back(
          {nameOf(names.items, l.item - 1, "item " + std::to_string(l.item)), fromSpot(l.spot)});
  }
  for (const room::Opens& o : opens) {
    if (o.wall >= 0 && o.wall < 4)
      spots[static_cast<size_t>(o.wall)].push_back(
          {nameOf(names.closeups, o.closeup, "close-up " + std::to_string(o.closeup)), fromSpot(o.spot)});
  }
  return spots;
}

void wallSeenNear(Canvas& cv, const RoomWalls& room, int wall, Rect near, Rect onWall, const Fn& extra) {
  seenFrom(cv, near, onWall, [&] {
    if (room.beyond) room.beyond(cv);
    room.scene(cv, wall);
    if (extra) extra();
    room.light(cv, wall);
  });
}

void lightPools(Canvas& cv, const std::vector<LightPool>& pools, Color c) {
  for (const LightPool& p : pools) lightPool(cv, p.x, p.y, p.rx, p.ry, c, p.k);
}

Picture litOverlay(const char* file, void (*paint)(Canvas& cv), OverlayLight light) {
  return {file, 960, 640, [paint, light](Canvas& cv) {
            paint(cv);
            ambient(cv, light.ambient);
            lightPool(cv, light.pool.x, light.pool.y, 200, 140, palette::kLamplight, .5);
            develop(cv, {.vignette = light.vignette, .grain = .5});
          }};
}

std::vector<Picture> roomPictures(std::initializer_list<std::vector<Picture> (*)()> parts) {
  std::vector<Picture> all;
  for (auto* part : parts)
    for (Picture& p : part()) all.push_back(std::move(p));
  return all;
}

}  // namespace art
