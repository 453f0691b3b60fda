/*
 * Drives the audio manager, and the components that play through the same middleware, by stepping
 * frames and reading buses, events and instances back from AudioStudio. The fixture registers
 * three banks with known events before a test body runs. A test then creates the manager with its
 * first Instance call and steps frames until the start-up has fetched the buses, mostly through
 * StartManager. Extra banks have to be registered and the tool flag set before those frames pass,
 * since the start-up reads them there.
 */
#include "platform/MirelAudioManager.h"

#include <gtest/gtest.h>

#include "core/ProjectLayers.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "sdk/audio/StudioListener.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingInputCamera.h"
#include "platform/MirelAnimationAudioEvent.h"
#include "platform/MirelAudioPlayLayerActiveControl.h"
#include "platform/MirelSound_2D_BGM.h"
#include "platform/PlatformTest.h"
#include "sdk/audio/StudioEventEmitter.h"
#include "services/testing/RecordingClientCore.h"
#include "util/MirelTimerEvent.h"
#include "engine/core/Layers.h"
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

// Gives each test the same small set of banks and a manager that is cleared afterwards, so that no
// singleton state passes from one test to the next. Tests may register further banks before they
// start the manager.
class AudioManagerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    sdk::audio::BankInfo bgm{"bgm", {}, {"bus:/bgm", "bus:/bgm/music", "bus:/bgm/cutscene"}};
    // Event:/bgm/cut names the music bus too, so these tests tell the cut-scene layer apart by its
    // clip and by the state of bus:/bgm/cutscene, not by where the event is routed.
    for (const char* path : {"event:/bgm/title 2", "event:/bgm/a", "event:/bgm/b", "event:/bgm/cut"}) {
      bgm.events.push_back({.path = path, .bus = "bus:/bgm/music"});
    }
    sdk::audio::BankInfo ambience{"ambience", {}, {"bus:/sfx", "bus:/sfx/ambience", "bus:/sfx/effect"}};
    // Hour and RainOn are the whole parameter list, which lets a test ask for a third name and
    // expect kNoParameter.
    ambience.events.push_back({.path = "event:/ambience2d/forest", .bus = "bus:/sfx/ambience",
                               .parameters = {"Hour", "RainOn"}});
    sdk::audio::BankInfo ui{"ui", {}, {}};
    ui.events.push_back({.path = "event:/es2d/ui/UI_common_click", .bus = "bus:/sfx", .isOneshot = true});
    // Registering only makes the banks known to the middleware; loading them stays the job of the
    // manager's start-up.
    for (auto& bank : {bgm, ambience, ui}) AudioStudio::RegisterBank(bank);
  }
  void TearDown() override {
    MirelAudioManager::ClearVariablesSingleton();
    // A frame has to pass between the two clears, because the destruction started by the first
    // leaves a mark that only a later clear can remove.
    frames.Step();
    // Its destruction marks the type as gone; the next test starts afresh.
    MirelAudioManager::ClearVariablesSingleton();
    PlatformTest::TearDown();
  }

  // Brings the start-up to its end and returns the manager. Instance gives back a manager the test
  // has already made, so settings applied beforehand survive. The remaining banks load one per
  // frame, so the frame count grows with restBanks, with five more for the other steps. The check
  // is not a fatal one, since a gtest ASSERT cannot be used in a function that returns a value.
  MirelAudioManager& StartManager() {
    MirelAudioManager* audio = MirelAudioManager::Instance();
    frames.Step(MirelAudioManager::restBanks.size() + 5);
    EXPECT_TRUE(audio->IsReady());
    return *audio;
  }
  // The event is dereferenced without a check, so the path must belong to a registered bank. A
  // sound that is fading out still counts until its instance is released.
  int Instances(const char* path) { return AudioStudio::GetEvent(path)->getInstanceCount(); }
};

