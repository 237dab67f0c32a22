// Words and digits, drawn as filled outlines so they shade and shadow like any other shape.
#pragma once

#include <string>
#include <vector>

#include "kit/canvas.h"

namespace art {

namespace fonts {
inline constexpr const char* kStorybook = "URW Bookman, Liberation Serif, Semi-Bold";
inline constexpr const char* kInterface = "DejaVu Sans, Liberation Sans, Bold";
inline constexpr const char* kCjk = "Noto Sans CJK SC, Bold";
inline constexpr const char* kCjkTraditional = "Noto Sans CJK TC, Bold";
inline constexpr const char* kCjkJapanese = "Noto Sans CJK JP, Bold";
}  // namespace fonts

enum class Align { Left, Center, Right };

// A word the game shows in each of its four languages. Pictures with words exist once a language, the language's
// code in the file name.
struct Wording {
  const char* en;
  const char* cn;  // simplified Chinese
  const char* tw;  // traditional Chinese
  const char* jp;
};

struct LocalWord {
  const char* code;  // "en", "cn", "tw" or "jp"
  const char* word;
  const char* font;  // a font that has the word's glyphs
};

std::vector<LocalWord> inEachLanguage(const Wording& w);

// The outline of `text` at `size` units (the em height), its left, centre or right at x and its top at y.
Shape textShape(const std::string& text, double x, double y, double size, const char* font, Align align = Align::Left);
// Width and height of the text at that size, in units.
Rect textBounds(const std::string& text, double size, const char* font);

}  // namespace art
