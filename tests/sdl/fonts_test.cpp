/*
 * Exercises the font rasterizer from the choice of font files for a name to the pixels it draws.
 * The language set beforehand decides the CJK fallback, and the glyph check tells whether a text
 * can be drawn at all. Rendered pixmaps are judged by their size and their alpha, because the
 * colour is white throughout and says nothing about the shapes.
 */
#include <gtest/gtest.h>

#include "engine/sdl/font_rasterizer.h"

using engine::sdl::Region;
using engine::sdl::SdlFontRasterizer;

namespace {

// Counts the columns from "from" up to but not including "to" that hold a pixel with alpha above
// 128. The break leaves a column at its first such pixel, so a tall stroke still counts once.
int inkedColumns(const engine::Pixmap& p, int from, int to) {
  int inked = 0;
  for (int x = from; x < to; ++x)
    for (int y = 0; y < p.height; ++y)
      if (p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3] > 128) {
        ++inked;
        break;
      }
  return inked;
}

TEST(Fonts, ArialIsLiberationSansWithARegionalCjkFallback) {
  SdlFontRasterizer fonts;
  auto chain = fonts.chainFiles("Arial");
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_NE(chain[0].find("LiberationSans"), std::string::npos) << chain[0];
  EXPECT_NE(chain[1].find("NotoSansCJK"), std::string::npos) << chain[1];
  fonts.setLanguage(Region::kJapanese);
  std::string japanese = fonts.chainFiles("Arial")[1];
  fonts.setLanguage(Region::kTraditionalChinese);
  std::string traditional = fonts.chainFiles("Arial")[1];
  EXPECT_NE(japanese, traditional);  // the same collection, another face
}

TEST(Fonts, ChineseTextHasGlyphsAndRenders) {
  SdlFontRasterizer fonts;
  fonts.setLanguage(Region::kSimplifiedChinese);
  const std::string text = "\xE6\x89\xBE\xE5\x88\xB0\xE9\x92\xA5\xE5\x8C\x99 Key";  // 找到钥匙 Key
  EXPECT_TRUE(fonts.hasGlyphs(text, "Arial"));
  engine::Pixmap p = fonts.render(text, "Arial", 24, engine::TextAlign::kLeft);
  ASSERT_FALSE(p.empty());
  ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.width) * p.height * 4);
  EXPECT_GT(p.width, 4 * 20);                      // four ideographs and a word
  EXPECT_GT(inkedColumns(p, 0, p.width / 2), 10);  // the ideographs drew, not only the Latin word
  EXPECT_EQ(p.rgba[0], 255);                       // white; the label tints it
}

TEST(Fonts, MissingGlyphsAndBrokenTextAreNoticed) {
  SdlFontRasterizer fonts;
  // The line break in this text has no glyph of its own and must not count as a missing one.
  EXPECT_TRUE(fonts.hasGlyphs("Room 12\nTime:", "Arial"));
  EXPECT_FALSE(fonts.hasGlyphs("\xF4\x8F\xBF\xBD", "Arial"));  // a private-use code point
  EXPECT_FALSE(fonts.hasGlyphs("\xE6\x89", "Arial"));          // cut in the middle of a character
}

TEST(Fonts, LinesAreStackedAndAligned) {
  SdlFontRasterizer fonts;
  engine::Pixmap one = fonts.render("Wide line here", "Arial", 20, engine::TextAlign::kRight);
  engine::Pixmap two = fonts.render("Wide line here\nab", "Arial", 20, engine::TextAlign::kRight);
  EXPECT_EQ(two.width, one.width);
  EXPECT_GE(two.height, 2 * one.height - 1);
  // The short second line hugs the right edge.
  int x0 = two.width * 3 / 4;
  // Only rows from one.height down are scanned, which leaves out the wide first line. With a width
  // of 120, x0 would be 90, so all strong ink of "ab" has to lie in the last 30 columns.
  int inkRight = 0;
  int inkLeft = 0;
  for (int y = one.height; y < two.height; ++y)
    for (int x = 0; x < two.width; ++x)
      if (two.rgba[(static_cast<size_t>(y) * two.width + x) * 4 + 3] > 128) ++(x >= x0 ? inkRight : inkLeft);
  EXPECT_GT(inkRight, 0);
  EXPECT_EQ(inkLeft, 0);
  EXPECT_TRUE(fonts.render("", "Arial", 20, engine::TextAlign::kLeft).empty());
}

}  // namespace
