/*
 * Runs particle systems against a simulated clock and checks their state, emission and particle
 * counts after a set number of frames. Each test builds its systems through the fixture's helper,
 * changes single fields, then steps the frames and reads the system back. The sums rest on the
 * fixture's frame length of 0.1 s, so 10 frames are one second at normal speed.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    frames.SetFrameDelta(0.1);
  }
  // Builds a one-shot system: 0.5 s delay, then 1 s of emission at 10 particles per second. The
  // object is inactive while the fields are set, so that activation already sees the caller's
  // playOnAwake.
  ParticleSystem* Make(const char* name, Transform* parent = nullptr, bool playOnAwake = false) {
    SceneObject* o = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name);
    o->SetActive(false);
    auto* p = o->AddComponent<ParticleSystem>();
    p->playOnAwake = playOnAwake;
    p->loop = false;
    p->duration = 1.0f;
    p->startDelay = MinMaxCurve::Constant(0.5f);
    p->startLifetime = MinMaxCurve::TwoConstants(0.5f, 2.0f);
    p->rateOverTime = 10.0f;
    o->SetActive(true);
    return p;
  }
};

// At frame 12, 0.7 s of emission has given 7 particles. The counts fit the upper lifetime of 2 s:
// all 10 are still there at 2.0 s, and at 3.0 s only the later 5 remain.
TEST_F(ParticleSystemTest, DelayDurationAndLifetimeOnTheClock) {
  ParticleSystem* p = Make("fx");
  EXPECT_TRUE(p->isStopped());
  p->Play();
  struct Row {
    int frames;  // 0.1 s each, from the Play
    bool playing, emitting;
    int count;
  };
  // Emits from 0.5 s to 1.5 s; the last particles live 2 s more.
  const Row rows[] = {{2, true, false, 0},  {7, true, true, 2},   {12, true, true, 7},
                      {20, true, false, 10}, {30, true, false, 5}, {35, false, false, 0}};
  int done = 0;
  for (const Row& r : rows) {
    frames.Step(r.frames - done);
    done = r.frames;
    EXPECT_EQ(p->isPlaying(), r.playing) << r.frames;
    EXPECT_EQ(p->isEmitting(), r.emitting) << r.frames;
    EXPECT_EQ(p->particleCount(), r.count) << r.frames;
  }
  EXPECT_TRUE(p->isStopped());
  EXPECT_FLOAT_EQ(p->time(), 1.0f);
}

TEST_F(ParticleSystemTest, LoopStopPauseAndSpeed) {
  ParticleSystem* p = Make("loop");
  p->loop = true;
  p->startDelay = MinMaxCurve::Constant(0.0f);
  p->Play();
  frames.Step(25);
  EXPECT_TRUE(p->isEmitting());
  EXPECT_NEAR(p->time(), 0.5f, 1e-4f);  // 2.5 s into 1 s cycles
  p->Pause();
  frames.Step(10);
  EXPECT_TRUE(p->isPaused());
  EXPECT_NEAR(p->elapsed(), 2.5, 1e-6);
  p->Play();  // resumes
  p->SetSimulationSpeed(2.0f);
  frames.Step(5);
  // Five frames at double speed add 5 * 0.1 * 2 = 1 s to the 2.5 s held through the pause.
  EXPECT_NEAR(p->elapsed(), 3.5, 1e-6);
  p->Stop();  // emitting stops; particles play out
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->isPlaying());
  // 11 frames advance the system by 2.2 s, longer than the 2 s lifetime.
  frames.Step(11);  // past 2 s of the system's clock
  EXPECT_FALSE(p->isPlaying());
  p->Play();
  frames.Step(3);
  p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ChildrenPlayOnAwakeAndTimeScale) {
  ParticleSystem* root = Make("root");
  ParticleSystem* child = Make("child", root->transform());
  root->Play(false);
  EXPECT_FALSE(child->isPlaying());
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->isStopped());
  ParticleSystem* awake = Make("awake", nullptr, true);
  EXPECT_TRUE(awake->isPlaying());
  awake->sceneObject()->SetActive(false);  // disabling clears
  EXPECT_TRUE(awake->isStopped());
  Time::SetTimeScale(0.0f);
  root->Play();
  frames.Step(10);
  EXPECT_DOUBLE_EQ(root->elapsed(), 0.0);
  root->useUnscaledTime = true;
  root->Play();
  // Stopping with a clear before the next Play starts the clock at zero again; the 1.0 s read
  // below includes the start delay.
  root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  root->Play();
  frames.Step(10);
  EXPECT_NEAR(root->elapsed(), 1.0, 1e-6);
}

}  // namespace
}  // namespace engine
