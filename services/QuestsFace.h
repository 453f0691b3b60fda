#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"

struct ItemChangeStruct;

namespace engine {
class SceneObject;
class Transform;
}

namespace KVNF {
class InvenItem;
class LocationInfo;
class LoginResult_PCControl_Quests;
class sc_quest_tab_list_res;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf

class GameActionMenuData;

namespace KVNFCopyClass {
class InvenItem;
}

// The quest of the quick-move button (QuestManager._fastBtnTargetQuestState).
struct MirelFastBtnQuest {
  static constexpr int ACTIVE = 0, ACCEPTED = 2, COMPLETABLE = 3;

  std::string quest_id;
  int status = ACTIVE;
  bool hasRow = false;  // the quest has its quest row
  bool viewTeleport_Occur = false;
  bool viewTeleport_finish = false;
  std::vector<bool> missionCompleted;          // per mission, in order
  std::vector<bool> viewTeleportMissionTypes;  // per mission index
};

// The quest mark over an NPC (QuestActorTopIconData): the NPC's actor key,
// the address of the mark's effect template and the minimap navigation
// item it stands for (Quest_Accept 5, Quest_Complete 6).
struct QuestActorTopIconData {
  int actorKey = 0;
  std::string templateName;
  int locationNaviItemType = 0;
};

// One quest an NPC gives or takes (QuestManager.GetQuestsByNpcID): its id,
// tab ("main", "sub", "repeat", ...) and status (MirelFastBtnQuest's values).
// One quest of the quest manager's dungeon quest list: its id, its row's
// quest type and its status (QuestStat).
struct MirelDungeonQuest {
  std::string questId;
  std::string questType;
  int status = 0;
};

struct NpcQuestState {
  std::string quest_id;
  std::string quest_tab;
  int status = MirelFastBtnQuest::ACTIVE;
};

// Quests, dialogs and NPC interaction. The quest icon manager, the NPC
// interaction manager, the dialog manager and the quest manager's play
// scene clean-up follow the play scene through SceneLifecycle.
class QuestsFace {
 public:
  static constexpr std::string_view kFaceName = "quests";

  virtual ~QuestsFace() = default;

  static QuestsFace& Get() { return FaceSlot<QuestsFace>::Get(); }

  // ---- QuestManager ----
  virtual bool HasQuestManager() = 0;
  // QuestManager.GetAcceptedQuests: the ids of the accepted quests, in the
  // manager's order; none without quests.
  virtual std::vector<std::string> GetAcceptedQuestIds() = 0;
  // QuestManager.IsCompletedQuestList: the quest is among the completed
  // ones (false without quests).
  virtual bool IsCompletedQuestList(const std::string& questId) = 0;
  // QuestManager.SetData: the quest state of the login result.
  virtual void SetData(const KVNF::LoginResult_PCControl_Quests& quests) = 0;
  virtual void SendCompletedQuestsReq() = 0;
  // Enables the quest manager and recomputes the quest icons over NPCs.
  virtual void UpdateQuestIcons() = 0;
  virtual std::optional<MirelFastBtnQuest> FastBtnTargetQuest() = 0;
  // QuestManager.FindActorQuestIcon: the quest mark of an NPC actor key,
  // none when it has none.
  virtual std::optional<QuestActorTopIconData> FindActorQuestIcon(int actorKey) = 0;
  virtual void SetFastBtnStatus(int status) = 0;

  // MirelQuestIconManager.Start: registers its handlers (when the play
  // scene opens its HUD).
  virtual void StartQuestIconManager() = 0;
  // MirelQuestIconManager.Refresh: the world map's quest icons again, when
  // the manager runs.
  virtual void RefreshQuestIconManager() = 0;

