/*
 * Checks the subscription rules of Event: the snapshot taken by Invoke, removal by token or by
 * handler identity, containment of exceptions, and the skipping of handlers whose object is
 * destroyed. Handlers append short texts to the fixture's calls list, so the expected lists show
 * both which handlers ran and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A plain function cannot capture the list, so SetUp points this at the current fixture's calls
// before each test.
std::vector<std::string>* g_calls = nullptr;
void FreeHandler(int v) { g_calls->push_back("free" + std::to_string(v)); }

struct Listener {
  explicit Listener(std::string n, std::vector<std::string>& c) : name(std::move(n)), calls(&c) {}
  void On(int v) { calls->push_back(name + std::to_string(v)); }
  void Other(int v) { calls->push_back(name + "-other" + std::to_string(v)); }
  std::string name;
  std::vector<std::string>* calls;
};

// A Behaviour is an engine Object, so Event guards its handlers with a Ref; Listener has no such
// guard and must outlive its subscription.
struct ListenerComponent : Behaviour {
  std::vector<std::string>* calls = nullptr;
  void On(int v) { calls->push_back("component" + std::to_string(v)); }
};

class EventTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls = &calls;
  }
  std::vector<std::string> calls;
};

TEST_F(EventTest, InvokeRunsOverASnapshot) {
  Event<int> ev;
  EventToken second;
  ev.Add([&](int v) {
    calls.push_back("first" + std::to_string(v));
    ev.Add([&](int w) { calls.push_back("added" + std::to_string(w)); });
    // On the second Invoke the token is already gone, so this returns false and changes nothing.
    ev.Remove(second);
  });
  second = ev.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
  ev.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("first1", "second1")) << "changes wait for the next Invoke";
  calls.clear();
  ev.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("first2", "added2")) << "the second add waits for the third Invoke";
}

TEST_F(EventTest, RemoveTakesOutTheLatestIdenticalSubscription) {
  Event<int> ev;
  Listener a("a", calls), b("b", calls);
  ev.Add(&a, &Listener::On);
  ev.Add(&b, &Listener::On);
  ev.Add(&a, &Listener::Other);
  ev.Add(&a, &Listener::On);
  ev.Add(&FreeHandler);
  ev.Add(&FreeHandler);
  EXPECT_EQ(ev.Count(), 6u);

  // Takes the fourth entry, not the first, so a1 still comes before b1 below.
  EXPECT_TRUE(ev.Remove(&a, &Listener::On));
  EXPECT_TRUE(ev.Remove(&FreeHandler));
  ev.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("a1", "b1", "a-other1", "free1"));

  EXPECT_TRUE(ev.Remove(&a, &Listener::On));
  EXPECT_FALSE(ev.Remove(&a, &Listener::On));
  EXPECT_TRUE(ev.Remove(&a, &Listener::Other));
  calls.clear();
  ev.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("b2", "free2"));
}

TEST_F(EventTest, TokensNameOneSubscription) {
  Event<int> ev;
  EventToken t1 = ev += [&](int) { calls.push_back("x"); };
  EventToken t2 = ev += [&](int) { calls.push_back("y"); };
  EXPECT_TRUE(ev -= t1);
  // Ids are not reused within an event, so a spent token finds nothing.
  EXPECT_FALSE(ev -= t1);
  ev(0);
  EXPECT_THAT(calls, ElementsAre("y"));
  EXPECT_TRUE(ev.Remove(t2));
  EXPECT_TRUE(ev.Empty());
  ev.Add([&](int) {});
  ev.Clear();
  EXPECT_EQ(ev.Count(), 0u);
}

TEST_F(EventTest, ThrowingHandlerIsLoggedAndTheRestRun) {
  engine::testing::LogCapture logs;
  Event<> ev;
  ev.Add([] { throw std::runtime_error("handler broke"); });
  ev.Add([&] { calls.push_back("after"); });
  ev.Invoke();
  EXPECT_THAT(calls, ElementsAre("after"));
  EXPECT_EQ(logs.Count(LogLevel::Error, "handler broke"), 1);
}

TEST_F(EventTest, HandlersOfDestroyedObjectsAreSkipped) {
  Event<int> ev;
  auto* c = SceneObject::Create("c")->AddComponent<ListenerComponent>();
  c->calls = &calls;
  ev.Add(c, &ListenerComponent::On);
  ev.Invoke(1);
  Object::DestroyImmediate(c->sceneObject());
  // Count leaves out dead entries even before an Invoke has dropped them from the list.
  EXPECT_EQ(ev.Count(), 0u);
  ev.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("component1"));
}

}  // namespace
}  // namespace engine
