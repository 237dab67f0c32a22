#include "screens/qxtutorial.h"
#include "screens_fixture.h"

namespace {

using tutorial::Point;

class TutorialTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    shell::registerScene("QXTutorial", &QXTutorial::scene);
    shell::registerScene("QXSelect", [this] {
      opened.emplace_back("QXSelect");
      return engine::Scene::create();
    });
    QXMain::flagChangeStageNum = QXMain::kTutorialRoom;
    start("QXTutorial");
    room = running<QXTutorial>();
    ASSERT_NE(room, nullptr);
  }
  Point spot() const { return {static_cast<float>(room->pointerX), static_cast<float>(room->pointerY)}; }
  void tapAt(Point p) { tap(p.x, p.y); }
  int selects() const { return static_cast<int>(std::count(opened.begin(), opened.end(), "QXSelect")); }
  int titleMusic() const {
    return static_cast<int>(
        std::count(platform.audio.calls.begin(), platform.audio.calls.end(), "playMusic sounds/title.mp3 loop"));
  }

  QXTutorial* room = nullptr;
};

// Every step before the door's: a tap in the large area of the spot shown, outside its small one, opens nothing.
TEST_F(TutorialTest, TheDoorOpensOnlyAtItsOwnStep) {
  for (int step = 0; step <= 8; ++step) {
    room->tutorialFrame = step < 4 ? 0 : 4;
    room->flagBoxTaken = step >= 4;
    room->flagBottleTaken = step >= 5;
    frames(1);  // drawing moves the spot to the box's or the bottle's (or the door's at 8)
    room->tutorialFrame = step;
    frames(1);
    tapAt({spot().x + 70, spot().y + 70});
    EXPECT_EQ(room->gameState, step == 8 ? room->stateConcrete : room->statePlay) << step;
  }
  EXPECT_EQ(room->tutorialFrame, 9);
  tap(450, 70);  // the close-up's back button returns the lesson to the door's step
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(room->tutorialFrame, 8);
}

TEST_F(TutorialTest, TheDoorLeadsToRoomSelectOnPageOneOnce) {
  room->add_tool(room->itemKey);
  room->tutorialFrame = 10;
  room->change_concrete(room->concreteDoor);
  tap(77, 20);  // hold the key (slot 0); drawing moves the spot to the keyhole
  const int musicBefore = titleMusic();
  tapAt({spot().x + 10, spot().y + 10});
  frames(30);
  EXPECT_EQ(selects(), 1);
  EXPECT_EQ(titleMusic() - musicBefore, 1);
  EXPECT_EQ(QXMain::flagSelectPage, 1);
}

TEST_F(TutorialTest, TheBarHasNoHintButtonAndShowsNoInterstitial) {
  tap(460, 20);  // where a room's hint button is: the twelfth slot here
  EXPECT_EQ(room->gameState, room->statePlay);
  EXPECT_EQ(room->toolSelectIndex, 11);
  for (int i = 0; i < 4; ++i) {
    tap(20, 20);
    EXPECT_EQ(room->gameState, room->stateMenu);
    tap(30, 30);  // the menu's back button
    EXPECT_EQ(room->gameState, room->statePlay);
  }
  EXPECT_EQ(platform.host.count("showAdmobAdsInsertHandler"), 0);
}

TEST_F(TutorialTest, ThePointerShowsTwentyFramesOfFortyOne) {
  const engine::SpritePtr mark = room->sprite(room->imgToolSearchMark[0]);
  int shownFrames = 0;
  for (int i = 0; i < 82; ++i) {
    frames(1);
    shownFrames += shown(mark);
  }
  EXPECT_EQ(shownFrames, 40);
}

// The step's line goes as the step ends: none while the box's panel is up, then only the next step's.
TEST_F(TutorialTest, OnlyTheCurrentStepsTextIsShown) {
  EXPECT_TRUE(shown(QXMain::all_text[168]));
  tapAt({spot().x + 10, spot().y + 10});
  EXPECT_EQ(room->tutorialFrame, 1);
  EXPECT_FALSE(shown(QXMain::all_text[168]));
  EXPECT_FALSE(shown(QXMain::all_text[170]));
  tap(240, 200);  // closes the panel
  EXPECT_FALSE(shown(QXMain::all_text[168]));
  EXPECT_TRUE(shown(QXMain::all_text[170]));
}

}  // namespace
