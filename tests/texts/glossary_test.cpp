// Holds every text table, the shared one and the rooms', to the style and glossary of docs/texts.md: no row may use
// a form its language's glossary rules out, a Japanese or Chinese row keeps half-width spaces for codes alone, no
// Japanese phrase chains more than two の, and a Japanese row leaves no sentence unfinished.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Term {
  std::string name;
  std::vector<std::string> use;       // the term's own forms
  std::vector<std::string> ruledOut;  // the forms no row may use for it
};
using Glossary = std::map<std::string, std::vector<Term>>;  // by language code

std::string trim(const std::string& s) {
  const size_t begin = s.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// A cell's forms, divided by " / "; "-" stands for none.
std::vector<std::string> forms(const std::string& cell) {
  std::vector<std::string> out;
  if (trim(cell) == "-") return out;
  size_t from = 0;
  for (size_t at; (at = cell.find(" / ", from)) != std::string::npos; from = at + 3)
    out.push_back(trim(cell.substr(from, at - from)));
  out.push_back(trim(cell.substr(from)));
  return out;
}

// The tables under "# Style and glossary": a "### Language (code)" heading, then rows of term, use, not.
Glossary parseGlossary(std::istream& doc) {
  Glossary glossary;
  bool inGlossary = false;
  std::string lang;
  for (std::string line; std::getline(doc, line);) {
    if (line.rfind("# ", 0) == 0) inGlossary = line == "# Style and glossary";
    if (!inGlossary) continue;
    if (line.rfind("### ", 0) == 0) {
      const size_t open = line.rfind('('), close = line.rfind(')');
      lang = open != std::string::npos && close > open ? line.substr(open + 1, close - open - 1) : "";
      continue;
    }
    if (lang.empty() || line.rfind("| ", 0) != 0) continue;
    std::vector<std::string> cells;
    for (size_t from = 1, at; (at = line.find(" |", from)) != std::string::npos; from = at + 2)
      cells.push_back(trim(line.substr(from, at - from)));
    if (cells.size() != 3 || cells[0] == "Term") continue;
    glossary[lang].push_back({cells[0], forms(cells[1]), forms(cells[2])});
  }
  return glossary;
}

const Glossary& glossary() {
  static const Glossary parsed = [] {
    std::ifstream doc(LATCHKEY_TEXTS_DOC);
    return parseGlossary(doc);
  }();
  return parsed;
}

bool latinOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string lowered(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// Where form stands in text: anywhere, or (words) only with no Latin letter or digit right before or after it.
size_t findPlain(const std::string& text, const std::string& form, bool words, size_t from = 0) {
  for (size_t at = text.find(form, from); at != std::string::npos; at = text.find(form, at + 1)) {
    if (!words) return at;
    const bool before = at > 0 && latinOrDigit(text[at - 1]);
    const bool after = at + form.size() < text.size() && latinOrDigit(text[at + form.size()]);
    if (!before && !after) return at;
  }
  return std::string::npos;
}

// As findPlain; a form "head ... tail" (tap ... with, から ... 拾) stands where its tail follows its head in the same
// sentence and clause: "tap it to unlock it with coins" has a purpose in between, not an item used.
size_t findForm(const std::string& text, const std::string& form, bool words) {
  const size_t gap = form.find(" ... ");
  if (gap == std::string::npos) return findPlain(text, form, words);
  const std::string head = form.substr(0, gap), tail = form.substr(gap + 5);
  for (size_t at = findPlain(text, head, words); at != std::string::npos; at = findPlain(text, head, words, at + 1)) {
    const size_t end = std::min({text.find_first_of(".:;!?", at), text.find("。", at), text.find(" to ", at)});
    const size_t found = findPlain(text, tail, words, at + head.size());
    if (found != std::string::npos && (end == std::string::npos || found < end)) return at;
  }
  return std::string::npos;
}

// The most の one phrase of a Japanese row chains, counted between punctuation and the particles that end a phrase.
int longestNoChain(const std::string& row) {
  static const std::vector<std::string> breaks{"、", "。", "：", "！", "？", "を", "が", "は", "に", "で", "へ"};
  int longest = 0, chain = 0;
  for (size_t at = 0; at < row.size();) {
    const auto brk = std::find_if(breaks.begin(), breaks.end(),
                                  [&](const std::string& b) { return row.compare(at, b.size(), b) == 0; });
    if (brk != breaks.end()) {
      chain = 0;
      at += brk->size();
    } else if (row.compare(at, 3, "の") == 0) {
      longest = std::max(longest, ++chain);
      at += 3;
    } else {
      ++at;
    }
  }
  return longest;
}

size_t characters(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The piece of a Japanese row that is no whole sentence; empty if none. After the row's last 。 only a code or an
// order that a colon brings may follow, and what stands before a colon is a polite clause or a caption of at most
// five characters (スコア：, 暗号：8と2). The clause takes the house's one form, 〜ます：, so that rows setting a code
// read alike; 〜てください： is ruled out. A row with neither 。 nor ： is a label and is not read here.
std::string fragmentIn(const std::string& row) {
  static const std::vector<std::string> polite{"ます", "です", "ましょう", "ください", "ました", "ません"};
  const size_t lastStop = row.rfind("。");
  if (lastStop != std::string::npos) {
    const std::string tail = row.substr(lastStop + 3);
    if (!tail.empty() && tail.find("：") == std::string::npos) return tail;
  }
  for (size_t colon = row.find("："); colon != std::string::npos; colon = row.find("：", colon + 3)) {
    size_t from = 0;
    for (const char* stop : {"。", "、"}) {
      const size_t at = row.rfind(stop, colon);
      if (at != std::string::npos && at < colon) from = std::max(from, at + 3);
    }
    const std::string clause = row.substr(from, colon - from);
    const bool isPolite =
        std::any_of(polite.begin(), polite.end(), [&](const std::string& p) { return endsWith(clause, p); });
    if ((!isPolite && characters(clause) > 5) || endsWith(clause, "ください")) return clause + "：";
  }
  return {};
}

// The ruled-out form the text uses for the term once the term's own forms are taken out of it; empty if none.
// English matches whole words in any case; Japanese and Chinese have no word boundaries to match on.
std::string ruledOutForm(const std::string& row, const Term& term, bool english) {
  std::string text = english ? lowered(row) : row;
  // A half-width colon between two digits is a time's (13:50), not the punctuation Chinese writes full-width.
  if (!english) {
    for (size_t at = text.find(':'); at != std::string::npos; at = text.find(':', at + 1)) {
      if (at > 0 && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at - 1])) &&
          std::isdigit(static_cast<unsigned char>(text[at + 1])))
        text[at] = '|';
    }
  }
  std::vector<std::string> own = term.use;
  // Longest first, so that ましょう。 goes before a shorter form could split it.
  std::sort(own.begin(), own.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& form : own) {
    const std::string f = english ? lowered(form) : form;
    // A divider stands where the form was, so that its neighbours do not join into a ruled-out form.
    for (size_t at; (at = findForm(text, f, english)) != std::string::npos;) text.replace(at, f.size(), " | ");
  }
  for (const std::string& form : term.ruledOut) {
    if (findForm(text, english ? lowered(form) : form, english) != std::string::npos) return form;
  }
  return {};
}

