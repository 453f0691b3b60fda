#pragma once

#include <map>
#include <memory>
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
class QuestAutoQuest;
class QuestManager;
class UIQuestBoardPanel;
class UIQuestInfoPanelRowItem;
class UIQuestInfoPanelTabFulfillGradeListItem;

// The private tab of the quest board: the repeat quests of the board tab,
// offered in grades. The grade list (with the floor the board stands on
// above it) takes up ("challenge") or gives up a grade, the board's list
// shows the quests of the selected grade, one of them expanded with its
// detail row, and the medal panel counts down the cool time of the medal
// reward. Quest and grade actions refresh it from the server.
//
// While shown it binds the board's rows, takes every sub-tab list and
// sub-tab action answer and every update push as its own, and follows the
// quest medals held. Main thread only.
class UIQuestBoardPanelPrivateQuest {
 public:
  static constexpr int kActionChallenge = 1;
  static constexpr int kActionGiveUp = 2;

  UIQuestBoardPanelPrivateQuest(UIQuestBoardPanel& board, QuestManager& manager, QuestAutoQuest* autoQuest,
                                engine::SceneObject* view);
  ~UIQuestBoardPanelPrivateQuest();
  UIQuestBoardPanelPrivateQuest(const UIQuestBoardPanelPrivateQuest&) = delete;
  UIQuestBoardPanelPrivateQuest& operator=(const UIQuestBoardPanelPrivateQuest&) = delete;

  void Show(const std::string& tabID);
  void Hide();
  bool IsShown() const { return enabled_; }
  void SendQuestSubTabList();
  void MakeQuestList();
  void ShowGradeScrollView();
  void RefreshQuestScrollView();
  void SetSubTabQuestId();
  void ClearQuestSubTabDic() { _subTabQuestIdDic.clear(); }
  void UpdateGradeListItem(int index, UIQuestInfoPanelTabFulfillGradeListItem* target);
  void UpdateQuestListItem(int index, UIQuestInfoPanelRowItem* target);
  void OnQuestActionResult(int action);
  void OnCountWaitTime(float waitTime, float maxTime);
  void OnCompletedWaitTime();
  void OnChangeResource(std::int64_t resourceAmount);

  void OnQuestSubTabListRes(const KVNF::sc_quest_subtab_list_res& res);
  void OnQuestSubTabActionRes(const KVNF::sc_quest_subtab_action_res& res);
  void OnQuestUpdatePush();

  // The grade presses of a grade cell.
  void OnSelectGrade(int index);
  void OnGiveUpGrade(int index);
  void OnChallengeGrade(int index);

  const std::vector<RowData>& Rows() const { return _questDataList; }
  const std::vector<KVNF::QuestSubTab>& Grades() const { return _allSubTabList; }
  int CurSubTabIndex() const { return _curSubTabIndex; }
  const std::string& FloorTitle() const { return _floorTitle; }
  const std::string& MedalTimerKey() const { return _hashMedalCoolTime; }
  bool IsSendSubTabAction() const { return _isSendSubTabAction; }
  const std::vector<std::string>& SelectedQuestIds() const { return _selectedQuestIdList; }
  UICommonScrollView<UIQuestInfoPanelTabFulfillGradeListItem>* GradeList() const { return _uiGradeScrollView.get(); }

 private:
  void Enable();
  void Disable();
  void BuildGradeList();
  void OnClickQuest(const std::string& questId);
  void OnQuestGivenUp(const std::string& questId);
  const KVNF::QuestSubTab* Grade(int index) const;
  void OpenGradeActionPopup(int index, int action, const char* messageKey);

  UIQuestBoardPanel& board_;
  QuestManager& manager_;
  // The store may go first when the client closes with the board open.
  std::weak_ptr<const void> managerLife_;
  QuestAutoQuest* autoQuest_ = nullptr;
  engine::Ref<engine::SceneObject> view_;
  std::string _subTab;
  std::vector<KVNF::QuestSubTab> _allSubTabList;
  std::map<int, std::vector<std::string>> _subTabQuestIdDic;
  int _curSubTabIndex = 0;
  std::vector<std::string> _selectedQuestIdList;
  std::vector<RowData> _tempList;
  std::vector<RowData> _questDataList;
  std::vector<std::string> _noRewardQuestIdList;
  std::string _floorTitle;
  std::string _hashMedalCoolTime;
  bool _isSendSubTabAction = false;
  std::unique_ptr<UICommonScrollView<UIQuestInfoPanelTabFulfillGradeListItem>> _uiGradeScrollView;
  bool enabled_ = false;
  engine::EventToken listToken_{};
  engine::EventToken actionToken_{};
  engine::EventToken pushToken_{};
  engine::EventToken medalToken_{};
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
