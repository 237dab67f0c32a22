// Room 34, the lighthouse watch room. Solution: the phone lies by the door (wall 3) and holds a card; the card
// lights the terminal (wall 0), whose three chevrons in a row, read left to right, give right, left, left for the
// sea chest's buttons (wall 2). The round window (wall 1) has one amber pane in each ring: outer at nine o'clock,
// inner at three; the brass plate's rings (wall 2) turn their notches there. Each lock holds a half of the door's key.
#include "rooms/room34/room34.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/lamps.h"
#include "props/ui.h"
#include "props/word_lock.h"

namespace art {

std::vector<Picture> room34Pictures() {
  return roomPictures({room34::wallPictures, room34::closeUpPictures, room34::itemPictures});
}

namespace room34 {

using namespace level34;
using namespace palette;

namespace {

const FloorStyle kQuarryTiles{QuietFloor::Terracotta, hashName("room34")};
constexpr double kDado = 176;
// The dusk sky's light through the round window: cool against the lamps' amber.
constexpr Color kDuskLight = Color::hex(0xa8b8e8);

std::string n(double v) {
  return std::to_string(v);
}

// Form on a rounded thing lit from one side (`lit` -1: from the left, 1: from the right), clipped to its shape: a
// rim of light along the lit edge, the core shadow a little in from the far edge and the faint bounce off the tiles
// at that edge, so that a boot, a bucket or a basket reads round and not as a flat fill.
void formLight(Canvas& cv, const Shape& s, Rect box, double lit, double depth = 1) {
  const Point from{lit < 0 ? box.x : box.right(), 0}, to{lit < 0 ? box.right() : box.x, 0};
  cv.clip(s, [&] {
    cv.fill(roundRect(box.inset(-2)), Paint::linear(from, to,
                                                    {{0, kHighlight.alpha(.0)},
                                                     {.06, kHighlight.alpha(.42 * depth)},
                                                     {.2, kHighlight.alpha(.08 * depth)},
                                                     {.45, kPlum.alpha(0)},
                                                     {.8, kPlum.alpha(.42 * depth)},
                                                     {.93, kPlum.alpha(.3 * depth)},
                                                     {1, Color::hex(0xc88a5a, .2 * depth)}}));
  });
}

// A naked flame standing on `base` (its wick), `h` high: a blue root, an orange skin, a yellow body and a white-hot
// core, glowing; the halo round it is the wall's own (`halo`).
void flame(Canvas& cv, Point base, double h) {
  auto tongue = [&](double k) {
    const double w = h * .3 * k, t = base.y - h * k, b = base.y;
    return svgPath("M" + n(base.x) + " " + n(t) + " C" + n(base.x + w * .5) + " " + n(t + h * k * .3) + " " +
                   n(base.x + w * 1.1) + " " + n(b - h * k * .35) + " " + n(base.x + w * .6) + " " +
                   n(b - h * k * .08) + " Q" + n(base.x) + " " + n(b + h * .06) + " " + n(base.x - w * .6) + " " +
                   n(b - h * k * .08) + " C" + n(base.x - w * 1.1) + " " + n(b - h * k * .35) + " " +
                   n(base.x - w * .5) + " " + n(t + h * k * .3) + " " + n(base.x) + " " + n(t) + "Z");
  };
  softShape(cv, tongue(1.25), Color::hex(0xffb040, .55), h * .18);
  cv.fill(tongue(1), Color::hex(0xf08a28));
  cv.fill(tongue(.8), Color::hex(0xffc848));
  cv.fill(tongue(.55), Color::hex(0xfff0b0));
  cv.fill(ellipse(base.x, base.y - h * .05, h * .1, h * .07), Color::hex(0x6a8ad0, .8));
  glow(cv, tongue(1));
}

// The top of a face, under the time plate: the dark boards of the floor above, the joists' ends resting on a tarred
// wall plate, and the plate's shadow on the limewash. Nothing here is to be tapped.
void ceilingBand(Canvas& cv, Rect area) {
  const Theme& t = kWatchTheme;
  const double plate = 58;
  cv.fill(roundRect({area.x, area.y - 2, area.w, plate - area.y + 2}),
          Paint::vertical({area.x, area.y, area.w, plate - area.y},
                          {{0, Color::hex(0x44302a)}, {1, darken(t.timber, .22)}}));
  for (double x = area.x - 20; x < area.right() + 20; x += 64) {
    Rect end{x, area.y - 2, 24, plate - area.y + 4};
    castShadow(cv, 2, 3, 3, .45, [&] { wood(cv, roundRect(end, 1.5), end, darken(t.timber, .1), Grain::Along, 1.2); });
    cv.stroke(ellipse(end.centerX(), end.bottom() - 5, 6, 3), darken(t.timber, .45).alpha(.5), .6);
  }
  Rect beam{area.x - 2, plate, area.w + 4, 9};
  wood(cv, roundRect(beam, 1), beam, darken(t.timber, .2), Grain::Across, 1.4);
  shadeBelow(cv, {area.x, plate + 9, area.w, 14}, .5);
}

// A face of the watch room: limewashed stone courses, a sea-green painted dado with a rope moulding, a tarred skirting.
void stoneWall(Canvas& cv, Rect area) {
  const Theme& t = kWatchTheme;
  cv.clip(roundRect(area), [&] {
    // The mortar lies back in the joints, darker than any stone.
    cv.fill(roundRect(area), darken(mix(t.wall, t.motif, .5), .36));
    Rng& rng = cv.rng();
    // The repairs and the damp draw from their own sequence, so that the courses lie as they were.
    Rng mend(static_cast<uint32_t>(Rng(rng).uniform() * 4e9) ^ 0x5173u);
    int row = 0;
    // Courses of uneven height, as the stones came from the quarry.
    for (double y = area.y, h = 17; y < kDado; y += h, row++) {
      h = rng.uniform(14.5, 19.5);
      double x = area.x - (row % 2 ? 14 : 0) - rng.uniform(0, 10);
      while (x < area.right()) {
        double w = rng.uniform(0, 1) < .14 ? rng.uniform(16, 24) : rng.uniform(28, 54);
        Rect block{x + .8, y + .8, w - 1.6, h - 1.6};
        // Each stone its own: limewash worn thin to the warm stone on some, greyed by damp on a few, a little proud
        // or sunk so the mortar reads as a joint with depth (the stone's shadow lies in the joint under it).
        // The stone under the wash is a warm grey-brown; the wash lies thin, so the courses keep their value.
        Color tone = darken(mix(mix(t.wall, t.motif, rng.uniform(0, .7)), Color::hex(0xb08a62), .36), .03);
        const double v = rng.uniform(-1, 1);
        tone = v > 0 ? lighten(tone, v * .12) : darken(tone, -v * .2);
        if (rng.uniform(0, 1) < .16) tone = mix(tone, Color::hex(0xa49c94), .4);
        if (rng.uniform(0, 1) < .1) tone = mix(tone, Color::hex(0xc89070), .3);
        // Squared stones, dressed flat: the arrises only just eased, and each face catching the light its own way.
        const double r = rng.uniform(.6, 2.2), lit = rng.uniform(.35, 1.15);
        softShape(cv, roundRect(block.moved(.6, 1.6), r), kPlum.alpha(.4), 1);
        shade(cv, roundRect(block, r), tone, {.bevel = .6}, [&] {
          cv.fill(
              roundRect(block),
              Paint::linear({block.x, block.y}, {block.x + block.w * .3, block.bottom()},
                            {{0, kHighlight.alpha(.26 * lit)},
                             {.12, kHighlight.alpha(.08 * lit)},
                             {.5, kHighlight.alpha(0)},
                             {.85, kPlum.alpha(.12 * lit)},
                             {1, kPlum.alpha(.3 * lit)}}));
          for (int k = 0; k < 4; k++)
            softShape(cv,
                      ellipse(rng.uniform(block.x, block.right()), rng.uniform(block.y, block.bottom()),
                              rng.uniform(.5, 1.6), rng.uniform(.4, 1)),
                      darken(tone, .3).alpha(.35), .4);
          if (rng.uniform(0, 1) < .25)  // a chipped corner
            softShape(cv, ellipse(rng.uniform(0, 1) < .5 ? block.x + 2 : block.right() - 2, block.bottom() - 2, 3, 2),
                      darken(tone, .25).alpha(.5), .6);
        });
        // Here and there a joint repointed in fresh lime stands paler than the rest.
        if (mend.uniform() < .045)
          cv.stroke(segment(block.x, block.bottom() + .8, block.right(), block.bottom() + .8),
                    lighten(t.wall, .25).alpha(.7), 1.2);
        x += w;
      }
    }
    // Damp rising from the dado: a green-grey stain low on the courses, soft and uneven.
    for (int i = 0; i < 3; i++) {
      const double x = area.x + mend.uniform(0, area.w);
      softShape(cv, ellipse(x, kDado - 4, mend.uniform(18, 40), mend.uniform(8, 16)), Color::hex(0x4a5a48, .2), 7);
    }
    // Sea air on the limewash: soft damp blooms low on the courses and a few hairline cracks, never in a row.
    for (int i = 0; i < 5; i++) {
      const double x = area.x + rng.uniform(0, area.w), y = rng.uniform(110, kDado - 6);
      softShape(cv, ellipse(x, y, rng.uniform(14, 30), rng.uniform(8, 16)), darken(t.wall, .35).alpha(.16), 8);
    }
    for (int i = 0; i < 3; i++) {
      double x = area.x + rng.uniform(20, area.w - 20), y = rng.uniform(60, 140);
      std::string d = "M" + std::to_string(x) + " " + std::to_string(y);
      for (int k = 0; k < 4; k++) {
        x += rng.uniform(-5, 5);
        y += rng.uniform(4, 9);
        d += " L" + std::to_string(x) + " " + std::to_string(y);
      }
      cv.stroke(svgPath(d), darken(t.wall, .45).alpha(.35), .6);
    }
    // The dado: tongue-and-groove boards painted sea green, each a shade of its own, the paint worn at the foot.
    Rect dado{area.x, kDado, area.w, 240 - kDado};
    plaster(cv, dado, t.panel);
    for (double x = area.x - rng.uniform(0, 11); x < area.right(); x += 11) {
      shade(cv, roundRect({x + .4, kDado, 10.2, 240 - kDado}, .8),
            mix(t.panel, darken(t.panel, .2), rng.uniform(0, .5)), {.bevel = .6});
      cv.stroke(segment(x + 5.5, kDado + 4, x + 5.5 + rng.uniform(-1, 1), 238), lighten(t.panel, .12).alpha(.35), .5);
    }
    cv.fill(roundRect({area.x, 214, area.w, 26}),
            Paint::vertical({area.x, 214, area.w, 26}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.22)}}));
    tube(cv, segment(area.x, kDado, area.right(), kDado), lighten(t.accent, .1), 4.5);
    shadeBelow(cv, {area.x, kDado + 2, area.w, 8}, .3);
    shade(cv, roundRect({area.x - 4, 230, area.w + 8, 10}), Color::hex(0x4a3430), {.bevel = 1});
    ceilingBand(cv, area);
  });
}

// A life ring hung on the wall, centred on c.
void lifeRing(Canvas& cv, Point c, double r) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    shade(cv, ellipse(c.x, c.y, r) + ellipse(c.x, c.y, r * .55), kCream, {.bevel = 2});
    for (int k = 0; k < 4; k++) {
      cv.at(c.x, c.y, 45 + k * 90.0, 1, [&] {
        shade(cv, roundRect({-r * .2, -r, r * .4, r * .45}, 1), kBerry, {.bevel = 1});
      });
    }
  });
  tube(cv,
       svgPath("M" + std::to_string(c.x - r * .7) + " " + std::to_string(c.y) + " Q" + std::to_string(c.x) + " " +
               std::to_string(c.y + r * 1.3) + " " + std::to_string(c.x + r * .7) + " " + std::to_string(c.y)),
       Color::hex(0xc8a878), 1.5);
}

// A coil of rope on the floor between x and x + w, its foot on y.
void ropeCoil(Canvas& cv, double x, double y, double w) {
  contactShadow(cv, x + w / 2, y, w * .55, 3);
  for (int i = 0; i < 4; i++)
    tube(cv, ellipse(x + w / 2, y - 4 - i * 3.5, w / 2 - i * 1.5, w * .16), Color::hex(0xc8a070), 3.2);
}

// A stick barometer: a tall board with a glass tube, its mercury column and cistern at the foot and a brass scale
// plate at the top, so that nothing on it reads as a clock face.
void barometer(Canvas& cv, Point c, double r) {
  const Rect board{c.x - r * .45, c.y - r * 2.4, r * .9, r * 4.6};
  castShadow(cv, 2, 3, 3, .45, [&] {
    wood(cv, roundRect(board, r * .3), board, kWatchTheme.timber, Grain::Along, 1.4);
    brass(cv, roundRect({board.x + 2, board.y + 4, board.w - 4, r * 1.2}, 2), .8);
    glass(cv, roundRect({c.x - 1.6, board.y + 6, 3.2, board.h - 16}, 1.6), Color::hex(0xe8f0f0, .5));
    cv.fill(roundRect({c.x - .8, board.y + r * .9, 1.6, board.h - r * .9 - 12}), Color::hex(0x9aa0a8));
    metal(cv, ellipse(c.x, board.bottom() - 8, r * .32, r * .26), kBrass, .8);
  });
  for (int k = 0; k < 5; k++)
    cv.stroke(segment(board.x + 4, board.y + 7 + k * r * .22, c.x - 3, board.y + 7 + k * r * .22), darken(kBrass, .5),
              .5);
}

// The keeper's chart table, standing out in the room before the wall: its top at `top`, an apron with a drawer
// front, turned legs on `foot`.
void chartTable(Canvas& cv, Rect top, double foot) {
  const Theme& t = kWatchTheme;
  contactShadow(cv, top.centerX(), foot, top.w * .55, 5);
  castShadow(cv, 3, 4, 4, .45, [&] {
    for (double lx : {top.x + 8, top.right() - 16})
      wood(cv,
           svgPath("M" + std::to_string(lx) + " " + std::to_string(top.bottom()) + " L" + std::to_string(lx + 8) + " " +
                   std::to_string(top.bottom()) + " L" + std::to_string(lx + 6.5) + " " + std::to_string(foot) + " L" +
                   std::to_string(lx + 1.5) + " " + std::to_string(foot) + "Z"),
           {lx, top.bottom(), 8, foot - top.bottom()}, darken(t.timber, .15), Grain::Along, .8);
    Rect apron{top.x + 4, top.bottom(), top.w - 8, 20};
    wood(cv, roundRect(apron, 1), apron, darken(t.timber, .05), Grain::Across, 1);
    // A moulded apron with no drawer front, so that nothing under the terminal asks to be opened.
    cv.stroke(segment(apron.x + 4, apron.y + 5, apron.right() - 4, apron.y + 5), darken(t.timber, .35), .9);
    cv.stroke(segment(apron.x + 4, apron.y + 6.2, apron.right() - 4, apron.y + 6.2), lighten(t.timber, .2), .6);
    shade(cv, roundRect({apron.x - 1, apron.bottom() - 3, apron.w + 2, 4}, 1.5), darken(t.timber, .15), {.bevel = .6});
    // The top seen from above the way the floor is: its far edge drawn in towards the room's middle, the lamp's
    // side lit and the far side in shade, then the thick front edge with a light along its arris.
    const Rect slab = top.inset(-2);
    const double depth = 16, pull = .1;
    const Shape plane = polygon({{slab.x, slab.y},
                                 {slab.right(), slab.y},
                                 {slab.right() - (slab.right() - 240) * pull, slab.y - depth},
                                 {slab.x + (240 - slab.x) * pull, slab.y - depth}});
    wood(cv, plane, {slab.x, slab.y - depth, slab.w, depth}, lighten(t.timber, .2), Grain::Across, .8);
    cv.fill(plane, Paint::linear({slab.x, 0}, {slab.right(), 0},
                                 {{0, kLamplight.alpha(.18)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.2)}}));
    cv.stroke(segment(slab.x + (240 - slab.x) * pull, slab.y - depth, slab.right() - (slab.right() - 240) * pull,
                      slab.y - depth),
              darken(t.timber, .4), .8);
    wood(cv, roundRect(slab, 2), slab, lighten(t.timber, .12), Grain::Across, 1.5);
    cv.stroke(segment(slab.x + 2, slab.y + .8, slab.right() - 2, slab.y + .8), kHighlight.alpha(.55), 1.2);
  });
  shadeBelow(cv, {top.x, top.bottom() + 1, top.w, 4}, .5);
}

