#include "features/rankings/ui/UIRankingOrdealRewardItem.h"

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/ui/RankingLook.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/UiParts.h"

UIRankingOrdealRewardItem* UIRankingOrdealRewardItem::Build(engine::Transform* parent, const char* name, float x,
                                                            float y) {
  engine::SceneObject* row = UiParts::Panel(parent, name, {720, 56}, {x, y}, RankingLook::Panel(0.6f))->sceneObject();
  auto* item = row->AddComponent<UIRankingOrdealRewardItem>();
  item->_rankLabel = UiParts::RichLabel(row->transform(), "_rankLabel", {200, 50}, {-250, 0}, 20);
  item->_itemsLabel = UiParts::RichLabel(row->transform(), "_itemsLabel", {500, 50}, {100, 0}, 18);
  return item;
}

void UIRankingOrdealRewardItem::SetData(const KVNF::RewardByRank* reward) {
  UiParts::SetText(_itemsLabel.Get(), "");
  if (!reward) {
    UiParts::SetText(_rankLabel.Get(), "-");
    return;
  }
  if (reward->rank_option01() == "percent") {
    UiParts::SetText(_rankLabel.Get(),
                     UiParts::FormatKey(reward->rank_option02(), {reward->rank_value01(), reward->rank_value02()}));
  } else {
    UiParts::SetText(_rankLabel.Get(), UiParts::FormatKey("unionRanking_ui_11", {reward->rank()}));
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
