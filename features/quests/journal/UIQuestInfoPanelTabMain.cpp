/*
 * Turns the chosen tab and floor into the rows of the quest list and answers the presses on both
 * lists. Show sets the tab, builds its floors and selects one; SelectFloor rebuilds the rows
 * through MakeQuestListByTabID, which ends in RefreshQuestScrollView. That last step either asks
 * for missing rewards and stops, or publishes the rows through ListsRefreshed. Tabs other than the
 * two board tabs wait for the server's sub-tab list before their first floor is selected. Clicks,
 * give-ups and update pushes go through the same rebuild, so _rowList is replaced often and must
 * not be referred to across one.
 */
#include "features/quests/journal/UIQuestInfoPanelTabMain.h"

#include <algorithm>

#include "data/rows/GameWorldmapInfoData.h"
#include "features/quests/journal/UIQuestInfoPanelFloorListItem.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/model/QuestManager.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

namespace {

// These tabs take their rows from the quest store's states and need no sub-tab request.
bool IsBoardTab(const std::string& tab) { return tab == "board" || tab == "repeat"; }

// ACTIVE, ACCEPTED or COMPLETABLE: a quest the player can take up or go on with.
bool IsInProgress(int status) {
  return status == QuestStat::ACTIVE || status == QuestStat::ACCEPTED || status == QuestStat::COMPLETABLE;
}

constexpr float kMessageSeconds = 3.0f;

}  // namespace

// The listeners capture `this`, so the object must stay where it is and the destructor has to
// remove each of them by its token.
UIQuestInfoPanelTabMain::UIQuestInfoPanelTabMain(QuestManager& manager) : manager_(manager) {
  _tempList.reserve(50);
  subTabToken_ = manager_._EventQuestSubtabListRes.Add(
      [this](const KVNF::sc_quest_subtab_list_res& res) { EventQuestSubtabListResListener(res); });
  completedToken_ = manager_._EventQuestCompletedListRes.Add(
      [this](const KVNF::sc_quest_completed_list_res& res) { EventQuestCompletedListRes(res); });
  pushToken_ = manager_._EventQuestUpdatePush.Add([this](const KVNF::sc_quest_update_push&) {
    EventQuestUpdatePushListener();
  });
}

UIQuestInfoPanelTabMain::~UIQuestInfoPanelTabMain() {
  manager_._EventQuestSubtabListRes.Remove(subTabToken_);
  manager_._EventQuestCompletedListRes.Remove(completedToken_);
  manager_._EventQuestUpdatePush.Remove(pushToken_);
}

// ---- tabs and rows ----

void UIQuestInfoPanelTabMain::Show(const std::string& questTab) {
  // Set before the floors are built: TowerTab looks up the open groups under _questTab.
  _questTab = questTab;
  _selectedFloorIndex = 0;
  _commonFloorList.clear();
  SetFloorListByTabID(questTab);
  const int firstIndex = FindActiveQuestFloorIndex(questTab);
  FloorScrollRequested.Invoke(firstIndex);
  // The board rows come from states the manager already holds, so the floor is selected without
  // waiting.
  if (IsBoardTab(questTab)) {
    SelectFloor(firstIndex);
    return;
  }
  // The continuation is stored before the request goes out, so it is in place whenever the answer
  // arrives. EventQuestSubtabListResListener runs it.
  QuestSubTabListCallback.Wait([this, firstIndex] { SelectFloor(firstIndex); });
  manager_.SendQuestSubTabListReq(questTab, true, true);
}

// The index is not checked here. SelectedFloor gives null for one outside the shown floors, and
// the row list then comes out empty.
void UIQuestInfoPanelTabMain::SelectFloor(int floorIndex) {
  _selectedFloorIndex = floorIndex;
  MakeQuestListByTabID();
  MoveScrollToActiveQuestItem();
}

// Rows still waiting for their rewards scroll when they are shown.
void UIQuestInfoPanelTabMain::MoveScrollToActiveQuestItem() {
  // RefreshQuestScrollView empties the id list when it asks for the rewards, so from then on
  // awaitingRewards_ alone tells that the rows are still held back. The pending flag makes the
  // later refresh call this method again.
  if (!_noRewardQuestIdList.empty() || awaitingRewards_) {
    scrollToActivePending_ = true;
    return;
  }
  scrollToActivePending_ = false;
  QuestScrollRequested.Invoke(ActiveQuestRowIndex());
}

