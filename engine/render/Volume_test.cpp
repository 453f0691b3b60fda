/*
 * Checks that a profile holds one effect of each kind and hands the same instance back, that
 * volumes given one profile see each other's edits, and that the pipeline asset limits its render
 * scale.
 */
#include "engine/render/Volume.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/PostProcessEffects.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/testing/EngineTest.h"

namespace {

class VolumeTest : public engine::testing::EngineTest {};

TEST_F(VolumeTest, AProfileKeepsOneEffectOfEachKindAsSet) {
  engine::Volume* volume = engine::SceneObject::Create("Volume")->AddComponent<engine::Volume>();
  // A new volume already owns an empty profile, so Add works before any SetProfile.
  engine::VolumeProfile* profile = volume->profile();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->Get<engine::Bloom>(), nullptr);
  engine::Bloom& bloom = profile->Add<engine::Bloom>();
  bloom.intensity = 0.9f;
  bloom.active = false;
  EXPECT_EQ(&profile->Add<engine::Bloom>(), &bloom);  // the same one again
  ASSERT_NE(profile->Get<engine::Bloom>(), nullptr);
  EXPECT_FLOAT_EQ(profile->Get<engine::Bloom>()->intensity, 0.9f);
  EXPECT_FALSE(profile->Get<engine::Bloom>()->active);
  EXPECT_EQ(profile->Get<engine::Vignette>(), nullptr);
  // Removing destroys the effect, so `bloom` must not be used after this.
  profile->Remove<engine::Bloom>();
  EXPECT_EQ(profile->Get<engine::Bloom>(), nullptr);
}

TEST_F(VolumeTest, VolumesMayShareAProfile) {
  auto shared = std::make_shared<engine::VolumeProfile>();
  shared->Add<engine::DepthOfField>().mode = engine::DepthOfFieldMode::Gaussian;
  engine::Volume* a = engine::SceneObject::Create("A")->AddComponent<engine::Volume>();
  engine::Volume* b = engine::SceneObject::Create("B")->AddComponent<engine::Volume>();
  a->SetProfile(shared);
  b->SetProfile(shared);
  // Written through one volume and read through the other: this passes only while SetProfile keeps
  // the pointer and copies nothing.
  a->profile()->Get<engine::DepthOfField>()->aperture = 9.5f;
  EXPECT_FLOAT_EQ(b->profile()->Get<engine::DepthOfField>()->aperture, 9.5f);
}

TEST_F(VolumeTest, ThePipelineAssetClampsItsRenderScaleAndTheDefaultGoesWithAReset) {
  auto asset = std::make_shared<engine::RenderPipelineAsset>();
  // Below, inside and above the range: 0 is raised to 0.1, 0.5 stays, 3 is lowered to 2.
  const std::pair<float, float> cases[] = {{0.0f, 0.1f}, {0.5f, 0.5f}, {3.0f, 2.0f}};
  for (const auto& [set, kept] : cases) {
    asset->SetRenderScale(set);
    EXPECT_FLOAT_EQ(asset->renderScale(), kept) << set;
  }
  engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
  EXPECT_EQ(engine::GraphicsSettings::defaultRenderPipeline(), asset.get());
  // `asset` is still held here, so the null below comes from the reset dropping the default, not
  // from the asset having died.
  engine::Engine::Reset();
  EXPECT_EQ(engine::GraphicsSettings::defaultRenderPipeline(), nullptr);
}

}  // namespace
