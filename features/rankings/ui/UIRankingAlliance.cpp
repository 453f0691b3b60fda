/*
 * Shows two opposing teams' rankings side by side, with the widgets and entry lists kept in pairs
 * indexed by side: 0 for blue, 1 for red. Build makes the hidden widgets; ShowRank asks for the
 * ranking list, then, where needed, for the alliance groups, and SetData fills the view from
 * RankingManager once those steps have called back. SetData works out which side is the player's,
 * and the scores, frames and own entry all follow from that. The scrolling lists get their rows by
 * index through UpdateAllianceItem, so RefreshRankScroll has to follow a change to the entry
 * lists.
 */
#include "features/rankings/ui/UIRankingAlliance.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingAllianceItem.h"
#include "services/AllianceName.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

namespace {

// The alliance team a guild's entry belongs to; 0 without one.
std::int64_t TeamOf(const KVNF::RankingInfo& info) {
  // Alliance info wins as soon as it is present, even with a group id of 0: an entry with alliance
  // group 0 and guild group 5 counts as team 0, not 5.
  if (info.has_alliance_info()) return info.alliance_info().group_id();
  if (info.has_guild_info()) return info.guild_info().group_id();
  return 0;
}

constexpr const char* kEntryName = "UIRankingAllianceItem";

}  // namespace

// Leaves the view switched off and its texts unwritten; ShowRank runs InitControl and switches it
// on.
UIRankingAlliance* UIRankingAlliance::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_rankingAlliance", {900, 500}, {0, -90});
  root->SetActive(false);
  auto* view = root->AddComponent<UIRankingAlliance>();
  engine::Transform* t = root->transform();
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -225.0f : 225.0f;
    const std::string suffix = std::to_string(side);
    engine::RichTextLabel* title = UiParts::RichLabel(t, ("_title" + suffix).c_str(), {300, 36}, {x - 60, 230}, 22);
    (side == 0 ? view->_blueTitle : view->_redTitle) = title;
    view->_totalScores[static_cast<std::size_t>(side)] =
        UiParts::RichLabel(t, ("_totalScore" + suffix).c_str(), {140, 36}, {x + 150, 230}, 22);
    // The column's frame fills the column; its bottom rises to make room
    // for the own entry, and its rows hang from its top.
    engine::SceneObject* column = UiParts::Rect(t, ("_column" + suffix).c_str(), {440, 440}, {x, -20});
    engine::Image* frame =
        UiParts::Panel(column->transform(), ("_frame" + suffix).c_str(), {440, 440}, {0, 0}, UITheme::VioletPanel(0.5f));
    frame->SetColor(side == 0 ? engine::Color{0.2f, 0.3f, 0.6f, 0.5f} : engine::Color{0.6f, 0.2f, 0.2f, 0.5f});
    // Stretched, the frame's offsets count from the column's edges, so SetData can lift the bottom
    // alone while the top and sides stay put.
    if (engine::RectTransform* rect = engine::RectTransform::Of(frame->sceneObject())) rect->SetStretch();
    view->_frames[static_cast<std::size_t>(side)] = frame->sceneObject();
    // The column's scroll area fills the frame: entries hang from its top.
    engine::SceneObject* area = UiParts::Rect(frame->sceneObject()->transform(), ("_scroll" + suffix).c_str(),
                                              {440, 440}, {0, 0});
    // Stretched inside the frame, the list shrinks with it when the frame's bottom is raised.
    if (engine::RectTransform* rect = engine::RectTransform::Of(area)) rect->SetStretch();
    view->_uiAllianceScrollViews[static_cast<std::size_t>(side)] =
        UICommonLoopListView::Make(*area, kEntryName, [](engine::Transform* p) {
          // The place given here is just a start, as the list lays out its rows. The item and the
          // RecyclingListItem must sit on the same object: RefreshRankScroll and Row are handed
          // the latter and look up the former beside it.
          engine::SceneObject* row = UIRankingAllianceItem::Build(p, kEntryName, 0, 0)->sceneObject();
          row->AddComponent<engine::RecyclingListItem>();
          return row;
        });
    // Both columns get an own entry, because the player's side is known only when SetData compares
    // the team ids; SetMyRankItem then shows one of them.
    view->_myEntries[static_cast<std::size_t>(side)] =
        UIRankingAllianceItem::Build(t, ("_myEntry" + suffix).c_str(), x, -200);
  }
  return view;
}

