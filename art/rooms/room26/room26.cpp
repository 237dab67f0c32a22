// Room 26, the glasshouse. Solution: the hammer knocks the lock box's catch loose (a ball inside); the card from
// the flowerpot is a stencil whose holes, laid on the dotted wallpaper, show 8 and 2 in dark dots; the planter
// chest's tulip lock opens at 8 2 and holds scissors; the ball cut open gives the blue key for the garden door.
#include "rooms/room26/room26.h"

#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/lamps.h"
#include "props/ui.h"
#include "props/word_lock.h"
#include "rooms/shells/shell_parts.h"

namespace art {

std::vector<Picture> room26Pictures() {
  return roomPictures({room26::wallPictures, room26::closeUpPictures, room26::itemPictures});
}

namespace room26 {

using namespace level26;
using namespace palette;

namespace {

constexpr Color kIronWhite = Color::hex(0xd6e4dc);  // the glazing bars' pale sage paint
constexpr Color kBrick = Color::hex(0x9e5c48);
constexpr double kSill = 132;  // top of the brick knee wall
// York stone paving, sandy and grey, the room's own by its seed.
constexpr Theme kPavingTheme{kGlasshouseTheme.wall,  kGlasshouseTheme.motif,  kGlasshouseTheme.panel,
                             Color::hex(0xb89a76),   Color::hex(0x928c7c),    kGlasshouseTheme.timber,
                             kGlasshouseTheme.cloth, kGlasshouseTheme.accent, kGlasshouseTheme.ambient};

// Dusk behind the glass, one garden seen from four sides: the sky goes from lilac overhead to apricot where the
// sun sets behind wall 1, bluer on the side away from it; each wall shows its own part of the garden.
void sky(Canvas& cv, Rect r, int wall) {
  const Color horizon[] = {Color::hex(0xf0b890), Color::hex(0xf8d090), Color::hex(0xd8a8b0), Color::hex(0xd8a8b0)};
  const Color high[] = {Color::hex(0x7a72a8), Color::hex(0x8a78a8), Color::hex(0x6a6ca0), Color::hex(0x6a6ca0)};
  cv.fill(roundRect(r), Paint::vertical(r, {{0, high[wall]},
                                            {.4, mix(high[wall], horizon[wall], .55)},
                                            {.7, horizon[wall]},
                                            {1, lighten(horizon[wall], .2)}}));
}

// A fruit tree: a leaning trunk and a crown of a few rounded masses, darker below.
void gardenTree(Canvas& cv, double x, double foot, double h, Color crown, Rng& rng) {
  cv.stroke(
      svgPath("M" + std::to_string(x) + " " + std::to_string(foot) + " Q" + std::to_string(x + h * .08) + " " +
              std::to_string(foot - h * .3) + " " + std::to_string(x + h * .04) + " " + std::to_string(foot - h * .55)),
      Color::hex(0x5a4a50), h * .07);
  for (int k = 0; k < 5; k++) {
    const double cx = x + h * .04 + rng.uniform(-h * .28, h * .28), cy = foot - h * .7 + rng.uniform(-h * .15, h * .12);
    const double s = h * rng.uniform(.2, .3);
    cv.fill(ellipse(cx, cy, s * 1.1, s), mix(crown, Color::hex(0x4a5a5a), rng.uniform(0, .4)));
  }
  cv.fill(ellipse(x + h * .04, foot - h * .62, h * .34, h * .1), Color::hex(0x3e4e50).alpha(.35));
}

// `end`: the view through a side wall, past the garden's edge: sky, the far tree line and the shrubs, nothing lit (a
// glow would not follow the side wall's warp).
void garden(Canvas& cv, Rect r, int wall, bool end = false) {
  sky(cv, r, wall);
  Rng rng(2610 + wall);
  const double far = r.y + r.h * .6, near = r.y + r.h * .78;
  std::vector<Point> hills{{r.right() + 20, r.bottom()}, {r.x - 20, r.bottom()}};
  for (double x = r.x - 20; x <= r.right() + 22; x += 4)
    hills.push_back({x, far - (wall == 1 ? 8 : 3) * std::sin(x / 37 + wall) - 3 * std::sin(x / 11)});
  if (wall == 1 && !end) {  // the sun going down behind the hills, the key light of this wall
    glow(cv, ellipse(330, far - 13, 10));
    cv.fill(ellipse(330, far - 13, 10), Color::hex(0xfff0c0));
  }
  cv.fill(polygon(hills), wall == 1 ? Color::hex(0xa08aa0) : Color::hex(0x9a8ca8));
  switch (end ? 1 : wall) {
    case 0: {  // the garden the door opens on: a lawn, a gravel path going off, an old orchard of apple trees
      cv.fill(roundRect({r.x, far + 2, r.w, r.bottom() - far}), Color::hex(0x6e8a6a));
      cv.fill(polygon({{112, r.bottom()}, {150, r.bottom()}, {200, far + 4}, {188, far + 4}}), Color::hex(0xc8b49a));
      for (double x = r.x + 10; x < r.right(); x += rng.uniform(70, 110))
        gardenTree(cv, x, near + rng.uniform(-4, 4), rng.uniform(36, 48), Color::hex(0x5e7a5e), rng);
      break;
    }
    case 1:  // the low sun over the fields, a far tree line
      for (double x = r.x - 10; x < r.right() + 10; x += rng.uniform(12, 22)) {
        const double s = rng.uniform(8, 15);
        cv.fill(ellipse(x, near - s * .4, s, s * .9), Color::hex(0x6a7a7a));
      }
      break;
    default: {  // the neighbour's house over the hedge: a slate roof, a chimney, one window lit
      const double eaves = far + 4;
      // Its brick front in the dusk, warmer where the low sun from the left still reaches it.
      const Rect front{150, eaves, 200, r.bottom() - eaves};
      shade(cv, roundRect(front), Color::hex(0xb89488), {.bevel = .6});
      cv.fill(roundRect(front), Paint::linear({front.x, 0}, {front.right(), 0},
                                              {{0, Color::hex(0xffd0a0, .25)}, {1, kPlum.alpha(.25)}}));
      for (double y = eaves + 4; y < r.bottom(); y += 4)
        cv.stroke(segment(front.x, y, front.right(), y), Color::hex(0x8a6a64, .35), .4);
      softShape(cv, roundRect({front.x, eaves, front.w, 5}), kPlum.alpha(.5), 2);  // under the eaves
      // The slate roof: lit along its ridge, darkening to the eaves, its courses and a lit ridge tile line.
      const Shape roof = polygon({{136, eaves + 2}, {364, eaves + 2}, {318, eaves - 30}, {182, eaves - 30}});
      shade(cv, roof, Color::hex(0x5a5a74), {.bevel = .8}, [&] {
        cv.fill(roof, Paint::vertical({0, eaves - 30, 1, 32}, {{0, Color::hex(0xa0a0c0, .45)}, {1, kPlum.alpha(.3)}}));
      });
      for (double y = eaves - 26; y < eaves; y += 5)  // courses of slates
        cv.fill(roundRect({136 + (eaves - y) * 1.45, y, 228 - (eaves - y) * 2.9, .8}), Color::hex(0x4a4a62));
      cv.stroke(segment(182, eaves - 30, 318, eaves - 30), Color::hex(0xe0b8a0, .8), 1.2);
      // The chimney stack, its pot and the lit side facing the sun.
      shade(cv, roundRect({286, eaves - 46, 16, 24}), Color::hex(0x9a6a5a), {.bevel = .6});
      cv.fill(roundRect({286, eaves - 46, 5, 24}), Color::hex(0xffc8a0, .25));
      shade(cv, roundRect({284, eaves - 48, 20, 4}), Color::hex(0x8a5a4e), {.bevel = .4});
      shade(cv, roundRect({290, eaves - 54, 6, 7}), Color::hex(0xa07060), {.bevel = .4});
      shine(cv, roundRect({206, eaves + 3, 14, 9}));  // far off over the hedge: it lights nothing here
      cv.fill(roundRect({206, eaves + 3, 14, 9}), Color::hex(0xf8d890));
      cv.fill(roundRect({212.3, eaves + 3, 1.4, 9}), Color::hex(0x7a5a50));
      for (double x = r.x - 10; x < r.right() + 10; x += rng.uniform(30, 60))
        if (x < 130 || x > 370) gardenTree(cv, x, near + 4, rng.uniform(34, 46), Color::hex(0x587060), rng);
      break;
    }
  }
  for (double x = r.x - 10; x < r.right() + 10; x += 14) {  // the garden's shrubs near the glass
    const double h = (wall == 2 ? 5 : 12) + (wall == 2 ? 6 : 10) * rng.uniform();
    cv.fill(ellipse(x, r.bottom() - 2, 15, h), mix(Color::hex(0x3c5a4a), Color::hex(0x4e6a50), rng.uniform()));
  }
}

void glazing(Canvas& cv, Rect r, int wall, double pane = 80, bool end = false) {
  garden(cv, r, wall, end);
  // A sheen slanting across each pane.
  for (double x = r.x; x < r.right(); x += pane)
    cv.fill(
        polygon(
            {{x + pane * .18, r.bottom()}, {x + pane * .38, r.bottom()}, {x + pane * .7, r.y}, {x + pane * .5, r.y}}),
        kCream.alpha(.1));
  for (double x = std::floor(r.x / pane) * pane; x <= r.right() + .1; x += pane)
    shade(cv, roundRect({x - 2, r.y, 4, r.h}), kIronWhite, {.bevel = .8});
  shade(cv, roundRect({r.x, r.y + r.h * .3, r.w, 3}), kIronWhite, {.bevel = .6});  // the opening lights above
}

constexpr double kEave = 70;  // where the glass roof meets the walls

// The glass roof over the walls, the glasshouse's ceiling: pale sky through its panes, its bars running from the eave
// out over the viewer with purlins across them, and the white eave beam with the gutter's shadow under it.
void glassRoof(Canvas& cv, double x1, double x2, int wall) {
  const Point meet{240, 200};
  auto out = [&](double x) { return Point{meet.x + (x - meet.x) * (meet.y + 40) / (meet.y - kEave), -40}; };
  const Rect roof{x1, -60, x2 - x1, kEave + 60};
  cv.clip(roundRect(roof), [&] {
    const Color high[] = {Color::hex(0x9a90b8), Color::hex(0xa898b8), Color::hex(0x8c8cb4), Color::hex(0x9a90b8)};
    // Deeper overhead, paler down towards the eave where the glass looks out at the afterglow.
    cv.fill(roundRect(roof), Paint::vertical({x1, 0, x2 - x1, kEave}, {{0, darken(high[wall], .3)},
                                                                      {.5, darken(high[wall], .08)},
                                                                      {1, lighten(high[wall], .16)}}));
    for (Point c : {Point{120, 30}, Point{330, 48}, Point{-80, 40}, Point{560, 26}})  // soft cloud beyond the glass
      cv.fill(ellipse(c.x, c.y, 70, 12), Paint::radial(c, 70, {{0, kCream.alpha(.4)}, {1, kCream.alpha(0)}}));
    for (double y : {kEave - 20, kEave - 48})
      shade(cv, roundRect({x1, y - 1.5, x2 - x1, 3}), darken(kIronWhite, .05), {.bevel = .5});
    for (double x = std::floor(x1 / 80) * 80; x <= x2; x += 80) {
      const Point top = out(x);
      shade(cv, polygon({{x - 2, kEave}, {x + 2, kEave}, {top.x + 7, top.y}, {top.x - 7, top.y}}), kIronWhite,
            {.bevel = .7});
    }
  });
  softShape(cv, roundRect({x1, kEave + 2, x2 - x1, 7}), kPlum.alpha(.35), 4);
  shade(cv, roundRect({x1, kEave - 4, x2 - x1, 8}), kIronWhite, {.bevel = 1});
}

// Old soft brick, its mortar pale, under a stone coping; weathered unevenly, damp and green with moss along its
// foot and in the joints under the coping.
// Soft old brick laid in courses of `course` over a warm brown joint: each brick a gentle gradient lit from above, a
// thin lighter arris along its top and a few flecks of its clay, with no dark rim, so the joints read as fine warm
// lines and not as ink round every brick.
void softBrick(Canvas& cv, Rect area, double course, double length) {
  Rng rng(hashName("room26 courses") + static_cast<uint32_t>(area.x * 7 + area.y));
  const Color joint = Color::hex(0xa08a78);
  cv.clip(roundRect(area), [&] {
    cv.fill(roundRect(area), joint);
    int row = 0;
    for (double y = area.y; y < area.bottom(); y += course, row++)
      for (double x = area.x - (row % 2 ? length / 2 : 0) - rng.uniform(0, length * .2); x < area.right();) {
        const double w = length * rng.uniform(.8, 1.2);
        const Rect b{x + .45, y + .45, w - .9, course - .9};
        const Color c = mix(kBrick, rng.uniform() < .5 ? lighten(kBrick, .14) : darken(kBrick, .12), rng.uniform());
        cv.fill(roundRect(b, .8), Paint::vertical(b, {{0, lighten(c, .08)}, {.55, c}, {1, darken(c, .1)}}));
        cv.fill(roundRect({b.x + .6, b.y, b.w - 1.2, .6}, .3), lighten(c, .3).alpha(.45));
        for (int k = 0; k < 2; k++)
          cv.fill(ellipse(rng.uniform(b.x + 2, b.right() - 2), rng.uniform(b.y + 1.5, b.bottom() - 1.5), .5),
                  darken(c, .25).alpha(.4));
        x += w;
      }
  });
}

void brickWall(Canvas& cv, Rect r) {
  softBrick(cv, r, 8, 18);
  Rng rng(hashName("room26 brick"));
  cv.clip(roundRect(r), [&] {
    for (int i = 0; i < int(r.w / 14); i++) {
      const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom());
      softShape(cv, ellipse(x, y, rng.uniform(8, 22), rng.uniform(4, 10)),
                (i % 3 ? Color::hex(0x5a2a1e) : Color::hex(0xe8b890)).alpha(.14), 5);
    }
    // Damp rising from the floor, and moss in it.
    cv.fill(roundRect({r.x, r.bottom() - 14, r.w, 14}),
            Paint::vertical({0, r.bottom() - 14, 1, 14}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.22)}}));
    for (int i = 0; i < int(r.w / 2.2); i++) {
      const double x = rng.uniform(r.x, r.right());
      const double y = rng.uniform() < .7 ? r.bottom() - rng.uniform(0, 7) * rng.uniform() : r.y + rng.uniform(0, 4);
      cv.fill(ellipse(x, y, rng.uniform(.8, 1.8), rng.uniform(.6, 1.2)),
              mix(Color::hex(0x4e6a34), Color::hex(0x8aa050), rng.uniform()).alpha(.8));
    }
  });
  shade(cv, roundRect({r.x, r.y - 5, r.w, 6}, 1), Color::hex(0xe0d4bc), {.bevel = 1});  // stone coping
  shadeBelow(cv, {r.x, r.y + 1, r.w, 8}, .3);
}

