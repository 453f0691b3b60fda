#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

// One move of a content panel entry: the object goes to a world position
// over `arriveTime` seconds after `delay`, eased, then `onComplete` runs.
struct ContentsUIAnimationParam {
  engine::Ref<engine::SceneObject> tweenObject;
  std::function<void()> onComplete;
  engine::Vector3 toPos;
  float delay = 0.0f;
  float arriveTime = 0.0f;
  engine::Ease easeType = engine::Ease::OutCubic;

  static ContentsUIAnimationParam Create(engine::SceneObject* tweenObject, const engine::Vector3& targetPos,
                                         float arriveTime, float delay, engine::Ease tweenType,
                                         std::function<void()> onComplete) {
    ContentsUIAnimationParam p;
    p.tweenObject = tweenObject;
    p.onComplete = std::move(onComplete);
    p.toPos = targetPos;
    p.delay = delay;
    p.arriveTime = arriveTime;
    p.easeType = tweenType;
    return p;
  }
};
