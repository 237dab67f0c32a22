// A parlour: papered walls over a wainscot, beams running into the room, plank or tile floor, side walls in
// perspective.
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/shells/shells.h"

namespace art {

using namespace palette;

void parlourShell(Canvas& cv, const ShellStyle& style) {
  const Theme& t = style.theme;
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.panel, .25));
  cv.fill(roundRect({0, 238, 480, 90}), darken(t.floor, .5));
  for (int i = 0; i < 6; i++) {  // ceiling beams, each a bottom face and a side face running towards the viewer
    double x = 62 + i * 71.2;
    auto near = [](double px, double py) { return Point{240 + (px - 240) * 1.6, 140 + (py - 140) * 1.6}; };
    double side = x < 240 ? 6 : -6;
    Shape bottom = polygon({{x - 6, 45}, {x + 6, 45}, near(x + 6, 45), near(x - 6, 45)});
    softShape(cv, bottom, kPlum.alpha(.6), 5);
    shade(cv, polygon({{x + side, 45}, {x + side, 38}, near(x + side, 38), near(x + side, 45)}), darken(t.timber, .45),
          {.bevel = 0});
    shade(cv, bottom, darken(t.timber, .15));
  }
  kShellFloor.paint(cv, 30, 450, -.01, 1.01, [&] { flatFloor(cv, style, 420, 200); });
  wallFace(cv, style, {34, 43, 412, 197}, {43, 186, 240});
  cv.mirror(240, [&] {
    warpInto(cv, {34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}, 82.4, 197, [&] {
      cv.at(0, -43, 0, 1, [&] { wallFace(cv, style, {0, 43, 82.4, 197}, {43, 186, 240}); });
    });
    cv.fill(polygon({{34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}}),
            Paint::linear({34, 0}, {0, 0}, {{0, kPlum.alpha(.36)}, {1, kPlum.alpha(.18)}}));
    cv.fill(roundRect({34, 43, 26, 197}), Paint::linear({34, 0}, {60, 0}, {{0, kPlum.alpha(.2)}, {1, kPlum.alpha(0)}}));
    softShape(cv, polygon({{34, 240}, {-2, 257}, {4, 260}, {40, 241}}), kPlum.alpha(.5), 2);
  });
}

}  // namespace art
