/*
 * Checks the observer's passes, registrations and resets with small sources and targets that write
 * their calls to one shared journal, so that a test can compare the exact order. The fixture
 * installs a registry, resets the observer and empties the journal before each test. Targets,
 * subscriptions and listeners are thus new each time, while source objects carry over from test to
 * test. A few tests install a registry of their own on top.
 */
#include "net/session/model/DataObserver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "net/session/model/BaseSource.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/DataObserverRegistry.h"
#include "net/session/model/IListener.h"
#include "net/session/model/ITarget.h"

namespace observer_test {

using namespace Core::DataObserver;

// Targets, listeners and views all append here, so the order of entries is the order of calls
// across them.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// A source carrying one number.
template <class Self>
class NumberSource : public BaseSource<Self> {
 public:
  NumberSource() = default;
  explicit NumberSource(bool is_update) : BaseSource<Self>(is_update) {}
  // Marks the source as well; writing value directly leaves the mark as it was, which some tests
  // rely on.
  void Set(int v) {
    value = v;
    this->SetIsUpdate(true);
  }
  int value = 0;
  // Grows over the whole run, because the object outlives the tests; compare it with an earlier
  // reading, not with a fixed number.
  int resets = 0;

 protected:
  void OnReset() override {
    value = 0;
    ++resets;
  }
};

class SourceA : public NumberSource<SourceA> {};
class SourceB : public NumberSource<SourceB> {};
// Left out of the fixture's registry, so no updater list exists for it.
class SourceUnlisted : public NumberSource<SourceUnlisted> {};

class SubSource : public NumberSource<SubSource> {
 public:
  // Starts unmarked, so a sub-source reaches a target only after a test calls Set on it.
  SubSource() : NumberSource<SubSource>(false) {}
};

// A parent that owns five sub-sources, none marked by default.
class ParentSource : public NumberSource<ParentSource> {
 public:
  ParentSource() {
    for (auto& s : subs) s = std::make_unique<SubSource>();
  }
  // Owned by the parent; OnGetSubSource lends out plain pointers.
  std::unique_ptr<SubSource> subs[5];

 protected:
  int OnGetSubSourceCount() const override { return 5; }
  ISource* OnGetSubSource(int index) override { return subs[index].get(); }
};

// Registered ahead of TargetX, so it is updated first when both consume SourceA.
class TargetY : public BaseTarget<TargetY>, public ITarget<SourceA> {
 public:
  void OnUpdate(SourceA& s) override {
    Journal().push_back("Y<-A" + std::to_string(s.value));
    total += s.value;
  }
  int total = 0;
};

// No updater takes ParentSource itself; this target sees only the sub-sources below it. The total
// adds up over passes, so it shows which values arrived.
class TargetX : public BaseTarget<TargetX>, public ITarget<SourceA, SourceB, SubSource> {
 public:
  void OnUpdate(SourceA& s) override {
    Journal().push_back("X<-A" + std::to_string(s.value));
    total += s.value;
  }
  void OnUpdate(SourceB& s) override {
    Journal().push_back("X<-B" + std::to_string(s.value));
    total += s.value;
  }
  void OnUpdate(SubSource& s) override {
    Journal().push_back("X<-sub" + std::to_string(s.value));
    total += s.value;
  }
  int total = 0;
};

// Not added to a registry by these tests, so lookups of it find nothing.
class TargetUnregistered : public BaseTarget<TargetUnregistered>, public ITarget<SourceA> {
 public:
  void OnUpdate(SourceA&) override {}
};

class ListenerX : public IListener<TargetX> {
 public:
  // Records the total it was given, which shows whether all updates of the pass came before the
  // notification.
  void OnUpdate(TargetX& t) override { Journal().push_back("listener X total " + std::to_string(t.total)); }
  void Dispose() override { Journal().push_back("listener X disposed"); }
};
class SecondListenerX : public IListener<TargetX> {
 public:
  void OnUpdate(TargetX&) override { Journal().push_back("second listener X"); }
};
// Names a target that is not registered, to make the observer's Reset refuse it.
class ListenerUnregistered : public IListener<TargetUnregistered> {
 public:
  void OnUpdate(TargetUnregistered&) override {}
};

class ObserverTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto registry = std::make_shared<DataObserverRegistry>();
    registry->AddSource<SourceA>()
        .AddSource<SourceB>()
        .AddSource<ParentSource>()
        .AddSource<SubSource>()
        .AddTarget<TargetY>()
        .AddTarget<TargetX>()
        .AddListener<ListenerX>();
    DataObserverRegistry::Install(registry);
    DataObserver::Reset();
    // The journal is static and still holds the disposal entry written by the previous test's
    // teardown.
    Journal().clear();
  }
  void TearDown() override {
    {
      engine::testing::LogCapture quiet;  // the reset without registry logs its error
      // Resetting with no registry drops the callbacks that captured local variables of the
      // finished test body.
      DataObserverRegistry::Install(nullptr);
      DataObserver::Reset();
    }
    EngineTest::TearDown();
  }
};

