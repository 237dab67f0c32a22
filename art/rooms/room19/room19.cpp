// Room 19, the spa hotel's guest room. Solution: the tambour clock on the chimneypiece (wall 2) stopped at ten o'clock
// for the drawer cabinet's two wheels under a dial without hands (wall 1): 1 and 0. The tile picture (wall 0) joins
// its sky and its sea only with every tile upright. The door (wall 1) takes a blue card with a moon on the left, a
// yellow one with a sun in the middle and a green one with a leaf on the right.
#include "rooms/room19/room19.h"

#include <cmath>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/word_lock.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room19Pictures() {
  return roomPictures({room19::wallPictures, room19::closeUpPictures, room19::itemPictures});
}

namespace room19 {

using namespace level19;
using namespace palette;

namespace {

std::string n(double v) {
  return std::to_string(v);
}

const Theme& t = kSpaTheme;
constexpr double kDado = 184;
const FloorStyle kBoards{QuietFloor::WideBoards, hashName("room19")};
constexpr Color kLampGlow = Color::hex(0xffd8a0);

Near nearOf(int wall, Rect design, Rect spot) {
  return {wall, design, fitted(design, spot)};
}

// ---- the shell: periwinkle paper with a silver trellis, a cream panelled dado, a plaster cornice ----

void spaFace(Canvas& cv, Rect area) {
  plaster(cv, {area.x, area.y, area.w, kDado - area.y}, t.wall);
  cv.clip(roundRect({area.x, area.y, area.w, kDado - area.y}), [&] {
    // A dusk-plum paper: a faint trellis, hand-printed so its lines wander, and a small gold quatrefoil in each
    // diamond, some printed fuller than others.
    Rng rng(hashName("room19 paper") + static_cast<uint32_t>(static_cast<int>(area.x) + 1000));
    for (double x = area.x - 200; x < area.right() + 200; x += 22) {
      const double a = rng.uniform(.08, .14);
      cv.stroke(segment(x, area.y, x + 140, kDado), kPlum.alpha(a + .06), .9);
      cv.stroke(segment(x, area.y, x - 140, kDado), kPlum.alpha(a + .06), .9);
    }
    for (double y = area.y + 11; y < kDado; y += 31.4)
      for (double x = area.x + std::fmod(y * .7, 22.0); x < area.right(); x += 22) {
        const double a = rng.uniform(.35, .6), s = rng.uniform(1.1, 1.5);
        for (int k = 0; k < 4; k++)
          cv.fill(ellipse(x + (k % 2 ? 0 : (k ? 1.6 : -1.6)) * s, y + (k % 2 ? (k == 1 ? -1.6 : 1.6) : 0) * s, s),
                  t.motif.alpha(a));
        cv.fill(ellipse(x, y, .6 * s), darken(t.motif, .3).alpha(a));
      }
    // Worn and faded in patches where the sun of other seasons has fallen on it.
    for (int k = 0; k < 6; k++)
      softShape(cv, ellipse(rng.uniform(area.x, area.right()), rng.uniform(area.y + 20, kDado - 10), rng.uniform(20, 50),
                            rng.uniform(14, 30)),
                (k % 2 ? kPlum : lighten(t.wall, .2)).alpha(.08), 14);
  });
  cv.fill(roundRect({area.x, area.y, area.w, 30}),
          Paint::vertical({area.x, area.y, area.w, 30}, {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
  // The dado: cream boards in raised panels under a moulded rail, a walnut skirting.
  shade(cv, roundRect({area.x, kDado, area.w, 240 - kDado}), t.panel, {.bevel = .5, .outline = false});
  for (double x = area.x + 6; x + 40 < area.right(); x += 52) {
    const Rect p{x, kDado + 10, 42, 34};
    shade(cv, roundRect(p, 2), darken(t.panel, .05), {.bevel = 1.2});
  }
  shade(cv, roundRect({area.x, kDado - 4, area.w, 6}, 1.5), lighten(t.panel, .06), {.bevel = .8});
  shadeBelow(cv, {area.x, kDado + 2, area.w, 6}, .25);
  wood(cv, roundRect({area.x, 231, area.w, 9}), {area.x, 231, area.w, 9}, kWalnut, Grain::Across, .8);
}

void shell(Canvas& cv) {
  cv.fill(roundRect(kScreen), darken(t.timber, .4));
  cv.fill(roundRect({0, 0, 480, 44}),
          Paint::vertical({0, 0, 480, 44}, {{0, Color::hex(0xb8b0b8)}, {1, Color::hex(0xdcd4d0)}}));
  layFloor(cv, t, kBoards);
  backAndSideWalls(cv, [&](Rect area) { spaFace(cv, area); });
  // A deep plaster cornice along the ceiling line.
  shade(cv, roundRect({0, 40, 480, 10}), Color::hex(0xe8e0d4), {.bevel = .8, .outline = false});
  cv.fill(roundRect({0, 44.5, 480, 1}), Color::hex(0xb8aca0, .7));
  for (double x = 36; x < 446; x += 6) shade(cv, roundRect({x, 50, 3.6, 3}, .4), Color::hex(0xdcd2c4), {.bevel = .5});
  shadeBelow(cv, {0, 50, 480, 6}, .3);
  roomDepth(cv);
  // A winter night: only the lamps and the fire light the room, so the paper darkens up to the cornice and into the
  // far corners.
  cv.fill(roundRect({0, 47, 480, 80}), Paint::vertical({0, 47, 480, 80}, {{0, kPlum.alpha(.42)}, {1, kPlum.alpha(0)}}));
  for (double x : {34.0, 446.0}) softShape(cv, ellipse(x, 110, 40, 100), kPlum.alpha(.3), 24);
  for (double x : {40.0, 440.0}) softShape(cv, ellipse(x, 60, 70, 30), kPlum.alpha(.25), 20);
}

// ---- the props of the walls, each its own ----

void lampShade(Canvas& cv, Rect r, Color silk) {
  shade(cv, polygon({{r.x + r.w * .2, r.y}, {r.right() - r.w * .2, r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}),
        silk, {.bevel = .8, .gloss = .2}, [&] {
          for (double x = r.x; x < r.right(); x += 3.2)
            cv.stroke(segment(x, r.bottom(), r.centerX() + (x - r.centerX()) * .6, r.y), darken(silk, .2).alpha(.4), .5);
        });
  glow(cv, ellipse(r.centerX(), r.bottom() - 1, r.w * .42, 3));
}

// A standard lamp: a brass pole on a round foot, a pleated silk shade lit from within.
void standardLamp(Canvas& cv, double x, double foot) {
  contactShadow(cv, x, foot, 16, 3);
  castShadow(cv, 2, 2, 3, .4, [&] {
    brass(cv, ellipse(x, foot - 2, 14, 4), .8);
    tube(cv, segment(x, foot - 4, x, 104), kBrass, 3);
  });
  lampShade(cv, {x - 22, 76, 44, 32}, Color::hex(0xf0d8b0));
}

// A marble-topped washstand of walnut with a basin and a jug on it, towels on its open shelf.
void washstand(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  castShadow(cv, 3, 3, 4, .45, [&] {
    wood(cv, roundRect({r.x + 4, r.y + 6, r.w - 8, r.h - 6}, 2), r, kWalnut, Grain::Along, 1.2);
    shade(cv, roundRect({r.x, r.y, r.w, 7}, 2), Color::hex(0xe4e0dc), {.bevel = 1, .gloss = .5});
  });
  // An open shelf under the marble: a bath towel with a blue stripe folded beside a hand towel.
  const Rect bay{r.x + 10, r.y + 11, r.w - 20, r.h - 18};
  cv.fill(roundRect(bay, 1.5), darken(kWalnut, .55));
  innerShadow(cv, roundRect(bay, 1.5), 2, 3, .6);
  const Rect bath{bay.x + 6, bay.bottom() - 12, 30, 12}, hand{bay.x + 42, bay.bottom() - 7, 16, 7};
  // Folded towels: each fold a rounded edge lit on top, the layers' shade between them.
  for (const Rect& towel : {bath, hand}) {
    shade(cv, roundRect(towel, 3), towel.w > 20 ? Color::hex(0xf2eee6) : Color::hex(0xe4dcea), {.bevel = 1.2});
    for (double y = towel.y + 3.5; y < towel.bottom() - 1; y += 3.5)
      cv.stroke(segment(towel.x + 1.5, y, towel.right() - 1.5, y), Color::hex(0x6a5a7a, .35), .7);
    cv.fill(roundRect({towel.x, towel.y, towel.w * .3, towel.h}, 3), kPlum.alpha(.22));
  }
  cv.stroke(segment(bath.x + 1, bath.y + 6, bath.right() - 1, bath.y + 6), kCobalt.alpha(.7), 1);
  // The basin and the ewer in white china, rounded into the lamp on their right, their shade on the marble.
  const double bx = r.centerX() - 16, jx = r.centerX() + 25;
  softShape(cv, ellipse(bx - 4, r.y + 2, 20, 2.6), kPlum.alpha(.4), 2);
  softShape(cv, ellipse(jx - 4, r.y + 1, 12, 2.4), kPlum.alpha(.4), 2);
  shade(cv, svgPath("M" + n(bx - 18) + " " + n(r.y - 4) + " Q" + n(bx - 14) + " " + n(r.y + 2) + " " + n(bx) + " " +
                    n(r.y + 2) + " Q" + n(bx + 14) + " " + n(r.y + 2) + " " + n(bx + 18) + " " + n(r.y - 4) + " Z"),
        Color::hex(0xf4f2ee), {.bevel = .8, .gloss = .6});
  cv.fill(ellipse(bx, r.y - 4, 18, 3.4), Color::hex(0xd8d4e0));
  cv.fill(ellipse(bx, r.y - 3.4, 14, 2.4), Color::hex(0xa8a4bc));
  shade(cv, svgPath("M" + n(r.centerX() + 18) + " " + n(r.y) + " Q" + n(r.centerX() + 12) + " " + n(r.y - 14) + " " +
                    n(r.centerX() + 20) + " " + n(r.y - 24) + " L" + n(r.centerX() + 30) + " " + n(r.y - 24) + " Q" +
                    n(r.centerX() + 38) + " " + n(r.y - 14) + " " + n(r.centerX() + 32) + " " + n(r.y) + " Z"),
        Color::hex(0xf4f2ee), {.bevel = .8, .gloss = .6});
  cv.fill(svgPath("M" + n(jx - 5) + " " + n(r.y - 24) + " L" + n(jx - 1) + " " + n(r.y - 24) + " Q" + n(jx - 6) + " " +
                  n(r.y - 14) + " " + n(jx - 2) + " " + n(r.y) + " L" + n(jx - 7) + " " + n(r.y) + " Q" + n(jx - 13) +
                  " " + n(r.y - 14) + " " + n(jx - 5) + " " + n(r.y - 24) + " Z"),
          kPlum.alpha(.3));
  cv.fill(roundRect({jx + 6, r.y - 20, 2, 14}, 1), Color::hex(0xfffaf0, .7));
  tube(cv, svgPath("M" + n(jx - 8) + " " + n(r.y - 20) + " q-7 1 -6 8 q1 5 5 6"), Color::hex(0xd8d4e0), 1.4);
  cv.stroke(segment(r.centerX() + 19, r.y - 12, r.centerX() + 33, r.y - 12), kCobalt, 1.2);
}

// A low footstool in claret velvet on bun feet: its top at `top`.
void footstool(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 2.6);
  for (double x : {r.x + 6, r.right() - 6}) shade(cv, ellipse(x, r.bottom() - 3, 4, 3), kWalnut, {.bevel = .6});
  castShadow(cv, 2, 2, 3, .4, [&] {
    wood(cv, roundRect({r.x, r.y + 8, r.w, r.h - 14}, 2), r, kWalnut, Grain::Across, 1);
    velvet(cv, svgPath("M" + n(r.x) + " " + n(r.y + 10) + " Q" + n(r.x) + " " + n(r.y) + " " + n(r.x + 8) + " " +
                       n(r.y) + " L" + n(r.right() - 8) + " " + n(r.y) + " Q" + n(r.right()) + " " + n(r.y) + " " +
                       n(r.right()) + " " + n(r.y + 10) + " Z"),
           t.cloth, 1.4);
  });
  for (double x = r.x + 8; x < r.right() - 4; x += 8) stud(cv, x, r.y + 10, 1, kBrass);
}

// A tall sash window at night, set deep in the wall: its reveals, a stone sill, the street lamp's glow in the snow
// beyond, the roofs of the town across the valley, and velvet curtains drawn back.
void nightWindow(Canvas& cv, Rect r) {
  const double d = 5;  // the reveal's depth
  castShadow(cv, 2, 3, 4, .4, [&] { shade(cv, roundRect(r.inset(-d - 4), 2), Color::hex(0xece4d4), {.bevel = 1.2}); });
  // The reveals: the left one facing the lamp across the room, the right one and the head in shade.
  shade(cv, polygon({{r.x - d, r.y - d}, {r.x, r.y}, {r.x, r.bottom()}, {r.x - d, r.bottom() + d}}),
        Color::hex(0xd8ccb8), {.bevel = .4, .outline = false});
  shade(cv, polygon({{r.right(), r.y}, {r.right() + d, r.y - d}, {r.right() + d, r.bottom() + d}, {r.right(), r.bottom()}}),
        Color::hex(0xa89ca8), {.bevel = .4, .outline = false});
  shade(cv, polygon({{r.x - d, r.y - d}, {r.right() + d, r.y - d}, {r.right(), r.y}, {r.x, r.y}}), Color::hex(0x8a8094),
        {.bevel = .3, .outline = false});
  const Rect glass = r;
  cv.fill(roundRect(glass), Paint::vertical(glass, {{0, Color::hex(0x18203e)}, {.7, Color::hex(0x2c3a62)},
                                                     {1, Color::hex(0x8a98b8)}}));
  cv.clip(roundRect(glass), [&] {
    // The far side of the valley: a ridge, and the town's roofs under snow with a few windows still lit.
    cv.fill(svgPath("M" + n(r.x) + " " + n(r.bottom() - 40) + " Q" + n(r.x + r.w * .3) + " " + n(r.bottom() - 52) + " " +
                    n(r.x + r.w * .6) + " " + n(r.bottom() - 44) + " T" + n(r.right()) + " " + n(r.bottom() - 48) +
                    " L" + n(r.right()) + " " + n(r.bottom()) + " L" + n(r.x) + " " + n(r.bottom()) + " Z"),
            Color::hex(0x3e4a72));
    Rng town(hashName("room19 town"));
    for (double x = r.x + 1; x < r.right() - 2; x += town.uniform(11, 15)) {
      const double w = town.uniform(8, 11), h = town.uniform(7, 11), y = r.bottom() - 36 - town.uniform(0, 5);
      cv.fill(polygon({{x, y}, {x + w / 2, y - 5}, {x + w, y}, {x + w, y + h}, {x, y + h}}), Color::hex(0x2a3454));
      cv.fill(polygon({{x - .6, y + .5}, {x + w / 2, y - 5}, {x + w + .6, y + .5}, {x + w / 2, y - 3}}), Color::hex(0xc8d0e8));
      if (town.uniform() < .6) shine(cv, roundRect({x + w / 2 - 1.2, y + 2.6, 2.4, 2.6}, .3));
    }
    // The near slope under snow, the street lamp on it.
    cv.fill(svgPath("M" + n(r.x) + " " + n(r.bottom() - 18) + " Q" + n(r.centerX()) + " " + n(r.bottom() - 30) + " " +
                    n(r.right()) + " " + n(r.bottom() - 16) + " L" + n(r.right()) + " " + n(r.bottom()) + " L" + n(r.x) +
                    " " + n(r.bottom()) + " Z"),
            Color::hex(0xc8d0e4));
    lightPatch(cv, ellipse(r.centerX() + 10, r.bottom() - 40, 22, 22), Color::hex(0xffd890), .8, 6);
    tube(cv, segment(r.centerX() + 10, r.bottom() - 36, r.centerX() + 10, r.bottom()), Color::hex(0x202430), 1.6);
    Rng rng(hashName("room19 snow"));
    for (int i = 0; i < 54; i++)
      cv.fill(ellipse(rng.uniform(r.x, r.right()), rng.uniform(r.y, r.bottom()), rng.uniform(.4, 1)),
              Color::hex(0xffffff, .8));
  });
  innerShadow(cv, roundRect(glass), 1.5, 3, .4);
  // The sashes' meeting rail and their glazing bars.
  shade(cv, roundRect({r.x - 1, r.centerY() - 2, r.w + 2, 5}), Color::hex(0xece4d4), {.bevel = .8});
  shade(cv, roundRect({r.centerX() - 1.5, r.y, 3, r.h}), Color::hex(0xece4d4), {.bevel = .5});
  // The stone sill, its top plane lit and its nose casting a shadow on the dado.
  castShadow(cv, 0, 3, 3, .45, [&] {
    shade(cv, polygon({{r.x - d, r.bottom() + d}, {r.right() + d, r.bottom() + d}, {r.right() + d + 6, r.bottom() + d + 4},
                       {r.x - d - 6, r.bottom() + d + 4}}),
          Color::hex(0xe6dccc), {.bevel = .5});
    shade(cv, roundRect({r.x - d - 6, r.bottom() + d + 4, r.w + 2 * d + 12, 4}, 1), Color::hex(0xcabeae), {.bevel = .6});
  });
  for (double side : {-1.0, 1.0}) {
    // Drawn right back beyond the reveals, so the whole sash shows.
    const double x = side < 0 ? r.x - d - 13 : r.right() + d - 1;
    velvet(cv, svgPath("M" + n(x) + " " + n(r.y - 12) + " L" + n(x + 14) + " " + n(r.y - 12) + " Q" +
                       n(x + 7 + side * -4) + " " + n(r.centerY()) + " " + n(x + 12) + " " + n(r.bottom() + 40) + " L" +
                       n(x) + " " + n(r.bottom() + 40) + " Z"),
           t.cloth, 2);
    // The tie-back gathering each curtain at the sill's height.
    brass(cv, ellipse(x + (side < 0 ? 3 : 11), r.bottom() - 2, 2.4), .6);
  }
  brass(cv, roundRect({r.x - 20, r.y - 16, r.w + 40, 4}, 2), .6);
  for (double x : {r.x - 20, r.right() + 20}) brass(cv, ellipse(x, r.y - 14, 3.4), .8);
}

// A tall walnut wardrobe with a mirrored door.
void wardrobe(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  floorShadow(cv, r.centerX(), r.bottom(), r.w, 16, 302);
  // Its side, turned towards the room and away from the lamp, in shade.
  wood(cv, polygon({{r.right(), r.y - 6}, {r.right() + 9, r.y - 2}, {r.right() + 9, r.bottom() - 3}, {r.right(), r.bottom()}}),
       {r.right(), r.y, 9, r.h}, darken(kWalnut, .35), Grain::Along, .8);
  castShadow(cv, 4, 3, 6, .5, [&] {
    wood(cv, roundRect(r, 2), r, kWalnut, Grain::Along, 1.6);
    // A stepped cornice: a frieze under a moulded cap whose top plane catches the lamp.
    wood(cv, roundRect({r.x - 2, r.y, r.w + 4, 6}), r, darken(kWalnut, .08), Grain::Across, 1);
    wood(cv, roundRect({r.x - 5, r.y - 6, r.w + 10, 7}, 1.5), r, lighten(kWalnut, .08), Grain::Across, 1.2);
    cv.fill(polygon({{r.x - 5, r.y - 6}, {r.right() + 5, r.y - 6}, {r.right() + 11, r.y - 9}, {r.x + 1, r.y - 9}}),
            lighten(kWalnut, .3));
    // The plinth stands proud on short bracket feet.
    wood(cv, roundRect({r.x - 3, r.bottom() - 12, r.w + 6, 9}, 1), r, darken(kWalnut, .1), Grain::Across, 1);
    for (double x : {r.x - 3, r.right() - 5}) shade(cv, roundRect({x, r.bottom() - 4, 8, 4}, 1), darken(kWalnut, .2));
  });
  cv.fill(roundRect({r.x - 3, r.bottom() - 12, r.w + 6, 1.4}), lighten(kWalnut, .3).alpha(.7));
  const Rect mirror{r.x + 10, r.y + 14, r.w / 2 - 14, r.h - 56};
  // The mirror in its moulded frame, the room's dusk in the glass.
  shade(cv, roundRect(mirror.inset(-3), 2), lighten(kWalnut, .12), {.bevel = 1.4});
  glass(cv, roundRect(mirror, 2), Color::hex(0x8a90b0));
  cv.fill(polygon({{mirror.x + 4, mirror.bottom()}, {mirror.x + 14, mirror.bottom()}, {mirror.right(), mirror.y + 20},
                   {mirror.right(), mirror.y}}),
          Color::hex(0xffffff, .12));
  // The other door in two raised and fielded panels.
  const Rect leaf{r.centerX() + 4, r.y + 11, r.w / 2 - 14, r.h - 50};
  for (const Rect& pn : {Rect{leaf.x, leaf.y, leaf.w, leaf.h * .42}, Rect{leaf.x, leaf.y + leaf.h * .48, leaf.w, leaf.h * .52}}) {
    innerShadow(cv, roundRect(pn, 1.5), 1.5, 2, .5);
    shade(cv, roundRect(pn.inset(3), 1.5), lighten(kWalnut, .07), {.bevel = 1.6});
  }
  cv.stroke(segment(r.centerX(), r.y + 6, r.centerX(), r.bottom() - 36), darken(kWalnut, .4), 1);
  // Brass drop handles on the doors' meeting edges.
  for (double x : {r.centerX() - 4, r.centerX() + 4}) {
    castShadow(cv, 1, 1.5, 1, .45, [&] {
      brass(cv, ellipse(x, r.centerY() - 4, 1.8), .5);
      tube(cv, segment(x, r.centerY() - 3, x, r.centerY() + 5), kBrass, 1.3);
    });
  }
  // A long drawer under the doors with two brass pulls.
  const Rect drawer{r.x + 6, r.bottom() - 34, r.w - 12, 20};
  innerShadow(cv, roundRect(drawer.inset(-1), 1.5), 1.5, 2, .5);
  shade(cv, roundRect(drawer, 1.5), lighten(kWalnut, .04), {.bevel = 1});
  for (double x : {drawer.x + drawer.w * .25, drawer.x + drawer.w * .75})
    castShadow(cv, 1, 1.5, 1, .45, [&] { brass(cv, roundRect({x - 6, drawer.centerY() - 1.5, 12, 3}, 1.5), .6); });
}

// A writing desk of walnut with a green leather top, a lamp of green glass lit on it and a blotter.
void desk(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  castShadow(cv, 3, 3, 5, .45, [&] {
    wood(cv, roundRect({r.x, r.y, r.w, 8}, 1.5), r, lighten(kWalnut, .06), Grain::Across, 1.2);
    for (double x : {r.x + 4, r.right() - 10}) wood(cv, roundRect({x, r.y + 8, 6, r.h - 8}), r, kWalnut, Grain::Along, 1);
    wood(cv, roundRect({r.x + 10, r.y + 8, r.w - 20, 12}), r, kWalnut, Grain::Across, 1);
  });
  paper(cv, polygon({{r.x + 34, r.y + 1}, {r.x + 70, r.y + 1}, {r.x + 72, r.y + 5}, {r.x + 32, r.y + 5}}),
        Color::hex(0x4a6a4a));
  // The lamp: a column, a green glass dome lit from under.
  const double lx = r.right() - 26;
  brass(cv, ellipse(lx, r.y - 1, 9, 2.6), .6);
  tube(cv, segment(lx, r.y - 2, lx, r.y - 22), kBrass, 2);
  shade(cv, svgPath("M" + n(lx - 16) + " " + n(r.y - 20) + " Q" + n(lx) + " " + n(r.y - 42) + " " + n(lx + 16) + " " +
                    n(r.y - 20) + " Z"),
        Color::hex(0x3e8a5a), {.bevel = .8, .gloss = .7});
  glow(cv, ellipse(lx, r.y - 20, 12, 2.4));
}

// The hotel door on its wall: the door's own design fitted to its frame, with an architrave round it.
void doorOnWall(Canvas& cv, const Near& d) {
  const Rect f = d.onWall;
  castShadow(cv, 2, 3, 4, .45, [&] {
    shade(cv, roundRect({f.x - 6, f.y - 8, f.w + 12, f.h + 8}, 1.5), Color::hex(0xece4d4), {.bevel = 1.2});
  });
  cv.clip(roundRect(f), [&] { fitCentered(cv, d.near, f, [&] { hotelDoor(cv); }); });
  innerShadow(cv, roundRect(f), 1.5, 3, .5);
}

// The grey marble chimneypiece with its iron grate and a low coal fire; the clock on its shelf.
void chimneypiece(Canvas& cv) {
  const Rect shelf{142, 170, 206, 9};
  auto marble = [&](const Shape& s, Rect r, Color c) {
    shade(cv, s, c, {.bevel = 1.2, .gloss = .4}, [&] {
      Rng rng(hashName("room19 marble") + static_cast<uint32_t>(r.y));
      for (int i = 0; i < 9; i++) {
        const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom());
        cv.stroke(svgPath("M" + n(x) + " " + n(y) + " q" + n(rng.uniform(8, 20)) + " " + n(rng.uniform(-6, 6)) + " " +
                          n(rng.uniform(20, 40)) + " " + n(rng.uniform(-3, 8))),
                  Color::hex(0x6a6a74, .35), .6);
      }
    });
  };
  castShadow(cv, 3, 4, 6, .5, [&] {
    marble(roundRect({150, 176, 190, 64}, 1.5), {150, 176, 190, 64}, kMarble);
    marble(roundRect(shelf, 2), shelf, lighten(kMarble, .06));
  });
  for (double x : {160.0, 318.0}) marble(roundRect({x, 182, 12, 56}, 1.5), {x, 182, 12, 56}, lighten(kMarble, .03));
  const Rect hearth{182, 192, 126, 48};
  cv.fill(arch(hearth, 14), Color::hex(0x181214));
  innerShadow(cv, arch(hearth, 14), 3, 5, .8);
  // The grate's bars and the coals glowing between them.
  for (int k = 0; k < 22; k++) {
    const double x = 200 + (k % 11) * 8.6, y = 222 + (k / 11) * 5;
    cv.fill(ellipse(x, y, 5, 3.4), k % 3 ? Color::hex(0x3a1a10) : Color::hex(0xe86a20));
  }
  haze(cv, ellipse(245, 214, 40, 14), Paint::radial({245, 218}, 40, {{0, Color::hex(0xffa040, .9)},
                                                                    {1, Color::hex(0xff6010, 0)}}), 4);
  // Flames in three layers: deep red tongues behind, orange ones, and short gold ones with pale hearts in front.
  Rng rng(hashName("room19 fire"));
  struct Layer {
    double hMin, hMax, wMin, wMax, base;
    Color tip, mid, foot;
  };
  const Layer layers[] = {
      {26, 38, 8, 11, 222, Color::hex(0xd84810, .25), Color::hex(0xe05a18, .8), Color::hex(0xa02a0a, .9)},
      {18, 30, 6, 9, 224, Color::hex(0xffa030, .3), Color::hex(0xff9028, .9), Color::hex(0xd84810, .95)},
      {10, 18, 4, 6, 226, Color::hex(0xfff0a0, .4), Color::hex(0xffd860, .95), Color::hex(0xff9a30, .95)}};
  // Each tongue's height follows the fire's uneven bed: tallest a little left of the middle where the coals are
  // heaped, a second crest on the right, low licks at the ends; each leans, forks now and then and stands apart.
  auto bed = [](double x) {
    return .45 + .55 * std::exp(-std::pow((x - 236) / 26, 2)) + .35 * std::exp(-std::pow((x - 272) / 12, 2));
  };
  for (const Layer& l : layers) {
    for (double x = 204 + rng.uniform(0, 6); x < 288; x += rng.uniform(7, 16)) {
      const double h = rng.uniform(l.hMin, l.hMax) * bed(x) * rng.uniform(.75, 1.15), lean = rng.uniform(-9, 7);
      const double w = rng.uniform(l.wMin, l.wMax), y0 = l.base + rng.uniform(-1.5, 1.5);
      const bool forked = rng.uniform() < .35;
      std::string path = "M" + n(x - w) + " " + n(y0) + " C" + n(x - w * 1.1) + " " + n(y0 - h * .4) + " " +
                         n(x + lean * .2 - w * .3) + " " + n(y0 - h * .7) + " " + n(x + lean) + " " + n(y0 - h);
      if (forked)
        path += " Q" + n(x + lean * .4 + w * .3) + " " + n(y0 - h * .55) + " " + n(x + w * .8 + lean * .3) + " " +
                n(y0 - h * .72) + " Q" + n(x + w * .9) + " " + n(y0 - h * .4) + " " + n(x + w) + " " + n(y0);
      else
        path += " C" + n(x + w * .2 + lean * .3) + " " + n(y0 - h * .6) + " " + n(x + w * 1.1) + " " +
                n(y0 - h * .35) + " " + n(x + w) + " " + n(y0);
      const Shape tongue = svgPath(path + " Z");
      cv.fill(tongue, Paint::vertical({x - w, y0 - h, 2 * w, h}, {{0, l.tip}, {.45, l.mid}, {1, l.foot}}));
      if (&l == &layers[2]) cv.fill(ellipse(x + lean * .2, y0 - h * .25, w * .35, h * .2), Color::hex(0xfff4c8, .8));
    }
  }
  // The fire's heart: a hot glow low in the flames, brightest over the coals, that blooms in the light.
  haze(cv, ellipse(245, 214, 44, 18), Paint::radial({245, 220}, 44, {{0, Color::hex(0xfff0b0, .75)},
                                                                    {.5, Color::hex(0xffb040, .35)},
                                                                    {1, Color::hex(0xff7020, 0)}}), 6);
  glow(cv, ellipse(245, 216, 34, 12));
  // Two logs across the coals in front of the flames, their bark charred and their cracks glowing.
  for (const auto& [x1, y1, x2, y2] : {std::tuple{200.0, 231.0, 284.0, 227.0}, {212.0, 226.0, 292.0, 232.0}}) {
    tube(cv, segment(x1, y1, x2, y2), Color::hex(0x3a2218), 6);
    for (double f = .12; f < .95; f += .17)
      cv.stroke(segment(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f - 2, x1 + (x2 - x1) * (f + .05), y1 + (y2 - y1) * f + 2),
                Color::hex(0xff8a30, .9), 1);
  }
  for (double x = 196; x < 300; x += 10) tube(cv, segment(x, 226, x, 238), Color::hex(0x2a2428), 1.6);
  shade(cv, roundRect({140, 238, 210, 4}), darken(kMarble, .2), {.bevel = .5});
  fitCentered(cv, clockNear().near, clockNear().onWall, [&] { mantelClock(cv); });
}

// A coal scuttle of black iron with a brass handle, and a set of fire irons on their stand.
void fireIrons(Canvas& cv, double x, double foot) {
  contactShadow(cv, x, foot, 14, 2.6);
  castShadow(cv, 2, 2, 3, .4, [&] {
    metal(cv, ellipse(x, foot - 3, 12, 3), kIron, .8);
    tube(cv, segment(x, foot - 4, x, foot - 52), kIron, 1.8);
    for (double dx : {-5.0, 0.0, 5.0}) tube(cv, segment(x + dx, foot - 8, x + dx * 1.4, foot - 50), kBrass, 1.2);
    brass(cv, ellipse(x, foot - 54, 3), .6);
  });
}

// A coal scuttle in the helmet form, its lip tipped towards the grate and heaped with coal, a brass grip on its back.
void scuttle(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 2.6);
  castShadow(cv, 2, 2, 3, .45, [&] {
    metal(cv, svgPath("M" + n(r.x) + " " + n(r.y + 6) + " Q" + n(r.centerX()) + " " + n(r.y + 2) + " " +
                      n(r.right()) + " " + n(r.y + 4) + " Q" + n(r.right() + 2) + " " + n(r.bottom() - 6) + " " +
                      n(r.right() - 6) + " " + n(r.bottom()) + " L" + n(r.x + 6) + " " + n(r.bottom()) + " Q" +
                      n(r.x - 2) + " " + n(r.centerY()) + " " + n(r.x) + " " + n(r.y + 6) + " Z"),
          Color::hex(0x2a2a30), 1);
  });
  Rng rng(hashName("room19 coal"));
  for (int k = 0; k < 9; k++) {
    const double x = r.x + 4 + rng.uniform(0, r.w - 8), y = r.y + 4 - rng.uniform(0, 5);
    shade(cv, ellipse(x, y, rng.uniform(2.4, 4), rng.uniform(1.8, 2.8)), Color::hex(0x1e1c22), {.bevel = .6, .gloss = .6});
  }
  brass(cv, roundRect({r.x + 3, r.y + 5, r.w - 6, 2}, 1), .4);
  tube(cv, svgPath("M" + n(r.right() - 1) + " " + n(r.y + 8) + " q6 2 5 9 q-1 4 -5 4"), kBrass, 1.4);
}

// A chair's upholstered back, rising from the seat to a round crown above `r`: its sides `side` in from the chair's,
// its shoulders `shoulder` below the top, its foot `foot` above the bottom.
Shape archedBack(Rect r, double side, double shoulder, double foot) {
  return svgPath("M" + n(r.x + side + 2) + " " + n(r.bottom() - foot) + " L" + n(r.x + side) + " " + n(r.y + shoulder) +
                 " Q" + n(r.centerX()) + " " + n(r.y - 8) + " " + n(r.right() - side) + " " + n(r.y + shoulder) +
                 " L" + n(r.right() - side - 2) + " " + n(r.bottom() - foot) + " Z");
}

// A buttoned slipper chair in velvet on turned walnut legs: a tall rounded back, no arms.
void slipperChair(Canvas& cv, Rect r, Color cloth) {
  floorShadow(cv, r.centerX(), r.bottom(), r.w * .9, 18, 245);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  // The back legs stand a little behind the front ones, shorter and in the seat's shade.
  for (double x : {r.x + 14, r.right() - 18})
    wood(cv, roundRect({x, r.bottom() - 20, 4, 14}, 1.5), r, darken(kWalnut, .25), Grain::Along, .6);
  for (double x : {r.x + 6, r.right() - 10})
    wood(cv, roundRect({x, r.bottom() - 16, 4.5, 16}, 1.5), r, kWalnut, Grain::Along, .6);
  castShadow(cv, 3, 3, 5, .45, [&] {
    velvet(cv, archedBack(r, 6, 22, 34), cloth, 2.4);
    velvet(cv, roundRect({r.x, r.bottom() - 38, r.w, 24}, 8), lighten(cloth, .08), 2);
  });
  for (int row = 0; row < 3; row++)
    for (int k = 0; k < 3 - row % 2; k++)
      cv.fill(ellipse(r.x + 22 + k * 16 + (row % 2) * 8, r.y + 20 + row * 14, 1.6), darken(cloth, .4));
}

// A brass bedstead with a claret counterpane and two pillows, its foot towards the viewer.
void bed(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .52, 4);
  castShadow(cv, 3, 4, 6, .45, [&] {
    for (double x : {r.x, r.right() - 3}) tube(cv, segment(x + 1.5, r.bottom(), x + 1.5, r.y), kBrass, 3);
    tube(cv, svgPath("M" + n(r.x + 1.5) + " " + n(r.y + 4) + " Q" + n(r.centerX()) + " " + n(r.y - 20) + " " +
                     n(r.right() - 1.5) + " " + n(r.y + 4)),
         kBrass, 2.6);
    for (double x = r.x + 16; x < r.right() - 10; x += 16) tube(cv, segment(x, r.y + 2, x, r.y + 40), kBrass, 1.2);
  });
  // Two plump pillows against the rail, each dented where a head lay, rounded into shade at their lower edge.
  for (double x : {r.x + 30, r.right() - 90}) {
    const Rect pillow{x, r.y + 26, 60, 20};
    shade(cv, roundRect(pillow, 8), Color::hex(0xf0eae0), {.bevel = 1.4});
    cv.fill(roundRect(pillow, 8), Paint::vertical(pillow, {{0, Color::hex(0xfffaf0, .2)}, {.55, kPlum.alpha(0)},
                                                           {1, kPlum.alpha(.35)}}));
    softShape(cv, ellipse(x + 32, r.y + 35, 14, 4), kPlum.alpha(.22), 3);
  }
  // The dark under the bed, between its legs, and its shadow on the boards.
  floorShadow(cv, r.centerX(), r.bottom(), r.w * 1.02, 22, 172, .4);
  // A box-pleated valance of dusky linen hangs from the bed's rails to just above the boards, in the spread's shade.
  const Rect valance{r.x + 3, r.bottom() - 24, r.w - 6, 19};
  fabric(cv, roundRect(valance, 1), Color::hex(0x7a5a6a), 1.2);
  cv.clip(roundRect(valance), [&] {
    for (double x = valance.x + 4; x < valance.right(); x += 14) {
      cv.fill(roundRect({x, valance.y, 5, valance.h}), Color::hex(0x3a2430, .35));
      cv.fill(roundRect({x + 5, valance.y, 2, valance.h}), Color::hex(0xf0d8d0, .15));
    }
    cv.fill(roundRect(valance), Paint::vertical(valance, {{0, kPlum.alpha(.55)}, {.6, kPlum.alpha(.15)}, {1, kPlum.alpha(.3)}}));
  });
  cv.fill(roundRect({r.x + 3, r.bottom() - 5, r.w - 6, 5}), Color::hex(0x1e1624, .75));
  // The mattress: its striped ticking edge shows at the head end, under the counterpane.
  shade(cv, roundRect({r.x + 2, r.y + 42, r.w - 4, 20}, 4), Color::hex(0xe8e2d8), {.bevel = 1});
  cv.clip(roundRect({r.x + 2, r.y + 42, r.w - 4, 20}, 4), [&] {
    for (double x = r.x + 4; x < r.right(); x += 5) cv.fill(roundRect({x, r.y + 42, 1.6, 20}), Color::hex(0x8a9ac8, .4));
  });
  castShadow(cv, 0, 4, 6, .45, [&] {
    // The counterpane's lit top, then its front falling over the mattress to a scalloped hem.
    fabric(cv, svgPath("M" + n(r.x + 4) + " " + n(r.y + 44) + " L" + n(r.right() - 4) + " " + n(r.y + 44) + " L" +
                       n(r.right() + 4) + " " + n(r.y + 60) + " L" + n(r.x - 4) + " " + n(r.y + 60) + " Z"),
           lighten(t.cloth, .1), 2);
    std::string hem = "M" + n(r.x - 4) + " " + n(r.y + 60) + " L" + n(r.right() + 4) + " " + n(r.y + 60) + " L" +
                      n(r.right() + 6) + " " + n(r.bottom() - 20);
    for (double x = r.right() + 6; x > r.x - 6; x -= 22)
      hem += " Q" + n(x - 11) + " " + n(r.bottom() - 14) + " " + n(x - 22) + " " + n(r.bottom() - 20);
    fabric(cv, svgPath(hem + " Z"), darken(t.cloth, .08), 2);
  });
  cv.fill(roundRect({r.x - 4, r.y + 58, r.w + 8, 4}), Paint::vertical({r.x, r.y + 58, r.w, 4},
                                                                        {{0, lighten(t.cloth, .2).alpha(.6)},
                                                                         {1, darken(t.cloth, .3).alpha(.4)}}));
  // The counterpane falls in soft folds to its gold-braided hem, each fold lit on its left and shaded on its right,
  // widening as it falls; the sheet is turned down over it.
  for (double x = r.x + 12; x < r.right() - 10; x += 22) {
    const double top = r.y + 62, foot = r.bottom() - 18;
    cv.fill(polygon({{x, top}, {x + 3, top}, {x + 8, foot}, {x + 1, foot}}), lighten(t.cloth, .25).alpha(.35));
    cv.fill(polygon({{x + 3, top}, {x + 7, top}, {x + 16, foot}, {x + 8, foot}}), darken(t.cloth, .4).alpha(.45));
  }
  cv.stroke(segment(r.x - 4, r.bottom() - 24, r.right() + 4, r.bottom() - 24), Color::hex(0xe8c070, .8), 2);
  cv.stroke(segment(r.x, r.y + 66, r.right(), r.y + 66), Color::hex(0xe8c070, .5), 1.2);
  const Rect sheet{r.x + 2, r.y + 40, r.w - 4, 11};
  shade(cv, roundRect(sheet, 4), Color::hex(0xeee6da), {.bevel = .8});
  cv.fill(roundRect(sheet, 4), Paint::vertical(sheet, {{0, Color::hex(0xfffaf0, .25)}, {.4, kPlum.alpha(0)},
                                                       {1, kPlum.alpha(.3)}}));
  // The sheet's rolled edge sags a little between the pillows and creases where it is tucked in.
  for (double x = r.x + 20; x < r.right() - 16; x += 37)
    cv.stroke(svgPath("M" + n(x) + " " + n(r.y + 42) + " q4 4 2 8"), kPlum.alpha(.25), .8);
  // The turned-down sheet rolls over: its underside in shade, so the mattress under it shows its thickness.
  cv.fill(roundRect({r.x + 2, r.y + 47, r.w - 4, 4}, 2), Color::hex(0x8a7a90, .45));
  cv.stroke(segment(r.x + 6, r.y + 47, r.right() - 6, r.y + 47), Color::hex(0x8a9ac8, .6), 1);
  // A travelling rug of cream and slate check thrown over the foot of the bed, its fringe hanging down the side.
  const Shape throwRug = svgPath("M" + n(r.right() - 74) + " " + n(r.y + 50) + " Q" + n(r.right() - 40) + " " +
                                 n(r.y + 44) + " " + n(r.right() + 2) + " " + n(r.y + 52) + " L" + n(r.right() + 8) +
                                 " " + n(r.bottom() + 2) + " Q" + n(r.right() - 20) + " " + n(r.bottom() - 4) + " " +
                                 n(r.right() - 46) + " " + n(r.bottom() - 2) + " Q" + n(r.right() - 66) + " " +
                                 n(r.y + 70) + " " + n(r.right() - 74) + " " + n(r.y + 50) + " Z");
  castShadow(cv, -2, 3, 4, .45, [&] {
    fabric(cv, throwRug, Color::hex(0xd8d0c0), 1.6);
    cv.clip(throwRug, [&] {
      for (double x = r.right() - 80; x < r.right() + 10; x += 9)
        cv.fill(roundRect({x, r.y + 40, 3.5, 60}), Color::hex(0x5a6478, .45));
      for (double y = r.y + 52; y < r.bottom() + 4; y += 9)
        cv.fill(roundRect({r.right() - 80, y, 92, 3.5}), Color::hex(0x5a6478, .35));
      // It breaks over the mattress's edge into a lit top and a shaded fall, with two soft folds down the fall.
      cv.fill(roundRect({r.right() - 80, r.y + 62, 92, r.h}), kPlum.alpha(.22));
      cv.fill(roundRect({r.right() - 80, r.y + 60, 92, 3}), Color::hex(0xfffaf0, .25));
      for (double x : {r.right() - 52, r.right() - 24}) {
        cv.fill(polygon({{x, r.y + 62}, {x + 3, r.y + 62}, {x + 10, r.bottom()}, {x + 2, r.bottom()}}),
                kPlum.alpha(.3));
        cv.fill(polygon({{x - 3, r.y + 62}, {x, r.y + 62}, {x + 2, r.bottom()}, {x - 4, r.bottom()}}),
                Color::hex(0xfffaf0, .2));
      }
    });
  });
  for (double y = r.y + 56; y < r.bottom(); y += 2.6)
    cv.stroke(segment(r.right() + 4 + (y - r.y - 52) * .1, y, r.right() + 8 + (y - r.y - 52) * .1, y + 1),
              Color::hex(0xd8d0c0), .8);
}

// A bedside table with an open shelf, a book on it and a lamp lit on top.
void nightTable(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 2.6);
  wood(cv, polygon({{r.right(), r.y + 2}, {r.right() + 5, r.y + 4}, {r.right() + 5, r.bottom() - 2}, {r.right(), r.bottom()}}),
       {r.right(), r.y, 5, r.h}, darken(kWalnut, .35), Grain::Along, .6);
  castShadow(cv, 2, 3, 4, .45, [&] {
    wood(cv, roundRect({r.x, r.y, r.w, 6}, 1.5), r, lighten(kWalnut, .06), Grain::Across, 1);
    wood(cv, roundRect({r.x + 2, r.y + 6, r.w - 4, r.h - 6}, 1.5), r, kWalnut, Grain::Along, 1);
  });
  const Rect bay{r.x + 6, r.y + 12, r.w - 12, r.h - 22};
  cv.fill(roundRect(bay, 1), darken(kWalnut, .55));
  innerShadow(cv, roundRect(bay, 1), 2, 3, .6);
  shade(cv, roundRect({bay.x + 3, bay.bottom() - 5, bay.w - 8, 5}, 1), Color::hex(0x2c4c78), {.bevel = .6});
  const double x = r.centerX();
  shade(cv, svgPath("M" + n(x - 8) + " " + n(r.y) + " Q" + n(x - 12) + " " + n(r.y - 14) + " " + n(x) + " " +
                    n(r.y - 22) + " Q" + n(x + 12) + " " + n(r.y - 14) + " " + n(x + 8) + " " + n(r.y) + " Z"),
        kCobalt, {.bevel = .8, .gloss = .6});
  lampShade(cv, {x - 17, r.y - 46, 34, 24}, Color::hex(0xf0d8b0));
}

// A board of brass hooks on the wall, a felt hat and a striped scarf hung on them.
void coatHooks(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 3, .45, [&] { wood(cv, roundRect(r, 2), r, kWalnut, Grain::Across, 1); });
  // The bowler hangs by its crown on the first hook, the scarf over the third; the hooks go on over them.
  const double hx = r.x + 18, top = r.centerY() + 7;
  castShadow(cv, 2, 4, 4, .45, [&] {
    shade(cv, svgPath("M" + n(hx - 15) + " " + n(top + 17) + " Q" + n(hx - 14) + " " + n(top) + " " + n(hx) + " " +
                      n(top) + " Q" + n(hx + 14) + " " + n(top) + " " + n(hx + 15) + " " + n(top + 17) + " Z"),
          Color::hex(0x4a4a5a), {.bevel = 1});
    cv.fill(roundRect({hx - 15, top + 13, 30, 3}), Color::hex(0x2e2a3a, .8));  // the hat's band
    shade(cv, roundRect({hx - 22, top + 15.5, 44, 5}, 2.5), Color::hex(0x44444e), {.bevel = .8});
    const Rect scarf{r.x + 48, top - 2, 12, 60};
    fabric(cv, roundRect(scarf, 3), Color::hex(0xc8a040), 1);
    cv.fill(roundRect({scarf.x, scarf.bottom() - 10, scarf.w, 4}), Color::hex(0x2c3a6a, .85));
    for (double x = scarf.x + 1; x < scarf.right(); x += 2.5)
      cv.stroke(segment(x, scarf.bottom(), x, scarf.bottom() + 5), Color::hex(0xc8a040), .8);
  });
  for (double x = r.x + 12; x < r.right() - 6; x += 18) {
    brass(cv, ellipse(x, r.centerY(), 2.4), .5);
    castShadow(cv, 1, 1.5, 1, .4,
               [&] { tube(cv, svgPath("M" + n(x) + " " + n(r.centerY()) + " q0 10 6 10"), kBrass, 1.4); });
  }
}

