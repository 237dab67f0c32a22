#pragma once
// A fresh fake platform for each test, and a game-state layer set up on it.

#include <gtest/gtest.h>

#include "engine/director.h"
#include "fake_platform.h"
#include "shell/qxmain.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { platform.install(width, height); }

  // A game-state layer after the shared set-up, as every scene has it.
  std::shared_ptr<QXMain> makeLayer() {
    auto layer = QXMain::create();
    layer->mainInit();
    return layer;
  }

  engine::Director& director() { return engine::Director::instance(); }

  int width = 960;
  int height = 640;
  fakes::FakePlatform platform;
};
