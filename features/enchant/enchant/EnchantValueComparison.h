#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/enchant/enchant/UIEnchantAbility.h"
#include "features/enchant/enchant/UIEnchantSkill.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

class GameItemData;
class TweenerMoveUI;

// The value area of the single enchant: the enchant level and the item
// level as a current and a next value, a row per main and per sub ability
// with the difference, and the note that the next level re-rolls or adds
// sub options, and the orb skill before and after. Before an enchant it compares the item with the server's
// preview of it one level up, after a success the item as it was sent with
// the item now.
class EnchantValueComparison {
 public:
  engine::Ref<engine::RichTextLabel> EnchantLevel_Title;
  engine::Ref<engine::RichTextLabel> EnchantLevel_CurVal;
  engine::Ref<engine::RichTextLabel> EnchantLevel_NextVal;
  engine::Ref<engine::SceneObject> MainArrowIcon;
  engine::Ref<TweenerMoveUI> arrowMoveTween;
  engine::Ref<engine::RichTextLabel> FPLevel_Title;
  engine::Ref<engine::RichTextLabel> FPLevel_CurVal;
  engine::Ref<engine::RichTextLabel> FPLevel_NextVal;
  engine::Ref<engine::SceneObject> MainAbilities;
  engine::Ref<engine::SceneObject> SubAbilities;
  engine::Ref<engine::SceneObject> Skills;
  engine::Ref<engine::SceneObject> optionDesc;
  engine::Ref<engine::SceneObject> question_mark_icon;
  engine::Ref<engine::RichTextLabel> optionAddDescText;      // an option is added
  engine::Ref<engine::RichTextLabel> optionEnchnatDescText;  // the options are drawn again
  std::vector<engine::Ref<UIEnchantAbility>> mainAbils;
  std::vector<engine::Ref<UIEnchantAbility>> subAbils;
  std::vector<engine::Ref<UIEnchantSkill>> skills;

  // The row's sort is "orb": its enchant raises the item skill, not the
  // sub options.
  static bool IsOrb(const GameItemData* row);
  static bool IsOrb(const KVNFCopyClass::InvenItem& item);

  // The value area's children under `parent`.
  void BuildTemplate(engine::SceneObject& parent);

  void ShowBeforeEnchant(const KVNFCopyClass::InvenItem& current, const KVNFCopyClass::InvenItem& result);
  void ShowAfterEnchant(const KVNFCopyClass::InvenItem& current, const KVNFCopyClass::InvenItem& result);
  // An enchant succession: the target now against the server's preview of
  // it after the transfer. A preview level that is a multiple of 3 draws
  // the sub options again: the question mark shows and no next sub value.
  void ShowSuccession(const KVNFCopyClass::InvenItem& current, const KVNFCopyClass::InvenItem& preview);
  // Hides the level and item-level lines.
  void ClearValues();

 private:
  void ShowLines(const KVNFCopyClass::InvenItem& current, const KVNFCopyClass::InvenItem& result);
  void SetUpgradeLevel(const std::string& title, int prev, int next);
  void SetUpgradeFPLevel(const std::string& title, int prev, int next);
  void HideRows();
  void UpdateMainAbilities(const KVNFCopyClass::InvenItem& current, const KVNFCopyClass::InvenItem& result);
  void SetSubAbilitiesBeforeEnchant(const KVNFCopyClass::InvenItem& current, const KVNFCopyClass::InvenItem& result);
  void UpdateSubAbilitiesSuccession(const KVNFCopyClass::InvenItem& current, const KVNFCopyClass::InvenItem& preview);
  void UpdateSubAbilitiesAfterEnchant(const KVNFCopyClass::InvenItem& current, const KVNFCopyClass::InvenItem& result);
  void UpdateSkillEnchant(const KVNFCopyClass::InvenItem& current, const KVNFCopyClass::InvenItem& result);
};
