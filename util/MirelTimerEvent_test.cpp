/*
 * Exercises the timer list against a clock set by hand: the tests start timers, move the client
 * core's real time with Frame and check what the callbacks recorded. Upd and Fin build callbacks
 * that append to one shared log, so its order shows the order of the calls. The list is
 * process-wide, so the fixture empties it before and after each test to keep timers from leaking
 * into the next one.
 */
#include "util/MirelTimerEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "services/testing/RecordingClientCore.h"

namespace {

using E = MirelTimerEvent;

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset(std::make_shared<engine::ManualClock>());
    E::ClearVariables();
  }
  void TearDown() override {
    E::ClearVariables();
    engine::Engine::Reset();
  }
  // One frame at `seconds` of real time since start-up.
  void Frame(float seconds) {
    core.realtime = seconds;
    E::Update();
  }
  std::vector<std::string> log;
  // Declared before coreFace, which holds its address, so it is built first and destroyed last.
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  E::UpdateEvent Upd(std::string name) {
    // The count is logged in tenths, cut to a whole number: "u2" at 1 second of 5 gives "u2:10/5".
    return E::UpdateEvent([this, name](float c, float t) { log.push_back(name + ":" + std::to_string(int(c * 10)) + "/" + std::to_string(int(t))); });
  }
  E::FinishEvent Fin(std::string name) {
    return E::FinishEvent([this, name] { log.push_back(name + " done"); });
  }
};

TEST_F(TimerTest, RestartReusesTheEntryWithNewValues) {
  auto a = E::Play("k", 0, 2, Upd("u"), Fin("f"));
  auto b = E::Play("k", 0, 5, Upd("u2"), Fin("f2"));
  EXPECT_EQ(a, b);
  EXPECT_EQ(E::Count(), 1);
  Frame(1);
  EXPECT_EQ(log, (std::vector<std::string>{"u2:10/5"}));
  // The count reaches 5 of 5, so the finish runs in place of an update.
  Frame(5);
  EXPECT_EQ(log.back(), "f2 done");
}

TEST_F(TimerTest, AFinishedTimerIsReportedUntilTheNextTick) {
  E::Play("k", 0, 2, Upd("u"), Fin("f"));
  Frame(2.5f);  // a long gap finishes at once, without updates
  EXPECT_EQ(log, (std::vector<std::string>{"f done"}));
  EXPECT_TRUE(E::IsPlaying("k"));
  // This tick finds the flag set by the previous one and erases the entry.
  Frame(2.6f);
  EXPECT_FALSE(E::IsPlaying("k"));
}

TEST_F(TimerTest, AFinishThatRestartsItsKeyKeepsTheTimer) {
  int rounds = 0;
  // The first finish, at 1, plays the same key again from 0. The count is 0.5 at 1.5 and 1.1 at
  // 2.1, where the replaced finish raises rounds to 2.
  E::Play("loop", 0, 1, nullptr, E::FinishEvent([&] {
            if (++rounds < 3) E::Play("loop", 0, 1, nullptr, E::FinishEvent([&] { ++rounds; }));
          }));
  Frame(1);
  EXPECT_EQ(rounds, 1);
  Frame(1.5f);
  EXPECT_TRUE(E::IsPlaying("loop"));
  Frame(2.1f);
  EXPECT_EQ(rounds, 2);
}

