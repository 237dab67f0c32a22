// Logical positions to engine pixels, scaling of pictures and fonts, and the order in which nodes paint.

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace {

class DrawTest : public ShellTest {
 protected:
  engine::SpritePtr picture(std::shared_ptr<QXMain>& layer, const std::string& size) {
    std::string path = "images/test_" + size + "@2x.png";
    platform.files.files[path] = size;
    return layer->loadImage(path);
  }
};

TEST_F(DrawTest, WideWindowStretchesTheFullScreenPicture) {
  platform.install(1280, 720);
  auto layer = makeLayer();
  EXPECT_NEAR(layer->scaleX, 1.3333f, 1e-4);
  EXPECT_NEAR(layer->scaleY, 1.125f, 1e-4);
  EXPECT_NEAR(layer->unitX, 2.6667f, 1e-4);
  EXPECT_NEAR(layer->unitY, 2.25f, 1e-4);
  auto bg = picture(layer, "960x640");
  layer->drawImage(bg, 0, 0, QXBase::leftTop);
  // Centre at the window's centre and scaled to its size: it covers the window exactly.
  EXPECT_NEAR(bg->position().x, 640, 1e-3);
  EXPECT_NEAR(bg->position().y, 360, 1e-3);
  EXPECT_NEAR(960 * bg->scaleX(), 1280, 1e-2);
  EXPECT_NEAR(640 * bg->scaleY(), 720, 1e-2);
}

TEST_F(DrawTest, AnchorsPlaceTheTopEdgeAndTheLeftEdgeOrCentre) {
  auto layer = makeLayer();
  auto s = picture(layer, "100x50");
  layer->drawImage(s, 10, 20, QXBase::leftTop);
  EXPECT_EQ(QXBase::imgX, 50);
  EXPECT_EQ(QXBase::imgY, 25);
  EXPECT_FLOAT_EQ(s->position().x, 70);
  EXPECT_FLOAT_EQ(s->position().y, 575);
  layer->drawImage(s, 10, 20, QXBase::centerTop);
  EXPECT_FLOAT_EQ(s->position().x, 20);
  EXPECT_FLOAT_EQ(s->position().y, 575);
  // Any other anchor leaves the node where it is, but still brings it to the front.
  layer->drawImage(s, 200, 200, 5);
  EXPECT_FLOAT_EQ(s->position().x, 20);
  EXPECT_EQ(s->zOrder(), 1);
  layer->drawImageSize(s, 0, 0, 2.0f, QXBase::leftTop);
  EXPECT_EQ(QXBase::imgX, 100);
  EXPECT_FLOAT_EQ(s->scaleX(), 2.0f);
}

TEST_F(DrawTest, HalfSizesTruncateToWholePixels) {
  platform.install(480, 320);
  auto layer = makeLayer();
  layer->drawImage(picture(layer, "101x50"), 0, 0, QXBase::leftTop);
  EXPECT_EQ(QXBase::imgX, 25);
}

TEST_F(DrawTest, EveryDrawPaintsOverWhatWasDrawnBeforeItInTheFrame) {
  auto layer = makeLayer();
  auto a = picture(layer, "10x10");
  auto b = picture(layer, "20x20");
  auto c = picture(layer, "30x30");
  layer->drawImage(a, 0, 0, QXBase::leftTop);
  layer->drawImage(b, 0, 0, QXBase::leftTop);
  EXPECT_EQ(layer->sortedChildren(), (std::vector<engine::Node*>{a.get(), b.get()}));
  // Next frame, drawn the other way round and with c new: c is on top from its first frame, not under the others.
  layer->drawImage(b, 0, 0, QXBase::leftTop);
  layer->drawImage(a, 0, 0, QXBase::leftTop);
  layer->drawImage(c, 0, 0, QXBase::leftTop);
  EXPECT_EQ(layer->children().size(), 3u);
  EXPECT_EQ(layer->sortedChildren(), (std::vector<engine::Node*>{b.get(), a.get(), c.get()}));
  // A picture added under the drawing stays under it.
  auto ground = picture(layer, "40x40");
  layer->addDrawImage(ground, 0, 0, QXBase::leftTop);
  EXPECT_EQ(layer->sortedChildren().front(), ground.get());
  layer->removeDrawImage(a);
  EXPECT_EQ(a->parent(), nullptr);
  layer->drawImage(nullptr, 0, 0, QXBase::leftTop);  // nothing to draw, nothing breaks
}

TEST_F(DrawTest, MirroringIsOnlyEverTurnedOn) {
  auto layer = makeLayer();
  auto s = picture(layer, "10x10");
  layer->drawImageFlip(s, 0, 0, 1, QXBase::leftTop);
  layer->drawImageFlip(s, 0, 0, 0, QXBase::leftTop);
  EXPECT_TRUE(s->flipX());
  EXPECT_TRUE(s->flipY());
  layer->drawImageRotation(s, 0, 0, 90, QXBase::leftTop);
  EXPECT_FLOAT_EQ(s->rotation(), 90);
}

// A left-aligned text starts at its point whatever its length (centring it on an estimated width put long lines
// left of the point); the same label drawn centred afterwards centres on its point again.
TEST_F(DrawTest, LeftAlignedTextStartsAtItsPointAndCentredTextCentresOnIt) {
  auto layer = makeLayer();
  auto label = engine::Label::create("The faster you escape the more stars you get.", "Arial", 10);
  layer->drawStringSize(12, label, 100, 30, QXBase::leftTop);
  EXPECT_FLOAT_EQ(label->fontSize(), 24);
  EXPECT_FLOAT_EQ(QXBase::wordSize, 24);
  EXPECT_FLOAT_EQ(label->position().x, 200);
  EXPECT_FLOAT_EQ(label->anchorPoint().x, 0);
  EXPECT_FLOAT_EQ(label->position().y, 640 - 60 - 12);
  layer->drawString(label, 100, 30, QXBase::centerTop);
  EXPECT_FLOAT_EQ(label->position().x, 200);
  EXPECT_FLOAT_EQ(label->anchorPoint().x, 0.5f);
}

TEST_F(DrawTest, CounterLabelsGrowRightFromTheirLeftEdge) {
  auto layer = makeLayer();
  auto label = engine::Label::create("12", "Arial", 10);
  layer->drawStringSizeTemp(12, label, 206, 49, QXBase::leftTop);
  EXPECT_FLOAT_EQ(label->anchorPoint().x, 0);
  EXPECT_EQ(label->horizontalAlignment(), engine::TextAlign::kLeft);
  EXPECT_FLOAT_EQ(label->position().x, 412);
  EXPECT_FLOAT_EQ(label->position().y, 640 - 98 - 12);
}

TEST_F(DrawTest, SharedLabelMovesToTheLayerThatDrawsIt) {
  auto outgoing = makeLayer();
  auto incoming = makeLayer();
  auto label = engine::Label::create("shared", "Arial", 10);
  outgoing->drawString(label, 0, 0, QXBase::leftTop);
  incoming->drawString(label, 0, 0, QXBase::leftTop);
  EXPECT_EQ(label->parent(), incoming.get());
  EXPECT_TRUE(outgoing->children().empty());
}

TEST_F(DrawTest, EvictedTextureStaysWithTheSpritesThatShowIt) {
  auto layer = makeLayer();
  layer->initOld();
  layer->load_image_t2d();
  engine::SpritePtr hand = layer->sprite(layer->imgHand1);
  ASSERT_TRUE(hand);
  layer->drawImage(hand, 0, 0, QXBase::leftTop);
  size_t cached = director().textureCache().size();
  layer->release_image_t2d();
  EXPECT_FALSE(layer->sprite(layer->imgHand1));
  EXPECT_FALSE(layer->sprite(layer->imgToolSearchMark[7]));
  EXPECT_FALSE(layer->texture(layer->imgHintCoin[0]));
  EXPECT_FALSE(layer->sprBlackBar);
  EXPECT_LT(director().textureCache().size(), cached);
  // The sprite still on the layer keeps its picture alive.
  ASSERT_TRUE(hand->texture());
  EXPECT_TRUE(platform.renderer.live.count(hand->texture()->id()));
  EXPECT_FALSE(layer->sprite(2500));
  EXPECT_FALSE(layer->sprite(-1));
}

}  // namespace

