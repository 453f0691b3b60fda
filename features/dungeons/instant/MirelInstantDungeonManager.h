#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/GameInstantGroupData.h"
#include "data/rows/GameInstantTableData.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "features/dungeons/instant/DungeonShowType.h"
#include "features/dungeons/instant/DungeonTypeGroupInfo.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "net/session/SessionManager.h"

namespace Shortcut::Popup {
class UIPopupOpen;
}  // namespace Shortcut::Popup

// The client's one owner of instant-dungeon state: the current dungeon as
// the server pushes it in PC control records (status, the player's status,
// dungeon id and type), the last dungeon info reply, the dungeon groups of
// the last menu list reply, and the instant dungeon window's selection (the
// group's rows, the level shown, the kind of group). Every instant-dungeon
// request goes on the field agent from here.
//
// Each request kind keeps one pending callback. A control request carries a
// context of its own and only the reply that echoes it settles it: a
// success runs the callback, a refusal drops it, so that a refused request
// never runs its callback on a later request's answer. An info request's
// callback runs only for the reply that echoes its group or dungeon; a
// second request for the same group takes over the pending callback.
//
// One instance for the run (Get), owned by the subsystem's face; the play
// scene's start registers its reply handlers (Init). Main thread only.
class MirelInstantDungeonManager : public SessionManager<MirelInstantDungeonManager> {
 public:
  enum PROTO_INSTANCE_DUNGEON_STATUS : int {
    PROTO_INSTANCE_DUNGEON_STATUS_NONE = 0,
    PROTO_INSTANCE_DUNGEON_STATUS_START = 2,
    PROTO_INSTANCE_DUNGEON_STATUS_FINISH = 3,
    PROTO_INSTANCE_DUNGEON_STATUS_LOADING_WAIT = 4,
    PROTO_INSTANCE_DUNGEON_STATUS_CHOOSE_STONES = 5,
  };
  enum PROTO_INSTANCE_DUNGEON_PLAYER_STATUS : int {
    PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_NOT_ENTER = 0,
    PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_NORMAL = 1,
    PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_DEATH = 2,
    PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_EXIT = 3,
    PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_REBIRTH_WAIT = 4,
    PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_LOADING_COMPLETE = 5,
    PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_CONFIRM_STONES = 6,
    PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_EXIT_WAIT = 7,
    PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_WAIT_ROOM = 8,
    PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_PARTY_WAIT = 9,
  };
  enum PROTO_INSTANCE_DUNGEON_CONTROL_TYPE : int {
    PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ENTER_START_CAPSULE = 1,
    PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_EXIT = 4,
    PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_REBIRTH = 5,
    PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_SELECT_STONES = 6,
    PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_CONFIRM_STONES = 7,
    PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_CHALLENGE_REWARD = 8,
    PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ACTION = 9,
  };
  enum PROTO_INSTANCE_DUNGEON_RESULT : int {
    PROTO_INSTANCE_DUNGEON_RESULT_NONE = 0,
    PROTO_INSTANCE_DUNGEON_RESULT_WIN = 1,
    PROTO_INSTANCE_DUNGEON_RESULT_DEFEAT = 2,
    PROTO_INSTANCE_DUNGEON_RESULT_COMPLETE = 3,
  };
  struct PROTO_INSTANCE_DUNGEON_GROUP_TYPE {
    static constexpr int PROTO_INSTANCE_DUNGEON_GROUP_TYPE_NONE = 0;
    static constexpr int PROTO_INSTANCE_DUNGEON_GROUP_TYPE_ONE = 1;
    static constexpr int PROTO_INSTANCE_DUNGEON_GROUP_TYPE_THREE = 2;
    static constexpr int PROTO_INSTANCE_DUNGEON_GROUP_TYPE_DAY = 3;
    static constexpr int PROTO_INSTANCE_DUNGEON_GROUP_TYPE_INFINITE = 4;
  };
  struct PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS {
    static constexpr int PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS_READY = 0;
    static constexpr int PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS_PROCESS = 1;
    static constexpr int PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS_COOLTIME = 2;
    static constexpr int PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS_DISABLED = 3;
    static constexpr int PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS_ACTIVATED = 4;
  };
  struct INSTANT_GROUP_PAGE_TYPE {
    static constexpr int INSTANT_DUNGEON = 1;
    static constexpr int INSTANT_MAZE = 2;
  };
  enum ERROR_INSTANCE_DUNGEON : int {
    ERROR_INSTANCE_DUNGEON_INVALID_STATE = 0xF000,
    ERROR_INSTANCE_DUNGEON_ALREADY_OPEN = 0xF003,
    ERROR_INSTANCE_DUNGEON_BUSY = 0xF005,
    ERROR_INSTANCE_DUNGEON_LEVEL_MIN = 0xF00A,
    ERROR_INSTANCE_DUNGEON_LEVEL_MAX = 0xF00B,
    ERROR_INSTANCE_DUNGEON_CLEAR_LOW_DUNGEON = 0xF00C,
    ERROR_INSTANCE_DUNGEON_PRE_QUEST = 0xF00D,
    ERROR_INSTANCE_DUNGEON_NEED_ITEM = 0xF00E,
    ERROR_INSTANCE_DUNGEON_JOB_TYPE = 0xF00F,
    ERROR_INSTANCE_DUNGEON_CHOOSE_STONES_TIME = 0xF010,
    ERROR_INSTANCE_DUNGEON_CHOOSE_STONES_COUNT = 0xF011,
    ERROR_INSTANCE_DUNGEON_CONFIRM_STONES = 0xF012,
    ERROR_INSTANCE_DUNGEON_ENTRANCE_ITEM = 0xF013,
    ERROR_INSTANCE_DUNGEON_NOT_ENOUGH_CONDITION = 0xF014,
    ERROR_INSTANCE_DUNGEON_REWARD_INVEN_FULL = 0xF016,
    ERROR_INSTANCE_DUNGEON_NOT_OPEN_FIELD = 0xF017,
  };
  // The system values of the daily result emotions.
  static constexpr int kDailyWinEmotionValueId = 283;
  static constexpr int kDailyFailEmotionValueId = 284;
  static constexpr const char* kPartyWaitPopupId = "MirelInstantDungeonManager.PartyWait";

