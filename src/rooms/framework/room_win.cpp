// The room's pictures and the win: the picture table loaded into its ids, scoring, and the win sequence.
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.h"
#include "rooms/framework/pieces.h"
#include "rooms/framework/qxroom.h"
#include "shell/scenes.h"

namespace {

// The pause menu's pictures, the same files in every room, after the room's own.
constexpr const char* kMenuFiles[QXRoom::kMenuPictures] = {
    "replace_images/bg@2x.jpg",      "replace_images/top_bg@2x.png", "images/back_button_g5@2x.png",
    "replace_images/menu_bg@2x.png", "images/menu_option@2x.png",    "images/menu_select@2x.png",
    "images/menu_help@2x.png",       "images/black_bar@2x.png"};

}  // namespace

std::vector<std::string> QXRoom::stagePictureFiles() const {
  std::vector<std::string> files;
  for (int w = 0; w < params_.walls->count; ++w) {
    if (params_.walls->walls[w]) files.emplace_back(params_.walls->walls[w]);
  }
  for (const char* arrow : {params_.walls->arrow, params_.walls->rightArrow}) {
    if (arrow) files.emplace_back(arrow);
  }
  for (const room::PictureFile& p : params_.pictures) {
    if (p.file) files.emplace_back(p.file);
  }
  files.insert(files.end(), std::begin(kMenuFiles), std::end(kMenuFiles));
  return files;
}

void QXRoom::loadImageStageT2d() {
  // A picture without a file (a wall that a room does not have) loads nothing, and draws nothing.
  auto load = [this](int id, const char* file) {
    if (file) loadImageId(id, file);
  };
  auto logBefore = [this](int before) {
    for (const room::LoadLine& l : params_.loadLines) {
      if (l.before == before) engine::log("%s", l.line);
    }
  };
  logBefore(room::LoadLine::kBeforeWalls);
  for (int w = 0; w < params_.walls->count; ++w) load(wallPicture(w), params_.walls->walls[w]);
  load(imgStageLeftArrow, params_.walls->arrow);
  if (params_.walls->rightArrow) {
    load(imgStageRightArrow, params_.walls->rightArrow);
  } else if (params_.walls->arrow) {
    imgT2D[static_cast<size_t>(imgStageRightArrow)] = texture(imgStageLeftArrow);
    imgRetainT2D(imgStageRightArrow);
  }
  for (const room::PictureFile& p : params_.pictures) {
    logBefore(p.id);
    load(p.id, p.file);
  }
  logBefore(room::LoadLine::kBeforeMenu);
  for (int k = 0; k < kMenuPictures; ++k) loadImageId(menuImageId[k], kMenuFiles[k]);
}

void QXRoom::releaseImageStageT2d() {
  std::vector<int> ids = {imgStageLeftArrow, imgStageRightArrow};
  for (int w = 0; w < params_.walls->count; ++w) ids.push_back(wallPicture(w));
  for (const room::PictureFile& p : params_.pictures) ids.push_back(p.id);
  ids.insert(ids.end(), menuImageId.begin(), menuImageId.end());
  for (int id : ids) {
    if (!shell::inRange(id, kImageCount)) continue;
    auto& spr = imgSprite[static_cast<size_t>(id)];
    auto& tex = imgT2D[static_cast<size_t>(id)];
    imageRelease(spr);
    removeTexture2D(tex);
    tex.reset();
  }
}

void QXRoom::logicGameScore() {
  gameScore = room::scoreForTime(time);
}

// Runs once, even where the exit is a lock whose code stays matched frame after frame.
void QXRoom::winRoom() {
  if (won_) return;
  won_ = true;
  if (params_.winSavesProgress) save_data();
  playBGM(soundWin, true);
  winScoreCount = 0;
  winCountDone = 0;
  logicGameScore();
  leaveFor("QXWin");
  consumeTap();
}

// Once, as the win: the alarm plays over the lose screen, which returns to the title; the room in progress is kept.
void QXRoom::loseRoom() {
  if (won_) return;
  won_ = true;
  playBGM(soundAlarm, true);
  save_data();
  saveGameData();
  leaveFor("QXLose");
  consumeTap();
}

bool QXRoom::winWhenAllIn(std::span<const int> filled, bool& once) {
  if (once) return false;
  for (int f : filled) {
    if (f != 1) return false;
  }
  once = true;
  winRoom();
  return true;
}

// The room's pictures and the shared ones go before the scene is replaced; the hint record is written on the way.
void QXRoom::leaveFor(const char* sceneName) {
  releaseImageStageT2d();
  save_gamehint();
  release_image_t2d();
  if (auto next = shell::makeScene(sceneName))
    changeSenceAnimation(next, randomNumber(replaceSenceStart, replaceSenceEnd), replaceSenceSecond);
}

void QXRoom::vibrateIfOn() {
  if (flag_vibration == 1.0f) vibrate();
}

void QXRoom::playButton() {
  playSE(soundButton, false);
}
void QXRoom::playHintSound() {
  playSE(soundHint, false);
}

void QXRoom::draw(int id, room::Point at) {
  drawImage(sprite(id), static_cast<int>(at.x), static_cast<int>(at.y), leftTop);
}

void QXRoom::drawTurned(int id, room::Point at, float degrees) {
  drawImageRotation(sprite(id), static_cast<int>(at.x), static_cast<int>(at.y), degrees, leftTop);
}

void QXRoom::drawMirrored(int id, room::Point at) {
  drawImageFlip(sprite(id), static_cast<int>(at.x), static_cast<int>(at.y), 0, leftTop);
}

void QXRoom::draw(int id, room::Point at, float scale) {
  drawImageSize(sprite(id), static_cast<int>(at.x), static_cast<int>(at.y), scale, leftTop);
}

// Placed at scale x, whose centre the vertical scale then keeps: the top goes where the stretched height puts it.
void QXRoom::drawStretched(int id, room::Point at, float scaleX, float scaleY) {
  const engine::SpritePtr spr = sprite(id);
  if (!spr) return;
  const float height = spr->contentSize().height / room::kPixelsPerUnit;
  draw(id, {at.x, at.y + height * (scaleY - scaleX) / 2}, scaleX);
  setImageSizeY(spr, scaleY);
}

void QXRoom::drawUnturned(int id, room::Point at, float scale) {
  if (const engine::SpritePtr spr = sprite(id)) spr->setRotation(0);
  draw(id, at, scale);
}
