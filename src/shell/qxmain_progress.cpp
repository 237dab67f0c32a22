// What outlives the process: the progress record "data0".."data118", the kinds "kind0".."kind27", the counters
// and the hint record of a room. Stored files rely on every key and its meaning here.

#include <string>
#include <vector>

#include "shell/qxmain.h"

namespace {

// Keeps settings, progress, coins, tools and hints in integer keys. Kinds and progress fields are
// listed in tables that saving and loading both walk, so a value is read from the key it was
// written to. Order of calls matters: coinIntKind must be set before loadCoinNumber, which takes
// the first-run coins from it, and gameStageNumber before the hint calls, which use it to pick the
// room.
struct Kind {
  const char* name;
  int* value;
  int build;  // the build's configuration
};

// The order is the order of the keys "kind0".."kind27".
const std::vector<Kind>& recordedKinds() {
  // A kind's position is its key number, so new kinds belong at the end. One inserted before
  // reviewKind, now "kind5", would make every later kind read its neighbour's stored value.
  static const std::vector<Kind> kinds = {
      {"gameKind", &QXMain::gameKind, 8},
      {"adsBannerKind", &QXMain::adsBannerKind, 1},
      {"offerKind", &QXMain::offerKind, 0},
      {"moreGameKind", &QXMain::moreGameKind, 0},
      {"adsBannerControlKind", &QXMain::adsBannerControlKind, 0},
      {"reviewKind", &QXMain::reviewKind, 0},
      {"gamecenterKind", &QXMain::gamecenterKind, 0},
      {"pushMesseageKind", &QXMain::pushMesseageKind, 0},
      {"recommendKind", &QXMain::recommendKind, 18},
      {"insertAdsKind", &QXMain::insertAdsKind, 2},
      {"shareKind", &QXMain::shareKind, 0},
      {"recMyAppKind", &QXMain::recMyAppKind, 0},
      {"freeOfferwallKind", &QXMain::freeOfferwallKind, 0},
      {"getCoinKind", &QXMain::getCoinKind, 1},
      {"toolKind", &QXMain::toolKind, 0},
      {"localAdsBannerKind", &QXMain::localAdsBannerKind, 0},
      {"addCoinKind", &QXMain::addCoinKind, 1},
      {"scenceEffectKind", &QXMain::scenceEffectKind, 1},
      {"hintKind", &QXMain::hintKind, 1},
      {"awardCoinKind", &QXMain::awardCoinKind, 0},
      {"firstIapKind", &QXMain::firstIapKind, 0},
      {"coinIntKind", &QXMain::coinIntKind, 1},
      {"blackBannerKind", &QXMain::blackBannerKind, 1},
      {"insertAdsFrequencyKind", &QXMain::insertAdsFrequencyKind, 0},
      {"insertWindowsFrequencyKind", &QXMain::insertWindowsFrequencyKind, 0},
      {"spendHintCoinsKind", &QXMain::spendHintCoinsKind, 0},
      {"unlockLevelCoinsKind", &QXMain::unlockLevelCoinsKind, 0},
      {"delAdsViewKind", &QXMain::delAdsViewKind, 0},
  };
  return kinds;
}

std::string dataKey(int n) {
  return "data" + std::to_string(n);
}

struct Field {
  int key;
  int* value;
  bool written;  // false: read only (the key is never written, so it always reads 0)
};

// The integer fields of the progress record ("data0", the vibration setting, is a float and handled apart).
std::vector<Field> progressFields(QXMain& m) {
  std::vector<Field> f;
  // firstKey is the key page 0 would have, even when the run starts at a later page; the key of
  // page p is firstKey + p.
  auto pages = [&f](int firstKey, auto& array, int firstPage, int lastPage, bool written) {
    for (int p = firstPage; p <= lastPage; ++p) f.push_back({firstKey + p, &array[static_cast<size_t>(p)], written});
  };
  f.push_back({1, &QXMain::game_saved, true});
  pages(2, QXMain::resultScore, 0, 2, true);  // best scores of pages 3 and up are never stored
  pages(5, QXMain::stars, 0, 2, true);
  pages(8, QXMain::flagSelectLock, 0, 1, true);
  f.push_back({10, &m.recordSpare1, true});
  f.push_back({11, &QXMain::flagJfqDelAds, true});
  f.push_back({12, &m.recordSpare2, true});
  // Pages 2 to 5 land on keys 13 to 16, clear of keys 11 and 12 above, although the base is 11.
  pages(11, QXMain::flagSelectLock, 2, 5, true);
  pages(14, QXMain::stars, 3, 5, true);
  f.push_back({20, &QXMain::gameStageNumber, true});
  f.push_back({21, &QXMain::flagAchievement1, true});
  f.push_back({22, &QXMain::flagAchievement2, true});
  f.push_back({23, &QXMain::flagAchievement3, true});
  f.push_back({24, &QXMain::flagShareSuccess, true});
  f.push_back({25, &QXMain::flagReviewSuccess, true});
  f.push_back({26, &QXMain::flagStageNumber, true});
  f.push_back({27, &QXMain::flagChangeStageNum, true});
  pages(22, QXMain::flagSelectLock, 6, 9, true);
  pages(26, QXMain::stars, 6, 9, true);
  f.push_back({36, &QXMain::getAwardCoin, true});
  f.push_back({37, &QXMain::iosTime2, true});
  f.push_back({38, &QXMain::flagFirstPurchase, true});
  pages(29, QXMain::flagSelectLock, 10, 14, true);
  // Covers keys 44 to 78, right after the written keys 39 to 43; the stars of pages 10 to 49
  // follow at 79 to 118. Loading therefore sets the locks and stars of pages 15 and up to 0.
  pages(29, QXMain::flagSelectLock, 15, 49, false);
  pages(69, QXMain::stars, 10, 14, true);
  pages(69, QXMain::stars, 15, 49, false);
  return f;
}

}  // namespace

