// Room 14, the barber's shop. Solution: the globe lamp in the corner of walls 1 and 2 holds the round coin. The
// mirror (wall 3) carries the button panel's frame etched mirrored, its comb at the top right, with lit and dark
// discs: top dark, lit, dark; bottom lit, dark, lit (wall panel, wall 0). The rack above the drawer (wall 2) hangs
// comb, scissors, razor: the drawer's buttons 0, 1, 2. The round and the square coin fit the cabinet's round and
// square slots (wall 3); its mug of hot water melts the key out of the ice; the key opens the door.
#include "rooms/room14/room14.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "kit/field.h"
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/warp.h"
#include "painter/groups.h"

namespace art {

std::vector<Picture> room14Pictures() {
  return roomPictures({room14::wallPictures, room14::closeUpPictures, room14::itemPictures});
}

namespace room14 {

using namespace level14;
using namespace palette;

namespace {

constexpr Color kPlaster = Color::hex(0xe0cfb2);
constexpr double kTileTop = 132;
const FloorStyle kOakFloor{QuietFloor::Herringbone, hashName("room14")};

// The back wall's face over `area`: plaster, a red painted frieze between mouldings, a chrome rail, a row of deep green border tiles
// over the mint field, a skirting.
void barberFace(Canvas& cv, Rect area) {
  Rng& rng = cv.rng();
  plaster(cv, {area.x, area.y, area.w, kTileTop - area.y}, kPlaster);
  // Embossed paper: a raised trellis of fine diagonals, lit from the upper left, under a deep moulded cornice that
  // fills the band the time plate hangs over, and a walnut picture rail.
  const double paperTop = area.y + 26, paperBottom = kTileTop - 12;
  cv.clip(roundRect({area.x, paperTop, area.w, paperBottom - paperTop}), [&] {
    for (double x = std::floor(area.x / 16) * 16 - 96; x < area.right() + 96; x += 16) {
      const double h = paperBottom - paperTop;
      cv.stroke(segment(x, paperTop, x + h, paperBottom), lighten(kPlaster, .16).alpha(.55), 1.1);
      cv.stroke(segment(x + .9, paperTop + .6, x + h + .9, paperBottom + .6), darken(kPlaster, .12).alpha(.5), .8);
      cv.stroke(segment(x + h, paperTop, x, paperBottom), lighten(kPlaster, .12).alpha(.45), 1.1);
      cv.stroke(segment(x + h + .9, paperTop + .6, x + .9, paperBottom + .6), darken(kPlaster, .1).alpha(.45), .8);
    }
  });
  // The cornice: a cove, a row of dentils, an ovolo and a fillet stepping down from the ceiling.
  cv.fill(roundRect({area.x, area.y, area.w, 10}),
          Paint::vertical({area.x, area.y, area.w, 10}, {{0, darken(kPlaster, .3)}, {1, lighten(kPlaster, .2)}}));
  shade(cv, roundRect({area.x, area.y + 10, area.w, 4}), lighten(kPlaster, .25), {.bevel = 1, .outline = false});
  for (double x = std::floor(area.x / 8) * 8; x < area.right(); x += 8)
    shade(cv, roundRect({x, area.y + 14, 5, 5}), lighten(kPlaster, .16), {.bevel = .7, .outline = false});
  cv.fill(roundRect({area.x, area.y + 14, area.w, 5}), darken(kPlaster, .35).alpha(.22));
  shade(cv, roundRect({area.x, area.y + 19, area.w, 4}, 2), lighten(kPlaster, .22), {.bevel = 1.2, .outline = false});
  cv.fill(roundRect({area.x, area.y + 23, area.w, 1.5}), darken(kPlaster, .3).alpha(.6));
  shadeBelow(cv, {area.x, area.y + 24, area.w, 8}, .3);
  wood(cv, roundRect({area.x, paperTop + 4, area.w, 3}), {area.x, paperTop + 4, area.w, 3}, kWalnut, Grain::Across, .6);
  shadeBelow(cv, {area.x, paperTop + 7, area.w, 4}, .2);
  // The shop's frieze over the tiles: a band painted in the leather's red between a walnut bead above and a cream
  // fillet below, a running scroll in muted cream along it, worn a little paler where the light falls.
  const Rect frieze{area.x, kTileTop - 12, area.w, 8};
  cv.clip(roundRect(frieze), [&] {
    cv.fill(roundRect(frieze), Paint::vertical(frieze, {{0, darken(kLeather, .12)}, {.5, kLeather},
                                                        {1, darken(kLeather, .18)}}));
    const double mid = frieze.centerY() + .3;
    std::string d;
    for (double x = std::floor(area.x / 14) * 14 - 14; x < area.right() + 14; x += 14)
      d += (d.empty() ? "M" : " L") + std::to_string(x) + " " + std::to_string(mid) + " Q" + std::to_string(x + 3.5) +
           " " + std::to_string(mid - 3.4) + " " + std::to_string(x + 7) + " " + std::to_string(mid) + " Q" +
           std::to_string(x + 10.5) + " " + std::to_string(mid + 3.4) + " " + std::to_string(x + 14) + " " +
           std::to_string(mid);
    cv.stroke(svgPath(d), mix(kCream, kLeather, .45).alpha(.7), .8);
    cv.fill(roundRect(frieze), Paint::vertical(frieze, {{0, kHighlight.alpha(.1)}, {1, kPlum.alpha(.12)}}));
  });
  shade(cv, roundRect({area.x, frieze.y - 1.6, area.w, 2}, 1), kWalnut, {.bevel = .8, .outline = false});
  cv.stroke(segment(area.x, frieze.y - 1.2, area.right(), frieze.y - 1.2), kHighlight.alpha(.35), .5);
  cv.fill(roundRect({area.x, frieze.y + .4, area.w, 1}), kPlum.alpha(.25));
  cv.fill(roundRect({area.x, frieze.bottom() - 1.4, area.w, 1.2}), lighten(kCream, .05).alpha(.85));
  const double bottom = area.bottom() - 11;
  // The grout lies back between the tiles, in their shade.
  cv.fill(roundRect({area.x, kTileTop, area.w, bottom - kTileTop}), Color::hex(0x8e9a8a));
  for (double x = area.x; x < area.right(); x += 12)
    shade(cv, roundRect({x + .5, kTileTop + .5, 11, 7}, 1), darken(kBorderTile, rng.uniform(0, .08)),
          {.bevel = .7, .gloss = .5, .outline = false});
  // The mint field, then a dado of deeper green tiles under a bullnose cap: glazed tiles vary a little in tone, and
  // here and there one is a shade paler or deeper, as a shop's tiles are after years of replacing.
  const double dadoTop = kTileTop + 8 + 12 * 5;
  for (double y = kTileTop + 8; y < bottom; y += 12)
    for (double x = area.x + (static_cast<int>((y - kTileTop) / 12) % 2) * -6; x < area.right(); x += 12) {
      const bool dado = y >= dadoTop;
      double tone = rng.uniform(-.03, .06);
      if (rng.uniform() < .04) tone += rng.uniform() < .5 ? -.07 : .08;
      const Color base = dado ? mix(kBarberTheme.wall, kBorderTile, .8) : kBarberTheme.wall;
      const Color c = tone < 0 ? lighten(base, -tone) : darken(base, tone);
      shade(cv, roundRect({x + .7, y + .7, 10.6, 10.6}, 1.2), c, {.bevel = 1.2, .gloss = .6, .outline = false});
      // Each tile's cushioned edge: lit along its top and left, in shade along its foot and right, and its shadow
      // on the grout below it.
      cv.stroke(svgPath("M" + std::to_string(x + 1.2) + " " + std::to_string(y + 10.6) + " L" +
                        std::to_string(x + 1.2) + " " + std::to_string(y + 1.2) + " L" + std::to_string(x + 10.8) +
                        " " + std::to_string(y + 1.2)),
                lighten(c, .3).alpha(.7), .6);
      cv.stroke(svgPath("M" + std::to_string(x + 10.9) + " " + std::to_string(y + 1.6) + " L" +
                        std::to_string(x + 10.9) + " " + std::to_string(y + 10.9) + " L" + std::to_string(x + 1.6) +
                        " " + std::to_string(y + 10.9)),
                darken(c, .3).alpha(.7), .6);
      cv.fill(roundRect({x + 1.6, y + 1.8, 4, 1.2}, .6), kHighlight.alpha(.26));  // the glaze's sheen
      cv.fill(roundRect({x + .9, y + 11.3, 10.6, .9}), kPlum.alpha(.28));
    }
  // Years of use on the glaze, from a sequence of their own so that the tiles lie as they were: here a tile glazed a
  // touch warmer or cooler than its neighbours, a few crazed with hairlines, and the grout going grey with the mop's water
  // towards the skirting.
  Rng wear(static_cast<uint32_t>(Rng(rng).uniform() * 4e9) ^ 0x14c3u);
  for (double y = kTileTop + 8; y < bottom; y += 12)
    for (double x = area.x + (static_cast<int>((y - kTileTop) / 12) % 2) * -6; x < area.right(); x += 12) {
      const double roll = wear.uniform();
      if (roll < .16)
        cv.fill(roundRect({x + 1.2, y + 1.2, 9.6, 9.6}, 1),
                (wear.uniform() < .5 ? Color::hex(0xd8c890) : Color::hex(0x5a8aa0)).alpha(.12));
      else if (roll < .2) {
        std::string d = "M" + std::to_string(x + wear.uniform(2, 9)) + " " + std::to_string(y + 1.5);
        for (double cy = y + 4; cy < y + 11; cy += 3)
          d += " L" + std::to_string(x + wear.uniform(2, 10)) + " " + std::to_string(cy);
        cv.stroke(svgPath(d), darken(kBarberTheme.wall, .4).alpha(.45), .35);
      } else if (roll < .23) {
        wear.uniform(), wear.uniform();  // a sound tile: its draws are spent so the tiles after it keep their wear
      }
    }
  cv.fill(roundRect({area.x, bottom - 26, area.w, 26}),
          Paint::vertical({area.x, bottom - 26, area.w, 26}, {{0, Color::hex(0x6a604a, 0)}, {1, Color::hex(0x6a604a, .2)}}));
  // Broad soft streaks of sheen across the glaze, the way lamplight slides over a tiled wall.
  cv.clip(roundRect({area.x, kTileTop, area.w, bottom - kTileTop}), [&] {
    for (double x = std::floor(area.x / 150) * 150 + 40; x < area.right(); x += 150)
      haze(cv, polygon({{x, kTileTop}, {x + 26, kTileTop}, {x - 24, bottom}, {x - 50, bottom}}),
           Paint(kHighlight.alpha(.07)), 6);
  });
  // The bullnose cap over the dado: its round catches the light along the top, its foot throws a shadow.
  metal(cv, roundRect({area.x, dadoTop - 3, area.w, 4.4}, 2.2), mix(kBorderTile, kChrome, .35), 1);
  cv.stroke(segment(area.x, dadoTop - 2.2, area.right(), dadoTop - 2.2), kHighlight.alpha(.55), .7);
  shadeBelow(cv, {area.x, dadoTop + 1.4, area.w, 6}, .3);
  // The skirting: a walnut board with a moulded top that catches the light, standing proud of the tiles, and the
  // dark line where it meets the floor.
  shadeBelow(cv, {area.x, bottom - 4, area.w, 4}, .3);
  wood(cv, roundRect({area.x, bottom, area.w, 11}), {area.x, bottom, area.w, 11}, kWalnut, Grain::Across, .8);
  wood(cv, roundRect({area.x, bottom - 1, area.w, 3.4}, 1.4), {area.x, bottom - 1, area.w, 3.4}, lighten(kWalnut, .12),
       Grain::Across, .6);
  cv.stroke(segment(area.x, bottom - .4, area.right(), bottom - .4), kHighlight.alpha(.5), .6);
  cv.fill(roundRect({area.x, bottom + 2.4, area.w, 1.6}), kPlum.alpha(.3));
  cv.fill(roundRect({area.x, area.bottom() - 1.5, area.w, 1.5}), kPlum.alpha(.5));
  // The capping rail over the tiles: chrome on a walnut fillet, lit along its top, its shadow on the glaze below.
  wood(cv, roundRect({area.x, kTileTop - 4, area.w, 6}, 1.5), {area.x, kTileTop - 4, area.w, 6}, kWalnut,
       Grain::Across, .7);
  metal(cv, roundRect({area.x, kTileTop - 3.4, area.w, 4}, 2), kChrome, 1);
  cv.stroke(segment(area.x, kTileTop - 2.6, area.right(), kTileTop - 2.6), kHighlight.alpha(.8), .7);
  shadeBelow(cv, {area.x, kTileTop + 2, area.w, 10}, .35);
}

// The oak floor laid between x1 and x2: blocks half as large again as the kit's so that, laid in perspective, they
// stand broad near the viewer and close up towards the wall, and a wax glaze of the oak's own colour that quiets the
// joints, heavier and darker where the floor runs back under the wall.
void shopFloor(Canvas& cv, double x1, double x2) {
  constexpr double kBlock = 1.5, kDeep = 194;
  kShellFloor.paint(cv, x1, x2, -.01, 1.01, [&] {
    const Rect box{0, 0, x2 - x1, kDeep};
    cv.at(0, 0, 0, kBlock, [&] { quietFloor(cv, kBarberTheme, kOakFloor, box.w / kBlock, kDeep / kBlock); });
    cv.fill(roundRect(box), Paint::vertical(box, {{0, mix(kBarberTheme.floor, kPlum, .45).alpha(.66)},
                                                  {.35, kBarberTheme.floor.alpha(.55)},
                                                  {1, kBarberTheme.floor.alpha(.42)}}));
  });
}

void ceiling(Canvas& cv, double x1, double x2) {
  for (double x = x1; x < x2; x += 24) {  // a boarded ceiling running towards the viewer
    Rect b{x, 0, 23.4, 43};
    wood(cv, roundRect(b), b, mix(kWalnut, darken(kWalnut, .2), cv.rng().uniform()), Grain::Along, .6);
  }
  shadeBelow(cv, {x1, 30, x2 - x1, 14}, .5);
}

}  // namespace

void barberShell(Canvas& cv) {
  cv.fill(roundRect(kScreen), darken(kWalnut, .4));
  ceiling(cv, 0, 480);
  shopFloor(cv, -30, 510);
  barberFace(cv, {34, 43, 412, 197});
  // The plaster falls off into shade towards the ceiling and the corners, away from the lamps.
  cv.fill(roundRect({34, 43, 412, 89}),
          Paint::vertical({34, 43, 412, 89}, {{0, kPlum.alpha(.36)}, {.7, kPlum.alpha(0)}}));
  cv.mirror(240, [&] {
    cv.fill(roundRect({34, 43, 90, 197}),
            Paint::linear({34, 0}, {134, 0}, {{0, kPlum.alpha(.36)}, {1, kPlum.alpha(0)}}));
    sideWall(cv);
  });
}

void sideWall(Canvas& cv) {
  warpInto(cv, {34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}, 82.4, 197, [&] {
    cv.at(0, -43, 0, 1, [&] { barberFace(cv, {0, 43, 82.4, 197}); });
  });
  cv.fill(polygon({{34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}}),
          Paint::linear({34, 0}, {0, 0}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(.14)}}));
  softShape(cv, polygon({{34, 240}, {-2, 257}, {4, 260}, {40, 241}}), kPlum.alpha(.5), 2);
}