  using Action = std::function<void()>;
  using ListCallback = std::function<void(const KVNF::sc_instance_dungeon_list_res&)>;
  using ControlCallback = std::function<void(const KVNF::sc_instance_dungeon_control_res&)>;
  using LockInfoCallback = std::function<void(const KVNF::sc_instance_dungeon_lockked_info_res&)>;

  MirelInstantDungeonManager();
  ~MirelInstantDungeonManager() override;

  static const MirelNetworkMethodTable<MirelInstantDungeonManager>& NetworkMethods();

  // ---- life cycle and state ----
  // Init registers the reply handlers once (again after Shutdown).
  bool bInit() const { return IsInit(); }
  // The dungeon state back to none at relay start; the groups, the last
  // info reply, the window's selection and the callbacks stay.
  void Clear();
  void SetPCControl(const KVNF::PCControlInstanceDungeon& instanceDungeon);
  // Raised after Clear and after every applied PC control state.
  static engine::Event<>& EventChangeEntryInstantDungeon();

  int cur_Play_dungeon_id = -1;
  int cur_Play_dungeon_type = 0;
  int dungeon_status = PROTO_INSTANCE_DUNGEON_STATUS_NONE;
  int pc_status = PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_NOT_ENTER;

  // ---- queries ----
  bool IsPlayDungeon() const { return dungeon_status != PROTO_INSTANCE_DUNGEON_STATUS_NONE; }
  bool IsAreaInstantDungeon() const { return cur_Play_dungeon_id > 0; }
  bool IsAreaAloneInstantDungeon() const { return cur_Play_dungeon_id >= 1 && cur_Play_dungeon_type == 1; }
  bool IsAreaThreeInstantDungeon() const { return cur_Play_dungeon_id >= 1 && cur_Play_dungeon_type == 2; }
  bool IsAreaInWaitRoom() const { return pc_status == PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_WAIT_ROOM; }
  int GetCurPlayingDungeonID() const { return cur_Play_dungeon_id; }
  int GetCurPlayingDungeonType() const { return cur_Play_dungeon_type; }
  // The last dungeon info reply; null until the first.
  const KVNF::sc_instance_dungeon_info_res* GetDungeonInfo() const { return curDungeonInfo.get(); }
  const KVNF::InstanceDungeonInfo* GetDungeonInfo(int dungeonId) const;
  // The level of a monster of a dungeon of the last info answer (dungeon 0:
  // the answer's first); none when either is missing.
  std::optional<int> DungeonMonsterLevel(int dungeonId, int monsterKey) const;
  // The dungeons of the last info reply that are cleared.
  int ClearedDungeonCount() const;
  DungeonShowType ShowType() const { return _showType; }
  DungeonShowType GetCurDungeonShowType() const { return _showType; }
  void SetDungeonLv(int lv) { _showDungeonLv = lv; }
  int ShowDungeonLv() const { return _showDungeonLv; }
  // The highest level index that may be chosen: the cleared dungeons of the
  // last info reply, at most 2.
  int GetPossibleChallengeLv() const;
  bool IsPosibleCurDungeonPlay() const;
  const KVNF::InstanceDungeonInfo* GetCurDungeonInfo() const { return GetCurLvDungeonInfo(_showDungeonLv); }
  const KVNF::InstanceDungeonInfo* GetCurLvDungeonInfo(int lv) const;
  int DailyDungeonWinEmotionKey();
  int DailyDungeonFailEmotionKey();
  static std::string GetDungeonPanoramaPath(int dungeonID);

