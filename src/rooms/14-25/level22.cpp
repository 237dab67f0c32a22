// Room 22. Solution: take the toy car from the low bookcase (wall 0); its yellow number plate reads 1 2 3, and so
// does the car in the painting over the desk. The desk's plate lock (wall 0) takes one bar on the left button, two
// in the middle and three on the right: the memory card. Put it into the console on the rug (wall 2); its buttons,
// marked with one, two and three pips, light red circle, yellow triangle and blue square. The box on the chest
// (wall 2) has three buttons marked the same: top red circle, middle yellow triangle, bottom blue square gives the
// wallet. The clock in the painting points at 10: set the clock (wall 3) to 10 for the key. The key opens the wallet
// in its view; the card inside opens the door (wall 1).
#include "rooms/14-25/level22.h"

#include "rooms/rooms.h"

using namespace level22;
using room::heldMini;
using room::itemViewMini;
using room::live;
using room::lyingMini;
using room::marker;
using room::miniAt;
using room::panelMini;
using room::pictureMini;
using room::topBarMini;
using room::wallMini;

namespace {

constexpr int kItemPictures[] = {kBigCar, kBigCard, kBigKey, kBigMemoryCard, kBigWallet};

constexpr int kLiveColors = 0;

// Hint k shows text row 2k.
const room::HintPage kHints[] = {
    {{wallMini(0), lyingMini(kCarLying), topBarMini(), marker({158, 165})}},
    {{itemViewMini(), panelMini(kCar), topBarMini(), marker({253, 143})}},
    {{wallMini(0), topBarMini(), marker({210, 160})}},
    {{pictureMini(kBarLockBg)}},
    {{pictureMini(kBarLockBg), pictureMini(kBarLockOpen), lyingMini(kMemoryCardInLock), marker({240, 155})}},
    {{wallMini(2), topBarMini(), marker({228, 170})}},
    {{pictureMini(kConsoleBg), pictureMini(kConsoleCover), topBarMini(), heldMini(kMemoryCard, 0), marker({160, 88}),
      marker({233, 143}, 1)}},
    {{pictureMini(kConsoleBg), topBarMini(),
      pictureMini(kConsoleLit1, miniAt(kConsoleButtons[0].litAt)),
      pictureMini(kConsoleLit2, miniAt(kConsoleButtons[1].litAt)),
      pictureMini(kConsoleLit3, miniAt(kConsoleButtons[2].litAt)), marker({200, 120}), marker({212, 141}, 1),
      marker({263, 130}, 2)}},
    {{wallMini(2), topBarMini(), marker({191, 147})}},
    // The colour buttons as they stand now, not as the code wants them.
    {{pictureMini(kColorLockBg), live(kLiveColors), marker({228, 142})}},
    {{pictureMini(kColorLockBg), pictureMini(kColorLockOpen), lyingMini(kWalletInBox), marker({227, 146})}},
    {{wallMini(0), topBarMini(), marker({208, 149})}},
    {{pictureMini(kPaintingBg), marker({236, 143})}},
    {{wallMini(3), topBarMini(), marker({278, 133})}},
    {{pictureMini(kClockBg), marker({230, 135})}},
    {{pictureMini(kClockBg), pictureMini(kClockOpen), lyingMini(kKeyInClock), marker({236, 150})}},
    {{itemViewMini(), panelMini(kWallet), topBarMini(), heldMini(kKey, 0), marker({160, 88}), marker({240, 158}, 1)}},
    // The card's page marks nothing and holds the markers' blink.
    {.pictures = {itemViewMini(), panelMini(kCard), topBarMini()}, .holdsBlink = true},
    {{wallMini(1), topBarMini(), marker({180, 148})}},
    {{pictureMini(kDoorBg), topBarMini(), heldMini(kCard, 0), marker({160, 88}), marker({259, 153}, 1)}},
};
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 20, "the room has 20 hints");

// The progress lines the room writes while its pictures load.
using room::LoadLine;
constexpr LoadLine kLoadLines[] = {
    {LoadLine::kBeforeWalls, "QXLevel22-1"}, {kIconCar, "QXLevel22-2"},     {kIconCard, "QXLevel22-2-2"},
    {kIconKey, "QXLevel22-2-3"},             {kIconMemoryCard, "QXLevel22-2-4"}, {kIconWallet, "QXLevel22-2-5"},
    {kClockBg, "QXLevel22-2-6"},             {kClockOpen, "QXLevel22-2-7"},  {kClockPointer, "QXLevel22-2-8"},
    {kColorLockBg, "QXLevel22-2-9"},         {kColorLockOpen, "QXLevel22-2-10"}, {kColorButton, "QXLevel22-3"},
    {kDoorBg, "QXLevel22-4"},                {kBar + 5, "QXLevel22-5"},      {LoadLine::kBeforeMenu, "QXLevel22-6"},
};