// The keeper's paraffin lamp, lit: a brass font on a foot, a glass chimney with its flame; it stands on `foot`.
void paraffinLamp(Canvas& cv, Point foot, double h) {
  // A brass deck lamp: a stepped foot with a finger ring, a glass font showing its paraffin, the burner's pierced
  // gallery with the wick's winder knob, and a clear chimney swelling round the flame, its glass catching the flame
  // down its edges.
  const double s = h / 46;
  castShadow(cv, 2, 2, 2, .35, [&] {
    cv.at(foot.x, foot.y, 0, s, [&] {
      tube(cv, svgPath("M8 -4 C14 -5 14 -10 8 -10"), darken(kBrass, .15), 1.4);  // the finger ring
      brass(cv, ellipse(0, -2, 9.5, 2.8), .8);
      brass(cv, roundRect({-6, -5.5, 12, 3.2}, 1.4), .7);
      brass(cv, svgPath("M-2.6 -5 L2.6 -5 L3.4 -9.5 L-3.4 -9.5Z"), .6);
      const Shape font = ellipse(0, -14.5, 9.6, 6.2);
      glass(cv, font, Color::hex(0xe8dcc0));
      cv.clip(font, [&] {
        cv.fill(roundRect({-10, -14, 20, 8}), Color::hex(0xa85a1c, .8));  // the paraffin, half full
        cv.stroke(segment(-9, -14, 9, -14), Color::hex(0xffd890, .7), .5);
      });
      cv.stroke(svgPath("M-6.5 -17.5 C-4.5 -19.6 -1 -20.2 2 -19.8"), kHighlight.alpha(.7), .7);
      brass(cv, roundRect({-5.4, -22.4, 10.8, 3.6}, 1.2), .6);
      for (double x = -3.6; x <= 3.7; x += 1.8) cv.fill(ellipse(x, -20.6, .45, .8), darken(kBrass, .5));
      metal(cv, ellipse(6.6, -20.4, 1.6), darken(kBrass, .1), .5);  // the winder
      Shape chimney = svgPath("M-3.6 -22.4 C-7.4 -26.6 -7.4 -31.4 -3 -34.2 L-2.4 -44 L2.4 -44 L3 -34.2 C7.4 -31.4 "
                              "7.4 -26.6 3.6 -22.4Z");
      glass(cv, chimney, Color::hex(0xfff0c8));
      glow(cv, chimney);
      flame(cv, {0, -24.5}, 11);
      cv.stroke(svgPath("M-5.2 -24 C-6 -27 -5.6 -30 -3.4 -32.4"), Color::hex(0xfff6dc, .8), .6);
      cv.stroke(svgPath("M4.6 -25 C5.4 -27.6 5 -30 3.4 -31.8"), Color::hex(0xffd890, .6), .5);
      cv.stroke(segment(-2.2, -43.6, 2.2, -43.6), darken(kBrass, .2), .6);
      haze(cv, ellipse(0, -30, 10, 12), Color::hex(0xffc870, .4), 6);
    });
  });
}

// The keeper's oilskin coat and sou'wester hung on a peg at the top of r: the coat hangs from its loop with its
// shoulders dropped, a turned-up collar, the sleeves hanging down its sides with their cuffs, the front closed on a
// placket of toggles, a pocket flap either side and the stiff cloth falling in folds. Lit from the window on its left.
void oilskin(Canvas& cv, Rect r) {
  const Color yellow = Color::hex(0xd8a432);
  // The peg: a turned oak peg in a short board screwed to the stones above the coat, the board's shadow under it and
  // the peg's stem running down into the hat's crown.
  cv.at(r.x, r.y, 0, r.w / 48, [&] {
    castShadow(cv, 1.5, 3, 3, .5, [&] {
      wood(cv, roundRect({10, -14, 28, 8}, 1.5), {10, -14, 28, 8}, kWatchTheme.timber, Grain::Across, 1);
      shade(cv, roundRect({21.6, -8, 4.8, 8}, 1.6), darken(kWatchTheme.timber, .15), {.bevel = .6});
    });
    for (double sx : {13.5, 34.5}) {
      cv.fill(ellipse(sx, -10, 1.2, 1.2), darken(kWatchTheme.timber, .4));
      cv.stroke(segment(sx - .8, -10, sx + .8, -10), lighten(kWatchTheme.timber, .3).alpha(.6), .4);
    }
  });
  castShadow(cv, 3, 5, 4, .45, [&] {
    cv.at(r.x, r.y, 0, r.w / 48, [&] {
      // The body, flaring a little to its hem.
      const Shape body = svgPath("M18 12 L30 12 C36 14 40 18 41 24 L45 86 Q24 92 3 86 L7 24 C8 18 12 14 18 12Z");
      fabric(cv, body, yellow, 1.6);
      cv.clip(body, [&] {
        // The stiff cloth falls in folds from the shoulders: shade in each trough, a lit ridge beside it.
        for (double x : {12.0, 20.0, 31.0, 38.0}) {
          const double lean = (x - 24) * .12;
          cv.stroke(svgPath("M" + n(x) + " 28 Q" + n(x + lean) + " 58 " + n(x + lean * 2) + " 90"),
                    darken(yellow, .4).alpha(.55), 2.2);
          cv.stroke(svgPath("M" + n(x - 2) + " 30 Q" + n(x - 2 + lean) + " 58 " + n(x - 2 + lean * 2) + " 90"),
                    lighten(yellow, .3).alpha(.35), 1);
        }
        cv.fill(roundRect({0, 10, 48, 84}), Paint::linear({0, 0}, {48, 0},
                                                          {{0, kHighlight.alpha(.18)},
                                                           {.45, kHighlight.alpha(0)},
                                                           {1, kPlum.alpha(.34)}}));
        cv.fill(roundRect({0, 80, 48, 14}), Paint::vertical({0, 80, 48, 14}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.2)}}));
      });
      // The front: the placket's edge, the overlap's shadow and its toggles.
      cv.stroke(svgPath("M25 16 Q26 50 27 88"), darken(yellow, .5), 1.1);
      cv.stroke(svgPath("M26.3 16 Q27.3 50 28.3 88"), lighten(yellow, .25).alpha(.5), .6);
      for (double y : {30.0, 46.0, 62.0, 76.0}) {
        cv.fill(roundRect({28, y - .6, 5, 1.6}, .8), darken(yellow, .6).alpha(.7));
        shade(cv, roundRect({29, y - 1.6, 3.2, 2.4}, 1.2), Color::hex(0x3a2a22), {.bevel = .3});
      }
      // A pocket flap either side, each with its shadow under it.
      for (double x : {9.0, 31.0}) {
        const Rect flap{x, 58, 10, 4};
        shadeBelow(cv, {x, 62, 10, 2.5}, .5);
        fabric(cv, roundRect(flap, 1), lighten(yellow, .04), .8);
        cv.stroke(segment(x + .5, 58.4, x + 9.5, 58.4), lighten(yellow, .3).alpha(.6), .5);
      }
      // The sleeves hang down the sides from the dropped shoulders, bent a little at the elbow, over the body.
      for (double s : {-1.0, 1.0}) {
        const double o = 24 + s * 15;
        const Shape sleeve = svgPath("M" + n(o - s * 3) + " 18 C" + n(o + s * 5) + " 22 " + n(o + s * 7) + " 40 " +
                                     n(o + s * 6) + " 50 L" + n(o + s * 5.5) + " 70 L" + n(o - s * 2.5) + " 70 L" +
                                     n(o - s * 2) + " 50 C" + n(o - s * 3) + " 40 " + n(o - s * 5) + " 28 " +
                                     n(o - s * 3) + " 18Z");
        fabric(cv, sleeve, s < 0 ? lighten(yellow, .04) : darken(yellow, .06), 1.2);
        cv.clip(sleeve, [&] {
          cv.stroke(svgPath("M" + n(o - s * 3) + " 46 Q" + n(o + s * 1) + " 50 " + n(o + s * 6) + " 47"),
                    darken(yellow, .45).alpha(.6), 1);
          cv.stroke(svgPath("M" + n(o + s * 4) + " 24 Q" + n(o + s * 5) + " 40 " + n(o + s * 3) + " 66"),
                    (s < 0 ? lighten(yellow, .3) : darken(yellow, .35)).alpha(.5), 1.2);
        });
        // The cuff, strapped, and the sleeve's dark opening.
        shade(cv, roundRect({std::min(o - s * 2.5, o + s * 5.5) - .3, 66, 8.6, 5}, 1.5), darken(yellow, .12),
              {.bevel = .6});
        cv.fill(ellipse(o + s * 1.5, 71.3, 3.6, 1.1), Color::hex(0x3a2a1e));
      }
      // The collar turned up round the neck, its lining dark, its points falling either side of the placket.
      const Shape collar = svgPath("M14 13 C16 6 32 6 34 13 L32 22 L26 17 L22 17 L16 22Z");
      cv.fill(svgPath("M17 11 C19 8 29 8 31 11 L29 15 L19 15Z"), Color::hex(0x4a3a28));
      fabric(cv, collar, lighten(yellow, .06), 1.2);
      cv.stroke(svgPath("M16 22 L22 17 L26 17 L32 22"), darken(yellow, .5), .8);
      cv.stroke(svgPath("M15 13 C17 7.5 31 7.5 33 13"), lighten(yellow, .35).alpha(.6), .7);
      // The sou'wester hung over the peg, its brim drooping, its back flap longer.
      const Shape hat = svgPath("M13 8 C13 -3 35 -3 35 8 L42 11 C38 16 10 16 6 11Z");
      fabric(cv, hat, lighten(yellow, .02), 1.5);
      cv.clip(hat, [&] {
        cv.fill(roundRect({4, -4, 40, 20}), Paint::linear({4, 0}, {44, 0},
                                                           {{0, kHighlight.alpha(.2)}, {1, kPlum.alpha(.3)}}));
      });
      cv.stroke(svgPath("M8 11 C14 13.6 34 13.6 40 11"), darken(yellow, .45), .8);
      shade(cv, ellipse(24, 1, 2.5), darken(kWatchTheme.timber, .1), {.bevel = .5});
    });
  });
}

// The pot-bellied iron stove that warms the watch room: legs on the floor at `foot`, a fire door of grill bars
// glowing with the fire, a kettle on the front of its hob and the flue rising from the hob's back, behind the kettle,
// through a collar and up into the ceiling's beam on an iron flange.
void stove(Canvas& cv, double cx, double foot) {
  const Color iron = Color::hex(0x2c2428);
  const double hob = foot - 76, flueX = cx + 13;
  contactShadow(cv, cx, foot, 34, 4);
  // The flue: a round pipe lit on its left, its seams, a damper halfway up, and the flange where it enters the beam.
  const Rect pipe{flueX - 5, 62, 10, hob - 62};
  metal(cv, roundRect(pipe), darken(iron, .05), .8);
  cv.fill(roundRect(pipe), Paint::linear({pipe.x, 0}, {pipe.right(), 0},
                                         {{0, kHighlight.alpha(.1)}, {.3, kHighlight.alpha(.22)},
                                          {.55, kPlum.alpha(0)}, {1, kPlum.alpha(.5)}}));
  for (double y = pipe.y + 22; y < hob - 8; y += 26)
    cv.stroke(segment(pipe.x, y, pipe.right(), y + 1), darken(iron, .4), .7);
  metal(cv, roundRect({flueX - 7, 112, 14, 5}, 1.5), iron, .6);
  metal(cv, roundRect({flueX + 6, 113, 9, 2.4}, 1), darken(kBrass, .35), .4);  // the damper's handle
  castShadow(cv, 1.5, 3, 2, .45, [&] {
    metal(cv, roundRect({flueX - 11, 64, 22, 5}, 1.5), iron, .8);
    for (double x : {flueX - 8, flueX + 8}) stud(cv, x, 66.5, .8, darken(kIron, .1));
  });
  shadeBelow(cv, {flueX - 10, 69, 20, 5}, .35);
  castShadow(cv, 3, 4, 4, .45, [&] {
    for (double lx : {cx - 22, cx + 18}) metal(cv, roundRect({lx, foot - 12, 5, 12}, 1.5), iron, .6);
    metal(cv, roundRect({cx - 28, foot - 16, 56, 6}, 2), iron, .8);
    const Shape belly = svgPath("M" + n(cx - 24) + " " + n(foot - 16) + " C" + n(cx - 34) + " " + n(foot - 40) + " " +
                                n(cx - 30) + " " + n(foot - 62) + " " + n(cx - 22) + " " + n(foot - 70) + " L" +
                                n(cx + 22) + " " + n(foot - 70) + " C" + n(cx + 30) + " " + n(foot - 62) + " " +
                                n(cx + 34) + " " + n(foot - 40) + " " + n(cx + 24) + " " + n(foot - 16) + "Z");
    lightFitting(cv, belly);
    metal(cv, belly, iron, 2);
    // Blackened iron: the belly rounds away into shade at both sides, its front warm from the fire door.
    cv.fill(belly, Paint::linear({cx - 34, 0}, {cx + 34, 0},
                                 {{0, kPlum.alpha(.6)},
                                  {.3, kPlum.alpha(.22)},
                                  {.5, Color::hex(0xff9a50, .08)},
                                  {.7, kPlum.alpha(.25)},
                                  {1, kPlum.alpha(.65)}}));
    // The hob seen from a little above: its top plane runs back to the wall, lit at its front edge, and the flue's
    // collar stands on its back.
    const Shape top = polygon({{cx - 27, hob + 1}, {cx + 27, hob + 1}, {cx + 23, hob - 6}, {cx - 23, hob - 6}});
    metal(cv, top, lighten(iron, .12), .6);
    cv.fill(top, Paint::vertical({cx - 27, hob - 6, 54, 7}, {{0, kPlum.alpha(.35)}, {1, Color::hex(0xff9a50, .1)}}));
    metal(cv, roundRect({cx - 28, hob, 56, 6}, 2), lighten(iron, .1), 1);
    cv.stroke(segment(cx - 26, hob + .6, cx + 26, hob + .6), kHighlight.alpha(.35), .6);
    metal(cv, roundRect({flueX - 7.5, hob - 12, 15, 9}, 1.5), iron, .7);
    cv.fill(ellipse(flueX, hob - 3.5, 7.5, 1.6), kPlum.alpha(.4));
  });
  // The kettle, copper, on the front of the hob and clear of the flue: its shadow on the plate, a spout to the left,
  // a lid with its knob and a bail handle over it.
  const double kx = cx - 10, ky = hob - 1;
  contactShadow(cv, kx + 1, ky + .5, 13, 1.8);
  castShadow(cv, 2, 1.5, 2, .45, [&] {
    const Color copper = Color::hex(0xc8643a);
    tube(cv, svgPath("M" + n(kx - 8) + " " + n(ky - 6) + " Q" + n(kx - 14) + " " + n(ky - 8) + " " + n(kx - 17) + " " +
                         n(ky - 15)),
         darken(copper, .1), 2.2);
    const Shape body = svgPath("M" + n(kx - 11) + " " + n(ky) + " C" + n(kx - 13) + " " + n(ky - 13) + " " +
                               n(kx + 13) + " " + n(ky - 13) + " " + n(kx + 11) + " " + n(ky) + "Z");
    shade(cv, body, copper, {.bevel = 1.2, .gloss = .6});
    formLight(cv, body, {kx - 12, ky - 11, 24, 11}, -1, .8);
    metal(cv, ellipse(kx, ky - 9.6, 5, 1.4), darken(copper, .15), .4);
    shade(cv, ellipse(kx, ky - 11, 1.4), darken(kBrass, .2), {.bevel = .4});
    tube(cv, svgPath("M" + n(kx - 8) + " " + n(ky - 9) + " Q" + n(kx) + " " + n(ky - 22) + " " + n(kx + 8) + " " +
                         n(ky - 9)),
         darken(kBrass, .2), 1.4);
    cv.stroke(svgPath("M" + n(kx - 8) + " " + n(ky - 4) + " Q" + n(kx - 6) + " " + n(ky - 9) + " " + n(kx - 2) + " " +
                      n(ky - 10)),
              kHighlight.alpha(.55), .8);
  });
  // A breath of steam from the spout.
  haze(cv, ellipse(kx - 19, ky - 22, 4, 7), Paint(kCream.alpha(.25)), 3);
  // The fire door: bars over the glow, never round, so it reads as no pane of the window.
  Rect door{cx - 13, foot - 54, 26, 22};
  shade(cv, roundRect(door.inset(-2), 3), darken(iron, .2), {.bevel = 1});
  cv.fill(roundRect(door, 2),
          Paint::vertical(door, {{0, Color::hex(0xffd070)}, {.6, Color::hex(0xf08a30)}, {1, Color::hex(0xb0401c)}}));
  glow(cv, roundRect(door, 2));
  for (double x = door.x + 4; x < door.right() - 1; x += 4.5)
    cv.stroke(segment(x, door.y, x, door.bottom()), darken(iron, .2), 1.6);
}

