// Page 0 holds five help lines in English and Japanese and four in Chinese (the languages' texts are longer).

#include "screens/qxhelp.h"

#include "shell/scene_factory.h"

namespace layout = screens_layout;

std::shared_ptr<QXHelp> QXHelp::create() {
  return shell::createLayer<QXHelp>();
}
engine::ScenePtr QXHelp::scene() {
  return shell::sceneOf<QXHelp>();
}

bool QXHelp::init() {
  if (!initScreen()) return false;
  picture(sprBg, "replace_images/bg@2x.jpg");
  picture(sprTopBar, "replace_images/top_bg@2x.png");
  picture(sprBack, "images/back_button_g5@2x.png");
  picture(sprLeftArrow, "images/left_arrow_g5@2x.png");
  picture(sprRightArrow, "images/right_arrow_g5@2x.png");
  picture(sprMenuPanel, "replace_images/menu_bg@2x.png");
  rebuildCaptionLabels();
  return true;
}

void QXHelp::acting() {
  accrueWhileShown();
  if (take(layout::kBack)) {
    pressButton();
    goBack();
    return;
  }
  // The arrow areas are tested under the same condition that draws the arrows, so a single-page
  // configuration does not react to taps on the empty places.
  if (twoPages()) {
    if (take(layout::help::kLeftArrowTap)) turnPage(-1);
    if (take(layout::help::kRightArrowTap)) turnPage(+1);
  }
  actWall(0);
}

// The page wraps at both ends: a step of +1 from page 1 gives 2, which becomes 0, and -1 from page
// 0 gives -1, which becomes 1. A third page would need both limits changed.
void QXHelp::turnPage(int step) {
  helpPage += step;
  pressButton();
  if (helpPage < 0) helpPage = 1;
  if (helpPage > 1) helpPage = 0;
}

void QXHelp::paint() {
  drawFull(sprBg);
  drawFull(sprTopBar);
  drawFull(sprMenuPanel);
  drawFull(sprBack);
  const bool first = helpPage == 0;
  // helpPage 1 counts as the second page just where two pages exist; in a single-page
  // configuration it selects neither set of lines.
  const bool second = helpPage == 1 && twoPages();
  drawPageLines(first, second);
  if (twoPages()) {
    drawAt(sprLeftArrow, layout::kLeftArrow);
    drawAt(sprRightArrow, layout::kRightArrow);
  }
  drawWall(0);
}

// Draws the lines of the page shown and takes those of the other page off the screen.
void QXHelp::drawPageLines(bool firstShown, bool secondShown) {
  // Both layouts are centred on y 160 with 20 between lines: five lines run from 120 to 200, four
  // from 130 to 190. Row 17 is the fifth line and is left out of the shorter layout.
  const bool fiveLines = sysLan == intEn || sysLan == intJp;
  static constexpr int kRows[5] = {10, 12, 14, 16, 17};
  if (firstShown) {
    drawTitle(8);
    for (int line = 0; line < (fiveLines ? 5 : 4); ++line) {
      drawString(allLabel(kRows[line]), 240, (fiveLines ? 120 : 130) + 20 * line, centerTop);
      standsOn(allLabel(kRows[line]), text_panels::kMenuField);
    }
  } else {
    removeDrawString(allLabel(8));
    // The removal goes through all five rows whatever the language, so it needs no knowledge of
    // how many were drawn.
    for (int row : kRows) removeDrawString(allLabel(row));
  }
  if (secondShown) {
    drawTitle(200);
    drawString(allLabel(202), 240, 150, centerTop);
    standsOn(allLabel(202), text_panels::kMenuField);
  } else {
    removeDrawString(allLabel(200));
    removeDrawString(allLabel(202));
  }
}
