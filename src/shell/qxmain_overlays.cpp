// What lies over or around a room's views: the wall slide, the tap marker, the black fade and the review window.

#include "shell/qxmain.h"

namespace {

// Slides a room's walls, fades pictures over them and runs the review and share windows, all one
// step per call. Taps at the screen edges set move flags; act_gamebg then shifts the positions in
// move_x until a wall arrives and currentStage changes. The windows hang on insertWindowCount
// alone: drawInsertWindow and actInsertWindow test the same counts, so a tap counts only while its
// window is drawn. A gameKind of 7 to 9 turns both off.
bool reviewWindowsOff() {
  return QXMain::gameKind >= 7 && QXMain::gameKind <= 9;
}

}  // namespace

void QXMain::act_gamebg(int lastWall, int rest, int pitch, bool queued) {
  if (touchdown(0, 40, 130, 190)) {
    flagMoveLeft = 1;
    toolSearchFrame = 0;
    tapFlag = 0;
  }
  if (touchdown(440, 480, 130, 190)) {
    flagMoveRight = 1;
    toolSearchFrame = 0;
    tapFlag = 0;
  }
  const int n = lastWall;
  // Walls are numbered 0 to n, so move_x needs n + 1 entries, and a slide needs at least two
  // walls.
  if (n < 1 || n >= static_cast<int>(move_x.size())) return;
  auto wall = [](int k) -> int& { return move_x[static_cast<size_t>(k)]; };
  const int step = 15 * moveSpeed;

  // Left: the wall on the left comes in; left of wall 0 is wall n.
  if (flagMoveLeft && flagStageMove == 1) {
    int c = currentStage;
    int coming = c == 0 ? n : c - 1;
    if (c >= 0 && c <= n) {
      wall(coming) += step;
      wall(c) += step;
      if (wall(coming) >= rest) {
        // The step may overshoot, so positions are set exactly. With rest 0, pitch 480 and n = 3,
        // leaving wall 0 puts wall 3 at 0, wall 0 at 480 and wall 2 at -480, ready for the next
        // left slide.
        wall(coming) = rest;
        wall(c) = rest + pitch;
        wall(coming == 0 ? n : coming - 1) = rest - pitch;
        currentStage = coming;
        flagMoveLeft = 0;
        all_release();
      }
    }
  }
  // Right: the wall on the right comes in; right of wall n is wall 0. Queued, it waits for a left slide to arrive.
  if (flagMoveRight && flagStageMove == 1 && !(queued && flagMoveLeft)) {
    // Read again because a left slide may have just arrived in this same call; a queued right
    // slide then starts from the new wall.
    int c = currentStage;
    int coming = c == n ? 0 : c + 1;
    if (c >= 0 && c <= n) {
      wall(c) -= step;
      wall(coming) -= step;
      if (wall(coming) <= rest) {
        wall(c) = rest - pitch;
        wall(coming) = rest;
        wall(coming == n ? 0 : coming + 1) = rest + pitch;
        currentStage = coming;
        flagMoveRight = 0;
        all_release();
      }
    }
  }
}

void QXMain::draw_hand() {
  if (flagHandAlpha != 1) return;
  engine::SpritePtr hand = sprite(imgHand1);
  if (hand) hand->setOpacity(static_cast<uint8_t>(numHandAlpha & 0xFF));
  // Lowered after the opacity is set: from 255 the mark gets 32 steps, the last at 7. The fade
  // runs on during a slide, when the mark is not drawn.
  numHandAlpha -= 8;
  if (numHandAlpha <= 0) {
    numHandAlpha = 0;
    flagHandAlpha = 0;
  }
  if (!flagMoveLeft && !flagMoveRight) {
    drawImage(hand, static_cast<int>(touchX - 10), static_cast<int>(touchY - 10), leftTop);
  }
}

void QXMain::drawScenceEffect(int kind) {
  if (scenceEffectKind != 1) return;
  int id = 0;
  int* alpha = nullptr;
  switch (kind) {
    case 0:
      id = imgBlackMain, alpha = &blackMainAlpha;
      break;
    case 1:
      id = imgBlackConcrete, alpha = &blackConcreteAlpha;
      break;
    case 2:
      id = imgBlackTools, alpha = &blackToolAlpha;
      break;
    default:
      return;
  }
  engine::SpritePtr black = sprite(id);
  if (black) black->setOpacity(static_cast<uint8_t>(*alpha & 0xFF));
  *alpha -= AlphaNum;
  // Without this floor the mask above would turn -5 into 251, and the faded black would come back
  // almost opaque.
  if (*alpha <= 0) *alpha = 0;
  drawImage(black, 0, 0, leftTop);
}

// ---- review and share windows (off under the build's configuration) ----

namespace {

bool reviewWindowDue(int count) {
  // An exact match, not a minimum: frequency 0 shows the window at count 5 only, so raising the
  // count by one closes it.
  return count == 5 * (QXMain::insertWindowsFrequencyKind + 1);
}

// The close button (tested first, it lies inside the window) hides the window; a tap in the window acts.
template <class Act>
void windowTaps(QXMain& m, Act act) {
  if (m.touchdown(132, 162, 80, 110)) {
    m.insertWindowCount++;
    m.all_release();
  }
  if (m.touchdown(132, 332, 80, 280)) {
    act();
    m.all_release();
  }
}

}  // namespace

void QXMain::drawInsertWindow() {
  if (reviewWindowsOff()) return;
  if (reviewWindowDue(insertWindowCount)) {
    bool cnCoins = reviewKind == 1 && sysLan == intCn;
    int first = 0;
    if (cnCoins) {
      first = 122;
    } else if (reviewKind == 1 || reviewKind == 2) {
      first = 126;
    } else if (reviewKind == 3) {
      first = 130;
    } else {
      return;
    }
    drawImage(sprite(cnCoins ? imgGoodReview : imgReview), 120, 70, leftTop);
    int y = cnCoins ? 190 : 150;
    drawStringSize(13, allLabel(first), 250, y, centerTop);
    drawStringSize(13, allLabel(first + 2), 250, y + 20, centerTop);
    drawImage(sprite(imgVk9ImgAdsBanner), 132, 80, leftTop);
  }
  // Due at twice the review window's count, 10 for frequency 0, so the two never show together.
  if (insertWindowCount == 10 * (insertWindowsFrequencyKind + 1) && shareKind == 1 && !iPadIsTrue()) {
    drawImage(sprite(imgReview), 120, 70, leftTop);
    drawStringSize(13, allLabel(134), 250, 150, centerTop);
    drawImage(sprite(imgVk9ImgAdsBanner), 132, 80, leftTop);
  }
}

void QXMain::actInsertWindow() {
  if (reviewWindowsOff()) return;
  if (reviewWindowDue(insertWindowCount)) {
    if (reviewKind == 1 && sysLan == intCn) {
      touchReviewCoin();
    } else if (reviewKind >= 1 && reviewKind <= 3) {
      touchReview();
    }
  }
  if (insertWindowCount == 10 * (insertWindowsFrequencyKind + 1) && shareKind == 1 && !iPadIsTrue()) {
    windowTaps(*this, [this] { sharesdkMessage(); });
  }
}

void QXMain::touchReview() {
  windowTaps(*this, [this] { appReview(); });
}

void QXMain::touchReviewCoin() {
  windowTaps(*this, [this] {
    appReview();
    flagReviewSuccess = 1;
    flagReviewed = 1;
    addCoins(100);
    // save_data stores flagReviewSuccess but not the coins, which have their own key; hence both
    // saves.
    saveCoinNumber();
    save_data();
  });
}
