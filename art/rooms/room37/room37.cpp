// Room 37, the writer's study. Solution: the peeled wallpaper shows sun, moon (wallpaper lock, wall 0); board 2's
// fretwork cover laid over board 1's grid shows heart, moon (light lock, wall 1); the phone's dial card, a clock
// face, shows star, heart (clock lock, wall 2); the lit lantern throws a window of light with star, sun (window
// lock, wall 3). One dot marks the left wheel, two the right, on every lock and every clue. With all four open the
// cabinet gives the key to the door.
#include "rooms/room37/room37.h"

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/study.h"
#include "props/ui.h"

namespace art {

std::vector<Picture> room37Pictures() {
  return roomPictures({room37::wallPictures, room37::closeUpPictures, room37::itemPictures});
}

namespace room37 {

using namespace level37;
using palette::kPlum;

namespace {

void footstool(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom() - 1, r.w * .45, 2.5);
  for (double x : {r.x + 3, r.right() - 6}) shade(cv, roundRect({x, r.y + 8, 3, r.h - 8}, 1), kStudyTheme.timber);
  fabric(cv, roundRect({r.x, r.y, r.w, r.h * .45}, 4), kStudyTheme.cloth, 2);
}

// The shell's rug in the study's colours.
void studyRug(Canvas& cv, double x1, double x2, double d1, double d2, Color field, bool round) {
  rug(cv, kStudyTheme, x1, x2, d1, d2, field, kStudyTheme.motif, round);
}

void curtain(Canvas& cv, Rect r) {
  cv.fit(r, 24, 140, [&] {
    fabric(cv, svgPath("M0 0 L24 0 C20 50 27 100 24 140 L0 140Z"), kStudyTheme.cloth, 2.5);
    for (double x : {7.0, 15.0}) softShape(cv, roundRect({x, 0, 1.6, 140}), kPlum.alpha(.35), 1.2);
  });
}

// The paintings are dressing: dull, low-contrast and unlike any symbol of the room's locks.
constexpr Color kDullFrame = Color::hex(0x8a6a3c);

// A pastoral in muted greens under an overcast evening: hills, a lane and one tree.
void landscape(Canvas& cv) {
  cv.fill(roundRect({0, 0, 100, 100}),
          Paint::vertical({0, 0, 100, 60}, {{0, Color::hex(0x7a8286)}, {1, Color::hex(0xb09c80)}}));
  cv.fill(svgPath("M0 62 C25 48 55 50 100 58 L100 100 L0 100Z"), Color::hex(0x6c7458));
  cv.fill(svgPath("M0 78 C30 64 70 70 100 74 L100 100 L0 100Z"), Color::hex(0x56603f));
  cv.fill(svgPath("M46 100 C52 88 60 80 70 72 L73 73 C66 82 62 90 62 100Z"), Color::hex(0x9a8a68));
  cv.fill(roundRect({26, 52, 3, 16}), Color::hex(0x4a3a2c));
  shade(cv, ellipse(27.5, 48, 11, 9), Color::hex(0x4e5a3a), {.bevel = .4});
}

// A silhouette portrait, dark on a dull oval mat.
void portrait(Canvas& cv) {
  cv.fill(roundRect({0, 0, 100, 100}), Color::hex(0x5a3a34));
  shade(cv, ellipse(50, 50, 42, 46), Color::hex(0xb8a07c), {.bevel = -.6});
  Color shadow = Color::hex(0x3e2a2a);
  // A lady facing left: nose, lips and chin in front, her hair in a bun at the back.
  cv.fill(svgPath("M14 100 C16 84 26 78 38 76 C40 72 40 68 38 64 C34 62 30 60 30 56 C30 54 32 53 31 51 C29 50 30 49 "
                  "29 47 L24 42 C26 40 28 38 28 34 C28 22 40 14 54 16 C64 17 72 24 74 32 C84 30 88 40 80 46 C76 50 72 "
                  "48 70 52 C68 58 64 62 62 66 C64 72 72 76 84 80 C90 84 90 92 88 100Z"),
          shadow);
}

void wall0(Canvas& cv) {
  studyShell(cv);
  studyRug(cv, 120, 340, .24, .86, kStudyTheme.accent, true);
  bookcase(cv, {40, 70, 70, 170}, kStudyTheme.timber, 5);
  wordLockOnWall(cv, lookOf(cv, kWallpaperLock), spotsOf(kWallpaperLock), kWallpaperLockOnWall);
  studyCabinet(cv, kCabinetOnWall);
  bookPile(cv, {190, 184, 26, 12}, 3);
  peeledStrip(cv);
  sconce(cv, {250, 70, 16, 26});
  panelDoor(cv, kDoorOnWall, Color::hex(0x7a4a30));
}

void wall1(Canvas& cv) {
  studyShell(cv);
  studyRug(cv, 140, 340, .3, .9, kStudyTheme.cloth, false);
  bookcase(cv, {40, 70, 96, 170}, kStudyTheme.timber, 5);
  bookcase(cv, {360, 70, 84, 170}, kStudyTheme.timber, 5);
  framedPicture(cv, {210, 88, 64, 46}, kDullFrame, [&] { landscape(cv); });
  writingDesk(cv, {150, 214, 192, 34}, kStudyTheme.timber);
  bookPile(cv, {263, 191, 28, 23}, 4);
  wordLockOnWall(cv, lookOf(cv, kLightLock), spotsOf(kLightLock), kLightLockOnWall);
  sconce(cv, {322, 96, 16, 26});
}

void wall2(Canvas& cv) {
  studyShell(cv);
  studyRug(cv, 120, 360, .25, .88, kStudyTheme.accent, false);
  bookcase(cv, {40, 76, 92, 164}, kStudyTheme.timber, 5);
  framedPicture(cv, {206, 84, 52, 70}, kDullFrame, [&] { portrait(cv); });
  writingDesk(cv, {156, 200, 150, 44}, kStudyTheme.timber);
  bookPile(cv, {170, 186, 30, 14}, 3);
  bookcase(cv, {360, 118, 86, 122}, kStudyTheme.timber, 3);
  wordLockOnWall(cv, lookOf(cv, kClockLock), spotsOf(kClockLock), kClockLockOnWall);
  footstool(cv, {338, 216, 50, 28});
}

void wall3(Canvas& cv) {
  studyShell(cv);
  studyRug(cv, 150, 330, .4, .9, kStudyTheme.cloth, false);
  bookcase(cv, {40, 70, 110, 170}, kStudyTheme.timber, 5);
  sashWindow(cv, {238, 74, 116, 84}, Color::hex(0xe3d4b8), [&] { nightOutside(cv, {230, 70, 130, 92}); });
  curtain(cv, {218, 64, 24, 140});
  cv.flipped(296, [&] { curtain(cv, {218, 64, 24, 140}); });
  writingDesk(cv, {200, 195, 150, 50}, kStudyTheme.timber);
  wordLockOnWall(cv, lookOf(cv, kWindowLock), spotsOf(kWindowLock), kWindowLockOnWall);
  sideTable(cv, kLanternTable, kStudyTheme.timber);
  lantern(cv, kLightOnWall, false);
}

}  // namespace

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kStudyTheme.ambient);
  lightPool(cv, 240, 150, 190, 120, palette::kLamplight, .34);
  lightPool(cv, 240, 285, 170, 40, palette::kLamplight, .22);
  // Each wall's own lamps and the pools that lift its hotspots.
  const std::vector<LightPool> pools[] = {
      {{258, 86, 60, 60, .4}, {180, 110, 70, 45, .2}, {312, 170, 45, 70, .2}, {400, 190, 45, 70, .18}},
      {{330, 110, 60, 60, .35}, {220, 200, 90, 40, .3}, {277, 186, 30, 25, .3}},
      {{405, 90, 60, 50, .3}, {360, 225, 40, 25, .25}, {230, 150, 80, 60, .15}},
      {{296, 120, 80, 60, .22}, {410, 195, 35, 35, .25}, {445, 235, 45, 40, .4}, {290, 200, 60, 30, .2}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
  if (wall == 3) lightPool(cv, 296, 115, 60, 50, palette::kMoonlight, .25);
}

namespace {

// Motes float in the lamplight, clear of the night window and the dark paintings, where they would read as stars.
void motesInLight(Canvas& cv, int wall) {
  const Rect motesIn[] = {{196, 132, 70, 56}, {296, 130, 60, 70}, {180, 168, 120, 28}, {160, 170, 60, 40}};
  motes(cv, motesIn[wall], 12);
}

}  // namespace

const RoomWalls kRoom{
    .files = kWalls, .scene = wallScene, .light = wallLight, .air = motesInLight, .subject = {190, 130, .3}};

// What the contact sheets call the close-ups and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {"door",       "cabinet",        "light",       "clock lock",
                                                    "light lock", "wallpaper lock", "window lock", "wallpaper"};
constexpr const char* kItemNames[kItemEnd - 1] = {"board 1", "board 2", "key", "phone"};

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room37
}  // namespace art
