// Room 20, the games café's back lounge. Solution: the yellow figure on the low table (wall 1); the hand of cards in
// the sofa (wall 0) runs 10 J Q K A, the order of the cabinet's buttons 10 11 12 13 1 (wall 0): the red figure; the
// handle from the flowerpot (wall 2) opens the chest's drawer (wall 0): the green figure; the wallpaper's outlines
// (wall 2) take the three figures and give the key to the door (wall 3).
#include "rooms/room20/room20.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "painter/groups.h"
#include "props/decor.h"
#include "props/word_lock.h"
#include "rooms/shells/shells.h"

namespace art {

std::vector<Picture> room20Pictures() {
  return roomPictures({room20::wallPictures, room20::closeUpPictures, room20::itemPictures});
}

namespace room20 {

using namespace level20;
using namespace palette;

namespace {

const Theme& t = kLounge;
// Larger blocks in softer steps of tone, so the boards stay ground under the rugs and the furniture.
const FloorStyle kFloor{QuietFloor::Herringbone, hashName("room20"), 1.25, .55};
constexpr Color kSlat = Color::hex(0x86603f);
constexpr Color kCurtain = Color::hex(0x8a6030);  // ochre linen, darker than the upholstery: the window lights it

// The cornice where the paper meets the ceiling: a cream cove in its own shade, a row of small dentils under a
// fillet, a teak bead at its foot, and the shadow it throws on the paper.
void cornice(Canvas& cv, Rect area) {
  const double y = area.y;
  const Color cream = Color::hex(0xf0e2c6);
  softShape(cv, roundRect({area.x - 2, y + 13, area.w + 4, 5}), kPlum.alpha(.4), 3);
  shade(cv, roundRect({area.x - 2, y, area.w + 4, 6}), cream, {.bevel = .8, .outline = false});
  cv.fill(roundRect({area.x - 2, y, area.w + 4, 6}),
          Paint::vertical({area.x, y, area.w, 6}, {{0, kPlum.alpha(.2)}, {1, kCream.alpha(.1)}}));
  cv.fill(roundRect({area.x - 2, y + 6, area.w + 4, 5}), darken(cream, .12));
  for (double x = area.x + 1; x < area.right(); x += 4.2) {
    shade(cv, roundRect({x, y + 6.4, 2.6, 4}, .4), lighten(cream, .06), {.bevel = .5, .outline = false});
    cv.fill(roundRect({x + 2.6, y + 6.4, 1.6, 4}), kPlum.alpha(.3));
  }
  shade(cv, roundRect({area.x - 2, y + 10.6, area.w + 4, 1.4}), lighten(cream, .08), {.bevel = .4, .outline = false});
  wood(cv, roundRect({area.x - 2, y + 12, area.w + 4, 2.4}, 1), {area.x, y + 12, area.w, 2.4}, darken(kTeak, .1),
       Grain::Across, .5);
}

// A coffered ceiling of teak beams over cream plaster, its bays in the lamps' warm light fading towards us: one beam
// across the room a little out from the wall, and three running into it.
void cofferedCeiling(Canvas& cv) {
  const Color plasterLit = Color::hex(0xe2d2b4);
  cv.fill(polygon({{-2, 0}, {482, 0}, {482, 26}, {446, 43}, {34, 43}, {-2, 26}}), plasterLit);
  cv.fill(roundRect({-2, 0, 484, 44}),
          Paint::vertical({0, 0, 480, 44}, {{0, kPlum.alpha(.5)}, {.6, kPlum.alpha(.18)}, {1, kPlum.alpha(.06)}}));
  // The beam across, near the wall; its underside in shade, its face to us lit.
  const double by = 30;
  softShape(cv, roundRect({0, by + 4, 480, 6}), kPlum.alpha(.35), 3);
  wood(cv, polygon({{-2, by - 6}, {482, by - 6}, {482, by + 3}, {-2, by + 3}}), {0, by - 6, 480, 9},
       darken(kTeak, .15), Grain::Across, .8);
  cv.fill(roundRect({-2, by + 1.4, 484, 1.6}), kPlum.alpha(.35));
  cv.fill(roundRect({-2, by - 6, 484, 1.2}), lighten(kTeak, .2).alpha(.5));
  // The beams into the room, converging on the back wall, each shading the plaster on its far side from the middle.
  for (double x : {120.0, 240.0, 360.0}) {
    const double x0 = x + (x - 240) * .35, x1 = 240 + (x - 240) * .86;
    const double side = x < 240 ? 1 : x > 240 ? -1 : 0;
    softShape(cv, polygon({{x0 + side * 10, 0}, {x0 + side * 20, 0}, {x1 + side * 8, 43}, {x1 + side * 4, 43}}),
              kPlum.alpha(.25), 4);
    const Shape beam = polygon({{x0 - 9, 0}, {x0 + 9, 0}, {x1 + 5, 43}, {x1 - 5, 43}});
    wood(cv, beam, {x0 - 10, 0, 20, 44}, darken(kTeak, .1), Grain::Along, .8);
    // Its side face, seen from the middle of the room.
    if (side != 0)
      cv.fill(polygon({{x0 + side * 9, 0}, {x0 + side * 14, 0}, {x1 + side * 7, 43}, {x1 + side * 5, 43}}),
              darken(kTeak, .45));
    cv.stroke(segment(x0 - 8, 0, x1 - 4.4, 43), lighten(kTeak, .25).alpha(.45), .7);
  }
}

// A teak wainscot below the paper: a moulded dado rail with its lit top and the shade it throws, then sunk panels
// between stiles and rails, each panel's raised field bevelled in the light from the upper left, the top rail's upper
// edge lit and every lower edge shaded, down to the skirting on the boards.
void teakWainscot(Canvas& cv, Rect area, double dado) {
  const double top = dado + 4, bottom = 232, railH = 6;
  const Rect frame{area.x, top, area.w, bottom - top};
  wood(cv, roundRect(frame), frame, kSlat, Grain::Across, .4);
  const double span = 58, stile = 7;
  const int first = static_cast<int>(std::floor((area.x - 4) / span));
  Rng rng(hashName("room20 panels") + static_cast<uint32_t>(static_cast<int>(area.x) + 1000));
  for (int k = first; k * span + 4 < area.right(); ++k) {
    const Rect panel{k * span + 4 + stile, top + railH, span - stile, bottom - top - 2 * railH - 1};
    const Color tone = mix(darken(kSlat, .08), lighten(kSlat, .08), rng.uniform());
    // The sunk panel: its upper and left edges in the frame's shade, its lower edge catching the light.
    cv.fill(roundRect(panel), darken(tone, .32));
    innerShadow(cv, roundRect(panel), 2, 3, .55);
    cv.stroke(segment(panel.x + 1, panel.bottom() - .5, panel.right() - 1, panel.bottom() - .5),
              lighten(kSlat, .35).alpha(.55), .8);
    // The raised field, its grain running across, bevelled on all four sides.
    const Rect field = panel.inset(4);
    wood(cv, roundRect(field, 1), field, tone, Grain::Across, 1.4);
    cv.stroke(segment(field.x + 1, field.y + .5, field.right() - 1, field.y + .5), lighten(tone, .35).alpha(.7), .7);
    cv.stroke(segment(field.x + 1, field.bottom() - .5, field.right() - 1, field.bottom() - .5), kPlum.alpha(.45), .8);
    // The stile to the panel's left, lit on its left arris.
    cv.stroke(segment(panel.x - stile + .5, top + 1, panel.x - stile + .5, bottom - 1), lighten(kSlat, .3).alpha(.5), .6);
  }
  // The rails: the upper one's top edge lit under the dado rail's shade, the lower one shaded at its foot.
  cv.stroke(segment(area.x, top + railH - .4, area.right(), top + railH - .4), kPlum.alpha(.35), .8);
  cv.fill(roundRect({area.x, bottom - 3, area.w, 3}), kPlum.alpha(.2));
  // The dado rail: a rounded teak moulding standing out from the paper, its top lit, its shadow on the panels below.
  softShape(cv, roundRect({area.x, dado + 4, area.w, 4}), kPlum.alpha(.45), 2.5);
  wood(cv, roundRect({area.x, dado - 3, area.w, 7}, 2), {area.x, dado - 3, area.w, 7}, lighten(kTeak, .06),
       Grain::Across, 1.2);
  cv.stroke(segment(area.x, dado - 2.2, area.right(), dado - 2.2), lighten(kTeak, .45).alpha(.75), .8);
  cv.stroke(segment(area.x, dado + 1.2, area.right(), dado + 1.2), darken(kTeak, .35).alpha(.6), .6);
  // The skirting: a plain teak board with a lit bead along its top.
  wood(cv, roundRect({area.x, bottom, area.w, 8}), {area.x, bottom, area.w, 8}, darken(kTeak, .2), Grain::Across, .6);
  cv.stroke(segment(area.x, bottom + .6, area.right(), bottom + .6), lighten(kTeak, .2).alpha(.6), .7);
}

// The wall face: teal paper with a quiet lattice of fine diamonds down to a dado rail, a panelled wainscot below it.
void loungeFace(Canvas& cv, Rect area) {
  const double dado = 176;
  cv.fill(roundRect({area.x, area.y, area.w, dado - area.y}), t.wall);
  // A plain frieze under the cornice, a shade deeper than the paper, down to a teak picture rail.
  const double rail = area.y + 30;
  cv.fill(roundRect({area.x, area.y + 12, area.w, rail - area.y - 12}), darken(t.wall, .1));
  cv.stroke(segment(area.x, rail - 4, area.right(), rail - 4), lighten(t.motif, .1).alpha(.35), .6);
  cv.clip(roundRect({area.x, rail + 3, area.w, dado - rail - 3}), [&] {
    for (double y = area.y + 10; y < dado; y += 22)
      for (double x = area.x + (static_cast<int>((y - area.y) / 22) % 2 ? 0 : 11); x < area.right() + 11; x += 22)
        cv.stroke(polygon({{x, y - 5}, {x + 4, y}, {x, y + 5}, {x - 4, y}}), t.motif.alpha(.45), .8);
    // The paper has aged: faded and foxed in patches, rubbed darker at hand height, its seams showing.
    Rng wear(hashName("room20 paper") + static_cast<uint32_t>(static_cast<int>(area.x) + 1000));
    for (int k = 0; k < 7; k++)
      softShape(cv, ellipse(wear.uniform(area.x, area.right()), wear.uniform(area.y + 20, dado - 10), wear.uniform(18, 46),
                            wear.uniform(12, 30)),
                (k % 2 ? kPlum : Color::hex(0xd8c8a0)).alpha(.09), 14);
    for (double x = area.x + 53; x < area.right(); x += 106)
      cv.stroke(segment(x, area.y, x, dado), darken(t.wall, .2).alpha(.25), .6);
    cv.fill(roundRect({area.x, dado - 24, area.w, 24}), Paint::vertical({area.x, dado - 24, area.w, 24},
                                                                       {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.14)}}));
  });
  softShape(cv, roundRect({area.x, rail + 3, area.w, 3}), kPlum.alpha(.35), 2);
  wood(cv, roundRect({area.x, rail, area.w, 3.4}, 1), {area.x, rail, area.w, 3.4}, kTeak, Grain::Across, .5);
  cv.stroke(segment(area.x, rail + .5, area.right(), rail + .5), lighten(kTeak, .3).alpha(.6), .5);
  teakWainscot(cv, area, dado);
  cornice(cv, area);
}

void loungeShell(Canvas& cv) {
  cv.fill(roundRect({0, 0, 480, 320}), darken(t.wall, .3));
  cofferedCeiling(cv);
  layFloor(cv, t, kFloor);
  backAndSideWalls(cv, [&](Rect area) { loungeFace(cv, area); });
  roomDepth(cv, .8);
  // The lounge's lamps hang low: the paper falls off into shade under the ceiling and into the two back corners.
  cv.fill(roundRect({0, 43, 480, 96}), Paint::vertical({0, 43, 480, 96}, {{0, kPlum.alpha(.5)}, {1, kPlum.alpha(0)}}));
  for (double x : {34.0, 446.0}) softShape(cv, roundRect({x - 24, 43, 48, 197}), kPlum.alpha(.3), 24);
}

// A brass floor lamp with a drum shade in cream linen, glowing.
void floorLamp(Canvas& cv, double x, double top, double foot) {
  const DrawnHere drawn(cv, "", {x - 16, top, 32, foot - top});
  contactShadow(cv, x, foot, 18, 3.5);
  // A weighted foot: a domed brass base on the boards, its top lit, a collar where the stem screws in.
  castShadow(cv, 1.5, 2, 3, .45, [&] {
    shade(cv, svgPath("M" + std::to_string(x - 14) + " " + std::to_string(foot) + " Q" + std::to_string(x - 13) + " " +
                      std::to_string(foot - 8) + " " + std::to_string(x) + " " + std::to_string(foot - 8) + " Q" +
                      std::to_string(x + 13) + " " + std::to_string(foot - 8) + " " + std::to_string(x + 14) + " " +
                      std::to_string(foot) + " Z"),
          darken(kBrass, .12), {.bevel = 1.2, .gloss = .5});
    // The stem in two lengths, the upper one leaning a little from a knuckle joint with its thumb-screw.
    const double joint = foot - (foot - top) * .5;
    tube(cv, segment(x, foot - 8, x, joint), kBrass, 2.6);
    tube(cv, segment(x, joint, x + 1.5, top + 30), kBrass, 2.2);
    shade(cv, ellipse(x, joint, 3.2), lighten(kBrass, .08), {.bevel = .8, .gloss = .6});
    shade(cv, roundRect({x + 2.5, joint - 1.2, 4, 2.4}, 1), darken(kBrass, .2), {.bevel = .4});
    shade(cv, roundRect({x - 3.5, foot - 11, 7, 4}, 1.5), kBrass, {.bevel = .6});
  });
  // A drum of pleated linen lit from within, brightest at its open foot, the bulb's glow on its inner side.
  const Shape drum = polygon({{x - 12, top}, {x + 12, top}, {x + 17, top + 28}, {x - 17, top + 28}});
  shade(cv, drum, Color::hex(0xf6e6bc), {.bevel = 1});
  cv.fill(drum, Paint::vertical({x - 17, top, 34, 28}, {{0, kPlum.alpha(.08)}, {.7, kCream.alpha(0)}, {1, kCream.alpha(.5)}}));
  for (double dx = -10; dx <= 10; dx += 4)
    cv.stroke(segment(x + dx, top + 1, x + dx * 1.4, top + 27), Color::hex(0xd8b878).alpha(.45), .6);
  cv.fill(ellipse(x, top + 28, 17, 3.4), Color::hex(0xfff4d0));
  cv.fill(ellipse(x, top + 28.6, 12, 2.2), Color::hex(0xffe6a8));
  glow(cv, drum);
}

// A small table lamp with a mushroom shade.
void mushroomLamp(Canvas& cv, double x, double foot) {
  const DrawnHere drawn(cv, "", {x - 16, foot - 44, 32, 44});
  contactShadow(cv, x, foot, 12, 2.5);
  shade(cv, roundRect({x - 4, foot - 26, 8, 26}, 3), t.accent, {.bevel = 1, .gloss = .4});
  const Shape cap = svgPath("M" + std::to_string(x - 16) + " " + std::to_string(foot - 24) + " C" +
                            std::to_string(x - 14) + " " + std::to_string(foot - 46) + " " + std::to_string(x + 14) +
                            " " + std::to_string(foot - 46) + " " + std::to_string(x + 16) + " " +
                            std::to_string(foot - 24) + "Z");
  shade(cv, cap, Color::hex(0xf6e4b4), {.bevel = 1});
  // Lit from within: the glass brightest towards its rim, the bulb's glow on the inner side under it.
  cv.fill(cap, Paint::vertical({x - 16, foot - 42, 32, 18}, {{0, kPlum.alpha(.1)}, {.6, kCream.alpha(0)}, {1, kCream.alpha(.5)}}));
  cv.fill(ellipse(x, foot - 24, 16, 2.8), Color::hex(0xfff4d0));
  cv.fill(ellipse(x, foot - 23.6, 9, 1.8), Color::hex(0xffe6a8));
  glow(cv, cap);
}

// Shelves of boxed games, each box a seeded size and lid colour, none numbered.
void gameShelves(Canvas& cv, Rect r, uint32_t seed) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 4);
  floorShadow(cv, r.centerX(), r.bottom(), r.w, 16, 214);
  // Its side, turned towards the room and away from the lamp, and its top catching the light.
  wood(cv, polygon({{r.right(), r.y + 1}, {r.right() + 8, r.y + 5}, {r.right() + 8, r.bottom() - 3}, {r.right(), r.bottom()}}),
       {r.right(), r.y, 8, r.h}, darken(kTeak, .38), Grain::Along, .8);
  castShadow(cv, 3, 4, 5, .45, [&] { wood(cv, roundRect(r, 3), r, kTeak, Grain::Along, 1.6); });
  wood(cv, polygon({{r.x - 1, r.y + 3}, {r.x + 4, r.y - 3}, {r.right() + 8, r.y - 3}, {r.right() + 1, r.y + 3}}),
       {r.x, r.y - 3, r.w + 8, 6}, lighten(kTeak, .18), Grain::Across, .6);
  cv.fill(roundRect(r.inset(5), 2), darken(kTeak, .62));
  const Color lids[] = {Color::hex(0x3c6e8e), Color::hex(0xd8b040), Color::hex(0x8f4a5c), Color::hex(0x4f8f52),
                        Color::hex(0xc0563a), Color::hex(0xe8dcc4), Color::hex(0x5c4266)};
  Rng rng(seed);
  const int shelves = 3;
  const double h = (r.h - 10) / shelves;
  for (int s = 0; s < shelves; ++s) {
    const double floorY = r.y + 5 + h * (s + 1);
    // The shelf above shades the back of each bay.
    cv.fill(roundRect({r.x + 5, floorY - h, r.w - 10, h * .4}),
            Paint::vertical({r.x, floorY - h, r.w, h * .4}, {{0, kPlum.alpha(.5)}, {1, kPlum.alpha(0)}}));
    double x = r.x + 7;
    while (x < r.right() - 12) {
      // Most games lie flat in piles of boxes of a size; a few stand on end like books.
      const bool standing = rng.uniform() < .4;
      const double w = standing ? rng.uniform(5, 8) : rng.uniform(14, 34);
      const double bh = standing ? rng.uniform(h * .62, h * .86) : rng.uniform(4, 11);
      const int stack = standing ? 1 : 2 + rng.below(4);
      if (x + w > r.right() - 6) break;
      double top = floorY;
      for (int k = 0; k < stack && top - bh > floorY - h + 6; ++k) {
        const Color c = lids[rng.below(7)];
        const double jog = rng.uniform(-1.5, 1.5);
        const Rect b{x + jog + (standing ? 0 : 1), top - bh, w - (standing ? 0 : 2), bh};
        if (standing) {
          // A book: bands of gilt near its head and foot, a dark label between them; one in three leans.
          const double lean = rng.uniform() < .33 ? rng.uniform(6, 12) : 0;
          if (lean > 0) x += bh * .18;
          cv.at(b.x, b.bottom(), lean, 1, [&] {
            const Rect sp{0, -b.h, b.w, b.h};
            shade(cv, roundRect(sp, .8), c, {.bevel = .8});
            for (double f : {.1, .16, .84, .9})
              cv.fill(roundRect({.4, -b.h + b.h * f, b.w - .8, .9}), Color::hex(0xe8c070, .75));
            cv.fill(roundRect({.8, -b.h * .62, b.w - 1.6, b.h * .2}), darken(c, .35));
            // The spine's round: lit from the lamp's side, falling into shade at the far edge, a raised band or two.
            cv.fill(roundRect(sp, .8), Paint::linear({0, 0}, {b.w, 0}, {{0, kCream.alpha(.22)}, {.35, kCream.alpha(0)},
                                                                         {.75, kPlum.alpha(.12)}, {1, kPlum.alpha(.4)}}));
            for (double f : {.3, .74}) cv.stroke(segment(.4, -b.h * f, b.w - .4, -b.h * f), darken(c, .3).alpha(.6), .5);
          });
        } else {
          gameBox(cv, b, c, rng.below(3));
        }
        top -= bh;
      }
      x += w + rng.uniform(.4, 1.6);
    }
    // The shelf overhead throws its shade down over the tops of the games and books; each row sits in the shadow it
    // casts on the board under it.
    cv.fill(roundRect({r.x + 5, floorY - h + 3, r.w - 10, h * .3}),
            Paint::vertical({r.x, floorY - h + 3, r.w, h * .3}, {{0, kPlum.alpha(.45)}, {1, kPlum.alpha(0)}}));
    cv.fill(roundRect({r.x + 5, floorY - 3, r.w - 10, 3}), kPlum.alpha(.3));
    wood(cv, roundRect({r.x + 4, floorY, r.w - 8, 3}), r, lighten(kTeak, .1), Grain::Across, .6);
    cv.stroke(segment(r.x + 4, floorY + .4, r.right() - 4, floorY + .4), lighten(kTeak, .35).alpha(.6), .6);
    // Below the eye a board shows a sliver of its top in front of the books, above it the underside in shade.
    if (floorY > 150)
      cv.fill(polygon({{r.x + 6, floorY - 2}, {r.right() - 6, floorY - 2}, {r.right() - 4, floorY}, {r.x + 4, floorY}}),
              lighten(kTeak, .28).alpha(.85));
    else
      cv.fill(polygon({{r.x + 4, floorY + 3}, {r.right() - 4, floorY + 3}, {r.right() - 6, floorY + 5}, {r.x + 6, floorY + 5}}),
              darken(kTeak, .5).alpha(.8));
  }
  // One big box stands on its edge at the end of the middle shelf, leaning back against the case's side.
  const double middle = r.y + 5 + h * 2;
  castShadow(cv, -2, 2, 3, .45, [&] {
    cv.at(r.right() - 7, middle, -10, 1, [&] { gameBox(cv, {-6, -h * .72, 6, h * .72}, lids[6], 1); });
  });
  // The lamp stands to the right: its light falls off across the case to the far side, and the lowest bay, farthest
  // from the shade, lies deepest in shadow.
  const Rect inside = r.inset(5);
  cv.fill(roundRect(inside), Paint::linear({inside.x, 0}, {inside.right(), 0},
                                           {{0, kPlum.alpha(.38)}, {.55, kPlum.alpha(.12)}, {1, kPlum.alpha(0)}}));
  cv.fill(roundRect({inside.x, r.y + 5 + h * 2, inside.w, h}),
          Paint::vertical({0, r.y + 5 + h * 2, 1, h}, {{0, kPlum.alpha(.1)}, {1, kPlum.alpha(.3)}}));
  softShape(cv, ellipse(inside.right() - 10, r.y + 5 + h * .6, 26, h * .8), Color::hex(0xffe0a8).alpha(.12), 12);
}

