/*
 * Declares the slot component that a clear record layout fills through SetMemberSlot; the parts
 * are public so that the panel's template builder can assign them.
 */
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/dungeons/boss/ClearPartyMemberInfo.h"

class UIActorModelViewPanel;
namespace engine {
class Image;
class RichTextLabel;
class Sprite;
}  // namespace engine

// One member's slot of the boss clear time record: name, level, weapon
// icon and the member's figure. Main thread only.
class UIBossClearMemberSlot : public engine::Behaviour {
 public:
  static constexpr const char* kFistIcon = "ingame_weapon_fist_icon";

  engine::Ref<UIActorModelViewPanel> _uiActorModelViewPanel;
  engine::Ref<engine::RichTextLabel> _nameText, _levelText;
  engine::Ref<engine::Image> _weaponImage;

  void SetMemberSlot(const ClearPartyMemberInfo& info, const engine::Vector3& cameraPosition,
                     const engine::Vector3& cameraRotation);
  // Empty until the first SetMemberSlot.
  const std::optional<ClearPartyMemberInfo>& MemberInfo() const { return _clearMemberInfo; }
  bool HasEmptyWeaponSprite() const { return _emptyWeaponSprite.Get() != nullptr; }

 protected:
  void OnDestroy() override;

 private:
  void SetFigure();
  void SetWeaponIcon();
  void SetFistIcon();
  void ReleaseWeaponSprite();

  // The shared cache's fist sprite, kept for reuse and never released by the slot.
  engine::Ref<engine::Sprite> _emptyWeaponSprite;
  // True while a fist request is under way.
  bool _fistRequested = false;
  std::optional<ClearPartyMemberInfo> _clearMemberInfo;
  // The camera pose for the figure, kept here until the model has loaded.
  engine::Vector3 _modelViewCameraPosition, _modelViewCameraRotation;
};
