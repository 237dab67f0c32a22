/*
 * Turns a room's table of painters and spots into pictures that hold a paint function, a size and
 * hotspots. Wall pictures and close-ups share paintScene, so a wall seen nearer repeats the same
 * scene, and each adds the light itself afterwards. Close-ups with a finishing, overlays, sprites
 * and items all end in finished, which fixes the order of paint, light and developing. The small
 * helpers between them name the hotspots and map a prop between close-up and wall coordinates.
 */
#include "rooms/shells/room_walls.h"

#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

void paintScene(const RoomWalls& room, Canvas& cv, int wall) {
  if (room.scene) return room.scene(cv, wall);
  if (room.shell) room.shell(cv);
  // Reached only when the room has no scene of its own, so its walls must then hold a painter at
  // this index; the shell goes first because the wall's own things lie over it.
  room.walls[static_cast<size_t>(wall)](cv);
}

std::vector<Picture> roomWallPictures(const RoomWalls& room, std::span<const std::vector<Hotspot>> spots) {
  std::vector<Picture> walls;
  const room::WallFiles& files = room.files;
  for (int w = 0; w < files.count; w++) {
    // The spots are where the game tests a tap on the screen; the picture shows the screen's x at x - rest.
    std::vector<Hotspot> wallSpots = static_cast<size_t>(w) < spots.size() ? spots[w] : std::vector<Hotspot>{};
    // The spot moves by the same amount as the paint below. With rest -80, a spot at screen x 10
    // lands at 90 in the picture, and the scene is shifted right by 80 to meet it.
    for (Hotspot& spot : wallSpots) spot.rect.x -= files.rest;
    // The room is captured by value, but its files reference and walls span still point at the
    // caller's data, which must live as long as the picture is painted.
    auto paint = [room, w](Canvas& cv) {
      paintScene(room, cv, w);
      room.light(cv, w);
      if (room.air) room.air(cv, w);
    };
    walls.push_back({files.walls[w], files.pitch * room::kPixelsPerUnit, 640,
                     [paint, rest = files.rest, vignette = room.vignette](Canvas& cv) {
                       if (rest == 0)
                         paint(cv);
                       else
                         cv.at(-rest, 0, 0, 1, [&] { paint(cv); });
                       // Developing stays outside the shift, so it works on the picture's own
                       // coordinates whatever the wall's rest.
                       develop(cv, {.vignette = vignette});
                     },
                     std::move(wallSpots)});
  }
  if (files.rightArrow)
    addWallArrows(walls, files.arrow, files.rightArrow);
  else
    walls.push_back({files.arrow, 80, 160, [](Canvas& cv) { wallChevron(cv, false); }});
  return walls;
}

namespace {

// A negative index, one past the end or a null entry gives the fallback. Item ids start at 1, so
// item 1 reads entry 0, while item 0 asks for -1 and is called "item 0".
std::string nameOf(std::span<const char* const> names, int i, const std::string& otherwise) {
  if (i >= 0 && i < static_cast<int>(names.size()) && names[static_cast<size_t>(i)])
    return names[static_cast<size_t>(i)];
  return otherwise;
}

}  // namespace

std::vector<Hotspot> lockHotspots(const room::WheelLock& lock, const char* name) {
  std::vector<Hotspot> spots;
  for (int i = 0; i < lock.count; i++) spots.push_back({name, lock.wheels[i]});
  return spots;
}

std::vector<std::vector<Hotspot>> tableHotspots(std::span<const room::Opens> opens,
                                                std::span<const room::LyingItem> lying, SpotNames names) {
  constexpr int kWalls = room::WallFiles::kMaxWalls;
  std::vector<std::vector<Hotspot>> spots(kWalls);
  for (const room::LyingItem& l : lying) {
    // A row whose wall lies outside the table is skipped, as it would index past the list.
    if (l.wall >= 0 && l.wall < kWalls)
      spots[static_cast<size_t>(l.wall)].push_back(
          {nameOf(names.items, l.item - 1, "item " + std::to_string(l.item)), l.spot});
  }
  for (const room::Opens& o : opens) {
    if (o.wall >= 0 && o.wall < kWalls)
      spots[static_cast<size_t>(o.wall)].push_back(
          {nameOf(names.closeups, o.closeup, "close-up " + std::to_string(o.closeup)), o.spot});
  }
  return spots;
}

NearProp nearProp(int wall, Rect design, Rect box) {
  return {wall, design, fitted(design, box)};
}

void onWall(Canvas& cv, const NearProp& n, const Fn& prop) {
  fitCentered(cv, n.near, n.onWall, prop);
}
void onWall(Canvas& cv, const NearProp& n, void (*prop)(Canvas&)) {
  onWall(cv, n, [&] { prop(cv); });
}