// A red fire bucket standing on the floor at `foot`, its rope handle up, full of sand: a tapered pail lit from the
// lantern on its left, its rolled rim and two hoops proud of it, the paint chipped to the iron.
void fireBucket(Canvas& cv, double cx, double foot, double h) {
  const double top = foot - h, rt = h * .45, rb = h * .34, lip = h * .1;
  const Color red = Color::hex(0xc23a2e);
  contactShadow(cv, cx, foot, h * .62, 3.5);
  softShape(cv, polygon({{cx - rb, foot}, {cx + rb, foot}, {cx + rb + 18, foot - 5}, {cx - rb + 12, foot - 6}}),
            kPlum.alpha(.25), 4);
  castShadow(cv, 3, 2, 3, .45, [&] {
    const Shape body =
        polygon({{cx - rt, top}, {cx + rt, top}, {cx + rb, foot}, {cx - rb, foot}}) + ellipse(cx, foot, rb, lip * .6);
    const Rect box{cx - rt, top, 2 * rt, h};
    shade(cv, body, red, {.bevel = 1.2, .gloss = .35}, [&] {
      Rng& rng = cv.rng();
      for (int i = 0; i < 5; i++)
        softShape(cv,
                  ellipse(cx + rng.uniform(-rt * .8, rt * .8), top + rng.uniform(h * .2, h * .9), rng.uniform(.8, 1.8),
                          rng.uniform(.6, 1.2)),
                  Color::hex(0x4a3430, .7), .3);
    });
    formLight(cv, body, box, -1);
    for (double f : {.3, .78}) {
      const double y = top + h * f, r = rt + (rb - rt) * f;
      tube(cv,
           svgPath("M" + n(cx - r - .3) + " " + n(y) + " Q" + n(cx) + " " + n(y + lip * 1.1) + " " + n(cx + r + .3) +
                   " " + n(y)),
           darken(red, .2), 1.6);
    }
    // The mouth: a rolled iron rim round the sand.
    cv.fill(ellipse(cx, top, rt - .8, lip), Color::hex(0x3a2420));
    cv.fill(ellipse(cx, top + lip * .35, rt - 2, lip * .6), Color::hex(0xc8a878));
    cv.stroke(ellipse(cx, top, rt, lip), darken(red, .1), 1.6);
    cv.stroke(svgPath("M" + n(cx - rt + 1) + " " + n(top + .6) + " Q" + n(cx - rt * .4) + " " + n(top + lip) + " " +
                      n(cx) + " " + n(top + lip + .2)),
              kHighlight.alpha(.6), .8);
    // The ears and the rope handle.
    for (double s : {-1.0, 1.0}) metal(cv, ellipse(cx + s * (rt - .8), top + 2.5, 1.4), kIron, .4);
    tube(cv,
         svgPath("M" + n(cx - rt + .8) + " " + n(top + 2.5) + " Q" + n(cx) + " " + n(top - h * .6) + " " +
                 n(cx + rt - .8) + " " + n(top + 2.5)),
         Color::hex(0xc8a070), 1.6);
  });
}

// A sea chart pinned on the wall: a foxed sheet with its corners curling, a headland hatched in sepia, the shoals
// in blue tint inside their depth lines, a compass rose with its rhumb lines, a scale bar and a lighthouse on the
// point. Soundings are dots only, no figures.
void seaChart(Canvas& cv, Rect r) {
  const Color ink = Color::hex(0x5a4030), sea = Color::hex(0x4a7a8a);
  castShadow(cv, 1.5, 3, 3, .4, [&] {
    paper(cv,
          svgPath("M" + n(r.x) + " " + n(r.y + 2) + " L" + n(r.right() - 3) + " " + n(r.y) + " L" + n(r.right()) + " " +
                  n(r.bottom() - 4) + " Q" + n(r.right() - 6) + " " + n(r.bottom() - 1) + " " + n(r.right() - 10) +
                  " " + n(r.bottom()) + " L" + n(r.x + 2) + " " + n(r.bottom() - 1) + "Z"),
          Color::hex(0xc8b48a));
  });
  const Rect m = r.inset(4);
  cv.clip(roundRect(m), [&] {
    cv.fill(roundRect(m), Color::hex(0x9aa89a, .45));
    // The shoal water off the land, a blue tint bounded by two depth lines.
    for (int i = 2; i >= 1; i--) {
      const double d = i * m.h * .11;
      Shape shoal = svgPath("M" + n(m.x) + " " + n(m.y) + " L" + n(m.x + m.w * .62 + d) + " " + n(m.y) + " C" +
                            n(m.x + m.w * .5 + d) + " " + n(m.y + m.h * .3 + d) + " " + n(m.x + m.w * .28 + d) + " " +
                            n(m.y + m.h * .42 + d) + " " + n(m.x) + " " + n(m.y + m.h * .7 + d) + "Z");
      cv.fill(shoal, sea.alpha(.12 * (3 - i)));
      cv.stroke(shoal, sea.alpha(.6), .5);
    }
    Shape land =
        svgPath("M" + n(m.x) + " " + n(m.y) + " L" + n(m.x + m.w * .56) + " " + n(m.y) + " C" + n(m.x + m.w * .52) +
                " " + n(m.y + m.h * .12) + " " + n(m.x + m.w * .4) + " " + n(m.y + m.h * .16) + " " +
                n(m.x + m.w * .36) + " " + n(m.y + m.h * .3) + " C" + n(m.x + m.w * .3) + " " + n(m.y + m.h * .42) +
                " " + n(m.x + m.w * .14) + " " + n(m.y + m.h * .36) + " " + n(m.x) + " " + n(m.y + m.h * .56) + "Z");
    cv.fill(land, Color::hex(0xbea272));
    cv.clip(land, [&] {
      for (double x = m.x - m.h; x < m.right(); x += 2.6)
        cv.stroke(segment(x, m.bottom(), x + m.h, m.y), ink.alpha(.25), .35);
    });
    cv.stroke(land, ink, .8);
    // Soundings: rows of dots across the open water, never a count that reads.
    Rng& rng = cv.rng();
    for (int i = 0; i < 26; i++) {
      const double x = m.x + m.w * rng.uniform(.3, .95), y = m.y + m.h * rng.uniform(.45, .95);
      cv.fill(ellipse(x, y, .45), ink.alpha(.5));
    }
    // The compass rose and its rhumb lines.
    const Point c{m.x + m.w * .7, m.y + m.h * .6};
    const double rr = m.h * .2;
    for (int k = 0; k < 16; k++) {
      const double a = k * 22.5 * 3.14159265 / 180;
      cv.stroke(segment(c.x, c.y, c.x + 200 * std::sin(a), c.y - 200 * std::cos(a)), ink.alpha(.14), .35);
    }
    cv.stroke(ellipse(c.x, c.y, rr), ink.alpha(.7), .5);
    for (int k = 0; k < 4; k++)
      cv.at(c.x, c.y, k * 90.0, 1, [&] {
        cv.fill(polygon({{0, -rr * 1.15}, {rr * .2, 0}, {-rr * .2, 0}}), k ? ink.alpha(.75) : Color::hex(0xa83a2e));
      });
    for (int k = 0; k < 4; k++)
      cv.at(c.x, c.y, 45 + k * 90.0, 1, [&] {
        cv.fill(polygon({{0, -rr * .7}, {rr * .14, 0}, {-rr * .14, 0}}), ink.alpha(.45));
      });
    // The light on the point, its arc of visibility, and the scale bar at the foot.
    const Point lh{m.x + m.w * .36, m.y + m.h * .3};
    cv.fill(polygon({{lh.x - 1.4, lh.y + 2}, {lh.x + 1.4, lh.y + 2}, {lh.x + .8, lh.y - 4}, {lh.x - .8, lh.y - 4}}),
            Color::hex(0xa83a2e));
    cv.stroke(svgPath("M" + n(lh.x + 8) + " " + n(lh.y - 4) + " A10 10 0 0 1 " + n(lh.x + 6) + " " + n(lh.y + 9)),
              Color::hex(0xc88a2a, .8), .6);
    const double sy = m.bottom() - 4;
    for (int k = 0; k < 4; k++)
      cv.fill(roundRect({m.x + 4 + k * 6.0, sy, 6, 1.6}), k % 2 ? Color::hex(0xc8b48a) : ink.alpha(.8));
    cv.stroke(roundRect({m.x + 4, sy, 24, 1.6}), ink.alpha(.8), .3);
  });
  // Years of lamp smoke have browned the sheet, most at its edges.
  cv.fill(roundRect(r.inset(1.5)), Paint::radial(r.center(), r.w * .62,
                                      {{0, Color::hex(0x7a5a3a, .2)}, {.7, Color::hex(0x7a5a3a, .3)},
                                       {1, Color::hex(0x5a3a2a, .46)}}));
  cv.stroke(roundRect(m), ink.alpha(.7), .7);
  cv.stroke(roundRect(m.inset(-1.6)), ink.alpha(.35), .4);
  // The lower right corner curls off its pin, showing the sheet's back.
  paper(cv, polygon({{r.right() - 10, r.bottom()}, {r.right(), r.bottom() - 4}, {r.right() - 7, r.bottom() - 8}}),
        Color::hex(0xa8946c));
  for (Point p : {Point{r.x + 3, r.y + 3}, Point{r.right() - 4, r.y + 3}, Point{r.x + 3, r.bottom() - 3}})
    stud(cv, p.x, p.y, 1.5, kBrass);
}

// The keeper's sea boots standing as he left them, side by side, their feet on `foot`: glossy rubber lit from the
// lamp on their right, with a turned-down cuff and its pull loop, creases where the shafts fold, dried salt and mud at
// the foot, a ribbed sole.
void seaBoots(Canvas& cv, double x, double foot) {
  const Color rubber = Color::hex(0x2f5a4c);
  auto boot = [&](Color c) {
    Shape shaft =
        svgPath("M2 -56 C1 -40 3 -24 3 -12 L3 -2 L40 -2 C40 -10 34 -14 22 -14 L21 -30 C22 -40 21 -48 20 -56Z");
    shade(cv, shaft, c, {.bevel = 1.6, .gloss = .55});
    formLight(cv, shaft, {1, -60, 22, 58}, 1, .9);
    cv.clip(shaft, [&] {
      // The toe's own round: lit on its top, in shade under the instep.
      cv.fill(ellipse(31, -9, 10, 5),
              Paint::radial({34, -12}, 10, {{0, kHighlight.alpha(.35)}, {1, kHighlight.alpha(0)}}));
      cv.fill(svgPath("M18 -14 Q24 -12 22 -4 L3 -4 L3 -14Z"), kPlum.alpha(.22));
      // Salt and mud dried up to the ankle, and scuffs on the toe.
      Rng& rng = cv.rng();
      cv.fill(roundRect({0, -9, 44, 9}),
              Paint::vertical({0, -9, 44, 9}, {{0, Color::hex(0x4a4034, 0)}, {1, Color::hex(0x4a4034, .55)}}));
      for (int i = 0; i < 6; i++)
        softShape(cv, ellipse(rng.uniform(6, 38), rng.uniform(-12, -5), rng.uniform(1, 2.5), rng.uniform(.6, 1.2)),
                  Color::hex(0xb8b098, .35), .5);
    });
    for (double y : {-40.0, -31.0}) {
      cv.stroke(svgPath("M4 " + n(y) + " Q11 " + n(y + 4) + " 20 " + n(y - 1)), darken(c, .45).alpha(.75), 1);
      cv.stroke(svgPath("M5 " + n(y + 1.3) + " Q11 " + n(y + 5) + " 19 " + n(y + .4)), lighten(c, .3).alpha(.35), .6);
    }
    softShape(cv, svgPath("M15.5 -52 L17.5 -52 C17.5 -40 19 -28 19.5 -17 L17.5 -17 C17 -28 15.5 -40 15.5 -52Z"),
              kHighlight.alpha(.32), 1.2);
    cv.stroke(svgPath("M24 -12 C32 -12 37 -9 38 -5"), kHighlight.alpha(.5), 1.1);
    // The cuff turned down, its lining showing, and the pull loop on its lit side.
    tube(cv, svgPath("M17 -58 Q21 -66 24 -58"), darken(c, .25), 1.4);
    shade(cv, roundRect({0, -60, 23, 7}, 2.5), lighten(c, .1), {.bevel = .8, .gloss = .3});
    formLight(cv, roundRect({0, -60, 23, 7}, 2.5), {0, -60, 23, 7}, 1, .7);
    cv.fill(roundRect({2, -58, 19, 2}, 1), Color::hex(0xc8b890, .8));
    // The sole: thick brown crepe proud of the upper all round, a deeper heel under the shaft, the welt lit along its
    // top and the tread's ribs cut in its edge.
    const Color crepe = Color::hex(0x7a5e44);
    shade(cv, svgPath("M0 -6 L42 -6 C44 -6 44 -2 42 -1 L16 -1 L16 1.5 L1 1.5 C-.5 1.5 -1 -5 0 -6Z"), crepe,
          {.bevel = .7});
    cv.stroke(segment(1, -5.5, 41.5, -5.5), lighten(crepe, .35).alpha(.7), .7);
    for (double sx = 3; sx < 41; sx += 3.2)
      cv.stroke(segment(sx, sx < 16 ? -1 : -3, sx, sx < 16 ? 1.4 : -1.2), darken(crepe, .45), .6);
    cv.fill(roundRect({16, -1.2, 26, 1.2}), kPlum.alpha(.45));  // the instep's gap over the floor
  };
  // Both stand upright side by side, the far one a step behind, each sole in its own shadow on the tiles, and their
  // shadows thrown to the left, away from the lamp.
  contactShadow(cv, x + 44, foot - 3, 24, 5);
  contactShadow(cv, x + 20, foot, 28, 5.5);
  contactShadow(cv, x + 20, foot, 22, 2.5);
  contactShadow(cv, x + 21, foot + .5, 22, 1.2);
  softShape(cv, polygon({{x + 2, foot}, {x + 40, foot}, {x + 4, foot - 10}, {x - 24, foot - 8}}), kPlum.alpha(.28), 4);
  castShadow(cv, -5, 1, 4, .4, [&] {
    cv.at(x + 24, foot - 3, 0, .94, [&] { boot(darken(rubber, .1)); });
    cv.at(x, foot, 0, 1, [&] { boot(rubber); });
  });
}

// Knotted diamond mesh over a grid of knots: `at(u, v)` places a knot, u across the net and v down it, both 0 to 1.
// Each row's knots stand half a mesh along from the row above, and a knot ties to the two below it.
template <typename Map>
void netMesh(Canvas& cv, const Map& at, int cols, int rows, Color cord, double width) {
  for (int j = 0; j < rows; j++)
    for (int i = 0; i <= cols; i++) {
      const double u = (i + (j % 2) * .5) / cols, v = double(j) / rows, v2 = double(j + 1) / rows;
      if (u > 1) continue;
      const Point p = at(u, v);
      for (double du : {-.5, .5}) {
        const double u2 = u + du / cols;
        if (u2 < 0 || u2 > 1) continue;
        const Point q = at(u2, v2);
        cv.stroke(segment(p.x, p.y, q.x, q.y), cord, width);
      }
      cv.fill(ellipse(p.x, p.y, width * 1.35), darken(cord, .2));
    }
}

// A net's head rope along its top knots, with cork floats threaded on it at `floats` (places along it, 0 to 1).
template <typename Map>
void headRope(Canvas& cv, const Map& at, std::initializer_list<double> floats) {
  std::string head;
  for (int i = 0; i <= 24; i++) {
    const Point p = at(i / 24.0, 0);
    head += (i ? " L" : "M") + n(p.x) + " " + n(p.y);
  }
  tube(cv, svgPath(head), Color::hex(0xb08a5a), 2.2);
  for (double u : floats) {
    const Point p = at(u, 0);
    shade(cv, roundRect({p.x - 5, p.y - 3, 10, 6}, 3), Color::hex(0xb07a4a), {.bevel = .8});
    cv.stroke(segment(p.x - 3.4, p.y - 2, p.x + 3.4, p.y - 2), kHighlight.alpha(.4), .6);
  }
}

