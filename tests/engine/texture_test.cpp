#include <gtest/gtest.h>

#include "engine/render.h"
#include "fakes.h"

namespace enginetest {
namespace {

class TextureCacheTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    files.files["images/a.png"] = "4 2 255 0 0";
    files.files["images/b.png"] = "2 2 0 255 0";
    files.files["images/c.png"] = "3 3 0 0 255";
    files.files["images/broken.png"] = "not a picture";
  }
  TextureCache& cache() { return director().textureCache(); }
};

TEST_F(TextureCacheTest, LoadsOnceAndSharesTheTexture) {
  TexturePtr a = cache().addImage("images/a.png");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width(), 4);
  EXPECT_EQ(a->height(), 2);
  EXPECT_EQ(cache().addImage("images/a.png"), a);
  EXPECT_EQ(decoder.decodes, 1);
  EXPECT_EQ(renderer.textures.at(a->id()).rgba[0], 255);
}

TEST_F(TextureCacheTest, MissingAndUndecodablePicturesAreReportedOnce) {
  EXPECT_EQ(cache().addImage("images/none.png"), nullptr);
  EXPECT_EQ(cache().addImage("images/none.png"), nullptr);
  EXPECT_EQ(cache().addImage("images/broken.png"), nullptr);
  cache().preload({"images/broken.png"});
  EXPECT_EQ(reporter.missing, (std::vector<std::string>{"images/none.png", "images/broken.png"}));
  EXPECT_EQ(cache().size(), 0u);
}

TEST_F(TextureCacheTest, EvictionNeverInvalidatesASpriteStillShowingTheTexture) {
  SpritePtr sprite = Sprite::create(cache().addImage("images/a.png"));
  TextureId id = sprite->texture()->id();
  cache().removeTextureForKey("images/a.png");
  EXPECT_EQ(cache().size(), 0u);
  EXPECT_TRUE(renderer.alive(id));
  RenderContext context(renderer, kWidth, kHeight);
  sprite->visit(context, context.rootTransform(), 1);
  EXPECT_EQ(renderer.calls.back().texture, id);
  // The next load is a fresh texture; the old one goes with its last holder.
  TexturePtr again = cache().addImage("images/a.png");
  EXPECT_NE(again->id(), id);
  sprite.reset();
  EXPECT_FALSE(renderer.alive(id));
  cache().removeTexture(again);
  EXPECT_EQ(cache().size(), 0u);
  EXPECT_TRUE(renderer.alive(again->id()));
}

TEST_F(TextureCacheTest, PreloadDecodesOnWorkersAndCreatesTexturesOnTheCallingThread) {
  cache().addImage("images/a.png");
  cache().preload({"images/a.png", "images/b.png", "images/c.png", "images/b.png", "images/none.png"});
  EXPECT_EQ(cache().size(), 3u);
  EXPECT_EQ(decoder.decodes, 3);                                     // a was cached already, b is asked for twice
  EXPECT_EQ(decoder.threads.count(std::this_thread::get_id()), 1u);  // a, on this thread
  EXPECT_GE(decoder.threads.size(), 2u);
  EXPECT_EQ(renderer.creatingThreads, (std::set<std::thread::id>{std::this_thread::get_id()}));
  EXPECT_EQ(reporter.missing, (std::vector<std::string>{"images/none.png"}));
  EXPECT_EQ(cache().addImage("images/c.png")->width(), 3);
}

TEST_F(TextureCacheTest, KeptPicturesComeBackWithoutDecodingAgain) {
  cache().keep("list", {"images/a.png", "images/b.png"});
  TexturePtr a = cache().addImage("images/a.png");
  TexturePtr c = cache().addImage("images/c.png");
  cache().preload({"images/b.png"});
  ASSERT_EQ(decoder.decodes, 3);
  TextureId aId = a->id();
  cache().removeTexture(a);
  cache().removeTextureForKey("images/b.png");
  cache().removeTexture(c);
  a.reset();
  EXPECT_EQ(cache().size(), 0u);
  EXPECT_EQ(cache().asideCount(), 2u);
  EXPECT_TRUE(renderer.alive(aId));  // put aside, not destroyed
  cache().preload({"images/a.png", "images/b.png", "images/c.png"});
  EXPECT_EQ(decoder.decodes, 4);  // only c, which was not kept
  EXPECT_EQ(cache().addImage("images/a.png")->id(), aId);
  EXPECT_EQ(cache().asideCount(), 1u);  // b stays aside until it is loaded
  EXPECT_EQ(cache().size(), 2u);
  c = cache().addImage("images/c.png");
  // A new list under the same name lets go of what it no longer holds, unless another list keeps it.
  cache().keep("other", {"images/c.png"});
  cache().removeTextureForKey("images/a.png");
  cache().removeTextureForKey("images/c.png");
  EXPECT_EQ(cache().asideCount(), 3u);
  cache().keep("list", {"images/a.png", "images/c.png"});
  EXPECT_EQ(cache().asideCount(), 2u);  // b is gone; c stays, on both lists now
  cache().keep("list", {});
  EXPECT_EQ(cache().asideCount(), 1u);
  EXPECT_EQ(cache().addImage("images/c.png"), c);
  EXPECT_EQ(decoder.decodes, 4);
  cache().addImage("images/a.png");
  EXPECT_EQ(decoder.decodes, 5);  // no longer kept, so decoded again
  // A fresh start forgets them, and what is kept.
  cache().removeAll();
  EXPECT_FALSE(renderer.alive(aId));
  cache().addImage("images/a.png");
  cache().removeTextureForKey("images/a.png");
  EXPECT_EQ(cache().asideCount(), 0u);
}

}  // namespace
}  // namespace enginetest