// A mid-century print: a low sun going down behind hills in the lounge's colours, the sky banded warm above it and the
// hills in three ranges fading into the distance; nothing in it to count. A slim teak frame and a cream mount.
void sunPrint(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  castShadow(cv, 2, 3, 4, .35, [&] { wood(cv, roundRect(r, 1), r, darken(kTeak, .15), Grain::Across, 1); });
  const Rect mount = r.inset(3);
  paper(cv, roundRect(mount), Color::hex(0xeadcc0));
  const Rect in = r.inset(8);
  innerShadow(cv, roundRect(in), 1, 2, .4);
  auto hill = [&](double left, double mid, double right, Color c) {
    auto y = [&](double f) { return std::to_string(in.y + in.h * f); };
    cv.fill(svgPath("M" + std::to_string(in.x) + " " + y(left) + " C" + std::to_string(in.x + in.w * .3) + " " + y(mid) +
                    " " + std::to_string(in.x + in.w * .65) + " " + y((mid + right) / 2 + .1) + " " +
                    std::to_string(in.right()) + " " + y(right) + " L" + std::to_string(in.right()) + " " +
                    std::to_string(in.bottom()) + " L" + std::to_string(in.x) + " " + std::to_string(in.bottom()) + "Z"),
            c);
  };
  cv.clip(roundRect(in), [&] {
    cv.fill(roundRect(in), Paint::vertical(in, {{0, Color::hex(0xe6c89a)}, {.6, Color::hex(0xf0d8a8)}, {1, Color::hex(0xe8c890)}}));
    for (double f : {.16, .3}) cv.fill(roundRect({in.x, in.y + in.h * f, in.w, in.h * .05}), Color::hex(0xd89a68, .35));
    const double sx = in.centerX() + in.w * .12, sy = in.y + in.h * .56;
    softShape(cv, ellipse(sx, sy, in.w * .3), Color::hex(0xf8e4b0).alpha(.6), 6);
    shade(cv, ellipse(sx, sy, in.w * .2), Color::hex(0xd0843e), {.bevel = .3, .outline = false});
    hill(.62, .42, .58, Color::hex(0x8aa894));
    hill(.78, .6, .68, Color::hex(0x5f8c80));
    hill(.9, .98, .78, Color::hex(0x3c6a62));
  });
}

