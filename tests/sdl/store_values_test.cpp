// Numbers in a settings file that the game never writes: ones beyond an int read as its nearest end.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/sdl/sqlite_store.h"

namespace fs = std::filesystem;
using engine::sdl::SqliteStore;

namespace {

// Expected values clamp rather than wrap. Cutting 4294967296 (2^32) to 32 bits would give 0, and
// -2147483649 would turn into the largest int; the two exact limits and -1 must pass unchanged,
// and 12.75 loses its fraction.
TEST(StoreValuesTest, NumbersBeyondAnIntReadAsItsEnds) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const struct {
    const char* stored;
    int32_t read;
  } cases[] = {
      {"9223372036854775807", kMax},
      {"-9223372036854775808", kMin},
      {"4294967296", kMax},
      {"-2147483649", kMin},
      {"1e300", kMax},
      {"-1e300", kMin},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"-1", -1},
      {"12.75", 12},
  };
  fs::path dir = fs::temp_directory_path() / ("store_values_test_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The value column has no type, so SQLite keeps integers as integers and 1e300 as a real.
  std::string sql = "CREATE TABLE settings (key TEXT PRIMARY KEY, value);";
  // The same text serves as quoted key and bare number, as in ('1e300', 1e300), so a case is
  // looked up by its own literal.
  for (const auto& c : cases) sql += std::string("INSERT INTO settings VALUES ('") + c.stored + "', " + c.stored + ");";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / SqliteStore::kFileName).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);

  SqliteStore store(dir);
  for (const auto& c : cases) EXPECT_EQ(store.getInt(c.stored), c.read) << c.stored;
  fs::remove_all(dir);
}

}  // namespace
