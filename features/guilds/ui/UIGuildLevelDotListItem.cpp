#include "features/guilds/ui/UIGuildLevelDotListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "features/guilds/ui/GuildUiParts.h"

UIGuildLevelDotListItem* UIGuildLevelDotListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = GuildUiParts::Box("UIGuildLevelDotListItem", parent, {110, 20});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  auto* item = root->AddComponent<UIGuildLevelDotListItem>();
  for (auto* part : {&item->_levelNormalDot, &item->_levelActiveDot, &item->_levelActiveArrow}) {
    *part = GuildUiParts::Box("Dot", root->transform(), {16, 16});
    (*part)->AddComponent<engine::Image>();
  }
  root->SetActive(true);
  return item;
}

void UIGuildLevelDotListItem::SetData(const KVNF::GuildBenefit* guildBenefit, int /*level*/) {
  SetUIActive(guildBenefit && guildBenefit->active());
}

void UIGuildLevelDotListItem::SetUIActive(bool active) {
  GuildUiParts::Show(_levelActiveDot.Get(), active);
  GuildUiParts::Show(_levelActiveArrow.Get(), active);
  GuildUiParts::Show(_levelNormalDot.Get(), !active);
}
