/*
 * Checks the back-action stack through the order in which named actions write to a shared log. The
 * cases cover stack order, replacement, destroyed owners, id entries, ignored input and nested
 * execution, then the component that registers itself while enabled.
 */
#include "ui/framework/MirelBackEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/framework/MirelBackEventComponent.h"

namespace {

using engine::SceneObject;

class Owner : public engine::Behaviour {};

class BackKey : public engine::testing::EngineTest {
 protected:
  Owner* MakeOwner(const char* name) { return SceneObject::Create(name)->AddComponent<Owner>(); }
  // The returned action captures the fixture and appends its name to ran, so the log shows both
  // which actions ran and in what order.
  std::function<void()> Note(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
  MirelBackEventManager* manager() { return MirelBackEventManager::Instance(); }

  std::vector<std::string> ran;
};

// A has priority 1000 and B has 0, yet B runs first because it was pushed last. The third call
// finds the stack empty, since each run consumed its entry.
TEST_F(BackKey, TheNewestEntryRunsWhateverItsPriority) {
  manager()->RegisterBackEvent(Note("A"), MakeOwner("a"), 1000);
  manager()->RegisterBackEvent(Note("B"), MakeOwner("b"), 0);
  EXPECT_TRUE(manager()->ExecuteBackEvent());
  EXPECT_TRUE(manager()->ExecuteBackEvent());
  EXPECT_FALSE(manager()->ExecuteBackEvent());
  EXPECT_EQ(ran, (std::vector<std::string>{"B", "A"}));
}

// The stack goes from X1 to X1, Y and then to Y, X2: the second registration of x drops X1, so two
// entries remain and X2 is on top.
TEST_F(BackKey, RegisteringAnOwnerAgainReplacesItsEntryAndMovesItOnTop) {
  Owner* x = MakeOwner("x");
  manager()->RegisterBackEvent(Note("X1"), x);
  manager()->RegisterBackEvent(Note("Y"), MakeOwner("y"));
  manager()->RegisterBackEvent(Note("X2"), x);
  EXPECT_EQ(manager()->Count(), 2);
  manager()->ExecuteBackEvent();
  EXPECT_EQ(ran, (std::vector<std::string>{"X2"}));
}

TEST_F(BackKey, AnEntryWhoseOwnerWasDestroyedIsSkipped) {
  manager()->RegisterBackEvent(Note("below"), MakeOwner("below"));
  Owner* gone = MakeOwner("gone");
  manager()->RegisterBackEvent(Note("gone"), gone);
  engine::Object::Destroy(gone->sceneObject());
  frames.Step();
  EXPECT_TRUE(manager()->ExecuteBackEvent());
  EXPECT_EQ(ran, (std::vector<std::string>{"below"}));
}

// Removing by owner takes only x's entry and leaves id 5 in place; removing id 5 then empties the
// stack.
TEST_F(BackKey, IdEntriesAreFoundByIdAndNeverByOwner) {
  Owner* x = MakeOwner("x");
  manager()->RegisterBackEvent(Note("five"), std::int64_t{5});
  manager()->RegisterBackEvent(Note("x"), x);
  EXPECT_FALSE(manager()->HasBackEventByEventId(0));
  EXPECT_TRUE(manager()->HasBackEventByEventId(5));
  manager()->RemoveBackEventByOwner(x);
  EXPECT_TRUE(manager()->HasBackEventByEventId(5));
  manager()->RemoveBackEventByEventId(5);
  EXPECT_FALSE(manager()->HasBackEvent());
}

TEST_F(BackKey, AbsentActionsOwnersAndIdZeroAreIgnored) {
  manager()->RegisterBackEvent(nullptr, MakeOwner("x"));
  manager()->RegisterBackEvent(Note("n"), static_cast<engine::Component*>(nullptr));
  // The explicit type picks the id overload; a bare 0 would convert equally well to a null owner
  // pointer and make the call ambiguous.
  manager()->RegisterBackEvent(Note("z"), std::int64_t{0});
  EXPECT_FALSE(manager()->HasBackEvent());
  EXPECT_FALSE(manager()->ExecuteBackEvent());
}

TEST_F(BackKey, ABackActionCannotRunAnotherAndMayRegisterOnTop) {
  // Starts as true so that the later check can pass only if the nested call really returned false.
  bool innerRan = true;
  manager()->RegisterBackEvent(Note("under"), MakeOwner("under"));
  Owner* next = MakeOwner("next");
  manager()->RegisterBackEvent([&] {
    innerRan = manager()->ExecuteBackEvent();
    manager()->RegisterBackEvent(Note("opened"), next);
  }, MakeOwner("top"));
  EXPECT_TRUE(manager()->ExecuteBackEvent());
  EXPECT_FALSE(innerRan);
  // The top entry was popped before it ran, so the stack now holds under and opened, and this
  // press runs opened.
  manager()->ExecuteBackEvent();
  EXPECT_EQ(ran, (std::vector<std::string>{"opened"}));
}

TEST_F(BackKey, TheComponentRegistersWhileEnabled) {
  SceneObject* object = SceneObject::Create("panel");
  // The object is inactive while the listener is added, so that enabling it finds a listener; with
  // none, RegisterBackEvent returns without registering.
  object->SetActive(false);
  auto* component = object->AddComponent<MirelBackEventComponent>();
  component->AddPersistentListener(Note("template"));
  object->SetActive(true);
  EXPECT_TRUE(component->IsRegistered());
  EXPECT_TRUE(manager()->HasBackEventByOwner(component));
  object->SetActive(false);
  EXPECT_FALSE(component->IsRegistered());
  EXPECT_FALSE(manager()->HasBackEvent());
}

TEST_F(BackKey, AnActionGivenInCodeRegistersWithoutTemplateListeners) {
  SceneObject* object = SceneObject::Create("panel");
  object->SetActive(false);
  auto* component = object->AddComponent<MirelBackEventComponent>();
  // The object stays inactive, so this direct call is what registers the component, with the given
  // action as its sole listener.
  component->RegisterBackEvent(Note("code"));
  EXPECT_TRUE(component->IsRegistered());
  manager()->ExecuteBackEvent();
  EXPECT_EQ(ran, (std::vector<std::string>{"code"}));
}

}  // namespace
