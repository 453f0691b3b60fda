#pragma once

#include <functional>
#include <string>

#include "combat/ui/hud/UISlotEffect.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
}  // namespace engine

// The slot effect of a skill button: the particle layer plus the cool-time
// overlay (a fill and a count) and the unlock particle.
class UISkillSlotEffect : public UISlotEffect {
 public:
  // Seconds the unlock particle stays.
  static constexpr float kUnlockSeconds = 8.0f;

  engine::Ref<engine::Image> coolTimeImg;
  engine::Ref<engine::RichTextLabel> coolTimeText;
  engine::Ref<engine::SceneObject> eff_ui_unlockskillslot;
  bool bActiveEffect = false;
  bool bShowCountText = true;

  UISkillSlotEffect();

  // From `cur` to `max` milliseconds; nothing when cur is above max.
  void PlayCoolTime(float cur, float max, std::function<void()> onFinishCoolTime, bool showCountText,
                    bool activeEffect);
  // Ends a running cool time through its finish step.
  void StopCoolTime();
  void PlayUnLockSkillSlotEffect();
  void HideUnLockSkillSlotEffect();

  // The count for `remaining` seconds: whole hours, else minutes, else
  // seconds in their texts.
  static std::string RemainingText(float remaining);
  const std::string& PlayCoolTimeHash() const { return playCoolTimeHash; }

 protected:
  void OnDestroy() override;

 private:
  void OnCoolTimeTick(float current, float target);
  void OnCoolTimeFinish();

  std::function<void()> finishCoolTimeAction;
  std::string playCoolTimeHash;
  std::string playUnlockSlotTimeHash;
};