  // ---- the window's group ----
  const GameInstantGroupData::ConstList& ViewListGroupData() const { return _lstCurViewListGroupData; }
  void UpdateViewListGroupData(int group_index);
  // The group's rows, the kind of group shown, then its info request; the
  // reply runs `onResult` (the window's drawing).
  void SendRequestDungeonInfoByGroupKey(int group_index, Action onResult);
  // The same, the reply drawing the open window's group at `level`
  // (1-based, 0 lets it choose), and its select list when `isInit`.
  void SendRequestDungeonInfoByGroupKey(int group_index, int level, bool isInit);

  // ---- the window ----
  // Opens the instant dungeon window on a group (its level 1-based, 0 lets
  // the window choose), or on the dungeon menu for group 0.
  void ShowDungeonUI(int group_index, int level, bool useUpdateDungeoDroupData);
  // Asks for menu page 1 and shows it in the window.
  void ShowDungeonMain();

  // ---- the dungeon groups of the menu ----
  void UpdateDungeonList(const KVNF::sc_instance_dungeon_list_res& res);
  const std::vector<DungeonTypeGroupInfo>& DungeonTypeGroupList() const { return _dungeonTypeGroupList; }
  DungeonTypeGroupInfo* GetDungeonTypeGroupInfoByDungeonType(int dungeonType);
  DungeonTypeGroupInfo* GetDungeonTypeGroupInfoByDungeonGroup(int dungeonGroup);
  const std::vector<DungeonLevelData>* GetDungeonLevelDataByDungeonGroup(int dungeonGroup) const;
  // Every group of the page in list order; none (not an empty list) when
  // no group is of that page.
  std::optional<std::vector<DungeonTypeGroupInfo*>> GetAllDungeonTypeGroupInfoByGroupPage(int groupPage);
  static std::string GetOpenedGroupTypeConvertToGroupType(int openedGroupType);

  // ---- popups ----
  // Asks to give up the running dungeon or to leave it; the answer sends
  // the exit request. Nothing outside a dungeon.
  void ShowExistDungeonPopup();
  // The give-up or leave question of the current dungeon, not yet shown
  // (none outside a dungeon). A tower whose give-up keeps its reward shows
  // the tower reward status below its text.
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> ExistDungeonQuestion();
  static constexpr const char* kTowerRewardStatusTemplate =
      "GUI/Templates/HUD/UITowerRewardStatusTemplate.template";
  // Opens the result panel on a run's result; closing it asks to leave the
  // dungeon.
  void ShowDungeonResult(const GameInstantTableData::Ptr& groupData,
                         const KVNF::PCControlInstanceDungeon_Result& result);

