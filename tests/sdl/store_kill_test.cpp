// A store killed at any moment keeps whole frames. A child writes frames as the game does, several keys each
// carrying the frame's number and one commit per frame, until it is killed at a random moment; the store must
// then open undamaged with every key at one frame, never behind the frame seen after the kill before.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/sdl/sqlite_store.h"

namespace fs = std::filesystem;
using engine::sdl::SqliteStore;

namespace {

constexpr int kKeys = 48;  // a frame as wide as a room's snapshot is tall enough to be cut in the middle

std::string frameKey(int k) {
  return "frame" + std::to_string(k);
}

// Goes on from the frame the store holds, so that every round adds frames to the same file.
[[noreturn]] void writeFramesForever(const fs::path& dir) {
  SqliteStore store(dir);
  int frame = store.getInt(frameKey(0)).value_or(0);
  for (;;) {
    ++frame;
    for (int k = 0; k < kKeys; ++k) store.setInt(frameKey(k), frame);
    store.commit();
  }
}

TEST(StoreKillTest, EveryKillLeavesOneWholeFrame) {
  fs::path dir = fs::temp_directory_path() / ("store_kill_test_" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> delayUs(0, 40000);
  int last = 0;
  for (int round = 0; round < 30; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) writeFramesForever(dir);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    ::testing::internal::CaptureStderr();
    {
      SqliteStore store(dir);
      EXPECT_TRUE(store.writable()) << "round " << round;
      int frame = store.getInt(frameKey(0)).value_or(0);
      for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store.getInt(frameKey(k)).value_or(0), frame) << "round " << round;
      EXPECT_GE(frame, last) << "round " << round;
      last = frame;
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(err, "") << "round " << round;  // no damage was found and set aside
  }
  EXPECT_GT(last, 0) << "no frame was ever committed";
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  fs::remove_all(dir);
}

}  // namespace
