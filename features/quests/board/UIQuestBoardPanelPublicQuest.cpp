/*
 * Collects quest ids from server answers and pushes, and turns them into one sorted list plus a
 * list of their floors. Show binds the board's rows, subscribes and sends the request; the
 * handlers update _questIdList, _completedQuestSet and _questSubTabList, then call MakeQuestList.
 * That rebuilds rows and floors together, and RefreshQuestScrollView displays them once missing
 * rewards have been asked for and answered. The lambdas given to the board, the manager and the
 * cells check life_ before they touch the view.
 */
#include "features/quests/board/UIQuestBoardPanelPublicQuest.h"

#include <algorithm>

#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "features/quests/board/QuestBoardRows.h"
#include "features/quests/board/UIQuestBoardPanel.h"
#include "features/quests/board/UIQuestBoardPanelFloorListItem.h"
#include "features/quests/journal/QuestInfoMode.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/model/QuestStat.h"
#include "ui/framework/RecyclingRows.h"

namespace {

// Scales Hud_Order against the sort value that comes from the quest's status: a Hud_Order of 2
// adds 200 to it.
constexpr int kHudOrderWeight = 100;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

UIQuestBoardPanelPublicQuest::UIQuestBoardPanelPublicQuest(UIQuestBoardPanel& board, QuestManager& manager,
                                                           engine::SceneObject* view)
    : board_(board), manager_(manager), managerLife_(manager.WatchNetworkLifetime()), view_(view) {
  BuildFloorList();
}

UIQuestBoardPanelPublicQuest::~UIQuestBoardPanelPublicQuest() {
  *life_ = false;
  // Hide uses board_ and, if its lifetime token still holds, manager_. The board is a plain
  // reference without such a token, so it has to outlive a view that is still shown.
  Hide();
  _questSubTabList.clear();
}

void UIQuestBoardPanelPublicQuest::BuildFloorList() {
  // Runs once, from the constructor. If the board lacks either part, _uiFloorScrollView stays null
  // for good and the quest rows work without a floor list.
  if (!board_._floorScrollRect || !board_._floorItem) return;
  const std::weak_ptr<bool> life = life_;
  _uiFloorScrollView = RecyclingRows::Vertical<UIQuestBoardPanelFloorListItem>(
      board_._floorScrollRect.Get(), board_._floorItem->sceneObject(),
      [this, life](int index, UIQuestBoardPanelFloorListItem* cell) {
        const std::shared_ptr<bool> alive = life.lock();
        if (alive && *alive) UpdateFloorListItem(index, cell);
      },
      {.clone = [](engine::Transform* parent) { return UIQuestBoardPanelFloorListItem::Build(parent)->sceneObject(); },
       .measureCorners = true});
}

void UIQuestBoardPanelPublicQuest::Show(const std::string& tabID) {
  if (engine::SceneObject* view = view_.Get()) view->SetActive(true);
  _subTab = tabID;
  // Rows still listed belong to the other tab: they go, so that a wait for
  // rewards keeps only this board's own rows.
  if (board_.QuestListCount() > 0) board_.MakeQuestList(0);
  const std::weak_ptr<bool> life = life_;
  board_.SetUpdateQuestListEvent([this, life](int index, UIQuestInfoPanelRowItem* target) {
    const std::shared_ptr<bool> alive = life.lock();
    if (alive && *alive) UpdateQuestListItem(index, target);
  });
  // A repeated Show keeps its subscriptions and merely sends a new request, now for the new tab
  // id. Subscribing twice would lose the first tokens and run each handler twice.
  if (!enabled_) {
    enabled_ = true;
    auto guard = [life](auto fn) {
      return [life, fn](const auto& message) {
        const std::shared_ptr<bool> alive = life.lock();
        if (alive && *alive) fn(message);
      };
    };
    listToken_ = manager_._EventQuestSubtabListRes.Add(
        guard([this](const KVNF::sc_quest_subtab_list_res& res) { OnQuestSubTabListRes(res); }));
    actionToken_ = manager_._EventQuestSubtabActionRes.Add(
        guard([this](const KVNF::sc_quest_subtab_action_res& res) { OnQuestSubTabActionRes(res); }));
    pushToken_ = manager_._EventQuestUpdatePush.Add(
        guard([this](const KVNF::sc_quest_update_push& push) { OnQuestUpdatePush(push); }));
  }
  SendQuestSubTabList();
}

void UIQuestBoardPanelPublicQuest::Hide() {
  if (enabled_) {
    // The call names no owner, so it would also drop a binding made by the private tab. Hide this
    // tab before the other one is shown; when this tab is not enabled the binding is left alone.
    board_.ClearUpdateQuestListEvent();
    if (!managerLife_.expired()) {
      manager_._EventQuestSubtabListRes.Remove(listToken_);
      manager_._EventQuestSubtabActionRes.Remove(actionToken_);
      manager_._EventQuestUpdatePush.Remove(pushToken_);
    }
    listToken_ = actionToken_ = pushToken_ = {};
    enabled_ = false;
  }
  if (engine::SceneObject* view = view_.Get()) view->SetActive(false);
}

void UIQuestBoardPanelPublicQuest::SendQuestSubTabList() { manager_.SendQuestSubTabListReq(_subTab, true, true); }

// Adds an id at most once to each list. The two checks are separate, because an id may already be
// listed while its reward is still unknown and not yet noted for the request.
void UIQuestBoardPanelPublicQuest::AddQuestId(const std::string& questId) {
  if (!Contains(_questIdList, questId)) _questIdList.push_back(questId);
  if (!manager_.HasQuestReward(questId) && !Contains(_noRewardQuestIdList, questId))
    _noRewardQuestIdList.push_back(questId);
}

void UIQuestBoardPanelPublicQuest::OnQuestSubTabListRes(const KVNF::sc_quest_subtab_list_res& res) {
  // Sub-tabs and completed quests are replaced independently, and an empty part keeps what was
  // stored. With sub-tabs listing a and b, and b and c completed, _questIdList becomes a, b, c and
  // the completed set b, c.
  if (res.subtab_list_size() > 0) {
    _questIdList.clear();
    _questSubTabList.clear();
    _noRewardQuestIdList.clear();
    for (const KVNF::QuestSubTab& subTab : res.subtab_list()) {
      _questSubTabList.push_back(subTab);
      for (const std::string& id : subTab.quests()) {
        _questIdList.push_back(id);
        if (!manager_.HasQuestReward(id)) _noRewardQuestIdList.push_back(id);
      }
    }
  }
  if (res.completed_list_size() > 0) {
    _completedQuestSet.clear();
    for (const std::string& id : res.completed_list()) {
      // A completed quest may also stand in a sub-tab, so it goes through AddQuestId, which skips
      // ids already listed.
      AddQuestId(id);
      _completedQuestSet.insert(id);
    }
  }
  MakeQuestList();
}

void UIQuestBoardPanelPublicQuest::OnQuestUpdatePush(const KVNF::sc_quest_update_push& push) {
  for (const std::string& id : push.open_quest()) AddQuestId(id);
  // Dropping the selection collapses an expanded quest before the rows are rebuilt with the newly
  // opened ones.
  _selectedQuestIdList.clear();
  MakeQuestList();
}

void UIQuestBoardPanelPublicQuest::OnQuestSubTabActionRes(const KVNF::sc_quest_subtab_action_res& res) {
  // Only the stored sub-tabs change here. _questIdList stays as it is, and the rebuild picks up
  // the current quest states from the manager.
  QuestBoardRows::ReplaceSubTabs(_questSubTabList, res.update_list());
  MakeQuestList();
}

void UIQuestBoardPanelPublicQuest::MakeQuestList() {
  _floorList.clear();
  _tempList.clear();
  _questDataList.clear();
  for (const std::string& id : _questIdList) {
    QuestState* state = manager_.GetQuest(id);
    GameQuestData::Ptr quest = state ? state->questData() : GameQuestData::Find(id);
    if (!quest) continue;
    RowData row;
    row.quest_id = id;
    // The player's own state wins. Without one, the completed set decides between COMPLETED and
    // DEACTIVE, so a finished quest the manager no longer holds still shows as completed.
    row.status = state ? state->status() : (IsCompletedQuest(id) ? QuestStat::COMPLETED : QuestStat::DEACTIVE);
    row.sort = UIQuestBoardPanel::GetRowDataSortByQuestStatus(row.status);
    if (quest->Hud_Order > 0) row.sort += kHudOrderWeight * quest->Hud_Order;
    const std::string floor = quest->subtab_title.str();
    // Floors keep the order in which their first quest appears in _questIdList, not the order of
    // the sorted rows. Quests at b, a, b give b, a.
    if (!Contains(_floorList, floor)) _floorList.push_back(floor);
    // Moved last, since Hud_Order and subtab_title are read through quest above.
    row._questData = std::move(quest);
    _tempList.push_back(std::move(row));
  }
  QuestBoardRows::SortAndExpand(_tempList, _selectedQuestIdList, _questDataList);
  RefreshQuestScrollView();
}

void UIQuestBoardPanelPublicQuest::RefreshQuestScrollView() {
  if (_noRewardQuestIdList.empty()) {
    board_.MakeQuestList(static_cast<int>(_questDataList.size()));
    // The floors are shown in the same step as the rows, so both lists wait for the reward answer
    // and change together.
    if (_uiFloorScrollView) _uiFloorScrollView->MakeList(static_cast<int>(_floorList.size()), 0);
    return;
  }
  // The ids go out once: the answer's refresh shows the rows, whether or not
  // the server knew a reward for each of them. Until then the list keeps the
  // rows it shows, so a reward answer that never comes leaves them standing.
  std::vector<std::string> ids = std::move(_noRewardQuestIdList);
  // Leaves the list surely empty after the move, so the answer's call shows the rows rather than
  // asking again.
  _noRewardQuestIdList.clear();
  const std::weak_ptr<bool> life = life_;
  board_.SendRewardReq(ids, [this, life](const QuestRewardInfoData&) {
    const std::shared_ptr<bool> alive = life.lock();
    if (alive && *alive) RefreshQuestScrollView();
  });
}

void UIQuestBoardPanelPublicQuest::UpdateQuestListItem(int index, UIQuestInfoPanelRowItem* target) {
  // The board may still show an older, longer list while rewards are awaited, so an index past the
  // new rows is ignored.
  if (!target || index < 0 || index >= static_cast<int>(_questDataList.size())) return;
  const RowData& row = _questDataList[static_cast<std::size_t>(index)];
  if (row._type == RowData::Kind::Detail) {
    target->SetMission(QuestInfoMode::BoardInfo, row._questData, row._mission);
    return;
  }
  // The click needs its own copy of the id, because MakeQuestList clears the rows that row points
  // into.
  const std::string id = row.quest_id;
  const std::weak_ptr<bool> life = life_;
  target->SetQuest(row._questData, IsCompletedQuest(id), QuestSubTabStatus::ACTIVE, [this, life, id] {
    const std::shared_ptr<bool> alive = life.lock();
    if (alive && *alive) OnClickQuest(id);
  });
}

void UIQuestBoardPanelPublicQuest::OnClickQuest(const std::string& questId) {
  QuestBoardRows::ToggleSelection(_selectedQuestIdList, questId);
  MakeQuestList();
}

void UIQuestBoardPanelPublicQuest::UpdateFloorListItem(int index, UIQuestBoardPanelFloorListItem* target) {
  if (!target || index < 0 || index >= static_cast<int>(_floorList.size())) return;
  target->SetFloor(_floorList[static_cast<std::size_t>(index)]);
  const std::weak_ptr<bool> life = life_;
  // The index is captured at bind time, so a cell reused for another floor needs its listener set
  // again along with its title.
  target->SetOnClickListener([this, life, index] {
    const std::shared_ptr<bool> alive = life.lock();
    if (alive && *alive) OnClickQuestFloorItem(index);
  });
}

void UIQuestBoardPanelPublicQuest::OnClickQuestFloorItem(int /*index*/) { MakeQuestList(); }
