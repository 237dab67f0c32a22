/*
 * Paints back to front straight onto the caller's canvas, so later calls cover earlier ones. The
 * parlour goes from shell through furniture to light pools and motes. The name board is drawn in
 * its own coordinates and hung on the room's middle axis. Neither function calls develop, so a
 * picture that wants that finish must apply it afterwards.
 */
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/animals.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/items.h"
#include "props/lamps.h"
#include "props/symbols.h"
#include "props/ui.h"
#include "rooms/shells/shells.h"
#include "screens/front/front_pictures.h"

namespace art {

using namespace palette;

void paintStorybookRoom(Canvas& cv, RoomCentre centre) {
  const Theme& t = themes::kParlour;
  ambient(cv, Color::hex(0xbfb0b0));
  parlourShell(cv, {t, Wallpaper::Sprigs, FloorKind::Planks});
  rug(cv, RugPattern::Braided, t, 130, 350, .3, .9, t.cloth, Color::hex(0xf0d6a0), true);
  // 205 plus half of 70 is 240, the same axis the name sign hangs on.
  if (centre == RoomCentre::Door) door(cv, t, {205, 100, 70, 150}, {.keyholeGlow = true});
  window(cv, t, {338, 78, 84, 92}, false);
  curtains(cv, t, {324, 70, 112, 120});
  cabinet(cv, t, {56, 196, 100, 50});
  wallShelf(cv, t, {70, 112, 70, 14});
  castShadow(cv, 1.5, 1, 1.2, .35, [&] { books(cv, {74, 90, 56, 22}); });
  bool withDoor = centre == RoomCentre::Door;
  if (withDoor) framedPicture(cv, {160, 82, 34, 42}, FrameShape::Oval);
  castShadow(cv, 1.5, 2, 1.2, .45, [&] { key(cv, {110, 180, 26, 26}); });
  pottedPlant(cv, {404, 150, 66, 108});
  sleepingCat(cv, {140, 262, 56, 30}, Color::hex(0xd89050));
  if (withDoor) wallSconce(cv, {300, 96, 16, 26});
  wallSconce(cv, {164, 138, 16, 26});
  // Light comes after the props so that it falls on them as well as on the wall.
  lightPool(cv, 240, 160, 170, 120, kLamplight, .38);
  lightPool(cv, 240, 280, 150, 40, Color::hex(0xffd8a0), .3);
  lightPool(cv, 380, 130, 60, 70, Color::hex(0xfff0c8), .25);
  motes(cv, {180, 90, 140, 140}, 24);
}

void paintNameSign(Canvas& cv, double y, double scale) {
  cv.at(240, y, 0, scale, [&] {
    // Chains up to the ceiling, a teal board with a brass frame, the name in cream letters.
    for (double x : {-78.0, 78.0}) {
      // A link is 4.4 tall and the step 4.2, so neighbours overlap into a chain; the last, at 2,
      // tucks behind the board painted later.
      for (double k = -40; k < 4; k += 4.2) cv.stroke(ellipse(x, k, 1.3, 2.2), darken(kBrass, .2), .8);
    }
    Rect board{-104, 0, 208, 58};
    castShadow(cv, 2, 5, 4, .55, [&] {
      wood(cv, roundRect(board, 12), board, darken(themes::kParlour.timber, .15), Grain::Across, 2);
      metal(cv, roundRect(board.inset(5), 8), kBrass, 1);
      shade(cv, roundRect(board.inset(7.5), 6.5), Color::hex(0x1f5558), {.bevel = -1.4});
      for (int s : {-1, 1}) cv.place(s * 80, 29, s, .7, [&] { flourish(cv, kBrass.alpha(.75), 1.1); });
      Shape name = textShape("Latchkey", 0, 13, 30, fonts::kStorybook, Align::Center);
      softShape(cv, name, kPlum.alpha(.8), 1.2);
      // The stroke straddles the letters' edge; the cream face painted next covers its inner half
      // and leaves about 1.6 units as an outline.
      cv.stroke(name, darken(kBrass, .45), 3.2);
      shade(cv, name, Color::hex(0xfbe8bc), {.bevel = 1.1, .gloss = .3});
      for (double x : {-94.0, 94.0}) stud(cv, x, 10, 2.2);
      for (double x : {-94.0, 94.0}) stud(cv, x, 48, 2.2);
    });
  });
}

}  // namespace art
