#pragma once
// The layer every scene derives from: logical 480 x 320 geometry, immediate-style drawing of sprites and labels,
// the pending tap, scene changes, sound, the settings store and the host's methods.
//
// Logical units: origin top left, y down. Engine units: window pixels, origin bottom left, y up. Pictures are
// painted for 960 x 640 and scaled to the window by (scaleX, scaleY).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/texture.h"
#include "shell/text_panels_layout.h"

namespace shell {

// True when i can index a table of n entries. Every index that comes from a number goes through it.
constexpr bool inRange(int i, int n) {
  return i >= 0 && i < n;
}

}  // namespace shell

class QXBase : public engine::Layer {
 public:
  ~QXBase() override = default;

  // Layer set-up: per-frame update and touches on. Scene classes override it and call their base first.
  virtual bool init();
  // One frame: input and logic, then drawing. A layer that has asked to be replaced runs neither again.
  void update() override;
  virtual void acting() {}
  virtual void paint() {}

  static std::shared_ptr<QXBase> create();
  static engine::ScenePtr scene();

  // ---- geometry (qxbase_draw.cpp) ----
  void fullScreen();

  // ---- sprite placement; x, y logical, anchor leftTop or centerTop ----
  void drawImage(const engine::SpritePtr& sprite, int x, int y, int anchor);
  void drawImageSize(const engine::SpritePtr& sprite, int x, int y, float factor, int anchor);
  void drawImageRotation(const engine::SpritePtr& sprite, int x, int y, float degrees, int anchor);
  void drawImageFlip(const engine::SpritePtr& sprite, int x, int y, int flag, int anchor);
  void drawImageColor(const engine::SpritePtr& sprite, int x, int y, int r, int g, int b, int anchor);
  void drawHttpImage(const engine::SpritePtr& sprite, int x, int y, int anchor);
  void drawImageRealPix(const engine::SpritePtr& sprite, int x, int y, int anchor);
  void addDrawImage(const engine::SpritePtr& sprite, int x, int y, int anchor);
  void drawImageBaNo(const engine::SpriteBatchPtr& batch, const engine::SpritePtr& sprite, int x, int y, int anchor);
  void setImageSizeX(const engine::SpritePtr& sprite, float factor);
  void setImageSizeY(const engine::SpritePtr& sprite, float factor);
  void removeDrawImage(const engine::SpritePtr& sprite);
  void removeDrawImageBaNo(const engine::SpriteBatchPtr& batch);
  void removeAll();

  // ---- label placement; size in logical units (the font is twice that in picture pixels) ----
  void drawString(const engine::LabelPtr& label, int x, int y, int anchor);
  void drawStringSize(float size, const engine::LabelPtr& label, int x, int y, int anchor);
  void drawStringColor(const engine::LabelPtr& label, int x, int y, int anchor, int r, int g, int b);
  void drawStringSizeColor(float size, const engine::LabelPtr& label, int x, int y, int anchor, int r, int g, int b);
  void drawStringSizeTemp(float size, const engine::LabelPtr& label, int x, int y, int anchor);
  void drawStringPosition(const engine::LabelPtr& label, int x, int y);
  void removeDrawString(const engine::LabelPtr& label);
  // The panel a label was last drawn on, recorded after drawing it there; drawing it again without one clears it.
  // The replay tool fails a label that crosses its panel.
  void standsOn(const engine::LabelPtr& label, const text_panels::Panel& panel);
  const text_panels::Panel* panelOf(const engine::Label& label) const;

