/*
 * Drives UISingleton through a small test type: creation on first access, adoption of an instance
 * already in the scene, and refusal after destruction. The state under test is static per type, so
 * each case relies on starting from a clean engine.
 */
#include "ui/framework/UISingleton.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace ui_singleton_test {

// An empty class is enough: state is kept per T, so these tests don't touch the instance of
// another manager.
class UITestManager : public KVUI::UISingleton<UITestManager> {};

using UISingletonTest = engine::testing::EngineTest;

TEST_F(UISingletonTest, TheFirstReadMakesTheInstanceThatOutlivesSceneLoadsAndLaterReadsGetItAgain) {
  EXPECT_FALSE(UITestManager::CheckInstantiation());  // asking never makes one
  UITestManager* made = UITestManager::Instance();
  ASSERT_NE(made, nullptr);
  // The object's name carries the full type name, with the namespace separator written as a dot.
  EXPECT_EQ(made->sceneObject()->name(), "(singleton) ui_singleton_test.UITestManager");
  EXPECT_EQ(made->sceneObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
  EXPECT_TRUE(UITestManager::CheckInstantiation());
  EXPECT_EQ(UITestManager::Instance(), made);
  EXPECT_EQ(UITestManager::MakeInstance(), made);
}

TEST_F(UISingletonTest, AnObjectAlreadyInTheSceneIsTakenAndWithTwoTheFirstFoundIsKept) {
  struct Case {
    const char* name;
    int placed;
  };
  for (const Case& c : {Case{"one in the scene", 1}, Case{"two in the scene", 2}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one test body. Without the reset, the second would still find the first
    // one's instance and placed object.
    engine::Engine::Reset();
    frames.Install();
    UITestManager* first = nullptr;
    for (int i = 0; i < c.placed; ++i) {
      UITestManager* placed = engine::SceneObject::Create("Placed")->AddComponent<UITestManager>();
      if (!first) first = placed;
    }
    EXPECT_EQ(UITestManager::Instance(), first);
    // The count stays at 1 or 2: no extra instance is made, and the second one placed is left in
    // the scene, not destroyed.
    EXPECT_EQ(static_cast<int>(engine::SceneManager::FindObjectsOfType<UITestManager>().size()), c.placed);
  }
}

TEST_F(UISingletonTest, OnceTheInstanceIsDestroyedNoneIsHandedOutOrMadeAgain) {
  UITestManager* made = UITestManager::Instance();
  ASSERT_NE(made, nullptr);
  // The immediate form runs OnDestroy, and so MarkDestroyed, before the next line reads the state.
  engine::Object::DestroyImmediate(made->sceneObject());
  EXPECT_EQ(UITestManager::Instance(), nullptr);
  EXPECT_FALSE(UITestManager::CheckInstantiation());
  // A new object of the type later on changes nothing.
  engine::SceneObject::Create("Late")->AddComponent<UITestManager>();
  // Instance() tests WasDestroyed before it searches, so the live "Late" component is not even
  // looked for.
  EXPECT_EQ(UITestManager::Instance(), nullptr);
  EXPECT_FALSE(UITestManager::CheckInstantiation());
}

}  // namespace ui_singleton_test
