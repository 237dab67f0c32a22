// Room 3, the coin dealer's back room. The old box's tiles join one medallion across their four faces; its wheels
// show a coin struck with one, two, three or four stars, with arrows cut between them; the gold box's hollows are the
// outlines of triangles pointing in; the green box's slots are rimmed and stamped as their coins; each cabinet's
// keyhole plate carries its key's metal and emblem.
#include "rooms/room03/room03.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/items.h"
#include "rooms/shells/room_walls.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room03Pictures() {
  return roomPictures({room03::wallPictures, room03::viewPictures, room03::itemPictures});
}

namespace room03 {

using namespace level03;

namespace {

constexpr double kFloorY = 240, kDadoY = 176, kRailY = 70;
constexpr Rect kMintChart{286, 88, 130, 50};  // wall 4: the chart of the wheels' coin, clear of the back button
constexpr Theme kBackRoom{kClaret, kFlock,  Color::hex(0xa08262), Color::hex(0xc0a07c), Color::hex(0xac8c66),
                          kWalnut, kVelvet, Color::hex(0x2f6a78), Color::hex(0xd4c2b2)};

// One wall face: claret paper flocked in small gold lozenges under a cornice and frieze, a brass picture rail, a
// walnut dado and skirting.
// What a wall face is hung with between the picture rail and the dado: the claret flock of the room, or the
// matchboarding of the old shop's fitting along the bookcase.
enum class Paper { Flock, Boards };

void paper(Canvas& cv, Rect area, Paper kind) {
  const double top = area.y, right = area.right();
  const Rect field{area.x, top, area.w, kDadoY - top};
  switch (kind) {
    case Paper::Flock:
      cv.fill(roundRect(field), kClaret);
      for (double y = kRailY + 12; y < kDadoY - 6; y += 22)
        for (double x = area.x + (static_cast<int>((y - top) / 22) % 2 ? 11 : 0); x < right; x += 22) {
          cv.fill(polygon({{x, y - 5}, {x + 4, y}, {x, y + 5}, {x - 4, y}}), kFlock.alpha(.3));
          cv.fill(ellipse(x + 11, y + 1, 1.2), kFlock.alpha(.22));
        }
      break;
    case Paper::Boards: {
      Rng rng(hashName("room03 boards"));
      for (double x = area.x; x < right; x += 14) {
        // Painted a worn sage over the grain, the joints dark.
        const Color c = mix(Color::hex(0x98a688), Color::hex(0xa4ae8c), rng.uniform());
        wood(cv, roundRect({x, top, 14, field.h}), {x, top, 14, field.h}, c, Grain::Along, .5);
        cv.fill(roundRect({x, top, 1.2, field.h}), palette::kPlum.alpha(.3));
        cv.fill(roundRect({x + 1.2, top, 1, field.h}), palette::kCream.alpha(.18));
      }
      break;
    }
  }
}

void face(Canvas& cv, Rect area, Paper kind = Paper::Flock) {
  const double top = area.y, right = area.right();
  paper(cv, area, kind);
  cv.fill(roundRect({area.x, top, area.w, 10}),
          Paint::vertical({0, top, 10, 10}, {{0, Color::hex(0xe8d8c0)}, {1, Color::hex(0xc8b49a)}}));
  frieze(cv, area);
  // The ceiling's walnut beam along the wall head, a moulding under it and its shadow on the frieze.
  wood(cv, roundRect({area.x, top, area.w, 12}), {area.x, top, area.w, 12}, darken(kWalnut, .45), Grain::Across, 1.5);
  shade(cv, roundRect({area.x, top + 11, area.w, 3}), darken(kWalnut, .2), {.bevel = .6});
  shadeBelow(cv, {area.x, top + 14, area.w, 14}, .4);
  brass(cv, roundRect({area.x, kRailY, area.w, 3}), .6);
  wood(cv, roundRect({area.x, kDadoY, area.w, kFloorY - kDadoY}), {area.x, kDadoY, area.w, kFloorY - kDadoY},
       kBackRoom.panel, Grain::Along, 1);
  for (double x = area.x + 8; x + 40 < right; x += 52)
    shade(cv, roundRect({x, kDadoY + 12, 40, kFloorY - kDadoY - 26}, 2), darken(kBackRoom.panel, .08), {.bevel = -1});
  wood(cv, roundRect({area.x, kDadoY - 4, area.w, 7}, 1), {area.x, kDadoY - 4, area.w, 7}, kWalnut, Grain::Across, 1);
  shadeBelow(cv, {area.x, kDadoY + 3, area.w, 8}, .25);
  shade(cv, roundRect({area.x, kFloorY - 8, area.w, 8}), darken(kWalnut, .1), {.bevel = .8});
}

// The room's shell; the back wall hung with `back`, each side wall with what its own wall is hung with, so that the
// papers meet at the corners as they do on the walls either side.
void shell(Canvas& cv, Paper back = Paper::Flock, Paper left = Paper::Flock, Paper right = Paper::Flock) {
  // A boarded ceiling in shadow, crossed by joists running back to the wall head.
  cv.fill(roundRect({0, 0, 480, 60}), darken(kWalnut, .5));
  for (double x = -60; x <= 540; x += 60)
    wood(cv, polygon({{x - 9, 0}, {x + 9, 0}, {240 + (x - 240) * .8 + 5, 44}, {240 + (x - 240) * .8 - 5, 44}}),
         {x - 9, 0, 18, 44}, darken(kWalnut, .3), Grain::Along, 1);
  layFloor(cv, kBackRoom, {QuietFloor::WideBoards, hashName("room03")});
  int sides = 0;  // the side walls come after the back wall, the left one first
  backAndSideWalls(cv, [&](Rect area) { face(cv, area, area.w > 300 ? back : sides++ == 0 ? left : right); });
  roomDepth(cv, 1.8);
}

// A Turkey rug in madder and indigo, laid on the boards between x1..x2 and depths d1..d2.
void turkeyRug(Canvas& cv, double x1, double x2, double d1, double d2) {
  rug(cv, kBackRoom, x1, x2, d1, d2, Color::hex(0x8a2e2a), Color::hex(0x2a3a5a), false);
}

// A gilt frame round a picture painted by `inside` into its opening, hung by a cord from the rail.
void giltFrame(Canvas& cv, Rect r, const Fn& inside) {
  cv.stroke(polygon({{r.x + r.w * .25, r.y + 2}, {r.centerX(), 71}, {r.right() - r.w * .25, r.y + 2}}),
            palette::kPlum.alpha(.6), .9);
  brass(cv, ellipse(r.centerX(), 71.5, 2.2, 1.8), .6);
  castShadow(cv, 3, 4, 4, .45, [&] { brass(cv, roundRect(r, 2), 2.5); });
  cv.stroke(roundRect(r.inset(3), 1), lighten(palette::kBrass, .3), .8);
  cv.clip(roundRect(r.inset(6)), inside);
  innerShadow(cv, roundRect(r.inset(6)), 1.5, 2, .4);
}

// A point of r at fractions (u, v) of its width and height, as path text.
std::string at(Rect r, double u, double v) {
  return std::to_string(r.x + r.w * u) + " " + std::to_string(r.y + r.h * v);
}

// A closed path through points of r given as fractions of its width and height.
Shape shapeIn(Rect r, std::initializer_list<std::pair<double, double>> uv, bool curved = true) {
  std::string d;
  auto it = uv.begin();
  d = "M" + at(r, it->first, it->second);
  ++it;
  while (it != uv.end()) {
    auto a = *it++;
    if (curved && it != uv.end()) {
      auto b = *it++;
      d += " Q" + at(r, a.first, a.second) + " " + at(r, b.first, b.second);
    } else {
      d += " L" + at(r, a.first, a.second);
    }
  }
  return svgPath(d + " Z");
}

// A tree's crown in oils, centred on (cx, cy), rw by rh: a dark mass of overlapping clumps, then dabs of the middle
// green and of the evening light on their upper left, so that the edge breaks into leaves.
void crown(Canvas& cv, double cx, double cy, double rw, double rh, Color dark, Color lit) {
  Rng& rng = cv.rng();
  for (int k = 0; k < 9; ++k) {
    const double a = k * 2 * M_PI / 9 + rng.uniform(-.3, .3), d = rng.uniform(.35, .6);
    cv.fill(ellipse(cx + std::cos(a) * rw * d, cy + std::sin(a) * rh * d * .9, rw * rng.uniform(.35, .5),
                    rh * rng.uniform(.32, .45)),
            dark);
  }
  cv.fill(ellipse(cx, cy, rw * .6, rh * .6), dark);
  for (int k = 0; k < 14; ++k) {
    const double x = cx + rw * rng.uniform(-.7, .45), y = cy + rh * rng.uniform(-.75, .35);
    const double t = std::clamp((cx - x) / rw * .6 + (cy - y) / rh * .6 + .3, 0.0, 1.0);
    cv.fill(ellipse(x, y, rw * rng.uniform(.12, .22), rh * rng.uniform(.09, .16)), mix(dark, lit, .12 + .4 * t).alpha(.85));
  }
  for (int k = 0; k < 6; ++k) {
    const double x = cx - rw * rng.uniform(.1, .6), y = cy - rh * rng.uniform(.2, .7);
    cv.fill(ellipse(x, y, rw * .1, rh * .07), mix(dark, lit, .7).alpha(.5));
  }
}

// Downs at the end of a summer day, in oils: a sky going from blue to amber with lit clouds, far hills fading into
// the haze, a wooded middle ground with a farmhouse, a river catching the sky, and a dark near bank with a path.
void landscape(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x6a8aa8)}, {.3, Color::hex(0xa8b8b8)},
                                            {.5, Color::hex(0xf2d49a)}, {.6, Color::hex(0xf0c080)}, {1, Color::hex(0xd8a868)}}));
  softShape(cv, ellipse(r.x + r.w * .7, r.y + r.h * .5, r.w * .22, r.h * .14), Color::hex(0xfff0c0, .7), r.w * .06);
  for (auto [u, v, s] : {std::tuple{.22, .16, 1.0}, {.5, .1, .7}, {.78, .24, .85}}) {
    softShape(cv, ellipse(r.x + r.w * u, r.y + r.h * v, r.w * .13 * s, r.h * .05 * s), Color::hex(0x8a8aa0, .45), r.w * .02);
    softShape(cv, ellipse(r.x + r.w * (u + .01), r.y + r.h * (v - .02), r.w * .1 * s, r.h * .035 * s),
              Color::hex(0xfde2b0, .75), r.w * .015);
  }
  // Three ranges of hills, each nearer one warmer and darker.
  cv.fill(shapeIn(r, {{0, .56}, {.14, .44}, {.3, .5}, {.46, .56}, {.6, .46}, {.8, .42}, {1, .52}, {1, .7}, {0, .7}}),
          Color::hex(0xa8a8b0));
  cv.fill(shapeIn(r, {{0, .62}, {.2, .52}, {.42, .6}, {.6, .64}, {.78, .54}, {.9, .56}, {1, .6}, {1, .8}, {0, .8}}),
          Color::hex(0x8a9a80));
  cv.fill(shapeIn(r, {{0, .7}, {.3, .62}, {.55, .7}, {.8, .66}, {1, .72}, {1, 1}, {0, 1}}), Color::hex(0x6a7a48));
  // Fields lit across the middle ground.
  softShape(cv, shapeIn(r, {{.3, .7}, {.5, .66}, {.7, .7}, {.5, .73}}), Color::hex(0xd8c070, .55), r.w * .01);
  // The river, the sky's light in it.
  cv.fill(shapeIn(r, {{.52, .68}, {.62, .76}, {.5, .82}, {.36, .9}, {.4, 1}, {.56, 1}, {.5, .92}, {.64, .84},
                      {.72, .76}, {.6, .68}}),
          Paint::vertical(r, {{.6, Color::hex(0xf0d8a8)}, {1, Color::hex(0x9ab0b8)}}));
  // The farmhouse, its gable lit, a trail of smoke; the wood round it.
  const Rect house{r.x + r.w * .7, r.y + r.h * .6, r.w * .07, r.h * .07};
  for (auto [u, v, s] : {std::tuple{.64, .62, 1.0}, {.79, .6, 1.3}, {.84, .64, .9}, {.2, .6, 1.1}, {.26, .63, .8}}) {
    // A tree as a cluster of crowns, the evening light on their upper left, a trunk under them.
    const double tx = r.x + r.w * u, ty = r.y + r.h * v, cw = r.w * .035 * s, ch = r.h * .08 * s;
    cv.fill(roundRect({tx - cw * .08, ty + ch * .4, cw * .16, ch * .7}), Color::hex(0x3a2e22));
    softShape(cv, ellipse(tx + cw * .3, ty + ch * .95, cw * 1.2, ch * .18), Color::hex(0x2a3018, .5), r.w * .006);
    crown(cv, tx, ty, cw * 1.15, ch * 1.05, Color::hex(0x3e4c28), Color::hex(0xb0a858));
  }
  cv.fill(roundRect(house), Color::hex(0xe8d0a0));
  cv.fill(roundRect({house.x, house.y, house.w * .35, house.h}), Color::hex(0xb89a78));
  cv.fill(polygon({{house.x - house.w * .1, house.y}, {house.x + house.w * .35, house.y - house.h * .6},
                   {house.right() + house.w * .1, house.y - house.h * .4}, {house.right() + house.w * .1, house.y}}),
          Color::hex(0x8a4a34));
  cv.fill(roundRect({house.x + house.w * .55, house.y + house.h * .35, house.w * .18, house.h * .3}),
          Color::hex(0xffe0a0));
  softShape(cv, shapeIn(r, {{.745, .54}, {.76, .46}, {.8, .4}, {.78, .46}, {.755, .54}}), Color::hex(0xe8e0d8, .4),
            r.w * .006);
  // The near bank: dark grass over a path, a leaning tree against the sky on the left.
  cv.fill(shapeIn(r, {{0, .8}, {.25, .76}, {.42, .86}, {.34, .94}, {.3, 1}, {0, 1}}), Color::hex(0x3e4a26));
  cv.fill(shapeIn(r, {{1, .84}, {.8, .86}, {.68, .92}, {.62, 1}, {1, 1}}), Color::hex(0x44502a));
  cv.fill(shapeIn(r, {{.12, 1}, {.2, .9}, {.3, .84}, {.26, .9}, {.22, 1}}), Color::hex(0xb09a6a, .8));
  cv.fill(shapeIn(r, {{.06, .82}, {.07, .5}, {.12, .3}, {.09, .5}, {.09, .82}}, true), Color::hex(0x3a2a1e));
  for (auto [u, v, s] : {std::tuple{.1, .3, 1.0}, {.17, .24, .7}, {.05, .4, .65}})
    crown(cv, r.x + r.w * u, r.y + r.h * v, r.w * .075 * s, r.h * .12 * s, Color::hex(0x34442a), Color::hex(0xa8a858));
  Rng& rng = cv.rng();
  for (int k = 0; k < 40; ++k) {
    const double x = r.x + r.w * rng.uniform(0, .4), y = r.y + r.h * rng.uniform(.84, 1);
    cv.stroke(segment(x, y, x + rng.uniform(-1, 1) * r.w * .01, y - r.h * .03), Color::hex(0x6a7a3a, .6), r.w * .003);
  }
  varnish(cv, r);
}

