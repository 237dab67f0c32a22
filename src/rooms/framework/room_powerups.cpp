// Power-ups: the time and search buttons, which exist only under toolKind 1. The time power-up leaves the clock
// running (its pause is empty by design); it only blocks its own button for 999 frames.
#include <string>

#include "rooms/framework/qxroom.h"
#include "shell/scenes.h"

namespace {

constexpr room::Rect kTimeButton{5, 65, 208, 258};
constexpr room::Rect kSearchButton{414, 474, 208, 258};
constexpr int kSearchFrames = 100;
// The count's top edge: a label is placed by its top, so the number sits inside the bubble drawn at y 215.
constexpr int kCountTop = 218;

}  // namespace

// With none owned, either button opens the tool shop selling that power-up.
void QXRoom::actToolTime() {
  if (toolKind != 1 || !params_.chrome.extras || !tapped(kTimeButton)) return;
  if (toolTimeCount > 0 && toolTimeFrame != 0) return;  // running: the tap stays pending
  playButton();
  if (toolTimeCount > 0) {
    --toolTimeCount;
    saveToolTimeNumber();
    time_pause();
    toolTimeFrame = 1;
  } else {
    openToolShop(0);
  }
  consumeTap();
}

void QXRoom::actToolSearch() {
  if (toolKind != 1 || !params_.chrome.extras || !tapped(kSearchButton)) return;
  if (toolSearchCount > 0 && toolSearchFrame != 0) return;
  playButton();
  if (toolSearchCount > 0) {
    toolSearchFrame = 1;  // the power-up is taken once the markers have shown for a frame
  } else {
    openToolShop(1);
  }
  consumeTap();
}

// The tool shop over the room, selling the time (0) or the search (1) power-up.
void QXRoom::openToolShop(int tool) {
  flagTool = tool;
  if (auto shop = shell::makeScene("QXTool"))
    pushSenceAnimation(shop, randomNumber(pushSenceStart, pushSenceEnd), pushSenceSecond);
}

void QXRoom::drawToolTime() {
  if (toolKind != 1) return;
  drawImage(sprite(imgToolBg), 5, 208, leftTop);
  drawImageSize(sprite(imgToolTime), 18, 220, 0.3f, leftTop);
  drawImage(sprite(imgToolNumberBg), 35, 215, leftTop);
  if (toolTimeLabel) toolTimeLabel->setString(std::to_string(toolTimeCount));
  drawStringSize(10, toolTimeLabel, 46, kCountTop, centerTop);
}

void QXRoom::drawToolSearch() {
  if (toolKind != 1) return;
  drawImage(sprite(imgToolBgNo2), 414, 208, leftTop);
  drawImageSize(sprite(imgToolSearch), 426, 216, 0.3f, leftTop);
  drawImage(sprite(imgToolNumberBgNo2), 445, 215, leftTop);
  if (toolSearchLabel) toolSearchLabel->setString(std::to_string(toolSearchCount));
  drawStringSize(10, toolSearchLabel, 456, kCountTop, centerTop);
}

void QXRoom::drawSearchMarkers(std::span<const room::Point> marks) {
  if (toolSearchFrame <= 0) return;
  if (++toolSearchFrame > kSearchFrames) toolSearchFrame = 0;  // that frame still shows the overlay
  if (toolSearchFrame == 2) {
    --toolSearchCount;
    saveToolSearchNumber();
  }
  drawImage(sprite(imgToolSearchBg), 0, 0, leftTop);
  for (size_t i = 0; i < marks.size() && i < imgToolSearchMark.size(); ++i) draw(imgToolSearchMark[i], marks[i]);
}
