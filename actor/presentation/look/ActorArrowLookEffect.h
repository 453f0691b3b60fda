#pragma once

#include "actor/presentation/look/ActorLookEffectBase.h"

namespace engine {
class SceneObject;
}

// Arrows stuck in the body: each one an effect under a hit socket with a
// world rotation, counting down from the moment it has loaded. At most 5
// stay; the sixth marks the oldest for removal.
class ActorArrowLookEffect final : public ActorLookEffectBase {
 public:
  static constexpr int MAX_ARROW_COUNT = 5;

 protected:
  // intput_param0: the effect path (std::string); 1: the parent
  // (engine::Transform*); 2: the world rotation (engine::Quaternion).
  void OnPushed(float remainTime, int key, const std::any& intput_param0, const std::any& intput_param1,
                const std::any& intput_param2) override;
  void OnEnd(LookEffectData& data) override;

 private:
  void OnLoaded(int key, engine::SceneObject* instance);

  int _maxArrowCount = MAX_ARROW_COUNT;
};
