/*
 * Checks the post-effect control against a real volume profile, pipeline asset and main camera,
 * first by its own setters and then through MirelQualityLevels. The fixture supplies the camera
 * and the asset, and each test creates the control itself, because Create reads both while it sets
 * up. Assertions mostly look at the target object rather than at the control's records, so a
 * setter that merely recorded its value would fail. The support flags in MirelHelper are static
 * and outlive a test, so the fixture sets them before and after.
 */
#include "settings/store/MirelMainPostEffectControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/MirelHelper.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/PostProcessEffects.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Volume.h"
#include "services/testing/RecordingClientCore.h"
#include "settings/store/MirelQualityLevels.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/SettingsTestBed.h"

namespace {

using Level = MirelSetting::QualityLevel;
using Control = MirelMainPostEffectControl;

class MirelMainPostEffectControlTest : public settings_test::SettingsTestBed {
 protected:
  void SetUp() override {
    SettingsTestBed::SetUp();
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
    // The control acts through engine::Camera::main(), so the camera object carries the main
    // camera tag; without it the pipeline asset could not be reached either.
    cameraObject->SetTag("MainCamera");
    mainCamera = cameraObject->AddComponent<engine::Camera>();
    asset = std::make_shared<engine::RenderPipelineAsset>();
    engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
    MirelHelper::isSupportPostEffect = true;
    MirelHelper::isSupportAA = true;
  }
  void TearDown() override {
    // A test may leave a flag false, as the graphics level test does midway; restoring both here
    // keeps that from reaching tests outside this fixture.
    MirelHelper::isSupportPostEffect = true;
    MirelHelper::isSupportAA = true;
    SettingsTestBed::TearDown();
  }
  // Looked up afresh through the live control, so it needs Control::Create() to have run in the
  // test.
  static engine::VolumeProfile* Profile() { return Control::instance()->sceneObject()->GetComponent<engine::Volume>()->profile(); }

