#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The potion quick button of the skill HUD: uses the equipped potion when
// the player (or a summoned party member) is hurt, at most once per cool
// time. The cool time counts from the last use this button sent. Owned by
// the panel; main thread only.
class UISkillHUDPotionButton {
 public:
  static constexpr int kItemUse = 13;  // MirelActorEventType.ItemUse
  static constexpr float kPotionCoolTime = 10.0f;

  engine::Ref<engine::Button> _potionButton;

  void Init();
  void OnPotionClicked();
  // The use time of the cool time (shared realtime clock), and its stop.
  void StartCoolTime();
  void StopCoolTime() { _lastUseTime = kNever; }

  int _usingType = kItemUse;
  float LastUseTime() const { return _lastUseTime; }

 private:
  static constexpr float kNever = -1.0e9f;
  static bool IsSomeoneHurt();

  float _lastUseTime = kNever;
};
