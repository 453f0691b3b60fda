/*
 * Steps simulated frames to check that a long-playing child system holds back both the completion
 * action and the destruction.
 */
#include "ui/framework/DestroyOnParticlesComplete.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineTest.h"

namespace {

using DestroyOnParticlesCompleteTest = engine::testing::EngineTest;

TEST_F(DestroyOnParticlesCompleteTest, WaitsForEverySystemBelowThenDestroys) {
  frames.SetFrameDelta(0.1);
  engine::SceneObject* fx = engine::SceneObject::Create("fx");
  auto* shortOne = fx->AddComponent<engine::ParticleSystem>();
  auto* longOne = engine::SceneObject::Create("trail", fx->transform())->AddComponent<engine::ParticleSystem>();
  for (auto* p : {shortOne, longOne}) {
    // A looping system would not stop by itself, and the wait would not end.
    p->loop = false;
    p->startLifetime = engine::MinMaxCurve::Constant(0.5f);
  }
  shortOne->duration = 0.5f;
  // Emission ends at 2.0 s and the last particles live 0.5 s more, so this system can play until
  // about 2.5 s; the short one is done by 1.0 s.
  longOne->duration = 2.0f;
  shortOne->Play();  // both play (on awake too)
  int done = 0;
  fx->AddComponent<DestroyOnParticlesComplete>()->SetOnParticlesDone([&] { ++done; });
  // Turns false once the object is destroyed, which the raw pointer could not show.
  engine::Ref<engine::SceneObject> ref(fx);
  frames.Step(20);  // 2.0 s: the trail's particles still live
  EXPECT_TRUE(ref);
  EXPECT_EQ(done, 0);
  // 27 frames of 0.1 s make 2.7 s in total.
  frames.Step(7);  // past 2.5 s
  EXPECT_FALSE(ref);
  EXPECT_EQ(done, 1);
}

}  // namespace
