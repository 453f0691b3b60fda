#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/QuestsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the quest calls and answers from its fields (provide it with ScopedFace).
class RecordingQuests : public QuestsFace, public RecordingDouble {
 public:
  RecordingQuests();
  ~RecordingQuests() override;

  bool HasQuestManager() override;
  std::vector<std::string> acceptedQuestIds;
  std::vector<std::string> GetAcceptedQuestIds() override { return acceptedQuestIds; }
  std::vector<std::string> completedQuestIds;
  bool IsCompletedQuestList(const std::string& questId) override;
  void SendCompletedQuestsReq() override;
  void UpdateQuestIcons() override;
  std::optional<MirelFastBtnQuest> FastBtnTargetQuest() override;
  std::optional<QuestActorTopIconData> FindActorQuestIcon(int actorKey) override;
  void SetFastBtnStatus(int status) override;
  void StartQuestIconManager() override;
  void RefreshQuestIconManager() override;
  bool IsNPCInteractionMenuShown() override;
  void CloseActionMenuPanels() override;
  // Noted as SetActorGroggyState(isGroggy).
  void SetActorGroggyState(bool isGroggy) override;
  std::optional<std::int64_t> CurrentFocusActor() override;
  void ExcuteActionMenu(const GameActionMenuData* row, std::int64_t actorId,
                        const std::string& directAbility) override;
  std::vector<NpcQuestState> GetQuestsByNpcID(int actorKey) override;
  void ShowActionMenu(const std::string& guid, const std::string& name, std::int64_t id) override;
  void SetQuestCompletedRewardItems(const std::vector<ItemChangeStruct>& items) override;
  bool npcInteractionSimpleShown = false;
  bool IsNPCInteractionSimpleShown() override;
  void PlaceNPCInteractionSimpleAfter(engine::SceneObject& sibling) override;
  void SetScenarioSimpleDialog(bool isShow, const std::string& sceneDataKey, const std::string& questStat, int typeInt,
                               int showTimeMs) override;
  bool IsDialogShow() override;
  bool IsQuestRewardPanelOpened() override;
  void DoClickSpaceKey() override;
  void ShowNPCActionMenu(std::int64_t actorId) override;
  void OpenQuestInfoPanel(int tabIndex) override;
  void OpenMissionPanel() override;
  // The quest HUD keeps the layout, activity and show mode set on it.
  void OnUpdateQuests() override;
  void SetQuestHudLayout(int index) override;
  // Takes (and notes) the texts listed in `questCommands`.
  bool IsQuestCommand(const std::string& text) override;
  std::vector<std::string> questCommands;
  void SetQuestHudActive(bool active) override;
  bool IsQuestHudActive() override;
  void PlaceQuestHud(engine::Transform& parent) override;
  int QuestHudShowMode() override;
  void SetQuestHudShowMode(int mode) override;
  int questHudLayout = -1;
  bool questHudActive = true;
  engine::Transform* questHudParent = nullptr;
  int questHudShowMode = kQuestHudMaxShow;
  bool isDialogShow = false;
  bool questRewardPanelOpened = false;
  // The world map's quest markers: the quests of each map piece, the
  // marked quests in marker order; auto-play requests are noted.
  std::map<std::string, std::vector<CapsuleQuest>> capsuleQuests;
  std::vector<QuestMarkerLook> markedQuests;
  std::vector<CapsuleQuest> GetQuestsByCUID(const std::string& cuid) override;
  // A quest-id widget finds the first of `markedQuests` it lists; any other
  // widget the first of them; the conditions asked are kept.
  std::optional<QuestMarkerLook> FindQuestMarker(const QuestMarkerCondition& condition) override;
  std::vector<QuestMarkerCondition> markerConditions;
  void SetAutoQuest(const std::string& questId) override;
  void CancelAutoQuest() override;
  void SetData(const KVNF::LoginResult_PCControl_Quests& /*quests*/) override;
  const std::vector<KVNF::InvenItem>* GetQuestReward(const std::string& questId) override;
  // Each reward cell keeps the key of the item it shows.
  void SetRewardItem(engine::SceneObject& cell, const KVNFCopyClass::InvenItem& item, int preset) override;
  void ShowRewardItemComponent(engine::SceneObject& /*cell*/) override;

  std::map<std::string, std::vector<KVNF::InvenItem>> questRewards;
  // The dungeon quest list; the reward asks are noted; the rows set on
  // cells (quest id and status by cell); the refresh listeners, which
  // RefreshQuests runs.
  std::vector<MirelDungeonQuest> dungeonSubQuests;
  std::map<const engine::SceneObject*, std::pair<std::string, int>> questRows;
  std::map<std::uint64_t, std::function<void()>> refreshListeners;
  std::vector<MirelDungeonQuest> DungeonSubQuests() override;
  bool HasQuestReward(const std::string& questId) override;
  void SendQuestRewardItems(const std::vector<std::string>& questIds) override;
  // The named quest list asked for: noted; the callback waits in
  // questTabListCallbacks under its context until a test answers it.
  void SendQuestTabListReq(std::int64_t context, const std::vector<std::string>& questIds,
                           QuestTabListCallback callback) override;
  std::map<std::int64_t, QuestTabListCallback> questTabListCallbacks;
  // A quest tab's list asked for: noted; the callback waits in
  // questTabCallbacks under the tab until a test answers it.
  void SendQuestTabListReq(const std::string& questTab, QuestTabListCallback callback) override;
  std::map<std::string, QuestTabListCallback> questTabCallbacks;
  void SetQuestInfoRow(engine::SceneObject& cell, const std::string& questId, int subTabStatus) override;
  std::uint64_t ListenQuestRefresh(std::function<void()> listener) override;
  void StopListenQuestRefresh(std::uint64_t listenId) override;
  // The update listeners, which RaiseUpdateQuests runs.
  std::uint64_t ListenUpdateQuests(std::function<void()> listener) override;
  void StopListenUpdateQuests(std::uint64_t listenId) override;
  void RaiseUpdateSubTabQuest() override;
  void RaiseUpdateQuests();
  std::map<std::uint64_t, std::function<void()>> updateListeners;
  void RefreshQuests();
  std::map<const engine::SceneObject*, int> rewardCells;

  // The answers of the queries.
  bool hasQuestManager = false;
  std::optional<MirelFastBtnQuest> fastBtnTargetQuest;
  std::map<int, QuestActorTopIconData> actorQuestIcons;  // FindActorQuestIcon's answers by actor key
  bool isNPCInteractionMenuShown = false;
  std::map<int, std::vector<NpcQuestState>> npcQuests;
  std::string GetFormattedQuestParameters(const std::string& questId, const std::string& format) override;
  // Put before every format GetFormattedQuestParameters fills.
  std::string formattedQuestPrefix;
  int FastBtnStatus() override;
  int fastBtnStatus = 0;
  void ShowTeleportMovePopup() override;
  std::optional<std::int64_t> focusActor;
  // Answers from `questStates`.
  std::optional<QuestProgress> GetQuestState(const std::string& questId) override;
  std::map<std::string, QuestProgress> questStates;
  // The helping flags of the quests of `questStates` (false when absent);
  // the setter notes itself and writes here.
  std::map<std::string, bool> questHelping;
  std::optional<bool> IsQuestHelping(const std::string& questId) override;
  void SetQuestHelping(const std::string& questId, bool helping) override;
  // Answers with `questLocations`; the clear notes itself and empties them.
  std::vector<QuestLocation> GetQuestCommunityLocationInfo() override { return questLocations; }
  void ClearQuestCommunityLocationInfo() override;
  std::vector<QuestLocation> questLocations;
};
