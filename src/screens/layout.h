#pragma once
// Where the front-end screens take taps and draw, in the game's units (x1..x2 by y1..y2, inclusive; points are
// top-left corners). The screens test and draw these, and the painter fits each picture to them.

#include "rooms/framework/pause_menu_layout.h"

namespace screens_layout {

// The pause menu is drawn by the rooms' framework, which owns its spots; the screens' spots are of the same kind.
using Spot = pause_menu_layout::Spot;
struct Point {
  int x, y;
};

// Shared by every screen.
using pause_menu_layout::kBack;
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

// The lose screen: the whole screen is its button; the panel keeps a dark field under the texts (title, three lines,
// a fourth in two languages), which reach x 390 at most.
namespace lose {
inline constexpr Point kTitle{90, 120};
inline constexpr Point kLines[4] = {{90, 150}, {90, 175}, {90, 200}, {90, 225}};
inline constexpr Spot kTextField{90, 390, 120, 240};
}  // namespace lose

// The pause menu as a screen of its own: the buttons are drawn with their top left at the rectangle's.
namespace pause_menu = pause_menu_layout;

// The confirm screen: a question and two answers written on the menus' panel.
namespace confirm {
inline constexpr Spot kFirstAnswer{150, 250, 144, 244};
inline constexpr Spot kSecondAnswer{240, 340, 144, 244};
inline constexpr Point kQuestion{250, 135};  // x is the centre
inline constexpr Point kQuestionTwoLines[2] = {{250, 125}, {250, 145}};
inline constexpr Point kFirstCaption{205, 194};
inline constexpr Point kSecondCaption{295, 194};
}  // namespace confirm

// The coin shop's three tiles (the advertisement buttons lie over them) and their captions.
namespace coin_shop {
inline constexpr Point kTiles[3] = {{73, 110}, {196, 110}, {319, 110}};
inline constexpr Spot kAdButtons[3] = {{73, 163, 118, 194}, {196, 286, 118, 194}, {319, 409, 118, 194}};
inline constexpr Point kCaptions[3] = {{119, 188}, {242, 188}, {365, 188}};  // x is the centre
}  // namespace coin_shop

// The tool shop. Minus, plus and buy are drawn with their top left at the middle of their rectangles, so each
// picture fills the rectangle's lower right quarter; the icon's x is its centre.
namespace tool_shop {
inline constexpr Spot kMinus{52, 152, 86, 186};
inline constexpr Spot kPlus{273, 373, 86, 186};
inline constexpr Spot kBuy{278, 378, 195, 255};
inline constexpr Point kMinusButton{102, 136};
inline constexpr Point kPlusButton{323, 136};
inline constexpr Point kBuyButton{328, 225};
inline constexpr Point kName{240, 95};  // x is the centre
inline constexpr Point kTimeIcon{240, 120};
inline constexpr Point kSearchIcon{240, 108};
inline constexpr Point kAmountCaption{220, 235};  // x is the centre
inline constexpr Point kAmount{305, 235};         // x is the centre
inline constexpr Point kCoinCounter{80, 40};
inline constexpr Point kFailedLine{110, 40};
inline constexpr Point kWindowLines[2] = {{250, 190}, {250, 210}};  // x is the centre
// The not-enough-coins window: its picture, its close button (inside it, tested first) and the window's body.
inline constexpr Point kWindow{120, 70};
inline constexpr Point kWindowCloseButton{132, 80};
inline constexpr Spot kWindowClose{132, 162, 80, 110};
inline constexpr Spot kWindowBody{132, 332, 80, 280};
}  // namespace tool_shop

// The room-unlock and advertisement-removal menus: three captions side by side over three tap rectangles.
namespace coin_menu {
inline constexpr Spot kButtons[3] = {{80, 200, 185, 245}, {190, 310, 185, 245}, {285, 405, 185, 245}};
inline constexpr Point kCaptions[3] = {{140, 215}, {250, 215}, {355, 215}};  // x is the centre
inline constexpr Point kPrice{240, 111};
inline constexpr Point kBalanceCaption{220, 146};
inline constexpr Point kBalance{310, 146};
inline constexpr Point kNoCoins{240, 181};
}  // namespace coin_menu

// The free-coins screen's three tiles and the captions written on them.
namespace free_coins {
inline constexpr Spot kTiles[3] = {{53, 143, 117, 217}, {195, 285, 117, 217}, {337, 427, 117, 217}};
inline constexpr Point kCaptions[3] = {{98, 207}, {240, 207}, {380, 207}};  // x is the centre
}  // namespace free_coins

// The recommended-apps screen's picture: its top edge at y 80, centred on x 240, clear of the corner pictures.
namespace our_app {
inline constexpr Spot kBody{0, 480, 60, 320};  // below the top bar: taken, with no effect
inline constexpr Point kPicture{240, 80};
inline constexpr double kWidth = 380, kHeight = 220;
}  // namespace our_app

// The corner pictures of the tool shop, free-coins and recommended-apps screens (top left corners).
namespace corners {
inline constexpr Spot kShareTap{0, 60, 60, 120};
inline constexpr Spot kRecommendTaps[3] = {{0, 60, 260, 320}, {420, 480, 60, 120}, {420, 480, 260, 320}};
inline constexpr Point kShare{10, 60};
inline constexpr Point kBottomLeft{10, 278};
inline constexpr Point kTopRight{435, 60};
inline constexpr Point kBottomRight{435, 278};
}  // namespace corners

}  // namespace screens_layout
