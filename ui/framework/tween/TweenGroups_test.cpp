/*
 * Checks group playback under a controller, both with named sets and with the plain group list.
 * The fixture makes an inactive root, adds groups of one-pass moves below it, then adds and
 * configures the controller and wakes the whole tree. Run steps the engine in thirtieths of a
 * second and counts elapsed beside it. Callbacks write their time in tenths of a second into log,
 * so a test can compare strings such as "finish@15". Moving tells whether a group's tween has
 * begun.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/TweenGroupController.h"
#include "ui/framework/tween/TweenerGroup.h"
#include "ui/framework/tween/TweenerMoveUI.h"

namespace {

using engine::SceneObject;

class TweenGroupsTest : public engine::testing::EngineTest {
 protected:
  SceneObject* Ui(const std::string& name, SceneObject* parent) {
    return SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
  }
  // A group under the controller's root with `tweens` one-pass moves of
  // `tweenSeconds` each (each on a child of the group, moving that child's
  // parent, the group object).
  TweenerGroup* AddGroup(const std::string& name, float duration, int tweens, float tweenSeconds = 0.3f) {
    SceneObject* groupObject = Ui(name, root);
    auto* group = groupObject->AddComponent<TweenerGroup>();
    group->duration_ = duration;
    for (int i = 0; i < tweens; ++i) {
      auto* move = Ui(name + "Tween" + std::to_string(i), groupObject)->AddComponent<TweenerMoveUI>();
      // Under the default repeat of -1 a move would loop and never complete, and list mode waits
      // for completion.
      move->repeat_ = 1;
      move->duration_ = tweenSeconds;
      move->to_ = {100, 0, 0};
    }
    return group;
  }
  // The controller, added last so that it starts after its groups exist.
  TweenGroupController* MakeController(const std::function<void(TweenGroupController&)>& configure) {
    // The root must be inactive while the component is added, so that configure has filled the
    // fields before the controller wakes.
    root->SetActive(false);
    auto* c = root->AddComponent<TweenGroupController>();
    configure(*c);
    root->SetActive(true);
    return c;
  }
  // Set A (sequence, 1 s), B (parallel), C (sequence, 0.5 s).
  TweenGroupController* MakeSetABC(float timeout = 0.0f) {
    TweenerGroup* a = AddGroup("A", 1.0f, 1);
    TweenerGroup* b = AddGroup("B", 5.0f, 1, 4.0f);
    TweenerGroup* c = AddGroup("C", 0.5f, 1);
    return MakeController([&](TweenGroupController& ctl) {
      ctl.useTweenGroupSet_ = true;
      TweenerGroupSet set;
      set.name_ = "intro";
      // The set lasts 1.0 + 0.5 = 1.5 s; B's 5 s and its 4 s move add nothing.
      set.groupList_ = {{a, true}, {b, false}, {c, true}};
      set.groupFinishAction_.Add([this] { log.push_back("finish@" + Now()); });
      if (timeout > 0.0f) {
        set.timeoutDuration_ = timeout;
        set.groupTimeoutAction_.Add([this] { log.push_back("timeout@" + Now()); });
      }
      ctl.tweenGroupSet_.push_back(std::move(set));
    });
  }
  // Rounds to the nearest tenth: 1.48 s gives 14.8 + 0.5 = 15.3, cut to "15".
  std::string Now() const { return std::to_string(static_cast<int>(elapsed * 10 + 0.5)); }
  void Run(double seconds) {
    // Adding 0.5 rounds to whole steps: 0.2 s gives 6.5, so 6 steps.
    const int n = static_cast<int>(seconds * 30 + 0.5);
    for (int i = 0; i < n; ++i) {
      frames.Step();
      // Advanced after the step, so a callback inside the step logs the time before it.
      elapsed += 1.0 / 30.0;
    }
  }
  // A missing object counts as not moving, so a misspelt name passes an EXPECT_FALSE.
  bool Moving(const std::string& name) const {
    SceneObject* o = SceneObject::Find(name);
    return o && engine::RectTransform::Of(o)->anchoredPosition().x > 0.0f;
  }

  // Inactive until the controller is added: the groups take over their
  // tweens when they wake.
  void SetUp() override {
    EngineTest::SetUp();
    root = Ui("Root", nullptr);
    root->SetActive(false);
  }
  SceneObject* root = nullptr;
  std::vector<std::string> log;
  double elapsed = 0.0;
};

TEST_F(TweenGroupsTest, ASetPlaysItsSequenceByGroupDurationsAndNotForItsParallelGroup) {
  TweenGroupController* ctl = MakeSetABC();
  ctl->OnStartGroup("intro");
  Run(0.2);
  EXPECT_TRUE(Moving("A"));
  EXPECT_TRUE(Moving("B"));
  EXPECT_FALSE(Moving("C"));
  Run(1.0);
  EXPECT_TRUE(Moving("C"));
  Run(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"finish@15"}));
}

TEST_F(TweenGroupsTest, ASkippedSetEndsAtOnceAndItsNextRunPlaysNormally) {
  TweenGroupController* ctl = MakeSetABC();
  ctl->OnStartGroup("intro");
  Run(0.2);
  // The skip must carry over from A into C; otherwise C would still take its 0.5 s.
  ctl->OnSkipGroup("intro");
  Run(0.2);
  ASSERT_EQ(log.size(), 1u);
  // "finish@" is seven characters, so the rest is the time in tenths.
  EXPECT_LE(std::stoi(log[0].substr(7)), 4);  // within a few updates of the skip
  log.clear();
  elapsed = 0.0;
  ctl->OnStartGroup("intro");
  Run(1.6);
  EXPECT_EQ(log, (std::vector<std::string>{"finish@15"}));
}

TEST_F(TweenGroupsTest, AStoppedOrRestartedSetKeepsNoTimingOfTheRunBefore) {
  TweenGroupController* ctl = MakeSetABC();
  ctl->OnStartGroup("intro");
  Run(0.2);
  ctl->OnStopGroup("intro");
  // Longer than the whole set, so a surviving timer would show up in C or the log.
  Run(2.0);
  EXPECT_FALSE(Moving("C"));
  EXPECT_TRUE(log.empty());

  elapsed = 0.0;
  ctl->OnStartGroup("intro");
  Run(0.6);
  // A's timer from the first start would fire 0.4 s from here and bring C in early.
  elapsed = 0.0;
  ctl->OnStartGroup("intro");  // again from element 0
  Run(1.6);
  EXPECT_EQ(log, (std::vector<std::string>{"finish@15"}));
}

TEST_F(TweenGroupsTest, TheTimeoutFiresAtItsTimeAfterTheSetFinished) {
  TweenGroupController* ctl = MakeSetABC(3.0f);
  ctl->OnStartGroup("intro");
  Run(3.2);
  // The 3 s count from the start of the set, and finishing at 1.5 s doesn't cancel them.
  EXPECT_EQ(log, (std::vector<std::string>{"finish@15", "timeout@30"}));
}

TEST_F(TweenGroupsTest, ListModePlaysGroupsInTurnEachWhenAllItsTweensFinished) {
  AddGroup("G0", 0.0f, 2);
  AddGroup("G1", 0.0f, 1);
  AddGroup("G2", 0.0f, 1);
  MakeController([&](TweenGroupController& ctl) {
    ctl.isSequentialPlay_ = true;
    ctl.startGroupIndex_ = 0;
    ctl.groupFinishAction_.Add([this] { log.push_back("group@" + Now()); });
  });
  Run(1.2);
  // Three groups of 0.3 s take about 0.9 s; G0's two tweens yield one entry, not two.
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenGroupsTest, ListModeStopsAtAGroupWithoutTweens) {
  AddGroup("G0", 0.0f, 1);
  AddGroup("Empty", 0.0f, 0);
  AddGroup("G2", 0.0f, 1);
  MakeController([&](TweenGroupController& ctl) {
    ctl.isSequentialPlay_ = true;
    ctl.startGroupIndex_ = 0;
    ctl.groupFinishAction_.Add([this] { log.push_back("group"); });
  });
  Run(1.5);
  EXPECT_EQ(log, (std::vector<std::string>{"group"}));
  EXPECT_FALSE(Moving("G2"));
}

TEST_F(TweenGroupsTest, GroupMembersDoNotPlayByThemselvesAndNamedSetsAreFoundInEitherMode) {
  AddGroup("G0", 0.0f, 1);
  TweenGroupController* ctl = MakeController([](TweenGroupController& c) {
    TweenerGroupSet set;
    set.name_ = "named";
    c.tweenGroupSet_.push_back(std::move(set));
  });
  Run(0.5);
  EXPECT_FALSE(Moving("G0"));
  // A set is available only in set mode, though FindSet returns it in both.
  EXPECT_FALSE(ctl->IsAvailableGroupSet("named"));
  EXPECT_NE(ctl->FindSet("named"), nullptr);
  ctl->useTweenGroupSet_ = true;
  EXPECT_TRUE(ctl->IsAvailableGroupSet("named"));
  EXPECT_FALSE(ctl->IsAvailableGroupSet("Named"));
  EXPECT_FALSE(ctl->CheckSequenceItems(ctl->FindSet("named")));
}

}  // namespace