// The dealer's father, half length in his frock coat, against a dark ground with a drawn curtain and a column's foot,
// lit from the upper left as a studio portrait is: the light on his brow and his linen, the far cheek in shadow.
void portrait(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Paint::linear({r.x, r.y}, {r.right(), r.bottom()},
                                      {{0, Color::hex(0x5a4a34)}, {.6, Color::hex(0x3a3026)}, {1, Color::hex(0x2a2420)}}));
  softShape(cv, ellipse(r.x + r.w * .42, r.y + r.h * .38, r.w * .3, r.h * .4), Color::hex(0x9a7a4a, .55), r.w * .1);
  // The curtain on the right, its folds lit along their crests; the column on the left.
  cv.fill(shapeIn(r, {{.78, 0}, {1, 0}, {1, 1}, {.86, 1}, {.8, .6}, {.74, .3}}, false), Color::hex(0x6a2a2a));
  for (double u : {.8, .86, .92, .97})
    softShape(cv, shapeIn(r, {{u, 0}, {u + .015, 0}, {u + .03, 1}, {u + .01, 1}}, false), Color::hex(0xa84a3a, .45),
              r.w * .008);
  cv.fill(roundRect({r.x + r.w * .04, r.y + r.h * .1, r.w * .1, r.h * .9}), Color::hex(0x6a5a44, .8));
  for (int k = 0; k < 3; ++k)
    cv.fill(roundRect({r.x + r.w * (.02 + k * .01), r.y + r.h * (.04 + k * .03), r.w * (.14 - k * .02), r.h * .03}, 2),
            k == 1 ? Color::hex(0x5a4a38, .85) : Color::hex(0x7a6850, .85));
  softShape(cv, roundRect({r.x + r.w * .05, r.y + r.h * .12, r.w * .025, r.h * .88}), Color::hex(0xb09a70, .4),
            r.w * .01);
  // The coat: broad shoulders, the lapels, the waistcoat with a watch chain, the white shirt and black stock.
  shade(cv, shapeIn(r, {{.18, 1}, {.2, .72}, {.3, .62}, {.42, .58}, {.58, .58}, {.7, .62}, {.8, .72}, {.82, 1}}),
        Color::hex(0x2a2a30), {.bevel = 1.5});
  softShape(cv, shapeIn(r, {{.24, .9}, {.26, .7}, {.36, .63}, {.3, .72}, {.3, .9}}), Color::hex(0x5a5a66, .6), r.w * .02);
  cv.fill(shapeIn(r, {{.42, .6}, {.5, .66}, {.58, .6}, {.56, 1}, {.44, 1}}, false), Color::hex(0x4a3a30));
  cv.fill(shapeIn(r, {{.44, .58}, {.56, .58}, {.5, .74}}, false), Color::hex(0xf0e6d0));
  cv.fill(shapeIn(r, {{.46, .6}, {.54, .6}, {.5, .65}}, false), Color::hex(0x1e1a1c));
  for (double side : {-1.0, 1.0}) {
    auto u = [side](double d) { return .5 + side * d; };
    cv.fill(polygon({{r.x + r.w * u(.17), r.y + r.h * .62}, {r.x + r.w * u(.06), r.y + r.h * .59},
                     {r.x + r.w * u(.0), r.y + r.h * .8}, {r.x + r.w * u(.04), r.y + r.h * .86},
                     {r.x + r.w * u(.12), r.y + r.h * .74}}),
            side < 0 ? Color::hex(0x34343c) : Color::hex(0x1c1c22));
  }
  cv.stroke(svgPath("M" + at(r, .46, .86) + " Q" + at(r, .5, .92) + " " + at(r, .55, .87)), Color::hex(0xe0b860),
            r.w * .004);
  for (double v : {.88, .95}) cv.fill(ellipse(r.centerX(), r.y + r.h * v, r.w * .006), Color::hex(0x8a7a60));
  // The head: the neck, ears, the face lit from the left with the far side in shadow, grey side whiskers and the
  // thinning hair brushed back.
  shade(cv, roundRect({r.x + r.w * .46, r.y + r.h * .5, r.w * .08, r.h * .1}, 2), Color::hex(0xb8886a), {.bevel = .5});
  for (double u : {.385, .615}) shade(cv, ellipse(r.x + r.w * u, r.y + r.h * .38, r.w * .016, r.h * .04), Color::hex(0xc89070), {.bevel = .5});
  // The head's outline: a high domed brow, the cheekbones, the jaw narrowing to a square chin.
  const Rect fr{r.x + r.w * .395, r.y + r.h * .2, r.w * .21, r.h * .34};
  const Shape head = shapeIn(fr, {{.5, 0}, {.95, 0}, {1, .36}, {1.02, .6}, {.86, .8}, {.7, .98}, {.5, 1},
                                  {.3, .98}, {.14, .8}, {-.02, .6}, {0, .36}, {.05, 0}, {.5, 0}});
  cv.fill(head, Paint::linear({fr.x, 0}, {fr.right(), 0},
                              {{0, Color::hex(0xe2b48e)}, {.45, Color::hex(0xcc9474)}, {1, Color::hex(0x84543e)}}));
  cv.clip(head, [&] {
    // The modelling: the shadowed far cheek and jaw, the hollow under the brow, the warm cheek, the chin's shadow.
    softShape(cv, shapeIn(fr, {{.72, .2}, {1.1, .3}, {1.1, 1.1}, {.6, 1.1}, {.78, .7}}, false),
              Color::hex(0x6a3e30, .45), fr.w * .08);
    softShape(cv, ellipse(fr.x + fr.w * .5, fr.y + fr.h * .4, fr.w * .42, fr.h * .06), Color::hex(0x8a5a44, .3),
              fr.w * .05);
    softShape(cv, ellipse(fr.x + fr.w * .3, fr.y + fr.h * .62, fr.w * .12, fr.h * .07), Color::hex(0xd87a6a, .3),
              fr.w * .05);
    softShape(cv, ellipse(fr.x + fr.w * .5, fr.y + fr.h * 1.02, fr.w * .3, fr.h * .07), Color::hex(0x6a3e30, .4),
              fr.w * .04);
    // The thinning hair brushed back over the crown, grey above the ears.
    softShape(cv, ellipse(fr.x + fr.w * .55, fr.y - fr.h * .02, fr.w * .5, fr.h * .1), Color::hex(0x8a8074, .75),
              fr.w * .03);
    for (double k = 0; k < 6; ++k)
      cv.stroke(svgPath("M" + at(fr, .2 + k * .1, .07) + " Q" + at(fr, .3 + k * .1, .0) + " " + at(fr, .45 + k * .09, .03)),
                Color::hex(0xb0a698, .6), fr.w * .012);
  });
  // The neck in the shadow of the jaw, lit only where it meets the collar.
  const Rect neck{r.x + r.w * .46, r.y + r.h * .5, r.w * .08, r.h * .1};
  cv.clip(roundRect(neck, 2), [&] {
    cv.fill(roundRect(neck), Paint::vertical(neck, {{0, Color::hex(0x5a3428, .7)}, {.7, Color::hex(0x7a4a38, .2)},
                                                    {1, Color::hex(0x7a4a38, 0)}}));
  });
  // Grey side whiskers from the temples down the jaw, combed out in locks, lit on the near side.
  for (double side : {-1.0, 1.0}) {
    auto u = [side](double d) { return side < 0 ? d : 1 - d; };
    const Color hair = side < 0 ? Color::hex(0x9a9082) : Color::hex(0x645c52);
    const Shape w = shapeIn(fr, {{u(.01), .3}, {u(.08), .28}, {u(.13), .32}, {u(.14), .5}, {u(.25), .76},
                                 {u(.2), .84}, {u(.13), .78}, {u(.02), .62}, {u(-.02), .46}, {u(-.01), .36},
                                 {u(.01), .3}});
    softShape(cv, w, hair, fr.w * .008);
    cv.clip(w, [&] {
      for (int k = 0; k < 6; ++k) {
        const double d = -.01 + k * .035;
        cv.stroke(svgPath("M" + at(fr, u(d), .3) + " Q" + at(fr, u(d + .02), .6) + " " + at(fr, u(d + .1), .84)),
                  (k % 2 ? darken(hair, .22) : lighten(hair, .18)).alpha(.6), fr.w * .01);
      }
    });
  }
  // The coat's cloth: the light along the near shoulder and lapel, the folds where the arm meets the body, the far
  // side lost in the ground.
  softShape(cv, shapeIn(r, {{.2, .74}, {.3, .63}, {.42, .59}, {.4, .62}, {.3, .67}, {.23, .78}}, false),
            Color::hex(0x6a6a78, .7), r.w * .008);
  for (auto [a, b, c] : {std::tuple{.27, .78, .3}, {.33, .84, .36}, {.7, .8, .66}})
    cv.stroke(svgPath("M" + at(r, a, b) + " Q" + at(r, c, (b + 1) / 2) + " " + at(r, a + .01, 1)),
              Color::hex(0x14141a, .55), r.w * .006);
  softShape(cv, shapeIn(r, {{.62, .62}, {.8, .72}, {.82, 1}, {.6, 1}}, false), Color::hex(0x101014, .35), r.w * .03);
  cv.stroke(svgPath("M" + at(r, .44, .59) + " L" + at(r, .39, .66) + " L" + at(r, .45, .86)),
            Color::hex(0x7a7a88, .6), r.w * .004);
  softShape(cv, ellipse(r.x + r.w * .46, r.y + r.h * .27, r.w * .03, r.h * .025), Color::hex(0xfff0d8, .55), r.w * .01);
  for (double u : {.46, .54}) {
    cv.fill(ellipse(r.x + r.w * u, r.y + r.h * .345, r.w * .014, r.h * .012), Color::hex(0x7a5a4a, .6));
    cv.fill(ellipse(r.x + r.w * u, r.y + r.h * .35, r.w * .006, r.h * .01), Color::hex(0x2a1e1a));
    cv.stroke(svgPath("M" + at(r, u - .02, .325) + " Q" + at(r, u, .315) + " " + at(r, u + .02, .325)),
              Color::hex(0x8a8070), r.w * .005);
  }
  cv.stroke(svgPath("M" + at(r, .5, .35) + " L" + at(r, .507, .42) + " L" + at(r, .492, .43)), Color::hex(0x9a6a50),
            r.w * .003);
  cv.fill(svgPath("M" + at(r, .45, .465) + " Q" + at(r, .5, .43) + " " + at(r, .55, .465) + " Q" + at(r, .5, .455) +
                  " " + at(r, .45, .465) + " Z"),
          Color::hex(0xa89a8a));
  cv.stroke(segment(r.x + r.w * .48, r.y + r.h * .485, r.x + r.w * .52, r.y + r.h * .485), Color::hex(0x8a5a48),
            r.w * .003);
  varnish(cv, r);
}

// What the glass cabinet keeps beside the green box: a lidded jar on a glass shelf and a pile of two
// calf-bound books with a pair of spectacles folded on them.
void cabinetKeepsakes(Canvas& cv) {
  shadeBelow(cv, {40, 76, 400, 14}, .4);
  glass(cv, roundRect({44, 150, 200, 6}, 2), Color::hex(0xd0e0d8));
  shadeBelow(cv, {44, 156, 200, 10}, .3);
  gingerJar(cv, {110, 98, 50, 52}, Color::hex(0x9a4a3a));
  contactShadow(cv, 140, 288, 80, 6);
  for (int k = 0; k < 2; ++k) {
    const Rect b{70.0 + k * 10, 266.0 - k * 20, 150.0 - k * 20, 20};
    shade(cv, roundRect(b, 3), k ? Color::hex(0x7a3a2a) : Color::hex(0x3a5a3a), {.bevel = 1.5});
    shade(cv, roundRect({b.right() - 8, b.y + 3, 6, b.h - 6}, 2), Color::hex(0xf0e4c8), {.bevel = .5});
    cv.stroke(segment(b.x + 16, b.y + 2, b.x + 16, b.bottom() - 2), darken(palette::kBrass, .1), 1.2);
  }
  castShadow(cv, 2, 3, 3, .35, [&] {
    for (double x : {112.0, 146.0}) cv.stroke(ellipse(x, 240, 14, 9), palette::kBrass, 2);
    cv.stroke(svgPath("M126 238 Q129 233 132 238"), palette::kBrass, 2);
    cv.stroke(svgPath("M98 238 L86 232 L80 240"), palette::kBrass, 1.6);
  });
  for (double x : {112.0, 146.0}) glass(cv, ellipse(x, 240, 12.5, 7.5), Color::hex(0xe0ecf0));
}

// The velvet cushion on a walnut plinth that a coin stands on in its cabinet.
void coinStand(Canvas& cv) {
  contactShadow(cv, 275, 256, 56, 6);
  wood(cv, roundRect({230, 236, 90, 18}, 4), {230, 236, 90, 18}, lighten(kWalnut, .06), Grain::Across, 2);
  fabric(cv, svgPath("M238 238 Q236 220 252 218 L298 218 Q314 220 312 238 Z"), darken(kVelvet, .08), 2.5);
  cv.stroke(svgPath("M250 222 L300 222"), darken(kVelvet, .4), 2);
}

