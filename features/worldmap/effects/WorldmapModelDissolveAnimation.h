#pragma once

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The dissolve of a world map model as it appears or disappears: the
// "_ClipControl" value of the model's materials and the scale of a
// parent's direct children follow a pair of curves over the dissolve
// time. Several dissolves may run at once; stopping ends them all where
// they are. A disappearance leaves the model inactive and restored (clip 1,
// base scales) for its next appearance. Main thread only.
class WorldmapModelDissolveAnimation : public engine::Behaviour {
 public:
  static constexpr const char* kClipControl = "_ClipControl";
  static constexpr const char* kDummyName = "dummyObject";
  static constexpr float kDummyScale = 30.17f;

  void PlayDissolveEffect(bool isAppear, engine::Transform* targetParent, engine::SceneObject* target,
                          std::function<void()> endEvent);
  void StopDissolveEffect();

  const engine::AnimationCurve& GetAppearAlphaCurve() const { return _appearAlphaCurve; }
  const engine::AnimationCurve& GetAppearScaleCurve() const { return _appearScaleCurve; }
  const engine::AnimationCurve& GetDisappearAlphaCurve() const { return _disappearAlphaCurve; }
  const engine::AnimationCurve& GetDisappearScaleCurve() const { return _disappearScaleCurve; }
  float GetTime() const { return _dissolveTime; }
  float GetSpeed() const { return _dissolveSpeed; }

  engine::AnimationCurve _appearAlphaCurve;
  engine::AnimationCurve _disappearAlphaCurve;
  engine::AnimationCurve _appearScaleCurve;
  engine::AnimationCurve _disappearScaleCurve;
  float _dissolveTime = 1.0f;
  float _dissolveSpeed = 1.0f;

 private:
  engine::Routine Dissolve(bool isAppear, engine::Ref<engine::Transform> targetParent,
                           engine::Ref<engine::SceneObject> target, std::function<void()> endEvent);
};
