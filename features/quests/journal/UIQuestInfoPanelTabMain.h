#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "features/quests/journal/FloorInfo.h"
#include "features/quests/journal/RowData.h"
#include "features/quests/journal/TowerTabInfo.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/ReplySlot.h"

class QuestManager;
class UIQuestInfoPanelFloorListItem;
class UIQuestInfoPanelRowItem;

// The body of the quest journal, one for all four tabs: the floors of the
// tab (sub-tabs grouped by tower and title, under tower headers that open
// and close their group, with the prologue floor on top) and the quest rows
// of the selected floor, with the detail row under the expanded quest. The
// rows of "main" and "sub" come from the quest rows of the floor's
// sub-tabs, those of "board" and "repeat" from the quest store's states.
//
// It listens to the store's sub-tab list and completed list answers and to
// its update pushes while it exists. Rows whose rewards are not cached yet
// hold the list refresh back: their reward info is asked for through
// sendRewardReq, and EventQuestRewardInfoListener refreshes when it comes.
// The list views bind to ShownFloors and Rows when ListsRefreshed fires;
// FloorsChanged fires when the shown floors change (the floor list is made
// anew) and FloorScrollRequested when a tab opens on the floor of its active
// quest. QuestScrollRequested fires when a floor is selected, once its rows
// are shown: the
// quest list starts at its last quest under way; other refreshes keep the
// list where the player left it.
// Main thread only.
class UIQuestInfoPanelTabMain {
 public:
  static constexpr int PROLOGUE_SUBTAB_ID = 999;
  static constexpr int TOWER_SUBTAB_ID = -999;
  // The area type of a field (for the teleport check of a locked quest).
  static constexpr int kFieldAreaType = 2;

  explicit UIQuestInfoPanelTabMain(QuestManager& manager);
  ~UIQuestInfoPanelTabMain();
  UIQuestInfoPanelTabMain(const UIQuestInfoPanelTabMain&) = delete;
  UIQuestInfoPanelTabMain& operator=(const UIQuestInfoPanelTabMain&) = delete;

  std::function<void(const std::vector<std::string>& questIds)> sendRewardReq;
  // What the journal's panel observes (see above).
  engine::Event<> ListsRefreshed;
  engine::Event<> FloorsChanged;
  engine::Event<int> FloorScrollRequested;  // the floor index
  engine::Event<int> QuestScrollRequested;  // the row index

  // ---- tabs and rows ----
  void Show(const std::string& questTab);
  void SelectFloor(int floorIndex);
  void MakeQuestListByTabID();
  static int GetRowDataSortByQuestStatus(int status);
  // Expands or collapses the quest, or tells why it is not open yet.
  void OnClickQuestInfo(const RowData& row);
  // The press of a floor cell: a header opens or closes its tower's floors,
  // another floor is selected.
  void OnClickFloor(int index);
  // The detail row's give-up went through: the completed lists are asked
  // for, then the rows rebuilt (collapsing the quest when its state is gone).
  void OnQuestGivenUp(const std::string& questId);
  void SendMessageCompletedQuestReq(std::function<void()> continuation);

  // Binds a cell of the quest list and of the floor list (nothing beyond the rows).
  void UpdateRowListItem(int index, UIQuestInfoPanelRowItem* cell);
  void UpdateFloorListItem(int index, UIQuestInfoPanelFloorListItem* cell);

  // ---- floors ----
  void SetFloorListByTabID(const std::string& questTab);
  const std::vector<FloorInfo>& GetQuestTabAllFloorList(const std::string& questTab);
  void RefreshQuestTabState();
  int FindActiveQuestFloorIndex(const std::string& tabID) const;
  bool SearchActiveQuestInSubtab(int towerKey, const std::string& questTab, const std::vector<int>& subTabList) const;
  // Towers ascending, then the first sub-tab ascending (-10001 to 10001).
  static int FloorSort(const FloorInfo& x, const FloorInfo& y);
  static bool IsHeader(const FloorInfo& floor);
  static bool IsPrologue(const FloorInfo& floor);
  // The open state of the tower in the current tab, or none.
  const TowerTabInfo* TowerTab(int towerKey) const;

  // ---- answers and pushes ----
  void EventQuestSubtabListResListener(const KVNF::sc_quest_subtab_list_res& res);
  void EventQuestCompletedListRes(const KVNF::sc_quest_completed_list_res& res);
  void EventQuestUpdatePushListener();
  void EventQuestRewardInfoListener();

  // ---- what the lists show ----
  const std::string& QuestTab() const { return _questTab; }
  const std::vector<FloorInfo>& ShownFloors() const { return _commonFloorList; }
  const std::vector<RowData>& Rows() const { return _rowList; }
  int SelectedFloorIndex() const { return _selectedFloorIndex; }
  const std::vector<std::string>& SelectedQuestIds() const { return _selectedQuestIdList; }
  bool IsCompletedQuest(const std::string& questId) const { return _completedQuestSet.count(questId) > 0; }
  // The sub-tab status a quest row is bound with: ACTIVE when the quest has
  // a state or an open sub-tab lists it, else LOCK.
  int SubTabStatusOf(const RowData& row) const;
  // The row the quest list scrolls to: the last ACTIVE, ACCEPTED or
  // COMPLETABLE row, else 0.
  int ActiveQuestRowIndex() const;
  // The quest list to its last row under way, once the rows are shown.
  void MoveScrollToActiveQuestItem();
  // The key of the empty-list text and whether the empty-list panel shows.
  const std::string& EmptyListTextKey() const { return emptyListTextKey_; }
  bool IsEmptyListShown() const { return emptyListShown_; }

 private:
  using TowerTable = std::vector<TowerTabInfo>;

  void MakeQuestList();
  void MakeQuestBoardList();
  void ClearRowLists();
  void AppendRows(bool detailKeepsSort);
  void RefreshQuestScrollView();
  const FloorInfo* SelectedFloor() const;
  std::vector<FloorInfo> SetQuestFloorFieldData(const std::string& questTab);
  std::vector<FloorInfo> SetBoardQuestFloorFieldData(const std::string& questTab);
  static void GroupFloor(std::vector<FloorInfo>& floors, const GameQuestField& row);
  static void AddTower(TowerTable& towers, int towerKey);
  static void SortAndAddHeaders(std::vector<FloorInfo>& floors, const TowerTable& towers);
  void ShowLockedReason(GameQuestData& quest) const;

  QuestManager& manager_;
  std::string _questTab = "main";
  int _selectedFloorIndex = 0;
  std::vector<FloorInfo> _commonFloorList;
  std::vector<FloorInfo> _floorOriginList;
  std::map<std::string, TowerTable> _towerTabDic;
  std::map<std::string, std::vector<FloorInfo>> _allFloorListDic;
  std::vector<std::string> _selectedQuestIdList;
  std::vector<RowData> _rowList;
  std::vector<RowData> _tempList;
  std::set<std::string> _completedQuestSet;
  std::vector<std::string> _noRewardQuestIdList;
  std::vector<std::string> _enableQuestIDList;
  ReplySlot<> QuestSubTabListCallback;
  ReplySlot<> QuestCompletedListCallback;
  std::string emptyListTextKey_ = "Quest_Nothing";
  bool emptyListShown_ = false;
  // A floor was selected while its rows waited for their rewards.
  bool scrollToActivePending_ = false;
  // The last refresh asked for rewards and waits for their answer.
  bool awaitingRewards_ = false;
  engine::EventToken subTabToken_{};
  engine::EventToken completedToken_{};
  engine::EventToken pushToken_{};
};