// A small hollow let into a painting's panel, where a thing hides: a warm light falls on the paint round it and into
// it, lights its teal velvet floor from above and runs along the upper left of its brass rim, with a glint where the
// rim turns the corner. The place reads as lit whether or not the thing still lies in it.
void niche(Canvas& cv, Rect r) {
  lightPool(cv, r.centerX(), r.centerY(), r.w * 2.4, r.h * 2.2, palette::kLamplight, .55);
  softShape(cv, roundRect(r.inset(-6), 8), palette::kLamplight.alpha(.4), 5);
  castShadow(cv, 1.5, 2, 2, .45, [&] { brass(cv, roundRect(r.inset(-3), 5), 1.4); });
  cv.stroke(svgPath("M" + std::to_string(r.x - 1.5) + " " + std::to_string(r.bottom() - 4) + " L" +
                    std::to_string(r.x - 1.5) + " " + std::to_string(r.y + 2) + " Q" + std::to_string(r.x - 1.5) +
                    " " + std::to_string(r.y - 1.5) + " " + std::to_string(r.x + 2) + " " + std::to_string(r.y - 1.5) +
                    " L" + std::to_string(r.right() - 4) + " " + std::to_string(r.y - 1.5)),
            palette::kHighlight.alpha(.85), 1.1);
  velvet(cv, roundRect(r, 3), Color::hex(0x24504e), -1.5);
  cv.fill(roundRect(r, 3), Paint::vertical(r, {{0, palette::kLamplight.alpha(.35)}, {.4, palette::kLamplight.alpha(0)},
                                                {1, palette::kPlum.alpha(.3)}}));
  innerShadow(cv, roundRect(r, 3), 1.5, 2, .4);
  glow(cv, ellipse(r.x, r.y, 1.6));
}

// A keyhole plate in its key's metal with its key's emblem, on a cabinet's door.
void keyholePlate(Canvas& cv, room::Point at, Color metal, int mark, const char* member) {
  softShape(cv, ellipse(at.x + 1, at.y + 2, 11), palette::kPlum.alpha(.45), 2);
  shade(cv, ellipse(at.x, at.y, 10.5), metal, {.bevel = 1.5, .gloss = .6});
  emblem(cv, mark, at.x, at.y, 7.5, darken(metal, .6));
  cv.fill(roundRect({at.x - 1, at.y + 7, 2, 3}), palette::kPlum);
  cv.recordMatch("keys", member, "socket", {at.x - 10, at.y - 10, 20, 20});
}

// The wall cabinet's lock: a tall escutcheon in the blue key's enamel, rimmed in brass, with the key's disc around
// a plain keyhole, centred on `at`.
void blueLockPlate(Canvas& cv, room::Point at) {
  const Rect plate{at.x - 8, at.y - 13, 16, 26};
  softShape(cv, roundRect({plate.x, plate.y + 1, plate.w + 2, plate.h + 2}, 8), palette::kPlum.alpha(.45), 2);
  brass(cv, roundRect(plate.inset(-1.5), 8), 1);
  shade(cv, roundRect(plate, 7), kBlueEnamel, {.bevel = 1.2, .gloss = .6});
  shade(cv, ellipse(at.x, at.y - 1, 5.5), lighten(kBlueEnamel, .25), {.bevel = 1});
  cv.fill(ellipse(at.x, at.y - 2.5, 2.2) + polygon({{at.x - 1.2, at.y - 2}, {at.x + 1.2, at.y - 2}, {at.x + 2, at.y + 4},
                                                  {at.x - 2, at.y + 4}}),
          palette::kPlum);
  for (double y : {plate.y + 3.5, plate.bottom() - 3.5}) stud(cv, at.x, y, 1.2);
  cv.recordMatch("keys", "blue", "socket", {at.x - 10, at.y - 10, 20, 20});
}

// The old box's socket: a plain two-pin wall socket, a square cream plate held by two screws, sunk in it a round
// cup with the two pin holes that the brass socket's pins go into; centred on c at `scale` of its close-up size.
void outlet(Canvas& cv, Point c, double scale) {
  cv.at(c.x, c.y, 0, scale, [&] {
    const Color bakelite = Color::hex(0xeee2c8);
    softShape(cv, roundRect({-24, -26, 52, 56}, 5), palette::kPlum.alpha(.45), 3);
    shade(cv, roundRect({-26, -28, 52, 56}, 5), bakelite, {.bevel = 2, .gloss = .4});
    for (double y : {-21.0, 21.0}) {
      shade(cv, ellipse(0, y, 3.2), darken(bakelite, .15), {.bevel = 1});
      cv.stroke(segment(-2.2, y + 1.2, 2.2, y - 1.2), darken(bakelite, .5), 1);
    }
    shade(cv, ellipse(0, 0, 15), darken(bakelite, .12), {.bevel = -2});
    innerShadow(cv, ellipse(0, 0, 15), 2, 2, .45);
    for (double x : {-6.5, 6.5}) shade(cv, ellipse(x, 0, 2.6), Color::hex(0x201418), {.bevel = -1});
  });
}

// The brass socket pushed home in the outlet at c, its plaited flex running off to the left.
void pluggedSocket(Canvas& cv, Point c) {
  outlet(cv, c, .75);
  cv.at(c.x, c.y, 0, .75, [&] {
    castShadow(cv, 3, 4, 4, .45, [&] {
      tube(cv, svgPath("M-10 8 C-30 60 -70 70 -100 175"), Color::hex(0x8a3a2c), 7);
      brass(cv, roundRect({-15, -17, 30, 34}, 6), 2.5);
    });
    for (double y : {-8.0, 0.0, 8.0}) cv.stroke(segment(-13, y, 13, y), darken(palette::kBrass, .35), 1.4);
  });
}

// The pull over the tiles: a brass drop handle on two roses, what opens the box's face once the tiles agree. `lit`
// puts the lamp's gleam on it.
void boxPull(Canvas& cv, bool lit) {
  castShadow(cv, 3, 5, 5, .45, [&] {
    for (double x : {212.0, 312.0}) brass(cv, ellipse(x, 112, 9), 2);
    tube(cv, svgPath("M212 114 Q214 134 236 134 L288 134 Q310 134 312 114"), palette::kBrass, 7);
  });
  if (lit) {
    lightPool(cv, 262, 124, 70, 26, palette::kHighlight, .35);
    cv.stroke(svgPath("M232 131 L290 131"), palette::kCream.alpha(.8), 1.5);
  }
}

// A turned brass post with a ball finial, from y top down to the floor at y bottom.
void bedPost(Canvas& cv, double x, double top, double bottom) {
  tube(cv, segment(x, top, x, bottom), palette::kBrass, 4.5);
  for (double y : {top + 14, bottom - 22}) brass(cv, roundRect({x - 3.5, y, 7, 5}, 2), 1);
  brass(cv, ellipse(x, top - 4, 5.5), 1.5);
  brass(cv, ellipse(x, bottom, 3.5, 2), 1);
}

// The glass cabinet's back in r: narrow boards `board` wide painted a worn sage, their joints shadowed, the top in
// the shadow of the cabinet's head.
void cabinetBack(Canvas& cv, Rect r, double board) {
  cv.clip(roundRect(r), [&] {
    Rng rng(hashName("room03 cabinet back"));
    for (double x = r.x; x < r.right(); x += board) {
      const Rect b{x, r.y, board, r.h};
      wood(cv, roundRect(b), b, mix(Color::hex(0x8a9c7c), Color::hex(0x98a688), rng.uniform()), Grain::Along, .6);
      cv.fill(roundRect({x, r.y, board * .06, r.h}), palette::kPlum.alpha(.35));
    }
    shadeBelow(cv, {r.x, r.y, r.w, r.h * .07}, .45);
  });
}

// A brass bed frame's end between its near post at x and its far post dx to the right and dy up: the posts from
// their tops down to the floor, the rails and bars foreshortened between them.
void bedEnd(Canvas& cv, double x, double top, double floorY, double dx, double dy) {
  const double fx = x + dx;
  auto rail = [&](double y, double w) {
    tube(cv, segment(x, y, fx, y - dy), palette::kBrass, w);
  };
  // The far post is further from the lamp and from the eye: a shade darker.
  tube(cv, segment(fx, top - dy + 2, fx, floorY - dy), darken(palette::kBrass, .18), 4);
  brass(cv, ellipse(fx, top - dy - 2, 4.6), 1.2);
  for (double t : {.22, .44, .66, .88}) {
    const double bx = x + dx * t;
    tube(cv, segment(bx, top + 8 - dy * t, bx, top + (floorY - top) * .55 - dy * t), palette::kBrass, 1.5);
  }
  rail(top + 6, 3.2);
  rail(top + (floorY - top) * .55, 2.4);
  bedPost(cv, x, top, floorY);
}

std::string num(double v) { return std::to_string(v); }

void bedstead(Canvas& cv) {
  // The whole frame in the room's one perspective: its near side along the wall at y 254, each end running back
  // towards the middle of the room, the foot's to the right and the head's to the left, to far posts against the
  // wainscot at y 236. The mattress's top shows as a face narrowing as it goes back.
  constexpr double kFootX = 128, kHeadX = 318, kDy = 18, kNearFloor = 254, kTop = 232, kBack = .173, kMidX = 240;
  auto back = [&](double x, double k = 1) { return x + (kMidX - x) * kBack * k; };
  const double dxFoot = back(kFootX) - kFootX, dxHead = back(kHeadX) - kHeadX;
  const Color linen = Color::hex(0xece0c8);
  const Shape drape = svgPath("M128 230 L270 230 Q276 236 274 244 L276 250 Q262 254 248 250 Q232 255 216 250 "
                              "Q198 255 180 250 Q162 255 146 250 Q136 254 132 250 Q126 240 128 230 Z");
  // The bed's shadow on the boards: a dark hollow under it, and a softer cast away from the bracket's flame.
  floorShadow(cv, 223, kNearFloor, 200, 18, 398, .4);
  softShape(cv, polygon({{kFootX, kNearFloor - 10}, {kHeadX, kNearFloor - 10}, {back(kHeadX), 240}, {back(kFootX), 240}}),
            palette::kPlum.alpha(.45), 4);
  contactShadow(cv, 223, kNearFloor, 100, 4);
  castShadow(cv, 5, 5, 6, .35, [&] {
    // The head frame behind everything else.
    bedEnd(cv, kHeadX, 140, kNearFloor, dxHead, kDy);
    // The side rail under the mattress, its far twin hidden, the counterpane falling over it.
    tube(cv, segment(kFootX, 246, kHeadX, 246), palette::kBrass, 2.4);
    // The mattress: its top going back into depth to the head frame, and a thick near side ticked in stripes.
    fabric(cv, polygon({{kFootX + 2, kTop}, {kHeadX, kTop}, {back(kHeadX) - 1, kTop - kDy}, {back(kFootX) + 1, kTop - kDy}}),
           lighten(linen, .06), 1.2);
    fabric(cv, roundRect({kFootX + 2, kTop - 2, kHeadX - kFootX - 2, 14}, 4), linen, 1.5);
    for (double y : {kTop + 3, kTop + 7}) cv.stroke(segment(kFootX + 4, y, kHeadX - 2, y), Color::hex(0xb8c4d0, .5), .6);
    // Two pillows against the head frame, lying on the mattress's top, the far one higher and further left as the
    // frame runs back; both end short of the frame, so that the mattress carries them.
    fabric(cv, svgPath("M256 220 Q250 208 264 204 L292 202 Q300 206 298 216 Q280 222 256 220 Z"),
           Color::hex(0xf0e6d0), 2);
    fabric(cv, svgPath("M262 228 Q256 214 272 210 L300 209 Q310 213 306 224 Q286 230 262 228 Z"),
           Color::hex(0xf4ecd8), 2);
    // The green counterpane: over the mattress's top as far as the pillows, turned down there, and draped over the
    // near side in folds that fall almost to the boards.
    fabric(cv, polygon({{kFootX + 2, kTop + 1}, {262, kTop + 1}, {back(262, .9), kTop - kDy + 2}, {back(kFootX, .9) + 1, kTop - kDy + 2}}),
           lighten(kVelvet, .12), 1);
    fabric(cv, drape, kVelvet, 2);
    // The head's near post stands in front of the pillows, and the foot frame in front of all.
    bedPost(cv, kHeadX, 140, kNearFloor);
    bedEnd(cv, kFootX, 196, kNearFloor, dxFoot, kDy);
  });
  // The lit top of the counterpane, brightest towards the bracket; the turned-down hem by the pillows.
  cv.fill(polygon({{kFootX + 4, kTop}, {258, kTop}, {back(258, .85), kTop - kDy + 3}, {back(kFootX, .85) + 2, kTop - kDy + 3}}),
          Paint::linear({kFootX, 0}, {280, 0}, {{0, palette::kCream.alpha(0)}, {1, palette::kCream.alpha(.14)}}));
  shade(cv, polygon({{256, kTop + 1}, {266, kTop + 1}, {back(266, .9), kTop - kDy + 2}, {back(256, .9), kTop - kDy + 2}}),
        lighten(kVelvet, .22), {.bevel = .8});
  // The drape falls away from the light towards its hem.
  cv.fill(drape, Paint::vertical({0, kTop, 10, 24}, {{0, palette::kPlum.alpha(0)}, {1, palette::kPlum.alpha(.3)}}));
  // The edge where the cover breaks over the mattress, then its folds: each a lit ridge beside a shaded trough.
  softShape(cv, roundRect({132, kTop + 1, 138, 3}, 1.5), darken(kVelvet, .3).alpha(.45), 1.5);
  cv.stroke(segment(132, kTop - .5, 268, kTop - .5), lighten(kVelvet, .35).alpha(.7), .8);
  for (double x = 146; x < 268; x += 18) {
    softShape(cv, svgPath("M" + num(x) + " " + num(kTop + 4) + " Q" + num(x - 4) + " 242 " + num(x + 1) + " 251 L" +
                          num(x + 6) + " 251 Q" + num(x + 1) + " 242 " + num(x + 4) + " " + num(kTop + 4) + " Z"),
              darken(kVelvet, .4).alpha(.75), 1.5);
    cv.stroke(svgPath("M" + num(x + 8) + " " + num(kTop + 5) + " Q" + num(x + 5) + " 242 " + num(x + 9) + " 250"),
              lighten(kVelvet, .3).alpha(.75), 1.3);
  }
}

