/*
 * Fetches the reward table of a PvP type and shows it as a sorted, scrolling list. SetPvpType
 * sends the request, and the reply comes back through OnReward, which flattens it with Rows, looks
 * up where the player's grade begins and calls Draw. Draw gives the list a count and a callback
 * that fills visible rows from _rows by index, so _rows and _first must be set before it runs.
 */
#include "features/pvp/ui/UIViewPvpRewardInformation.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/ReturnPVPRankReward.h"
#include "features/pvp/ui/UIViewPvpRewardInformationItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

namespace UI::PVP {

namespace {

// Fills what a place's row and a grade's own row have in common. pvpData stays null when the type
// or the grade has no data row, so readers must test it.
UIViewPvpRewardInformation::RewardData MakeRow(const KVNF::sc_pvp_rank_reward_res& reply,
                                               const KVNF::PvpRankReward& grade, int ranking) {
  UIViewPvpRewardInformation::RewardData row;
  if (const GamePvpTypeData::ConstPtr type = GamePvpTypeData::Get(reply.pvp_type())) {
    row.pvpData = GamePvpData::Find(type->pvpType, grade.rank());
  }
  row.Rank = grade.rank();
  row.Ranking = ranking;
  // Only the value 1 counts as received.
  row.IsFirstTimeAchievementRewardReceived = grade.is_get_first_reward() == 1;
  return row;
}

}  // namespace

UIViewPvpRewardInformation* UIViewPvpRewardInformation::Build(engine::Transform* parent, const char* name) {
  engine::SceneObject* page = UiParts::Rect(parent, name, {760, 400}, {0, -20});
  // BuildTemplate adds the component to the page, so the lookup below must come after it.
  BuildTemplate(*page);
  return page->GetComponent<UIViewPvpRewardInformation>();
}

void UIViewPvpRewardInformation::OnSetContext(const std::shared_ptr<ContextPopupPvpRewardInformation>& context) {
  if (context) SetPvpType(context->PvpType);
}

void UIViewPvpRewardInformation::BuildTemplate(engine::SceneObject& root) {
  // Only a frame without a width gets the default size; the page made by Build already has one and
  // keeps it.
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root); frame && frame->sizeDelta().x <= 0)
    frame->SetSizeDelta({760, 400});
  auto* view = root.AddComponent<UIViewPvpRewardInformation>();
  engine::Transform* t = root.transform();
  view->_gradeHeader = UiParts::RichLabel(t, "_gradeHeader", {200, 36}, {-280, 180}, 18);
  view->_conditionHeader = UiParts::RichLabel(t, "_conditionHeader", {120, 36}, {-140, 180}, 18);
  view->_firstHeader = UiParts::RichLabel(t, "_firstHeader", {210, 36}, {30, 180}, 18);
  view->_seasonHeader = UiParts::RichLabel(t, "_seasonHeader", {210, 36}, {250, 180}, 18);
  engine::SceneObject* area = UiParts::Rect(t, "_rewardList", {760, 340}, {0, -20});
  // The list makes its rows through this builder, which is how Draw's callback finds a
  // UIViewPvpRewardInformationItem on them.
  view->_list =
      UICommonLoopListView::Make(*area, UIViewPvpRewardInformationItem::kTemplateName, &UIViewPvpRewardInformationItem::Build);
}

void UIViewPvpRewardInformation::Start() {
  UiParts::Write(_gradeHeader.Get(), "pvpHUD_ranking");
  UiParts::Write(_conditionHeader.Get(), "pvpUI_reward_condition");
  UiParts::Write(_firstHeader.Get(), "pvpUI_reward_first");
  UiParts::Write(_seasonHeader.Get(), "pvpUI_reward_season");
}

void UIViewPvpRewardInformation::SetPvpType(const GamePvpTypeData::ConstPtr& type) {
  if (!type) return;
  engine::Ref<UIViewPvpRewardInformation> self(this);
  // Just the type's key is sent. The rows on show stay as they are until the reply arrives.
  Network::PVP::ReturnPVPRankReward::Send(type->key, [self](const KVNF::sc_pvp_rank_reward_res& reply) {
    if (UIViewPvpRewardInformation* view = self.Get()) view->OnReward(reply);
  });
}

