#pragma once
// A room's hint pages as data: what each page's miniature shows, in drawing order. The room base draws them on
// the hint screen's text page; kLive asks the room for a picture of its present state (a lock's values).

#include "rooms/framework/layout.h"

namespace room {

struct HintPicture {
  enum Kind { kEnd, kPicture, kWall, kTopBar, kToolsBg, kPanelFrame, kLive, kMarker, kText, kItem, kItemPanel };
  Kind kind = kEnd;
  // kPicture: picture id; kItem: an item (1..80), drawn as its big picture, or else a picture id; kItemPanel: an
  // item whose big picture stands in the panel frame at `at`; kWall: wall; kLive: what to draw; kMarker:
  // search-marker entry; kTopBar, kToolsBg: which
  // copy of the shared picture (0 or 1), so that a page can show two of them side by side; kText: row of the room's
  // texts, drawn black and centred at `at` in size `scale` (a page of a book inside the miniature)
  int id = 0;
  Point at{145, 90};
  float scale = 0.4f;
};

// The miniature of the screen stands at (145, 90) at 40 % scale.
inline constexpr Point kMiniatureAt{145, 90};
inline constexpr float kMiniatureScale = 0.4f;

// A point of the screen and a scale drawn there, as the miniature shows them.
struct MiniPlace {
  Point at;
  float scale = kMiniatureScale;
};
// In a miniature of the screen at `mini` drawn at `miniScale` (a page of two miniatures side by side).
constexpr MiniPlace miniAt(Point p, float scale, Point mini, float miniScale) {
  return {{mini.x + miniScale * p.x, mini.y + miniScale * p.y}, miniScale * scale};
}
// In the page's one miniature.
constexpr MiniPlace miniAt(Point p, float scale = 1) {
  return miniAt(p, scale, kMiniatureAt, kMiniatureScale);
}
// A page of two miniatures side by side shows them at 30 %, the left one at (95, 110), the right one at (245, 110).
inline constexpr Point kLeftMiniAt{95, 110};
inline constexpr Point kRightMiniAt{245, 110};
inline constexpr float kSideMiniScale = 0.3f;
constexpr MiniPlace leftMiniAt(Point p, float scale = 1) {
  return miniAt(p, scale, kLeftMiniAt, kSideMiniScale);
}
constexpr MiniPlace rightMiniAt(Point p, float scale = 1) {
  return miniAt(p, scale, kRightMiniAt, kSideMiniScale);
}

// The panel in the miniature: an item's big picture at (205, 114).
inline constexpr Point kMiniPanelAt = miniAt(kPanelAt).at;
// Its frame, five screen units above it: (205, 112).
inline constexpr Point kMiniPanelFrameAt = miniAt({kPanelAt.x, kPanelAt.y - 5}).at;
// An item held in the first slot of the miniature's bar, as the hints have always shown it: at (167, 92), 8 screen
// units right of where the bar draws the icon (x 47); the slots follow 35 units apart, icons at a fifth.
inline constexpr Point kMiniSlotAt{167, 92};
inline constexpr float kMiniSlotPitch = 35 * kMiniatureScale;
inline constexpr float kMiniIconScale = 0.2f * kMiniatureScale;

constexpr HintPicture wallMini(int wall) {
  return {HintPicture::kWall, wall};
}
constexpr HintPicture wallAt(int wall, Point at, float scale) {
  return {HintPicture::kWall, wall, at, scale};
}
constexpr HintPicture topBarMini() {
  return {HintPicture::kTopBar};
}
constexpr HintPicture topBarAt(Point at, float scale, int copy = 0) {
  return {HintPicture::kTopBar, copy, at, scale};
}
constexpr HintPicture pictureMini(int id) {
  return {HintPicture::kPicture, id};
}
// A picture where the screen shows it (miniAt of its draw point and scale).
constexpr HintPicture pictureMini(int id, MiniPlace place) {
  return {HintPicture::kPicture, id, place.at, place.scale};
}
constexpr HintPicture pictureAt(int id, Point at, float scale = kMiniatureScale) {
  return {HintPicture::kPicture, id, at, scale};
}
// An item where it lies on its wall (with the wall's miniature at rest).
constexpr HintPicture lyingMini(const LyingItem& lying) {
  const MiniPlace place = miniAt(lying.drawAt, lying.scale);
  return {HintPicture::kItem, lying.picture != 0 ? lying.picture : lying.item, place.at, place.scale};
}
// An item where it waits in its close-up (with the close-up's picture under it).
constexpr HintPicture lyingMini(const CloseupItem& c) {
  const MiniPlace place = miniAt(c.drawAt, c.scale);
  return {HintPicture::kItem, c.item, place.at, place.scale};
}
// An item (or a picture, its icon) held in slot `slot` of the miniature's bar.
constexpr HintPicture heldMini(int itemOrPicture, int slot) {
  return {HintPicture::kItem,
          itemOrPicture,
          {kMiniSlotAt.x + kMiniSlotPitch * static_cast<float>(slot), kMiniSlotAt.y},
          kMiniIconScale};
}
// An item's big picture in its panel frame, as a wall, a close-up or the item view shows it.
constexpr HintPicture panelMini(int item) {
  return {HintPicture::kItemPanel, item, kMiniPanelAt};
}
constexpr HintPicture itemViewMini() {
  return {HintPicture::kToolsBg};
}
constexpr HintPicture itemViewAt(Point at, float scale, int copy = 0) {
  return {HintPicture::kToolsBg, copy, at, scale};
}
constexpr HintPicture panelFrameAt(Point at) {
  return {HintPicture::kPanelFrame, 0, at};
}
constexpr HintPicture live(int what) {
  return {HintPicture::kLive, what};
}
// A blinking marker at its natural size; entry picks one of the search-marker pictures.
constexpr HintPicture marker(Point at, int entry = 0) {
  return {HintPicture::kMarker, entry, at, 1.0f};
}

constexpr HintPicture textAt(int row, Point at, float size) {
  return {HintPicture::kText, row, at, size};
}

struct HintPage {
  static constexpr int kMaxPictures = 16;
  HintPicture pictures[kMaxPictures] = {};
  int textY = 240;
  int textRow = -1;  // the row of the room's texts below the miniature; -1: row 2k for hint k
  // A language (QXMain::sysLan) in which the text takes two rows: the row and the next, 10 units above and below.
  int twoRowsIn = -1;
  // A row that follows the text in every language, 10 units below it (the text then stands 10 units above).
  int secondRow = -1;
  // A page without markers that leaves the markers' blink counter as it stands (every other page advances it).
  bool holdsBlink = false;
};

}  // namespace room
