#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestData.h"
#include "engine/core/Event.h"
#include "features/quests/model/CutSceneInfo.h"
#include "features/quests/model/MissionType.h"
#include "features/quests/model/QuestMessage.h"
#include "features/quests/model/QuestStat.h"
#include "features/quests/model/QuestState.h"
#include "features/quests/model/QuestSubTabState.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "net/session/ReplySlot.h"

namespace engine {
class Sprite;
}
namespace KVNFCopyClass {
class InvenItem;
}
namespace KVNF {
class LoginResult_PCControl_Quests;
class sc_move_immediately_res;
}  // namespace KVNF

// The client's one owner of quest state, for the run: every quest the
// field server told about (a master list, an id map and a list per tab),
// the reward-info cache, the completed quests, the quest-board sub-tabs,
// the progress messages waiting to be shown, the callbacks of quest
// actions by context and the selected quest. It sends every quest request
// and handles every quest answer and push; the states change only there.
//
// Web-event quests (ids containing "we_") are never stored. Quest records
// the client cannot take (no quest row, a status it does not know, more
// missions than the quest has, a negative progress) are refused and logged.
//
// The presentation around a change (text formatting, the marks over NPCs,
// the message line, the after-scenes and reward windows) is plugged in
// through the hooks below; without them the store works alone. Main thread
// only.
class QuestManager : public MirelNetworkLifetime {
 public:
  using Callback = std::function<void(int result, int action)>;
  using TabListCallback = std::function<void(const KVNF::sc_quest_tab_list_res&)>;
  enum class QuestTabListExpendType : int { None = 0, GuildQuestRefreshTime = 1 };

  static constexpr std::int32_t kInventoryOverflow = 393227;  // 0x6000B
  static constexpr std::int64_t kSubTabContext = 1;
  static constexpr int kQuestMedalKey = 109;
  static constexpr const char* WEB_EVENT_QUEST_ID_PREFIX = "we_";
  static constexpr const char* kDungeonMarker = "dungeon_";

  QuestManager();
  ~QuestManager();
  QuestManager(const QuestManager&) = delete;
  QuestManager& operator=(const QuestManager&) = delete;

  static const MirelNetworkMethodTable<QuestManager>& NetworkMethods();
  // The quest store of the running client (the quests feature's), or none.
  static QuestManager* Current();
  // Registers the answer and push handlers on the field agent (again after
  // the network hub forgot them; a second call adds nothing).
  void Start();

  // ---- the store (channel entry) ----
  void SetData(const KVNF::LoginResult_PCControl_Quests& questData);
  // Forgets the quests, the action callbacks, the cut scenes, the expend
  // values and the tab-list listeners; the reward cache, the completed
  // quests, the sub-tabs, the message queue and the selection stay.
  void Clear();
  void UpdateQuestAlram();
  void SetQuestTimes();