  // ---- loading and ownership ----
  engine::TexturePtr loadImageTexture2D(const std::string& path);
  engine::SpritePtr loadImageSprite(const engine::TexturePtr& texture);
  engine::SpritePtr loadImage(const std::string& path);
  engine::SpriteBatchPtr loadImageBaNo(const std::string& path);
  // A member that holds a node keeps it; releasing resets the member (the node lives while a parent holds it).
  template <class T>
  static void imageRetain(std::shared_ptr<T>& member, std::shared_ptr<T> node) {
    member = std::move(node);
  }
  template <class T>
  static void imageRelease(std::shared_ptr<T>& member) {
    member.reset();
  }
  void removeTexture2D(const engine::TexturePtr& texture);
  // A label in font "Arial" at wordSize x scaleX, aligned by anchor (0 left, 1 centre, 2 right).
  engine::LabelPtr createTTF(const std::string& text, int anchor);
  static int getCharLength(std::string_view text) { return static_cast<int>(text.size()); }
  static int ipadRetina() { return 0; }
  char* myStrtok(char* text, const char* delimiters);

  // ---- touch (qxbase_input.cpp) ----
  void onTouchEnded(float viewX, float viewY) override;
  bool touchdown(float x1, float x2, float y1, float y2) const;
  bool isDoubleTouch();
  static int32_t msNow();

  // ---- scene changes; kind 0 immediate, 1..31 one effect each, anything else changes nothing ----
  void changeSenceAnimation(engine::ScenePtr scene, int kind, float seconds);
  void pushSenceAnimation(engine::ScenePtr scene, int kind, float seconds);
  void popSenceAnimation();
  bool leaving() const { return leaving_; }

  // ---- random numbers: a 48-bit linear congruential generator, never seeded by the game ----
  static int randomNumber(int min, int max);  // min..max inclusive
  static int random(int min, int max);        // min..max-1

  // ---- sound (qxbase_services.cpp) ----
  void setBGMVolume(float volume);
  void setSEVolume(float volume);
  void playBGM(const std::string& path, bool loop);
  void loadBGM(const std::string& path);
  void loadSE(const std::string& path);
  void playSE(const std::string& path, bool loop);

  // ---- settings store ----
  static void saveInt(int value, std::string_view key);
  static int loadInt(std::string_view key);
  static int loadIntOr(std::string_view key, int fallback);
  static void saveInt(int value, int key);
  static int loadInt(int key);
  static void saveFloat(int value, std::string_view key);
  static float loadFloat(std::string_view key);
  void saveData();
  void loadData();

  // ---- host methods ----
  static void javaStaticVoidMethod(std::string_view name);
  static int javaStaticIntMethod(std::string_view name);
  static void vibrate();

  // ---- fields ----
  int lastEffectId = 0;
  uint8_t tapFlag = 0;
  uint8_t doubleTapFlag = 0;
  float touchX = 0;
  float touchY = 0;
  float scaleX = 0;
  float scaleY = 0;
  float unitX = 0;
  float unitY = 0;
  float winWidth = 0;
  float winHeight = 0;
  char* strtokCursor = nullptr;
  int savedData = 0;  // loadData's "save"

  // ---- statics ----
  static constexpr int leftTop = 0;
  static constexpr int centerTop = 1;
  static constexpr int rightTop = 2;
  inline static int imgX = 0;
  inline static int imgY = 0;
  inline static float wordSize = 24.0f;
  inline static int colorR = 255;
  inline static int colorG = 255;
  inline static int colorB = 255;
  inline static int flagHttpImg = 0;
  inline static int flagHandAlpha = 0;
  inline static int numHandAlpha = 255;
  inline static int cicleAniFrame = 0;
  inline static int circleAniSpeed = 30;
  inline static int32_t lastTapTimeMs = 0;

 protected:
  // Brings the node to depth 1 as the latest arrival, attaching it when it has no parent, so each draw paints over
  // the ones before it. A node still shown by another layer (a shared text label during a scene change) moves over.
  void attachOrFront(const engine::NodePtr& node);

 private:
  bool scaleSprite(engine::Sprite* sprite, float factorX, float factorY);
  void placeSprite(engine::Sprite* sprite, int x, int y, int anchor);
  void placeLabel(engine::Label* label, int x, int y, int anchor);
  void drawSized(const engine::SpritePtr& sprite, int x, int y, int anchor, float factor);

  bool leaving_ = false;
  std::map<const engine::Label*, text_panels::Panel> labelPanels_;
};