// Turns the nested reply into flat rows. For example, grade 3 without places and grade 1 with
// places 2 and 1 give, as grade and place, 1/1, 1/2, 1/0, 3/0.
std::vector<UIViewPvpRewardInformation::RewardData> UIViewPvpRewardInformation::Rows(
    const KVNF::sc_pvp_rank_reward_res& reply) {
  std::vector<RewardData> rows;
  for (const KVNF::PvpRankReward& grade : reply.rewards()) {
    for (const KVNF::PvpRankReward_Ranking& place : grade.ranking_rewards()) {
      RewardData row = MakeRow(reply, grade, place.ranking());
      // A place's row carries season rewards only; its first-time list stays empty, so its
      // first-time slots are hidden.
      row.SeasonRewards.assign(place.reward_items().begin(), place.reward_items().end());
      rows.push_back(std::move(row));
    }
    // Each grade gets this row even when it lists no places or rewards.
    RewardData own = MakeRow(reply, grade, 0);
    own.FirstTimeAchievementRewards.assign(grade.first_reward_items().begin(), grade.first_reward_items().end());
    own.SeasonRewards.assign(grade.reward_items().begin(), grade.reward_items().end());
    rows.push_back(std::move(own));
  }
  // By number alone the grade's own row, with Ranking 0, would come before its places, so that
  // case is decided before the numbers are compared. The stable sort leaves rows equal in both
  // values in the order of the reply.
  std::stable_sort(rows.begin(), rows.end(), [](const RewardData& a, const RewardData& b) {
    if (a.Rank != b.Rank) return a.Rank < b.Rank;
    // A grade's places before its own row, the places in order.
    if ((a.Ranking == 0) != (b.Ranking == 0)) return a.Ranking != 0;
    return a.Ranking < b.Ranking;
  });
  return rows;
}

// A place of 1 or more wins over the grade's condition. A grade whose condition is by ranking uses
// the same text as a place, one by rating its own, and any other condition or a missing data row
// gives an empty string.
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
  // Back to the start first, so a grade that is not in the new table does not leave the index of
  // an older one.
  _first = 0;
  const int grade = MirelPvpManager::Rank();
  // The rows are sorted by now, so the first match is the top of the grade's group: its first
  // place if it has places, else its own row. With grades 1, 1, 1, 3 and a player of grade 3,
  // _first becomes 3.
  const auto mine = std::find_if(_rows.begin(), _rows.end(), [grade](const RewardData& r) { return r.Rank == grade; });
  if (mine != _rows.end()) _first = static_cast<int>(mine - _rows.begin());
  Draw();
}

void UIViewPvpRewardInformation::Draw() {
  engine::Ref<UIViewPvpRewardInformation> self(this);
  // The callback reads the view's current _rows by index instead of holding a copy. The range
  // check covers an index that no longer fits after a shorter table has replaced them.
  UICommonLoopListView::Show(_list.Get(), static_cast<int>(_rows.size()), [self](engine::RecyclingListItem* item, int index) {
    UIViewPvpRewardInformation* view = self.Get();
    auto* row = item ? item->sceneObject()->GetComponent<UIViewPvpRewardInformationItem>() : nullptr;
    if (!view || !row || index < 0 || index >= static_cast<int>(view->_rows.size())) return;
    row->Set(view->_rows[static_cast<std::size_t>(index)]);
  });
  UICommonLoopListView* list = _list.Get();
  // The jump comes after Show, so that the index is applied to a list that already has the new
  // number of rows.
  if (engine::RecyclingListView* shown = list ? list->ListView() : nullptr) shown->MovePanelToItemIndex(_first);
}

UIViewPvpRewardInformationItem* UIViewPvpRewardInformation::Row(int index) const {
  const UICommonLoopListView* list = _list.Get();
  const engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  engine::RecyclingListItem* row = view ? view->GetShownItemByItemIndex(index) : nullptr;
  return row ? row->sceneObject()->GetComponent<UIViewPvpRewardInformationItem>() : nullptr;
}

}  // namespace UI::PVP
