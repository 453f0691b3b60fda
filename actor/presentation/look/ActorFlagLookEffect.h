#pragma once

#include <string>

#include "actor/presentation/look/ActorLookEffectBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

// The occupation flag over a capture point of the alliance war: the flag
// object hung under the actor's head socket, with its progress gauge
// ("fill") and its occupation backdrop ("ocupancyBack"). Pushed looping
// with the actor's instance id (std::int64_t); ends only by a clear, which
// stops the gauge and releases the flag object.
class ActorFlagLookEffect final : public ActorLookEffectBase {
 public:
  static constexpr const char* FLAG_TEMPLATE = "Characters/Npcs01/npc_flag00/flag_status.template";

  ActorFlagLookEffect();

  void SetGauge(float fillAmount);
  // Fills from cur / target to full over (target - cur) seconds.
  void PlayGauge(float cur, float target);
  void StopGauge();
  // 2 red, 1 blue, anything else the neutral colour.
  void SetGaugeColor(int state);
  // 1 blue, 2 red, anything else hides the backdrop; kept until the flag
  // object is in when it is not yet.
  void SetOcupancyColor(int state);

  // The neutral gauge colour: white at 49/255 alpha.
  static engine::Color DefaultColor() { return engine::Color(1.0f, 1.0f, 1.0f, 49.0f / 255.0f); }
  engine::MeshRenderer* progressRenderer() const { return _progressRenderer.Get(); }
  engine::MeshRenderer* ocupancyRenderer() const { return _ocupancyRenderer.Get(); }
  const std::string& timerHash() const { return _timerHash; }

 protected:
  void OnPushed(float remainTime, int key, const std::any& intput_param0, const std::any& intput_param1,
                const std::any& intput_param2) override;
  void OnEnd(LookEffectData& data) override;

 private:
  void OnInstantiated(int key, std::int64_t actorId, engine::SceneObject* instance);
  void PrepareGauge(engine::SceneObject& flag);

  engine::Ref<engine::MeshRenderer> _progressRenderer;
  engine::Ref<engine::MeshRenderer> _ocupancyRenderer;
  engine::Color _defaultColor = DefaultColor();
  std::string _timerHash;
  int _ocupancyColorState = -1;
};
