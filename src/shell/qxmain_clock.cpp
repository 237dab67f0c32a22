// The play clock of a room and the coins it earns.

#include <cstdint>
#include <limits>
#include <string>

#include "shell/qxmain.h"

namespace {

constexpr int kClockCap = 36000000;  // ten hours

int clampCoins(int64_t balance) {
  if (balance > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return balance < 0 ? 0 : static_cast<int>(balance);
}

}  // namespace

void QXMain::time_ready() {
  time1 = msNow();
  time_dis = time_dis - savedPlayTime;
  clockStarted = true;
}

void QXMain::time_start() {
  // The millisecond reading wraps; unsigned arithmetic keeps the elapsed time right across the wrap.
  uint32_t elapsed = static_cast<uint32_t>(msNow()) - static_cast<uint32_t>(time1) - static_cast<uint32_t>(time_dis);
  int t = static_cast<int32_t>(elapsed);
  time = t > kClockCap - 1 ? kClockCap : t;
  timeHour = time / 3600000;
  timeMinute = (time / 60000) % 60;
  timeSecond = time / 1000 - (time / 60000) * 60;
}

void QXMain::createTimeLabels() {
  const char* texts[8] = {"0", "0", "0", ":", "0", ":", "0", "Time:"};
  for (size_t i = 0; i < timeLabel.size(); ++i) timeLabel[i] = createTTF(texts[i], centerTop);
}

void QXMain::createCoinLabels() {
  countString = createTTF(std::to_string(coinCount), centerTop);
  maohaoString = createTTF(":", centerTop);
}

void QXMain::drawstring_time() {
  if (timeSecond < 1) timeSecond = 0;
  for (const auto& label : timeLabel) {
    if (!label) return;  // the room has not made its clock labels
  }
  auto& [hours, minutes, seconds, colon1, zero1, colon2, zero2, caption] = timeLabel;
  hours->setString(std::to_string(timeHour));
  minutes->setString(std::to_string(timeMinute));
  seconds->setString(std::to_string(timeSecond));
  colon1->setString(":");
  colon2->setString(":");
  zero1->setString("0");
  zero2->setString("0");

  drawStringSizeTemp(12, caption, 60, 49, leftTop);
  drawStringSizeTemp(11, hours, 97, 50, leftTop);
  drawStringSizeTemp(11, colon1, 107, 49, leftTop);
  // A leading zero that is not needed is taken off, or it would show under the first of two digits.
  auto twoDigits = [this](int value, const engine::LabelPtr& zero, const engine::LabelPtr& digits, int x) {
    if (value <= 9) {
      drawStringSizeTemp(11, zero, x, 50, leftTop);
      drawStringSizeTemp(11, digits, x + 8, 50, leftTop);
    } else {
      removeDrawString(zero);
      drawStringSizeTemp(11, digits, x, 50, leftTop);
    }
  };
  twoDigits(timeMinute, zero1, minutes, 113);
  drawStringSizeTemp(11, colon2, 131, 49, leftTop);
  twoDigits(timeSecond, zero2, seconds, 137);
}

void QXMain::accrueCoins() {
  // Nothing is earned before a room has started the clock, nor without a coin period.
  if (!clockStarted || timeNum <= 0) return;
  coinTime = time / 1000;
  // A second that no frame saw only loses its own coin: the next multiple pays again.
  if (static_cast<int64_t>(coinTime) >= static_cast<int64_t>(coinGap) * timeNum) {
    coinGap = coinTime / timeNum + 1;
    addCoins(1);
    saveCoinNumber();
  }
}

void QXMain::drawCoinCount(int x, int y) {
  if (addCoinKind == 1 || addCoinKind == 2) {
    timeNum = addCoinKind == 1 ? 5 : 10;
    accrueCoins();
  }
  drawCoinCount2(x, y);
}

void QXMain::drawCoinCount2(int x, int y) {
  if (countString) countString->setString(std::to_string(coinCount));
  drawImage(sprGameCoin, x - 27, y, leftTop);
  drawStringSizeTemp(12, maohaoString, x - 8, y + 8, leftTop);
  drawStringSizeTemp(12, countString, x + 6, y + 9, leftTop);
}

// The balance stays within 0..INT32_MAX whatever is added or spent.
void QXMain::addCoins(int amount) {
  coinCount = clampCoins(static_cast<int64_t>(coinCount) + amount);
}

void QXMain::spendPoint(int amount) {
  coinCount = clampCoins(static_cast<int64_t>(coinCount) - amount);
}
