#pragma once

#include <functional>
#include <string>

#include "data/rows/GameSkillData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
namespace KVNF {
class Skill;
}

// A skill item of the skill screen's lists: icon, lock, element, level and
// name, the level-up state text, the equipped mark, the select and remove
// buttons and the equip and ready effects over it. The base of the equip
// slot item (UISkillSlotListItem).
class UISkillListItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  static constexpr int kValueTypeIndex = 0;
  // The tag tutorial steps find a skill row by (its list position as INDEX).
  static constexpr const char* kTutorialTag = "d_skill_list_item";
  static constexpr const char* kEquipEffect = "FX/ui00_mirel/eff_skillsetting_skill_equip_slot_equiped.template";
  static constexpr const char* kReadyEffect = "FX/ui00_mirel/eff_skillsetting_skill_equip_slot_ready.template";

  engine::Ref<engine::Image> acSkillIcon;
  engine::Ref<engine::Image> acLockedIcon;
  engine::Ref<engine::Image> acAttributeIcon;
  engine::Ref<engine::SceneObject> acSkillIconBack;
  engine::Ref<engine::SceneObject> acSelectFrame;
  engine::Ref<engine::SceneObject> acEquipedIcon;
  engine::Ref<engine::SceneObject> acNotice;
  engine::Ref<engine::SceneObject> acSkLvl_Bg;
  engine::Ref<engine::SceneObject> acSkillLvlUpStateTextBack;
  engine::Ref<engine::SceneObject> acSkillLvlUpStateTextBackSelect;
  engine::Ref<engine::RichTextLabel> acSkLvl_Text;
  engine::Ref<engine::RichTextLabel> acRSkillName;
  engine::Ref<engine::RichTextLabel> acSkillLvlUpStateText;
  engine::Ref<engine::Image> acLvlUpBtnIcon;
  engine::Ref<engine::Button> acRemoveBtn;
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::Transform> _effSkillSlotEquip;
  engine::Ref<engine::Transform> _effSkillSlotReady;
  bool IsLocked = true;
  // The remove button's press: (skill key, index).
  std::function<void(int, int)> OnClickSlotItemRemoveEvent;

  // Makes the item's children under its object and refers to them.
  static void BuildParts(UISkillListItem& item);

  void SetData(int index, const GameSkillData& skill, int weaponType, bool bNotice, const KVNF::Skill* record);
  void Reset();
  void SetIndex(int index) { index_ = index; }
  void SetLocked(bool locked);
  void SetIcon(const std::string& path);
  void SetText(const GameSkillData& skill);
  // The equipped mark: the key sits in an active slot with an index.
  void SetEquipIcon(int skillKey, int weaponType);
  void SetEquipedIcon(bool value);
  void SetAttributeIcon(const std::string& attribute);
  void SetColorText(bool active);
  void PlaySkillSettingEffect();
  void PlaySkillSlotReadyEffect(bool on);
  void StopSkillSlotReadyEffect();
  // The lock icon is not shown in the scene.
  bool IsCanEquipAble() const;
  bool GetlearnSkill() const { return _isLevelUpSkill; }
  void AddOnClickItemListener(std::function<void(int, bool)> listener) { clickListener_ = std::move(listener); }
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;

  int Index() const { return index_; }
  int SkillKey() const { return skillKey_; }
  void SetSkillKey(int skillKey) { skillKey_ = skillKey; }
  const std::string& IconPath() const { return iconPath_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  // The equip slot item (not the plain list item) also hides its back and
  // effects on a reset and takes out its skill with the remove button.
  virtual bool IsSlotItem() const { return false; }

 private:
  void Prepare();
  void OnSelect();
  // Shows the effect under its parent: the kept instance again, or a new
  // one of the template once it arrives.
  void PlayEffect(engine::Transform* parent, engine::Ref<engine::SceneObject>& instance, const char* path);
  void ReleaseSprite();

  int index_ = -1;
  int skillKey_ = -1;
  bool prepared_ = false;
  bool _isLevelUpSkill = true;
  std::string iconPath_;
  engine::Ref<engine::Sprite> sprite_;
  engine::Ref<engine::SceneObject> equipEffect_;
  engine::Ref<engine::SceneObject> readyEffect_;
  std::function<void(int, bool)> clickListener_;
};
