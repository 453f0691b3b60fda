/*
 * Pins down the order of lifecycle callbacks by comparing a journal with the exact expected lines.
 * RecordingBehaviour objects write each call they get as "label.Call", and frames.Step runs whole
 * frames between the checks. Hooks such as onUpdate create, switch or destroy objects in the
 * middle of a phase to test the walks against changes. Later parts check how overridden callbacks
 * are detected and how the notice before a destroy lets a child leave the doomed subtree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/RecordingBehaviour.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::testing::Journal;
using engine::testing::RecordingBehaviour;

// Base fixture with one journal shared by all behaviours of a test, so the lines show the order
// between objects too. Take returns the lines so far and starts afresh.
class LifecycleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Keeps fixed steps out of the journals here; FixedUpdate has its own test.
    Time::SetFixedDeltaTime(1000.0f);
  }
  // The label names both the object and its journal lines. A new object is active, so Awake and
  // OnEnable are already in the journal when this returns, unless the parent is inactive.
  RecordingBehaviour* Make(const std::string& label, Transform* parent = nullptr) {
    SceneObject* o = parent ? SceneObject::Create(label, parent) : SceneObject::Create(label);
    return o->AddComponent<RecordingBehaviour>(journal, label);
  }
  Journal journal;
};

TEST_F(LifecycleTest, AwakeAndEnableAtAddStartBeforeFirstUpdate) {
  Make("a");
  EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable"));
  frames.Step();
  // Start and the first Update share a frame because the starts run ahead of the update phase.
  EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentsOfOneObjectWakeInPairsInOrder) {
  SceneObject* o = SceneObject::Create("o");
  o->SetActive(false);
  o->AddComponent<RecordingBehaviour>(journal, "x");
  o->AddComponent<RecordingBehaviour>(journal, "y");
  EXPECT_THAT(journal.lines(), IsEmpty());
  o->SetActive(true);
  // Each component gets both calls before the next one is touched. Start, Update and LateUpdate
  // below go phase by phase instead.
  EXPECT_THAT(journal.Take(), ElementsAre("x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable"));
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("x.Start", "y.Start", "x.Update", "y.Update", "x.LateUpdate", "y.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsAndUpdatesNextFrame) {
  RecordingBehaviour* a = Make("a");
  frames.Step();
  journal.Clear();
  a->onUpdate = [this](RecordingBehaviour& self) {
    self.onUpdate = nullptr;
    Make("b");
  };
  frames.Step();
  // b is enabled during Update, past the length the walk took at its beginning. It gets no
  // LateUpdate either, as it has not started yet.
  EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"));
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

// b joins the start queue while RunStarts is still going through it, so it is reached in the same
// pass and is ready for that frame's Update.
TEST_F(LifecycleTest, ObjectCreatedDuringStartStartsInTheSameFrame) {
  RecordingBehaviour* a = Make("a");
  a->onStart = [this](RecordingBehaviour&) { Make("b"); };
  journal.Clear();
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update",
                                          "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifecycleTest, ActivatedDuringUpdateMissesTheRestOfThatUpdatePhase) {
  RecordingBehaviour* a = Make("a");
  RecordingBehaviour* c = Make("c");
  frames.Step();
  c->sceneObject()->SetActive(false);
  journal.Clear();
  a->onUpdate = [c](RecordingBehaviour& self) {
    self.onUpdate = nullptr;
    c->sceneObject()->SetActive(true);
  };
  frames.Step();
  // c comes after a in the list and started long ago, yet it carries the serial of the running
  // Update phase and is skipped. LateUpdate has a new serial, so c gets that one.
  EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "c.OnEnable", "a.LateUpdate", "c.LateUpdate"));
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatedOrDestroyedDuringUpdateGetsNoFurtherCalls) {
  RecordingBehaviour* a = Make("a");
  RecordingBehaviour* off = Make("off");
  RecordingBehaviour* gone = Make("gone");
  frames.Step();
  journal.Clear();
  a->onUpdate = [off, gone](RecordingBehaviour& self) {
    self.onUpdate = nullptr;
    off->sceneObject()->SetActive(false);
    Object::Destroy(gone->sceneObject());
  };
  Ref<RecordingBehaviour> goneRef(gone);
  frames.Step();
  // Deactivation calls OnDisable on the spot. Destroy only marks, so gone misses Update and
  // LateUpdate at once but hears OnDisable and OnDestroy at the end of the frame.
  EXPECT_THAT(journal.Take(),
              ElementsAre("a.Update", "off.OnDisable", "a.LateUpdate", "gone.OnDisable", "gone.OnDestroy"));
  EXPECT_FALSE(goneRef);
}

TEST_F(LifecycleTest, DestroyingItselfDuringUpdateIsSafe) {
  RecordingBehaviour* a = Make("a");
  RecordingBehaviour* b = Make("b");
  // The object dies while its own Update is on the stack. Its list entry becomes a hole, which
  // keeps b at its index, so b still gets its Update in the same walk.
  a->onUpdate = [](RecordingBehaviour& self) { Object::DestroyImmediate(self.sceneObject()); };
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                          "a.Update", "a.OnDisable", "a.OnDestroy", "b.Update", "b.LateUpdate"));
  EXPECT_EQ(b->updates, 1);
}

TEST_F(LifecycleTest, DestroyImmediateOfALaterObjectDuringUpdate) {
  RecordingBehaviour* a = Make("a");
  RecordingBehaviour* b = Make("b");
  Ref<RecordingBehaviour> bRef(b);
  frames.Step();
  journal.Clear();
  a->onUpdate = [&bRef](RecordingBehaviour& self) {
    self.onUpdate = nullptr;
    // Destroys the component, not its object. b's entry is ahead of the walk and is null by the
    // time the walk gets there.
    Object::DestroyImmediate(bRef.Get());
    EXPECT_FALSE(bRef);
  };
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrenAndReactivationEnablesThem) {
  RecordingBehaviour* p = Make("p");
  RecordingBehaviour* c = Make("c", p->transform());
  RecordingBehaviour* g = Make("g", c->transform());
  frames.Step();
  journal.Clear();

  p->sceneObject()->SetActive(false);
  // Parents come before children because the subtree is collected in pre-order.
  EXPECT_THAT(journal.Take(), ElementsAre("p.OnDisable", "c.OnDisable", "g.OnDisable"));
  // The child's own flag is untouched; only the combined state with its parents changes.
  EXPECT_TRUE(g->sceneObject()->activeSelf());
  EXPECT_FALSE(g->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(g->isActiveAndEnabled());
  frames.Step();
  EXPECT_THAT(journal.Take(), IsEmpty());

  p->sceneObject()->SetActive(true);
  // No second Awake, and no Start in the next frame: both happen once in a behaviour's life.
  EXPECT_THAT(journal.Take(), ElementsAre("p.OnEnable", "c.OnEnable", "g.OnEnable"));
  frames.Step();
  EXPECT_THAT(journal.Take(),
              ElementsAre("p.Update", "c.Update", "g.Update", "p.LateUpdate", "c.LateUpdate", "g.LateUpdate"));
}

TEST_F(LifecycleTest, ChildInactiveOnItsOwnStaysInactiveWhenTheParentComesBack) {
  RecordingBehaviour* p = Make("p");
  RecordingBehaviour* c = Make("c", p->transform());
  c->sceneObject()->SetActive(false);
  p->sceneObject()->SetActive(false);
  journal.Clear();
  p->sceneObject()->SetActive(true);
  // c is off by itself, so the walk down from p leaves it out.
  EXPECT_THAT(journal.Take(), ElementsAre("p.OnEnable"));
  EXPECT_FALSE(c->sceneObject()->activeInHierarchy());
}

TEST_F(LifecycleTest, SettingTheSameActiveOrEnabledValueSendsNothing) {
  RecordingBehaviour* a = Make("a");
  journal.Clear();
  a->sceneObject()->SetActive(true);
  a->SetEnabled(true);
  EXPECT_THAT(journal.lines(), IsEmpty());
}

TEST_F(LifecycleTest, ObjectAddedInactiveWakesOnFirstActivationOnly) {
  SceneObject* o = SceneObject::Create("o");
  o->SetActive(false);
  o->AddComponent<RecordingBehaviour>(journal, "a");
  frames.Step();
  EXPECT_THAT(journal.lines(), IsEmpty());
  o->SetActive(true);
  o->SetActive(false);
  o->SetActive(true);
  // Awake comes with the first activation and is not repeated, while OnEnable follows each one.
  EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"));
  frames.Step();
  // Two OnEnable calls before the frame still lead to a single Start, as the behaviour is queued
  // once.
  EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoStartOrUpdateUntilEnabled) {
  SceneObject* o = SceneObject::Create("o");
  o->SetActive(false);
  auto* a = o->AddComponent<RecordingBehaviour>(journal, "a");
  a->SetEnabled(false);
  o->SetActive(true);
  frames.Step();
  // Awake depends on the object being active, not on the behaviour being enabled. OnEnable and
  // Start wait for SetEnabled below.
  EXPECT_THAT(journal.Take(), ElementsAre("a.Awake"));
  a->SetEnabled(true);
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
  a->SetEnabled(false);
  frames.Step();
  EXPECT_THAT(journal.Take(), ElementsAre("a.OnDisable"));
}

TEST_F(LifecycleTest, DestroyRunsOnDisableForTheSubtreeThenOnDestroy) {
  RecordingBehaviour* p = Make("p");
  RecordingBehaviour* c = Make("c", p->transform());
  auto* extra = c->sceneObject()->AddComponent<RecordingBehaviour>(journal, "c2");
  extra->SetEnabled(false);
  frames.Step();
  journal.Clear();
  Object::Destroy(p->sceneObject());
  EXPECT_TRUE(p->IsDestroying());
  EXPECT_TRUE(c->sceneObject()->IsDestroying());
  // The marks are set at once, but the callbacks wait for the end of the next frame.
  EXPECT_THAT(journal.lines(), IsEmpty());
  frames.Step();
  // All OnDisable calls come before the first OnDestroy. c2 was disabled beforehand, so it gets
  // OnDestroy alone.
  EXPECT_THAT(journal.Take(), ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy", "c2.OnDestroy"));
}

TEST_F(LifecycleTest, NeverActivatedComponentsGetNoDestroyCalls) {
  SceneObject* o = SceneObject::Create("o");
  o->SetActive(false);
  o->AddComponent<RecordingBehaviour>(journal, "a");
  Object::Destroy(o);
  frames.Step();
  // OnDestroy is paired with Awake: a component that never woke is removed without a call.
  EXPECT_THAT(journal.lines(), IsEmpty());
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  RecordingBehaviour* a = Make("a");
  auto* b = a->sceneObject()->AddComponent<RecordingBehaviour>(journal, "b");
  Ref<SceneObject> obj(a->sceneObject());
  journal.Clear();
  Object::Destroy(b);
  // A marked component stays attached until the destroys run, so both are still found here.
  EXPECT_EQ(obj->GetComponents<RecordingBehaviour>().size(), 2u);
  frames.Step();
  // b was queued for Start but is skipped because it is being destroyed; having been enabled and
  // awake, it still gets its two closing calls.
  EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"));
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->GetComponents<RecordingBehaviour>().size(), 1u);
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  engine::testing::LogCapture logs;
  RecordingBehaviour* a = Make("a");
  RecordingBehaviour* b = Make("b");
  a->onUpdate = [](RecordingBehaviour&) { throw std::runtime_error("boom"); };
  frames.Step(2);
  // The exception ends one call of one behaviour: a is called again in the second frame, and b
  // misses nothing.
  EXPECT_EQ(a->updates, 2);
  EXPECT_EQ(b->updates, 2);
  EXPECT_EQ(b->lateUpdates, 2);
  EXPECT_EQ(logs.Count(LogLevel::Error, "boom"), 2);
  // The log entry names both the callback and the object it ran on.
  EXPECT_TRUE(logs.Contains("Update on 'a'"));
}

TEST_F(LifecycleTest, ApplicationEventsReachAwakeBehavioursOnActiveObjectsOnly) {
  Make("on");
  RecordingBehaviour* disabled = Make("disabled");
  disabled->SetEnabled(false);
  RecordingBehaviour* hidden = Make("hidden");
  hidden->sceneObject()->SetActive(false);
  journal.Clear();
  Engine::SetPaused(true);
  // The state is already paused, so this repeat sends no second Pause line.
  Engine::SetPaused(true);
  Engine::SetFocus(false);
  EXPECT_THAT(journal.Take(),
              ElementsAre("on.Pause(1)", "disabled.Pause(1)", "on.Focus(0)", "disabled.Focus(0)"));
}

TEST_F(LifecycleTest, ShutdownSendsQuitThenDestroysEverything) {
  RecordingBehaviour* a = Make("a");
  RecordingBehaviour* kept = Make("kept");
  Object::DontDestroyOnLoad(kept->sceneObject());
  Ref<RecordingBehaviour> ref(a);
  frames.Step();
  journal.Clear();
  Engine::Shutdown();
  // Everybody hears Quit before anything is destroyed, and the object kept across scene loads goes
  // last.
  EXPECT_THAT(journal.Take(), ElementsAre("a.Quit", "kept.Quit", "a.OnDisable", "a.OnDestroy", "kept.OnDisable",
                                          "kept.OnDestroy"));
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Engine::IsQuitting());
  frames.Step();
  // A frame after shutdown finds no behaviour left to call.
  EXPECT_THAT(journal.lines(), IsEmpty());
}

TEST_F(LifecycleTest, FixedUpdateRunsBeforeStartAndUpdateOnceStarted) {
  // Undoes the huge step from SetUp. One frame of 0.0333 s covers one step of 0.02 and leaves
  // 0.0133; the second frame brings that to 0.0467, which covers two more.
  Time::SetFixedDeltaTime(0.02f);
  RecordingBehaviour* a = Make("a");
  journal.Clear();
  frames.Step();  // 1/30 s: one fixed step, but a has not started yet
  // The fixed step runs ahead of the starts, so in the first frame it passes over a.
  EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
  frames.Step();  // 2/30 s in total: two more fixed steps are due
  EXPECT_THAT(journal.Take(), ElementsAre("a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
  EXPECT_EQ(a->fixedUpdates, 2);
}

// These types override nothing or one per-frame call, under different access levels, to show that
// detection does not depend on the override being public.
struct NoOverrides : Behaviour {};
struct PublicUpdate : Behaviour {
  void Update() override {}
};
class PrivateLateUpdate : public Behaviour {
  void LateUpdate() override {}
};
class ProtectedFixed : public Behaviour {
 protected:
  void FixedUpdate() override {}
};
// Overrides nothing itself; the Update inherited from its base must still count.
struct DerivedFromPublic : PublicUpdate {};

class PrivateEverything : public Behaviour {
 public:
  int calls = 0;

 private:
  void Start() override { ++calls; }
  void Update() override { ++calls; }
  void LateUpdate() override { ++calls; }
};

TEST_F(LifecycleTest, PrivateOverridesAreCalled) {
  auto* b = SceneObject::Create("p")->AddComponent<PrivateEverything>();
  frames.Step(2);
  // One Start, two Update and two LateUpdate calls: 1 + 2 + 2 = 5.
  EXPECT_EQ(b->calls, 5);
}

TEST(BehaviourCallbacks, OnlyOverriddenPerFrameCallsAreListed) {
  // Zero bits mean such a behaviour is put in the general list only and costs the per-frame walks
  // nothing.
  EXPECT_EQ(Behaviour::CallbacksOf<NoOverrides>(), 0);
  EXPECT_EQ(Behaviour::CallbacksOf<PublicUpdate>(), Behaviour::kUpdate);
  EXPECT_EQ(Behaviour::CallbacksOf<PrivateLateUpdate>(), Behaviour::kLateUpdate);
  EXPECT_EQ(Behaviour::CallbacksOf<ProtectedFixed>(), Behaviour::kFixedUpdate);
  EXPECT_EQ(Behaviour::CallbacksOf<DerivedFromPublic>(), Behaviour::kUpdate);
}


// Moves its object under `shelter` when told that an ancestor is doomed.
class Rescuer : public Behaviour {
 public:
  // Null means the object stays where it is and dies with the rest.
  Transform* shelter = nullptr;
  // Makes the notice ask for the same destroy that is sending it, which tests the nested case.
  bool destroyAgain = false;
  int notices = 0;
  int destroys = 0;

 private:
  void OnBeforeDestroy(SceneObject& root) override {
    ++notices;
    // The root is already listed as being noticed, so this marks and queues it without a second
    // notice.
    if (destroyAgain) Object::Destroy(&root);
    if (shelter) transform()->SetParent(shelter, true);
  }
  void OnDestroy() override { ++destroys; }
};

// Only types that override the notice are walked for it.
static_assert(Component::HearsDestroyNotice<Rescuer>());
// A type without the override is left out when the notice collects its components.
static_assert(!Component::HearsDestroyNotice<RecordingBehaviour>());

// One way to destroy an object; the name becomes part of the test's name. The same expectations
// must hold for the deferred and the immediate way.
struct DestroyWay {
  const char* name;
  void (*destroy)(Object*);
};

class DestroyNoticeTest : public LifecycleTest, public ::testing::WithParamInterface<DestroyWay> {};

TEST_P(DestroyNoticeTest, AChildMovedOutOfTheDoomedSubtreeIsSpared) {
  SceneObject* safe = SceneObject::Create("safe");
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* middle = SceneObject::Create("middle", parent->transform());
  auto* rescued = SceneObject::Create("rescued", middle->transform())->AddComponent<Rescuer>();
  rescued->shelter = safe->transform();
  // Has no shelter, so it hears the notice but does not move; it gives the subtree a second
  // listener besides the one that leaves.
  auto* stays = SceneObject::Create("stays", middle->transform())->AddComponent<Rescuer>();
  Ref<SceneObject> parentRef(parent);
  engine::testing::LogCapture logs;

  GetParam().destroy(parent);
  // Finishes the deferred destroy; in the immediate case parent is gone before this.
  frames.Step();

  EXPECT_FALSE(parentRef);
  ASSERT_TRUE(Ref<Rescuer>(rescued));
  // The notice goes out before anything is marked, and the subtree is collected again after it, so
  // the moved child is no longer part of it.
  EXPECT_EQ(rescued->transform()->parent(), safe->transform());
  EXPECT_FALSE(rescued->IsDestroying());
  EXPECT_EQ(rescued->notices, 1);
  EXPECT_EQ(rescued->destroys, 0);
  // The move is accepted because neither object carries the destroying mark during the notice.
  EXPECT_EQ(logs.Count(LogLevel::Warning, "refused"), 0);
  (void)stays;
}

INSTANTIATE_TEST_SUITE_P(Ways, DestroyNoticeTest,
                         ::testing::Values(DestroyWay{"Destroy", [](Object* o) { Object::Destroy(o); }},
                                           DestroyWay{"DestroyImmediate",
                                                      [](Object* o) { Object::DestroyImmediate(o); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, TheDoomedRootAndWhatStaysDieAfterTheirNotice) {
  SceneObject* safe = SceneObject::Create("safe");
  auto* root = SceneObject::Create("root")->AddComponent<Rescuer>();
  root->shelter = safe->transform();  // moving the root itself spares nothing
  // Its shelter is null. It is still below root after root has moved, so it gets its notice as
  // well.
  auto* child = SceneObject::Create("child", root->transform())->AddComponent<Rescuer>();
  Ref<Rescuer> rootRef(root), childRef(child);
  Ref<SceneObject> safeRef(safe);
  Object::Destroy(root->sceneObject());
  EXPECT_TRUE(root->IsDestroying());
  EXPECT_TRUE(child->IsDestroying());
  EXPECT_EQ(root->notices, 1);
  EXPECT_EQ(child->notices, 1);
  frames.Step();
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  // Being the new parent of a doomed root does no harm: the finished root is detached from safe,
  // which lives on.
  EXPECT_TRUE(safeRef);
}

TEST_F(LifecycleTest, ANoticeThatDestroysItsRootAgainEndsOnce) {
  auto* root = SceneObject::Create("root")->AddComponent<Rescuer>();
  root->destroyAgain = true;
  auto* child = SceneObject::Create("child", root->transform())->AddComponent<Rescuer>();
  Ref<Rescuer> rootRef(root);
  int rootNotices = 0;
  MainThread::Post([&] {  // inside a frame, so the memory outlives the call
    // The nested Destroy in the notice marks and queues the root, so this outer call returns
    // without finishing it. The queue does that at the end of the same frame.
    Object::DestroyImmediate(root->sceneObject());
    rootNotices = root->notices;
  });
  frames.Step();
  EXPECT_FALSE(rootRef);
  // A second round of notices would have raised this to 2.
  EXPECT_EQ(rootNotices, 1);
  (void)child;
}

TEST_F(LifecycleTest, NoMoveOutOfADoomedSubtreeAfterTheNotice) {
  SceneObject* safe = SceneObject::Create("safe");
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child", parent->transform());
  Ref<SceneObject> childRef(child);
  Object::Destroy(parent);
  engine::testing::LogCapture logs;
  // Past the notice the subtree is marked, so leaving it is no longer possible: the move is
  // refused with a warning and the child dies with its parent.
  child->transform()->SetParent(safe->transform(), true);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "refused"), 1);
  frames.Step();
  EXPECT_FALSE(childRef);
}

}  // namespace
}  // namespace engine
