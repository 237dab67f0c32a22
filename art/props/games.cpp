/*
 * Paints a fan of playing cards and a peg figure with the hollow it fits. The cards are drawn
 * upright round a pivot at the origin, and the fan only turns and places them. Figure and hollow
 * share one description of the body, pegParts, which hands each part to callbacks that decide how
 * it is painted. A change to the outline there therefore reaches both, and the figure goes on
 * matching its hollow.
 */
#include "props/games.h"

#include <algorithm>
#include <functional>

#include "kit/color.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/shape.h"
#include "kit/text.h"

namespace art {

using namespace palette;

namespace {

constexpr Color kCardFace = Color::hex(0xf6eedc);
constexpr Color kInk = Color::hex(0x2a2230);

// Builds the outline clockwise from the tip at cy - s, through the right lobe, the notch at cy +
// .2s and the left lobe. The stem starts at cy + .15s, above the notch, so the two join without a
// gap, and ends at cy + s. The whole is 2s high: 26 for s = 13.
Shape spade(double cx, double cy, double s) {
  const std::string p = "M" + std::to_string(cx) + " " + std::to_string(cy - s) + " C" + std::to_string(cx + s * .2) +
                        " " + std::to_string(cy - s * .55) + " " + std::to_string(cx + s) + " " +
                        std::to_string(cy - s * .2) + " " + std::to_string(cx + s * .75) + " " +
                        std::to_string(cy + s * .35) + " C" + std::to_string(cx + s * .5) + " " +
                        std::to_string(cy + s * .75) + " " + std::to_string(cx + s * .1) + " " +
                        std::to_string(cy + s * .45) + " " + std::to_string(cx) + " " + std::to_string(cy + s * .2) +
                        " C" + std::to_string(cx - s * .1) + " " + std::to_string(cy + s * .45) + " " +
                        std::to_string(cx - s * .5) + " " + std::to_string(cy + s * .75) + " " +
                        std::to_string(cx - s * .75) + " " + std::to_string(cy + s * .35) + " C" +
                        std::to_string(cx - s) + " " + std::to_string(cy - s * .2) + " " +
                        std::to_string(cx - s * .2) + " " + std::to_string(cy - s * .55) + " " + std::to_string(cx) +
                        " " + std::to_string(cy - s) + "Z";
  return svgPath(p) + polygon({{cx, cy + s * .15}, {cx + s * .35, cy + s}, {cx - s * .35, cy + s}});
}

// One card upright, its foot's middle 26 above the pivot at (0, 0): 58 wide and 84 tall.
void oneCard(Canvas& cv, const std::string& rank) {
  // The origin is the fan's pivot and not the card's middle, so turning the canvas swings the card
  // along an arc.
  const Rect face{-29, -110, 58, 84};
  shade(cv, roundRect(face, 6), kCardFace, {.bevel = .8, .gloss = .2});
  cv.stroke(roundRect(face.inset(3), 4), Color::hex(0xb89a6a).alpha(.5), .8);
  // The rank sits in the upper left because each later card covers the right side of the one
  // before.
  cv.fill(textShape(rank, face.x + 4, face.y + 5, 19, fonts::kStorybook), kInk);
  cv.fill(spade(face.x + 13, face.y + 37, 6), kInk);
  cv.fill(spade(face.centerX() + 6, face.centerY() + 10, 13), kInk.alpha(.85));
}

// The figure's parts in its 90 x 150 box, each filled alone: `grow` widens every part by that much.
void pegParts(PegPose pose, double grow, const std::function<void(const Shape&)>& part,
              const std::function<void(const Shape&, double)>& limb) {
  // part receives closed outlines to fill; limb receives a bare centre line and the width to draw
  // it with. The head's radius goes from 17 to 23 when grow is 6.
  part(ellipse(45, 22, 17 + grow));
  part(svgPath("M45 " + std::to_string(38 - grow) + " C" + std::to_string(30 - grow) + " 40 " +
               std::to_string(28 - grow) + " 70 " + std::to_string(22 - grow) + " 120 C" + std::to_string(18 - grow) +
               " 140 " + std::to_string(16 - grow) + " " + std::to_string(148 + grow) + " 45 " +
               std::to_string(148 + grow) + " C" + std::to_string(74 + grow) + " " + std::to_string(148 + grow) + " " +
               std::to_string(72 + grow) + " 140 " + std::to_string(68 + grow) + " 120 C" +
               std::to_string(62 + grow) + " 70 " + std::to_string(60 + grow) + " 40 45 " +
               std::to_string(38 - grow) + "Z"));
  // grow counts twice, once for each side of the arm: 11 becomes 23 when grow is 6.
  const double w = 11 + 2 * grow;
  // A pose added to the enum needs a case here, or its figure has no arms.
  switch (pose) {
    case PegPose::Down:
      limb(segment(30, 50, 22, 96), w);
      limb(segment(60, 50, 68, 96), w);
      break;
    case PegPose::Up:
      limb(segment(33, 50, 12, 8), w);
      limb(segment(57, 50, 78, 8), w);
      break;
    case PegPose::Out:
      limb(segment(34, 52, 5, 52), w);
      limb(segment(56, 52, 85, 52), w);
      break;
  }
}

}  // namespace

void cardFan(Canvas& cv, Rect r, std::span<const std::string> ranks) {
  const DrawnHere drawn(cv, "card fan", r);
  // Ranks after the seventh are ignored, and an empty list paints no cards.
  const int n = std::min<int>(static_cast<int>(ranks.size()), 7);
  cv.fit(r, 180, 180, [&] {
    castShadow(cv, 2, 3, 4, .4, [&] {
      for (int i = 0; i < n; ++i) {
        // Spreads the cards evenly from -34 to 34 degrees: three stand at -34, 0 and 34. A lone
        // card stands upright, which also avoids dividing by zero. At 34 degrees the outermost
        // corner reaches about 86 to the side of the pivot at 90, just inside the box of 180.
        const double turn = n > 1 ? -34 + 68.0 * i / (n - 1) : 0;
        cv.at(90, 176, turn, 1, [&] { oneCard(cv, ranks[static_cast<size_t>(i)]); });
      }
    });
  });
}

void pegFigure(Canvas& cv, Rect r, Color c, PegPose pose) {
  const DrawnHere drawn(cv, "peg figure", r);
  cv.fit(r, 90, 150, [&] {
    castShadow(cv, 2, 3, 3, .45, [&] {
      pegParts(
          pose, 0, [&](const Shape& s) { shade(cv, s, c, {.bevel = 2, .gloss = .5}); },
          [&](const Shape& s, double w) { tube(cv, s, c, w); });
    });
    // The turned rings of the lathe round its waist and foot.
    cv.stroke(svgPath("M27 104 C38 108 52 108 63 104"), darken(c, .3).alpha(.7), 1.6);
    cv.stroke(svgPath("M21 134 C36 139 54 139 69 134"), darken(c, .3).alpha(.7), 1.6);
    cv.fill(ellipse(39, 15, 5, 3.5), kHighlight.alpha(.55));
  });
}

void pegHollow(Canvas& cv, Rect r, Color rim, PegPose pose) {
  const DrawnHere drawn(cv, "peg hollow", r);
  cv.fit(r, 90, 150, [&] {
    // A broad rim in the figure's paint round a hollow stained with it, so the colour reads from across the room.
    pegParts(
        pose, 6, [&](const Shape& s) { shade(cv, s, rim, {.bevel = 1.2, .gloss = .3}); },
        [&](const Shape& s, double w) { tube(cv, s, rim, w); });
    // The parts overlap, so the stain should be opaque; a translucent one would show darker where
    // they cross.
    const Color hollow = mix(Color::hex(0x2e2026), rim, .35);
    // The whole rim has to be down before any of the hollow. The widened body begins at 32 and
    // would otherwise cover the foot of the head's hollow, which reaches 39.
    pegParts(
        pose, 0, [&](const Shape& s) { cv.fill(s, hollow); },
        [&](const Shape& s, double w) { cv.stroke(s, hollow, w); });
    // The arms are skipped because their shapes are lines, with no area for an inner shadow to
    // fall in.
    pegParts(
        pose, 0, [&](const Shape& s) { innerShadow(cv, s, 2, 3, .6); }, [](const Shape&, double) {});
  });
}

}  // namespace art