// The names join namespace and class with a dot, and registry order is the order of the Add calls.
TEST_F(ObserverTest, RegistryKeepsTheNamesInOrder) {
  auto registry = DataObserverRegistry::Load();
  EXPECT_EQ(registry->sourceTypes(),
            (std::vector<std::string>{"observer_test.SourceA", "observer_test.SourceB",
                                      "observer_test.ParentSource", "observer_test.SubSource"}));
  EXPECT_EQ(registry->targetTypes(), (std::vector<std::string>{"observer_test.TargetY", "observer_test.TargetX"}));
  EXPECT_EQ(registry->listenerTypes(), (std::vector<std::string>{"observer_test.ListenerX"}));
}

TEST_F(ObserverTest, TwoSourcesOfOnePassNotifyTheirTargetOnceAfterBoth) {
  int calls = 0;
  // Starts at -1 so that a callback that never ran cannot be taken for a total of 0.
  int seenTotal = -1;
  TargetX::Subscribe(
      [&](TargetX& t) {
        ++calls;
        seenTotal = t.total;
      },
      false);
  SourceA::Get().Set(2);
  SourceB::Get().Set(5);
  // One pass over both sources gives 0 + 2 + 5 = 7 with one call; a notification after each source
  // would give two calls and show 2 first.
  DataObserver::UpdateSources({&SourceA::Get(), &SourceB::Get()});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenTotal, 7);
}

TEST_F(ObserverTest, TargetsUpdateInRegistryOrderAndNotifyInFirstTouchedOrder) {
  TargetY::Subscribe([](TargetY&) { Journal().push_back("view Y"); }, false);
  TargetX::Subscribe([](TargetX&) { Journal().push_back("view X"); }, false);
  SourceB::Get().Set(1);
  SourceA::Get().Set(3);
  // SourceB comes first and only X consumes it, so X is touched first. SourceA then updates Y
  // before X, in registry order, and X reaches 1 + 3 = 4. Notification follows the touched order,
  // X and then Y.
  DataObserver::UpdateSources({&SourceB::Get(), &SourceA::Get()});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"X<-B1", "Y<-A3", "X<-A3", "listener X total 4", "view X",
                                                 "view Y"}));
}

TEST_F(ObserverTest, SourceWithoutUpdateFlagIsOnlyReset) {
  int calls = 0;
  TargetX::Subscribe([&](TargetX&) { ++calls; }, false);
  SourceA& a = SourceA::Get();
  // Written directly, since Set would mark the source.
  a.value = 9;
  a.SetIsUpdate(false);
  const int resetsBefore = a.resets;
  // No updater runs, yet the visit still ends in a reset, which clears the 9 and raises the
  // counter by one.
  a.Update();
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(a.resets, resetsBefore + 1);
  EXPECT_EQ(a.value, 0);
  EXPECT_TRUE(a.IsUpdate()) << "the flag returns to its default";
}

// With no updater list for its class, a marked source skips the updaters and is still reset to 0.
TEST_F(ObserverTest, SourceOfUnregisteredClassIsResetAndGoesNowhere) {
  SourceUnlisted& s = SourceUnlisted::Get();
  s.Set(4);
  s.Update();
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(s.value, 0);
}