// A fishing net hung from two pegs in a loose swag, drying: diamond mesh knotted at every crossing, gathered at the
// pegs and sagging between them, cork floats along its head rope.
void hungNet(Canvas& cv, Point a, Point b, double sag) {
  auto at = [&](double u, double v) {
    const double hang = sag * std::pow(std::sin(u * 3.14159265), .8);
    const double headY = a.y + (b.y - a.y) * u + hang * .35;
    return Point{a.x + (b.x - a.x) * u + v * (u - .5) * 6, headY + v * (hang * 1.1 + 6)};
  };
  castShadow(cv, 2, 4, 3, .35, [&] {
    netMesh(cv, at, 12, 5, Color::hex(0x6a5236), .8);
    headRope(cv, at, {.2, .42, .64, .85});
  });
  for (Point p : {a, b}) {
    wood(cv, ellipse(p.x, p.y, 3.5), {p.x - 4, p.y - 4, 8, 8}, kWatchTheme.timber, Grain::Along, .8);
    stud(cv, p.x, p.y, 1.2, kIron);
  }
}

// A tarred net heaped in a fish crate on the tiles, its feet on `foot`: a crate of four nailed planks a side on
// corner posts, its top open and its inside in shade, the head rope and its corks along the front edge and the mesh
// spilling over it in folds (gathered and dark in the troughs, pulled open over the ridges) to a scalloped hem whose
// last meshes lie on the tiles, a float caught in a fold. The lantern on the right throws its shadow to the left.
void netInCrate(Canvas& cv, double x, double foot, double w) {
  const Theme& t = kWatchTheme;
  const Color cord = Color::hex(0x6e5a3a);
  const double bar = foot - 40, drop = foot - bar;
  contactShadow(cv, x + w / 2, foot, w * .62, 3.5);
  softShape(cv, polygon({{x - 6, foot}, {x + w + 6, foot}, {x + w - 14, foot - 8}, {x - 26, foot - 7}}),
            kPlum.alpha(.32), 5);
  const Color weathered = mix(t.timber, Color::hex(0x8a7a62), .35);
  castShadow(cv, -3, 2, 3, .45, [&] {
    // The crate's top seen from above: its far rim and the dark inside where the net lies heaped.
    const Shape top = polygon({{x - 6, bar}, {x + w + 6, bar}, {x + w + 1, bar - 9}, {x - 1, bar - 9}});
    wood(cv, top, {x - 6, bar - 9, w + 12, 9}, darken(weathered, .1), Grain::Across, .6);
    const Shape inside = polygon({{x - 3, bar - 1}, {x + w + 3, bar - 1}, {x + w - 1, bar - 7.5}, {x + 1, bar - 7.5}});
    cv.fill(inside, darken(cord, .5));
    cv.fill(inside, Paint::vertical({x, bar - 8, w, 7}, {{0, kPlum.alpha(.55)}, {1, kPlum.alpha(.1)}}));
    // The front: four planks, each a little its own tone, nailed to the corner posts.
    Rng& rng = cv.rng();
    for (int i = 0; i < 4; i++) {
      const Rect plank{x - 6, bar + i * (drop / 4), w + 12, drop / 4 - .8};
      wood(cv, roundRect(plank, .8), plank, mix(weathered, darken(weathered, .22), rng.uniform()), Grain::Across,
           .7);
      cv.stroke(segment(plank.x + 1, plank.y + .5, plank.right() - 1, plank.y + .5), kHighlight.alpha(.3), .6);
      cv.fill(roundRect({plank.x, plank.bottom(), plank.w, .8}), kPlum.alpha(.5));
      for (double nx : {x - 2.5, x + w + 2.5}) stud(cv, nx, plank.centerY(), .7, darken(kIron, .1));
    }
    for (double px : {x - 6, x + w + 2}) {
      const Rect post{px, bar - 1, 4, drop + 1};
      wood(cv, roundRect(post, .8), post, lighten(weathered, .06), Grain::Along, .7);
    }
    // The front edge's rim, lit along its top.
    wood(cv, roundRect({x - 7, bar - 2, w + 14, 3}, 1), {x - 7, bar - 2, w + 14, 3}, lighten(weathered, .1),
         Grain::Across, .6);
    cv.stroke(segment(x - 6, bar - 1.6, x + w + 6, bar - 1.6), kHighlight.alpha(.5), .7);
    // Its left end turns from the lantern into shade.
    cv.fill(roundRect({x - 7, bar - 2, w + 14, drop + 2}),
            Paint::linear({x - 7, 0}, {x + w + 7, 0}, {{0, kPlum.alpha(.3)}, {.6, kPlum.alpha(0)},
                                                        {1, kLamplight.alpha(.08)}}));
  });
  // The drape: four folds across, each hanging its own length, so the hem scallops and spreads as it reaches the
  // floor; the first rows run over the bar's top and the last lie out on the tiles.
  auto at = [&](double u, double v) {
    const double fold = std::sin(u * 3.14159265 * 8);
    const double gx = u + .022 * std::sin(u * 3.14159265 * 8 + 1.6);
    const double len = drop * (.9 + .08 * std::sin(u * 3.14159265 * 4 + .5));
    const double y = bar - 2 + v * len + (v > .8 ? (v - .8) * 36 * (1 + .3 * fold) : 0);
    return Point{x + w * (.12 + .76 * gx) + v * v * (u - .5) * 20, std::min(y, foot + 2 + 5 * v)};
  };
  // The net's body: layer on layer of tarred mesh hanging in folds reads as a dark mass, shaded from its lit ridges
  // into its troughs, with the open mesh showing only along its hem and sides where a single layer hangs.
  std::vector<Point> body;
  for (int i = 0; i <= 32; i++) body.push_back(at(i / 32.0, 0));
  for (int i = 32; i >= 0; i--) body.push_back(at(i / 32.0, .78 + .06 * std::sin(i * .9)));
  const Shape mass = polygon(body);
  castShadow(cv, -4, 3, 4, .45, [&] { fabric(cv, mass, darken(cord, .42), 1); });
  cv.clip(mass, [&] {
    for (int k = 0; k < 8; k++) {
      const double u = (k + .25) / 8;
      const Point p = at(u, 0), q = at(u, .9);
      const bool ridge = k % 2 == 0;
      softShape(cv, polygon({{p.x - 3, p.y}, {p.x + 3, p.y}, {q.x + 5, q.y}, {q.x - 5, q.y}}),
                ridge ? lighten(cord, .18).alpha(.5) : darken(cord, .62).alpha(.6), 3);
    }
    // The mesh in the mass: knots and cords catching the light on the ridges only.
    netMesh(cv, at, 16, 9, lighten(cord, .12).alpha(.35), .5);
    cv.fill(mass, Paint::vertical({x, bar, w, drop}, {{0, kHighlight.alpha(.08)}, {.6, kPlum.alpha(0)},
                                                      {1, kPlum.alpha(.35)}}));
  });
  castShadow(cv, -3, 3, 3, .4, [&] {
    cv.clip(roundRect({x - 30, bar - 10, w + 60, drop + 20}) + mass, [&] { netMesh(cv, at, 16, 9, cord, .7); });
    // The rest of the net lies heaped in the crate, a dark roll of tarred mesh over its rim, the head rope on it.
    const Rect roll{x - 3, bar - 7, w + 6, 7};
    fabric(cv, roundRect(roll, 3.5), darken(cord, .35), 1.2);
    cv.clip(roundRect(roll, 3.5), [&] {
      for (double d = roll.x - 8; d < roll.right(); d += 3)
        for (double s : {1.0, -1.0})
          cv.stroke(segment(d, roll.y, d + s * 5, roll.bottom()), lighten(cord, .1).alpha(.6), .5);
      cv.fill(roundRect(roll), Paint::vertical(roll, {{0, kHighlight.alpha(.18)}, {.5, kPlum.alpha(0)},
                                                      {1, kPlum.alpha(.45)}}));
    });
    headRope(cv, [&](double u, double) { return Point{x + w * u, bar - 5.5 + std::sin(u * 19) * .8}; },
             {.1, .3, .5, .7, .9});
    // A float that slipped down the mesh and caught in a fold, lying on its side.
    const Point f = at(.56, .62);
    cv.at(f.x, f.y, 70, 1, [&] {
      shade(cv, roundRect({-4.5, -2.8, 9, 5.6}, 2.8), Color::hex(0xb0623a), {.bevel = .9});
      cv.stroke(segment(-3, -1.8, 3, -1.8), kHighlight.alpha(.4), .6);
    });
  });
  // The lantern's side of each ridge catches the light.
  for (int k = 0; k < 4; k++) {
    const double u = (k + .3) / 4;
    const Point p = at(u, .1), q = at(u, .8);
    cv.stroke(segment(p.x, p.y, q.x, q.y), kLamplight.alpha(.1), 2);
  }
}

// A ship's portrait in a plain oak frame: a schooner under sail on a green sea, cliffs and a light on the far shore.
void shipPortrait(Canvas& cv, Rect r) {
  const Theme& t = kWatchTheme;
  castShadow(cv, 2, 4, 4, .45, [&] { wood(cv, roundRect(r, 2), r, darken(t.timber, .05), Grain::Across, 1.6); });
  const Rect pic = r.inset(6);
  shade(cv, roundRect(pic.inset(-1.5), 1), darken(t.timber, .4), {.bevel = -.8});
  cv.clip(roundRect(pic), [&] {
    cv.fill(roundRect(pic), Paint::vertical(pic, {{0, Color::hex(0xe8c8a0)},
                                                  {.6, Color::hex(0xd8a888)},
                                                  {.62, Color::hex(0x4a7a78)},
                                                  {1, Color::hex(0x2e5456)}}));
    const double sea = pic.y + pic.h * .62;
    cv.fill(svgPath("M" + n(pic.x) + " " + n(sea) + " L" + n(pic.x) + " " + n(pic.y + pic.h * .38) + " C" +
                    n(pic.x + pic.w * .12) + " " + n(pic.y + pic.h * .34) + " " + n(pic.x + pic.w * .2) + " " +
                    n(pic.y + pic.h * .48) + " " + n(pic.x + pic.w * .3) + " " + n(sea) + "Z"),
            Color::hex(0x8a7a6a));
    cv.fill(roundRect({pic.x + pic.w * .1, pic.y + pic.h * .3, 2.5, 6}), kCream);
    const double cx = pic.x + pic.w * .6;
    cv.fill(svgPath("M" + n(cx - 14) + " " + n(sea - 4) + " L" + n(cx + 16) + " " + n(sea - 4) + " L" + n(cx + 11) +
                    " " + n(sea + 1) + " L" + n(cx - 10) + " " + n(sea + 1) + "Z"),
            Color::hex(0x3a2a26));
    for (double mx : {cx - 5, cx + 6}) {
      cv.stroke(segment(mx, sea - 4, mx, sea - 30), Color::hex(0x3a2a26), .8);
      cv.fill(svgPath("M" + n(mx + .8) + " " + n(sea - 28) + " Q" + n(mx + 9) + " " + n(sea - 18) + " " + n(mx + .8) +
                      " " + n(sea - 7) + "Z"),
              Color::hex(0xf4e8d0));
    }
    for (int i = 0; i < 5; i++)
      cv.stroke(segment(pic.x + 6 + i * 13, sea + 4 + (i % 3) * 3, pic.x + 14 + i * 13, sea + 4 + (i % 3) * 3),
                Color::hex(0xcfe0d8, .5), .6);
  });
  cv.stroke(segment(pic.x + 2, pic.y + 2, pic.right() - 2, pic.y + 2), kHighlight.alpha(.25), 1);
}

// A ship's bell on an iron bracket, its bell rope hanging in a short plaited lanyard.
void shipsBell(Canvas& cv, Point c, double h) {
  castShadow(cv, 2, 4, 3, .45, [&] {
    metal(cv, roundRect({c.x - 3, c.y - h * .62, 10, 4}, 1.5), kIron, .6);
    metal(cv, roundRect({c.x + 3, c.y - h * .72, 4, 16}, 1.5), kIron, .6);
    brass(cv, roundRect({c.x - 2, c.y - h * .58, 4, 5}, 1), .5);
    brass(
        cv,
        svgPath("M" + n(c.x - h * .18) + " " + n(c.y - h * .5) + " C" + n(c.x - h * .22) + " " + n(c.y - h * .1) + " " +
                n(c.x - h * .4) + " " + n(c.y + h * .18) + " " + n(c.x - h * .44) + " " + n(c.y + h * .26) + " L" +
                n(c.x + h * .44) + " " + n(c.y + h * .26) + " C" + n(c.x + h * .4) + " " + n(c.y + h * .18) + " " +
                n(c.x + h * .22) + " " + n(c.y - h * .1) + " " + n(c.x + h * .18) + " " + n(c.y - h * .5) + "Z"),
        1.6);
    brass(cv, roundRect({c.x - h * .47, c.y + h * .22, h * .94, h * .08}, 2), .8);
    cv.stroke(
        svgPath("M" + n(c.x - h * .12) + " " + n(c.y - h * .42) + " C" + n(c.x - h * .16) + " " + n(c.y - h * .05) +
                " " + n(c.x - h * .28) + " " + n(c.y + h * .14) + " " + n(c.x - h * .32) + " " + n(c.y + h * .2)),
        kHighlight.alpha(.5), 1.4);
    tube(cv, segment(c.x, c.y + h * .3, c.x, c.y + h * .62), Color::hex(0xe8dcc0), 2.4);
    fabric(cv, ellipse(c.x, c.y + h * .66, 3, 4), Color::hex(0xe8dcc0), .6);
  });
}

// A hank of spare line hung on a peg: loops of manila falling in a long coil.
void hankOnPeg(Canvas& cv, Point peg, double h) {
  castShadow(cv, 2, 4, 3, .4, [&] {
    for (int i = 0; i < 5; i++) {
      const double w = h * (.26 + i * .03), off = (i - 2) * 1.6;
      tube(cv,
           svgPath("M" + n(peg.x - 2) + " " + n(peg.y) + " C" + n(peg.x - w + off) + " " + n(peg.y + h * .4) + " " +
                   n(peg.x - w * .7 + off) + " " + n(peg.y + h) + " " + n(peg.x + off) + " " + n(peg.y + h) + " C" +
                   n(peg.x + w * .7 + off) + " " + n(peg.y + h) + " " + n(peg.x + w + off) + " " + n(peg.y + h * .4) +
                   " " + n(peg.x + 2) + " " + n(peg.y)),
           mix(Color::hex(0xc8a070), Color::hex(0xa8804e), i * .2), 2.6);
    }
    fabric(cv, roundRect({peg.x - 6, peg.y - 2, 12, 9}, 3), Color::hex(0xb08a5a), 1);
    wood(cv, roundRect({peg.x - 2.5, peg.y - 6, 5, 8}, 2), {peg.x - 3, peg.y - 6, 6, 8}, kWatchTheme.timber,
         Grain::Along, .6);
  });
}