// Runs its body once. ShowRank calls it at each opening, and without the guard each opening would
// add another set of scroll and drag listeners.
void UIRankingAlliance::InitControl() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_blueTitle.Get(), "ordeal_UI_blue");
  UiParts::Write(_redTitle.Get(), "ordeal_UI_red");
  for (auto& score : _totalScores) UiParts::SetText(score.Get(), "0");
  for (auto& mine : _myEntries) {
    if (mine) UiParts::Show(mine->sceneObject(), false);
  }
  InitControlExtra();
}

void UIRankingAlliance::InitControlExtra() {
  // The listeners find the view through a Ref and do nothing when it yields null. The side is
  // captured by value, so one handler serves both columns.
  engine::Ref<UIRankingAlliance> self(this);
  for (int side = 0; side < 2; ++side) {
    UICommonLoopListView* list = _uiAllianceScrollViews[static_cast<std::size_t>(side)].Get();
    engine::ScrollRect* scroll = list ? list->_scrollRect.Get() : nullptr;
    if (!scroll) continue;
    scroll->onValueChanged.Add([self, side](engine::Vector2 position) {
      if (UIRankingAlliance* view = self.Get()) view->OnValueChangedAllianceRankingScrollRect(position, side);
    });
    // The drag detector: a held column is left where the finger puts it.
    auto* trigger = scroll->sceneObject()->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTriggerType::BeginDrag).Add([self, side](engine::BaseEventData&) {
      if (UIRankingAlliance* view = self.Get()) view->OnBeginAllianceDrag(side);
    });
    trigger->Add(engine::EventTriggerType::EndDrag).Add([self, side](engine::BaseEventData&) {
      if (UIRankingAlliance* view = self.Get()) view->OnEndAllianceDrag(side);
    });
  }
  RefreshRankScroll();
}

// Empties the lists and then the views, so that reopening does not show the former contest's
// guilds while the new answers are awaited.
void UIRankingAlliance::OnDisable() {
  for (auto& side : _allianceRankingInfoList) side.clear();
  RefreshRankScroll();
}

// ---- showing ----

void UIRankingAlliance::ShowRank(int rankKey, int season) {
  // The key and the season are stored before anything is sent, because the later steps read them:
  // SendAllianceInfo compares the season and SetMyRankItem looks up the player by the key. The
  // requests are chained, not sent together, so SetData runs after the last of them.
  InitControl();
  if (sceneObject()) sceneObject()->SetActive(true);
  _curRankKey = rankKey;
  _curSeason = season;
  for (auto& side : _allianceRankingInfoList) side.clear();
  engine::Ref<UIRankingAlliance> self(this);
  SendAllianceRank(rankKey, season, 0, [self] {
    UIRankingAlliance* view = self.Get();
    if (!view) return;
    view->SendAllianceInfo([self] {
      if (UIRankingAlliance* shown = self.Get()) shown->SetData();
    });
  });
}

// Needs list data already held by the manager, since the team to ask for is taken from there and
// not from the argument. Without it nothing is sent and the callback is not run, so ShowRank's
// chain ends here.
void UIRankingAlliance::SendAllianceRank(int rankKey, int season, int /*allyTeam*/, std::function<void()> onCallback) {
  RankingManager* manager = RankingManager::Get();
  if (!manager || !manager->GetCurRankingListData()) return;
  const RankingListData& header = *manager->GetCurRankingListData();
  manager->SendRankingListReq(rankKey, season, header.otherAllianceTeam, PAGE_COUNT, 0, std::move(onCallback), 0);
}

// The alliance groups are asked for only when the shown season equals the list data's last season;
// for another season the callback runs at once. With last season 12, showing 12 waits for the
// second answer, while showing 11 goes straight on to SetData.
void UIRankingAlliance::SendAllianceInfo(std::function<void()> onCallback) {
  RankingManager* manager = RankingManager::Get();
  if (!manager) return;
  const int lastSeason = manager->GetCurRankingListData() ? manager->GetCurRankingListData()->last_season : 0;
  if (_curSeason == lastSeason) {
    manager->SendAllianceInfoReq(std::move(onCallback));
    return;
  }
  if (onCallback) onCallback();
}

