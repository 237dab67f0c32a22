#pragma once
// The tutorial room's layout: its pictures, the spots of its four arrangements (tutorialKind 1 to 4), the fixed
// pointer places of the lesson and the rectangles of its item views. Shared by its logic (qxtutorial.cpp) and its
// painter, so the box and the bottle lie where the pointer shows and the door's keyhole sits under its spot.
// Logical units (480 x 320, y down); pictures are painted at two pixels a unit.

#include <array>

#include "rooms/framework/layout.h"

namespace tutorial {

using room::Point;
using room::Rect;

// ---- pictures: ids from 1600 in this order; the pause menu's eight follow from 1610 ----
enum Picture : int {
  kBigBottle = 1600,  // 360 x 360, clear ground; clear glass, so the key drawn over it reads as lying inside
  kBigBox,            // 360 x 360, the closed box
  kBigKey,
  kBigSpanner,
  kIconBottle,  // the icons share the big pictures' files
  kIconBox,
  kIconKey,
  kIconSpanner,
  kDoorBg,   // 960 x 640 opaque: the door near, its keyhole at the kind's keyhole spot
  kOpenBox,  // 960 x 640 opaque: the box open, its empty inside under the spanner's place
  kPictureEnd
};

inline constexpr int kKinds = 4;  // arrangements 1 to 4; index 0 of the tables below stands for any other kind

inline constexpr const char* kWallFiles[kKinds + 1] = {
    nullptr, "tutorial_images/main_tutorial@2x.jpg", "tutorial_images/main_tutorial2@2x.jpg",
    "tutorial_images/main_tutorial3@2x.jpg", "tutorial_images/main_tutorial4@2x.jpg"};
inline constexpr const char* kDoorFiles[kKinds + 1] = {
    nullptr, "tutorial_images/concrete_door_tutorial@2x.jpg", "tutorial_images/concrete_door_tutorial2@2x.jpg",
    "tutorial_images/concrete_door_tutorial3@2x.jpg", "tutorial_images/concrete_door_tutorial4@2x.jpg"};
inline constexpr const char* kBottleFile = "tutorial_images/big_bottle_tutorial@2x.png";
inline constexpr const char* kBoxFile = "tutorial_images/big_box_tutorial@2x.png";
inline constexpr const char* kKeyFile = "tutorial_images/big_key_tutorial@2x.png";
inline constexpr const char* kSpannerFile = "tutorial_images/big_spanner_tutorial@2x.png";
inline constexpr const char* kOpenBoxFile = "tutorial_images/concrete_box2_tutorial@2x.jpg";

// Index k: tutorialKind k; 0 for a kind outside 1..4, which has no wall and no door picture.
constexpr int kindIndex(int tutorialKind) {
  return tutorialKind >= 1 && tutorialKind <= kKinds ? tutorialKind : 0;
}

constexpr std::array<room::PictureFile, kPictureEnd - kBigBottle> picturesOfKind(int k) {
  return {{{kBigBottle, kBottleFile},
           {kBigBox, kBoxFile},
           {kBigKey, kKeyFile},
           {kBigSpanner, kSpannerFile},
           {kIconBottle, kBottleFile},
           {kIconBox, kBoxFile},
           {kIconKey, kKeyFile},
           {kIconSpanner, kSpannerFile},
           {kDoorBg, kDoorFiles[k]},
           {kOpenBox, kOpenBoxFile}}};
}
inline constexpr std::array<std::array<room::PictureFile, kPictureEnd - kBigBottle>, kKinds + 1> kPictures = {
    picturesOfKind(0), picturesOfKind(1), picturesOfKind(2), picturesOfKind(3), picturesOfKind(4)};

// One wall only: no arrows, and walls 1 to 3 have no picture.
inline constexpr std::array<room::WallFiles, kKinds + 1> kWalls = {
    room::WallFiles{}, room::WallFiles{{kWallFiles[1]}}, room::WallFiles{{kWallFiles[2]}},
    room::WallFiles{{kWallFiles[3]}}, room::WallFiles{{kWallFiles[4]}}};

// ---- an arrangement: the pointer's spots and where the box and the bottle lie ----
struct Arrangement {
  Point box;      // spot of step 0
  Point bottle;   // spot of step 4
  Point door;     // spot of step 8
  Point keyhole;  // spot of step 10, in the door close-up
  Point boxAt;    // the box's picture on the wall, left top, at kBoxScale
  Point bottleAt;
};
inline constexpr float kBoxScale = 0.15f;
inline constexpr float kBottleScale = 0.2f;

// Index 0 holds kind 1's places: another kind draws the box and the bottle there but moves no spot.
inline constexpr Arrangement kArrangements[kKinds + 1] = {
    {{215, 119}, {346, 160}, {160, 154}, {230, 187}, {215, 117}, {342, 154}},
    {{215, 119}, {346, 160}, {160, 154}, {230, 187}, {215, 117}, {342, 154}},
    {{283, 149}, {147, 130}, {394, 116}, {320, 172}, {283, 147}, {144, 123}},
    {{77, 200}, {351, 213}, {9, 181}, {203, 183}, {78, 198}, {347, 206}},
    {{135, 181}, {176, 146}, {260, 178}, {188, 218}, {135, 179}, {173, 140}},
};

// A spot's hit areas, measured from the pointer's corner: the small one takes the box and the bottle, the large
// one the door and the keyhole.
constexpr Rect smallArea(Point p) {
  return {p.x - 20, p.x + 40, p.y - 20, p.y + 40};
}
constexpr Rect largeArea(Point p) {
  return {p.x - 20, p.x + 80, p.y - 20, p.y + 80};
}

// ---- the lesson's fixed pointer places: the left edges of the slots and the items in the views ----
inline constexpr Point kBoxSlotMark{60, 12};      // step 1: slot 0, the box
inline constexpr Point kSpannerSlotMark{95, 12};  // step 6: slot 1, the spanner
inline constexpr Point kThirdSlotMark{130, 12};   // steps 5 and 9: slot 2, the bottle and then the key
inline constexpr Point kClosedBoxMark{226, 145};  // step 2
inline constexpr Point kSpannerMark{266, 206};    // step 3
inline constexpr Point kKeyMark{215, 143};        // step 7

// ---- the item views ----
inline constexpr Rect kSpannerInBox{240, 300, 190, 250};
inline constexpr Point kSpannerInBoxAt{255, 188};
inline constexpr float kSpannerInBoxScale = 0.3f;
inline constexpr Rect kKeyInBottle{200, 300, 120, 220};
inline constexpr Point kKeyInBottleAt{219, 146};
inline constexpr float kKeyInBottleScale = 0.1f;

// The instruction of step s is shared-text row kFirstStepRow + 2 s; the odd rows between are words of praise.
inline constexpr int kFirstStepRow = 168;
inline constexpr int kLastTextRow = 189;
// The instruction on the words bar; in the item view it stands on the mat, clear of the view's arrows, and one too
// long for the mat at the words' size is written at the smaller one.
inline constexpr Point kWordsAt{20, 235};
inline constexpr Point kWordsOnMatAt{56, 235};
inline constexpr float kWordsSize = 12, kWordsOnMatSmallSize = 10;

}  // namespace tutorial
