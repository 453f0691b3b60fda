/*
 * Tests how template panels are made, shared, released and pooled. SetUp packs two templates, and
 * small panel classes name the path each is made from, some of them on purpose naming one that
 * does not exist. The first tests follow the default instance and extra instances through the
 * manager, which lists what is loaded; the later ones do the same for the immediate and the
 * asynchronous pool. Frames are stepped wherever destruction or an async load needs time to
 * finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "ui/framework/IUIPoolable.h"
#include "ui/framework/UIAsyncObjectPool.h"
#include "ui/framework/UIObjectPool.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/testing/UITestBed.h"

namespace template_panels_test {

using engine::SceneObject;

// Counts its Init and Reset calls, so the pool tests can tell when the pool made them.
class UITestPanel : public KVUI::UITemplateBehaviour<UITestPanel>, public KVUI::IUIPoolable<UITestPanel> {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/UITestPanel");
  }
  void Init() override { ++inits; }
  void Reset() override { ++resets; }
  int inits = 0;
  int resets = 0;
};

// SetUp adds no template at this path, so making the panel fails.
class UIMissingPanel : public KVUI::UITemplateBehaviour<UIMissingPanel> {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/Nowhere");
  }
};

class UIMissingPoolPanel : public KVUI::UITemplateBehaviour<UIMissingPoolPanel>,
                           public KVUI::IUIPoolable<UIMissingPoolPanel> {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/NowhereEither");
  }
  void Init() override {}
  void Reset() override {}
};

// Its template's root carries no UIBarePanel component.
class UIBarePanel : public KVUI::UITemplateBehaviour<UIBarePanel> {
 public:
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/Child");
  }
};

class TemplatePanels : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // The packed name ends in ".template", while the path in the panel's attribute leaves that
    // off.
    AddComponentTemplate<UITestPanel>("GUI/Templates/Test/UITestPanel.template", "UITestPanel");
    AddTemplate("GUI/Templates/Test/Child.template", "Child", [](SceneObject&) {});
    Pack();
  }
  void TearDown() override {
    // The manager's list is static and outlives a test, so it is emptied here; otherwise leftovers
    // would upset tests that expect an exact LoadedCount.
    KVUI::UITemplateBehaviourManager::ReleaseAll();
    UITestBed::TearDown();
  }
};

TEST_F(TemplatePanels, DefaultIsMadeOnceAndHandedOutAgain) {
  UITestPanel* a = UITestPanel::CreateOrGetDefault();
  UITestPanel* b = UITestPanel::CreateOrGetDefault();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(UITestPanel::GetDefault(), a);
  EXPECT_TRUE(KVUI::UITemplateBehaviourManager::IsLoaded(a->sceneObject()));
  // Reachable by type name too.
  EXPECT_EQ(KVUI::UITemplateBehaviourManager::CreateOrGetDefault(UITestPanel::TypeKey()), a->sceneObject());
  UITestPanel* other = UITestPanel::Instantiate();
  EXPECT_NE(other, a);
  // The default and the extra instance are both listed; the second CreateOrGetDefault added
  // nothing.
  EXPECT_EQ(KVUI::UITemplateBehaviourManager::LoadedCount(), 2);
}

TEST_F(TemplatePanels, ReleaseDefaultMakesANewOneNextTime) {
  UITestPanel* a = UITestPanel::CreateOrGetDefault();
  // A Ref turns empty when its object is destroyed, which the raw pointer could not show.
  engine::Ref<UITestPanel> old(a);
  UITestPanel::ReleaseDefault();
  EXPECT_EQ(UITestPanel::GetDefault(), nullptr);
  // The default slot is cleared at once, but the object itself is only checked after a frame has
  // let its destruction finish.
  frames.Step();
  EXPECT_FALSE(old);
  UITestPanel* b = UITestPanel::CreateOrGetDefault();
  ASSERT_NE(b, nullptr);
  // Comparing b with a would prove nothing, as a new object may be given the freed address.
  EXPECT_EQ(UITestPanel::GetDefault(), b);
}

TEST_F(TemplatePanels, DefaultDestroyedElsewhereIsRemade) {
  UITestPanel* a = UITestPanel::CreateOrGetDefault();
  // Destroys the panel without going through ReleaseDefault, so the next request has to notice
  // that the old default is dead.
  engine::Object::DestroyImmediate(a->sceneObject());
  UITestPanel* b = UITestPanel::CreateOrGetDefault();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->sceneObject()->activeInHierarchy());
}

TEST_F(TemplatePanels, ReleaseDefaultAllDropsLateResults) {
  UITestPanel* panel = UITestPanel::CreateOrGetDefault();
  int arrived = 0;
  // The load is keyed by the default panel's instance id, so it belongs to an object that is
  // released before the result arrives.
  MirelAddressables::InstantiateAsync(panel->sceneObject()->GetInstanceID(), "GUI/Templates/Test/Child.template",
                                      [&](SceneObject*) { ++arrived; });
  KVUI::UITemplateBehaviourManager::ReleaseDefaultAll();
  // Ten frames leave the load time to finish, so a count of zero means the result was dropped, not
  // merely late.
  frames.Step(10);
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(UITestPanel::GetDefault(), nullptr);
}

TEST_F(TemplatePanels, MissingTemplateGivesNothing) {
  engine::testing::LogCapture logs;
  EXPECT_EQ(UIMissingPanel::CreateOrGetDefault(), nullptr);
  bool called = false;
  UIMissingPanel::InstantiateAsync([&](UIMissingPanel*) { called = true; }, true);
  frames.Step(5);
  // A failed async request does not call back with null; the callback is not run at all, so
  // callers cannot wait on it to learn of a failure.
  EXPECT_FALSE(called);
}

TEST_F(TemplatePanels, ATemplateWithoutThePanelsComponentLeavesNothingBehind) {
  const int before = KVUI::UITemplateBehaviourManager::LoadedCount();
  EXPECT_EQ(UIBarePanel::CreateOrGetDefault(), nullptr);
  // Released: no longer listed, and destroyed with its release.
  EXPECT_EQ(KVUI::UITemplateBehaviourManager::LoadedCount(), before);
  EXPECT_EQ(UIBarePanel::GetDefault(), nullptr);
}

TEST_F(TemplatePanels, TheSecondRequestsParentIsIgnoredAndAnAsyncInstanceKeepsItsAskedState) {
  SceneObject* first = SceneObject::Create("First");
  SceneObject* second = SceneObject::Create("Second");
  UITestPanel* a = UITestPanel::CreateOrGetDefault(first->transform());
  ASSERT_NE(a, nullptr);
  // A parent matters only when the default is made; later requests get the existing panel where it
  // is.
  EXPECT_EQ(UITestPanel::CreateOrGetDefault(second->transform()), a);
  EXPECT_EQ(a->sceneObject()->transform()->parent(), first->transform());

  std::vector<UITestPanel*> arrived;
  // The false asks for an inactive instance, and it must still be so on arrival.
  UITestPanel::InstantiateAsync([&](UITestPanel* p) { arrived.push_back(p); }, false);
  frames.Step(10);
  ASSERT_EQ(arrived.size(), 1u);
  ASSERT_NE(arrived[0], nullptr);
  EXPECT_NE(arrived[0], a);
  EXPECT_FALSE(arrived[0]->sceneObject()->activeSelf());
  EXPECT_TRUE(KVUI::UITemplateBehaviourManager::IsLoaded(arrived[0]->sceneObject()));
  EXPECT_EQ(UITestPanel::GetDefault(), a);
}

TEST_F(TemplatePanels, ReleasingANeverMadeDefaultOrAnUnlistedObjectDestroysNothing) {
  UIMissingPanel::ReleaseDefault();
  EXPECT_EQ(UIMissingPanel::GetDefault(), nullptr);

  UITestPanel* listed = UITestPanel::Instantiate();
  ASSERT_NE(listed, nullptr);
  engine::Ref<UITestPanel> listedRef(listed);
  SceneObject* stray = SceneObject::Create("Stray");
  UITestPanel* unlisted = stray->AddComponent<UITestPanel>();
  engine::Ref<UITestPanel> unlistedRef(unlisted);
  // This panel was added by hand and is not in the manager's list, so its release must leave the
  // object alive.
  unlisted->Release();
  listed->Release();
  frames.Step();
  EXPECT_TRUE(unlistedRef);
  EXPECT_FALSE(listedRef);
  // An extra instance's release leaves the default slot alone.
  EXPECT_EQ(UITestPanel::GetDefault(), nullptr);
}

TEST_F(TemplatePanels, PoolMakesInitsResetsAndRefusesADoublePush) {
  engine::testing::LogCapture logs;
  KVUI::UIObjectPool<UITestPanel> pool(2);
  // The pool is filled on construction, before anything is popped.
  EXPECT_EQ(pool.Count(), 2);
  UITestPanel* a = pool.Pop();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->inits, 1);
  pool.Push(a);
  EXPECT_EQ(a->resets, 1);
  EXPECT_EQ(pool.Count(), 2);
  // Were this accepted, the pool would hold the panel twice and could hand it to two users at
  // once.
  pool.Push(a);  // refused
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_EQ(a->resets, 1);
  EXPECT_EQ(a->sceneObject()->transform()->parent(), pool.ObjectPoolLayer()->transform());
}

TEST_F(TemplatePanels, AnEmptyPoolMakesAWholeBatchAgainAndAMissingTemplateGivesNone) {
  KVUI::UIObjectPool<UITestPanel> pool(3);
  EXPECT_EQ(pool.Count(), 3);
  for (int i = 0; i < 3; ++i) ASSERT_NE(pool.Pop(), nullptr);
  EXPECT_EQ(pool.Count(), 0);
  // The empty pool makes another three and hands one out, which leaves two.
  UITestPanel* fourth = pool.Pop();
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->inits, 1);
  EXPECT_EQ(pool.Count(), 2);
  // Starts with one but refills by two: the first Pop empties it, the second makes two and hands
  // one out, so one is left.
  KVUI::UIObjectPool<UITestPanel> byTwo(1, nullptr, nullptr, 2);
  ASSERT_NE(byTwo.Pop(), nullptr);
  ASSERT_NE(byTwo.Pop(), nullptr);
  EXPECT_EQ(byTwo.Count(), 1);

  engine::testing::LogCapture logs;
  KVUI::UIObjectPool<UIMissingPoolPanel> missing(2);
  EXPECT_EQ(missing.Count(), 0);
  EXPECT_EQ(missing.Pop(), nullptr);
  EXPECT_EQ(missing.Pop(), nullptr);
}

TEST_F(TemplatePanels, AsyncPoolServesWaitingCallbacksInOrder) {
  KVUI::UIAsyncObjectPool<UITestPanel> pool(2);
  std::vector<std::pair<int, UITestPanel*>> served;
  // Each callback keeps its own copy of i, so the served list shows the order in which requests
  // were answered.
  for (int i = 0; i < 3; ++i) pool.Pop([&, i](UITestPanel* p) { served.push_back({i, p}); });
  EXPECT_TRUE(served.empty());
  frames.Step(10);
  ASSERT_GE(served.size(), 2u);
  EXPECT_EQ(served[0].first, 0);
  EXPECT_EQ(served[1].first, 1);
  // Whether two objects serve all three requests by now is left open; both outcomes are accepted
  // as long as the order holds.
  if (served.size() < 3) {
    // The third waits for an object to come back.
    pool.Push(served[0].second, false);
    // No frame is stepped after the push: the returned object goes straight to the waiting
    // callback.
    ASSERT_EQ(served.size(), 3u);
    EXPECT_EQ(served[2].second, served[0].second);
  }
  EXPECT_EQ(served[2].first, 2);
}

}  // namespace template_panels_test
