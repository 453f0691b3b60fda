/*
 * Drives the lifecycle callbacks of behaviours and the staged death of objects. Waking a component
 * registers its behaviour in the lists, and enabling it queues its Start; each per-frame phase
 * then walks one list while callbacks may enable, disable or destroy entries. Destroy gives
 * notice, marks the subtree and queues it, RunDestroys finishes it with OnDisable, OnDestroy and
 * the dead mark, and ReleaseDestroyed frees the memory later. That delay is what lets the walks
 * test raw pointers with IsAlive after a callback. The state is one shared LifecycleState without
 * locks, so calls must not overlap between threads.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Behaviour lists: every awake behaviour, and those whose type has each
// per-frame call. Order is the order of Awake. Removal leaves a hole that is
// compacted when the list is not being walked.
enum ListIndex { kAllList = 0, kUpdateList = 1, kLateList = 2, kFixedList = 3, kListCount = 4 };

struct BehaviourList {
  std::vector<Behaviour*> items;
  // Number of walks in progress, not a flag, because a callback in one walk can start another over
  // the same list.
  int iterating = 0;
  bool holes = false;
};

struct TimedDestroy {
  Ref<Object> target;
  double due = 0.0;
};

struct LifecycleState {
  BehaviourList lists[kListCount];
  // Holds Refs, since a behaviour may be destroyed between its OnEnable and its Start.
  std::vector<Ref<Behaviour>> startQueue;
  std::vector<Ref<Object>> destroyQueue;
  std::vector<TimedDestroy> timed;
  // Already dead but still allocated; ReleaseDestroyed empties this and the two lists below.
  std::vector<std::unique_ptr<SceneObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<std::unique_ptr<Scene>> deadScenes;
  // Goes up by one per RunList call; Enable stamps it on a behaviour so that a walk can tell who
  // joined during it.
  std::uint64_t phaseSerial = 0;
  // Roots whose destroy notice is being delivered (a notice may destroy).
  std::vector<SceneObject*> noticing;
  bool inFrame = false;
};

LifecycleState& S() {
  // Never destroyed: no teardown order to get wrong at exit.
  static LifecycleState& state = *new LifecycleState();
  return state;
}

// Slack for timed destroys, so a clock that rounding leaves a hair short still counts as due. With
// due 2.5, a time of 2.4999995 expires and 2.4999 does not.
constexpr double kLifecycleTimeEpsilon = 1e-6;

// Pre-order, everything (active or not).
void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  Transform* t = root.transform();
  for (int i = 0, n = t->childCount(); i < n; ++i) CollectSubtree(*t->GetChild(i)->sceneObject(), out);
}

// Pre-order, only the part active in the hierarchy.
void CollectActiveSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
  // An inactive object ends the descent, as nothing below it can be active in the hierarchy.
  if (!root.activeInHierarchy()) return;
  out.push_back(&root);
  Transform* t = root.transform();
  for (int i = 0, n = t->childCount(); i < n; ++i) CollectActiveSubtree(*t->GetChild(i)->sceneObject(), out);
}

// Takes a snapshot, so that callbacks run from the result may add or remove components without
// upsetting the loop. The pointers can be dead by their turn, so callers test each one again.
void CollectComponentsOf(const std::vector<SceneObject*>& objects, std::vector<Component*>& out) {
  for (SceneObject* o : objects) {
    for (int i = 0, n = o->componentCount(); i < n; ++i) out.push_back(o->GetComponentAt(i));
  }
}

}  // namespace

struct Lifecycle::Impl {
  // --- lists ---

  static void Register(Behaviour& b) {
    // Indexed by ListIndex: every behaviour goes in the first list, the others depend on the
    // callback bits of its type.
    const bool listed[kListCount] = {true, (b.callbacks_ & Behaviour::kUpdate) != 0,
                                     (b.callbacks_ & Behaviour::kLateUpdate) != 0,
                                     (b.callbacks_ & Behaviour::kFixedUpdate) != 0};
    for (int index = 0; index < kListCount; ++index) {
      if (!listed[index]) continue;
      BehaviourList& list = S().lists[index];
      // The slot is the index the entry is about to get; Unregister uses it to find the entry
      // without a search.
      b.slots_[index] = static_cast<int>(list.items.size());
      list.items.push_back(&b);
    }
  }

  static void Unregister(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    LifecycleState& s = S();
    for (int i = 0; i < kListCount; ++i) {
      const int slot = b->slots_[i];
      if (slot < 0) continue;
      // Nulls the entry instead of erasing it, because a walk may be at some index of this list
      // and erasing would shift the entries after it.
      s.lists[i].items[static_cast<std::size_t>(slot)] = nullptr;
      s.lists[i].holes = true;
      b->slots_[i] = -1;
    }
  }

  static void Compact(int index) {
    BehaviourList& list = S().lists[index];
    // Moving entries during a walk would make it skip some, so the holes wait for a later call.
    if (!list.holes || list.iterating > 0) return;
    std::size_t w = 0;
    for (Behaviour* b : list.items) {
      if (!b) continue;
      // The slot must follow the entry. With items a, null, c, the third entry moves to index 1
      // and its slot goes from 2 to 1.
      b->slots_[index] = static_cast<int>(w);
      list.items[w++] = b;
    }
    list.items.resize(w);
    list.holes = false;
  }

  static void CompactAll() {
    for (int i = 0; i < kListCount; ++i) Compact(i);
  }

  // --- single calls ---

  static bool Runnable(const SceneObject& o) {
    // An object in a scene still being built is not runnable even when active; SceneBuilt wakes it
    // afterwards.
    return o.IsAlive() && o.activeInHierarchy_ && !o.destroying_ && o.scene_ && !o.scene_->building_;
  }

  static void Enable(Behaviour& b) {
    b.enabledState_ = true;
    // RunList skips a behaviour whose stamp equals the serial of the running phase, so one enabled
    // in the middle of Update waits for the next phase.
    b.enableSerial_ = S().phaseSerial;
    // Two flags keep Start single: started_ once it has run, startQueued_ while it waits.
    // Disabling and enabling again before the next RunStarts adds no second entry.
    if (!b.started_ && !b.startQueued_) {
      b.startQueued_ = true;
      S().startQueue.emplace_back(&b);
    }
    Guard::Run("OnEnable", &b, [&] { b.OnEnable(); });
  }

  static void Disable(Behaviour& b) {
    // Cleared before the callback, so a nested destroy or deactivation inside OnDisable does not
    // send it twice.
    b.enabledState_ = false;
    Guard::Run("OnDisable", &b, [&] { b.OnDisable(); });
  }

  // Awake on first activation, then OnEnable for an enabled behaviour.
  static void Wake(Component& c) {
    if (!c.IsAlive() || c.destroying_ || !c.object_ || !Runnable(*c.object_)) return;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!c.awake_) {
      // Set before Awake runs, so a nested Wake of the same component does not call it again.
      c.awake_ = true;
      // Registered ahead of the call, so a behaviour comes before those that its own Awake
      // creates.
      if (b) Register(*b);
      Guard::Run("Awake", &c, [&] { c.Awake(); });
    }
    // Everything is tested again because Awake may have destroyed, disabled or deactivated the
    // behaviour. The enabledState_ test covers an Awake that already led to OnEnable by a nested
    // call.
    if (b && b->IsAlive() && !b->destroying_ && b->enabled_ && !b->enabledState_ && Runnable(*b->object_)) {
      Enable(*b);
    }
  }

  // Each component is finished, Awake then OnEnable, before the next begins. Wake checks
  // runnability itself, so an object switched off by an earlier callback is passed over.
  static void ActivateWalk(const std::vector<SceneObject*>& objects) {
    std::vector<Component*> comps;
    CollectComponentsOf(objects, comps);
    for (Component* c : comps) Wake(*c);
  }

  static void DeactivateWalk(const std::vector<SceneObject*>& objects) {
    std::vector<Component*> comps;
    CollectComponentsOf(objects, comps);
    // Routines end with their host's object; a disabled behaviour's routines
    // end here too.
    for (Component* c : comps) {
      auto* b = dynamic_cast<Behaviour*>(c);
      if (b && b->IsAlive() && b->routineCount_ > 0 && !Runnable(*b->object_)) RoutineScheduler::StopAll(*b);
    }
    for (Component* c : comps) {
      auto* b = dynamic_cast<Behaviour*>(c);
      // Runnable is asked again here because an earlier OnDisable may have switched the object
      // back on; such a behaviour keeps its enabled state.
      if (b && b->IsAlive() && b->enabledState_ && !Runnable(*b->object_)) Disable(*b);
    }
  }

  // Sets activeInHierarchy on the subtree that follows `root` and returns
  // the objects whose state flipped (pre-order).
  static void Flip(SceneObject& root, bool value, std::vector<SceneObject*>& flipped) {
    // The flags of the whole subtree change before any callback runs, so callbacks see the final
    // state of their relatives.
    root.activeInHierarchy_ = value;
    flipped.push_back(&root);
    for (auto& child : root.children_) {
      // A child that is off by itself is inactive whatever its parent does, so its branch is left
      // out. For p > c > g with c off, switching p flips p alone.
      if (child->activeSelf_) Flip(*child, value, flipped);
    }
  }

  static void Refresh(SceneObject& obj, bool wasRunnable) {
    // A root has no parent to hold it back, so its own flag decides.
    const bool parentActive = obj.parent_ ? obj.parent_->activeInHierarchy_ : true;
    const bool want = obj.activeSelf_ && parentActive;
    if (want != obj.activeInHierarchy_) {
      std::vector<SceneObject*> flipped;
      Flip(obj, want, flipped);
      if (want) {
        ActivateWalk(flipped);
      } else {
        DeactivateWalk(flipped);
      }
      return;
    }
    // Same activity, but the object may have left a scene that was still
    // being built.
    if (!wasRunnable && Runnable(obj)) {
      std::vector<SceneObject*> active;
      CollectActiveSubtree(obj, active);
      ActivateWalk(active);
    }
  }

  // --- destroy ---

  static void MarkDestroyingTree(SceneObject& o) {
    o.destroying_ = true;
    for (auto& c : o.components_) c->destroying_ = true;
    for (auto& child : o.children_) MarkDestroyingTree(*child);
  }

  // Ends the object's life without freeing anything, so pointers held further up the stack can
  // still be tested with IsAlive.
  static void MarkDead(Object& o) { o.life_->object = nullptr; }

  // Tells every woken component of the subtree that it is about to be
  // destroyed, before anything is marked. A component whose object has left
  // the subtree by the time its turn comes is not told. False when the
  // notice for this root is already running (a notice destroyed it again).
  static bool NoticeDoom(SceneObject& root) {
    std::vector<SceneObject*>& noticing = S().noticing;
    // Found here, the root is being noticed further up the stack. Returning false lets the nested
    // destroy go ahead without a second round of notices.
    if (std::find(noticing.begin(), noticing.end(), &root) != noticing.end()) return false;
    std::vector<SceneObject*> objects;
    CollectSubtree(root, objects);
    std::vector<Ref<Component>> refs;
    for (SceneObject* o : objects)
      for (auto& c : o->components_)
        if (c->hearsDestroyNotice_ && c->awake_) refs.emplace_back(c.get());
    if (refs.empty()) return true;
    noticing.push_back(&root);
    for (Ref<Component>& ref : refs) {
      Component* c = ref.Get();
      // A notice may destroy the root or this component, so both are checked before each call;
      // once the root is marked, the remaining components are not told.
      if (!c || !c->awake_ || c->destroying_ || !root.IsAlive() || root.destroying_) continue;
      SceneObject* o = c->object_;
      if (!o || (o != &root && !o->transform()->IsChildOf(root.transform()))) continue;
      Guard::Run("OnBeforeDestroy", c, [&] { c->OnBeforeDestroy(root); });
    }
    noticing.erase(std::find(noticing.begin(), noticing.end(), &root));
    return true;
  }

  static void EndComponent(Component& c) {
    Unregister(c);
    MarkDead(c);
  }

  // Destroys a whole subtree at once: notice unless already marked, then all routines stopped, all
  // OnDisable, all OnDestroy, and at last the dead marks. Each stage covers the subtree before the
  // next begins, so OnDestroy finds its relatives already disabled.
  static void FinishObject(SceneObject& root) {
    if (!root.IsAlive()) return;
    // If a notice already destroyed or marked the root, that nested destroy owns the work and this
    // one stops. A false return skips this exit and carries on.
    if (!root.destroying_ && NoticeDoom(root) && (!root.IsAlive() || root.destroying_)) return;
    MarkDestroyingTree(root);
    std::vector<SceneObject*> objects;
    CollectSubtree(root, objects);
    std::vector<Component*> comps;
    CollectComponentsOf(objects, comps);

    for (Component* c : comps) {
      auto* b = dynamic_cast<Behaviour*>(c);
      if (b && b->IsAlive() && b->routineCount_ > 0) RoutineScheduler::StopAll(*b);
    }
    for (Component* c : comps) {
      auto* b = dynamic_cast<Behaviour*>(c);
      if (b && b->IsAlive() && b->enabledState_) Disable(*b);
    }
    for (Component* c : comps) {
      if (c->IsAlive() && c->awake_ && !c->destroyCalled_) {
        // Set before the call, so that a destroy nested in OnDestroy does not send it again.
        c->destroyCalled_ = true;
        Guard::Run("OnDestroy", c, [&] { c->OnDestroy(); });
      }
    }
    // A callback above may have finished this destroy already.
    if (!root.IsAlive()) return;

    // The subtree again: components added during the calls die too (they
    // were never woken, as their object was being destroyed).
    objects.clear();
    CollectSubtree(root, objects);
    for (SceneObject* o : objects) {
      for (auto& c : o->components_) EndComponent(*c);
      // Cleared directly, not through Flip, as OnDisable has been sent by now.
      o->activeInHierarchy_ = false;
      MarkDead(*o);
    }
    SceneObject* oldParent = root.parent_;
    std::unique_ptr<SceneObject> owned = root.DetachFromSiblings();
    root.parent_ = nullptr;
    // Only the subtree's root changes owner; its descendants stay linked below it and are released
    // with it.
    if (owned) S().deadObjects.push_back(std::move(owned));
    // Sent after the detach, so the parent no longer counts the dead child. A parent that is dead
    // itself is not told.
    if (oldParent && oldParent->IsAlive()) oldParent->transform_->OnTransformChildrenChanged();
  }

  static void FinishComponent(Component& c) {
    if (!c.IsAlive()) return;
    c.destroying_ = true;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b && b->routineCount_ > 0) RoutineScheduler::StopAll(*b);
    if (b && b->enabledState_) Disable(*b);
    if (c.IsAlive() && c.awake_ && !c.destroyCalled_) {
      c.destroyCalled_ = true;
      Guard::Run("OnDestroy", &c, [&] { c.OnDestroy(); });
    }
    // OnDisable or OnDestroy may have destroyed this component in a nested call, which has then
    // done the rest.
    if (!c.IsAlive()) return;
    EndComponent(c);
    if (SceneObject* o = c.object_) {
      auto& list = o->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
      if (it != list.end()) {
        // Ownership moves to the dead list before the entry is erased; erasing alone would free a
        // component whose callbacks may still be on the stack.
        S().deadComponents.push_back(std::move(*it));
        list.erase(it);
      }
    }
  }

  static bool Refuse(Object& obj) {
    if (dynamic_cast<Scene*>(&obj)) {
      Log::Error("engine", "scenes are not destroyed: unload them through SceneManager");
      return true;
    }
    if (dynamic_cast<Transform*>(&obj)) {
      Log::Error("engine", "a Transform cannot be destroyed on its own: destroy its object");
      return true;
    }
    return false;
  }

  static void FinishAny(Object& obj) {
    if (auto* o = dynamic_cast<SceneObject*>(&obj)) {
      FinishObject(*o);
    } else if (auto* c = dynamic_cast<Component*>(&obj)) {
      FinishComponent(*c);
    } else {
      // Any other engine object (an asset, say): it reads as destroyed from
      // now on; its memory stays with whoever owns it.
      obj.destroying_ = true;
      MarkDead(obj);
    }
  }

  static void MarkDeadTree(SceneObject& o) {
    for (auto& c : o.components_) MarkDead(*c);
    MarkDead(o);
    for (auto& child : o.children_) MarkDeadTree(*child);
  }

  // --- phases ---

  // `what` is measured once for the whole walk, not at every call.
  static void RunList(int index, void (Behaviour::*call)(), std::string_view what) {
    LifecycleState& s = S();
    Compact(index);
    BehaviourList& list = s.lists[index];
    // Raised before the walk, so anything enabled from here until the next phase carries this very
    // number.
    const std::uint64_t serial = ++s.phaseSerial;
    ++list.iterating;
    // The length is fixed up front, so behaviours registered during the walk are left for the next
    // one. Indexing, unlike iterators, survives the reallocation their push_back may cause.
    const std::size_t n = list.items.size();
    for (std::size_t i = 0; i < n; ++i) {
      Behaviour* b = list.items[i];
      if (!b || !b->enabledState_ || !b->started_ || b->destroying_ || b->enableSerial_ == serial) continue;
      Guard::Run(what, b, [b, call] { (b->*call)(); });
    }
    --list.iterating;
  }

  // Calls every awake behaviour on an active object, disabled or not started ones included: unlike
  // RunList, it does not look at enabledState_ or started_.
  template <class Call>
  static void Broadcast(const char* what, Call call) {
    LifecycleState& s = S();
    BehaviourList& list = s.lists[kAllList];
    ++list.iterating;
    const std::size_t n = list.items.size();
    for (std::size_t i = 0; i < n; ++i) {
      Behaviour* b = list.items[i];
      if (!b || b->destroying_ || !b->object_ || !b->object_->activeInHierarchy_) continue;
      Guard::Run(what, b, [&] { call(*b); });
    }
    --list.iterating;
  }
};

// --- activation ---

void Lifecycle::ComponentAdded(Component& c) { Impl::Wake(c); }

// Passes the present state as the earlier one, which rules out the second branch of Refresh: only
// a real change of activity has an effect here.
void Lifecycle::ObjectActiveChanged(SceneObject& obj) { Impl::Refresh(obj, CanRun(obj)); }

void Lifecycle::HierarchyChanged(SceneObject& obj, bool wasRunnable) { Impl::Refresh(obj, wasRunnable); }

void Lifecycle::BehaviourEnabledChanged(Behaviour& b) {
  // A behaviour that cannot run now gets no call; its enabled_ flag is read by Wake when the
  // object next becomes active.
  if (!b.awake_ || b.destroying_ || !b.object_ || !Impl::Runnable(*b.object_)) return;
  if (b.enabled_ && !b.enabledState_) {
    Impl::Enable(b);
  } else if (!b.enabled_ && b.enabledState_) {
    Impl::Disable(b);
  }
}

// The scene's building_ flag must be cleared before this call, otherwise Wake finds nothing
// runnable. The active objects are gathered first because an Awake may add roots.
void Lifecycle::SceneBuilt(Scene& scene) {
  std::vector<SceneObject*> active;
  for (auto& root : scene.roots_) CollectActiveSubtree(*root, active);
  Impl::ActivateWalk(active);
}

bool Lifecycle::CanRun(const SceneObject& obj) { return Impl::Runnable(obj); }

// --- destroy ---

void Lifecycle::Destroy(Object& obj) {
  if (!obj.IsAlive() || obj.destroying_ || Impl::Refuse(obj)) return;
  if (auto* o = dynamic_cast<SceneObject*>(&obj)) {
    // A notice that destroyed it already leaves nothing to do here.
    if (Impl::NoticeDoom(*o) && (!o->IsAlive() || o->destroying_)) return;
    Impl::MarkDestroyingTree(*o);
  } else {
    obj.destroying_ = true;
  }
  S().destroyQueue.emplace_back(&obj);
}

// Does not mark the object: it stays fully alive, and gets its notice, when the time comes and
// RunDestroys calls Destroy.
void Lifecycle::DestroyAfter(Object& obj, double delaySeconds) {
  if (!obj.IsAlive() || obj.destroying_ || Impl::Refuse(obj)) return;
  S().timed.push_back(TimedDestroy{Ref<Object>(&obj), Time::time() + delaySeconds});
}

void Lifecycle::DestroyNow(Object& obj) {
  // Unlike Destroy, does not turn away an object already marked, so a queued destroy can be
  // brought forward. The queue's Ref then yields null and is passed over.
  if (!obj.IsAlive() || Impl::Refuse(obj)) return;
  Impl::FinishAny(obj);
}

void Lifecycle::DestroySceneContents(Scene& scene) {
  // Roots made while the others are destroyed go elsewhere (the scene no
  // longer takes new objects), so this ends.
  while (!scene.roots_.empty()) {
    SceneObject* root = scene.roots_.front().get();
    Impl::FinishObject(*root);
    if (!scene.roots_.empty() && scene.roots_.front().get() == root) {
      // Could not be finished (already dead but still listed): drop it.
      S().deadObjects.push_back(std::move(scene.roots_.front()));
      scene.roots_.erase(scene.roots_.begin());
    }
  }
}

void Lifecycle::Bury(std::unique_ptr<Scene> scene) {
  if (!scene) return;
  Impl::MarkDead(*scene);
  S().deadScenes.push_back(std::move(scene));
}

// Takes ownership of a component that is already off its object's list, so there is no entry to
// erase.
void Lifecycle::Retire(std::unique_ptr<Component> component) {
  if (!component) return;
  Component& c = *component;
  if (c.awake_ && !c.destroyCalled_) {
    c.destroyCalled_ = true;
    Guard::Run("OnDestroy", &c, [&] { c.OnDestroy(); });
  }
  Impl::EndComponent(c);
  S().deadComponents.push_back(std::move(component));
}

// --- frame phases ---

void Lifecycle::RunFixedUpdate() { Impl::RunList(kFixedList, &Behaviour::FixedUpdate, "FixedUpdate"); }

void Lifecycle::RunStarts() {
  LifecycleState& s = S();
  // Behaviours enabled by a Start call start in this same phase.
  for (std::size_t i = 0; i < s.startQueue.size(); ++i) {
    Behaviour* b = s.startQueue[i].Get();
    if (!b) continue;
    // Cleared even when Start is skipped, so a behaviour found disabled here is queued again by
    // its next Enable.
    b->startQueued_ = false;
    if (b->started_ || !b->enabledState_ || b->destroying_) continue;
    b->started_ = true;
    Guard::Run("Start", b, [b] { b->Start(); });
  }
  s.startQueue.clear();
}

void Lifecycle::RunUpdate() { Impl::RunList(kUpdateList, &Behaviour::Update, "Update"); }

void Lifecycle::RunLateUpdate() { Impl::RunList(kLateList, &Behaviour::LateUpdate, "LateUpdate"); }

void Lifecycle::RunDestroys() {
  LifecycleState& s = S();
  if (!s.timed.empty()) {
    const double now = Time::time();
    // Expired targets are set aside first because Destroy runs notices, and a notice may call
    // DestroyAfter, which would grow s.timed while it is being filtered.
    std::vector<Ref<Object>> expired;
    std::erase_if(s.timed, [&](TimedDestroy& t) {
      if (!t.target) return true;
      if (now + kLifecycleTimeEpsilon < t.due) return false;
      expired.push_back(std::move(t.target));
      return true;
    });
    for (auto& r : expired)
      if (Object* o = r.Get()) Destroy(*o);
  }
  // Destroys asked for by OnDisable / OnDestroy calls run in this loop too.
  for (std::size_t i = 0; i < s.destroyQueue.size(); ++i) {
    // A Ref whose object was finished in the meantime gives null. The loop reads by index since
    // callbacks may append to the queue.
    Object* o = s.destroyQueue[i].Get();
    if (o) Impl::FinishAny(*o);
  }
  s.destroyQueue.clear();
  Impl::CompactAll();
}

void Lifecycle::ReleaseDestroyed() {
  LifecycleState& s = S();
  // Destructors may destroy more; loop until nothing is left.
  while (!s.deadObjects.empty() || !s.deadComponents.empty() || !s.deadScenes.empty()) {
    // The lists are moved out first, so that destructors which destroy more push into the members
    // and not into a vector being cleared.
    auto objects = std::move(s.deadObjects);
    auto components = std::move(s.deadComponents);
    auto scenes = std::move(s.deadScenes);
    s.deadObjects.clear();
    s.deadComponents.clear();
    s.deadScenes.clear();
    // Components go before objects, so a component's destructor still finds the memory of a host
    // destroyed in the same batch.
    components.clear();
    objects.clear();
    scenes.clear();
  }
}

void Lifecycle::ReleaseIfIdle() {
  // Both tests are needed: a callback can run outside a frame, and within a frame a phase holds
  // raw pointers between its callbacks.
  if (Guard::Depth() == 0 && !S().inFrame) ReleaseDestroyed();
}

void Lifecycle::SetInFrame(bool inFrame) { S().inFrame = inFrame; }

// --- application events ---

void Lifecycle::BroadcastPause(bool paused) {
  Impl::Broadcast("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Lifecycle::BroadcastFocus(bool focused) {
  Impl::Broadcast("OnApplicationFocus", [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Lifecycle::BroadcastQuit() {
  Impl::Broadcast("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

std::uint64_t Lifecycle::PhaseSerial() { return S().phaseSerial; }

// Empties the lists without touching the slots of the behaviours in them, so those behaviours must
// be dead by now.
void Lifecycle::Reset() {
  LifecycleState& s = S();
  for (auto& list : s.lists) {
    list.items.clear();
    list.iterating = 0;
    list.holes = false;
  }
  s.startQueue.clear();
  s.destroyQueue.clear();
  s.timed.clear();
  s.inFrame = false;
  ReleaseDestroyed();
}

// Sends no callbacks and leaves the lists alone; they keep pointing at the dead behaviours until
// Reset clears them, so Reset has to follow before the next phase.
void Lifecycle::MarkDeadSilently(SceneObject& obj) { Impl::MarkDeadTree(obj); }

// Skips the holes, so the count is right even before compaction.
int Lifecycle::RegisteredBehaviourCount() {
  int n = 0;
  for (Behaviour* b : S().lists[kAllList].items)
    if (b) ++n;
  return n;
}

}  // namespace engine