void UIQuestInfoPanelTabMain::MakeQuestListByTabID() {
  if (IsBoardTab(_questTab)) {
    MakeQuestBoardList();
  } else {
    MakeQuestList();
  }
  RefreshQuestScrollView();
}

const FloorInfo* UIQuestInfoPanelTabMain::SelectedFloor() const {
  if (_selectedFloorIndex < 0 || _selectedFloorIndex >= static_cast<int>(_commonFloorList.size())) return nullptr;
  return &_commonFloorList[static_cast<std::size_t>(_selectedFloorIndex)];
}

// The three lists belong to one rebuild and are cleared together, so no row or reward id of the
// former floor is carried over.
void UIQuestInfoPanelTabMain::ClearRowLists() {
  _tempList.clear();
  _rowList.clear();
  _noRewardQuestIdList.clear();
}

void UIQuestInfoPanelTabMain::MakeQuestList() {
  ClearRowLists();
  const FloorInfo* floor = SelectedFloor();
  if (!floor) return;
  for (const int subTab : floor->SubTabList()) {
    for (GameQuestData::Ptr& quest : GameQuestData::FindAll(_questTab, subTab, floor->TowerKey(), 1)) {
      // Quests of type "keep" get no row; they are handed back at once, while the others move into
      // their row below.
      if (quest->quest_type == "keep") {
        GameQuestData::RELEASE(std::move(quest));
        continue;
      }
      const std::string id = quest->quest_id.str();
      const QuestState* state = manager_.GetQuest(id);
      if (!manager_.HasQuestReward(id)) _noRewardQuestIdList.push_back(id);
      RowData row;
      // Only "sub" sorts its rows: completed quests get -1 and come before the others at 0.
      row.sort = _questTab == "sub" && IsCompletedQuest(id) ? -1 : 0;
      row.quest_id = id;
      // -1 marks a quest without a state; SubTabStatusOf relies on it.
      row.status = state ? state->status() : -1;
      row._questData = std::move(quest);
      _tempList.push_back(std::move(row));
    }
  }
  if (_questTab == "sub") {
    // The sort is stable, so within the completed and the other quests the order of the sub-tabs
    // and their data rows remains.
    std::stable_sort(_tempList.begin(), _tempList.end(),
                     [](const RowData& a, const RowData& b) { return a.sort < b.sort; });
  }
  AppendRows(false);
}

void UIQuestInfoPanelTabMain::MakeQuestBoardList() {
  ClearRowLists();
  const FloorInfo* floor = SelectedFloor();
  const std::vector<QuestState*>* states = manager_.GetQuestsByQuestTab(_questTab);
  if (!floor || !states) return;
  for (QuestState* state : *states) {
    // The store's list covers the whole tab; only states in one of the floor's sub-tabs belong
    // here.
    if (!floor->ContainSubTab(state->subtab())) continue;
    const std::string& id = state->quest_id();
    if (!manager_.HasQuestReward(id)) _noRewardQuestIdList.push_back(id);
    RowData row;
    row.sort = GetRowDataSortByQuestStatus(state->status());
    row.quest_id = id;
    row.status = state->status();
    row._questData = state->questData();
    _tempList.push_back(std::move(row));
  }
  // Highest value first, the reverse of MakeQuestList: completed quests (6) lead and failed ones
  // (1) come last, with the store's order kept among equals.
  std::stable_sort(_tempList.begin(), _tempList.end(),
                   [](const RowData& a, const RowData& b) { return a.sort > b.sort; });
  AppendRows(true);
}