// A luggage stand of folding walnut with a leather suitcase on its straps.
void luggage(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 2.6);
  castShadow(cv, 2, 2, 3, .4, [&] {
    for (double s : {-1.0, 1.0}) {
      tube(cv, segment(r.centerX() - s * r.w * .4, r.bottom(), r.centerX() + s * r.w * .4, r.y + 30), kWalnut, 2.4);
    }
    shade(cv, roundRect({r.x, r.y, r.w, 30}, 3), Color::hex(0x8a5a34), {.bevel = 1.4, .gloss = .3});
  });
  for (double x : {r.x + r.w * .25, r.x + r.w * .75}) cv.fill(roundRect({x - 2, r.y, 4, 30}), Color::hex(0x4a3020));
  brass(cv, roundRect({r.centerX() - 8, r.y - 5, 16, 6}, 3), .6);
  for (double x : {r.x + 8, r.right() - 12}) brass(cv, roundRect({x, r.y + 3, 4, 5}, 1), .4);
}

// A round looking-glass in a gilt frame, the room's dusk in it.
void roundMirror(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .45, [&] { brass(cv, ellipseIn(r), 1.6); });
  glass(cv, ellipseIn(r.inset(6)), Color::hex(0x6a6a9a));
  cv.fill(polygon({{r.x + 14, r.bottom() - 12}, {r.x + 22, r.bottom() - 10}, {r.right() - 12, r.y + 16},
                   {r.right() - 18, r.y + 12}}),
          Color::hex(0xffffff, .16));
}

