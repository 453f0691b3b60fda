/*
 * Drives the sound system through banks, instances, buses, layers, resets and bank files. The
 * fixture registers one bank and a fixed frame time, and tests that need the bank load it
 * themselves. Stepping the frames runs the update hook, so step counts stand for playing time.
 * Results are read back through the public lookups and the instances' own state.
 */
#include "sdk/audio/AudioStudio.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "sdk/audio/AudioLayers.h"
#include "sdk/audio/Bus.h"
#include "sdk/audio/EventDescription.h"
#include "sdk/audio/EventInstance.h"

namespace sdk::audio {
namespace {

// The bank is only registered here, which lets a test look at the time before loading. It has a
// field event of length 0 with two parameters, and a half-second one-shot.
class AudioStudioTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // At 0.1 s a frame, five steps are 500 ms.
    frames.SetFrameDelta(0.1);
    AudioStudio::RegisterBank(BankInfo{
        "BGM",
        {EventInfo{"event:/bgm/field", "", "bus:/bgm/music", 0.0f, false, false, {"RainOn", "Hour"}},
         EventInfo{"event:/se/click", "", "bus:/se", 0.5f, false, true, {}}},
        {"bus:/bgm", "bus:/bgm/music", "bus:/se"}});
  }
};

TEST_F(AudioStudioTest, BanksMakePathsResolve) {
  EXPECT_EQ(AudioStudio::GetEvent("event:/bgm/field"), nullptr);
  EXPECT_EQ(AudioStudio::CreateInstance("event:/bgm/field"), nullptr);
  // "Voice" is not registered and no bank folder is set, so there is nowhere to load it from.
  EXPECT_FALSE(AudioStudio::LoadBank("Voice"));
  ASSERT_TRUE(AudioStudio::LoadBank("BGM"));
  EXPECT_TRUE(AudioStudio::LoadBank("BGM"));
  EXPECT_EQ(AudioStudio::GetBankList(), (std::vector<std::string>{"BGM"}));
  EventDescription* field = AudioStudio::GetEvent("event:/bgm/field");
  ASSERT_NE(field, nullptr);
  const std::string id = AudioStudio::LookupId("event:/bgm/field");
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(AudioStudio::GetEvent(id), field);
  EXPECT_EQ(AudioStudio::LookupId("event:/nope"), "");
  // The fixture's bank does not list the root bus; it resolves all the same.
  EXPECT_NE(AudioStudio::GetBus("bus:/"), nullptr);
  EXPECT_NE(AudioStudio::GetBus("bus:/bgm/music"), nullptr);
  EXPECT_EQ(AudioStudio::GetBus("bus:/voice"), nullptr);
  auto instance = AudioStudio::CreateInstance(id);
  ASSERT_TRUE(instance && instance->isValid());
  instance->start();
  // The test still holds the instance, so the next check shows it being invalidated, not merely
  // freed.
  AudioStudio::UnloadBank("BGM");
  EXPECT_FALSE(instance->isValid());
  EXPECT_EQ(AudioStudio::GetBus("bus:/bgm"), nullptr);
}

