#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/quests/mission/MissionRewardSlotInfo.h"
#include "net/connector/records/quest.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class QuestState;
class UIMissionItem;
class UIMissionDailyWeeklyPanel;
class UIMissionRecordPanel;
namespace engine {
class Button;
class RecyclingListItem;
class RecyclingListView;
class SceneObject;
class Text;
}  // namespace engine

// The mission window: the daily, guild daily, weekly and record missions,
// one tab each. It asks the server for a tab's quests, keeps its own copies
// of them, follows the quest updates while it is open and lists the tab's
// missions, completable ones first.
class UIMissionPanel : public Core::UI::BaseUIView<UIMissionPanel> {
 public:
  enum class Tab : int { daily = 0, guild = 1, weekly = 2, record = 3, MAX = 4 };
  static constexpr const char* kTemplatePath = "GUI/Templates/Mission/UIMissionPanel";
  static constexpr const char* kBuilder = "UIMissionPanel";
  static constexpr const char* kOpenSound = "event:/es2d/ui/UI_window_open";
  static constexpr const char* kTabSound = "event:/es2d/ui/select_tab";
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
  static std::string GetQuestTab(Tab tab);
  std::string GetCurSelectTabString() const { return GetQuestTab(_selectedTab); }
  Tab SelectedTab() const { return _selectedTab; }
  void SendQuestListReq(const std::string& questTab);
  void SendQuestTabNotiReq();
  void OnClickTab(Tab tab);
  void OnEventQuestTabList(const KVNF::sc_quest_tab_list_res& res);
  void EventQuestUpdatePushListener(const KVNF::sc_quest_update_push& push);
  std::vector<QuestState*> GetQuestList();
  // The missions of the selected tab in display order.
  const std::vector<QuestState*>& MissionList() const { return _missionList; }
  static void SortMissions(std::vector<QuestState*>& list, bool useSortOrder);
  engine::RecyclingListItem* UpdateMissionItem(engine::RecyclingListView& view, int index);
  // The reward chain of the selected tab, from its first reward quest.
  void SetRewardSlotInfo();
  const std::vector<MissionRewardSlotInfo>& GetRewardInfoList() const { return _slotInfoList; }
  float GetQuestRecvStartUpTime() const { return _questRecvStartupTime; }

  std::vector<engine::Ref<engine::Button>> _tabButtons;
  std::vector<engine::Ref<engine::SceneObject>> _tabNotis;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::RecyclingListView> _listView;
  engine::Ref<UIMissionDailyWeeklyPanel> _uiDailyWeeklyPanel;
  engine::Ref<UIMissionRecordPanel> _uiRecordPanel;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using States = std::vector<std::unique_ptr<QuestState>>;
  void MakeMissionList();
  void SetTabNoti(Tab tab, bool on);
  QuestState* Find(States& list, const std::string& id);
  Tab _selectedTab = Tab::daily;
  std::map<Tab, States> _dicQuestList;
  std::vector<QuestState*> _missionList;
  std::vector<MissionRewardSlotInfo> _slotInfoList;
  float _questRecvStartupTime = 0;
  engine::EventToken _pushToken;
  bool _listInit = false;
};