void wall0(Canvas& cv) {
  shell(cv, Paper::Flock, Paper::Boards);
  braidedRug(cv, 132, 338, .2, .82, 3);
  slippers(cv, {300, 292});
  linenBasket(cv, {404, 298});
  // Over the bed the painting, beside it a silhouette and a shelf of ledgers; the wall's light, a gas bracket over
  // the glass cabinet.
  giltFrame(cv, kPainting1OnWall, [&] { landscape(cv, Rect(kPainting1OnWall).inset(6)); });
  hungPicture(
      cv, {82, 92, 40, 50}, Color::hex(0x3a2a22),
      [&] {
        cameo(cv, {86, 96, 32, 42});
      },
      true);
  bookShelf(cv, {258, 96, 78, 34}, 31);
  sconce(cv, {398, 96});  // on the paper, its rose clear above the cabinet's cornice
  // The brass bedstead along the wall, seen as the whole room is, from a little in front: its long side towards the
  // eye, its foot frame at the left and its taller head frame at the right each turned away into depth, their far
  // posts standing back against the wainscot.
  bedstead(cv);
  // The wall cabinet of the blue key on two brass brackets, over a night table: a walnut case under a moulded
  // cornice, its plain panelled door hinged on the left and locked by a blue plate.
  castShadow(cv, 3, 4, 4, .4, [&] {
    for (double x : {372.0, 424.0}) bracket(cv, x, 181, 9);
    wood(cv, roundRect(kBlueCabinetOnWall, 3), kBlueCabinetOnWall, kWalnut, Grain::Along, 2);
    const Rect top = Rect(kBlueCabinetOnWall);
    wood(cv, roundRect({top.x - 3, top.y - 4, top.w + 6, 6}, 1.5), {top.x - 3, top.y - 4, top.w + 6, 6},
         lighten(kWalnut, .1), Grain::Across, 1.2);
  });
  {
    const Rect door = Rect(kBlueCabinetOnWall).inset(5);
    shade(cv, roundRect(door, 2), lighten(kWalnut, .06), {.bevel = 1.2});
    const Rect field = door.inset(6);
    wood(cv, roundRect(field, 1.5), field, darken(kWalnut, .08), Grain::Along, 1);
    shadeBelow(cv, {field.x, field.y, field.w, 3}, .35);
    cv.stroke(segment(door.x + 1, door.bottom() - .5, door.right() - 1, door.bottom() - .5),
              lighten(kWalnut, .45).alpha(.6), .8);
  }
  for (double y : {145.0, 171.0}) brass(cv, roundRect({366, y, 3, 7}, 1), .5);
  castShadow(cv, 3, 4, 4, .4, [&] {
    wood(cv, roundRect({364, 200, 68, 8}, 2), {364, 200, 68, 8}, lighten(kWalnut, .08), Grain::Across, 1.5);
    wood(cv, roundRect({368, 208, 60, 12}, 1), {368, 208, 60, 12}, kWalnut, Grain::Across, 1);
    for (double x : {370.0, 421.0}) wood(cv, roundRect({x, 206, 5, 36}, 1), {x, 206, 5, 36}, kWalnut, Grain::Along, 1);
    // A water carafe on the night table, its neck well clear of the cabinet above: a round body on a foot, a lip.
    glass(cv, svgPath("M410 198 Q404 196 405 192 Q406 188 412.5 187 L412.5 186 L415.5 186 L415.5 187 Q422 188 423 192 "
                      "Q424 196 418 198 Z"),
          Color::hex(0xd8e4e0));
    glass(cv, roundRect({409, 198, 10, 2}, .8), Color::hex(0xc8d4d0));
    glass(cv, roundRect({411.5, 184.6, 5, 1.6}, .8), Color::hex(0xd8e4e0));
  });
  cv.stroke(svgPath("M407.5 193.5 Q407.8 190.6 410.6 189.4"), palette::kHighlight.alpha(.8), .8);  // its gleam
  floorShadow(cv, 398, 244, 64, 10, 398, .3);
  contactShadow(cv, 398, 243, 34, 3);
  blueLockPlate(cv, kBlueKeyholeAt);
}

void wall1(Canvas& cv) {
  shell(cv);
  turkeyRug(cv, 150, 352, .14, .8);
  scuttle(cv, {70, 252});
  giltFrame(cv, kPainting2OnWall, [&] { portrait(cv, Rect(kPainting2OnWall).inset(6)); });
  hangingIvy(cv, {352, 74});
  hungPicture(cv, {250, 94, 34, 42}, Color::hex(0x6a4a2a), [&] { botanical(cv, {254, 98, 26, 34}); });
  // The chesterfield: a deep-buttoned back, rolled arms, two seat cushions with their seams, turned feet.
  floorShadow(cv, 322, 247, 230, 16, 198, .36);
  contactShadow(cv, 322, 247, 116, 6);
  castShadow(cv, 5, 6, 7, .4, [&] {
    for (double x : {222.0, 420.0}) wood(cv, roundRect({x, 236, 8, 10}, 2), {x, 236, 8, 10}, kWalnut, Grain::Along, 1);
    fabric(cv, roundRect({224, 146, 200, 60}, 14), kVelvet, 3);
    fabric(cv, svgPath("M216 200 L432 200 L436 236 L212 236 Z"), darken(kVelvet, .06), 2);
    // Each seat cushion's top going back to the crease under the buttoned back, then its front.
    // The right one sits square; the left one is pulled forward over the seat's edge, its top a deep face to set
    // things on, its front low on the base.
    fabric(cv, shapeIn({325, 184, 94, 12}, {{.02, 1}, {.98, 1}, {.94, 0}, {.06, 0}}, false), lighten(kVelvet, .2), 1.5);
    fabric(cv, roundRect({325, 194, 94, 16}, 6), lighten(kVelvet, .08), 2.5);
    fabric(cv, shapeIn({226, 184, 100, 44}, {{0, 1}, {1, 1}, {.95, 0}, {.05, 0}}, false), lighten(kVelvet, .2), 1.5);
    fabric(cv, roundRect({226, 224, 100, 13}, 6), lighten(kVelvet, .08), 2.5);
    for (double x : {206.0, 418.0}) {
      fabric(cv, roundRect({x, 172, 26, 66}, 10), darken(kVelvet, .03), 3);
      fabric(cv, ellipse(x + 13, 176, 14, 9), lighten(kVelvet, .06), 2);  // the rolled arm's scroll
    }
  });
  for (double x = 238; x < 414; x += 20)
    for (double y : {160.0, 178.0}) {
      const double dx = (y > 170 ? 10 : 0);
      if (x + dx > 414) continue;
      cv.stroke(segment(x + dx - 8, y - 6, x + dx, y), darken(kVelvet, .22), .7);
      stud(cv, x + dx, y, 1.4, darken(kVelvet, .35));
    }
  softShape(cv, roundRect({232, 181, 186, 4}, 2), darken(kVelvet, .45).alpha(.6), 2);  // the crease behind the seat
  cv.stroke(segment(325, 196, 325, 208), darken(kVelvet, .25), 1);
  // The pulled cushion's top: lit along its front edge, the seat's shadow under its back where it left the crease.
  cv.stroke(segment(229, 224.5, 323, 224.5), lighten(kVelvet, .35).alpha(.6), .8);
  softShape(cv, roundRect({232, 185, 90, 6}, 3), darken(kVelvet, .3).alpha(.35), 3);
  for (double x : {219.0, 431.0}) cv.stroke(ellipse(x, 176, 6, 4), darken(kVelvet, .2), .8);
  // The side table: its top seen from above the eye, its pedestal and three claw feet.
  contactShadow(cv, 172, 246, 30, 4);
  castShadow(cv, 3, 4, 4, .4, [&] {
    wood(cv, polygon({{160, 240}, {172, 232}, {184, 240}, {180, 244}, {172, 238}, {164, 244}}), {160, 232, 24, 12},
         kWalnut, Grain::Along, 1);
    wood(cv, roundRect({167, 204, 10, 32}, 3), {167, 204, 10, 32}, kWalnut, Grain::Along, 1);
    wood(cv, roundRect({128, 198, 88, 7}, 3), {128, 198, 88, 7}, darken(kWalnut, .12), Grain::Across, 1);
    wood(cv, ellipse(172, 197, 46, 7), {126, 190, 92, 14}, lighten(kWalnut, .06), Grain::Across, 2);
  });
  cv.stroke(svgPath("M136 195 Q172 191 208 195"), lighten(kWalnut, .4).alpha(.6), 1);
  // A standard lamp with a fringed shade behind the table: the wall's light.
  contactShadow(cv, 198, 244, 12, 2.5);
  tube(cv, segment(198, 116, 198, 242), palette::kBrass, 2.5);
  brass(cv, ellipse(198, 241, 9, 3), 1);
  shade(cv, polygon({{182, 92}, {214, 92}, {224, 118}, {172, 118}}), Color::hex(0xf4dca4), {.bevel = 1});
  for (double x = 173; x < 224; x += 3) cv.stroke(segment(x, 118, x, 122), Color::hex(0xc89a58), 1);
  lampGlow(cv, {198, 118}, 18, 70);
  haze(cv, polygon({{184, 94}, {212, 94}, {220, 116}, {176, 116}}), Paint(Color::hex(0xfff0c8, .35)), 3);
}

