// A conservatory: walls of glass in painted glazing bars over a brick dwarf wall, a sill along it, and a glass roof
// that slopes down to the back wall at y 100, its bars running into the room.
#include <cmath>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/shells/shell_parts.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

using namespace palette;

constexpr double kEave = 100;  // where the roof meets the back wall
constexpr double kSill = 180;  // the top of the dwarf wall

// One wall face in wall units (y 43..240): the garden through the glass, bars, the sill and the bricks under it.
void glazedWall(Canvas& cv, const Theme& t, Rect area) {
  cv.clip(roundRect(area), [&] {
    Rect glassArea{area.x, area.y, area.w, kSill - area.y};
    outdoors(cv, glassArea, t.motif);
    cv.fill(roundRect(glassArea), Paint::vertical(glassArea, {{0, t.wall.alpha(.35)}, {1, t.wall.alpha(.15)}}));
    for (double x = area.x + 22; x < area.right(); x += 46)  // a sheen on each pane
      cv.fill(polygon({{x, kSill}, {x + 10, kSill}, {x + 30, area.y}, {x + 20, area.y}}), kCream.alpha(.12));
    for (double x = area.x; x < area.right() + 2; x += 46) shade(cv, roundRect({x - 2, area.y, 4, kSill}), t.panel);
    for (double y : {128.0, 154.0}) shade(cv, roundRect({area.x, y - 1.5, area.w, 3}), t.panel, {.bevel = .6});
    masonry(cv, {area.x, kSill + 6, area.w, 240 - kSill - 6}, mix(t.floor, t.panel, .2), darken(t.panel, .25), 8.5, 22,
            .6);
    shadeBelow(cv, {area.x, kSill + 6, area.w, 10}, .45);
    shade(cv, roundRect({area.x - 5, kSill, area.w + 10, 7}), t.panel, {.bevel = 1.2});
    shade(cv, roundRect({area.x - 5, 234, area.w + 10, 6}), darken(t.floor, .2), {.bevel = .8});
  });
}

// The glass roof over everything above the eaves: sky through the panes, bars that run into the room and meet
// beyond the back wall under the horizon, and purlins across them further apart as they come nearer.
void glassRoof(Canvas& cv, const Theme& t) {
  const Point meet{240, 200};
  auto out = [&](double x) {  // a bar from the eave at x, running out to the top of the picture
    double k = (meet.y + 4) / (meet.y - kEave);
    return Point{meet.x + (x - meet.x) * k, -4};
  };
  Shape roof = polygon({{-4, -4}, {484, -4}, {484, 81}, {446, kEave}, {34, kEave}, {-4, 81}});
  softShape(
      cv,
      polygon({{-4, 81}, {34, kEave}, {446, kEave}, {484, 81}, {484, 90}, {446, kEave + 8}, {34, kEave + 8}, {-4, 90}}),
      kPlum.alpha(.35), 4);
  cv.clip(roof, [&] {
    cv.fill(roof, Paint::vertical({0, 0, 480, kEave}, {{0, t.wall}, {1, lighten(t.wall, .3)}}));
    for (Point c : {Point{120, 30}, Point{330, 52}, Point{420, 18}})  // soft clouds beyond the glass
      cv.fill(ellipse(c.x, c.y, 60, 14), Paint::radial(c, 60, {{0, kCream.alpha(.45)}, {1, kCream.alpha(0)}}));
    for (double y : {86.0, 66.0}) shade(cv, roundRect({-4, y - 1.5, 488, 3}), darken(t.panel, .05), {.bevel = .5});
    for (double x = -130; x <= 610; x += 82.4) {
      Point top = out(x);
      Shape bar = polygon({{x - 1.5, kEave}, {x + 1.5, kEave}, {top.x + 6, top.y}, {top.x - 6, top.y}});
      shade(cv, bar, t.panel, {.bevel = .7});
    }
    // Nearer the viewer the bars fade into the glare of the sky, so the band under the top bar stays calm.
    cv.fill(roundRect({-4, -4, 488, 70}), Paint::vertical({0, -4, 480, 70}, {{0, lighten(t.wall, .25).alpha(.85)},
                                                                             {1, lighten(t.wall, .25).alpha(0)}}));
  });
  // The eave beam and gutter along the back and down the sides.
  shade(cv,
        polygon({{-4, 78},
                 {34, kEave - 3},
                 {446, kEave - 3},
                 {484, 78},
                 {484, 84},
                 {446, kEave + 3},
                 {34, kEave + 3},
                 {-4, 84}}),
        t.panel, {.bevel = 1});
}

}  // namespace

void conservatoryShell(Canvas& cv, const ConservatoryStyle& style) {
  const Theme& t = style.theme;
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.panel, .4));
  layFloor(cv, t, style.floor);
  backAndSideWalls(cv, [&](Rect area) { glazedWall(cv, t, area); });
  glassRoof(cv, t);
}

}  // namespace art