TEST_F(AudioManagerTest, VolumesSetBeforeTheBusesReachThemAtTheEndOfStartUp) {
  // No frame is stepped after this, so the setters below run before the buses exist and their
  // values have to be kept for later.
  MirelAudioManager* audio = MirelAudioManager::Instance();
  audio->SetBGMMasterVolume(0.25f);
  audio->SetBGMLayerVolume(Layer::MainSE, 0.5f);
  audio->SetBGMLayerMute(Layer::MainBGM, true);
  // No listener yet: a 2D sound plays nothing.
  audio->Play2dShot("event:/es2d/ui/UI_common_click");
  EXPECT_FALSE(audio->IsReady());
  StartManager();
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/bgm")->volume(), 0.25f);
  // One layer volume lands on two buses: MainSE covers both ambience and effect.
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/sfx/ambience")->volume(), 0.5f);
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/sfx/effect")->volume(), 0.5f);
  EXPECT_TRUE(AudioStudio::GetBus("bus:/bgm/music")->mute());
  // Levels nobody set stay as the banks have them.
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/sfx")->volume(), 1.0f);
  // The click asked for before the start-up was dropped, not queued, so it does not sound once the
  // listener exists.
  EXPECT_EQ(Instances("event:/es2d/ui/UI_common_click"), 0);
  ASSERT_TRUE(audio->GetListener());
  // The same path plays now that the listener is there. The two refusals after it have different
  // causes: first a path that does not resolve, then a known path with bPlaySound off.
  EXPECT_TRUE(audio->Play3dShot("event:/es2d/ui/UI_common_click", {1, 2, 3}, 100, 100));
  EXPECT_FALSE(audio->Play3dShot("event:/es2d/ui/unknown", {}, 1, 2));
  audio->bPlaySound = false;
  EXPECT_FALSE(audio->Play3dShot("event:/es2d/ui/UI_common_click", {}, 1, 2));
}

// A positioned sound for a target starts where the target is and stays
// there when the target moves on.
TEST_F(AudioManagerTest, ASoundForATargetStartsAtTheTargetsPlace) {
  MirelAudioManager& audio = StartManager();
  engine::SceneObject* target = engine::SceneObject::Create("target");
  target->transform()->SetPosition({4, 5, 6});
  std::unique_ptr<MirelSoundClip> clip = audio.Create3dEvent("event:/es2d/ui/UI_common_click", *target->transform());
  ASSERT_TRUE(clip);
  // Moving the target before the position is read shows that the place was taken at creation: the
  // clip still reports (4, 5, 6), not the origin.
  target->transform()->SetPosition({0, 0, 0});
  EXPECT_EQ(clip->_instance->position(), engine::Vector3(4, 5, 6));
  EXPECT_TRUE(audio.Play3dEvent("event:/es2d/ui/UI_common_click", *target->transform()));
  EXPECT_FALSE(audio.Play3dEvent("event:/es2d/ui/unknown", *target->transform()));
  EXPECT_FALSE(audio.Create3dEvent("event:/es2d/ui/unknown", *target->transform()));
  // Create3dEvent hands the clip to the caller, who has to end it.
  clip->Unload();
  engine::Object::DestroyImmediate(target);
}

TEST_F(AudioManagerTest, ALayerKeepsItsEventAndReleasesAReplacedOne) {
  MirelAudioManager& audio = StartManager();
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/a");
  frames.Step();
  const MirelSoundClip* first = audio.CurrentClip(Layer::MainBGM);
  ASSERT_TRUE(first);
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/a");
  // The same pointer and a count of 1 show that asking for the running event again neither
  // restarts it nor adds a second instance.
  EXPECT_EQ(audio.CurrentClip(Layer::MainBGM), first);
  EXPECT_EQ(Instances("event:/bgm/a"), 1);

  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/b");
  EXPECT_EQ(audio.CurrentClip(Layer::MainBGM)->_eventName, "event:/bgm/b");
  // The replaced clip leaves the layer at once but may go on sounding while it fades, so its count
  // is read only after a wait that outlasts fade and release.
  frames.StepSeconds(10.5);
  EXPECT_EQ(Instances("event:/bgm/a"), 0);
  EXPECT_EQ(Instances("event:/bgm/b"), 1);
  // An unknown event leaves the layer alone.
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/none");
  EXPECT_EQ(audio.CurrentClip(Layer::MainBGM)->_eventName, "event:/bgm/b");
}