// A low coffee table in teak on splayed legs, its top at y `top`.
void lowTable(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 5);
  for (double x : {r.x + 10, r.right() - 10}) {
    const double splay = x < r.centerX() ? -6 : 6;
    cv.fill(polygon({{x - 3, r.y + 8}, {x + 3, r.y + 8}, {x + splay + 1.5, r.bottom()}, {x + splay - 1.5, r.bottom()}}),
            darken(kTeak, .2));
  }
  // The top seen from above, running back and narrowing, the lamp's light along its far side; its front edge below.
  castShadow(cv, 2, 3, 4, .45, [&] {
    const Shape plane = polygon({{r.x + 6, r.y - 8}, {r.right() - 6, r.y - 8}, {r.right(), r.y + 4}, {r.x, r.y + 4}});
    wood(cv, plane, {r.x, r.y - 8, r.w, 12}, lighten(kTeak, .14), Grain::Across, .8);
    cv.fill(plane, Paint::linear({r.x, 0}, {r.right(), 0}, {{0, kCream.alpha(.18)}, {.6, kCream.alpha(0)}, {1, kPlum.alpha(.16)}}));
    wood(cv, roundRect({r.x, r.y + 3, r.w, 7}, 2.5), {r.x, r.y + 3, r.w, 7}, darken(kTeak, .08), Grain::Across, 1);
  });
  cv.fill(roundRect({r.x + 1, r.y + 3, r.w - 2, 1.4}, .7), lighten(kTeak, .35).alpha(.7));
  // A folded game board and a cup of tea left mid-game.
  castShadow(cv, 1, 1.5, 2, .4, [&] {
    shade(cv, polygon({{r.x + 14, r.y + 1}, {r.x + 40, r.y - 3}, {r.x + 50, r.y + 1}, {r.x + 24, r.y + 4}}),
          Color::hex(0x3c6e8e), {.bevel = .6});
    shade(cv, roundRect({r.right() - 26, r.y - 8, 9, 9}, 2), Color::hex(0xf0e6d4), {.bevel = .6, .gloss = .4});
  });
}

// An armchair in mustard with a rounded, buttoned back between two padded arms, its seat cushion's top catching the
// lamp, on a teak rail and four tapered legs that stand clear of the boards.
void loungeChair(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  const double body = r.y + r.h * .8;  // the rail under the seat; the legs below it
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 4);
  // The back pair set in and shorter, the front pair splayed out, each foot with its own small shadow.
  for (double x : {r.x + 20, r.right() - 20}) {
    cv.fill(polygon({{x - 2, body}, {x + 2, body}, {x + .8, r.bottom() - 4}, {x - .8, r.bottom() - 4}}), darken(kTeak, .45));
    contactShadow(cv, x, r.bottom() - 4, 3, 1);
  }
  for (double x : {r.x + 9, r.right() - 9}) {
    const double splay = x < r.centerX() ? -3 : 3;
    cv.fill(polygon({{x - 2.6, body}, {x + 2.6, body}, {x + splay + 1, r.bottom()}, {x + splay - 1, r.bottom()}}),
            darken(kTeak, .2));
    cv.stroke(segment(x - 1.2, body, x + splay - .4, r.bottom()), lighten(kTeak, .2).alpha(.5), .6);
    contactShadow(cv, x + splay, r.bottom(), 3.5, 1.2);
  }
  // The chair's shadow thrown on the boards behind and to the right, away from the floor lamp.
  softShape(cv, polygon({{r.x + 6, body}, {r.right() - 4, body}, {r.right() + 10, r.bottom() + 2}, {r.x + 14, r.bottom() + 2}}),
            kPlum.alpha(.35), 5);
  const Shape back = roundRect({r.x + 10, r.y, r.w - 20, r.h * .56}, 14);
  // The seat cushion: its top plane runs back between the arms, narrower at the back; its front face below.
  const double seatBack = r.y + r.h * .44, seatFront = r.y + r.h * .6;
  const Shape seatTop = polygon({{r.x + 17, seatBack}, {r.right() - 17, seatBack}, {r.right() - 13, seatFront},
                                 {r.x + 13, seatFront}});
  const Rect seatFace{r.x + 13, seatFront, r.w - 26, r.h * .18};
  castShadow(cv, 3, 4, 5, .45, [&] {
    wood(cv, roundRect({r.x + 4, body - 4, r.w - 8, 5}, 1.5), {r.x, body - 4, r.w, 5}, kTeak, Grain::Across, .6);
    fabric(cv, back, darken(t.cloth, .08), 2);
  });
  // The back's buttons pull the cloth into folds between them; the head's rest worn pale.
  cv.clip(back, [&] {
    softShape(cv, ellipse(r.centerX(), r.y + r.h * .1, r.w * .22, r.h * .06), lighten(t.cloth, .25).alpha(.4), 3);
    for (int k = 0; k < 3; ++k) {
      const double x = r.x + r.w * (.32 + .18 * k), y = r.y + r.h * .22;
      cv.fill(ellipse(x, y, 1.6, 1.3), darken(t.cloth, .45));
      for (double dx : {-6.0, 6.0}) cv.stroke(segment(x, y, x + dx, y - 5), darken(t.cloth, .25).alpha(.4), .7);
      cv.stroke(segment(x, y, x, y + 8), darken(t.cloth, .25).alpha(.35), .7);
    }
    // The back goes into shade where it meets the seat.
    cv.fill(roundRect({r.x, seatBack - 8, r.w, 10}), Paint::vertical({r.x, seatBack - 8, r.w, 10},
                                                                     {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
  });
  castShadow(cv, 0, 2, 3, .4, [&] {
    fabric(cv, roundRect(seatFace, 4), darken(t.cloth, .06), 1.6);
    fabric(cv, seatTop, lighten(t.cloth, .12), 1.6);
  });
  // The seat's top in the lamp, shaded along the back; its front falls into shade, its piped edge lit.
  cv.fill(seatTop, Paint::vertical({r.x, seatBack, r.w, seatFront - seatBack},
                                   {{0, kPlum.alpha(.35)}, {.5, kCream.alpha(.04)}, {1, lighten(t.cloth, .3).alpha(.4)}}));
  cv.fill(roundRect(seatFace, 4), Paint::vertical(seatFace, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.42)}}));
  cv.stroke(segment(seatFace.x + 2, seatFront + .6, seatFace.right() - 2, seatFront + .6), lighten(t.cloth, .35).alpha(.7), .9);
  cv.stroke(segment(r.centerX(), seatFront + 1, r.centerX(), seatFace.bottom() - 1), darken(t.cloth, .3).alpha(.4), .6);
  // The arms: each a padded block with its rolled top plane, its inner side turned to the seat in shade, and its
  // front face with a piped scroll.
  for (int k = 0; k < 2; ++k) {
    const double s = k ? -1 : 1, x0 = k ? r.right() : r.x;  // x0 the arm's outer edge
    const double armTop = r.y + r.h * .3, front = r.y + r.h * .38;
    const Shape inner = polygon({{x0 + s * 13, front}, {x0 + s * 17, armTop + 2}, {x0 + s * 17, seatBack + 2},
                                 {x0 + s * 13, seatFront + 2}});
    const Shape topPlane = polygon({{x0 + s * 1, front}, {x0 + s * 4, armTop}, {x0 + s * 17, armTop},
                                    {x0 + s * 14, front}});
    const Shape face = roundRect({k ? x0 - 14 : x0, front, 14, body - front - 2}, 4);
    castShadow(cv, s * 2, 3, 4, .4, [&] {
      fabric(cv, inner, darken(t.cloth, .3), 1);
      fabric(cv, face, k ? darken(t.cloth, .06) : t.cloth, 1.8);
      fabric(cv, topPlane, lighten(t.cloth, .18), 1);
    });
    cv.clip(face, [&] {
      cv.fill(roundRect({k ? x0 - 14 : x0, front, 14, body - front}),
              Paint::vertical({x0, front, 1, body - front}, {{0, lighten(t.cloth, .2).alpha(.35)}, {.3, kCream.alpha(0)},
                                                              {1, kPlum.alpha(.4)}}));
    });
    cv.stroke(svgPath("M" + std::to_string(x0 + s * 3) + " " + std::to_string(front + 5) + " q" + std::to_string(s * 4) +
                      " -3 " + std::to_string(s * 8) + " 0 q" + std::to_string(s * 1) + " 4 " + std::to_string(-s * 3) +
                      " 4"),
              darken(t.cloth, .35).alpha(.55), .8);
  }
}