  // ---- NPC interaction ----
  virtual bool IsNPCInteractionMenuShown() = 0;
  virtual void CloseActionMenuPanels() = 0;
  // UIHUDQuest.SetActorGroggyState: while the local player lies groggy, a
  // touch on a quest row shows a message instead of starting the quest.
  virtual void SetActorGroggyState(bool isGroggy) = 0;
  // MirelDialogManager.CurrentFocusActor: the instance id of the NPC the
  // current dialog focuses; none without one.
  virtual std::optional<std::int64_t> CurrentFocusActor() = 0;
  // MirelNPCInteractionMenu.ExcuteActionMenu(row, actor, directAbility):
  // the menu's buttons for the row (none: no row buttons) and the actor's
  // quests (0: no actor), then the click action of the first button whose
  // ability is `directAbility`; nothing runs for an empty ability or
  // without a matching button.
  virtual void ExcuteActionMenu(const GameActionMenuData* row, std::int64_t actorId,
                                const std::string& directAbility) = 0;
  // UIActionMenuPanel opened and Show(guid, name, no actor row, id): the
  // action menu of another player.
  // QuestManager.GetQuestsByNpcID: the NPC's quests in the manager's order.
  virtual std::vector<NpcQuestState> GetQuestsByNpcID(int actorKey) = 0;
  virtual void ShowActionMenu(const std::string& guid, const std::string& name, std::int64_t id) = 0;
  // QuestManager.QuestCompletedRewardItemChangeStructList: the item changes
  // of the last quest reward, which a reward box's auto-use opens.
  virtual void SetQuestCompletedRewardItems(const std::vector<ItemChangeStruct>& items) = 0;
  // UINPCInteractionSimple.IsShow.
  virtual bool IsNPCInteractionSimpleShown() = 0;
  // The simple NPC interaction window, when it exists, moves to the sibling
  // place right after `sibling` (drawn over it when they share a parent).
  virtual void PlaceNPCInteractionSimpleAfter(engine::SceneObject& sibling) = 0;
  // UIScenarioSimpleDialog.Set(isShow, sceneDataKey, questStat, typeInt,
  // show_time_ms): opens the scenario dialog with an NPC scene.
  virtual void SetScenarioSimpleDialog(bool isShow, const std::string& sceneDataKey, const std::string& questStat,
                                       int typeInt, int showTimeMs) = 0;
  // MirelDialogManager.IsShow: an NPC dialog is on screen.
  virtual bool IsDialogShow() = 0;
  // UIQuestRewardPanel.IsOpened: a quest's reward panel is on screen.
  virtual bool IsQuestRewardPanelOpened() = 0;

  // QuestManager.GetQuestReward: the item records of the quest's cached
  // reward info, none without one.
  virtual const std::vector<KVNF::InvenItem>* GetQuestReward(const std::string& questId) = 0;
  // UIRewardItem on `cell` (made there on first use): SetItem(item, preset)
  // and ShowComponent.
  virtual void SetRewardItem(engine::SceneObject& cell, const KVNFCopyClass::InvenItem& item, int preset) = 0;
  virtual void ShowRewardItemComponent(engine::SceneObject& cell) = 0;

  // MirelDialogManager.DoClickSpaceKey: the dialog's next page.
  virtual void DoClickSpaceKey() = 0;
  // NPCInteractionManager.ShowNPCActionMenu: the local player reached the
  // NPC it was sent to talk to.
  virtual void ShowNPCActionMenu(std::int64_t actorId) = 0;

  // UIContentsTopbar.PushContents<UIQuestInfoPanel>(tabIndex): the quest
  // journal at a tab (-1: pushed with no arguments);
  // UIContentsTopbar.PushContents<UIMissionPanel>().
  virtual void OpenQuestInfoPanel(int tabIndex) = 0;
  virtual void OpenMissionPanel() = 0;

