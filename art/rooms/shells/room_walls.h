// What every room painter paints alike: its four wall pictures and the arrow, its lamps' pools of light, and the
// camera of a close-up that shows a wall again nearer. A room names its wall painters once in a RoomWalls.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/picture.h"
#include "rooms/framework/layout.h"

namespace art {

// The screen in logical units: the area of a wall or close-up picture.
inline constexpr Rect kScreen{0, 0, 480, 320};

// A room's walls: where they go, the scene of a wall without its light and its light (a close-up paints the wall
// again through them), the vignette they are developed with, what floats in their light (motes) and what a close-up
// sees past the wall's ends, if anything.
struct RoomWalls {
  const room::WallFiles& files;
  void (*scene)(Canvas& cv, int wall);
  void (*light)(Canvas& cv, int wall);
  double vignette = .45;
  void (*air)(Canvas& cv, int wall) = nullptr;
  void (*beyond)(Canvas& cv) = nullptr;
};

// The four wall pictures (960 x 640, with each wall's hotspots) and the left arrow, a plain symmetric chevron that
// the game mirrors for the right one.
std::vector<Picture> roomWallPictures(const RoomWalls& room, std::span<const std::vector<Hotspot>, 4> spots);

// The contact sheets' names of a room's close-ups (by id) and items (by id - 1).
struct SpotNames {
  std::span<const char* const> closeups;
  std::span<const char* const> items;
};
// The wall spots of the room's tables, wall by wall, in the order the game tests them: the lying items' spots,
// then the spots that open close-ups, each named after what it gives.
std::array<std::vector<Hotspot>, 4> tableHotspots(std::span<const room::Opens> opens,
                                                  std::span<const room::LyingItem> lying, SpotNames names);

// The wall `wall` seen so that `onWall` fills `near`, lit by its own lamps; `extra` is painted over its scene
// before the light.
void wallSeenNear(Canvas& cv, const RoomWalls& room, int wall, Rect near, Rect onWall, const Fn& extra = {});

// A pool of a lamp's light: its centre, its radii and its strength.
struct LightPool {
  double x, y, rx, ry, k;
};
void lightPools(Canvas& cv, const std::vector<LightPool>& pools, Color c);

// How an overlay of a close-up (an open lock, a lit part) on a clear ground is lit to match the close-up under it:
// the room's ambient, a lamp's pool on `pool`, light grain and `vignette`.
struct OverlayLight {
  Color ambient;
  Point pool{240, 170};
  double vignette = .45;
};
Picture litOverlay(const char* file, void (*paint)(Canvas& cv), OverlayLight light);

// A room's pictures: its walls, its close-ups and its items, in that order.
std::vector<Picture> roomPictures(std::initializer_list<std::vector<Picture> (*)()> parts);

}  // namespace art
