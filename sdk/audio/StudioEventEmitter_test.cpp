#include "sdk/audio/StudioEventEmitter.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "sdk/audio/AudioStudio.h"
#include "sdk/audio/EventDescription.h"
#include "sdk/audio/EventInstance.h"
#include "sdk/audio/StudioListener.h"

namespace sdk::audio {
namespace {

class StudioEventEmitterTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    frames.SetFrameDelta(0.1);
    AudioStudio::RegisterBank(BankInfo{"SE", {EventInfo{"event:/amb/wind", "", "bus:/amb", 0.0f, true}}, {"bus:/amb"}});
    AudioStudio::LoadBank("SE");
  }
};

TEST_F(StudioEventEmitterTest, PlaysOnStartFollowsItsObjectAndStopsWhenDestroyed) {
  engine::SceneObject* o = engine::SceneObject::Create("wind");
  o->SetActive(false);
  auto* emitter = o->AddComponent<StudioEventEmitter>();
  emitter->eventPath = "event:/amb/wind";
  emitter->playOnStart = true;
  emitter->overrideAttenuation = true;
  emitter->SetVolume(0.5f);
  o->SetActive(true);
  frames.Step(2);
  ASSERT_NE(emitter->instance(), nullptr);
  EXPECT_TRUE(emitter->IsPlaying());
  EXPECT_FLOAT_EQ(emitter->instance()->getVolume(), 0.5f);
  EXPECT_FLOAT_EQ(emitter->instance()->maxDistance(), 20.0f);
  o->transform()->SetPosition({1, 2, 3});
  frames.Step();
  EXPECT_EQ(emitter->instance()->position(), engine::Vector3(1, 2, 3));
  EventDescription* wind = AudioStudio::GetEvent("event:/amb/wind");
  EXPECT_EQ(wind->getInstanceCount(), 1);
  engine::Object::Destroy(o);
  frames.Step(5);  // fades out, then the released instance goes
  EXPECT_EQ(wind->getInstanceCount(), 0);
}

TEST_F(StudioEventEmitterTest, UnknownPathsPlayNothingAndTheListenerFollows) {
  auto* emitter = engine::SceneObject::Create("x")->AddComponent<StudioEventEmitter>();
  emitter->eventPath = "event:/nope";
  emitter->Play();
  EXPECT_FALSE(emitter->IsPlaying());
  engine::SceneObject* ears = engine::SceneObject::Create("Main Camera");
  ears->AddComponent<StudioListener>();
  ears->transform()->SetPosition({0, 10, -5});
  frames.Step();
  EXPECT_EQ(AudioStudio::listenerPosition(), engine::Vector3(0, 10, -5));
}

}  // namespace
}  // namespace sdk::audio
