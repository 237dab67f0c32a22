/*
 * Handles taps on the share and recommendation corners and draws their badges, both steered by
 * language and configuration values. The recommendation badges appear under the same conditions
 * that let their corners act.
 */
#include "screens/corner_screen.h"

namespace screens {

namespace layout = screens_layout;

namespace {

bool chinese() {
  return QXMain::sysLan == QXMain::intCn || QXMain::sysLan == QXMain::intTw;
}

bool cornersOn() {
  return QXMain::recommendKind != 0 && QXMain::gameKind != 7;
}

}  // namespace

void CornerScreen::actCornerButtons() {
  if (!cornersOn()) return;
  if (take(layout::corners::kShareTap)) sharesdkMessage();
  for (const layout::Spot& button : layout::corners::kRecommendTaps) {
    if (chinese()) {
      if (take(button)) showMobisageRecommendWall();
    } else if (recommendKind == 1 && take(button)) {
      showAdWallTapjoy();
    }
  }
}

void CornerScreen::drawCornerPictures() {
  const bool badges = cornersOn() && (recommendKind == 1 || chinese());
  drawIf(badges, sprRecommend, layout::corners::kBottomLeft);
  drawIf(badges, sprRecommend3, layout::corners::kTopRight);
  drawIf(badges, sprRecommend4, layout::corners::kBottomRight);
  // The share badge and its captions depend on shareKind alone, not on cornersOn.
  drawIf(shareKind != 0, sprRecommend2, layout::corners::kShare);
  if (shareKind == 0) return;
  const bool simplified = sysLan == intCn;
  drawStringSize(11, allLabel(162), simplified ? 0 : 5, 96, leftTop);
  if (simplified && shareKind == 2) drawStringSize(11, allLabel(164), 0, 108, leftTop);
}

}  // namespace screens