// A small oil of a harbour at dusk in a gilt frame, hung over the bed.
void seascape(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .45, [&] { brass(cv, roundRect(r, 2), 1.6); });
  const Rect c = r.inset(6);
  cv.fill(roundRect(c), Paint::vertical(c, {{0, Color::hex(0x5a6a9a)}, {.55, Color::hex(0xe8a878)},
                                            {.56, Color::hex(0x3a5a8a)}, {1, Color::hex(0x243a64)}}));
  cv.fill(polygon({{c.x + c.w * .55, c.y + c.h * .54}, {c.x + c.w * .62, c.y + c.h * .2},
                   {c.x + c.w * .7, c.y + c.h * .54}}),
          Color::hex(0xf4ead4));
  cv.fill(roundRect({c.x + c.w * .5, c.y + c.h * .54, c.w * .24, 3}), Color::hex(0x4a2a1a));
  cv.fill(roundRect({c.x, c.y + c.h * .4, c.w * .3, c.h * .15}), Color::hex(0x3a3a4a));
  innerShadow(cv, roundRect(c), 1.5, 2.5, .5);
}

// A pair of hotel mules left on the rug near the viewer, toes apart: claret velvet on leather soles, seen from above
// the heel, the quilted insole showing behind the vamp, whose edge turns in to its lining.
void slippers(Canvas& cv, double x, double y) {
  for (double k : {-1.0, 1.0}) {
    const double cx = x + k * 15;
    contactShadow(cv, cx + 1, y + 9, 13, 3.4);
    cv.at(cx, y, k * 14, 1, [&] {
      const std::string sole = "M-8 -15 Q0 -20 8 -15 Q10 -4 10 4 Q9 12 0 13 Q-9 12 -10 4 Q-10 -4 -8 -15 Z";
      softShape(cv, svgPath(sole), kPlum.alpha(.5), 2.4);
      // The sole's edge, its thickness showing all round.
      cv.at(0, 2, 0, 1, [&] { shade(cv, svgPath(sole), Color::hex(0x7a5a44), {.bevel = .5}); });
      shade(cv, svgPath(sole), Color::hex(0xb8a08a), {.bevel = .6});
      // The insole, quilted in a diamond stitch, darker where the heel has pressed it.
      cv.clip(svgPath("M-6.5 -13 Q0 -17 6.5 -13 Q8 -6 8 0 L-8 0 Q-8 -6 -6.5 -13 Z"), [&] {
        cv.fill(roundRect({-9, -18, 18, 20}), Color::hex(0xb89aa0));
        for (double d = -20; d < 20; d += 4) {
          cv.stroke(segment(d, -18, d + 14, 2), Color::hex(0x6a4a58, .35), .4);
          cv.stroke(segment(d, -18, d - 14, 2), Color::hex(0x6a4a58, .35), .4);
        }
        softShape(cv, ellipse(0, -11, 4, 3), kPlum.alpha(.3), 2);
      });
      // The vamp: a rounded toe of velvet over the front half, lit on its crown.
      velvet(cv, svgPath("M-9.6 -1 Q0 -5 9.6 -1 Q10 5 8.6 8 Q5 12 0 12 Q-5 12 -8.6 8 Q-10 5 -9.6 -1 Z"), t.cloth, 1.6);
      // Its lining where the edge turns in, in the opening's shade.
      cv.stroke(svgPath("M-9.2 -.6 Q0 -4.4 9.2 -.6"), Color::hex(0xe8d8c4), 1.2);
      cv.fill(svgPath("M-8.6 .2 Q0 -3.4 8.6 .2 Q0 -1.4 -8.6 .2 Z"), kPlum.alpha(.5));
      cv.fill(ellipse(-2, 5, 3.6, 2.2), lighten(t.cloth, .35).alpha(.55));
    });
  }
}