void QXMain::save_data() {
  // The cast drops any fraction: 0.5 is stored as 0.
  saveInt(static_cast<int>(flag_vibration), "data0");
  for (const Field& field : progressFields(*this)) {
    if (field.written) saveInt(*field.value, dataKey(field.key));
  }
}

void QXMain::load_data() {
  flag_vibration = static_cast<float>(loadInt("data0"));
  // Overwrites each listed field, gameStageNumber included. Best scores of pages 3 and up are not
  // listed and keep what they hold in memory.
  for (const Field& field : progressFields(*this)) *field.value = loadInt(dataKey(field.key));
}

void QXMain::setBuildKinds() {
  for (const Kind& kind : recordedKinds()) *kind.value = kind.build;
}

// Gives a pointer to the live setting, so writing through it takes effect at once, or null for an
// unknown name. The first two kinds can be found here but are not in the table, so they are
// neither stored nor set by setBuildKinds.
int* QXMain::kindByName(std::string_view name) {
  if (name == "tutorialKind") return &tutorialKind;
  if (name == "iapKind") return &iapKind;
  for (const Kind& kind : recordedKinds()) {
    if (name == kind.name) return kind.value;
  }
  return nullptr;
}

void QXMain::saveKind() {
  int n = 0;
  for (const Kind& kind : recordedKinds()) saveInt(*kind.value, "kind" + std::to_string(n++));
}

void QXMain::loadKind() {
  int n = 0;
  // A key that was never written reads 0 and replaces the build's value, recommendKind 18 becoming
  // 0, so saveKind has to have run on this store before.
  for (const Kind& kind : recordedKinds()) *kind.value = loadInt("kind" + std::to_string(n++));
}

void QXMain::saveCoinNumber() {
  saveInt(coinCount, "coin");
}

void QXMain::loadCoinNumber() {
  static constexpr int kFirstRun[4] = {0, 500, 1000, 2000};
  // An unknown kind leaves coinCount as it was. Kind 1, the build's, gives 500 coins when "coin"
  // has not been stored.
  if (!shell::inRange(coinIntKind, 4)) return;
  coinCount = loadIntOr("coin", kFirstRun[coinIntKind]);
}

void QXMain::saveToolTimeNumber() {
  saveInt(toolTimeCount, "tooltime");
}
void QXMain::loadToolTimeNumber() {
  toolTimeCount = loadInt("tooltime");
}
void QXMain::saveToolSearchNumber() {
  saveInt(toolSearchCount, "toolsearch");
}
void QXMain::loadToolSearchNumber() {
  toolSearchCount = loadInt("toolsearch");
}

namespace {

// The 83 entries of room s's hint record, in key order, with their key numbers.
template <class Fn>
void forEachHintEntry(QXMain& m, int s, Fn fn) {
  auto row = static_cast<size_t>(s);
  // kHints has to stay 41, or the unlock keys would run into the show keys that start at 10041.
  // Room 2 uses 10200 to 10240, then 10241 to 10281, and 100200 for its step.
  for (int i = 0; i < QXMain::kHints; ++i) fn(10000 + 100 * s + i, m.hintUnlock[row][static_cast<size_t>(i)]);
  for (int i = 0; i < QXMain::kHints; ++i) fn(10041 + 100 * s + i, m.hintShow[row][static_cast<size_t>(i)]);
  fn(100000 + 100 * s, m.hintStep[row]);
}

}  // namespace

void QXMain::save_gamehint() {
  if (!shell::inRange(gameStageNumber, kHintRooms)) return;  // the tutorial room (999) has no hint record
  forEachHintEntry(*this, gameStageNumber, [](int key, int& value) { saveInt(value, key); });
}

void QXMain::load_gamehint() {
  // Outside the hint rooms the entries in memory stay untouched.
  if (!shell::inRange(gameStageNumber, kHintRooms)) return;
  forEachHintEntry(*this, gameStageNumber, [](int key, int& value) { value = loadInt(key); });
}