// A window on the street at dusk, with mustard curtains drawn back.
void streetWindow(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  castShadow(cv, 2, 3, 4, .45, [&] { wood(cv, roundRect(r.inset(-5), 2), r, Color::hex(0xe8dcc4), Grain::Along, 1); });
  glass(cv, roundRect(r), Color::hex(0x9ab8c8), [&] {
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0x4a6a9a)}, {.55, Color::hex(0xc88a70)}, {1, Color::hex(0xe8a868)}}));
    // The houses across the street against the evening sky, each roof and wall outlined, and a plane tree.
    const double base = r.y + r.h * .8;
    const Color ink = Color::hex(0x5a3e4a);
    // The low sun's glow along the horizon, and the far side of town fading into it: roofs, a chimney and a spire in
    // paler, bluer tones the farther they lie.
    softShape(cv, ellipse(r.x + r.w * .3, base - r.h * .18, r.w * .6, r.h * .16), Color::hex(0xffe0b0, .5), 8);
    const std::pair<Color, double> ranges[] = {{Color::hex(0x9a7890), .34}, {Color::hex(0x7e6080), .28}};
    for (int k = 0; k < 2; ++k) {
      const auto& [tone, height] = ranges[k];
      std::vector<Point> sky{{r.x, r.bottom()}};
      for (double f = 0; f <= 1.001; f += .125) {
        const double h = height + (static_cast<int>(f * 8 + k) % 3) * .04 - (k ? .02 : 0);
        sky.push_back({r.x + r.w * f, base - r.h * h});
        sky.push_back({r.x + r.w * (f + .0625), base - r.h * (h + .05)});
      }
      sky.push_back({r.right(), r.bottom()});
      cv.fill(polygon(sky), tone);
    }
    cv.fill(polygon({{r.x + r.w * .52, base - r.h * .3}, {r.x + r.w * .55, base - r.h * .52}, {r.x + r.w * .58, base - r.h * .3}}),
            Color::hex(0x6a4c6c));
    cv.fill(roundRect(r), Paint::vertical(r, {{0, Color::hex(0xe8b890, 0)}, {.6, Color::hex(0xe8b890, .1)},
                                              {1, Color::hex(0xe8b890, 0)}}));
    struct House {
      double x, w, h, roof;
      Color wall, tiles;
    };
    const House houses[] = {{-.05, .34, .22, .14, Color::hex(0x9a6a50), Color::hex(0x7a3028)},
                            {.3, .3, .3, .12, Color::hex(0x7e5a58), Color::hex(0x4a2e40)},
                            {.62, .44, .2, .16, Color::hex(0xa07650), Color::hex(0x6a3e28)}};
    for (const House& h : houses) {
      const double x0 = r.x + r.w * h.x, x1 = x0 + r.w * h.w, top = base - r.h * h.h, peak = top - r.h * h.roof;
      const Shape wallS = roundRect({x0, top, x1 - x0, r.bottom() - top});
      cv.fill(wallS, h.wall);
      cv.stroke(wallS, ink, .9);
      const Shape roof = polygon({{x0 - 2, top}, {(x0 + x1) / 2, peak}, {x1 + 2, top}});
      cv.fill(roof, h.tiles);
      cv.stroke(roof, ink, .9);
      for (double wx = x0 + 4; wx + 5 < x1 - 2; wx += 9) {
        const Rect win{wx, top + 4, 5, 6};
        cv.fill(roundRect(win), Color::hex(0xffd880));
        cv.stroke(roundRect(win), ink, .6);
      }
    }
    const double tx = r.x + r.w * .72;
    cv.fill(roundRect({tx - 2, base - 10, 4, r.bottom() - base + 10}), Color::hex(0x5a3a2a));
    cv.stroke(roundRect({tx - 2, base - 10, 4, r.bottom() - base + 10}), ink, .7);
    for (const auto& [dx, dy, rad] : {std::tuple{-7.0, -18.0, 9.0}, {7.0, -20.0, 9.0}, {0.0, -28.0, 10.0}}) {
      cv.fill(ellipse(tx + dx, base + dy, rad), Color::hex(0x3a6e3a));
      cv.stroke(ellipse(tx + dx, base + dy, rad), ink, .8);
    }
    for (const auto& [dx, dy] : {std::pair{-8.0, -21.0}, {5.0, -24.0}, {-1.0, -31.0}})
      cv.fill(ellipse(tx + dx, base + dy, 3.5, 2.2), Color::hex(0x6a9a4e));
    // The street below the roofs already lies in the dusk: the houses' fronts darken towards the pavement.
    cv.fill(roundRect(r), Paint::vertical(r, {{0, kPlum.alpha(0)}, {.55, kPlum.alpha(0)}, {1, kPlum.alpha(.32)}}));
  });
  // The glazing bars: a moulded cross, lit on its upper and left faces, its shade on the far side, each pane's putty
  // line against it.
  const Color bar = Color::hex(0xe8dcc4);
  castShadow(cv, 1, 1.5, 1.5, .4, [&] {
    shade(cv, roundRect({r.centerX() - 2, r.y, 4, r.h}), bar, {.bevel = .8});
    shade(cv, roundRect({r.x, r.centerY() - 2, r.w, 4}), bar, {.bevel = .8});
  });
  cv.stroke(segment(r.centerX() + 1.6, r.y, r.centerX() + 1.6, r.bottom()), kPlum.alpha(.3), .8);
  cv.stroke(segment(r.x, r.centerY() + 1.6, r.right(), r.centerY() + 1.6), kPlum.alpha(.3), .8);
  // The sill: its top plane runs back to the frame, lit by the window; its front edge and the shade under it.
  softShape(cv, roundRect({r.x - 8, r.bottom() + 12, r.w + 16, 4}), kPlum.alpha(.45), 3);
  wood(cv, polygon({{r.x - 6, r.bottom() + 4}, {r.right() + 6, r.bottom() + 4}, {r.right() + 10, r.bottom() + 9},
                    {r.x - 10, r.bottom() + 9}}),
       {r.x - 10, r.bottom() + 4, r.w + 20, 5}, lighten(bar, .04), Grain::Across, .4);
  wood(cv, roundRect({r.x - 10, r.bottom() + 9, r.w + 20, 4}, 1), {r.x - 10, r.bottom() + 9, r.w + 20, 4},
       darken(bar, .14), Grain::Across, .6);
  cv.stroke(segment(r.x - 9, r.bottom() + 9.4, r.right() + 9, r.bottom() + 9.4), kHighlight.alpha(.7), .7);
  for (double side : {-1.0, 1.0}) {
    const double x = side < 0 ? r.x - 12 : r.right() - 10;
    const Shape curtain = svgPath("M" + std::to_string(x) + " " + std::to_string(r.y - 8) + " L" + std::to_string(x + 22) + " " +
                                  std::to_string(r.y - 8) + " C" + std::to_string(x + 14) + " " +
                                  std::to_string(r.centerY()) + " " + std::to_string(x + 20) + " " +
                                  std::to_string(r.bottom()) + " " + std::to_string(x + 24) + " " +
                                  std::to_string(r.bottom() + 24) + " L" + std::to_string(x - 2) + " " +
                                  std::to_string(r.bottom() + 24) + "Z");
    castShadow(cv, 2, 2, 4, .4, [&] { fabric(cv, curtain, kCurtain, 2); });
    // The curtain's folds: deep pleats from the rod that soften as they fall; its hem in the shade of the seat.
    cv.clip(curtain, [&] {
      for (double f = 3; f < 22; f += 5)
        cv.stroke(svgPath("M" + std::to_string(x + f) + " " + std::to_string(r.y - 6) + " C" +
                          std::to_string(x + f * .7 + 2) + " " + std::to_string(r.centerY()) + " " +
                          std::to_string(x + f * .8 + 6) + " " + std::to_string(r.bottom()) + " " +
                          std::to_string(x + f + 2) + " " + std::to_string(r.bottom() + 24)),
                  darken(kCurtain, .32).alpha(.55), 1.4);
      cv.fill(roundRect({x - 4, r.bottom() + 4, 32, 22}),
              Paint::vertical({x, r.bottom() + 4, 26, 22}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
    });
  }
  // The curtain rod over the window, on two brackets, its finials clear of the frame.
  castShadow(cv, 1.5, 2.5, 3, .45, [&] {
    brass(cv, roundRect({r.x - 18, r.y - 11, r.w + 36, 3}, 1.5), .6);
    for (double fx : {r.x - 20, r.right() + 20}) brass(cv, ellipse(fx, r.y - 9.5, 3), .6);
  });
  for (double fx = r.x - 10; fx < r.right() + 12; fx += 8) cv.stroke(ellipse(fx, r.y - 8, 1.6), darken(kBrass, .2), .6);
}

// A round mirror in a sunburst of brass rays, the room's teal and a lamp's glow in its glass.
void sunburstMirror(Canvas& cv, Point c, double radius) {
  const DrawnHere drawn(cv, "", {c.x - radius * 1.5, c.y - radius * 1.5, radius * 3, radius * 3});
  castShadow(cv, 2, 3, 4, .4, [&] {
    for (int k = 0; k < 16; ++k) {
      cv.at(c.x, c.y, k * 22.5, 1, [&] {
        const double len = k % 2 ? radius * 1.25 : radius * 1.5;
        brass(cv, polygon({{-1.6, -radius}, {1.6, -radius}, {.6, -len}, {-.6, -len}}), .4);
      });
    }
    brass(cv, ellipse(c.x, c.y, radius + 3), 1.2);
  });
  // The glass holds the lounge's evening: the lamp's warm glow at its upper right, the teal paper going darker
  // below; its bevelled edge lit at the upper left, a streak of light across it.
  const Shape pane = ellipse(c.x, c.y, radius);
  cv.fill(pane, Paint::linear({c.x + radius * .6, c.y - radius * .7}, {c.x - radius * .5, c.y + radius * .9},
                              {{0, Color::hex(0xf6e2b4)}, {.4, lighten(t.wall, .1)}, {1, darken(t.wall, .25)}}));
  cv.clip(pane, [&] {
    softShape(cv, ellipse(c.x + radius * .32, c.y - radius * .28, radius * .3), Color::hex(0xfff0c8).alpha(.7), 4);
    cv.fill(polygon({{c.x - radius * .8, c.y + radius * .5}, {c.x + radius * .1, c.y - radius}, {c.x + radius * .42, c.y - radius},
                     {c.x - radius * .48, c.y + radius * .5}}),
            kCream.alpha(.26));
    cv.stroke(ellipse(c.x, c.y, radius - 1), Paint::linear({c.x - radius, c.y - radius}, {c.x + radius, c.y + radius},
                                                           {{0, kCream.alpha(.7)}, {.5, kCream.alpha(0)}, {1, kPlum.alpha(.5)}}),
              1.6);
  });
}

// A teak sideboard with a record player on it and its records in open bays below.
void sideboard(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .5, 5);
  castShadow(cv, 3, 4, 5, .45, [&] {
    wood(cv, roundRect({r.x, r.y + 14, r.w, r.h - 22}, 3), r, kTeak, Grain::Across, 1.4);
  });
  for (double x : {r.x + 8, r.right() - 8}) cv.fill(roundRect({x - 2, r.bottom() - 8, 4, 8}), darken(kTeak, .3));
  // Two open bays of records in their sleeves, some leaning, the lounge's music for an evening's play.
  const Color sleeves[] = {Color::hex(0xe8dcc4), Color::hex(0x3c6e8e), Color::hex(0xc0563a), Color::hex(0x2e2230),
                           Color::hex(0xd8b040), Color::hex(0x4f8f52)};
  Rng rng(hashName("room20 records"));
  for (int k = 0; k < 2; ++k) {
    const Rect bay{r.x + 6 + k * (r.w - 12) / 2, r.y + 20, (r.w - 16) / 2, r.h - 34};
    cv.fill(roundRect(bay, 2), darken(kTeak, .6));
    innerShadow(cv, roundRect(bay, 2), 2, 4, .7);
    double x = bay.x + 2;
    const double end = bay.right() - (k ? 14 : 4);
    while (x < end) {
      const double w = rng.uniform(1.6, 3.2), lean = x > end - 8 ? rng.uniform(2, 5) : rng.uniform(-.6, .6);
      cv.fill(polygon({{x + lean, bay.y + 3}, {x + w + lean, bay.y + 3}, {x + w, bay.bottom()}, {x, bay.bottom()}}),
              sleeves[rng.below(6)]);
      x += w + .5;
    }
  }
  // The record player on the sideboard's top, seen a little from above: a teak case with its top plane, the smoked
  // lid propped open behind on its hinges, the platter with a record on it and its red label, the arm on its pivot
  // reaching over the record, a speed knob at the front.
  const Rect base{r.x + 8, r.y + 4, 62, 10};
  const double deck = base.y - 4;  // the case's top plane runs back from its front edge to here
  castShadow(cv, 2, 3, 4, .45, [&] {
    // The lid, raised at the back: a tinted pane with its frame, the wall seen dim through it.
    const Shape lid = polygon({{base.x + 3, deck}, {base.right() - 3, deck}, {base.right() - 6, deck - 18},
                               {base.x + 6, deck - 18}});
    cv.fill(lid, Color::hex(0x3a3036, .45));
    cv.stroke(lid, Color::hex(0x5a4e52, .9), .9);
    cv.stroke(segment(base.x + 10, deck - 16, base.x + 20, deck - 3), kHighlight.alpha(.45), .8);
    // The case: its top plane lit, its front in the case's teak.
    wood(cv, polygon({{base.x + 2, deck}, {base.right() - 2, deck}, {base.right(), base.y}, {base.x, base.y}}),
         {base.x, deck, base.w, base.y - deck}, lighten(kTeak, .28), Grain::Across, .4);
    wood(cv, roundRect(base, 1.5), base, darken(kTeak, .05), Grain::Across, .8);
  });
  cv.stroke(segment(base.x + 1, base.y + .6, base.right() - 1, base.y + .6), lighten(kTeak, .35).alpha(.8), .6);
  for (double x : {base.x + 8, base.right() - 8}) contactShadow(cv, x, base.bottom(), 4, 1);
  // The platter and the record, an ellipse on the top plane, its grooves catching the light in an arc.
  const Point c{base.x + 24, deck + 1.8};
  shade(cv, ellipse(c.x, c.y + .6, 17, 3.8), Color::hex(0xb8b4ac), {.bevel = .4, .gloss = .5});
  cv.fill(ellipse(c.x, c.y, 15.5, 3.2), Color::hex(0x1e1a1e));
  for (double k : {.55, .75, .92}) cv.stroke(ellipse(c.x, c.y, 15.5 * k, 3.2 * k), Color::hex(0x3a343a), .3);
  cv.stroke(svgPath("M" + std::to_string(c.x - 12) + " " + std::to_string(c.y - 1.6) + " Q" + std::to_string(c.x - 4) +
                    " " + std::to_string(c.y - 3.4) + " " + std::to_string(c.x + 6) + " " + std::to_string(c.y - 2.6)),
            kHighlight.alpha(.5), .6);
  cv.fill(ellipse(c.x, c.y, 4.6, 1.1), t.accent);
  cv.fill(ellipse(c.x, c.y - .2, .6, .6), kSteel);
  // The arm: a pivot at the back right, a slim bent tube to the headshell resting at the record's edge.
  const Point pivot{base.right() - 10, deck + 1};
  shade(cv, ellipse(pivot.x, pivot.y, 3, 1.6), kSteel, {.bevel = .5, .gloss = .6});
  tube(cv, svgPath("M" + std::to_string(pivot.x) + " " + std::to_string(pivot.y - .6) + " L" +
                   std::to_string(pivot.x - 3) + " " + std::to_string(c.y + 2.2) + " L" + std::to_string(c.x + 10) +
                   " " + std::to_string(c.y + 1.8)),
       kSteel, .9);
  shade(cv, roundRect({c.x + 8, c.y + .8, 4, 2}, .5), darken(kSteel, .3), {.bevel = .3});
  shade(cv, ellipse(base.right() - 6, base.y + 5, 2, 2), kSteel, {.bevel = .5, .gloss = .6});
}

