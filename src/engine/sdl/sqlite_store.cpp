/*
 * Keeps named numbers in memory and saves them to a one-table SQLite file. Opening checks the file
 * and loads its rows into values_, from which the getters answer without touching the database
 * again. A setter changes values_ first and then writes the row inside a transaction, which the
 * first write begins and commit() ends; closing before that drops the rows from the file. A
 * damaged file is renamed and a fresh one started. When saving fails, the store carries on in
 * memory and warns once.
 */
#include "engine/sdl/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace engine::sdl {

namespace {

// The value column has no declared type, so SQLite keeps integers and floats as they are bound.
// check() compares this layout literally, so the two have to change together.
constexpr const char* kCreate = "CREATE TABLE settings (key TEXT PRIMARY KEY, value)";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

bool isDamage(int rc) {
  // Extended result codes carry the primary one in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A file: URI for opening read-only without touching the folder (no lock files); percent-encodes the path.
std::string immutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // An unescaped question mark in the path would begin the URI's parameters; it becomes %3F, and a
  // space %20. The bytes are taken unsigned, as isalnum requires.
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      uri += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri + "?immutable=1";
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& dir) : file_(dir / kFileName) {
  std::error_code ignored;
  // An error here needs no handling of its own: opening the file then fails and is reported below.
  std::filesystem::create_directories(dir, ignored);
  Opened opened = open(false);
  if (opened == Opened::kDamaged) {
    // The connection is closed before the file is renamed, so that it does not hold on to the
    // damaged one. If the rename fails, the store stays without a database and works from memory.
    close();
    if (!setAside()) return;
    opened = open(false);
  }
  if (opened == Opened::kUnavailable) {
    close();
    cannotWrite(sqlite3_errstr(SQLITE_CANTOPEN));
    // Keep what an earlier run saved visible even though nothing new can be kept.
    if (open(true) != Opened::kOk) close();
  } else if (opened == Opened::kDamaged) {
    // Even the fresh file failed the check; there is no second attempt, and values live in memory.
    close();
  }
}

SqliteStore::~SqliteStore() {
  close();
}

void SqliteStore::close() {
  // The statement goes first, because sqlite3_close refuses a connection that still has one. Both
  // calls accept null, so closing twice does no harm.
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  sqlite3_close(db_);  // an open transaction is rolled back
  db_ = nullptr;
  inTransaction_ = false;
}

// On any result but kOk the connection may still be set, and the caller has to close it before
// opening again.
SqliteStore::Opened SqliteStore::open(bool readOnly) {
  readOnly_ = readOnly;
  int rc = readOnly
               ? sqlite3_open_v2(immutableUri(file_).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
               : sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return isDamage(rc) ? Opened::kDamaged : Opened::kUnavailable;
  // Waits up to 200 ms for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(db_, 200);
  Opened checked = check();
  if (checked != Opened::kOk) return checked;
  // SQLite falls back to read-only without an error when the file may not be written, so it has to
  // be asked.
  if (!readOnly_ && sqlite3_db_readonly(db_, "main") == 1) {
    readOnly_ = true;
    cannotWrite("the file is read-only");
  }
  if (!readOnly_) {
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK) cannotWrite(sqlite3_errmsg(db_));
  }
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &rows, nullptr) == SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      auto key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
      int type = sqlite3_column_type(rows, 1);
      // Rows whose value is not a number are skipped, not treated as damage.
      if (!key || (type != SQLITE_INTEGER && type != SQLITE_FLOAT)) continue;
      values_[key] = Value{type == SQLITE_FLOAT, sqlite3_column_double(rows, 1)};
    }
  }
  sqlite3_finalize(rows);
  return Opened::kOk;
}

// The file must be a sound database holding our one table, or nothing at all yet.
SqliteStore::Opened SqliteStore::check() {
  auto failed = [this](int rc) {
    return isDamage(rc) || isDamage(sqlite3_errcode(db_)) ? Opened::kDamaged : Opened::kUnavailable;
  };
  sqlite3_stmt* stmt = nullptr;
  // SQLite reads nothing of the file on opening, so a file that is no database shows itself at
  // this first query.
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  rc = sqlite3_step(stmt);
  // The text belongs to the statement and has to be compared before the finalize.
  bool ok = rc == SQLITE_ROW && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
  sqlite3_finalize(stmt);
  if (rc != SQLITE_ROW) return failed(rc);
  if (!ok) return Opened::kDamaged;

  int tables = 0;
  bool ours = false;
  rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    ++tables;
    ours = ours || std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "settings";
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return failed(rc);
  if (tables == 0) {
    // A read-only file cannot be given the table. The SELECT in open() then fails to prepare, and
    // no values are loaded.
    if (readOnly_) return Opened::kOk;
    rc = sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Opened::kOk : failed(rc);
  }
  // A valid database without our table is treated like a damaged one, so it is set aside and not
  // written into.
  if (!ours) return Opened::kDamaged;

  // Exactly the columns key (text, primary key) and value.
  std::string columns;
  rc = sqlite3_prepare_v2(db_, "SELECT name, type, pk FROM pragma_table_info('settings') ORDER BY cid", -1, &stmt,
                          nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    columns += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    columns += ':';
    columns += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    // The two expected rows add up to key:TEXT:1; and value::0; where the number is the column's
    // place in the primary key, 0 for none.
    columns += ':' + std::to_string(sqlite3_column_int(stmt, 2)) + ';';
  }
  sqlite3_finalize(stmt);
  return columns == "key:TEXT:1;value::0;" ? Opened::kOk : Opened::kDamaged;
}