// A leather valise standing on the boards near the viewer, strapped, its handle up.
void valise(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  castShadow(cv, 3, 3, 5, .5, [&] {
    shade(cv, roundRect(r, 6), Color::hex(0x7a4a2a), {.bevel = 2, .gloss = .35});
    tube(cv, svgPath("M" + n(r.centerX() - 14) + " " + n(r.y) + " Q" + n(r.centerX()) + " " + n(r.y - 16) + " " +
                     n(r.centerX() + 14) + " " + n(r.y)),
         Color::hex(0x4a2a18), 3);
  });
  for (double x : {r.x + r.w * .25, r.x + r.w * .75}) {
    cv.fill(roundRect({x - 3, r.y, 6, r.h}), Color::hex(0x3a2214));
    brass(cv, roundRect({x - 4, r.y + r.h * .45, 8, 6}, 1), .6);
  }
}

// A wing chair in faded sage damask beside the standard lamp, turned a little towards the window: the guest's reading
// corner. Its wings and roll arms stand proud of the back; turned walnut feet.
void wingChair(Canvas& cv, Rect r) {
  const Color silk = Color::hex(0x6a8070);
  // Points in a 70 x 88 box, seen a little from above: the seat's top plane and the arms' tops and inner sides show.
  const double sx = r.w / 70, sy = r.h / 88;
  auto P = [&](double u, double v) { return Point{r.x + u * sx, r.y + v * sy}; };
  auto box = [&](double u, double v, double w, double h) { return Rect{r.x + u * sx, r.y + v * sy, w * sx, h * sy}; };
  contactShadow(cv, r.centerX(), r.bottom() - 2, r.w * .55, 4);
  floorShadow(cv, r.centerX(), r.bottom() - 2, r.w * .9, 20, 412);
  // The back legs stand behind the front ones, shorter and in the seat's shade.
  for (double u : {15.0, 51.0}) wood(cv, roundRect(box(u, 74, 4, 9), 1.5), r, darken(kWalnut, .35), Grain::Along, .5);
  castShadow(cv, 3, 4, 6, .5, [&] {
    velvet(cv, svgPath("M" + n(P(13, 60).x) + " " + n(P(13, 60).y) + " L" + n(P(11, 22).x) + " " + n(P(11, 22).y) +
                       " Q" + n(P(35, -4).x) + " " + n(P(35, -4).y) + " " + n(P(59, 22).x) + " " + n(P(59, 22).y) +
                       " L" + n(P(57, 60).x) + " " + n(P(57, 60).y) + " Z"),
           darken(silk, .06), 2.4);
    // The wings, each curving forward from the back to meet its arm.
    for (double s : {-1.0, 1.0}) {
      auto W = [&](double u, double v) { return s < 0 ? P(u, v) : P(70 - u, v); };
      velvet(cv, polygon({W(12, 20), W(5, 24), W(3, 36), W(5, 50), W(14, 50)}), darken(silk, s < 0 ? .02 : .2), 2);
    }
    // The seat cushion: its top plane, lit, and its front edge below it.
    velvet(cv, polygon({P(16, 56), P(54, 56), P(59, 64), P(11, 64)}), lighten(silk, .14), 1.6);
    velvet(cv, roundRect(box(11, 63, 48, 9), 2.5), darken(silk, .08), 1.6);
    // The roll arms: the inner side facing the seat in shade, the top catching the lamp, the scrolled front.
    for (double s : {-1.0, 1.0}) {
      auto A = [&](double u, double v) { return s < 0 ? P(u, v) : P(70 - u, v); };
      velvet(cv, polygon({A(16, 44), A(16, 57), A(11, 65), A(11, 52)}), darken(silk, .3), 1.2);
      velvet(cv, polygon({A(5, 42), A(16, 44), A(11, 52), A(0, 50)}), lighten(silk, s < 0 ? .1 : .18), 1.4);
      const Rect front = s < 0 ? box(0, 50, 11, 28) : box(59, 50, 11, 28);
      velvet(cv, roundRect(front, 4), darken(silk, s < 0 ? .02 : .12), 1.6);
      cv.stroke(ellipse(front.centerX(), front.y + 5 * sy, 3.4 * sx, 3.4 * sy), darken(silk, .35).alpha(.6), .8);
    }
    // The seat rail under the cushion, a walnut apron.
    wood(cv, roundRect(box(10, 72, 50, 5), 1.5), r, kWalnut, Grain::Across, .8);
  });
  // Turned front feet standing on the boards.
  for (double u : {3.0, 62.0}) wood(cv, roundRect(box(u, 77, 5, 10), 2), r, kWalnut, Grain::Along, .6);
  // The damask's sprig, faint, and the piping along the wings.
  for (int k = 0; k < 6; k++)
    cv.fill(ellipse(r.x + 26 + (k % 3) * 9, r.y + 16 + (k / 3) * 16, 2, 2.8), lighten(silk, .18).alpha(.5));
  cv.stroke(segment(P(11, 64).x, P(11, 64).y, P(59, 64).x, P(59, 64).y), lighten(silk, .3).alpha(.6), .7);
}

