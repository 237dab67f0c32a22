// The pictures of the room select, win and options screens and the title's extra buttons. Each painter places its
// parts from the screens' own layout header, so a plate, slot or button sits where the screen draws or taps.
#pragma once

#include <string>
#include <vector>

#include "kit/picture.h"
#include "kit/text.h"
#include "screens/layout.h"

namespace art {

std::vector<Picture> selectPictures();      // page door, tutorial page, numerals, star, lock
std::vector<Picture> winPictures();         // result board and its star
std::vector<Picture> optionPictures();      // sound and vibration buttons and their off marks
std::vector<Picture> titleExtraPictures();  // achievement, leaderboard, more games, daily award

// A sprite of w x h units that the screen draws with its top left at p.
inline Rect placed(screens_layout::Point p, double w, double h) {
  return {double(p.x), double(p.y), w, h};
}

// Adds one picture a language, named `prefix` + the language's code + "@2x.png", painted with its word and font.
using WordPainter = void (*)(Canvas& cv, const std::string& word, const char* font);
void addPerLanguage(std::vector<Picture>& list, const std::string& prefix, int width, int height, const Wording& words,
                    WordPainter paint, std::vector<Hotspot> hotspots = {});

}  // namespace art