  // ---- requests ----
  void SendDungeonInfoReq(int groupKey, Action onResult);
  void SendDungeonInfoReqByDungeonID(int dungeonID, Action onResult);
  void SendDungeonInfoReqForDropItem(int groupKey, Action onResult);
  void SendDungeonListReq(ListCallback onResult, int group_page, bool isSkip_group_infos);
  void SendDungeonControlReq(int control_type, const std::vector<std::int64_t>* control_type_value,
                             ControlCallback onResult);
  void SendDungeonControlReq(int dungeon_id, int control_type, ControlCallback onResult, int param);
  void SendDungeonControlReq(int dungeon_id, const std::vector<int>& summonList, int control_type,
                             ControlCallback onResult, int param, const engine::Vector3& spawnPos);
  void SendDungeonExitReq(ControlCallback onResult);
  void SendDungeonRecommandReq(int groupType);
  void SendDungeonLockInfoReq(DungeonShowType groupType, LockInfoCallback onResult);

  // ---- replies ----
  void On_sc_instance_dungeon_info_res(AGENTTYPE agent, std::int64_t context,
                                       const KVNF::sc_instance_dungeon_info_res& msg);
  void On_sc_instance_dungeon_list_res(AGENTTYPE agent, std::int64_t context,
                                       const KVNF::sc_instance_dungeon_list_res& msg);
  void On_sc_instance_dungeon_control_res(AGENTTYPE agent, std::int64_t context,
                                          const KVNF::sc_instance_dungeon_control_res& msg);
  void On_sc_instance_dungeon_recommand_res(AGENTTYPE agent, std::int64_t context,
                                            const KVNF::sc_instance_dungeon_recommand_res& msg);
  void On_sc_instance_dungeon_lockked_info_res(AGENTTYPE agent, std::int64_t context,
                                               const KVNF::sc_instance_dungeon_lockked_info_res& msg);
  void On_sc_instance_dungeon_update_push(AGENTTYPE agent, std::int64_t context,
                                          const KVNF::sc_instance_dungeon_update_push& msg);

  // Whether a callback of each kind waits for its reply (for tests and the
  // window).
  bool HasPendingInfo() const { return static_cast<bool>(_onRecvSendInfoReqEvent.callback); }
  bool HasPendingControl() const { return _onRecvDungeonControlReqEvent.IsWaiting(); }

 private:
  // A pending info request: what it asked for, and its callback.
  struct InfoRequest {
    int groupKey = 0;
    int dungeonId = 0;
    Action callback;
    bool Answers(const KVNF::sc_instance_dungeon_info_res& msg) const;
  };
  void SendInfo(int groupKey, int dungeonId);
  void SendControl(KVNF::cs_instance_dungeon_control_req& req, ControlCallback onResult);
  void ApplyState(const KVNF::PCControlInstanceDungeon& state);
  void ApplyTimers(const KVNF::PCControlInstanceDungeon& state);
  // False when the rest of the state is to be skipped (a daily result
  // without the player's own actor).
  bool ApplyResult(const KVNF::PCControlInstanceDungeon& state);
  bool PlayDailyResultEmotion(const GameInstantTableData::Ptr& row, const KVNF::PCControlInstanceDungeon_Result& result);
  void ShowPartyWaitPopup(std::int64_t remainSec);
  static void ShowControlErrorBox(const std::string& key);
  int EmotionKey(int& kept, int valueId);

  std::unique_ptr<KVNF::sc_instance_dungeon_info_res> curDungeonInfo;
  InfoRequest _onRecvSendInfoReqEvent;
  Action _onRecvSendInfoReqEventDropItem;
  ReplySlot<const KVNF::sc_instance_dungeon_list_res&> _onRecvDungeonListReqEvent;
  ReplySlot<const KVNF::sc_instance_dungeon_control_res&> _onRecvDungeonControlReqEvent;
  std::int64_t _pendingControlContext = 0;
  std::int64_t _lastControlContext = 0;
  ReplySlot<const KVNF::sc_instance_dungeon_lockked_info_res&> _onRecvDungeonLockInfoReqEvent;
  GameInstantGroupData::ConstList _lstCurViewListGroupData;
  std::vector<DungeonTypeGroupInfo> _dungeonTypeGroupList;
  int _showDungeonLv = 0;
  DungeonShowType _showType = DungeonShowType::NONE;
  int _dailyDungeonWinEmotionKey = -1;
  int _dailyDungeonFailEmotionKey = -1;
};
