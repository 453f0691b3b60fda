/*
 * Checks the parsers that turn effect strings into values, the timed showing and stopping of
 * particle trees, and the template lookup of emitter rows. The parser and row tests feed literals
 * and read the output parameters, including what a failing call leaves in them. The particle tests
 * share a fixture with a recording core as their clock: Tick sets the time and runs the timer
 * queue, so a delayed hide happens only when a test ticks to its due time.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "services/testing/RecordingClientCore.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "engine/render/ParticleSystem.h"

namespace {

TEST(EffectSpecs, DissolveParams) {
  // The -1 values show that a failing call still writes both outputs: "abc" returns false and
  // leaves type 0 and life 1.
  int type = -1;
  float life = -1;
  EXPECT_FALSE(MirelUtil::GetDissolveParam("abc", type, life));
  EXPECT_EQ(type, 0);
  EXPECT_EQ(life, 1);
  EXPECT_TRUE(MirelUtil::GetDissolveParam("2;0.25", type, life));
  EXPECT_EQ(type, 2);
  EXPECT_FLOAT_EQ(life, 0.25f);
  // A third field does not make the call fail, but type comes out as 0 and not as the leading 1.
  EXPECT_TRUE(MirelUtil::GetDissolveParam("1;2;3", type, life));
  EXPECT_EQ(type, 0);
  // A type that is not a number is not turned into false; the exception reaches the caller.
  EXPECT_THROW(MirelUtil::GetDissolveParam("x;1", type, life), std::invalid_argument);
}

TEST(EffectSpecs, OldForm) {
  struct Case {
    const char* text;
    int target;
    float sec;
    int rotate;
  };
  // The first word selects the target number, and an unknown one such as "odd" gives 0. Rows
  // without an "@sec" field expect the default of 3 seconds, and only "myself_target" turns rotate
  // on.
  for (Case c : {Case{"target;socket_head;fx_a", 2, 3, 0}, Case{"myself;position_foot;fx_b;5@sec", 1, 5, 0},
                 Case{"select_socket;fx_c", 4, 3, 0}, Case{"socket_center;fx_d;4@sec", 0, 4, 0},
                 Case{"myself_target;socket_center;fx_e", 0, 3, 1}, Case{"_fire;socket;fx", 5, 3, 0},
                 Case{"odd;socket;fx", 0, 3, 0}}) {
    std::optional<std::string> socket, file;
    float sec = 0;
    int target = -1, rotate = -1;
    EXPECT_TRUE(MirelUtil::GetEffectSokectAndFileName_Old(c.text, socket, file, sec, target, rotate)) << c.text;
    EXPECT_EQ(target, c.target) << c.text;
    EXPECT_EQ(sec, c.sec) << c.text;
    EXPECT_EQ(rotate, c.rotate) << c.text;
  }
  // Filled beforehand so that the check on socket proves the failing call empties it. A text
  // without a separator reports target 6.
  std::optional<std::string> socket = "x", file = "y";
  float sec;
  int target, rotate;
  EXPECT_FALSE(MirelUtil::GetEffectSokectAndFileName_Old("fx_only", socket, file, sec, target, rotate));
  EXPECT_EQ(target, 6);
  EXPECT_FALSE(socket);
}

TEST(EffectSpecs, KeyValueForms) {
  std::string socket, file;
  int type = -1, rotate = -1;
  float sec = -1;
  // Must exist before the first parse, because the later count of exactly one warning covers both
  // calls up to there; the first one, which names a socket type, adds none.
  engine::testing::LogCapture log;
  EXPECT_TRUE(MirelUtil::GetEffectSokectAndFileName_New(
      "@sockettype:target@socketname:socket_head@path:FX/Skill/hit_01@sec:2", socket, file, type, rotate, sec));
  EXPECT_EQ(type, 2);
  EXPECT_EQ(socket, "socket_head");
  EXPECT_EQ(file, "fx/skill/hit_01");
  EXPECT_EQ(sec, 2);
  EXPECT_TRUE(MirelUtil::GetEffectSokectAndFileName_New("@rotate:none@path:x", socket, file, type, rotate, sec));
  EXPECT_EQ(rotate, 0);
  EXPECT_EQ(type, 0);  // no socket type: warned, MYSELF_SOCKET
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "targetStr"), 1);
  // A text without a path is still accepted.
  EXPECT_TRUE(MirelUtil::GetEffectSokectAndFileName_New("@sockettype:myself@socketname:position", socket, file, type,
                                                        rotate, sec));
  EXPECT_EQ(type, 1);
  std::string st, sn, rt, fn;
  // Empty text returns false yet fills in usable defaults, here with 1 second and not the 3 of the
  // old form.
  EXPECT_FALSE(MirelUtil::GetEffectSokectAndFileNameStr("", st, sn, rt, fn, sec));
  EXPECT_EQ(st, "myself");
  EXPECT_EQ(sn, "socket_center");
  EXPECT_EQ(rt, "none");
  EXPECT_EQ(sec, 1);
  // Keys match in either case and values come back in lower case.
  EXPECT_TRUE(MirelUtil::GetEffectSokectAndFileNameStr("@ROTATE:TARGET@PATH:FX/A", st, sn, rt, fn, sec));
  EXPECT_EQ(rt, "target");
  EXPECT_EQ(fn, "fx/a");
  EXPECT_EQ(MirelUtil::GetOppositionStr(MirelPlayerOpposition::None), "none");
  EXPECT_EQ(MirelUtil::GetOppositionStr(MirelPlayerOpposition::Max), "none");
  EXPECT_EQ(MirelUtil::GetOppositionStr(MirelPlayerOpposition::Darkness), "dark");
}

// Builds a root with two children, of which only "a" carries a particle system, so each walk over
// the tree also meets a child without one.
class ParticleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The timers are static and outlive a test, so they are cleared on both sides; a pending hide
    // could otherwise fire in the next test.
    MirelTimerEvent::ClearVariables();
    fx = engine::SceneObject::Create("fx");
    auto* a = engine::SceneObject::Create("a", fx->transform());
    engine::SceneObject::Create("plain", fx->transform());
    system = a->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    system->startLifetime = engine::MinMaxCurve::TwoConstants(1, 1.5f);
  }
  void TearDown() override {
    MirelTimerEvent::ClearVariables();
    EngineTest::TearDown();
  }
  // Takes an absolute time, not a step: Tick(1) followed by Tick(2.6f) moves the clock by 1.6.
  void Tick(float realtime) {
    core.realtime = realtime;
    MirelTimerEvent::Update();
  }
  engine::ParticleSystem* system = nullptr;
  engine::SceneObject* fx = nullptr;
  RecordingClientCore core;
  // Declared after core so that it is destroyed first, while the core it points to still exists.
  ScopedFace<ClientCoreFace> coreFace{&core};
};

TEST_F(ParticleTest, ShowPlaysChildrenAndHidesLater) {
  fx->SetActive(false);
  MirelUtil::ShowParticlePlay(fx->transform(), 0, false);
  EXPECT_TRUE(fx->activeSelf());
  EXPECT_TRUE(system->isPlaying());
  EXPECT_TRUE(system->isEmitting());
  EXPECT_EQ(MirelTimerEvent::Count(), 0);  // hideTime 0: never hides
  MirelUtil::ShowParticlePlay(fx->transform(), 1, false);
  Tick(1);  // stop, then hide after the longest lifetime
  EXPECT_FALSE(system->isEmitting());
  EXPECT_TRUE(system->isPlaying());  // what was emitted plays out
  EXPECT_TRUE(fx->activeSelf());
  // The show time of 1 plus the longest lifetime of 1.5 makes the hide due at 2.5.
  Tick(2.6f);
  EXPECT_FALSE(fx->activeSelf());
}

TEST_F(ParticleTest, LifetimesAndStopping) {
  EXPECT_FLOAT_EQ(MirelUtil::GetMaxParticleLifetime(fx->transform()), 1.5f);
  // Only the mode changes. The constants 1 and 1.5 stay in place but no longer count.
  system->startLifetime.mode = engine::MinMaxCurve::Mode::Curve;
  EXPECT_FLOAT_EQ(MirelUtil::GetMaxParticleLifetime(fx->transform()), 2.0f);
  EXPECT_EQ(MirelUtil::GetMaxParticleLifetime(nullptr), 0);
  const engine::MinMaxCurve curve = system->startLifetime;
  system->startLifetime = {engine::MinMaxCurve::Mode::TwoConstants, 0.5f, 3.0f, 1.0f};
  EXPECT_FLOAT_EQ(MirelUtil::GetParticleLifetime(*system), 3.0f);
  system->startLifetime.mode = engine::MinMaxCurve::Mode::TwoCurves;
  EXPECT_FLOAT_EQ(MirelUtil::GetParticleLifetime(*system), 2.0f);
  system->startLifetime = curve;
  MirelUtil::StopParticlePlay(fx->transform(), false);
  EXPECT_FALSE(fx->activeSelf());
  fx->SetActive(true);
  // The object was switched on again just before, so the hide seen after the tick comes from this
  // call.
  MirelUtil::StopParticlePlaySimple(fx->transform(), 0);
  Tick(0.1f);
  EXPECT_FALSE(fx->activeSelf());
}

TEST_F(ParticleTest, StoppingWithHideWaitsForTheLongestLifetimeAndAnImmediateStopHidesAtOnce) {
  system->startLifetime.mode = engine::MinMaxCurve::Mode::Curve;  // read as 2 seconds
  system->Play();
  Tick(0);
  MirelUtil::StopParticlePlay(fx->transform(), true);
  EXPECT_FALSE(system->isEmitting());
  Tick(1.9f);
  EXPECT_TRUE(fx->activeSelf());
  // The stop was made at time 0, so the hide is due at exactly 2.0, and a timer that has just
  // reached its due time already fires.
  Tick(2.0f);
  EXPECT_FALSE(fx->activeSelf());

  // Shown for one second, then switched off without waiting for the particles.
  MirelUtil::ShowParticlePlay(fx->transform(), 1, true);
  EXPECT_TRUE(fx->activeSelf());
  EXPECT_TRUE(system->isEmitting());
  // The clock stood at 2.0 when the effect was shown, so one second ends at 3.0. Waiting for the 2
  // second lifetime would have kept it visible until 5.0.
  Tick(3.0f);
  EXPECT_FALSE(fx->activeSelf());
}

// Row type with the two lookups the template needs. The group lookup multiplies its key by 10, so
// a test can tell which overload produced a row.
struct EmitterAct {
  int key = 0;
  static std::shared_ptr<EmitterAct> Find(int key) {
    return key > 0 ? std::make_shared<EmitterAct>(EmitterAct{key}) : nullptr;
  }
  static std::shared_ptr<EmitterAct> Find(int groupKey, const std::string& attribute) {
    return attribute == "fire" ? std::make_shared<EmitterAct>(EmitterAct{groupKey * 10}) : nullptr;
  }
};
struct Skill {
  std::vector<int> skilEmitterKeyGArray;
  std::vector<int> skilEmitterKeyArray;
};

TEST(ActData, EmitterRowsByAttributeOrKey) {
  Skill grouped{{1, 2}, {}};
  auto rows = MirelUtil::GetEmitterActData<EmitterAct>(grouped, MirelPlayerOpposition::Fire);
  ASSERT_TRUE(rows);
  EXPECT_EQ((*rows)[1]->key, 20);
  EXPECT_FALSE(MirelUtil::GetEmitterActData<EmitterAct>(grouped, MirelPlayerOpposition::Water));
  Skill plain{{}, {3, 0}};
  // Key 3 is found and key 0 is not; one missing row empties the whole result instead of
  // shortening it.
  EXPECT_FALSE(MirelUtil::GetEmitterActData<EmitterAct>(plain, MirelPlayerOpposition::Fire));  // a missing row
  EXPECT_FALSE(MirelUtil::GetEmitterActData<EmitterAct>(Skill{}, MirelPlayerOpposition::Fire));
}

}  // namespace
