/*
 * Runs SqliteStore against real files in a temporary folder and checks what reaches the disk, what
 * is lost, and what play sees when the file cannot be used. The fixture hands a test an empty
 * folder; the test writes through one store, lets its scope or process end, and opens a second
 * store on the same folder to read what was kept. Broken files are built with raw SQLite calls or
 * plain streams before the store opens. Failure tests also capture stderr and count its newlines,
 * so one problem must give one line of output, however often the game commits.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/sdl/sqlite_store.h"

namespace fs = std::filesystem;
using engine::sdl::SqliteStore;

namespace {

// An ASSERT that fails here returns from this helper alone; the calling test carries on with
// whatever file was left.
void sql(const fs::path& file, const char* statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs side by side out of each other's folders. A
    // parameterized name holds a slash, as in IsSetAsideAndPlayStartsFresh/NotADatabase, so the
    // path is then two levels deep and needs create_directories.
    dir_ = fs::temp_directory_path() / ("store_test_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path file() const { return dir_ / SqliteStore::kFileName; }
  std::vector<fs::path> setAside() const {
    std::vector<fs::path> found;
    // rfind with position 0 can match at the start alone, which makes it a test for the prefix.
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().rfind("store.db.damaged-", 0) == 0) found.push_back(entry.path());
    return found;
  }
  fs::path dir_;
};

TEST_F(StoreTest, KeepsCommittedValuesAndReadsThisFramesWrites) {
  {
    SqliteStore store(dir_);
    EXPECT_FALSE(store.getInt("coin"));
    store.setInt("coin", 500);
    store.setFloat("gamefloat0", 2.5f);
    store.setInt("it's; DROP TABLE settings", 7);  // keys are data, whatever they hold
    EXPECT_EQ(store.getInt("coin"), 500);          // before the commit
    store.commit();
    // A second commit of the same key must replace the row: 500 was committed before, 480 is what
    // the next store reads.
    store.setInt("coin", 480);
    store.commit();
  }
  SqliteStore again(dir_);
  EXPECT_EQ(again.getInt("coin"), 480);
  EXPECT_EQ(again.getFloat("gamefloat0"), 2.5f);
  EXPECT_EQ(again.getInt("it's; DROP TABLE settings"), 7);
  EXPECT_TRUE(again.writable());
}

TEST_F(StoreTest, AFrameNotCommittedIsGoneAfterAKill) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child dies by SIGKILL inside this block, so no destructor closes its store and it never
  // returns into the test runner. The parent opens the folder after waitpid, when the child's
  // locks are gone.
  if (child == 0) {
    SqliteStore store(dir_);
    store.setInt("data0", 1);
    store.setInt("data1", 1);
    store.commit();
    store.setInt("data0", 2);  // half of the next frame
    store.setInt("data2", 2);
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Guards the setup: had the child ended any other way, the reads below would say nothing about a
  // kill.
  ASSERT_TRUE(WIFSIGNALED(status));
  SqliteStore store(dir_);
  // Still 1, not the 2 written after the commit; data2 was first written in that lost frame, so it
  // has no value at all.
  EXPECT_EQ(store.getInt("data0"), 1);
  EXPECT_EQ(store.getInt("data1"), 1);
  EXPECT_FALSE(store.getInt("data2"));
}

TEST_F(StoreTest, ClosingWithoutCommitDropsTheFrame) {
  {
    SqliteStore store(dir_);
    store.setInt("coin", 3);
  }
  EXPECT_FALSE(SqliteStore(dir_).getInt("coin"));
}

// One way to spoil a store file. The name becomes the test's suffix, so it must hold letters,
// digits or underscores; make is a plain function pointer, so the lambdas below cannot capture.
struct Damage {
  const char* name;
  void (*make)(const fs::path& file);
};

class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsSetAsideAndPlayStartsFresh) {
  GetParam().make(file());
  // The bytes are read before the store touches the file, to prove later that the file set aside
  // is the same one, unaltered.
  std::ifstream in(file(), std::ios::binary);
  std::string original((std::istreambuf_iterator<char>(in)), {});
  in.close();

  ::testing::internal::CaptureStderr();
  {
    SqliteStore store(dir_);
    EXPECT_FALSE(store.getInt("coin"));
    EXPECT_TRUE(store.writable());
    store.setInt("coin", 9);
    store.commit();
  }
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("damaged"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

  auto aside = setAside();
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream kept(aside[0], std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), original);
  EXPECT_EQ(SqliteStore(dir_).getInt("coin"), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStoreTest,
    ::testing::Values(
        Damage{"NotADatabase",
               [](const fs::path& f) {
                 std::ofstream(f) << "this is a text file, not a store\n" << std::string(5000, 'x');
               }},
        Damage{"WrongSchema", [](const fs::path& f) { sql(f, "CREATE TABLE scores (name TEXT, points INT)"); }},
        Damage{"WrongColumns", [](const fs::path& f) { sql(f, "CREATE TABLE settings (key INTEGER, value, extra)"); }},
        Damage{"CorruptPages",
               [](const fs::path& f) {
                 // 3000 rows spread the table over many pages, so there is data behind the part
                 // that gets overwritten.
                 sql(f,
                     "CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                     "INSERT INTO settings SELECT 'key' || i, i FROM n;");
                 // Opening for both in and out keeps the existing content; out alone would empty
                 // the file.
                 std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
                 // Overwrites bytes 12288 to 28671. With 4096-byte pages those are pages 4 to 7,
                 // while page 1, with the header and the schema, stays readable.
                 io.seekp(4096 * 3);
                 io << std::string(4096 * 4, '\x5a');
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AFolderThatCannotBeMadeKeepsPlayingInMemory) {
  std::ofstream(dir_ / "plain-file") << "x";
  ::testing::internal::CaptureStderr();
  // The parent of this path is a regular file, so the folder cannot be made whatever rights the
  // user has.
  SqliteStore store(dir_ / "plain-file" / "latchkey");
  store.setInt("coin", 5);
  store.commit();
  store.setInt("coin", 6);
  store.commit();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.getInt("coin"), 6);
  EXPECT_FALSE(store.writable());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(StoreTest, ALockedStoreSaysSoOnceAndKeepsValues) {
  { SqliteStore(dir_).setInt("warm", 1); }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // A second connection holds the exclusive lock until the ROLLBACK below, so both commits in the
  // block meet a locked file.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  ::testing::internal::CaptureStderr();
  {
    SqliteStore store(dir_);
    store.setInt("coin", 5);
    store.commit();
    store.setInt("coin", 7);
    store.commit();
    EXPECT_EQ(store.getInt("coin"), 7);
  }
  std::string err = ::testing::internal::GetCapturedStderr();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(setAside().empty());  // locked is not damaged
}

}  // namespace
