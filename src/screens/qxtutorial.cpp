// The tutorial room. The lesson: take the box from the wall (step 0), open it from the top bar with a double tap
// (1), open its lid (2) and take the spanner (3); go back, take the bottle (4) and open it (5); hold the spanner (6)
// and tap the bottle to get the key (7); go back, tap the door (8), hold the key (9) and tap the keyhole (10). The
// door then leads to room select on page 1.
#include "screens/qxtutorial.h"

#include "engine/log.h"

using namespace tutorial;

namespace {

constexpr int kItemPictures[] = {kBigBottle, kBigBox, kBigKey, kBigSpanner};

QXRoom::Params params() {
  const int k = kindIndex(QXMain::tutorialKind);
  QXRoom::Params p;
  p.walls = &kWalls[k];
  p.pictures = kPictures[k];
  p.itemPictures = kItemPictures;
  p.itemIconBase = kIconBottle;
  // A bare lesson wall: set up as a screen, taps wait for their handler, twelve slots from x 60, and no arrows,
  // hint button, clock, coins, power-ups, black bar, corner buttons or interstitial count.
  p.chrome = {.levelSetUp = false,
              .tapsExpire = false,
              .slides = false,
              .extras = false,
              .firstSlotX = 60,
              .selectableSlots = QXRoom::kSlots};
  return p;
}

}  // namespace

QXTutorial::QXTutorial() : QXRoom(params()) {}

bool QXTutorial::init() {
  if (!QXRoom::init()) return false;
  wordSize = 24.0f;
  for (int row = kFirstStepRow; row <= kLastTextRow; ++row) all_text[row] = createTTF(all_text_c[row], centerTop);
  pointerBlink = 0;
  pointerBlinkHalf = 20;
  return true;
}

void QXTutorial::start() {
  engine::log("gameStageNumber= %d", gameStageNumber);
  for (int i = 0; i < static_cast<int>(stageImageId.size()); ++i) stageImageId[i] = kFirstPicture + i;
  itemBottle = 1, itemBox = 2, itemKey = 3, itemSpanner = 4;
  flagBottleTaken = flagBoxTaken = flagKeyTaken = flagSpannerTaken = 0;
  concreteDoor = 1;
  tutorialFrame = 0;
}

const Arrangement& QXTutorial::arrangement() const {
  return kArrangements[kindIndex(tutorialKind)];
}

// The spots move only under the four arrangements; another kind leaves the pointer where it was.
void QXTutorial::moveSpot(Point Arrangement::*spot) {
  if (kindIndex(tutorialKind) == 0) return;
  const Point p = arrangement().*spot;
  pointerX = static_cast<int>(p.x);
  pointerY = static_cast<int>(p.y);
}

room::LyingItem QXTutorial::lyingBox() const {
  return {0, smallArea(pointer()), arrangement().boxAt, kBoxScale, kBigBox, 1};
}
room::LyingItem QXTutorial::lyingBottle() const {
  return {0, smallArea(pointer()), arrangement().bottleAt, kBottleScale, kBigBottle, 2};
}

// ---- the wall ----

void QXTutorial::act_stage(int wall) {
  if (pickUp(lyingBox(), itemBox, flagBoxTaken) && flagBoxTaken && tutorialFrame == 0) tutorialFrame = 1;
  // The bottle waits for its step; until then a tap on the box's old spot takes nothing.
  if ((tutorialFrame == 4 || flagBottleTaken) && pickUp(lyingBottle(), itemBottle, flagBottleTaken) &&
      tutorialFrame == 4)
    tutorialFrame = 5;
  // The door opens only at its own step, not from a tap near the box or the bottle before it.
  if (tutorialFrame == 8 && openOnTap(largeArea(pointer()), concreteDoor)) tutorialFrame = 9;
}

void QXTutorial::draw_stage_move() {
  drawLying(lyingBox(), flagBoxTaken);
  drawLying(lyingBottle(), flagBottleTaken);
}

void QXTutorial::draw_stage(int wall) {
  drawWallPanel(lyingBox());
  drawWallPanel(lyingBottle());
}

// ---- item views ----

bool QXTutorial::opensItemView(int item) {
  if (tutorialFrame == 1) {
    if (item != itemBox) return false;
    tutorialFrame = 2;
  } else if (tutorialFrame == 5) {
    if (item != itemBottle) return false;
    tutorialFrame = 6;
  }
  return true;
}

void QXTutorial::leftView() {
  if (tutorialFrame == 9 || tutorialFrame == 10) tutorialFrame = 8;
}

void QXTutorial::act_item_views() {
  int& box = itemView(itemBox);
  if (box == 1 && tapped(room::kPlayArea)) {
    box = 2;
    if (tutorialFrame == 2) tutorialFrame = 3;
    consumeTap();
  } else if (box == 2 && flagSpannerTaken == 0 && tapped(kSpannerInBox)) {
    playHintSound();
    add_tool(itemSpanner);
    flagSpannerTaken = 1;
    box = 3;
    if (tutorialFrame == 3) tutorialFrame = 4;
    consumeTap();
  } else if (box == 3 && tapped(room::kPlayArea)) {
    box = 2;
    consumeTap();
  }
  if (itemView(itemBottle) == 1 && flagKeyTaken == 0 && toolSelected == itemSpanner && tutorialFrame == 7 &&
      tapped(kKeyInBottle)) {
    add_tool(itemKey);
    delete_tool(itemBottle);
    vibrateIfOn();
    flagKeyTaken = 1;
    tutorialFrame = 8;
    consumeTap();
  }
}

