#include "features/pvp/ui/UIViewPvpRewardInformation.h"

#include <algorithm>
#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/ReturnPVPRankReward.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

namespace UI::PVP {

namespace {

std::string ItemsText(const std::vector<KVNF::InvenItem>& items) {
  std::string text;
  for (const KVNF::InvenItem& item : items) {
    const auto row = GameItemData::Find(item.item().key());
    if (!text.empty()) text += ", ";
    text += (row ? row->GetItemName() : std::to_string(item.item().key())) + " x" + std::to_string(item.item().count());
  }
  return text.empty() ? "-" : text;
}

UIViewPvpRewardInformation::RewardData Row(const KVNF::sc_pvp_rank_reward_res& reply, const KVNF::PvpRankReward& grade,
                                           int ranking) {
  UIViewPvpRewardInformation::RewardData row;
  if (const GamePvpTypeData::ConstPtr type = GamePvpTypeData::Get(reply.pvp_type())) {
    row.pvpData = GamePvpData::Find(type->pvpType, grade.rank());
  }
  row.Rank = grade.rank();
  row.Ranking = ranking;
  row.IsFirstTimeAchievementRewardReceived = grade.is_get_first_reward() == 1;
  return row;
}

}  // namespace

UIViewPvpRewardInformation* UIViewPvpRewardInformation::Build(engine::Transform* parent, const char* name) {
  engine::SceneObject* page = UiParts::Rect(parent, name, {760, 400}, {0, -20});
  auto* view = page->AddComponent<UIViewPvpRewardInformation>();
  view->_header = UiParts::RichLabel(page->transform(), "_header", {740, 36}, {0, 180}, 20);
  for (int i = 0; i < kRows; ++i) {
    const std::string line = "_line" + std::to_string(i);
    view->_lines.emplace_back(UiParts::RichLabel(page->transform(), line.c_str(), {740, 50}, {0, 120.0f - 56 * i}, 18));
  }
  return view;
}

void UIViewPvpRewardInformation::SetPvpType(const GamePvpTypeData::ConstPtr& type) {
  UiParts::SetText(_header.Get(),
                   StringsFace::Text("pvpHUD_ranking") + " | " + StringsFace::Text("pvpUI_reward_condition") + " | " +
                       StringsFace::Text("pvpUI_reward_first") + " | " + StringsFace::Text("pvpUI_reward_season"));
  if (!type) return;
  engine::Ref<UIViewPvpRewardInformation> self(this);
  Network::PVP::ReturnPVPRankReward::Send(type->key, [self](const KVNF::sc_pvp_rank_reward_res& reply) {
    if (UIViewPvpRewardInformation* view = self.Get()) view->OnReward(reply);
  });
}

std::vector<UIViewPvpRewardInformation::RewardData> UIViewPvpRewardInformation::Rows(
    const KVNF::sc_pvp_rank_reward_res& reply) {
  std::vector<RewardData> rows;
  for (const KVNF::PvpRankReward& grade : reply.rewards()) {
    for (const KVNF::PvpRankReward_Ranking& place : grade.ranking_rewards()) {
      RewardData row = Row(reply, grade, place.ranking());
      row.SeasonRewards.assign(place.reward_items().begin(), place.reward_items().end());
      rows.push_back(std::move(row));
    }
    RewardData own = Row(reply, grade, 0);
    own.FirstTimeAchievementRewards.assign(grade.first_reward_items().begin(), grade.first_reward_items().end());
    own.SeasonRewards.assign(grade.reward_items().begin(), grade.reward_items().end());
    rows.push_back(std::move(own));
  }
  std::stable_sort(rows.begin(), rows.end(), [](const RewardData& a, const RewardData& b) {
    if (a.Rank != b.Rank) return a.Rank < b.Rank;
    // A grade's places before its own row, the places in order.
    if ((a.Ranking == 0) != (b.Ranking == 0)) return a.Ranking != 0;
    return a.Ranking < b.Ranking;
  });
  return rows;
}

std::string UIViewPvpRewardInformation::ConditionText(const RewardData& row) {
  if (row.Ranking >= 1) return UiParts::FormatKey("unionRanking_ui_11", {row.Ranking});
  if (!row.pvpData) return {};
  if (row.pvpData->rankCondition == "ranking")
    return UiParts::FormatKey("unionRanking_ui_11", {std::string(row.pvpData->conditionValue)});
  if (row.pvpData->rankCondition == "rating")
    return UiParts::FormatKey("pvpUI_rating", {std::string(row.pvpData->conditionValue)});
  return {};
}

void UIViewPvpRewardInformation::OnReward(const KVNF::sc_pvp_rank_reward_res& reply) {
  _rows = Rows(reply);
  _first = 0;
  const int grade = MirelPvpManager::Rank();
  const auto mine = std::find_if(_rows.begin(), _rows.end(), [grade](const RewardData& r) { return r.Rank == grade; });
  if (mine != _rows.end()) _first = static_cast<int>(mine - _rows.begin());
  Draw();
}

void UIViewPvpRewardInformation::Draw() {
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    engine::RichTextLabel* line = _lines[i].Get();
    if (!line) continue;
    const std::size_t index = static_cast<std::size_t>(_first) + i;
    UiParts::Show(line->sceneObject(), index < _rows.size());
    if (index >= _rows.size()) continue;
    const RewardData& row = _rows[index];
    const std::string grade = row.pvpData ? StringsFace::Text(row.pvpData->name) : std::to_string(row.Rank);
    std::string first = ItemsText(row.FirstTimeAchievementRewards);
    if (row.Ranking == 0 && row.IsFirstTimeAchievementRewardReceived && !row.FirstTimeAchievementRewards.empty()) {
      first += " (v)";
    }
    line->SetText(grade + " | " + ConditionText(row) + " | " + first + " | " + ItemsText(row.SeasonRewards));
  }
}

std::string UIViewPvpRewardInformation::RowText(int index) const {
  if (index < 0 || index >= static_cast<int>(_lines.size())) return {};
  const engine::RichTextLabel* line = _lines[index].Get();
  return line && line->sceneObject()->activeSelf() ? line->text() : std::string();
}

}  // namespace UI::PVP
