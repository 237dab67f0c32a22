// Room 24. Solution: the bar glass lies on the sofa (wall 2). Laid on the pinned sheet of printed paper (wall 3), it
// shows the band of tiny print large: two leaf ornaments, then eight stars; the book box by the door (wall 0) tags
// its left wheel with a leaf and its right with a star: 2, 8 gives the red key. The computer's screen (wall 1) shows
// the pointing hand turned down in a square teal frame and the card in the mirror's frame (wall 3) shows it turned
// right in an oval gilt frame: the box on the stand by the mirror has its left button in the square frame and its
// right one in the oval; a tap turns a hand a quarter clockwise from up, so two taps left and one right give the
// yellow key. In the glazed cabinet by the door the books numbered 1, 2 and 3 slide aside in that order and bare the
// blue key. The door takes red in its round keyhole, yellow in its triangular one and blue in its square one.
#include "rooms/14-25/level24.h"

#include "rooms/rooms.h"
#include "shell/scenes.h"

using namespace level24;
using room::heldMini;
using room::live;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigBlueKey, kBigRedKey, kBigYellowKey, kBigGlass};

constexpr int kLiveDigits = 0, kLiveButtons = 1;

// The books as the cabinet shows them: standing at home, or all pulled aside.
constexpr room::MiniPlace kBooksHomeMini = miniAt({kBookHome, 0});
constexpr room::MiniPlace kBooksOutMini = miniAt({0, 0});

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(1), topBarMini(), marker({194, 155})}},
    {{pictureMini(kComputerBg), topBarMini(), marker({230, 145})}},
    {{wallMini(3), topBarMini(), marker({295, 124})}},
    {{pictureMini(kMirrorBg), topBarMini(), marker({218, 143})}},
    {{wallMini(2), topBarMini(), marker({151, 171})}},
    {{pictureMini(kSofaBg), topBarMini(), lyingMini(kGlassOnSofa), marker({234, 167})}},
    {{wallMini(3), topBarMini(), marker({220, 130})}},
    {{pictureMini(kWallpaperBg), pictureMini(kWallpaperClue), topBarMini(), heldMini(kGlass, 0), marker({160, 88}),
      marker({186, 139}, 1), marker({228, 139}, 2)}},
    {{wallMini(0), topBarMini(), marker({253, 185})}},
    {{pictureMini(kNumLockBg), topBarMini(), live(kLiveDigits), marker({215, 163}), marker({247, 163}, 1)}},
    {{pictureMini(kNumLockBg), pictureMini(kNumLockOpen), lyingMini(kRedKeyInBox), topBarMini(), marker({234, 172})}},
    {{wallMini(3), topBarMini(), marker({283, 155})}},
    {{pictureMini(kButtonLockBg), live(kLiveButtons), topBarMini(), marker({182, 125}), marker({270, 125}, 1)}},
    {{pictureMini(kButtonLockBg), pictureMini(kButtonLockOpen), lyingMini(kYellowKeyInBox), topBarMini(),
      marker({270, 110})}},
    {{wallMini(0), topBarMini(), marker({208, 175})}},
    // The books stand where the cabinet draws them, at their offset.
    {{pictureMini(kCabinetBg), topBarMini(), pictureMini(kBook1, kBooksHomeMini), pictureMini(kBook2, kBooksHomeMini),
      pictureMini(kBook3, kBooksHomeMini), marker({246, 155})}},
    {{pictureMini(kCabinetBg), lyingMini(kBlueKeyOnShelf), topBarMini(), pictureMini(kBook1, kBooksOutMini),
      pictureMini(kBook2, kBooksOutMini), pictureMini(kBook3, kBooksOutMini), marker({245, 164})}},
    {{wallMini(0), topBarMini(), marker({186, 150})}},
    // The door's page shows the three keys held two slots apart, in the order of the keyholes.
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kRedKey, 0), heldMini(kYellowKey, 2), heldMini(kBlueKey, 4),
      marker({160, 88}), marker({188, 88}, 1), marker({216, 88}, 2)}},
};

// The progress lines the room writes while its pictures load, each just before its picture.
using room::LoadLine;
constexpr LoadLine kLoadLines[] = {
    {LoadLine::kBeforeWalls, "QXLevel24-1"}, {kBigBlueKey, "QXLevel24-2"},        {kCabinetBg, "QXLevel24-3"},
    {kMirrorBg, "QXLevel24-4"},              {kNumLockBg, "QXLevel24-4-2"},       {kNumLockOpen, "QXLevel24-4-3"},
    {kSofaBg, "QXLevel24-4-4"},              {kButtonLockBg, "QXLevel24-4-5"},    {kButtonLockOpen, "QXLevel24-4-6"},
    {kLeftButton, "QXLevel24-4-7"},          {kLeftButton + 1, "QXLevel24-4-8"},  {kLeftButton + 2, "QXLevel24-5"},
    {kLeftDigit, "QXLevel24-6"},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconBlueKey,
                             .hints = kHints,
                             .opens = kOpens,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 0, .views = 3},
                             .loadLines = kLoadLines};

}  // namespace

