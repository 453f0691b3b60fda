#include "platform/MirelAudioManager.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "platform/MirelAnimationAudioEvent.h"
#include "platform/MirelAudioPlayLayerActiveControl.h"
#include "platform/MirelSound_2D_BGM.h"
#include "platform/PlatformTest.h"
#include "sdk/audio/StudioEventEmitter.h"
#include "services/testing/RecordingClientCore.h"
#include "util/MirelTimerEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "sdk/audio/AudioStudio.h"
#include "sdk/audio/Bus.h"
#include "sdk/audio/EventDescription.h"
#include "sdk/audio/EventInstance.h"

namespace {

using sdk::audio::AudioStudio;
using sdk::audio::PlaybackState;
using Layer = MirelAudioManager::PlayLayer;

class AudioManagerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    sdk::audio::BankInfo bgm{"bgm", {}, {"bus:/bgm", "bus:/bgm/music", "bus:/bgm/cutscene"}};
    for (const char* path : {"event:/bgm/title 2", "event:/bgm/a", "event:/bgm/b", "event:/bgm/cut"}) {
      bgm.events.push_back({.path = path, .bus = "bus:/bgm/music"});
    }
    sdk::audio::BankInfo ambience{"ambience", {}, {"bus:/sfx", "bus:/sfx/ambience", "bus:/sfx/effect"}};
    ambience.events.push_back({.path = "event:/ambience2d/forest", .bus = "bus:/sfx/ambience",
                               .parameters = {"Hour", "RainOn"}});
    sdk::audio::BankInfo ui{"ui", {}, {}};
    ui.events.push_back({.path = "event:/es2d/ui/UI_common_click", .bus = "bus:/sfx", .isOneshot = true});
    for (auto& bank : {bgm, ambience, ui}) AudioStudio::RegisterBank(bank);
  }
  void TearDown() override {
    MirelAudioManager::ClearVariablesSingleton();
    frames.Step();
    // Its destruction marks the type as gone; the next test starts afresh.
    MirelAudioManager::ClearVariablesSingleton();
    PlatformTest::TearDown();
  }

  MirelAudioManager& StartManager() {
    MirelAudioManager* audio = MirelAudioManager::Instance();
    frames.Step(MirelAudioManager::restBanks.size() + 3);
    EXPECT_TRUE(audio->IsReady());
    return *audio;
  }
  int Instances(const char* path) { return AudioStudio::GetEvent(path)->getInstanceCount(); }
};

TEST_F(AudioManagerTest, VolumesSetBeforeTheBusesReachThemAtTheEndOfStartUp) {
  MirelAudioManager* audio = MirelAudioManager::Instance();
  audio->SetBGMMasterVolume(0.25f);
  audio->SetBGMLayerVolume(Layer::MainSE, 0.5f);
  audio->SetBGMLayerMute(Layer::MainBGM, true);
  // No listener yet: a 2D sound plays nothing.
  audio->Play2dShot("event:/es2d/ui/UI_common_click");
  EXPECT_FALSE(audio->IsReady());
  StartManager();
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/bgm")->volume(), 0.25f);
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/sfx/ambience")->volume(), 0.5f);
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/sfx/effect")->volume(), 0.5f);
  EXPECT_TRUE(AudioStudio::GetBus("bus:/bgm/music")->mute());
  // Levels nobody set stay as the banks have them.
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/sfx")->volume(), 1.0f);
  EXPECT_EQ(Instances("event:/es2d/ui/UI_common_click"), 0);
  ASSERT_TRUE(audio->GetListener());
  EXPECT_TRUE(audio->Play3dShot("event:/es2d/ui/UI_common_click", {1, 2, 3}, 100, 100));
  EXPECT_FALSE(audio->Play3dShot("event:/es2d/ui/unknown", {}, 1, 2));
  audio->bPlaySound = false;
  EXPECT_FALSE(audio->Play3dShot("event:/es2d/ui/UI_common_click", {}, 1, 2));
}