  // ---- UIHUDQuest, the quest section of the HUD's quest-and-party block ----
  // Its show modes: MaxShow 0, MinShow 1, ForceMaxShow 2.
  static constexpr int kQuestHudMaxShow = 0, kQuestHudMinShow = 1, kQuestHudForceMaxShow = 2;
  // OnUpdateQuests: the quest HUD rebuilds its lists.
  virtual void OnUpdateQuests() = 0;
  virtual void SetQuestHudLayout(int index) = 0;
  // QuestManager.IsQuestCommand: a chat text that is the UI on/off command
  // switches every UI layer on or off and is taken (true); any other is not.
  virtual bool IsQuestCommand(const std::string& text) = 0;
  virtual void SetQuestHudActive(bool active) = 0;
  // The quest HUD, opened when needed, goes under `parent` (the
  // quest-and-party block's section place), keeping its local placement.
  virtual void PlaceQuestHud(engine::Transform& parent) = 0;
  // Whether the quest HUD is active and enabled, and its show mode.
  virtual bool IsQuestHudActive() = 0;
  virtual int QuestHudShowMode() = 0;
  virtual void SetQuestHudShowMode(int mode) = 0;

  // QuestManager.GetFormattedQuestParameters with the row of the quest:
  // the format with the quest's parameters filled in (the format as it
  // stands without the quest).
  virtual std::string GetFormattedQuestParameters(const std::string& questId, const std::string& format) = 0;
  // QuestManager.GetQuestState: the status of a known quest (MirelFastBtnQuest's
  // values) with the completion of each of its missions in order; none for
  // a quest the player does not have. Without a quest manager there is none.
  struct QuestProgress {
    int status = 0;
    std::vector<bool> missionCompleted;
  };
  virtual std::optional<QuestProgress> GetQuestState(const std::string& questId) {
    (void)questId;
    return std::nullopt;
  }
  // QuestState.IsHelping of a known quest (none for a quest the player does
  // not have), and its setting (nothing for an unknown quest).
  virtual std::optional<bool> IsQuestHelping(const std::string& questId) {
    (void)questId;
    return std::nullopt;
  }
  virtual void SetQuestHelping(const std::string& questId, bool helping) {
    (void)questId;
    (void)helping;
  }
  // The world map's quest markers of one map piece (MirelQuestIconManager
  // GetQuestIconStateByCUID): each marked quest's id and marker number,
  // whether the quest store knows the quest (GetQuestStateByCUID lists only
  // those) and its title as the quest list shows it. Empty without them.
  struct CapsuleQuest {
    std::string quest_id;
    int quest_number = 0;
    bool known = false;
    std::string title;
  };
  virtual std::vector<CapsuleQuest> GetQuestsByCUID(const std::string& cuid) {
    (void)cuid;
    return {};
  }
  // What a marker widget (UIQuestIcon) shows: its ShowCoditionType, its
  // quest ids, tower key and floor, and the world map's current tower key.
  // A quest matches by its position data of its current status: QUESTID
  // when the ids hold it (whatever its positions); UNION with a union unit;
  // FIELD_OR_TOWER with a field or dungeon unit in the widget's tower;
  // FIELD_AND_FLOOR, TOWER_AND_FLOOR and FIELD_OR_TOWER_AND_FLOOR with a
  // unit of that kind on the widget's floor of the map's tower;
  // OTHER_TOWER_KEY with units and a tower other than the map's (or none,
  // floor 0, while the map shows a tower). Other types never match.
  struct QuestMarkerCondition {
    enum Type : int {
      QUESTID = 0, UNION = 1, FIELD_OR_TOWER = 2, FIELD_AND_FLOOR = 3, TOWER_AND_FLOOR = 4,
      FIELD_OR_TOWER_AND_FLOOR = 5, OTHER_TOWER_KEY = 6,
    };
    int type = QUESTID;
    std::vector<std::string> questIds;
    int conditionTowerKey = 0;
    int floor = 0;
    int worldmapTowerKey = 0;
  };
  // MirelQuestIconManager.ApplyStatus of a marker widget: the first marked
  // quest that matches the widget, with its number, its completable mark,
  // its tab and whether auto-play runs it; none hides the widget.
  struct QuestMarkerLook {
    std::string quest_id;
    int quest_number = 0;
    bool completable = false;
    std::string quest_tab;
    bool autoPlaying = false;
  };
  virtual std::optional<QuestMarkerLook> FindQuestMarker(const QuestMarkerCondition& condition) {
    (void)condition;
    return std::nullopt;
  }
  // QuestManager's quest community location list: the quest NPC places a
  // location answer names (entries whose types hold 3), as the world map
  // marks them on its floor rows. UpdateQuestPosition replaces the list
  // with those entries and is true when there was one (the list stays as it
  // was otherwise); the world map panel clears it when it hides.
  struct QuestLocation {
    static constexpr int kQuestType = 3;
    int floor = 0;
    std::string cuid;
    std::string quest_id;
    int stageType = 0;
    engine::Vector3 capsulePos;
    engine::Vector3 localPos;
    // The community location's kind (3, a quest place), its guid and its
    // nickname (none for a quest).
    int type = kQuestType;
    std::string guid = "quest_guid";
    std::string nickName;
  };
  virtual bool UpdateQuestPosition(const google::protobuf::RepeatedPtrField<KVNF::LocationInfo>& list) {
    (void)list;
    return false;
  }
  virtual void ClearQuestCommunityLocationInfo() {}
  virtual std::vector<QuestLocation> GetQuestCommunityLocationInfo() { return {}; }
  // QuestManager.SetAutoQuest(questId, null): auto-play that quest.
  virtual void SetAutoQuest(const std::string& questId) { (void)questId; }
  // QuestManager.CancelAutoQuest: the automatic questing stops (nothing
  // without a quest manager).
  virtual void CancelAutoQuest() {}
  // QuestManager.FastBtnStatus: 1 while a quick (teleport) move to the
  // quest target is offered; ShowTeleportMovePopup offers it.
  virtual int FastBtnStatus() = 0;
  virtual void ShowTeleportMovePopup() = 0;

