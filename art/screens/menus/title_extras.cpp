// The title's extra buttons: two round badges (achievements, leaderboard) and two signs that carry a word in the
// player's language (more games, the daily award).
#include <algorithm>
#include <string>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "kit/theme.h"
#include "props/items.h"
#include "props/stars.h"
#include "props/ui.h"
#include "screens/menus/menus_pictures.h"

namespace art {
namespace {

using namespace palette;

constexpr double kBadgeW = 50, kBadgeH = 48;
constexpr double kSignW = 130, kSignH = 50;
// The more-games sign is drawn at x 380 and runs off the screen, and the exit button covers 440..480 x 0..40: it
// keeps to the part that can be seen and tapped.
constexpr double kClear = 440 - 380;

void badgeGround(Canvas& cv, Color face) {
  roundButton(cv, {kBadgeW / 2, kBadgeH / 2 - 1}, 21, face);
}

void paintAchievement(Canvas& cv) {
  badgeGround(cv, Color::hex(0x8e3a34));
  cv.fit({12, 9, 26, 28}, 40, 44, [&] {
    castShadow(cv, .5, 1.5, 1, .5, [&] {
      Shape handles =
          svgPath("M9 8 C0 8 0 22 12 23 L12 19 C5 18 5 12 9 12Z M31 8 C40 8 40 22 28 23 L28 19 C35 18 35 12 31 12Z");
      metal(cv, handles, kGold, 1);
      metal(cv, svgPath("M7 4 L33 4 C33 20 28 27 20 28 C12 27 7 20 7 4Z"), kGold, 1.8);
      metal(cv, svgPath("M17 28 L23 28 L24 34 L16 34Z"), kBrass, .8);
      metal(cv, roundRect({10, 34, 20, 7}, 2), kBrass, 1);
      goldStar(cv, {13, 7, 14, 14});
    });
  });
  develop(cv, {.vignette = 0, .grain = .4});
}

void paintLeaderboard(Canvas& cv) {
  badgeGround(cv, ui::kFace);
  struct Step {
    double x, h;
    Color c;
  };
  for (Step s : {Step{12, 12, Color::hex(0xc8c4cc)}, Step{20, 18, kGold}, Step{28, 8, Color::hex(0xd08a4a)}})
    castShadow(cv, .4, 1, .8, .45, [&] { metal(cv, roundRect({s.x, 35 - s.h, 9, s.h}, 1.2), s.c, 1); });
  goldStar(cv, {18.5, 4.5, 12, 12});
  develop(cv, {.vignette = 0, .grain = .4});
}

// A hanging sign: a wooden board with a brass rim and a teal field, the word in cream, fitted to its width.
// `word` may hold two lines, split at a newline; each line is centred.
void sign(Canvas& cv, Rect r, const std::string& word, const char* font, double wordLeft) {
  castShadow(cv, 1, 3, 2, .55, [&] {
    wood(cv, roundRect(r, 9), r, darken(themes::kParlour.timber, .1), Grain::Across, 1.6);
    metal(cv, roundRect(r.inset(3.5), 6.5), kBrass, .8);
    shade(cv, roundRect(r.inset(5.5), 5), Color::hex(0x1f5558), {.bevel = -1.2});
    std::vector<std::string> lines;
    for (size_t at = 0, next; at <= word.size(); at = next + 1) {
      next = std::min(word.find('\n', at), word.size());
      lines.push_back(word.substr(at, next - at));
    }
    Rect room{wordLeft, r.y + 8, r.right() - 8 - wordLeft, r.h - 16};
    double gap = 1.15, size = 14;
    for (const std::string& line : lines) {
      Rect ink = textBounds(line, 14, font);
      size = std::min(size, 14 * std::min(room.w / ink.w, room.h / (lines.size() * gap * 14 * .8)));
    }
    double lineH = size * .8 * gap;
    double top = room.centerY() - lineH * lines.size() / 2;
    for (size_t i = 0; i < lines.size(); i++) {
      Rect ink = textBounds(lines[i], size, font);
      double y = top + i * lineH + (lineH - ink.h) / 2;
      Shape letters = textShape(lines[i], room.centerX(), y, size, font, Align::Center);
      softShape(cv, letters, kPlum.alpha(.8), .8);
      shade(cv, letters, Color::hex(0xfbe8bc), {.bevel = .6});
    }
  });
}

void paintMoreGames(Canvas& cv, const std::string& word, const char* font) {
  Rect r{2, 5, kClear - 3, 42};
  sign(cv, r, word, font, r.x + 9);
  develop(cv, {.vignette = 0, .grain = .5});
}

void paintDailyAward(Canvas& cv, const std::string& word, const char* font) {
  Rect r{2, 5, kSignW - 4, 40};
  sign(cv, r, word, font, r.x + 40);
  for (int i = 0; i < 3; i++) coin(cv, {r.x + 8 + i * 7.0, r.y + 16 - (i % 2) * 5.0, 17, 17});
  develop(cv, {.vignette = 0, .grain = .5});
}

}  // namespace

std::vector<Picture> titleExtraPictures() {
  std::vector<Picture> list = {
      {"images/gamecenter_achievement@2x.png", int(kBadgeW * 2), int(kBadgeH * 2), paintAchievement},
      {"images/gamecenter_leaderboard@2x.png", int(kBadgeW * 2), int(kBadgeH * 2), paintLeaderboard},
  };
  addPerLanguage(list, "images/more_app_", int(kSignW * 2), int(kSignH * 2),
                 {"More\nGames", "更多\n游戏", "更多\n遊戲", "ほかの\nゲーム"}, paintMoreGames);
  addPerLanguage(list, "images/daily_awards_", int(kSignW * 2), int(kSignH * 2),
                 {"Daily Coins", "每日奖励", "每日獎勵", "毎日ボーナス"}, paintDailyAward);
  return list;
}

}  // namespace art