// A coat stand with a scarf and a hat.
void coatStand(Canvas& cv, double x, double top, double foot) {
  const DrawnHere drawn(cv, "", {x - 22, top, 44, foot - top});
  contactShadow(cv, x, foot, 18, 3);
  tube(cv, segment(x, top, x, foot - 4), darken(kTeak, .1), 3);
  for (double dx : {-14.0, 14.0}) tube(cv, segment(x, foot - 20, x + dx, foot), darken(kTeak, .1), 2.4);
  for (double dx : {-9.0, 9.0}) tube(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(top + 8) + " q" +
                                                 std::to_string(dx) + " -2 " + std::to_string(dx) + " -8"),
                                         darken(kTeak, .1), 1.6);
  // A camel coat hung by its loop from the stand's hook: the cloth falls from the hook in long folds to a flared hem,
  // its collar turned up round the neck and the lapels folded down into a V, the sleeves hanging in front of the body
  // to their turned-back cuffs; the coat's shadow lies on the paper behind it.
  const Color camel = Color::hex(0xb07a48);
  auto at = [&](double dx, double dy) { return std::to_string(x + dx) + " " + std::to_string(top + dy); };
  // The loop pinches the cloth at the hook; from there the shoulders round off under their own weight and the sides
  // fall straight to a hem that waves where the folds end.
  const Shape body = svgPath("M" + at(-3, 9) + " C" + at(-9, 10) + " " + at(-15, 15) + " " + at(-17, 27) + " C" +
                             at(-18, 45) + " " + at(-19, 70) + " " + at(-21, 95) + " Q" + at(-15, 99.5) + " " +
                             at(-10, 96) + " Q" + at(-5, 100) + " " + at(0, 97) + " Q" + at(5, 100) + " " + at(10, 96) +
                             " Q" + at(15, 99.5) + " " + at(21, 95) + " C" + at(19, 70) + " " + at(18, 45) + " " +
                             at(17, 27) + " C" + at(15, 15) + " " + at(9, 10) + " " + at(3, 9) + " Z");
  auto sleeve = [&](double s) {
    return svgPath("M" + at(s * 10.5, 15) + " C" + at(s * 16, 16.5) + " " + at(s * 19.4, 24) + " " + at(s * 19.6, 34) +
                   " L" + at(s * 19.2, 66) + " L" + at(s * 18.6, 74) + " L" + at(s * 11, 74) + " L" + at(s * 11.4, 30) +
                   " Z");
  };
  // The coat's own shade on the paper behind it, wide and soft, away from the lamp.
  cv.at(7, 5, 0, 1, [&] { softShape(cv, body, kPlum.alpha(.4), 8); });
  castShadow(cv, 6, 7, 7, .5, [&] {
    fabric(cv, body, camel, 1.6);
    for (double s : {-1.0, 1.0}) fabric(cv, sleeve(s), darken(camel, s < 0 ? .04 : .12), 1.4);
  });
  cv.clip(body, [&] {
    // Folds from the shoulders flaring to the hem: a shaded trough with its lit ridge beside it.
    for (const auto& [x0, x1] : {std::pair{-7.0, -13.0}, {-2.0, -4.0}, {3.0, 6.0}, {8.0, 13.0}}) {
      const std::string d = "M" + std::to_string(x + x0 * .6) + " " + std::to_string(top + 44) + " C" +
                            std::to_string(x + x0) + " " + std::to_string(top + 70) + " " + std::to_string(x + x1) +
                            " " + std::to_string(top + 86) + " " + std::to_string(x + x1) + " " + std::to_string(top + 100);
      cv.stroke(svgPath(d), darken(camel, .34).alpha(.65), 2.6);
      cv.at(1.3, 0, 0, 1, [&] { cv.stroke(svgPath(d), lighten(camel, .22).alpha(.45), .9); });
    }
    // The cloth dragged up to the loop: folds fan from the hook over each shoulder.
    for (const auto& [dx, len] : {std::pair{-13.0, 30.0}, {-6.0, 36.0}, {6.0, 34.0}, {12.0, 28.0}}) {
      const std::string d = "M" + at(dx * .15, 11) + " Q" + at(dx * .7, 16) + " " + at(dx, len);
      cv.stroke(svgPath(d), darken(camel, .32).alpha(.65), 1.8);
      cv.at(-1, .4, 0, 1, [&] { cv.stroke(svgPath(d), lighten(camel, .24).alpha(.45), .8); });
    }
    // The shoulders round away from the light: lit on the left, in shade on the right.
    softShape(cv, ellipse(x - 11, top + 19, 6, 4), lighten(camel, .3).alpha(.45), 3);
    softShape(cv, ellipse(x + 13, top + 21, 6, 5), kPlum.alpha(.3), 3);
    cv.fill(roundRect({x - 22, top + 10, 44, 92}), Paint::linear({x - 20, 0}, {x + 20, 0},
                                                                   {{0, kCream.alpha(.12)}, {.45, kCream.alpha(0)},
                                                                    {1, kPlum.alpha(.3)}}));
    cv.fill(roundRect({x - 22, top + 90, 44, 12}), Paint::vertical({x, top + 90, 1, 10}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
  });
  // The sleeves: a crease at the elbow, the shade of the body between them, the cuffs turned back.
  for (double s : {-1.0, 1.0}) {
    cv.clip(sleeve(s), [&] {
      cv.stroke(svgPath("M" + std::to_string(x + s * 11) + " " + std::to_string(top + 48) + " q" + std::to_string(s * 4) +
                        " -2 " + std::to_string(s * 8) + " 1"),
                darken(camel, .35).alpha(.6), .9);
      cv.fill(roundRect({x + s * 15 - 4, top + 20, 8, 56}), Paint::linear({x + s * 11, 0}, {x + s * 19, 0},
                                                                           {{0, kPlum.alpha(.3)}, {1, kPlum.alpha(0)}}));
    });
    shade(cv, polygon({{x + s * 11, top + 69}, {x + s * 18.8, top + 68}, {x + s * 18.5, top + 75}, {x + s * 11, top + 75}}),
          darken(camel, .18), {.bevel = .5});
    softShape(cv, ellipse(x + s * 15, top + 77, 4, 1.4), kPlum.alpha(.4), 1.2);
  }
  // The collar turned up round the neck, and the lapels folding down into a V to the first button.
  // The collar folded down round the neck where the loop pulls it up to the hook, its underside in shade.
  const Shape collar = svgPath("M" + at(-9, 11.5) + " Q" + at(0, 7.5) + " " + at(9, 11.5) + " L" + at(11, 18) + " Q" +
                               at(0, 13.5) + " " + at(-11, 18) + " Z");
  castShadow(cv, .5, 1.5, 1.5, .45, [&] { shade(cv, collar, lighten(camel, .06), {.bevel = .7}); });
  cv.stroke(svgPath("M" + at(-10, 17) + " Q" + at(0, 12.8) + " " + at(10, 17)), darken(camel, .35).alpha(.6), .8);
  cv.fill(polygon({{x - 4, top + 14}, {x + 4, top + 14}, {x, top + 34}}), darken(camel, .4));
  for (double s : {-1.0, 1.0})
    shade(cv, polygon({{x + s * 8, top + 14}, {x + s * 4, top + 14}, {x, top + 36}, {x + s * 5, top + 30},
                       {x + s * 11, top + 20}}),
          s < 0 ? lighten(camel, .1) : darken(camel, .04), {.bevel = .6});
  castShadow(cv, 0, 1.2, 1.5, .45, [&] {
    fabric(cv, roundRect({x - 10.5, top + 56, 21, 5}, 2), darken(camel, .12), 1);
  });
  brass(cv, roundRect({x - 3, top + 56.5, 6, 4}, 1), .4);
  // Below the last button the fronts part a little under their own weight, the dark lining showing between them,
  // the overlapping front's edge lit.
  cv.fill(svgPath("M" + at(0, 70) + " Q" + at(-1.5, 86) + " " + at(-3.5, 97.5) + " L" + at(3, 98.5) + " Q" + at(1.2, 86) +
                  " " + at(0, 70) + " Z"),
          Color::hex(0x4a2a22));
  cv.stroke(svgPath("M" + at(0, 70) + " Q" + at(-1.5, 86) + " " + at(-3.5, 97.5)), lighten(camel, .25).alpha(.6), .7);
  for (int k = 0; k < 2; ++k) shade(cv, ellipse(x, top + 42 + k * 24, 1.4), Color::hex(0x3a2618), {.bevel = .3});
  // The hook the coat hangs on, over its loop.
  tube(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(top + 6) + " q4 2 3 7"), kBrass, 1.3);
  // The hat hung on the left peg, tipped forward, its brim's shade on the paper.
  castShadow(cv, 3, 4, 4, .45, [&] {
    cv.at(x - 12, top + 1, -16, 1, [&] {
      shade(cv, ellipse(0, 4, 12, 3), Color::hex(0x4a4250), {.bevel = .8});
      shade(cv, roundRect({-6, -5, 12, 9}, 3.5), Color::hex(0x4a4250), {.bevel = .8});
      cv.fill(roundRect({-6, 1, 12, 1.8}), Color::hex(0x7a3a2c));
    });
  });
}

// A teak bench by the door, seen a little from above: its seat's top plane running back to the wall, its front
// edge lit, two legs at each end (the far ones set in and shorter) joined by a stretcher, a plump teal cushion with
// its piping on one end; its shadow on the boards.
void bench(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  const double seat = r.y + 6, depth = 7, front = seat + depth;
  softShape(cv, polygon({{r.x + 2, r.bottom() - 4}, {r.right() - 2, r.bottom() - 4}, {r.right() + 8, r.bottom() + 3},
                         {r.x + 10, r.bottom() + 3}}),
            kPlum.alpha(.35), 4);
  for (double x : {r.x + 10, r.right() - 10}) {
    const double in = x < r.centerX() ? 4 : -4;
    cv.fill(roundRect({x + in - 1.8, front, 3.6, r.bottom() - front - 6}), darken(kTeak, .45));
    contactShadow(cv, x + in, r.bottom() - 6, 3, 1);
  }
  castShadow(cv, 2, 3, 4, .45, [&] {
    wood(cv, roundRect({r.x + 10, r.bottom() - 14, r.w - 20, 3}, 1), {r.x, r.bottom() - 14, r.w, 3}, darken(kTeak, .2),
         Grain::Across, .4);
    for (double x : {r.x + 8, r.right() - 8}) {
      wood(cv, roundRect({x - 2.5, front + 3, 5, r.bottom() - front - 3}, 1), {x - 3, front, 6, r.h}, darken(kTeak, .12),
           Grain::Along, .6);
      contactShadow(cv, x, r.bottom(), 4, 1.2);
    }
    wood(cv, polygon({{r.x + 3, seat}, {r.right() - 3, seat}, {r.right(), front}, {r.x, front}}), {r.x, seat, r.w, depth},
         lighten(kTeak, .22), Grain::Across, .4);
    wood(cv, roundRect({r.x, front, r.w, 4.5}, 1.5), {r.x, front, r.w, 4.5}, kTeak, Grain::Across, .8);
  });
  cv.stroke(segment(r.x + 1, front + .5, r.right() - 1, front + .5), lighten(kTeak, .4).alpha(.8), .7);
  // The cushion: a plump pad whose top swells above the seat, its piped edge lit, its front in shade.
  const Color teal = Color::hex(0x3c6e8e);
  const Shape pad = svgPath("M" + std::to_string(r.x + 5) + " " + std::to_string(front) + " Q" + std::to_string(r.x + 3) +
                            " " + std::to_string(seat - 5) + " " + std::to_string(r.x + 12) + " " +
                            std::to_string(seat - 5) + " L" + std::to_string(r.x + r.w * .5) + " " +
                            std::to_string(seat - 5) + " Q" + std::to_string(r.x + r.w * .5 + 8) + " " +
                            std::to_string(seat - 5) + " " + std::to_string(r.x + r.w * .5 + 6) + " " +
                            std::to_string(front) + " Z");
  castShadow(cv, 1, 2, 2, .4, [&] { fabric(cv, pad, teal, 1.4); });
  cv.clip(pad, [&] {
    cv.fill(roundRect({r.x, seat - 6, r.w, front - seat + 7}),
            Paint::vertical({r.x, seat - 6, 1, front - seat + 7}, {{0, lighten(teal, .25).alpha(.5)}, {.5, kCream.alpha(0)},
                                                                   {1, kPlum.alpha(.35)}}));
  });
  cv.stroke(segment(r.x + 7, seat - 1, r.x + r.w * .5 + 3, seat - 1), lighten(teal, .35).alpha(.7), .7);
  cv.fill(ellipse(r.x + r.w * .28, seat - 2.5, 1.3, .9), darken(teal, .4));
}

