#pragma once
// The scene graph: nodes with children ordered by depth and then by arrival (the latest attach or re-order).
// Positions are in window pixels with the origin at the BOTTOM left, y up; a node's position is where its anchor
// point lies. Rotation is in degrees, clockwise. Children are owned by their parent through shared pointers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/texture.h"
#include "engine/types.h"

namespace engine {

class RenderContext;
struct Affine;

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  void setPosition(float x, float y) { assign(position_, Vec2{x, y}); }
  Vec2 position() const { return position_; }
  void setScaleX(float s) { assign(scaleX_, s); }
  void setScaleY(float s) { assign(scaleY_, s); }
  void setScale(float s) { setScaleX(s), setScaleY(s); }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setRotation(float degreesClockwise) { assign(rotation_, degreesClockwise); }
  float rotation() const { return rotation_; }
  void setAnchorPoint(Vec2 normalized) { assign(anchor_, normalized); }  // (0,0) bottom left, (0.5,0.5) centre
  Vec2 anchorPoint() const { return anchor_; }
  void setColor(Color3 c) { assign(color_, c); }
  Color3 color() const { return color_; }
  void setOpacity(uint8_t a) { assign(opacity_, a); }
  uint8_t opacity() const { return opacity_; }
  void setVisible(bool v) { assign(visible_, v); }
  bool visible() const { return visible_; }
  virtual Size contentSize() const { return contentSize_; }
  void setContentSize(Size s) { assign(contentSize_, s); }

  Node* parent() const { return parent_; }
  // A child that has another parent moves here; a node never becomes its own ancestor.
  void addChild(const std::shared_ptr<Node>& child, int z = 0);
  // Re-ordering a node that is not a child of this one does nothing.
  void reorderChild(Node* child, int z);
  void removeChild(Node* child);
  void removeFromParent();
  void removeAllChildren();
  // Kept in painting order: by depth, then by arrival.
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  int zOrder() const { return z_; }
  // Children in painting order: by depth, then by arrival.
  std::vector<Node*> sortedChildren() const;

  // This node's space (content, origin bottom left, y up) to its parent's space.
  Affine localTransform() const;

  // Paints this node and its subtree. parentTransform maps this node's parent space to target pixels (y down).
  virtual void visit(RenderContext& context, const Affine& parentTransform, float parentOpacity);

  // Bumped by every change that can alter a picture (a property, an attach or detach); the director compares it
  // between frames. Re-ordering only bumps orderRevision(): the game re-orders every node each frame, usually into
  // the same painting order, which paintOrderHash() tells apart.
  static uint64_t revision() { return revision_; }
  static uint64_t orderRevision() { return orderRevision_; }
  uint64_t paintOrderHash() const;

 protected:
  virtual void draw(RenderContext& context, const Affine& transform, float opacity) {}
  static void markDirty() { ++revision_; }
  template <class T>
  void assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    markDirty();
  }

 private:
  void insertSorted(std::shared_ptr<Node> child);

  Vec2 position_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  Vec2 anchor_{0.5f, 0.5f};
  Color3 color_;
  uint8_t opacity_ = 255;
  bool visible_ = true;
  Size contentSize_;
  Node* parent_ = nullptr;
  int z_ = 0;
  uint64_t arrival_ = 0;
  std::vector<std::shared_ptr<Node>> children_;
  static inline uint64_t revision_ = 0;
  static inline uint64_t orderRevision_ = 0;
};

using NodePtr = std::shared_ptr<Node>;

// Taken right after a tree was painted: tells whether a later paint of the same tree could look different.
struct PaintStamp {
  uint64_t revision = 0;
  uint64_t orderRevision = 0;
  uint64_t orderHash = 0;
  static PaintStamp of(const Node* root);
  bool changed(const Node* root) const;
};

class Sprite : public Node {
 public:
  static std::shared_ptr<Sprite> create(TexturePtr texture);  // nullptr texture gives nullptr
  const TexturePtr& texture() const { return texture_; }
  // Mirroring is around the sprite's own centre, whatever its anchor point.
  void setFlipX(bool f) { assign(flipX_, f); }
  void setFlipY(bool f) { assign(flipY_, f); }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }

 protected:
  void draw(RenderContext& context, const Affine& transform, float opacity) override;

 private:
  TexturePtr texture_;
  bool flipX_ = false;
  bool flipY_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

// A node that draws its sprite children from one texture.
class SpriteBatch : public Node {
 public:
  static std::shared_ptr<SpriteBatch> create(TexturePtr texture, int capacity);  // nullptr texture gives nullptr
  const TexturePtr& texture() const { return texture_; }

 private:
  TexturePtr texture_;
};

using SpriteBatchPtr = std::shared_ptr<SpriteBatch>;

// Text in one font. It is rasterised when first drawn or measured, and again only after it changes.
class Label : public Node {
 public:
  static std::shared_ptr<Label> create(const std::string& text, const std::string& fontName, float fontSize,
                                       TextAlign align = TextAlign::kCenter);
  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  void setFontSize(float pixels);
  float fontSize() const { return fontSize_; }
  const std::string& fontName() const { return fontName_; }
  void setHorizontalAlignment(TextAlign align);
  TextAlign horizontalAlignment() const { return align_; }
  Size contentSize() const override;                // the rendered text's size in pixels
  int rasterCount() const { return rasterCount_; }  // how often the text was rasterised

 protected:
  void draw(RenderContext& context, const Affine& transform, float opacity) override;

 private:
  template <class T>
  void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    dirty_ = true;
    markDirty();
  }
  void rasterise() const;
  std::string text_;
  std::string fontName_;
  float fontSize_ = 12;
  TextAlign align_ = TextAlign::kCenter;
  mutable TexturePtr texture_;
  mutable bool dirty_ = true;
  mutable int rasterCount_ = 0;
};

using LabelPtr = std::shared_ptr<Label>;

// A layer receives the per-frame update and, when enabled, the end of touches. It covers the game's picture with
// its origin at the bottom left (anchor (0, 0)).
class Layer : public Node {
 public:
  Layer();
  virtual void update() {}
  // x, y in window pixels from the top-left corner of the game's picture.
  virtual void onTouchEnded(float x, float y) {}
  void scheduleUpdate() { updateScheduled_ = true; }
  void setTouchEnabled(bool e) { touchEnabled_ = e; }
  bool updateScheduled() const { return updateScheduled_; }
  bool touchEnabled() const { return touchEnabled_; }

 private:
  bool updateScheduled_ = false;
  bool touchEnabled_ = false;
};

using LayerPtr = std::shared_ptr<Layer>;

class Scene : public Node {
 public:
  Scene();
  static std::shared_ptr<Scene> create();
  // The first layer child, if any (game scenes hold exactly one).
  Layer* layer() const;
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace engine