void wall2(Canvas& cv) {
  shell(cv, Paper::Flock, Paper::Flock, Paper::Boards);
  kilimRunner(cv, 194, 286, .02, .84, 5);
  boots(cv, {128, 262});
  footStool(cv, {348, 292});
  // The sliding door into the stairwell, set back in its opening: a moulded architrave on plinth blocks under a
  // corniced head, the jambs' reveal in shadow on the lit side's far edge, an oak threshold before it.
  floorShadow(cv, 240, 247, 150, 10, 150, .28);
  castShadow(cv, 3, 4, 5, .45, [&] {
    wood(cv, roundRect({162, 84, 156, 158}, 2), {162, 84, 156, 158}, darken(kWalnut, .14), Grain::Along, 2);
    wood(cv, roundRect({156, 74, 168, 11}, 1), {156, 74, 168, 11}, darken(kWalnut, .08), Grain::Across, 1.5);
  });
  cv.stroke(segment(157, 74.6, 323, 74.6), lighten(kWalnut, .45).alpha(.8), 1);     // the head's lit top
  shade(cv, roundRect({158, 83, 164, 3}, 1), darken(kWalnut, .25), {.bevel = .6});  // its bed moulding
  for (const double inset : {2.5, 6.0}) {
    const Rect m{162 + inset, 86 + inset, 156 - 2 * inset, 156 - inset};
    cv.stroke(svgPath("M" + num(m.x) + " 242 L" + num(m.x) + " " + num(m.y) + " L" + num(m.right()) + " " + num(m.y) +
                      " L" + num(m.right()) + " 242"),
              lighten(kWalnut, .3).alpha(.55), .9);
    cv.stroke(svgPath("M" + num(m.x + 1.2) + " 242 L" + num(m.x + 1.2) + " " + num(m.y + 1.2) + " L" +
                      num(m.right() - 1.2) + " " + num(m.y + 1.2) + " L" + num(m.right() - 1.2) + " 242"),
              darken(kWalnut, .45).alpha(.6), .8);
  }
  for (double x : {162.0, 306.0}) shade(cv, roundRect({x, 222, 12, 20}, 1), darken(kWalnut, .1), {.bevel = 1});
  // The opening's reveal: the jamb and soffit turned away from the sconce deep in shade, the near jamb lit.
  cv.fill(roundRect({174, 94, 132, 148}), darken(kWalnut, .55));
  cv.fill(polygon({{302, 94}, {306, 94}, {306, 242}, {302, 242}}), lighten(kWalnut, .05));
  wood(cv, roundRect({178, 99, 124, 143}, 1.5), {178, 99, 124, 143}, kWalnut, Grain::Along, 2);
  shadeBelow(cv, {178, 99, 124, 12}, .45);
  cv.fill(roundRect({178, 99, 12, 143}),
          Paint::linear({178, 0}, {190, 0}, {{0, palette::kPlum.alpha(.35)}, {1, palette::kPlum.alpha(0)}}));
  for (const auto& [y, h] : {std::pair{108.0, 56.0}, {172.0, 60.0}}) {
    const Rect panel{190, y, 100, h}, field = panel.inset(8);
    shade(cv, roundRect(panel, 2), darken(kWalnut, .06), {.bevel = -1.2});
    // The sunk moulding round the panel: its lower and right edges catch the sconce's light from the upper left.
    cv.stroke(segment(panel.x + 2, panel.bottom() - 1, panel.right() - 1, panel.bottom() - 1), lighten(kWalnut, .4).alpha(.6), .8);
    cv.stroke(segment(panel.right() - 1, panel.y + 2, panel.right() - 1, panel.bottom() - 1), lighten(kWalnut, .3).alpha(.5), .8);
    // The raised field, its bevels falling away on four sides, the figure of the walnut running up it.
    wood(cv, roundRect(field, 1.5), field, lighten(kWalnut, .05), Grain::Along, 1.4);
    cv.clip(roundRect(field, 1.5), [&] {
      for (double x = field.x + 9; x < field.right() - 4; x += 13)
        cv.stroke(svgPath("M" + num(x) + " " + num(field.y) + " C" + num(x + 3) + " " + num(field.y + field.h * .35) +
                          " " + num(x - 3) + " " + num(field.y + field.h * .65) + " " + num(x + 1) + " " + num(field.bottom())),
                  darken(kWalnut, .3).alpha(.3), .7);
      softShape(cv, ellipse(field.x + field.w * .3, field.y + field.h * .3, field.w * .3, field.h * .25),
                palette::kLamplight.alpha(.12), 8);
    });
    cv.stroke(segment(field.x, field.y + .5, field.right(), field.y + .5), lighten(kWalnut, .45).alpha(.7), .8);
    cv.stroke(segment(field.x + .5, field.y, field.x + .5, field.bottom()), lighten(kWalnut, .35).alpha(.6), .8);
    cv.stroke(segment(field.x, field.bottom() - .5, field.right(), field.bottom() - .5), darken(kWalnut, .4).alpha(.6), .8);
  }
  // The lock rail between the panels, a lit arris along its top.
  cv.stroke(segment(190, 166.5, 290, 166.5), lighten(kWalnut, .4).alpha(.55), .8);
  brass(cv, roundRect({282, 152, 10, 26}, 3), 1.2);
  shade(cv, roundRect({285, 157, 4, 16}, 2), darken(palette::kBrass, .5), {.bevel = -.6});
  // The threshold: an oak sill a step proud of the boards, its nosing catching the light.
  castShadow(cv, 1, 2, 3, .4, [&] {
    wood(cv, polygon({{170, 240}, {310, 240}, {316, 247}, {164, 247}}), {164, 240, 152, 7}, Color::hex(0xb08a5e),
         Grain::Across, 1);
  });
  cv.stroke(segment(165, 246.6, 315, 246.6), lighten(Color::hex(0xb08a5e), .4).alpha(.8), .8);
  // The door's shadow on the boards before the sill, thrown away from the sconce.
  softShape(cv, polygon({{176, 248}, {318, 248}, {338, 258}, {190, 258}}), palette::kPlum.alpha(.3), 4);
  // The washstand: a marble top on a walnut cupboard, a jug in its basin, a towel on the rail, a looking glass over it.
  floorShadow(cv, 375, 245, 92, 12, 150, .32);
  contactShadow(cv, 375, 245, 50, 4);
  castShadow(cv, 3, 4, 4, .4, [&] {
    wood(cv, roundRect({334, 186, 82, 52}, 2), {334, 186, 82, 52}, kWalnut, Grain::Along, 2);
    for (double x : {336.0, 408.0}) wood(cv, roundRect({x, 236, 6, 8}, 1), {x, 236, 6, 8}, kWalnut, Grain::Along, 1);
    shade(cv, roundRect({328, 178, 94, 9}, 2), Color::hex(0xe8dcd0), {.bevel = 1.5, .gloss = .5});
    tube(cv, segment(424, 150, 424, 190), palette::kBrass, 2);
    fabric(cv, svgPath("M421 152 L430 152 L432 200 Q426 204 419 200 Z"), Color::hex(0xece4d4), 1.5);
    shade(cv, ellipse(364, 176, 20, 5), Color::hex(0xf0ece4), {.bevel = 1.2, .gloss = .8});
    brass(cv, ellipseIn({350, 78, 52, 62}), 2.5);
  });
  // The looking glass, hung clear of the jug: the room behind the eye in it, dimmer than the room, the lamp's
  // reflection a soft patch, and a diagonal sheen across the glass.
  const Rect glassR{355, 83, 42, 52};
  cv.clip(ellipseIn(glassR), [&] {
    cv.fill(roundRect(glassR), Paint::vertical(glassR, {{0, darken(kClaret, .35)}, {.5, darken(kClaret, .22)},
                                                        {.8, darken(kWalnut, .32)}, {1, darken(kWalnut, .45)}}));
    haze(cv, ellipse(366, 104, 9, 12), Paint(Color::hex(0xf4e0b8, .45)), 5);
    // Two sheens, the broad one brighter, rising to the right across the glass.
    for (const auto& [x, w, a] : {std::tuple{350.0, 8.0, .3}, {362.0, 3.0, .2}})
      haze(cv, polygon({{x, 128 + (x - 350) / 2}, {x + w, 128 + (x - 350) / 2}, {x + w + 36, 84 + (x - 350) / 2},
                        {x + 36, 84 + (x - 350) / 2}}),
           Paint(palette::kCream.alpha(a)), w / 4 + .8);
  });
  innerShadow(cv, ellipseIn(glassR), 1.5, 2, .45);
  // The porcelain jug standing in its basin, below the glass: a glazed white body shaded round its belly, a blue
  // band, the lip's spout, its handle standing off the side.
  castShadow(cv, 2, 3, 3, .4, [&] {
    tube(cv, svgPath("M368 153 Q380 155 379 163 Q378 170 369 171"), Color::hex(0xe8e4dc), 2.6);
    shade(cv, svgPath("M354 176 Q348 163 357 155 L355 149 L351 146 L369 147 L367 155 Q377 163 370 176 Z"),
          Color::hex(0xf6f2ea), {.bevel = 1.4, .gloss = .9});
  });
  cv.fill(svgPath("M362 152 Q372 160 370 176 L364 176 Q368 162 362 152 Z"), Color::hex(0x8a9ab0, .28));
  cv.stroke(svgPath("M357 158 Q353 165 356 172"), palette::kCream.alpha(.9), 1.2);
  cv.fill(roundRect({355, 161, 15, 2.4}, 1), Color::hex(0x5a7aa8, .85));  // the jug's painted band
  for (double x : {344.0, 378.0}) shade(cv, roundRect({x, 194, 28, 38}, 2), darken(kWalnut, .06), {.bevel = -1});
  for (double x : {368.0, 382.0}) brass(cv, ellipse(x, 212, 2), .6);
  // Over the hall stand a sampler stitched by a child of the house.
  hungPicture(cv, {60, 76, 60, 36}, Color::hex(0x5a3a26), [&] { sampler(cv, {64, 80, 52, 28}); });
  // A hall stand by the door: pegs on a walnut board, a coat and a bowler hat hanging, a stick in its pot below.
  castShadow(cv, 3, 4, 4, .4, [&] {
    cv.at(0, 16, 0, 1, [&] {
    wood(cv, roundRect({56, 100, 84, 10}, 2), {56, 100, 84, 10}, kWalnut, Grain::Across, 1.5);
    for (double x : {70.0, 98.0, 126.0}) brass(cv, ellipse(x, 112, 2.6), .8);
    fabric(cv, svgPath("M66 112 Q60 118 58 150 L54 204 Q68 210 84 204 L80 150 Q78 118 74 112 Z"), Color::hex(0x3a3a44),
           2);
    shade(cv, ellipse(126, 122, 15, 4), Color::hex(0x2a2428), {.bevel = 1});
    shade(cv, svgPath("M115 122 Q114 106 126 106 Q138 106 137 122 Z"), Color::hex(0x2e282c), {.bevel = 1});
    });
    shade(cv, polygon({{88, 214}, {104, 214}, {102, 244}, {90, 244}}), Color::hex(0x5a6a5a), {.bevel = 1.2});
    tube(cv, svgPath("M94 214 L92 170 Q92 164 98 164"), Color::hex(0x4a3020), 2.4);
  });
  contactShadow(cv, 96, 245, 12, 2.5);
  sconce(cv, {150, 104});  // the wall's light
}

void wall3(Canvas& cv) {
  shell(cv, Paper::Boards);
  braidedRug(cv, 150, 330, .14, .8, 11);
  pouffe(cv, {318, 290});
  // The dealer's bookcase, a print over the set, a gas bracket and the aspidistra.
  floorShadow(cv, 100, 246, 108, 14, 396, .34);
  contactShadow(cv, 100, 246, 56, 4);
  castShadow(cv, 4, 5, 5, .4, [&] {
    wood(cv, roundRect({46, 86, 108, 10}, 2), {46, 86, 108, 10}, darken(kWalnut, .1), Grain::Across, 1.5);
    wood(cv, roundRect({50, 94, 100, 150}, 2), {50, 94, 100, 150}, kWalnut, Grain::Along, 2);
  });
  shade(cv, roundRect({56, 100, 88, 100}, 1), darken(kWalnut, .4), {.bevel = -1});
  for (int k = 0; k < 3; ++k) {
    bookShelf(cv, {60, 100 + k * 33.0, 80, 33}, 41 + k);
  }
  // The bottom bay stands open: tall folios leaning in it, a stack of ledgers lying flat, and a fringed cloth
  // hung over the shelf's edge above them.
  shade(cv, roundRect({56, 202, 88, 38}, 1), darken(kWalnut, .42), {.bevel = -1});
  {
    Rng rng(hashName("room03 folios"));
    double x = 60;
    for (int k = 0; k < 7; ++k) {
      const double w = rng.uniform(6, 9), h = rng.uniform(26, 32);
      const Color c = mix(Color::hex(0x6a2a24), Color::hex(0x2a4a3a), rng.uniform());
      shade(cv, roundRect({x, 240 - h, w, h}, 1), c, {.bevel = .8});
      cv.fill(roundRect({x + 1, 240 - h + 4, w - 2, 2}), palette::kBrass.alpha(.7));
      x += w + .6;
    }
    cv.at(x + 3, 240, -12, 1, [&] { shade(cv, roundRect({0, -30, 8, 30}, 1), Color::hex(0x5a3a2a), {.bevel = .8}); });
    for (int k = 0; k < 3; ++k)
      shade(cv, roundRect({112.0 + k * 1.5, 240 - 6.0 * (k + 1), 28 - k * 2.0, 6}, 1),
            mix(Color::hex(0x7a5a3a), Color::hex(0x3a4a5a), k / 2.0), {.bevel = .7});
  }
  castShadow(cv, 1, 2, 3, .45, [&] {
    fabric(cv, svgPath("M58 199 L142 199 L142 207 Q132 213 122 207 Q112 213 102 207 Q92 213 80 207 Q68 213 58 207 Z"),
           Color::hex(0xd8c8a4), 1);
  });
  for (double x = 60; x < 142; x += 3) cv.stroke(segment(x, 209, x, 213), Color::hex(0xc0aa80), .6);
  cv.stroke(segment(58, 201.5, 142, 201.5), Color::hex(0x8a3a2c, .7), 1.2);
  hungPicture(cv, {320, 80, 56, 32}, Color::hex(0x6a4a2a), [&] { townView(cv, {324, 84, 48, 24}); });
  sconce(cv, {396, 110});
  // A walnut television on splayed legs: its case with bevelled corners, a cloth speaker grille and two knobs; the
  // set is the largest thing in the room, drawn a size up from its own box about the floor between its feet.
  floorShadow(cv, 240, 246, 150, 12, 396);
  contactShadow(cv, 240, 246, 82, 5);
  cv.at(240, 244, 0, 1.16, [&] {
  cv.at(-240, -244, 0, 1, [&] {
  castShadow(cv, 5, 6, 7, .4, [&] {
    for (double x : {190.0, 286.0})
      wood(cv, polygon({{x, 200}, {x + 6, 200}, {x + 2, 244}, {x - 4, 244}}), {x - 4, 200, 10, 44}, kWalnut,
           Grain::Along, 1);
    wood(cv, roundRect({176, 110, 128, 94}, 8), {176, 110, 128, 94}, kWalnut, Grain::Along, 2.5);
  });
  cv.stroke(svgPath("M184 111 L296 111"), lighten(kWalnut, .45).alpha(.7), 1.2);
  // A crocheted runner on the set and a framed photograph of the family standing on it.
  shade(cv, roundRect({178, 107, 40, 4}, 1), Color::hex(0xf0e6d2), {.bevel = .5});
  for (double x = 180; x < 218; x += 4) cv.fill(ellipse(x, 112, 1.4), Color::hex(0xf0e6d2));
  // A squat blue-glazed posy vase with a few sprigs of dried lavender, kept low under the picture rail.
  castShadow(cv, 2, 2, 2, .4, [&] {
    for (int k = 0; k < 5; ++k) {
      const double a = (-40 + k * 20) * M_PI / 180, ex = 198 + 9 * std::sin(a), ey = 100 - 7 * std::cos(a);
      cv.stroke(segment(198, 102, ex, ey), Color::hex(0x7a8a5a), .7);
      cv.fill(ellipse(ex, ey, 1.3, 2), Color::hex(0x8a6aa0));
    }
    shade(cv, svgPath("M190 108 Q188 101 194 100 L202 100 Q208 101 206 108 Z"), Color::hex(0x3a6a8a),
          {.bevel = 1, .gloss = .6});
  });
  shade(cv, roundRect({184, 118, 94, 78}, 10), darken(kWalnut, .3), {.bevel = -1.5});
  shade(cv, roundRect({188, 122, 86, 68}, 12), Color::hex(0x4a5a58), {.bevel = -2, .gloss = .6});
  cv.fill(svgPath("M196 130 Q214 124 236 126 Q210 132 200 150 Z"), Color::hex(0xe8f0e8, .22));
  shade(cv, roundRect({282, 168, 16, 26}, 2), Color::hex(0xb8a078), {.bevel = -.8});
  for (double y = 171; y < 192; y += 3) cv.stroke(segment(284, y, 296, y), Color::hex(0x8a7050), .6);
  for (int k = 0; k < 2; ++k) shade(cv, ellipse(290, 136 + k * 18, 5), Color::hex(0xd8c49a), {.bevel = 1, .gloss = .6});
  });
  });
  agave(cv, {374, 244});
}

void struckCoin(Canvas& cv, double cx, double cy, double r, int stage);
void engravedArrow(Canvas& cv, double cx, double cy);

// The mint's chart framed over the coin cabinet: on foxed cream paper ruled in brown ink, the old box's coin at its
// four stages of striking, one star to four, with an arrow from each stage to the next.
void mintChart(Canvas& cv, Rect r) {
  cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0xf0e4c4)}, {1, Color::hex(0xe2d2ac)}}));
  softShape(cv, ellipse(r.x + r.w * .12, r.bottom() - r.h * .2, r.w * .1, r.h * .3), Color::hex(0xc8a878, .3), 5);
  softShape(cv, ellipse(r.right() - r.w * .08, r.y + r.h * .2, r.w * .08, r.h * .25), Color::hex(0xc8a878, .25), 4);
  cv.stroke(roundRect(r.inset(2.5), 1), Color::hex(0x6a4a30, .7), .8);
  cv.stroke(roundRect(r.inset(4), 1), Color::hex(0x6a4a30, .45), .5);
  const double step = (r.w - 8) / 4, cr = std::min(step * .36, r.h * .36), cy = r.centerY();
  for (int k = 0; k < 4; ++k) {
    const double cx = r.x + 4 + step * (k + .5);
    struckCoin(cv, cx, cy, cr, k);
    if (k < 3) cv.at(cx + step / 2, cy, 0, (step - 2 * cr) / 17, [&] { engravedArrow(cv, 0, 0); });
  }
}

