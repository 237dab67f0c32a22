// The text tables: the shared one and one per room, each row as raw text and as a prebuilt label.

#include <cstdio>

#include "engine/log.h"
#include "shell/csv_util.h"
#include "shell/qxmain.h"

namespace {

// fillTable does not check its row count against the table, so this must stay within
// TextTable::kCapacity, the bound the getters use.
constexpr int kAllRows = 220;

// Simplified Chinese, Japanese and traditional Chinese have their own files; every other language reads English.
const char* languageCode() {
  if (QXMain::sysLan == QXMain::intCn) return "cn";
  if (QXMain::sysLan == QXMain::intJp) return "jp";
  if (QXMain::sysLan == QXMain::intTw) return "tw";
  return "en";
}

// The text getters return references, so a bad index needs a string that outlives the call; a
// temporary would dangle.
const std::string kEmptyText;

}  // namespace

std::string QXMain::allTextPath() {
  return std::string("texts/all/all_") + languageCode() + ".csv";
}

std::string QXMain::levelTextPath(int room) {
  char name[64];
  // The language goes in twice and the room is padded to two digits: room 7 in English reads
  // texts/level_en/level07_en.csv.
  std::snprintf(name, sizeof name, "texts/level_%s/level%02d_%s.csv", languageCode(), room, languageCode());
  return name;
}

int QXMain::levelTextRows(int room) {
  // This test must come first: a negative room would pass the room <= 5 test below and index
  // before the array.
  if (!shell::inRange(room, kRooms)) return 0;
  // Rooms 0 to 5 each have their own count and later rooms go by range: room 3 has 66 rows, room 8
  // has 36, room 20 has 30 and room 21 has 50.
  static constexpr int kRows[6] = {50, 50, 62, 66, 52, 70};
  if (room <= 5) return kRows[room];
  if (room <= 8) return 36;
  if (room == 9) return 22;
  if (room <= 20) return 30;
  return 50;
}

void QXMain::fillTable(TextTable& table, const std::string& path, int rows) {
  CsvUtil* csv = CsvUtil::sharedCsvUtil();
  csv->loadFile(path);
  for (int row = 0; row < rows; ++row) {
    auto i = static_cast<size_t>(row);
    table.text[i] = csv->get(row, 0, path);
    table.label[i] = createTTF(table.text[i], centerTop);
  }
  table.rows = rows;
  table.loaded = true;
}

void QXMain::loadTextAll() {
  wordSize = 24;
  fillTable(allTable, allTextPath(), kAllRows);
}

void QXMain::loadTextLevel(int room) {
  // This reads the file again even when the table is loaded; ensureTextLevel is the call that
  // skips a loaded one. A room out of range does nothing.
  if (TextTable* table = levelTable(room)) fillTable(*table, levelTextPath(room), levelTextRows(room));
}

void QXMain::ensureTextLevel(int room) {
  TextTable* table = levelTable(room);
  if (table != nullptr && !table->loaded) {
    engine::log("loading the text table of room %d", room);
    loadTextLevel(room);
  }
}

TextTable* QXMain::levelTable(int room) {
  return shell::inRange(room, kRooms) ? &levelTables[static_cast<size_t>(room)] : nullptr;
}

const std::string& QXMain::allText(int row) {
  // The bound is the capacity, not the rows filled, so a row past the table's last one gives
  // whatever its slot holds.
  return shell::inRange(row, TextTable::kCapacity) ? allTable.text[static_cast<size_t>(row)] : kEmptyText;
}

engine::LabelPtr QXMain::allLabel(int row) {
  return shell::inRange(row, TextTable::kCapacity) ? allTable.label[static_cast<size_t>(row)] : nullptr;
}

const std::string& QXMain::levelText(int room, int row) {
  TextTable* table = levelTable(room);
  if (table == nullptr || !shell::inRange(row, TextTable::kCapacity)) return kEmptyText;
  return table->text[static_cast<size_t>(row)];
}

engine::LabelPtr QXMain::levelLabel(int room, int row) {
  TextTable* table = levelTable(room);
  if (table == nullptr || !shell::inRange(row, TextTable::kCapacity)) return nullptr;
  return table->label[static_cast<size_t>(row)];
}
