#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/quests/journal/RowData.h"
#include "net/connector/records/quest.pb.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class SceneObject;
}
class QuestManager;
class UIQuestBoardPanel;
class UIQuestBoardPanelFloorListItem;
class UIQuestInfoPanelRowItem;

// The public tab of the quest board: every quest of the board tab the
// server names in its sub-tabs and completed list (and the quests an update
// push opens), as sorted quest rows in the board's list, one of them
// expanded with its detail row, and the distinct floor titles of those
// quests in a small floor list. The rows show once the store has the
// reward information of every quest listed.
//
// While shown it binds the board's rows and takes every sub-tab list and
// sub-tab action answer and every update push as its own. Main thread only.
class UIQuestBoardPanelPublicQuest {
 public:
  UIQuestBoardPanelPublicQuest(UIQuestBoardPanel& board, QuestManager& manager, engine::SceneObject* view);
  ~UIQuestBoardPanelPublicQuest();
  UIQuestBoardPanelPublicQuest(const UIQuestBoardPanelPublicQuest&) = delete;
  UIQuestBoardPanelPublicQuest& operator=(const UIQuestBoardPanelPublicQuest&) = delete;

  void Show(const std::string& tabID);
  void Hide();
  bool IsShown() const { return enabled_; }
  void SendQuestSubTabList();
  void MakeQuestList();
  void RefreshQuestScrollView();
  void UpdateQuestListItem(int index, UIQuestInfoPanelRowItem* target);
  void UpdateFloorListItem(int index, UIQuestBoardPanelFloorListItem* target);
  void OnClickQuestFloorItem(int index);

  void OnQuestSubTabListRes(const KVNF::sc_quest_subtab_list_res& res);
  void OnQuestSubTabActionRes(const KVNF::sc_quest_subtab_action_res& res);
  void OnQuestUpdatePush(const KVNF::sc_quest_update_push& push);

  const std::vector<RowData>& Rows() const { return _questDataList; }
  const std::vector<std::string>& Floors() const { return _floorList; }
  const std::vector<std::string>& QuestIds() const { return _questIdList; }
  const std::vector<KVNF::QuestSubTab>& SubTabs() const { return _questSubTabList; }
  const std::vector<std::string>& SelectedQuestIds() const { return _selectedQuestIdList; }
  bool IsCompletedQuest(const std::string& questId) const { return _completedQuestSet.count(questId) > 0; }
  UICommonScrollView<UIQuestBoardPanelFloorListItem>* FloorList() const { return _uiFloorScrollView.get(); }

 private:
  void AddQuestId(const std::string& questId);
  void OnClickQuest(const std::string& questId);
  void BuildFloorList();

  UIQuestBoardPanel& board_;
  QuestManager& manager_;
  // The store may go first when the client closes with the board open.
  std::weak_ptr<const void> managerLife_;
  engine::Ref<engine::SceneObject> view_;
  std::string _subTab;
  std::vector<KVNF::QuestSubTab> _questSubTabList;
  std::vector<std::string> _questIdList;
  std::set<std::string> _completedQuestSet;
  std::vector<std::string> _noRewardQuestIdList;
  std::vector<std::string> _selectedQuestIdList;
  std::vector<RowData> _tempList;
  std::vector<RowData> _questDataList;
  std::vector<std::string> _floorList;
  std::unique_ptr<UICommonScrollView<UIQuestBoardPanelFloorListItem>> _uiFloorScrollView;
  bool enabled_ = false;
  engine::EventToken listToken_{};
  engine::EventToken actionToken_{};
  engine::EventToken pushToken_{};
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