// A spindle-backed walnut chair drawn up to the desk, its back to us.
void deskChair(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3.4);
  floorShadow(cv, r.centerX(), r.bottom(), r.w * .8, 14, 302);
  castShadow(cv, 2, 3, 4, .45, [&] {
    for (double x : {r.x + 4, r.right() - 8})
      wood(cv, roundRect({x, r.y + r.h * .5, 4, r.h * .5}, 1.5), r, kWalnut, Grain::Along, .6);
    wood(cv, roundRect({r.x + 2, r.y + r.h * .5, r.w - 4, 7}, 3), r, lighten(kWalnut, .06), Grain::Across, 1);
    tube(cv, svgPath("M" + n(r.x + 6) + " " + n(r.y + r.h * .52) + " L" + n(r.x + 4) + " " + n(r.y + 10) + " Q" +
                     n(r.centerX()) + " " + n(r.y - 6) + " " + n(r.right() - 4) + " " + n(r.y + 10) + " L" +
                     n(r.right() - 6) + " " + n(r.y + r.h * .52)),
         lighten(kWalnut, .04), 3.2);
    for (double x = r.x + 14; x < r.right() - 10; x += 7)
      tube(cv, segment(x, r.y + 6, x, r.y + r.h * .5), kWalnut, 1.6);
  });
  wood(cv, roundRect({r.x + 2, r.y + r.h * .78, r.w - 4, 3}), r, kWalnut, Grain::Across, .5);
}