// Runs after the sort, so that a detail row lands directly below its quest. With quests A, B, C
// and B expanded the list becomes A, B, detail of B, C. Only the first mission is shown, and a
// quest without missions gets no detail row.
void UIQuestInfoPanelTabMain::AppendRows(bool detailKeepsSort) {
  for (RowData& row : _tempList) {
    _rowList.push_back(row);
    if (std::find(_selectedQuestIdList.begin(), _selectedQuestIdList.end(), row.quest_id) ==
        _selectedQuestIdList.end()) {
      continue;
    }
    GameMissionInfo::List missions = GameMissionInfo::FindAll(row.quest_id);
    if (missions.empty()) continue;
    RowData detail;
    detail.sort = detailKeepsSort ? row.sort : 0;
    detail._type = RowData::Kind::Detail;
    detail.status = row.status;
    detail._questData = row._questData;
    detail._mission = missions.front();
    _rowList.push_back(std::move(detail));
  }
  _tempList.clear();
}

// A larger value stands higher on the board. A status not named here gets 5, between COMPLETED and
// ACTIVE.
int UIQuestInfoPanelTabMain::GetRowDataSortByQuestStatus(int status) {
  switch (status) {
    case QuestStat::FAILED:
      return 1;
    case QuestStat::ACCEPTED:
      return 2;
    case QuestStat::COMPLETABLE:
      return 3;
    case QuestStat::ACTIVE:
      return 4;
    case QuestStat::COMPLETED:
      return 6;
    default:
      return 5;
  }
}

// Works in two passes. With reward ids missing it sends them and returns without firing
// ListsRefreshed; the reward answer calls it again through EventQuestRewardInfoListener, finds the
// id list empty and publishes the rows.
void UIQuestInfoPanelTabMain::RefreshQuestScrollView() {
  if (!_noRewardQuestIdList.empty()) {
    // The ids are moved out and the wait is marked before the callback runs, so the next call
    // takes the publishing branch instead of asking for the same ids again.
    std::vector<std::string> ids = std::move(_noRewardQuestIdList);
    _noRewardQuestIdList.clear();
    awaitingRewards_ = true;
    if (sendRewardReq) sendRewardReq(ids);
    return;
  }
  awaitingRewards_ = false;
  if (_rowList.empty()) {
    emptyListTextKey_ = _questTab == "board"    ? "QuestUI_GotoOpenQuestBoard"
                        : _questTab == "repeat" ? "QuestUI_GotoHideQuestBoard"
                                                : "Quest_Nothing";
  }
  emptyListShown_ = _rowList.empty();
  ListsRefreshed.Invoke();
  // Comes after ListsRefreshed, so that the list views have taken over the new rows before they
  // are told to scroll to one.
  if (scrollToActivePending_) MoveScrollToActiveQuestItem();
}

int UIQuestInfoPanelTabMain::SubTabStatusOf(const RowData& row) const {
  const bool open = row.status != -1 ||
                    std::find(_enableQuestIDList.begin(), _enableQuestIDList.end(), row.quest_id) !=
                        _enableQuestIDList.end();
  return open ? QuestSubTabStatus::ACTIVE : QuestSubTabStatus::LOCK;
}

int UIQuestInfoPanelTabMain::ActiveQuestRowIndex() const {
  // Searched from the end: with the statuses COMPLETED, ACTIVE, ACCEPTED, FAILED the result is row
  // 2. A detail row carries its quest's status, so an expanded last quest gives the index of its
  // detail row.
  for (int i = static_cast<int>(_rowList.size()) - 1; i >= 0; --i) {
    if (IsInProgress(_rowList[static_cast<std::size_t>(i)].status)) return i;
  }
  return 0;
}

void UIQuestInfoPanelTabMain::UpdateRowListItem(int index, UIQuestInfoPanelRowItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_rowList.size())) return;
  RowData& row = _rowList[static_cast<std::size_t>(index)];
  if (row._type == RowData::Kind::Quest) {
    // The handler owns a copy, because the click rebuilds _rowList and a reference to the row
    // would dangle while OnClickQuestInfo still runs.
    const RowData pressed = row;
    cell->SetQuest(row.questData(), IsCompletedQuest(row.quest_id), SubTabStatusOf(row),
                   [this, pressed] { OnClickQuestInfo(pressed); });
    return;
  }
  cell->SetGiveUpEvent([this](const std::string& questId) { OnQuestGivenUp(questId); });
  cell->SetMission(QuestInfoMode::QuestInfo, row._questData, row._mission);
}