TEST_F(ObserverTest, OnlyMarkedSubSourcesPropagate) {
  ParentSource& parent = ParentSource::Get();
  // Gives all five a value without marking them; if an unmarked one were passed on, the total
  // would grow by 10.
  for (auto& sub : parent.subs) sub->value = 10;
  parent.subs[1]->Set(1);
  parent.subs[3]->Set(3);
  // The parent must be marked for its sub-sources to be visited at all. Its own value of 0 goes
  // nowhere, and the total is 1 + 3 = 4.
  parent.Set(0);
  parent.Update();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"X<-sub1", "X<-sub3", "listener X total 4"}));
  for (auto& sub : parent.subs) EXPECT_EQ(sub->value, 0) << "every visited sub-source is reset";
  EXPECT_FALSE(parent.subs[1]->IsUpdate());
}

TEST_F(ObserverTest, SubSourcesOfParentThatDoesNotPropagateStayUntouched) {
  ParentSource& parent = ParentSource::Get();
  for (auto& sub : parent.subs) sub->Set(7);
  // Overrides the parent's mark, so the visit resets the parent alone and does not descend to the
  // five marked sub-sources.
  parent.SetIsUpdate(false);
  parent.Update();
  EXPECT_TRUE(Journal().empty());
  for (auto& sub : parent.subs) {
    EXPECT_EQ(sub->value, 7);
    EXPECT_TRUE(sub->IsUpdate());
    // Cleared by hand, because the parent lives on and the leftover marks would travel with its
    // next pass in another test.
    sub->Reset();
  }
}

TEST_F(ObserverTest, SubscribeWithExecuteCallsOnlyTheNewCallback) {
  int first = 0;
  int second = 0;
  TargetX::Subscribe([&](TargetX&) { ++first; }, true);
  TargetX::Subscribe([&](TargetX&) { ++second; }, true);
  // Still 1 after the second subscription, so subscribing did not notify the callbacks already
  // there.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  // Without the immediate call, second stays at 1.
  TargetX::Subscribe([&](TargetX&) { ++second; }, false);
  EXPECT_EQ(second, 1);
}

TEST_F(ObserverTest, ResetRenewsTargetsAndKeepsSources) {
  SourceA& sourceBefore = SourceA::Get();
  sourceBefore.Set(6);
  sourceBefore.Update();
  ASSERT_EQ(TargetX::Get()->total, 6);
  int calls = 0;
  TargetX::Subscribe([&](TargetX&) { ++calls; }, false);

  DataObserver::Reset();
  // The total of 6 went with the old target object; this is a newly made one.
  EXPECT_EQ(TargetX::Get()->total, 0);
  EXPECT_EQ(&SourceA::Get(), &sourceBefore);
  // Resetting again disposes the listener made by the fixture's reset.
  EXPECT_EQ(Journal().back(), "listener X disposed");
  SourceA::Get().Set(1);
  SourceA::Get().Update();
  EXPECT_EQ(calls, 0) << "subscriptions end with a reset";
  // Only the update after the reset counts, so the total is 1 and not 7.
  EXPECT_EQ(TargetX::Get()->total, 1);
}

TEST_F(ObserverTest, ListenerHearsBeforeViews) {
  TargetX::Subscribe([](TargetX&) { Journal().push_back("view"); }, false);
  SourceB::Get().Set(2);
  SourceB::Get().Update();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"X<-B2", "listener X total 2", "view"}));
}

TEST_F(ObserverTest, UnregisteredTargetCannotBeReadOrSubscribed) {
  int calls = 0;
  // The empty token reads as false, and the immediate call is skipped too.
  EXPECT_FALSE(TargetUnregistered::Subscribe([&](TargetUnregistered&) { ++calls; }, true));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(TargetUnregistered::Get(), nullptr);
  // Refused for want of a subscription on that class, whatever the token's value.
  EXPECT_FALSE(TargetUnregistered::Unsubscribe(engine::EventToken{1}));
}