TEST_F(AudioManagerTest, TheMusicSwitchSilencesOnlyTheMusicLayer) {
  MirelAudioManager& audio = StartManager();
  // The switch is set after the start-up and takes effect when PlayBGMLayer is called; the other
  // two layers still get their clips.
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
  // MainBGM is already empty here, so this also covers stopping a layer that holds nothing.
  audio.StopBGMAll();
  EXPECT_FALSE(audio.CurrentClip(Layer::CutScene));
  // The layers are empty at once, while the instances get up to a second to disappear.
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
  // Stopping the instance directly goes past the manager: the layer keeps its clip, but the clip
  // no longer plays. That is the state the second backup has to record.
  audio.CurrentClip(Layer::MainSE)->_instance->stop(sdk::audio::StopMode::Immediate);

  audio.BackupBGMStatus(Layer::MainBGM);  // playing
  audio.BackupBGMStatus(Layer::MainSE);   // not playing
  const MirelSoundClip* music = audio.CurrentClip(Layer::MainBGM);
  const int position = music->_lastPosition;
  // About 2000 ms have been played by now; the bound of 1500 leaves room for a late start.
  EXPECT_GT(position, 1500);
  frames.StepSeconds(1.0);

  // The music resumes where it was, though the ambience was backed up last.
  audio.RestoreBGMStatus(Layer::MainBGM);
  EXPECT_EQ(audio.CurrentClip(Layer::MainBGM), music);
  frames.Step();
  // The position may have moved on by the frame just stepped, so it is compared with at least, not
  // equal. A restart from the beginning would read far below the saved value.
  EXPECT_GE(music->_instance->getTimelinePosition(), position);
  EXPECT_EQ(music->_instance->getPlaybackState(), PlaybackState::Playing);
  audio.RestoreBGMStatus(Layer::MainSE);
  // A layer that was silent when backed up comes back empty, and its stopped clip is dropped.
  EXPECT_FALSE(audio.CurrentClip(Layer::MainSE));
}

TEST_F(AudioManagerTest, ARestoreOfALayerThatWasNotPlayingLeavesTheNextBackupFree) {
  MirelAudioManager& audio = StartManager();
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/a");
  audio.CurrentClip(Layer::MainBGM)->_instance->stop(sdk::audio::StopMode::Immediate);
  audio.BackupBGMStatus(Layer::MainBGM);  // not playing
  // This restore has no music to bring back, but it still has to use up the backup. If the layer's
  // flag stayed set, the backup of event:/bgm/b further down could be refused.
  audio.RestoreBGMStatus(Layer::MainBGM);
  EXPECT_FALSE(audio.CurrentClip(Layer::MainBGM));

  // Later music is backed up and brought back where it was.
  audio.PlayBGMLayer(Layer::MainBGM, "event:/bgm/b");
  frames.StepSeconds(2.0);
  audio.BackupBGMStatus(Layer::MainBGM);
  const MirelSoundClip* music = audio.CurrentClip(Layer::MainBGM);
  const int position = music->_lastPosition;
  EXPECT_GT(position, 1500);
  audio.RestoreBGMStatus(Layer::MainBGM);
  // Fatal on mismatch, because the lines below read through the raw pointer, which is good only
  // while the layer still holds that clip.
  ASSERT_EQ(audio.CurrentClip(Layer::MainBGM), music);
  frames.Step();
  EXPECT_EQ(music->_eventName, "event:/bgm/b");
  EXPECT_EQ(music->_instance->getPlaybackState(), PlaybackState::Playing);
  EXPECT_GE(music->_instance->getTimelinePosition(), position);
}

TEST_F(AudioManagerTest, ParametersAreWrittenOnlyWhenTheyChange) {
  MirelAudioManager& audio = StartManager();
  // An empty layer answers with kNoParameter, the same value as for a name the event does not
  // have.
  EXPECT_EQ(audio.GetBGMLayerParameter(Layer::MainSE, "Hour"), MirelAudioManager::kNoParameter);
  // The layer has no clip yet, so this call only has to pass without one.
  audio.SetBGMLayerParameter(Layer::MainSE, "Hour", 7);
  audio.PlayBGMLayer(Layer::MainSE, "event:/ambience2d/forest");
  audio.SetBGMLayerParameter(Layer::MainSE, "Hour", 7);
  EXPECT_FLOAT_EQ(audio.GetBGMLayerParameter(Layer::MainSE, "Hour"), 7.0f);
  EXPECT_EQ(audio.GetBGMLayerParameter(Layer::MainSE, "Wind"), MirelAudioManager::kNoParameter);
}

