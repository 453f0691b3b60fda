#pragma once

#include "actor/presentation/look/ActorLookEffectBase.h"
#include "engine/core/Ref.h"

class MirelModelLooks;

// The fade of an actor leaving the channel: its shown parts moved to the
// "Default" layer, switched to the actors' alpha shader, and faded from 1
// to 0 over the pushed time. A new one ends the running one first.
class AlphaHideLookEffect final : public ActorLookEffectBase {
 public:
  static constexpr const char* SHADER_KEY = "actorAlphaBlend";

 protected:
  void OnPrevPush() override { Clear(); }
  void OnPushed(float remainTime, int key, const std::any& intput_param0, const std::any& intput_param1,
                const std::any& intput_param2) override;
  void OnUpdate(LookEffectData& data) override;

 private:
  engine::Ref<MirelModelLooks> _model;
  float _totRemainTime = 0.0f;
};
