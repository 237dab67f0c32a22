// Room routing through the scene registry, and the application's life cycle.

#include <gtest/gtest.h>

#include "shell/application.h"
#include "shell/scenes.h"
#include "shell_fixture.h"

namespace {

// Checks which scene a room number opens and how the application starts, pauses and falls back to
// the title. Stub factories stand in for the rooms: each adds its name to `built` and returns an
// empty scene, so routing is tested without any room code. The scene registry outlives a test, so
// TearDown takes the names out again.
class RoutingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    names = {"QXTutorial", "QXLevel0_5", "QXLevel6", "QXLevel48", "QXLevel49"};
    for (const auto& name : names) {
      shell::registerScene(name, [this, name] {
        built.push_back(name);
        return engine::Scene::create();
      });
    }
  }
  void TearDown() override {
    for (const auto& name : names) shell::unregisterScene(name);
    shell::unregisterScene("QXTitle");
  }
  std::vector<std::string> names;
  std::vector<std::string> built;
};

TEST_F(RoutingTest, NumbersOpenTheirRooms) {
  struct Case {
    int level;
    const char* scene;
    int stageNum;  // what the opened room reads as its number
  } cases[] = {
      {999, "QXTutorial", 999}, {5, "QXLevel0_5", 5},  {0, "QXLevel0_5", 0},
      {-3, "QXLevel0_5", -3},   {6, "QXLevel6", 6},    {48, "QXLevel48", 48},
      {49, "QXLevel49", 49},    {50, "QXLevel49", 49}, {1000, "QXLevel49", 49},
  };
  // Numbers up to 5, negative ones included, share one scene and keep their value. Numbers above
  // 49 become 49, both for the scene and in flagChangeStageNum, except 999, which is the tutorial.
  for (const auto& c : cases) {
    // `built` collects across cases, and the check expects exactly one name.
    built.clear();
    QXMain::flagChangeStageNum = c.level;
    makeLayer()->changeGameLevel(c.level);
    EXPECT_EQ(built, std::vector<std::string>{c.scene}) << c.level;
    EXPECT_EQ(QXMain::flagChangeStageNum, c.stageNum) << c.level;
  }
}

TEST_F(RoutingTest, RoomNotBuiltYetKeepsTheCurrentScene) {
  auto here = engine::Scene::create();
  director().runWithScene(here);
  auto layer = makeLayer();
  layer->changeGameLevel(20);
  // Gives a requested scene change its chance to happen; without a tick the next check could pass
  // too early.
  director().tick();
  EXPECT_EQ(director().runningScene(), here.get());
  EXPECT_TRUE(platform.log.contains("QXLevel20"));
  EXPECT_FALSE(layer->leaving());
}

TEST_F(RoutingTest, AvailableRoomsComeFromTheRegistry) {
  // The one name QXLevel0_5 accounts for rooms 0 to 5, and QXTutorial for 999.
  std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 48, 49, 999};
  EXPECT_EQ(shell::availableRooms(), expected);
  shell::registerSceneRooms("QXLevel0_5", {2, 4});  // a class of several rooms that holds only some of them
  expected = {2, 4, 6, 48, 49, 999};
  EXPECT_EQ(shell::availableRooms(), expected);
  // Restores all six rooms so that the shortened list does not carry over into another test.
  shell::registerSceneRooms("QXLevel0_5", {0, 1, 2, 3, 4, 5});
}

TEST_F(RoutingTest, LaunchRunsTheLogoAndPoppingTheLastSceneOpensTheTitle) {
  shell::Application app;
  ASSERT_TRUE(app.launch());
  EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60);
  ASSERT_NE(director().runningScene(), nullptr);
  shell::registerScene("QXTitle", [this] {
    built.push_back("QXTitle");
    return engine::Scene::create();
  });
  // The logo is the only scene on the stack, so popping it empties the stack and the title is
  // built through the registry.
  director().popScene();
  director().tick();
  EXPECT_EQ(built, std::vector<std::string>{"QXTitle"});
  EXPECT_EQ(director().stackDepth(), 1u);

  app.didEnterBackground();
  EXPECT_FALSE(director().isAnimating());
  app.willEnterForeground();
  EXPECT_TRUE(director().isAnimating());
  EXPECT_EQ(platform.audio.calls, (std::vector<std::string>{"pauseMusic", "resumeMusic"}));
}

}  // namespace