void barberPole(Canvas& cv, Rect r) {
  cv.fit(r, 20, 120, [&] {
    // Two wall plates with short arms carry the pole off the tiles, their shadows on the wall behind; a ball crowns it.
    castShadow(cv, 2, 4, 4, .45, [&] {
      for (double y : {3.0, 111.0}) {
        metal(cv, roundRect({-3, y, 26, 6}, 3), darken(kChrome, .1), .8);
        for (double x : {0.0, 20.0}) stud(cv, x, y + 3, 1.1, kChrome);
      }
      metal(cv, ellipse(10, -3, 4.5), kChrome, 1);
    });
    metal(cv, roundRect({2, 0, 16, 10}, 4), kChrome, 1);
    metal(cv, roundRect({2, 110, 16, 10}, 4), kChrome, 1);
    cv.clip(roundRect({4, 10, 12, 100}, 5), [&] {
      cv.fill(roundRect({4, 10, 12, 100}), kCream);
      for (double y = -10; y < 120; y += 18)
        cv.fill(polygon({{4, y}, {16, y + 12}, {16, y + 20}, {4, y + 8}}), kLeather);
      cv.fill(roundRect({4, 10, 12, 100}),
              Paint::linear({4, 0}, {16, 0}, {{0, kPlum.alpha(.3)}, {.4, kCream.alpha(.2)}, {1, kPlum.alpha(.4)}}));
    });
  });
}

void shopBell(Canvas& cv, Rect r) {
  cv.fit(r, 26, 24, [&] {
    brass(cv, roundRect({0, 2, 4, 8}, 1), .5);
    cv.stroke(svgPath("M3 6 C10 6 12 2 16 3 C20 4 18 8 15 8 C13 8 13 5 16 5"), kBrass, 1.2);
    cv.stroke(segment(16, 8, 16, 11), darken(kBrass, .3), .8);
    castShadow(cv, 1, 2, 2, .35, [&] { brass(cv, svgPath("M9 22 C9 14 11 11 16 11 C21 11 23 14 23 22Z"), .9); });
    brass(cv, roundRect({8, 21, 16, 2}, 1), .5);
    cv.fill(ellipse(16, 23.4, 1.6), darken(kBrass, .4));
    cv.fill(ellipse(13, 15, 1.2, 2.5), kHighlight.alpha(.6));
  });
}

void softened(Canvas& cv, double sigma, const Fn& f) {
  Surface s = cv.paintAside(f);
  cairo_surface_t* raw = s.get();
  const int w = cairo_image_surface_get_width(raw), h = cairo_image_surface_get_height(raw);
  const int stride = cairo_image_surface_get_stride(raw);
  unsigned char* px = cairo_image_surface_get_data(raw);
  // The surface is premultiplied, so each byte of a pixel blurs alike.
  for (int ch = 0; ch < 4; ++ch) {
    Field f{0, 0, w, h, std::vector<float>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) f.at(x, y) = px[y * stride + 4 * x + ch];
    f.blur(sigma);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        px[y * stride + 4 * x + ch] = static_cast<unsigned char>(std::clamp(f.at(x, y) + .5f, 0.f, 255.f));
  }
  cairo_surface_mark_dirty(raw);
  cv.blit(raw, 0, 0);
}

void silveredGlass(Canvas& cv, Rect g, double scale) {
  const Shape oval = ellipseIn(g);
  cv.clip(oval, [&] {
    // Silver lays a cool, slightly darker cast over what it gives back, deepening towards the foot of the glass.
    cv.fill(oval, Paint::vertical(g, {{0, Color::hex(0xd8e2e0, .16)}, {.55, Color::hex(0x9aaaa8, .14)},
                                      {1, Color::hex(0x3e4e4c, .34)}}));
    // The sconce beside it, on its upper left, shows as a warm glow in the glass, and its light lies across the
    // silver in a soft broad band.
    const Point lamp{g.x + g.w * .16, g.y + g.h * .26};
    cv.fill(oval, Paint::radial(lamp, g.w * .42, {{0, Color::hex(0xfff0c8, .7)}, {.25, Color::hex(0xffd890, .34)},
                                                  {1, Color::hex(0xffd090, 0)}}));
    haze(cv, polygon({{g.x, g.y + g.h * .62}, {g.x + g.w * .5, g.y}, {g.x + g.w * .74, g.y}, {g.x, g.y + g.h * .95}}),
         Paint(kHighlight.alpha(.16)), 6 * scale);
    // The silver worn at the rim alone: grey-brown spots and a few pale flecks where it has lifted, in a ring under
    // the frame; the middle of the glass is clean.
    Rng spots(0x14a9u);
    for (int i = 0; i < 60; ++i) {
      const double a = spots.uniform(0, 2 * M_PI), d = spots.uniform(.8, .97);
      const double x = g.centerX() + std::cos(a) * g.w / 2 * d, y = g.centerY() + std::sin(a) * g.h / 2 * d;
      const double rad = spots.uniform(.9, 3) * scale;
      const bool pale = spots.uniform() < .25;
      softShape(cv, ellipse(x, y, rad, rad * spots.uniform(.6, 1)),
                pale ? Color::hex(0xeef2ea, .6) : Color::hex(0x4a4034, spots.uniform(.5, .8)), rad * .3);
    }
    innerShadow(cv, oval, 0, 5 * scale, .35);
    // The bevel: a band round the glass's edge that turns the light, bright on the upper left towards the lamp and
    // dark on the lower right, with a fine bright line along its inner edge.
    const Rect bevel = g.inset(2.2 * scale);
    cv.stroke(ellipseIn(bevel), Paint::linear({g.x, g.y}, {g.right(), g.bottom()},
                                              {{0, kHighlight.alpha(.75)}, {.35, Color::hex(0xc8d4d2, .35)},
                                               {.65, Color::hex(0x4a5856, .35)}, {1, kPlum.alpha(.55)}}),
              3.4 * scale);
    cv.stroke(ellipseIn(g.inset(4 * scale)),
              Paint::linear({g.x, g.y}, {g.right(), g.bottom()},
                            {{0, kHighlight.alpha(.8)}, {.5, kHighlight.alpha(.1)}, {1, kHighlight.alpha(.3)}}),
              .5 * scale);
  });
}

void beyondTheWalls(Canvas& cv) {
  cv.fill(roundRect({-480, -200, 1440, 720}), darken(kWalnut, .4));
  ceiling(cv, -480, 960);
  shopFloor(cv, -480, 960);
  barberFace(cv, {-480, 43, 1440, 197});
}

namespace {

// Dressing that a close-up sees too, beside its subject.
constexpr Rect kUmbrellaOnWall2{316, 182, 28, 58};
constexpr Rect kStropOnWall3{232, 150, 14, 50};
// The chair stands forward on its mat, out from the tiles.
constexpr Rect kChairOnWall1{158, 142, 154, 132};

// The shop's dressing, each designed in its box: none repeats, and none carries a symbol, a digit or a row of alike
// things, and no comb, scissors or razor lies about but the rack's.

// The barber's chair, turned three-quarters towards the basin and its lamp: a tufted, rolled leather back with a
// padded headrest on a chrome stem, a deep seat whose top, lit front and shaded left side all show, padded arms on
// chrome posts, a ribbed footrest hung forward on two stays and the pump column on its round base. The leather
// catches the lamp on its right, the chrome is lit along its right edge, and its shadow falls left on the mat.
void barberChair(Canvas& cv, Rect r) {
  cv.fit(r, 140, 120, [&] {
    // The chair's own axes seen from a little above: `across` runs along its front edge, rising away to the right;
    // `forward` runs from its back towards the viewer and the lamp.
    const Point b1{36, 68}, b2{98, 60}, fwd{20, 16};
    auto add = [](Point p, double dx, double dy) { return Point{p.x + dx, p.y + dy}; };
    const Point f1 = add(b1, fwd.x, fwd.y), f2 = add(b2, fwd.x, fwd.y);
    // Its shadow cast left, away from the corner lamp, then the dark contact under the base.
    softShape(cv, polygon({{44, 112}, {108, 110}, {58, 124}, {-6, 123}}), kPlum.alpha(.38), 6);
    contactShadow(cv, 76, 118, 46, 5);
    contactShadow(cv, 76, 116, 34, 3);
    // The round base: its rim's thickness in shade, then its top, a dish lit towards the lamp on the right.
    metal(cv, ellipse(76, 114, 34, 6.5), darken(kChrome, .35), 1);
    metal(cv, ellipse(76, 112, 34, 6.5), kChrome, 1.6);
    cv.fill(ellipse(76, 112, 34, 6.5), Paint::linear({42, 0}, {110, 0}, {{0, kPlum.alpha(.3)}, {.55, kPlum.alpha(0)},
                                                                       {1, kHighlight.alpha(.35)}}));
    cv.fill(ellipse(74, 110.5, 13, 2.6), kPlum.alpha(.3));  // the column's shadow on the dish
    // The pump column: shaded on its left, a bright streak down its right where the lamp catches the chrome.
    const Shape column = svgPath("M67 88 L85 88 L83 108 L69 108Z");
    metal(cv, column, kChrome, 1.4);
    cv.fill(column, Paint::linear({67, 0}, {85, 0}, {{0, kPlum.alpha(.35)}, {.55, kPlum.alpha(0)},
                                                     {.8, kHighlight.alpha(.55)}, {1, kPlum.alpha(.1)}}));
    metal(cv, roundRect({63, 97, 26, 4}, 2), darken(kChrome, .15), .6);  // the pump's collar
    cv.stroke(segment(80, 97.6, 87, 97.6), kHighlight.alpha(.7), .6);
    // The back: its thickness and left edge in shade behind, then its tufted face, lit towards the lamp.
    const Point t1{32, 24}, t2{94, 16};
    auto onBack = [&](double u, double v) {  // u across the back, v up it, both 0..1
      const double bx = b1.x + (b2.x - b1.x) * u, by = b1.y + (b2.y - b1.y) * u;
      const double tx = t1.x + (t2.x - t1.x) * u, ty = t1.y + (t2.y - t1.y) * u;
      return Point{bx + (tx - bx) * v, by + (ty - by) * v};
    };
    fabric(cv, polygon({add(t1, -6, -3), add(t2, -6, -3), t2, b2, b1, add(b1, -6, -4)}), darken(kLeather, .38), 1.2);
    const Shape back = svgPath("M" + std::to_string(b1.x) + " " + std::to_string(b1.y) + " L" + std::to_string(t1.x) +
                               " " + std::to_string(t1.y + 6) + " C" + std::to_string(t1.x) + " " +
                               std::to_string(t1.y - 2) + " " + std::to_string(t1.x + 8) + " " +
                               std::to_string(t1.y - 4) + " " + std::to_string((t1.x + t2.x) / 2) + " " +
                               std::to_string((t1.y + t2.y) / 2 - 4) + " C" + std::to_string(t2.x - 8) + " " +
                               std::to_string(t2.y - 4) + " " + std::to_string(t2.x) + " " +
                               std::to_string(t2.y - 2) + " " + std::to_string(t2.x) + " " +
                               std::to_string(t2.y + 6) + " L" + std::to_string(b2.x) + " " + std::to_string(b2.y) +
                               "Z");
    // The headrest on its chrome stem over the back's roll, its pad seen a little from above.
    const Point neck = onBack(.5, 1.02);
    metal(cv, roundRect({neck.x - 2, neck.y - 12, 4, 12}, 1.5), kChrome, .5);
    cv.stroke(segment(neck.x + 1.2, neck.y - 11, neck.x + 1.2, neck.y - 1), kHighlight.alpha(.7), .5);
    cv.at(neck.x, neck.y - 14, -7.4, 1, [&] {
      fabric(cv, roundRect({-17, -4, 34, 10}, 5), darken(kLeather, .18), 1.2);  // its thickness
      fabric(cv, roundRect({-17, -7, 34, 9}, 4.5), kLeather, 1.4);
      cv.fill(roundRect({-15, -6.2, 30, 3}, 1.5), lighten(kLeather, .3).alpha(.5));  // its top in the light
      cv.fill(roundRect({-17, -7, 34, 13}, 5), Paint::linear({-17, 0}, {17, 0}, {{0, kPlum.alpha(.35)},
                                                                                 {.6, kPlum.alpha(0)},
                                                                                 {.85, kHighlight.alpha(.3)},
                                                                                 {1, kPlum.alpha(.1)}}));
    });
    fabric(cv, back, kLeather, 3);
    cv.clip(back, [&] {
      // Tufts in a diamond of buttons, pleats running between them, all in the back's own slant.
      for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 - row % 2; ++i) {
          const double u = .16 + (row % 2) * .11 + i * .22, v = .78 - row * .26;
          const Point c = onBack(u, v), l = onBack(u - .11, v), rr = onBack(u + .11, v);
          cv.stroke(svgPath("M" + std::to_string(l.x) + " " + std::to_string(l.y) + " Q" + std::to_string(c.x) + " " +
                            std::to_string(c.y + 3) + " " + std::to_string(rr.x) + " " + std::to_string(rr.y)),
                    darken(kLeather, .25).alpha(.6), .8);
          cv.fill(ellipse(c.x, c.y, 1.7), darken(kLeather, .45));
          cv.fill(ellipse(c.x + .5, c.y - .6, .7), lighten(kLeather, .35).alpha(.7));
        }
      cv.fill(polygon({add(t1, -2, -8), add(t2, 2, -8), add(t2, 2, 4), add(t1, -2, 4)}),
              lighten(kLeather, .14).alpha(.6));  // the roll
      // The leather rounds from shade on its left into the lamp's light on its right, with a soft sheen there.
      cv.fill(roundRect({28, 0, 74, 70}), Paint::linear({28, 0}, {100, 0}, {{0, darken(kLeather, .45).alpha(.55)},
                                                                            {.45, kLeather.alpha(0)},
                                                                            {1, lighten(kLeather, .2).alpha(.3)}}));
      haze(cv, polygon({onBack(.7, .95), onBack(.8, .95), onBack(.84, .1), onBack(.74, .1)}),
           Paint(kHighlight.alpha(.22)), 3);
    });
    cv.stroke(segment(t1.x + 6, t1.y - 3, t2.x - 6, t2.y - 3.6), lighten(kLeather, .4).alpha(.5), .8);
    cv.stroke(segment(t2.x - .6, t2.y + 6, b2.x - .8, b2.y - 2), lighten(kLeather, .45).alpha(.6), .9);  // its lit edge
    // The far arm, on the right beside the back: its post, then its pad's top, inner side and lit front end.
    auto arm = [&](Point ab, bool near) {
      const Point af = add(ab, fwd.x * 1.1, fwd.y * 1.1), w{8, -1};
      metal(cv, roundRect({af.x + 1, af.y + 4, 5, 22}, 2), kChrome, .7);
      cv.stroke(segment(af.x + 4.8, af.y + 6, af.x + 4.8, af.y + 24), kHighlight.alpha(.7), .6);
      if (near) softShape(cv, polygon({add(ab, 2, 8), add(af, 2, 8), add(af, 10, 12), add(ab, 10, 12)}),
                          kPlum.alpha(.35), 2.5);  // the pad's shadow on the seat below it
      const Color side = darken(kLeather, near ? .32 : .4);
      fabric(cv, polygon({ab, af, add(af, 0, 7), add(ab, 0, 7)}), side, .8);
      fabric(cv, polygon({af, add(af, w.x, w.y), add(af, w.x, w.y + 7), add(af, 0, 7)}), lighten(kLeather, .06), .8);
      fabric(cv, polygon({ab, add(ab, w.x, w.y), add(af, w.x, w.y), af}), lighten(kLeather, .18), .8);
      cv.stroke(segment(ab.x + 5, ab.y - .4, af.x + 5, af.y - .4), lighten(kLeather, .42).alpha(.6), .7);
      // The pad rolls over at its front into a round end, lit towards the lamp, a button at its heart.
      fabric(cv, ellipse(af.x + 4, af.y + 3.4, 4.8, 4.6), kLeather, .9);
      cv.stroke(svgPath("M" + std::to_string(af.x + 1) + " " + std::to_string(af.y + 2) + " C" +
                        std::to_string(af.x + 3) + " " + std::to_string(af.y - .6) + " " + std::to_string(af.x + 7.6) +
                        " " + std::to_string(af.y + .6) + " " + std::to_string(af.x + 8) + " " +
                        std::to_string(af.y + 3.6)),
                lighten(kLeather, .4).alpha(.6), .7);
      cv.fill(ellipse(af.x + 4.4, af.y + 3.6, 1.1), darken(kLeather, .45));
    };
    arm(add(b2, -3, -16), false);
    // The seat: its front face lit towards the lamp, its left side in shade, then its top, a plane receding to the
    // back, with the stitched welt round it and the leather's sheen near its front edge.
    const Point s1 = add(f1, 0, 12), s2 = add(f2, 0, 12), sb = add(b1, 0, 12);
    metal(cv, polygon({add(sb, 0, 0), add(s1, 0, 0), add(s2, 0, 0), add(s2, 0, 3.4), add(s1, 0, 3.4),
                       add(sb, 0, 3.4)}),
          darken(kChrome, .1), .6);  // the chrome frame under the cushion
    fabric(cv, polygon({b1, f1, s1, sb}), darken(kLeather, .35), 1.4);
    const Shape front = polygon({f1, f2, s2, s1});
    fabric(cv, front, kLeather, 1.6);
    cv.fill(front, Paint::linear({f1.x, 0}, {f2.x, 0}, {{0, kPlum.alpha(.2)}, {.6, kPlum.alpha(0)},
                                                         {1, kHighlight.alpha(.18)}}));
    cv.stroke(segment(f1.x + 2, f1.y + 2.4, f2.x - 2, f2.y + 2.4), lighten(kLeather, .4).alpha(.55), .8);
    const Shape seatTop = polygon({b1, b2, f2, f1});
    fabric(cv, seatTop, lighten(kLeather, .2), 1.6);
    cv.fill(seatTop, Paint::linear({b1.x, b1.y}, {f1.x, f1.y}, {{0, kPlum.alpha(.3)}, {.6, kPlum.alpha(0)},
                                                               {1, kHighlight.alpha(.16)}}));
    haze(cv, polygon({add(f1, 10, -4), add(f2, -12, -4), add(f2, -16, -1), add(f1, 8, -1)}),
         Paint(kHighlight.alpha(.28)), 2.5);
    cv.stroke(polygon({add(b1, 3, 1.5), add(b2, -3, 1.5), add(f2, -3, -1.5), add(f1, 3, -1.5)}),
              kCream.alpha(.3), .5, 1.4);  // the welt's stitching
    cv.fill(polygon({b1, b2, add(b2, 1, 3), add(b1, 1, 3)}), kPlum.alpha(.35));  // under the back
    arm(add(b1, -3, -16), true);
    // The footrest hung forward on two stays from under the seat: a ribbed plate seen from above, its lip, and its
    // shadow on the base below, so it hangs from the chair and does not hover.
    const Point p1{58, 98}, p2{118, 90}, p3{126, 97}, p4{66, 105};
    softShape(cv, ellipse(86, 111, 34, 3), kPlum.alpha(.5), 2.5);
    metal(cv, svgPath("M68 92 L70 100 L73 100 L71 92Z M108 86 L112 93 L115 93 L111 86Z"), kChrome, .5);
    metal(cv, polygon({p1, p2, p3, p4}), lighten(kChrome, .05), .8);
    for (double t = .08; t < .95; t += .09)
      cv.stroke(segment(p1.x + (p2.x - p1.x) * t, p1.y + (p2.y - p1.y) * t + .6, p4.x + (p3.x - p4.x) * t,
                        p4.y + (p3.y - p4.y) * t - .6),
                darken(kChrome, .35).alpha(.55), .6);
    metal(cv, polygon({p4, p3, add(p3, 0, 3.2), add(p4, 0, 3.2)}), darken(kChrome, .12), .6);  // its front lip
    cv.stroke(segment(p4.x + 30, p4.y + (p3.y - p4.y) * .5 + .4, p3.x - 1, p3.y + .4), kHighlight.alpha(.7), .6);
  });
}