// Extra runs inside the camera, so it draws in wall coordinates, and before the light, so the
// lamps fall on it too. The room's air is not painted here.
void wallSeenNear(Canvas& cv, const RoomWalls& room, int wall, Rect near, Rect onWall, const Fn& extra) {
  seenFrom(cv, near, onWall, [&] {
    if (room.beyond) room.beyond(cv);
    paintScene(room, cv, wall);
    if (extra) extra();
    room.light(cv, wall);
  });
}

// The pool is drawn once the camera has ended, so subject is a point in the close-up's coordinates
// and the radii don't grow with the zoom.
void nearWall(Canvas& cv, const RoomWalls& room, int wall, Rect near, Rect onWall, Point subject, const Fn& extra) {
  wallSeenNear(cv, room, wall, near, onWall, extra);
  lightPool(cv, subject.x, subject.y, room.subject.rx, room.subject.ry, palette::kLamplight, room.subject.k);
}

Picture nearCloseUp(PictureTable pictures, const RoomWalls& room, int id, const NearProp& n, Point subject,
                    std::vector<Hotspot> spots, void (*over)(Canvas&), double vignette) {
  return closeUp(
      pictures, id,
      [&room, n, subject, over](Canvas& cv) {
        // The prop is mapped from its design box to its place on the wall, and the camera maps
        // that place back to the design box, so it can be painted in close-up coordinates. The
        // room is held by reference here and must outlive the picture.
        nearWall(cv, room, n.wall, n.near, n.onWall, subject, [&] {
          if (over) onWall(cv, n, over);
        });
      },
      {.develop = {.vignette = vignette}}, std::move(spots));
}

void lightPools(Canvas& cv, const std::vector<LightPool>& pools, Color c) {
  for (const LightPool& p : pools) lightPool(cv, p.x, p.y, p.rx, p.ry, p.c.value_or(c), p.k);
}

Finishing overlayLight(Color ambientLight, Point pool, double vignette) {
  return {[ambientLight, pool](Canvas& cv) {
            ambient(cv, ambientLight);
            lightPool(cv, pool.x, pool.y, 200, 140, palette::kLamplight, .5);
          },
          {.vignette = vignette, .grain = .5}};
}

namespace {

Picture finished(const char* file, int width, int height, std::function<void(Canvas&)> paint, const Finishing& finish,
                 std::vector<Hotspot> spots = {}) {
  return {file, width, height,
          [paint = std::move(paint), finish](Canvas& cv) {
            paint(cv);
            // Calling an empty std::function throws, so a finishing without light, such as
            // nearCloseUp's, goes straight to developing.
            if (finish.light) finish.light(cv);
            develop(cv, finish.develop);
          },
          std::move(spots)};
}

}  // namespace

Picture closeUp(PictureTable pictures, int id, std::function<void(Canvas&)> paint, std::vector<Hotspot> spots) {
  return {fileOf(pictures, id), 960, 640, std::move(paint), std::move(spots)};
}

Picture closeUp(PictureTable pictures, int id, std::function<void(Canvas&)> paint, const Finishing& finish,
                std::vector<Hotspot> spots) {
  return finished(fileOf(pictures, id), 960, 640, std::move(paint), finish, std::move(spots));
}

Picture overlay(PictureTable pictures, int id, std::function<void(Canvas&)> paint, const Finishing& finish) {
  return finished(fileOf(pictures, id), 960, 640, std::move(paint), finish);
}

Picture sprite(PictureTable pictures, int id, double w, double h, std::function<void(Canvas&)> paint,
               const Finishing& finish) {
  return sprite(fileOf(pictures, id), w, h, std::move(paint), finish);
}

Picture sprite(const char* file, double w, double h, std::function<void(Canvas&)> paint, const Finishing& finish) {
  // The casts drop any fraction of a pixel.
  return finished(file, static_cast<int>(w * room::kPixelsPerUnit), static_cast<int>(h * room::kPixelsPerUnit),
                  std::move(paint), finish);
}

Picture item(PictureTable pictures, int id, std::function<void(Canvas&)> paint, const Finishing& finish) {
  return item(fileOf(pictures, id), std::move(paint), finish);
}

Picture item(const char* file, std::function<void(Canvas&)> paint, const Finishing& finish) {
  return sprite(file, 180, 180, std::move(paint), finish);
}

std::vector<Picture> roomPictures(std::initializer_list<std::vector<Picture> (*)()> parts) {
  std::vector<Picture> all;
  for (auto* part : parts)
    for (Picture& p : part()) all.push_back(std::move(p));
  return all;
}

}  // namespace art