  // ---- queries (lists returned by reference are live) ----
  QuestState* GetQuest(const std::string& questId) const;
  QuestState* GetQuestState(const std::string& questId) const { return GetQuest(questId); }
  bool CheckQuestState(const std::string& quest_id, int quest_status) const;
  GameQuestData::Ptr FindQuestParam(const std::string& quest_id) const;
  const std::vector<QuestState*>& GetAllQuest() const { return questStates_; }
  const std::vector<QuestState*>& QuestStates() const { return questStates_; }
  const std::vector<QuestState*>& GetMainQuests() const { return lstMainQuestState; }
  const std::vector<QuestState*>& GetSubQuests() const { return lstSubQuestState; }
  const std::vector<QuestState*>& GetDungeonSubQuests() const { return lstDungeonSubQuestState; }
  const std::vector<QuestState*>& GetBoardQuests() const { return lstBoardQuestState; }
  const std::vector<QuestState*>& GetFulfillQuests() const { return lstRepeatQuestState; }
  // The list of "main", "sub", "repeat", "board" or "start_settle"; none else.
  const std::vector<QuestState*>* GetQuestsByQuestTab(const std::string& tabID) const;
  std::vector<QuestState*> GetAcceptedQuests() const;
  std::vector<QuestState*> GetCompletableQuests() const;
  std::vector<QuestState*> GetRepeatQuestStateAll() const;
  // Open quests the player's level allows (none without a control actor).
  std::optional<std::vector<QuestState*>> GetAcceptableQuests() const;
  // Open quests shown but above the player's level (none without a control actor).
  std::optional<std::vector<QuestState*>> GetDisallowQuests() const;
  bool IsQuestStartNPC(int actorKey) const;
  bool IsQuestCompleteNPC(int actorKey) const;
  // The open quests the NPC starts and the completable ones it finishes.
  std::vector<QuestState*> GetQuestsByNpcID(int npcID) const;
  void GetQuestsByNpcID(int npcID, std::vector<QuestState*>& result) const;
  void GetCompletableQuestsByNpcID(int npcID, std::vector<QuestState*>& result) const;
  QuestState* GetTimeLimitQuest(const std::string& questId) const;
  std::vector<std::string> GetQuestFields() const;
  std::vector<QuestSubTabState> GetSubTabStates() const { return lstQuestSubState; }
  const QuestSubTabState* GetSubTabStates(int floor, int grade) const;
  std::vector<std::int64_t> GetRepeatQuestAllFloor() const;
  bool IsCompletedQuestList(const std::string& questId) const { return dicCompletedQuests.count(questId) > 0; }
  bool HasQuestReward(const std::string& questId) const;
  const KVNF::RewardInfo* GetQuestReward(const std::string& questId) const;
  // The first cached reward of the quest that is a selectable reward of the
  // group with the drop key, as an item copy; none without one.
  std::shared_ptr<KVNFCopyClass::InvenItem> GetQuestSelectRewardInvenItem(const std::string& questId, int groupKey,
                                                                          std::int64_t dropKey) const;
  // The icon of a mission number (icon type 0 the mission icon, 1 the
  // quest icon); none before the marks are plugged in.
  engine::Sprite* GetMissionIcon(int missionType, int iconType) const;
  static MissionType GetCallUIMissionType(QuestState& qstate);
  static bool IsCountableMission(const GameMissionInfo& info);
  static bool CheckMissionTab(const GameQuestData* qdata);
  static bool CheckExistQuestPrv(const std::string&) { return false; }
  std::int64_t GetExpendInfo(QuestTabListExpendType expendType) const;
  void SetExpendInfo(int expendType, std::int64_t value) { _dicExpendInfo[expendType] = value; }
  float GetQuestRecvStartUpTime() const { return _questRecvStartupTime; }
  int QState_FindIndex(const std::string& quest_id) const;
  int DayQuestSubTabs_FindIndex(int subtab) const;
  const std::vector<int>& DayQuestSubTabs() const { return lstDayQuestSubTabs; }
  int ActiveDayQuestSubTabId() const { return activeDayQuestSubTabId_; }

  // ---- state builders ----
  // A new state of the record; none without its quest row.
  std::unique_ptr<QuestState> ToQuestState(const KVNF::Quest& quest);
  bool CopyToQuestState(const KVNF::Quest& quest, const std::string& quest_tab, int sub_tab, QuestState& qstate);

  // ---- selection ----
  const std::string& SelectedQuestId() const { return selectedQuestId_; }
  void SetSelectedQuestId(std::string id) { selectedQuestId_ = std::move(id); }
  void RefreshSelectedQuestId(int checkQuestState);