// An open wicker basket on the floor with a tangle of net and cork floats in it, no lid or strap to undo; its foot on
// `foot`. Willow woven round upright stakes, each row's withies catching the window's light on their right, the mouth
// dark inside a plaited rim, its shadow thrown to the left.
void creel(Canvas& cv, double x, double foot, double w) {
  const double h = w * .8, top = foot - h;
  const Color willow = Color::hex(0xb89058);
  contactShadow(cv, x + w / 2, foot, w * .62, 3.5);
  softShape(cv, polygon({{x + 3, foot}, {x + w - 3, foot}, {x - 4, foot - 6}, {x - 22, foot - 5}}), kPlum.alpha(.25),
            4);
  castShadow(cv, -3, 2, 3, .4, [&] {
    const Rect box{x, top + 3, w, foot - top - 3};
    Shape body = svgPath("M" + n(x) + " " + n(top + 4) + " L" + n(x + w) + " " + n(top + 4) + " L" + n(x + w - 3) +
                         " " + n(foot) + " L" + n(x + 3) + " " + n(foot) + "Z");
    shade(cv, body, darken(willow, .12), {.bevel = 1.2}, [&] {
      int row = 0;
      for (double y = top + 6; y < foot; y += 3.2, row++)
        for (double sx = x + (row % 2) * 2.6; sx < x + w + 3; sx += 5.2) {
          cv.fill(ellipse(sx, y, 2.5, 1.45), willow);
          cv.fill(ellipse(sx + .8, y - .5, 1.4, .6), lighten(willow, .25).alpha(.7));
        }
      for (double sx = x + 2.6; sx < x + w; sx += 5.2)
        cv.stroke(segment(sx, top + 4, sx + (sx - x - w / 2) * -.08, foot), darken(willow, .45).alpha(.55), .7);
    });
    formLight(cv, body, box, 1);
    // The mouth: the dark inside, the grey net spilling over, two corks, the rim plaited round.
    cv.fill(ellipse(x + w / 2, top + 4, w / 2 - 1, 3), Color::hex(0x3a2a1e));
    fabric(cv,
           svgPath("M" + n(x + 2) + " " + n(top + 4) + " C" + n(x + w * .3) + " " + n(top - 4) + " " + n(x + w * .7) +
                   " " + n(top - 3) + " " + n(x + w - 2) + " " + n(top + 4) + "Z"),
           Color::hex(0x7a7a6a), .6);
    for (double cx = x + 3; cx < x + w - 2; cx += 3)
      cv.stroke(segment(cx, top - 1.5, cx + 2.4, top + 3.5), Color::hex(0x4a4a40, .6), .4);
    for (double fx : {.3, .62}) shade(cv, ellipse(x + w * fx, top, 3.2, 2.4), Color::hex(0xb08a5a), {.bevel = .5});
    const Rect rim{x - 1.5, top + 2, w + 3, 4};
    shade(cv, roundRect(rim, 2), darken(willow, .05), {.bevel = .6}, [&] {
      for (double sx = rim.x; sx < rim.right(); sx += 2.4)
        cv.stroke(segment(sx, rim.y, sx + 1.8, rim.bottom()), darken(willow, .35).alpha(.6), .5);
    });
    formLight(cv, roundRect(rim, 2), rim, 1, .8);
  });
}

// A ship in a bottle lying on a little shelf bracketed to the wall, the shelf's top at y.
void bottleShelf(Canvas& cv, double x, double y, double w) {
  const Theme& t = kWatchTheme;
  castShadow(cv, 2, 3, 3, .4, [&] {
    Rect bottle{x + 6, y - 13, w - 18, 13};
    glass(cv,
          svgPath("M" + n(bottle.x) + " " + n(bottle.y + 2) + " Q" + n(bottle.x) + " " + n(bottle.y) + " " +
                  n(bottle.x + 4) + " " + n(bottle.y) + " L" + n(bottle.right() - 8) + " " + n(bottle.y) + " C" +
                  n(bottle.right() - 4) + " " + n(bottle.y) + " " + n(bottle.right() - 4) + " " + n(bottle.y + 4) +
                  " " + n(bottle.right()) + " " + n(bottle.y + 4) + " L" + n(bottle.right()) + " " + n(bottle.y + 9) +
                  " C" + n(bottle.right() - 4) + " " + n(bottle.y + 9) + " " + n(bottle.right() - 4) + " " +
                  n(bottle.bottom()) + " " + n(bottle.right() - 8) + " " + n(bottle.bottom()) + " L" + n(bottle.x + 4) +
                  " " + n(bottle.bottom()) + " Q" + n(bottle.x) + " " + n(bottle.bottom()) + " " + n(bottle.x) + " " +
                  n(bottle.bottom() - 2) + "Z"),
          Color::hex(0x9ac8b0), [&] {
            const double sx = bottle.x + bottle.w * .4, sy = bottle.bottom() - 3;
            cv.fill(roundRect({sx - 8, sy - 2, 17, 3}, 1), Color::hex(0x5a3a2a));
            cv.stroke(segment(sx, sy - 2, sx, sy - 9), Color::hex(0x3a2a26), .6);
            cv.fill(polygon({{sx + .5, sy - 9}, {sx + 6, sy - 4}, {sx + .5, sy - 3}}), kCream);
            cv.fill(polygon({{sx - .5, sy - 8}, {sx - 6, sy - 3}, {sx - .5, sy - 3}}), kCream);
          });
    shade(cv, roundRect({bottle.right(), bottle.y + 4.5, 4, 4}, 1), Color::hex(0xa87a4a), {.bevel = .4});
    wood(cv, roundRect({x, y, w, 4}, 1), {x, y, w, 4}, t.timber, Grain::Across, .8);
    for (double bx : {x + 5, x + w - 9})
      metal(cv, polygon({{bx, y + 4}, {bx + 4, y + 4}, {bx + 4, y + 12}}), kIron, .4);
  });
}

// A wooden bench against the wall, lit from the window on its right: a seat of two planks seen from above, its front
// edge lit along the arris, legs joined by a stretcher, a folded blanket with its folds and a tin mug on it; its
// legs on `foot`, its shadow thrown to the left.
void bench(Canvas& cv, double x1, double x2, double foot) {
  const Theme& t = kWatchTheme;
  const double top = foot - 26;
  contactShadow(cv, (x1 + x2) / 2, foot, (x2 - x1) * .55, 3.5);
  softShape(cv, polygon({{x1 + 4, foot}, {x2 - 4, foot}, {x2 - 24, foot - 7}, {x1 - 18, foot - 7}}), kPlum.alpha(.25),
            4);
  castShadow(cv, -4, 3, 4, .45, [&] {
    for (double lx : {x1 + 6, x2 - 12}) {
      const Rect leg{lx, top + 4, 6, foot - top - 4};
      wood(cv, roundRect(leg, 1), {lx, top, 6, foot - top}, darken(t.timber, .2), Grain::Along, .6);
      formLight(cv, roundRect(leg, 1), leg, 1, .8);
    }
    // The stretcher between the legs, in the seat's shade.
    const Rect rail{x1 + 10, foot - 10, x2 - x1 - 20, 3.5};
    wood(cv, roundRect(rail, 1), rail, darken(t.timber, .3), Grain::Across, .5);
    // The seat seen from above like the floor: a plane of two planks running back to the wall, lit towards the
    // window, then its thick front edge lit along the arris.
    const double pull = .06, depth = 8;
    const Shape seat = polygon(
        {{x1, top + 1}, {x2, top + 1}, {x2 - (x2 - 240) * pull, top - depth}, {x1 + (240 - x1) * pull, top - depth}});
    wood(cv, seat, {x1, top - depth, x2 - x1, depth + 1}, lighten(t.timber, .18), Grain::Across, .5);
    cv.fill(seat,
            Paint::linear({x1, 0}, {x2, 0}, {{0, kPlum.alpha(.22)}, {.6, kPlum.alpha(0)}, {1, kHighlight.alpha(.18)}}));
    cv.stroke(segment(x1 + 3, top - depth / 2, x2 - 3, top - depth / 2), darken(t.timber, .45).alpha(.7), .6);
    const Rect edge{x1, top, x2 - x1, 6};
    wood(cv, roundRect(edge, 1.5), edge, t.timber, Grain::Across, 1);
    cv.fill(roundRect(edge, 1.5), Paint::linear({x1, 0}, {x2, 0}, {{0, kPlum.alpha(.25)}, {1, kPlum.alpha(0)}}));
    cv.stroke(segment(x1 + 2, top + .7, x2 - 2, top + .7), kHighlight.alpha(.6), .9);
    // Wear on the edge where the keeper sits, and the nail heads of the planks.
    for (double f : {.3, .52}) softShape(cv, ellipse(x1 + (x2 - x1) * f, top + 1.5, 7, 1.2), kHighlight.alpha(.25), 1);
    for (double nx : {x1 + 9, x2 - 9}) stud(cv, nx, top + 3, .7, darken(kIron, .1));
  });
  shadeBelow(cv, {x1 + 2, top + 6, x2 - x1 - 4, 6}, .45);
  // The blanket: folded in three, the fold's roll at the front, its top lit, a cream stripe woven across each layer.
  const double bx = x1 + 8, bw = 36;
  const Color wool = Color::hex(0x9a3e3a);
  contactShadow(cv, bx + bw / 2, top + .5, bw * .55, 1.6);
  castShadow(cv, -2.5, 1.5, 2.5, .45, [&] {
    const Shape body = svgPath("M" + n(bx) + " " + n(top) + " L" + n(bx + 1) + " " + n(top - 8) + " Q" + n(bx + 2) +
                               " " + n(top - 12) + " " + n(bx + 6) + " " + n(top - 12) + " L" + n(bx + bw - 5) + " " +
                               n(top - 12.5) + " Q" + n(bx + bw) + " " + n(top - 12) + " " + n(bx + bw) + " " +
                               n(top - 7) + " L" + n(bx + bw + 1) + " " + n(top) + "Z");
    fabric(cv, body, wool, 1.4);
    cv.clip(body, [&] {
      for (double y : {top - 8.5, top - 4.5}) {
        cv.stroke(svgPath("M" + n(bx) + " " + n(y) + " Q" + n(bx + bw / 2) + " " + n(y + 1.2) + " " + n(bx + bw + 1) +
                          " " + n(y - .4)),
                  darken(wool, .45), .9);
        cv.stroke(svgPath("M" + n(bx) + " " + n(y + .9) + " Q" + n(bx + bw / 2) + " " + n(y + 2.1) + " " +
                          n(bx + bw + 1) + " " + n(y + .5)),
                  lighten(wool, .25).alpha(.45), .6);
      }
      cv.stroke(segment(bx + bw * .7, top - 13, bx + bw * .72, top), Color::hex(0xe8c890, .75), 1.4);
    });
    formLight(cv, body, {bx, top - 13, bw + 1, 13}, 1, .8);
  });
  // The tin mug, its handle towards the window.
  const double mx = x2 - 26;
  contactShadow(cv, mx + 4.5, top, 6, 1.2);
  castShadow(cv, -2, 1, 2, .4, [&] {
    metal(cv, roundRect({mx, top - 10, 9, 10}, 1.5), Color::hex(0x9aa8b0), .7);
    formLight(cv, roundRect({mx, top - 10, 9, 10}, 1.5), {mx, top - 10, 9, 10}, 1, .8);
    cv.fill(ellipse(mx + 4.5, top - 9.6, 4, 1.2), Color::hex(0x4a5458));
    tube(cv,
         svgPath("M" + n(mx + 9) + " " + n(top - 8) + " C" + n(mx + 14) + " " + n(top - 8) + " " + n(mx + 14) + " " +
                 n(top - 2) + " " + n(mx + 9) + " " + n(top - 2)),
         Color::hex(0x8a98a0), 1.2);
  });
}

// A low crate of driftwood by the stove, grey sticks every way, its foot on `foot`. The fire on its left lights its
// near corner post and the sticks' ends; its open top shows the inside of its far side, and it throws its shadow
// to the right.
void driftwoodCrate(Canvas& cv, double x, double foot, double w) {
  const Theme& t = kWatchTheme;
  const double h = w * .45, top = foot - h, depth = 6;
  const Color board = darken(t.timber, .05);
  contactShadow(cv, x + w / 2, foot, w * .58, 3.5);
  softShape(cv, polygon({{x + 4, foot}, {x + w, foot}, {x + w + 22, foot - 6}, {x + 16, foot - 7}}), kPlum.alpha(.25),
            4);
  castShadow(cv, 3, 2, 3, .4, [&] {
    // The far side's inside, seen over the near side.
    const Shape mouth = polygon({{x, top}, {x + w, top}, {x + w - 2.5, top - depth}, {x + 2.5, top - depth}});
    wood(cv, mouth, {x, top - depth, w, depth}, darken(board, .35), Grain::Across, .3);
    const double lean[] = {-24, 8, -6, 30, 14};
    const double at[] = {.15, .3, .5, .68, .85};
    for (int i = 0; i < 5; i++)
      cv.at(x + w * at[i], top + 2, lean[i], 1, [&] {
        const double len = 20 + i % 2 * 5.0;
        const Rect stick{-2.4, 4 - len, 4.8, len};
        wood(cv, roundRect(stick, 2.2), stick, mix(Color::hex(0xb0a290), Color::hex(0x7a6a5a), i * .2), Grain::Along,
             .5);
        formLight(cv, roundRect(stick, 2.2), stick, -1, .7);
        shade(cv, ellipse(0, 4 - len + 1.5, 2.2, 1.2), Color::hex(0xd8ccb4), {.bevel = .3});
      });
    // The near side: three boards between corner posts, nailed, the paint of an old fish merchant's mark long gone.
    for (int i = 0; i < 3; i++) {
      const Rect b{x, top + i * h / 3, w, h / 3 - .6};
      wood(cv, roundRect(b, .6), b, mix(board, darken(board, .18), (i * 37 % 3) * .3), Grain::Across, .7);
    }
    for (double px : {x, x + w - 4}) {
      const Rect post{px, top - .5, 4, h + .5};
      wood(cv, roundRect(post, .8), post, darken(board, .12), Grain::Along, .6);
      for (double ny : {top + h * .17, top + h * .5, top + h * .83}) stud(cv, px + 2, ny, .55, darken(kIron, .1));
    }
    formLight(cv, roundRect({x, top, w, h}, 1), {x, top, w, h}, -1, .8);
    cv.stroke(segment(x + .5, top + .4, x + w - .5, top + .4), kHighlight.alpha(.5), .7);
  });
}

// Logs for the stove stacked on the tiles before it, ends towards us, no two alike: rounds of birch, oak and pine
// of their own thickness and length (a long one runs further back to the wall), a few split into halves, each cut end pale with its rings, its heart a little off centre, a check or two, and a rim of the bark.
// The stack's top is lit by the fire on its left and its shadow is thrown to the right.
void logStack(Canvas& cv, double x, double foot, double w) {
  const double r = w / 8;
  contactShadow(cv, x + w / 2, foot, w * .6, 4);
  softShape(cv, polygon({{x + w * .2, foot}, {x + w, foot}, {x + w + 26, foot - 6}, {x + w * .3, foot - 8}}),
            kPlum.alpha(.28), 5);
  Rng& rng = cv.rng();
  Rng own(static_cast<uint32_t>(hashName("room34 log stack")));
  enum class Cut { Round, Half };
  struct Log {
    Point c;
    double r, depth, turn;
    Color bark, end;
    Cut cut;
    int rings;
    bool birch;
  };
  // Birch white with dark lenticels, grey-brown oak, ruddy pine: each log its own.
  const Color barks[] = {Color::hex(0xcfc4b0), Color::hex(0x5a4634), Color::hex(0x7a4a30)};
  std::vector<Log> logs;
  for (int row = 0; row < 3; row++)
    for (int i = 0; i < 4 - row; i++) {
      const Point c{x + r + row * r + i * 2 * r + rng.uniform(-.6, .6), foot - r - row * r * 1.75 + rng.uniform(-.4, .4)};
      const double size = rng.uniform(.9, 1.02) * own.uniform(.8, 1.08);
      const int kind = own.uniform() < .2 ? 0 : 1 + own.below(2);
      const Cut cut = own.uniform() < .7 ? Cut::Round : Cut::Half;
      logs.push_back({c, r * size, r * own.uniform(.6, 1.5), own.uniform(0, 6.283),
                      mix(barks[kind], darken(barks[kind], .25), rng.uniform(0, 1)),
                      mix(Color::hex(0xd2a470), Color::hex(0xa8784c), rng.uniform(0, 1)), cut, 2 + own.below(3),
                      kind == 0});
    }
  // The outline of a log's end: a round, or the half a split leaves lying on its flat face.
  auto endShape = [](const Log& l, double k) {
    if (l.cut == Cut::Round) return ellipse(l.c.x, l.c.y, l.r * k);
    std::vector<Point> pts;
    for (int s = 0; s <= 14; s++) {
      const double a = 3.14159265 * (1 + s / 14.0);
      pts.push_back({l.c.x + std::cos(a) * l.r * k * 1.15, l.c.y + l.r * .45 + std::sin(a) * l.r * k * 1.15});
    }
    return polygon(pts);
  };
  castShadow(cv, 3, 2, 3, .45, [&] {
    // The logs' barked sides run back towards the wall above their ends, each as long as the log: a top seen from
    // above, lit by the fire.
    for (const Log& l : logs) {
      const Rect side{l.c.x - l.r, l.c.y - l.r - l.depth, l.r * 2, l.r + l.depth};
      wood(cv, roundRect(side, l.r), side, l.bark, Grain::Along, .6);
      if (l.birch)
        for (double yy = side.y + 1.5; yy < l.c.y - 1; yy += 2.2)
          cv.stroke(segment(side.x + l.r * .4, yy, side.x + l.r * (.9 + .3 * std::sin(yy)), yy),
                    Color::hex(0x3a2e26, .55), .5);
      cv.fill(roundRect(side, l.r), Paint::linear({side.x, 0}, {side.right(), 0},
                                                   {{0, Color::hex(0xffb070, .28)}, {1, kPlum.alpha(.3)}}));
    }
    for (const Log& l : logs) {
      // The log's own shade on those under and beside it.
      softShape(cv, ellipse(l.c.x + 1.2, l.c.y + 1.4, l.r * 1.02), kPlum.alpha(.35), 1.5);
      shade(cv, endShape(l, 1), l.bark, {.bevel = .8});
      const Shape face = endShape(l, l.birch ? .9 : .8);
      shade(cv, face, l.end, {.bevel = .5});
      cv.clip(face, [&] {
        const Point heart = l.cut == Cut::Round
                                ? Point{l.c.x + std::cos(l.turn) * l.r * .15, l.c.y + std::sin(l.turn) * l.r * .15}
                                : Point{l.c.x + std::cos(l.turn) * l.r * .2, l.c.y + l.r * .45};
        for (int k = 1; k <= l.rings; k++) {
          const double rr = l.r * .8 * k / (l.rings + 1);
          cv.stroke(ellipse(heart.x, heart.y, rr, rr * .94), darken(l.end, .22).alpha(.55), .4);
        }
        cv.fill(ellipse(heart.x, heart.y, .7), darken(l.end, .4));
        // A drying check from the heart outwards.
        const double a = l.turn + 2.2;
        cv.stroke(segment(heart.x, heart.y, heart.x + std::cos(a) * l.r * .75, heart.y + std::sin(a) * l.r * .75),
                  darken(l.end, .45).alpha(.7), .45);
      });
      // The fire on the left catches the ends' left halves.
      cv.fill(face, Paint::linear({l.c.x - l.r, 0}, {l.c.x + l.r, 0},
                                  {{0, Color::hex(0xffb070, .22)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.25)}}));
    }
  });
}

