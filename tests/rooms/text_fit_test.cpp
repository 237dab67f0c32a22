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
#include "rooms/0-5/level00_layout.h"
#include "rooms/0-5/level02_layout.h"
#include "rooms/0-5/level04_layout.h"
#include "rooms/6-13/level06_layout.h"
#include "screens/tutorial_layout.h"
#include "shell/text_panels_layout.h"

namespace {

namespace fs = std::filesystem;
constexpr float kPanelField = 400;  // logical units between the panel's inner edges, with a small margin

struct Language {
  const char* code;
  engine::sdl::Region region;
  float size;  // the hint text's size in logical units
};

const Language kLanguages[] = {{"en", engine::sdl::Region::kDefault, 11},
                               {"jp", engine::sdl::Region::kJapanese, 11},
                               {"tw", engine::sdl::Region::kTraditionalChinese, 12},
                               {"cn", engine::sdl::Region::kSimplifiedChinese, 12}};

std::vector<std::string> rowsOf(const fs::path& file) {
  std::vector<std::string> rows;
  std::ifstream in(file);
  for (std::string text; std::getline(in, text);) rows.push_back(text);
  return rows;
}

TEST(RoomTextFit, HintRowsStayInsideThePanel) {
  const auto& languages = kLanguages;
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

// The rows written across the item view's mat start on its field, right of the page arrows, and end inside it, in
// all four languages. A caption's next row is held too where a language runs the caption on into it.
TEST(RoomTextFit, RowsOnTheItemMatStayInsideIt) {
  struct OnMat {
    const char* table;  // a room's table ("level00"), or the shared one ("all")
    std::vector<int> rows;
    float x, size;
  } onMat[] = {
      {"level00", {36, 37, 38, 39, 40, 41, 42, 43, 44, 45}, level00::kPageTextAt.x, 12},
      {"level02", {level02::kExitRow}, level02::kExitWordsAt.x, 12},
      {"level04", {46, 48, 49}, level04::kBookRowsAt[0].x, level04::kBookRowsSize},
      {"level04", {46, 48, 49}, level04::kBookRowsEnAt[0].x, level04::kBookRowsSize},
      {"level06", {level06::kBoardsTextRow}, level06::kBoardsTextAt.x, 12},
      // The tutorial's instructions, at the smaller size the item view falls back on for a long one.
      {"all", {168, 170, 172, 174, 176, 178, 180, 182, 184, 186, 188}, tutorial::kWordsOnMatAt.x,
       tutorial::kWordsOnMatSmallSize},
  };
  constexpr text_panels::Panel mat = text_panels::kMatField;
  engine::sdl::SdlFontRasterizer fonts;
  for (const Language& lang : kLanguages) {
    fonts.setLanguage(lang.region);
    for (const OnMat& place : onMat) {
      const std::string table = std::string(place.table) + "_" + lang.code + ".csv";
      const bool shared = place.table == std::string("all");
      const std::vector<std::string> rows =
          rowsOf(fs::path(LATCHKEY_TEXTS_DIR) / (shared ? std::string("all") : "level_" + std::string(lang.code)) / table);
      for (int row : place.rows) {
        ASSERT_LT(static_cast<size_t>(row), rows.size()) << table;
        const engine::Pixmap line = fonts.render(rows[row], "Arial", 2 * place.size, engine::TextAlign::kLeft);
        EXPECT_GE(place.x, mat.x1) << table << " row " << row << " starts left of the mat";
        EXPECT_LE(place.x + line.width / 2.0f, mat.x2)
            << table << " row " << row << " runs past the mat's right edge: " << rows[row];
      }
    }
  }
}

}  // namespace