  // ---- requests (fire and forget) ----
  void SendQuestAction(TYPE_QUEST_ACTION action, const std::string& questID, std::int64_t context,
                       Callback onReceivedQuestAction);
  void SendAllQuestAction(TYPE_QUEST_ACTION action, const std::string& questTab, int subTab, std::int64_t context,
                          Callback onReceivedQuestAction);
  void SendQuestActionComplete(const std::string& questID, const std::vector<KVNF::RewardSelectInfo>& lstRewardSelectInfo,
                               std::int64_t context, Callback onReceivedQuestAction);
  void SendQuestSubTabListReq(const std::string& subTabType, bool public_only, bool public_completed);
  void SendQuestSubTabActionReq(int subTabKey, int action, const std::string& questID);
  void SendCompletedQuestsReq(const std::vector<std::string>& tabs);
  void SendCompletedQuestsReq(const std::string& tab) { SendCompletedQuestsReq(std::vector<std::string>{tab}); }
  void SendCompletedQuestsReq() { SendCompletedQuestsReq(std::vector<std::string>{"main", "sub"}); }
  void SendQuestTabListReq(const std::string& questTab, TabListCallback callback,
                           const std::vector<QuestTabListExpendType>& param);
  void SendQuestTabListReq(std::int64_t context, const std::vector<std::string>& questidList, TabListCallback callback,
                           const std::vector<QuestTabListExpendType>& param);
  void SendMoveImmediately();
  void RequestNPCLocation(const std::vector<int>& requests);
  // Asks for the reward info of the quests (with the control actor's class).
  void SendQuestRewardItems(const std::vector<std::string>& questIds);
  static void UIInteractionPushFromQuestReward(int event_type, const std::string& quest_id);

