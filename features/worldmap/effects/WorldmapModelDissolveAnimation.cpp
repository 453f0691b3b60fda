/*
 * Runs a dissolve as a routine that samples two curves each frame, one for the materials' clip
 * value and one for a scale factor on the parent's children. PlayDissolveEffect starts it;
 * Dissolve collects the children and material slots once, applies the start values at once, then
 * advances until the dissolve time is reached. Objects are held through references checked at each
 * use, since they may go away between frames. The end event and the restoring of the model come
 * after the loop, so a stopped dissolve does neither.
 */
#include "features/worldmap/effects/WorldmapModelDissolveAnimation.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// The dissolve routine's frame holds these, so they have a name outside
// this file's anonymous namespace.
namespace worldmap_dissolve {

// The base is the scale that the curve's factor multiplies, and the one put back after a
// disappearance. Multiplying the current scale instead would compound from frame to frame.
struct ScaledChild {
  engine::Ref<engine::Transform> child;
  engine::Vector3 base;
};

// A material slot of a renderer that carries the clip value; read anew at
// each use, so that a renderer that goes takes its materials with it.
struct ClipSlot {
  engine::Ref<engine::MeshRenderer> renderer;
  std::size_t index = 0;
};

}  // namespace worldmap_dissolve

namespace {

using worldmap_dissolve::ClipSlot;
using worldmap_dissolve::ScaledChild;

void SetClip(const std::vector<ClipSlot>& slots, float value) {
  for (const ClipSlot& slot : slots) {
    engine::MeshRenderer* renderer = slot.renderer.Get();
    if (!renderer) continue;
    // The materials may have been changed since the slot was noted, so index, pointer and property
    // are all tested again.
    const std::vector<engine::Material*> materials = renderer->materials();
    if (slot.index < materials.size() && materials[slot.index] &&
        materials[slot.index]->HasProperty(WorldmapModelDissolveAnimation::kClipControl))
      materials[slot.index]->SetFloat(WorldmapModelDissolveAnimation::kClipControl, value);
  }
}

void SetScale(const std::vector<ScaledChild>& children, float factor) {
  for (const ScaledChild& c : children)
    if (engine::Transform* t = c.child.Get()) t->SetLocalScale(c.base * factor);
}

}  // namespace

void WorldmapModelDissolveAnimation::PlayDissolveEffect(bool isAppear, engine::Transform* targetParent,
                                                        engine::SceneObject* target, std::function<void()> endEvent) {
  StartRoutine(Dissolve(isAppear, engine::Ref<engine::Transform>(targetParent), engine::Ref<engine::SceneObject>(target),
                        std::move(endEvent)));
}

void WorldmapModelDissolveAnimation::StopDissolveEffect() { StopAllRoutines(); }

engine::Routine WorldmapModelDissolveAnimation::Dissolve(bool isAppear, engine::Ref<engine::Transform> targetParent,
                                                         engine::Ref<engine::SceneObject> target,
                                                         std::function<void()> endEvent) {
  // The time is read once, but the speed is read every frame and the curves are held by reference,
  // so changing those acts on a running dissolve.
  const float total = _dissolveTime;
  float elapsed = 0.0f;
  const engine::AnimationCurve& alpha = isAppear ? _appearAlphaCurve : _disappearAlphaCurve;
  const engine::AnimationCurve& scale = isAppear ? _appearScaleCurve : _disappearScaleCurve;
  if (target) target->SetActive(true);
  const bool dummy = target && target->name().find(kDummyName) != std::string::npos;
  std::vector<ScaledChild> children;
  if (engine::Transform* parent = targetParent.Get())
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::Transform* child = parent->GetChild(i);
      // A dummy's children ignore their current scale and use the fixed base: a curve value of 0.5
      // gives 30.17 * 0.5 = 15.085.
      children.push_back({child, dummy ? engine::Vector3(kDummyScale, kDummyScale, kDummyScale) : child->localScale()});
    }
  std::vector<ClipSlot> slots;
  if (target)
    for (engine::MeshRenderer* renderer : target->GetComponentsInChildren<engine::MeshRenderer>(false)) {
      if (!renderer->enabled()) continue;
      const std::vector<engine::Material*> materials = renderer->materials();
      for (std::size_t m = 0; m < materials.size(); ++m)
        if (materials[m] && materials[m]->HasProperty(kClipControl)) slots.push_back({renderer, m});
    }
  // The start values are set before the first wait, so the model isn't seen for a frame with its
  // old clip value and scale.
  SetClip(slots, alpha.Evaluate(0.0f));
  SetScale(children, scale.Evaluate(0.0f));
  co_await engine::NextFrame();
  while (true) {
    // Elapsed is time multiplied by speed, not a fraction of the total, so the curves must be
    // keyed from 0 to the dissolve time. At speed 2, frames of 0.1 s add 0.2 each and a time of 1
    // is reached on the fifth.
    elapsed += engine::Time::deltaTime() * _dissolveSpeed;
    SetClip(slots, alpha.Evaluate(elapsed));
    SetScale(children, scale.Evaluate(elapsed));
    // Tested after the values are set, so the last frame also samples the curves, possibly a
    // little past the total.
    if (elapsed < total) {
      co_await engine::NextFrame();
      continue;
    }
    break;
  }
  // Called while the model is still active; the active state is set afterwards, so a change the
  // event makes to it doesn't last. The target is tested again because the event may have
  // destroyed it.
  if (endEvent) endEvent();
  if (target) target->SetActive(isAppear);
  if (isAppear) co_return;
  // Restoring waits until the model is inactive, so the jump back isn't seen. A dummy's children
  // end at the fixed base, not at the scale they had before.
  if (target) target->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  SetClip(slots, 1.0f);
  for (const ScaledChild& c : children)
    if (engine::Transform* t = c.child.Get()) t->SetLocalScale(c.base);
}