// A pair of oars stood on end in the corner by the door, blades down.
void oars(Canvas& cv, double x, double foot) {
  const Theme& t = kWatchTheme;
  contactShadow(cv, x + 6, foot, 18, 3.5);
  // Leant into the corner: their shadow falls on the wall beside them, away from the door's lantern.
  castShadow(cv, -5, 2, 4, .45, [&] {
    for (int i = 0; i < 2; i++) {
      cv.at(x + i * 9, foot, i ? 5 : -3, 1, [&] {
        wood(cv, roundRect({-2, -118, 4, 92}, 2), {-2, -118, 4, 92}, lighten(t.timber, .1), Grain::Along, .5);
        shade(cv, roundRect({-2.5, -122, 5, 8}, 2), darken(t.timber, .3), {.bevel = .5});
        wood(cv, svgPath("M-2 -28 C-7 -20 -7 -6 -4 0 L4 0 C7 -6 7 -20 2 -28Z"), {-7, -28, 14, 28},
             i ? Color::hex(0x4a7c9c) : lighten(t.timber, .05), Grain::Along, .8);
      });
    }
  });
}

// A wrecked boat's quarterboard saved from the shore and screwed to the stones: a long board with pointed, scrolled
// ends, its bottle-green paint worn to the oak at the edges, a gilt bead round it and a carved rope twist along its
// middle where the name was planed off. Lit from the lantern on its right.
void quarterboard(Canvas& cv, Rect r) {
  cv.fit(r, 80, 18, [&] {
    const Shape board = svgPath("M0 9 C4 2 8 0 14 0 L66 0 C72 0 76 2 80 9 C76 16 72 18 66 18 L14 18 C8 18 4 16 0 9Z");
    castShadow(cv, -3, 3, 3, .45, [&] {
      wood(cv, board, {0, 0, 80, 18}, Color::hex(0x8a5a34), Grain::Across, 1);
      const Shape face = svgPath("M4 9 C7 4 10 2.5 15 2.5 L65 2.5 C70 2.5 73 4 76 9 C73 14 70 15.5 65 15.5 L15 15.5 "
                                 "C10 15.5 7 14 4 9Z");
      shade(cv, face, Color::hex(0x2e5a46), {.bevel = .6}, [&] {
        Rng& rng = cv.rng();
        for (int k = 0; k < 9; k++)  // the paint worn through to the wood here and there
          softShape(cv, ellipse(rng.uniform(6, 74), rng.uniform(3, 15), rng.uniform(1, 3), rng.uniform(.5, 1.2)),
                    Color::hex(0x8a6a44, .45), .5);
        cv.fill(face, Paint::linear({0, 0}, {80, 0}, {{0, kPlum.alpha(.2)}, {.7, kPlum.alpha(0)}, {1, kHighlight.alpha(.14)}}));
      });
      cv.stroke(face, Color::hex(0xd8b060, .85), .8);
      tube(cv, svgPath("M14 9 C24 7 34 11 40 9 C46 7 56 11 66 9"), Color::hex(0xc89a4a), 1.6);
      for (double x : {9.0, 71.0}) stud(cv, x, 9, 1, darken(kBrass, .1));
    });
  });
}

// A hand rope along the wall as on a ship's companionway: a tarred manila line sagging between two brass eyes.
void ropeRail(Canvas& cv, double x1, double x2, double y) {
  const std::string d = "M" + std::to_string(x1) + " " + std::to_string(y) + " Q" + std::to_string((x1 + x2) / 2) +
                        " " + std::to_string(y + 14) + " " + std::to_string(x2) + " " + std::to_string(y);
  castShadow(cv, 2, 4, 3, .4, [&] {
    tube(cv, svgPath(d), Color::hex(0xb08a5a), 5);
    for (double x : {x1, x2}) {
      brass(cv, roundRect({x - 5, y - 9, 10, 18}, 4), 1);
      shade(cv, ellipse(x, y, 3), darken(kBrass, .4), {.bevel = -.6});
      fabric(cv, roundRect({x + (x < x2 ? 4 : -10), y - 3.5, 6, 7}, 2), Color::hex(0x3a3028), .6);
    }
  });
  // The lay of the rope: short twists along it.
  for (int i = 1; i < 24; i++) {
    const double f = i / 24.0, x = x1 + (x2 - x1) * f, yy = y + 28 * f * (1 - f);
    cv.stroke(segment(x - 1.6, yy - 2, x + 1.6, yy + 2), Color::hex(0x6a4a2a, .6), .7);
  }
}

// An upturned fish box under the phone's spot: slatted sides, its top a little below the phone so it lies on it.
void fishBox(Canvas& cv, Rect spot) {
  const Theme& t = kWatchTheme;
  const double x = spot.x + 3, w = spot.w - 6, top = 240, foot = 256;
  contactShadow(cv, x + w / 2, foot, w * .6, 3.5);
  softShape(cv, polygon({{x + 2, foot}, {x + w - 2, foot}, {x - 6, foot - 6}, {x - 20, foot - 5}}), kPlum.alpha(.22),
            4);
  const Color weathered = Color::hex(0x6e3e22);
  // Lit from the lantern on its right: its shadow falls to the left.
  castShadow(cv, -3, 3, 3, .45, [&] {
    for (int i = 0; i < 3; i++) {
      Rect slat{x, top + 4 + i * 4.0, w, 3.6};
      wood(cv, roundRect(slat, .8), slat, mix(weathered, darken(t.timber, .2), i * .3), Grain::Across, .6);
      for (double nx : {x + 2, x + w - 2}) stud(cv, nx, slat.centerY(), .5, darken(kIron, .1));
    }
    formLight(cv, roundRect({x, top + 4, w, 12}, .8), {x, top + 4, w, 12}, 1, .7);
    // Its left end turns away from the lantern: a face of its own in shade.
    cv.fill(polygon({{x, top + 4}, {x + 5, top + 4}, {x + 5, top + 16}, {x, top + 16}}), kPlum.alpha(.35));
    cv.stroke(segment(x + 5, top + 4.5, x + 5, top + 15.5), darken(weathered, .5), .6);
    for (double sx : {x + w * .34, x + w * .7})
      cv.stroke(segment(sx, top + 4.5, sx, top + 15.5), darken(t.timber, .3).alpha(.5), .5);
    // Its bottom, upturned, is the top: a plane running back to the wall, the near edge lit.
    const Shape plane = polygon({{x - 2, top + 1}, {x + w + 2, top + 1}, {x + w - 1, top - 7}, {x + 3, top - 7}});
    wood(cv, plane, {x - 2, top - 7, w + 4, 8}, lighten(weathered, .18), Grain::Across, .5);
    cv.fill(plane, Paint::linear({x, 0}, {x + w, 0}, {{0, kPlum.alpha(.2)}, {1, kLamplight.alpha(.22)}}));
    Rect lid{x - 2, top, w + 4, 4.5};
    wood(cv, roundRect(lid, 1), lid, weathered, Grain::Across, .8);
    cv.stroke(segment(x - 1, top + .6, x + w + 1, top + .6), kHighlight.alpha(.5), .8);
  });
  // A folded sailcloth on it, lighter than the box under the dark handset so that the phone stands out where it
  // lies, its fold's edge in shade.
  const Shape cloth = polygon({{x + 5, top - 1}, {x + w - 5, top - 1}, {x + w - 8, top - 6}, {x + 8, top - 6}});
  shade(cv, cloth, Color::hex(0xa8946c), {.bevel = .4});
  cv.fill(cloth, Paint::linear({x, 0}, {x + w, 0}, {{0, kPlum.alpha(.22)}, {1, kPlum.alpha(0)}}));
  cv.stroke(segment(x + 6, top - .6, x + w - 6, top - .6), darken(Color::hex(0xa8946c), .4), .6);
}

// A flame's halo in the air over the wall: a bright core at the source and a soft warm air round it. It lies over
// everything when the picture is developed, so it goes with the flame's own wall and not into a close-up where
// something stands before the flame.
void halo(Canvas& cv, Point c, double r, double a) {
  haze(cv, ellipse(c.x, c.y, r, r * 1.1),
       Paint::radial(
           c, r, {{0, Color::hex(0xffe2a8, a)}, {.35, Color::hex(0xffc878, a * .45)}, {1, Color::hex(0xffc878, 0)}}),
       2);
}

// The keeper's captain's chair, pulled out from the chart table on its right and turned a little towards us: a
// saddled seat, a bow of bent oak on turned spindles, the arms' ends worn pale. Lit from the lamp on its left; it
// stands in front of the table, so its back overlaps the table's end. Designed in a 64 x 100 box, its feet at the
// box's foot.
void captainsChair(Canvas& cv, Rect r) {
  const Theme& t = kWatchTheme;
  const Color oak = darken(t.timber, .02);
  contactShadow(cv, r.centerX() + 2, r.bottom() - 1, r.w * .55, 4);
  cv.fit(r, 64, 100, [&] {
    castShadow(cv, 4, 3, 4, .45, [&] {
      // The back legs, splayed, and their stretcher in the seat's shade.
      for (double x : {12.0, 46.0})
        wood(cv, polygon({{x, 62}, {x + 5, 62}, {x + 6 + (x < 30 ? -3 : 3), 96}, {x + 1 + (x < 30 ? -3 : 3), 96}}),
             {x - 3, 62, 12, 34}, darken(oak, .3), Grain::Along, .6);
      // The bow: a crest rail bent round the back, on five spindles, lit on its left.
      for (int i = 0; i < 5; i++) {
        const double x = 14 + i * 8.5;
        const Rect sp{x, 18 + std::abs(i - 2) * 1.5, 3, 42 - std::abs(i - 2) * 1.5};
        wood(cv, roundRect(sp, 1.4), sp, darken(oak, .08), Grain::Along, .5);
        formLight(cv, roundRect(sp, 1.4), sp, -1, .7);
      }
      const Shape bow = svgPath("M6 60 C4 34 8 14 32 12 C56 14 60 34 58 60 L53 60 C54 36 50 20 32 19 C14 20 10 36 11 60Z");
      wood(cv, bow, {4, 12, 56, 48}, oak, Grain::Along, 1.2);
      formLight(cv, bow, {4, 12, 56, 48}, -1, .8);
      // The arms run forward from the bow to the front posts; their ends are worn by the keeper's hands.
      for (double s : {-1.0, 1.0}) {
        const double x = 32 + s * 26;
        wood(cv, roundRect({x - 2, 46, 4, 18}, 1.5), {x - 2, 46, 4, 18}, darken(oak, .05), Grain::Along, .5);
        const Shape arm = svgPath("M" + n(x - s * 2) + " 42 Q" + n(x + s * 3) + " 42 " + n(x + s * 4) + " 46 L" +
                                  n(x + s * 3) + " 49 Q" + n(x) + " 47 " + n(x - s * 3) + " 47Z");
        wood(cv, arm, {x - 5, 41, 10, 9}, lighten(oak, .08), Grain::Across, .6);
        softShape(cv, ellipse(x + s * 2.5, 45.5, 2, 1.3), kHighlight.alpha(.45), .8);
      }
      // The saddled seat seen from above, its near edge thick, then the front legs splaying towards us.
      const Shape seat = svgPath("M4 62 C10 56 54 56 60 62 L62 70 C50 74 14 74 2 70Z");
      wood(cv, seat, {2, 56, 60, 18}, lighten(oak, .12), Grain::Across, 1.1);
      cv.fill(seat, Paint::linear({2, 0}, {62, 0}, {{0, kLamplight.alpha(.2)}, {.55, kPlum.alpha(0)}, {1, kPlum.alpha(.28)}}));
      cv.fill(ellipse(32, 63, 16, 3.5), kPlum.alpha(.12));
      wood(cv, svgPath("M2 70 C14 74 50 74 62 70 L62 74 C50 78 14 78 2 74Z"), {2, 70, 60, 8}, darken(oak, .12),
           Grain::Across, .8);
      cv.stroke(svgPath("M4 70.6 C16 74.2 48 74.2 60 70.6"), kHighlight.alpha(.5), .8);
      for (double x : {7.0, 52.0})
        wood(cv, polygon({{x, 76}, {x + 5.5, 76}, {x + 6.5 + (x < 30 ? -3 : 3), 100}, {x + 1 + (x < 30 ? -3 : 3), 100}}),
             {x - 3, 76, 12, 24}, oak, Grain::Along, .7);
      wood(cv, roundRect({8, 88, 48, 3}, 1.2), {8, 88, 48, 3}, darken(oak, .2), Grain::Across, .5);
    });
  });
}

// The keeper's long brass spyglass laid across two turned pegs on the stones, drawn out to its second tube: a
// leather-bound barrel, the brass draws and their rims, the eyepiece towards the stove. Its foot-long shadow lies on
// the stones below it, away from the fire.
void spyglassOnPegs(Canvas& cv, double x1, double x2, double y) {
  const double len = x2 - x1;
  for (double px : {x1 + len * .2, x2 - len * .22})
    castShadow(cv, -2, 3, 2, .45, [&] {
      wood(cv, roundRect({px - 2.5, y - 1, 5, 9}, 2), {px - 2.5, y - 1, 5, 9}, darken(kWatchTheme.timber, .1),
           Grain::Along, .6);
      shade(cv, ellipse(px, y + 8, 3.4, 2.4), lighten(kWatchTheme.timber, .08), {.bevel = .5});
    });
  castShadow(cv, -3, 5, 4, .45, [&] {
    // The barrel tapers from the object glass on the left to the draws on the right.
    shade(cv, svgPath("M" + n(x1) + " " + n(y - 7) + " L" + n(x1 + len * .55) + " " + n(y - 5.5) + " L" +
                      n(x1 + len * .55) + " " + n(y + 1.5) + " L" + n(x1) + " " + n(y + 3) + "Z"),
          Color::hex(0x5a3422), {.bevel = .8});
    metal(cv, roundRect({x1 + len * .55, y - 4.6, len * .26, 5.2}, 1.5), kBrass, .7);
    metal(cv, roundRect({x1 + len * .8, y - 3.8, len * .2, 3.6}, 1.2), lighten(kBrass, .06), .6);
    for (double t : {0.0, .53, .79})
      metal(cv, roundRect({x1 + len * t - 1, y - 8 + t * 3.4, 4, 12 - t * 6.4}, 1.2), darken(kBrass, .06), .5);
    metal(cv, ellipse(x2, y - 2, 1.6, 2.2), darken(kBrass, .2), .4);
    cv.stroke(segment(x1 + 4, y - 5.6, x1 + len * .53, y - 4.4), kHighlight.alpha(.35), .8);
  });
}

