#include "features/rankings/ui/UIRankingRewardIconStrip.h"

#include "data/rows/GameBuffData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "features/pvp/hud/PvpUiParts.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"

using P = PvpUiParts;

UIRankingRewardIconStrip::UIRankingRewardIconStrip(engine::Transform* parent, const char* name, float x, float y) {
  engine::SceneObject* root = P::Rect(parent, name, {460, 64}, {x, y});
  _root = root;
  if (auto* layout = root->AddComponent<engine::HorizontalLayoutGroup>()) {
    layout->SetSpacing(6);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
  }
  UIRankingRewardItemIcon* icon = UIRankingRewardItemIcon::Build(root->transform(), "_rewardIcon");
  _pool = std::make_unique<UICommonPoolManager<UIRankingRewardItemIcon>>(
      icon, kPrepared, [](engine::Transform* under) { return UIRankingRewardItemIcon::Build(under, "_rewardIcon"); });
}

std::vector<int> UIRankingRewardIconStrip::ShownBuffKeys(const KVNF::RewardByRank& reward) {
  std::vector<int> keys;
  for (const KVNF::BuffList& list : reward.skills()) {
    for (int key : list.bufflist()) {
      const GameBuffData::Ptr buff = GameBuffData::Find(key);
      if (buff && buff->iconShow != 0) keys.push_back(key);
    }
  }
  return keys;
}

void UIRankingRewardIconStrip::Clear() { _pool->ClearActivatedList(); }

void UIRankingRewardIconStrip::Set(const KVNF::RewardByRank& reward,
                                   UIRankingRewardItemIcon::ClickListener onClickItem,
                                   UIRankingRewardItemIcon::ClickListener onClickBuff) {
  Clear();
  using Sibling = UICommonPoolManager<UIRankingRewardItemIcon>::Sibling;
  for (int key : ShownBuffKeys(reward)) {
    if (UIRankingRewardItemIcon* icon = _pool->Pop(Sibling::Last)) icon->Set(key, onClickBuff);
  }
  for (const KVNF::InvenItem& entry : reward.itemlist()) {
    if (UIRankingRewardItemIcon* icon = _pool->Pop(Sibling::Last)) {
      icon->Set(entry.item().key(), static_cast<int>(entry.item().count()), onClickItem);
    }
  }
}
