#pragma once
// The screens on the fake platform: the build's configuration, a fresh progress record, the screens registered
// and stand-ins for the scenes they lead to (rooms, shop, unlock menu), which record that they were opened.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director.h"
#include "fake_platform.h"
#include "screens/screens.h"
#include "shell/qxmain.h"
#include "shell/scenes.h"

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.install(960, 640);
    QXMain::setBuildKinds();
    QXMain::tutorialKind = 2;
    QXMain::iapKind = 4;
    QXMain::sysLan = QXMain::intEn;
    QXMain::stars.fill(0);
    QXMain::flagSelectLock.fill(0);
    QXMain::resultScore.fill(0);
    QXMain::flagSelectPage = 0;
    QXMain::flagStageNumber = 0;
    QXMain::flagChangeStageNum = 0;
    QXMain::gameStageNumber = 0;
    QXMain::gameScore = 0;
    QXMain::game_saved = 0;
    QXMain::flagContinue = 0;
    QXMain::flag_gameplay = 0;
    QXMain::helpPage = 0;
    QXMain::flagBlackAlpha = 0;
    QXMain::flag_vibration = 0.0f;
    QXMain::bgmVolume = QXMain::seVolume = 1.0f;
    QXMain::coinCount = 500;
    QXBase::lastTapTimeMs = 0;  // each test's clock starts anew: an old tap must not pair with its first
    QXMain::flagAchievement1 = QXMain::flagAchievement2 = QXMain::flagAchievement3 = 0;
    QXMain::vk9FlagGameShop = QXMain::flagFreeCoinShop = QXMain::flag_s_menu = QXMain::game_stage = 0;
    QXMain::flagJfqDelAds = QXMain::toolTimeCount = QXMain::toolSearchCount = 0;
    screens::registerScreens();
    for (const char* name : {"QXLevel37", "QXLevel39", "QXLevel31", "QXTutorial", "QXShop", "QXUnleMenu", "QXBelow"}) {
      shell::registerScene(name, [this, name] {
        opened.emplace_back(name);
        return engine::Scene::create();
      });
    }
  }

  engine::Director& director() { return engine::Director::instance(); }

  // Runs the named scene as the first one and its first frame.
  void start(const char* name) {
    director().runWithScene(shell::makeScene(name));
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director().tick();
  }
  // A touch that ends at logical (x, y), then the frame that takes it.
  void tap(float x, float y) {
    director().touchEnded(x * 2, y * 2);
    frames(1);
  }
  template <class Screen>
  Screen* running() {
    engine::Scene* scene = director().runningScene();
    return scene ? dynamic_cast<Screen*>(scene->layer()) : nullptr;
  }
  // Whether the node is on the running screen.
  bool shown(const engine::NodePtr& node) { return node && node->parent() == director().runningScene()->layer(); }
  int effects(const std::string& path) {
    return static_cast<int>(std::count(platform.audio.calls.begin(), platform.audio.calls.end(), "playEffect " + path));
  }
  int stored(const std::string& key) { return platform.store.ints.count(key) ? platform.store.ints.at(key) : -1; }

  fakes::FakePlatform platform;
  std::vector<std::string> opened;  // stand-in scenes built, in order
};
