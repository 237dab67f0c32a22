/*
 * Loads a screen's pictures, remembers the sprite members and textures that hold them, and gives
 * both back a single time. picture() records into sprites_ and textures_, and releasePictures()
 * empties them when the screen leaves or is destroyed. The leaving calls ask for the scene change
 * first and release afterwards, while pushing another scene on top leaves the pictures in place
 * for the return.
 */
#include "screens/screen_base.h"

#include "engine/director.h"
#include "shell/scenes.h"

namespace screens {

ScreenBase::~ScreenBase() {
  sprites_.clear();  // the screen's own members, and with them its sprites, are gone by now
  releasePictures();
}

bool ScreenBase::initScreen() {
  if (!QXMain::init()) return false;
  mainInit();
  return true;
}

void ScreenBase::picture(engine::SpritePtr& member, const std::string& path) {
  engine::TexturePtr texture = loadImageTexture2D(path);
  imageRetain(member, loadImageSprite(texture));
  // The member's address is kept, not the sprite, so the release can reset the member itself. It
  // must not move or die before then, unless the list is cleared first as the destructor does.
  sprites_.push_back(&member);
  if (texture) textures_.push_back(std::move(texture));
}

void ScreenBase::pictures(const std::vector<PictureOf>& list, const char* keptAs) {
  std::vector<std::string> files;
  for (const PictureOf& p : list) files.push_back(p.path);
  if (keptAs) engine::Director::instance().textureCache().keep(keptAs, files);
  engine::Director::instance().textureCache().preload(files);
  for (const PictureOf& p : list) picture(*p.member, p.path);
}

std::string ScreenBase::languagePicture(std::string_view pattern) {
  const char* code = sysLan == intEn   ? "en"
                     : sysLan == intCn ? "cn"
                     : sysLan == intJp ? "jp"
                     : sysLan == intTw ? "tw"
                                       : "";
  if (*code == '\0') return {};
  std::string name(pattern);
  // Replaces the first "xx" and no later one: in Japanese "a_xx.png" becomes "a_jp.png". A pattern
  // without it comes back unchanged.
  if (size_t at = name.find("xx"); at != std::string::npos) name.replace(at, 2, code);
  return name;
}

void ScreenBase::releasePictures() {
  if (released_) return;
  released_ = true;
  for (engine::SpritePtr* sprite : sprites_) imageRelease(*sprite);
  for (const engine::TexturePtr& texture : textures_) removeTexture2D(texture);
  sprites_.clear();
  textures_.clear();
  mainRelease();
}

bool ScreenBase::take(float x1, float x2, float y1, float y2) {
  if (!touchdown(x1, x2, y1, y2)) return false;
  all_release();
  return true;
}

void ScreenBase::leaveFor(std::string_view sceneName) {
  changeSenceAnimation(shell::makeScene(sceneName), randomNumber(replaceSenceStart, replaceSenceEnd),
                       replaceSenceSecond);
  // A scene that could not be made leaves leaving() false; the screen then goes on drawing and
  // still needs its pictures.
  if (leaving()) releasePictures();
}

void ScreenBase::enterRoom(int room) {
  changeGameLevel(room);
  if (leaving()) releasePictures();
}

void ScreenBase::goBack() {
  if (flag_gameplay == 1) {
    popBack();
  } else {
    leaveFor("QXTitle");
  }
}

void ScreenBase::popBack() {
  popSenceAnimation();
  releasePictures();
}

void ScreenBase::pushScreen(std::string_view sceneName) {
  if (auto scene = shell::makeScene(sceneName))
    pushSenceAnimation(std::move(scene), randomNumber(pushSenceStart, pushSenceEnd), pushSenceSecond);
}

void ScreenBase::drawIf(bool shown, const engine::SpritePtr& sprite, int x, int y) {
  if (shown) {
    drawImage(sprite, x, y, leftTop);
  } else {
    removeDrawImage(sprite);
  }
}

void ScreenBase::drawFull(const engine::SpritePtr& sprite) {
  drawImageColor(sprite, 0, 0, colorR, colorG, colorB, leftTop);
}

void ScreenBase::drawTitle(int row) {
  drawStringSize(16, allLabel(row), 240, 12, centerTop);
  // Comes after the draw, because drawing a label erases its panel record.
  standsOn(allLabel(row), text_panels::kTitleField);
}

void ScreenBase::rebuildCaptionLabels() {
  // createTTF reads the shared wordSize for the font, so it is set before the labels are made.
  wordSize = 24;
  for (int row = 162; row <= 164; ++row) {
    all_text[static_cast<size_t>(row)] = createTTF(all_text_c[static_cast<size_t>(row)], centerTop);
  }
}

void ScreenBase::accrueWhileShown() {
  time_start();
  accrueCoins();
}

}  // namespace screens