// Takes everything from the manager's current list data, not from an answer passed in. When there
// is none, it returns and leaves the view as it was.
void UIRankingAlliance::SetData() {
  const RankingManager* manager = RankingManager::Get();
  if (!manager || !manager->GetCurRankingListData()) return;
  const RankingListData& header = *manager->GetCurRankingListData();
  _myAllyTeamID = header.myAllianceTeam;
  _otherAllyTeamID = header.otherAllianceTeam;
  // The smaller team id is blue. With own team 7 against team 3, the own index is 1 and the other
  // 0, mineIsBlue is false, and so blue is team 3 and red is team 7. The indices must be set
  // before the entries, scores and frames below, which are all placed by them.
  _myAllyIndex = _myAllyTeamID >= _otherAllyTeamID ? 1 : 0;
  _otherAllyIndex = _otherAllyTeamID >= _myAllyTeamID ? 1 : 0;
  const bool mineIsBlue = _myAllyTeamID < _otherAllyTeamID;
  const std::int64_t blueTeam = mineIsBlue ? _myAllyTeamID : _otherAllyTeamID;
  const std::int64_t redTeam = mineIsBlue ? _otherAllyTeamID : _myAllyTeamID;
  UiParts::WriteFormat(_blueTitle.Get(), "alli_war_blue_title",
                       {AllianceName::Of(static_cast<std::int32_t>(blueTeam))});
  UiParts::WriteFormat(_redTitle.Get(), "alli_war_red_title",
                       {AllianceName::Of(static_cast<std::int32_t>(redTeam))});
  // Each column lists its own team's guilds: the answer holds both teams,
  // and the same list in both columns would put every guild on both sides.
  for (auto& side : _allianceRankingInfoList) side.clear();
  if (const auto* entries = manager->GetRankingDataList(header.rankKey)) {
    for (const KVNF::RankingInfo& info : *entries) {
      // Entries are tested against the own team only; one with a different team id, whatever it
      // is, goes to the opposing column. The manager's order is kept within each column.
      const bool mine = TeamOf(info) == _myAllyTeamID;
      _allianceRankingInfoList[static_cast<std::size_t>(mine ? _myAllyIndex : _otherAllyIndex)].push_back(info);
    }
  }
  UiParts::SetText(_totalScores[static_cast<std::size_t>(_myAllyIndex)].Get(),
                   CompositeFormat::Format("{0:N0}", {header.myAllianceTeamScore}));
  UiParts::SetText(_totalScores[static_cast<std::size_t>(_otherAllyIndex)].Get(),
                   CompositeFormat::Format("{0:N0}", {header.otherAllianceTeamScore}));
  for (int side : {_otherAllyIndex, _myAllyIndex}) {
    engine::RectTransform* frame = engine::RectTransform::Of(_frames[static_cast<std::size_t>(side)].Get());
    // Both frames are set each time, since the player's side can change between contests. The own
    // frame loses 150 of its column's 440, leaving 290 for rows; the other goes back to the full
    // height.
    if (frame) frame->SetOffsetMin({frame->offsetMin().x, side == _myAllyIndex ? kMyEntryRoom : 0.0f});
  }
  SetMyRankItem();
  RefreshRankScroll();
}

// Both entries are hidden first, as the previous contest may have used the other side. The own one
// is then shown even when the manager has no data for the player: the item takes the null and
// shows dashes.
void UIRankingAlliance::SetMyRankItem() {
  const RankingManager* manager = RankingManager::Get();
  const KVNF::RankingInfo* mine = manager ? manager->GetMyRankingData(_curRankKey) : nullptr;
  for (auto& entry : _myEntries) {
    if (entry) UiParts::Show(entry->sceneObject(), false);
  }
  if (UIRankingAllianceItem* entry = _myEntries[static_cast<std::size_t>(_myAllyIndex)].Get()) {
    UiParts::Show(entry->sceneObject(), true);
    entry->SetData(mine);
  }
}

// ---- the columns ----

void UIRankingAlliance::RefreshRankScroll() {
  // The row counts are fixed at this call, but the callback reads the lists when a row is drawn.
  // Changing a list without calling this again leaves its view with the old count.
  engine::Ref<UIRankingAlliance> self(this);
  for (int side = 0; side < 2; ++side) {
    UICommonLoopListView::Show(_uiAllianceScrollViews[static_cast<std::size_t>(side)].Get(),
                        static_cast<int>(_allianceRankingInfoList[static_cast<std::size_t>(side)].size()),
                        [self, side](engine::RecyclingListItem* row, int index) {
                          UIRankingAlliance* view = self.Get();
                          auto* item = row ? row->sceneObject()->GetComponent<UIRankingAllianceItem>() : nullptr;
                          if (view && item) view->UpdateAllianceItem(side, index, *item);
                        });
  }
}

