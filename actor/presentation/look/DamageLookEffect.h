#pragma once

#include "actor/presentation/look/ActorLookEffectBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The damage flinch: animator layer 1 weighted in and cross-faded to
// "damage" for the clip's length, weighted out at the end. A new one ends
// the running one first.
class DamageLookEffect final : public ActorLookEffectBase {
 public:
  static constexpr int DAMAGE_LAYER = 1;

 protected:
  void OnPrevPush() override { Clear(); }
  void OnPushed(float remainTime, int key, const std::any& intput_param0, const std::any& intput_param1,
                const std::any& intput_param2) override;
  void OnEnd(LookEffectData& data) override;

 private:
  engine::Ref<engine::Animator> _animator;
};
