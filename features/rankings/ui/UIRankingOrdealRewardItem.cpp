#include "features/rankings/ui/UIRankingOrdealRewardItem.h"

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/hud/PvpUiParts.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"

using P = PvpUiParts;

UIRankingOrdealRewardItem* UIRankingOrdealRewardItem::Build(engine::Transform* parent, const char* name, float x,
                                                            float y) {
  engine::SceneObject* row = P::Panel(parent, name, {720, 56}, {x, y}, 0.6f)->sceneObject();
  auto* item = row->AddComponent<UIRankingOrdealRewardItem>();
  item->_rankLabel = P::Label(row->transform(), "_rankLabel", {200, 50}, {-250, 0}, 20);
  item->_itemsLabel = P::Label(row->transform(), "_itemsLabel", {500, 50}, {100, 0}, 18);
  return item;
}

void UIRankingOrdealRewardItem::SetData(const KVNF::RewardByRank* reward) {
  P::SetText(_itemsLabel.Get(), "");
  if (!reward) {
    P::SetText(_rankLabel.Get(), "-");
    return;
  }
  if (reward->rank_option01() == "percent") {
    P::SetText(_rankLabel.Get(), P::Format(reward->rank_option02(), {reward->rank_value01(), reward->rank_value02()}));
  } else {
    P::SetText(_rankLabel.Get(), P::Format("unionRanking_ui_11", {reward->rank()}));
  }
  std::string items;
  for (const KVNF::InvenItem& entry : reward->itemlist()) {
    const auto row = GameItemData::Find(entry.item().key());
    if (!items.empty()) items += "  ";
    items += (row ? row->GetItemName() : std::to_string(entry.item().key())) + " x" +
             std::to_string(entry.item().count());
  }
  if (engine::RichTextLabel* label = _itemsLabel.Get()) {
    label->SetSupportRichText(false);
    label->SetText(items);
  }
}

std::string UIRankingOrdealRewardItem::RankText() const { return _rankLabel.Get() ? _rankLabel->text() : ""; }

std::string UIRankingOrdealRewardItem::ItemsText() const { return _itemsLabel.Get() ? _itemsLabel->text() : ""; }
