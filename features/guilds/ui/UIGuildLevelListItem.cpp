/*
 * Makes a level number with two icons in the same place and shows one icon at a time. SetData
 * writes the number and passes the benefit's active flag to SetUIActive, and IsActiveShown reads
 * the outcome back from the icon.
 */
#include "features/guilds/ui/UIGuildLevelListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"

UIGuildLevelListItem* UIGuildLevelListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIGuildLevelListItem", {110, 40});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  auto* item = root->AddComponent<UIGuildLevelListItem>();
  item->_levelNormalIcon = UiParts::Rect(root->transform(), "Normal", {40, 40});
  item->_levelNormalIcon->AddComponent<engine::Image>();
  item->_levelActiveIcon = UiParts::Rect(root->transform(), "Active", {40, 40});
  item->_levelActiveIcon->AddComponent<engine::Image>();
  item->_skillLevelText = UiParts::Label(root->transform(), "Level", {110, 40});
  root->SetActive(true);
  return item;
}

// The number is written whatever the state is; a null benefit gives the normal icon.
void UIGuildLevelListItem::SetData(const KVNF::GuildBenefit* guildBenefit, int level) {
  UiParts::SetText(_skillLevelText.Get(), std::to_string(level));
  SetUIActive(guildBenefit && guildBenefit->active());
}

void UIGuildLevelListItem::SetUIActive(bool active) {
  UiParts::Show(_levelActiveIcon.Get(), active);
  UiParts::Show(_levelNormalIcon.Get(), !active);
}

// No flag is kept for this: the icon's own active state is the answer, and an empty reference
// gives false.
bool UIGuildLevelListItem::IsActiveShown() const { return _levelActiveIcon && _levelActiveIcon->activeSelf(); }
