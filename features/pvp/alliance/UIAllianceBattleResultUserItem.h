#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class PCControlAllianceBattle_PlayerResult;
}  // namespace KVNF

// One player's figures at the end of an alliance battle: the side's colour,
// the name (as typed), kills, deaths, points taken, damage, healing, total
// points and the weapon's icon.
class UIAllianceBattleResultUserItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "uiAllianceUserRankItem";

  // The row's object, named after the template, under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const KVNF::PCControlAllianceBattle_PlayerResult& player);

  engine::Ref<engine::Image> teamColorImage;
  engine::Ref<engine::RichTextLabel> nickNameText, killCountText, deathCountText, occupyCountText, damgaeCountText,
      healCountText, totalPointText;
  engine::Ref<engine::Image> weaponIcon;

 private:
  void SetWeaponIcon(int weaponType);
};
