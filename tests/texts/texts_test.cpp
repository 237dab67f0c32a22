// Guards the shared text table in its four languages: the reader's line and cell rules, UTF-8, the prices the texts
// name, and that every drawn row fits its panel by the same byte-count width estimate that places the labels.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 220;
constexpr float kScreenWidth = 480.0f;  // logical units

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra;
    unsigned cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr unsigned kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

enum class Anchor { kLeftTop, kCenterTop };

// One place where rows of the table are drawn. For kLeftTop, limit is the right edge the text must stay left of; for
// kCenterTop it is the width of the panel the text is centred in. All in logical units.
struct Placement {
  std::vector<int> rows;
  float size;
  int x;
  Anchor anchor;
  float limit;
};

const std::vector<Placement>& placements() {
  using enum Anchor;
  static const std::vector<Placement> table = {
      // Screen titles in the top bar, between the back button and the right edge.
      {{0, 6, 8, 52, 68, 86, 112, 150, 166, 200}, 16, 240, kCenterTop, 300},
      // Shop-icon captions at the right edge.
      {{2, 28}, 11, 420, kLeftTop, 480},
      {{3}, 11, 425, kLeftTop, 480},
      {{114}, 11, 415, kLeftTop, 480},
      {{115}, 11, 420, kLeftTop, 480},
      // Locked page, inside the page body.
      {{4, 5}, 12, 240, kCenterTop, 280},
      // Help lines.
      {{10, 12, 14, 16, 17, 202}, 12, 240, kCenterTop, 400},
      // Coin-package tiles; the outermost tile centres bound the screen edges.
      {{18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, 13, 71, kCenterTop, 108},
      {{70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83}, 13, 412, kCenterTop, 108},
      {{204, 206, 208}, 13, 365, kCenterTop, 110},
      {{194}, 13.5f, 240, kCenterTop, 400},
      // Win and lose panels.
      {{30, 44}, 16, 90, kLeftTop, 390},
      {{32, 34, 36, 46, 48, 50, 51}, 12, 90, kLeftTop, 390},
      {{38}, 14, 240, kCenterTop, 400},
      {{40, 42}, 14, 250, kCenterTop, 200},
      // Confirm screen: question and the two answer captions.
      {{62, 63}, 14, 250, kCenterTop, 300},
      {{64}, 14, 205, kCenterTop, 90},
      {{66}, 14, 295, kCenterTop, 90},
      // Unlock and ad-removal menus: balance (the count follows at x 310), messages, three button captions.
      {{88, 100}, 12, 220, kCenterTop, 170},
      {{90, 92, 102, 104, 196, 198}, 12, 240, kCenterTop, 360},
      {{94, 95, 106}, 12, 140, kCenterTop, 100},
      {{96, 97, 108}, 12, 250, kCenterTop, 100},
      {{98, 110}, 12, 355, kCenterTop, 100},
      // Tool shop.
      {{116}, 24, 110, kLeftTop, 470},
      {{152, 154}, 12, 240, kCenterTop, 300},
      {{156}, 12, 220, kCenterTop, 140},
      // Popup windows.
      {{118, 120, 158, 160}, 12, 250, kCenterTop, 200},
      {{122, 124, 126, 128, 130, 132, 134, 190, 192}, 13, 250, kCenterTop, 200},
      // Share corner caption.
      {{162}, 11, 5, kLeftTop, 65},
      {{164}, 11, 0, kLeftTop, 65},
      // Tutorial steps on the words bar.
      {{168, 170, 172, 174, 176, 178, 180, 182, 184, 186, 188}, 12, 20, kLeftTop, 470},
  };
  return table;
}

// The label width estimate: 9.5 picture pixels per byte at size 12, two picture pixels per logical unit.
float estimatedWidth(const std::string& text, float size) {
  return static_cast<float>(text.size()) * 9.5f * size / 12.0f / 2.0f;
}

TEST(Utf8Check, RejectsMalformedText) {
  EXPECT_TRUE(validUtf8("Latchkey \xE9\x8D\xB5 \xF0\x9F\x94\x91"));
  for (const char* bad : {"\xE9\x8D", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(validUtf8(bad)) << bad;
  }
}

class SharedTextTable : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    path_ = std::string(LATCHKEY_TEXTS_DIR) + "/all/all_" + GetParam() + ".csv";
    bytes_ = readFile(path_);
    ASSERT_FALSE(bytes_.empty()) << path_;
    std::string line;
    for (char c : bytes_) {
      if (c == '\n') {
        lines_.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    if (!line.empty()) lines_.push_back(line);
  }
  std::string path_;
  std::string bytes_;
  std::vector<std::string> lines_;
};

TEST_P(SharedTextTable, HasOneNonEmptyCellPerRow) {
  // An empty line would end the reader's line division and fold the rest of the file into one row; a comma would
  // cut the text short, since only the first cell is read.
  EXPECT_EQ(bytes_.back(), '\n') << "the file must end with a line feed";
  EXPECT_EQ(bytes_.find('\r'), std::string::npos) << "carriage returns would stay at the end of each text";
  ASSERT_EQ(lines_.size(), static_cast<size_t>(kRows));
  for (int row = 0; row < kRows; ++row) {
    const std::string& text = lines_[row];
    // Also rejects a row of spaces: a filler must be a real text.
    EXPECT_NE(text.find_first_not_of(' '), std::string::npos) << "row " << row << " is empty or only spaces";
    EXPECT_EQ(text.find(','), std::string::npos) << "row " << row << ": " << text;
    EXPECT_TRUE(validUtf8(text)) << "row " << row;
  }
}

TEST_P(SharedTextTable, NamesTheRealPrices) {
  struct Price {
    int row;
    const char* amount;
  };
  // Hint 20, power-up 30 each, room unlock 400 (and its 200 and 100 variants), ad removal 500.
  for (const Price& p : {Price{120, "20"}, Price{156, "30"}, Price{104, "400"}, Price{196, "200"}, Price{198, "100"},
                         Price{92, "500"}}) {
    ASSERT_LT(p.row, static_cast<int>(lines_.size()));
    EXPECT_NE(lines_[p.row].find(p.amount), std::string::npos) << "row " << p.row << ": " << lines_[p.row];
  }
}

TEST_P(SharedTextTable, DrawnRowsFitTheirPanels) {
  for (const Placement& place : placements()) {
    for (int row : place.rows) {
      ASSERT_LT(row, static_cast<int>(lines_.size()));
      const float width = estimatedWidth(lines_[row], place.size);
      float left = place.x;
      float right = place.x + width;
      if (place.anchor == Anchor::kCenterTop) {
        left = place.x - width / 2;
        right = place.x + width / 2;
        EXPECT_LE(width, place.limit) << "row " << row << " is wider than its panel: " << lines_[row];
      } else {
        EXPECT_LE(right, place.limit) << "row " << row << " runs past its right edge: " << lines_[row];
      }
      EXPECT_GE(left, 0.0f) << "row " << row;
      EXPECT_LE(right, kScreenWidth) << "row " << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SharedTextTable, ::testing::Values("en", "jp", "tw", "cn"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
