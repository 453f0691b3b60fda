/*
 * Runs the login environment component frame by frame and checks what it leaves behind. Most cases
 * read the calls kept by the recording world and audio doubles, together with the engine's global
 * render and quality settings. The last case swaps in the real platform services and follows the
 * title music down to the audio middleware's event instances.
 */
#include "core/login/MirelLoginSceneEnvironment.h"

#include "core/MirelHelper.h"
#include "core/login/testing/LoginTestFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "platform/MirelAudioManager.h"
#include "platform/PlatformServices.h"
#include "sdk/audio/AudioStudio.h"
#include "sdk/audio/EventDescription.h"
#include "sdk/audio/EventInstance.h"
#include "services/PlatformFace.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingWorld.h"

namespace logintest {
namespace {

// Supplies the object tree the component expects. The fixture holds the render texture itself
// because the camera is given only its address.
class EnvironmentTest : public LoginTest {
 protected:
  // Builds the parent with a child named "Camera", the name OnDisable looks up, and a post effect
  // object. MainPostEffect is assigned before any frame is stepped, so StartUp finds it set.
  MirelLoginSceneEnvironment* Make() {
    engine::SceneObject* o = engine::SceneObject::Create("Environment");
    camera = engine::SceneObject::Create("Camera", o->transform());
    camera->AddComponent<engine::Camera>()->SetTargetTexture(&texture);
    auto* env = o->AddComponent<MirelLoginSceneEnvironment>();
    env->MainPostEffect = engine::SceneObject::Create("PostEffect", o->transform());
    return env;
  }
  engine::SceneObject* camera = nullptr;
  engine::RenderTexture texture{engine::RenderTextureDescriptor{}};
};

TEST_F(EnvironmentTest, TheFineDaySkyAndTheTitleMusic) {
  world.dayControl = true;
  audio.hasAudioManager = true;
  MirelLoginSceneEnvironment* env = Make();
  // StartUp waits for four frames in all, so six steps carry it through to the music.
  frames.Step(6);
  EXPECT_EQ(world.Count("FillSkyMaterial"), 1);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_TRUE(env->MainPostEffect->activeSelf());
  ASSERT_EQ(env->lstSkyboxData.size(), 1u);
  EXPECT_EQ(env->CurrentSkyboxIndex, 0);
  ASSERT_EQ(world.appliedDays.size(), 1u);
  const MirelDaySetting& sky = world.appliedDays[0];
  EXPECT_EQ(sky.up, "Skybox/00/skybox_fine_day_top.tif");
  EXPECT_EQ(sky.left, "Skybox/00/skybox_fine_day_side.tif");
  EXPECT_FLOAT_EQ(sky.fogEnd, 390.0f);
  EXPECT_FLOAT_EQ(env->lstSkyboxData[0].lifeTime, SkyboxData::MAX_LIFE_TIME);
  EXPECT_FLOAT_EQ(sky.speed, 0.3f);
  EXPECT_EQ(world.Count("ResumeDayConrol"), 1);
  // Checking the last recorded call shows that the sky is applied after the day control has been
  // resumed.
  EXPECT_EQ(world.calls.back(), "ApplyImmediate(0,390,0,0.3)");
  EXPECT_TRUE(audio.Has("PlayBGMLayer(0,event:/bgm/title 2)"));
  EXPECT_TRUE(audio.Has("PlayBGMLayer(1,event:/ambience2d/_none_)"));
}

TEST_F(EnvironmentTest, WithoutPostEffectsOrAudioTheSceneStartsQuietly) {
  MirelHelper::isSupportPostEffect = false;
  audio.hasAudioManager = false;
  MirelLoginSceneEnvironment* env = Make();
  frames.Step(6);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_FALSE(env->MainPostEffect->activeSelf());
  EXPECT_FALSE(audio.Has("PlayBGMLayer(0,event:/bgm/title 2)"));
  EXPECT_TRUE(audio.calls.empty());
  // This case leaves dayControl unset, so StartUp skips the sky material.
  EXPECT_EQ(world.Count("FillSkyMaterial"), 0);
}

TEST_F(EnvironmentTest, TheFogIsKeptFarOut) {
  world.dayControl = true;
  Make();
  frames.Step(6);
  struct Case {
    float set, after;
  };
  // The values lie around the limit of 390 * 0.9 = 351: 300 and 350 are pulled back to 390, and
  // 352 stays as set.
  for (const Case& c : {Case{300.0f, 390.0f}, Case{352.0f, 352.0f}, Case{350.0f, 390.0f}}) {
    engine::RenderSettings::SetFogEndDistance(c.set);
    frames.Step();
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), c.after) << c.set;
  }
}

TEST_F(EnvironmentTest, DisablingStopsTheCameraTexture) {
  MirelLoginSceneEnvironment* env = Make();
  frames.Step();
  // Disabling the component triggers OnDisable, which must clear the texture that Make put on the
  // camera.
  env->SetEnabled(false);
  EXPECT_EQ(camera->GetComponent<engine::Camera>()->targetTexture(), nullptr);
}

TEST_F(EnvironmentTest, TheTitleMusicReachesTheAudioMiddlewareThroughTheSoundManager) {
  using sdk::audio::AudioStudio;
  sdk::audio::BankInfo bgm{"bgm", {{.path = "event:/bgm/title 2", .bus = "bus:/bgm/music"}}, {"bus:/bgm/music"}};
  sdk::audio::BankInfo ambience{
      "ambience", {{.path = "event:/ambience2d/_none_", .bus = "bus:/sfx/ambience"}}, {"bus:/sfx/ambience"}};
  AudioStudio::RegisterBank(bgm);
  AudioStudio::RegisterBank(ambience);
  PlatformServices services;
  // Declared after services, so it is destroyed first and never outlives the object it points to.
  ScopedFace<PlatformFace> real{&services};
  MirelAudioManager::Instance();
  // The number of frames grows with the list of remaining banks, and the assertion below ends the
  // test early if the audio manager is still not available.
  frames.Step(static_cast<int>(MirelAudioManager::restBanks.size()) + 3);
  ASSERT_TRUE(services.HasAudioManager());
  // No day control is set here either: SetupEnvironmentData returns early, but that ends only its
  // own call, and StartUp still goes on to the music.
  Make();
  frames.Step(6);
  const auto title = AudioStudio::GetEvent("event:/bgm/title 2")->getInstanceList();
  // Exactly one instance shows that the title event was started once, not once per frame.
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0]->getPlaybackState(), sdk::audio::PlaybackState::Playing);
  EXPECT_EQ(AudioStudio::GetEvent("event:/ambience2d/_none_")->getInstanceCount(), 1);
  MirelAudioManager::ClearVariablesSingleton();
  frames.Step();
  MirelAudioManager::ClearVariablesSingleton();
}

}  // namespace
}  // namespace logintest