void UIQuestInfoPanelTabMain::UpdateFloorListItem(int index, UIQuestInfoPanelFloorListItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_commonFloorList.size())) return;
  const FloorInfo& floor = _commonFloorList[static_cast<std::size_t>(index)];
  if (IsHeader(floor)) {
    const TowerTabInfo* tower = TowerTab(floor.TowerKey());
    cell->SetFloor(QuestFloorType::Parent, _questTab, floor, false);
    // On a header the selected look means that its group is open; on the other floors it marks the
    // selected one.
    cell->SetSelected(tower && tower->IsOpenTab);
  } else {
    cell->SetFloor(IsPrologue(floor) ? QuestFloorType::Normal : QuestFloorType::Child, _questTab, floor,
                   SearchActiveQuestInSubtab(floor.TowerKey(), _questTab, floor.SubTabList()));
    cell->SetSelected(_selectedFloorIndex == index);
  }
  // The handler keeps only the index, which OnClickFloor checks against the list as it is when the
  // cell is pressed.
  cell->SetOnClickListener([this, index] { OnClickFloor(index); });
}

void UIQuestInfoPanelTabMain::OnClickFloor(int index) {
  if (index < 0 || index >= static_cast<int>(_commonFloorList.size())) return;
  const FloorInfo& floor = _commonFloorList[static_cast<std::size_t>(index)];
  if (!IsHeader(floor)) {
    SelectFloor(index);
    return;
  }
  for (TowerTabInfo& tower : _towerTabDic[_questTab]) {
    if (tower.TowerKey == floor.TowerKey()) tower.SetSelectState(!tower.IsOpenTab);
  }
  // This rebuilds _commonFloorList, so `floor` must not be used after the call.
  RefreshQuestTabState();
}

void UIQuestInfoPanelTabMain::OnClickQuestInfo(const RowData& row) {
  const QuestState* state = manager_.GetQuest(row.quest_id);
  const bool completed = IsCompletedQuest(row.quest_id);
  // Board quests, quests with a state and completed ones can be expanded. Anything else is locked
  // and gets a message instead.
  if (IsBoardTab(_questTab) || state || completed) {
    auto it = std::find(_selectedQuestIdList.begin(), _selectedQuestIdList.end(), row.quest_id);
    if (it != _selectedQuestIdList.end()) {
      _selectedQuestIdList.erase(it);
    } else {
      // Clearing first keeps at most one quest expanded; a second press on the same quest takes
      // the branch above and collapses it.
      _selectedQuestIdList.clear();
      _selectedQuestIdList.push_back(row.quest_id);
    }
    MakeQuestListByTabID();
    return;
  }
  GameQuestData::Ptr quest = row._questData ? row._questData : GameQuestData::Find(row.quest_id);
  if (quest) ShowLockedReason(*quest);
}

// Tests the conditions in a fixed order and shows one message at most: prerequisite quest, player
// level, then floor or guild level. A level 25 player facing quest_showlv 30 reads about the level
// even if the floor is closed too.
void UIQuestInfoPanelTabMain::ShowLockedReason(GameQuestData& quest) const {
  StringsFace& strings = StringsFace::Get();
  HudFace& hud = HudFace::Get();
  const std::string prequest = quest.prequest_id.str();
  if (!prequest.empty() && !manager_.IsCompletedQuestList(prequest)) {
    std::string title;
    // If the prerequisite has no data row, the message still opens, with an empty title.
    if (GameQuestData::Ptr pre = GameQuestData::Find(prequest)) {
      title = QuestsFace::Get().GetFormattedQuestParameters(prequest, strings.Find2(pre->quest_title.str()));
    }
    hud.OpenTopMessage(CompositeFormat::Format(strings.Find2("QuestUI_questopencon"), {title}), kMessageSeconds, 5005);
    return;
  }
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<int> level = actors.ControlActorLevel();
  if (!actors.HasControlActor() || !level) return;
  if (quest.quest_showlv > 0 && *level < quest.quest_showlv) {
    hud.OpenTopMessage(CompositeFormat::Format(strings.Find2("QuestUI_questopenlv"), {quest.quest_showlv}),
                       kMessageSeconds, 5004);
    return;
  }
  // Below 1 the quest has no guild level, so the floor is the last condition left to explain; with
  // no required floor either, nothing is shown.
  if (quest.Quest_ShowGLv < 1) {
    if (quest.Quest_ReqFL < 1) return;
    if (actors.IsPossibleTeleportArea(quest.Quest_Tower, quest.Quest_ReqFL, kFieldAreaType) ==
        ActorsFace::TELEPORT_POSSIBLE) {
      return;
    }
    const std::string tower = strings.Find2(GameWorldmapInfoData::GetTowerName(quest.Quest_Tower).str());
    hud.OpenTopMessage(CompositeFormat::Format(strings.Find2("QuestUI_questopenfloor"), {tower, quest.Quest_ReqFL}),
                       kMessageSeconds, 5002);
    return;
  }
  // A guild member is told the guild level the quest opens at, anyone else
  // to join a guild. Membership is read from the guild id: outside a guild
  // id and level are both 0, and a member is never told to join one.
  if (actors.GuildID() != 0) {
    hud.OpenTopMessage(CompositeFormat::Format(strings.Find2("QuestUI_questopenglv"), {quest.Quest_ShowGLv}),
                       kMessageSeconds, 5003);
    return;
  }
  hud.OpenTopMessage(strings.Find2("QuestUI_questopen_noguild"), kMessageSeconds, 5003);
}