const QXRoom::Params kParams{.walls = &kWalls,
                             .pictures = kPictures,
                             .itemPictures = kItemPictures,
                             .itemIconBase = kIconCar,
                             .hints = kHints,
                             .opens = kOpens,
                             .lying = kLying,
                             .closeupItems = kInCloseups,
                             .limits = {.closeups = kCloseupEnd, .overlays = 1, .views = 3},
                             .loadLines = kLoadLines};

}  // namespace

QXLevel22::QXLevel22() : RoomScene(kParams) {}

// The snapshot holds none of the room's own values: a continued room would find its inventory and views again but
// its locks shut, the console empty and the wallet whole, with the items already used lying in their places. The
// room starts afresh instead.
bool QXLevel22::snapshotFits() const {
  return false;
}

// Once it holds the memory card, the console reopens switched on.
void QXLevel22::restoreCloseup(int id) {
  if (id == kConsoleView && st.memoryCardIn == 1) closeupState(kConsoleView) = 2;
}

// In the wallet's view the key opens it: key and wallet leave the bar and the card inside takes their place.
void QXLevel22::act_item_views() {
  combineInView(kWallet, kKey, kCard, st.cardMade, Feedback::kSilent);
}

// The wallet's view goes on showing once opened, with the card over it.
void QXLevel22::draw_item_views() {
  for (int item : {kCar, kCard, kKey, kMemoryCard, kWallet}) {
    if (itemView(item) == 1) drawItemPanel(item);
  }
  if (itemView(kWallet) == 1 && st.cardMade) drawItemPanel(kCard);
}

void QXLevel22::act_closeups() {
  workLockCloseup(kBarLockView, kBarLock, st.bars);
  actConsole();
  workLockCloseup(kColorLockView, kColorLock, st.colors);
  actClock();
  // The door has no guard: the win replaces the room.
  if (useOn(kDoorView, 1, kCardReader, kCard)) winRoom();
}

// Off, the console takes the memory card for good, silently, and wakes; on, each button lights once with a click.
// A lit button lets a tap through to the buttons after it.
void QXLevel22::actConsole() {
  int& state = closeupState(kConsoleView);
  if (state == 1) {
    if (fillSocket(kConsoleBody, kMemoryCard, st.memoryCardIn)) state = 2;
    return;
  }
  if (state != 2) return;
  for (int k = 0; k < 3; k++) {
    if (st.consolePressed[k] || !tapped(kConsoleButtons[k].spot)) continue;
    st.consolePressed[k] = 1;
    playButton();
    consumeTap();
    return;
  }
}

// A tap on a numeral sets the pointer there with a click; at 10 o'clock the dial opens, in every frame it is shut.
void QXLevel22::actClock() {
  int& state = closeupState(kClockView);
  if (state != 1) return;
  for (const DialPoint& p : kDialPoints) {
    if (!tapped(p.spot)) continue;
    st.clockAngle = p.angle;
    playButton();
    consumeTap();
    break;
  }
  if (st.clockAngle == kClockCode) state = 2;
}

// The items lying in the close-ups and their panels are the tables', drawn over this.
void QXLevel22::draw_closeups() {
  const int state = closeupState(concreteNumber);
  switch (concreteNumber) {
    case kPaintingView:
      drawFull(kPaintingBg);
      break;
    case kBarLockView:
      drawFull(kBarLockBg);
      if (state == 1) {
        for (int b = 0; b < 3; b++) {
          for (int n = 0; n < st.bars[b]; n++) draw(kBar + 3 * b + n, {kBarX[b], kBarY[n]});
        }
      } else {
        drawFull(kBarLockOpen);
      }
      break;
    case kConsoleView:
      drawFull(kConsoleBg);
      if (state == 1) {
        drawFull(kConsoleCover);
      } else {
        for (int k = 0; k < 3; k++) {
          if (st.consolePressed[k]) draw(kConsoleButtons[k].lit, kConsoleButtons[k].litAt);
        }
      }
      break;
    case kColorLockView:
      if (state == 1) {
        drawFull(kColorLockBg);
        for (int b = 0; b < 3; b++) draw(kColorButton + 3 * b + st.colors[b], kColorButtonAt[b]);
      } else {
        drawFull(kColorLockBg);
        drawFull(kColorLockOpen);
      }
      break;
    case kClockView:
      drawFull(kClockBg);
      if (state == 1) {
        for (const DialPoint& p : kDialPoints) {
          if (p.angle == st.clockAngle) drawTurned(kClockPointer, p.drawAt, static_cast<float>(p.angle));
        }
      } else {
        drawFull(kClockOpen);
      }
      break;
    case kDoorView:
      drawFull(kDoorBg);
      break;
  }
}

// The colour lock's page shows its buttons as they stand.
void QXLevel22::drawHintLive(int what) {
  if (what != kLiveColors) return;
  for (int b = 0; b < 3; b++) {
    draw(kColorButton + 3 * b + st.colors[b], miniAt(kColorButtonAt[b]).at, room::kMiniatureScale);
  }
}

const rooms::Registration kRegistration{"QXLevel22", &QXLevel22::scene};
