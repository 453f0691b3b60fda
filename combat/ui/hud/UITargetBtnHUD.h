#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

class MirelActor;

// The target buttons of the skill HUD: lock-on (picks the nearest target),
// cancel (drops the target) with the target's portrait, and the PK target
// effect.
class UITargetBtnHUD : public engine::Behaviour {
 public:
  static constexpr int kActionReserveTarget = 15;  // MirelActorEventType.ReserveTarget
  static constexpr float kDisabledAlpha = 0.2f;

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> _effUIPKTarget;
  std::vector<engine::Ref<engine::Image>> _targetLockOnImgArray;
  engine::Ref<engine::Button> _targetCancelBtn;
  engine::Ref<engine::Image> _targetPortrait;

  void SetViewLockOnBtn(bool value);
  void SetEnableLockTargetBtn(bool interactable);
  void OnClickTargetLockOn();
  void SetActivePKTargetEffect(bool value);
  void ShowTargetCancelBtn(bool value, const MirelActor* target);

  bool IsEnableTargetLockOnBtn() const { return _isEnableTargetLockOnBtn; }
  int ShownActorKey() const { return _actor_key; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClickCancel();

  bool _isEnableTargetLockOnBtn = false;
  int _actor_key = 0;
  int _portraitRequest = 0;
  engine::Ref<engine::Sprite> _portraitSprite;
};