void UIRankingAlliance::UpdateAllianceItem(int allyIndex, int itemIndex, UIRankingAllianceItem& target) {
  const auto& side = _allianceRankingInfoList[static_cast<std::size_t>(allyIndex)];
  // ShowRank empties the lists without refreshing the views, so a view may still ask for an index
  // that is gone; the row then keeps what it shows.
  if (itemIndex < 0 || itemIndex >= static_cast<int>(side.size())) return;
  // The pointer into the list is used only during the call. The item does not keep it, so later
  // changes to the list are harmless to the row.
  target.SetData(&side[static_cast<std::size_t>(itemIndex)]);
}

void UIRankingAlliance::OnValueChangedAllianceRankingScrollRect(engine::Vector2 position, int allyIndex) {
  if (allyIndex < 0 || allyIndex > 1) return;
  const auto side = static_cast<std::size_t>(allyIndex);
  // Normalized y runs from 1 at the top to 0 at the bottom, and below 0 when pulled past it. With
  // 30 entries and y at -0.02 after a drag has ended, the column is set back to 0; with 29
  // entries, or y at 0.4, nothing happens.
  if (_allianceRankingInfoList[side].size() <= static_cast<std::size_t>(PAGE_COUNT - 1) || position.y > 0 ||
      _refreshAllianceBlock[side]) {
    return;
  }
  UICommonLoopListView* list = _uiAllianceScrollViews[side].Get();
  if (engine::ScrollRect* scroll = list ? list->_scrollRect.Get() : nullptr) {
    scroll->SetNormalizedPosition({0, 0});
    // Stops the remaining momentum too, which would otherwise carry the column on from the place
    // just set.
    scroll->StopMovement();
  }
}

// Blocks the holding while the finger is down. The flag also starts out true, so a column is not
// held until a first drag on it has ended.
void UIRankingAlliance::OnBeginAllianceDrag(int allianceIndex) {
  if (allianceIndex >= 0 && allianceIndex <= 1) _refreshAllianceBlock[static_cast<std::size_t>(allianceIndex)] = true;
}

void UIRankingAlliance::OnEndAllianceDrag(int allianceIndex) {
  if (allianceIndex >= 0 && allianceIndex <= 1) _refreshAllianceBlock[static_cast<std::size_t>(allianceIndex)] = false;
}

// ---- what it shows ----

const std::vector<KVNF::RankingInfo>& UIRankingAlliance::Side(int allyIndex) const {
  // An index out of range is clamped: -1 gives blue and 5 gives red. The reference is to the
  // view's own list, whose contents change with the next ShowRank, SetData or disabling.
  return _allianceRankingInfoList[static_cast<std::size_t>(std::clamp(allyIndex, 0, 1))];
}

UIRankingAllianceItem* UIRankingAlliance::Row(int allyIndex, int i) const {
  if (allyIndex < 0 || allyIndex > 1) return nullptr;
  const auto side = static_cast<std::size_t>(allyIndex);
  const UICommonLoopListView* list = _uiAllianceScrollViews[side].Get();
  engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  // The index is checked against the entry list before the view is asked, so a stale or negative
  // index yields null.
  engine::RecyclingListItem* row =
      view && i >= 0 && i < static_cast<int>(_allianceRankingInfoList[side].size()) ? view->GetShownItemByItemIndex(i)
                                                                                  : nullptr;
  return row ? row->sceneObject()->GetComponent<UIRankingAllianceItem>() : nullptr;
}

UIRankingAllianceItem* UIRankingAlliance::MyEntry(int allyIndex) const {
  return allyIndex >= 0 && allyIndex <= 1 ? _myEntries[static_cast<std::size_t>(allyIndex)].Get() : nullptr;
}

std::string UIRankingAlliance::TitleText(int allyIndex) const {
  // Here an index other than 0 reads the red title, whereas the score, own entry and frame getters
  // refuse anything but 0 and 1.
  const engine::RichTextLabel* title = allyIndex == 0 ? _blueTitle.Get() : _redTitle.Get();
  return title ? title->text() : std::string();
}

std::string UIRankingAlliance::ScoreText(int allyIndex) const {
  if (allyIndex < 0 || allyIndex > 1) return std::string();
  const engine::RichTextLabel* score = _totalScores[static_cast<std::size_t>(allyIndex)].Get();
  return score ? score->text() : std::string();
}

// Reads back what SetData set: 150 on the player's side and 0 on the other.
float UIRankingAlliance::FrameBottom(int allyIndex) const {
  if (allyIndex < 0 || allyIndex > 1) return 0.0f;
  const engine::RectTransform* frame = engine::RectTransform::Of(_frames[static_cast<std::size_t>(allyIndex)].Get());
  return frame ? frame->offsetMin().y : 0.0f;
}
