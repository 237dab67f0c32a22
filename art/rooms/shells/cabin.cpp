// A ship's cabin: a planked hull that bows out at the sides, curved deck beams overhead, ribs with rivets and a deck
// of narrow planks.
#include <cmath>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

using namespace palette;

// Horizontal hull planks filling `area`, each a little different, seams dark.
void hullPlanks(Canvas& cv, const Theme& t, Rect area) {
  for (double y = area.y; y < area.bottom(); y += 13) {
    Rect plank{area.x, y, area.w, 12.6};
    Color c = mix(t.wall, darken(t.wall, .2), cv.rng().uniform());
    cv.clip(roundRect(plank), [&] {
      cv.fill(roundRect(plank), c);
      woodGrain(cv, plank, c, Grain::Across);
    });
    cv.stroke(segment(area.x, y + 12.8, area.right(), y + 12.8), darken(c, .7), .8);
    cv.stroke(segment(area.x, y + .6, area.right(), y + .6), lighten(c, .4).alpha(.4), .5);
  }
}

}  // namespace

void cabinShell(Canvas& cv, const Theme& t) {
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.timber, .6));
  ShellStyle deck{t, Wallpaper::Stripes, FloorKind::Planks};
  kShellFloor.paint(cv, 20, 460, -.01, 1.01, [&] { flatFloor(cv, deck, 440, 200); });
  // The back wall, with a darker wainscot of upright boards and a rail.
  cv.clip(roundRect({30, 30, 420, 210}), [&] {
    hullPlanks(cv, t, {30, 30, 420, 160});
    for (double x = 30; x < 450; x += 14) {
      Rect board{x, 188, 13.6, 52};
      Color c = mix(t.timber, darken(t.timber, .15), cv.rng().uniform());
      wood(cv, roundRect(board), board, c, Grain::Along, .6);
    }
    shadeBelow(cv, {30, 191, 420, 6}, .4);
    brass(cv, roundRect({26, 184, 428, 5}, 2.5), 1.2);
    // Ribs with rivets.
    for (double x : {60.0, 160.0, 320.0, 420.0}) {
      castShadow(cv, 3, 0, 2, .4, [&] {
        wood(cv, roundRect({x - 6, 30, 12, 155}), {x - 6, 30, 12, 155}, darken(t.timber, .1), Grain::Along, 1.2);
      });
      for (double y = 44; y < 180; y += 22) stud(cv, x, y, 1.4, Color::hex(0xc8a060));
    }
  });
  // The hull bows out: side walls warped into the corners with a curve of darkness.
  cv.mirror(240, [&] {
    warpInto(cv, {30, 30}, {-4, 8}, {-4, 262}, {30, 240}, 60, 210, [&] { hullPlanks(cv, t, {0, 0, 60, 210}); });
    cv.fill(polygon({{30, 30}, {-4, 8}, {-4, 262}, {30, 240}}),
            Paint::linear({30, 0}, {0, 0}, {{0, kPlum.alpha(.45)}, {1, kPlum.alpha(.2)}}));
    softShape(cv, polygon({{30, 240}, {-4, 260}, {2, 263}, {36, 241}}), kPlum.alpha(.5), 2);
  });
  // Curved deck beams overhead.
  for (int i = 0; i < 5; i++) {
    double y = 6 + i * 6.5;
    Shape beam = svgPath("M-10 " + std::to_string(y + 24) + " Q240 " + std::to_string(y - 14) + " 490 " +
                         std::to_string(y + 24) + " L490 " + std::to_string(y + 31) + " Q240 " + std::to_string(y - 6) +
                         " -10 " + std::to_string(y + 31) + "Z");
    softShape(cv, beam, kPlum.alpha(.5), 3);
    wood(cv, beam, {0, y - 14, 480, 45}, darken(t.timber, .2 - i * .03), Grain::Across, 1.4);
  }
  shadeBelow(cv, {30, 38, 420, 24}, .35);
}

}  // namespace art