TEST_F(AudioStudioTest, InstancesPlayFadeAndStopOnTheClock) {
  AudioStudio::LoadBank("BGM");
  auto bgm = AudioStudio::CreateInstance("event:/bgm/field");
  std::vector<PlaybackState> seen;
  bgm->setCallback([&](PlaybackState s) { seen.push_back(s); });
  EXPECT_EQ(bgm->getPlaybackState(), PlaybackState::Stopped);
  bgm->start();
  EXPECT_EQ(bgm->getPlaybackState(), PlaybackState::Starting);
  // This step only turns Starting into Playing. The timeline starts with the next one, which is
  // why six steps in all give 500 ms.
  frames.Step();
  EXPECT_EQ(bgm->getPlaybackState(), PlaybackState::Playing);
  frames.Step(5);
  EXPECT_NEAR(bgm->getTimelinePosition(), 500, 1);
  bgm->setPaused(true);
  frames.Step(5);
  EXPECT_NEAR(bgm->getTimelinePosition(), 500, 1);
  bgm->setPaused(false);
  EXPECT_TRUE(bgm->setParameterByName("RainOn", 1));
  // "Wind" is not among the parameters the event was registered with, so setting it is refused.
  EXPECT_FALSE(bgm->setParameterByName("Wind", 1));
  float rain = 0;
  EXPECT_TRUE(bgm->getParameterByName("RainOn", rain));
  EXPECT_FLOAT_EQ(rain, 1);
  bgm->stop(StopMode::AllowFadeOut);
  EXPECT_EQ(bgm->getPlaybackState(), PlaybackState::Stopping);
  // After 0.2 s the 0.3 s fade is still running. The two steps that follow bring it to 0.4 s,
  // clear of rounding at exactly 0.3.
  frames.Step(2);
  EXPECT_EQ(bgm->getPlaybackState(), PlaybackState::Stopping);
  frames.Step(2);  // 0.3 s of fade
  EXPECT_EQ(bgm->getPlaybackState(), PlaybackState::Stopped);
  // The callback hears of Playing and Stopped only; Starting, Stopping and the pause are not
  // reported.
  EXPECT_EQ(seen, (std::vector<PlaybackState>{PlaybackState::Playing, PlaybackState::Stopped}));

  // A one-shot with a length stops at its end; released, it goes.
  EventDescription* click = AudioStudio::GetEvent("event:/se/click");
  auto shot = click->createInstance();
  shot->start();
  // Releasing a playing instance does not cut it off; it still counts until it has stopped.
  shot->release();
  EXPECT_EQ(click->getInstanceCount(), 1);
  // Seven steps cover the starting frame and the 0.5 s of sound, with one to spare.
  frames.Step(7);
  EXPECT_EQ(click->getInstanceCount(), 0);
  EXPECT_FALSE(shot->isValid());
}

TEST_F(AudioStudioTest, BusesDecideWhatIsHeard) {
  AudioStudio::LoadBank("BGM");
  auto bgm = AudioStudio::CreateInstance("event:/bgm/field");
  bgm->start();
  frames.Step();
  EXPECT_TRUE(bgm->IsAudible());
  AudioStudio::GetBus("bus:/bgm")->setMute(true);  // a bus above
  EXPECT_FALSE(bgm->IsAudible());
  AudioStudio::GetBus("bus:/bgm")->setMute(false);
  // A volume of zero silences the event just as a mute does.
  AudioStudio::GetBus("bus:/bgm/music")->setVolume(0.0f);
  EXPECT_FALSE(bgm->IsAudible());
  AudioStudio::GetBus("bus:/bgm/music")->setVolume(0.5f);
  EXPECT_TRUE(bgm->IsAudible());
  // The event plays on "bus:/bgm/music", so stopping its parent bus reaches it.
  AudioStudio::StopAllEvents("bus:/bgm", StopMode::Immediate);
  EXPECT_EQ(bgm->getPlaybackState(), PlaybackState::Stopped);
  AudioStudio::SetParameterByName("Hour", 12);
  EXPECT_FLOAT_EQ(AudioStudio::GetParameterByName("Hour"), 12);
}

TEST_F(AudioStudioTest, LayerReasonBitsMuteAndUnmuteTheirBuses) {
  AudioStudio::LoadBank("BGM");
  constexpr int kDefault = 4, kCutScene = 8;
  // Both bits are required, so the layer opens only at 4 | 8 = 12.
  AudioLayers layers(kDefault | kCutScene);
  layers.SetBuses(0, {"bus:/bgm/music"});
  Bus* music = AudioStudio::GetBus("bus:/bgm/music");
  EXPECT_FALSE(layers.IsOpen(0));  // 0 until set
  EXPECT_TRUE(layers.Set(0, kDefault | kCutScene, true));
  EXPECT_FALSE(music->mute());
  // Taking 8 out of 12 leaves 4, which is short of the required word.
  layers.Set(0, kCutScene, false);
  EXPECT_TRUE(music->mute());
  EXPECT_EQ(layers.word(0), kDefault);
  // The word goes from 4 to 0 and then to 8, so the other bit alone is tried as well.
  layers.Set(0, kDefault, false);
  layers.Set(0, kCutScene, true);
  EXPECT_TRUE(music->mute());  // only with the default reason too
  layers.Set(0, kDefault, true);
  EXPECT_FALSE(music->mute());
  EXPECT_FALSE(layers.Set(7, kDefault, true));  // no buses for that layer
}

