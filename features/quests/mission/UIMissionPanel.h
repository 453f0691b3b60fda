#pragma once

#include <any>
#include <map>
#include <span>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/quests/mission/MissionRewardSlotInfo.h"
#include "features/quests/mission/UIMissionTabPanel.h"
#include "features/quests/model/QuestManager.h"
#include "net/connector/records/quest.pb.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"
#include "util/MirelObjectPool.h"

class QuestState;
class UIMissionItem;
class UIMissionListPanel;
class UIMissionDailyWeeklyPanel;
class UIMissionRecordPanel;
class UIMissionRewardBubble;
namespace engine {
class RawImage;
class SceneObject;
class Transform;
}  // namespace engine

// The mission window, a main content of the contents top bar: the daily,
// guild daily, weekly and record missions, one tab each. It asks the server
// for a tab's quests, keeps its own copies of them, follows the quest
// updates while it is open and lists the tab's missions, completable ones
// first. It is made when pushed and released when it leaves the bar.
class UIMissionPanel : public KVUI::UITemplateBehaviour<UIMissionPanel>, public IMainLayerUIContents {
 public:
  using Tab = UIMissionTabPanel::Tab;
  static constexpr const char* kTemplatePath = "GUI/Templates/Mission/UIMissionPanel";
  static constexpr const char* kBuilder = "UIMissionPanel";
  static constexpr int kMissionSubTab = 1;
  static constexpr int kRewardSubTab = 99;
  static constexpr int MAX_MISSION_REWARD_SLOT = 110;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  // Pushes the window on the contents top bar; a first string argument
  // names its first tab.
  static void Open(std::vector<std::any> paramArray = {});
  // The open window, or none.
  static UIMissionPanel* Get() { return GetDefault(); }

  // Opens on the tab a first string argument names ("daily", "guild",
  // "weekly", "record"; the guild tab only for a guild member), else on the
  // selected one; the top bar takes the window's title.
  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  // The field's lights come back and the window is released.
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;
  static std::string GetQuestTab(Tab tab) { return UIMissionTabPanel::GetQuestTab(tab); }
  std::string GetCurSelectTabString() const { return GetQuestTab(SelectedTab()); }
  Tab SelectedTab() const;
  // Asks for a tab's quests; the answer fills the window.
  void SendQuestListReq(const std::string& questTab,
                        const std::vector<QuestManager::QuestTabListExpendType>& expend = {});
  // Every tab; a guild member's guild tab also asks for its refresh time.
  void SendQuestTabNotiReq();
  // Only asks: the list and the views follow the answer.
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
  // The steps in use of the chain entries made once per window.
  std::span<const MissionRewardSlotInfo> GetRewardInfoList() const {
    return std::span<const MissionRewardSlotInfo>(_missionRewardSlotInfos.data(), _slotCount);
  }
  // The window's quest copies come from its pool, made fifty at a time; a
  // state handed back is cleared and serves the next copy.
  std::unique_ptr<QuestState> PopQuestState();
  void PushQuestState(std::unique_ptr<QuestState> state);
  float GetQuestRecvStartUpTime() const { return _questRecvStartupTime; }
  // The selected tab's missions listed again and its progress area redrawn.
  void MakeMissionList();
  // The chain's chests of the daily, guild and weekly tabs, or the record view.
  void RefreshMissionItems();

  engine::Ref<UIMissionTabPanel> _uiTabPanel;
  UIMissionTabPanel* GetUITabPanel() const { return _uiTabPanel.Get(); }
  // The blurred capture of the game camera behind the window.
  engine::Ref<engine::RawImage> _backgroundImage;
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
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using States = std::vector<std::unique_ptr<QuestState>>;
  QuestState* Find(States& list, const std::string& id);
  // A pooled copy of a quest the server listed; none (the state back in the
  // pool) when the quest has no row or its record is refused.
  std::unique_ptr<QuestState> NewState(QuestManager& manager, const KVNF::Quest& quest, const std::string& tab,
                                       int subtab);
  static constexpr int kQuestStatePoolBatch = 50;
  MirelObjectPool<std::unique_ptr<QuestState>> _questStatePool{kQuestStatePoolBatch,
                                                              [] { return std::make_unique<QuestState>(); }};
  void ShowBackground();
  void RegisterQuestUpdatePush();
  void Unlisten();
  std::map<Tab, States> _dicQuestList;
  // The MAX_MISSION_REWARD_SLOT chain entries, made when the window is
  // first enabled and reused by every chain; the first _slotCount are the
  // selected tab's chain.
  std::vector<MissionRewardSlotInfo> _missionRewardSlotInfos;
  std::size_t _slotCount = 0;
  void MakeRewardSlotInfos();
  float _questRecvStartupTime = 0;
  engine::EventToken _pushToken;
  engine::EventToken _rewardToken;
  bool _isRegistQuestUpdatePushEvent = false;
  bool _isNoticeSubscribe = false;
  int _noticeToken = 0;
};