bool SqliteStore::setAside() {
  std::string base = file_.string() + ".damaged-" + timestamp();
  std::string aside = base;
  // A name already taken gets -1, then -2 and so on, so an earlier set-aside file is not
  // overwritten.
  for (int n = 1; std::filesystem::exists(aside); ++n) aside = base + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    std::fprintf(stderr,
                 "latchkey: settings store %s is damaged and cannot be set aside (%s); progress will not be kept\n",
                 file_.c_str(), ec.message().c_str());
    // The player has now been told, so cannotWrite() adds no second message.
    warned_ = true;
    return false;
  }
  // The journal files belong to the damaged database; a fresh one must not pick them up.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path journal = file_.string() + suffix;
    if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, aside + suffix, ec);
  }
  std::fprintf(stderr, "latchkey: settings store %s was damaged; set aside as %s, starting fresh\n", file_.c_str(),
               aside.c_str());
  return true;
}

// Ends saving after a failure. The rollback drops the uncommitted rows from the file, but values_
// keeps them for this run.
void SqliteStore::cannotWrite(const char* what) {
  if (inTransaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  inTransaction_ = false;
  readOnly_ = true;
  if (warned_) return;
  warned_ = true;
  std::fprintf(stderr, "latchkey: settings cannot be saved to %s (%s); playing on without saving\n", file_.c_str(),
               what);
}

void SqliteStore::write(std::string_view key, Value value) {
  // Memory is updated before anything can fail, so a later read sees the new value even if it is
  // not saved.
  values_[std::string(key)] = value;
  if (!writable()) return;
  if (!inTransaction_) {
    // IMMEDIATE takes the write lock at once, so a locked file shows up here and not at a later
    // step. Further writes join the same transaction until commit().
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      cannotWrite(sqlite3_errmsg(db_));
      return;
    }
    inTransaction_ = true;
  }
  sqlite3_reset(upsert_);
  // The length is passed because a string_view need not end in a zero byte, and SQLITE_TRANSIENT
  // makes SQLite copy the key.
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (value.isFloat) {
    sqlite3_bind_double(upsert_, 2, value.number);
  } else {
    sqlite3_bind_int64(upsert_, 2, static_cast<sqlite3_int64>(value.number));
  }
  if (sqlite3_step(upsert_) != SQLITE_DONE) cannotWrite(sqlite3_errmsg(db_));
  sqlite3_reset(upsert_);
}

void SqliteStore::commit() {
  if (!inTransaction_ || !writable()) return;
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // inTransaction_ is still set here, so cannotWrite() rolls the failed transaction back.
    cannotWrite(sqlite3_errmsg(db_));
    return;
  }
  inTransaction_ = false;
}

std::optional<double> SqliteStore::read(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // The stored kind is not checked, so a value set as an int can be read as a float and the other
  // way round.
  return it->second.number;
}

std::optional<int32_t> SqliteStore::getInt(std::string_view key) {
  auto value = read(key);
  if (!value) return std::nullopt;
  // The file may hold any number; one beyond an int reads as the nearest end, not as whatever the cast makes of it.
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  // A stored 3000000000 reads as 2147483647, and 2.9 loses its fraction and reads as 2.
  return static_cast<int32_t>(std::clamp(*value, kLow, kHigh));
}

void SqliteStore::setInt(std::string_view key, int32_t value) {
  // A double holds any 32-bit integer exactly, so the one number field serves both kinds.
  write(key, Value{false, static_cast<double>(value)});
}

std::optional<float> SqliteStore::getFloat(std::string_view key) {
  auto value = read(key);
  return value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt;
}

void SqliteStore::setFloat(std::string_view key, float value) {
  write(key, Value{true, static_cast<double>(value)});
}

}  // namespace engine::sdl
