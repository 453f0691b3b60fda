#include "engine/core/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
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
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->SetEnabled(true);
  EXPECT_FALSE(source->isPlaying()) << "a disabled source does not resume by itself";
  source->Play();
  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "an inactive object plays nothing";
  object->SetActive(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip, "loop_fire");
}

}  // namespace
}  // namespace engine
