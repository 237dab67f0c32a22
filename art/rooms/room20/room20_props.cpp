// The props of the lounge in their close-ups' coordinates, and the things carried from it.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/random.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/items.h"
#include "rooms/room20/room20.h"

namespace art::room20 {

using namespace level20;
using namespace palette;

namespace {

const Theme& t = kLounge;
constexpr Color kIvory = Color::hex(0xf2e6cc);
constexpr Color kInk = Color::hex(0x2e2230);
constexpr Color kHollowDark = Color::hex(0x2e2026);

const Color kScrewHead = darken(kBrass, .08);  // the brass of the room's screws
// Fine scratches and rubbed spots in a wooden face where hands and feet have worn it, seeded by `seed`.
void wear(Canvas& cv, Rect r, uint32_t seed, int marks) {
  Rng rng(seed);
  for (int k = 0; k < marks; ++k) {
    const double x = rng.uniform(r.x, r.right()), y = rng.uniform(r.y, r.bottom()), len = rng.uniform(4, 12);
    cv.stroke(segment(x, y, x + len, y + rng.uniform(-1.5, 1.5)), (k % 3 ? kCream : kPlum).alpha(.14), .6);
  }
}

// A tapered teak leg splayed from its top.
void taperedLeg(Canvas& cv, double x, double y1, double y2, double splay, double w) {
  cv.fill(polygon({{x - w / 2, y1}, {x + w / 2, y1}, {x + splay + w * .2, y2}, {x + splay - w * .2, y2}}),
          darken(kTeak, .15));
  cv.stroke(segment(x - w * .3, y1, x + splay - w * .1, y2), lighten(kTeak, .2).alpha(.5), w * .15);
}

// The drawer's handle: a brass bar on two posts, designed 150 x 60.
void handleBar(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .45, [&] {
    for (double x : {22.0, 128.0}) brass(cv, roundRect({x - 7, 26, 14, 30}, 4), 1.2);
    brass(cv, svgPath("M10 16 C10 8 14 6 22 6 L128 6 C136 6 140 8 140 16 L140 30 L128 30 L128 22 L22 22 L22 30 L10 "
                      "30Z"),
          1.6);
  });
  cv.stroke(segment(24, 10, 126, 10), kHighlight.alpha(.7), 1.6);
}

}  // namespace

PegPose poseOf(int figure) {
  return figure == kYellowFigure ? PegPose::Down : figure == kGreenFigure ? PegPose::Up : PegPose::Out;
}

Color colourOf(int figure) {
  return figure == kYellowFigure ? Color::hex(0xf0c238)
         : figure == kGreenFigure ? Color::hex(0x4ea050)
                                  : Color::hex(0xd2403a);
}

