/*
 * Checks that asset paths cannot leave one root folder, first on the text of the path alone, then
 * with real reads from a temporary tree that has one file just outside the root.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/sdl/asset_files.h"

namespace fs = std::filesystem;

TEST(AssetPaths, StayInsideTheRoot) {
  // Only a whole ".." component is refused, so "a/..b" passes, while "a/.." fails although it
  // would end at the root itself.
  struct Case {
    const char* path;
    bool safe;
  } cases[] = {
      {"texts/all/all_en.csv", true},
      {"images/a..b@2x.png", true},
      {"a/..b", true},
      {"", false},
      {"/etc/passwd", false},
      {"../secret", false},
      {"a/../../x", false},
      {"a/..", false},
      {"..", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::sdl::isSafeAssetPath(c.path), c.safe) << c.path;
}

TEST(AssetFiles, ReadsBelowTheRootAndNothingOutside) {
  fs::path base = fs::temp_directory_path() / ("files_test_" + std::to_string(getpid()));
  fs::create_directories(base / "assets" / "texts");
  std::ofstream(base / "assets" / "texts" / "a.csv") << "hello,1\n";
  // This file must exist, so that an empty read further down shows refusal and not mere absence.
  std::ofstream(base / "outside.txt") << "private";
  engine::sdl::AssetFiles files(base / "assets");
  EXPECT_EQ(files.read("texts/a.csv"), "hello,1\n");
  EXPECT_FALSE(files.read("texts/missing.csv"));
  EXPECT_FALSE(files.read("../outside.txt"));
  EXPECT_FALSE(files.read((base / "outside.txt").string()));
  fs::remove_all(base);
}