// One striped towel hung over a chrome rail, its ends falling unevenly.
void towelRail(Canvas& cv, Rect r) {
  cv.fit(r, 80, 40, [&] {
    for (double x : {4.0, 74.0}) metal(cv, roundRect({x, 2, 3, 8}, 1), kChrome, .6);
    const Shape towel = svgPath("M14 4 L66 4 L68 36 C56 39 46 33 40 38 C32 34 22 39 12 33Z");
    castShadow(cv, 1, 3, 3, .35, [&] { fabric(cv, towel, kCream, 1.4); });
    cv.clip(towel, [&] { cv.fill(roundRect({10, 25, 60, 4}), kBorderTile); });
    metal(cv, roundRect({2, 3, 76, 3.4}, 1.7), kChrome, .8);
  });
}

// A barber's cape on a wall hook: one long drape with a soft sheen.
void capeOnHook(Canvas& cv, Rect r) {
  cv.fit(r, 40, 100, [&] {
    metal(cv, roundRect({17, 0, 6, 6}, 2), kChrome, .6);
    const Shape cape = svgPath("M20 5 C12 8 4 30 3 96 C14 99 28 99 37 96 C36 30 28 8 20 5Z");
    castShadow(cv, 1, 3, 3, .35, [&] { fabric(cv, cape, Color::hex(0x3f7f9a), 1.6); });
    cv.clip(cape, [&] {
      // Folds falling from the hook: deep troughs in shade beside lit ridges, wider towards the hem, and the drape
      // rounding into shade on the side away from the lamp.
      const Color trough = Color::hex(0x244c60), ridge = Color::hex(0x78b4cc);
      for (const auto& [x0, x1, w] : {std::tuple{15.0, 8.0, 2.4}, {20.0, 19.0, 2.8}, {25.0, 31.0, 2.4}}) {
        cv.stroke(
            svgPath("M20 8 C" + std::to_string(x0) + " 30 " + std::to_string(x1) + " 60 " + std::to_string(x1) + " 98"),
            trough.alpha(.65), w);
        cv.stroke(svgPath("M21.5 8 C" + std::to_string(x0 + 2) + " 30 " + std::to_string(x1 + 2.6) + " 60 " +
                          std::to_string(x1 + 2.6) + " 98"),
                  ridge.alpha(.45), 1.2);
      }
      cv.fill(roundRect({0, 0, 40, 100}),
              Paint::linear({0, 0}, {40, 0}, {{0, trough.alpha(.35)}, {.45, trough.alpha(0)}, {1, trough.alpha(.3)}}));
      cv.stroke(svgPath("M3 95 C8 98 12 94 17 97 C22 99 28 95 37 96"), trough.alpha(.8), 2);  // the hem's fall
    });
    // The neckband gathered on the hook, its press stud catching the light.
    fabric(cv, roundRect({14, 4, 12, 6}, 3), Color::hex(0x2f6a82), 1);
    stud(cv, 20, 7, 1.2, kChrome);
  });
}

// A cream china basin on its fluted pedestal, which flares to a foot standing on the boards.
void washBasin(Canvas& cv, Rect r) {
  cv.fit(r, 100, 180, [&] {
    contactShadow(cv, 50, 178, 30, 4);
    softShape(cv, polygon({{60, 176}, {84, 170}, {96, 174}, {66, 180}}), kPlum.alpha(.3),
              4);  // cast away from the lamp
    const Shape pedestal = svgPath("M40 44 L60 44 L58 150 C58 160 70 166 72 176 L28 176 C30 166 42 160 42 150Z");
    shade(cv, pedestal, kCream, {.bevel = 2});
    cv.clip(pedestal, [&] {
      for (double x : {46.0, 50.0, 54.0}) cv.stroke(segment(x, 50, x, 148), darken(kCream, .18).alpha(.6), .8);
      cv.fill(roundRect({52, 44, 8, 132}), kPlum.alpha(.16));
    });
    cv.fill(roundRect({30, 172, 40, 4}, 2), darken(kCream, .25).alpha(.6));
    shade(cv, svgPath("M4 26 L96 26 C96 44 78 52 50 52 C22 52 4 44 4 26Z"), kCream, {.bevel = 2.4, .gloss = .3});
    cv.stroke(segment(8, 27.2, 92, 27.2), kHighlight.alpha(.5), 1);
    // The bowl's inside seen from above, darker towards the back, with its plug hole.
    cv.fill(ellipse(50, 29, 40, 4.2), darken(kCream, .22));
    cv.fill(ellipse(50, 30.2, 3.4, 1.2), darken(kChrome, .45));
    // The mixer on the basin's back ledge: a column with a swan-neck spout curving out over the bowl and a
    // cross-head tap each side on its own shank, so it reads as a basin with running water.
    for (double x : {30.0, 70.0}) {
      contactShadow(cv, x, 25.5, 5, 1);
      metal(cv, roundRect({x - 2.5, 14, 5, 12}, 1.5), kChrome, .8);
      metal(cv, roundRect({x - 7, 11, 14, 3.4}, 1.7), kChrome, .8);
      metal(cv, ellipse(x, 10.6, 3, 2.4), lighten(kChrome, .1), .6);
      cv.fill(ellipse(x, 10.4, 1.3, 1), (x < 50 ? Color::hex(0xb03a30) : Color::hex(0x3f7f9a)));
    }
    contactShadow(cv, 50, 25.5, 7, 1.2);
    metal(cv, roundRect({46, 6, 8, 20}, 2.5), kChrome, 1);
    metal(cv, svgPath("M47 8 C47 -2 62 -3 64 6 L64 14 L60 14 L60 7 C59 2 51 2 51 8Z"), kChrome, .8);
    metal(cv, roundRect({58.6, 13, 6.8, 3}, 1.2), darken(kChrome, .1), .5);
    cv.stroke(segment(62, 16.5, 62, 28), Color::hex(0xd8ecf0, .35), 1.1);  // a last drip
  });
}

// The waiting bench: a walnut frame with scrolled arms and turned legs, a buttoned seat cushion and a back cushion
// sewn in three panels.
void bench(Canvas& cv, Rect r) {
  cv.fit(r, 140, 60, [&] {
    contactShadow(cv, 70, 58, 68, 4);
    softShape(cv, polygon({{10, 57}, {136, 57}, {150, 62}, {22, 62}}), kPlum.alpha(.22), 4);  // away from the lamp
    for (double x : {12.0, 122.0}) {
      wood(cv, roundRect({x, 34, 6, 24}, 2), {x, 34, 6, 24}, darken(kWalnut, .15), Grain::Along, .8);
      wood(cv, ellipse(x + 3, 44, 4.2, 2.2), {x - 2, 42, 10, 4}, kWalnut, Grain::Across, .5);
    }
    wood(cv, roundRect({4, 30, 132, 6}, 2), {4, 30, 132, 6}, kWalnut, Grain::Across, .8);
    const Shape backCushion = roundRect({10, 0, 120, 15}, 5);
    fabric(cv, backCushion, kLeather, 2);
    cv.clip(backCushion, [&] {
      for (double x : {50.0, 90.0}) {
        cv.stroke(segment(x, 1, x, 15), darken(kLeather, .35).alpha(.7), .9);
        cv.stroke(segment(x + 1, 1, x + 1, 15), lighten(kLeather, .2).alpha(.4), .6);
      }
      for (double x : {30.0, 70.0, 110.0}) cv.fill(ellipse(x, 7, 1.4), darken(kLeather, .45));
    });
    // The seat seen from a little above: its top receding to the back cushion, a seam between its two cushions,
    // then its rolled front edge with a highlight along it.
    const Shape seatTop = polygon({{12, 12}, {128, 12}, {135, 22}, {5, 22}});
    fabric(cv, seatTop, lighten(kLeather, .16), 1.2);
    cv.fill(polygon({{12, 12}, {128, 12}, {129, 15}, {11, 15}}), kPlum.alpha(.3));  // under the back cushion
    cv.stroke(segment(70, 12.5, 70, 21.5), darken(kLeather, .3).alpha(.6), .7);
    fabric(cv, roundRect({6, 20, 128, 11}, 5), lighten(kLeather, .04), 2);
    cv.fill(roundRect({12, 21, 116, 1.6}, .8), lighten(kLeather, .35).alpha(.6));
    cv.stroke(segment(8, 27, 132, 27), darken(kLeather, .3).alpha(.5), .7);  // the piping
    // The scrolled arms, walnut, curling over at their tops.
    for (int side = 0; side < 2; ++side) {
      const Shape arm = side == 0 ? svgPath("M0 36 L2 12 C2 6 10 4 12 10 C12 14 8 14 8 12 L8 36Z")
                                  : svgPath("M140 36 L138 12 C138 6 130 4 128 10 C128 14 132 14 132 12 L132 36Z");
      wood(cv, arm, {side == 0 ? 0.0 : 128.0, 4, 12, 32}, kWalnut, Grain::Along, 1);
    }
  });
}

