/*
 * Tests three small components on a plain engine scene: the fog-free camera, the post effect and
 * the probe access. The first two are driven through CameraRendering::Render() and judged by the
 * global fog state and by the recorded blits; the probe test needs no render.
 */
#include "world/render/MirelPostEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CameraRendering.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/EngineTest.h"
#include "world/render/MirelNoFogCamera.h"
#include "world/render/ReflectionProbeInfo.h"

namespace {

// Gives each test a fresh camera object; the component under test is added in the test itself, so
// its settings can be made before the first render.
class CameraComponentsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    engine::testing::EngineTest::SetUp();
    cameraObject = engine::SceneObject::Create("camera");
    camera = cameraObject->AddComponent<engine::Camera>();
  }
  engine::SceneObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  engine::RenderTexture source{64, 64, 0};
  engine::RenderTexture destination{64, 64, 0};
};

TEST_F(CameraComponentsTest, TheFogFreeCameraRendersWithoutFogAndPutsItBack) {
  // Starts as true, so the later check for false also proves that the listener ran.
  bool fogWhileRendering = true;
  cameraObject->AddComponent<MirelNoFogCamera>();
  engine::RenderSettings::SetFog(true);
  // Seen from inside the render: a listener added after the camera's.
  auto token = engine::CameraRendering::PreRender().Add([&](engine::Camera*) {
    fogWhileRendering = engine::RenderSettings::fog();
  });
  engine::CameraRendering::Render(*camera);
  EXPECT_FALSE(fogWhileRendering);
  EXPECT_TRUE(engine::RenderSettings::fog());
  // Another camera's render leaves the fog alone.
  engine::SceneObject* other = engine::SceneObject::Create("other");
  // This camera's object has no fog component, so the same listener must now see fog switched on.
  engine::CameraRendering::Render(*other->AddComponent<engine::Camera>());
  EXPECT_TRUE(fogWhileRendering);
  // The listener holds a reference to a local variable, so it must be gone before the test
  // returns.
  engine::CameraRendering::PreRender().Remove(token);
}

TEST_F(CameraComponentsTest, ThePostEffectStartsOffAndBypassesItsMaterialWithoutVignetting) {
  MirelPostEffect* effect = cameraObject->AddComponent<MirelPostEffect>();
  EXPECT_FALSE(effect->enabled());
  effect->material = std::make_shared<engine::Material>(nullptr, "grade");
  engine::CameraRendering::Render(*camera, &source, &destination);
  EXPECT_EQ(engine::Graphics::blitCount(), 0);  // off
  effect->SetEnabled(true);
  effect->SetSaturationIntensity(0.5f);
  engine::CameraRendering::Render(*camera, &source, &destination);
  EXPECT_EQ(engine::Graphics::lastBlit().material, effect->material);
  // 0.7 is the component's own default, never set here; 0.5 is the value set after enabling. Both
  // reach the material during the render.
  EXPECT_FLOAT_EQ(effect->material->GetFloat("_VignettingIntensity"), 0.7f);
  EXPECT_FLOAT_EQ(effect->material->GetFloat("_SaturationIntensity"), 0.5f);
  effect->SetVignettingIntensity(0.0f);
  effect->SetContrastIntensity(2.0f);
  engine::CameraRendering::Render(*camera, &source, &destination);
  EXPECT_EQ(engine::Graphics::lastBlit().material, nullptr);  // copied unchanged
  EXPECT_EQ(engine::Graphics::lastBlit().destination.Get(), &destination);
  // The contrast was set to 2, but the bypass returns before the material is written, so the 1.0
  // from the previous render is still there.
  EXPECT_FLOAT_EQ(effect->material->GetFloat("_ContrastIntensity"), 1.0f);
  // Without a material or a source nothing is written.
  const int before = engine::Graphics::blitCount();
  // The two missing inputs are tried one at a time, the material still being set for the first
  // render, so each check is proven alone.
  engine::CameraRendering::Render(*camera, nullptr, &destination);
  effect->material = nullptr;
  engine::CameraRendering::Render(*camera, &source, &destination);
  EXPECT_EQ(engine::Graphics::blitCount(), before);
}

TEST_F(CameraComponentsTest, TheProbeInfoReadsAndWritesTheBakedTexture) {
  engine::SceneObject* o = engine::SceneObject::Create("probe");
  engine::ReflectionProbe* probe = o->AddComponent<engine::ReflectionProbe>();
  // Added after the probe, so that the lookup as the component wakes finds it.
  ReflectionProbeInfo* info = o->AddComponent<ReflectionProbeInfo>();
  engine::Texture2D baked("baked", 8, 8);
  probe->SetBakedTexture(&baked);
  EXPECT_EQ(info->Tex0(), &baked);
  engine::Texture2D other("other", 8, 8);
  info->SetTex0(&other);
  EXPECT_EQ(probe->bakedTexture(), &other);
}

}  // namespace
