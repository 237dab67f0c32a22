// Geometry and drawing of the layer base: logical positions to engine pixels, attaching and bringing to front.

#include <cstring>

#include "engine/director.h"
#include "engine/log.h"
#include "shell/qxbase.h"

namespace {

const char* const kFont = "Arial";

engine::Director& director() {
  return engine::Director::instance();
}

// Clamps before the cast, which alone would wrap 256 round to 0.
uint8_t channel(int v) {
  return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

}  // namespace

// Needed before the first draw, since the scales and units start at 0. A 1920 x 1280 window gives
// scale 2 and unit 4: a logical unit spans two picture pixels. The axes are separate, so a window
// of other proportions stretches the pictures.
void QXBase::fullScreen() {
  engine::Size size = director().winSize();
  winWidth = size.width;
  winHeight = size.height;
  scaleX = winWidth / 960.0f;
  scaleY = winHeight / 640.0f;
  unitX = winWidth / 480.0f;
  unitY = winHeight / 320.0f;
}

// A node drawn for the first time joins at the depth of the re-ordered ones, so it paints over what was drawn before
// it in the same frame; attached at depth 0 it would sit under all of them for its first frame and flicker.
void QXBase::attachOrFront(const engine::NodePtr& node) {
  // The node is dereferenced at once, so the draw methods turn a null one away before they get
  // here.
  if (node->parent() == this) {
    reorderChild(node.get(), 1);
  } else {
    addChild(node, 1);  // moves it off another layer first
  }
}

bool QXBase::scaleSprite(engine::Sprite* sprite, float factorX, float factorY) {
  // The height is read afresh even for a null sprite; the scales and units change only in
  // fullScreen().
  winHeight = director().winSize().height;
  if (sprite == nullptr) return false;
  sprite->setScaleX(factorX * scaleX);
  sprite->setScaleY(factorY * scaleY);
  engine::Size content = sprite->contentSize();
  // Half the drawn size in window pixels, cut to whole numbers, left in shared statics for
  // placeSprite(), which must follow before another sprite is scaled. At scale 2 and factor 1 a
  // 100 x 60 picture gives 100 and 60.
  imgX = static_cast<int>(content.width * 0.5f * factorX * scaleX);
  imgY = static_cast<int>(content.height * 0.5f * factorY * scaleY);
  return true;
}

void QXBase::placeSprite(engine::Sprite* sprite, int x, int y, int anchor) {
  // Turns y over and moves down half the height, as the position is the sprite's middle. In a 960
  // x 640 window y 10 with imgY 30 gives 640 - 20 - 30 = 590. An anchor other than the two below
  // leaves the old position.
  float py = winHeight - static_cast<float>(y) * unitY - static_cast<float>(imgY);
  if (anchor == leftTop) {
    sprite->setPosition(static_cast<float>(x) * unitX + static_cast<float>(imgX), py);
  } else if (anchor == centerTop) {
    sprite->setPosition(static_cast<float>(x) * unitX, py);
  }
}

void QXBase::drawSized(const engine::SpritePtr& sprite, int x, int y, int anchor, float factor) {
  if (!scaleSprite(sprite.get(), factor, factor)) return;
  placeSprite(sprite.get(), x, y, anchor);
  attachOrFront(sprite);
}

void QXBase::drawImage(const engine::SpritePtr& sprite, int x, int y, int anchor) {
  drawSized(sprite, x, y, anchor, 1.0f);
}

void QXBase::drawImageSize(const engine::SpritePtr& sprite, int x, int y, float factor, int anchor) {
  drawSized(sprite, x, y, anchor, factor);
}

void QXBase::drawImageRotation(const engine::SpritePtr& sprite, int x, int y, float degrees, int anchor) {
  if (!scaleSprite(sprite.get(), 1, 1)) return;
  // The angle stays on the sprite: a later drawImage() sets scale and place again but not the
  // rotation.
  sprite->setRotation(degrees);
  placeSprite(sprite.get(), x, y, anchor);
  attachOrFront(sprite);
}

void QXBase::drawImageFlip(const engine::SpritePtr& sprite, int x, int y, int flag, int anchor) {
  if (!scaleSprite(sprite.get(), 1, 1)) return;
  // Mirroring is only ever turned on: a later call with the other flag mirrors both ways.
  if (flag == 0) {
    sprite->setFlipX(true);
  } else {
    sprite->setFlipY(true);
  }
  placeSprite(sprite.get(), x, y, anchor);
  attachOrFront(sprite);
}

void QXBase::drawImageColor(const engine::SpritePtr& sprite, int x, int y, int r, int g, int b, int anchor) {
  if (!scaleSprite(sprite.get(), 1, 1)) return;
  placeSprite(sprite.get(), x, y, anchor);
  // The tint also outlasts this call; drawing with 255, 255, 255 takes it off.
  sprite->setColor({channel(r), channel(g), channel(b)});
  attachOrFront(sprite);
}

void QXBase::drawHttpImage(const engine::SpritePtr& sprite, int x, int y, int anchor) {
  // Stays 0 when the sprite is null and becomes 1 once it has been placed, so the flag tells
  // whether the last call had a picture to show.
  flagHttpImg = 0;
  if (!scaleSprite(sprite.get(), 1, 1)) return;
  engine::log("img");
  placeSprite(sprite.get(), x, y, anchor);
  flagHttpImg = 1;
  attachOrFront(sprite);
}

void QXBase::drawImageRealPix(const engine::SpritePtr& sprite, int x, int y, int anchor) {
  winHeight = director().winSize().height;
  if (!sprite) return;
  // One picture pixel to one window pixel, whatever the window's size; the position below still
  // follows the logical units.
  sprite->setScale(1);
  engine::Size content = sprite->contentSize();
  imgX = static_cast<int>(content.width * 0.5f);
  imgY = static_cast<int>(content.height * 0.5f);
  placeSprite(sprite.get(), x, y, anchor);
  attachOrFront(sprite);
}

void QXBase::addDrawImage(const engine::SpritePtr& sprite, int x, int y, int anchor) {
  if (!scaleSprite(sprite.get(), 1, 1)) return;
  placeSprite(sprite.get(), x, y, anchor);
  // Detached and added again, the sprite becomes the newest child at depth 0, which keeps it
  // beneath what the other draw methods put at depth 1.
  if (sprite->parent() != nullptr) sprite->removeFromParent();
  addChild(sprite, 0);
}

void QXBase::drawImageBaNo(const engine::SpriteBatchPtr& batch, const engine::SpritePtr& sprite, int x, int y,
                           int anchor) {
  if (!batch || !scaleSprite(sprite.get(), 1, 1)) return;
  placeSprite(sprite.get(), x, y, anchor);
  attachOrFront(batch);
  // The layer holds the batch and the batch holds the sprite. A sprite with another parent is
  // scaled and placed but stays where it is attached.
  if (sprite->parent() == nullptr) {
    batch->addChild(sprite, 0);
  } else if (sprite->parent() == batch.get()) {
    batch->reorderChild(sprite.get(), 1);
  }
}

// Call it after the draw, which sets both scales again. Position and imgX are not worked out anew.
void QXBase::setImageSizeX(const engine::SpritePtr& sprite, float factor) {
  winHeight = director().winSize().height;
  if (sprite) sprite->setScaleX(factor * scaleX);
}

void QXBase::setImageSizeY(const engine::SpritePtr& sprite, float factor) {
  winHeight = director().winSize().height;
  if (sprite) sprite->setScaleY(factor * scaleY);
}

void QXBase::removeDrawImage(const engine::SpritePtr& sprite) {
  // A node that has meanwhile moved to another layer is left alone, so an old scene cannot take it
  // off the new one.
  if (sprite && sprite->parent() == this) removeChild(sprite.get());
}

void QXBase::removeDrawImageBaNo(const engine::SpriteBatchPtr& batch) {
  if (batch && batch->parent() == this) removeChild(batch.get());
}

void QXBase::removeAll() {
  removeAllChildren();
}

// ---- labels ----

void QXBase::placeLabel(engine::Label* label, int x, int y, int anchor) {
  labelPanels_.erase(label);
  // wordSize is in picture pixels, so this steps down half a line to the text's middle. In a 960 x
  // 640 window a title of size 16 at y 12 has wordSize 32 and lands at 640 - 24 - 16 = 600.
  float py = winHeight - static_cast<float>(y) * unitY - wordSize * 0.5f * scaleY;
  if (anchor == leftTop) {
    // Text starts at its point: centring on an estimated width put long lines left of it, some off the screen.
    label->setAnchorPoint({0, 0.5f});
    label->setHorizontalAlignment(engine::TextAlign::kLeft);
    label->setPosition(static_cast<float>(x) * unitX, py);
  } else if (anchor == centerTop) {
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(static_cast<float>(x) * unitX, py);
  }
}

void QXBase::drawString(const engine::LabelPtr& label, int x, int y, int anchor) {
  // Sets the line height used for placing, not the label's font, which keeps the size it was last
  // given.
  wordSize = 24;
  if (!label) return;
  placeLabel(label.get(), x, y, anchor);
  attachOrFront(label);
}

void QXBase::drawStringSize(float size, const engine::LabelPtr& label, int x, int y, int anchor) {
  // Logical size to picture pixels, so 16 becomes 32. The value is shared and stays behind: a
  // label made by createTTF() afterwards takes it as its size.
  wordSize = size * 24 / 12;
  if (!label) return;
  label->setFontSize(wordSize * scaleX);
  placeLabel(label.get(), x, y, anchor);
  attachOrFront(label);
}

void QXBase::drawStringColor(const engine::LabelPtr& label, int x, int y, int anchor, int r, int g, int b) {
  drawString(label, x, y, anchor);
  if (label) label->setColor({channel(r), channel(g), channel(b)});
}

void QXBase::drawStringSizeColor(float size, const engine::LabelPtr& label, int x, int y, int anchor, int r, int g,
                                 int b) {
  drawStringSize(size, label, x, y, anchor);
  // Tested again because drawStringSize() returns quietly on a null label.
  if (label) label->setColor({channel(r), channel(g), channel(b)});
}

void QXBase::drawStringSizeTemp(float size, const engine::LabelPtr& label, int x, int y, int anchor) {
  wordSize = size * 24 / 12;
  if (!label) return;
  label->setFontSize(wordSize * scaleX);
  labelPanels_.erase(label.get());
  float px = static_cast<float>(x) * unitX;
  float py = winHeight - static_cast<float>(y) * unitY - wordSize * 0.5f * scaleY;
  if (anchor == leftTop) {
    // The counters grow to the right from a fixed left edge.
    label->setAnchorPoint({0, 0});
    label->setHorizontalAlignment(engine::TextAlign::kLeft);
    label->setPosition(px, py);
  } else if (anchor == centerTop) {
    label->setPosition(px, py);
  }
  attachOrFront(label);
}

void QXBase::drawStringPosition(const engine::LabelPtr& label, int x, int y) {
  drawString(label, x, y, leftTop);
}

void QXBase::standsOn(const engine::LabelPtr& label, const text_panels::Panel& panel) {
  if (label) labelPanels_.insert_or_assign(label.get(), panel);
}

// The pointer leads into the map and ends when the label is next drawn, as that erases the entry.
const text_panels::Panel* QXBase::panelOf(const engine::Label& label) const {
  auto found = labelPanels_.find(&label);
  return found == labelPanels_.end() ? nullptr : &found->second;
}

void QXBase::removeDrawString(const engine::LabelPtr& label) {
  if (label && label->parent() == this) removeChild(label.get());
}

// ---- loading ----

engine::TexturePtr QXBase::loadImageTexture2D(const std::string& path) {
  return director().textureCache().addImage(path);
}

engine::SpritePtr QXBase::loadImageSprite(const engine::TexturePtr& texture) {
  return engine::Sprite::create(texture);
}

engine::SpritePtr QXBase::loadImage(const std::string& path) {
  return loadImageSprite(loadImageTexture2D(path));
}

engine::SpriteBatchPtr QXBase::loadImageBaNo(const std::string& path) {
  engine::TexturePtr texture = loadImageTexture2D(path);
  // Without a texture there is no batch, and drawImageBaNo() passes over a null one.
  return texture ? engine::SpriteBatch::create(texture, 29) : nullptr;
}

void QXBase::removeTexture2D(const engine::TexturePtr& texture) {
  if (texture) director().textureCache().removeTexture(texture);
}

engine::LabelPtr QXBase::createTTF(const std::string& text, int anchor) {
  engine::TextAlign align = anchor == 1   ? engine::TextAlign::kCenter
                            : anchor == 2 ? engine::TextAlign::kRight
                                          : engine::TextAlign::kLeft;
  // The size depends on whatever last set wordSize and on scaleX, so fullScreen() has to come
  // first.
  return engine::Label::create(text, kFont, wordSize * scaleX, align);
}

// Cuts pieces out of the text in place, so it must be writable and outlive the calls. The argument
// counts only while the cursor is null; after that the cursor leads. "a,b," gives "a", "b", then
// null, and two delimiters in a row give an empty piece, unlike strtok.
char* QXBase::myStrtok(char* text, const char* delimiters) {
  if (strtokCursor == nullptr) strtokCursor = text;
  if (strtokCursor == nullptr) return nullptr;
  char* found = std::strpbrk(strtokCursor, delimiters);
  if (found == nullptr) return nullptr;
  char* token = strtokCursor;
  *found = '\0';
  strtokCursor = found + 1;
  return token;
}