QXLevel24::QXLevel24() : RoomScene(kParams) {}

bool QXLevel24::booksAllOut() const {
  for (int offset : st.bookOffset) {
    if (offset != 0) return false;
  }
  return true;
}

// The glass and the keys behind the two locks are the tables'; the books and the blue key behind them are the
// room's own.
void QXLevel24::act_closeups() {
  useUpOn(kWallpaperView, 1, room::kPlayArea, kGlass, st.wallpaperClue);
  workLockCloseup(kNumLockView, kNumLock, st.numLockDigit);
  workLockCloseup(kButtonLockView, kButtonLock, st.buttonValue);

  if (closeupState(kCabinetView) == 1) {
    // A book slides aside only once every book left of it has: a tap on a later one does nothing.
    for (int k = 0; k < 3; ++k) {
      if (st.bookOffset[k] != kBookHome) continue;
      if (tapped(kBookSpines[k])) {
        playButton();
        st.bookOffset[k] = 0;
        consumeTap();
      }
      break;
    }
  }
  if (booksAllOut() || closeupState(kCabinetView) == 2) {
    pickUpInCloseup(kCabinetView, 1, kBlueKeyOnShelf.spot, kBlueKey, taken(kBlueKey));
  }

  if (closeupState(kDoorView) != 1) return;
  for (int k = 0; k < 3; ++k) fillSocket(kKeyholes[k].spot, kKeyholes[k].key, st.doorKeyIn[k]);
  winWhenAllIn(st.doorKeyIn, st.winOnce);
}

void QXLevel24::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kComputerView:
      drawFull(kComputerBg);
      break;
    case kMirrorView:
      drawFull(kMirrorBg);
      break;
    case kSofaView:
      drawFull(kSofaBg);
      break;
    case kWallpaperView:
      drawFull(kWallpaperBg);
      if (st.wallpaperClue) drawFull(kWallpaperClue);
      break;
    case kNumLockView:
      drawFull(kNumLockBg);
      if (state == 1) {
        draw(kLeftDigit + st.numLockDigit[0], kLeftDigitAt);
        draw(kRightDigit + st.numLockDigit[1], kRightDigitAt);
      } else {
        drawFull(kNumLockOpen);
      }
      break;
    case kButtonLockView:
      drawFull(kButtonLockBg);
      if (state == 1) {
        draw(kLeftButton + st.buttonValue[0], kLeftButtonAt);
        draw(kRightButton + st.buttonValue[1], kRightButtonAt);
      } else {
        drawFull(kButtonLockOpen);
      }
      break;
    case kCabinetView:
      drawFull(kCabinetBg);
      // The key lies behind the books, which stand over it until they are pulled aside.
      drawPickUpInCloseup(kBlueKeyOnShelf, taken(kBlueKey));
      if (state == 1) {
        for (int k = 0; k < 3; ++k) draw(kBook1 + k, {static_cast<float>(st.bookOffset[k]), 0});
      }
      break;
    case kDoorView:
      drawFull(kDoorBg);
      if (st.winOnce) break;
      for (int k = 0; k < 3; ++k) {
        if (st.doorKeyIn[k]) drawFull(kRedKeyIn + k);
      }
      break;
  }
}

// The lock pages show the wheels and buttons as they stand.
void QXLevel24::drawHintLive(int what) {
  if (what == kLiveDigits) {
    draw(kLeftDigit + st.numLockDigit[0], miniAt(kLeftDigitAt).at, room::kMiniatureScale);
    draw(kRightDigit + st.numLockDigit[1], miniAt(kRightDigitAt).at, room::kMiniatureScale);
  } else if (what == kLiveButtons) {
    draw(kLeftButton + st.buttonValue[0], miniAt(kLeftButtonAt).at, room::kMiniatureScale);
    draw(kRightButton + st.buttonValue[1], miniAt(kRightButtonAt).at, room::kMiniatureScale);
  }
}

// The blue key lies behind the books, outside the tables.
std::vector<int> QXLevel24::itemsLying() const {
  std::vector<int> items = QXRoom::itemsLying();
  if (taken(kBlueKey) == 0) items.push_back(kBlueKey);
  return items;
}

// The snapshot holds none of the room's own values: a continued room would find its inventory and views again but
// its locks shut, its books home and its keyholes empty, with the keys already used lying in their places. The room
// starts afresh instead.
bool QXLevel24::snapshotFits() const {
  return false;
}

const rooms::Registration kRegistration{"QXLevel24", &QXLevel24::scene};
