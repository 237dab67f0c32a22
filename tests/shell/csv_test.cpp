// Division of texts into lines and cells, cell look-up bounds, and the text tables by language.

#include <gtest/gtest.h>

#include "shell/csv_util.h"
#include "shell_fixture.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtilSplit, DivisionRulesTheAssetsRelyOn) {
  struct Case {
    std::string text;
    Pieces pieces;
  } cases[] = {
      {"a,b", {"a", "b"}},
      {"a,b,", {"a", "b"}},   // a trailing separator adds no piece
      {"", {}},               // an empty text gives none
      {"a,,b", {"a", ",b"}},  // an empty piece ends the division
      {",a,b", {",a,b"}},     // a leading separator: one piece, the whole text
      {"one", {"one"}},
      {"x\r", {"x\r"}},  // a carriage return stays in the text
  };
  for (const auto& c : cases) EXPECT_EQ(StringUtil::sharedStrUtil()->split(c.text, ","), c.pieces) << c.text;
}

class CsvTest : public ShellTest {
 protected:
  CsvUtil& csv = *CsvUtil::sharedCsvUtil();
};

TEST_F(CsvTest, CellBoundsFollowRowZero) {
  platform.files.files["t/bounds.csv"] = "a,b\nc,d,e\nf\n";
  const std::string path = "t/bounds.csv";
  csv.loadFile(path);
  EXPECT_EQ(csv.get(1, 1, path), "d");
  EXPECT_EQ(csv.get(1, 2, path), "");  // row 1 has the cell, but row 0 has only two
  EXPECT_EQ(csv.get(3, 0, path), "");  // row count
  EXPECT_EQ(csv.get(-1, 0, path), "");
  EXPECT_EQ(csv.get(0, -1, path), "");
  EXPECT_EQ(csv.get(2, 1, path), "");  // a shorter row
  EXPECT_EQ(csv.getFileRowColNum(path).width, 3);
  EXPECT_EQ(csv.getFileRowColNum(path).height, 2);
  EXPECT_EQ(csv.findValueInWithLine("a", 0, path), -1);
}

TEST_F(CsvTest, EmptyLineEndsTheFileDivision) {
  platform.files.files["t/gap.csv"] = "r0\nr1\nr2\n\nr4\nr5\n";
  const std::string path = "t/gap.csv";
  EXPECT_EQ(csv.getFileRowColNum(path).width, 4);  // loads on first use
  EXPECT_EQ(csv.get(3, 0, path), "\nr4\nr5\n");
}

TEST_F(CsvTest, MissingFileGivesNoRows) {
  EXPECT_EQ(csv.get(0, 0, "t/none.csv"), "");
  EXPECT_EQ(csv.getFileRowColNum("t/none.csv").width, 0);
  EXPECT_EQ(csv.getInt(0, 0, "t/none.csv"), 0);
}

TEST_F(CsvTest, NumbersConvertFromTheirLeadingDigits) {
  platform.files.files["t/num.csv"] = " -42x,2.5\n";
  EXPECT_EQ(csv.getInt(0, 0, "t/num.csv"), -42);
  EXPECT_FLOAT_EQ(csv.getFloat(0, 1, "t/num.csv"), 2.5f);
}

TEST_F(CsvTest, LanguagePicksTheFiles) {
  struct Case {
    int lan;
    const char* all;
    const char* room2;
  } cases[] = {
      {0, "texts/all/all_cn.csv", "texts/level_cn/level02_cn.csv"},
      {1, "texts/all/all_en.csv", "texts/level_en/level02_en.csv"},
      {2, "texts/all/all_tw.csv", "texts/level_tw/level02_tw.csv"},
      {3, "texts/all/all_jp.csv", "texts/level_jp/level02_jp.csv"},
      {4, "texts/all/all_en.csv", "texts/level_en/level02_en.csv"},
      {7, "texts/all/all_en.csv", "texts/level_en/level02_en.csv"},
  };
  for (const auto& c : cases) {
    QXMain::sysLan = c.lan;
    EXPECT_EQ(QXMain::allTextPath(), c.all);
    EXPECT_EQ(QXMain::levelTextPath(2), c.room2);
  }
  QXMain::sysLan = QXMain::intEn;
  EXPECT_EQ(QXMain::levelTextPath(49), "texts/level_en/level49_en.csv");
}

TEST_F(CsvTest, TablesFillTheirRowsWithTextsAndLabels) {
  platform.install(1280, 720);
  QXMain::sysLan = QXMain::intJp;
  platform.files.files["texts/all/all_jp.csv"] = "first,x\nsecond\n";
  auto layer = makeLayer();
  QXBase::wordSize = 11;
  layer->loadTextAll();
  EXPECT_EQ(QXMain::allText(0), "first");
  EXPECT_EQ(QXMain::allText(1), "second");
  ASSERT_TRUE(QXMain::allLabel(219));  // rows the file lacks get empty labels
  EXPECT_EQ(QXMain::allLabel(219)->string(), "");
  EXPECT_FALSE(QXMain::allLabel(220));
  EXPECT_FALSE(QXMain::allLabel(-1));
  EXPECT_NEAR(QXMain::allLabel(0)->fontSize(), 24 * 1280.0f / 960, 1e-3);
  EXPECT_EQ(QXMain::allLabel(0)->fontName(), "Arial");
  EXPECT_EQ(QXMain::all_text[1], QXMain::allLabel(1));
}

TEST_F(CsvTest, RoomTableLoadsWhenTheRoomStartsUnlessLoaded) {
  QXMain::sysLan = QXMain::intEn;
  platform.files.files["texts/level_en/level09_en.csv"] = "nine\n";
  auto layer = makeLayer();
  layer->ensureTextLevel(9);
  layer->ensureTextLevel(9);
  int reads = 0;
  for (const auto& r : platform.files.reads) reads += r == "texts/level_en/level09_en.csv";
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(QXMain::levelText(9, 0), "nine");
  EXPECT_EQ(QXMain::levelTable(9)->rows, 22);
  EXPECT_EQ(QXMain::levelText(50, 0), "");  // no such room
  EXPECT_FALSE(QXMain::levelLabel(9, 300));
  layer->ensureTextLevel(-1);  // nothing to load, nothing to break
}

}  // namespace