TEST_F(AudioManagerTest, ALayerKeepsItsEventAndReleasesAReplacedOne) {
  MirelAudioManager& audio = StartManager();
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/a");
  frames.Step();
  const MirelSoundClip* first = audio.CurrentClip(Layer::MainBGM);
  ASSERT_TRUE(first);
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/a");
  EXPECT_EQ(audio.CurrentClip(Layer::MainBGM), first);
  EXPECT_EQ(Instances("event:/bgm/a"), 1);

  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/b");
  EXPECT_EQ(audio.CurrentClip(Layer::MainBGM)->_eventName, "event:/bgm/b");
  frames.StepSeconds(10.5);
  EXPECT_EQ(Instances("event:/bgm/a"), 0);
  EXPECT_EQ(Instances("event:/bgm/b"), 1);
  // An unknown event leaves the layer alone.
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/none");
  EXPECT_EQ(audio.CurrentClip(Layer::MainBGM)->_eventName, "event:/bgm/b");
}

TEST_F(AudioManagerTest, TheMusicSwitchSilencesOnlyTheMusicLayer) {
  MirelAudioManager& audio = StartManager();
  engine::Prefs::Instance().SetInt("bBGMOff", 1);
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/a");
  audio.PlayBGMLayer(Layer::CutScene, "event:/bgm/cut");
  audio.PlayBGMLayer(Layer::MainSE, "event:/ambience2d/forest");
  EXPECT_FALSE(audio.CurrentClip(Layer::MainBGM));
  EXPECT_TRUE(audio.CurrentClip(Layer::CutScene));
  EXPECT_TRUE(audio.CurrentClip(Layer::MainSE));
}

TEST_F(AudioManagerTest, StoppedLayersLeaveNoInstanceBehind) {
  MirelAudioManager& audio = StartManager();
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/a");
  audio.PlayBGMLayer(Layer::CutScene, "event:/bgm/cut");
  frames.Step();
  audio.StopBGMLayer(Layer::MainBGM);
  EXPECT_FALSE(audio.CurrentClip(Layer::MainBGM));
  audio.StopBGMAll();
  EXPECT_FALSE(audio.CurrentClip(Layer::CutScene));
  frames.StepSeconds(1.0);
  EXPECT_EQ(Instances("event:/bgm/a"), 0);
  EXPECT_EQ(Instances("event:/bgm/cut"), 0);
}

TEST_F(AudioManagerTest, EachLayerRestoresWithItsOwnBackup) {
  MirelAudioManager& audio = StartManager();
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/a");
  frames.StepSeconds(2.0);
  audio.PlayBGMLayer(Layer::MainSE, "event:/ambience2d/forest");
  audio.StopBGMLayer(Layer::MainSE);
  audio.PlayBGMLayer(Layer::MainSE, "event:/ambience2d/forest");
  audio.CurrentClip(Layer::MainSE)->_instance->stop(sdk::audio::StopMode::Immediate);

  audio.BackupBGMStatus(Layer::MainBGM);  // playing
  audio.BackupBGMStatus(Layer::MainSE);   // not playing
  const MirelSoundClip* music = audio.CurrentClip(Layer::MainBGM);
  const int position = music->_lastPosition;
  EXPECT_GT(position, 1500);
  frames.StepSeconds(1.0);

  // The music resumes where it was, though the ambience was backed up last.
  audio.RestoreBGMStatus(Layer::MainBGM);
  EXPECT_EQ(audio.CurrentClip(Layer::MainBGM), music);
  frames.Step();
  EXPECT_GE(music->_instance->getTimelinePosition(), position);
  EXPECT_EQ(music->_instance->getPlaybackState(), PlaybackState::Playing);
  audio.RestoreBGMStatus(Layer::MainSE);
  EXPECT_FALSE(audio.CurrentClip(Layer::MainSE));
}

TEST_F(AudioManagerTest, ParametersAreWrittenOnlyWhenTheyChange) {
  MirelAudioManager& audio = StartManager();
  EXPECT_EQ(audio.GetBGMLayerParameter(Layer::MainSE, "Hour"), MirelAudioManager::kNoParameter);
  audio.SetBGMLayerParameter(Layer::MainSE, "Hour", 7);
  audio.PlayBGMLayer(Layer::MainSE, "event:/ambience2d/forest");
  audio.SetBGMLayerParameter(Layer::MainSE, "Hour", 7);
  EXPECT_FLOAT_EQ(audio.GetBGMLayerParameter(Layer::MainSE, "Hour"), 7.0f);
  EXPECT_EQ(audio.GetBGMLayerParameter(Layer::MainSE, "Wind"), MirelAudioManager::kNoParameter);
}