TEST_F(ObserverTest, CallbacksRunOverASnapshotAndRemoveTheLatestSubscription) {
  std::vector<std::string> calls;
  // Declared ahead of the first callback, which captures it by reference, and filled in below
  // before a pass runs.
  engine::EventToken second;
  TargetX::Subscribe(
      [&](TargetX&) {
        calls.push_back("first");
        TargetX::Unsubscribe(second);
        TargetX::Subscribe([&](TargetX&) { calls.push_back("late"); }, false);
      },
      false);
  second = TargetX::Subscribe([&](TargetX&) { calls.push_back("second"); }, false);
  SourceA::Get().Set(1);
  SourceA::Get().Update();
  // During the notification the first callback removes "second" and adds "late". The snapshot was
  // taken before that, so "second" still runs and "late" does not.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

void CountCall(TargetX&) { Journal().push_back("free function"); }

TEST_F(ObserverTest, SameCallbackTwiceRunsTwiceAndUnsubscribeTakesOne) {
  TargetX::Subscribe(&CountCall, false);
  TargetX::Subscribe(&CountCall, false);
  SourceB::Get().Set(1);
  SourceB::Get().Update();
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "free function"), 2);
  Journal().clear();
  // An empty token matches no subscription, so nothing is removed and the next pass again counts 2
  // calls.
  EXPECT_TRUE(TargetX::Unsubscribe(engine::EventToken{}) == false);
  DataObserver::UnsubscribeTargetUpdate<TargetX>(engine::EventToken{});
  SourceB::Get().Set(1);
  SourceB::Get().Update();
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "free function"), 2);
}

// A component, so that its subscription is tied to an engine object that can be destroyed.
class TargetView : public engine::Behaviour {
 public:
  void Draw(TargetX& t) { Journal().push_back("view draws " + std::to_string(t.total)); }
};

TEST_F(ObserverTest, DestroyedViewIsNoLongerCalled) {
  engine::SceneObject* object = engine::SceneObject::Create("view");
  TargetView* view = object->AddComponent<TargetView>();
  TargetX::Subscribe(view, &TargetView::Draw, true);
  // The immediate call draws the new target's total of 0.
  EXPECT_EQ(Journal().back(), "view draws 0");
  // Destroying the scene object takes its component along; the later pass reaches the listener but
  // not the view, with no unsubscribe call.
  engine::Object::DestroyImmediate(object);
  Journal().clear();
  SourceB::Get().Set(3);
  SourceB::Get().Update();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"X<-B3", "listener X total 3"}));
}

TEST_F(ObserverTest, ViewUnsubscribesByMember) {
  engine::SceneObject* object = engine::SceneObject::Create("view");
  TargetView* view = object->AddComponent<TargetView>();
  TargetX::Subscribe(view, &TargetView::Draw, false);
  // A member subscription gives no token, so it is removed by the same object and method pair.
  EXPECT_TRUE(TargetX::Unsubscribe(view, &TargetView::Draw));
  SourceB::Get().Set(3);
  SourceB::Get().Update();
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "view draws 3"), 0);
}

class ThrowingTarget : public BaseTarget<ThrowingTarget>, public ITarget<SourceA> {
 public:
  void OnUpdate(SourceA&) override { throw std::runtime_error("broken model"); }
};

TEST_F(ObserverTest, ThrowingUpdaterIsLoggedAndThePassGoesOn) {
  auto registry = std::make_shared<DataObserverRegistry>();
  // ThrowingTarget is registered first, so its exception comes before TargetX gets the same
  // source. No listener is added here.
  registry->AddSource<SourceA>().AddSource<SourceB>().AddTarget<ThrowingTarget>().AddTarget<TargetX>();
  DataObserverRegistry::Install(registry);
  DataObserver::Reset();
  int throwingNotified = 0;
  ThrowingTarget::Subscribe([&](ThrowingTarget&) { ++throwingNotified; }, false);
  TargetX::Subscribe([](TargetX&) { throw std::runtime_error("broken view"); }, false);
  TargetX::Subscribe([](TargetX&) { Journal().push_back("second view"); }, false);

  engine::testing::LogCapture log;
  SourceA::Get().Set(2);
  SourceB::Get().Set(3);
  DataObserver::UpdateSources({&SourceA::Get(), &SourceB::Get()});
  // Both values arrive, 2 + 3 = 5, although the updater ahead of X threw.
  EXPECT_EQ(TargetX::Get()->total, 5);
  // The target is notified once even though its updater failed, because it still counts as
  // touched.
  EXPECT_EQ(throwingNotified, 1);
  // Each subscriber is shielded separately: the throwing view does not stop the one subscribed
  // after it.
  EXPECT_EQ(Journal().back(), "second view");
  EXPECT_EQ(SourceA::Get().value, 0);
  EXPECT_EQ(SourceB::Get().value, 0);
  EXPECT_TRUE(log.Contains("broken model"));
  EXPECT_TRUE(log.Contains("broken view"));
}

