// What every room painter paints alike: its wall pictures and the arrows, its lamps' pools of light, the camera of a
// close-up that shows a wall again nearer, and its close-ups, overlays and item pictures by picture id. A room names
// its wall painters once in a RoomWalls.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/light.h"
#include "kit/picture.h"
#include "kit/picture_table.h"
#include "rooms/framework/layout.h"

namespace art {

// The screen in logical units: the area of a wall or close-up picture.
inline constexpr Rect kScreen{0, 0, 480, 320};

// The pool of lamplight that a close-up of a wall seen nearer throws on its subject: its radii and strength.
struct SubjectPool {
  double rx = 200;
  double ry = 140;
  double k = .3;
};

// A room's walls: where they go, the scene of a wall without its light and its light (a close-up paints the wall
// again through them), the vignette they are developed with, what floats in their light (motes), what a close-up
// sees past the wall's ends, if anything, and the pool on a close-up's subject (see nearWall).
using WallPainter = void (*)(Canvas& cv);

// A room's walls: `scene` paints wall `wall` whole, or, where a room leaves it out, `shell` (if any) paints what all
// its walls share and `walls[wall]` what that wall has of its own.
struct RoomWalls {
  const room::WallFiles& files;
  void (*scene)(Canvas& cv, int wall) = nullptr;
  WallPainter shell = nullptr;
  std::span<const WallPainter> walls = {};
  void (*light)(Canvas& cv, int wall);
  double vignette = .45;
  void (*air)(Canvas& cv, int wall) = nullptr;
  void (*beyond)(Canvas& cv) = nullptr;
  SubjectPool subject = {};
};

// Wall `wall`'s scene without its light.
void paintScene(const RoomWalls& room, Canvas& cv, int wall);

// The wall pictures (a wall's pitch wide and 640 high, each with its hotspots; a room with a wall resting left of 0
// paints it shifted so that the screen shows it where the game draws it) and the arrows: the left one, a plain
// symmetric chevron that the game mirrors for the right one, unless the room names a right arrow of its own. A wall
// past the end of `spots` has none.
std::vector<Picture> roomWallPictures(const RoomWalls& room, std::span<const std::vector<Hotspot>> spots);

// The contact sheets' names of a room's close-ups (by id) and items (by id - 1).
struct SpotNames {
  std::span<const char* const> closeups;
  std::span<const char* const> items;
};
// A lock's elements as hotspots of its close-up, each under the same name.
std::vector<Hotspot> lockHotspots(const room::WheelLock& lock, const char* name);
// The wall spots of the room's tables, wall by wall (as many walls as a room can have), in the order the game tests
// them: the lying items' spots, then the spots that open close-ups, each named after what it gives.
std::vector<std::vector<Hotspot>> tableHotspots(std::span<const room::Opens> opens,
                                                std::span<const room::LyingItem> lying, SpotNames names);

// A prop of a wall that a close-up brings near: its wall, its design box in close-up coordinates and the box that it
// fills on its wall.
struct NearProp {
  int wall;
  Rect near;
  Rect onWall;
};
// The prop's design fitted (uniformly, centred) into `box` on its wall.
NearProp nearProp(int wall, Rect design, Rect box);
// The prop painted, in its close-up's coordinates, where its wall shows it.
void onWall(Canvas& cv, const NearProp& n, const Fn& prop);
void onWall(Canvas& cv, const NearProp& n, void (*prop)(Canvas&));

// The wall `wall` seen so that `onWall` fills `near`, lit by its own lamps; `extra` is painted over its scene
// before the light.
void wallSeenNear(Canvas& cv, const RoomWalls& room, int wall, Rect near, Rect onWall, const Fn& extra = {});
// The same, with the room's pool of lamplight on the close-up's subject.
void nearWall(Canvas& cv, const RoomWalls& room, int wall, Rect near, Rect onWall, Point subject, const Fn& extra = {});

// A pool of a lamp's light: its centre, its radii, its strength and its colour if it has one of its own (else the
// colour given to lightPools).
struct LightPool {
  double x, y, rx, ry, k;
  std::optional<Color> c = {};
};
void lightPools(Canvas& cv, const std::vector<LightPool>& pools, Color c);

// What follows a picture's own paint: the light it is seen in, if any, then its developing.
struct Finishing {
  std::function<void(Canvas&)> light = {};
  Develop develop = {};
};
// How an overlay of a close-up (an open lock, a lit part) on a clear ground is lit to match the close-up under it:
// the room's ambient, a lamp's pool on `pool`, light grain and `vignette`.
Finishing overlayLight(Color ambient, Point pool = {240, 170}, double vignette = .45);

// A close-up of picture `id`: 960 x 640, opaque, painted by `paint` alone or then finished, with its hotspots.
Picture closeUp(PictureTable pictures, int id, std::function<void(Canvas&)> paint, std::vector<Hotspot> spots = {});
Picture closeUp(PictureTable pictures, int id, std::function<void(Canvas&)> paint, const Finishing& finish,
                std::vector<Hotspot> spots = {});
// A close-up of a prop that its wall shows: the wall seen so that the prop fills its design box, `over` (if any)
// painted in the close-up's coordinates where the wall shows the prop, the room's pool of lamplight on `subject`,
// developed with `vignette`.
Picture nearCloseUp(PictureTable pictures, const RoomWalls& room, int id, const NearProp& n, Point subject,
                    std::vector<Hotspot> spots, void (*over)(Canvas&) = nullptr, double vignette = .45);
// An overlay of a close-up: 960 x 640 on a clear ground, painted by `paint` and finished as its close-up.
Picture overlay(PictureTable pictures, int id, std::function<void(Canvas&)> paint, const Finishing& finish);
// A picture of `w` x `h` units on a clear ground, painted by `paint` and finished; by id, or by file for one the
// room's table does not list (an item joined from two).
Picture sprite(PictureTable pictures, int id, double w, double h, std::function<void(Canvas&)> paint,
               const Finishing& finish);
Picture sprite(const char* file, double w, double h, std::function<void(Canvas&)> paint, const Finishing& finish);
// An item's big picture: a sprite of 180 x 180 units.
Picture item(PictureTable pictures, int id, std::function<void(Canvas&)> paint, const Finishing& finish);
Picture item(const char* file, std::function<void(Canvas&)> paint, const Finishing& finish);

// A room's pictures: its walls, its close-ups and its items, in that order.
std::vector<Picture> roomPictures(std::initializer_list<std::vector<Picture> (*)()> parts);

}  // namespace art
