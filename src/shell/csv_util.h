#pragma once
// Reads comma-separated text assets: one row a line, cells at ",", no quoting. Tables are cached by path for the
// life of the process.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

class StringUtil {
 public:
  static StringUtil* sharedStrUtil();
  // The pieces of text between separators. The division stops at the first empty piece: the rest, separator
  // included, becomes the last piece. A trailing separator adds no piece; an empty text gives none. The text
  // assets rely on these rules.
  std::vector<std::string> split(std::string_view text, std::string_view separator) const;
};

class FileLoadUtil {
 public:
  static FileLoadUtil* sharedFileLoadUtil();
  // The asset's lines (divided at "\n" by StringUtil::split); none when it cannot be read.
  std::vector<std::string> getDataLines(std::string_view path) const;
};

class CsvUtil {
 public:
  using Row = std::vector<std::string>;
  using Table = std::vector<Row>;

  static CsvUtil* sharedCsvUtil();

  // Reads the file again and stores its table under the path, replacing what was there.
  void loadFile(const std::string& path);
  // The cell's text; empty when the row or column is negative, the row not below the row count, the column not
  // below the cell count of row 0, or the row shorter. Loads the file first when it is not cached.
  const std::string& get(int row, int column, const std::string& path);
  int getInt(int row, int column, const std::string& path);
  float getFloat(int row, int column, const std::string& path);
  // (row count, cell count of row 0).
  engine::Size getFileRowColNum(const std::string& path);
  void releaseFile(const std::string& path);
  int findValueInWithLine(const std::string& value, int column, const std::string& path);

 private:
  const Table& tableOf(const std::string& path);
  std::map<std::string, Table, std::less<>> cache_;
};
