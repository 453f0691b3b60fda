/*
 * Finds the trigger and solid colliders that overlap in this step, compares them with the pairs of
 * the last step and tells the listeners on both objects what changed. Step collects the pairs
 * before it sends a call, so calls cannot alter which pairs this step found. Since a listener may
 * destroy objects, both sides are checked again before each Send.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerListener.h"

namespace engine {

namespace {
// A collider whose object is not on its way out.
Collider* Live(const Ref<Collider>& ref) {
  Collider* c = ref.Get();
  if (!c || c->IsDestroying() || !c->sceneObject() || c->sceneObject()->IsDestroying()) return nullptr;
  return c;
}
}  // namespace

void TriggerPairs::Send(Collider* to, Collider* other, Call call) {
  SceneObject* object = to->sceneObject();
  if (!object) return;
  for (TriggerListener* listener : object->GetComponents<TriggerListener>()) {
    auto* who = dynamic_cast<const Object*>(listener);
    Guard::Run("trigger call", who, [&] {
      switch (call) {
        case Call::Enter: listener->OnTriggerEnter(other); break;
        case Call::Stay: listener->OnTriggerStay(other); break;
        case Call::Exit: listener->OnTriggerExit(other); break;
      }
    });
  }
}

void TriggerPairs::Step(const std::vector<Ref<Collider>>& colliders) {
  std::vector<Pair> now;
  for (const auto& t : colliders) {
    Collider* trigger = Live(t);
    if (!trigger || !trigger->isTrigger) continue;
    const Bounds reach = trigger->bounds();
    for (const auto& o : colliders) {
      Collider* other = Live(o);
      if (!other || other->isTrigger || other->sceneObject() == trigger->sceneObject()) continue;
      // The boxes are compared first, so the exact overlap test runs only for near pairs.
      if (!reach.Intersects(other->bounds()) || !Physics::Overlaps(*trigger, *other)) continue;
      now.push_back({t, o, trigger->GetInstanceID(), other->GetInstanceID()});
    }
  }
  std::vector<Pair> before;
  before.swap(pairs_);
  // The new pairs are stored before the calls go out; the loops below walk local copies, so a
  // listener that leads to Clear does not disturb them.
  pairs_ = now;
  auto inNow = [&](const Pair& p) {
    // Pairs match by the instance ids saved when they were found, so this works even after a
    // collider is gone.
    return std::any_of(now.begin(), now.end(),
                       [&](const Pair& q) { return q.triggerId == p.triggerId && q.otherId == p.otherId; });
  };
  auto inBefore = [&](const Pair& p) {
    return std::any_of(before.begin(), before.end(),
                       [&](const Pair& q) { return q.triggerId == p.triggerId && q.otherId == p.otherId; });
  };
  for (const Pair& p : now) {
    Call call = inBefore(p) ? Call::Stay : Call::Enter;
    // A call may have destroyed either side.
    if (Collider* a = Live(p.trigger); a && Live(p.other)) Send(a, p.other.Get(), call);
    if (Collider* b = Live(p.other); b && Live(p.trigger)) Send(b, p.trigger.Get(), call);
  }
  for (const Pair& p : before) {
    if (inNow(p)) continue;
    Collider* a = Live(p.trigger);
    Collider* b = Live(p.other);
    if (!a || !b) continue;  // destroyed: the pair ends without a call
    Send(a, b, Call::Exit);
    // The first exit call may have destroyed either side, so both are looked up again.
    if (Live(p.other) && Live(p.trigger)) Send(b, a, Call::Exit);
  }
}

}  // namespace engine