// ---- the sofa: a two-seater whose cushions part at x 255 on a deep crease, whole in the frame ----
// The crease runs down between the back cushions and on between the seat cushions to the seat's front edge; it lies
// in the cushions' own shade, deepest at its foot, and the lamp's pool falls on it, so a player looks into it.
void sofa(Canvas& cv) {
  const DrawnHere drawn(cv, "", {40, 112, 430, 164});
  contactShadow(cv, 255, 274, 210, 8);
  for (double x : {70.0, 440.0}) taperedLeg(cv, x, 250, 276, x < 200 ? -8 : 8, 14);
  castShadow(cv, 4, 6, 8, .45, [&] {
    fabric(cv, roundRect({52, 214, 406, 40}, 10), darken(t.cloth, .12), 2);
    // The frame of the back, seen only where the back cushions part.
    fabric(cv, roundRect({64, 116, 382, 104}, 18), darken(t.cloth, .2), 2);
    fabric(cv, roundRect({40, 150, 40, 104}, 16), darken(t.cloth, .05), 3);
    fabric(cv, roundRect({430, 150, 40, 104}, 16), darken(t.cloth, .05), 3);
  });
  // The base's underside falls away from the light, and its welt seam runs along its top.
  cv.fill(roundRect({52, 236, 406, 18}, 8), Paint::vertical({52, 236, 406, 18}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
  cv.stroke(segment(62, 217, 448, 217), darken(t.cloth, .3).alpha(.6), 1.2, 3);
  for (double x : {40.0, 430.0}) {
    cv.fill(roundRect({x, 214, 40, 40}, 14), Paint::vertical({x, 214, 40, 40}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.4)}}));
    cv.stroke(svgPath("M" + std::to_string(x + 8) + " 160 C" + std::to_string(x + 4) + " 190 " + std::to_string(x + 6) +
                      " 220 " + std::to_string(x + 10) + " 248"),
              darken(t.cloth, .3).alpha(.45), 1.2);
  }
  // The crease where the cushions meet: in the deep shade of the back frame between their rounded corners, darkest
  // where back and seat cushions meet, so the eye goes to it from across the room.
  const Shape crease = svgPath("M246 118 L264 118 L262 226 L248 226Z");
  cv.fill(crease, Paint::vertical({246, 118, 18, 108}, {{0, darken(t.cloth, .4)}, {.55, darken(t.cloth, .66)},
                                                         {.7, darken(t.cloth, .74)}, {1, darken(t.cloth, .58)}}));
  // The back cushions run on across the frame and press together over the crease; the seat cushions below them.
  const Shape backs[] = {roundRect({76, 112, 181, 80}, 22), roundRect({253, 112, 181, 80}, 22)};
  const Shape seats[] = {roundRect({78, 172, 178, 56}, 16), roundRect({254, 172, 178, 56}, 16)};
  for (int k = 0; k < 2; ++k)
    castShadow(cv, k ? -3 : 3, 4, 6, .5, [&] { fabric(cv, backs[k], t.cloth, 3); });
  for (int k = 0; k < 2; ++k) {
    const double x = k ? 254 : 78;
    castShadow(cv, 0, 4, 6, .5, [&] { fabric(cv, seats[k], lighten(t.cloth, .04), 3); });
    cv.stroke(roundRect({x + 8, 179, 162, 42}, 10), darken(t.cloth, .22).alpha(.6), 1.4, 4);
  }
  // Each cushion: folds at its corners where the cloth is pulled round, a darker underside, a welt along its edge.
  for (int k = 0; k < 2; ++k) {
    const double x = k ? 253 : 76;
    cv.clip(backs[k], [&] {
      cv.fill(roundRect({x, 160, 181, 32}), Paint::vertical({x, 160, 181, 32}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
      for (const auto& [fx, fy, dx] : {std::tuple{x + 16, 122.0, 14.0}, {x + 166, 122.0, -14.0}, {x + 44, 176.0, 18.0}})
        cv.stroke(svgPath("M" + std::to_string(fx) + " " + std::to_string(fy) + " q" + std::to_string(dx * .5) + " 8 " +
                          std::to_string(dx) + " 22"),
                  darken(t.cloth, .28).alpha(.5), 1.4);
    });
    const double sx = k ? 254 : 78;
    cv.clip(seats[k], [&] {
      cv.fill(roundRect({sx, 208, 178, 20}), Paint::vertical({sx, 208, 178, 20}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
      cv.stroke(svgPath("M" + std::to_string(sx + 34) + " 196 q44 -6 100 2"), darken(t.cloth, .25).alpha(.4), 1.4);
    });
  }
  // Where the two halves press together: each end rounds down into the crease's shade, the cloth dimpled and creased
  // in fine folds fanning from it; the right ends catch a little of the lamp on their shoulders.
  for (int k = 0; k < 2; ++k) {
    const double e = k ? 253 : 245;  // the inner end of each half
    cv.clip(backs[k], [&] { softShape(cv, roundRect({e, 116, 12, 78}, 5), kPlum.alpha(.55), 5); });
    cv.clip(seats[k], [&] { softShape(cv, roundRect({e, 174, 12, 56}, 5), kPlum.alpha(.55), 5); });
    for (const auto& [y0, y1] : {std::pair{128.0, 150.0}, {150.0, 178.0}, {186.0, 204.0}, {204.0, 222.0}}) {
      const double s = k ? 1 : -1;
      cv.stroke(svgPath("M" + std::to_string(255 + s * 2) + " " + std::to_string(y0 + 4) + " q" + std::to_string(s * 6) +
                        " 2 " + std::to_string(s * 14) + " " + std::to_string((y1 - y0) * .5)),
                darken(t.cloth, .35).alpha(.45), 1.1);
    }
  }
  // Top-stitching a finger in from each back cushion's edge, and the nap rubbed pale on the seats' front rolls.
  for (int k = 0; k < 2; ++k) {
    const double x = k ? 253 : 76;
    cv.stroke(roundRect({x + 7, 119, 167, 66}, 16), darken(t.cloth, .3).alpha(.5), .9, 2.5);
    cv.clip(seats[k], [&] { softShape(cv, roundRect({x + 30, 214, 120, 8}, 4), lighten(t.cloth, .3).alpha(.25), 4); });
    // The piping along each seat cushion's front, lit along its top.
    cv.stroke(segment(x + 14, 226.5, x + 166, 226.5), darken(t.cloth, .35).alpha(.55), 1.6);
    cv.stroke(segment(x + 14, 225.4, x + 166, 225.4), lighten(t.cloth, .3).alpha(.45), .7);
  }
  cv.clip(backs[1], [&] { softShape(cv, roundRect({262, 124, 6, 40}, 3), kHighlight.alpha(.45), 3); });
  cv.clip(seats[1], [&] { softShape(cv, roundRect({262, 180, 6, 26}, 3), kHighlight.alpha(.45), 3); });
  // The crease line itself, between the pressed ends, and the dark pocket it opens into at the seat.
  cv.stroke(svgPath("M255 124 C254 150 256 170 255 192 C254 204 256 214 255 226"), kHollowDark.alpha(.8), 2.2);
  softShape(cv, ellipse(255, 194, 10, 5), kHollowDark.alpha(.55), 4);
  // A terracotta cushion leans in the left corner, against the arm.
  cv.at(114, 164, -12, 1, [&] {
    castShadow(cv, 3, 4, 5, .45, [&] { fabric(cv, roundRect({-38, -28, 76, 56}, 16), t.accent, 3); });
    cv.stroke(svgPath("M-26 0 C-12 -7 12 7 26 0"), darken(t.accent, .25).alpha(.6), 1.6);
  });
}

// ---- the chest of drawers: one deep drawer without its handle over an open shelf of boxed games ----
void chest(Canvas& cv, bool handle) {
  {
    // The top seen from above, running back to the wall and narrowing as it goes, brighter where the lamp at the
    // left falls on it.
    const DrawnHere top(cv, "", {102, 102, 314, 12});
    const Shape plane = polygon({{102, 102}, {416, 102}, {432, 114}, {90, 114}});
    softShape(cv, roundRect({104, 98, 316, 6}), kPlum.alpha(.3), 3);
    wood(cv, plane, {90, 102, 342, 12}, lighten(kTeak, .16), Grain::Across, .6);
    cv.fill(plane, Paint::linear({90, 0}, {432, 0}, {{0, kCream.alpha(.16)}, {.5, kCream.alpha(0)}, {1, kPlum.alpha(.18)}}));
  }
  const DrawnHere drawn(cv, "", {90, 112, 342, 164});
  contactShadow(cv, 261, 276, 180, 7);
  for (double x : {112.0, 410.0}) taperedLeg(cv, x, 258, 276, x < 261 ? -5 : 5, 14);
  castShadow(cv, 4, 6, 8, .45, [&] {
    wood(cv, roundRect({94, 122, 334, 140}, 6), {94, 122, 334, 140}, kTeak, Grain::Across, 2);
    wood(cv, roundRect({90, 112, 342, 14}, 5), {90, 112, 342, 14}, lighten(kTeak, .1), Grain::Across, 1.6);
  });
  // The drawer front, sunk in its frame, a fielded panel raised on it with its bevels in the lamp's light, and the
  // two brass bushes the handle's posts screw into, one under each post: each a turned collar with its lit rim, its
  // shadow on the panel and its threaded hole.
  const Rect front{110, 132, 302, 82};
  wood(cv, roundRect(front, 4), front, lighten(kTeak, .06), Grain::Across, 1.6);
  innerShadow(cv, roundRect(front, 4), 2, 3, .5);
  const Rect field = front.inset(12);
  shade(cv, roundRect(field.inset(-4), 3), darken(kTeak, .06), {.bevel = 2});
  wood(cv, roundRect(field, 3), field, lighten(kTeak, .1), Grain::Across, 1.2);
  wear(cv, field, hashName("room20 chest"), 26);
  cv.stroke(segment(front.x + 3, front.y + 1.5, front.right() - 3, front.y + 1.5), lighten(kTeak, .4).alpha(.5), .8);
  for (double x : {208.0, 314.0}) {
    softShape(cv, ellipse(x + 2.5, 210, 9.5, 8), kPlum.alpha(.5), 3);
    shade(cv, ellipse(x, 207, 9), Color::hex(0xc89a58), {.bevel = 1.6, .gloss = .6});
    shade(cv, ellipse(x, 207, 5.6), Color::hex(0xb08446), {.bevel = -1});
    cv.fill(ellipse(x, 207, 3), kHollowDark);
    cv.stroke(ellipse(x, 207, 2.1), Color::hex(0x6a4a26, .8), .6);
    cv.fill(ellipse(x - 3.6, 203.4, 2.2, 1.4), kHighlight.alpha(.8));
  }
  if (handle) cv.fit({186, 166, 150, 60}, 150, 60, [&] { handleBar(cv); });
  // The open shelf below, a few boxed games laid in it.
  cv.fill(roundRect({110, 222, 302, 34}, 3), darken(kTeak, .55));
  innerShadow(cv, roundRect({110, 222, 302, 34}, 3), 3, 4, .6);
  const Color lids[] = {Color::hex(0x3c6e8e), Color::hex(0xd8b040), Color::hex(0x8f4a5c)};
  const Rect boxes[] = {{124, 242, 110, 14}, {132, 230, 92, 12}, {300, 238, 96, 18}};
  for (int k = 0; k < 3; ++k) {
    castShadow(cv, 1, 2, 2, .4, [&] { gameBox(cv, boxes[k], lids[k], k == 1 ? 1 : k ? 2 : 0); });
  }
}

// The drawer pulled out towards the viewer: its dark opening, its floor and sides, its front with the handle on.
void chestDrawerOut(Canvas& cv) {
  const DrawnHere drawn(cv, "", {96, 132, 330, 168});
  cv.fill(roundRect({110, 132, 302, 82}, 4), kHollowDark);
  wood(cv, polygon({{126, 150}, {396, 150}, {426, 226}, {96, 226}}), {96, 150, 330, 76}, lighten(kTeak, .25),
       Grain::Along, .6);
  auto side = [&] {
    wood(cv, polygon({{126, 136}, {126, 150}, {96, 226}, {90, 210}}), {90, 136, 36, 90}, kTeak, Grain::Along, .8);
  };
  cv.mirror(261, side);
  wood(cv, roundRect({126, 134, 270, 18}), {126, 134, 270, 18}, darken(kTeak, .1), Grain::Across, .6);
  softShape(cv, roundRect({126, 150, 270, 26}), kPlum.alpha(.35), 10);
  castShadow(cv, 3, 6, 8, .5, [&] {
    wood(cv, roundRect({96, 222, 330, 78}, 5), {96, 222, 330, 78}, lighten(kTeak, .06), Grain::Across, 1.8);
  });
  cv.fit({186, 236, 150, 60}, 150, 60, [&] { handleBar(cv); });
}

// ---- the cabinet: a lacquered door of five buttons set as a die's pips; open, a lined niche with a shelf ----
void cabinetButtonFace(Canvas& cv, const CabinetButton& b, bool lit) {
  const room::Point c = b.labelAt;
  const std::string text = std::to_string(b.label);
  if (lit) {
    const Rect box{b.litAt.x, b.litAt.y, b.litSize.x, b.litSize.y};
    const Rect glowAt{box.x, c.y - b.labelSize * .65, box.w, std::min(box.bottom(), c.y + b.labelSize * .65) -
                                                                 (c.y - b.labelSize * .65)};
    cv.fill(roundRect(glowAt, 4), Color::hex(0xffd070).alpha(.6));
    softShape(cv, roundRect(glowAt.inset(2), 4), Color::hex(0xfff2b0).alpha(.85), 2);
  }
  const Rect tb = textBounds(text, b.labelSize, fonts::kStorybook);
  cv.fill(textShape(text, c.x, c.y - tb.h / 2 - b.labelSize * .08, b.labelSize, fonts::kStorybook, Align::Center),
          lit ? Color::hex(0x8a3a10) : kInk);
}

namespace {
// A button's face: the upper pair are pills in the lower part of their rectangles, the rest round. A pill's face
// stands at y 70..92 round its label, so that its brass rim (grown by at most 4 above) starts below the top bar's tab
// at y 66.
Shape buttonFace(const CabinetButton& b, double grow) {
  if (b.label == 12 || b.label == 13) {
    const double up = std::min(grow, 4.0);
    return roundRect({b.spot.x1 + 8 - grow, 70 - up, b.spot.x2 - b.spot.x1 - 16 + 2 * grow, 22 + up + grow},
                     11 + grow);
  }
  return ellipse(b.labelAt.x, b.labelAt.y, 34 + grow);
}
}  // namespace

void cabinet(Canvas& cv, bool open) {
  // The carcass runs up under the top bar; the buttons, which must be seen, stand clear of it.
  castShadow(cv, 4, 6, 8, .45, [&] {
    wood(cv, roundRect({100, 22, 292, 310}, 6), {100, 22, 292, 310}, darken(kTeak, .08), Grain::Along, 2);
  });
  if (!open) {
    shade(cv, roundRect({124, 32, 244, 282}, 8), Color::hex(0x2f6a64), {.bevel = 2, .gloss = .3});
    // The lacquer holds a broad sheen from the upper left and goes deeper towards the lower right.
    cv.clip(roundRect({124, 32, 244, 282}, 8), [&] {
      softShape(cv, polygon({{124, 120}, {210, 32}, {250, 32}, {124, 170}}), kCream.alpha(.1), 14);
      cv.fill(roundRect({124, 32, 244, 282}), Paint::linear({124, 32}, {368, 314}, {{.5, kPlum.alpha(0)}, {1, kPlum.alpha(.28)}}));
    });
    cv.stroke(roundRect({132, 40, 228, 266}, 6), kBrass.alpha(.7), 1.6);
    for (const auto& [sx, sy] : {std::pair{137.0, 45.0}, {355.0, 45.0}, {137.0, 301.0}, {355.0, 301.0}})
      screw(cv, sx, sy, 2.6, sx * 7 + sy, kScrewHead);
    // The door hangs on two brass hinges on its left edge, each held by three screws.
    for (double y : {54.0, 262.0}) {
      castShadow(cv, 1, 1.5, 2, .5, [&] { brass(cv, roundRect({119, y, 10, 30}, 1.5), .8); });
      for (double k : {.2, .5, .8}) screw(cv, 124, y + 30 * k, 1.6, 30 + y * k, kScrewHead);
    }
    wear(cv, {130, 230, 230, 80}, hashName("room20 cabinet"), 18);
    for (const CabinetButton& b : kCabinetButtons) {
      const DrawnHere drawn(cv, "", {b.spot.x1, std::max(b.spot.y1, 67.0f), b.spot.x2 - b.spot.x1,
                                     b.spot.y2 - std::max(b.spot.y1, 67.0f)});
      castShadow(cv, 1, 3, 3, .5, [&] { brass(cv, buttonFace(b, 5), 1.4); });
      shade(cv, buttonFace(b, 0), kIvory, {.bevel = 1.6, .gloss = .4});
      cabinetButtonFace(cv, b, false);
    }
    brass(cv, roundRect({352, 150, 8, 30}, 3), 1);
    return;
  }
  // Open: the door swung out to the right, seen edge on; a felt-lined niche, its shelf under the figure's place.
  cv.fill(roundRect({124, 32, 236, 282}, 4), Color::hex(0x3a2430));
  velvet(cv, roundRect({132, 40, 220, 266}, 3), Color::hex(0x34544e), 1);
  innerShadow(cv, roundRect({132, 40, 220, 266}, 3), 4, 8, .7);
  castShadow(cv, 0, 4, 5, .5, [&] {
    wood(cv, roundRect({132, 192, 220, 12}, 2), {132, 192, 220, 12}, lighten(kTeak, .1), Grain::Across, 1);
  });
  softShape(cv, roundRect({140, 204, 200, 12}), kPlum.alpha(.4), 6);
  castShadow(cv, 6, 4, 8, .5, [&] {
    shade(cv, polygon({{360, 30}, {396, 8}, {396, 332}, {360, 316}}), Color::hex(0x2f6a64), {.bevel = 1.2});
  });
}

// ---- the flowerpot: a glazed pot, its soil bare in front, a rubber plant's leaves rising behind ----
void flowerpot(Canvas& cv) {
  const DrawnHere drawn(cv, "", {190, 90, 180, 250});
  contactShadow(cv, 278, 334, 90, 10);
  // Leaves from the back of the soil, up and out, clear of the soil where the handle lies.
  const Color leafC = Color::hex(0x3f7a44);
  struct Leaf {
    double x, y, angle, len;
  };
  const Leaf leaves[] = {{262, 210, -150, 110}, {296, 208, -30, 110}, {272, 206, -105, 120},
                         {288, 206, -72, 104},  {252, 212, -170, 80}, {306, 212, -8, 84}};
  for (const Leaf& l : leaves) {
    cv.at(l.x, l.y, l.angle, 1, [&] {
      castShadow(cv, 2, 3, 4, .35, [&] { shade(cv, leaf(l.len, l.len * .38), leafC, {.bevel = 1.2, .gloss = .5}); });
      cv.stroke(segment(0, 0, l.len * .9, 0), lighten(leafC, .3).alpha(.6), 1.2);
      // Side veins curving out to the leaf's edge, and the edge itself turned darker away from the light.
      for (double f = .22; f < .85; f += .16)
        for (double side : {-1.0, 1.0})
          cv.stroke(svgPath("M" + std::to_string(l.len * f) + " 0 q" + std::to_string(l.len * .06) + " " +
                            std::to_string(side * l.len * .06) + " " + std::to_string(l.len * .14) + " " +
                            std::to_string(side * l.len * .11)),
                    darken(leafC, .25).alpha(.45), .8);
    });
  }
  // The saucer the pot stands in, glazed like it, its rim lit and its shade on the boards.
  // The pot's shade on the rug, thrown away from the light to the lower right.
  softShape(cv, ellipse(300, 324, 86, 16), kPlum.alpha(.38), 10);
  castShadow(cv, 4, 5, 6, .45, [&] {
    shade(cv, ellipse(278, 334, 66, 9), darken(Color::hex(0xa06a30), .1), {.bevel = 1.2, .gloss = .5});
  });
  cv.stroke(svgPath("M214 332 Q278 322 342 332"), lighten(Color::hex(0xc89448), .2).alpha(.6), 1.2);
  castShadow(cv, 4, 6, 8, .45, [&] {
    shade(cv, svgPath("M206 218 C206 218 214 320 232 332 L324 332 C342 320 350 218 350 218Z"), Color::hex(0xa06a30),
          {.bevel = 2.4, .gloss = .5});
  // The glaze runs thinner over its belly and pools darker at its foot; a crazing of old glaze.
  cv.clip(svgPath("M206 218 C206 218 214 320 232 332 L324 332 C342 320 350 218 350 218Z"), [&] {
    cv.fill(roundRect({200, 290, 160, 44}), Paint::vertical({200, 290, 160, 44}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
    for (double x = 226; x < 340; x += 17)
      cv.stroke(svgPath("M" + std::to_string(x) + " 236 q4 30 -2 70"), Color::hex(0x6a4020, .25), .8);
  });
  });
  shade(cv, ellipse(278, 218, 74, 14), Color::hex(0xc89448), {.bevel = 1.4, .gloss = .4});
  cv.fill(ellipse(278, 220, 64, 10), Color::hex(0x4a3024));
  for (double x : {240.0, 262.0, 300.0, 318.0}) cv.fill(ellipse(x, 220 + (x > 280 ? 2 : -1), 3, 1.4), Color::hex(0x6a4a34));
  // The soil's crumbs and the glaze's thick runs down from the rim, each with its lit bead.
  Rng crumbs(hashName("room20 soil"));
  for (int k = 0; k < 40; ++k) {
    const double a = crumbs.uniform(0, 6.283), d = std::sqrt(crumbs.uniform());
    cv.fill(ellipse(278 + std::cos(a) * 60 * d, 220 + std::sin(a) * 8 * d, .9, .6),
            (k % 2 ? Color::hex(0x6a4a34) : Color::hex(0x2e2026)).alpha(.8));
  }
  for (const auto& [x, len] : {std::pair{222.0, 16.0}, {254.0, 24.0}, {296.0, 12.0}, {330.0, 20.0}}) {
    const Shape run = roundRect({x - 2.4, 228, 4.8, len}, 2.4);
    shade(cv, run, Color::hex(0xb07838), {.bevel = .6, .gloss = .6, .outline = false});
    cv.fill(ellipse(x - .8, 228 + len - 3, 1, 1.4), kHighlight.alpha(.5));
  }
  cv.stroke(svgPath("M214 250 C250 262 306 262 342 250"), Color::hex(0xa8662a).alpha(.6), 3);
}

// ---- the wallpaper panel: a framed square of cream paper with three figure outlines over a small hatch ----
namespace {
Rect socketBox(const Socket& s) {
  return {s.figureAt.x + 22.5, s.figureAt.y + 7.5, 45, 75};
}
}  // namespace

void wallpaperPanel(Canvas& cv, bool open) {
  const DrawnHere drawn(cv, "", {126, 86, 223, 178});
  castShadow(cv, 3, 5, 6, .45, [&] {
    wood(cv, roundRect({126, 86, 223, 178}, 4), {126, 86, 223, 178}, darken(kTeak, .05), Grain::Across, 2);
  });
  // The frame's mitres: a fine joint running in at each corner, lit on one side.
  for (const auto& [cx, cy, dx, dy] : {std::tuple{126.0, 86.0, 12.0, 12.0}, {349.0, 86.0, -12.0, 12.0},
                                        {126.0, 264.0, 12.0, -12.0}, {349.0, 264.0, -12.0, -12.0}}) {
    cv.stroke(segment(cx + dx * .1, cy + dy * .1, cx + dx, cy + dy), kPlum.alpha(.5), .8);
    cv.stroke(segment(cx + dx * .1 + .8, cy + dy * .1, cx + dx + .8, cy + dy), lighten(kTeak, .3).alpha(.4), .5);
  }
  const Rect paperR{138, 98, 199, 154};
  paper(cv, roundRect(paperR, 2), Color::hex(0xf0e2c4));
  cv.clip(roundRect(paperR, 2), [&] {
    for (double y = paperR.y + 6; y < paperR.bottom(); y += 14)
      for (double x = paperR.x + ((static_cast<int>(y) / 14) % 2 ? 4 : 11); x < paperR.right(); x += 14)
        cv.fill(ellipse(x, y, 1.4), Color::hex(0xc8b088).alpha(.6));
    // Lit from the upper left, the paper warms towards the lower right and has browned a little at its edges.
    cv.fill(roundRect(paperR), Paint::linear({paperR.x, paperR.y}, {paperR.right(), paperR.bottom()},
                                             {{0, kCream.alpha(0)}, {.5, kPlum.alpha(0)}, {1, Color::hex(0x8a6a40, .2)}}));
    innerShadow(cv, roundRect(paperR, 2), 0, 12, .18);
  });
  innerShadow(cv, roundRect(paperR, 2), 2, 4, .45);
  for (const Socket& s : kSockets) {
    const Rect box = socketBox(s);
    if (!open) {
      pegHollow(cv, box, colourOf(s.figure), poseOf(s.figure));
    } else {
      pegHollow(cv, box, colourOf(s.figure), poseOf(s.figure));
      pegFigure(cv, box, colourOf(s.figure), poseOf(s.figure));
    }
  }
  // The hatch under the outlines: shut with two hinges, or fallen open on a dark niche.
  const Rect hatch{204, 198, 96, 44};
  if (!open) {
    wood(cv, roundRect(hatch, 2), hatch, lighten(kTeak, .08), Grain::Across, 1.2);
    innerShadow(cv, roundRect(hatch, 2), 1, 2, .4);
    for (double x : {hatch.x + 14, hatch.right() - 22}) {
      castShadow(cv, 1, 1.5, 1.5, .45, [&] { brass(cv, roundRect({x, hatch.bottom() - 4, 8, 6}, 1), .8); });
      for (double k : {.25, .75}) screw(cv, x + 8 * k, hatch.bottom() - 1, 1.1, x * 5 + k * 90, kScrewHead);
    }
  } else {
    cv.fill(roundRect(hatch, 2), kHollowDark);
    innerShadow(cv, roundRect(hatch, 2), 4, 6, .7);
    wood(cv, polygon({{hatch.x, hatch.bottom()}, {hatch.right(), hatch.bottom()}, {hatch.right() + 6, hatch.bottom() + 16},
                      {hatch.x - 6, hatch.bottom() + 16}}),
         {hatch.x - 6, hatch.bottom(), hatch.w + 12, 16}, lighten(kTeak, .12), Grain::Across, 1);
  }
}

// ---- the door: a flush teak leaf with a brass knob and a keyhole plate below it ----
void loungeDoor(Canvas& cv) {
  const DrawnHere drawn(cv, "", {132, 72, 190, 286});
  // The floor line on the wall falls at y 347 here: the leaf stands on a teak threshold there.
  cv.clip(roundRect({100, 0, 260, 347}), [&] {
    castShadow(cv, 3, 4, 6, .45, [&] {
      // The architraves, painted a warm stone, in the wall's light rather than lit: a moulding run round them.
      wood(cv, roundRect({140, 72, 174, 300}, 3), {140, 72, 174, 300}, Color::hex(0xa89278), Grain::Along, 1.6);
    });
    cv.stroke(roundRect({145, 77, 164, 300}, 2), lighten(Color::hex(0xa89278), .18).alpha(.7), 1.4);
    cv.stroke(roundRect({150, 81, 154, 300}, 2), darken(Color::hex(0xa89278), .3).alpha(.7), 1.2);
    // The leaf sits back in the frame, its edges in the reveal's shade.
    wood(cv, roundRect({156, 86, 142, 290}, 2), {156, 86, 142, 290}, lighten(kTeak, .04), Grain::Along, 2);
    innerShadow(cv, roundRect({156, 86, 142, 290}, 2), 4, 6, .55);
    // Two brass butt hinges on the hanging stile, their knuckles standing proud of the frame.
    for (double y : {110.0, 300.0}) {
      castShadow(cv, 1, 1.6, 2, .5, [&] { brass(cv, roundRect({153, y, 9, 26}, 1.5), 1); });
      for (double k : {.28, .72}) cv.fill(ellipse(157.5, y + 26 * k, 1.4), darken(kBrass, .45));
    }
    // Raised panels: a top one framing the window, a tall one, and a short one under the lock.
    for (const Rect pnl : {Rect{170, 98, 114, 64}, Rect{168, 170, 52, 160}, Rect{234, 268, 50, 62}}) {
      shade(cv, roundRect(pnl.inset(-3), 2), darken(kTeak, .1), {.bevel = -1});
      shade(cv, roundRect(pnl, 2), lighten(kTeak, .08), {.bevel = 1.2});
    }
  });
  // A small round window high in the leaf: glass with the hall's light low in it, a reflection across it.
  castShadow(cv, 1.5, 2.5, 3, .45, [&] { brass(cv, ellipse(227, 132, 24), 1.4); });
  glass(cv, ellipse(227, 132, 18), Color::hex(0x6a8a98), [&] {
    cv.fill(ellipse(227, 132, 18), Paint::vertical({209, 114, 36, 36}, {{0, Color::hex(0x4a6a7a)},
                                                                      {.6, Color::hex(0x8aa8b0)},
                                                                      {1, Color::hex(0xf0d8a0)}}));
    cv.fill(polygon({{214, 140}, {222, 116}, {230, 116}, {220, 146}}), Color::hex(0xffffff, .35));
    cv.fill(polygon({{232, 146}, {236, 134}, {239, 135}, {235, 148}}), Color::hex(0xffffff, .22));
  });
  innerShadow(cv, ellipse(227, 132, 18), 1.5, 2.5, .5);
  // The knob on its turned rose, and the keyhole plate below it with a moulded rim; a glint on the knob's shoulder.
  castShadow(cv, 2, 3, 3, .5, [&] {
    brass(cv, ellipse(272, 196, 14.5), 1);
    brass(cv, roundRect({258, 218, 24, 40}, 10), 1.4);
  });
  cv.stroke(ellipse(272, 196, 12.5), darken(kBrass, .35).alpha(.6), .8);
  castShadow(cv, 2.5, 3.5, 3, .55, [&] { brass(cv, ellipse(272, 196, 10), 1.8); });
  softShape(cv, ellipse(268.5, 192, 3.5, 2.6), kHighlight.alpha(.75), 1.5);
  cv.stroke(roundRect({260.5, 220.5, 19, 35}, 8.5), darken(kBrass, .35).alpha(.55), .8);
  cv.stroke(segment(260.8, 230, 260.8, 248), kHighlight.alpha(.5), .7);
  for (double y : {222.0, 254.0}) screw(cv, 270, y, 1.8, y * 3, kScrewHead);
  wear(cv, {240, 180, 56, 90}, hashName("room20 door"), 16);
  cv.fill(ellipse(270, 232, 4.5), kHollowDark);
  cv.fill(polygon({{267, 233}, {273, 233}, {275, 248}, {265, 248}}), kHollowDark);
  // The threshold: a step of teak across the opening, its lit top and its shaded front on the boards.
  castShadow(cv, 0, 3, 4, .45, [&] {
    wood(cv, roundRect({132, 340, 190, 8}, 2), {132, 340, 190, 8}, lighten(kTeak, .16), Grain::Across, 1);
    wood(cv, roundRect({130, 347, 194, 9}, 2), {130, 347, 194, 9}, darken(kTeak, .22), Grain::Across, 1);
  });
}

// ---- the things carried, each in its 180-unit item box ----
void figureItem(Canvas& cv, int figure) {
  pegFigure(cv, {45, 15, 90, 150}, colourOf(figure), poseOf(figure));
}

void handleItem(Canvas& cv) {
  cv.fit({15, 60, 150, 60}, 150, 60, [&] { handleBar(cv); });
}

void keyItem(Canvas& cv) {
  key(cv, {20, 20, 140, 140}, KeyStyle::Brass);
}

void pokerItem(Canvas& cv) {
  const std::string ranks[] = {"10", "J", "Q", "K", "A"};
  cardFan(cv, {0, 0, 180, 180}, ranks);
}

}  // namespace art::room20
