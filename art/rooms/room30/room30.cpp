// Room 30, the snowed-in chalet. Solution: the window seat's drawer holds the yellow key and the snow on it a
// snowman; the lighter beside it melts the snowman to the green key. The book counts 2 mittens, 7 stars, 6 pines:
// the signs of the lock box's wheels top to bottom (2 7 6) give the purple key. The wall plate rings its keyholes in
// the keys' colours and bow shapes, green leaf, yellow sun, purple grapes; it gives the ski pass for the door.
#include "rooms/room30/room30.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/seats.h"
#include "props/study.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room30Pictures() {
  return roomPictures({room30::wallPictures, room30::closeUpPictures, room30::itemPictures});
}

namespace room30 {

using namespace level30;
using namespace palette;

namespace {

constexpr Rect kWindow{146, 58, 124, 142};  // wall 3, above the seat
constexpr Rect kSeat{144, 204, 128, 64};
// The lock box stands in the lower right of its spot, clear of the left arrow.
constexpr Rect kBoxOnWall{44, 198, 68, 80};

void stove(Canvas& cv) {
  castShadow(cv, 5, 2, 4, .5, [&] {
    metal(cv, roundRect({236, 22, 22, 96}), Color::hex(0x3a3440), 1.2);
    metal(cv, roundRect({190, 112, 114, 120}, 10), Color::hex(0x37313c), 2.4);
    metal(cv, roundRect({184, 104, 126, 12}, 4), Color::hex(0x4a4250), 1.6);
    for (double x : {196.0, 286.0}) metal(cv, roundRect({x, 228, 12, 14}, 2), Color::hex(0x2e2832), 1);
  });
  Shape fire = arch({214, 146, 66, 58}, 12);
  shade(cv, fire, Color::hex(0x2a1410), {.bevel = -2});
  cv.fill(svgPath("M222 204 C226 186 236 190 240 170 C246 184 250 178 256 164 C262 184 272 186 272 204Z"),
          Color::hex(0xffa040));
  glow(cv, svgPath("M228 204 C232 192 240 194 244 180 C250 190 256 186 262 176 C264 190 268 194 266 204Z"));
  for (int i = 0; i < 4; i++) cv.stroke(segment(216 + i * 21, 146, 216 + i * 21, 204), Color::hex(0x4a4250), 2.4);
}

void woodpile(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  // Four logs a row: the pile stays clear of the right arrow.
  for (int row = 0; row < 4; row++)
    for (int i = 0; i < 4 - (row % 2); i++) {
      double cx = r.x + 10 + i * 20 + (row % 2) * 10, cy = r.bottom() - 9 - row * 17;
      shade(cv, ellipse(cx, cy, 9.6, 8.6), Color::hex(0xd9b080), {.bevel = 1.2});
      cv.stroke(ellipse(cx, cy, 5, 4.4), Color::hex(0xa87a4a), .7);
    }
}

void pegRail(Canvas& cv, Rect r) {
  wood(cv, roundRect({r.x, r.y, r.w, 8}, 2), r, kChalet.timber, Grain::Across, 1.2);
  for (int i = 0; i < 3; i++) {
    double x = r.x + 18 + i * (r.w - 36) / 2;
    wood(cv, roundRect({x - 3, r.y + 2, 6, 10}, 3), r, darken(kChalet.timber, .2), Grain::Along, .8);
  }
  // A red coat and a striped scarf on the pegs.
  castShadow(cv, 3, 3, 3, .45, [&] {
    fabric(cv,
           svgPath("M" + std::to_string(r.x + 4) + " " + std::to_string(r.y + 10) + " L" + std::to_string(r.x + 32) +
                   " " + std::to_string(r.y + 10) + " L" + std::to_string(r.x + 40) + " " + std::to_string(r.y + 96) +
                   " L" + std::to_string(r.x - 6) + " " + std::to_string(r.y + 96) + "Z"),
           kChalet.cloth, 3);
    fabric(cv, roundRect({r.right() - 26, r.y + 8, 12, 80}, 5), kChalet.accent, 2);
    for (double y = r.y + 20; y < r.y + 84; y += 14) cv.fill(roundRect({r.right() - 26, y, 12, 4}), kCream.alpha(.8));
  });
}

void skis(Canvas& cv) {
  castShadow(cv, 4, 1, 3, .4, [&] {
    for (double x : {388.0, 403.0})
      shade(cv,
            svgPath("M" + std::to_string(x) + " 240 L" + std::to_string(x + 6) + " 240 L" + std::to_string(x + 10) +
                    " 70 C" + std::to_string(x + 10) + " 62 " + std::to_string(x + 2) + " 62 " + std::to_string(x + 4) +
                    " 72Z"),
            Color::hex(0x2f5f8a), {.bevel = 1.2, .gloss = .3});
  });
}

void rugAt(Canvas& cv, double x1, double x2, double d1, double d2) {
  rug(cv, kChalet, x1, x2, d1, d2, kChalet.cloth, kCream, false);
}

void wall0(Canvas& cv) {
  chaletShell(cv, kChalet);
  rugAt(cv, 150, 340, .35, .85);
  shade(cv, roundRect({168, 236, 158, 8}, 2), Color::hex(0x8a8890), {.bevel = 1});  // the stove's hearth stone
  stove(cv);
  woodpile(cv, {322, 172, 96, 68});
  wallShelf(cv, kChalet, {40, 96, 96, 12});
  for (int i = 0; i < 3; i++) shade(cv, roundRect({52.0 + i * 26, 80, 16, 16}, 4), kChalet.accent, {.bevel = 1});
  fitCentered(cv, kBoxNear, kBoxOnWall, [&] { lockBox(cv); });
}

void wall1(Canvas& cv) {
  chaletShell(cv, kChalet);
  rugAt(cv, 230, 400, .35, .9);
  const Rect door = kDoorOnWall;
  chaletDoor(cv, {door.x, door.y, door.w, 150});
  shade(cv, roundRect({door.x - 10, 244, door.w + 20, door.bottom() - 244}, 3), Color::hex(0x8a8890),
        {.bevel = 1.6});  // the stone step before the door
  pegRail(cv, {110, 96, 110, 100});
  for (double x : {134.0, 164.0}) {  // boots
    contactShadow(cv, x + 10, 240, 14, 2);
    shade(cv,
          svgPath("M" + std::to_string(x) + " 206 L" + std::to_string(x + 14) + " 206 L" + std::to_string(x + 14) +
                  " 230 L" + std::to_string(x + 24) + " 234 L" + std::to_string(x + 24) + " 240 L" + std::to_string(x) +
                  " 240Z"),
          Color::hex(0x4a3020), {.bevel = 1.2});
  }
  skis(cv);
  wallSconce(cv, {60, 80, 20, 30});
}

void wall2(Canvas& cv) {
  chaletShell(cv, kChalet);
  rugAt(cv, 150, 340, .2, .95);
  wallShelf(cv, kChalet, {40, 120, 96, 12});
  books(cv, {44, 88, 88, 32});
  armchair(cv, kChalet, {320, 160, 90, 90}, kChalet.accent);
  fitCentered(cv, kPlateNear, kWallLockOnWall, [&] { wallPlate(cv); });
  wallSconce(cv, {400, 70, 20, 30});
}

// Under the drift on the seat a snowman lies buried: its hat and carrot nose break the snow.
void snowmanInDrift(Canvas& cv) {
  castShadow(cv, 2, 2, 2, .4, [&] {
    cv.at(205, 178, -14, 1, [&] {
      shade(cv, roundRect({-6, -11, 12, 11}, 1.5), Color::hex(0x3a2a36), {.bevel = .8});
      shade(cv, roundRect({-10, -1.5, 20, 3.5}, 1.5), Color::hex(0x3a2a36), {.bevel = .6});
      cv.fill(roundRect({-6, -4, 12, 2.2}), kChalet.cloth);
    });
  });
  shade(cv, polygon({{214, 187}, {226, 189.5}, {214, 191}}), Color::hex(0xe87a2a), {.bevel = .5});
  cv.fill(ellipse(209, 186, 1.3), Color::hex(0x2a1e26));
}

void wall3Plain(Canvas& cv) {
  chaletShell(cv, kChalet);
  rugAt(cv, 120, 330, .45, .95);
  // The window, its right casement blown open; snow lies on the seat under it.
  wood(cv, roundRect(kWindow.inset(-8), 4), kWindow.inset(-8), kChalet.panel, Grain::Along, 2);
  snowOutside(cv, kWindow);
  wood(cv, roundRect({kWindow.x, kWindow.centerY() - 3, kWindow.w / 2, 6}), kWindow, kChalet.panel, Grain::Across, 1);
  wood(cv, roundRect({kWindow.centerX() - 3, kWindow.y, 6, kWindow.h}), kWindow, kChalet.panel, Grain::Along, 1);
  castShadow(cv, 4, 3, 3, .4, [&] {
    wood(cv,
         polygon({{kWindow.right(), kWindow.y},
                  {kWindow.right() + 34, kWindow.y - 12},
                  {kWindow.right() + 34, kWindow.bottom() + 10},
                  {kWindow.right(), kWindow.bottom()}}),
         kWindow, kChalet.panel, Grain::Along, 1.6);
  });
  windowSeat(cv, kSeat);
  snowDrift(cv, {Rect(kSnowOnWall).x - 4, 176, 90, 32});
  stool(cv, kChalet, {98, 226, 50, 40});
  pottedPlant(cv, {330, 170, 44, 70});
  wallSconce(cv, {380, 80, 20, 30});
}

void wall3(Canvas& cv) {
  wall3Plain(cv);
  snowmanInDrift(cv);
}

// The sill's close-up draws the snowman as the piece to take, so the wall it sees nearer keeps the drift plain.
void nearScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3Plain};
  walls[wall](cv);
}

}  // namespace

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kChalet.ambient);
  lightPool(cv, 240, 150, 200, 120, kLamplight, .3);
  const std::vector<LightPool> pools[] = {
      {{247, 180, 110, 80, .5}, {63, 228, 60, 60, .35}, {80, 90, 50, 40, .2}},
      {{315, 170, 90, 90, .35}, {70, 95, 50, 50, .35}, {165, 150, 60, 60, .2}},
      {{249, 146, 80, 60, .35}, {251, 254, 50, 35, .3}, {410, 90, 50, 50, .3}},
      {{200, 200, 90, 60, .3}, {129, 230, 40, 30, .35}, {390, 95, 50, 50, .3}},
  };
  lightPools(cv, pools[wall], kLamplight);
  if (wall == 3) lightPool(cv, kWindow.centerX(), kWindow.centerY() + 40, 110, 110, kMoonlight, .3);
  if (wall == 0) lightPool(cv, 247, 190, 70, 50, kWarmLight, .5);  // the stove's fire
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .subject = {190, 130, .3}};
const RoomWalls kRoomSnowmanApart{.files = kWalls, .scene = nearScene, .light = wallLight};

// What the contact sheets call the close-ups (no close-up is 0) and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "door", "number lock", "wall lock", "drawer", "snow"};
constexpr const char* kItemNames[kItemEnd - 1] = {"book",    "open book",  "card",    "green key",
                                                  "lighter", "purple key", "snowman", "yellow key"};

std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[kLighterOnWall.wall].push_back({kItemNames[kLighter - 1], kLighterOnWall.spot});  // the room runs it itself
  return roomWallPictures(kRoom, spots);
}

}  // namespace room30
}  // namespace art