// A walnut coat stand on a turned foot of three splayed legs: a crown of chrome hooks, a second ring of hooks lower
// down, the bowler hung on one of the crown's hooks, and the stand's shadow thrown to the right on the tiles.
void coatStand(Canvas& cv, Rect r) {
  cv.fit(r, 44, 146, [&] {
    // Its shadow: a long soft lean up the tiles and a pool round the feet.
    softShape(cv, polygon({{26, 142}, {30, 142}, {42, 40}, {38, 38}}), kPlum.alpha(.22), 4);
    contactShadow(cv, 22, 144, 20, 3.2);
    // The three legs, the near one straight at us, the others splayed to the sides, each on a chrome shoe.
    for (const auto& [fx, fy] : {std::pair{6.0, 140.0}, std::pair{38.0, 140.0}, std::pair{22.0, 144.0}}) {
      const Shape leg = svgPath("M20.5 118 C" + std::to_string((20.5 + fx) / 2) + " 126 " + std::to_string(fx - 1.5) +
                                " " + std::to_string(fy - 8) + " " + std::to_string(fx - 1.6) + " " +
                                std::to_string(fy) + " L" + std::to_string(fx + 1.6) + " " + std::to_string(fy) +
                                " C" + std::to_string(fx + 1.5) + " " + std::to_string(fy - 8) + " " +
                                std::to_string((23.5 + fx) / 2) + " 126 23.5 118Z");
      wood(cv, leg, {std::min(fx, 20.0) - 2, 118, std::abs(fx - 22) + 6, fy - 118}, kWalnut, Grain::Along, .7);
      metal(cv, roundRect({fx - 2.2, fy - 2.4, 4.4, 2.6}, 1), kChrome, .6);
    }
    // The turned column: a pole with a collar, a bulb and a foot ring, each lit along its left.
    wood(cv, roundRect({20, 14, 4, 106}, 2), {20, 14, 4, 106}, kWalnut, Grain::Along, .8);
    cv.stroke(segment(20.8, 16, 20.8, 118), kHighlight.alpha(.35), .6);
    for (const Rect& turn : {Rect{17.5, 108, 9, 5}, Rect{18.5, 113, 7, 8}, Rect{18, 58, 8, 4}, Rect{18.5, 18, 7, 4}})
      wood(cv, roundRect(turn, 2.2), turn, lighten(kWalnut, .08), Grain::Across, .6);
    // Two rings of chrome hooks: four curled ones in the crown, two smaller ones at the collar.
    for (double s : {-1.0, 1.0}) {
      for (const auto& [y, reach, curl] : {std::tuple{20.0, 12.0, 6.0}, std::tuple{24.0, 7.0, 4.0},
                                           std::tuple{60.0, 8.0, 4.0}}) {
        const double x0 = s < 0 ? 20 : 24, x1 = 22 + s * (2 + reach);
        const std::string d = "M" + std::to_string(x0) + " " + std::to_string(y) + " C" + std::to_string(x1) + " " +
                              std::to_string(y) + " " + std::to_string(x1) + " " + std::to_string(y - curl) + " " +
                              std::to_string(x1 - s * 2) + " " + std::to_string(y - curl);
        cv.stroke(svgPath(d), darken(kChrome, .45), 2.2);
        cv.stroke(svgPath(d), kChrome, 1.3);
        stud(cv, x1 - s * 2, y - curl, 1, kChrome);
      }
    }
    shade(cv, ellipse(22, 13, 3, 2.4), lighten(kWalnut, .1), {.bevel = .6});
    // The bowler on the crown's left hook, tipped a little, its shadow on the pole.
    softShape(cv, ellipse(14, 19, 7, 2.4), kPlum.alpha(.3), 1.5);
    cv.at(9, 12, -10, 1, [&] {
      shade(cv, ellipse(0, 4, 10.5, 2.6), Color::hex(0x2e2a30), {.bevel = .8});
      shade(cv, svgPath("M-6.5 4 C-6.5 -6 6.5 -6 6.5 4Z"), Color::hex(0x2e2a30), {.bevel = 1, .gloss = .4});
      cv.fill(roundRect({-6.2, 1, 12.4, 2}), kLeather);
      cv.stroke(svgPath("M-4.5 -1 C-4 -3.6 -1 -4.6 1 -4.6"), kHighlight.alpha(.35), .7);
    });
  });
}

// An opal globe hung on its cord from the ceiling over wall 0's panel: the wall's lamp.
// Amber glass lit from inside: warm white at `heart`, amber at its rim; `core` shines and a halo hangs round it.
void litGlass(Canvas& cv, const Shape& glass, Point heart, double r, const Shape& core) {
  cv.fill(glass,
          Paint::radial(heart, r, {{0, Color::hex(0xfae4b8)}, {.35, Color::hex(0xeeb468)}, {.75, Color::hex(0xd08840)},
                                   {1, Color::hex(0xa85e2c)}}));
  cv.stroke(glass, Color::hex(0xac7034).alpha(.7), .7);
  glow(cv, core);
  haze(cv, ellipse(heart.x, heart.y, r * 1.5),
       Paint::radial(heart, r * 1.5, {{0, Color::hex(0xffdc98, .28)}, {1, Color::hex(0xffdc98, 0)}}), 5);
}

// An opal globe hung on its cord from the ceiling over wall 0's panel: the wall's lamp.
void pendantGlobe(Canvas& cv, Rect r) {
  // The cord drops from a chrome rose screwed to the ceiling's edge; the globe hangs from a fluted gallery, and
  // its glass reads round: a smaller hot heart, a sheen on its upper left and the lower glass turning into shade.
  metal(cv, ellipse(r.centerX(), 44.5, 5.5, 2.2), kChrome, .6);
  cv.stroke(segment(r.centerX(), 45, r.centerX(), r.y + 2), Color::hex(0x3a2a24), 1);
  cv.fit(r, 40, 46, [&] {
    metal(cv, svgPath("M14 0 L26 0 L28 8 L12 8Z"), kChrome, .8);
    for (double x : {16.0, 20.0, 24.0}) cv.stroke(segment(x, 1.5, x + (x - 20) * .15, 7), kPlum.alpha(.3), .6);
    litGlass(cv, ellipse(20, 26, 17, 18), {17, 22}, 20, ellipse(18, 23, 6, 6.5));
    // The opal glass rounds away from its hot heart: amber deepening to its rim and well into shade underneath,
    // a rim line in burnt amber, and a cream sheen on its upper left.
    cv.fill(ellipse(20, 26, 17, 18), Paint::radial({17, 21}, 21, {{0, kPlum.alpha(0)}, {.55, kPlum.alpha(0)},
                                                                 {1, Color::hex(0x8a4a28, .45)}}));
    cv.fill(ellipse(20, 26, 17, 18), Paint::vertical({0, 8, 1, 36}, {{0, kPlum.alpha(0)}, {.55, kPlum.alpha(0)},
                                                                     {1, kPlum.alpha(.4)}}));
    cv.stroke(ellipse(20, 26, 17, 18), Color::hex(0x8a4a28, .7), .8);
    cv.stroke(svgPath("M8 20 C9 14 13 11 18 10"), kCream.alpha(.8), 1.6);
    cv.fill(ellipse(13, 17, 2.2, 1.4), kHighlight.alpha(.7));
    metal(cv, roundRect({11, 7, 18, 3}, 1.5), darken(kChrome, .1), .6);
  });
}

// A chrome bracket with a tulip of amber glass beside wall 3's mirror: the wall's lamp. A fluted back plate screwed
// to the plaster, a swan-neck arm of round rod standing out from it with its shadow on the wall, a cup and collar
// holding the glass, and the tulip lit from inside, its open mouth brightest, throwing a fan of light up the plaster.
void tulipSconce(Canvas& cv, Rect r) {
  cv.fit(r, 26, 40, [&] {
    // The light the open mouth throws up the wall, and the glow the glass lays on the plaster round it.
    haze(cv, polygon({{7, 1}, {19, 1}, {30, -26}, {-4, -26}}),
         Paint::vertical({-4, -26, 34, 27}, {{0, Color::hex(0xffe0a8, 0)}, {1, Color::hex(0xffe0a8, .22)}}), 4);
    haze(cv, ellipse(13, 8, 15, 13), Paint::radial({13, 8}, 15, {{0, Color::hex(0xffd898, .22)},
                                                                 {1, Color::hex(0xffd898, 0)}}), 4);
    castShadow(cv, 2.5, 3.5, 2.5, .5, [&] {
      // The back plate: a chrome oval with a fluted face and two screws.
      metal(cv, ellipse(5.5, 30, 4.6, 8.5), darken(kChrome, .08), 1);
      cv.clip(ellipse(5.5, 30, 3.4, 7.2), [&] {
        for (double x = 2.6; x < 9; x += 1.6) cv.stroke(segment(x, 22, x, 38), darken(kChrome, .3).alpha(.5), .45);
      });
      for (double y : {24.0, 36.0}) stud(cv, 5.5, y, .9, kChrome);
      // The arm: a round rod out of the plate's boss, curving up to the cup under the glass; lit along its top.
      metal(cv, ellipse(6.5, 30, 2.6, 2.4), kChrome, .8);
      tube(cv, svgPath("M7 30 C13 31 17 28 16 22 C15 18 13 17 13 14"), darken(kChrome, .05), 2.6);
      cv.stroke(svgPath("M7.4 29 C12.6 29.8 16 27 15 22.4"), kHighlight.alpha(.7), .5);
    });
    metal(cv, roundRect({10, 11.5, 6, 3}, 1), kChrome, .6);  // the collar that holds the glass
    const Shape tulip = svgPath("M4 12 C2 6 6 1 8 0 L18 0 C20 1 24 6 22 12Z");
    litGlass(cv, tulip, {13, 5}, 12, ellipse(13, 4, 6, 4.5));
    // Fluted glass: ribs running down the tulip, its rim deeper amber, a sheen on its left.
    cv.clip(tulip, [&] {
      for (double x = 6; x < 22; x += 3.2) cv.stroke(segment(x, 0, 13 + (x - 13) * .7, 12), Color::hex(0x9a5a2c, .35), .6);
      cv.fill(roundRect({0, 0, 26, 12}), Paint::linear({2, 0}, {24, 0}, {{0, kPlum.alpha(.05)}, {.45, kPlum.alpha(0)},
                                                                          {1, Color::hex(0x8a4a28, .4)}}));
    });
    // The open mouth seen from just below its rim: the lit inside of the far wall of glass, near white at the bulb.
    cv.fill(ellipse(13, .6, 5, 1.5), Color::hex(0xfff2d0));
    glow(cv, ellipse(13, .6, 5, 1.5));
    cv.stroke(svgPath("M4 12 C2 6 6 1 8 0"), kCream.alpha(.7), .9);
    cv.stroke(segment(4, 12, 22, 12), Color::hex(0x8a4a28, .8), .8);
  });
}

// An oval silhouette portrait of a gentleman with a fine moustache, the shop's pride.
void silhouettePortrait(Canvas& cv, Rect r) {
  // A cut-paper profile of the shop's founder in an oval walnut frame with a gilt slip, hung from a nail on a cord:
  // black paper on a cream card gone warm with age, his hair swept back, a high collar and the bust cut in a curve.
  cv.fit(r, 50, 62, [&] {
    castShadow(cv, 1.5, 3, 3, .4, [&] {
      wood(cv, ellipse(25, 31, 25, 31), {0, 0, 50, 62}, kWalnut, Grain::Along, 1.4);
    });
    cv.stroke(ellipse(25, 31, 23.4, 29.4), lighten(kWalnut, .25).alpha(.6), .7);
    metal(cv, ellipse(25, 31, 21, 27), kBrass, .8);
    const Shape card = ellipse(25, 31, 18.5, 24.5);
    shade(cv, card, Color::hex(0xf2e2c0), {.bevel = -1});
    cv.clip(card, [&] {
      cv.fill(card, Paint::radial({22, 26}, 24, {{0, Color::hex(0xf8ecd0, .5)}, {1, Color::hex(0xc8a878, .45)}}));
      const Shape head = svgPath(
          "M20 10 C27 8 33 12 34 18 C34.6 19.6 33.4 20.8 33.8 21.8 C35.6 23.6 37.6 26 38.8 27.4 L35 28.6 C35.8 29.6 35.4 30.4 34.4 30.8 "
          "C35.4 31.6 35 32.6 34 33 C34.4 34.8 33.4 36.2 31 36.6 C29.6 36.6 28.6 37 28.4 39 C29 41.5 31.5 43 36 44.5 "
          "C39 45.6 41 48.5 41.5 52 C33 55.5 17 55.5 9 52 C10 47 13 44.5 17.5 43 C18.6 40.5 18 38 17 36 "
          "C13 34 11.5 29 12 23 C12.5 15 15.5 11 20 10Z");
      softShape(cv, head, kPlum.alpha(.25), 1.2);  // the paper stands a hair off the card
      cv.fill(head, Color::hex(0x2a1e2c));
      // The swept hair and the collar's edge, cut as fine slits that show the card through.
      for (const char* d : {"M16 16 C19 14 24 13 28 14", "M14.5 21 C18 18.5 23 17.5 27 18", "M28.6 40.6 C31 42.6 33 43.4 35 44"})
        cv.stroke(svgPath(d), Color::hex(0x5a4a58, .7), .45);
    });
    cv.stroke(card, darken(kBrass, .35).alpha(.6), .6);
  });
}

// A glass shelf on chrome brackets with a tall amber bottle of tonic, a round tin and a shaving brush.
void tonicShelf(Canvas& cv, Rect r) {
  cv.fit(r, 70, 52, [&] {
    castShadow(cv, 1.5, 3, 3, .35, [&] {
      glass(cv, roundRect({2, 36, 66, 4}, 1.5), Color::hex(0xbfe0d8));
      for (double x : {10.0, 56.0})
        metal(cv,
              svgPath("M" + std::to_string(x) + " 40 L" + std::to_string(x + 4) + " 40 L" + std::to_string(x + 4) +
                      " 50 Z"),
              kChrome, .5);
      // The bottle: amber glass, a chrome pourer.
      const Shape bottle = svgPath("M16 36 L16 16 C16 12 20 11 20 8 L20 4 L24 4 L24 8 C24 11 28 12 28 16 L28 36Z");
      glass(cv, bottle, Color::hex(0xc8782c), [&] { cv.fill(bottle, Color::hex(0xb86a24, .85)); });
      metal(cv, roundRect({19.5, 0, 5, 5}, 1), kChrome, .5);
      cv.fill(roundRect({17, 20, 10, 9}, 1), kCream.alpha(.9));
      // A round tin of pomade and a shaving brush in its stand.
      metal(cv, roundRect({34, 28, 14, 8}, 2), Color::hex(0x3f7f9a), .6);
      metal(cv, ellipse(41, 28, 7, 2), lighten(Color::hex(0x3f7f9a), .2), .4);
      metal(cv, roundRect({54, 26, 8, 10}, 2), kChrome, .6);
      shade(cv, svgPath("M52 26 C50 18 53 12 58 12 C63 12 66 18 64 26Z"), Color::hex(0xd8c8a8), {.bevel = .8});
    });
  });
}