void wall4(Canvas& cv) {
  shell(cv);
  rug(cv, kBackRoom, 70, 240, .08, .44, Color::hex(0x4a6a4a), Color::hex(0xc89a50), true);
  wasteBasket(cv, {214, 262});
  // Beside the desk the mint's chart of the old box's coin, in the bracket lamp's light.
  hungPicture(cv, kMintChart, Color::hex(0x3a2a22), [&] { mintChart(cv, kMintChart.inset(4)); });
  // A brass picture light over it, its pool falling on the chart.
  castShadow(cv, 2, 3, 3, .35, [&] {
    tube(cv, svgPath("M351 90 L351 82 Q351 78 346 78"), palette::kBrass, 1.8);
    brass(cv, roundRect({316, 74, 70, 7}, 3.5), 1.2);
  });
  lampGlow(cv, {351, 81}, 6, 0);
  // The roll-top desk: its tambour hood, the pigeonholes under it, its writing top seen from above, the CD player's
  // tray below, the old box and the computer on it.
  contactShadow(cv, 160, 247, 100, 5);
  castShadow(cv, 5, 6, 6, .4, [&] {
    wood(cv, roundRect({70, 90, 180, 24}, 10), {70, 90, 180, 24}, kWalnut, Grain::Across, 2);
    wood(cv, roundRect({72, 112, 176, 92}), {72, 112, 176, 92}, darken(kWalnut, .12), Grain::Along, 1);
    wood(cv, polygon({{62, 200}, {258, 200}, {252, 193}, {68, 193}}), {62, 193, 196, 7}, lighten(kWalnut, .1),
         Grain::Across, 1);
    wood(cv, roundRect({62, 200, 196, 14}, 2), {62, 200, 196, 14}, kWalnut, Grain::Across, 2);
    for (double x : {66.0, 240.0}) wood(cv, roundRect({x, 214, 12, 30}, 1), {x, 214, 12, 30}, kWalnut, Grain::Along, 1);
  });
  for (double y = 94; y < 112; y += 4) cv.stroke(segment(76, y, 244, y), darken(kWalnut, .2), .7);
  for (int k = 0; k < 6; ++k)
    shade(cv, roundRect({78 + k * 28.0, 118, 24, 18}, 1), darken(kWalnut, .35), {.bevel = -1});
  cv.stroke(segment(64, 200.5, 256, 200.5), lighten(kWalnut, .4).alpha(.7), 1);
  // The drawer under the top pulled out towards the eye: its sides and floor seen from above, its front lowered.
  contactShadow(cv, 130, 247, 46, 3);
  wood(cv, polygon({{92, 213}, {168, 213}, {174, 237}, {86, 237}}), {86, 213, 88, 24}, darken(kWalnut, .3),
       Grain::Across, 1);
  innerShadow(cv, polygon({{92, 213}, {168, 213}, {174, 237}, {86, 237}}), 3, 3, .5);
  shadeBelow(cv, {92, 213, 76, 7}, .45);
  for (double s : {-1.0, 1.0}) {
    const double x = 130 + s * 39;
    wood(cv, polygon({{x, 213}, {x + s * 3, 213}, {x + s * 7, 237}, {x + s * 4, 237}}), {x - 8, 213, 16, 24},
         lighten(kWalnut, .1), Grain::Along, .5);
  }
  castShadow(cv, 0, 3, 3, .4, [&] {
    wood(cv, roundRect({84, 236, 92, 9}, 1.5), {84, 236, 92, 9}, lighten(kWalnut, .08), Grain::Across, 1.5);
  });
  cv.stroke(segment(85, 236.6, 175, 236.6), lighten(kWalnut, .45).alpha(.7), .8);
  brass(cv, ellipse(130, 240.5, 3, 2.2), .8);
  // The old box: a brass-cornered mahogany box with a dark socket hole in its face.
  castShadow(cv, 3, 4, 4, .45,
             [&] { wood(cv, roundRect(kOldBoxOnWall, 3), kOldBoxOnWall, Color::hex(0x7a3a2a), Grain::Across, 2); });
  cv.stroke(segment(122, 159, 197, 159), lighten(Color::hex(0x7a3a2a), .4), 1);
  for (Point c : {Point{124, 162}, Point{195, 162}, Point{124, 209}, Point{195, 209}}) stud(cv, c.x, c.y, 2.5);
  for (int i = 0; i < 4; ++i)
    shade(cv, roundRect({134 + i * 15.0, 174, 12, 18}, 1), darken(palette::kBrass, .3), {.bevel = -1});
  brass(cv, roundRect({150, 164, 24, 5}, 2.5), 1);  // the pull over the tiles
  outlet(cv, {127, 190}, .26);                      // the empty socket on its left side
  // The computer: a cream monitor on its case.
  castShadow(cv, 3, 4, 4, .4, [&] {
    shade(cv, roundRect({202, 128, 46, 44}, 4), Color::hex(0xe4d8c0), {.bevel = 2});
    shade(cv, roundRect({200, 174, 50, 24}, 2), Color::hex(0xd8ccb4), {.bevel = 1.5});
  });
  shade(cv, roundRect({208, 134, 34, 30}, 4), Color::hex(0x3a5a54), {.bevel = -1.5, .gloss = .6});
  cv.fill(roundRect({204, 186, 18, 3}, 1), Color::hex(0x8a8070));
  shine(cv, roundRect({210, 136, 30, 26}, 4));  // the screen's display lights nothing round it
  // A green banker's lamp: the wall's light.
  brass(cv, roundRect({80, 186, 16, 8}, 3), 1);
  tube(cv, segment(88, 186, 88, 178), palette::kBrass, 2);
  shade(cv, svgPath("M72 180 Q88 166 104 180 Z"), Color::hex(0x2a7a4a), {.bevel = 1, .gloss = .7});
  lampGlow(cv, {88, 181}, 9, 12);
  // The collector's coin cabinet: its top and near side in the floor's perspective, three little doors, each with
  // its key's plate.
  contactShadow(cv, 312, 286, 64, 4);
  castShadow(cv, 4, 5, 5, .4, [&] {
    wood(cv, roundRect({252, 196, 120, 88}, 3), {252, 196, 120, 88}, kWalnut, Grain::Along, 2);
    wood(cv, polygon({{252, 196}, {372, 196}, {366, 190}, {258, 190}}), {252, 190, 120, 6}, lighten(kWalnut, .12),
         Grain::Across, 1);
    wood(cv, polygon({{252, 196}, {258, 190}, {258, 276}, {252, 284}}), {252, 190, 6, 94}, darken(kWalnut, .15),
         Grain::Along, .5);
  });
  cv.stroke(segment(253, 196.5, 371, 196.5), lighten(kWalnut, .4).alpha(.7), 1);
  for (const Rect& d : {Rect(kGoldDoorOnWall), Rect(kSilverDoorOnWall), Rect(kCopperDoorOnWall)})
    shade(cv, roundRect(d.inset(1), 2), lighten(kWalnut, .1), {.bevel = 1.5});
  keyholePlate(cv, kGoldKeyholeAt, kGoldMetal, kStarEmblem, "gold");
  keyholePlate(cv, kSilverKeyholeAt, kSilverMetal, kCrescentEmblem, "silver");
  keyholePlate(cv, kCopperKeyholeAt, kCopperMetal, kRingEmblem, "copper");
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, kBackRoom.ambient);
  const KeyLight keys[5] = {{KeySource::Lamp, {398, 92}},
                            {KeySource::Lamp, {198, 112}},
                            {KeySource::Lamp, {150, 100}},
                            {KeySource::Lamp, {396, 106}},
                            {KeySource::Lamp, {88, 182}}};
  keyLight(cv, keys[wall]);
  const std::vector<LightPool> pools[5] = {
      {{398, 104, 50, 44, .45},
       {398, 210, 44, 40, .3},
       {104, 258, 30, 14, .25},
       {263, 258, 32, 14, .25},
       {392, 256, 70, 18, .3}},
      {{198, 130, 70, 60, .45},
       {120, 136, 56, 40, .25},
       {172, 200, 50, 30, .3},
       {297, 208, 40, 20, .2},
       {382, 250, 30, 14, .25},
       {198, 254, 70, 18, .32}},
      {{150, 110, 60, 60, .45}, {140, 190, 50, 50, .2}, {150, 252, 70, 18, .32}},
      {{396, 120, 50, 50, .45}, {374, 214, 50, 36, .3}, {330, 160, 50, 40, .15}, {370, 254, 76, 20, .32}},
      {{88, 186, 60, 30, .45},
       {160, 186, 50, 34, .3},
       {131, 226, 40, 14, .25},
       {312, 238, 64, 44, .3},
       {351, 108, 76, 34, .3},
       // The picture light's own spill on the paper round its bar and on the frame's top edge.
       {351, 82, 40, 16, .9},
       {408, 246, 36, 20, .25}},
  };
  lightPools(cv, pools[wall], palette::kLamplight);
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3, wall4};

const RoomWalls kRoom{.files = kWalls, .walls = kWallPainters, .light = wallLight, .vignette = .62};

// The light of a close-up: the room's ambient and a lamp's pool on what it shows.
void closeLight(Canvas& cv) {
  ambient(cv, Color::hex(0xccb49c));
  lightPool(cv, 220, 140, 300, 200, palette::kLamplight, .7);
}
const Finishing kClose{.light = closeLight, .develop = {.vignette = .45}};
// The door's near view: the close-up's light and the gas bracket's pool on the paper and the leaf beside it.
void doorLight(Canvas& cv) {
  closeLight(cv);
  lightPool(cv, 110, 130, 150, 170, palette::kLamplight, .55);
}
const Finishing kDoorNear{.light = doorLight, .develop = {.vignette = .45}};

// A wall face seen near, to the frame's foot: the paper and dado, and the honey boards under the skirting.
void nearFace(Canvas& cv, Paper kind = Paper::Flock) {
  face(cv, {0, 0, 480, 320}, kind);
  wood(cv, roundRect({0, kFloorY, 480, 320 - kFloorY}), {0, kFloorY, 480, 320 - kFloorY}, Color::hex(0xb48c62),
       Grain::Across, 1);
  shadeBelow(cv, {0, kFloorY, 480, 14}, .35);
}

// A fitted wooden insert let into a box: a board of `c` sunk below the rim, shadowed along its top where the rim
// overhangs it. What it holds is cut into it with carvedRecess.
void fittedInsert(Canvas& cv, Rect r, Color c, double radius = 8) {
  wood(cv, roundRect(r, radius), r, c, Grain::Across, -1.5);
  innerShadow(cv, roundRect(r, radius), 3, 4, .45);
}

// A hollow cut into a board to the shape s: the cut's walls dark on the upper left, a lit lower edge, and its floor
// lined with `floor` velvet.
void carvedRecess(Canvas& cv, const Shape& wall, const Shape& floor, Color wood, Color lining) {
  shade(cv, wall, darken(wood, .4), {.bevel = -2.5});
  velvet(cv, floor, lining, -1);
  innerShadow(cv, floor, 2.5, 2.5, .55);
}

// A key's bed carved into a board to the key's own shape, round where the game draws the key's big picture (at
// `drawAt`, scaled by `scale`), lined with `lining` velvet that shows `margin` of the key's design units round it.
void keyBed(Canvas& cv, room::Point drawAt, double scale, Color wood, Color lining, double margin = 8) {
  cv.place(drawAt.x + 18 * scale, drawAt.y + 22 * scale, 1.44 * scale, 1.44 * scale, [&] {
    cv.at(50, 50, -30, 1, [&] {
      auto keyShape = [&](double grow) {
        return ellipse(-22, 0, 20 + grow) + roundRect({-6, -5 - grow, 54 + grow, 10 + 2 * grow}, 3) +
               roundRect({30, -2, 12 + grow, 22 + grow}, 2);
      };
      carvedRecess(cv, keyShape(margin + 5), keyShape(margin), wood, lining);
    });
  });
}

// A gilt frame seen near: its shadow on the paper, a sight edge and a bead moulding, a leaf at each corner.
void nearFrame(Canvas& cv, Rect r) {
  castShadow(cv, 6, 8, 8, .45, [&] { brass(cv, roundRect(r, 4), 4); });
  cv.stroke(roundRect(r.inset(6), 2), lighten(palette::kBrass, .35), 1.5);
  cv.stroke(roundRect(r.inset(11), 2), darken(palette::kBrass, .35), 2.5, 3.5);
  // A carved leaf at the middle of each side, clear of the corners where the screen's buttons sit.
  for (double side : {-1.0, 1.0}) {
    const double x = side < 0 ? r.x + 5.5 : r.right() - 5.5;
    shade(cv, ellipse(x, r.centerY(), 5, 13), lighten(palette::kBrass, .15), {.bevel = 1.5, .gloss = .6});
    shade(cv, ellipse(x, r.centerY(), 2.5, 5), darken(palette::kBrass, .15), {.bevel = -1});
  }
}

// The copper box's wrapping: a sheet of rose tissue crumpled round where the key lay, its creases catching the
// light in small facets, its edges torn soft.
void crumpledTissue(Canvas& cv) {
  const Color tissue = Color::hex(0xe8bcb4);
  const Shape sheet = svgPath(
      "M64 122 Q92 104 120 116 Q146 100 172 114 Q204 98 232 110 Q258 104 264 128 Q278 160 266 196 Q280 230 262 252 "
      "Q230 268 196 254 Q164 272 130 258 Q96 274 74 258 Q56 230 70 200 Q54 160 64 122 Z");
  softShape(cv, sheet, palette::kPlum.alpha(.35), 8);
  cv.fill(sheet, tissue.alpha(.95));
  cv.clip(sheet, [&] {
    Rng rng(hashName("room03 tissue"));
    // The lumps of the crumple: each a hollow shadowed on its lower right, a crest lit on its upper left.
    for (int k = 0; k < 12; ++k) {
      const double x = rng.uniform(70, 260), y = rng.uniform(112, 258), rx = rng.uniform(14, 28);
      softShape(cv, ellipse(x + 4, y + 4, rx, rx * .7), darken(tissue, .3).alpha(.4), 6);
      softShape(cv, ellipse(x - 3, y - 3, rx * .6, rx * .4), lighten(tissue, .45).alpha(.5), 5);
    }
    for (int k = 0; k < 46; ++k) {
      const double x = rng.uniform(56, 276), y = rng.uniform(96, 272), a = rng.uniform(0, M_PI), l = rng.uniform(10, 26);
      const double ex = x + std::cos(a) * l, ey = y + std::sin(a) * l, px = x + std::cos(a + 1.9) * l * .22,
                   py = y + std::sin(a + 1.9) * l * .22;
      const bool lit = rng.uniform() < .5;
      cv.fill(polygon({{x, y}, {ex, ey}, {px, py}}), (lit ? lighten(tissue, .5) : darken(tissue, .22)).alpha(.6));
      cv.stroke(segment(x, y, ex, ey), darken(tissue, .35).alpha(.7), .9);
    }
  });
}

