/*
 * Builds the skill screen in code: it puts the panel component on the root, has the parts build
 * themselves under it, places them and stores them in the panel's references. The parts know
 * nothing of their position here, so the layout of the whole screen is kept in the offsets below.
 * Moving or resizing one part means checking its neighbours, because nothing here keeps them apart
 * by itself.
 */
#include "combat/ui/skillsetting/UISkillSettingPanelTemplate.h"

#include <string>

#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"
#include "combat/ui/skillsetting/UISkillSetLevelUpInfoPanel.h"
#include "combat/ui/skillsetting/UISkillSetLevelupBtn.h"
#include "combat/ui/skillsetting/UISkillSetResetLevel.h"
#include "combat/ui/skillsetting/UISkillSetSelectDescriptionPanel.h"
#include "combat/ui/skillsetting/UISkillSetSelectedSubCPIcon.h"
#include "combat/ui/skillsetting/UISkillSetTreeViewPanel.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"

namespace {

// Moves a finished part by its anchored position, leaving its size and anchors as its own Build
// made them.
void Place(engine::Component* c, engine::Vector2 at) { engine::RectTransform::Of(c)->SetAnchoredPosition(at); }

}  // namespace

void UISkillSettingPanelTemplate::Build(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetStretch();
  // The panel component comes first, so that the references can be filled in as the children are
  // made.
  auto* panel = root.AddComponent<UISkillSettingPanel>();
  engine::SceneObject* tabs = UiParts::Rect(root.transform(), "SkillCatagoryTab", {800, 70}, {-300, 420});
  // The items are 180 wide and 200 apart, at -300, -100, 100 and 300, which leaves a gap of 20
  // between neighbours.
  const std::vector<engine::SceneObject*> items =
      UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Numbered("Tab", UISkillSettingPanel::kTabCount),
                                {.size = engine::Vector2{180, 60}, .first = engine::Vector2{-300, 0}, .step = {200, 0}});
  // The strip and the icon array are both sized by kTabCount, so the index fits both.
  for (std::size_t i = 0; i < items.size(); ++i) {
    engine::SceneObject* mark = UiParts::Rect(items[i]->transform(), "EquipIcon", {20, 20}, {70, 20});
    // The marks start hidden and are left for the panel to switch on.
    mark->SetActive(false);
    panel->skillCatagoryTabEquipIcons[i] = mark;
  }
  // Added after the strip has made its items, so the tab component finds its children in place.
  panel->skillCatagoryTab = tabs->AddComponent<UICatagoryTab>();
  UISkillSetTreeViewPanel* tree = UISkillSetTreeViewPanel::Build(root.transform(), kTreeRows);
  Place(tree, {-300, 300});
  panel->uiSkillSetTreeViewPanel = tree;
  UISkillSetSelectDescriptionPanel* description = UISkillSetSelectDescriptionPanel::Build(root.transform());
  Place(description, {350, 380});
  panel->uiSkillSetSelectDescriptionPanel = description;
  UISkillSetSelectedSubCPIcon* strip = UISkillSetSelectedSubCPIcon::Build(root.transform());
  Place(strip, {250, 90});
  panel->uiSkillSetSelectedSubCPIcon = strip;
  UISkillSetLevelUpInfoPanel* info = UISkillSetLevelUpInfoPanel::Build(root.transform());
  Place(info, {350, -60});
  panel->skillLevelUpInfoPanel = info;
  UISkillSetLevelupBtn* levelUp = UISkillSetLevelupBtn::Build(root.transform());
  Place(levelUp, {350, -360});
  panel->uiSkillSetLevelupBtn = levelUp;
  UISkillSetEquipSlot* equip = UISkillSetEquipSlot::Build(root.transform());
  Place(equip, {-300, -300});
  panel->uiSkillSetEquipSlot = equip;
  UISkillSetResetLevel* reset = UISkillSetResetLevel::Build(root.transform());
  Place(reset, {-300, -420});
  panel->_uiSkillSetResetLevel = reset;
  panel->levelUpTitleText =
      UiParts::Rect(root.transform(), "LevelUpTitle", {300, 40}, {350, -190})->AddComponent<engine::RichTextLabel>();
  // Taken about their centres, the title covers -210 to -170 and this button -295 to -225, so 15
  // units stay free between them.
  engine::SceneObject* button = UiParts::Rect(root.transform(), "SkillLvlUpBtn", {240, 70}, {350, -260});
  button->AddComponent<engine::Image>();
  panel->acSkillLvlUpBtn = button->AddComponent<engine::Button>();
  panel->acSkillLvlUpBtnText =
      UiParts::Rect(button->transform(), "Text", {220, 60}, {0, 0})->AddComponent<engine::RichTextLabel>();
}
