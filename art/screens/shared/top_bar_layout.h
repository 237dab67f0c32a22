// Where the game draws the top bar's parts, in logical units. The bar picture paints its wells under the icons and
// its tab under the clock and coins from these numbers, so each lines up with what the game draws over it.
#pragma once

namespace art::top_bar {

inline constexpr double kHeight = 66;   // the bar and the clock tab reach this far down
inline constexpr double kRailY = 40.5;  // the brass rail under the wood
inline constexpr int kSlots = 12;
inline constexpr double kSlotX0 = 47;  // icon of slot i at (35 i + 47, 5)
inline constexpr double kSlotPitch = 35;
inline constexpr double kSlotY = 5;
inline constexpr double kIconSize = 36;                          // a 360 x 360 item picture drawn at 0.2
inline constexpr double kPauseCenterX = 20, kPauseCenterY = 20;  // pause button drawn at (0, 0), tapped in 0..40
inline constexpr double kHintX = 432;  // hint button drawn at (432, 0), tapped in 440..480 x 0..40
inline constexpr double kHintCenterX = 460, kHintCenterY = 20;
inline constexpr double kCursorOffsetX = 1;         // the cursor is drawn at toolSelectX - 3 = icon x + 1
inline constexpr double kClockX = 60;               // "Time:" at (60, 49)
inline constexpr double kCoinX = 173, kCoinY = 40;  // coin picture at (x - 27, y) for the counter at (200, 40)
inline constexpr double kTabLeft = 44, kTabRight = 246;

constexpr double slotIconX(int i) {
  return kSlotX0 + kSlotPitch * i;
}

}  // namespace art::top_bar