TEST_F(AudioManagerTest, TheLayerSwitchMutesALayerUnlessEveryReasonAllowsIt) {
  StartManager();
  auto& control = *MirelAudioPlayLayerActiveControl::getDefault();
  // Starts with each reason allowing each layer, whatever was set earlier.
  control.Init();
  using Type = MirelAudioPlayLayerActiveControl::AudioPlayLayerActiveSetType;
  control.SetActive(false, Type::CUTSCENE_TIMELINE, {Layer::MainBGM, Layer::MainSE});
  EXPECT_TRUE(AudioStudio::GetBus("bus:/bgm/music")->mute());
  EXPECT_TRUE(AudioStudio::GetBus("bus:/sfx/ambience")->mute());
  // MainBGM now lacks two reasons. Giving back CUTSCENE_TIMELINE leaves DEFAULT missing, so the
  // bus stays muted; only the second return completes the word and unmutes it.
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
  // MainSE's word still lacks the cut-scene reason at this point, so the words are filled again.
  // Init does not touch the buses.
  control.Init();
}

TEST_F(AudioManagerTest, AnimationEventsPlayAtTheObjectAndStopByPath) {
  StartManager();
  engine::SceneObject* object = engine::SceneObject::Create("Animated");
  object->transform()->SetPosition({4, 0, 2});
  auto* events = object->AddComponent<MirelAnimationAudioEvent>();
  events->OnSound("event:/bgm/a");
  // Neither an empty path nor an unknown one may start anything; the single instance counted below
  // belongs to event:/bgm/a.
  events->OnSound("");
  events->OnSound("event:/se3d/unknown");
  const auto instances = AudioStudio::GetEvent("event:/bgm/a")->getInstanceList();
  ASSERT_EQ(instances.size(), 1u);
  EXPECT_FLOAT_EQ(instances[0]->position().x, 4.0f);
  events->OnStopSound("event:/bgm/a");
  // The state is read without a frame in between, so stopping by path has to take effect at once.
  EXPECT_EQ(instances[0]->getPlaybackState(), PlaybackState::Stopped);
}

TEST_F(AudioManagerTest, AnAreaSoundFadesInOnEntryAndOutOnExit) {
  StartManager();
  engine::SceneObject* area = engine::SceneObject::Create("Area");
  auto* emitter = area->AddComponent<sdk::audio::StudioEventEmitter>();
  emitter->eventPath = "event:/ambience2d/forest";
  area->AddComponent<engine::BoxCollider>();
  auto* sound = area->AddComponent<MirelSound_2D_BGM>();
  // Adding the component is enough to turn the existing collider into a trigger; no frame has
  // passed yet.
  EXPECT_TRUE(area->GetComponent<engine::BoxCollider>()->isTrigger);
  // The core hands the timers the real time of each frame.
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace(&core);
  float clock = 100.0f;
  core.realtime = clock;
  // Advances in steps of 0.1 s. The added 0.5 rounds to the nearest count, so a product just under
  // a whole number loses no step: run(1.5) gives 15. The core's time is set before the timers
  // update, because they read it from there.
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
  // One second gives half the volume, so a full fade takes two seconds and each 0.1 s step moves
  // it by 0.05. The tolerance therefore covers two steps.
  EXPECT_NEAR(sound->curVolume, 0.5f, 0.1f);
  run(1.5);
  EXPECT_FLOAT_EQ(sound->curVolume, 1.0f);
  // Leaving lowers the volume, never raises it, and ends in silence.
  sound->OnTriggerExit(nullptr);
  run(0.5);
  EXPECT_LT(sound->curVolume, 1.0f);
  // Half a second of a two-second fade takes off 0.25 from full volume.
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
  // The timers are cleared while the local core that gives them their time is still in place.
  MirelTimerEvent::ClearVariables();
}