  // ---- the tower information's mission list ----
  // QuestManager.lstDungeonSubQuestState, in list order.
  virtual std::vector<MirelDungeonQuest> DungeonSubQuests() = 0;
  // QuestManager.HasQuestReward: the quest's reward info is cached;
  // SendQuestRewardItems asks for the reward info of the quests.
  virtual bool HasQuestReward(const std::string& questId) = 0;
  virtual void SendQuestRewardItems(const std::vector<std::string>& questIds) = 0;
  // UIQuestInfoPanelRowItem on `cell` (made there on first use): the
  // quest's row with whether it is completed and the sub-tab status, no
  // click action; nothing for a quest without a row.
  virtual void SetQuestInfoRow(engine::SceneObject& cell, const std::string& questId, int subTabStatus) = 0;
  // `listener` runs on each reward info answer and quest update push until
  // StopListenQuestRefresh with the answer.
  virtual std::uint64_t ListenQuestRefresh(std::function<void()> listener) = 0;
  virtual void StopListenQuestRefresh(std::uint64_t listenId) = 0;
  // QuestManager.onUpdateQuests: `listener` runs each time the quest store
  // reports updated quests, until StopListenUpdateQuests with the answer.
  virtual std::uint64_t ListenUpdateQuests(std::function<void()> listener) = 0;
  virtual void StopListenUpdateQuests(std::uint64_t listenId) = 0;
  // QuestManager.onUpdateSubTabQuest, raised by the item model when the
  // player's quest medal count changes.
  virtual void RaiseUpdateSubTabQuest() = 0;
  // QuestManager.SendQuestTabListReq(context, questIds, callback, no
  // expansions): asks the field server for the records of the named quests
  // (with the busy indicator); the answer of that context goes to
  // `callback`, once.
  using QuestTabListCallback = std::function<void(const KVNF::sc_quest_tab_list_res&)>;
  virtual void SendQuestTabListReq(std::int64_t context, const std::vector<std::string>& questIds,
                                   QuestTabListCallback callback) = 0;
  // QuestManager.SendQuestTabListReq(questTab, callback, no expansions):
  // asks for the player's quests of a quest tab; the tab's next answer goes
  // to `callback`, once.
  virtual void SendQuestTabListReq(const std::string& questTab, QuestTabListCallback callback) = 0;
};