// A round tripod tea table of walnut drawn up to the fire, a cup and a saucer and a plate of toast on it.
void teaTable(Canvas& cv, Rect r) {
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .45, 3);
  floorShadow(cv, r.centerX(), r.bottom(), r.w * .5, 16, 245);
  castShadow(cv, 2, 3, 4, .45, [&] {
    tube(cv, segment(r.centerX(), r.y + 6, r.centerX(), r.bottom() - 8), kWalnut, 3);
    for (double s : {-1.0, 1.0})
      tube(cv, svgPath("M" + n(r.centerX()) + " " + n(r.bottom() - 10) + " Q" + n(r.centerX() + s * 8) + " " +
                       n(r.bottom() - 4) + " " + n(r.centerX() + s * 14) + " " + n(r.bottom())),
           kWalnut, 2.4);
    wood(cv, ellipse(r.centerX(), r.y + 4, r.w / 2, 5), r, lighten(kWalnut, .08), Grain::Across, 1);
  });
  shade(cv, ellipse(r.centerX() - 8, r.y + 2, 8, 2.2), Color::hex(0xf4f2ee), {.bevel = .6});
  shade(cv, roundRect({r.centerX() - 12, r.y - 6, 8, 7}, 2), Color::hex(0xf4f2ee), {.bevel = .6, .gloss = .5});
  cv.stroke(segment(r.centerX() - 12, r.y - 3, r.centerX() - 4, r.y - 3), kCobalt, .8);
  shade(cv, ellipse(r.centerX() + 10, r.y + 2, 9, 2.4), Color::hex(0xe8e4e0), {.bevel = .6});
  shade(cv, roundRect({r.centerX() + 5, r.y - 2, 10, 3}, 1), Color::hex(0xc88a4a), {.bevel = .5});
}