constexpr Point kBoxSocketAt{80, 200};  // on the old box's left side, clear of its locks

// The old box seen near: mahogany with brass corners, its face a brass plate.
void oldBoxFace(Canvas& cv) {
  wood(cv, roundRect(kScreen), kScreen, darken(kWalnut, .1), Grain::Across, 0);
  wood(cv, roundRect({60, 70, 360, 240}, 10), {60, 70, 360, 240}, Color::hex(0x7a3a2a), Grain::Across, 3);
  for (Point c : {Point{74, 84}, Point{406, 84}, Point{74, 296}, Point{406, 296}}) stud(cv, c.x, c.y, 9);
  brushedBrass(cv, roundRect({100, 96, 300, 196}, 6), 2);
}

// The picture that the first lock's four tiles make when each shows its right face, in screen units: the dealer's
// balance in navy ink on the cream cards. Its beam runs across all four at the cards' top, a pan hangs on three
// chains from each end onto the outer cards, and the post stands on a stepped foot across the middle two, with a
// stack of coins on each side of it. Every card has something that only hangs or stands one way up.
void medallion(Canvas& cv, Color ink) {
  const Color coin = Color::hex(0xc8963a);
  // The beam, with a knob at each end.
  cv.fill(roundRect({150, 154, 220, 6}, 3), ink);
  for (double x : {152.0, 368.0}) cv.fill(ellipse(x, 157, 5), ink);
  // The pans: three chains from each end down to a bowl open upwards.
  for (double cx : {163.0, 355.0}) {
    for (double dx : {-18.0, 0.0, 18.0}) cv.stroke(segment(cx, 160, cx + dx, 196), ink, 1.6);
    std::vector<Point> bowl;
    for (int k = 0; k <= 12; k++) {
      const double a = M_PI * k / 12;
      bowl.push_back({cx - 22 * std::cos(a), 196 + 18 * std::sin(a)});
    }
    cv.fill(polygon(bowl), ink);
    cv.fill(ellipse(cx, 196, 22, 3), Color::hex(0x4a5a8a));
  }
  // The post, broad enough to show on both middle cards beside the gap between them, on its stepped foot; a red
  // tassel hangs under each end of the beam.
  cv.fill(roundRect({243, 158, 32, 48}, 2), ink);
  cv.fill(roundRect({230, 204, 58, 6}, 1), ink);
  cv.fill(roundRect({220, 209, 78, 7}, 1), ink);
  for (double x : {152.0, 368.0}) {
    cv.stroke(segment(x, 160, x, 168), Color::hex(0xb83a34), 1.6);
    cv.fill(polygon({{x - 3, 168}, {x + 3, 168}, {x + 4, 180}, {x - 4, 180}}), Color::hex(0xb83a34));
  }
  // A stack of coins standing either side of the post.
  for (double cx : {222.0, 296.0})
    for (int k = 0; k < 4; k++) {
      const double y = 204 - k * 5;
      cv.fill(ellipse(cx, y + 1.5, 11, 3), darken(coin, .35));
      cv.fill(ellipse(cx, y, 11, 3), coin);
    }
}

// A tile of the first lock: its piece of the medallion when `right`, else the same piece turned over (it joins no
// neighbour). `lit`: the solved look.
// The tiles are drawn at uneven points (the third 5 units low, the fourth overlapping the third), so each card is
// painted on a window of its own within its picture: four windows of one size at one pitch, on one line.
Rect tileWindow(int i) { return {134.0 + 64 * i, 146, 58, 73}; }

void tile(Canvas& cv, int i, bool right, bool lit) {
  const room::Point at = kTileAt[i];
  const Rect w = tileWindow(i), box{w.x - at.x, w.y - at.y, w.w, w.h};
  // Solved, the cards light up gilded and the balance stands out in deep red ink, so the lock shows it has taken.
  const Color ink = lit ? Color::hex(0x6a1a18) : Color::hex(0x2a3a6a);
  shade(cv, roundRect(box.inset(1), 4), lit ? Color::hex(0xf4c858) : Color::hex(0xf0e0b8),
        {.bevel = 2, .gloss = lit ? .6 : 0});
  cv.clip(roundRect(box.inset(4), 3), [&] {
    if (right) {
      cv.place(-at.x, -at.y, 1, 1, [&] { medallion(cv, ink); });
    } else {
      // Upside down: the beam at the card's foot, the pans and coins hanging from nothing.
      cv.at(box.centerX(), box.centerY(), 180, 1, [&] {
        cv.place(-box.centerX() - at.x, -box.centerY() - at.y, 1, 1, [&] { medallion(cv, ink); });
      });
    }
  });
  if (lit) {
    shine(cv, roundRect(box.inset(4), 3));
    cv.stroke(roundRect(box.inset(2), 4), Color::hex(0xfff4c0), 2);
  }
}

// One coin being struck, centred on (cx, cy), r in radius: stage k with k + 1 stars punched into its field, set as
// the pips of a die are (one in the middle, two side by side, three in a triangle, four in a square) so the count
// reads at a glance. The coin, its rim and its light are the same at every stage and so are the stars' size and
// spacing; they are cut deep enough to count in grey and at the hint's small scale. The wheels and the mint's chart
// on the desk wall show the same coin.
void struckCoin(Canvas& cv, double cx, double cy, double r, int stage) {
  cv.at(cx, cy, 0, r / 18, [&] {
    softShape(cv, ellipse(1, 1.5, 18.5), palette::kPlum.alpha(.4), 1.5);
    shade(cv, ellipse(0, 0, 18), kGoldMetal, {.bevel = 1.2, .gloss = .5});
    // The raised rim, lit on its upper left, its inner edge cut dark.
    cv.stroke(ellipse(0, 0, 16.6), lighten(kGoldMetal, .25), 2);
    cv.stroke(ellipse(0, 0, 15.2), darken(kGoldMetal, .45), 1);
    constexpr double d = 5.6;
    static const std::vector<Point> places[4] = {{{0, 0}},
                                                 {{-d, 0}, {d, 0}},
                                                 {{-d, -d * .85}, {d, -d * .85}, {0, d * .95}},
                                                 {{-d, -d}, {d, -d}, {-d, d}, {d, d}}};
    for (Point p : places[stage]) {
      // Punched: the star's hollow dark, its lower right wall catching the lamp.
      cv.fill(star(p.x + .45, p.y + .55, 5.2, 2.55, 5), lighten(kGoldMetal, .45));
      cv.fill(star(p.x, p.y, 5.2, 2.55, 5), darken(kGoldMetal, .62));
    }
  });
}

// A wheel of the second lock: its window on the coin at one stage of its striking.
void wheel(Canvas& cv, int stage) {
  const Rect box{0, 0, kWheelSize.x, kWheelSize.y};
  shade(cv, roundRect(box.inset(1), 4), Color::hex(0xf4e8cc), {.bevel = -1.5});
  struckCoin(cv, box.centerX(), box.centerY(), 18, stage);
}

// An arrow cut into the box's brass plate, pointing right, centred on (cx, cy): its groove dark, its lower edge
// catching the lamp.
void engravedArrow(Canvas& cv, double cx, double cy) {
  auto arrow = [&](double dx, double dy) {
    return polygon({{cx - 9 + dx, cy - 2.2 + dy},
                    {cx + 1 + dx, cy - 2.2 + dy},
                    {cx + 1 + dx, cy - 6.5 + dy},
                    {cx + 9.5 + dx, cy + dy},
                    {cx + 1 + dx, cy + 6.5 + dy},
                    {cx + 1 + dx, cy + 2.2 + dy},
                    {cx - 9 + dx, cy + 2.2 + dy}});
  };
  cv.fill(arrow(.4, .7), palette::kCream.alpha(.55));
  cv.fill(arrow(0, 0), darken(palette::kBrass, .6));
}

void button(Canvas& cv, const room::Rect& r, bool plus) {
  const Rect b(r);
  shade(cv, roundRect(b.inset(3), 6), palette::kTeal, {.bevel = 1.5, .gloss = .5});
  cv.fill(roundRect({b.centerX() - 9, b.centerY() - 2, 18, 4}, 1), palette::kCream);
  if (plus) cv.fill(roundRect({b.centerX() - 2, b.centerY() - 9, 4, 18}, 1), palette::kCream);
}

// A triangle's hollow cut into the gold box's insert, pointing `pointing`, centred on c, lined with rose velvet.
void hollow(Canvas& cv, Point c, int pointing, const char* member) {
  const double turn[4] = {0, 180, -90, 90};
  cv.at(c.x, c.y, turn[pointing], 1, [&] {
    carvedRecess(cv, polygon({{0, -40}, {37, 28}, {-37, 28}}), polygon({{0, -33}, {31, 24}, {-31, 24}}),
                 lighten(kWalnut, .12), Color::hex(0xa85a66));
  });
  cv.recordMatch("triangles", member, "socket", {c.x - 36, c.y - 36, 72, 72});
}

// The green box open: a slot rimmed in its coin's metal and stamped with its emblem, centred on c.
void coinSlot(Canvas& cv, Point c, Color metal, int mark, const char* member, bool record) {
  shade(cv, ellipse(c.x, c.y, 52), darken(metal, .15), {.bevel = 2.5, .gloss = .5});
  shade(cv, ellipse(c.x, c.y, 44), darken(Color::hex(0x1e4a30), .1), {.bevel = -2.5});
  emblem(cv, mark, c.x, c.y, 32, lighten(metal, .3));
  if (record) cv.recordMatch("coins", member, "socket", {c.x - 40, c.y - 40, 80, 80});
}

Point centreOf(room::Point drawnAt) {
  return {drawnAt.x + kBigSize / 2, drawnAt.y + kBigSize / 2};
}

void greenBoxOpen(Canvas& cv, bool latched) {
  wood(cv, roundRect(kScreen), kScreen, kWalnut, Grain::Across, 0);
  // The box's rim keeps below the top bar; the gold slot sits close under its far side.
  shade(cv, roundRect({10, 66, 460, 252}, 14), kGreenBoxColour, {.bevel = 4, .gloss = .4});
  shade(cv, roundRect({24, 76, 432, 230}, 8), darken(kGreenBoxColour, .18), {.bevel = -2});
  const Color metals[3] = {kGoldMetal, kSilverMetal, kCopperMetal};
  const char* names[3] = {"gold", "silver", "copper"};
  for (int k = 0; k < 3; ++k) coinSlot(cv, centreOf(kCoinSlots[k].at), metals[k], k, names[k], !latched);
  if (latched) {
    const room03::Emblem marks[3] = {kStarEmblem, kCrescentEmblem, kRingEmblem};
    for (int k = 0; k < 3; ++k)
      cv.fit({centreOf(kCoinSlots[k].at).x - 48, centreOf(kCoinSlots[k].at).y - 48, 96, 96}, 100, 100,
             [&] { coin(cv, metals[k], marks[k]); });
    brass(cv, roundRect({200, 270, 80, 20}, 6), 2);
    glow(cv, roundRect({200, 270, 80, 20}, 6));
  }
}

void goldBoxOpen(Canvas& cv, bool seated) {
  wood(cv, roundRect(kScreen), kScreen, kWalnut, Grain::Across, 0);
  // The box seen from above fills the view below the top bar: its brass rim, the lining's insert inside it.
  brass(cv, roundRect({24, 68, 432, 250}, 16), 4);
  fittedInsert(cv, {40, 82, 400, 220}, lighten(kWalnut, .12), 10);
  const Point centres[4] = {{240, 121}, {133, 175}, {240, 243}, {344, 175}};
  const int pointing[4] = {1, 3, 0, 2};  // down on top, right on the left, up below, left on the right
  const char* names[4] = {"down", "right", "up", "left"};
  for (int k = 0; k < 4; ++k) {
    if (seated) {
      cv.fit({centres[k].x - 54, centres[k].y - 54, 108, 108}, 100, 100, [&] { triangle(cv, pointing[k]); });
    } else {
      hollow(cv, centres[k], pointing[k], names[k]);
    }
  }
  if (seated) {
    // The key's bed, open between the top and the left triangles, cut to the key's shape so that it keeps clear of
    // both; drawn small, the key lies on a border of the lining's rose, which sets its gold off.
    keyBed(cv, kGoldKeyAt, kKeyInBoxScale, lighten(kWalnut, .12), Color::hex(0xa85a66), 12);
  }
}

