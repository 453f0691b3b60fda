/*
 * Checks how fog and light settings share the renderer between normal play, cut scenes and the
 * world map. Both keep a value per status and apply the current one, but only the fog captures the
 * live state when it leaves the default status. The tests write live values, switch status and
 * compare the render settings or the light with what was stored.
 */
#include "world/environment/MirelFogSetting.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/testing/EngineTest.h"
#include "world/environment/MirelLightSetting.h"

namespace {

using engine::RenderSettings;

class FogAndLightSettings : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Released before it is fetched, so contexts and status from an earlier test are gone.
    MirelFogSetting::ReleaseDefault();
    fog_ = MirelFogSetting::getDefault();
  }
  void TearDown() override {
    MirelFogSetting::ReleaseDefault();
    EngineTest::TearDown();
  }

  static MirelFogSetting::FogContext Fog(float start, float end) {
    return {true, engine::FogMode::Linear, 0.01f, start, end, {0.1f, 0.2f, 0.3f, 1.0f}};
  }
  static void SetLiveFog(float start, float end) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(engine::FogMode::ExponentialSquared);
    RenderSettings::SetFogDensity(0.5f);
    RenderSettings::SetFogStartDistance(start);
    RenderSettings::SetFogEndDistance(end);
    RenderSettings::SetFogColor({0.9f, 0.8f, 0.7f, 1.0f});
  }

  // Taken after the release above: each test gets a fresh one.
  MirelFogSetting* fog_ = nullptr;
};

TEST_F(FogAndLightSettings, TheWorldMapTakesTheLiveFogAndHandsItBackUnchanged) {
  SetLiveFog(3.0f, 90.0f);
  // The world map's context is still all zero here; applying it would turn the fog off, so it is
  // filled by the Set below instead.
  fog_->SetStatus(MirelFogSetting::STATUS_WORLDMAP, false);
  EXPECT_EQ(fog_->GetContext(MirelFogSetting::STATUS_DEFAULT).fogEnd, 90.0f);
  fog_->Set(Fog(100.0f, 500.0f), MirelFogSetting::STATUS_WORLDMAP);
  EXPECT_EQ(RenderSettings::fogEndDistance(), 500.0f);

  fog_->SetStatus(MirelFogSetting::STATUS_DEFAULT, true);
  EXPECT_EQ(fog_->CurrentStatus(), MirelFogSetting::STATUS_DEFAULT);
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), engine::FogMode::ExponentialSquared);
  EXPECT_EQ(RenderSettings::fogDensity(), 0.5f);
  EXPECT_EQ(RenderSettings::fogStartDistance(), 3.0f);
  EXPECT_EQ(RenderSettings::fogEndDistance(), 90.0f);
  // Mode, density and colour differ from those in Fog(), so a match shows that the whole captured
  // context came back.
  EXPECT_EQ(RenderSettings::fogColor(), engine::Color(0.9f, 0.8f, 0.7f, 1.0f));
}

TEST_F(FogAndLightSettings, ADefaultWrittenDuringACutSceneWaitsAndComesBackOnReturn) {
  fog_->SetStatus(MirelFogSetting::STATUS_CUTSCENE, false);
  // Changes the renderer while the cut scene is current, so a capture on the next switch would
  // show up as a fog end of 10 in the default context.
  SetLiveFog(1.0f, 10.0f);
  // From cut scene to world map nothing is captured.
  fog_->SetStatus(MirelFogSetting::STATUS_WORLDMAP, false);
  EXPECT_NE(fog_->GetContext(MirelFogSetting::STATUS_DEFAULT).fogEnd, 10.0f);

  // Not current: stored, the renderer untouched.
  fog_->Set(Fog(20.0f, 200.0f), MirelFogSetting::STATUS_DEFAULT);
  EXPECT_EQ(RenderSettings::fogEndDistance(), 10.0f);
  fog_->SetStatus(MirelFogSetting::STATUS_DEFAULT, true);
  EXPECT_EQ(RenderSettings::fogStartDistance(), 20.0f);
  EXPECT_EQ(RenderSettings::fogEndDistance(), 200.0f);
}

TEST_F(FogAndLightSettings, ThePlaySceneEndReturnsToTheDefaultStatusWithoutApplying) {
  fog_->SetStatus(MirelFogSetting::STATUS_CUTSCENE, false);
  fog_->Set(Fog(5.0f, 50.0f), MirelFogSetting::STATUS_CUTSCENE);
  fog_->OnDestroyPlayScene();
  EXPECT_EQ(fog_->CurrentStatus(), MirelFogSetting::STATUS_DEFAULT);
  // Only the status is reset: the cut scene's fog end of 50 stays in the renderer until something
  // else applies a context.
  EXPECT_EQ(RenderSettings::fogEndDistance(), 50.0f);
  // Unknown statuses are refused.
  fog_->SetStatus(7, true);
  EXPECT_EQ(fog_->CurrentStatus(), MirelFogSetting::STATUS_DEFAULT);
}

TEST_F(FogAndLightSettings, TheLightAppliesOnlyTheCurrentStatusAndCapturesNothing) {
  auto* object = engine::SceneObject::Create("MainLight");
  auto* light = object->AddComponent<engine::Light>();
  // This 3.0 is never captured: the default light value has to be stored with an explicit Set,
  // unlike the default fog.
  light->intensity = 3.0f;
  auto* setting = object->AddComponent<MirelLightSetting>();
  setting->mainLight = engine::Ref<engine::Light>(light);

  setting->Set({0.8f, engine::Color::Red()}, MirelLightSetting::STATUS_DEFAULT);
  EXPECT_EQ(light->intensity, 0.8f);
  setting->SetStatus(MirelLightSetting::STATUS_CUTSCENE, true);
  EXPECT_EQ(light->intensity, 0.0f);  // the cut scene's slot is still empty
  setting->Set({1.5f, engine::Color::Blue()}, MirelLightSetting::STATUS_CUTSCENE);
  // Written while the cut scene is current, so the light stays at 1.5 and blue; 0.9 and green
  // appear only after the return to the default status.
  setting->Set({0.9f, engine::Color::Green()}, MirelLightSetting::STATUS_DEFAULT);
  EXPECT_EQ(light->intensity, 1.5f);
  EXPECT_EQ(light->color, engine::Color::Blue());

  setting->SetStatus(MirelLightSetting::STATUS_DEFAULT, true);
  EXPECT_EQ(light->intensity, 0.9f);
  EXPECT_EQ(light->color, engine::Color::Green());

  // Works on the whole scene object of the light, not just on the light component.
  setting->SetActiveLight(false);
  EXPECT_FALSE(object->activeSelf());
  setting->SetActiveLight(true);
  EXPECT_TRUE(object->activeSelf());
}

}  // namespace