TEST_F(ObserverTest, PassStartedFromACallbackKeepsTheOuterPassWhole) {
  TargetY::Subscribe(
      [](TargetY&) {
        Journal().push_back("view Y");
        SourceB::Get().Set(1);
        // Y does not consume SourceB, so this inner pass does not notify Y again and the nesting
        // stops at two levels.
        SourceB::Get().Update();
      },
      false);
  TargetX::Subscribe([](TargetX&) { Journal().push_back("view X"); }, false);
  SourceA::Get().Set(2);
  SourceA::Get().Update();
  // Y was touched first: its view starts a pass of its own, which runs whole;
  // then the outer pass notifies X.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Y<-A2", "X<-A2", "view Y", "X<-B1", "listener X total 3", "view X",
                                                 "listener X total 3", "view X"}));
}

TEST_F(ObserverTest, ResetAskedDuringAPassRunsWhenThePassEnds) {
  TargetY::Subscribe(
      [](TargetY&) {
        Journal().push_back("view Y resets");
        // Asked for while Y is being notified, with X still waiting its turn.
        DataObserver::Reset();
      },
      false);
  TargetX::Subscribe([](TargetX& t) { Journal().push_back("view X " + std::to_string(t.total)); }, false);
  SourceA::Get().Set(4);
  SourceA::Get().Update();
  // X is notified with its total of 4 before the listener is disposed, so the rebuild came after
  // the last notification. The new TargetX then reads 0.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Y<-A4", "X<-A4", "view Y resets", "listener X total 4",
                                                 "view X 4", "listener X disposed"}));
  EXPECT_EQ(TargetX::Get()->total, 0);
}

TEST_F(ObserverTest, MissingRegistryLeavesNoRegistrations) {
  engine::testing::LogCapture log;
  DataObserverRegistry::Install(nullptr);
  DataObserver::Reset();
  // One error only: the failed load still leaves the observer initialised, so the lookups and the
  // pass below do not load again. The pass comes after this check.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "DataObserverRegistry not found in Resources."), 1);
  EXPECT_EQ(TargetX::Get(), nullptr);
  SourceA::Get().Set(3);
  SourceA::Get().Update();
  EXPECT_EQ(SourceA::Get().value, 0) << "a pass without registrations still resets its sources";
  // The entry comes from the listener that the fixture had registered; the pass itself adds
  // nothing.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"listener X disposed"}));
}

TEST_F(ObserverTest, RegistryRefusesASecondListenerAndAListenerWithoutTarget) {
  engine::testing::LogCapture log;
  auto registry = std::make_shared<DataObserverRegistry>();
  registry->AddSource<SourceB>()
      .AddTarget<TargetX>()
      .AddListener<ListenerX>()
      .AddListener<SecondListenerX>()
      .AddListener<ListenerUnregistered>();
  // The second listener of TargetX is refused on adding. The one with the unknown target stays in
  // the list, because targets are not looked up until Reset.
  EXPECT_EQ(registry->listenerTypes(),
            (std::vector<std::string>{"observer_test.ListenerX", "observer_test.ListenerUnregistered"}));
  DataObserverRegistry::Install(registry);
  DataObserver::Reset();
  EXPECT_TRUE(log.Contains("SecondListenerX ignored"));
  EXPECT_TRUE(log.Contains("ListenerUnregistered ignored"));
  // Removes the disposal entry that the reset wrote for the fixture's listener.
  Journal().clear();
  SourceB::Get().Set(1);
  SourceB::Get().Update();
  // A single listener entry shows that the first listener was attached once and the refused one
  // not at all.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"X<-B1", "listener X total 1"}));
}

}  // namespace observer_test
