#include "features/rankings/ui/OrdealRankingClearRewardPanel.h"

#include "engine/ui/RichTextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/rankings/model/RankingManager.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* OrdealRankingClearRewardPanel::MakeRoot(engine::Transform* parent, const char* name) {
  return UiParts::Rect(parent, name, {880, 480}, {0, -40});
}

void OrdealRankingClearRewardPanel::Assemble(UIOrdealRankingRewardPanel* host) {
  SetHost(host);
  engine::Transform* t = sceneObject()->transform();
  _floorTitle = UiParts::RichLabel(t, "_floorTitle", {70, 36}, {-380, 220}, 18);
  _dimensionTitle = UiParts::RichLabel(t, "_dimensionTitle", {180, 36}, {-250, 220}, 18);
  _rewardTitle = UiParts::RichLabel(t, "_rewardTitle", {300, 36}, {200, 220}, 18);
  engine::SceneObject* content = UiParts::Rect(t, "_content", {860, 420}, {0, -20});
  _content = content;
  if (auto* layout = content->AddComponent<engine::VerticalLayoutGroup>()) {
    layout->SetSpacing(4);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
  }
  _rows = std::make_unique<UICommonPoolManager<OrdealRankingDimensionRewardItem>>(
      BuildRow(content->transform()), 5, [this](engine::Transform* under) { return BuildRow(under); });
  SetTitles();
}

void OrdealRankingClearRewardPanel::SetTitles() {
  UiParts::Write(_floorTitle.Get(), "commonUI_floor");
  UiParts::Write(_dimensionTitle.Get(), "unionRanking_ui_38");
  UiParts::Write(_rewardTitle.Get(), "pvpUI_reward");
}

void OrdealRankingClearRewardPanel::Show(int season) {
  InitControl();
  SetActive(true);
  ShowBottomMessages(MessageKeys());
  RankingManager* manager = RankingManager::Get();
  if (!manager) return;
  engine::Ref<OrdealRankingClearRewardPanel> self(this);
  manager->SendRewardInfoReq(season, CONTENT_TYPE, RewardType(), [self] {
    if (OrdealRankingClearRewardPanel* panel = self.Get(); panel && panel->IsShow()) panel->OnRewardData();
  });
}

void OrdealRankingClearRewardPanel::Hide() {
  _rewardList.clear();
  _clearRankingList.clear();
  RebuildRows();
  SetActive(false);
}

void OrdealRankingClearRewardPanel::OnRewardData() {
  _rewardList.clear();
  _clearRankingList.clear();
  if (const RankingManager* manager = RankingManager::Get()) {
    if (const auto* rewards = manager->GetRewardByRank(RewardType())) _rewardList = *rewards;
    if (const auto* clears = manager->GetRankingDataList(RANK_KEY)) _clearRankingList = *clears;
  }
  RebuildRows();
}

void OrdealRankingClearRewardPanel::RebuildRows() {
  if (!_rows) return;
  _rows->ClearActivatedList();
  for (int i = 0; i < static_cast<int>(_rewardList.size()); ++i) {
    if (auto* row = _rows->Pop(UICommonPoolManager<OrdealRankingDimensionRewardItem>::Sibling::Last)) {
      UpdateRewardItem(i, *row);
    }
  }
}

void OrdealRankingClearRewardPanel::UpdateRewardItem(int index, OrdealRankingDimensionRewardItem& row) {
  if (index < 0 || index >= static_cast<int>(_rewardList.size())) return;
  const KVNF::RewardByRank& reward = _rewardList[static_cast<std::size_t>(index)];
  const KVNF::RankingInfo* clear = nullptr;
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

OrdealRankingDimensionRewardItem* OrdealRankingClearRewardPanel::Row(int i) {
  if (!_rows || i < 0 || i >= _rows->ActivatedCount()) return nullptr;
  return _rows->GetActivatedList()[static_cast<std::size_t>(i)].Get();
}