void kilimOnFloor(Canvas& cv) {
  castShadow(cv, 0, 1.6, 1, .5, [&] {
    // Laid square to the room, so both its long sides run away towards the far wall.
    kShellFloor.paint(cv, 230, 390, .1, .62, [&] { kilimFlat(cv, 160, .52 * 190); });
  });
}

// An oval braided rug of dusky rose rags in an ochre edge, laid on the boards near the viewer, seen flat in perspective.
void braidedRug(Canvas& cv, double x, double y, double rx, double ry) {
  softShape(cv, ellipse(x + 4, y + 5, rx + 2, ry + 2), kPlum.alpha(.5), 6);
  const Color rings[] = {Color::hex(0x9a7048), Color::hex(0x74505a), Color::hex(0x7e5a5e), Color::hex(0x74505a),
                         Color::hex(0x805c5a), Color::hex(0x76525a), Color::hex(0x8a6a58)};
  int k = 0;
  for (double f = 1; f > .12; f -= .13, ++k) {
    shade(cv, ellipse(x, y, rx * f, ry * f), rings[k % 7], {.bevel = .7, .outline = k == 0});
    // The braid's plaits, a short slanted stitch round each ring.
    for (double a = 0; a < 6.283; a += .16)
      cv.stroke(segment(x + std::cos(a) * rx * (f - .06), y + std::sin(a) * ry * (f - .06),
                        x + std::cos(a + .05) * rx * f, y + std::sin(a + .05) * ry * f),
                darken(rings[k % 7], .3).alpha(.45), .6);
  }
  // Its far half in the room's shade, its near half catching the lamp.
  cv.clip(ellipse(x, y, rx, ry), [&] {
    cv.fill(roundRect({x - rx, y - ry, 2 * rx, 2 * ry}),
            Paint::vertical({x - rx, y - ry, 2 * rx, 2 * ry}, {{0, kPlum.alpha(.25)}, {.6, kPlum.alpha(0)}}));
  });
}

// A framed print of the spa's valley under snow in a dark gilt frame on a cream mount.
void valleyPrint(Canvas& cv, Rect r) {
  castShadow(cv, 2, 4, 5, .5, [&] { wood(cv, roundRect(r, 1.5), r, darken(kWalnut, .2), Grain::Across, 1.2); });
  cv.stroke(roundRect(r.inset(2.5), 1), kBrass.alpha(.8), 1);
  const Rect m = r.inset(5), c = r.inset(11);
  paper(cv, roundRect(m), Color::hex(0xe8dcc4));
  innerShadow(cv, roundRect(c), 1, 2, .5);
  // A winter dusk in the valley: a deep sky, two snowy peaks lit from the left with their shadow sides in blue, a
  // dark fir slope below them and the valley floor under snow with a lit chalet.
  cv.clip(roundRect(c), [&] {
    cv.fill(roundRect(c), Paint::vertical(c, {{0, Color::hex(0x3a4272)}, {.6, Color::hex(0x8a7a9c)}, {1, Color::hex(0xc89a8a)}}));
    const auto at = [&](double fx, double fy) { return Point{c.x + c.w * fx, c.y + c.h * fy}; };
    // The far peak, then the near one, each a lit face and a shadow face split at its ridge.
    for (const auto& [px, py, half, base] : {std::tuple{.68, .12, .34, .7}, {.32, .2, .38, .78}}) {
      const Point top = at(px, py), l = at(px - half, base), r = at(px + half, base), foot = at(px + .04, base);
      cv.fill(polygon({l, top, foot}), Color::hex(0xd8c8d4));
      cv.fill(polygon({top, r, foot}), Color::hex(0x6a6a92));
      // The rock showing through the snow low on the flanks.
      cv.fill(polygon({at(px - half * .7, base), at(px - half * .35, base - .16), at(px - half * .1, base)}),
              Color::hex(0x9a8c98));
      cv.fill(polygon({at(px + half * .2, base), at(px + half * .5, base - .18), at(px + half * .85, base)}),
              Color::hex(0x6a6a8a));
    }
    // The fir slope, a band of small dark points along the foot of the mountains.
    std::vector<Point> firs{at(0, 1), at(0, .74)};
    for (int i = 0; i <= 14; i++) {
      const double fx = i / 14.0, fy = .74 + .05 * std::sin(i * 1.7);
      firs.push_back(at(fx - .03, fy + .04));
      firs.push_back(at(fx, fy - .08));
    }
    firs.push_back(at(1, .76));
    firs.push_back(at(1, 1));
    cv.fill(polygon(firs), Color::hex(0x3e5248));
    // The valley floor under snow, and a chalet with one warm window.
    cv.fill(svgPath("M" + n(c.x) + " " + n(c.bottom() - 5) + " Q" + n(c.centerX()) + " " + n(c.bottom() - 11) + " " +
                    n(c.right()) + " " + n(c.bottom() - 4) + " L" + n(c.right()) + " " + n(c.bottom()) + " L" + n(c.x) +
                    " " + n(c.bottom()) + " Z"),
            Color::hex(0xb8b4cc));
    const Point h = at(.44, 1);
    cv.fill(roundRect({h.x, h.y - 10, 7, 4.5}), Color::hex(0x6a4a3a));
    cv.fill(polygon({{h.x - 1.2, h.y - 9.6}, {h.x + 3.5, h.y - 12.6}, {h.x + 8.2, h.y - 9.6}}), Color::hex(0xf4f0f4));
    cv.fill(roundRect({h.x + 2.6, h.y - 8.4, 1.8, 1.6}), Color::hex(0xffc860));
  });
}

// A hall runner of plum wool with an ochre border and a row of small medallions, painted flat into a w x h box, its far
// end on top, for the floor to lay in perspective.
void runnerFlat(Canvas& cv, double w, double h) {
  cv.fill(roundRect({0, 0, w, h}), Color::hex(0x6a4450));
  cv.stroke(roundRect({4, 4, w - 8, h - 8}), Color::hex(0xb08a40), 4);
  cv.stroke(roundRect({10, 10, w - 20, h - 20}), Color::hex(0xd8c8a0), 1.4);
  for (double x = 30; x < w - 20; x += 40) {
    cv.fill(polygon({{x - 12, h / 2}, {x, h / 2 - 10}, {x + 12, h / 2}, {x, h / 2 + 10}}), Color::hex(0x8a4a3a));
    cv.fill(ellipse(x, h / 2, 3), Color::hex(0xd8b060));
  }
  Rng rng(hashName("room19 runner"));
  for (int k = 0; k < 200; k++) {
    const double x = rng.uniform(0, w), y = rng.uniform(0, h);
    cv.stroke(segment(x, y, x + 4, y), Color::hex(0x000000, .07), 1);
  }
  for (double y = 2; y < h - 1; y += 4)
    for (double x : {-5.0, w}) cv.stroke(segment(x, y, x + 5, y), Color::hex(0xd8c8a0), 1.2);
}

