/*
 * Exercises the settings face against a test store: what it answers with and without settings, and
 * what the scene starts make of stored values. The fixture builds a fresh MirelSettingServices for
 * each test, so its templates and scene subscriptions last for that test alone. Tests drive it by
 * starting, updating and ending scenes or by stepping frames, then compare the face's answers with
 * MirelSetting and the store.
 */
#include "settings/MirelSettingServices.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "sdk/devicerating/DeviceRating.h"
#include "services/SceneLifecycle.h"
#include "settings/store/MirelDeviceRotation.h"
#include "settings/store/MirelLowEndOptionGuide.h"
#include "settings/store/MirelSetting.h"
#include "ui/framework/UIPopupManager.h"
#include "settings/testing/SettingsTestBed.h"
#include "services/testing/RecordingConnector.h"

namespace settings_test {
namespace {

// Each face is declared after the object it points at, so it is withdrawn before that object is
// destroyed.
class MirelSettingServicesTest : public SettingsTestBed {
 protected:
  MirelSettingServices services;
  ScopedFace<SettingsFace> face{&services};
  RecordingConnector connectorDouble_;
  ScopedFace<ConnectorFace> connectorDoubleFace{&connectorDouble_};
};

TEST_F(MirelSettingServicesTest, TheSettingsTemplateIsTheSettingsObject) {
  EXPECT_FALSE(SettingsFace::Get().HasSetting());
  EXPECT_TRUE(SettingsFace::Get().IsShowCameraShake());  // without settings
  const auto made = engine::Template::BuiltIn(MirelSettingServices::kSettingsTemplate);
  ASSERT_NE(made, nullptr);
  engine::SceneObject* object = made->Instantiate();
  ASSERT_NE(object, nullptr);
  SettingsFace::Get().InstanceInit();
  ASSERT_TRUE(SettingsFace::Get().HasSetting());
  // The instance is the template's, with the level assets as its data.
  EXPECT_EQ(MirelSetting::Instance(), object->GetComponent<MirelSetting>());
  // Slot 3 is checked because the array index is the quality level, so it must hold the high
  // level's asset.
  EXPECT_EQ(MirelSetting::Instance()->_RenderPipelineAssets[3], "MirelPipeline_High");
}

TEST_F(MirelSettingServicesTest, TheStoreIsReadWhenTheScenesStart) {
  Store().SetInt("GraphicsLevel", 2);
  // The day key begins with two underscores and the night key below with one; the spelling has to
  // match the store's exactly.
  Store().SetInt("__isDayPushAlram", 1);
  Store().SetInt("acGrassRendering", 1);
  EXPECT_FALSE(SettingsFace::Get().GraphicsLevel().has_value());
  EXPECT_FALSE(SettingsFace::Get().GrassRendering().has_value());
  SceneLifecycle::Start(LifecycleScene::Main);
  ASSERT_TRUE(SettingsFace::Get().HasSetting());
  EXPECT_EQ(SettingsFace::Get().GraphicsLevel(), 2);
  EXPECT_EQ(MirelSetting::Instance()->GraphicsLevel(), 2);
  // The stored grass switch, refused on a device without compute support.
  EXPECT_EQ(SettingsFace::Get().GrassRendering(), 0);
  EXPECT_TRUE(SettingsFace::Get().IsDayPushAlram());
  EXPECT_FALSE(SettingsFace::Get().IsNightPushAlram());
  SettingsFace::Get().SetNightPushAlram(true);
  EXPECT_EQ(Store().GetInt("_isNightPushAlram"), 1);
  EXPECT_TRUE(SettingsFace::Get().IsNightPushAlram());
  // Written behind the settings' back, so only a second read at the play scene's start can turn
  // the 2 into a 4.
  Store().SetInt("GraphicsLevel", 4);
  SceneLifecycle::Start(LifecycleScene::Play);
  EXPECT_EQ(MirelSetting::Instance()->GraphicsLevel(), 4);
  SceneLifecycle::End(LifecycleScene::Play);
  SceneLifecycle::End(LifecycleScene::Main);
}

// InstanceInit() alone gives no rating; it takes the frame in which the component starts.
// ClearVariables() then empties the shared reference again.
TEST_F(MirelSettingServicesTest, TheSettingsMakeTheirDeviceRatingWhenTheyStart) {
  SettingsFace::Get().InstanceInit();
  EXPECT_EQ(SettingsFace::Get().deviceRating(), nullptr);
  frames.Step();  // the settings component starts
  DeviceRating* rating = SettingsFace::Get().deviceRating();
  ASSERT_NE(rating, nullptr);
  EXPECT_EQ(rating->sceneObject()->name(), "DeviceRating(Clone)");
  SettingsFace::Get().SetIsDisableLowestOption(true);
  EXPECT_TRUE(MirelSetting::shared()._IsDisableLowestOption);
  MirelSetting::ClearVariables();
  EXPECT_EQ(SettingsFace::Get().deviceRating(), nullptr);
}

TEST_F(MirelSettingServicesTest, TheDeviceRotationGoesOnTheGivenObjectOnce) {
  engine::SceneObject* object = engine::SceneObject::Create("DeviceRotation");
  SettingsFace::Get().AddDeviceRotation(*object);
  SettingsFace::Get().AddDeviceRotation(*object);
  EXPECT_EQ(object->GetComponents<MirelDeviceRotation>().size(), 1u);
}

}  // namespace
}  // namespace settings_test

namespace settings_test {
namespace {

class MirelSettingServicesGuideTest : public MirelSettingServicesTest {};

TEST_F(MirelSettingServicesGuideTest, ThePlaySceneDrivesTheLowFrameRateGuide) {
  SceneLifecycle::Start(LifecycleScene::Main);
  SceneLifecycle::Start(LifecycleScene::Play);
  MirelSetting::Instance()->SetGraphicsLevel(MirelSetting::QualityLevel::HIGH);
  // 18 * 31 = 558 updates of 1/18 second each, which is 31 seconds of play at a steady 18 frames
  // per second.
  for (int i = 0; i < 18 * 31; ++i) SceneLifecycle::Update(LifecycleScene::Play, 1.0f / 18.0f);
  SceneLifecycle::End(LifecycleScene::Play);
  SceneLifecycle::End(LifecycleScene::Main);
  // Asked after both scenes have ended, so the triggered mark must outlast them. One popup shows
  // that the many slow updates queued the guide once.
  EXPECT_TRUE(MirelLowEndOptionGuide::HasTriggered());
  EXPECT_EQ(UIPopupManager::PreLoad().size(), 1u);
}

}  // namespace
}  // namespace settings_test
