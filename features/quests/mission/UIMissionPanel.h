#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/quests/mission/MissionRewardSlotInfo.h"
#include "features/quests/mission/UIMissionTabPanel.h"
#include "net/connector/records/quest.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class QuestState;
class UIMissionItem;
class UIMissionListPanel;
class UIMissionDailyWeeklyPanel;
class UIMissionRecordPanel;
class UIMissionRewardBubble;
namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The mission window: the daily, guild daily, weekly and record missions,
// one tab each. It asks the server for a tab's quests, keeps its own copies
// of them, follows the quest updates while it is open and lists the tab's
// missions, completable ones first.
class UIMissionPanel : public Core::UI::BaseUIView<UIMissionPanel> {
 public:
  using Tab = UIMissionTabPanel::Tab;
  static constexpr const char* kTemplatePath = "GUI/Templates/Mission/UIMissionPanel";
  static constexpr const char* kBuilder = "UIMissionPanel";
  static constexpr const char* kOpenSound = "event:/es2d/ui/UI_window_open";
  static constexpr int kMissionSubTab = 1;
  static constexpr int kRewardSubTab = 99;
  static constexpr int MAX_MISSION_REWARD_SLOT = 110;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIMissionPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // Opens on the tab the name gives ("daily", "guild", "weekly", "record";
  // the guild tab only for a guild member), else on the selected one.
  void OnShow(const std::string& tabName);
  static std::string GetQuestTab(Tab tab) { return UIMissionTabPanel::GetQuestTab(tab); }
  std::string GetCurSelectTabString() const { return GetQuestTab(SelectedTab()); }
  Tab SelectedTab() const;
  void SendQuestListReq(const std::string& questTab);
  void SendQuestTabNotiReq();
  void OnClickTab(Tab tab);
  void OnEventQuestTabList(const KVNF::sc_quest_tab_list_res& res);
  void EventQuestUpdatePushListener(const KVNF::sc_quest_update_push& push);
  // A change of the notice tree: the tabs' red dots.
  void NoticeUpdate();
  std::vector<QuestState*> GetQuestList();
  // The selected tab's copy of a quest; none when the tab does not list it.
  QuestState* FindMission(const std::string& questId);
  // The missions of the selected tab in display order.
  const std::vector<QuestState*>& MissionList() const;
  // The reward chain of the selected tab, from its first reward quest.
  void SetRewardSlotInfo();
  const std::vector<MissionRewardSlotInfo>& GetRewardInfoList() const { return _slotInfoList; }
  float GetQuestRecvStartUpTime() const { return _questRecvStartupTime; }
  // The selected tab's missions listed again and its progress area redrawn.
  void MakeMissionList();
  // The chain's chests of the daily, guild and weekly tabs, or the record view.
  void RefreshMissionItems();

  engine::Ref<UIMissionTabPanel> _uiTabPanel;
  UIMissionTabPanel* GetUITabPanel() const { return _uiTabPanel.Get(); }
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<UIMissionListPanel> _uiMissionList;
  UIMissionListPanel* GetUIMissionListPanel() const { return _uiMissionList.Get(); }
  engine::Ref<UIMissionDailyWeeklyPanel> _uiDailyWeeklyPanel;
  engine::Ref<UIMissionRecordPanel> _uiRecordPanel;
  engine::Ref<UIMissionRewardBubble> _uiRewardBubble;
  engine::Ref<engine::Transform> _tooltipAnchor;
  // A title of the template's own; the text of "mission_ui_title" when empty.
  std::string _titleStr;
  UIMissionRewardBubble* GetUIRewardBubblePanel() const { return _uiRewardBubble.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using States = std::vector<std::unique_ptr<QuestState>>;
  QuestState* Find(States& list, const std::string& id);
  std::map<Tab, States> _dicQuestList;
  std::vector<MissionRewardSlotInfo> _slotInfoList;
  float _questRecvStartupTime = 0;
  engine::EventToken _pushToken;
  bool _isNoticeSubscribe = false;
  int _noticeToken = 0;
};