// A tinned-iron oil feeder on a little oak bracket shelf, for the lamp room's wicks: a round-shouldered can with
// its long bent spout and a loop handle, the tin dulled with use, beside a rag folded on the shelf's end.
void oilFeederShelf(Canvas& cv, double x, double y, double w) {
  castShadow(cv, 2, 3, 3, .4, [&] {
    wood(cv, roundRect({x, y, w, 4}, 1), {x, y, w, 4}, kWatchTheme.timber, Grain::Across, .7);
    for (double bx : {x + 6, x + w - 10})
      wood(cv, polygon({{bx, y + 4}, {bx + 4, y + 4}, {bx + 4, y + 14}}), {bx, y + 4, 4, 10},
           darken(kWatchTheme.timber, .12), Grain::Along, .4);
  });
  castShadow(cv, 2, 2, 2, .42, [&] {
    const double cx = x + w * .4, foot = y;
    const Color tin = Color::hex(0xa89a84);
    tube(cv, svgPath("M" + n(cx + 6) + " " + n(foot - 14) + " L" + n(cx + 18) + " " + n(foot - 24) + " L" +
                         n(cx + 22) + " " + n(foot - 25)),
         darken(tin, .1), 1.8);
    const Shape can = svgPath("M" + n(cx - 8) + " " + n(foot) + " L" + n(cx - 8) + " " + n(foot - 10) + " C" +
                              n(cx - 8) + " " + n(foot - 16) + " " + n(cx + 8) + " " + n(foot - 16) + " " + n(cx + 8) +
                              " " + n(foot - 10) + " L" + n(cx + 8) + " " + n(foot) + "Z");
    metal(cv, can, tin, .9);
    formLight(cv, can, {cx - 8, foot - 16, 16, 16}, -1, .7);
    metal(cv, roundRect({cx - 2.5, foot - 17.5, 5, 3}, 1), darken(tin, .15), .4);
    tube(cv, svgPath("M" + n(cx - 8) + " " + n(foot - 11) + " C" + n(cx - 14) + " " + n(foot - 11) + " " +
                         n(cx - 14) + " " + n(foot - 3) + " " + n(cx - 8) + " " + n(foot - 3)),
         darken(tin, .2), 1.4);
    fabric(cv, roundRect({x + w - 16, foot - 4, 13, 4}, 1.5), Color::hex(0xc8a87a), .8);
  });
}

// The room falls into shade away from a wall's one source: the limewash and the dado dim with distance from it, so
// that its light lies on the stones as a pool, the limewash darkens under the ceiling's boards, and the corners where
// the back wall meets the side walls gather a deeper dusk than the shell's own.
void fallOff(Canvas& cv, Point source, double reach) {
  art::fallOff(cv, {.away = {source, reach, .74},
                    .ceiling = {60, 56, .4},
                    .corners = {.48, .48},
                    .wallLeft = 34,
                    .wallRight = 446,
                    .foot = 258});
}

void wall0(Canvas& cv) {
  watchShell(cv);
  fallOff(cv, {163, 214}, 250);
  // A worn madder-red rug under the chart table, where the keeper's feet rest while he writes up the log: a woven
  // field of guls inside a border, its near edge lit by the lamp, fringed at its ends.
  rug(cv, RugPattern::Guls, kWatchTheme, 112, 372, .12, .86, Color::hex(0x9a5a40), Color::hex(0xd8c090), false);
  const Rect spot = kComputerOnWall;
  // The chart table stands out in the room, its feet on the tiles short of the frame's foot, so it stands whole.
  chartTable(cv, {spot.x - 52, spot.bottom() - 6, spot.w + 104, 8}, 312);
  fitCentered(cv, kTerminalNear, spot, [&] { terminal(cv); });
  // Charts rolled on the chest, the lamp that lights the terminal, a barometer and the log books on their shelf.
  for (int i = 0; i < 3; i++)
    shade(cv, roundRect({spot.right() + 6 + i * 3.0, spot.bottom() - 10 - i * 4.0, 22, 5}, 2.5),
          mix(kCream, Color::hex(0xc8b890), i * .3), {.bevel = .6});
  paraffinLamp(cv, {163, spot.bottom() - 6}, 46);
  halo(cv, {163, 229}, 26, .42);
  barometer(cv, {104, 118}, 16);
  books(cv, {128, 74, 48, 22});
  wallShelf(cv, kWatchTheme, {122, 96, 60, 40});
  seaChart(cv, {312, 90, 116, 80});
  shipPortrait(cv, {194, 82, 86, 62});
  // The boots stand on the tiles left of the table, in front of it, not behind it where they seemed to stand on it.
  // They are knee boots, so they reach no higher than the chair's seat.
  cv.at(78, 300, 0, .64, [&] { seaBoots(cv, 0, 0); });
  captainsChair(cv, {326, 214, 60, 94});
}