// A wall lamp: a cone shade hung from a brass rose on the wall, capped in brass, the bulb glowing under its rim.
void wallLamp(Canvas& cv, double x, double y) {
  const DrawnHere drawn(cv, "", {x - 14, y - 18, 28, 44});
  // The mount: a round brass plate on the wall above, and a swan-neck arm reaching out and down to the shade.
  castShadow(cv, 1.5, 2.5, 3, .5, [&] {
    brass(cv, ellipse(x, y - 12, 4.5, 5.5), .8);
    tube(cv, svgPath("M" + std::to_string(x) + " " + std::to_string(y - 10) + " C" + std::to_string(x + 9) + " " +
                     std::to_string(y - 10) + " " + std::to_string(x + 8) + " " + std::to_string(y + 2) + " " +
                     std::to_string(x) + " " + std::to_string(y + 4)),
         kBrass, 1.8);
  });
  const Shape cone = polygon({{x - 6, y + 4}, {x + 6, y + 4}, {x + 13, y + 22}, {x - 13, y + 22}});
  castShadow(cv, 2, 4, 5, .4, [&] { shade(cv, cone, Color::hex(0xf4e2b8), {.bevel = .8}); });
  cv.fill(roundRect({x - 6.5, y + 3.4, 13, 1.6}, .8), darken(kBrass, .35));
  cv.fill(ellipse(x, y + 22, 13, 2.6), Color::hex(0xfff4d0));
  cv.fill(ellipse(x, y + 22.5, 4, 2), Color::hex(0xffffff, .9));
  glow(cv, cone);
}

// The cabinet's carcass, one teak piece inside the back wall: its sides and top run from the button door down past
// an open shelf to the cupboard below the arrow.
void cabinetCarcass(Canvas& cv) {
  const Rect r{380, 74, 56, 182};
  // Above the shelf the button door covers it; what shows is its sides from the shelf down.
  const DrawnHere drawn(cv, "", {r.x, 138, r.w, r.bottom() - 138});
  floorShadow(cv, r.centerX(), 256, 60, 14, 70);
  contactShadow(cv, r.centerX(), 258, 34, 4);
  for (double x : {r.x + 6, r.right() - 6}) cv.fill(roundRect({x - 2, 254, 4, 6}), darken(kTeak, .3));
  castShadow(cv, 3, 4, 6, .5, [&] { wood(cv, roundRect({r.x, r.y + 2, r.w, 180}, 2.5), r, darken(kTeak, .12), Grain::Along, 1.4); });
  // Its top, lit from the lamp side, the edge of the side panel in shade.
  wood(cv, roundRect({r.x - 2, r.y, r.w + 4, 4}, 1.5), r, lighten(kTeak, .14), Grain::Across, .6);
  cv.fill(roundRect({r.right() - 3, r.y + 4, 3, 178}), kPlum.alpha(.25));
}

// The open shelf between the door and the cupboard, a game laid in it, and the cupboard below the arrow.
void cabinetBase(Canvas& cv) {
  const Rect r{380, 184, 56, 70};
  const DrawnHere drawn(cv, "", r);
  const Rect bay{383, 140, 50, 44};
  cv.fill(roundRect(bay, 1.5), darken(kTeak, .6));
  innerShadow(cv, roundRect(bay, 1.5), 2, 4, .7);
  castShadow(cv, 1, 2, 2, .4, [&] {
    shade(cv, roundRect({388, 174, 34, 7}, 1), Color::hex(0x3c6e8e), {.bevel = .6});
    shade(cv, roundRect({391, 168, 28, 6}, 1), Color::hex(0xd8b040), {.bevel = .6});
  });
  wood(cv, roundRect({380, 181, 56, 4}, 1), {380, 181, 56, 4}, lighten(kTeak, .1), Grain::Across, .6);
  wood(cv, roundRect(r, 2), r, darken(kTeak, .08), Grain::Along, 1.4);
  shade(cv, roundRect(r.inset(6), 2), lighten(kTeak, .04), {.bevel = -.8});
  brass(cv, roundRect({r.right() - 14, r.y + 30, 4, 14}, 2), .8);
}

// The cabinet's button labels as the wall shows them: the close-up's faces at a size that reads across the room, each
// repainted on its face through the cabinet's camera.
void cabinetLabelsOnWall(Canvas& cv) {
  const Rect cam = cabinetCamera().onWall;
  const double k = cam.w / 480;
  for (const CabinetButton& b : kCabinetButtons) {
    const bool pill = b.label == 12 || b.label == 13;
    const double cx = cam.x + (pill ? (b.spot.x1 + b.spot.x2) / 2 : b.labelAt.x) * k;
    const double cy = cam.y + (pill ? 79.5 : b.labelAt.y) * k;
    const Shape face = pill ? roundRect({cam.x + (b.spot.x1 + 10) * k, cam.y + 69 * k, (b.spot.x2 - b.spot.x1 - 20) * k, 21 * k},
                                        10 * k)
                            : ellipse(cx, cy, 31 * k);
    shade(cv, face, Color::hex(0xf2e6cc), {.bevel = .4, .outline = false});
    const std::string text = std::to_string(b.label);
    const double size = pill ? 4.6 : b.label == 1 ? 8.5 : 6.6;
    const Rect tb = textBounds(text, size, fonts::kStorybook);
    cv.fill(textShape(text, cx, cy - tb.h / 2 - size * .08, size, fonts::kStorybook, Align::Center), Color::hex(0x2e2230));
  }
}

// A square floor cushion in rust corduroy dropped on the rug near the viewer, seen from above: its plump top
// swelling between piped seams, its sides bulging out under them, the corners pulled into points, a tuft button
// drawing the cloth in at its middle; it sits in its own shadow on the rug.
void floorCushion(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  auto p = [](double x, double y) { return std::to_string(x) + " " + std::to_string(y) + " "; };
  const double top = r.y, mid = r.y + r.h * .62, foot = r.bottom();
  softShape(cv, ellipse(r.centerX() + 5, foot - 1, r.w * .56, 5), kPlum.alpha(.55), 4);
  contactShadow(cv, r.centerX(), foot - 1, r.w * .5, 3);
  // The side band: the cushion's depth under its front seam, bulging and in shade.
  const Shape side = svgPath("M" + p(r.x, mid) + "Q" + p(r.centerX(), mid + 4) + p(r.right(), mid - 1) + "Q" +
                             p(r.right() + 1, foot - 4) + p(r.right() - 4, foot - 2) + "Q" + p(r.centerX(), foot + 2) +
                             p(r.x + 3, foot - 2) + "Q" + p(r.x - 2, foot - 5) + p(r.x, mid) + "Z");
  // The top face, swelling up from its seams, the far corners drawn in.
  const Shape face = svgPath("M" + p(r.x, mid) + "Q" + p(r.x + 6, top + 6) + p(r.x + 10, top + 1) + "Q" +
                             p(r.centerX(), top - 3) + p(r.right() - 8, top + 1) + "Q" + p(r.right() - 4, top + 6) +
                             p(r.right(), mid - 1) + "Q" + p(r.centerX(), mid + 4) + p(r.x, mid) + "Z");
  castShadow(cv, 2, 3, 4, .4, [&] {
    fabric(cv, side, darken(t.accent, .22), 1.2);
    fabric(cv, face, t.accent, 2.4);
  });
  cv.clip(face, [&] {
    // Corduroy wales across the top, the light on its near swell and shade towards its far edge.
    for (double x = r.x + 2; x < r.right(); x += 3.2)
      cv.stroke(segment(x, top, x + 2, mid + 3), darken(t.accent, .2).alpha(.3), .6);
    cv.fill(roundRect({r.x, top - 4, r.w, mid - top + 8}),
            Paint::radial({r.centerX() - r.w * .15, top + (mid - top) * .6}, r.w * .55,
                          {{0, lighten(t.accent, .25).alpha(.45)}, {.6, kCream.alpha(0)}, {1, kPlum.alpha(.25)}}));
    // The tuft pulls the cloth in: four soft creases running out from it.
    const Point c{r.centerX(), top + (mid - top) * .55};
    for (const auto& [dx, dy] : {std::pair{-1.0, -.5}, {1.0, -.5}, {-1.0, .5}, {1.0, .5}})
      cv.stroke(segment(c.x + dx * 2, c.y + dy * 2, c.x + dx * r.w * .28, c.y + dy * (mid - top) * .6),
                darken(t.accent, .35).alpha(.45), .9);
  });
  cv.clip(side, [&] {
    cv.fill(roundRect({r.x - 2, mid - 2, r.w + 4, foot - mid + 4}),
            Paint::vertical({r.x, mid, r.w, foot - mid}, {{0, kPlum.alpha(.05)}, {1, kPlum.alpha(.4)}}));
  });
  // The piped seam round the top, lit on its near edge.
  cv.stroke(svgPath("M" + p(r.x, mid) + "Q" + p(r.centerX(), mid + 4) + p(r.right(), mid - 1)),
            lighten(t.accent, .3).alpha(.8), 1.2);
  cv.stroke(svgPath("M" + p(r.x + .5, mid + 1.2) + "Q" + p(r.centerX(), mid + 5.2) + p(r.right() - .5, mid + .2)),
            darken(t.accent, .45).alpha(.6), .7);
  const Point c{r.centerX(), top + (mid - top) * .55};
  shade(cv, ellipse(c.x, c.y, 2.6, 1.9), darken(t.accent, .3), {.bevel = .6});
  cv.fill(ellipse(c.x - .7, c.y - .6, .9, .6), lighten(t.accent, .4).alpha(.8));
}

// A round pouf of tan leather with stitched gores, the lounge's low seat for a game on the floor.
void leatherPouf(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 4);
  castShadow(cv, 3, 3, 5, .45, [&] {
    shade(cv, roundRect({r.x, r.y + r.h * .25, r.w, r.h * .75}, r.h * .3), Color::hex(0x8a5030),
          {.bevel = 1.6, .gloss = .35});
    shade(cv, ellipse(r.centerX(), r.y + r.h * .28, r.w / 2, r.h * .26), Color::hex(0xa0603a),
          {.bevel = 1.2, .gloss = .4});
  });
  for (double k = -.6; k <= .61; k += .3)
    cv.stroke(segment(r.centerX() + k * r.w * .5, r.y + r.h * .4, r.centerX() + k * r.w * .56, r.bottom() - 2),
              Color::hex(0x5a3420, .5), .7);
  cv.fill(ellipse(r.centerX(), r.y + r.h * .28, 3, 1.6), Color::hex(0x6a3e22));
}