void QXTutorial::draw_item_views() {
  const int box = itemView(itemBox);
  if (box == 2) {
    drawFull(kOpenBox);
    if (flagSpannerTaken == 0) draw(kBigSpanner, kSpannerInBoxAt, kSpannerInBoxScale);
  }
  if (box == 3) {
    drawFull(kOpenBox);
    drawItemPanel(itemSpanner);
  }
  if (box == 1) drawItemPanel(itemBox);
  if (itemView(itemBottle) == 1) {
    drawItemPanel(flagKeyTaken ? itemKey : itemBottle);
    if (flagKeyTaken == 0) draw(kBigKey, kKeyInBottleAt, kKeyInBottleScale);
  }
  for (int item : {itemKey, itemSpanner})
    if (itemView(item) == 1) drawItemPanel(item);
}

// ---- the door ----

void QXTutorial::act_closeups() {
  if (closeupState(concreteDoor) == 1 && toolSelected == itemKey && tutorialFrame == 10 &&
      tapped(largeArea(pointer()))) {
    consumeTap();  // taken here, the exit cannot run again in a later frame
    flagSelectPage = 1;
    playBGM(soundTitle, true);
    leaveFor("QXSelect");
  }
}

void QXTutorial::draw_closeups() {
  if (concreteNumber == concreteDoor && closeupState(concreteDoor) == 1) drawFull(kDoorBg);
}

// ---- the pointer and the step's text, over the top bar ----

std::optional<QXTutorial::Cue> QXTutorial::dueCue() {
  auto cue = [this](Point at) { return Cue{at, kFirstStepRow + 2 * tutorialFrame}; };
  if (gameState == statePlay) {
    if (overlay() != 0) return std::nullopt;
    switch (tutorialFrame) {
      case 0:
        moveSpot(&Arrangement::box);
        return cue(pointer());
      case 1:
        return cue(kBoxSlotMark);
      case 4:
        moveSpot(&Arrangement::bottle);
        return cue(pointer());
      case 5:
        return cue(kThirdSlotMark);
      case 8:
        moveSpot(&Arrangement::door);
        return cue(pointer());
      default:
        return std::nullopt;
    }
  }
  if (gameState == stateTools) {
    const int box = itemView(itemBox);
    if (box == 2 && tutorialFrame == 3 && flagSpannerTaken == 0) return cue(kSpannerMark);
    if (box == 1 && tutorialFrame == 2 && flagSpannerTaken == 0) return cue(kClosedBoxMark);
    if (itemView(itemBottle) == 1) {
      if (tutorialFrame == 6 && toolSelected == itemSpanner) tutorialFrame = 7;
      if (tutorialFrame == 6) return cue(kSpannerSlotMark);
      if (tutorialFrame == 7) return cue(kKeyMark);
    }
    return std::nullopt;
  }
  if (gameState == stateConcrete && concreteNumber == concreteDoor && closeupState(concreteDoor) == 1) {
    if (tutorialFrame == 9 && toolSelected == itemKey) tutorialFrame = 10;
    if (tutorialFrame == 9) return cue(kThirdSlotMark);
    if (tutorialFrame == 10) {
      moveSpot(&Arrangement::keyhole);
      return cue(pointer());
    }
  }
  return std::nullopt;
}

// Shown nodes stay until detached, so whatever is not due this frame (a hidden blink, the step before) goes.
void QXTutorial::showCue(const std::optional<Cue>& cue) {
  for (int row = kFirstStepRow; row <= kLastTextRow; row += 2)
    if (!cue || row != cue->row) removeDrawString(all_text[row]);
  const engine::SpritePtr mark = sprite(imgToolSearchMark[0]);
  if (!cue) {
    removeDrawImage(mark);
    removeDrawImage(sprite(imgVk9WordBg));
    return;
  }
  if (++pointerBlink > 2 * pointerBlinkHalf) pointerBlink = 0;
  if (pointerBlink < pointerBlinkHalf) {
    draw(imgToolSearchMark[0], cue->at);
  } else {
    removeDrawImage(mark);
  }
  const engine::LabelPtr& words = all_text[cue->row];
  // In the item view the words stand on the mat, save where the open box fills the view.
  const int box = itemView(itemBox);
  const bool onMat = gameState == stateTools && box != 2 && box != 3;
  const Point at = onMat ? kWordsOnMatAt : kWordsAt;
  words->setFontSize(2 * kWordsSize * scaleX);
  if (onMat && words->contentSize().width / unitX > text_panels::kMatField.x2 - at.x)
    words->setFontSize(2 * kWordsOnMatSmallSize * scaleX);
  drawWords(words, static_cast<int>(at.x), static_cast<int>(at.y), true);
  if (onMat) standsOn(words, text_panels::kMatField);
}

void QXTutorial::draw_over_bar() {
  showCue(dueCue());
}

std::vector<int> QXTutorial::itemsLying() const {
  return notTaken({{itemBottle, flagBottleTaken},
                   {itemBox, flagBoxTaken},
                   {itemKey, flagKeyTaken},
                   {itemSpanner, flagSpannerTaken}});
}