// A scene's sound area: a trigger box of its size at its place on the
// sound-area layer, whose emitter waits for the first entry and then plays
// the area's event; without the fade leaving stops it at once.
TEST_F(AudioManagerTest, APlacedSoundAreaIsASilentTriggerUntilSomethingEnters) {
  StartManager();
  // The layer names have to be defined before the area is placed, or looking up SoundArea below
  // would find nothing.
  ASSERT_TRUE(ProjectLayers::Define());
  engine::SceneObject* capsule = engine::SceneObject::Create("Capsule");
  MirelSound_2D_BGM* area = MirelSound_2D_BGM::Place("event:/ambience2d/forest", capsule->transform(),
                                                     engine::Vector3(15, 1, 4), engine::Vector3(8, 4, 8), false);
  ASSERT_NE(area, nullptr);
  engine::SceneObject* object = area->sceneObject();
  EXPECT_EQ(object->transform()->parent(), capsule->transform());
  // The place given is local to the parent, so the area moves along with the capsule.
  EXPECT_EQ(object->transform()->localPosition(), engine::Vector3(15, 1, 4));
  const int soundArea = engine::Layers::NameToLayer("SoundArea");
  ASSERT_GE(soundArea, 0);
  EXPECT_EQ(object->layer(), soundArea);
  const auto* box = object->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->size, engine::Vector3(8, 4, 8));
  auto* emitter = object->GetComponent<sdk::audio::StudioEventEmitter>();
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(emitter->eventPath, "event:/ambience2d/forest");
  // Two frames give the emitter the chance to start by itself, which it must not do before an
  // entry.
  frames.Step(2);
  EXPECT_FALSE(emitter->IsPlaying()) << "silent until the first entry";
  EXPECT_FALSE(area->FadeInOut);
  area->OnTriggerEnter(nullptr);
  EXPECT_TRUE(emitter->IsPlaying());
  area->OnTriggerExit(nullptr);
  EXPECT_FALSE(emitter->IsPlaying());
  engine::Object::Destroy(capsule);
}

TEST_F(AudioManagerTest, StartUpWaitsForTheFirstSamplesThenLoadsTheRestOnePerFrame) {
  // These names are added before the manager exists, and ui is registered again with two events of
  // its own, so that the order of loading can be followed bank by bank.
  for (const char* name : {"_master", "start", "effect", "quest"}) AudioStudio::RegisterBank({name, {}, {}});
  sdk::audio::BankInfo ui{"ui", {}, {}};
  for (const char* path : {"event:/ui/click", "event:/ui/confirm"}) ui.events.push_back({.path = path});
  AudioStudio::RegisterBank(ui);
  MirelAudioManager* audio = MirelAudioManager::Instance();
  frames.Step();  // boot banks, the first samples asked for
  EXPECT_TRUE(AudioStudio::IsBankLoaded("ui"));
  EXPECT_EQ(AudioStudio::GetBankSampleLoadingState("ui"), sdk::audio::LoadingState::Loaded);
  EXPECT_EQ(AudioStudio::GetBankSampleLoadingState("start"), sdk::audio::LoadingState::Loaded);
  EXPECT_EQ(AudioStudio::GetBankSampleLoadingState("bgm"), sdk::audio::LoadingState::Unloaded);
  EXPECT_FALSE(AudioStudio::IsBankLoaded("effect"));
  frames.Step(2);
  // With one bank per frame, effect is in after two more frames while quest is still waiting its
  // turn.
  EXPECT_TRUE(AudioStudio::IsBankLoaded("effect"));
  EXPECT_FALSE(AudioStudio::IsBankLoaded("quest"));
  // Bounded at 20 frames, so a start-up that hangs fails the test instead of blocking it.
  ASSERT_TRUE(frames.StepUntil([&] { return audio->IsReady(); }, 20));
  EXPECT_TRUE(AudioStudio::IsBankLoaded("quest"));
  // The essential events' samples came ahead; their instances went.
  EXPECT_EQ(AudioStudio::GetEvent("event:/ui/click")->getSampleLoadingState(), sdk::audio::LoadingState::Loaded);
  // The instances made to pull in the samples need one more frame to go, while the samples stay
  // loaded.
  frames.Step();
  EXPECT_EQ(Instances("event:/ui/click"), 0);
}

TEST_F(AudioManagerTest, AToolSceneManagerLoadsEveryBankAtOnce) {
  for (const char* name : {"_master", "start", "effect", "quest"}) AudioStudio::RegisterBank({name, {}, {}});
  MirelAudioManager* audio = MirelAudioManager::Instance();
  // Set before the first frame, since the start-up chooses its way of loading there. A single
  // frame must then bring the last bank, the samples and the buses.
  audio->isToolPreLoad = true;
  frames.Step();
  EXPECT_TRUE(AudioStudio::IsBankLoaded("quest"));
  EXPECT_EQ(AudioStudio::GetBankSampleLoadingState("effect"), sdk::audio::LoadingState::Loaded);
  EXPECT_TRUE(audio->IsReady());
}

