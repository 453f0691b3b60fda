/*
 * Runs ShownSprite against a recording asset service, where CompleteAll finishes the pending
 * loads, so a test can pile up requests before any result arrives. The tests then compare the
 * sprite on the image with the list of addresses given back. A real Image component takes the
 * sprites.
 */
#include "ui/framework/ShownSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "services/testing/RecordingAssets.h"

namespace {

class ShownSpriteTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    image = engine::SceneObject::Create("icon")->AddComponent<engine::Image>();
  }
  RecordingAssets assets;
  // Declared after assets, so it is destroyed first and does not outlive the recorder it points
  // to.
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::Image* image = nullptr;
};

TEST_F(ShownSpriteTest, TheNewSpriteReplacesAndGivesBackTheOneShownBefore) {
  ShownSprite shown;
  shown.Load(1, image, "Icons/a");
  assets.CompleteAll();
  ASSERT_NE(image->sprite(), nullptr);
  shown.Load(1, image, "Icons/b");
  assets.CompleteAll();
  EXPECT_EQ(image->sprite(), shown.Sprite());
  EXPECT_EQ(assets.released, std::vector<std::string>{"Icons/a"});
  shown.Release();
  EXPECT_EQ(image->sprite(), nullptr);
  // Icons/a went back when b replaced it, and Release adds b, which makes two.
  EXPECT_EQ(assets.released.size(), 2u);
}

// A sprite that arrives for an address asked for before another, or after
// the holder went, is given back without being shown.
TEST_F(ShownSpriteTest, ALateSpriteNoLongerWantedIsGivenBackAtOnce) {
  {
    ShownSprite shown;
    shown.Load(1, image, "Icons/a");
    shown.Load(1, image, "Icons/b");
    assets.CompleteAll();
    EXPECT_EQ(shown.Path(), "Icons/b");
    EXPECT_EQ(assets.released, std::vector<std::string>{"Icons/a"});
    // Still pending when the scope ends, so its callback finds the state gone.
    shown.Load(1, image, "Icons/c");
  }
  assets.CompleteAll();
  EXPECT_EQ(assets.released.back(), "Icons/c");
}

}  // namespace