namespace {

TEST_F(ShellTest, SharedSetUpGivesEveryLayerItsFixedValues) {
  QXMain::spendHintCoinsKind = 3;
  auto layer = QXMain::create();
  layer->mainInitLevel();
  EXPECT_EQ(QXMain::spendHintCoinsNum, 1);
  EXPECT_FALSE(layer->sprBlackBar);  // rooms have their bar from the shared set
  QXMain::spendHintCoinsKind = 7;
  layer->mainInit();
  EXPECT_EQ(QXMain::spendHintCoinsNum, 1);
  EXPECT_TRUE(layer->sprBlackBar);
  EXPECT_EQ(layer->currentStage, 1);
  EXPECT_EQ(layer->statePlay, 6);
  EXPECT_EQ(layer->stateMenu, 30);
  EXPECT_EQ(layer->imgHintCoin[0] + 23, 1445);
  EXPECT_EQ(layer->imgHintLock[23], 1469);
  EXPECT_EQ(layer->soundTitle, std::string("sounds/title.mp3"));

  QXMain::sysLan = QXMain::intKr;
  layer->load_image_t2d();
  bool enBackButton = false;
  for (const auto& r : platform.files.reads) enBackButton |= r == "images/en_back_button_g5@2x.png";
  EXPECT_TRUE(enBackButton);
  QXMain::spendHintCoinsKind = 0;
}

}  // namespace
