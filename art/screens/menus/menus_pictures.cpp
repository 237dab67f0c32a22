/*
 * Joins the menu screens' picture lists into one, and makes the per-language copies of pictures
 * that carry a word.
 */
#include "screens/menus/menus_pictures.h"

#include "painter/groups.h"

namespace art {

void addPerLanguage(std::vector<Picture>& list, const std::string& prefix, int width, int height, const Wording& words,
                    WordPainter paint, std::vector<Hotspot> hotspots) {
  for (LocalWord l : inEachLanguage(words)) {
    std::string word = l.word;
    const char* font = l.font;
    // The painter keeps its own copy of the word but only a pointer to the font name, which must
    // outlive the list.
    list.push_back({prefix + l.code + "@2x.png", width, height, [=](Canvas& cv) { paint(cv, word, font); }, hotspots});
  }
}

std::vector<Picture> menuPictures() {
  std::vector<Picture> all;
  for (auto part : {selectPictures, winPictures, optionPictures, titleExtraPictures}) {
    std::vector<Picture> some = part();
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

}  // namespace art