// The plants of the glasshouse, each kind once: none repeats on another wall.
enum class Plant { Agave, Aspidistra, Fern, Palm, BayTree, Ivy, Succulents };
enum class Pot { Terracotta, Glazed, Tub };

void pot(Canvas& cv, Pot kind, Rect r) {
  switch (kind) {
    case Pot::Terracotta: {
      // Round clay: lit on the left, turning into shade on the right, a damp band at its foot, the rim's shadow on
      // its shoulder and the soil inside the rim.
      const Shape body =
          polygon({{r.x, r.y}, {r.right(), r.y}, {r.right() - r.w * .12, r.bottom()}, {r.x + r.w * .12, r.bottom()}});
      shade(cv, body, Color::hex(0xc06a40), {.bevel = .8}, [&] {
        cv.fill(body, Paint::linear({r.x, 0}, {r.right(), 0},
                                    {{0, kHighlight.alpha(.2)}, {.35, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
        cv.fill(roundRect({r.x, r.y + 3, r.w, 3}), kPlum.alpha(.3));
        cv.fill(roundRect({r.x, r.bottom() - r.h * .15, r.w, r.h * .15}), kPlum.alpha(.18));
      });
      cv.stroke(body, darken(Color::hex(0xc06a40), .5), .6);
      shade(cv, roundRect({r.x - 2, r.y - 2, r.w + 4, 6}, 1.5), Color::hex(0xc87850), {.bevel = .6});
      cv.fill(roundRect({r.x - 1, r.y - 2, r.w + 2, 1.6}, .8), Color::hex(0x3a2618));
      break;
    }
    case Pot::Glazed:
      shade(cv, roundRect(r, r.w * .3), Color::hex(0x3f7f86), {.bevel = 1.2, .gloss = .6});
      shade(cv, roundRect({r.x - 1, r.y - 1, r.w + 2, 5}, 2), Color::hex(0x4f929a), {.gloss = .5});
      break;
    case Pot::Tub: {
      // A coopered tub seen from a little above: round in plan, so its rim, its hoops and its foot are curves, its
      // staves lit on the window's side and turning into shade on the far one, the soil showing inside the rim.
      const double cx = r.centerX(), lip = r.w * .09;
      const Shape body =
          polygon({{r.x, r.y}, {r.right(), r.y}, {r.right() - r.w * .06, r.bottom()}, {r.x + r.w * .06, r.bottom()}}) +
          ellipse(cx, r.bottom(), r.w * .44, lip * .8);
      wood(cv, body, r.inset(-2), Color::hex(0x8a5a34), Grain::Along, 1);
      cv.clip(body, [&] {
        for (int k = 1; k < 6; k++) {
          const double f = k / 6.0, x = r.x + r.w * f, bow = (f - .5) * r.w * .06;
          cv.stroke(svgPath("M" + std::to_string(x) + " " + std::to_string(r.y) + " Q" + std::to_string(x + bow) + " " +
                            std::to_string(r.centerY()) + " " + std::to_string(x - bow * .4) + " " +
                            std::to_string(r.bottom() + lip)),
                    Color::hex(0x4a2e1c, .55), .7);
        }
        cv.fill(roundRect(r.inset(-4)), Paint::linear({r.x, 0}, {r.right(), 0},
                                                      {{0, kHighlight.alpha(.18)},
                                                       {.3, kHighlight.alpha(.06)},
                                                       {.65, kPlum.alpha(.12)},
                                                       {1, kPlum.alpha(.42)}}));
      });
      for (double f : {.22, .76}) {
        const double y = r.y + r.h * f, sag = lip * (.6 + f * .4);
        const std::string hoop = "M" + std::to_string(r.x - .5) + " " + std::to_string(y) + " Q" + std::to_string(cx) +
                                 " " + std::to_string(y + 2 * sag) + " " + std::to_string(r.right() + .5) + " " +
                                 std::to_string(y);
        cv.stroke(svgPath(hoop), darken(kIron, .2), 3.2);
        cv.stroke(svgPath(hoop), lighten(kIron, .3).alpha(.6), .8);
      }
      shade(cv, ellipse(cx, r.y, r.w / 2 + 1, lip), Color::hex(0xa06a40), {.bevel = .8});
      cv.fill(ellipse(cx, r.y + .6, r.w / 2 - 2.5, lip - 2), Color::hex(0x3a2618));
      break;
    }
  }
}

// A plant in its pot standing at (cx, foot), `size` tall or so.
void plant(Canvas& cv, Plant kind, Pot potKind, double cx, double foot, double size, int seed) {
  Rng rng(2620 + seed);
  contactShadow(cv, cx, foot, size * .45, 3);
  const double potH = kind == Plant::BayTree ? size * .3 : size * .4;
  const Rect potBox{cx - size * .3, foot - potH, size * .6, potH};
  const double top = potBox.y + 2;
  switch (kind) {
    case Plant::Agave:  // stiff pointed blades fanning out
      for (int i = 0; i < 9; i++)
        cv.at(cx, top, -78 + 156.0 * i / 8 + rng.uniform(-6, 6), 1,
              [&] { veinedLeaf(cv, size * rng.uniform(.8, 1), size * .13, Color::hex(0x6a9a7a)); });
      break;
    case Plant::Aspidistra:  // broad dark leaves on short stalks
      for (int i = 0; i < 7; i++)
        cv.at(cx + rng.uniform(-4, 4), top, -60 + 120.0 * i / 6 + rng.uniform(-8, 8), 1,
              [&] { veinedLeaf(cv, size * rng.uniform(.7, .85), size * .28, Color::hex(0x3f7a44)); });
      break;
    case Plant::Fern:  // arching fronds, each a rib with paired leaflets shrinking to its tip, the back ones in shade
      for (int f = 0; f < 11; f++) {
        const bool back = f < 4;
        const double a =
            back ? -60 + 120.0 * f / 3 + rng.uniform(-8, 8) : -84 + 168.0 * (f - 4) / 6 + rng.uniform(-5, 5);
        const double len = size * (back ? rng.uniform(.7, .85) : rng.uniform(.6, .8));
        const double sign = a < 0 ? -1 : 1, droop = std::abs(a) > 40 ? .55 : .3;
        const Color lit = back ? Color::hex(0x3e6e36) : Color::hex(0x6aa850), under = darken(lit, .3);
        cv.at(cx, top, a, 1, [&] {
          auto rib = [&](double t) {
            return Point{len * droop * t * t * sign, -len * t + len * droop * .4 * t * t * t};
          };
          std::string d = "M0 0";
          for (int k = 1; k <= 12; k++)
            d += " L" + std::to_string(rib(k / 12.0).x) + " " + std::to_string(rib(k / 12.0).y);
          for (int k = 1; k < 15; k++) {
            const double t = k / 15.0;
            const Point p = rib(t), q = rib(t + .02);
            const double dir = std::atan2(q.y - p.y, q.x - p.x) * 180 / std::numbers::pi + 90;
            const double w = size * .12 * (1 - t * .75);
            for (double side : {-1.0, 1.0})
              cv.at(p.x, p.y, dir + side * 62, 1, [&] {
                const Shape l = leaf(w, w * .34);
                cv.fill(l, side * sign > 0 ? under : lighten(lit, .12 * t));
                cv.stroke(segment(0, 0, 0, -w * .8), darken(lit, .35).alpha(.5), .3);
              });
          }
          cv.stroke(svgPath(d), darken(lit, .3), size * .014);
        });
      }
      break;
    case Plant::Palm: {  // a slender trunk, arching fronds whose leaflets hang from their ribs
      const double ty = top - size * .4;
      shade(cv, roundRect({cx - size * .025, ty, size * .05, top - ty}, 1), Color::hex(0x8a7a48), {.bevel = .4});
      for (int f = 0; f < 7; f++) {
        const double a = -160 + 140.0 * f / 6 + rng.uniform(-6, 6), len = size * rng.uniform(.45, .6);
        const double ax = std::cos(a * std::numbers::pi / 180), ay = std::sin(a * std::numbers::pi / 180);
        // The rib rises and bows down again under its own weight.
        auto rib = [&](double t) { return Point{cx + ax * len * t, ty + ay * len * t + len * .8 * t * t}; };
        // Fronds reaching towards the light are lit, those behind the trunk fall into shade; each leaflet's
        // underside (the side away from the window) is darker than its top, so the crown reads round.
        const double lit = .5 + .5 * std::cos((a + 60) * std::numbers::pi / 180);
        const Color frond = mix(Color::hex(0x2f6238), Color::hex(0x6aa45a), lit);
        for (int k = 1; k <= 16; k++) {
          const double t = k / 16.0;
          const Point p = rib(t);
          for (double side : {-1.0, 1.0})
            cv.at(p.x, p.y, 180 + side * 35, 1, [&] {
              cv.fill(leaf(size * .17 * (1 - t * .55), size * .028),
                      side < 0 ? lighten(frond, .1 * t) : darken(frond, .22));
            });
        }
        std::vector<Point> line;
        for (int k = 0; k <= 16; k++) line.push_back(rib(k / 16.0));
        std::string d = "M" + std::to_string(line[0].x) + " " + std::to_string(line[0].y);
        for (size_t k = 1; k < line.size(); k++)
          d += " L" + std::to_string(line[k].x) + " " + std::to_string(line[k].y);
        cv.stroke(svgPath(d), Color::hex(0x3e6e3a), size * .012);
      }
      break;
    }
    case Plant::BayTree: {  // clipped round, on a straight stem
      const double crownY = potBox.y - size * .5, r = size * .28;
      cv.stroke(segment(cx, potBox.y, cx, crownY), Color::hex(0x6a4a2e), size * .04);
      shade(cv, ellipse(cx, crownY, r, r * .95), Color::hex(0x3e6a3a), {.bevel = 2});
      for (int i = 0; i < 60; i++) {
        const double a = rng.uniform(0, 2 * std::numbers::pi), d = r * std::sqrt(rng.uniform()) * .92;
        cv.at(cx + std::cos(a) * d, crownY + std::sin(a) * d, rng.uniform(0, 360), 1, [&] {
          cv.fill(leaf(size * .07, size * .03), mix(Color::hex(0x4e7e44), Color::hex(0x6e9a58), rng.uniform()));
        });
      }
      break;
    }
    case Plant::Ivy:  // trailing strands down over the pot's rim
      for (int s = 0; s < 6; s++) {
        const double sx = potBox.x + potBox.w * (s + .5) / 6, len = size * rng.uniform(.5, .9);
        for (double t = 0; t < 1; t += .1)
          cv.at(sx + std::sin(t * 6 + s) * 4, top + len * t, rng.uniform(-60, 60), 1,
                [&] { veinedLeaf(cv, size * .1, size * .07, Color::hex(0x4a7e3e)); });
      }
      for (int i = 0; i < 6; i++)
        cv.at(cx + rng.uniform(-size * .25, size * .25), top, rng.uniform(-50, 50), 1,
              [&] { veinedLeaf(cv, size * .14, size * .1, Color::hex(0x558a44)); });
      break;
    case Plant::Succulents:  // a bowl of grey-green rosettes
      for (int i = 0; i < 5; i++) {
        const double x = potBox.x + potBox.w * rng.uniform(.15, .85), y = top - rng.uniform(0, size * .08);
        for (int p = 0; p < 8; p++)
          cv.at(x, y, p * 45.0 + rng.uniform(-10, 10), 1,
                [&] { veinedLeaf(cv, size * .12, size * .06, Color::hex(0x8aa890)); });
      }
      break;
  }
  pot(cv, potKind, potBox);
}

// The wall lamps of the glasshouse, lit: a brass carriage lamp on a bracket and an oil lamp hung from a hook.
void carriageLamp(Canvas& cv, Rect r) {
  // The iron mounting plate screwed to the glazing post, and the bracket out from it.
  castShadow(cv, 1, 1.5, 1.5, .4, [&] {
    metal(cv, roundRect({r.x - 8, r.y + r.h * .25, 6, r.h * .5}, 2), kIron, .6);
    for (double f : {.32, .68}) stud(cv, r.x - 5, r.y + r.h * f, .9, kBrass);
  });
  metal(cv, roundRect({r.x - 3, r.y + r.h * .45, r.w * .5 + 3, 3}, 1), kIron, .5);
  const Rect body{r.x + r.w * .3, r.y + r.h * .2, r.w * .7, r.h * .6};
  glow(cv, roundRect(body.inset(2), 2));
  cv.fill(roundRect(body.inset(2), 2),
          Paint::radial(body.center(), body.w,
                        {{0, Color::hex(0xffe4a0)}, {.5, Color::hex(0xf4b458)}, {1, Color::hex(0xd88a3a)}}));
  cv.fill(ellipse(body.centerX(), body.centerY() + 3, 2.4, 4.6), Color::hex(0xffd070));  // the flame, warm
  cv.fill(ellipse(body.centerX(), body.centerY() + 3.6, 1.1, 2.4), Color::hex(0xfff4d0));
  cv.stroke(roundRect(body, 2), kIron, 1.6);
  cv.stroke(segment(body.centerX(), body.y, body.centerX(), body.bottom()), kIron, .8);
  metal(cv, polygon({{body.x - 3, body.y + 1}, {body.right() + 3, body.y + 1}, {body.centerX(), r.y}}), kIron, .8);
  metal(cv, roundRect({body.x + 1, body.bottom(), body.w - 2, 4}, 1), kIron, .6);
  brass(cv, ellipse(body.centerX(), r.y, 2), .5);
}

void hangingLamp(Canvas& cv, Rect r) {
  metal(cv, roundRect({r.centerX() - 10, r.y, 12, 3}, 1), kIron, .5);  // the hook on the glazing bar
  for (double y = r.y + 3; y < r.y + r.h * .35; y += 4) cv.stroke(ellipse(r.centerX(), y + 2, 1.2, 2), kIron, .8);
  const Rect globe{r.x + r.w * .15, r.y + r.h * .38, r.w * .7, r.h * .45};
  glow(cv, ellipseIn(globe));
  cv.fill(ellipseIn(globe),
          Paint::radial(globe.center(), globe.w * .6, {{0, Color::hex(0xfff6d0)}, {1, Color::hex(0xf4c070)}}));
  brass(cv, roundRect({globe.x + globe.w * .2, globe.y - 4, globe.w * .6, 6}, 2), .8);
  brass(cv, roundRect({globe.x + globe.w * .1, globe.bottom() - 3, globe.w * .8, 8}, 3), 1);
}

// A tray sown thick: a mat of sprouts of every height and lean, too crowded to count.
void seedTray(Canvas& cv, Rect tray, int seed) {
  Rng rng(260 + seed);
  for (int k = 0; k < 46; k++) {
    const double x = tray.x + rng.uniform(1, tray.w - 1), h = rng.uniform(3, 11), lean = rng.uniform(-35, 35);
    const Color c = mix(kLeaf, Color::hex(0x9cc46a), rng.uniform());
    cv.at(x, tray.y + 2, lean, 1, [&] {
      cv.stroke(svgPath("M0 0 Q" + std::to_string(rng.uniform(-2, 2)) + " " + std::to_string(-h / 2) + " 0 " +
                        std::to_string(-h)),
                darken(c, .15), .8);
      for (double side : {-1.0, 1.0}) cv.at(0, -h, side * rng.uniform(35, 70), 1, [&] { cv.fill(leaf(3.6, 1.8), c); });
    });
  }
  shade(cv, roundRect(tray, 1.5), Color::hex(0xb8613c));
  cv.fill(roundRect({tray.x + 1, tray.y, tray.w - 2, 2}, 1), Color::hex(0x3a2618));  // the soil's edge
}

constexpr Rect kDoorLamp{166, 96, 20, 34};     // wall 0, right of the garden door
constexpr Rect kChestLamp{318, 68, 30, 54};    // wall 2, over the chest's right end
constexpr Rect kPanelSconce{164, 80, 16, 28};  // wall 3, beside the wallpaper panel

// Slatted boards laid on the paving between x1 and x2 along the wall, from depth d1 to d2, to keep feet off the wet.
void duckboard(Canvas& cv, double x1, double x2, double d1, double d2) {
  kFloor.paint(cv, x1, x2, d1, d2, [&] {
    const double w = x2 - x1, h = (d2 - d1) * 190;
    // The boards stand on their bearers a little off the paving: the shadow under them, and each slat's front edge
    // in shade below its lit top, with the dark gap between slats showing the bearers.
    softShape(cv, roundRect({-2, 1, w + 5, h + 4}, 2), kPlum.alpha(.5), 3);
    for (double x : {w * .1, w * .5, w * .9}) shade(cv, roundRect({x - 3, 0, 6, h}), Color::hex(0x4a301c));
    for (double y = 1; y < h - 6; y += 10) {
      shade(cv, roundRect({0, y + 6, w, 3.5}, 1), Color::hex(0x5e4028), {.bevel = .3});
      wood(cv, roundRect({0, y, w, 7}, 1), {0, y, w, 7}, Color::hex(0xa27448), Grain::Across, .8);
      cv.stroke(segment(1, y + .8, w - 1, y + .8), kHighlight.alpha(.35), .8);
    }
  });
}

// What lies on the paving under a group of things, one kind a wall: a coir door mat, a hessian sack opened out flat
// with its printed stripes, or a shallow zinc tray of gravel for pots to stand in.
enum class Ground { Coir, Hessian, Gravel };

// `kind` laid on the paving between x1 and x2 at the wall's line, from depth d1 to d2, in its own soft shadow.
void groundCover(Canvas& cv, Ground kind, double x1, double x2, double d1, double d2, int seed) {
  kFloor.paint(cv, x1, x2, d1, d2, [&] {
    const double w = x2 - x1, h = (d2 - d1) * 190;
    Rng rng(seed);
    softShape(cv, roundRect({-1, 2, w + 3, h + 3}, 3), kPlum.alpha(.45), 4);
    if (kind == Ground::Gravel) {
      const Color zinc = Color::hex(0x7a8484);
      metal(cv, roundRect({0, 0, w, h}, 3), zinc, 1.2);
      const Rect bed{5, 5, w - 10, h - 10};
      cv.fill(roundRect(bed, 2), Color::hex(0x8a8272));
      cv.clip(roundRect(bed, 2), [&] {
        for (int n = 0; n < int(w * h / 9); n++)
          shade(cv,
                ellipse(rng.uniform(bed.x, bed.right()), rng.uniform(bed.y, bed.bottom()), rng.uniform(1, 2),
                        rng.uniform(.7, 1.4)),
                mix(Color::hex(0x6a6258), Color::hex(0xc8bca4), rng.uniform()), {.bevel = .3});
      });
      innerShadow(cv, roundRect(bed, 2), 2, 2, .5);
      cv.stroke(segment(2, 1.2, w - 2, 1.2), kHighlight.alpha(.5), 1);
      return;
    }
    const bool coir = kind == Ground::Coir;
    const Color fibre = coir ? Color::hex(0x86643c) : Color::hex(0xa48c62);
    shade(cv, roundRect({0, 0, w, h}, 3), darken(fibre, .25), {.bevel = .6});
    shade(cv, roundRect({6, 6, w - 12, h - 12}, 2), fibre, {.bevel = -.4});
    cv.clip(roundRect({6, 6, w - 12, h - 12}, 2), [&] {
      if (coir) {
        for (double y = 8; y < h - 6; y += 4.5)
          for (double x = 8 + (int(y / 4.5) % 2) * 3; x < w - 6; x += 6)
            cv.stroke(segment(x, y, x + 3.6, y + rng.uniform(-.4, .4)),
                      mix(darken(fibre, .3), lighten(fibre, .25), rng.uniform()).alpha(.7), 1.4);
      } else {  // a loose plain weave, and two broad faded stripes near its long edges
        for (double y = 7; y < h - 6; y += 2.4) cv.stroke(segment(6, y, w - 6, y), darken(fibre, .2).alpha(.35), .6);
        for (double x = 7; x < w - 6; x += 2.4) cv.stroke(segment(x, 6, x, h - 6), lighten(fibre, .15).alpha(.3), .6);
        for (double y : {12.0, h - 18}) cv.fill(roundRect({6, y, w - 12, 6}), Color::hex(0x8a3a2a, .45));
      }
    });
    cv.stroke(roundRect({3, 3, w - 6, h - 6}, 2.5), Color::hex(0x5a3a22, .7), 1.2);
    if (coir) {
      cv.fill(polygon({{w - 14, 0}, {w, 0}, {w, 12}}), darken(fibre, .45));  // the curled corner's underside
      cv.fill(polygon({{w - 14, 0}, {w, 12}, {w - 10, 10}}), lighten(fibre, .1));
    }
  });
}

// Potting soil spilt on the paving round (x, y) with a few crumbs and a fallen leaf or two, r wide.
void spiltSoil(Canvas& cv, double x, double y, double r, int seed) {
  Rng rng(seed);
  softShape(cv, ellipse(x, y, r, r * .22), Color::hex(0x3a2618, .45), 2.5);
  for (int i = 0; i < 26; i++)
    cv.fill(
        ellipse(x + rng.uniform(-1.4, 1.4) * r, y + rng.uniform(-.3, .4) * r, rng.uniform(.6, 1.6), rng.uniform(.4, 1)),
        mix(Color::hex(0x2e1e14), Color::hex(0x6a4a30), rng.uniform()).alpha(.85));
  for (int i = 0; i < 2; i++)
    cv.at(x + rng.uniform(-1, 1) * r, y + rng.uniform(-.2, .3) * r, rng.uniform(-80, 80), .9, [&] {
      castShadow(cv, .6, .8, .8, .35, [&] { veinedLeaf(cv, r * .45, r * .16, mix(kLeaf, Color::hex(0xb09a40), .5)); });
    });
}

// The brick pier the garden door is hung in, carried up through the glazing to the eave: the knee wall's courses
// run on in it, a stone lintel spans the door and a stone cap meets the roof's plate, and the glazing stops at a
// white iron post either side, so the door and its lamp stand on brick and never on glass.
void doorPier(Canvas& cv, Rect door, double right) {
  const Rect pier{door.x - 14, kSill - 56, right - (door.x - 14), 56};
  softShape(cv, roundRect({pier.right() - 1, pier.y, 6, pier.h}), kPlum.alpha(.3), 3);  // it stands proud of the glass
  softBrick(cv, pier, 8, 18);
  cv.fill(roundRect(pier), Paint::linear({pier.x, 0}, {pier.right(), 0},
                                         {{0, kPlum.alpha(.12)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.16)}}));
  for (double x : {pier.x - 3, pier.right() - 1})
    shade(cv, roundRect({x, kEave, 4, kSill - kEave}), kIronWhite, {.bevel = .8});
  shade(cv, roundRect({pier.x - 4, kEave, pier.w + 8, pier.y - kEave + 1}, 1), Color::hex(0xdcd0b6), {.bevel = .8});
  shadeBelow(cv, {pier.x - 4, pier.y + 1, pier.w + 8, 5}, .3);
  shade(cv, roundRect({door.x - 9, door.y - 9, door.w + 18, 8}, 1), Color::hex(0xe0d4bc), {.bevel = 1});
  for (double f : {.33, .5, .67})  // the lintel's joints
    cv.stroke(segment(door.x - 9 + (door.w + 18) * f, door.y - 8.5, door.x - 9 + (door.w + 18) * f, door.y - 1.5),
              Color::hex(0x9a8a70, .6), .6);
  shadeBelow(cv, {door.x - 9, door.y - 1, door.w + 18, 4}, .35);
}

// A timber trellis of crossed laths screwed to the house wall, for the vine to climb.
void trellis(Canvas& cv, Rect r) {
  const Color lath = Color::hex(0xa88a64);
  castShadow(cv, 1, 2, 2, .35, [&] {
    cv.clip(roundRect(r), [&] {
      for (double x = r.x - r.h; x < r.right() + r.h; x += 18) {
        shade(cv, polygon({{x, r.y}, {x + 3, r.y}, {x + 3 + r.h, r.bottom()}, {x + r.h, r.bottom()}}), lath,
              {.bevel = .5});
        shade(cv, polygon({{x + r.h, r.y}, {x + r.h + 3, r.y}, {x + 3, r.bottom()}, {x, r.bottom()}}), lath,
              {.bevel = .5});
      }
    });
    for (double y : {r.y, r.bottom() - 3})
      wood(cv, roundRect({r.x, y, r.w, 3}, 1), {r.x, y, r.w, 3}, darken(lath, .1), Grain::Across, .5);
  });
}

// A vine trained along wires on the old wall, its leaves too many and too alike to count.
void vine(Canvas& cv) {
  Rng rng(2640);
  cv.stroke(svgPath("M434 84 Q410 106 370 98 Q300 90 220 102"), Color::hex(0x6a4a30), 3);
  for (int i = 0; i < 62; i++) {
    const double t = rng.uniform();
    const double x = 430 - 210 * t + rng.uniform(-5, 5), y = 98 + rng.uniform(-8, 12);
    cv.at(x, y, rng.uniform(0, 360), 1, [&] {
      veinedLeaf(cv, rng.uniform(8, 12), rng.uniform(5, 7),
                 mix(Color::hex(0x4e7e40), Color::hex(0x7aa050), rng.uniform()));
    });
  }
}

// The house's rainwater downpipe at x, from the hopper under the glass roof's eave down to a shoe at the floor, held
// to the brick by clamps: the wall is the house's own, brick to the roof.
void downpipe(Canvas& cv, double x) {
  const Color iron = Color::hex(0x4a4e52);
  castShadow(cv, 1.5, 1, 2, .4, [&] {
    tube(cv, segment(x, 84, x, kFloor.wallY - 6), iron, 6);
    metal(cv, polygon({{x - 8, 72}, {x + 8, 72}, {x + 5, 84}, {x - 5, 84}}), iron, .8);  // the hopper
    metal(cv,
          polygon({{x - 3, kFloor.wallY - 8},
                   {x + 3, kFloor.wallY - 8},
                   {x + 9, kFloor.wallY - 1},
                   {x - 3, kFloor.wallY - 1}}),
          iron, .6);  // the shoe
    for (double y : {100.0, 140.0, 180.0}) {
      metal(cv, roundRect({x - 4.5, y, 9, 3}, 1), darken(iron, .2), .4);
      stud(cv, x - 5, y + 1.5, 1, darken(iron, .1));
    }
  });
}

// A green garden hose coiled loose on the flagstones, its brass nozzle lying out of the coil.
void gardenHose(Canvas& cv, Rect r) {
  const Color rubber = Color::hex(0x4a6650);
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .55, 4);
  for (int i = 0; i < 4; i++) {
    const double k = 1 - i * .14;
    const Shape loop = ellipse(r.centerX() + i * 2, r.centerY() + i * .8, r.w * .5 * k, r.h * .5 * k);
    cv.stroke(loop, darken(rubber, .5), 5);
    cv.stroke(loop, rubber, 3.4);
    cv.stroke(ellipse(r.centerX() + i * 2 - 1, r.centerY() + i * .8 - 1, r.w * .5 * k, r.h * .5 * k),
              kHighlight.alpha(.25), 1);
  }
  tube(cv,
       svgPath("M" + std::to_string(r.right() - 4) + " " + std::to_string(r.centerY()) + " Q" +
               std::to_string(r.right() + 10) + " " + std::to_string(r.bottom() + 2) + " " +
               std::to_string(r.right() + 22) + " " + std::to_string(r.bottom() - 2)),
       rubber, 3.4);
  brass(cv, roundRect({r.right() + 20, r.bottom() - 5, 10, 5}, 2), .8);
}

// The oval light in the garden door, on the door's own design (70 x 150, as the door is drawn into its box): a brass
// ring, and behind the glass a net curtain gathered on a rod, in the dusk of the doorway, so the glass shows the
// door's own hanging and not a view.
void doorWindow(Canvas& cv, Rect r) {
  cv.place(r.x, r.y, r.w / 70, r.h / 150, [&] {
    castShadow(cv, .5, 1.2, .8, .45, [&] { metal(cv, ellipse(35, 33, 14), kBrass, 1.3); });
    const Shape pane = ellipse(35, 33, 11);
    cv.clip(pane, [&] {
      cv.fill(pane, Paint::vertical({0, 22, 1, 22}, {{0, Color::hex(0xa8988c)}, {1, Color::hex(0x7a6c6e)}}));
      // The net's soft folds fanning down from the rod, each fold's lit side towards the lamp beside the door.
      for (double x = 22; x < 48; x += 4.2) {
        const double spread = (x - 35) * .22;
        cv.fill(polygon({{x, 23}, {x + 2, 23}, {x + 2.4 + spread, 45}, {x + spread, 45}}), Color::hex(0xe8dccc, .28));
        cv.stroke(segment(x + 3, 23, x + 3.4 + spread, 45), Color::hex(0x5a4e58, .22), .9);
      }
      // A lace edge in small scallops near its foot, and the rod across the top of the light.
      for (double x = 22; x < 49; x += 2.4) cv.stroke(ellipse(x, 40, 1.2, .9), Color::hex(0xe4d8c8, .45), .5);
      tube(cv, segment(22, 24.5, 48, 24.5), darken(kBrass, .2), 1.4);
      cv.fill(polygon({{26, 22}, {31, 22}, {42, 44}, {37, 44}}), kHighlight.alpha(.16));  // the glass's sheen
    });
    innerShadow(cv, pane, 1, .8, .5);
    shade(cv, roundRect({34.2, 22, 1.6, 22}), kBrass, {.bevel = .5});
    shade(cv, roundRect({24, 32.2, 22, 1.6}), kBrass, {.bevel = .5});
  });
}

void wall0(Canvas& cv) {
  glasshouseShell(cv, 0);
  duckboard(cv, 112, 160, .26, .5);  // the walk in from the garden door, just before its step
  Rect door = kDoorOnWall;
  doorPier(cv, door, Rect(kDoorLamp).right() + 8);
  groundCover(cv, Ground::Coir, 196, 290, .5, .96, 2661);
  spiltSoil(cv, 350, 262, 12, 2662);
  // The garden door: its leaf down to the floor line, a stone step below it inside the hotspot.
  art::door(cv, kGlasshouseTheme, {door.x, door.y, door.w, kFloor.wallY - door.y},
            {.style = DoorStyle::Panelled, .porthole = false});
  doorWindow(cv, {door.x, door.y, door.w, kFloor.wallY - door.y});
  shade(cv, roundRect({door.x - 6, kFloor.wallY, door.w + 12, 9}, 2), Color::hex(0xd6cab0));
  shade(cv, roundRect({door.x - 12, kFloor.wallY + 9, door.w + 24, 10}, 2), Color::hex(0xc4b69c));
  carriageLamp(cv, kDoorLamp);
  // The lock box's shadow thrown left across the paving by the low sun through the glass behind it.
  softShape(cv, polygon({{362, 236}, {424, 236}, {360, 262}, {300, 262}}), kPlum.alpha(.38), 5);
  fitCentered(cv, kLockBoxNear, fitted(kLockBoxNear, kLockBoxOnWall), [&] { lockBox(cv); });
  plant(cv, Plant::Fern, Pot::Terracotta, 308, 224, 52, 0);
  gardenHose(cv, {44, 216, 36, 12});  // tucked by the door's step, out of the way
  // On the coping: a trug of moss for lining pots.
  castShadow(cv, 1, 2, 2, .35, [&] {
    wood(cv, polygon({{214, 118}, {256, 118}, {250, 128}, {220, 128}}), {214, 118, 42, 10}, Color::hex(0xb08850),
         Grain::Across, .8);
    cv.stroke(svgPath("M218 119 Q235 100 252 119"), Color::hex(0x8a6a40), 2);
    Rng moss(2650);
    for (int i = 0; i < 90; i++)  // moss heaped in it for lining pots
      cv.fill(ellipse(219 + moss.uniform(0, 32), 119 - moss.uniform(0, 4) * std::sin(moss.uniform(0, 3.1)), 1.3),
              mix(kLeaf, Color::hex(0x9aae5a), moss.uniform()));
  });
}

// A wooden wheelbarrow set down on the paving, its nose to the right: an iron-shod wheel on its axle under the nose,
// two legs and two long handles to the left, a tray of planks seen a little from above with potting compost heaped in
// it and a trowel stuck in the heap. The low sun ahead throws its shadow towards us.
void wheelbarrow(Canvas& cv, Rect r) {
  const Color plank = Color::hex(0x9a6a42), iron = Color::hex(0x4a4e52);
  const double foot = r.bottom();
  softShape(cv,
            polygon({{r.x + 4, foot - 2}, {r.right() - 6, foot - 2}, {r.right() + 4, foot + 22}, {r.x - 16, foot + 22}}),
            kPlum.alpha(.3), 7);
  contactShadow(cv, r.right() - 16, foot, 14, 2.5);
  contactShadow(cv, r.x + 26, foot, 10, 2);
  // The far handle and leg, in shade behind the tray.
  cv.stroke(segment(r.x, r.y + r.h * .36, r.x + r.w * .5, r.y + r.h * .5), darken(plank, .45), 3.2);
  shade(cv, roundRect({r.x + 30, r.y + r.h * .5, 3.5, foot - r.y - r.h * .5}, 1), darken(iron, .2), {.bevel = .3});
  // The tray: its far side seen over the near one, its inside dark, the compost heaped in it, then its near side.
  const Point a{r.x + 14, r.y + r.h * .3}, b{r.right() - 10, r.y + r.h * .22}, c{r.right() - 20, r.y + r.h * .66},
      d{r.x + 22, r.y + r.h * .7};
  const Point fa{a.x + 8, a.y - 10}, fb{b.x - 4, b.y - 11};
  wood(cv, polygon({fa, fb, b, a}), {a.x, fb.y, b.x - a.x, a.y - fb.y}, darken(plank, .35), Grain::Across, .4);
  cv.fill(polygon({{fa.x + 3, fa.y + 3}, {fb.x - 3, fb.y + 3}, {b.x - 4, b.y}, {a.x + 4, a.y}}), darken(plank, .65));
  const Shape heap = svgPath("M" + std::to_string(a.x + 3) + " " + std::to_string(a.y + 1) + " C" +
                             std::to_string(a.x + 14) + " " + std::to_string(fa.y - 6) + " " + std::to_string(b.x - 30) +
                             " " + std::to_string(fb.y - 10) + " " + std::to_string(b.x - 3) + " " +
                             std::to_string(b.y + 1) + " Z");
  shade(cv, heap, Color::hex(0x5a3e2a), {.bevel = 1.2});
  Rng rng(2668);
  for (int i = 0; i < 40; i++)
    cv.fill(ellipse(rng.uniform(a.x + 10, b.x - 10), rng.uniform(fb.y - 2, a.y - 1), rng.uniform(.6, 1.3)),
            mix(Color::hex(0x2e1e14), Color::hex(0x9a7a52), rng.uniform()));
  // A trowel stuck in the heap, its wooden handle up.
  metal(cv, polygon({{r.x + r.w * .55, r.y + 6}, {r.x + r.w * .62, r.y + 5}, {r.x + r.w * .6, r.y - 4}}), kSteel, .4);
  tube(cv, segment(r.x + r.w * .6, r.y - 4, r.x + r.w * .66, r.y - 16), Color::hex(0xa87a4a), 3);
  const Shape side = polygon({a, b, c, d});
  wood(cv, side, {a.x, b.y, b.x - a.x, d.y - b.y}, plank, Grain::Across, .8);
  cv.clip(side, [&] {
    for (double f : {.36, .68})
      cv.stroke(segment(a.x, a.y + (d.y - a.y) * f, b.x, b.y + (c.y - b.y) * f), darken(plank, .4).alpha(.6), .7);
  });
  cv.stroke(segment(a.x, a.y + .6, b.x, b.y + .6), kHighlight.alpha(.45), 1);  // the lit rim of the near side
  // The wheel under the nose, its iron tyre and spokes, and the near leg and handle.
  const Point hub{r.right() - 16, foot - 11};
  shade(cv, ellipse(hub.x, hub.y, 11), Color::hex(0x7a5232), {.bevel = .8});
  cv.stroke(ellipse(hub.x, hub.y, 10.4), iron, 2);
  for (int k = 0; k < 6; k++) {
    const double an = k * std::numbers::pi / 3 + .3;
    cv.stroke(segment(hub.x, hub.y, hub.x + 9 * std::cos(an), hub.y + 9 * std::sin(an)), darken(plank, .35), 1.2);
  }
  metal(cv, ellipse(hub.x, hub.y, 2.2), iron, .4);
  shade(cv, roundRect({d.x + 12, d.y - 2, 4, foot - d.y + 2}, 1), iron, {.bevel = .4});
  wood(cv, polygon({{r.x - 8, r.y + r.h * .44}, {d.x + 4, d.y - 4}, {c.x + 6, c.y - 2}, {c.x + 6, c.y + 3},
                    {d.x + 4, d.y + 1}, {r.x - 8, r.y + r.h * .5}}),
       {r.x - 8, r.y + r.h * .44, r.w, 10}, darken(plank, .08), Grain::Across, .6);
  tube(cv, segment(r.x - 12, r.y + r.h * .45, r.x - 2, r.y + r.h * .46), Color::hex(0x5a3a24), 4);  // the grip
}

void wall1(Canvas& cv) {
  glasshouseShell(cv, 1);
  // A slatted potting bench under the glass with trays sown thick with seedlings.
  Rect bench{250, 150, 170, 8};
  for (double x : {bench.x + 8, bench.right() - 12}) {
    contactShadow(cv, x + 2.5, kFloor.wallY + 14, 9, 2);
    shade(cv, roundRect({x, bench.y, 5, kFloor.wallY + 14 - bench.y}), kGlasshouseTheme.timber);
  }
  // The shade under the bench's top on the bricks and the paving beneath it.
  softShape(cv, roundRect({bench.x + 4, bench.bottom(), bench.w - 8, 10}), kPlum.alpha(.35), 5);
  softShape(cv, ellipse(bench.centerX(), kFloor.wallY + 12, bench.w * .5, 6), kPlum.alpha(.3), 6);
  // Its top seen a little from above, running back to the brick, lit by the sun through the glass ahead.
  wood(cv,
       polygon({{bench.x, bench.y + 1}, {bench.right(), bench.y + 1}, {bench.right() - 4, bench.y - 6},
                {bench.x + 4, bench.y - 6}}),
       {bench.x, bench.y - 6, bench.w, 7}, Color::hex(0xb48250), Grain::Across, .6);
  wood(cv, roundRect(bench, 1.5), bench, Color::hex(0x9a6a40), Grain::Across);
  cv.stroke(segment(bench.x + 2, bench.y + .8, bench.right() - 2, bench.y + .8), kHighlight.alpha(.45), 1);
  for (int i = 0; i < 3; i++) seedTray(cv, {bench.x + 10 + i * 54, bench.y - 12, 44, 12}, i);
  duckboard(cv, 240, 430, .02, .22);
  groundCover(cv, Ground::Gravel, 115, 236, .3, .78, 2663);  // the pots by the glass stand in it, all of it in view
  wateringCan(cv, {276, 226, 40, 29});  // under the bench, at hand
  spiltSoil(cv, 300, 212, 14, 2664);
  // The low sun ahead throws the pots' shadows long across the paving towards us, away from it.
  for (auto [x, foot, w] : {std::tuple{88.0, 250.0, 24.0}, {175.0, 268.0, 22.0}, {352.0, 270.0, 22.0}})
    softShape(
        cv,
        polygon({{x - w, foot - 2}, {x + w, foot - 2}, {x + w - (330 - x) * .18, 330}, {x - w - (330 - x) * .3, 330}}),
        kPlum.alpha(.3), 6);
  plant(cv, Plant::Aspidistra, Pot::Glazed, 88, 250, 74, 2);
  fitCentered(cv, kPotNear, fitted(kPotNear, kFlowerpotOnWall), [&] { flowerpot(cv); });
  wheelbarrow(cv, {206, 238, 108, 52});  // left in the middle of the floor, half unloaded
  plant(cv, Plant::BayTree, Pot::Tub, 352, 270, 82, 3);
  // Baskets of trailing ivy hung from the roof's bars: the wall of the hanging baskets.
  hangingBasket(cv, {96, 68, 40, 64}, kLeaf, 2671);
  hangingBasket(cv, {196, 68, 34, 56}, mix(kLeaf, Color::hex(0x9aae5a), .5), 2672);
}

// A low bed of mixed small flowers along the chest's top: daisies, forget-me-nots and buttercups scattered by
// chance among the leaves, no tulip among them and no kind standing alone or in a few.
void mixedBed(Canvas& cv, Rect r) {
  Rng& rng = cv.rng();
  // Leaves behind the flowers, the flowers, then a few leaves in front of them: a bed with depth, not dots.
  for (int i = 0; i < 40; i++) {
    const double x = rng.uniform(r.x, r.right()), a = rng.uniform(-70, 70);
    cv.at(x, r.bottom(), a, 1,
          [&] { veinedLeaf(cv, rng.uniform(9, 15), rng.uniform(4, 6), mix(kLeaf, darken(kLeaf, .3), rng.uniform())); });
  }
  for (int i = 0; i < 40; i++) {
    const double x = rng.uniform(r.x + 3, r.right() - 3), y = rng.uniform(r.y + 1, r.bottom() - 5);
    const double k = rng.uniform();
    if (k < .4) {
      for (int p = 0; p < 9; p++)
        cv.at(x, y, p * 40.0, 1, [&] { shade(cv, ellipse(0, -2.4, 1.1, 2.2), Color::hex(0xf6f0e0), {.bevel = .2}); });
      shade(cv, ellipse(x, y, 1.3), Color::hex(0xf0c040), {.bevel = .3, .gloss = .4});
    } else if (k < .75) {
      for (int p = 0; p < 5; p++)
        cv.at(x, y, p * 72.0, 1, [&] { shade(cv, ellipse(0, -1.5, 1.3), Color::hex(0x6a8ad8), {.bevel = .2}); });
      cv.fill(ellipse(x, y, .7), Color::hex(0xf6e070));
    } else {
      shade(cv, ellipse(x, y, 2.3), Color::hex(0xf2c83a), {.bevel = .4, .gloss = .5});
    }
  }
  for (int i = 0; i < 14; i++) {
    const double x = rng.uniform(r.x, r.right()), a = rng.uniform(-60, 60);
    cv.at(x, r.bottom() + 1, a, 1, [&] { veinedLeaf(cv, rng.uniform(7, 11), rng.uniform(3.5, 5), kLeaf); });
  }
}

// An iron shelf bracket for a pot, screwed into the brick below the sill at x: a strap down the brick, a plate
// reaching `reach` out along the sill's top at `shelf` for the pot to stand on, and a scrolled brace under it. All of
// it hangs below the sill, so that the brick it is screwed to is seen round it and its shadow falls on it.
void potBracket(Canvas& cv, double x, double shelf, double reach) {
  softShape(cv, polygon({{x - 1, shelf + 4}, {x + reach + 3, shelf + 5}, {x + 6, shelf + 30}, {x, shelf + 30}}),
            kPlum.alpha(.4), 3);
  castShadow(cv, 1.5, 2.5, 2, .55, [&] {
    metal(cv, roundRect({x - 3, shelf + 1, 6, 25}, 1.5), kIron, .6);
    for (double y : {shelf + 6, shelf + 21}) stud(cv, x, y, 1.1, kSteel);
    const std::string brace = "M" + std::to_string(x + 1.5) + " " + std::to_string(shelf + 23) + " Q" +
                              std::to_string(x + reach * .4) + " " + std::to_string(shelf + 6) + " " +
                              std::to_string(x + reach - 1) + " " + std::to_string(shelf + 3);
    tube(cv, svgPath(brace), kIron, 3.2);
    const double cx = x + reach * .36, cy = shelf + 9.5;  // the scroll curled inside the brace
    tube(cv,
         svgPath("M" + std::to_string(cx) + " " + std::to_string(cy + 2) + " Q" + std::to_string(cx - 4) + " " +
                 std::to_string(cy - 1) + " " + std::to_string(cx) + " " + std::to_string(cy - 3.5) + " Q" +
                 std::to_string(cx + 4) + " " + std::to_string(cy - 3) + " " + std::to_string(cx + 2.5) + " " +
                 std::to_string(cy)),
         kIron, 1.3);
    metal(cv, roundRect({x - 5, shelf - .6, reach + 7, 4.2}, 1), kIron, .6);
    cv.stroke(segment(x - 4, shelf - .2, x + reach + 1, shelf - .2), kHighlight.alpha(.5), .6);
  });
}

void wall2(Canvas& cv) {
  glasshouseShell(cv, 2);
  groundCover(cv, Ground::Hessian, 176, 344, .3, .72, 2665);  // before the chest, on the paving it stands on
  duckboard(cv, 170, 310, .78, .94);  // the walk down the glasshouse's middle, where we stand
  hangingLamp(cv, kChestLamp);
  potBracket(cv, 400, 127, 28);
  plant(cv, Plant::Ivy, Pot::Glazed, 410, 127, 34, 5);
  // The hung lamp over its right end throws the chest's shadow down to the left across the sacking.
  softShape(cv, polygon({{178, 256}, {200, 256}, {176, 226}, {150, 222}, {140, 240}}), kPlum.alpha(.35), 8);
  fitCentered(cv, kChestNear, fitted(kChestNear, kNumLockOnWall), [&] { seedChest(cv); });
  mixedBed(cv, {184, 140, 152, 17});
  // Trailing stems spill over the bed's front edge down the panels either side of the lock plate, so the chest's
  // front is no plain box.
  {
    Rng rng(2669);
    for (double x0 : {186.0, 196.0, 207.0, 318.0, 330.0, 339.0}) {
      const double len = rng.uniform(14, 30);
      cv.stroke(svgPath("M" + std::to_string(x0) + " 156 Q" + std::to_string(x0 + rng.uniform(-4, 4)) + " " +
                        std::to_string(156 + len * .5) + " " + std::to_string(x0 + rng.uniform(-3, 3)) + " " +
                        std::to_string(156 + len)),
                darken(kLeaf, .3), .8);
      for (double t = .15; t < 1; t += .22)
        cv.at(x0 + rng.uniform(-2, 2), 156 + len * t, rng.uniform(-50, 50) + 180, 1, [&] {
          veinedLeaf(cv, rng.uniform(4, 6), rng.uniform(2.5, 3.5), mix(kLeaf, darken(kLeaf, .25), rng.uniform()));
        });
    }
  }
  spiltSoil(cv, 130, 266, 14, 2666);
  plant(cv, Plant::Agave, Pot::Terracotta, 96, 262, 70, 4);
  // A stack of clay pots nested one in another by the chest.
  for (int i = 0; i < 3; i++) pot(cv, Pot::Terracotta, {372.0 + i * 1.5, 214.0 - i * 7, 30.0 - i * 3, 16});
  contactShadow(cv, 387, 231, 18, 2);
}

void wall3(Canvas& cv) {
  glasshouseShell(cv, 3);
  // The house wall's framed pegboard, where the card is laid: the same part of its lattice as the close-up shows,
  // so that its pegs stand in rows that read from across the room.
  Rect panel = kWallpaperOnWall;
  castShadow(cv, 3, 5, 5, .5, [&] {
    // A deep moulded frame: its top face catching the sconce, its lower face in shade, a sunk fillet inside.
    wood(cv, roundRect(panel.inset(-7), 2), panel.inset(-7), Color::hex(0x4e6a4c), Grain::Across, 2);
    cv.fill(polygon({{panel.x - 7, panel.y - 7}, {panel.right() + 7, panel.y - 7}, {panel.right() + 3, panel.y - 3},
                     {panel.x - 3, panel.y - 3}}),
            kHighlight.alpha(.22));
    cv.fill(polygon({{panel.x - 7, panel.bottom() + 7}, {panel.right() + 7, panel.bottom() + 7},
                     {panel.right() + 3, panel.bottom() + 3}, {panel.x - 3, panel.bottom() + 3}}),
            kPlum.alpha(.3));
    shade(cv, roundRect(panel.inset(-3), 1), darken(Color::hex(0x4e6a4c), .15), {.bevel = -.8});
    cv.fill(roundRect(panel), Color::hex(0xa87a4c));
    cv.clip(roundRect(panel), [&] {
      cv.fit(panel, kLatticeNear.w, kLatticeNear.h, [&] {
        cv.at(-kLatticeNear.x, -kLatticeNear.y, 0, 1, [&] {
          dotLattice(cv, kLatticeNear);
          cardPlaceMark(cv);
          // Seen from across the room the border's chequer steps back into the shade of the frame's deep lip, its
          // holes dim, and the card's place is ruled in a bold line, so the board reads as a made chart with the
          // card's field lit on it and the same plain border all round it.
          const Rect mark{kCardOnWallpaperAt.x + 2, kCardOnWallpaperAt.y + 6, 176, 168};
          const Rect all = kLatticeNear;
          const Color veil = Color::hex(0x6a4e34, .5);
          cv.fill(roundRect({all.x, all.y, all.w, mark.y - all.y}), veil);
          cv.fill(roundRect({all.x, mark.bottom(), all.w, all.bottom() - mark.bottom()}), veil);
          cv.fill(roundRect({all.x, mark.y, mark.x - all.x, mark.h}), veil);
          cv.fill(roundRect({mark.right(), mark.y, all.right() - mark.right(), mark.h}), veil);
          cv.stroke(roundRect(mark.inset(-1.5), 3), Color::hex(0x4a2e1c, .9), 3);
          cv.stroke(roundRect(mark.inset(1.5), 2), kHighlight.alpha(.35), 1);
          cv.stroke(roundRect(all.inset(3), 3), Color::hex(0x4a2e1c, .9), 3);  // the border's own rule
        });
      });
    });
    innerShadow(cv, roundRect(panel), 1.5, 3, .5);
    // The board sits deep in its frame: the sconce at its upper right lights the frame's left and lower inner faces,
    // leaves the upper and right ones in shade and throws their shadow a little way onto the board, and its light
    // falls off across the board towards the far corner.
    cv.clip(roundRect(panel), [&] {
      cv.fill(roundRect(panel), Paint::radial({panel.right() + 10, panel.y - 6}, 170,
                                              {{0, kHighlight.alpha(.14)}, {.5, kHighlight.alpha(0)},
                                               {1, kPlum.alpha(.18)}}));
      softShape(cv, roundRect({panel.x - 4, panel.y - 4, panel.w + 8, 7}), kPlum.alpha(.4), 3);
      softShape(cv, roundRect({panel.right() - 3, panel.y - 4, 7, panel.h + 8}), kPlum.alpha(.4), 3);
    });
    auto face = [&](std::vector<Point> q, Color c) { cv.fill(polygon(q), c); };
    const Rect rim = panel.inset(-3);
    face({{rim.x, rim.y}, {panel.x, panel.y}, {panel.x, panel.bottom()}, {rim.x, rim.bottom()}}, kHighlight.alpha(.3));
    face({{rim.x, rim.bottom()}, {panel.x, panel.bottom()}, {panel.right(), panel.bottom()}, {rim.right(), rim.bottom()}},
         kHighlight.alpha(.22));
    face({{rim.x, rim.y}, {rim.right(), rim.y}, {panel.right(), panel.y}, {panel.x, panel.y}}, kPlum.alpha(.45));
    face({{rim.right(), rim.y}, {rim.right(), rim.bottom()}, {panel.right(), panel.bottom()}, {panel.right(), panel.y}},
         kPlum.alpha(.35));
    for (Point c : {Point{panel.x - 3, panel.y - 3}, Point{panel.right() + 3, panel.y - 3},
                    Point{panel.x - 3, panel.bottom() + 3}, Point{panel.right() + 3, panel.bottom() + 3}})
      stud(cv, c.x, c.y, 1.8, kBrass);
  });
  // The sconce screwed to an iron wall plate, its arm from the plate.
  castShadow(cv, 1, 1.5, 1.5, .4, [&] {
    const Rect plate{Rect(kPanelSconce).centerX() - 4, Rect(kPanelSconce).y + 12, 8, 20};
    metal(cv, roundRect(plate, 3), Color::hex(0x4a4e52), .8);
    for (double y : {plate.y + 3, plate.bottom() - 3}) stud(cv, plate.centerX(), y, 1, kBrass);
  });
  wallSconce(cv, kPanelSconce);
  Rect bench{200, 176, 190, 10};
  // The bench seen a little from above: iron legs on the paving in their own shadows, its top a plane running back
  // to the wall, its front edge thick with a light along the arris.
  for (double x : {bench.x + 10, bench.right() - 16}) {
    contactShadow(cv, x + 3, kFloor.wallY + 16, 8, 2);
    shade(cv, roundRect({x, bench.y, 6, kFloor.wallY + 16 - bench.y}), kIron);
  }
  wood(cv,
       polygon({{bench.x, bench.y + 1},
                {bench.right(), bench.y + 1},
                {bench.right() - 5, bench.y - 6},
                {bench.x + 5, bench.y - 6}}),
       {bench.x, bench.y - 6, bench.w, 7}, Color::hex(0xb07c4c), Grain::Across, .6);
  wood(cv, roundRect(bench, 2), bench, Color::hex(0x9a6a40), Grain::Across);
  cv.stroke(segment(bench.x + 2, bench.y + .8, bench.right() - 2, bench.y + .8), kHighlight.alpha(.5), 1);
  trellis(cv, {222, 76, 214, 50});  // stopped short of the downpipe by the corner post
  vine(cv);
  downpipe(cv, 440);
  // On the bench a long trough packed with succulents, part of the bench's own planting; under it, in its shade, a
  // watering can and a slumped sack of compost put away.
  const Rect trough{226, 164, 120, 12};
  contactShadow(cv, trough.centerX(), trough.bottom(), 64, 2.5);
  {
    Rng rng(2660);
    for (int i = 0; i < 16; i++) {
      const double x = trough.x + 6 + (trough.w - 12) * (i + rng.uniform(-.3, .3)) / 15,
                   y = trough.y - rng.uniform(0, 4);
      const Color c = mix(Color::hex(0x7a9a84), Color::hex(0x9ab4a0), rng.uniform());
      for (int p = 0; p < 8; p++)
        cv.at(x, y, p * 45.0 + rng.uniform(-10, 10), 1, [&] { veinedLeaf(cv, rng.uniform(5, 7), 3, c); });
    }
  }
  wood(cv, roundRect(trough, 1.5), trough, Color::hex(0x8a6038), Grain::Across, 1);
  cv.fill(roundRect({trough.x + 1, trough.y, trough.w - 2, 2}, 1), Color::hex(0x3a2618));
  castShadow(cv, 1, 1.5, 2, .35, [&] {
    const Color zinc = Color::hex(0x5a6a6a);
    metal(cv, roundRect({318, 200, 22, 16}, 3), zinc, .6);
    metal(cv, polygon({{338, 208}, {341, 205}, {354, 194}, {356, 197}, {342, 212}}), zinc, .4);
    cv.stroke(svgPath("M321 201 Q329 188 337 201"), darken(zinc, .2), 2);
    shade(cv, svgPath("M262 216 Q258 198 266 192 L290 190 Q298 198 294 216 Z"), Color::hex(0x8a7a5a), {.bevel = .6});
    cv.stroke(svgPath("M266 193 Q278 198 290 191"), Color::hex(0x6a5a40), 1);
  });
  shadeBelow(cv, {bench.x + 10, bench.bottom(), bench.w - 20, 40}, .35);
  plant(cv, Plant::Palm, Pot::Tub, 336, 298, 92, 1);  // the tub whole above the frame's foot
  // A pair of muddy garden boots kicked off on the stone, one stood, one fallen on its side.
  {
    const Color rubber = Color::hex(0x3e5a3a), mud = Color::hex(0x6a4a30);
    contactShadow(cv, 206, 292, 22, 3.5);
    floorShadow(cv, 206, 292, 30, 18, 140, .3);
    castShadow(cv, 2, 3, 3, .35, [&] {
      shade(cv, svgPath("M194 240 L212 240 L213 280 Q226 282 228 288 L228 293 L192 293 Z"), rubber,
            {.bevel = 1.2, .gloss = .5});
      shade(cv, ellipse(203, 240, 9, 2.6), darken(rubber, .45), {.bevel = -.5});
      cv.fill(roundRect({192, 286, 36, 7}, 2), mud.alpha(.85));
      shade(cv, svgPath("M232 280 L268 272 Q274 274 273 281 L272 290 Q262 296 250 294 L236 294 Q226 292 228 286 Z"),
            darken(rubber, .08), {.bevel = 1.1, .gloss = .45});
      shade(cv, ellipse(270, 281, 3, 8), darken(rubber, .5), {.bevel = -.4});
      cv.fill(svgPath("M236 294 Q226 292 228 286 L240 284 L242 294 Z"), mud.alpha(.8));
    });
    cv.stroke(segment(196, 246, 197, 276), kHighlight.alpha(.35), 1.2);
  }
}

}  // namespace

// The glazed ends of the glasshouse turning away at both sides, their eave, sill and foot on lines that run to the
// floor's vanishing point, in shadow where they meet the wall.
void sideWalls(Canvas& cv, int wall) {
  const Point vp{240, kFloor.horizonY};
  auto toward = [&](Point p, double x) { return Point{x, p.y + (x - p.x) * (p.y - vp.y) / (p.x - vp.x)}; };
  const Point top{30, kEave}, foot{30, kFloor.wallY};
  // Run out past the screen's edge, so that a close-up near the edge finds the side wall and not the back wall's end.
  const Point nearTop = toward(top, -70), nearFoot = toward(foot, -70);
  cv.mirror(240, [&] {
    warpInto(cv, top, nearTop, nearFoot, foot, 200, kFloor.wallY - kEave, [&] {
      cv.at(0, -kEave, 0, 1, [&] {
        glazing(cv, {0, kEave, 200, kSill - kEave}, wall, 40, true);
        brickWall(cv, {0, kSill, 200, kFloor.wallY - kSill});
      });
    });
    const Shape side = polygon({top, nearTop, nearFoot, foot});
    cv.fill(side, Paint::linear({30, 0}, {-4, 0}, {{0, kPlum.alpha(.26)}, {1, kPlum.alpha(.1)}}));
    shade(cv, roundRect({28, kEave, 4, kFloor.wallY - kEave}), kIronWhite, {.bevel = .8});  // the corner post
    softShape(cv, roundRect({30, kEave, 10, kFloor.wallY - kEave}), kPlum.alpha(.22), 6);
    softShape(cv, polygon({foot, nearFoot, {nearFoot.x, nearFoot.y + 5}, {foot.x + 6, foot.y + 5}}), kPlum.alpha(.4),
              3);
  });
}

namespace {

// York stone paving laid flat (w x h before the floor's warp) in courses of slabs of varied length, the room's own by
// its seed: sandy and grey slabs, each clouded with its own weathering, set in narrow joints of warm brown dust.
void paving(Canvas& cv, double w, double h) {
  Rng rng(hashName("room26 paving"));
  std::vector<Rect> joints;  // each slab's place, whose top and left edges are joints
  cv.fill(roundRect({0, 0, w, h}), Color::hex(0x7a5e48));
  for (double y = 0; y < h;) {
    const double rh = rng.uniform(26, 36);
    for (double x = -rng.uniform(0, 40); x < w;) {
      const double sw = rh * rng.uniform(1.1, 1.9);
      const Rect slab = Rect{x, y, sw, rh}.inset(.8);
      const Color c = mix(kPavingTheme.floor, kPavingTheme.floorAlt, rng.uniform(0, .7));
      cv.fill(roundRect(slab, 2), Paint::vertical(slab, {{0, lighten(c, .1)}, {.5, c}, {1, darken(c, .08)}}));
      cv.clip(roundRect(slab, 2), [&] {
        for (int k = 0; k < 4; k++) {
          const double px = rng.uniform(slab.x, slab.right()), py = rng.uniform(slab.y, slab.bottom());
          const double r = rng.uniform(6, 14);
          const Color blot = (k % 2 ? darken(c, .14) : lighten(c, .14)).alpha(.22);
          cv.fill(ellipse(px, py, r, r * .7), Paint::radial({px, py}, r, {{0, blot}, {1, blot.alpha(0)}}));
        }
      });
      cv.stroke(segment(slab.x + 2, slab.y + .5, slab.right() - 2, slab.y + .5), lighten(c, .25).alpha(.35), .6);
      joints.push_back(Rect{x, y, sw, rh});
      x += sw;
    }
    y += rh;
  }
  // The joints of a floor watered daily: moss grown along some of them in soft cushions, potting soil trodden into
  // others, and here and there a weed's rosette at a corner where four slabs meet.
  const Color mossDark = Color::hex(0x4e5e2a), mossLit = Color::hex(0x8a9a48), soil = Color::hex(0x3e2a1a);
  for (const Rect& j : joints) {
    for (int side = 0; side < 2; side++) {  // its top joint and its left one
      const double k = rng.uniform();
      const Point a{j.x, j.y}, b = side ? Point{j.x, j.bottom()} : Point{j.right(), j.y};
      const double from = rng.uniform(0, .5), to = from + rng.uniform(.2, .5);
      if (k < .24) {
        for (double t = from; t < std::min(to, 1.0); t += .06) {
          const double px = a.x + (b.x - a.x) * t, py = a.y + (b.y - a.y) * t, r = rng.uniform(2.2, 4);
          softShape(cv, ellipse(px, py, side ? r * .7 : r, side ? r : r * .7), mossDark.alpha(.75), .8);
          cv.fill(ellipse(px - .5, py - .6, r * .5), mix(mossDark, mossLit, rng.uniform(.4, 1)).alpha(.85));
        }
      } else if (k < .44) {
        for (double t = from; t < std::min(to, 1.0); t += .05)
          cv.fill(ellipse(a.x + (b.x - a.x) * t + rng.uniform(-.8, .8), a.y + (b.y - a.y) * t + rng.uniform(-.8, .8),
                          rng.uniform(.8, 1.8), rng.uniform(.6, 1.2)),
                  mix(soil, Color::hex(0x6a4a30), rng.uniform()).alpha(.75));
      }
    }
    if (rng.uniform() < .12)
      for (int p = 0; p < 6; p++)
        cv.at(j.x, j.y, p * 60.0 + rng.uniform(-15, 15), 1,
              [&] { veinedLeaf(cv, rng.uniform(3.5, 5.5), 2, mix(kLeaf, mossLit, rng.uniform())); });
  }
  // Leaves dropped from the plants and blown in at the door: curled, browning, lying flat in their own shadows.
  for (int k = 0; k < 56; k++) {
    const double x = rng.uniform(0, w), y = rng.uniform(20, h - 4);
    const Color c =
        mix(rng.uniform() < .5 ? Color::hex(0x9a7a3a) : Color::hex(0x7a8a3e), Color::hex(0x6a4428), rng.uniform(0, .6));
    cv.at(x, y, rng.uniform(0, 360), rng.uniform(.9, 1.3),
          [&] { castShadow(cv, .6, 1, 1, .4, [&] { veinedLeaf(cv, rng.uniform(8, 12), rng.uniform(3.4, 4.6), c); }); });
  }
  shadeBelow(cv, {0, 0, w, 42}, .5);
  // The near stone falls into the dusk, away from the lamps and the sun on the glass.
  cv.fill(
      roundRect({0, h * .55, w, h * .45}),
      Paint::vertical({0, h * .55, 1, h * .45}, {{0, kPlum.alpha(0)}, {.6, kPlum.alpha(.2)}, {1, kPlum.alpha(.4)}}));
}

// A puddle where the watering ran off, on two walls only: its centre and half width on the floor (none: width 0).
struct Puddle {
  Point c;
  double rx;
};
constexpr Puddle kPuddles[4] = {{}, {{124, 302}, 28}, {}, {{96, 250}, 20}};

// A shallow puddle on the paving, flat and dark with wet: a ragged outline of its own, the stone darkened round it,
// and in it the glasshouse's roof stretched towards us, a few pale panes of sky, its far lip dark and its near one
// catching the light.
void puddle(Canvas& cv, Puddle p, int wall) {
  Rng rng(hashName("room26 puddle") + wall);
  const double ry = p.rx * .24;
  std::vector<Point> edge, wet;
  const double ph[3] = {rng.uniform(0, 6.3), rng.uniform(0, 6.3), rng.uniform(0, 6.3)};
  for (int k = 0; k < 48; k++) {
    const double a = k * 2 * std::numbers::pi / 48;
    const double f = 1 + .09 * std::sin(2 * a + ph[0]) + .07 * std::sin(3 * a + ph[1]) + .04 * std::sin(5 * a + ph[2]);
    edge.push_back({p.c.x + p.rx * f * std::cos(a), p.c.y + ry * f * std::sin(a)});
    wet.push_back({p.c.x + p.rx * f * 1.15 * std::cos(a), p.c.y + ry * f * 1.3 * std::sin(a)});
  }
  const Shape water = polygon(edge);
  const Rect box{p.c.x - p.rx * 1.2, p.c.y - ry * 1.2, p.rx * 2.4, ry * 2.4};
  softShape(cv, polygon(wet), kPlum.alpha(.2), 2.5);  // the wet stone round it
  const Color high[] = {Color::hex(0x7a72a8), Color::hex(0x8a78a8), Color::hex(0x6a6ca0), Color::hex(0x6a6ca0)};
  const Color stone = Color::hex(0x7a6a64);
  cv.clip(water, [&] {
    // Wet stone holding the sky overhead: dark at its far edge under the wall's shadow, the pale sky through the
    // roof across its middle, dark again towards us.
    cv.fill(roundRect(box), Paint::vertical(box, {{0, mix(stone, kPlum, .55).alpha(.7)},
                                                  {.45, mix(stone, high[wall], .45).alpha(.55)},
                                                  {1, mix(stone, kPlum, .45).alpha(.65)}}));
    // Two or three of the roof's panes stretched down the water, soft and wavering.
    for (double x = box.x + box.w * rng.uniform(.15, .3); x < box.right() - box.w * .15;
         x += box.w * rng.uniform(.22, .3)) {
      const double bw = box.w * .1, lean = rng.uniform(-1.5, 1.5);
      softShape(cv,
                polygon({{x, box.y + box.h * .25},
                         {x + bw, box.y + box.h * .25},
                         {x + bw + lean, box.bottom() - box.h * .25},
                         {x + lean, box.bottom() - box.h * .25}}),
                lighten(high[wall], .45).alpha(.4), 2);
    }
  });
  // The far lip darker where the water meets the stone, the near one catching the sky at a glance.
  cv.clip(roundRect({box.x, box.y, box.w, box.h * .45}),
          [&] { cv.stroke(water, mix(stone, kPlum, .6).alpha(.5), .6); });
  cv.clip(roundRect({box.x, p.c.y + ry * .3, box.w, box.h}), [&] { cv.stroke(water, kHighlight.alpha(.3), .5); });
}

}  // namespace

void glasshouseShell(Canvas& cv, int wall) {
  // Wider than the screen, so that a close-up seen from nearer finds the wall past its ends.
  const double x1 = -240, x2 = 720;
  cv.fill(roundRect({x1, -200, x2 - x1, 600}), Color::hex(0x6a6a90));
  kFloor.paint(cv, x1 - 60, x2 + 60, -.01, 1.01, [&] { paving(cv, x2 - x1 + 120, 194); });
  // The paving in the dusk, darker than the lamps' and the sun's pools on it, so that those read at a glance.
  cv.fill(roundRect({x1, kFloor.wallY, x2 - x1, 200}),
          Paint::vertical({0, kFloor.wallY, 1, 120},
                          {{0, kPlum.alpha(.2)}, {.5, kPlum.alpha(.08)}, {1, kPlum.alpha(.12)}}));
  // The last of the sunset warms the stone.
  cv.fill(roundRect({x1, kFloor.wallY, x2 - x1, 200}), Color::hex(0xd09a6a).alpha(.07));
  if (wall == 3) {
    // The house the glasshouse leans on: the same soft brick as the knee walls up to the roof, and the knee walls'
    // coping carried across it as a stone string course at the sill line.
    brickWall(cv, {x1, kEave, x2 - x1, kFloor.wallY - kEave});
    shade(cv, roundRect({x1, kSill - 5, x2 - x1, 6}, 1), Color::hex(0xe0d4bc), {.bevel = 1});
    shadeBelow(cv, {x1, kSill + 1, x2 - x1, 8}, .3);
  } else {
    glazing(cv, {x1, kEave, x2 - x1, kSill - kEave}, wall);
    brickWall(cv, {x1, kSill, x2 - x1, kFloor.wallY - kSill});
  }
  glassRoof(cv, x1, x2, wall);
  softShape(cv, roundRect({x1, kFloor.wallY - 2, x2 - x1, 6}), kPlum.alpha(.45), 3);
  // The glasshouse is watered daily: moss in the damp along the wall's foot and on the stone, and a puddle holding
  // the evening sky.
  {
    Rng rng(hashName("room26 moss") + wall);
    const Color moss = Color::hex(0x6a7a3a);
    for (int k = 0; k < 34; k++) {
      const double x = rng.uniform(40, 440), y = kFloor.wallY + rng.uniform(1, 6);
      softShape(cv, ellipse(x, y, rng.uniform(4, 12), rng.uniform(1.2, 2.4)), mix(moss, Color::hex(0x8a9a4a), rng.uniform()).alpha(.55), 1);
    }
    for (int k = 0; k < 18; k++) {
      const double x = rng.uniform(20, 460), y = rng.uniform(214, 312), r = rng.uniform(3, 8) * (y - 150) / 120;
      softShape(cv, ellipse(x, y, r, r * .35), moss.alpha(.45), 1);
    }
    if (kPuddles[wall].rx > 0) puddle(cv, kPuddles[wall], wall);
  }
  sideWalls(cv, wall);
}

// The dusk gathering in the room's corners: the floor's near corners, the far corners where the side walls turn,
// and the eave's underside, each a soft plum fall-off, so the lit middle reads by contrast.
void duskInCorners(Canvas& cv) {
  for (double x : {0.0, 480.0}) {
    cv.fill(ellipse(x, 320, 130, 80), Paint::radial({x, 320}, 130, {{0, kPlum.alpha(.14)}, {1, kPlum.alpha(0)}}));
    cv.fill(ellipse(x, 120, 70, 130), Paint::radial({x, 120}, 90, {{0, kPlum.alpha(.14)}, {1, kPlum.alpha(0)}}));
  }
  cv.fill(roundRect({-10, 60, 500, 40}), Paint::vertical({0, 62, 1, 36}, {{0, kPlum.alpha(.14)}, {1, kPlum.alpha(0)}}));
  // The glass overhead darkens away from the lit walls, so the roof closes the room's top.
  cv.fill(roundRect({-10, -10, 500, 82}), Paint::vertical({0, 0, 1, 72}, {{0, kPlum.alpha(.32)}, {1, kPlum.alpha(0)}}));
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
  duskInCorners(cv);
}

// The low sun behind wall 1 shines through the glazing: panes of warm light with the bars' shadows between them,
// across the floor and, on the walls that face it, up the brick.
void sunThroughGlass(Canvas& cv, int wall) {
  const Color sun = Color::hex(0xffc48a);
  // The panes of one patch: the quad (far left, far right, near right, near left) cut into cols x rows panes, the
  // bars' shadows between them.
  auto panes = [&](std::array<Point, 4> q, int cols, int rows, double k, double blur = 2.5) {
    auto at = [&](double u, double v) {
      const Point far{q[0].x + (q[1].x - q[0].x) * u, q[0].y + (q[1].y - q[0].y) * u};
      const Point nearP{q[3].x + (q[2].x - q[3].x) * u, q[3].y + (q[2].y - q[3].y) * u};
      return Point{far.x + (nearP.x - far.x) * v, far.y + (nearP.y - far.y) * v};
    };
    const double bu = .1 / cols, bv = .12 / rows;
    for (int c = 0; c < cols; c++)
      for (int r = 0; r < rows; r++) {
        const double u1 = double(c) / cols + bu, u2 = double(c + 1) / cols - bu;
        const double v1 = double(r) / rows + bv, v2 = double(r + 1) / rows - bv;
        lightPatch(cv, polygon({at(u1, v1), at(u2, v1), at(u2, v2), at(u1, v2)}), sun, k, blur);
      }
  };
  switch (wall) {
    case 0:  // from the right-hand glass, slanting away across the paving towards the door
      // Thin where it falls on the mat, its edges blurred by the glass's own bars and the dusk.
      panes({Point{196, 226}, {346, 222}, {346, 292}, {146, 302}}, 3, 2, .3, 9);
      break;
    case 1:  // straight in under the sun, a shaft of panes running towards us past the bay tree; the rest of the
             // paving left in the dusk, so the shaft reads by contrast
      panes({Point{284, 262}, {430, 262}, {470, 330}, {262, 330}}, 3, 2, .75, 4);
      break;
    case 2:  // through the glass ahead: laid on the paving before the knee wall, running towards us
      panes({Point{70, 206}, {410, 206}, {440, 236}, {40, 236}}, 6, 1, .6, 5);
      break;
    default:  // from behind us: laid on the house wall over the bench, and on the paving near us
      panes({Point{172, 84}, {432, 84}, {426, 168}, {166, 168}}, 4, 2, .6);
      panes({Point{110, 284}, {470, 284}, {452, 330}, {84, 330}}, 5, 1, .75);
      break;
  }
}

// One key light a wall from the source it shows: the door's lamp, the low sun through the glass, the hung oil lamp,
// the sconce by the panel; and a softer pool on each thing that can be tapped.
void wallLight(Canvas& cv, int wall) {
  ambient(cv, kGlasshouseTheme.ambient);
  lightPool(cv, 240, 80, 280, 90, Color::hex(0xf0c8a0), .14);  // the last of the sunset through the glass
  const KeyLight keys[] = {
      {KeySource::Lamp, kDoorLamp.center(), 1.3},
      {KeySource::Window, {330, 104}, 1.2},
      {KeySource::Lamp, {Rect(kChestLamp).centerX(), Rect(kChestLamp).y + 40}, 1.3},
      {KeySource::Lamp, kPanelSconce.center(), 1.0},
  };
  keyLight(cv, keys[wall]);
  sunThroughGlass(cv, wall);
  const std::vector<LightPool> pools[] = {
      {{393, 200, 60, 60, .3}, {239, 202, 34, 16, .3}},  // the lock box; the hammer at the wall's foot
      {{175, 240, 60, 40, .3}},
      {{260, 205, 110, 70, .14}},  // the hung lamp lights the chest already: the plate stays old brass
      {{100, 140, 70, 70, .25}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // Each lit lamp shows its halo in the air round its glass, a bright core fading into the dusk.
  auto halo = [&](Point c, double r, double a) {
    haze(cv, ellipse(c.x, c.y, r, r * 1.1),
         Paint::radial(
             c, r, {{0, Color::hex(0xffe6b0, a)}, {.35, Color::hex(0xffcc80, a * .45)}, {1, Color::hex(0xffcc80, 0)}}),
         2);
  };
  if (wall == 0) halo({Rect(kDoorLamp).centerX() + 3, Rect(kDoorLamp).centerY()}, 30, .5);
  if (wall == 2) halo({Rect(kChestLamp).centerX(), Rect(kChestLamp).y + 38}, 36, .45);
  if (wall == 3) halo({Rect(kPanelSconce).centerX(), Rect(kPanelSconce).y + 8}, 30, .55);
  // The lit lamps throw a creamy pool on the brick and the flagstones round them.
  if (wall == 0) {
    lightPool(cv, Rect(kDoorLamp).centerX(), Rect(kDoorLamp).centerY(), 70, 60, kLamplight, .4);
    lightPool(cv, Rect(kDoorLamp).centerX(), 226, 80, 30, kLamplight, .2);
  }
  if (wall == 3) {
    lightPool(cv, Rect(kPanelSconce).centerX(), Rect(kPanelSconce).centerY(), 40, 40, kLamplight, .4);
    // Close round the glass the brick and the post take the flame's light warmest.
    lightPool(cv, Rect(kPanelSconce).centerX(), Rect(kPanelSconce).centerY() + 4, 20, 18, kLamplight, .6);
    lightPool(cv, Rect(kPanelSconce).centerX(), 212, 90, 30, kLamplight, .18);
  }
}

namespace {

void motesInLight(Canvas& cv, int) {
  motes(cv, {160, 80, 160, 100}, 8);
}

}  // namespace

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .28, .air = motesInLight};

// What the contact sheets call the close-ups (close-up 0 is never opened) and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,    "number lock", "door",
                                                    "lock box", "flowerpot",   "wallpaper"};
constexpr const char* kItemNames[kItemEnd - 1] = {"ball", "blue key", "hammer", "number card", "scissors"};

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room26
}  // namespace art