TEST_F(AudioManagerTest, TheLayerSwitchMutesALayerUnlessEveryReasonAllowsIt) {
  StartManager();
  auto& control = *MirelAudioPlayLayerActiveControl::getDefault();
  control.Init();
  using Type = MirelAudioPlayLayerActiveControl::AudioPlayLayerActiveSetType;
  control.SetActive(false, Type::CUTSCENE_TIMELINE, {Layer::MainBGM, Layer::MainSE});
  EXPECT_TRUE(AudioStudio::GetBus("bus:/bgm/music")->mute());
  EXPECT_TRUE(AudioStudio::GetBus("bus:/sfx/ambience")->mute());
  control.SetActive(false, Type::DEFAULT, {Layer::MainBGM});
  control.SetActive(true, Type::CUTSCENE_TIMELINE, {Layer::MainBGM});
  EXPECT_TRUE(AudioStudio::GetBus("bus:/bgm/music")->mute());
  control.SetActive(true, Type::DEFAULT, {Layer::MainBGM});
  EXPECT_FALSE(AudioStudio::GetBus("bus:/bgm/music")->mute());
  // The cut-scene layer's mute also takes its volume to 0 and back to 1.
  control.SetActive(false, Type::CUTSCENE_TIMELINE, {Layer::CutScene});
  EXPECT_TRUE(AudioStudio::GetBus("bus:/bgm/cutscene")->mute());
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/bgm/cutscene")->volume(), 0.0f);
  control.SetActive(true, Type::CUTSCENE_TIMELINE, {Layer::CutScene});
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/bgm/cutscene")->volume(), 1.0f);
  control.Init();
}

TEST_F(AudioManagerTest, AnimationEventsPlayAtTheObjectAndStopByPath) {
  StartManager();
  engine::SceneObject* object = engine::SceneObject::Create("Animated");
  object->transform()->SetPosition({4, 0, 2});
  auto* events = object->AddComponent<MirelAnimationAudioEvent>();
  events->OnSound("event:/bgm/a");
  events->OnSound("");
  events->OnSound("event:/se3d/unknown");
  const auto instances = AudioStudio::GetEvent("event:/bgm/a")->getInstanceList();
  ASSERT_EQ(instances.size(), 1u);
  EXPECT_FLOAT_EQ(instances[0]->position().x, 4.0f);
  events->OnStopSound("event:/bgm/a");
  EXPECT_EQ(instances[0]->getPlaybackState(), PlaybackState::Stopped);
}

TEST_F(AudioManagerTest, AnAreaSoundFadesInOnEntryAndOutOnExit) {
  StartManager();
  engine::SceneObject* area = engine::SceneObject::Create("Area");
  auto* emitter = area->AddComponent<sdk::audio::StudioEventEmitter>();
  emitter->eventPath = "event:/ambience2d/forest";
  area->AddComponent<engine::BoxCollider>();
  auto* sound = area->AddComponent<MirelSound_2D_BGM>();
  EXPECT_TRUE(area->GetComponent<engine::BoxCollider>()->isTrigger);
  // The core hands the timers the real time of each frame.
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace(&core);
  float clock = 100.0f;
  core.realtime = clock;
  auto run = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
      frames.StepSeconds(0.1);
      clock += 0.1f;
      core.realtime = clock;
      MirelTimerEvent::Update();
    }
  };
  sound->OnTriggerEnter(nullptr);
  EXPECT_TRUE(emitter->IsPlaying());
  run(1.0);
  EXPECT_NEAR(sound->curVolume, 0.5f, 0.1f);
  run(1.5);
  EXPECT_FLOAT_EQ(sound->curVolume, 1.0f);
  // Leaving lowers the volume, never raises it, and ends in silence.
  sound->OnTriggerExit(nullptr);
  run(0.5);
  EXPECT_LT(sound->curVolume, 1.0f);
  EXPECT_NEAR(sound->curVolume, 0.75f, 0.1f);
  run(2.0);
  EXPECT_FLOAT_EQ(sound->curVolume, 0.0f);
  EXPECT_FLOAT_EQ(emitter->volume(), 0.0f);
  EXPECT_FALSE(emitter->IsPlaying());
  // Without the fade the sound stops at once.
  sound->FadeInOut = false;
  sound->OnTriggerEnter(nullptr);
  sound->OnTriggerExit(nullptr);
  EXPECT_FALSE(emitter->IsPlaying());
  MirelTimerEvent::ClearVariables();
}

}  // namespace
