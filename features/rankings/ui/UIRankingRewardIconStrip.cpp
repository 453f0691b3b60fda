/*
 * Turns one reward record into a row of icons. The constructor builds the row's layout, a first
 * icon and a pool around it; each Set then returns the icons in use to the pool and takes new ones
 * through Add, buffs before items. The static helpers need no strip: they filter buff keys, place
 * the item tooltip and build a scrolling list.
 */
#include "features/rankings/ui/UIRankingRewardIconStrip.h"

#include "data/rows/GameBuffData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RecyclingListView.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/TooltipsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

UIRankingRewardIconStrip::UIRankingRewardIconStrip(engine::Transform* parent, const char* name, float x, float y) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {460, 64}, {x, y});
  _root = root;
  if (auto* layout = root->AddComponent<engine::HorizontalLayoutGroup>()) {
    layout->SetSpacing(6);
    // With control and expansion off, the icons keep their own size and sit 6 apart instead of
    // being stretched over the 460 width.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
  }
  UIRankingRewardItemIcon* icon = UIRankingRewardItemIcon::Build(root->transform(), "_rewardIcon");
  _pool = std::make_unique<UICommonPoolManager<UIRankingRewardItemIcon>>(
      icon, kPrepared, [](engine::Transform* under) { return UIRankingRewardItemIcon::Build(under, "_rewardIcon"); });
}

std::vector<int> UIRankingRewardIconStrip::ShownBuffKeys(const KVNF::RewardByRank& reward) {
  std::vector<int> keys;
  // The lists are flattened in order and repeats are kept, so a key found in two lists gives two
  // icons.
  for (const KVNF::BuffList& list : reward.skills()) {
    for (int key : list.bufflist()) {
      const GameBuffData::Ptr buff = GameBuffData::Find(key);
      if (buff && buff->iconShow != 0) keys.push_back(key);
    }
  }
  return keys;
}

void UIRankingRewardIconStrip::ShowItemTooltip(int itemKey, const engine::Transform& at, engine::Vector2 offset) {
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.ClearTooltipPosition();
  const engine::Vector3 position = at.position();
  // The offset moves x and y only; z stays that of the anchor. The position is set before the
  // summary is shown.
  tooltips.SetTooltipPosition({position.x + offset.x, position.y + offset.y, position.z});
  tooltips.ShowItemSummary(itemKey);
}

engine::RecyclingListView* UIRankingRewardIconStrip::MakeScrollingStrip(engine::Transform* parent, const char* name,
                                                                      engine::Vector2 size, engine::Vector2 position) {
  engine::SceneObject* area = UiParts::Rect(parent, name, size, position);
  engine::ScrollRect* scroll = RecyclingRows::ScrollOver(*area, RecyclingRows::Axis::Across);
  return RecyclingRows::ListOn(*scroll, engine::RecyclingAxis::Arrangement::LeftToRight);
}

void UIRankingRewardIconStrip::Clear() { _pool->ClearActivatedList(); }

UIRankingRewardItemIcon* UIRankingRewardIconStrip::Add() {
  return _pool->Pop(UICommonPoolManager<UIRankingRewardItemIcon>::Sibling::Last);
}

void UIRankingRewardIconStrip::Set(const KVNF::RewardByRank& reward,
                                   UIRankingRewardItemIcon::ClickListener onClickItem,
                                   UIRankingRewardItemIcon::ClickListener onClickBuff) {
  // Add appends, so without this the icons of the reward shown before would stay in front of the
  // new ones.
  Clear();
  for (int key : ShownBuffKeys(reward)) {
    if (UIRankingRewardItemIcon* icon = Add()) icon->Set(key, onClickBuff);
  }
  // Since each icon is placed last, items follow the buffs: two shown buffs and three items give
  // five icons, with the items at positions 2 to 4.
  for (const KVNF::InvenItem& entry : reward.itemlist()) {
    if (UIRankingRewardItemIcon* icon = Add()) {
      icon->Set(entry.item().key(), static_cast<int>(entry.item().count()), onClickItem);
    }
  }
}