TEST_F(AudioStudioTest, AResetForgetsBanksAndInvalidatesInstances) {
  AudioStudio::LoadBank("BGM");
  auto bgm = AudioStudio::CreateInstance("event:/bgm/field");
  engine::Engine::Reset();
  frames.Install();
  EXPECT_FALSE(bgm->isValid());
  // No bank folder is set either, so the load has nothing to fall back on.
  EXPECT_FALSE(AudioStudio::LoadBank("BGM"));  // registrations are gone too
}

TEST_F(AudioStudioTest, ABankFileIsACatalogueFoundByNameInTheBankFolder) {
  const auto dir = engine::Paths::TempDir() / "audio-bank-folder";
  // Clears what an interrupted earlier run may have left behind.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(engine::Files::WriteText(dir / "ui.bank", R"({"buses": ["bus:/sfx", "bus:/sfx/effect"],
    "events": [{"path": "event:/ui/click", "bus": "bus:/sfx/effect", "length": 0.4, "oneshot": true},
               {"path": "event:/ambience2d/forest", "bus": "bus:/sfx/ambience", "parameters": ["Hour"]}]})"));
  // This file exists but is not JSON, so it tests the refusal by content, while "missing" tests a
  // file that cannot be opened.
  ASSERT_TRUE(engine::Files::WriteText(dir / "broken.bank", "sample sound bank broken"));
  EXPECT_FALSE(AudioStudio::LoadBank("ui"));  // no folder yet
  AudioStudio::SetBankFolder(dir);
  ASSERT_TRUE(AudioStudio::LoadBank("ui"));
  EXPECT_FALSE(AudioStudio::LoadBank("broken"));
  EXPECT_FALSE(AudioStudio::LoadBank("missing"));
  EXPECT_FALSE(AudioStudio::LoadBankMemory("empty", ""));
  EventDescription* click = AudioStudio::GetEvent("event:/ui/click");
  ASSERT_NE(click, nullptr);
  EXPECT_TRUE(click->isOneshot());
  // The catalogue gives seconds and the description answers in milliseconds: 0.4 becomes 400.
  EXPECT_EQ(click->lengthMilliseconds(), 400);
  EXPECT_TRUE(AudioStudio::GetEvent("event:/ambience2d/forest")->HasParameter("Hour"));
  EXPECT_NE(AudioStudio::GetBus("bus:/sfx/effect"), nullptr);
  std::filesystem::remove_all(dir);
}

TEST_F(AudioStudioTest, SampleDataLoadsByTheNextUpdate) {
  // Registered is not enough: until the bank is loaded its samples report Error, and only then
  // Unloaded.
  EXPECT_EQ(AudioStudio::GetBankSampleLoadingState("BGM"), LoadingState::Error);
  ASSERT_TRUE(AudioStudio::LoadBank("BGM"));
  EXPECT_EQ(AudioStudio::GetBankSampleLoadingState("BGM"), LoadingState::Unloaded);
  AudioStudio::LoadBankSampleData("BGM");
  EXPECT_EQ(AudioStudio::GetBankSampleLoadingState("BGM"), LoadingState::Loading);
  // One frame is enough, as the update hook turns every Loading bank into Loaded.
  frames.Step();
  EXPECT_EQ(AudioStudio::GetBankSampleLoadingState("BGM"), LoadingState::Loaded);
}

}  // namespace
}  // namespace sdk::audio
