/*
 * Checks the scene listener registry by letting named listeners append the moments they get to one
 * shared list and comparing the whole list, so that wrong order, repeats and missing calls all
 * show up. The registry is process-wide, so the tests hold their subscriptions as locals, which
 * unregister when the body ends, and TearDown then clears both running flags.
 */
#include "services/SceneLifecycle.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

class SceneLifecycleTest : public ::testing::Test {
 protected:
  // Runs after the body's subscriptions are gone, so these calls reach none of its listeners. A
  // scene left running would make the next test's Start be refused.
  void TearDown() override {
    SceneLifecycle::End(LifecycleScene::Main);
    SceneLifecycle::End(LifecycleScene::Play);
  }

  // A listener that writes "<name>.<moment>" to `said`.
  SceneListener Named(const std::string& name) {
    // The callbacks capture the fixture, so their subscriptions must not outlive it. The delta is
    // written in tenths, cut to a whole number: 0.5f gives "update5".
    return {[this, name] { said.push_back(name + ".start"); },
            [this, name](float dt) { said.push_back(name + ".update" + std::to_string(static_cast<int>(dt * 10))); },
            [this, name] { said.push_back(name + ".unload"); }, [this, name] { said.push_back(name + ".end"); }};
  }

  std::vector<std::string> said;
};

TEST_F(SceneLifecycleTest, ListenersFollowTheirSceneInOrderAndEndInReverse) {
  auto a = SceneLifecycle::Listen(LifecycleScene::Play, Named("a"));
  auto b = SceneLifecycle::Listen(LifecycleScene::Play, Named("b"));
  auto other = SceneLifecycle::Listen(LifecycleScene::Main, Named("main"));

  SceneLifecycle::Update(LifecycleScene::Play, 0.1f);  // not running yet: nothing
  SceneLifecycle::Start(LifecycleScene::Play);
  EXPECT_TRUE(SceneLifecycle::IsRunning(LifecycleScene::Play));
  SceneLifecycle::Update(LifecycleScene::Play, 0.5f);
  SceneLifecycle::Unload(LifecycleScene::Play);
  SceneLifecycle::End(LifecycleScene::Play);
  SceneLifecycle::End(LifecycleScene::Play);  // not running: nothing

  EXPECT_FALSE(SceneLifecycle::IsRunning(LifecycleScene::Play));
  // Nothing from "main" appears, as a report walks only its own scene's list.
  EXPECT_EQ(said, (std::vector<std::string>{"a.start", "b.start", "a.update5", "b.update5", "b.unload", "a.unload",
                                            "b.end", "a.end"}));
}

TEST_F(SceneLifecycleTest, ASecondStartWhileRunningIsRefused) {
  auto a = SceneLifecycle::Listen(LifecycleScene::Main, Named("a"));
  SceneLifecycle::Start(LifecycleScene::Main);
  SceneLifecycle::Start(LifecycleScene::Main);
  EXPECT_EQ(said, (std::vector<std::string>{"a.start"}));
}

TEST_F(SceneLifecycleTest, AListenerAddedWhileRunningGetsTheLaterMomentsOnly) {
  SceneLifecycle::Start(LifecycleScene::Play);
  auto late = SceneLifecycle::Listen(LifecycleScene::Play, Named("late"));
  SceneLifecycle::Update(LifecycleScene::Play, 0.0f);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_EQ(said, (std::vector<std::string>{"late.update0", "late.end"}));
}

// Three ways to let go of a registration: leaving scope, Reset and a move. Only the move keeps the
// listener, which `moved` then owns.
TEST_F(SceneLifecycleTest, ASubscriptionRemovesItsListenerWhenItGoesOrIsReset) {
  auto kept = SceneLifecycle::Listen(LifecycleScene::Play, Named("kept"));
  auto reset = SceneLifecycle::Listen(LifecycleScene::Play, Named("reset"));
  { auto gone = SceneLifecycle::Listen(LifecycleScene::Play, Named("gone")); }
  reset.Reset();
  EXPECT_FALSE(reset.Active());
  SceneLifecycle::Subscription moved = std::move(kept);
  EXPECT_FALSE(kept.Active());  // NOLINT(bugprone-use-after-move): a moved-from subscription is empty
  SceneLifecycle::Start(LifecycleScene::Play);
  EXPECT_EQ(said, (std::vector<std::string>{"kept.start"}));
}

TEST_F(SceneLifecycleTest, ListenersMayAddAndRemoveListenersDuringAReport) {
  // Declared before `first` because its callback captures them by reference.
  SceneLifecycle::Subscription second;
  SceneLifecycle::Subscription added;
  SceneLifecycle::Subscription first = SceneLifecycle::Listen(
      LifecycleScene::Play, {.start = [&] {
        said.push_back("first.start");
        second.Reset();    // not called after its removal
        first.Reset();     // removes itself while it runs
        added = SceneLifecycle::Listen(LifecycleScene::Play, Named("added"));  // from the next report on
      }});
  second = SceneLifecycle::Listen(LifecycleScene::Play, Named("second"));
  // The report takes a count of 2. The callback blanks positions 0 and 1 and `added` lands at 2,
  // so position 1 is skipped and 2 is not reached; the blanks are erased when the report ends.
  SceneLifecycle::Start(LifecycleScene::Play);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_EQ(said, (std::vector<std::string>{"first.start", "added.end"}));
}

// `bad` registers first, so a call to `good` shows that the loop went on past the exception.
TEST_F(SceneLifecycleTest, AThrowingListenerIsLoggedAndTheOthersRun) {
  auto bad = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [] { throw std::runtime_error("broken"); }});
  auto good = SceneLifecycle::Listen(LifecycleScene::Main, Named("good"));
  SceneLifecycle::Start(LifecycleScene::Main);
  EXPECT_EQ(said, (std::vector<std::string>{"good.start"}));
}

TEST_F(SceneLifecycleTest, AnEngineResetEndsEverySceneWithoutCalls) {
  auto a = SceneLifecycle::Listen(LifecycleScene::Play, Named("a"));
  SceneLifecycle::Start(LifecycleScene::Play);
  engine::Engine::Reset();
  EXPECT_FALSE(SceneLifecycle::IsRunning(LifecycleScene::Play));
  // Accepted because the reset cleared the running flag. The second "a.start" shows that the
  // listener stayed registered.
  SceneLifecycle::Start(LifecycleScene::Play);
  EXPECT_EQ(said, (std::vector<std::string>{"a.start", "a.start"}));
}

}  // namespace