std::vector<Picture> closeUps() {
  std::vector<Picture> v;
  v.push_back(closeUp(
      kPictures, kOldBox0,
      [](Canvas& cv) {
        oldBoxFace(cv);
        // Unplugged: the socket on the box's side is empty, the tiles' windows are shuttered and the pull is dull.
        outlet(cv, kBoxSocketAt, .75);
        for (int i = 0; i < 4; ++i) {
          const Rect w = tileWindow(i);
          shade(cv, roundRect(w.inset(-3), 5), darken(palette::kBrass, .4), {.bevel = -2});
          for (double y = w.y + 6; y < w.bottom() - 4; y += 9)
            shade(cv, roundRect({w.x + 4, y, w.w - 8, 7}, 1), Color::hex(0x8a7048), {.bevel = .8});
        }
        boxPull(cv, false);
      },
      kClose));
  v.push_back(closeUp(
      kPictures, kOldBox1,
      [](Canvas& cv) {
        oldBoxFace(cv);
        pluggedSocket(cv, kBoxSocketAt);
        for (int i = 0; i < 4; ++i)
          shade(cv, roundRect(tileWindow(i).inset(-3), 5),
                darken(palette::kBrass, .4), {.bevel = -2});
        boxPull(cv, true);
      },
      kClose));
  v.push_back(closeUp(
      kPictures, kOldBox2,
      [](Canvas& cv) {
        oldBoxFace(cv);
        pluggedSocket(cv, kBoxSocketAt);
        // Arrows cut between the wheels' windows: each coin becomes the one to its right.
        for (int i = 0; i + 1 < 4; ++i)
          engravedArrow(cv, (kWheelAt[i].x + kWheelSize.x + kWheelAt[i + 1].x) / 2.0, kWheelAt[i].y + kWheelSize.y / 2.0);
        for (int i = 0; i < 4; ++i) {
          shade(cv, roundRect({kWheelAt[i].x - 3, kWheelAt[i].y - 3, kWheelSize.x + 6, kWheelSize.y + 6}, 5),
                darken(palette::kBrass, .4), {.bevel = -2});
          button(cv, kWheelsBack.wheels[i], false);
          button(cv, kWheelsOn.wheels[i], true);
        }
      },
      kClose));
  v.push_back(closeUp(
      kPictures, kOldBox3,
      [](Canvas& cv) {
        wood(cv, roundRect(kScreen), kScreen, darken(kWalnut, .1), Grain::Across, 0);
        wood(cv, roundRect({60, 40, 360, 270}, 10), {60, 40, 360, 270}, Color::hex(0x7a3a2a), Grain::Across, 3);
        for (Point c : {Point{74, 54}, Point{406, 54}, Point{74, 296}, Point{406, 296}}) stud(cv, c.x, c.y, 9);
        fittedInsert(cv, {84, 70, 312, 220}, Color::hex(0x9a6a44));
        // The key's bed carved into the insert to its shape, lined with blue velvet.
        keyBed(cv, kBlueKeyInBox.drawAt, kBlueKeyInBox.scale, Color::hex(0x9a6a44), Color::hex(0x34507a));
        pluggedSocket(cv, {72, 200});
        lightPool(cv, 174, 119, 70, 60, palette::kHighlight, .3);
      },
      kClose));
  v.push_back(closeUp(
      kPictures, kCabinet1,
      [](Canvas& cv) {
        wood(cv, roundRect(kScreen), kScreen, kWalnut, Grain::Along, 0);
        // The cabinet's opening, its top edge below the top bar.
        shade(cv, roundRect({30, 66, 420, 254}, 6), darken(kWalnut, .3), {.bevel = -3});
        // The cabinet's back: narrow boards painted a worn sage, their joints shadowed.
        cabinetBack(cv, {40, 76, 400, 234}, 25);
        // The panelled door swung open on its hinges, seen edge-on at the left.
        castShadow(cv, 4, 0, 6, .45, [&] {
          wood(cv, polygon({{0, 50}, {30, 66}, {30, 320}, {0, 320}}), {0, 50, 30, 270}, lighten(kWalnut, .04),
               Grain::Along, 1.5);
        });
        shade(cv, polygon({{6, 70}, {24, 78}, {24, 300}, {6, 304}}), darken(kWalnut, .1), {.bevel = -1});
        for (double y : {96.0, 270.0}) brass(cv, roundRect({27, y, 6, 16}, 1.5), 1);
        wood(cv, roundRect({40, 288, 400, 14}, 2), {40, 288, 400, 14}, kWalnut, Grain::Across, 2);
        cabinetKeepsakes(cv);
        lightPool(cv, 320, 220, 120, 80, palette::kHighlight, .3);
      },
      kClose));
  v.push_back(closeUp(
      kPictures, kWallPainting1,
      [](Canvas& cv) {
        nearFace(cv);
        nearFrame(cv, {40, 72, 376, 236});
        landscape(cv, {56, 88, 344, 204});
        // A lit niche in the frame's corner, where the small triangle is drawn: a glint to find it by.
        niche(cv, {276, 172, 24, 24});
      },
      kClose));
  v.push_back(closeUp(
      kPictures, kWallPainting2,
      [](Canvas& cv) {
        nearFace(cv);
        nearFrame(cv, {44, 72, 372, 240});
        portrait(cv, {60, 88, 340, 208});
        niche(cv, {71, 124, 24, 24});
      },
      kClose));
  v.push_back(closeUp(
      kPictures, kGoldBox2, [](Canvas& cv) { goldBoxOpen(cv, false); }, kClose));
  v.push_back(closeUp(
      kPictures, kGoldBox3, [](Canvas& cv) { goldBoxOpen(cv, true); }, kClose));
  v.push_back(closeUp(
      kPictures, kCopperBox2,
      [](Canvas& cv) {
        wood(cv, roundRect(kScreen), kScreen, kWalnut, Grain::Across, 0);
        metal(cv, roundRect({30, 80, 420, 230}, 12), kCopperMetal, 4);
        // Lined with marbled paper under a plain card rim.
        marbledPaper(cv, roundRect({50, 100, 380, 190}, 8), Color::hex(0xe4d2b4), Color::hex(0x6a4a7a));
        cv.stroke(roundRect({53, 103, 374, 184}, 6), Color::hex(0xd8c8a8), 5);
        innerShadow(cv, roundRect({50, 100, 380, 190}, 8), 3, 4, .45);
        // Tissue paper crumpled round where the key lay, a little suede pouch drawn shut in the far corner.
        crumpledTissue(cv);
        contactShadow(cv, 366, 270, 40, 7);
        fabric(cv, svgPath("M336 268 Q322 236 344 218 Q352 212 366 212 Q380 212 388 218 Q410 236 396 268 Z"),
               Color::hex(0x9a7a5a), 2.5);
        for (double x : {346.0, 356.0, 366.0, 376.0, 386.0})
          fabric(cv, ellipse(x, 208, 6, 9), lighten(Color::hex(0x9a7a5a), .08), 1.5);
        tube(cv, svgPath("M344 216 Q366 222 388 216 Q398 226 392 240"), Color::hex(0x5a3a2a), 2);
        // The lid thrown back upright, seen from above by its edge below the top bar, its strap hanging loose and
        // the nut beside it, turned off.
        metal(cv, roundRect({30, 66, 420, 16}, 6), lighten(kCopperMetal, .1), 2);
        metal(cv, roundRect({226, 70, 28, 46}, 3), darken(kCopperMetal, .2), 1.5);
        std::vector<Point> hex;
        for (int k = 0; k < 6; ++k) hex.push_back({304 + 13 * std::cos(k * M_PI / 3 + .3), 262 + 9 * std::sin(k * M_PI / 3 + .3)});
        contactShadow(cv, 305, 270, 15, 4);
        metal(cv, polygon(hex), palette::kSteel, 2);
        shade(cv, ellipse(304, 262, 5, 3.5), darken(palette::kSteel, .4), {.bevel = -1});
        lightPool(cv, 156, 158, 70, 50, palette::kHighlight, .3);
      },
      kClose));
  v.push_back(closeUp(
      kPictures, kGoldCabinet,
      [](Canvas& cv) {
        wood(cv, roundRect(kScreen), kScreen, kWalnut, Grain::Along, 0);
        shade(cv, roundRect({100, 90, 290, 200}, 4), darken(kWalnut, .3), {.bevel = -3});
        velvet(cv, roundRect({120, 150, 250, 120}, 6), kVelvet, -1.5);
        innerShadow(cv, roundRect({120, 150, 250, 120}, 6), 3, 4, .45);
        coinStand(cv);
        // The little door swung open on the left, its keyhole plate on its edge.
        wood(cv, polygon({{100, 90}, {70, 70}, {70, 310}, {100, 290}}), {70, 70, 30, 240}, lighten(kWalnut, .08),
             Grain::Along, 1.5);
        lightPool(cv, 275, 203, 90, 60, palette::kHighlight, .35);
      },
      kClose));
  v.push_back(closeUp(
      kPictures, kGreenBox2, [](Canvas& cv) { greenBoxOpen(cv, false); }, kClose));
  v.push_back(closeUp(
      kPictures, kGreenBox3, [](Canvas& cv) { greenBoxOpen(cv, true); }, kClose));
  v.push_back(closeUp(
      kPictures, kDoorOpenBg,
      [](Canvas& cv) {
        nearFace(cv);
        // The gas bracket beside the door, nearer, its pool on the flock.
        cv.at(100, 116, 0, 1.4, [&] { sconce(cv, {0, 0}); });
        // The doorway: the lit landing, the stair going down beyond it on a claret runner, the banister's rail.
        cv.fill(roundRect({150, 40, 180, 280}), Paint::vertical({150, 40, 180, 280}, {{0, Color::hex(0xf8e4b8)},
                                                                                      {1, Color::hex(0xe0c090)}}));
        softShape(cv, roundRect({150, 40, 180, 100}), Color::hex(0xfff4d8, .7), 20);
        cv.fill(roundRect({150, 190, 180, 130}), Paint::vertical({150, 190, 180, 130}, {{0, Color::hex(0x9a7050)},
                                                                                      {1, Color::hex(0x5a3a2e)}}));
        for (int k = 0; k < 6; ++k) {
          const double y = 196 + k * 22.0;
          wood(cv, roundRect({150, y, 180, 8}, 1), {150, y, 180, 8}, Color::hex(0xb8885a), Grain::Across, 1);
          shadeBelow(cv, {150, y + 8, 180, 8}, .25);
          fabric(cv, roundRect({196, y - 2, 88, 12}, 1), Color::hex(0x8a3a34), 1);
          brass(cv, roundRect({194, y + 7, 92, 2}, 1), .4);
        }
        tube(cv, segment(312, 110, 330, 320), darken(kWalnut, .1), 5);
        for (int k = 0; k < 5; ++k) tube(cv, segment(314 + k * 3.6, 128 + k * 40.0, 314 + k * 3.6, 164 + k * 40.0), kWalnut, 2);
        lightPool(cv, 240, 160, 140, 160, palette::kHighlight, .5);
        // The cased frame, as on the wall, round the opening.
        castShadow(cv, 3, 4, 5, .4, [&] {
          for (double x : {138.0, 330.0}) wood(cv, roundRect({x, 30, 12, 290}, 1), {x, 30, 12, 290}, darken(kWalnut, .12), Grain::Along, 1.5);
          wood(cv, roundRect({130, 24, 220, 14}, 2), {130, 24, 220, 14}, darken(kWalnut, .1), Grain::Across, 2);
        });
      },
      kDoorNear));
  return v;
}

}  // namespace

std::vector<Picture> wallPictures() {
  constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,      "old box",      "cabinet",        "painting 1",
                                                      "painting 2", "gold cabinet", "silver cabinet", "copper cabinet"};
  constexpr const char* kItemNames[kItemEnd - 1] = {
      "green box",    "socket",      "blue key",      "gold coin",     "silver coin",    "copper coin",
      nullptr,        "up triangle", "down triangle", "left triangle", "right triangle", "green battery",
      "blue battery", "spanner",     nullptr,         nullptr,         "CD player",      "copper box",
      "copper key",   "gold box",    "gold key",      "silver key"};
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[0].push_back({"blue cabinet", kBlueCabinetOnWall});
  spots[1].push_back({"gold box", kGoldBoxOnWall.spot});
  spots[4].insert(spots[4].end(), {{"CD player", kCdPlayerOnWall.spot},
                                   {"gold door", kGoldDoorOnWall},
                                   {"silver door", kSilverDoorOnWall},
                                   {"copper door", kCopperDoorOnWall}});
  return roomWallPictures(kRoom, spots);
}

std::vector<Picture> viewPictures() {
  std::vector<Picture> v = closeUps();
  for (int i = 0; i < 4; ++i) {
    for (int face : {0, 1})
      v.push_back(sprite(
          kPictures, kToggle + 2 * i + face, kToggleSize.x, kToggleSize.y,
          [i, face](Canvas& cv) { tile(cv, i, face == kTiles.code[i], false); }, kSpriteLight));
  }
  for (int i = 0; i < 4; ++i)
    v.push_back(sprite(
        kPictures, kToggleSolved + i, kToggleSize.x, kToggleSize.y, [i](Canvas& cv) { tile(cv, i, true, true); },
        kSpriteLight));
  for (int stage = 0; stage < 4; ++stage)
    v.push_back(sprite(
        kPictures, kWheel + stage, kWheelSize.x, kWheelSize.y, [stage](Canvas& cv) { wheel(cv, stage); },
        kSpriteLight));
  // The door leaf of the ending, over the doorway of door_open_bg.
  v.push_back(sprite(
      kPictures, kDoor, kDoorSize.x, kDoorSize.y,
      [](Canvas& cv) {
        castShadow(cv, 3, 0, 6, .4, [&] {
          wood(cv, roundRect({150, 40, 180, 280}), {150, 40, 180, 280}, kWalnut, Grain::Along, 2);
        });
        for (double y : {58.0, 180.0})
          shade(cv, roundRect({166, y, 148, 110}, 2), darken(kWalnut, .06), {.bevel = -1.2});
        brass(cv, roundRect({306, 160, 12, 34}, 3), 1.2);
        shade(cv, roundRect({310, 166, 4, 22}, 2), darken(palette::kBrass, .5), {.bevel = -.6});
        // The bracket's light along the leaf's left side, fading to the right.
        cv.fill(roundRect({150, 40, 180, 280}), Paint::linear({150, 0}, {330, 0}, {{0, Color::hex(0xffd890, .32)},
                                                                                   {1, palette::kPlum.alpha(.18)}}));
        for (double y : {58.0, 180.0}) {
          cv.stroke(svgPath("M166 " + std::to_string(y + 110) + " L166 " + std::to_string(y) + " L314 " +
                            std::to_string(y)),
                    palette::kCream.alpha(.35), 1.5);
          cv.stroke(svgPath("M314 " + std::to_string(y) + " L314 " + std::to_string(y + 110) + " L166 " +
                            std::to_string(y + 110)),
                    palette::kPlum.alpha(.35), 1.5);
        }
      },
      kDoorNear));
  return v;
}

}  // namespace room03
}  // namespace art