// Why an English room row breaks the floor rule, or empty: "pick ... up" is for what lies on the floor or a rug, and
// a row that puts a thing there never asks to "take" it, as the other languages keep 拾う / 撿起來 / 捡起来 apart.
std::string floorVerbFault(const std::string& row) {
  const std::string text = lowered(row);
  const bool onFloor =
      findPlain(text, "floor", true) != std::string::npos || findPlain(text, "rug", true) != std::string::npos;
  if (findPlain(text, "pick", true) != std::string::npos && !onFloor) return "picks up what is not on the floor";
  for (const char* take : {"take it", "take them"}) {
    if (onFloor && findPlain(text, take, true) != std::string::npos) return "takes what lies on the floor";
  }
  return {};
}

std::vector<std::string> readRows(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// The shared table and every room table of a language.
std::vector<fs::path> tables(const std::string& lang) {
  const fs::path root(LATCHKEY_TEXTS_DIR);
  std::vector<fs::path> paths{root / "all" / ("all_" + lang + ".csv")};
  for (const fs::directory_entry& file : fs::directory_iterator(root / ("level_" + lang))) paths.push_back(file.path());
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(Glossary, NamesEveryTermInEachLanguage) {
  for (const char* lang : {"en", "jp", "tw", "cn"}) {
    ASSERT_TRUE(glossary().count(lang)) << "no glossary table for " << lang;
    const std::vector<Term>& terms = glossary().at(lang);
    for (const char* name : {"inventory bar", "tap twice", "lock", "kinds of lock", "safe", "keyhole",
                             "wheel (of a lock)", "note", "room title", "back", "hint"}) {
      const auto term = std::find_if(terms.begin(), terms.end(), [&](const Term& t) { return t.name == name; });
      ASSERT_NE(term, terms.end()) << lang << " has no term " << name;
      EXPECT_FALSE(term->use.empty()) << lang << " " << name;
    }
  }
}

TEST(Glossary, MatchesWholeWordsInEnglishAndAnywhereInJapaneseAndChinese) {
  const Term bar{"inventory bar", {"top bar"}, {"bar"}};
  const Term cnBar{"inventory bar", {"物品栏"}, {"道具栏", "栏"}};
  const Term ending{"sentence ending", {"ます。", "ましょう。"}, {"う。", "る。", "。"}};
  const Term use{"use an item", {"hold"}, {"tap ... with"}};
  struct Case {
    const char* text;
    const Term* term;
    bool english;
    const char* found;
  };
  const Case cases[] = {
      {"Tap it in the top bar twice.", &bar, true, ""},
      {"Tap it in the Top Bar twice.", &bar, true, ""},
      {"Tap it in the bar twice.", &bar, true, "bar"},
      {"Leave the barber's shop.", &bar, true, ""},
      {"在物品栏点两下盒子。", &cnBar, false, ""},
      {"在道具栏点两下盒子。", &cnBar, false, "道具栏"},
      {"在栏里点两下盒子。", &cnBar, false, "栏"},
      {"箱を拾いましょう。", &ending, false, ""},
      {"箱を拾おう。", &ending, false, "う。"},
      {"箱があります。鍵もある。", &ending, false, "る。"},
      {"ソファの壁へ。", &ending, false, "。"},
      {"時計は1時50分。", &ending, false, "。"},
      {"Tap the bottle with the spanner.", &use, true, "tap ... with"},
      {"Tap the bag. Take the key with a triangle.", &use, true, ""},
      {"Hold the spanner and tap the bottle.", &use, true, ""},
      {"Tap it to unlock it with coins.", &use, true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ruledOutForm(c.text, *c.term, c.english), c.found) << c.text;
}

TEST(Glossary, CountsTheNoOfOnePhrase) {
  EXPECT_EQ(longestNoChain("ドアの壁の引き出しの上の棚に、かけらがあります。"), 4);
  EXPECT_EQ(longestNoChain("ドアの壁にある引き出しの上の棚に、かけらがあります。"), 2);
  EXPECT_EQ(longestNoChain("ソファの左ひじ掛け横の金色の戸棚にナイフがあります。"), 3);
  EXPECT_EQ(longestNoChain("拾いましょう。"), 0);
}

TEST(Glossary, FindsJapaneseFragments) {
  const std::pair<const char*, const char*> cases[] = {
      {"箱があります。拾いましょう。", ""},
      {"箱があります。拾いましょう", "拾いましょう"},
      {"箱があります。左の鍵", "左の鍵"},
      {"左ランプの下の箱：上のつまみは赤い点です。", "左ランプの下の箱："},
      {"ボタンを押します：再生、早送り、停止", ""},
      {"穴をタップしてください：左から青、黄、緑", "穴をタップしてください："},
      {"跡は同じ形です。上の段を0603にしてください。", ""},
      {"スコア：", ""},
      {"映画の夜：まず映画を始めます。", ""},
      {"ハサミ", ""},
  };
  for (const auto& [row, fragment] : cases) EXPECT_EQ(fragmentIn(row), fragment) << row;
}

// The forms the style sections rule out stand in the Not columns, so that the tables below catch them.
TEST(Glossary, RulesOutWhatTheStyleForbids) {
  struct Case {
    const char* lang;
    const char* row;
    const char* found;
  };
  const Case cases[] = {
      {"en", "The safe stands right of the door.", "right of"},
      {"en", "The safe stands to the right of the door.", ""},
      {"en", "Tap the box open.", "tap the box open"},
      {"en", "Tap the box in the top bar to open its view.", "open its view"},
      {"en", "The view from the window shows the moon.", ""},
      {"en", "Tap the bottle with the spanner.", "tap ... with"},
      {"en", "On the bulb wall tap the lock.", "bulb wall"},
      {"en", "Go to the wall with the bookcase. Tap the lock.", ""},
      {"en", "On the wall with the red bell hold the CD.", "on the ... hold"},
      {"en", "By the window tap the symbol lock.", "by the ... tap"},
      {"en", "At the chest of drawers hold the handle.", "at the ... hold"},
      {"en", "On the door wall a stone sits on the shelf. Take it.", ""},
      {"en", "Tap the magazine by the stool: it shows where the shapes go.", ""},
      {"en", "Take the second half of the key.", "second half"},
      {"en", "Hold the ring lock's half and tap it.", ""},
      {"en", "On the wall with the stove tap the chevron lock.", "chevron lock"},
      {"en", "Go to the wall with the stove. Tap the arrow lock.", ""},
      {"en", "On the galley wall take the bottle.", "galley wall"},
      {"en", "The lock box opens.", "lock box"},
      {"en", "The number lock opens.", ""},
      {"jp", "ソファの壁に移動しましょう。", "の壁"},
      {"jp", "ソファがある壁に移動しましょう。", ""},
      {"jp", "ソファのある壁に移動しましょう。", "のある壁"},
      {"jp", "方向錠をタップしてください。", "錠"},
      {"jp", "丸の印の黒い鍵1を取りましょう。", "鍵1"},
      {"jp", "上の列を合わせてください。", "の列"},
      {"jp", "棚からピースを拾いましょう。", "から ... 拾"},
      {"jp", "棚にピースがあります。取りましょう。", ""},
      {"jp", "鍵の前半分を取りましょう。", "前半分"},
      {"jp", "鍵の頭の半分を取りましょう。", ""},
      {"jp", "棚から箱を取りました。床のビンを拾いましょう。", ""},
      {"jp", "電話のダイヤルは星、ハートの順です。", "電話 ... ダイヤル"},
      {"jp", "アイテム欄で電話を2回タップすると、ダイヤル盤に星が出ます。", ""},
      {"jp", "電話を取りました。ダイヤルを1350に合わせてください。", ""},
      {"jp", "本棚横の、電球の絵のダイヤル錠をタップしてください。", "絵のダイヤル錠"},
      {"jp", "本棚横の、電球の絵がある記号のダイヤル錠をタップしてください。", ""},
      {"jp", "DVDのボタンを押します：再生、巻戻し", "巻戻し"},
      {"jp", "ランプ横の差込口をタップしてください。", "差込口"},
      {"jp", "DVDのトレイが開きました。", "DVDの"},
      {"jp", "アイテム欄で携帯を2回タップしてください。", "携帯"},
      {"jp", "アイテム欄で携帯電話を2回タップしてください。", ""},
      {"jp", "棚にある石のかけらを取りましょう。", "かけら"},
      {"jp", "棚にある石のピースを取りましょう。", ""},
      {"jp", "炉床の赤い三角を取りましょう。", "炉床の赤い三角"},
      {"jp", "右の炉床にある赤い三角のブロックを取りましょう。", ""},
      {"jp", "ベッドがある壁の、毛布にカードがあります。", "がある壁の、"},
      {"jp", "自転車がある壁の棚に、ピースがあります。", ""},
      {"jp", "自転車がある壁で、棚にピースがあります。", "がある壁で ... あります"},
      {"jp", "窓がある壁で、引き出しをタップしてください。棚に箱があります。", ""},
      {"jp", "扉がある壁に移動しましょう。", "扉"},
      {"jp", "戸棚の扉をタップして、よく見ましょう。", ""},
      {"jp", "ベッドがある壁で、毛布をタップしてください。", ""},
      {"jp", "鉢植え右の鉄の箱をタップしてください。", "鉢植え右"},
      {"jp", "ドア横のロックを27に合わせてください。", ""},
      {"tw", "點擊盒子。", "點擊"},
      {"tw", "可在商店獲取。", "獲取"},
      {"tw", "床尾有一塊木塊。撿起來。", "。撿起來"},
      {"tw", "由左到右是藍色、黃色。", "由左到右"},
      {"tw", "拿著紅鑰匙點一下門。", "紅鑰匙"},
      {"tw", "把轉輪設為1350。", "設為"},
      {"tw", "點一下門，離開房間。", "離開"},
      {"tw", "拿著紅色鑰匙點一下門，逃出房間。", ""},
      {"tw", "點一下爐子：拿走紅色三角塊。", "：拿走"},
      {"tw", "多點幾下隨身聽，把CD拿走。", "多點幾下"},
      {"tw", "點一下隨身聽開機，再點一下退出CD。", ""},
      {"tw", "拿走前半段鑰匙。", "前半段"},
      {"tw", "爐台上有一把鐵鎚。", "爐台"},
      {"tw", "拿著電池點一下它。", "拿著 ... 點一下它"},
      {"tw", "窗下有個盒子，點一下它。", ""},
      {"tw", "拿走扳手，然後點一下返回鍵。", "返回鍵"},
      {"tw", "拿走扳手，然後點一下返回按鈕。", ""},
      {"tw", "小窗裡的太陽表示下午：13點50分。", "13點"},
      {"tw", "小窗裡的太陽表示下午，就是13:50。", ""},
      {"tw", "暗號: 8和2", ":"},
      {"tw", "一走開，播放機就會忘記順序。", "播放機"},
      {"tw", "依序按DVD播放機：播放、停止。", ""},
      {"tw", "架子上有一塊石塊，把它拿走。", "石塊"},
      {"tw", "點一下窗戶那面牆上的公共電話。", "公共電話"},
      {"tw", "點一下窗戶那面牆上的公用電話。", ""},
      {"tw", "保險櫃打開了。", ""},
      {"tw", "拿著每塊三角拼塊點一下顏色相同的槽。", ""},
      {"cn", "床尾有一块木块。捡起来。", "。捡起来"},
      {"cn", "打开保险柜。", ""},
      {"cn", "拿起扳手。", "拿起"},
      {"cn", "圆形紫锁打开了。", "紫锁"},
      {"cn", "把转轮设为1350。", "设为"},
      {"cn", "点击炉子打开它：拿走炉台上的红色三角块。", "：拿走"},
      {"cn", "拿着钥匙点击门，离开这里。", "离开"},
      {"cn", "多点几下随身听，把CD拿走。", "多点几下"},
      {"cn", "拿走后半段钥匙。", "后半段"},
      {"cn", "炉台上有把锤子。", "炉台"},
      {"cn", "拿着电池点击它。", "拿着 ... 点击它"},
      {"cn", "窗下有个盒子，点击它。", ""},
      {"cn", "拿走扳手，再点击返回键。", "返回键"},
      {"cn", "小窗里有太阳，是下午：13点50分。", "13点"},
      {"cn", "小窗里的太阳表示下午，也就是13:50。", ""},
      {"cn", "拿着每个色块点击形状相同的框。", "色块"},
      {"cn", "架子上放着一块石头拼块，把它拿走。", ""},
  };
  for (const Case& c : cases) {
    std::string found;
    for (const Term& term : glossary().at(c.lang)) {
      found = ruledOutForm(c.row, term, std::string(c.lang) == "en");
      if (!found.empty()) break;
    }
    EXPECT_EQ(found, c.found) << c.lang << ": " << c.row;
  }
}

TEST(Glossary, PicksUpOnlyOffTheFloorInEnglish) {
  const std::pair<const char*, const char*> cases[] = {
      {"A bag lies on the floor to the right of the desk. Pick it up.", ""},
      {"Pick up the box on the rug by the chest of drawers.", ""},
      {"A lighter lies on the log stool. Take it.", ""},
      {"A lighter lies on the log stool. Pick it up.", "picks up what is not on the floor"},
      {"A bottle lies on the rug. Take it.", "takes what lies on the floor"},
      {"A safe stands on the floor. Tap it.", ""},
  };
  for (const auto& [row, fault] : cases) EXPECT_EQ(floorVerbFault(row), fault) << row;
}

class TextTables : public ::testing::TestWithParam<const char*> {};

TEST_P(TextTables, UseNoFormTheGlossaryRulesOut) {
  const std::string lang = GetParam();
  ASSERT_TRUE(glossary().count(lang));
  int rowsRead = 0;
  for (const fs::path& path : tables(lang)) {
    const std::vector<std::string> rows = readRows(path);
    for (size_t r = 0; r < rows.size(); ++r, ++rowsRead) {
      for (const Term& term : glossary().at(lang)) {
        const std::string found = ruledOutForm(rows[r], term, lang == "en");
        EXPECT_EQ(found, "") << path.filename().string() << " row " << r << " uses " << found << " for " << term.name
                             << ": " << rows[r];
      }
    }
  }
  EXPECT_GT(rowsRead, 220);
}

TEST_P(TextTables, ChainNoMoreThanTwoNoInJapanese) {
  const std::string lang = GetParam();
  if (lang != "jp") GTEST_SKIP() << "the rule is Japanese";
  for (const fs::path& path : tables(lang)) {
    const std::vector<std::string> rows = readRows(path);
    for (size_t r = 0; r < rows.size(); ++r)
      EXPECT_LE(longestNoChain(rows[r]), 2) << path.filename().string() << " row " << r << ": " << rows[r];
  }
}

// Two taps open an item only in the top bar: a Japanese row that asks for them says so, as every other language does.
TEST_P(TextTables, SayWhereAnItemIsTappedTwiceInJapanese) {
  const std::string lang = GetParam();
  if (lang != "jp") GTEST_SKIP() << "the rule is Japanese";
  for (const fs::path& path : tables(lang)) {
    const std::vector<std::string> rows = readRows(path);
    for (size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].find("2回タップ") == std::string::npos) continue;
      EXPECT_NE(rows[r].find("アイテム欄"), std::string::npos)
          << path.filename().string() << " row " << r << " taps twice with no アイテム欄: " << rows[r];
    }
  }
}

TEST_P(TextTables, CloseEverySentenceInJapanese) {
  const std::string lang = GetParam();
  if (lang != "jp") GTEST_SKIP() << "the rule is Japanese";
  for (const fs::path& path : tables(lang)) {
    const std::vector<std::string> rows = readRows(path);
    for (size_t r = 0; r < rows.size(); ++r) {
      const std::string fragment = fragmentIn(rows[r]);
      EXPECT_TRUE(fragment.empty()) << path.filename().string() << " row " << r << " leaves unfinished \"" << fragment
                                    << "\": " << rows[r];
    }
  }
}

// The rooms' tables only: the help and the tutorial pick things up wherever they stand.
TEST_P(TextTables, PickUpOnlyOffTheFloorInEnglish) {
  const std::string lang = GetParam();
  if (lang != "en") GTEST_SKIP() << "the rule is English";
  for (const fs::path& path : tables(lang)) {
    if (path.filename().string().rfind("all_", 0) == 0) continue;
    const std::vector<std::string> rows = readRows(path);
    for (size_t r = 0; r < rows.size(); ++r) {
      const std::string fault = floorVerbFault(rows[r]);
      EXPECT_TRUE(fault.empty()) << path.filename().string() << " row " << r << " " << fault << ": " << rows[r];
    }
  }
}

TEST_P(TextTables, KeepHalfWidthSpacesForCodes) {
  const std::string lang = GetParam();
  if (lang == "en") GTEST_SKIP() << "English divides its words by spaces";
  for (const fs::path& path : tables(lang)) {
    const std::vector<std::string> rows = readRows(path);
    for (size_t r = 0; r < rows.size(); ++r) {
      const std::string& row = rows[r];
      for (size_t at = row.find(' '); at != std::string::npos; at = row.find(' ', at + 1)) {
        const bool betweenLatin =
            at > 0 && at + 1 < row.size() && latinOrDigit(row[at - 1]) && latinOrDigit(row[at + 1]);
        EXPECT_TRUE(betweenLatin) << path.filename().string() << " row " << r << " divides with a space: " << row;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextTables, ::testing::Values("en", "jp", "tw", "cn"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
