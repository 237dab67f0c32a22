#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "scenes.h"

namespace enginetest {
namespace {

using DirectorTest = EngineTest;

TEST_F(DirectorTest, TickDeliversTouchesThenUpdates) {
  Probe a;
  std::vector<std::string> events;
  a.layer->onTouch = [&] { events.push_back("touch"); };
  a.layer->onUpdate = [&] { events.push_back("update"); };
  director().runWithScene(a.scene);
  director().touchEnded(300, 200);
  director().tick();
  EXPECT_EQ(events, (std::vector<std::string>{"touch", "update"}));
  EXPECT_EQ(a.layer->touches[0], (Vec2{300, 200}));
  a.layer->setTouchEnabled(false);
  director().touchEnded(1, 1);
  director().tick();
  EXPECT_EQ(a.layer->touches.size(), 1u);
  director().stopAnimation();  // background: no logic at all
  director().tick();
  EXPECT_EQ(a.layer->updates, 2);
  EXPECT_EQ(director().frameCount(), 2u);
}

TEST_F(DirectorTest, AReplacedSceneTakesNoMoreTouchesOrUpdates) {
  Probe a, b;
  auto second = std::make_shared<ProbeLayer>();
  second->scheduleUpdate();
  second->setTouchEnabled(true);
  a.scene->addChild(second);
  a.layer->onTouch = [&] {
    director().replaceScene(b.scene);
    EXPECT_EQ(director().runningScene(), a.scene.get());  // deferred to the end of the tick
  };
  director().runWithScene(a.scene);
  director().touchEnded(1, 1);
  director().touchEnded(2, 2);
  director().tick();
  EXPECT_EQ(a.layer->touches.size(), 1u);
  EXPECT_TRUE(second->touches.empty());
  EXPECT_EQ(a.layer->updates + second->updates, 0);
  EXPECT_EQ(director().runningScene(), b.scene.get());
  EXPECT_EQ(b.layer->updates, 0);
  director().tick();
  EXPECT_EQ(b.layer->updates, 1);
  EXPECT_EQ(a.layer->updates, 0);
}

TEST_F(DirectorTest, AnUpdateThatReplacesStopsTheRestOfTheScenesLogic) {
  Probe a, b;
  auto second = std::make_shared<ProbeLayer>();
  second->scheduleUpdate();
  a.scene->addChild(second);
  a.layer->onUpdate = [&] { director().replaceScene(b.scene, 0, 0); };
  director().runWithScene(a.scene);
  director().tick();
  EXPECT_EQ(second->updates, 0);
  EXPECT_EQ(director().runningScene(), b.scene.get());
}

TEST_F(DirectorTest, APushedSceneStaysAliveAndResumesWhenPopped) {
  Probe a;
  std::weak_ptr<ProbeLayer> aLayer = a.layer;
  std::weak_ptr<Scene> bScene;
  director().runWithScene(a.scene);
  a.scene.reset();
  a.layer.reset();
  {
    Probe b;
    bScene = b.scene;
    director().pushScene(b.scene);
  }
  director().tick();
  director().tick();
  EXPECT_EQ(director().stackDepth(), 2u);
  EXPECT_EQ(aLayer.lock()->updates, 0);  // covered, alive, not run
  director().popScene();
  director().tick();
  EXPECT_TRUE(bScene.expired());
  director().tick();
  EXPECT_EQ(aLayer.lock()->updates, 1);
  EXPECT_EQ(director().stackDepth(), 1u);
}

TEST_F(DirectorTest, PoppingTheOnlySceneRunsTheFactoryScene) {
  Probe a, title;
  director().runWithScene(a.scene);
  director().popScene();
  director().tick();
  EXPECT_EQ(director().stackDepth(), 0u);  // no factory: nothing left to run
  director().runWithScene(a.scene);
  int made = 0;
  director().setEmptyStackFactory([&] {
    ++made;
    return title.scene;
  });
  director().popScene();
  director().tick();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(director().runningScene(), title.scene.get());
}

TEST_F(DirectorTest, UnknownTransitionKindsChangeNothing) {
  Probe a, b;
  director().runWithScene(a.scene);
  for (int kind : {-1, 32}) {
    director().replaceScene(b.scene, kind, 1.0f);
    director().pushScene(b.scene, kind, 1.0f);
    director().tick();
    EXPECT_EQ(director().runningScene(), a.scene.get());
    EXPECT_EQ(director().stackDepth(), 1u);
  }
  EXPECT_EQ(a.layer->updates, 2);  // nothing was pending, so the scene ran on
  EXPECT_TRUE(logs.lines.empty());
}

TEST_F(DirectorTest, TransitionLastsItsTicksAndBlocksTouches) {
  struct Case {
    float seconds;
    int ticks;
  };
  for (Case c : {Case{1.0f, 60}, Case{0.5f, 30}, Case{0.01f, 1}, Case{0.005f, 0}}) {
    Probe a, b;
    director().runWithScene(a.scene);
    director().tick();
    director().replaceScene(b.scene, 10, c.seconds);
    director().tick();
    EXPECT_EQ(director().runningScene(), b.scene.get());
    int ticks = 0;
    while (director().inTransition()) {
      director().touchEnded(5, 5);
      director().render();
      director().tick();
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks) << c.seconds;
    EXPECT_EQ(a.layer->updates, 1);      // the old scene is frozen
    EXPECT_EQ(b.layer->updates, ticks);  // the new one runs beneath the effect
    EXPECT_TRUE(a.layer->touches.empty() && b.layer->touches.empty());
    director().touchEnded(5, 5);
    director().tick();
    EXPECT_EQ(b.layer->touches.size(), 1u);
    director().end();
  }
  EXPECT_EQ(renderer.targetsCreated, 6);  // two a transition, kept for all its frames
  EXPECT_EQ(renderer.textures.size(), 0u);
}

// Touches between two scenes are dropped, so whoever drives the game from outside waits on these lines.
TEST_F(DirectorTest, TheLogSaysWhenATransitionEndsAndWhenASceneIsFirstDrawnWhole) {
  Probe a, b, c, d;
  auto frame = [&] {
    director().tick();
    director().render();
  };
  director().runWithScene(a.scene);
  frame();
  frame();
  director().replaceScene(b.scene, 10, 2 / 60.0f);
  frame();
  frame();
  EXPECT_TRUE(director().inTransition());
  EXPECT_EQ(logs.lines, (std::vector<std::string>{"scene shown", "transition 10 begins, 2 frames"}));
  frame();
  EXPECT_FALSE(director().inTransition());
  // One cut short by an immediate change is over as well; a scene come back to is shown again.
  director().pushScene(c.scene, 3, 1.0f);
  frame();
  director().replaceScene(d.scene);
  frame();
  director().popScene();
  frame();
  EXPECT_EQ(director().runningScene(), b.scene.get());
  EXPECT_EQ(logs.lines, (std::vector<std::string>{"scene shown", "transition 10 begins, 2 frames", "transition over",
                                                  "scene shown", "transition 3 begins, 60 frames", "transition over",
                                                  "scene shown", "scene shown"}));
}

TEST_F(DirectorTest, TheOldScenesLastPictureStaysUnderTheTransition) {
  Probe a(texture(4, 4, {{255, 0, 0, 255}})), b(texture(4, 4, {{0, 0, 255, 255}}));
  director().runWithScene(a.scene);
  Pixmap before = director().capture();
  a.layer->onTouch = [&] { director().replaceScene(b.scene, 11, 1.0f); };
  a.layer->onUpdate = [&] { a.layer->removeAllChildren(); };  // were the old scene still run, it would go blank
  director().touchEnded(0, 0);
  director().tick();
  EXPECT_EQ(director().capture().rgba, before.rgba);  // the first frame is the old picture whole
  for (int i = 0; i < 30; ++i) director().tick();
  Pixmap middle = director().capture();  // the horizontal wipe halfway: new on the left, old on the right
  EXPECT_EQ(pixel(middle, 10, 30), (Color4{0, 0, 255, 255}));
  EXPECT_EQ(pixel(middle, kWidth - 10, 30), (Color4{255, 0, 0, 255}));
  EXPECT_EQ(a.layer->updates, 0);
}

TEST_F(DirectorTest, TheNewScenesPictureFollowsItsChangesDuringTheTransition) {
  Probe a(texture(4, 4, {{255, 0, 0, 255}})), b(texture(4, 4, {{0, 0, 255, 255}}));
  director().runWithScene(a.scene);
  director().replaceScene(b.scene, 11, 1.0f);  // the horizontal wipe: the new scene on the left
  director().tick();
  auto paintsOfNew = [&] {
    return std::count_if(renderer.calls.begin(), renderer.calls.end(),
                         [&](const auto& call) { return call.texture == b.sprite->texture()->id(); });
  };
  for (int i = 0; i < 30; ++i) {
    director().tick();
    director().render();
  }
  EXPECT_EQ(paintsOfNew(), 1);  // still, it is painted once for the whole transition
  EXPECT_EQ(pixel(director().capture(), 10, 30), (Color4{0, 0, 255, 255}));
  b.sprite->setColor({0, 0, 0});  // as a running scene's label or clock would change
  director().tick();
  EXPECT_EQ(pixel(director().capture(), 10, 30), (Color4{0, 0, 0, 255}));
  EXPECT_EQ(paintsOfNew(), 2);
}

TEST_F(DirectorTest, AChangeDuringATransitionEndsIt) {
  Probe a, b, c;
  director().runWithScene(a.scene);
  director().replaceScene(b.scene, 17, 1.0f);
  director().tick();
  b.layer->onUpdate = [&] { director().pushScene(c.scene); };
  director().tick();
  EXPECT_FALSE(director().inTransition());
  EXPECT_EQ(director().runningScene(), c.scene.get());
  EXPECT_EQ(director().stackDepth(), 2u);
}

TEST_F(DirectorTest, RedrawIsNeededOnlyAfterAVisibleChange) {
  Probe a(texture(4, 4));
  auto extra = Sprite::create(texture(2, 2));
  a.layer->addChild(extra);
  director().runWithScene(a.scene);
  EXPECT_TRUE(director().needsRedraw());
  director().render();
  EXPECT_FALSE(director().needsRedraw());
  // Re-ordering every node to depth 1 in the same order, as the game does each frame, shows the same picture.
  a.layer->reorderChild(a.sprite.get(), 1);
  a.layer->reorderChild(extra.get(), 1);
  a.sprite->setPosition(a.sprite->position().x, a.sprite->position().y);
  EXPECT_FALSE(director().needsRedraw());
  a.layer->reorderChild(a.sprite.get(), 1);
  EXPECT_TRUE(director().needsRedraw());
  director().render();
  extra->setOpacity(10);
  EXPECT_TRUE(director().needsRedraw());
  // A transition redraws every frame, and once more when it is over.
  Probe b;
  director().replaceScene(b.scene, 3, 2 / 60.0f);
  for (int i = 0; i < 3; ++i) {
    director().tick();
    EXPECT_TRUE(director().needsRedraw());
    director().render();
  }
  EXPECT_FALSE(director().inTransition());
  director().tick();
  EXPECT_FALSE(director().needsRedraw());
}

TEST_F(DirectorTest, LogWritesOneFormattedLine) {
  engine::log("kind= %d", 32);
  EXPECT_EQ(logs.lines, (std::vector<std::string>{"kind= 32"}));
  director().setPlatform({});
  engine::log("nowhere");
  EXPECT_EQ(logs.lines.size(), 1u);
}

}  // namespace
}  // namespace enginetest
