/*
 * Checks when a source counts as playing and how loud it is heard. The first test walks through
 * stopping, disabling and deactivating, each of which must end the sound for good. The second
 * moves a listener away from a speaker under both roll-off modes, then tries the plain blend,
 * muting and the choice of active listener.
 */
#include "engine/core/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/core/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using AudioSourceTest = engine::testing::EngineTest;

TEST_F(AudioSourceTest, PlaysUntilStoppedDisabledOrDeactivated) {
  SceneObject* object = SceneObject::Create("speaker");
  auto* source = object->AddComponent<AudioSource>();
  source->clip = "loop_fire";
  source->loop = true;
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  // OnDisable clears the playing flag, so enabling again finds nothing to resume.
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->SetEnabled(true);
  EXPECT_FALSE(source->isPlaying()) << "a disabled source does not resume by itself";
  source->Play();
  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // Refused and not remembered, so another Play is needed once the object is active again.
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "an inactive object plays nothing";
  object->SetActive(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip, "loop_fire");
}

// A source placed in 3D is heard by the active listener by its distance;
// a plain one alike everywhere; without a listener the 3D part is silent.
TEST_F(AudioSourceTest, APlacedSourceIsHeardByItsDistanceFromTheActiveListener) {
  SceneObject* speaker = SceneObject::Create("speaker");
  auto* source = speaker->AddComponent<AudioSource>();
  source->spatialBlend = 1.0f;
  source->rolloffMode = AudioSource::RolloffMode::Linear;
  source->minDistance = 1.0f;
  source->maxDistance = 3.0f;
  source->Play();
  // A blend of 1 leaves no plain share, so nothing remains without a listener.
  EXPECT_EQ(source->HeardVolume(), 0.0f) << "no listener";

  SceneObject* ears = SceneObject::Create("ears");
  ears->AddComponent<AudioListener>();
  EXPECT_EQ(AudioListener::active(), ears->GetComponent<AudioListener>());
  // Linear from 1 to 3: full volume up to 1, then 2.5 gives (3 - 2.5) / 2 = 0.25, and silence from
  // 3 on.
  const struct {
    float distance;
    float heard;
  } linear[] = {{0.5f, 1.0f}, {1.0f, 1.0f}, {2.0f, 0.5f}, {2.5f, 0.25f}, {3.0f, 0.0f}, {9.0f, 0.0f}};
  for (const auto& c : linear) {
    ears->transform()->SetPosition(Vector3(c.distance, 0.0f, 0.0f));
    EXPECT_NEAR(source->HeardVolume(), c.heard, 1e-5f) << c.distance;
  }
  source->rolloffMode = AudioSource::RolloffMode::Logarithmic;
  ears->transform()->SetPosition(Vector3(2.0f, 0.0f, 0.0f));
  // minDistance over the distance, 1 / 2.
  EXPECT_NEAR(source->HeardVolume(), 0.5f, 1e-5f);
  ears->transform()->SetPosition(Vector3(30.0f, 0.0f, 0.0f));
  // The divisor stops at maxDistance, 3, though the listener is 30 away.
  EXPECT_NEAR(source->HeardVolume(), 1.0f / 3.0f, 1e-5f) << "no further fade past the maximum";

  source->spatialBlend = 0.0f;
  source->volume = 0.8f;
  // A blend of 0 never asks for the listener, so the one 30 away hears the full 0.8.
  EXPECT_NEAR(source->HeardVolume(), 0.8f, 1e-5f);
  source->mute = true;
  EXPECT_EQ(source->HeardVolume(), 0.0f);
  // Unmuted first, so that the silence after Stop cannot come from the mute.
  source->mute = false;
  source->Stop();
  EXPECT_EQ(source->HeardVolume(), 0.0f);

  // The listener of an inactive object hears nothing; the next one takes over.
  SceneObject* other = SceneObject::Create("other ears");
  other->AddComponent<AudioListener>();
  // This listener was enabled first, so it held the active role until here.
  ears->SetActive(false);
  EXPECT_EQ(AudioListener::active(), other->GetComponent<AudioListener>());
  other->SetActive(false);
  EXPECT_EQ(AudioListener::active(), nullptr);
}

}  // namespace
}  // namespace engine
