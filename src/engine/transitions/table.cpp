/*
 * Turns a transition number into one of a fixed set of effect objects. They are function-local
 * statics, so the pointer stays valid until the program ends and the caller doesn't own it.
 * Transitions of the same kind share one const object, so what a single run builds up belongs in
 * its Canvas's spare.
 */
#include <array>

#include "engine/transitions/effects.h"

namespace engine::transitions {

const Effect* effectFor(int kind) {
  using Shape = RegionWipe::Shape;
  using Order = TileFade::Order;
  static const RadialWipe radialCcw{false}, radialCw{true};
  static const RegionWipe edgesIn{Shape::kEdgesInward}, horizontal{Shape::kLeftToRight}, vertical{Shape::kBottomToTop},
      centreOut{Shape::kCentreOutward};
  static const PageTurn pageTurn;
  static const TileFade fromBottomLeft{Order::kFromBottomLeft}, fromTopRight{Order::kFromTopRight},
      fromBottom{Order::kFromBottom}, fromTop{Order::kFromTop}, shuffled{Order::kShuffled};
  static const FadeThroughBlack fade;
  // The signs name the side the new picture enters from: -1 starts it one width to the left.
  static const Slide pushLeft{-1, 0, true}, pushRight{1, 0, true}, pushTop{0, -1, true}, pushBottom{0, 1, true};
  static const Slide moveLeft{-1, 0, false}, moveRight{1, 0, false}, moveBottom{0, 1, false}, moveTop{0, -1, false};
  static const SplitRows splitRows;
  static const Flip flipV{90, false}, flipH{0, false}, flipD{45, false};
  static const Flip zoomFlipV{90, true}, zoomFlipH{0, true}, zoomFlipD{45, true};
  static const ShrinkGrow shrinkGrow;
  static const SpinZoom spinZoom;
  static const JumpZoom jumpZoom;
  // Position is the number: kind k is entry k - 1, so kind 10 gives fade and kind 31 jumpZoom.
  static const std::array<const Effect*, kKinds> kinds = {
      &radialCcw, &radialCw,   &edgesIn,    &pageTurn,  &fromBottomLeft, &fromTopRight, &fromBottom, &fromTop,
      &shuffled,  &fade,       &horizontal, &vertical,  &centreOut,      &pushLeft,     &splitRows,  &pushRight,
      &flipV,     &flipH,      &flipD,      &zoomFlipV, &zoomFlipH,      &zoomFlipD,    &shrinkGrow, &spinZoom,
      &pushTop,   &pushBottom, &moveLeft,   &moveRight, &moveBottom,     &moveTop,      &jumpZoom};
  // Tested before the subtraction, so 0 and 32 give nullptr.
  if (kind < 1 || kind > kKinds) return nullptr;
  return kinds[static_cast<size_t>(kind - 1)];
}

}  // namespace engine::transitions
