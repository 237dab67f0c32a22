// Hint texts stand on one line under the hint picture, centred on x 240 inside the panel. Measured with the game's
// own fonts (the width estimate that places labels says little about how wide a centred line really is), every row
// of every room's table must stay inside the panel's field in all four languages: the even rows are the hints, and a
// room may draw an odd row as a hint's second line (room 4 does, in some languages), so the fillers are held too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/font_rasterizer.h"

namespace {

namespace fs = std::filesystem;
constexpr float kPanelField = 400;  // logical units between the panel's inner edges, with a small margin

struct Language {
  const char* code;
  engine::sdl::Region region;
  float size;  // the hint text's size in logical units
};

TEST(RoomTextFit, HintRowsStayInsideThePanel) {
  const Language languages[] = {{"en", engine::sdl::Region::kDefault, 11},
                                {"jp", engine::sdl::Region::kJapanese, 11},
                                {"tw", engine::sdl::Region::kTraditionalChinese, 12},
                                {"cn", engine::sdl::Region::kSimplifiedChinese, 12}};
  engine::sdl::SdlFontRasterizer fonts;
  int checked = 0;
  for (const Language& lang : languages) {
    fonts.setLanguage(lang.region);
    const fs::path folder = fs::path(LATCHKEY_TEXTS_DIR) / (std::string("level_") + lang.code);
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
      std::ifstream in(file.path());
      int row = 0;
      for (std::string text; std::getline(in, text); ++row) {
        // Two picture pixels a logical unit: the font is 2 x size pixels and the width halves back.
        engine::Pixmap line = fonts.render(text, "Arial", 2 * lang.size, engine::TextAlign::kCenter);
        EXPECT_LE(line.width / 2.0f, kPanelField)
            << file.path().filename().string() << " row " << row << " is too wide for the hint panel: " << text;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
