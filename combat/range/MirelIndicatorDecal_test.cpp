/*
 * Checks the decal's sizes, texture choice, facing offset, glides and alpha by reading back its
 * transform and property block. Setters without animation take effect at once, so only the glide
 * test steps frames. The engine is reset around each test so that no scene object carries over.
 */
#include "combat/range/MirelIndicatorDecal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/FrameDriver.h"

namespace {

class MirelIndicatorDecalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    obj = engine::SceneObject::Create("decal");
    renderer = obj->AddComponent<engine::MeshRenderer>();
    decal = obj->AddComponent<MirelIndicatorDecal>();
  }
  void TearDown() override { engine::Engine::Reset(); }

  engine::testing::FrameDriver driver;
  engine::SceneObject* obj = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  MirelIndicatorDecal* decal = nullptr;
};

// Radius 5 meets the default depth cap of 3, while radius 1 stays below it with a depth of 2. The
// rectangle's depth is half its height, 6 / 2 = 3.
TEST_F(MirelIndicatorDecalTest, CircleSizesAreDiametersWithADepthCap) {
  decal->SetSize(5.0f, false);
  EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(10, 10, 3));
  decal->SetSize(1.0f, false);
  EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(2, 2, 2));
  decal->SetSizeRectangle1(2.0f, 6.0f, false);
  EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(2, 6, 3));
}

TEST_F(MirelIndicatorDecalTest, TheTextureFollowsTheSizeThresholdsAndIsWrittenOnlyOnAChange) {
  engine::SceneObject* small = engine::SceneObject::Create("small");
  engine::SceneObject* large = engine::SceneObject::Create("large");
  decal->_extraTextureScaleRangeArray = {8.0f, 16.0f};
  decal->_extraTextureArray = {engine::Ref<engine::Object>(small), engine::Ref<engine::Object>(large)};
  struct Case {
    float radius;
    engine::Object* texture;
  };
  // Radius 2.5 is a length of 5, below the first threshold of 8, so the choice stays at the
  // initial index 0 and nothing is written.
  decal->SetSize(2.5f, false);
  decal->ApplyTextureScale();
  EXPECT_FALSE(decal->Block().HasTexture("_MainTex")) << "the material's own texture is already on";
  // The lengths are 10, 20 and 10, so the choice goes up past 16 and comes back down.
  for (const Case& c : std::vector<Case>{{5.0f, small}, {10.0f, large}, {5.0f, small}}) {
    decal->SetSize(c.radius, false);
    decal->ApplyTextureScale();
    EXPECT_EQ(decal->Block().GetTexture("_MainTex"), c.texture) << c.radius;
  }
  engine::MaterialPropertyBlock written;
  renderer->GetPropertyBlock(written);
  EXPECT_EQ(written.GetTexture("_MainTex"), small);
}

TEST_F(MirelIndicatorDecalTest, TheFacingOffsetMovesTheDecalAlongItsTurnedUpAxisUntilHidden) {
  decal->SetAddPositionScale(3.0f);
  decal->SetRotateYaw(0.0f);
  // A pitch of 90 degrees turns the up axis to +z, so the offset of 3 moves z from 1 to 4.
  // SetPosition must come after the turn to see it.
  obj->transform()->SetLocalEulerAngles(engine::Vector3(90, 0, 0));
  decal->SetPosition({1, 0, 1}, false, false);
  const engine::Vector3 at = obj->transform()->localPosition();
  EXPECT_NEAR(engine::Vector3::Distance(at, {1, 0, 1}), 3.0f, 1e-4f);
  EXPECT_NEAR(at.z, 4.0f, 1e-4f);
  decal->Hide();
  decal->SetPosition({1, 0, 1}, false, false);
  EXPECT_NEAR(engine::Vector3::Distance(obj->transform()->localPosition(), {1, 0, 1}), 0.0f, 1e-4f);
}

TEST_F(MirelIndicatorDecalTest, AGlideApproachesItsTargetAndTheCastFillRunsOnce) {
  decal->SetPosition({10, 0, 0}, true, false);
  decal->PlayCastAnimation(1.0f, 2.0f, false);
  driver.Step();
  const float x = obj->transform()->localPosition().x;
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 10.0f);
  // The cast begins at 1 s of 2 s, and one frame adds 1/30 s.
  EXPECT_NEAR(decal->Block().GetFloat("_Duration"), (1.0f + 1.0f / 30.0f) / 2.0f, 1e-3f);
  driver.Step(60);
  EXPECT_NEAR(obj->transform()->localPosition().x, 10.0f, 0.02f);
  EXPECT_FALSE(decal->IsCastAnimation());
}

TEST_F(MirelIndicatorDecalTest, AlphaIsTheIntensityWhateverShareIsGiven) {
  engine::MaterialPropertyBlock block;
  block.SetFloat("_Intensity", 0.8f);
  renderer->SetPropertyBlock(block);
  auto* fresh = engine::SceneObject::Create("fresh");
  // The block must be on the renderer before the decal's first setter, because the decal reads it
  // only once.
  fresh->AddComponent<engine::MeshRenderer>()->SetPropertyBlock(block);
  auto* other = fresh->AddComponent<MirelIndicatorDecal>();
  other->SetAlpha(0.5f);  // a fading range's share
  EXPECT_FLOAT_EQ(other->Block().GetFloat("_AlphaRemap"), 0.8f);
  other->SetAlpha();
  EXPECT_FLOAT_EQ(other->Alpha(), 0.8f);
}

}  // namespace