// The bulkhead round the round window: a plate of painted iron in the dado's sea-green, its edges rolled into a bead
// and lined with rivets, standing a little off the stones with its shadow on them; on it the window's brass flange,
// bolted through, and inside the flange the dark reveal of the wall's thickness.
void bulkheadPlate(Canvas& cv, Rect spot) {
  const Point c = spot.center();
  const double R = roundWindowRim(spot);
  const Rect plate{c.x - R - 22, c.y - R - 18, 2 * R + 44, 2 * R + 34};
  const Color paint = darken(mix(kWatchTheme.panel, kIronPaint, .45), .34);
  castShadow(cv, 3, 5, 6, .55, [&] { metal(cv, roundRect(plate, 10), paint, 1.6); });
  // Old paint: a little chalky where the light falls, flaked to the rust at a few edges, and streaked below the glass
  // where the condensation has run.
  Rng rng(0x34b1u);
  cv.clip(roundRect(plate, 10), [&] {
    cv.fill(roundRect(plate), Paint::linear({plate.x, plate.y}, {plate.right(), plate.bottom()},
                                            {{0, kHighlight.alpha(.14)}, {.55, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
    for (int i = 0; i < 9; i++) {
      const double x = rng.uniform(plate.x + 8, plate.right() - 8);
      cv.stroke(segment(x, c.y + R * .7, x + rng.uniform(-1, 1), plate.bottom() - rng.uniform(2, 14)),
                darken(paint, .35).alpha(rng.uniform(.12, .24)), rng.uniform(.8, 1.6));
    }
    for (int i = 0; i < 6; i++) {
      const bool side = i % 2;
      const double x = side ? plate.right() - rng.uniform(1, 4) : rng.uniform(plate.x + 6, plate.right() - 6);
      const double y = side ? rng.uniform(plate.y + 10, plate.bottom() - 10) : plate.bottom() - rng.uniform(0, 3);
      softShape(cv, ellipse(x, y, rng.uniform(2, 4.5), rng.uniform(1.2, 2.4)), Color::hex(0x7a4a2e, .55), .8);
    }
  });
  cv.stroke(roundRect(plate.inset(4), 7), darken(paint, .45).alpha(.6), 1);
  cv.stroke(roundRect(plate.inset(5.2), 6.5), lighten(paint, .3).alpha(.35), .7);
  // Rivets along the bead, each a domed head lit at its upper left.
  for (double x = plate.x + 9; x < plate.right() - 6; x += (plate.w - 18) / 8)
    for (double y : {plate.y + 8.5, plate.bottom() - 8.5}) stud(cv, x, y, 1.9, lighten(paint, .1));
  for (double y = plate.y + 8.5 + (plate.h - 17) / 7; y < plate.bottom() - 12; y += (plate.h - 17) / 7)
    for (double x : {plate.x + 8.5, plate.right() - 8.5}) stud(cv, x, y, 1.9, lighten(paint, .1));
  // The flange: a broad brass ring bolted to the plate, its shadow on the paint.
  const double f1 = R + 5, f2 = R + 13;
  castShadow(cv, 2, 3.5, 4, .6, [&] {
    shade(cv, ellipse(c.x, c.y, f2) + ellipse(c.x, c.y, f1), darken(kBrass, .22), {.bevel = 1.6, .gloss = .4});
  });
  cv.stroke(ellipse(c.x, c.y, f2 - .4), darken(kBrass, .6), .9);
  for (int k = 0; k < 12; k++) {
    const double a = (k * 30 + 15) * 3.14159265358979 / 180;
    const Point p{c.x + (R + 9) * std::sin(a), c.y - (R + 9) * std::cos(a)};
    softShape(cv, ellipse(p.x + .6, p.y + .9, 2.2), kPlum.alpha(.5), .6);
    shade(cv, ellipse(p.x, p.y, 1.9), darken(kBrass, .15), {.bevel = .6, .gloss = .5});
  }
  // The reveal inside the flange: the thickness of the wall, dark under its top edge, lit on its sill.
  cv.fill(ellipse(c.x, c.y, f1 + .2),
          Paint::vertical({c.x - f1, c.y - f1, 2 * f1, 2 * f1}, {{0, Color::hex(0x1e161c)},
                                                                   {.6, Color::hex(0x3a2c2c)},
                                                                   {1, Color::hex(0x7a5e4a)}}));
  innerShadow(cv, ellipse(c.x, c.y, f1 + .2), 3, 4, .7);
}

// The keeper's rocking chair, set out on the tiles and turned three-quarters towards the round window on its right: a
// ladder back of three slats between tall posts, a rush seat seen from above, arms on turned supports, long curved
// rockers under its sides (the near one whole, the far one showing past the legs), a knitted blanket of faded blue
// thrown over its back. It stands before the bench, overlapping it, and throws its shadow left, away from the window.
// Built in the chair's own measure (x across its seat, y up from the tiles, z from its front back) and seen from a
// little above, its front turned to the right; designed in a 70 x 110 box, the rockers' lowest point on the foot.
class ChairView {
 public:
  static constexpr double kCos = .82, kSin = -.57, kTilt = .34, kOx = 46, kOy = 107.5;
  // Depth from us: larger is further.
  static double depth(double x, double z) { return -x * kSin + z * kCos; }
  static Point at(double x, double y, double z) {
    return {kOx + x * kCos + z * kSin, kOy - y - depth(x, z) * kTilt};
  }
};

// A straight member of the chair from a to b (chair measure), `w` thick on screen, in wood along its length.
void chairLimb(Canvas& cv, Point a, Point b, double w, Color c, double lit = 1) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::max(.01, std::hypot(dx, dy));
  const double nx = -dy / l * w / 2, ny = dx / l * w / 2;
  const Shape s = polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
  const Rect box{std::min(a.x, b.x) - w, std::min(a.y, b.y) - w, std::abs(dx) + 2 * w, std::abs(dy) + 2 * w};
  wood(cv, s, box, c, std::abs(dy) > std::abs(dx) ? Grain::Along : Grain::Across, .5);
  formLight(cv, s, box, lit, .6);
}

void rockingChair(Canvas& cv, Rect r) {
  using V = ChairView;
  const Color ash = Color::hex(0xa0744a), rush = Color::hex(0xc8a860), wool = Color::hex(0x5a7c9a);
  const Color far = darken(ash, .22), side = darken(ash, .1);
  contactShadow(cv, r.centerX() - 4, r.bottom() - 2, r.w * .62, 4.5);
  softShape(cv, polygon({{r.x + 10, r.bottom()}, {r.right() - 4, r.bottom() - 2}, {r.x - 8, r.bottom() - 10},
                         {r.x - 34, r.bottom() - 8}}),
            kPlum.alpha(.25), 5);
  auto P = [](double x, double y, double z) { return V::at(x, y, z); };
  // Each rocker's foot and top along its length, so that the legs stand on it.
  auto under = [](double z) { return .006 * (z - 18) * (z - 18); };
  auto rocker = [&](double x, Color c, double lit) {
    std::vector<Point> pts;
    for (double z = -13; z <= 51.01; z += 4) pts.push_back(P(x, under(z), z));
    for (double z = 51; z >= -13.01; z -= 4) pts.push_back(P(x, under(z) + 4.2, z));
    const Shape runner = polygon(pts);
    wood(cv, runner, {0, 80, 70, 30}, c, Grain::Across, .6);
    formLight(cv, runner, {0, 80, 70, 30}, lit, .5);
    std::string top;
    for (double z = -13; z <= 51.01; z += 4) {
      const Point q = P(x, under(z) + 4.2, z);
      top += (top.empty() ? "M" : " L") + n(q.x) + " " + n(q.y);
    }
    cv.stroke(svgPath(top), kHighlight.alpha(lit > 0 ? .45 : .25), .7);
    // Where it bears on the tiles.
    const Point b = P(x, 0, 18);
    softShape(cv, ellipse(b.x, b.y + .8, 7, 1.4), kPlum.alpha(.5), 1.2);
  };
  const double hw = 22, back = 38, seat = 40;
  auto post = [&](double x, Color c) {
    chairLimb(cv, P(x, under(back) + 4, back), P(x, 100, back + 6), 5, c);
    const Point top = P(x, 101, back + 6.2);
    shade(cv, ellipse(top.x, top.y, 3.3, 2.6), lighten(c, .1), {.bevel = .5});
  };
  cv.fit(r, 70, 110, [&] {
    castShadow(cv, -4, 3, 4, .4, [&] {
      // The far side first: its rocker, front leg and stretcher, then the back with its slats and both posts.
      rocker(hw, far, -1);
      chairLimb(cv, P(hw, under(2) + 4, 2), P(hw, seat, 2), 4.4, far, -1);
      chairLimb(cv, P(hw, 20, 2), P(hw, 22, back), 2.4, darken(far, .15), -1);
      post(hw, far);
      for (int i = 0; i < 3; i++) {
        const double y = 62 + i * 12.5, z = back + 3.6 + i * .9;
        const Point a = P(-hw, y, z), b = P(hw, y, z), c = P(hw, y + 6.5, z + .5), d = P(-hw, y + 6.5, z + .5);
        const Shape slat = polygon({a, b, c, d});
        wood(cv, slat, {a.x, c.y - 2, b.x - a.x, a.y - c.y + 4}, ash, Grain::Across, .6);
        formLight(cv, slat, {a.x, c.y - 2, b.x - a.x, a.y - c.y + 4}, 1, .5);
        cv.stroke(segment(d.x, d.y, c.x, c.y), kHighlight.alpha(.5), .8);  // its top edge, lit
        cv.stroke(segment(a.x, a.y, b.x, b.y), kPlum.alpha(.5), .7);
      }
      post(-hw, side);
      // The blanket thrown over the top of the back, hanging down in front in folds, its fringe at the near side.
      {
        // Its top follows the back's top rail; its hem hangs in soft folds, lowest at the near corner.
        std::string d;
        for (double x = -hw - 4; x <= hw + 4.01; x += 4) {
          const Point q = P(x, 103 - std::abs(x) * .04, back + 5);
          d += (d.empty() ? "M" : " L") + n(q.x) + " " + n(q.y);
        }
        const double hem[] = {84, 82.5, 83.5, 81.5, 82.5, 80.5, 81, 79, 78, 75, 71};
        Point prev = P(hw + 4, hem[0], back + 3);
        d += " L" + n(prev.x) + " " + n(prev.y);
        for (int k = 1; k < 11; k++) {
          const Point q = P(hw + 4 - k * (2 * hw + 8) / 10, hem[k], back + 3);
          const Point mid{(prev.x + q.x) / 2, (prev.y + q.y) / 2 + 1.4};
          d += " Q" + n(mid.x) + " " + n(mid.y) + " " + n(q.x) + " " + n(q.y);
          prev = q;
        }
        const Shape blanket = svgPath(d + "Z");
        fabric(cv, blanket, wool, 1.6);
        cv.clip(blanket, [&] {
          // A knitted band in cream above the hem, and the folds falling from the rail.
          for (double y : {84.0, 87.0}) {
            const Point a = P(-hw - 6, y, back + 4), e = P(hw + 6, y, back + 4);
            cv.stroke(segment(a.x, a.y, e.x, e.y), kCream.alpha(.35), 1.1);
          }
          for (double x = -hw + 4; x < hw; x += 9) {
            const Point a = P(x, 104, back + 4), e = P(x + 1.5, 68, back + 3);
            cv.stroke(segment(a.x, a.y, e.x, e.y), kPlum.alpha(.2), 1.8);
            cv.stroke(segment(a.x + 1.6, a.y, e.x + 1.6, e.y), kHighlight.alpha(.12), .9);
          }
          const Point t1 = P(-hw - 6, 101, back + 5), t2 = P(hw + 6, 101, back + 5);
          cv.stroke(segment(t1.x, t1.y, t2.x, t2.y), kHighlight.alpha(.2), 2);  // the fold over the top rail, lit
        });
        for (double x = -hw - 3; x < -hw + 8; x += 1.7) {
          const Point a = P(x, 70 + (x + hw + 3) * .9, back + 3);
          cv.stroke(segment(a.x, a.y, a.x - .5, a.y + 4.5), wool, .7);  // the fringe at the near corner
        }
      }
      // The far arm, above the seat, from its back post to its support.
      chairLimb(cv, P(hw + 1, 63, back + 1), P(hw + 1, 61, -3), 3.2, far, -1);
      chairLimb(cv, P(hw + 1, seat, 0), P(hw + 1, 61, 0), 2.6, far, -1);
      // The rush seat seen from above, its weave running corner to corner, and the rails' faces under its edges.
      const Point s1 = P(-hw, seat, 0), s2 = P(hw, seat, 0), s3 = P(hw, seat, back), s4 = P(-hw, seat, back);
      const Shape top = polygon({s1, s2, s3, s4});
      shade(cv, top, rush, {.bevel = .8}, [&] {
        for (double t = -1; t <= 2; t += .07) {
          const Point a = P(-hw + t * 2 * hw, seat, 0), b = P(-hw + (t - 1) * 2 * hw, seat, back);
          cv.stroke(segment(a.x, a.y, b.x, b.y), darken(rush, .25).alpha(.55), .5);
        }
        cv.fill(top, Paint::linear(s4, s2, {{0, kPlum.alpha(.25)}, {.6, kPlum.alpha(0)}, {1, kHighlight.alpha(.2)}}));
      });
      const Shape front = polygon({s1, s2, P(hw, seat - 4, 0), P(-hw, seat - 4, 0)});
      const Shape left = polygon({s4, s1, P(-hw, seat - 4, 0), P(-hw, seat - 4, back)});
      wood(cv, front, {s1.x, s2.y - 4, s2.x - s1.x, s1.y - s2.y + 8}, ash, Grain::Across, .5);
      cv.stroke(segment(s1.x, s1.y, s2.x, s2.y), kHighlight.alpha(.45), .7);
      wood(cv, left, {s4.x, s4.y - 2, s1.x - s4.x, s1.y - s4.y + 6}, darken(ash, .14), Grain::Across, .5);
      // The near side: its stretcher, the front stretcher, its front leg, its arm, and last its rocker whole.
      chairLimb(cv, P(-hw, 20, 2), P(-hw, 22, back), 2.6, side);
      chairLimb(cv, P(-hw, 18, 1), P(hw, 18, 1), 2.4, darken(ash, .12));
      chairLimb(cv, P(-hw, under(2) + 4, 2), P(-hw, seat, 2), 4.6, ash);
      chairLimb(cv, P(-hw - 1, seat, 0), P(-hw - 1, 61, 0), 2.8, ash);
      chairLimb(cv, P(-hw - 1, 63, back + 1), P(-hw - 1, 61, -3), 3.4, lighten(ash, .06));
      const Point hand = P(-hw - 1, 61.5, -3);
      shade(cv, ellipse(hand.x, hand.y, 2.4, 1.9), lighten(ash, .1), {.bevel = .4});
      rocker(-hw, ash, 1);
    });
  });
}

void wall1(Canvas& cv) {
  watchShell(cv);
  fallOff(cv, Rect(kWindowOnWall).center(), 290);
  // A rag rug of old shirts and sailcloth under the rocking chair.
  ragRug(cv, 34, 196, .1, .62,
         {Color::hex(0x4a6a7a), Color::hex(0xc8b890), Color::hex(0x9a5040), Color::hex(0x6a8a7a)});
  const Rect spot = kWindowOnWall;
  // The window is set in a painted bulkhead: a riveted iron plate screwed over the stones and the dado alike, so
  // that the window stands in one material. Round the glass a heavy brass flange is bolted to the plate, and inside
  // it the wall's thickness shows as a deep reveal, in shade under its top and catching the light on its sill.
  bulkheadPlate(cv, spot);
  roundWindow(cv, spot);
  ropeRail(cv, 64, 168, 120);
  bench(cv, 60, 160, 244);
  ropeCoil(cv, 344, 250, 46);
  oilskin(cv, {390, 122, 36, 70});
  bottleShelf(cv, 376, 100, 58);
  creel(cv, 174, 252, 30);
  rockingChair(cv, {62, 188, 64, 101});
}

}  // namespace

void stoveWallDressing(Canvas& cv) {
  watchShell(cv);
  fallOff(cv, {236, 204}, 225);
  // Years of the stove's breath on the limewash above it.
  softShape(cv, ellipse(249, 78, 28, 36), Color::hex(0x3a2a26, .3), 14);
  // A rust and oatmeal rug before the stove, warm in its light, its waves in a faded ochre.
  Theme hearth = kWatchTheme;
  hearth.accent = Color::hex(0xa87a4e);
  rug(cv, RugPattern::Waves, hearth, 172, 300, .08, .7, Color::hex(0x8e5a40), Color::hex(0xb89468), false);
  stove(cv, 236, 244);
  spyglassOnPegs(cv, 66, 178, 140);
  oilFeederShelf(cv, 282, 154, 52);
  driftwoodCrate(cv, 282, 248, 36);
  logStack(cv, 326, 298, 58);
  hungNet(cv, {80, 74}, {170, 80}, 26);
  fitCentered(cv, kPlateNear, kPlateOnWall, [&] {
    circleLockPlate(cv);
    // Across the room the rings' glass shows and their amber marks are lost in the socket's shadow, so that the
    // wall never states where the rings stand, before or after they are set.
    ringsUnmarked(cv, {245, 113});
  });
}

namespace {

void wall2(Canvas& cv) {
  stoveWallDressing(cv);
  // The fire's glow before its door, and its halo.
  haze(cv, ellipse(236, 201, 26, 18), Color::hex(0xff9a40, .3), 10);
  halo(cv, {236, 200}, 40, .35);
  const Rect chestBox = kChestOnWall;
  contactShadow(cv, chestBox.centerX(), chestBox.bottom() - 4, chestBox.w * .55, 5);
  fitCentered(cv, kChestNear, chestBox, [&] { directionChest(cv); });
}

void wall3Round(Canvas& cv, bool withFishBox) {
  watchShell(cv);
  fallOff(cv, {kDoorLantern.centerX() + 20, kDoorLantern.centerY() + 30}, 240);
  rug(cv, RugPattern::Cartouche, kWatchTheme, 240, 362, .05, .66, Color::hex(0x7a5a3a), Color::hex(0xc8a070), false);
  watchDoor(cv, kDoorLeafOnWall);
  // The phone lies on an upturned fish box by the wall, lifted off the tiles into the lantern's light.
  if (withFishBox) fishBox(cv, Rect(kPhoneOnWall.spot));
  oars(cv, 70, 250);
  hankOnPeg(cv, {128, 92}, 46);
  quarterboard(cv, {42, 92, 70, 16});
  shipsBell(cv, {410, 98}, 34);
  lifeRing(cv, {378, 142}, 20);
  fireBucket(cv, 398, 250, 22);
  netInCrate(cv, 70, 298, 72);
  // The lantern hangs by its bail from an iron hook on a plate let into the wall: the hook's bowl is drawn over the
  // bail's top, where it bears. Its flame burns hotter than the limewash.
  const double lx = kDoorLantern.centerX(), bail = kDoorLantern.y + 3.4;
  castShadow(cv, 2, 2, 2, .4, [&] { metal(cv, roundRect({lx - 5, kDoorLantern.y - 14, 10, 8}, 2), kIronPaint, .8); });
  lantern(cv, kDoorLantern, true);
  castShadow(cv, 1.5, 2, 1.5, .45, [&] {
    tube(cv,
         svgPath("M" + n(lx) + " " + n(kDoorLantern.y - 8) + " L" + n(lx) + " " + n(bail - 2) + " Q" + n(lx) + " " +
                 n(bail + 2.6) + " " + n(lx - 3.2) + " " + n(bail + .8) + " L" + n(lx - 4.2) + " " + n(bail - 2.4)),
         kIronPaint, 1.7);
  });
  // The glass filled with the flame's warm light, brightest round the wick.
  softShape(cv, ellipse(lx, kDoorLantern.y + 28, 8, 13), Color::hex(0xf89a30, .55), 3);
  flame(cv, {lx, kDoorLantern.y + 34}, 15);
  halo(cv, {lx, kDoorLantern.y + 28}, 18, .6);
  halo(cv, {lx, kDoorLantern.centerY() + 4}, 50, .5);
}

void wall3(Canvas& cv) {
  wall3Round(cv, true);
}

}  // namespace

// Years of sea boots on the quarry tiles: the glaze dulled all over, grime trodden into long patches and a few
// places scuffed paler, flatter towards the back wall. Each wall wears its own way, from its own picture's seed.
void wornTiles(Canvas& cv) {
  cv.fill(polygon({{34, 240}, {446, 240}, {520, 322}, {-40, 322}}), Color::hex(0x7a6c64, .16));
  Rng rng(static_cast<uint32_t>(Rng(cv.rng()).uniform() * 4e9) ^ 0x3434u);
  for (int i = 0; i < 14; i++) {
    const double y = rng.uniform(246, 318), depth = (y - 228) / 90;
    const double rx = rng.uniform(12, 42) * depth, x = rng.uniform(20, 460);
    const Color c = rng.uniform() < .3 ? Color::hex(0xd8c4a8, .1) : Color::hex(0x4a3830, .14);
    softShape(cv, ellipse(x, y, rx, rx * .22), c, 4 * depth);
  }
}

void watchShell(Canvas& cv) {
  const Theme& t = kWatchTheme;
  cv.fill(roundRect(kScreen), darken(t.panel, .4));
  // The ceiling: tarred boards radiating from the lamp room's hatch above.
  cv.fill(roundRect({0, 0, 480, 44}),
          Paint::vertical({0, 0, 480, 44}, {{0, Color::hex(0x4a342a)}, {1, darken(t.timber, .08)}}));
  // Each board its own shade of tarred pine, the joint between two boards a dark line, the arris beside it lit
  // from the room below.
  for (double x = -40; x < 520; x += 30) {
    const double top = 240 + (x - 240) * 2.4;
    const double k = std::fmod(std::abs(x * 7.3), 5) / 5;
    cv.fill(polygon({{top, 0}, {top + 72, 0}, {x + 30, 44}, {x, 44}}),
            (k < .5 ? kPlum.alpha(.12 * (1 - k)) : kHighlight.alpha(.06 * k)));
    cv.stroke(segment(top, 0, x, 44), Color::hex(0x2e201a), 1);
    cv.stroke(segment(top + 2.4, 0, x + 1, 44), lighten(t.timber, .1).alpha(.3), .6);
  }
  layFloor(cv, t, kQuarryTiles);
  wornTiles(cv);
  backAndSideWalls(cv, [&](Rect area) { stoneWall(cv, area); });
  roomDepth(cv);
  // The side walls turn from the light as they come towards us.
  cv.mirror(240, [&] {
    cv.fill(polygon({{34, 43}, {-2, 26}, {-2, 257.5}, {34, 240}}),
            Paint::linear({34, 0}, {0, 0}, {{0, kPlum.alpha(.18)}, {1, kPlum.alpha(.05)}}));
  });
}

void farBackdrop(Canvas& cv) {
  cv.fill(roundRect({-480, -200, 1440, 720}), darken(kWatchTheme.floor, .5));
  stoneWall(cv, {-480, 43, 1440, 197});
}

void wallScene(Canvas& cv, int wall) {
  void (*const walls[])(Canvas&) = {wall0, wall1, wall2, wall3};
  walls[wall](cv);
}

// The door's close-up sees the door wall without the fish box: the phone the game lays on it is not drawn there,
// and the box would stand bare under the corner button.
void doorNearScene(Canvas& cv, int wall) {
  if (wall == 3) return wall3Round(cv, false);
  wallScene(cv, wall);
}

// One key light a wall from the source it shows, and a softer pool on each thing that can be tapped.
void wallLight(Canvas& cv, int wall) {
  // Dusk: the room is dim away from its sources, so that each source's light reads as a pool on the limewash.
  // The ambient is the blue of the dusk outside, a little cool, so that the warm pools stand against it.
  ambient(cv, mix(lighten(kWatchTheme.ambient, .12), Color::hex(0x8c96c4), .32));
  const KeyLight keys[] = {
      {KeySource::Lamp, {163, 226}, 1.35},
      {KeySource::Window, Rect(kWindowOnWall).center(), 1.3},
      {KeySource::Fire, {236, 206}, 1.5},
      {KeySource::Lamp, {kDoorLantern.centerX(), kDoorLantern.centerY()}, 1.5},
  };
  keyLight(cv, keys[wall]);
  const std::vector<LightPool> pools[] = {
      {{220, 225, 70, 45, .2}, {163, 196, 64, 52, .32}, {163, 262, 70, 18, .22}},
      // The sunset lies warm on the stones round the window's bezel and on the dado under it.
      // The dusk sky's cool light lies round that on the reveal, the stones and the dado, against the warm lamps.
      {{257, 150, 120, 96, .26, kWarmLight},
       {257, 150, 150, 120, .16, kDuskLight},
       {257, 214, 90, 30, .22, kDuskLight}},
      {{396, 163, 60, 60, .3}, {88, 267, 70, 50, .3}},
      {{301, 178, 60, 100, .25}, {173, 238, 44, 28, .12}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // Each source's warm pool, wide and soft, lying on the wall round it and spreading on the tiles before it, so that
  // the light falls off from the source into the corners' blue.
  const std::vector<LightPool> warm[] = {
      {{163, 210, 120, 80, .4, kWarmLight}, {180, 290, 170, 36, .3, kWarmLight}},
      {{257, 250, 150, 40, .26, kWarmLight}, {257, 150, 96, 80, .22, kWarmLight}},
      {{236, 200, 130, 90, .4, kWarmLight}, {236, 282, 180, 38, .34, kWarmLight}},
      {{kDoorLantern.centerX(), 150, 110, 100, .38, kWarmLight}, {250, 286, 170, 34, .3, kWarmLight}},
  };
  lightPools(cv, warm[wall], kWarmLight);
  if (wall == 0) {
    // The lamp's light on the table top and spilling past its front onto the tiles.
    lightPatch(cv, ellipse(163, 292, 110, 26), kLamplight, .28, 14);
    lightPatch(cv, ellipse(163, 222, 46, 40), kLamplight, .14, 12);
    // and along the rug's near edge and fringe before the table.
    lightPatch(cv, ellipse(190, 300, 170, 12), kLamplight, .16, 10);
  }
  if (wall == 3) {
    // The lantern's light falls down the wall under it and onto the tiles before it.
    lightPatch(cv, ellipse(kDoorLantern.centerX(), 188, 36, 44), kLamplight, .18, 12);
    lightPatch(cv, ellipse(kDoorLantern.centerX() + 50, 280, 100, 28), kLamplight, .4, 14);
  }
  if (wall == 1) {
    // The sunset through the round window, thrown across the floor.
    lightPatch(cv, ellipse(257, 268, 70, 16), kWarmLight, .35, 8);
    lightPatch(cv, polygon({{212, 246}, {304, 246}, {350, 306}, {166, 306}}), kDuskLight, .26, 12);
  }
  if (wall == 2) {
    // The stove's fire through its door lies warm on the rug and the tiles before it and on the stones behind.
    lightPatch(cv, ellipse(236, 272, 120, 32), Color::hex(0xffc088), .6, 16);
    lightPatch(cv, ellipse(236, 210, 70, 40), Color::hex(0xffb070), .4, 16);
  }
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .5, .beyond = farBackdrop};
const RoomWalls kRoomNearDoor{
    .files = kWalls, .scene = doorNearScene, .light = wallLight, .vignette = .5, .beyond = farBackdrop};

// What the contact sheets call the close-ups and the items.
constexpr const char* kCloseupNames[kCloseupEnd] = {nullptr,          "circle lock", "computer",
                                                    "direction lock", "door",        "window"};
constexpr const char* kItemNames[kItemEnd - 1] = {"card", "key half 1", "key half 2", "phone"};

// The direction lock's spot is the room's own (opening it also clears its buttons); it stays first on its wall.
std::vector<Picture> wallPictures() {
  std::vector<std::vector<Hotspot>> spots = tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames});
  spots[2].insert(spots[2].begin(), {"direction lock", kDirectionLockOnWall});
  return roomWallPictures(kRoom, spots);
}

}  // namespace room34
}  // namespace art
