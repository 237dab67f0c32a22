#pragma once
// What every front-end screen does alike: the shared set-up, its own pictures held until it leaves, the button
// sound, taking a tap, leaving with a random transition, and the full-screen backdrop pictures.

#include <string>
#include <string_view>
#include <vector>

#include "screens/layout.h"
#include "shell/qxmain.h"

namespace screens {

class ScreenBase : public QXMain {
 public:
  ~ScreenBase() override;

 protected:
  // Layer set-up and the shared set-up of the screens; false when the engine layer could not be set up.
  bool initScreen();

  // Loads a picture of this screen into the member and keeps its texture; releasePictures() resets the member.
  void picture(engine::SpritePtr& member, const std::string& path);
  struct PictureOf {
    engine::SpritePtr* member;
    std::string path;
  };
  // The same for a list, in its order, with the files decoded on several threads first. With a name, the list's
  // pictures stay decoded after the screen releases them (see TextureCache::keep).
  void pictures(const std::vector<PictureOf>& list, const char* keptAs = nullptr);
  // "xx" in the name becomes the language's code ("en", "cn", "jp", "tw"); empty for any other language.
  static std::string languagePicture(std::string_view pattern);
  // Releases the screen's pictures and the shared menu pictures; runs once (at the exit or at destruction).
  void releasePictures();

  // True when the pending tap lies in the rectangle (inclusive); the tap is then taken.
  bool take(float x1, float x2, float y1, float y2);
  bool hit(const screens_layout::Spot& spot) const { return touchdown(spot.x1, spot.x2, spot.y1, spot.y2); }
  bool take(const screens_layout::Spot& spot) { return take(spot.x1, spot.x2, spot.y1, spot.y2); }
  void pressButton() { playSE(soundButton, false); }
  // Replaces this screen by the named scene with a random transition of 1 s; a scene that is not registered
  // changes nothing. The screen's pictures are released as it leaves.
  void leaveFor(std::string_view sceneName);
  // Opens the room (no transition).
  void enterRoom(int room);
  // Back to the room beneath when opened from a room's menu, else to the title.
  void goBack();
  // Uncovers the scene beneath; the screen's pictures are released.
  void popBack();
  // Pushes the named scene over this screen with a random transition of the push range.
  void pushScreen(std::string_view sceneName);

  // Draws the picture when shown, else takes it off the screen (a node stays shown until it is detached).
  void drawIf(bool shown, const engine::SpritePtr& sprite, int x, int y);
  void drawIf(bool shown, const engine::SpritePtr& sprite, screens_layout::Point at) {
    drawIf(shown, sprite, at.x, at.y);
  }
  void drawAt(const engine::SpritePtr& sprite, screens_layout::Point at) { drawImage(sprite, at.x, at.y, leftTop); }
  // A full-screen picture at (0, 0), untinted.
  void drawFull(const engine::SpritePtr& sprite);
  // The screen's title: a row of the shared texts in the top bar.
  void drawTitle(int row);
  // The three shared caption labels that the menus rebuild at the screens' text size.
  void rebuildCaptionLabels();
  // The play-time coin that is due while a menu covers the room.
  void accrueWhileShown();

 private:
  std::vector<engine::SpritePtr*> sprites_;
  std::vector<engine::TexturePtr> textures_;
  bool released_ = false;
};

}  // namespace screens
