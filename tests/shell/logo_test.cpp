// The logo scene: configuration, language, stored data, and its frame script.

#include <gtest/gtest.h>

#include "shell/application.h"
#include "shell/qxlogo.h"
#include "shell/scenes.h"
#include "shell_fixture.h"

namespace {

// Drives the logo layer on fake services, then checks the static QXMain state and the calls the
// fakes recorded. The fixture starts in Chinese and registers a title factory that keeps its scene
// in `title`, so a null `title` means that no hand-over has happened yet. Tests preset host
// answers and stored values, then either create the layer directly or run its scene tick by tick.
// Scene registrations and the language listener live outside the fixture object, so TearDown has
// to remove them.
class LogoTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    QXMain::sysLan = QXMain::intCn;
    shell::registerScene("QXTitle", [this] {
      title = engine::Scene::create();
      return title;
    });
  }
  void TearDown() override {
    shell::unregisterScene("QXTitle");
    shell::unregisterScene("QXLevel39");
    shell::setLanguageListener(nullptr);
  }
  // Counts attempts, not successes: FakeFiles records a path before it looks it up, so the text
  // files need not exist here.
  int reads(const std::string& path) const {
    int n = 0;
    for (const auto& r : platform.files.reads) n += r == path;
    return n;
  }
  // Null without a running scene and also when that scene's layer is of another type, so a
  // non-null answer proves that the logo is still running.
  QXLogo* logo() const {
    auto* scene = engine::Director::instance().runningScene();
    return scene ? dynamic_cast<QXLogo*>(scene->layer()) : nullptr;
  }
  engine::ScenePtr title;
};

TEST_F(LogoTest, HostAnswerPicksTheLanguage) {
  struct Case {
    int answer;
    int lan;
  } cases[] = {{0, QXMain::intEn}, {1, QXMain::intJp}, {2, QXMain::intTw}, {3, QXMain::intCn}, {5, QXMain::intCn}};
  int told = -1;
  shell::setLanguageListener([&told](int lan) { told = lan; });
  for (const auto& c : cases) {
    QXMain::sysLan = QXMain::intCn;
    // Without this, case 5 would find the line that case 3 logged. The log is what tells these two
    // answers apart, since both end in intCn.
    platform.log.lines.clear();
    platform.host.intAnswers["systemLanguage"] = c.answer;
    QXLogo::create();
    EXPECT_EQ(QXMain::sysLan, c.lan) << c.answer;
    EXPECT_EQ(told, c.lan);
    EXPECT_EQ(platform.log.contains("systemLanguage==3"), c.answer == 3);
  }
}

TEST_F(LogoTest, FirstRunSetsTheConfigurationAndReadsTheStore) {
  QXMain::coinCount = 0;
  QXMain::gameKind = 0;
  platform.store.ints["data5"] = 3;
  auto logo = QXLogo::create();
  EXPECT_EQ(QXMain::gameKind, 8);
  EXPECT_EQ(QXMain::recommendKind, 18);
  EXPECT_EQ(QXMain::tutorialKind, 2);
  EXPECT_EQ(QXMain::iapKind, 4);
  EXPECT_EQ(QXMain::coinCount, 500);
  EXPECT_EQ(QXMain::stars[0], 3);
  EXPECT_EQ(QXMain::toolTimeCount, 0);
  // The fake volumes start at -1, so a 1 here shows that creating the logo set them.
  EXPECT_FLOAT_EQ(platform.audio.musicVolume, 1.0f);
  EXPECT_FLOAT_EQ(platform.audio.effectsVolume, 1.0f);
  EXPECT_TRUE(platform.store.writes.empty());
}

TEST_F(LogoTest, FrameScriptLoadsTextsOnceAndHandsOverOnFrameHundred) {
  platform.host.intAnswers["systemLanguage"] = 0;
  shell::registerScene("QXLevel39", [] { return engine::Scene::create(); });
  director().runWithScene(QXLogo::scene());
  for (int frame = 1; frame <= 3; ++frame) director().tick();
  EXPECT_EQ(reads("texts/all/all_en.csv"), 0);
  director().tick();
  EXPECT_EQ(reads("texts/all/all_en.csv"), 1);
  EXPECT_EQ(reads("texts/level_en/level39_en.csv"), 1);
  EXPECT_EQ(reads("texts/level_en/level03_en.csv"), 0);
  // Four ticks have run already; these 95 end on frame 99, one short of the hand-over.
  for (int frame = 5; frame <= 99; ++frame) director().tick();
  ASSERT_NE(logo(), nullptr);
  EXPECT_EQ(logo()->logoFrameCount, 99);
  EXPECT_FALSE(title);
  EXPECT_TRUE(platform.audio.calls.empty());  // no music until the hand-over
  director().tick();
  ASSERT_TRUE(title);
  // The extra frames would expose a repeated hand-over: the host calls counted below must stay at
  // one.
  for (int frame = 0; frame < 5; ++frame) director().tick();
  EXPECT_EQ(director().runningScene(), title.get());
  EXPECT_EQ(reads("texts/all/all_en.csv"), 1);
  EXPECT_EQ(platform.host.count("addAdmobAdsBannerHandler"), 1);
  EXPECT_EQ(platform.host.count("showBaiDuBannerAdsHandler"), 0);
  EXPECT_EQ(platform.host.count("loadBaiDuInsertAdsHandler"), 1);
  EXPECT_EQ(platform.audio.calls, std::vector<std::string>{"playMusic sounds/title.mp3 loop"});
  EXPECT_EQ(QXMain::flagBlackAlpha, 1);
  EXPECT_EQ(QXMain::getAwardCoinFrame, -1);
}

TEST_F(LogoTest, SimplifiedChineseBannerAndWaitingForTheTitle) {
  shell::unregisterScene("QXTitle");
  platform.host.intAnswers["systemLanguage"] = 3;
  auto logo = QXLogo::create();
  // Frame 100 passes without a title and 20 more frames follow, yet the message is logged just
  // once.
  for (int frame = 1; frame <= 120; ++frame) logo->update();
  EXPECT_EQ(platform.host.count("showBaiDuBannerAdsHandler"), 0);  // no hand-over without a title
  EXPECT_EQ(platform.log.count("title screen is not built"), 1);
  shell::registerScene("QXTitle", [this] { return title = engine::Scene::create(); });
  logo->update();
  logo->update();
  EXPECT_EQ(platform.host.count("showBaiDuBannerAdsHandler"), 1);
  EXPECT_EQ(platform.host.count("addAdmobAdsBannerHandler"), 0);
  EXPECT_EQ(platform.host.count("loadBaiDuInsertAdsHandler"), 1);
}

}  // namespace
