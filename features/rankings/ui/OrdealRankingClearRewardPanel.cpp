/*
 * Runs a reward page that asks for one season's rewards, copies the rewards and clears out of the
 * ranking manager and shows them in a recycling list. Show sends the request, its callback leads
 * to OnRewardData, and RebuildRows then has the list fill its rows through UpdateRewardItem. The
 * two copied lists are the state these steps share: reward i belongs to row i, while a clear is
 * looked up by its floor. Derived pages supply the reward type, the messages and the row objects
 * through virtual calls.
 */
#include "features/rankings/ui/OrdealRankingClearRewardPanel.h"

#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

namespace {
constexpr const char* kRowName = "_rewardItem";
}  // namespace

engine::SceneObject* OrdealRankingClearRewardPanel::MakeRoot(engine::Transform* parent, const char* name) {
  return UiParts::Rect(parent, name, {880, 480}, {0, -40});
}

void OrdealRankingClearRewardPanel::Assemble(UIOrdealRankingRewardPanel* host) {
  SetHost(host);
  engine::Transform* t = sceneObject()->transform();
  _floorTitle = UiParts::RichLabel(t, "_floorTitle", {70, 36}, {-380, 220}, 18);
  _dimensionTitle = UiParts::RichLabel(t, "_dimensionTitle", {180, 36}, {-250, 220}, 18);
  _rewardTitle = UiParts::RichLabel(t, "_rewardTitle", {300, 36}, {200, 220}, 18);
  engine::SceneObject* area = UiParts::Rect(t, "_rewardScrollRect", {860, 420}, {0, -20});
  const engine::Ref<OrdealRankingClearRewardPanel> self(this);
  // The list keeps this maker beyond Assemble, so it looks the page up through the Ref on each
  // call and gives no row when the page is gone.
  _rewardScrollView = UICommonLoopListView::Make(*area, kRowName, [self](engine::Transform* under) -> engine::SceneObject* {
    OrdealRankingClearRewardPanel* panel = self.Get();
    OrdealRankingDimensionRewardItem* row = panel ? panel->BuildRow(under) : nullptr;
    if (!row) return nullptr;
    // RebuildRows gets its rows back from the list as this component and finds the reward item
    // beside it on the same object.
    row->sceneObject()->AddComponent<engine::RecyclingListItem>();
    return row->sceneObject();
  });
  // Comes last because this virtual call writes into the labels made above.
  SetTitles();
}

void OrdealRankingClearRewardPanel::SetTitles() {
  UiParts::Write(_floorTitle.Get(), "commonUI_floor");
  UiParts::Write(_dimensionTitle.Get(), "unionRanking_ui_38");
  UiParts::Write(_rewardTitle.Get(), "pvpUI_reward");
}

void OrdealRankingClearRewardPanel::Show(int season) {
  // InitControl hides the page on its first call, so it must run before SetActive(true); in the
  // other order the first Show would end hidden.
  InitControl();
  SetActive(true);
  ShowBottomMessages(MessageKeys());
  RankingManager* manager = RankingManager::Get();
  if (!manager) return;
  engine::Ref<OrdealRankingClearRewardPanel> self(this);
  manager->SendRewardInfoReq(season, CONTENT_TYPE, RewardType(), [self] {
    // The reply may arrive after the page was hidden or destroyed; without this check it would
    // refill the lists that Hide has emptied.
    if (OrdealRankingClearRewardPanel* panel = self.Get(); panel && panel->IsShow()) panel->OnRewardData();
  });
}

void OrdealRankingClearRewardPanel::Hide() {
  // With both lists empty, RebuildRows asks for zero rows, so the next Show doesn't start with the
  // old ones.
  _rewardList.clear();
  _clearRankingList.clear();
  RebuildRows();
  SetActive(false);
}

void OrdealRankingClearRewardPanel::OnRewardData() {
  // Cleared before the lookups, so that a missing manager or table leaves an empty page and not
  // the rows of an earlier reply.
  _rewardList.clear();
  _clearRankingList.clear();
  if (const RankingManager* manager = RankingManager::Get()) {
    if (const auto* rewards = manager->GetRewardByRank(RewardType())) _rewardList = *rewards;
    if (const auto* clears = manager->GetRankingDataList(RANK_KEY)) _clearRankingList = *clears;
  }
  RebuildRows();
}

void OrdealRankingClearRewardPanel::RebuildRows() {
  const engine::Ref<OrdealRankingClearRewardPanel> self(this);
  UICommonLoopListView::Show(_rewardScrollView.Get(), static_cast<int>(_rewardList.size()),
                      [self](engine::RecyclingListItem* row, int index) {
                        OrdealRankingClearRewardPanel* panel = self.Get();
                        auto* item = row ? row->sceneObject()->GetComponent<OrdealRankingDimensionRewardItem>() : nullptr;
                        if (panel && item) panel->UpdateRewardItem(index, *item);
                      });
}

void OrdealRankingClearRewardPanel::UpdateRewardItem(int index, OrdealRankingDimensionRewardItem& row) {
  if (index < 0 || index >= static_cast<int>(_rewardList.size())) return;
  const KVNF::RewardByRank& reward = _rewardList[static_cast<std::size_t>(index)];
  const KVNF::RankingInfo* clear = nullptr;
  // The first clear with the reward's floor wins. With clears of floors 5, 3 and 3, a reward of
  // floor 3 takes the second entry; a reward of floor 4 finds none, and the row gets a null clear.
  for (const KVNF::RankingInfo& info : _clearRankingList) {
    if (info.has_cleartime_info() && info.cleartime_info().floor() == reward.content_grade()) {
      clear = &info;
      break;
    }
  }
  engine::Ref<OrdealRankingClearRewardPanel> self(this);
  row.Set(
      reward, clear,
      [self](int key) {
        if (OrdealRankingClearRewardPanel* panel = self.Get()) panel->OnClickItem(key);
      },
      [self](int key) {
        if (OrdealRankingClearRewardPanel* panel = self.Get()) panel->OnClickBuff(key);
      });
}

OrdealRankingDimensionRewardItem* OrdealRankingClearRewardPanel::Row(int i) const {
  const UICommonLoopListView* list = _rewardScrollView.Get();
  const engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  // An index within the rewards can still give null here, as the view holds row objects just for
  // the items it shows.
  engine::RecyclingListItem* row = view && i >= 0 && i < static_cast<int>(_rewardList.size())
                                       ? view->GetShownItemByItemIndex(i)
                                       : nullptr;
  return row ? row->sceneObject()->GetComponent<OrdealRankingDimensionRewardItem>() : nullptr;
}
