#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

// The PK button of the skill HUD: its look follows the PK rule of the
// capsule the player entered and the player's PK flag; a tap opens the PK
// setting view. Owned by the panel; main thread only.
class UISkillHUDPKButton {
 public:

  engine::Ref<engine::Button> _pkSettingBtn;
  engine::Ref<engine::Image> _pkButtonImage;
  engine::Ref<engine::SceneObject> _pkUnlockImage;
  engine::Ref<engine::SceneObject> _pkLockImage;
  engine::Ref<engine::SceneObject> _pkLockEffect;
  engine::Ref<engine::SceneObject> _pkActiveEffect;
  std::shared_ptr<engine::Sprite> _pk_on_sprite;
  std::shared_ptr<engine::Sprite> _pk_off_sprite;

  void Init();
  // Nothing without the control actor or an entered capsule.
  void SetStatusPKBtn();
  // The look for a capsule PK rule (PKType) and the player's PK flag.
  void Apply(int pkType, bool pkFlag);
  void SetViewPKSettingButton(bool value);

 private:
  void SetSprite(engine::Sprite* sprite);
};
