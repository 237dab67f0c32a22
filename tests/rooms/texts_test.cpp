// The rooms' text tables in their four languages: the reader's rules (one text a line, no comma, no empty line), the
// rows the room's number asks for, and hints that fit the screen at their size by the width estimate that places the
// labels.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "rooms/rooms.h"
#include "shell/qxmain.h"
#include "shell/scenes.h"

namespace {

// 62 rows for room 2, 36 for rooms 6 to 8, 22 for room 9, 30 for rooms 10 to 20, 50 from room 21 on.
class RoomTexts : public ::testing::TestWithParam<std::tuple<int, const char*>> {};

// Every room of the build, as room routing finds them.
std::vector<int> builtRooms() {
  rooms::registerRooms();
  std::vector<int> built = shell::availableRooms();
  std::erase(built, QXMain::kTutorialRoom);
  return built;
}

TEST_P(RoomTexts, AllRowsThatFitTheHintPage) {
  const int number = std::get<0>(GetParam());
  const std::string room = (number < 10 ? "0" : "") + std::to_string(number);
  const std::string lang = std::get<1>(GetParam());
  std::ifstream in(std::string(LATCHKEY_TEXTS_DIR) + "/level_" + lang + "/level" + room + "_" + lang + ".csv");
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find('\r'), std::string::npos);
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string row; std::getline(lines, row);) rows.push_back(row);
  ASSERT_EQ(rows.size(), static_cast<size_t>(QXMain::levelTextRows(number)));
  for (size_t r = 0; r < rows.size(); ++r) {
    EXPECT_NE(rows[r].find_first_not_of(' '), std::string::npos) << "row " << r;
    EXPECT_EQ(rows[r].find(','), std::string::npos) << "row " << r << ": " << rows[r];
    const float size = lang == "en" || lang == "jp" ? 11.0f : 12.0f;
    const float width = static_cast<float>(rows[r].size()) * 9.5f * size / 12.0f / 2.0f;
    EXPECT_LE(width, 470.0f) << "row " << r << " is wider than the screen: " << rows[r];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomTexts, ::testing::Combine(::testing::ValuesIn(builtRooms()), ::testing::Values("en", "jp", "tw", "cn")),
    [](const auto& info) { return "Room" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param); });

}  // namespace