  engine::Camera* mainCamera = nullptr;
  std::shared_ptr<engine::RenderPipelineAsset> asset;
  RecordingClientCore core;
  // Declared after core, whose address it takes, so it is destroyed before core is.
  ScopedFace<ClientCoreFace> coreFace{&core};
};

TEST_F(MirelMainPostEffectControlTest, SetUpTunesTheProfilesEffectsAndRecordsWhatItFinds) {
  // Set before Create, since InitControl reads the asset during that call; the records below must
  // show 4 and 0.8, not the struct's own 0 and 1.0.
  asset->msaaSampleCount = 4;
  asset->SetRenderScale(0.8f);
  Control* control = Control::Create();
  ASSERT_EQ(Control::instance(), control);
  EXPECT_EQ(Control::Create(), control);  // one control
  engine::VolumeProfile* profile = Profile();
  EXPECT_FLOAT_EQ(profile->Get<engine::Vignette>()->intensity, 0.1f);
  EXPECT_FLOAT_EQ(profile->Get<engine::Vignette>()->smoothness, 0.8f);
  EXPECT_FLOAT_EQ(profile->Get<engine::Bloom>()->intensity, 0.9f);
  EXPECT_FLOAT_EQ(profile->Get<engine::Bloom>()->scatter, 0.7f);
  EXPECT_FALSE(profile->Get<engine::Tonemapping>()->active);
  EXPECT_FLOAT_EQ(profile->Get<engine::ColorLookup>()->contribution, 0.2f);
  EXPECT_EQ(profile->Get<engine::DepthOfField>()->mode, engine::DepthOfFieldMode::Gaussian);
  EXPECT_TRUE(control->Default().s_volume);
  EXPECT_EQ(control->Default().s_aa, 4);
  EXPECT_FLOAT_EQ(control->Default().s_rs, 0.8f);
  EXPECT_TRUE(control->Default().s_shadow);
  // Destroying the object runs OnDestroy at once, which gives up the registration, so instance()
  // is null without a frame passing.
  engine::Object::DestroyImmediate(control->sceneObject());
  EXPECT_EQ(Control::instance(), nullptr);
}

TEST_F(MirelMainPostEffectControlTest, SwitchesReachTheProfileTheAssetAndTheMainCamera) {
  Control* control = Control::Create();
  control->SetIsActiveVignette(false);
  EXPECT_FALSE(Profile()->Get<engine::Vignette>()->active);
  EXPECT_FALSE(control->IsActiveVignette());
  control->SetIsAntiAliasing(true);
  EXPECT_EQ(asset->msaaSampleCount, 2);
  control->SetIsAntiAliasing(false);
  EXPECT_FALSE(control->IsAntiAliasing());
  control->SetIsHDR(false);
  EXPECT_FALSE(asset->supportsHDR);
  control->SetIsRenderShadow(false);
  EXPECT_FALSE(mainCamera->renderShadows());
  control->SetIsRenderPostEffect(true);
  EXPECT_TRUE(mainCamera->renderPostProcessing());
  // Pairs of the value set and the value kept: above the range, below it and inside it. The result
  // is read back from the asset, so it shows the clamp took place before the write.
  const std::pair<float, float> scales[] = {{1.5f, 1.0f}, {0.0f, 0.1f}, {0.6f, 0.6f}};
  for (const auto& [set, kept] : scales) {
    control->SetRenderScale(set);
    EXPECT_FLOAT_EQ(control->RenderScale(), kept) << set;
  }
}

TEST_F(MirelMainPostEffectControlTest, MissingEffectsAndAMissingCameraLeaveTheirSwitchesDoingNothing) {
  Control* control = Control::Create();
  Profile()->Remove<engine::Bloom>();
  // The control still holds the pointer to the removed bloom; running InitControl again replaces
  // it with null before the switch is used.
  control->InitControl();
  control->SetIsActiveBloom(true);
  EXPECT_FALSE(control->IsActiveBloom());
  engine::Object::DestroyImmediate(mainCamera->sceneObject());
  EXPECT_EQ(Control::GetPipelineAsset(), nullptr);
  // Create recorded HDR as true while the camera existed, so the false seen below can come from
  // this call alone.
  control->SetIsHDR(false);
  EXPECT_TRUE(asset->supportsHDR);  // not applied without a main camera
  EXPECT_FALSE(control->Default().s_hdr);  // but recorded
  EXPECT_FLOAT_EQ(control->RenderScale(), 1.0f);
  EXPECT_FALSE(control->IsRenderShadow());
}

TEST_F(MirelMainPostEffectControlTest, TheCameraDistanceSetsTheFocusOnlyWhileTheDepthOfFieldIsOn) {
  Control* control = Control::Create();
  engine::DepthOfField* dof = Profile()->Get<engine::DepthOfField>();
  // The eased rate is 3 * 0.25 - 2 * 0.125 = 0.5, which gives 3.5 + 1.0 for the focus and 7.0 +
  // 2.5 for the aperture.
  control->SetCameraDistanceRate(0.5f);
  EXPECT_FLOAT_EQ(dof->focusDistance, 4.5f);
  EXPECT_FLOAT_EQ(dof->aperture, 9.5f);
  EXPECT_FLOAT_EQ(dof->focalLength, 90.0f);
  // 7.0 is clamped to 1.0, the far end, where the focus is 3.5 + 2.0.
  control->SetCameraDistanceRate(7.0f);
  EXPECT_FLOAT_EQ(dof->focusDistance, 5.5f);
  control->SetIsActiveDof(false);
  // With the effect on, rate 0 would move the focus to 3.5; it stays at 5.5 because the call
  // returns before writing.
  control->SetCameraDistanceRate(0.0f);
  EXPECT_FLOAT_EQ(dof->focusDistance, 5.5f);
}

TEST_F(MirelMainPostEffectControlTest, EachGraphicsLevelSetsItsColumnInPlay) {
  Control* control = Control::Create();
  // The effect switches pass through a check for a play scene; without this line the rows below
  // would leave them untouched.
  core.playScene = true;
  const std::array<std::string, 5> assets{};
  struct Case {
    int level;
    bool effects, dof, aa;
  };
  // The rows run downwards from ULTRA, so a switch is seen on first and must then be turned off:
  // depth of field at HIGH, the others at MIDDLE.
  const Case cases[] = {{Level::ULTRA, true, true, true}, {Level::HIGH, true, false, true},
                        {Level::MIDDLE, false, false, false}, {Level::LOWEST, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_TRUE(MirelQualityLevels::ApplyGraphicsLevel(c.level, assets));
    EXPECT_EQ(mainCamera->renderPostProcessing(), c.effects);
    EXPECT_EQ(control->IsActiveVignette(), c.effects);
    EXPECT_EQ(control->IsActiveColorGrading(), c.effects);
    EXPECT_EQ(control->IsActiveBloom(), c.effects);
    EXPECT_EQ(asset->supportsHDR, c.effects);
    EXPECT_EQ(control->IsActiveDof(), c.dof);
    EXPECT_EQ(control->IsAntiAliasing(), c.aa);
  }
  // Without post-effect support HIGH gets none of them; without a play
  // scene the effects keep their state while the camera switch applies.
  MirelHelper::isSupportPostEffect = false;
  ASSERT_TRUE(MirelQualityLevels::ApplyGraphicsLevel(Level::HIGH, assets));
  EXPECT_FALSE(control->IsActiveVignette());
  // Anti-aliasing has a support flag of its own, so it comes on at HIGH although post effects are
  // unsupported.
  EXPECT_TRUE(control->IsAntiAliasing());
  MirelHelper::isSupportPostEffect = true;
  core.playScene = false;
  ASSERT_TRUE(MirelQualityLevels::ApplyGraphicsLevel(Level::ULTRA, assets));
  EXPECT_TRUE(mainCamera->renderPostProcessing());
  // The false is left over from the HIGH step above; ULTRA would have set it to true had there
  // been a play scene.
  EXPECT_FALSE(control->IsActiveVignette());
}

TEST_F(MirelMainPostEffectControlTest, MiddleTurnsCameraShadowsOnAndLowOffOnRestore) {
  Control::Create();
  // Shadows start off, so the true below must come from the MIDDLE level, the one level for which
  // ApplyGraphicsLevel calls ApplyShadow.
  mainCamera->SetRenderShadows(false);
  ASSERT_TRUE(MirelQualityLevels::ApplyGraphicsLevel(Level::MIDDLE, {}));
  EXPECT_TRUE(mainCamera->renderShadows());
  MirelQualityLevels::ApplyShadow(Level::LOW);
  EXPECT_FALSE(mainCamera->renderShadows());
  MirelQualityLevels::ApplyShadow(Level::LOWEST);  // leaves them
  EXPECT_FALSE(mainCamera->renderShadows());
}

}  // namespace