TEST_F(TimerTest, RegisterAndSubscribe) {
  // Target 1 is not above start 1, so no entry is made.
  E::Register("k", 1, 1);
  EXPECT_FALSE(E::IsPlaying("k"));
  E::Register("k", 5, 0);
  EXPECT_TRUE(E::IsPlaying("k"));
  auto handle = E::UpdateEvent::MakeHandle([&](float c, float t) { log.push_back(std::to_string(int(c)) + "/" + std::to_string(int(t))); });
  EXPECT_TRUE(E::Subscribe("k", handle));
  EXPECT_FALSE(E::Subscribe("nope", handle));
  Frame(1);
  Frame(2);
  EXPECT_EQ(log, (std::vector<std::string>{"1/5", "2/5"}));
  E::Unsubscribe("k", handle);
  Frame(3);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimerTest, PlayParamAndALaterPlainPlay) {
  std::vector<int> got;
  E::PlayParam("k", 0, 1, nullptr, [&](const E::ParamArray& p) { got.push_back(std::any_cast<int>(p[0])); }, {42});
  Frame(1);
  EXPECT_EQ(got, (std::vector<int>{42}));
  auto e = E::PlayParam("p", 0, 1, nullptr, [&](const E::ParamArray&) { got.push_back(-1); }, {7});
  // Replays the same entry with a plain finish, which empties onFinishReturn; -1 is therefore
  // never recorded.
  E::Play("p", 0, 1, nullptr, Fin("plain"));
  EXPECT_EQ(std::any_cast<int>(e->paramArray[0]), 7);  // kept, but no callback receives it
  Frame(2);
  EXPECT_EQ(log, (std::vector<std::string>{"plain done"}));
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(TimerTest, ANonZeroStartFinishesAfterTheRest) {
  // Moves the clock first, so the timer is stamped at 10. From 0.4 it stands at 1.9 at 11.5 and
  // reaches 2 at 11.6.
  Frame(10);
  E::Play("fade", 0.4f, 2, nullptr, Fin("fade"));
  Frame(11.5f);
  EXPECT_TRUE(log.empty());
  Frame(11.6f);
  EXPECT_EQ(log, (std::vector<std::string>{"fade done"}));
}

TEST_F(TimerTest, ADestroyedOwnerSilencesItsOneShots) {
  auto* owner = engine::SceneObject::Create("owner");
  E::PlayOneShot(owner, 0, 2, Upd("u"), Fin("f"));
  std::string silent = E::PlayOneShot(owner, 0, 2, nullptr, Fin("silent"));
  // The length of a GUID written as 32 hex digits and 4 hyphens.
  EXPECT_EQ(silent.size(), 36u);
  engine::Object::DestroyImmediate(owner);
  Frame(1);  // the one with an update is dropped without a finish
  // Still 2, as this frame only flagged the entry; the next Update erases it.
  EXPECT_EQ(E::Count(), 2);
  Frame(1.5f);
  EXPECT_EQ(E::Count(), 1);
  Frame(3);  // the other runs to its end and finishes silently
  EXPECT_TRUE(log.empty());
}

TEST_F(TimerTest, StopByKeyAndByLiveOwner) {
  auto* owner = engine::SceneObject::Create("owner");
  E::PlayOneShot(owner, 0, 5, nullptr, Fin("a"));
  E::PlayOneShot(owner, 0, 5, nullptr, Fin("b"));
  E::Play("other", 0, 5, nullptr, Fin("other"));
  // Both one-shots run their finish in the order they were started; the keyed timer has no owner
  // and stays.
  E::Stop(owner, true);
  EXPECT_EQ(log, (std::vector<std::string>{"a done", "b done"}));
  EXPECT_EQ(E::Count(), 1);
  E::Stop("other", false);
  EXPECT_FALSE(E::IsPlaying("other"));
  E::Stop("unknown", true);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimerTest, StopWithAnAbsentOwnerLeavesUnrelatedTimersAlone) {
  auto* kept = engine::SceneObject::Create("kept");
  auto* gone = engine::SceneObject::Create("gone");
  E::Play("keyed", 0, 5, nullptr, Fin("keyed"));
  E::PlayOneShot(0, 5, nullptr, Fin("ownerless"));
  E::PlayOneShot(kept, 0, 5, nullptr, Fin("kept"));
  E::PlayOneShot(gone, 0, 5, nullptr, Fin("gone"));
  engine::Object::DestroyImmediate(gone);
  E::Stop(static_cast<engine::Object*>(nullptr), true);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(E::IsPlaying("keyed"));
  EXPECT_EQ(E::Count(), 3);  // only the orphan went
  // The keyed, the ownerless and the kept timer all reach 5 and finish.
  Frame(5);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(TimerTest, CallbacksMayClearAndAThrowingCallbackIsContained) {
  // Swallows the log lines that the throwing callbacks cause; the sink is put back before the last
  // check.
  engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
  E::Play("thrower", 0, 1, E::UpdateEvent([](float, float) { throw std::runtime_error("boom"); }), Fin("t"));
  E::Play("clearer", 0, 2, E::UpdateEvent([](float, float) { E::Clear(); }), Fin("c"));
  E::Play("later", 0, 0.5f, nullptr, Fin("later"));
  Frame(0.6f);  // newest first: "later" finishes, then "clearer" clears the rest
  EXPECT_EQ(log, (std::vector<std::string>{"later done"}));
  EXPECT_EQ(E::Count(), 0);
  E::Play("thrower", 0, 1, E::UpdateEvent([](float, float) { throw std::runtime_error("boom"); }), Fin("t"));
  E::Play("next", 0, 1, nullptr, Fin("next"));
  // Both timers start at 0.6, so they stand at 0.4 here and at 1.4 on the next frame. There "next"
  // finishes first and "thrower" last: its exception did not cost it its finish.
  Frame(1.0f);
  Frame(2.0f);
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(log.back(), "t done");
}

TEST_F(TimerTest, GameTimeScaleDoesNotMatter) {
  // Stops scaled game time; the timers read the client core's real time and must still advance.
  engine::Time::SetTimeScale(0);
  E::Play("k", 0, 1, nullptr, Fin("f"));
  Frame(1);
  EXPECT_EQ(log, (std::vector<std::string>{"f done"}));
  engine::Time::SetTimeScale(1);
}

TEST_F(TimerTest, ClearPoolsAndNewEntriesWaitForTheNextTick) {
  E::Play("a", 0, 1, E::UpdateEvent([&](float, float) { E::Play("b", 0, 10, Upd("b"), nullptr); }), nullptr);
  Frame(0.5f);
  EXPECT_TRUE(log.empty());  // "b" was appended behind the visiting index
  // "b" is visited first and logs once; "a" then restarts it at 0 without adding an entry.
  Frame(0.6f);
  EXPECT_EQ(log.size(), 1u);
  E::Clear();
  EXPECT_EQ(E::Count(), 0);
}

}  // namespace
