#pragma once
// Where the front-end screens take taps and draw, in the game's units (x1..x2 by y1..y2, inclusive; points are
// top-left corners). The screens test and draw these, and the painter fits each picture to them.

namespace screens_layout {

struct Spot {
  int x1, x2, y1, y2;
};
struct Point {
  int x, y;
};

// Shared by every screen.
inline constexpr Spot kBack{0, 60, 0, 60};
inline constexpr Spot kWholeScreen{0, 480, 0, 320};
inline constexpr Point kLeftArrow{10, 150};
inline constexpr Point kRightArrow{430, 150};

namespace title {
inline constexpr Spot kExit{440, 480, 0, 40};
inline constexpr Spot kStart{176, 310, 70, 171};
// Continue, options and help: the layout leaves them a single point.
inline constexpr Spot kCorner{0, 0, 0, 0};
inline constexpr Spot kRecommendClose{380, 480, 0, 100};
inline constexpr Spot kLeaderboard{12, 62, 130, 190};
inline constexpr Spot kAchievements{429, 479, 130, 190};
inline constexpr Point kAchievementButton{12, 142};
inline constexpr Point kLeaderboardButton{429, 142};
inline constexpr Point kAwardPopup{120, 70};
}  // namespace title

namespace select {
inline constexpr Spot kShop{400, 480, 40, 100};
inline constexpr Spot kPageBody{100, 380, 60, 320};
inline constexpr Spot kLeftArrowTap{0, 100, 120, 260};
inline constexpr Spot kRightArrowTap{380, 480, 120, 260};
inline constexpr Point kOneDigit{230, 145};
inline constexpr Point kTensDigit{210, 145};
inline constexpr Point kUnitsDigit{250, 145};
inline constexpr Point kStars[3] = {{194, 193}, {228, 194}, {262, 194}};
inline constexpr Point kShopIcon{416, 42};
inline constexpr Point kLock{217, 131};
inline constexpr Point kCoinCounter{75, 40};
}  // namespace select

namespace win {
inline constexpr Point kScore{174, 197};  // x is the centre
inline constexpr Point kStars[3] = {{106, 231}, {146, 231}, {185, 231}};
inline constexpr Point kAchievementPopup{120, 80};
}  // namespace win

namespace options {
inline constexpr Spot kSoundTap{126, 226, 124, 224};
inline constexpr Spot kVibrationTap{258, 358, 124, 224};
inline constexpr Point kSoundButton{131, 129};
inline constexpr Point kVibrationButton{263, 129};
inline constexpr Point kSoundOffMark{145, 142};
inline constexpr Point kVibrationOffMark{294, 142};
}  // namespace options

namespace help {
inline constexpr Spot kLeftArrowTap{0, 100, 130, 200};
inline constexpr Spot kRightArrowTap{380, 480, 130, 200};
}  // namespace help

}  // namespace screens_layout
