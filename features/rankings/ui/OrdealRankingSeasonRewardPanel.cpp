/*
 * Runs the season page, which flattens the alliance's rewards into one list of icon entries and
 * shows it as a recycling strip. Show sends the request, its callback leads to OnRewardData, and
 * RebuildStrip has the strip fill its cells through UpdateRewardItem. The entry list is the state
 * they share: entry i is cell i. Hide empties it again.
 */
#include "features/rankings/ui/OrdealRankingSeasonRewardPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingRewardIconStrip.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

namespace {

constexpr const char* kIconName = "_rewardIcon";
constexpr engine::Vector2 kStripSize{840, 90};

engine::SceneObject* MakeIcon(engine::Transform* parent) {
  UIRankingRewardItemIcon* icon = UIRankingRewardItemIcon::Build(parent, kIconName);
  if (!icon) return nullptr;
  // The strip deals in this component; RebuildStrip and Icon go from it to the icon on the same
  // object.
  icon->sceneObject()->AddComponent<engine::RecyclingListItem>();
  return icon->sceneObject();
}

}  // namespace

OrdealRankingSeasonRewardPanel* OrdealRankingSeasonRewardPanel::Build(engine::Transform* parent,
                                                                      UIOrdealRankingRewardPanel* host) {
  engine::SceneObject* root = UiParts::Rect(parent, "_seasonRewardPanel", {880, 480}, {0, -40});
  auto* panel = root->AddComponent<OrdealRankingSeasonRewardPanel>();
  // Set before the page is handed out, as the messages and the buff tooltip both go through the
  // host.
  panel->SetHost(host);
  panel->_strip =
      UIRankingRewardIconStrip::MakeScrollingStrip(root->transform(), "_stripScrollRect", kStripSize, {0, 100});
  return panel;
}

void OrdealRankingSeasonRewardPanel::Show(int season) {
  // Must precede SetActive(true), since its first call hides the page.
  InitControl();
  SetActive(true);
  ShowBottomMessages({"ordeal_UI_rewardInfo01", "ordeal_UI_rewardInfo02"});
  RankingManager* manager = RankingManager::Get();
  if (!manager) return;
  engine::Ref<OrdealRankingSeasonRewardPanel> self(this);
  manager->SendRewardInfoReq(season, CONTENT_TYPE, RankingManager::Ordeal_Season, [self] {
    // A reply that comes after Hide, or after the page is gone, is dropped here, so a hidden page
    // keeps its empty strip.
    if (OrdealRankingSeasonRewardPanel* panel = self.Get(); panel && panel->IsShow()) panel->OnRewardData();
  });
}

void OrdealRankingSeasonRewardPanel::Hide() {
  // Emptied before the rebuild, which then asks the strip for zero cells.
  _rewardDataList.clear();
  RebuildStrip();
  SetActive(false);
}

void OrdealRankingSeasonRewardPanel::OnRewardData() {
  // Done before the table is looked up, so that no manager or no rewards gives an empty strip.
  _rewardDataList.clear();
  const RankingManager* manager = RankingManager::Get();
  const auto* rewards = manager ? manager->GetAllianceRewardByRank(RankingManager::Ordeal_Season) : nullptr;
  if (rewards) {
    for (const KVNF::RewardByRank& reward : *rewards) {
      // The list keeps no mark of where one reward ends. A reward with two shown buffs and one
      // item adds three entries, and the next reward's first buff becomes the fourth cell.
      for (int key : UIRankingRewardIconStrip::ShownBuffKeys(reward)) _rewardDataList.push_back({key, std::nullopt});
      // The key 0 is a mere filler: UpdateRewardItem tests the item first and doesn't read the
      // buff key of such an entry.
      for (const KVNF::InvenItem& item : reward.itemlist()) _rewardDataList.push_back({0, item});
    }
  }
  RebuildStrip();
}

void OrdealRankingSeasonRewardPanel::RebuildStrip() {
  // The strip may call back later, so the page is looked up through the Ref each time and the cell
  // is left alone if it is gone.
  const engine::Ref<OrdealRankingSeasonRewardPanel> self(this);
  RecyclingRows::Show(_strip.Get(), kIconName, &MakeIcon, static_cast<int>(_rewardDataList.size()),
                      [self](engine::RecyclingListItem* cell, int index) {
                        OrdealRankingSeasonRewardPanel* panel = self.Get();
                        auto* icon = cell ? cell->sceneObject()->GetComponent<UIRankingRewardItemIcon>() : nullptr;
                        if (panel && icon) panel->UpdateRewardItem(index, *icon);
                      });
}

// Null for an index outside the entries, and also for an entry whose cell is not shown at the
// moment.
UIRankingRewardItemIcon* OrdealRankingSeasonRewardPanel::Icon(int i) const {
  const engine::RecyclingListView* strip = _strip.Get();
  engine::RecyclingListItem* cell = strip && i >= 0 && i < static_cast<int>(_rewardDataList.size())
                                        ? strip->GetShownItemByItemIndex(i)
                                        : nullptr;
  return cell ? cell->sceneObject()->GetComponent<UIRankingRewardItemIcon>() : nullptr;
}

void OrdealRankingSeasonRewardPanel::UpdateRewardItem(int index, UIRankingRewardItemIcon& icon) {
  // Guards against a call with an index that the current list no longer has.
  if (index < 0 || index >= static_cast<int>(_rewardDataList.size())) return;
  const RewardData& data = _rewardDataList[static_cast<std::size_t>(index)];
  engine::Ref<OrdealRankingSeasonRewardPanel> self(this);
  // The held item alone decides the kind of icon, and with it the click target: an item opens the
  // item tooltip, a buff the host's buff popup.
  if (data.invenItem) {
    icon.Set(data.invenItem->item().key(), static_cast<int>(data.invenItem->item().count()), [self](int key) {
      if (OrdealRankingSeasonRewardPanel* panel = self.Get()) panel->OnClickItem(key);
    });
    // Without this return the buff call below would overwrite the item icon with key 0.
    return;
  }
  icon.Set(data.buffKey, [self](int key) {
    if (OrdealRankingSeasonRewardPanel* panel = self.Get()) panel->OnClickBuff(key);
  });
}
