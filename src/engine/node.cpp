/*
 * Keeps the tree of nodes and paints it. Each parent holds its children sorted by depth and then
 * arrival, so visit() walks the list once, with the node's own picture between the children of
 * negative depth and the rest, and passes transform and opacity down. Changes that can alter a
 * picture bump static counters shared by all nodes. PaintStamp saves those counters with a hash of
 * the painting order, so the director can tell whether a new frame could look different.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/render.h"

namespace engine {

namespace {
uint64_t nextArrival = 0;  // shared by every parent: only the relative order among siblings matters
}

Node::Node() = default;

Node::~Node() {
  // Children that someone else still holds must not point at a dead parent.
  for (auto& child : children_) child->parent_ = nullptr;
}

void Node::insertSorted(std::shared_ptr<Node> child) {
  // The newest arrival goes after every sibling of the same or lower depth.
  auto at = std::upper_bound(children_.begin(), children_.end(), child->z_,
                             [](int z, const NodePtr& sibling) { return z < sibling->z_; });
  children_.insert(at, std::move(child));
}

// Refuses this node itself and its ancestors, since either would close a loop in the tree. Adding
// a child again to its own parent makes it the newest at its depth.
void Node::addChild(const std::shared_ptr<Node>& child, int z) {
  if (!child) return;
  for (const Node* n = this; n; n = n->parent_) {
    if (n == child.get()) return;
  }
  NodePtr keep = child;  // the old parent may hold the only reference
  if (keep->parent_) keep->removeFromParent();
  keep->parent_ = this;
  keep->z_ = z;
  keep->arrival_ = ++nextArrival;
  insertSorted(std::move(keep));
  markDirty();
}

void Node::reorderChild(Node* child, int z) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  NodePtr keep = std::move(*it);
  size_t oldIndex = static_cast<size_t>(it - children_.begin());
  int oldZ = keep->z_;
  children_.erase(it);
  keep->z_ = z;
  keep->arrival_ = ++nextArrival;
  insertSorted(std::move(keep));
  // The depth counts even when the index stays the same: an only child going from 0 to -1 keeps
  // index 0 but is now painted before its parent.
  if (oldZ != z || children_[oldIndex].get() != child) ++orderRevision_;
}

void Node::removeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  NodePtr keep = std::move(*it);  // destroyed only after the vector is consistent again
  children_.erase(it);
  keep->parent_ = nullptr;
  markDirty();
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
  auto old = std::move(children_);
  children_.clear();
  for (auto& child : old) child->parent_ = nullptr;
  if (!old.empty()) markDirty();
}

std::vector<Node*> Node::sortedChildren() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (const auto& child : children_) out.push_back(child.get());
  return out;
}

// Read the product from right to left: shift the anchor to the origin, scale, rotate, then move.
// With size 100 by 40, anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the
// bottom-left corner goes to (-50, -20), (-100, -40) and then (100, 60).
Affine Node::localTransform() const {
  Size size = contentSize();
  return Affine::translation(position_.x, position_.y) * Affine::rotationClockwise(rotation_) *
         Affine::scaling(scaleX_, scaleY_) * Affine::translation(-anchor_.x * size.width, -anchor_.y * size.height);
}

PaintStamp PaintStamp::of(const Node* root) {
  return {Node::revision(), Node::orderRevision(), root ? root->paintOrderHash() : 0};
}

// Hashes the tree only if the cheap counters show a re-order and nothing else; a re-order that
// ended in the same painting order is no change.
bool PaintStamp::changed(const Node* root) const {
  if (Node::revision() != revision) return true;
  if (Node::orderRevision() == orderRevision) return false;
  return root && root->paintOrderHash() != orderHash;
}

uint64_t Node::paintOrderHash() const {
  // Follows visit(): the same nodes in the same order give the same hash.
  auto mix = [](uint64_t h, const void* p) { return (h ^ reinterpret_cast<uintptr_t>(p)) * 0x100000001b3ull; };
  if (!visible_) return 0;
  uint64_t h = 0xcbf29ce484222325ull;
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i)
    h = mix(h, children_[i].get()) + children_[i]->paintOrderHash();
  h = mix(h, this);
  for (; i < children_.size(); ++i) h = mix(h, children_[i].get()) + children_[i]->paintOrderHash();
  return h;
}

void Node::visit(RenderContext& context, const Affine& parentTransform, float parentOpacity) {
  if (!visible_) return;
  // Opacities multiply: 128 under a parent at 128 gives about 0.25.
  float opacity = parentOpacity * static_cast<float>(opacity_) / 255.0f;
  // Opacity carries down the tree, so a transparent node's whole subtree would paint nothing but blend time.
  if (opacity <= 0) return;
  Affine transform = parentTransform * localTransform();
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(context, transform, opacity);
  draw(context, transform, opacity);
  for (; i < children_.size(); ++i) children_[i]->visit(context, transform, opacity);
}

// draw() uses the texture without checking it, so sprites must be made here with one.
std::shared_ptr<Sprite> Sprite::create(TexturePtr texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->setContentSize({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
  sprite->texture_ = std::move(texture);
  return sprite;
}

void Sprite::draw(RenderContext& context, const Affine& transform, float opacity) {
  Size size = contentSize();
  context.drawQuad(texture_->id(), size.width, size.height, transform, withOpacity(color(), opacity), flipX_, flipY_);
}

std::shared_ptr<SpriteBatch> SpriteBatch::create(TexturePtr texture, int capacity) {
  if (!texture) return nullptr;
  auto batch = std::make_shared<SpriteBatch>();
  batch->texture_ = std::move(texture);
  return batch;
}

// The size is read once, so a later setWinSize() does not resize layers that already exist.
Layer::Layer() {
  setAnchorPoint({0, 0});
  setContentSize(Director::instance().winSize());
}

Scene::Scene() {
  setAnchorPoint({0, 0});
  setContentSize(Director::instance().winSize());
}

std::shared_ptr<Scene> Scene::create() {
  return std::make_shared<Scene>();
}

// The search follows painting order, so the lowest depth wins if there are several layers.
Layer* Scene::layer() const {
  for (const auto& child : children()) {
    if (auto* layer = dynamic_cast<Layer*>(child.get())) return layer;
  }
  return nullptr;
}

}  // namespace engine