  // ---- answers and pushes ----
  void On_sc_quest_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_quest_action_res& res);
  void On_sc_quest_update_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_quest_update_push& push);
  void On_sc_quest_subtab_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_quest_subtab_list_res& res);
  void On_sc_quest_subtab_action_res(AGENTTYPE agent, std::int64_t context,
                                     const KVNF::sc_quest_subtab_action_res& res);
  void On_sc_quest_completed_list_res(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_quest_completed_list_res& res);
  void On_sc_quest_tab_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_quest_tab_list_res& res);
  void On_sc_npc_location_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_npc_location_res& res);
  void On_sc_move_immediately_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_move_immediately_res& res);
  void On_sc_reward_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_reward_info_res& res);
  void OnRewardInfoRes(const KVNF::sc_reward_info_res& res);

  // ---- the update pass ----
  void UpdateQuestInfo(const google::protobuf::RepeatedPtrField<KVNF::Quest>& add_quest,
                       const google::protobuf::RepeatedPtrField<KVNF::Quest>& update_quest,
                       const google::protobuf::RepeatedPtrField<std::string>& del_quest);

  // ---- what the presentation reads and hooks in ----
  std::vector<QuestMessage>& QuestMessages() { return lstQuestMessages; }
  const std::vector<CutSceneInfo>& CutSceneInfos() const { return _lstCutSceneInfo; }
  std::vector<KVNF::ItemChange>& QuestCompletedRewardItemChangeStructList() { return _questCompletedRewardItemIDList; }
  void SetQuestCompletedRewardItemChangeStructList(std::vector<KVNF::ItemChange> list) {
    _questCompletedRewardItemIDList = std::move(list);
  }
  const std::vector<KVNF::NPCLocation>& NPCLocations() const { return m_listNPCLocation; }
  std::vector<KVNF::Quest>& CurrentQuests() { return m_listCurrentQuest; }
  bool requiredUpdateNPCLocation = false;
  ReplySlot<> onResNPCLocationRequest;

  struct Hooks {
    // GetFormattedQuestParameters with the quest's row.
    std::function<std::string(const GameQuestData& row, const std::string& format)> formatQuestText;
    // UpdateQuestIcons, DefferedAddMessage.
    std::function<void()> updateQuestIcons;
    std::function<void()> deferredAddMessage;
    // The presentations of a successful action answer.
    std::function<void(const KVNF::sc_quest_action_res& res, const GameQuestData::Ptr& row)> acceptDirecting;
    std::function<void(const KVNF::sc_quest_action_res& res, const GameQuestData::Ptr& row)> completeDirecting;
    std::function<void(const std::vector<std::string>& questIds)> allCompleteDirecting;
    // The cut scenes of quests that became completable in a pass.
    std::function<void(const std::vector<CutSceneInfo>& infos)> playCompletableCutScenes;
    // GetMissionIcon: the quest (icon type 1) or mission (0) icon of a
    // mission number, from the quest marks.
    std::function<engine::Sprite*(int missionType, int iconType)> missionIcon;
  };
  Hooks hooks;

  engine::Event<> onUpdateQuests;
  engine::Event<> onUpdateQuestTimes;
  engine::Event<> onUpdateSubTabQuest;
  engine::Event<const KVNF::sc_quest_update_push&> _EventQuestUpdatePush;
  engine::Event<const KVNF::sc_quest_completed_list_res&> _EventQuestCompletedListRes;
  engine::Event<const KVNF::sc_quest_subtab_list_res&> _EventQuestSubtabListRes;
  engine::Event<const KVNF::sc_quest_subtab_action_res&> _EventQuestSubtabActionRes;
  // After a reward-info answer has been cached.
  engine::Event<const KVNF::sc_reward_info_res&> _EventRewardInfoRes;
  engine::Event<> onResQuestUpdatePush;
  engine::Event<> onResQuestChaseChange;

 private:
  struct UpdatePass;

  // Why the record cannot be taken, or empty.
  std::string RefusalOf(const KVNF::Quest& quest, const GameQuestData& row) const;
  void AddState(std::unique_ptr<QuestState> state);
  void RemoveState(QuestState& state);
  std::vector<QuestState*>* TabListOf(QuestState& state);
  void DailyBookkeeping(QuestState& state);
  void RaiseUpdateEvents();
  void AddMessage(std::string text, EMsgType type) { lstQuestMessages.push_back({std::move(text), type}); }
  std::string FormatText(const GameQuestData& row, const std::string& format) const;
  void RegisterCallback(std::int64_t context, Callback callback);
  void CallCallback(std::int64_t context, int result, int action);
  void SendAction(const KVNF::cs_quest_action_req& req, Callback callback);
  void OpenOverflowPopup(const KVNF::sc_quest_action_res& res);
  void OnActionSucceeded(const KVNF::sc_quest_action_res& res, const GameQuestData::Ptr& row);
  void ShowAutoQuestRefusal() const;

  std::vector<std::unique_ptr<QuestState>> owned_;
  std::vector<QuestState*> questStates_;
  std::unordered_map<std::string, QuestState*> dicQuestState;
  std::vector<QuestState*> lstMainQuestState, lstSubQuestState, lstDungeonSubQuestState, lstDayQuestState,
      lstGuildDayQuestState, lstWeekQuestState, lstRecordQuestState, lstRepeatQuestState, lstBoardQuestState,
      lstSettleQuestState;
  std::unordered_map<std::string, KVNF::RewardInfo> dicQuestRewards;
  std::vector<std::string> _getRewardsQuestIds;
  std::set<std::string> dicCompletedQuests;
  std::vector<QuestSubTabState> lstQuestSubState;
  std::vector<int> lstDayQuestSubTabs;
  int activeDayQuestSubTabId_ = -1;
  std::vector<QuestMessage> lstQuestMessages;
  std::map<std::int64_t, Callback> OnReceivedQuestCallback;
  // The last action request sent under each context, for the resend that
  // ignores a full bag (it keeps the reward choices).
  std::map<std::int64_t, KVNF::cs_quest_action_req> pendingActions_;
  std::vector<CutSceneInfo> _lstCutSceneInfo;
  std::vector<KVNF::ItemChange> _questCompletedRewardItemIDList;
  std::string selectedQuestId_;
  std::vector<KVNF::NPCLocation> m_listNPCLocation;
  std::vector<KVNF::Quest> m_listCurrentQuest;
  std::map<int, std::int64_t> _dicExpendInfo;
  float _questRecvStartupTime = 0;
  std::map<std::string, TabListCallback> EventQuestTabListListener;
};
