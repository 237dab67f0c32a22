// The text-table reader: files are divided into lines at "\n" and lines into cells at ",".

#include "shell/csv_util.h"

#include <cstdlib>

#include "engine/director.h"

StringUtil* StringUtil::sharedStrUtil() {
  static StringUtil instance;
  return &instance;
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator) const {
  std::vector<std::string> pieces;
  std::string_view rest = text;
  for (;;) {
    size_t at = rest.find(separator);
    // A match at 0 means an empty piece and ends the loop: "a,b,,c" gives "a", "b" and ",c". An
    // empty separator matches at 0 too, so the text then comes back whole.
    if (at == std::string_view::npos || at == 0) break;
    pieces.emplace_back(rest.substr(0, at));
    rest = rest.substr(at + 1);  // exactly one character is skipped after a match
  }
  if (!rest.empty()) pieces.emplace_back(rest);
  return pieces;
}

FileLoadUtil* FileLoadUtil::sharedFileLoadUtil() {
  static FileLoadUtil instance;
  return &instance;
}

std::vector<std::string> FileLoadUtil::getDataLines(std::string_view path) const {
  std::string bytes;
  if (engine::Files* files = engine::Director::instance().platform().files) {
    bytes = files->read(path).value_or(std::string());
  }
  // An asset that cannot be read counts as empty text. A blank line ends the division, so what
  // follows it stays in one last line.
  return StringUtil::sharedStrUtil()->split(bytes, "\n");
}

CsvUtil* CsvUtil::sharedCsvUtil() {
  static CsvUtil instance;
  return &instance;
}

void CsvUtil::loadFile(const std::string& path) {
  Table table;
  for (const std::string& line : FileLoadUtil::sharedFileLoadUtil()->getDataLines(path)) {
    table.push_back(StringUtil::sharedStrUtil()->split(line, ","));
  }
  // An unreadable file is stored as an empty table as well, so tableOf() does not try again until
  // the path is released or loaded anew. References that get() gave out for the old table end
  // here.
  cache_[path] = std::move(table);
}

const CsvUtil::Table& CsvUtil::tableOf(const std::string& path) {
  auto it = cache_.find(path);
  if (it == cache_.end()) {
    loadFile(path);
    it = cache_.find(path);
  }
  return it->second;
}

const std::string& CsvUtil::get(int row, int column, const std::string& path) {
  // Static, so the reference returned for a cell that does not exist stays valid.
  static const std::string kEmpty;
  const Table& table = tableOf(path);
  if (row < 0 || column < 0 || table.empty()) return kEmpty;
  // The column bound is row 0's cell count, even for a longer row.
  if (static_cast<size_t>(column) >= table[0].size() || static_cast<size_t>(row) >= table.size()) return kEmpty;
  const Row& cells = table[static_cast<size_t>(row)];
  // A row may hold fewer cells than row 0, which the bound above does not catch.
  if (static_cast<size_t>(column) >= cells.size()) return kEmpty;
  return cells[static_cast<size_t>(column)];
}

int CsvUtil::getInt(int row, int column, const std::string& path) {
  // strtol reads up to the first character that does not fit: "12a" gives 12, "3.7" gives 3, and
  // an empty or missing cell gives 0.
  return static_cast<int>(std::strtol(get(row, column, path).c_str(), nullptr, 10));
}

float CsvUtil::getFloat(int row, int column, const std::string& path) {
  return static_cast<float>(std::strtod(get(row, column, path).c_str(), nullptr));
}

engine::Size CsvUtil::getFileRowColNum(const std::string& path) {
  const Table& table = tableOf(path);
  float columns = table.empty() ? 0.0f : static_cast<float>(table[0].size());
  return {static_cast<float>(table.size()), columns};
}

void CsvUtil::releaseFile(const std::string& path) {
  cache_.erase(path);
}

int CsvUtil::findValueInWithLine(const std::string& value, int column, const std::string& path) {
  tableOf(path);
  return -1;
}
