/*
 * Paints the PK button from two inputs, the capsule's PK rule and the player's flag.
 * SetStatusPKBtn gathers both and passes them to Apply, which first restores a neutral look and
 * then adds what the rule needs. The tap is bound once in Init and leads straight to the PK
 * settings.
 */
#include "combat/ui/hud/UISkillHUDPKButton.h"

#include "actor/MirelControlActor.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/HudFace.h"
#include "util/EngineEventExtensions.h"
#include "world/capsule/CapsuleEnums.h"
#include "world/capsule/MirelEntryCapsule.h"
#include "util/ExtensionSceneObject.h"

void UISkillHUDPKButton::Init() {
  if (engine::Button* button = _pkSettingBtn.Get()) {
    EngineEventExtensions::AddListener(button, [] { HudFace::Get().OpenHudSettingPk(); }, UISoundType::ButtonClick);
  }
}

void UISkillHUDPKButton::SetSprite(engine::Sprite* sprite) {
  engine::Image* image = _pkButtonImage.Get();
  // A missing sprite keeps the present picture, and the same sprite is not set again.
  if (image && sprite && image->sprite() != sprite) image->SetSprite(sprite);
}

void UISkillHUDPKButton::SetStatusPKBtn() {
  MirelControlActor* self = MirelControlActor::Get();
  // The instance check comes before Instance is used below.
  if (!self || !MirelEntryCapsule::IsCheckInstance()) return;
  Apply(static_cast<int>(MirelEntryCapsule::Instance()->CapsulePKType()), self->PlayerData().Pk());
}

void UISkillHUDPKButton::Apply(int pkType, bool pk) {
  // The neutral look is unlocked and without effects, so nothing from an earlier rule stays
  // behind. The sprite is not reset, which lets the battle-group case keep the one it finds.
  Core::ExtensionSceneObject::SetShown(_pkActiveEffect.Get(), false);
  Core::ExtensionSceneObject::SetShown(_pkLockEffect.Get(), false);
  Core::ExtensionSceneObject::SetShown(_pkLockImage.Get(), false);
  Core::ExtensionSceneObject::SetShown(_pkUnlockImage.Get(), true);
  switch (static_cast<PKType>(pkType)) {
    case PKType::Peace:
      SetSprite(_pk_off_sprite.get());
      Core::ExtensionSceneObject::SetShown(_pkLockImage.Get(), true);
      Core::ExtensionSceneObject::SetShown(_pkUnlockImage.Get(), false);
      break;
    case PKType::TogglePK:
    case PKType::DementionTogglePK:
    case PKType::AllianceTogglePK:
      // Under these rules the flag decides: true gives the on sprite with its effect, false the
      // off sprite without it.
      SetSprite(pk ? _pk_on_sprite.get() : _pk_off_sprite.get());
      Core::ExtensionSceneObject::SetShown(_pkActiveEffect.Get(), pk);
      break;
    case PKType::onlyBattlegroup:
      break;
    // The remaining rules ignore the flag: FreePK with the flag off still shows the on sprite and
    // the active effect.
    default:
      SetSprite(_pk_on_sprite.get());
      Core::ExtensionSceneObject::SetShown(_pkActiveEffect.Get(), true);
      break;
  }
}

void UISkillHUDPKButton::SetViewPKSettingButton(bool value) {
  if (engine::Button* button = _pkSettingBtn.Get()) Core::ExtensionSceneObject::SetShown(button->sceneObject(), value);
}
