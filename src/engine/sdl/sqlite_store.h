#pragma once
// Settings in one SQLite table. All values are held in memory too, so reads see the current frame's writes and
// play goes on when the file cannot be written. Writes join one transaction that commit() ends: a killed process
// keeps whole frames only. A damaged file is set aside, never overwritten.

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sdl {

class SqliteStore : public Store {
 public:
  // Opens (or creates) dir/store.db. Problems go to stderr as one line each; they never fail the game.
  explicit SqliteStore(const std::filesystem::path& dir);
  ~SqliteStore() override;  // closes without committing: an unfinished frame is dropped
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::optional<int32_t> getInt(std::string_view key) override;
  void setInt(std::string_view key, int32_t value) override;
  std::optional<float> getFloat(std::string_view key) override;
  void setFloat(std::string_view key, float value) override;
  void commit() override;

  bool writable() const { return db_ != nullptr && !readOnly_; }
  const std::filesystem::path& file() const { return file_; }
  static constexpr const char* kFileName = "store.db";

 private:
  struct Value {
    bool isFloat = false;
    double number = 0;
  };
  enum class Opened { kOk, kDamaged, kUnavailable };
  Opened open(bool readOnly);
  Opened check();
  bool setAside();
  std::optional<double> read(std::string_view key) const;
  void write(std::string_view key, Value value);
  void cannotWrite(const char* what);
  void close();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  bool readOnly_ = false;
  bool inTransaction_ = false;
  bool warned_ = false;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine::sdl
