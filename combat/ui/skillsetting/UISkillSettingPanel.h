#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <vector>

#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"
#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Event.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class UICatagoryTab;
class UISkillSetLevelUpInfoPanel;
class UISkillSetLevelupBtn;
class UISkillSetResetLevel;
class UISkillSetListItemContext;
class UISkillSetSelectDescriptionPanel;
class UISkillSetSelectedSubCPIcon;
class UISkillSetTreeViewPanel;
namespace KVNF {
class sc_skill_change_res;
class sc_skill_list_res;
}  // namespace KVNF
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The player character's skill screen, a main content of the contents top
// bar: one tab per weapon type; for the chosen weapon the class's skills
// as a tree, the selected skill's description with its CP strip, its SP
// or CP level-up, and the weapon's four equip slots. Showing it asks the
// server for the skill list; every change goes to the server as a skill
// change request and the screen redraws from the answers.
class UISkillSettingPanel : public KVUI::UITemplateBehaviour<UISkillSettingPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/SkillSetting/UISkillSettingPanel";
  static constexpr const char* kBuilderName = "UISkillSettingPanel";
  static constexpr int kTabCount = 4;
  static constexpr int kContentCharacter = 1;
  static constexpr int kActionSPLevelUp = 1, kActionCPLevelUp = 2, kActionResetByWeapon = 5;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  // ---- template references ----
  engine::Ref<UISkillSetTreeViewPanel> uiSkillSetTreeViewPanel;
  engine::Ref<UISkillSetSelectDescriptionPanel> uiSkillSetSelectDescriptionPanel;
  engine::Ref<UISkillSetSelectedSubCPIcon> uiSkillSetSelectedSubCPIcon;
  engine::Ref<UICatagoryTab> skillCatagoryTab;
  engine::Ref<UISkillSetLevelUpInfoPanel> skillLevelUpInfoPanel;
  engine::Ref<UISkillSetLevelupBtn> uiSkillSetLevelupBtn;
  engine::Ref<UISkillSetResetLevel> _uiSkillSetResetLevel;
  engine::Ref<engine::RichTextLabel> levelUpTitleText;
  engine::Ref<engine::Button> acSkillLvlUpBtn;
  engine::Ref<engine::RichTextLabel> acSkillLvlUpBtnText;
  std::array<engine::Ref<engine::SceneObject>, kTabCount> skillCatagoryTabEquipIcons;
  engine::Ref<UISkillSetEquipSlot> uiSkillSetEquipSlot;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;
  // Opens the screen under the top bar (made first when the play scene has
  // none yet).
  static void Open();
  // Closes the screen through the top bar when it is shown, else opens it.
  static void ShowToggle();
  void RefreshEquipedSlots();

  void ShowInit(const KVNF::sc_skill_list_res& res);
  void OnChangedWeaponTab(int index);
  void OnSelectedSkillItem(UISkillSetListItemContext& item);
  void OnClickLevelUpBtn();
  // A skill change answer (subscribed while the screen is enabled).
  void EventSkillChangeResListener(const KVNF::sc_skill_change_res& res);

  UISkillSettingPanelContext& Context() { return context_; }
  UISkillSetEquipSlot* EquipSlot() const { return uiSkillSetEquipSlot.Get(); }
  UISkillSetListItemContext* Selected() const { return selected_; }
  bool IsStarted() const { return started_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetEquipMarks();
  // The weapon tabs' red dots follow the skill notices.
  void SetNoticeMarks();
  // A selection marks the notices it shows as seen.
  static void MarkNoticesSeen(UISkillSetListItemContext& item);

  UISkillSettingPanelContext context_;
  UISkillSetListItemContext* selected_ = nullptr;
  bool started_ = false;
  bool tabsBuilt_ = false;
  engine::EventToken skillChangeToken_;
};
