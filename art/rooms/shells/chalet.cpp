// A mountain chalet: walls of round logs laid one on another with notched corners, a ceiling of boards under a
// ridge beam, and one of the quiet floors.
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

using namespace palette;

// Horizontal logs filling `area`, each rounded by its own light and dark, with checking cracks and a chinked seam.
void logCourses(Canvas& cv, const Theme& t, Rect area, double height) {
  for (double y = area.y; y < area.bottom(); y += height) {
    Rect log{area.x, y, area.w, height};
    Color c = mix(t.wall, darken(t.wall, .18), cv.rng().uniform());
    cv.fill(roundRect(log), Paint::vertical(log, {{0, lighten(c, .2)}, {.35, c}, {1, darken(c, .5)}}));
    cv.clip(roundRect(log), [&] { woodGrain(cv, log.inset(2), c, Grain::Across); });
    for (int k = 0; k < 3; k++) {
      double x = area.x + cv.rng().uniform() * area.w, len = 20 + cv.rng().uniform() * 50;
      cv.stroke(segment(x, y + height * .45, x + len, y + height * .48), darken(c, .45).alpha(.5), .6);
    }
    // The chinking between two logs: a pale band of mortar in a dark seam.
    cv.fill(roundRect({area.x, y + height - 1.6, area.w, 2.2}), darken(t.motif, .1));
    softShape(cv, roundRect({area.x, y + height + .4, area.w, 1.6}), kPlum.alpha(.35), 1.2);
  }
}

}  // namespace

void chaletShell(Canvas& cv, const ChaletStyle& style) {
  const Theme& t = style.theme;
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.timber, .5));
  layFloor(cv, t, style.floor);
  logCourses(cv, t, {0, 34, 480, 206}, 17.2);
  shadeBelow(cv, {0, 34, 480, 26}, .45);
  // Notched corner posts where the side walls meet the back wall, log ends showing their rings.
  for (double x : {0.0, 466.0}) {
    for (double y = 34; y < 240; y += 17.2) {
      shade(cv, ellipse(x + 7, y + 8.6, 8.6, 8.2), lighten(t.timber, .15), {.bevel = 1.2});
      cv.stroke(ellipse(x + 7, y + 8.6, 4.6, 4.2), darken(t.timber, .3).alpha(.6), .6);
    }
  }
  // Ceiling boards and the ridge beam over them.
  cv.clip(roundRect({0, 0, 480, 36}), [&] {
    for (double x = -10; x < 490; x += 24) {
      Rect board{x, 0, 23.4, 36};
      wood(cv, roundRect(board), board, darken(t.timber, .2 + .1 * cv.rng().uniform()), Grain::Along, .5);
    }
  });
  castShadow(cv, 0, 5, 4, .55, [&] {
    wood(cv, roundRect({0, 22, 480, 16}), {0, 22, 480, 16}, t.timber, Grain::Across, 1.6);
  });
  // Skirting plank along the floor line.
  wood(cv, roundRect({0, 234, 480, 7}), {0, 234, 480, 7}, darken(t.timber, .15), Grain::Across, .8);
  contactShadow(cv, 240, 241, 260, 3);
}

}  // namespace art
