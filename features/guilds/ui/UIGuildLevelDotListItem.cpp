/*
 * Makes one level dot out of three parts and switches it between two looks. Build creates the
 * parts, SetData reads the benefit's active flag, and SetUIActive shows either the normal dot or
 * the active dot with its arrow.
 */
#include "features/guilds/ui/UIGuildLevelDotListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"

UIGuildLevelDotListItem* UIGuildLevelDotListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIGuildLevelDotListItem", {110, 20});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  auto* item = root->AddComponent<UIGuildLevelDotListItem>();
  for (auto* part : {&item->_levelNormalDot, &item->_levelActiveDot, &item->_levelActiveArrow}) {
    *part = UiParts::Rect(root->transform(), "Dot", {16, 16});
    (*part)->AddComponent<engine::Image>();
  }
  root->SetActive(true);
  return item;
}

// A null benefit counts as not active, so the dot falls back to its normal look.
void UIGuildLevelDotListItem::SetData(const KVNF::GuildBenefit* guildBenefit, int /*level*/) {
  SetUIActive(guildBenefit && guildBenefit->active());
}

void UIGuildLevelDotListItem::SetUIActive(bool active) {
  UiParts::Show(_levelActiveDot.Get(), active);
  UiParts::Show(_levelActiveArrow.Get(), active);
  UiParts::Show(_levelNormalDot.Get(), !active);
}
