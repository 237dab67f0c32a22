#include <gtest/gtest.h>

#include "engine/render.h"
#include "fakes.h"

namespace enginetest {
namespace {

using NodeTest = EngineTest;

// The game's draw call: attach at depth 0 when parentless, else re-order to depth 1.
void drawOn(Node& layer, const NodePtr& node) {
  if (!node->parent()) {
    layer.addChild(node, 0);
  } else {
    node->parent()->reorderChild(node.get(), 1);
  }
}

std::vector<Node*> order(const Node& parent) {
  return parent.sortedChildren();
}

TEST_F(NodeTest, ChildrenPaintByDepthThenLatestArrival) {
  auto layer = std::make_shared<Layer>();
  auto a = std::make_shared<Node>(), b = std::make_shared<Node>(), c = std::make_shared<Node>();
  drawOn(*layer, a);
  drawOn(*layer, b);
  EXPECT_EQ(order(*layer), (std::vector<Node*>{a.get(), b.get()}));
  // Next frame draws b before a and c for the first time: c sits under the re-ordered nodes for one frame.
  drawOn(*layer, b);
  drawOn(*layer, a);
  drawOn(*layer, c);
  EXPECT_EQ(order(*layer), (std::vector<Node*>{c.get(), b.get(), a.get()}));
  EXPECT_EQ(c->zOrder(), 0);
  EXPECT_EQ(a->zOrder(), 1);
  // From then on the call order holds, a later draw painting over an earlier one.
  drawOn(*layer, b);
  drawOn(*layer, a);
  drawOn(*layer, c);
  EXPECT_EQ(order(*layer), (std::vector<Node*>{b.get(), a.get(), c.get()}));
  EXPECT_EQ(layer->children().size(), 3u);
  // Re-ordering to the same depth still counts as the latest arrival.
  layer->reorderChild(b.get(), 1);
  EXPECT_EQ(order(*layer), (std::vector<Node*>{a.get(), c.get(), b.get()}));
}

TEST_F(NodeTest, TreeEditsKeepParentsConsistent) {
  auto root = std::make_shared<Node>(), other = std::make_shared<Node>(), child = std::make_shared<Node>();
  root->addChild(child);
  root->reorderChild(other.get(), 3);  // not a child: nothing happens
  EXPECT_TRUE(other->parent() == nullptr);
  other->addChild(child, 2);  // moves
  EXPECT_EQ(child->parent(), other.get());
  EXPECT_TRUE(root->children().empty());
  child->addChild(other);  // would be a cycle
  EXPECT_TRUE(child->children().empty());
  child->removeFromParent();
  EXPECT_EQ(child->parent(), nullptr);
  child->removeFromParent();  // detached already: nothing happens
  other->addChild(child);
  other.reset();  // a parent that dies leaves its surviving children parentless
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(NodeTest, NegativeDepthPaintsUnderTheParent) {
  auto parent = Sprite::create(texture(4, 4));
  auto below = Sprite::create(texture(4, 4));
  auto above = Sprite::create(texture(4, 4));
  parent->addChild(above, 0);
  parent->addChild(below, -1);
  RenderContext context(renderer, kWidth, kHeight);
  parent->visit(context, context.rootTransform(), 1);
  ASSERT_EQ(renderer.calls.size(), 3u);
  EXPECT_EQ(renderer.calls[0].texture, below->texture()->id());
  EXPECT_EQ(renderer.calls[1].texture, parent->texture()->id());
  EXPECT_EQ(renderer.calls[2].texture, above->texture()->id());
}

TEST_F(NodeTest, SpriteCornersFollowPositionScaleRotationAndAnchor) {
  // A 100 x 50 picture centred at (200, 300) engine pixels on a 640-pixel-high target, doubled, turned 90 degrees
  // clockwise: its local bottom-left corner comes to the top left of the turned box.
  auto sprite = Sprite::create(texture(100, 50));
  sprite->setPosition(200, 300);
  sprite->setScale(2);
  sprite->setRotation(90);
  sprite->setColor({10, 20, 30});
  sprite->setOpacity(128);
  RenderContext context(renderer, 960, 640);
  sprite->visit(context, context.rootTransform(), 0.5f);
  ASSERT_EQ(renderer.calls.size(), 1u);
  const auto& v = renderer.calls[0].vertices;  // triangles (0 1 2) (0 2 3) of corners bl, br, tr, tl
  auto at = [&](int i, float x, float y) {
    EXPECT_NEAR(v[static_cast<size_t>(i)].x, x, 1e-3) << i;
    EXPECT_NEAR(v[static_cast<size_t>(i)].y, y, 1e-3) << i;
  };
  at(0, 150, 240);  // bottom left
  at(1, 150, 440);  // bottom right
  at(2, 250, 440);  // top right
  at(5, 250, 240);  // top left
  EXPECT_EQ(v[0].u, 0);
  EXPECT_EQ(v[0].v, 1);
  EXPECT_EQ(v[0].color, (Color4{10, 20, 30, 64}));  // opacity multiplies down the tree
}

TEST_F(NodeTest, FlipsMirrorAroundTheSpritesOwnCentre) {
  // Red left half, blue right half; anchored at the bottom-left corner so a mirror about the anchor would move it.
  auto sprite = Sprite::create(texture(8, 4, {{255, 0, 0, 255}, {0, 0, 255, 255}}));
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(10, 10);
  sprite->setFlipX(true);
  sprite->setFlipY(true);
  renderer.setTarget(0);
  renderer.clear({0, 0, 0, 255});
  RenderContext context(renderer, kWidth, kHeight);
  sprite->visit(context, context.rootTransform(), 1);
  const Pixmap& p = renderer.window;
  int top = kHeight - 14;                                  // engine y 10..14 is target rows 50..53
  EXPECT_EQ(pixel(p, 10, top), (Color4{0, 0, 255, 255}));  // the blue half now on the left
  EXPECT_EQ(pixel(p, 17, top + 3), (Color4{255, 0, 0, 255}));
  EXPECT_EQ(pixel(p, 9, top).r + pixel(p, 18, top).b, 0);  // nothing outside its own rectangle
  EXPECT_EQ(renderer.calls[0].vertices[0].u, 1);
  EXPECT_EQ(renderer.calls[0].vertices[0].v, 0);
}

TEST_F(NodeTest, ChildTransformsComposeAndInvisibleSubtreesArePassedOver) {
  auto parent = std::make_shared<Node>();
  parent->setContentSize({20, 10});
  parent->setAnchorPoint({0, 0});
  parent->setPosition(30, 20);
  parent->setScale(2);
  auto child = Sprite::create(texture(4, 4));
  child->setPosition(5, 5);  // in the parent's space: its bottom-left corner is the origin
  parent->addChild(child);
  RenderContext context(renderer, kWidth, kHeight);
  parent->visit(context, context.rootTransform(), 1);
  ASSERT_EQ(renderer.calls.size(), 1u);
  EXPECT_NEAR(renderer.calls[0].vertices[0].x, 30 + 2 * (5 - 2), 1e-4);
  EXPECT_NEAR(renderer.calls[0].vertices[0].y, kHeight - (20 + 2 * (5 - 2)), 1e-4);
  parent->setVisible(false);
  parent->visit(context, context.rootTransform(), 1);
  EXPECT_EQ(renderer.calls.size(), 1u);
}

TEST_F(NodeTest, LabelRasterisesOnceUntilItChanges) {
  auto label = Label::create("Hello", "Arial", 24);
  EXPECT_EQ(label->rasterCount(), 0);
  EXPECT_EQ(label->contentSize(), (Size{30, 24}));
  RenderContext context(renderer, kWidth, kHeight);
  label->visit(context, context.rootTransform(), 1);
  label->visit(context, context.rootTransform(), 1);
  label->setString("Hello");
  label->setFontSize(24);
  label->visit(context, context.rootTransform(), 1);
  EXPECT_EQ(label->rasterCount(), 1);
  label->setString("Hi");
  EXPECT_EQ(label->rasterCount(), 1);  // lazily, at the next draw or measure
  EXPECT_EQ(label->contentSize(), (Size{12, 24}));
  label->setFontSize(12);
  label->visit(context, context.rootTransform(), 1);
  label->setHorizontalAlignment(TextAlign::kLeft);
  label->contentSize();
  EXPECT_EQ(label->rasterCount(), 4);
  EXPECT_EQ(renderer.textures.size(), 1u);  // each new raster let the old texture go
  EXPECT_TRUE(reporter.labels.empty());
}

TEST_F(NodeTest, LabelsThatCannotBeDrawnAreReported) {
  Label::create("bad\x01", "Arial", 12)->contentSize();
  Label::create("", "Arial", 12)->contentSize();  // an empty text is normal
  EXPECT_EQ(reporter.labels, (std::vector<std::string>{"bad\x01"}));
}

}  // namespace
}  // namespace enginetest
