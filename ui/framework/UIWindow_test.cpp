/*
 * Checks how a window observes states and answers the back key. A counting window records each
 * hook call, so the tests can tell one call from two. They also read the counts of the event and
 * the back-key stack to see that entries are really gone.
 */
#include "ui/framework/UIWindow.h"

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/framework/MirelBackEventManager.h"

namespace {

using engine::SceneObject;

class CountingWindow : public UIWindow {
 public:
  int refreshed = 0;
  int escaped = 0;
  void OnRefresh() override { ++refreshed; }
  void OnEscape() override { ++escaped; }
};

class Window : public engine::testing::EngineTest {
 protected:
  CountingWindow* MakeWindow(const char* name) { return SceneObject::Create(name)->AddComponent<CountingWindow>(); }
};

TEST_F(Window, AnObservedStateRefreshesEveryObserverUntilItStops) {
  engine::Event<> state;
  CountingWindow* a = MakeWindow("a");
  CountingWindow* b = MakeWindow("b");
  a->ObserveState(state);
  b->ObserveState(state);
  state.Invoke();
  a->StopObservingStates();
  state.Invoke();
  // a hears only the first Invoke, b hears both, and the one listener left is b's.
  EXPECT_EQ(a->refreshed, 1);
  EXPECT_EQ(b->refreshed, 2);
  EXPECT_EQ(state.Count(), 1u);
}

TEST_F(Window, ADestroyedWindowIsNoLongerRefreshed) {
  engine::Event<> state;
  CountingWindow* gone = MakeWindow("gone");
  gone->ObserveState(state);
  engine::Object::DestroyImmediate(gone->sceneObject());
  state.Invoke();
  // Invoke itself drops the destroyed window's listener; nothing called StopObservingStates.
  EXPECT_EQ(state.Count(), 0u);
}

TEST_F(Window, TheBackKeyRunsTheWindowsOwnEntryOnceUntilItStopsAnswering) {
  CountingWindow* w = MakeWindow("w");
  w->AnswerBackKey([w] { w->Escape(); }, 0);
  w->AnswerBackKey([w] { w->Escape(); }, 0);
  MirelBackEventManager* back = MirelBackEventManager::Instance();
  // The second AnswerBackKey replaced the first entry.
  EXPECT_EQ(back->Count(), 1);
  EXPECT_TRUE(back->ExecuteBackEvent());
  EXPECT_EQ(w->escaped, 1);
  // Answers again, so that the false below is owed to StopAnsweringBackKey and not to a stack that
  // was already empty.
  w->AnswerBackKey([w] { w->Escape(); }, 0);
  w->StopAnsweringBackKey();
  EXPECT_FALSE(back->ExecuteBackEvent());
  EXPECT_EQ(w->escaped, 1);
}

}  // namespace
