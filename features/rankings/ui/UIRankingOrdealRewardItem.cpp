/*
 * Fills one reward row of the ordeal popup with a place text and a strip of item icons. Build puts
 * the label and the strip together, SetData turns a reward record into the text and a list of item
 * copies, and RefreshItemList tells the strip how many icons to show. The strip's callback reads
 * the row's own list by index, so binding an icon does not go back to the reward record.
 */
#include "features/rankings/ui/UIRankingOrdealRewardItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/ui/UIRankingRewardIconStrip.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/itemicon/ItemIconCell.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {

constexpr engine::Vector2 kStripSize{500, 80};
constexpr engine::Vector2 kIconSize{80, 80};

engine::SceneObject* MakeIcon(engine::Transform* parent) {
  engine::SceneObject* icon = UiParts::Rect(parent, UIRankingOrdealRewardItem::kIconName, kIconSize);
  icon->AddComponent<engine::RecyclingListItem>();
  return icon;
}

}  // namespace

engine::SceneObject* UIRankingOrdealRewardItem::Build(engine::Transform* parent) {
  engine::SceneObject* row =
      UiParts::Panel(parent, kTemplateName, {720, 90}, {0, 0}, UITheme::VioletPanel(0.6f))->sceneObject();
  // The popup's list hands its rows over as RecyclingListItem and looks up the reward row on the
  // same object, so both components have to sit on this one.
  row->AddComponent<engine::RecyclingListItem>();
  auto* item = row->AddComponent<UIRankingOrdealRewardItem>();
  item->_rankLabel = UiParts::RichLabel(row->transform(), "_rankLabel", {200, 80}, {-250, 0}, 20);
  item->_uiRewardScrollView =
      UIRankingRewardIconStrip::MakeScrollingStrip(row->transform(), "_rewardScrollRect", kStripSize, {100, 0});
  return row;
}

// Rows are reused for other rewards, so the old items are dropped first. The text takes one of
// three forms: "-" for null, a range when the option is "percent", else the single place.
void UIRankingOrdealRewardItem::SetData(const KVNF::RewardByRank* reward) {
  _itemList.clear();
  if (!reward) {
    UiParts::SetText(_rankLabel.Get(), "-");
  } else if (reward->rank_option01() == "percent") {
    // The record supplies the text key itself in rank_option02. With values 1 and 10, both numbers
    // are passed as arguments to that text.
    UiParts::WriteFormat(_rankLabel.Get(), reward->rank_option02(), {reward->rank_value01(), reward->rank_value02()});
  } else {
    UiParts::WriteFormat(_rankLabel.Get(), "unionRanking_ui_11", {reward->rank()});
  }
  if (reward) {
    for (const KVNF::InvenItem& entry : reward->itemlist()) {
      auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
      copy->CopyEx(entry);
      _itemList.push_back(std::move(copy));
    }
  }
  // This also runs for a null reward: the count is then 0, which empties a strip that showed
  // another reward before.
  RefreshItemList();
}

void UIRankingOrdealRewardItem::RefreshItemList() {
  engine::Ref<UIRankingOrdealRewardItem> self(this);
  RecyclingRows::Show(_uiRewardScrollView.Get(), kIconName, &MakeIcon, static_cast<int>(_itemList.size()),
                      [self](engine::RecyclingListItem* icon, int index) {
                        UIRankingOrdealRewardItem* row = self.Get();
                        // The index is checked against the list as it is at binding time, since
                        // SetData empties the list before the strip learns its new count.
                        if (!row || index < 0 || index >= static_cast<int>(row->_itemList.size())) return;
                        ItemIconCell cell(*icon->sceneObject());
                        // The rewards draw as the inventory's items do.
                        if (cell.Show(row->_itemList[static_cast<std::size_t>(index)]))
                          cell.Icon()->SetPreset(InvenItemIconPreset::InventoryNormal);
                      });
}

std::string UIRankingOrdealRewardItem::RankText() const { return _rankLabel.Get() ? _rankLabel->text() : ""; }