void UIQuestInfoPanelTabMain::OnQuestGivenUp(const std::string& questId) {
  // The id is captured by value because the continuation runs only when the completed list
  // arrives. By then _completedQuestSet is current, and the rows are rebuilt from it.
  SendMessageCompletedQuestReq([this, questId] {
    if (!manager_.GetQuest(questId)) {
      _selectedQuestIdList.erase(std::remove(_selectedQuestIdList.begin(), _selectedQuestIdList.end(), questId),
                                 _selectedQuestIdList.end());
    }
    MakeQuestListByTabID();
  });
}

void UIQuestInfoPanelTabMain::SendMessageCompletedQuestReq(std::function<void()> continuation) {
  QuestCompletedListCallback.Wait(std::move(continuation));
  manager_.SendCompletedQuestsReq();
}

// ---- answers and pushes ----

void UIQuestInfoPanelTabMain::EventQuestSubtabListResListener(const KVNF::sc_quest_subtab_list_res& res) {
  // An answer for a tab that is no longer shown changes nothing and does not run the waiting
  // continuation.
  if (res.tab() != _questTab) return;
  _noRewardQuestIdList.clear();
  // The enabled ids, like the completed set below, are replaced only when the answer carries
  // entries; otherwise the former ones stay.
  if (res.subtab_list_size() > 0) {
    _enableQuestIDList.clear();
    for (const KVNF::QuestSubTab& subTab : res.subtab_list()) {
      for (const std::string& id : subTab.quests()) {
        _enableQuestIDList.push_back(id);
        if (!manager_.HasQuestReward(id)) _noRewardQuestIdList.push_back(id);
      }
    }
  }
  if (res.completed_list_size() > 0) _completedQuestSet = {res.completed_list().begin(), res.completed_list().end()};
  // Must come last: the continuation rebuilds the rows, which read the completed set and the
  // enabled ids filled above.
  QuestSubTabListCallback.Answer();
}

void UIQuestInfoPanelTabMain::EventQuestCompletedListRes(const KVNF::sc_quest_completed_list_res& res) {
  // This answer can name several tabs; it counts if the shown one is among them.
  if (std::find(res.tab().begin(), res.tab().end(), _questTab) == res.tab().end()) return;
  _noRewardQuestIdList.clear();
  // Replaced even by an empty list, unlike in the sub-tab answer.
  _completedQuestSet = {res.quests().begin(), res.quests().end()};
  QuestCompletedListCallback.Answer();
}

// Rebuilds the rows of the selected floor without asking for a scroll; only one still pending is
// carried out.
void UIQuestInfoPanelTabMain::EventQuestUpdatePushListener() { MakeQuestListByTabID(); }

void UIQuestInfoPanelTabMain::EventQuestRewardInfoListener() { RefreshQuestScrollView(); }