// A stack of boxed games put down on the boards, lids of the shelves' colours, each a little askew.
void boxStack(Canvas& cv, Rect r, uint32_t seed) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .6, 3);
  const Color lids[] = {Color::hex(0x3c6e8e), Color::hex(0xd8b040), Color::hex(0x8f4a5c), Color::hex(0x4f8f52),
                        Color::hex(0xe8dcc4)};
  Rng rng(seed);
  double y = r.bottom();
  while (y > r.y + 6) {
    const double h = rng.uniform(5, 8), w = rng.uniform(r.w * .75, r.w), dx = rng.uniform(0, r.w - w);
    const Color c = lids[rng.below(5)];
    const int style = rng.below(3);
    castShadow(cv, 1, 1.5, 2, .4, [&] {
      cv.at(r.x + dx + w / 2, y - h / 2, rng.uniform(-3, 3), 1, [&] {
        gameBox(cv, {-w / 2, -h / 2, w, h}, c, style);
      });
    });
    y -= h;
  }
}

// A window seat under the street window: a long teak bench on square legs, a buttoned cushion along it and two
// scatter cushions against the sill, a folded board left on it.
void windowSeat(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .52, 4);
  floorShadow(cv, r.centerX(), r.bottom(), r.w, 16, 95);
  for (double x : {r.x + 6, r.centerX() - 2, r.right() - 10})
    wood(cv, roundRect({x, r.y + 18, 6, r.h - 18}, 1), r, darken(kTeak, .2), Grain::Along, .6);
  castShadow(cv, 2, 4, 5, .45, [&] {
    wood(cv, roundRect({r.x, r.y + 12, r.w, 8}, 2), r, kTeak, Grain::Across, 1.2);
    fabric(cv, roundRect({r.x + 2, r.y + 2, r.w - 4, 12}, 5), Color::hex(0x2f6a64), 2);
  });
  for (double x = r.x + 14; x < r.right() - 8; x += 18) cv.fill(ellipse(x, r.y + 8, 1.3), darken(Color::hex(0x2f6a64), .4));
  castShadow(cv, 2, 3, 4, .45, [&] {
    cv.at(r.x + 20, r.y - 1, -12, 1, [&] { fabric(cv, roundRect({-12, -8, 24, 16}, 6), darken(t.cloth, .12), 2); });
    cv.at(r.x + 42, r.y + 1, 8, 1, [&] { fabric(cv, roundRect({-10, -7, 20, 14}, 5), Color::hex(0xc0563a), 2); });
    shade(cv, polygon({{r.right() - 48, r.y + 2}, {r.right() - 20, r.y}, {r.right() - 14, r.y + 4},
                       {r.right() - 42, r.y + 6}}),
          Color::hex(0x8f4a5c), {.bevel = .6});
  });
}

// A club chair in worn oxblood leather, turned towards the door: a deep-buttoned back, a loose seat cushion whose
// top shows, two rolled arms with studded fronts, on turned teak feet with brass castors.
void clubChair(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  const Color hide = Color::hex(0x7a3a2c);
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 5);
  floorShadow(cv, r.centerX(), r.bottom(), r.w * .9, 18, 344);
  for (double x : {r.x + 10, r.right() - 10, r.x + 28, r.right() - 28}) {
    const bool rear = x > r.x + 20 && x < r.right() - 20;
    const double foot = r.bottom() - (rear ? 3 : 0);
    shade(cv, roundRect({x - 3.5, foot - 9, 7, 6}, 2.5), darken(kTeak, rear ? .5 : .3), {.bevel = .6});
    brass(cv, ellipse(x, foot - 2, 2.6, 2), .5);
    contactShadow(cv, x, foot, 4, 1.2);
  }
  const Shape back = roundRect({r.x + 10, r.y, r.w - 20, r.h * .6}, 12);
  castShadow(cv, 3, 4, 6, .5, [&] {
    shade(cv, back, darken(hide, .08), {.bevel = 2, .gloss = .3});
    shade(cv, roundRect({r.x + 14, r.y + r.h * .6, r.w - 28, r.h * .3}, 5), darken(hide, .1), {.bevel = 1.2, .gloss = .2});
  });
  // Deep buttons in two staggered rows, the leather pulled into diamonds between them, creased by years of sitting.
  cv.clip(back, [&] {
    std::vector<Point> buttons;
    for (int row = 0; row < 2; ++row)
      for (int k = 0; k < 4 - row; ++k) buttons.push_back({r.x + 26 + row * 8 + k * 16, r.y + 10 + row * 12});
    for (const Point& b : buttons)
      for (const Point& o : buttons)
        if (std::abs(o.x - b.x) == 8 && o.y > b.y)
          cv.stroke(segment(b.x, b.y, o.x, o.y), darken(hide, .35).alpha(.6), .8);
    // The pleats run on from the outer buttons up over the top roll and down under the seat, closing the diamonds.
    for (const Point& b : buttons)
      for (double dx : {-8.0, 8.0}) {
        const double y = b.y < r.y + 15 ? r.y - 2 : r.y + 36;
        cv.stroke(segment(b.x, b.y, b.x + dx, y), darken(hide, .35).alpha(.5), .8);
      }
    for (const Point& b : buttons) {
      cv.fill(ellipse(b.x, b.y, 1.5, 1.2), darken(hide, .55));
      cv.fill(ellipse(b.x - .5, b.y - .5, .6, .5), lighten(hide, .3).alpha(.6));
    }
    softShape(cv, ellipse(r.x + r.w * .38, r.y + 6, r.w * .2, 3), lighten(hide, .35).alpha(.35), 3);
  });
  // The seat cushion: its top plane lit from the lamp, its front welt and the shade it throws on the base.
  const Rect top{r.x + 18, r.y + r.h * .43, r.w - 36, r.h * .12};
  castShadow(cv, 0, 3, 4, .5, [&] {
    shade(cv, roundRect({r.x + 18, r.y + r.h * .5, r.w - 36, r.h * .14}, 5), hide, {.bevel = 1.2, .gloss = .35});
    shade(cv, roundRect(top, 5), lighten(hide, .14), {.bevel = .8, .gloss = .4});
  });
  cv.fill(roundRect(top, 5), Paint::vertical(top, {{0, kPlum.alpha(.35)}, {1, kCream.alpha(.08)}}));
  cv.stroke(segment(top.x + 4, r.y + r.h * .55, top.right() - 4, r.y + r.h * .55), lighten(hide, .3).alpha(.5), .8);
  // The arms: each rolls over at its top, its round front a panel edged in brass studs.
  for (int k = 0; k < 2; ++k) {
    const double x = k ? r.right() - 20 : r.x;
    castShadow(cv, k ? -2 : 2, 4, 5, .45, [&] {
      shade(cv, roundRect({x, r.y + r.h * .32, 20, r.h * .6}, 8), k ? darken(hide, .06) : hide, {.bevel = 2, .gloss = .3});
    });
    shade(cv, ellipse(x + 10, r.y + r.h * .35, 10, 5), lighten(hide, .12), {.bevel = 1, .gloss = .45});
    cv.fill(ellipse(x + 10, r.y + r.h * .36, 5, 2.5), darken(hide, .35).alpha(.5));
    for (int s = 0; s < 6; ++s) stud(cv, x + 3 + (k ? 0 : 14), r.y + r.h * (.42 + s * .08), .7, kBrass);
    cv.stroke(svgPath("M" + std::to_string(x + 6) + " " + std::to_string(r.y + r.h * .55) + " q4 6 2 16"),
              lighten(hide, .3).alpha(.3), .8);
  }
  cv.stroke(svgPath("M" + std::to_string(r.x + 24) + " " + std::to_string(r.y + 32) + " q14 4 30 -1"),
            lighten(hide, .3).alpha(.3), 1);
}

// A glazed umbrella stand by the bench, an umbrella furled in it.
void umbrellaStand(Canvas& cv, double x, double foot) {
  const DrawnHere drawn(cv, "", {x - 10, foot - 62, 20, 62});
  contactShadow(cv, x, foot, 10, 2.6);
  tube(cv, svgPath("M" + std::to_string(x - 2) + " " + std::to_string(foot - 28) + " L" + std::to_string(x - 6) +
                       " " + std::to_string(foot - 58) + " q-4 -4 -7 0"),
       Color::hex(0x2f3a4a), 2.4);
  shade(cv, polygon({{x - 4, foot - 52}, {x + 1, foot - 52}, {x + 2, foot - 26}, {x - 3, foot - 26}}),
        Color::hex(0x2f3a4a), {.bevel = .6});
  castShadow(cv, 2, 2, 3, .45, [&] {
    shade(cv, roundRect({x - 8, foot - 30, 16, 30}, 3), Color::hex(0x2f6a64), {.bevel = 1.2, .gloss = .5});
  });
  cv.stroke(segment(x - 8, foot - 24, x + 8, foot - 24), lighten(Color::hex(0x2f6a64), .3), .8);
}

// A short teak shelf on two brackets, a glazed bottle vase with dried grass, a low mustard bowl and two books lying
// on their sides.
void potteryShelf(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "", r);
  const double y = r.bottom() - 4;
  for (double x : {r.x + 8, r.right() - 8})
    castShadow(cv, 1, 2, 2, .4, [&] { wood(cv, polygon({{x - 1.5, y}, {x + 1.5, y}, {x + 1.5, y + 10}}), {x - 2, y, 4, 10}, darken(kTeak, .1), Grain::Along, .4); });
  castShadow(cv, 1, 3, 3, .45, [&] {
    wood(cv, roundRect({r.x, y, r.w, 4}, 1), {r.x, y, r.w, 4}, kTeak, Grain::Across, .6);
  });
  cv.stroke(segment(r.x + 1, y + .5, r.right() - 1, y + .5), lighten(kTeak, .3).alpha(.6), .6);
  const Color glaze = Color::hex(0x2f6a64);
  for (const auto& [dx, h] : {std::pair{-3.0, 26.0}, {0.0, 30.0}, {3.5, 24.0}})
    cv.stroke(segment(r.x + 12, y - 20, r.x + 12 + dx * 2, y - 20 - h * .5), Color::hex(0xc8a868), .7);
  castShadow(cv, 1.5, 1.5, 2, .45, [&] {
    shade(cv, svgPath("M" + std::to_string(r.x + 10.5) + " " + std::to_string(y - 22) + " L" + std::to_string(r.x + 13.5) +
                      " " + std::to_string(y - 22) + " C" + std::to_string(r.x + 14) + " " + std::to_string(y - 14) + " " +
                      std::to_string(r.x + 20) + " " + std::to_string(y - 12) + " " + std::to_string(r.x + 19) + " " +
                      std::to_string(y - 4) + " Q" + std::to_string(r.x + 18) + " " + std::to_string(y) + " " +
                      std::to_string(r.x + 12) + " " + std::to_string(y) + " Q" + std::to_string(r.x + 6) + " " +
                      std::to_string(y) + " " + std::to_string(r.x + 5) + " " + std::to_string(y - 4) + " C" +
                      std::to_string(r.x + 4) + " " + std::to_string(y - 12) + " " + std::to_string(r.x + 10) + " " +
                      std::to_string(y - 14) + " " + std::to_string(r.x + 10.5) + " " + std::to_string(y - 22) + "Z"),
          glaze, {.bevel = 1, .gloss = .6});
    shade(cv, svgPath("M" + std::to_string(r.x + 24) + " " + std::to_string(y - 7) + " L" + std::to_string(r.x + 40) +
                      " " + std::to_string(y - 7) + " Q" + std::to_string(r.x + 38) + " " + std::to_string(y) + " " +
                      std::to_string(r.x + 32) + " " + std::to_string(y) + " Q" + std::to_string(r.x + 26) + " " +
                      std::to_string(y) + " " + std::to_string(r.x + 24) + " " + std::to_string(y - 7) + "Z"),
          t.cloth, {.bevel = .8, .gloss = .5});
    shade(cv, roundRect({r.right() - 22, y - 4, 18, 4}, .8), Color::hex(0x8f4a5c), {.bevel = .5});
    shade(cv, roundRect({r.right() - 20, y - 7.4, 15, 3.4}, .8), Color::hex(0xe8dcc4), {.bevel = .5});
  });
  cv.fill(ellipse(r.x + 32, y - 7, 8, 1.4), darken(t.cloth, .4));
}

