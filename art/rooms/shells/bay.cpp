// A morning room: papered walls over a wainscot, and in the middle of the back wall the opening of a bay, three
// tall windows on its angled sides and back, its floor and ceiling stepping back with it.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/shells/shell_parts.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

using namespace palette;

constexpr Rect kBayBack{200, 84, 80, 138};  // the back of the bay, floor at y 222

// One side of the bay painted flat, `w` wide and 150 high: a tall window over a panelled sill.
void bayFace(Canvas& cv, const Theme& t, double w, bool winter) {
  cv.fill(roundRect({0, 0, w, 150}), t.panel);
  Rect frame{w * .1, 8, w * .8, 104};
  shade(cv, roundRect(frame, 1), lighten(t.panel, .1), {.bevel = 1.4});
  Rect pane = frame.inset(4);
  if (winter)
    snowyOutdoors(cv, pane);
  else
    outdoors(cv, pane, Color::hex(0x5f9a58));
  cv.fill(roundRect(pane), Paint::vertical(pane, {{0, kCream.alpha(.2)}, {1, kCream.alpha(.05)}}));
  for (double x : {pane.centerX()}) shade(cv, roundRect({x - 1.2, pane.y, 2.4, pane.h}), t.panel, {.bevel = .5});
  for (double y : {pane.y + pane.h * .5}) shade(cv, roundRect({pane.x, y - 1.5, pane.w, 3}), t.panel, {.bevel = .5});
  innerShadow(cv, roundRect(pane), 2, 2, .4);
  shade(cv, roundRect({0, 112, w, 5}), lighten(t.panel, .15), {.bevel = 1});  // the sill
  if (winter) softShape(cv, roundRect({w * .1, 112, w * .8, 3}), kCream.alpha(.6), 1.5);  // low sun on the sill
  shadeBelow(cv, {0, 117, w, 8}, .35);
  shade(cv, roundRect({w * .12, 124, w * .76, 20}, 1), darken(t.panel, .08), {.bevel = -1});
}

void bay(Canvas& cv, const Theme& t, const FloorStyle& floor, bool winter) {
  const Rect o = kBayOpening;
  Point tl{o.x, o.y}, tr{o.right(), o.y}, bl{o.x, o.bottom()}, br{o.right(), o.bottom()};
  Point btl{kBayBack.x, kBayBack.y}, btr{kBayBack.right(), kBayBack.y}, bbl{kBayBack.x, kBayBack.bottom()},
      bbr{kBayBack.right(), kBayBack.bottom()};
  warpInto(cv, bbl, bbr, br, bl, 160, 30, [&] { quietFloor(cv, t, floor, 160, 30); });
  plaster(cv, {o.x, o.y - 2, o.w, kBayBack.y - o.y + 4}, lighten(t.panel, .05));
  warpInto(cv, btl, btr, bbr, bbl, 80, 150, [&] { bayFace(cv, t, 80, winter); });
  warpInto(cv, tl, btl, bbl, bl, 56, 150, [&] { bayFace(cv, t, 56, winter); });
  warpInto(cv, btr, tr, br, bbr, 56, 150, [&] { bayFace(cv, t, 56, winter); });
  // The angled sides face away from the room's light; the bay's ceiling and corners are in shade.
  cv.fill(polygon({tl, btl, bbl, bl}), kPlum.alpha(.18));
  cv.fill(polygon({btr, tr, br, bbr}), kPlum.alpha(.12));
  cv.fill(polygon({tl, tr, btr, btl}), kPlum.alpha(.25));
  for (Point p : {btl, btr}) cv.stroke(segment(p.x, p.y, p.x, kBayBack.bottom()), kPlum.alpha(.35), 1.2);
  innerShadow(cv, roundRect(o), 6, 6, .45);
}

}  // namespace

void bayShell(Canvas& cv, const BayStyle& style) {
  const Theme& t = style.theme;
  const ShellStyle paper{t, style.paper, FloorKind::Planks};
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.panel, .25));
  plaster(cv, {0, 0, 480, 44}, darken(t.panel, .08));
  layFloor(cv, t, style.floor);
  bay(cv, t, style.floor, style.winter);
  const Rect o = kBayOpening;
  // The room's walls, with the bay's opening left open.
  cv.clip(roundRect({-10, -10, 500, 340}) + roundRect(o), [&] {
    backAndSideWalls(cv, [&](Rect area) { wallFace(cv, paper, area, {43, 186, 240}); });
  });
  // The opening's casing: a pilaster either side and a lintel over it, throwing a shadow into the bay.
  softShape(cv, roundRect({o.x - 6, o.y - 8, o.w + 12, 16}), kPlum.alpha(.45), 4);
  for (double x : {o.x - 10, o.right()})
    castShadow(cv, x < 240 ? 3 : -3, 0, 3, .4, [&] {
      shade(cv, roundRect({x, o.y - 6, 10, o.h + 6}), lighten(t.panel, .08), {.bevel = 1.4});
      shade(cv, roundRect({x - 2, o.bottom() - 14, 14, 14}), darken(t.panel, .06), {.bevel = 1});
    });
  castShadow(cv, 0, 3, 3, .45, [&] {
    shade(cv, roundRect({o.x - 14, o.y - 12, o.w + 28, 12}), lighten(t.panel, .12), {.bevel = 1.4});
  });
}

}  // namespace art
