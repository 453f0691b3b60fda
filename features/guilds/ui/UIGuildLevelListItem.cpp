#include "features/guilds/ui/UIGuildLevelListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/guilds/ui/GuildUiParts.h"

UIGuildLevelListItem* UIGuildLevelListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = GuildUiParts::Box("UIGuildLevelListItem", parent, {110, 40});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  auto* item = root->AddComponent<UIGuildLevelListItem>();
  item->_levelNormalIcon = GuildUiParts::Box("Normal", root->transform(), {40, 40});
  item->_levelNormalIcon->AddComponent<engine::Image>();
  item->_levelActiveIcon = GuildUiParts::Box("Active", root->transform(), {40, 40});
  item->_levelActiveIcon->AddComponent<engine::Image>();
  item->_skillLevelText = GuildUiParts::Label("Level", root->transform(), {110, 40});
  root->SetActive(true);
  return item;
}

void UIGuildLevelListItem::SetData(const KVNF::GuildBenefit* guildBenefit, int level) {
  GuildUiParts::Write(_skillLevelText.Get(), std::to_string(level));
  SetUIActive(guildBenefit && guildBenefit->active());
}

void UIGuildLevelListItem::SetUIActive(bool active) {
  GuildUiParts::Show(_levelActiveIcon.Get(), active);
  GuildUiParts::Show(_levelNormalIcon.Get(), !active);
}

bool UIGuildLevelListItem::IsActiveShown() const { return _levelActiveIcon && _levelActiveIcon->activeSelf(); }