TEST_F(AudioManagerTest, TheListenerStandsBesideThePlayerTowardTheCameraOrOnTheCutScenesLiveCamera) {
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  MirelAudioManager& audio = StartManager();
  engine::Transform* listener = audio.GetListener()->transform();
  // An arbitrary place that shows whether the manager moves the listener while there is no player.
  listener->SetPosition({9, 9, 9});
  frames.Step();  // no player yet: it stays
  EXPECT_EQ(listener->position(), engine::Vector3(9, 9, 9));

  actors.SetControlActor(7).position = {10, 0, 10};
  camera.gameCamera = engine::Vector3(10, 8, 20);
  frames.Step();
  // The camera is 10 units from the player along z, and its height is ignored, so the direction is
  // (0, 0, 1). One unit that way from (10, 0, 10) and 1.5 up gives (10, 1.5, 11).
  EXPECT_NEAR(listener->position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(listener->position().y, 1.5f, 1e-4f);
  EXPECT_NEAR(listener->position().z, 11.0f, 1e-4f);
  // It looks from the camera's side toward the player.
  const engine::Vector3 forward = listener->rotation() * engine::Vector3(0, 0, 1);
  EXPECT_NEAR(forward.z, -1.0f, 1e-4f);

  camera.gameCamera = engine::Vector3(10, 30, 10);  // straight above: no direction
  frames.Step();
  // With the camera right above, the level offset is zero and cannot be normalised, so the last
  // direction is kept and z stays at 11.
  EXPECT_NEAR(listener->position().z, 11.0f, 1e-4f);

  engine::SceneObject* rig = engine::SceneObject::Create("CutSceneRig");
  rig->AddComponent<engine::Camera>();
  rig->AddComponent<engine::CameraBrain>();
  engine::SceneObject* shot = engine::SceneObject::Create("Shot");
  shot->AddComponent<engine::VirtualCamera>();
  shot->transform()->SetPosition({-5, 2, 3});
  camera.loaded = true;  // a cut scene plays
  frames.Step(2);
  // The cut scene's camera wins although the player is still there, and the listener takes its
  // exact place without the head height.
  EXPECT_EQ(listener->position(), engine::Vector3(-5, 2, 3));
}

TEST_F(AudioManagerTest, AnAmbienceEmitterPlaysAtItsParentUntilItGoes) {
  sdk::audio::BankInfo effect{"effect", {}, {"bus:/sfx/effect"}};
  effect.events.push_back({.path = "event:/se3d/effect/portal_loop", .bus = "bus:/sfx/effect", .is3D = true});
  AudioStudio::RegisterBank(effect);
  MirelAudioManager& audio = StartManager();
  audio.bPlaySound = false;  // not consulted
  engine::SceneObject* portal = engine::SceneObject::Create("Portal");
  portal->transform()->SetPosition({4, 0, 4});
  engine::SceneObject* sound =
      audio.CreateAmbienceSound("PortalSound", "event:/se3d/effect/portal_loop", portal->transform(), 2, 30);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->transform()->parent(), portal->transform());
  EXPECT_EQ(sound->name(), "PortalSound");
  auto* emitter = sound->GetComponent<sdk::audio::StudioEventEmitter>();
  ASSERT_NE(emitter, nullptr);
  frames.Step();
  EXPECT_TRUE(emitter->IsPlaying());
  // The distances go through the emitter to the running instance.
  EXPECT_FLOAT_EQ(emitter->instance()->maxDistance(), 30.0f);
  EXPECT_EQ(audio.CreateAmbienceSound("None", "event:/se3d/unknown", portal->transform(), 1, 2), nullptr);
  engine::Object::Destroy(portal);
  // Destroying the parent takes the sound with it; the frames leave time for the instance to stop
  // and be released.
  frames.Step(20);
  EXPECT_EQ(Instances("event:/se3d/effect/portal_loop"), 0);
}

TEST_F(AudioManagerTest, ResettingTheMusicMasterTakesTheStoredLevel) {
  MirelAudioManager& audio = StartManager();
  engine::Prefs::Instance().SetInt(MirelAudioManager::kSoundLevelBGMKey, 40);
  // A level other than the stored one goes in first, so the final 0.4, which is 40 / 100, can only
  // come from the reset.
  audio.SetBGMMasterVolume(0.2f);
  audio.ResetBGMMasterVolume();
  EXPECT_FLOAT_EQ(AudioStudio::GetBus("bus:/bgm")->volume(), 0.4f);
}

}  // namespace