// A rug laid on the boards: its pile throws a soft shade on the floor beyond its far edge and along its sides, and a
// bound edge in a darker tone of its trim runs round it, lit along the near side where the pile turns to us.
void laidRug(Canvas& cv, RugPattern pattern, const Theme& theme, double x1, double x2, double d1, double d2, Color field,
             Color trim, bool round) {
  const FloorPlane& floor = kShellFloor;
  const double margin = 10, deep = .05;
  floor.paint(cv, x1 - margin, x2 + margin, d1 - deep, d2, [&] {
    const Rect flat{margin - 4, 0, x2 - x1 + 8, (d2 - d1 + deep) * 190 - 2};
    softShape(cv, round ? ellipseIn(flat) : roundRect(flat, 6), kPlum.alpha(.55), 5);
  });
  rug(cv, pattern, theme, x1, x2, d1, d2, field, trim, round);
  const bool fringed = !round;  // the lounge's oblong rugs are all fringed at their ends
  floor.paint(cv, x1, x2, d1, d2, [&] {
    Rect cloth{0, 0, x2 - x1, (d2 - d1) * 190};
    if (fringed) cloth = {7, 0, cloth.w - 14, cloth.h};
    const Rect edge = cloth.inset(1.4);
    const Shape bound = round ? ellipseIn(edge) : roundRect(edge, 1.5);
    cv.stroke(bound, darken(trim, .4).alpha(.9), 3.4);
    cv.stroke(round ? ellipseIn(edge.inset(2.4)) : roundRect(edge.inset(2.4), 1), lighten(trim, .28).alpha(.6), 1);
    // The near side of the binding catches the lamp, the far side lies in the pile's own shade.
    cv.fill(roundRect({0, cloth.h * .75, cloth.right() + 8, cloth.h * .25}),
            Paint::vertical({0, cloth.h * .75, 1, cloth.h * .25}, {{0, kCream.alpha(0)}, {1, kCream.alpha(.06)}}));
  });
  // The pile's thickness: a dark lip along the near edge where the rug stands off the boards.
  const Point a = floor.at(x1 + (fringed ? 7 : 0), d2), b = floor.at(x2 - (fringed ? 7 : 0), d2);
  if (!round) softShape(cv, polygon({{a.x, a.y}, {b.x, b.y}, {b.x, b.y + 2}, {a.x, a.y + 2}}), kPlum.alpha(.45), 1.5);
}

void wall0(Canvas& cv) {
  // The rug before the sofa: soft-edged bands in teals near its field, quiet under the sofa and the cards.
  Theme teals = t;
  teals.accent = Color::hex(0x3f7c70);
  laidRug(cv, RugPattern::Ikat, teals, 130, 390, .35, .95, Color::hex(0x2f6a64), Color::hex(0x5a8470), false);
  sunPrint(cv, {224, 76, 92, 64});
  onWall(cv, sofaCamera(), [&] {
    sofa(cv);
    // From across the room, the close-up's fan of five spades shows in the cushions' crease, lit by the lamp, so a
    // player looks there; near to, the close-up's own cards lie in it and the crease is bare.
    for (const auto& [x, a] : {std::pair{242.0, -24.0}, {249.0, -12.0}, {256.0, 0.0}, {263.0, 12.0}, {270.0, 24.0}})
      cv.at(x, 206, a, 1, [&] {
        castShadow(cv, 1, 2, 2, .5, [&] { shade(cv, roundRect({-7, -10, 14, 20}, 2), Color::hex(0xf6f0e2), {.bevel = .6}); });
        cv.fill(ellipse(-2.5, -5, 2.2), Color::hex(0x24222c));
      });
    // Their lower ends go down into the crease, in its shade.
    softShape(cv, ellipse(256, 216, 22, 6), kPlum.alpha(.5), 4);
  });
  wallLamp(cv, 70, 104);
  snakePlant(cv, {146, 176, 34, 74}, t.accent);
  onWall(cv, drawerCamera(), [&] { chest(cv, false); });
  cabinetCarcass(cv);
  onWall(cv, cabinetCamera(), [&] { cabinet(cv, false); });
  cabinetLabelsOnWall(cv);
  cabinetBase(cv);
  floorCushion(cv, {70, 278, 62, 22});
}

void wall1(Canvas& cv) {
  // A round rug in plum, its border and the faint oval on its field woven in tones of the field itself: calm, nothing
  // to vie with the shelves of games behind it.
  Theme quiet = t;
  quiet.accent = Color::hex(0x74404e);
  laidRug(cv, RugPattern::Spandrels, quiet, 210, 460, .4, .98, Color::hex(0x84505c), Color::hex(0x96646a), true);
  gameShelves(cv, {52, 72, 118, 168}, hashName("room20 shelves"));
  floorLamp(cv, 214, 90, 244);
  hangingBasket(cv, {306, 62, 56, 84}, kLeaf, 20);
  loungeChair(cv, {360, 174, 76, 70});
  boxStack(cv, {150, 214, 34, 30}, hashName("room20 floor boxes"));
  lowTable(cv, {270, 250, 130, 34});
  leatherPouf(cv, {176, 246, 52, 34});
}

void wall2(Canvas& cv) {
  laidRug(cv, RugPattern::Tweed, t, 150, 350, .45, .95, Color::hex(0x94703e), Color::hex(0x2f6a64), true);
  streetWindow(cv, {50, 86, 90, 98});
  potteryShelf(cv, {182, 78, 58, 34});
  windowSeat(cv, {36, 196, 124, 46});
  sideboard(cv, {318, 182, 100, 58});
  boxStack(cv, {396, 222, 30, 26}, hashName("room20 sideboard boxes"));
  sunburstMirror(cv, {368, 118}, 20);
  mushroomLamp(cv, 396, 196);
  onWall(cv, wallpaperCamera(), [&] { wallpaperPanel(cv, false); });
  contactShadow(cv, 251, 284, 22, 3);
  onWall(cv, flowerpotCamera(), [&] { flowerpot(cv); });
}

void wall3(Canvas& cv) {
  // The mat at the door: its lattice in a rust a little deeper than its field, so it stays ground before the door.
  Theme rust = t;
  rust.accent = Color::hex(0xa65a3a);
  laidRug(cv, RugPattern::Trellis, rust, 190, 320, .3, .7, Color::hex(0x9a6238), Color::hex(0xc8a47e), false);
  coatStand(cv, 88, 96, 244);
  onWall(cv, doorCamera(), [&] { loungeDoor(cv); });
  clubChair(cv, {94, 226, 100, 80});
  wallLamp(cv, 344, 92);
  bench(cv, {304, 214, 76, 36});
  umbrellaStand(cv, 428, 248);
}

}  // namespace

void gameBox(Canvas& cv, Rect b, Color c, int style) {
  shade(cv, roundRect(b, 1), c, {.bevel = .6});
  cv.stroke(segment(b.x + 1, b.y + 1, b.right() - 1, b.y + 1), lighten(c, .35).alpha(.5), .6);
  if (style == 1) {
    cv.fill(roundRect({b.x + 2, b.y + b.h * .3, std::min(8.0, b.w * .3), b.h * .4}, .5), Color::hex(0xeadcc0, .75));
    return;
  }
  // The lid's rim stands a little proud of the base, its lower edge shading it.
  const double lid = b.y + std::max(2.0, b.h * .45);
  cv.fill(roundRect({b.x - .4, b.y, b.w + .8, lid - b.y}, .8), lighten(c, .08));
  cv.stroke(segment(b.x, lid, b.right(), lid), kPlum.alpha(.45), .6);
  if (style == 2 && b.h > 6) cv.fill(ellipse(b.centerX(), b.y + (lid - b.y) * .5, std::min(b.w * .12, (lid - b.y) * .8), (lid - b.y) * .3),
                                      lighten(c, .4).alpha(.7));
}

Camera sofaCamera() {
  return {0, kScreen, {171.75, 157, 200, 320 / 2.4}};
}
Camera drawerCamera() {
  return {0, kScreen, {-10, 170, 150, 100}};
}
Camera cabinetCamera() {
  return {0, kScreen, {360.82, 73.78, 480 * .19178, 320 * .19178}};
}
Camera flowerpotCamera() {
  return {2, kScreen, {181.5, 200.5, 120, 80}};
}
Camera wallpaperCamera() {
  return {2, kScreen, {178.3, 115, 480 / 3.5, 320 / 3.5}};
}
Camera doorCamera() {
  return {3, kScreen, {113.25, 23.25, 300, 200}};
}

void wallScene(Canvas& cv, int wall) {
  loungeShell(cv);
  void (*const dressing[])(Canvas&) = {wall0, wall1, wall2, wall3};
  dressing[wall & 3](cv);
}

void wallLight(Canvas& cv, int wall) {
  ambient(cv, t.ambient);
  const std::vector<LightPool> pools[] = {
      {{70, 130, 110, 100, .5}, {70, 264, 70, 18, .6}, {270, 230, 150, 50, .18}, {278, 232, 44, 30, .4},
       {430, 110, 70, 60, .22}},
      {{214, 110, 130, 110, .5}, {214, 246, 60, 18, .35}, {300, 250, 120, 40, .35}, {110, 160, 80, 70, .25}},
      {{95, 130, 130, 110, .5, kCream}, {180, 140, 70, 70, .2, kCream}, {250, 210, 100, 80, .3}, {396, 160, 70, 60, .35}},
      {{344, 110, 110, 100, .5}, {255, 150, 90, 110, .28}, {255, 256, 80, 24, .12}, {342, 260, 64, 18, .45}},
  };
  lightPools(cv, pools[wall], kLamplight);
  // The evening sun through the street window lies across the boards towards the room.
  if (wall == 2) {
    // Two panes of sun on the boards, the glazing bar's shadow between them; the light on the seat and the wainscot.
    lightPatch(cv, polygon({{58, 246}, {100, 246}, {160, 300}, {104, 300}}), Color::hex(0xffe0a8), .9, 8);
    lightPatch(cv, polygon({{106, 246}, {148, 246}, {214, 300}, {168, 300}}), Color::hex(0xffe0a8), .9, 8);
    lightPatch(cv, roundRect({40, 194, 116, 18}, 6), Color::hex(0xffe8b8), .45, 6);
    lightPatch(cv, polygon({{44, 186}, {146, 186}, {164, 232}, {40, 232}}), Color::hex(0xffe8b8), .3, 10);
  }
  // Each wall lamp throws a fan of light down the paper from its rim and a fainter one up it from its cap.
  for (const auto& [w, x, y] : {std::tuple{0, 70.0, 104.0}, {3, 344.0, 92.0}}) {
    if (w != wall) continue;
    lightPatch(cv, polygon({{x - 12, y + 22}, {x + 12, y + 22}, {x + 46, 176}, {x - 46, 176}}), Color::hex(0xffe2a8), .55, 12);
    lightPatch(cv, polygon({{x - 5, y - 14}, {x + 5, y - 14}, {x + 22, 56}, {x - 22, 56}}), Color::hex(0xffe8b8), .35, 8);
  }
  const KeyLight keys[] = {{KeySource::Lamp, {70, 122}, .9},
                           {KeySource::Lamp, {214, 104}, .9},
                           {KeySource::Window, {95, 130}, .9},
                           {KeySource::Lamp, {344, 106}, .9}};
  keyLight(cv, keys[wall]);
}

const RoomWalls kRoom{.files = kWalls, .scene = wallScene, .light = wallLight, .vignette = .35, .subject = {180, 140, .3}};

namespace {
constexpr const char* kCloseupNames[kCloseupEnd] = {"spare",     "cabinet",   "door", "drawer",
                                                    "wallpaper", "flowerpot", "sofa"};
constexpr const char* kItemNames[kItemEnd - 1] = {"green figure", "yellow figure", "red figure",
                                                  "handle",       "key",           "cards"};
}  // namespace

std::vector<Picture> wallPictures() {
  return roomWallPictures(kRoom, tableHotspots(kOpens, kLying, {kCloseupNames, kItemNames}));
}

}  // namespace room20
}  // namespace art