// A fern in a brass pot on the floor.
void fernPot(Canvas& cv, Rect r) {
  cv.fit(r, 40, 50, [&] {
    contactShadow(cv, 20, 49, 14, 2.5);
    Rng& rng = cv.rng();
    for (int i = 0; i < 9; ++i) {
      const double a = -80 + i * 20 + rng.uniform(-6, 6);
      cv.at(20, 28, a, 1, [&] { shade(cv, leaf(rng.uniform(18, 24), 5), Color::hex(0x4f8a42), {.bevel = .6}); });
    }
    // Old brass, dulled and darkened where hands have not polished it, so the lamp does not turn it lemon; the pot
    // turns into shade on its right and rounds under the rim.
    const Color oldBrass = Color::hex(0xa47c3c);
    const Shape pot = svgPath("M8 28 L32 28 L29 49 L11 49Z");
    metal(cv, pot, oldBrass, 1);
    cv.fill(pot, Paint::linear({8, 0}, {32, 0}, {{0, kHighlight.alpha(.1)}, {.45, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
    cv.fill(roundRect({9, 30, 22, 3}), kPlum.alpha(.22));
    for (double y : {36.0, 43.0}) cv.stroke(segment(9.5 + (y - 28) * .14, y, 30.5 - (y - 28) * .14, y), kPlum.alpha(.25), .6);
    metal(cv, roundRect({6, 26, 28, 4}, 1.5), lighten(oldBrass, .08), .6);
  });
}

// A round walnut side table with a glass ashtray on it, for the waiting customer.
void sideTable(Canvas& cv, Rect r) {
  cv.fit(r, 50, 52, [&] {
    contactShadow(cv, 25, 51, 16, 2.5);
    wood(cv, roundRect({23, 12, 4, 38}, 1.5), {23, 12, 4, 38}, kWalnut, Grain::Along, .6);
    wood(cv, roundRect({12, 46, 26, 4}, 1.5), {12, 46, 26, 4}, kWalnut, Grain::Across, .6);
    wood(cv, ellipse(25, 12, 24, 5), {1, 7, 48, 10}, lighten(kWalnut, .1), Grain::Across, 1);
    // A squat glass ashtray on it, lit on its rim.
    contactShadow(cv, 26, 12, 8, 1.2);
    glass(cv, svgPath("M18 6 L34 6 L32 12 L20 12Z"), Color::hex(0xb8d0c8));
    cv.stroke(segment(18.5, 6.2, 33.5, 6.2), kHighlight.alpha(.7), .6);
  });
}

// The oval shaving mirror on wall 3, hung whole inside the screen above the right arrow: a walnut ring on a chrome
// bracket, the shop's tiles and plaster soft in the glass under a bloom of steam, and a highlight across it.
void barberMirror(Canvas& cv, Rect spot) {
  // It stands out from the wall on a chrome swing arm, turned towards the panel on the next wall, which it catches:
  // seen edge-on, its oval narrows and the walnut rim's thickness shows on its far side.
  const Rect face{spot.x + 3, spot.y + 5, 38, 66};
  castShadow(cv, 2, 3, 3, .45, [&] {
    metal(cv, roundRect({face.right() + 3, spot.y + 26, 5, 24}, 2), kChrome, .8);
    metal(cv, svgPath("M" + std::to_string(face.right() - 4) + " " + std::to_string(spot.y + 36) + " L" +
                      std::to_string(face.right() + 5) + " " + std::to_string(spot.y + 33) + " L" +
                      std::to_string(face.right() + 5) + " " + std::to_string(spot.y + 41) + " L" +
                      std::to_string(face.right() - 4) + " " + std::to_string(spot.y + 41) + "Z"),
          kChrome, .6);
    wood(cv, ellipseIn({face.x - 2.5, face.y + 6, face.w - 2, face.h - 10}), face, darken(kWalnut, .35),
         Grain::Across, .8);
  });
  cv.fit(face, 72, 64, [&] {
    const Rect g{6, 12, 60, 45};  // an oval, as its close-up sees it
    metal(cv, roundRect({33, 0, 6, 8}, 2), kChrome, .6);
    castShadow(cv, 2, 4, 4, .45, [&] { wood(cv, ellipseIn(g.inset(-6)), g.inset(-6), kWalnut, Grain::Across, 1.6); });
    metal(cv, ellipseIn(g.inset(-2)), kChrome, 1);
    glass(cv, ellipseIn(g), Color::hex(0xcfe4de), [&] {
      cv.clip(ellipseIn(g), [&] {
        // The silvered glass gives back the shop behind the viewer, left for right, where its close-up shows it:
        // wall 1's plaster and banded frieze, its tiles and boards, the red chair in the middle, the basin and
        // shelf beside it and the corner lamp's glow at the left. Seen across the room they are soft masses of colour,
        // not the fittings themselves, which at this size would break up into specks.
        cv.fill(roundRect(g), Paint::vertical(g, {{0, lighten(kPlaster, .08)}, {.5, kPlaster}, {1, darken(kPlaster, .1)}}));
        softShape(cv, roundRect({g.x, 34.4, g.w, 2.4}), kLeather, .6);
        softShape(cv, roundRect({g.x, 37, g.w, 16}), darken(kBarberTheme.wall, .08), 1);
        softShape(cv, roundRect({g.x, 47, g.w, 6}), kBorderTile, 1);
        softShape(cv, roundRect({g.x, 53.4, g.w, 6}), Color::hex(0xa87a50), 1);
        softShape(cv, roundRect({22, 32.4, 28, 1.6}), lighten(kChrome, .2).alpha(.8), .6);  // the shelf
        softShape(cv, ellipse(20, 40.5, 5, 2.2), Color::hex(0xf4efe4), .8);                  // the basin
        softShape(cv, roundRect({19, 41, 2.4, 12}), Color::hex(0xe8e0d0), .6);
        softShape(cv, roundRect({35.6, 46, 2, 7.4}), kChrome.alpha(.9), .6);                 // the chair
        softShape(cv, ellipse(36.6, 53, 5, 1.2), darken(kChrome, .2), .6);
        softShape(cv, roundRect({31, 35.5, 11.2, 9.5}, 3), darken(kLeather, .1), .9);
        softShape(cv, roundRect({29, 43.6, 15, 4.2}, 1.8), kLeather, .8);
        cv.fill(roundRect(g), Color::hex(0x46524f, .42));  // the silver's depth under the sconce's glare
        silveredGlass(cv, g, .7);
        // A thin steam over the middle of the glass, with a drawing wiped in it that the close-up shows near.
        haze(cv, ellipse(36, 34, 22, 17), Paint(Color::hex(0xd6e0d8, .3)), 5);
        cv.stroke(roundRect({26, 26, 20, 14}, 2), Color::hex(0x6a7a70, .55), .9);
      });
    });
    // The six buttons painted on the glass, gilt where the close-up shows them lit, over the steam as it shows them.
    cv.later([&cv] {
      for (int i = 0; i < 6; ++i) {
        const double x = 26 + 20 * (1 + 2 * (2 - i % 3)) / 6.0, y = i < 3 ? 30.2 : 36.1;
        const bool lit = kPanelLock.code[i] == 1;
        cv.fill(ellipse(x, y, 2.1), kChrome);
        cv.fill(ellipse(x, y, 1.5), lit ? Color::hex(0xffd878) : Color::hex(0x3a2c30));
      }
    });
    cv.clip(ellipseIn(g), [&] {
      haze(cv, polygon({{16, 44}, {44, 8}, {52, 12}, {24, 50}}), Paint(kHighlight.alpha(.26)), 2);
      haze(cv, polygon({{30, 52}, {54, 24}, {56, 26}, {32, 54}}), Paint(kHighlight.alpha(.3)), 1);
    });
  });
}

// A frame hung by two cords from a nail on the picture rail, its walnut moulding casting a shadow on the paper;
// `inside` paints the picture in the frame's own box, `w` x `h`.
template <typename Fn>
void railFrame(Canvas& cv, Rect r, const Fn& inside) {
  const double railY = 73.5;
  for (double x : {r.x + r.w * .2, r.right() - r.w * .2})
    cv.stroke(segment(r.centerX(), railY, x, r.y + 1), Color::hex(0x4a3428).alpha(.8), .7);
  metal(cv, ellipse(r.centerX(), railY, 1.6), kBrass, .4);
  castShadow(cv, 1.5, 3, 3, .4, [&] { wood(cv, roundRect(r, 1.5), r, kWalnut, Grain::Across, 1.2); });
  shade(cv, roundRect(r.inset(3), 1), darken(kWalnut, .3), {.bevel = -.8, .outline = false});
  cv.clip(roundRect(r.inset(4)), [&] { inside(r.inset(4)); });
  cv.stroke(segment(r.x + 1, r.y + .8, r.right() - 1, r.y + .8), kHighlight.alpha(.4), .6);
}

// The barber's framed certificate: cream paper with a flourished heading, ruled lines of faint script and a red
// seal with ribbon tails; nothing on it can be counted or read.
void certificate(Canvas& cv, Rect r) {
  railFrame(cv, r, [&](Rect p) {
    paper(cv, roundRect(p), Color::hex(0xf0e4c8));
    cv.stroke(roundRect(p.inset(2.5)), Color::hex(0xb08a4a).alpha(.6), .6);
    cv.stroke(
        svgPath("M" + std::to_string(p.x + p.w * .22) + " " + std::to_string(p.y + 8) + " C" +
                std::to_string(p.x + p.w * .4) + " " + std::to_string(p.y + 3) + " " + std::to_string(p.x + p.w * .6) +
                " " + std::to_string(p.y + 11) + " " + std::to_string(p.x + p.w * .78) + " " + std::to_string(p.y + 6)),
        Color::hex(0x6a4a3a).alpha(.7), 1.1);
    for (double y = p.y + 15; y < p.bottom() - 8; y += 4.5)
      cv.stroke(segment(p.x + 7, y, p.right() - 7 - (y - p.y) * .3, y), Color::hex(0x8a7a6a).alpha(.35), .6);
    const Point seal{p.right() - 11, p.bottom() - 8};
    cv.fill(polygon({{seal.x - 3, seal.y}, {seal.x - 6, seal.y + 9}, {seal.x - 1, seal.y + 5}}), kLeather);
    cv.fill(polygon({{seal.x + 3, seal.y}, {seal.x + 6, seal.y + 9}, {seal.x + 1, seal.y + 5}}), kLeather);
    shade(cv, ellipse(seal.x, seal.y, 5), Color::hex(0xb03a30), {.bevel = .8, .gloss = .4});
  });
}

// A coloured print of a seaside promenade under a striped awning: the shop's street on a summer's day.
void promenadePrint(Canvas& cv, Rect r) {
  railFrame(cv, r, [&](Rect p) {
    cv.fill(roundRect(p),
            Paint::vertical(p, {{0, Color::hex(0xbcd4d0)}, {.55, Color::hex(0xe8dcc0)}, {1, Color::hex(0xc8a878)}}));
    cv.fill(roundRect({p.x, p.y + p.h * .5, p.w, p.h * .12}), Color::hex(0x7aa8b0).alpha(.8));  // the sea
    cv.fill(svgPath("M" + std::to_string(p.x) + " " + std::to_string(p.y + p.h * .5) + " Q" +
                    std::to_string(p.x + p.w * .3) + " " + std::to_string(p.y + p.h * .28) + " " +
                    std::to_string(p.x + p.w * .55) + " " + std::to_string(p.y + p.h * .5) + "Z"),
            Color::hex(0x8aa88a).alpha(.8));  // a headland
    const Rect awning{p.x + p.w * .55, p.y + p.h * .3, p.w * .45, p.h * .16};
    cv.clip(roundRect(awning), [&] {
      cv.fill(roundRect(awning), kCream);
      for (double x = awning.x; x < awning.right(); x += 5)
        cv.fill(roundRect({x, awning.y, 2.5, awning.h}), kLeather.alpha(.8));
    });
    cv.fill(roundRect({awning.x + 2, awning.bottom(), awning.w - 4, p.bottom() - awning.bottom() - 6}),
            Color::hex(0xd8c0a0));
    cv.fill(ellipse(p.x + p.w * .25, p.y + p.h * .2, 3.5), Color::hex(0xfff0c8).alpha(.9));  // the sun
  });
}

// A walnut hat shelf on two turned brass brackets (a round wall rose, a curled arm under the shelf and a ball drop)
// with a straw boater and a pair of gloves laid on it.
void hatShelf(Canvas& cv, Rect r) {
  cv.fit(r, 80, 36, [&] {
    castShadow(cv, 1.5, 3, 3, .4, [&] {
      for (double x : {12.0, 66.0}) {
        brass(cv, ellipse(x, 31, 2.6), .6);  // the rose screwed to the tiles
        cv.stroke(
            svgPath("M" + std::to_string(x) + " 31 C" + std::to_string(x) + " 27 " + std::to_string(x - 2) + " 25 " +
                    std::to_string(x - 4) + " 25 M" + std::to_string(x) + " 31 C" + std::to_string(x + 4) + " 29 " +
                    std::to_string(x + 5) + " 26 " + std::to_string(x + 5) + " 25"),
            darken(kBrass, .15), 1.3);
        brass(cv, ellipse(x, 34.4, 1.4), .4);  // the turned drop under the rose
      }
      wood(cv, roundRect({0, 20, 80, 5}, 1.5), {0, 20, 80, 5}, kWalnut, Grain::Across, .8);
    });
    for (double x : {12.0, 66.0}) cv.fill(ellipse(x - .7, 30.3, .8), kHighlight.alpha(.8));
    cv.stroke(segment(1, 20.6, 79, 20.6), kHighlight.alpha(.45), .6);
    contactShadow(cv, 30, 20, 20, 1.6);
    // The boater: a flat crown with a red band over a wide brim, seen from a little below the shelf's edge.
    const Color straw = Color::hex(0xe0c080);
    shade(cv, ellipse(30, 18, 22, 3.4), straw, {.bevel = .7});
    shade(cv, roundRect({17, 6, 26, 12}, 2), straw, {.bevel = .9});
    shade(cv, ellipse(30, 6.4, 13, 2.2), lighten(straw, .15), {.bevel = .5});
    cv.fill(roundRect({17, 12, 26, 3.4}), Color::hex(0x8e2e2a));
    cv.clip(roundRect({17, 6, 26, 12}, 2), [&] {
      for (double y = 8; y < 12; y += 1.6) cv.stroke(segment(17, y, 43, y), darken(straw, .2).alpha(.4), .4);
    });
    contactShadow(cv, 62, 20, 10, 1.2);
    fabric(cv, svgPath("M52 20 C52 16 58 15 66 16 C72 16 74 18 73 20Z"), Color::hex(0x6a4a38), 1);  // the gloves
    cv.stroke(svgPath("M56 18 C60 17 66 17 70 18"), darken(Color::hex(0x6a4a38), .3).alpha(.6), .5);
  });
}

// Each wall's floor covering, each its own: a coir doormat, the round rubber mat under the chair, a striped runner
// and a worn rug in bands; none carries a medallion or anything that could be counted.
enum class Mat { Coir, Rubber, Runner, Banded };

void shopMat(Canvas& cv, Mat kind, double x1, double x2, double d1, double d2) {
  // A mat has a thickness: its cut edge shows dark under its near side, and it lays a soft shadow on the boards.
  castShadow(cv, 0, 2.5, 3, .3, [&] {
  castShadow(cv, 0, 1.7, .3, .7, [&] {
    kShellFloor.paint(cv, x1, x2, d1, d2, [&] {
      const Rect r{0, 0, x2 - x1, (d2 - d1) * 190};
      Rng& rng = cv.rng();
      auto speckle = [&](const Shape& s, int n, Color a, Color b) {
        cv.clip(s, [&] {
          for (int i = 0; i < n; ++i) {
            const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom());
            cv.stroke(segment(x, y, x + rng.uniform(1, 3), y + rng.uniform(-.6, .6)), i % 2 ? a : b, .8);
          }
        });
      };
      switch (kind) {
        case Mat::Coir: {  // bristles in a woven border, worn paler where feet stop
          const Color coir = Color::hex(0xa8844e);
          shade(cv, roundRect(r, 3), darken(coir, .25), {.bevel = 1.4});
          shade(cv, roundRect(r.inset(7), 2), coir, {.bevel = -.8, .outline = false});
          speckle(roundRect(r.inset(7)), 2600, darken(coir, .3).alpha(.35), lighten(coir, .25).alpha(.3));
          cv.fill(ellipse(r.centerX(), r.centerY(), r.w * .3, r.h * .3), lighten(coir, .2).alpha(.25));
          for (double x = 4; x < r.w - 2; x += 5) cv.stroke(segment(x, 2, x + 2, 5), darken(coir, .4).alpha(.5), .8);
          break;
        }
        case Mat::Rubber: {  // a round mat of ribbed bottle-green rubber, its moulded rim raised and paler
          const Rect q = r.inset(2);
          const Color rubber = Color::hex(0x4c6a56);
          // The mat lies a finger thick on the boards: its soft shadow round it, and its cut edge dark along the near
          // side, where the viewer sees it.
          softShape(cv, ellipseIn({q.x - 1, q.y + 2, q.w + 2, q.h + 1}), kPlum.alpha(.45), 2.5);
          cv.fill(ellipseIn({q.x, q.y + 3.2, q.w, q.h}), darken(rubber, .5));
          shade(cv, ellipseIn(q), lighten(rubber, .22), {.bevel = 1.4});
          const Rect field{q.x + q.w * .035, q.y + q.h * .09, q.w * .93, q.h * .82};
          shade(cv, ellipseIn(field), rubber, {.bevel = -1, .outline = false});
          for (double d = 5, i = 0; d < field.h / 2 - 3; d += 6, ++i) {
            const double rx = field.w / 2 - d * field.w / field.h, ry = field.h / 2 - d;
            cv.stroke(ellipse(field.centerX(), field.centerY() + .8, rx, ry), darken(rubber, .3).alpha(.6), 1.2);
            cv.stroke(ellipse(field.centerX(), field.centerY(), rx, ry), lighten(rubber, .18).alpha(.55), 1);
          }
          cv.fill(ellipse(field.centerX(), field.centerY(), field.w * .12, field.h * .12), lighten(rubber, .08));
          speckle(ellipseIn(q), 1600, kPlum.alpha(.14), kCream.alpha(.12));
          break;
        }
        case Mat::Runner: {  // a long runner, stripes along its length, fringed at its ends
          for (double y = 2; y < r.h - 1; y += 3)
            cv.mirror(r.centerX(), [&] { cv.stroke(segment(0, y, 8, y + rng.uniform(-.8, .8)), kCream, 1.3); });
          const Rect q{7, 0, r.w - 14, r.h};
          cv.clip(roundRect(q, 1), [&] {
            cv.fill(roundRect(q), Color::hex(0x2f6f6a));
            const Color bands[] = {Color::hex(0xe8dcc0), Color::hex(0x8e3a32), Color::hex(0x24524e)};
            for (double y = 3, i = 0; y < q.h; y += 6 + (static_cast<int>(i) % 3) * 3, ++i)
              cv.fill(roundRect({q.x, y, q.w, 1.6 + (static_cast<int>(i) % 2)}),
                      bands[static_cast<int>(i) % 3].alpha(.8));
          });
          speckle(roundRect(q), 1600, kPlum.alpha(.1), kCream.alpha(.08));
          cv.stroke(roundRect(q, 1), darken(Color::hex(0x2f6f6a), .3), 1.2);
          break;
        }
        case Mat::Banded: {  // a worn red rug: a cream border in steps, plain bands across its field
          const Color red = Color::hex(0x8e3a32);
          shade(cv, roundRect(r, 2), darken(red, .2), {.bevel = 1});
          cv.fill(roundRect(r.inset(4), 1), Color::hex(0xe8dcc0));
          cv.fill(roundRect(r.inset(7), 1), red);
          cv.clip(roundRect(r.inset(7)), [&] {
            for (double x = r.x + 7; x < r.right(); x += 8)  // the border's stepped teeth
              cv.fill(polygon({{x, r.y + 7}, {x + 4, r.y + 7}, {x + 4, r.y + 10}, {x, r.y + 10}}), kCream.alpha(.5));
            for (double y = r.y + 18; y < r.bottom() - 14; y += 11)
              cv.fill(roundRect({r.x + 14, y, r.w - 28, 2.4}), Color::hex(0xb8584a).alpha(.8));
          });
          speckle(roundRect(r.inset(4)), 2200, kPlum.alpha(.12), kCream.alpha(.1));
          break;
        }
      }
      // The pile: a short nap that the light strokes, deeper at the far end where it is seen along the grain, and a
      // sheen towards the near edge, where the viewer looks down into it.
      cv.clip(kind == Mat::Rubber ? ellipseIn(r.inset(2)) : roundRect(r, 2), [&] {
        if (kind != Mat::Rubber)
          for (int i = 0; i < 1400; ++i) {
            const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom());
            cv.stroke(segment(x, y, x + rng.uniform(-.4, .4), y + 1.2), (i % 3 ? kPlum.alpha(.14) : kCream.alpha(.12)),
                      .6);
          }
        cv.fill(roundRect(r), Paint::vertical(r, {{0, kPlum.alpha(.3)}, {.55, kPlum.alpha(.06)}, {1, kCream.alpha(.1)}}));
      });
    });
  });
  });
}

// A marble shelf on chrome brackets behind the barber's chair, the station's bottles at either end of it: a tall
// green bay rum, a cut-glass jar of cotton wool, a tin of talc, a folded pair of towels.
void stationShelf(Canvas& cv, Rect r) {
  cv.fit(r, 180, 48, [&] {
    castShadow(cv, 1.5, 3, 3, .4, [&] {
      for (double x : {14.0, 160.0})
        metal(cv,
              svgPath("M" + std::to_string(x) + " 40 L" + std::to_string(x + 6) + " 40 L" + std::to_string(x + 6) +
                      " 48 Z"),
              kChrome, .5);
      shade(cv, roundRect({0, 36, 180, 5}, 1.5), Color::hex(0xe8e2d6), {.bevel = 1, .gloss = .5});
      cv.stroke(svgPath("M6 38 C30 37 44 40 70 38 M100 39 C130 37 150 40 176 38"), Color::hex(0xb0a898).alpha(.6), .5);
    });
    cv.stroke(segment(1, 36.5, 179, 36.5), kHighlight.alpha(.6), .6);
    // The bottles are drawn standing on a line at y 22 and set on the slab half as large again.
    cv.at(-6.5, 36 - 22 * 1.5, 0, 1.5, [&] {  // the left end: the bay rum and the jar of cotton
      contactShadow(cv, 12, 22, 7, 1.2);
      const Shape bottle = svgPath("M7 22 L7 9 C7 6 10 5 10 3 L10 0 L14 0 L14 3 C14 5 17 6 17 9 L17 22Z");
      glass(cv, bottle, Color::hex(0x4a9a6a), [&] { cv.fill(bottle, Color::hex(0x3f8a5c, .85)); });
      cv.fill(roundRect({8.5, 12, 7, 6}, 1), kCream.alpha(.85));
      contactShadow(cv, 30, 22, 8, 1.2);
      glass(cv, roundRect({23, 10, 14, 12}, 2), Color::hex(0xd8e8e4),
            [&] { cv.fill(ellipse(30, 16, 5, 4), Color::hex(0xf6f0e6)); });
      metal(cv, roundRect({22, 8, 16, 3}, 1.2), kChrome, .5);
    });
    cv.at(176 - 179 * 1.5, 36 - 22 * 1.5, 0, 1.5, [&] {  // the right end: a tin of talc and folded towels
      contactShadow(cv, 148, 22, 6, 1.2);
      metal(cv, roundRect({143, 6, 10, 16}, 1.5), Color::hex(0xe8dcc4), .6);
      cv.fill(roundRect({143, 11, 10, 4}), kLeather.alpha(.85));
      metal(cv, roundRect({144, 4, 8, 2.4}, 1), kChrome, .4);
      contactShadow(cv, 168, 22, 10, 1.2);
      fabric(cv, roundRect({157, 15, 22, 7}, 2.5), kCream, 1);
      fabric(cv, roundRect({158, 9, 20, 6.5}, 2.5), Color::hex(0xd8e6dc), 1);
      cv.fill(roundRect({158, 18, 20, 1.4}), kBorderTile.alpha(.8));
    });
  });
}

// The board by the towel rail: a walnut frame on two chrome screws round a dark green board with a gilt border and
// a chalk barber's pole; nothing on it reads as words or figures.
void priceBoard(Canvas& cv, Rect r) {
  cv.fit(r, 70, 48, [&] {
    castShadow(cv, 1.5, 3, 3, .4, [&] {
      wood(cv, roundRect({0, 0, 70, 48}, 2), {0, 0, 70, 48}, kWalnut, Grain::Across);
    });
    shade(cv, roundRect({4, 4, 62, 40}, 1), Color::hex(0x24423c), {.bevel = -.8, .outline = false});
    // Nothing written: a gilt border, the grey ghosts of old chalk wiped off with a cloth, and a barber's pole drawn
    // in chalk in the middle, the shop's own sign, so that nothing on it reads as words, figures or a clue.
    cv.stroke(roundRect({8, 8, 54, 32}, 2), kBrass.alpha(.7), .8);
    const Color chalk = Color::hex(0xe8e4d8);
    for (const char* wipe :
         {"M11 15 C20 12 30 17 40 13 C48 11 54 15 59 13", "M12 33 C22 29 30 35 42 31 C50 29 55 33 59 31",
          "M13 24 C17 23 22 25 26 24", "M45 23 C49 22 54 24 58 23"})
      for (const auto& [w, a] : {std::pair{5.5, .06}, {3.5, .06}, {1.8, .05}})
        cv.stroke(svgPath(wipe), chalk.alpha(a), w);
    cv.at(35, 24, -8, 1, [&] {
      cv.clip(roundRect({-3.4, -10, 6.8, 20}, 3.4), [&] {
        for (double y = -16; y < 12; y += 5)
          cv.fill(polygon({{-4, y}, {4, y - 3.2}, {4, y - .8}, {-4, y + 2.4}}), chalk.alpha(.55));
      });
      cv.stroke(roundRect({-3.4, -10, 6.8, 20}, 3.4), chalk.alpha(.75), .6);
      cv.stroke(roundRect({-4.6, -12.6, 9.2, 2.6}, 1.2), chalk.alpha(.75), .6);  // the cap and the foot
      cv.stroke(roundRect({-4.6, 10, 9.2, 2.6}, 1.2), chalk.alpha(.75), .6);
      cv.stroke(ellipse(0, -14.6, 2), chalk.alpha(.75), .6);  // the knob on top
    });
    for (double x : {2.5, 67.5}) metal(cv, ellipse(x, 24, 1.4), kChrome, .4);
    cv.stroke(segment(1, .8, 69, .8), kHighlight.alpha(.4), .6);
  });
}

// An enamel sign over the waiting bench: cream enamel, a red rim, a moustache in black and a flourish under it.
void enamelSign(Canvas& cv, Rect r) {
  // The shop's sign: a pane of glass gilded from behind, a handlebar moustache in gold leaf on deep bottle green inside
  // a gilt double line, in a moulded walnut frame screwed to the tiles at its corners.
  cv.fit(r, 80, 32, [&] {
    castShadow(cv, 1.5, 3, 3, .45, [&] {
      wood(cv, roundRect({0, 0, 80, 32}, 3), {0, 0, 80, 32}, kWalnut, Grain::Across, 1.2);
    });
    shade(cv, roundRect({1.6, 1.6, 76.8, 28.8}, 2.4), lighten(kWalnut, .1), {.bevel = .8, .outline = false});
    const Rect pane{4, 4, 72, 24};
    shade(cv, roundRect(pane, 1.5), Color::hex(0x1c3a34), {.bevel = -.8});
    cv.fill(roundRect(pane, 1.5), Paint::radial({40, 14}, 40, {{0, Color::hex(0x2e5a50, .6)}, {1, kPlum.alpha(.3)}}));
    const Paint gold = Paint::vertical({0, 8, 80, 14}, {{0, lighten(kBrass, .4)}, {.45, kBrass}, {1, darken(kBrass, .35)}});
    cv.stroke(roundRect(pane.inset(2), 1), lighten(kBrass, .1).alpha(.85), .6);
    cv.stroke(roundRect(pane.inset(3.2), .8), darken(kBrass, .2).alpha(.7), .35);
    const Shape half = svgPath(
        "M40 13.5 C37 11 32 11 27 13 C22 15 18.5 15.5 15.5 13.5 C13.5 12 13.8 9.5 16 9 C14.8 10.2 15 11.8 16.6 12.2 "
        "C20 13 22.5 17.5 28 19 C33 20.4 37.5 19 40 16.5Z");
    for (bool right : {false, true})
      cv.place(right ? 80 : 0, 0, right ? -1 : 1, 1, [&] {
        softShape(cv, half, kPlum.alpha(.5), .8);
        cv.fill(half, gold);
        cv.stroke(half, darken(kBrass, .5).alpha(.8), .35);
        cv.stroke(svgPath("M38 14.2 C33 12.6 28 13.4 24 15.4"), lighten(kBrass, .5).alpha(.7), .4);  // the leaf's shine
      });
    // The glass in front of the gilding: a broad sheen across its upper left.
    cv.clip(roundRect(pane, 1.5), [&] {
      cv.fill(polygon({{4, 14}, {18, 4}, {30, 4}, {8, 28}, {4, 28}}), kHighlight.alpha(.14));
    });
    for (double x : {2.6, 77.4})
      for (double y : {2.6, 29.4}) metal(cv, ellipse(x, y, .9), kBrass, .3);
  });
}

// Ivy trailing from a brass pot hung on three chains from a wall bracket.
void hangingIvy(Canvas& cv, Rect r) {
  cv.fit(r, 50, 60, [&] {
    metal(cv, svgPath("M0 0 L4 0 L4 8 L26 8 L26 10 L4 10 L4 14 L0 14Z"), kChrome, .5);
    for (double x : {14.0, 25.0, 36.0}) cv.stroke(segment(25, 10, x, 24), Color::hex(0x8a8a84), .5);
    Rng& rng = cv.rng();
    castShadow(cv, 1.5, 3, 3, .35, [&] {
      brass(cv, svgPath("M13 24 L37 24 L34 34 C30 37 20 37 16 34Z"), .8);
      for (double x0 : {16.0, 24.0, 31.0, 36.0}) {  // the trails hang to different lengths
        const double len = rng.uniform(12, 24);
        cv.stroke(svgPath("M" + std::to_string(x0) + " 32 C" + std::to_string(x0 - 3) + " " + std::to_string(40) + " " +
                          std::to_string(x0 + 3) + " " + std::to_string(44) + " " + std::to_string(x0) + " " +
                          std::to_string(32 + len)),
                  Color::hex(0x3e6e3a), .6);
        for (double y = 34; y < 32 + len; y += 4)
          cv.at(x0 + rng.uniform(-2, 2), y, rng.uniform(-60, 60), 1,
                [&] { shade(cv, leaf(5, 3), Color::hex(0x4f8a42), {.bevel = .5}); });
      }
      for (int i = 0; i < 7; ++i)
        cv.at(15 + i * 3.3, 24 + rng.uniform(-2, 1), -70 + i * 22, 1,
              [&] { shade(cv, leaf(6, 3.4), Color::hex(0x5a9a4a), {.bevel = .5}); });
    });
  });
}

// A walnut stand by the bench with a furled umbrella and a walking cane in it.
void umbrellaStand(Canvas& cv, Rect r) {
  cv.fit(r, 30, 60, [&] {
    contactShadow(cv, 15, 59, 12, 2);
    cv.stroke(svgPath("M12 40 L10 6 C10 1 4 1 4 5"), Color::hex(0x5a3a26), 1.8);                    // the cane's crook
    shade(cv, svgPath("M16 40 L20 10 L22 4 L24 10 L24 40Z"), Color::hex(0x2e3a44), {.bevel = .7});  // the umbrella
    cv.stroke(segment(22, 4, 22, 0), kChrome, .8);
    wood(cv, roundRect({5, 36, 20, 23}, 2), {5, 36, 20, 23}, kWalnut, Grain::Along, .9);
    metal(cv, roundRect({4, 36, 22, 2.5}, 1), kBrass, .4);
    metal(cv, roundRect({4, 52, 22, 2}, 1), kBrass, .4);
  });
}

// A framed print of a paddle steamer at the pier, hung from the picture rail.
void steamerPrint(Canvas& cv, Rect r) {
  railFrame(cv, r, [&](Rect p) {
    cv.fill(roundRect(p),
            Paint::vertical(p, {{0, Color::hex(0xd8dccc)}, {.6, Color::hex(0xece0c4)}, {1, Color::hex(0x8aa8a8)}}));
    cv.fill(roundRect({p.x, p.y + p.h * .62, p.w, p.h * .38}), Color::hex(0x6e96a0).alpha(.85));  // the sea
    // Far cliffs under the sky, then the steamer: a dark hull with a cream rubbing strake, a deck house with its
    // rail, the paddle box's arc, a raked funnel with a black top trailing smoke, and a mast; soft swell round it.
    cv.fill(svgPath("M" + std::to_string(p.x + p.w * .45) + " " + std::to_string(p.y + p.h * .62) + " Q" +
                    std::to_string(p.x + p.w * .75) + " " + std::to_string(p.y + p.h * .42) + " " +
                    std::to_string(p.right()) + " " + std::to_string(p.y + p.h * .5) + " L" +
                    std::to_string(p.right()) + " " + std::to_string(p.y + p.h * .62) + "Z"),
            Color::hex(0x9aa890).alpha(.8));
    cv.at(p.x + p.w * .3, p.y + p.h * .64, 0, p.w / 56, [&] {
      haze(cv, svgPath("M17 -13 C22 -20 30 -19 36 -23 C42 -26 48 -22 52 -25 L52 -20 C46 -17 40 -20 34 -17 "
                       "C28 -14 22 -15 19 -11Z"),
           Paint(Color::hex(0x7a7470, .55)), 1.2);  // its smoke
      cv.stroke(segment(26, -3, 27, -18), Color::hex(0x3a3440), .6);                       // the mast
      shade(cv, svgPath("M14 -4 L16 -15 L20 -15 L19 -4Z"), Color::hex(0xa83a30), {.bevel = .3, .outline = false});
      cv.fill(svgPath("M15.6 -13 L16 -15 L20 -15 L19.8 -13Z"), Color::hex(0x2e2430));     // the funnel's black top
      shade(cv, roundRect({5, -5, 24, 5}, .6), Color::hex(0xeee2c8), {.bevel = .3, .outline = false});  // deck house
      for (double x = 7; x < 28; x += 3) cv.fill(roundRect({x, -3.6, 1.4, 1.6}), Color::hex(0x4a5a60));
      shade(cv, svgPath("M-2 0 L38 0 L34 6 L2 6Z"), Color::hex(0x2e3440), {.bevel = .4, .outline = false});  // hull
      cv.fill(roundRect({-1, .6, 38, .9}), Color::hex(0xe8dcc0));
      shade(cv, svgPath("M12 1 C12 -5 22 -5 22 1Z"), Color::hex(0x3a3440), {.bevel = .3, .outline = false});
      cv.stroke(svgPath("M13.5 1 C13.5 -3.5 20.5 -3.5 20.5 1"), Color::hex(0xe8dcc0).alpha(.7), .4);
    });
    for (double y = p.y + p.h * .72; y < p.bottom(); y += p.h * .09)  // the swell, in soft light lines
      cv.stroke(svgPath("M" + std::to_string(p.x) + " " + std::to_string(y) + " Q" + std::to_string(p.x + p.w * .25) +
                        " " + std::to_string(y - 1) + " " + std::to_string(p.x + p.w * .5) + " " + std::to_string(y) +
                        " T" + std::to_string(p.right()) + " " + std::to_string(y)),
                Color::hex(0xdde8e4).alpha(.5), .5);
    // The pier: its deck on piles, with a lamp post at its end.
    const Rect pier{p.x, p.y + p.h * .54, p.w * .24, p.h * .06};
    shade(cv, roundRect(pier), Color::hex(0x7a5a3e), {.bevel = .3, .outline = false});
    for (double x = pier.x + 1.5; x < pier.right(); x += pier.w / 3)
      cv.fill(roundRect({x, pier.bottom(), 1, p.h * .14}), Color::hex(0x5a4030));
    cv.fill(roundRect({pier.right() - 2, pier.y - p.h * .16, .8, p.h * .16}), Color::hex(0x3a3440));
    cv.fill(ellipse(pier.right() - 1.6, pier.y - p.h * .17, 1.2), Color::hex(0xf4dc98));
  });
}

// A sepia photograph of the street outside in a walnut frame: a tram under wires, shopfronts, a lamp post.
void streetPhoto(Canvas& cv, Rect r) {
  railFrame(cv, r, [&](Rect p) {
    const Color sepia = Color::hex(0xd0b890);
    cv.fill(roundRect(p), Paint::vertical(p, {{0, lighten(sepia, .3)}, {.6, lighten(sepia, .1)}, {1, darken(sepia, .1)}}));
    // The street running away to a vanishing point, its kerb and tram rails converging.
    const Point vp{p.x + p.w * .55, p.y + p.h * .6};
    cv.fill(polygon({{vp.x - 2, vp.y}, {vp.x + 2, vp.y}, {p.right(), p.bottom()}, {p.x, p.bottom()}}), darken(sepia, .22));
    for (double f : {.3, .45, .62})
      cv.stroke(segment(vp.x, vp.y, p.x + p.w * f, p.bottom()), darken(sepia, .5).alpha(.6), .5);
    // Shopfronts of different heights, each with its own parapet, a shaded window band and an awning's shadow.
    for (double x = p.x + 2, i = 0; x < p.right() - 4; x += p.w * .26, ++i) {
      const int n = static_cast<int>(i);
      const Rect front{x, p.y + p.h * (.22 + .1 * (n % 2)), p.w * .22, p.h * (.46 - .1 * (n % 2))};
      shade(cv, roundRect(front), darken(sepia, .3 + .1 * (n % 3)), {.bevel = .3, .outline = false});
      cv.fill(roundRect({front.x - .5, front.y - 1.2, front.w + 1, 1.4}), darken(sepia, .4));
      cv.fill(roundRect({front.x + 1, front.y + front.h * .18, front.w - 2, front.h * .22}), darken(sepia, .45));
      cv.fill(roundRect({front.x + 1, front.bottom() - front.h * .34, front.w - 2, front.h * .34}),
              darken(sepia, .3));
      cv.fill(polygon({{front.x, front.bottom() - front.h * .38}, {front.right(), front.bottom() - front.h * .38},
                       {front.right() + 1.5, front.bottom() - front.h * .3}, {front.x - 1.5, front.bottom() - front.h * .3}}),
              lighten(sepia, .1));
    }
    cv.stroke(segment(p.x, p.y + p.h * .16, p.right(), p.y + p.h * .2), darken(sepia, .45).alpha(.6), .4);
    const Rect tram{p.x + p.w * .34, p.y + p.h * .42, p.w * .4, p.h * .3};
    shade(cv, roundRect(tram, 1.5), darken(sepia, .6), {.bevel = .3, .outline = false});
    for (double x = tram.x + 2; x < tram.right() - 3; x += 4.5)
      cv.fill(roundRect({x, tram.y + 1.5, 3, tram.h * .35}), lighten(sepia, .15).alpha(.8));
    cv.stroke(segment(tram.centerX(), tram.y, tram.centerX() + 3, p.y + p.h * .18), darken(sepia, .45), .4);
    cv.fill(roundRect({p.x + p.w * .12, p.y + p.h * .3, 1.2, p.h * .42}), darken(sepia, .5));  // the lamp post
    cv.fill(roundRect(p), Paint::radial({p.centerX(), p.centerY()}, p.w * .7,
                                        {{.5, Color::hex(0x6a4a30, 0)}, {1, Color::hex(0x6a4a30, .35)}}));
  });
}

// A barber's trolley of chrome and glass: folded towels on its top, a bowl and a sponge below, on castors.
void shopTrolley(Canvas& cv, Rect r) {
  cv.fit(r, 50, 56, [&] {
    contactShadow(cv, 25, 55, 22, 2.4);
    for (double x : {5.0, 43.0}) metal(cv, roundRect({x, 8, 2.4, 44}, 1), kChrome, .5);
    for (double x : {6.0, 44.0}) shade(cv, ellipse(x, 53, 2.4), Color::hex(0x2e2a30), {.bevel = .5});
    glass(cv, roundRect({3, 20, 44, 3}, 1), Color::hex(0xbfe0d8));
    glass(cv, roundRect({3, 44, 44, 3}, 1), Color::hex(0xbfe0d8));
    metal(cv, roundRect({2, 7, 46, 3}, 1.2), kChrome, .6);
    contactShadow(cv, 22, 7, 14, 1.2);
    fabric(cv, roundRect({10, 1, 26, 6.4}, 2.4), Color::hex(0xf0e6d0), 1);
    cv.fill(roundRect({10, 3.5, 26, 1.2}), kLeather.alpha(.7));
    contactShadow(cv, 18, 20, 9, 1);
    metal(cv, svgPath("M9 14 L27 14 C27 19 23 20 18 20 C13 20 9 19 9 14Z"), kChrome, .6);
    contactShadow(cv, 34, 44, 7, 1);
    shade(cv, roundRect({28, 38, 12, 6}, 3), Color::hex(0xd8b870), {.bevel = .8});
  });
}

// A leather strop hung from a chrome hook, its canvas half behind.
void stropOnHook(Canvas& cv, Rect r) {
  cv.fit(r, 16, 56, [&] {
    // The hook: a round chrome rose screwed to the tiles, its shadow under it, and a J of heavy wire curling out of
    // it and up, the strop's ring hung in its bend.
    castShadow(cv, 1.2, 1.8, 1.6, .5, [&] {
      metal(cv, ellipse(8, 2.6, 4.2, 2.6), kChrome, .6);
      cv.stroke(svgPath("M8 3 C8 6.5 8 8.5 10.6 8.2 C12.4 8 12.6 6 11.6 5.2"), darken(kChrome, .35), 1.7);
      cv.stroke(svgPath("M8 3 C8 6.5 8 8.5 10.6 8.2 C12.4 8 12.6 6 11.6 5.2"), kChrome, 1.1);
    });
    for (double sx : {5.4, 10.6}) {
      cv.fill(ellipse(sx, 2.6, .8, .8), darken(kChrome, .3));
      cv.stroke(segment(sx - .5, 2.6, sx + .5, 2.6), kPlum.alpha(.6), .3);
    }
    cv.stroke(svgPath("M8.4 3.6 C8.4 6.2 8.6 7.6 10.4 7.6"), kHighlight.alpha(.7), .35);
    castShadow(cv, 1, 2.5, 2.5, .4, [&] {
      cv.stroke(ellipse(9.6, 7.8, 2.4, 2), kChrome, .9);
      metal(cv, roundRect({5, 8.6, 6, 2.6}, 1.2), kChrome, .5);
      fabric(cv, roundRect({4.5, 9, 7, 45}, 1.5), Color::hex(0xd8c8a8), .6);
      shade(cv, roundRect({3, 9, 7, 44}, 1.5), Color::hex(0x7a4a30), {.bevel = .9, .gloss = .5});
    });
    // Saddle stitching down both edges of the leather, a brass buckle where it is strapped to its ring, and its
    // handle's flare at the foot.
    for (double y = 14; y < 50; y += 2.2) {
      cv.stroke(segment(4, y, 4, y + 1.2), Color::hex(0xe8d0a0).alpha(.7), .35);
      cv.stroke(segment(9, y, 9, y + 1.2), Color::hex(0xe8d0a0).alpha(.6), .35);
    }
    cv.stroke(roundRect({2.6, 10.6, 7.8, 3.6}, .8), kBrass, .8);
    cv.fill(roundRect({6, 10.8, .8, 3.2}), darken(kBrass, .3));
    shade(cv, roundRect({2, 49, 9, 5}, 2), darken(Color::hex(0x7a4a30), .2), {.bevel = .6});
    cv.stroke(segment(4.4, 16, 4.4, 48), lighten(Color::hex(0x7a4a30), .35).alpha(.5), .5);
  });
}

// A tall kentia palm in a glazed pot on the floor, its fronds arching out.
void palmPot(Canvas& cv, Rect r) {
  cv.fit(r, 44, 80, [&] {
    contactShadow(cv, 22, 79, 16, 2.6);
    Rng& rng = cv.rng();
    for (int i = 0; i < 7; ++i) {
      const double a = -54 + i * 18 + rng.uniform(-5, 5), len = rng.uniform(30, 40);
      cv.at(22, 52, a, 1, [&] {
        cv.stroke(segment(0, 0, 0, -len), Color::hex(0x3e6e3a), .8);
        for (double t = 6; t < len; t += 3)
          for (double s : {-1.0, 1.0})
            cv.at(0, -t, s * (70 + t), 1,
                  [&] { shade(cv, leaf(11 - t * .12, 2), Color::hex(0x4f8a42), {.bevel = .3, .outline = false}); });
      });
    }
    shade(cv, svgPath("M9 54 L35 54 L32 79 L12 79Z"), Color::hex(0x2f6f6a), {.bevel = 1, .gloss = .6});
    shade(cv, roundRect({7, 51, 30, 5}, 2), lighten(Color::hex(0x2f6f6a), .1), {.bevel = .6, .gloss = .5});
  });
}

// What stands on the boards between x1 and x2 with its foot at y darkens them: a soft shadow thrown away from the
// wall's lamp at lampX, and a deeper one close under it where it meets the floor. It goes down before the prop.
void floorShadow(Canvas& cv, double x1, double x2, double y, double lampX) {
  const double cx = (x1 + x2) / 2, w = (x2 - x1) / 2;
  const double away = std::clamp((cx - lampX) / 160, -1.0, 1.0) * (w * .4 + 6);
  softShape(cv, polygon({{x1 - 4, y - 3}, {x2 + 4, y - 3}, {x2 + away + 10, y + 16}, {x1 + away - 10, y + 16}}),
            kPlum.alpha(.55), 7);
  softShape(cv, ellipse(cx + away * .25, y + 2, w * 1.2, 6), kPlum.alpha(.5), 4);
  softShape(cv, ellipse(cx + away * .2, y + .5, w * 1.06, 3.2), kPlum.alpha(.75), 1.8);
}

// The tiled wainscot falls off into shade along the wall away from the lamp over it at lampX, and under the
// capping rail's overhang, so its glaze reads lit near the lamp and dim towards the corners.
void tileFalloff(Canvas& cv, double lampX) {
  const Rect band{34, kTileTop, 412, 229 - kTileTop};
  cv.fill(roundRect(band), Paint::radial({lampX, kTileTop + 30}, 300, {{0, kPlum.alpha(0)}, {.35, kPlum.alpha(.04)},
                                                                       {1, kPlum.alpha(.32)}}));
}

// Away from its lamp at lampX the shop falls into shade towards its far corners, plaster, tiles and boards alike.
void cornersInShade(Canvas& cv, double lampX) {
  cv.fill(roundRect(kScreen), Paint::radial({lampX, 150}, 380, {{0, kPlum.alpha(0)}, {.3, kPlum.alpha(0)},
                                                               {1, kPlum.alpha(.46)}}));
}

// The halo a lit lamp hangs in the air round itself on a wall seen whole (the close-ups come too near for it).
void lampHalo(Canvas& cv, Point at, double r) {
  // A wide warm bloom on the plaster round the lamp, then the bright halo close round the glass.
  haze(cv, ellipse(at.x, at.y + r * .2, r * 1.9, r * 1.5),
       Paint::radial({at.x, at.y + r * .2}, r * 1.9,
                     {{0, Color::hex(0xffd898, .26)}, {.5, Color::hex(0xffc878, .1)}, {1, Color::hex(0xffc878, 0)}}),
       12);
  haze(cv, ellipse(at.x, at.y, r, r * .85),
       Paint::radial(at, r,
                     {{0, Color::hex(0xffe0a0, .4)}, {.45, Color::hex(0xffc878, .2)}, {1, Color::hex(0xffc878, 0)}}),
       8);
}

void wall0(Canvas& cv) {
  barberShell(cv);
  tileFalloff(cv, 263);
  lampHalo(cv, {263, 98}, 56);
  // A coir mat before the panel, where customers wait.
  shopMat(cv, Mat::Coir, 196, 318, .18, .56);
  doorSteps(cv, kDoorOnWallPainted);
  shopDoor(cv, kDoorOnWallPainted);
  barberPole(cv, kPoleOnWall);
  const bool dark[6] = {};
  cv.fit(kWallPanelOnWall, 300, 192, [&] { cv.at(-90, -68, 0, 1, [&] { buttonPanel(cv, dark); }); });
  pendantGlobe(cv, {249, 74, 28, 32});
  steamerPrint(cv, {294, 80, 54, 36});
  streetPhoto(cv, {172, 82, 46, 34});
  shopBell(cv, kBellOnWall);
  // The coat stand and the palm stand forward on the boards, out from the tiles.
  floorShadow(cv, 358, 402, 254, 263);
  coatStand(cv, {356, 102, 48, 154});
  floorShadow(cv, 398, 428, 250, 263);
  palmPot(cv, {390, 154, 42, 98});
  cornersInShade(cv, 263);
}

void wall1(Canvas& cv) {
  barberShell(cv);
  tileFalloff(cv, 411);
  lampHalo(cv, {411, 104}, 50);
  // The round rubber mat under the chair that catches the clippings.
  shopMat(cv, Mat::Rubber, 140, 330, .08, .8);
  towelRail(cv, {60, 88, 80, 40});
  priceBoard(cv, {50, 138, 62, 42});
  stationShelf(cv, {146, 88, 180, 48});
  certificate(cv, {208, 80, 56, 38});
  floorShadow(cv, 92, 126, 242, 411);
  sideTable(cv, {84, 190, 50, 52});
  floorShadow(cv, 210, 276, 264, 411);
  barberChair(cv, kChairOnWall1);
  floorShadow(cv, 326, 356, 241, 411);
  washBasin(cv, {310, 130, 62, 111});
  // The corner lamp on its bracket folded round the corner with wall 2, seen from its left; wall 2 sees its right.
  globeLamp(cv, {380, 66, 64, 66}, true, false, 100 - (446 - 380) / .64);
  cornersInShade(cv, 411);
}

}  // namespace

void shopBehind(Canvas& cv) {
  beyondTheWalls(cv);
  shopMat(cv, Mat::Rubber, 140, 330, .08, .8);
  towelRail(cv, {60, 88, 80, 40});
  stationShelf(cv, {146, 88, 180, 48});
  barberChair(cv, kChairOnWall1);
  washBasin(cv, {310, 130, 62, 111});
}

namespace {

void wall2(Canvas& cv) {
  barberShell(cv);
  tileFalloff(cv, 73);
  lampHalo(cv, {73, 104}, 50);
  // A runner in the door's green before the waiting bench.
  shopMat(cv, Mat::Runner, 130, 320, .22, .78);
  globeLamp(cv, {40, 66, 64, 66}, false, false, (34 - 40) / .64);  // as large and high as wall 1 sees it
  floorShadow(cv, 140, 310, 254, 80);  // the bench stands forward on the runner, out from the tiles
  bench(cv, {134, 184, 182, 72});
  silhouettePortrait(cv, {204, 76, 44, 56});
  hatShelf(cv, {118, 90, 70, 32});
  enamelSign(cv, {186, 140, 78, 31});
  hangingIvy(cv, {264, 76, 42, 52});
  floorShadow(cv, 320, 342, 240, 80);
  umbrellaStand(cv, kUmbrellaOnWall2);
  toolRack(cv, kToolRackOnWall);
  // The chest stands low on its spot, between the right arrow and the badge below it, so both leave it clear.
  floorShadow(cv, 358, 432, 284, 80);
  drawerChest(cv, {356, 224, 78, 60});
  cornersInShade(cv, 73);
}

}  // namespace

// The shop's long walnut counter along the mirror wall, standing forward on the boards: a grey-veined marble top
// seen from above, a reeded front in three plain bays with no door or knob to it, and a plinth. The coin cabinet
// stands on its top; a bud vase and two of the waiting customers' magazines lie at its ends (`dressed`).
void shopCounter(Canvas& cv, Rect r, bool dressed) {
  cv.fit(r, 162, 42, [&] { counterDesign(cv, dressed); });
}

void counterDesign(Canvas& cv, bool dressed) {
  castShadow(cv, 1.5, 2, 3, .4, [&] {
    const Rect front{2, 13, 158, 24};
    wood(cv, roundRect(front), front, darken(kWalnut, .06), Grain::Along, 1);
    cv.clip(roundRect(front), [&] {
      for (double x = front.x + 2; x < front.right(); x += 3.4) {
        cv.stroke(segment(x, front.y, x, front.bottom()), lighten(kWalnut, .22).alpha(.5), .9);
        cv.stroke(segment(x + 1.4, front.y, x + 1.4, front.bottom()), darken(kWalnut, .35).alpha(.5), .6);
      }
    });
    // Two plain stiles part the reeding into bays, and the front falls into shade under the top's nosing.
    for (double x : {54.0, 106.0}) wood(cv, roundRect({x, 13, 5, 24}), {x, 13, 5, 24}, kWalnut, Grain::Along, .8);
    cv.fill(roundRect(front),
            Paint::vertical(front, {{0, kPlum.alpha(.45)}, {.5, kPlum.alpha(.1)}, {1, kPlum.alpha(.2)}}));
    wood(cv, roundRect({0, 37, 162, 5}, .8), {0, 37, 162, 5}, darken(kWalnut, .25), Grain::Across, .7);
    const Color marble = Color::hex(0xe6dfd2);
    shade(cv, polygon({{4, 0}, {158, 0}, {162, 9}, {0, 9}}), marble, {.bevel = .6, .gloss = .4});
    cv.stroke(svgPath("M14 3 C40 2 52 6 80 4 C100 3 110 7 150 5"), Color::hex(0xa8a094, .55), .5);
    cv.stroke(svgPath("M30 7 C44 6 60 8 70 6"), Color::hex(0xa8a094, .4), .4);
    shade(cv, roundRect({-1, 9, 164, 4}, 1.2), darken(marble, .06), {.bevel = .8, .gloss = .4});
  });
  cv.stroke(segment(0, 9.2, 162, 9.2), kHighlight.alpha(.55), .5);
  if (!dressed) return;
  // The bud vase with a red carnation, at the left end, clear of the cape.
  cv.at(10, 0, 0, 1, [&] {
    contactShadow(cv, 12, 6.5, 5, 1);
    cv.stroke(svgPath("M12 -4 C12 -10 13 -14 14 -18"), Color::hex(0x4f7a42), .7);
    shade(cv, ellipse(14.4, -19.5, 3.2, 2.6), kLeather, {.bevel = .6});
    glass(cv, svgPath("M10 6 C9 2 11 -1 11 -4 L13 -4 C13 -1 15 2 14 6Z"), Color::hex(0xcfe6e0));
  });
  // Two magazines, one askew on the other, at the right end under the strop.
  contactShadow(cv, 146, 6, 13, 1.2);
  shade(cv, polygon({{136, 2.5}, {156, 2.5}, {158, 7}, {134, 7}}), Color::hex(0x3f6f8a), {.bevel = .5});
  cv.at(147, 4, -6, 1, [&] {
    shade(cv, polygon({{-9, -2}, {8, -2}, {10, 2}, {-11, 2}}), Color::hex(0xe2c87a), {.bevel = .5});
    cv.fill(polygon({{-9, -1}, {-2, -1}, {-2.6, 1.2}, {-10, 1.2}}), kLeather.alpha(.7));
  });
}

namespace {

void wall3(Canvas& cv) {
  barberShell(cv);
  tileFalloff(cv, 368);
  lampHalo(cv, {368, 82}, 58);
  // A worn red rug in the shop's band colours before the cabinet and the fern.
  shopMat(cv, Mat::Banded, 110, 350, .16, .8);
  const Rect cab = kCabinetOnWall;
  // The long counter under the coin cabinet, standing forward on the rug: the cabinet stands on its marble top.
  floorShadow(cv, 100, 262, 251, 369);
  shopCounter(cv, kCounterOnWall3, true);
  coinCabinet(cv, {cab.x + 6, cab.y - 2, cab.w - 12, 62});
  tonicShelf(cv, {262, 112, 70, 52});
  promenadePrint(cv, {150, 82, 58, 40});
  floorShadow(cv, 282, 316, 254, 369);
  fernPot(cv, {276, 198, 46, 58});
  tulipSconce(cv, {354, 72, 28, 42});
  barberMirror(cv, kMirrorOnWall);
  capeOnHook(cv, {74, 100, 34, 96});
  stropOnHook(cv, kStropOnWall3);
  floorShadow(cv, 342, 394, 252, 369);
  shopTrolley(cv, {340, 192, 54, 60});
  cornersInShade(cv, 368);
}

// What of a wall's dressing stands beside a close-up's subject, so the near view is the same place and not bare tile:
// the umbrella stand beside the chest, the strop beside the coin cabinet. (The pole and the cape would stand near
// under the time plate, so those views leave them out.)
void nearDressing(Canvas& cv, int wall) {
  if (wall == 2) umbrellaStand(cv, kUmbrellaOnWall2);
  if (wall == 3) stropOnHook(cv, kStropOnWall3);
}

}  // namespace

void nearFace(Canvas& cv, int wall, Point onWall, double zoom, bool leftCorner) {
  cv.at(240 - onWall.x * zoom, 160 - onWall.y * zoom, 0, zoom, [&] {
    beyondTheWalls(cv);
    if (leftCorner) sideWall(cv);
    nearDressing(cv, wall);
    wallLight(cv, wall);
  });
  // Seen near, the tiles fall back behind the subject: the glaze dims towards the edges of the view, as the eye
  // leaves the lamp's pool.
  cv.fill(roundRect(kScreen), Paint::radial({240, 170}, 300, {{0, kPlum.alpha(0)}, {.5, kPlum.alpha(.04)},
                                                             {1, kPlum.alpha(.34)}}));
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall (the pendant globe, the corner lamp seen from either side, the tulip sconce); smaller pools
// lift what can be tapped.
void wallLight(Canvas& cv, int wall) {
  // A dimmer room round brighter pools: the light reads by contrast, the wall's mean stays where it was.
  // The shop after closing is lit by its lamps alone: an amber ambient, so the mint glaze reads warm, not grey.
  // Wall 0's coir mat and pendant already burn orange, so it takes the amber a little less.
  const double amber[] = {.18, .32, .32, .32};
  // After closing the room round the lamps sinks a little deeper, and each lamp's pool burns the warmer for it.
  ambient(cv, mix(darken(kBarberTheme.ambient, .21), Color::hex(0xd89a5c), amber[wall]));
  const KeyLight keys[] = {{KeySource::Lamp, {263, 98}},
                           {KeySource::Lamp, {411, 104}},
                           {KeySource::Lamp, {74, 102}},
                           {KeySource::Lamp, {369, 84}}};
  keyLight(cv, keys[wall]);
  const std::vector<LightPool> pools[] = {
      {{263, 174, 90, 60, .25}, {84, 150, 60, 80, .25}, {263, 100, 110, 70, .3, kCream}, {263, 262, 120, 30, .3}},
      {{235, 180, 80, 60, .2}, {411, 112, 90, 70, .3, kCream}, {410, 258, 90, 30, .35}},
      {{376, 124, 60, 40, .3}, {392, 240, 50, 50, .25}, {74, 106, 90, 70, .3, kCream}, {100, 258, 90, 30, .35}},
      {{178, 188, 60, 50, .3},
       {420, 104, 44, 50, .15},
       {368, 90, 80, 64, .3, kCream},
       {369, 80, 26, 22, .22, kCream},  // the glare on the plaster right round the sconce's glass
       {350, 258, 90, 30, .3}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // The lamp's light spreads down the wall in a soft fan and lies on the floor under it in a warm pool; the corners
  // stay in shade round it.
  const Point lamps[] = {{263, 98}, {411, 104}, {74, 102}, {369, 84}};
  const Point at = lamps[wall];
  lightPatch(cv, polygon({{at.x - 14, at.y}, {at.x + 14, at.y}, {at.x + 70, 240}, {at.x - 70, 240}}), kLamplight, .18,
             24);
  lightPool(cv, std::clamp(at.x, 90.0, 390.0), 262, 110, 30, kLamplight, .3);
  // Each lamp throws a bright pool on the glaze round itself and a second on the boards straight under it.
  lightPool(cv, at.x, at.y + 34, 70, 54, Color::hex(0xffcf94), .36);
  lightPool(cv, std::clamp(at.x, 60.0, 420.0), 250, 90, 22, kLamplight, .26);
  // After hours the lamps are the shop's only light: a broad amber pool spreads round each over plaster and tiles,
  // and a long warm one lies on the boards before it, while the door's pane lets in the street's cooler dusk.
  const Color amberGlow = Color::hex(0xffb868);
  lightPool(cv, at.x, at.y + 16, 120, 90, amberGlow, .26);
  lightPool(cv, std::clamp(at.x, 90.0, 390.0), 270, 150, 36, amberGlow, .22);
  if (wall == 0) {
    const Color dusk = Color::hex(0x9ab8e0);
    lightPool(cv, 80, 128, 44, 62, dusk, .14);
    lightPool(cv, 84, 252, 64, 16, dusk, .12);
  }
}

const RoomWalls kRoom{
    .files = kWalls, .walls = kWallPainters, .light = wallLight, .vignette = .62, .beyond = beyondTheWalls};

constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,  "cabinet", "door",      "drawer",
                                                    "mirror", "light",   "wall panel"};

std::vector<Picture> wallPictures() {
  // No item lies on a wall here.
  return roomWallPictures(kRoom, tableHotspots(kOpens, {}, {kCloseupNames, {}}));
}

}  // namespace room14
}  // namespace art