// A pair of laced ankle boots of brown leather set down by the luggage stand, one a little behind the other, toes to the
// room.
void boots(Canvas& cv, double x, double foot) {
  for (double k : {1.0, 0.0}) {
    const double bx = x + k * 24, by = foot - k * 6;
    contactShadow(cv, bx + 4, by, 18, 3);
    floorShadow(cv, bx + 4, by, 26, 10, 172, .3);
    castShadow(cv, 2, 2, 3, .45, [&] {
      shade(cv, svgPath("M" + n(bx - 10) + " " + n(by) + " L" + n(bx - 10) + " " + n(by - 30) + " Q" + n(bx - 2) + " " +
                        n(by - 34) + " " + n(bx + 6) + " " + n(by - 30) + " L" + n(bx + 6) + " " + n(by - 14) + " Q" +
                        n(bx + 20) + " " + n(by - 12) + " " + n(bx + 22) + " " + n(by - 4) + " L" + n(bx + 22) + " " +
                        n(by) + " Z"),
            k ? darken(Color::hex(0x6a3e24), .15) : Color::hex(0x6a3e24), {.bevel = 1, .gloss = .4});
    });
    cv.fill(roundRect({bx - 11, by - 2.4, 34, 2.4}, 1), Color::hex(0x2a1a14));
    for (double y = by - 27; y < by - 14; y += 4)
      cv.stroke(segment(bx - 3, y, bx + 5, y + 2), Color::hex(0xd8c8a8, .8), .7);
  }
}

// A small walnut wall shelf with a glass vase of dried honesty and a bowl.
void wallShelf(Canvas& cv, Rect r) {
  castShadow(cv, 2, 3, 4, .45, [&] { wood(cv, roundRect({r.x, r.bottom() - 4, r.w, 4}, 1), r, kWalnut, Grain::Across, .8); });
  for (double x : {r.x + 6, r.right() - 8}) wood(cv, roundRect({x, r.bottom(), 2, 6}), r, darken(kWalnut, .2), Grain::Along, .4);
  const double vx = r.x + 16;
  for (double a : {-24.0, -8.0, 6.0, 20.0}) {
    cv.at(vx, r.bottom() - 14, a, 1, [&] {
      cv.stroke(segment(0, 0, 0, -18), Color::hex(0x8a7a5a), .6);
      for (double y : {-10.0, -15.0, -19.0}) cv.fill(ellipse(1.6, y, 2.2, 1.8), Color::hex(0xe8e4dc, .85));
    });
  }
  glass(cv, roundRect({vx - 5, r.bottom() - 16, 10, 12}, 4), Color::hex(0x9ab0c8));
  shade(cv, svgPath("M" + n(r.right() - 30) + " " + n(r.bottom() - 9) + " Q" + n(r.right() - 20) + " " +
                    n(r.bottom() - 2) + " " + n(r.right() - 10) + " " + n(r.bottom() - 9) + " Z"),
        kCobalt, {.bevel = .6, .gloss = .5});
}

void wall0(Canvas& cv) {
  shell(cv);
  nightWindow(cv, {54, 90, 54, 90});
  // The tile picture is let into the wall: a moulded plaster surround holds its frame, and shades the paper below.
  castShadow(cv, 2, 4, 5, .45, [&] {
    shade(cv, roundRect(panelNear().onWall.inset(-3.5), 2), Color::hex(0xbcaab4), {.bevel = 1.2});
  });
  innerShadow(cv, roundRect(panelNear().onWall.inset(-1.5), 1.5), 2, 3, .55);
  fitCentered(cv, panelNear().near, panelNear().onWall, [&] { tilePanelOnWall(cv); });
  valleyPrint(cv, {276, 88, 78, 60});
  washstand(cv, {134, 206, 112, 34});
  footstool(cv, {290, 222, 62, 24});
  braidedRug(cv, 236, 292, 92, 20);
  standardLamp(cv, 412, 240);
  wingChair(cv, {364, 166, 70, 88});
  slippers(cv, 236, 290);
}

void wall1(Canvas& cv) {
  shell(cv);
  castShadow(cv, 0, 1.6, 1, .5, [&] { kShellFloor.paint(cv, 160, 340, .36, .7, [&] { runnerFlat(cv, 180, .34 * 190); }); });
  wardrobe(cv, {48, 80, 108, 160});
  // The wardrobe stands in the corner the desk lamp does not reach.
  softShape(cv, roundRect({30, 70, 140, 180}, 30), kPlum.alpha(.14), 24);
  wallShelf(cv, {172, 110, 64, 24});
  desk(cv, {200, 156, 128, 84});
  // The cabinet hangs on two brass chains from hooks on the cornice's rail, clear of the ceiling.
  for (double x : {drawerNear().onWall.x + 18, drawerNear().onWall.right() - 14}) {
    brass(cv, ellipse(x, 57, 2.2), .4);
    for (double y = 59; y < drawerNear().onWall.y + 2; y += 2.6) cv.stroke(ellipse(x, y, .9, 1.4), darken(kBrass, .1), .6);
  }
  fitCentered(cv, drawerNear().near, drawerNear().onWall, [&] { drawerCabinet(cv); });
  doorOnWall(cv, doorNear());
  deskChair(cv, {236, 172, 54, 86});
  valise(cv, {164, 276, 66, 28});
}

void wall2(Canvas& cv) {
  shell(cv);
  seascape(cv, {66, 88, 64, 48});
  roundMirror(cv, {380, 78, 50, 50});
  ragRug(cv, 160, 330, .12, .5, {Color::hex(0x6a4a3a), Color::hex(0x9a3438), Color::hex(0xd8c8a8), Color::hex(0x3e4a6a)});
  chimneypiece(cv);
  slipperChair(cv, {352, 162, 76, 90}, Color::hex(0x465a8e));
  teaTable(cv, {330, 228, 40, 40});
  scuttle(cv, {98, 220, 30, 20});
  fireIrons(cv, 126, 240);
}

void wall3(Canvas& cv) {
  shell(cv);
  coatHooks(cv, {52, 96, 78, 12});
  luggage(cv, {50, 190, 70, 50});
  boots(cv, 84, 296);
  nightTable(cv, {152, 196, 40, 44});
  seascape(cv, {282, 78, 86, 56});
  bed(cv, {214, 150, 220, 92});
  kilimOnFloor(cv);
}

constexpr WallPainter kWallPainters[] = {wall0, wall1, wall2, wall3};

// One key light a wall: the standard lamp, the desk lamp, the fire and the bedside lamp.
constexpr KeyLight kKeys[4] = {{KeySource::Lamp, {412, 96}, .8},
                               {KeySource::Lamp, {302, 140}, .9},
                               {KeySource::Fire, {245, 214}, 1},
                               {KeySource::Lamp, {172, 160}, .8}};

}  // namespace

Near panelNear() {
  return nearOf(0, {60, 30, 368, 262}, {124, 102, 132, 98});
}
Near drawerNear() {
  return nearOf(1, {14, 40, 452, 248}, {231, 67.5, 64, 35.1});
}
Near doorNear() {
  return nearOf(1, {-40, -260, 560, 1500}, {346, 84, 58, 156});
}
Near clockNear() {
  // A tambour clock a third of its shelf's length, its feet on the marble.
  return nearOf(2, {40, 40, 400, 270}, {196, 106.5, 100, 67.5});
}

void wallScene(Canvas& cv, int wall) {
  kWallPainters[wall](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  keyLight(cv, kKeys[wall]);
  const std::vector<LightPool> pools[] = {
      {{412, 110, 90, 110, .45}, {412, 106, 46, 40, 1.1}, {412, 128, 38, 26, .9}, {404, 250, 90, 32, .55}, {398, 200, 50, 44, .35}, {320, 120, 60, 50, .2},
       {190, 160, 90, 70, .15}, {78, 150, 34, 60, .2, kMoonlight}},
      {{302, 150, 90, 60, .55}, {262, 84, 70, 40, .22}, {150, 160, 70, 80, .12}, {270, 252, 110, 36, .35}},
      {{245, 236, 130, 44, .45, Color::hex(0xffb474)}, {245, 150, 120, 80, .2, Color::hex(0xffc898)},
       {385, 215, 50, 50, .25, Color::hex(0xffa860)}, {245, 285, 110, 30, .25, Color::hex(0xffa860)}},
      {{172, 150, 70, 64, .5}, {172, 205, 60, 36, .35}, {176, 250, 70, 22, .4}, {250, 200, 60, 40, .2},
       {320, 150, 110, 60, .15}, {320, 270, 90, 30, .15}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // Moonlight off the snow falls through the sash on to the boards.
  if (wall == 0)
    lightPatch(cv, polygon({{52, 242}, {112, 242}, {168, 306}, {70, 306}}), Color::hex(0xb8c8f0), .5, 8);
  if (wall == 2) {
    // The fire's glow on the hearth slab, the marble jambs' inner faces and the boards before it.
    lightPatch(cv, ellipse(245, 240, 70, 4), Color::hex(0xffb060), .7, 3);
    for (double x : {184.0, 306.0}) lightPatch(cv, roundRect({x - 2, 196, 4, 42}), Color::hex(0xffa050), .5, 3);
    lightPatch(cv, ellipse(245, 262, 110, 22), Color::hex(0xffa860), .45, 14);
  }
  if (wall == 0) lampAir(cv, {412, 96}, 50, .5);
  if (wall == 1) {
    // The desk lamp throws its light down under the green dome: a cone on the paper behind and a bright pool on the
    // leather, falling off towards the desk's ends.
    lightPatch(cv, polygon({{288, 136}, {316, 136}, {340, 157}, {264, 157}}), Color::hex(0xfff0c8), .45, 6);
    lightPool(cv, 302, 157, 46, 9, kLamplight, .8);
    lampAir(cv, {302, 136}, 32, .45);
  }
  if (wall == 3) lampAir(cv, {172, 144}, 26, .35);
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .45, .subject = {220, 150, .2}};

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr, "kilim", "door", "drawer", "tile panel", "clock"};
constexpr const char* kItemNames[kItemEnd - 1] = {"pliers", "tile", "blue card", "green card", "yellow card"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room19
}  // namespace art
