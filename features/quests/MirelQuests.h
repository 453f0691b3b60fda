#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/flow/QuestDirecting.h"
#include "features/quests/markers/MirelQuestIconManager.h"
#include "features/quests/marks/QuestMarks.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/npc/MirelNPCInteractionMenu.h"
#include "features/quests/npc/NPCInteractionManager.h"
#include "services/QuestsFace.h"
#include "services/SceneLifecycle.h"

class UIHUDQuest;

// Quests as the other subsystems reach them: the quest store with its
// requests, answers and update pass, the quest text formatter, the quest
// marks over NPCs, the auto quest with the quest popups, and the directing
// of accepted and handed-in quests, for the run. The handlers of the quest
// answers register when the main scene starts, which also loads the quest
// icons and drives the waiting presentations and the NPC location refresh
// every frame; the play scene's unload forgets the quests.
//
// The dialog player, the NPC interaction menu with its controller and the
// NPC coordinator live here too: a reached NPC opens its menu and dialog,
// the main scene's update ticks the dialog, and the play scene's unload
// resets it.
//
// The quest marker manager starts when the play scene has opened its HUD
// and forgets its markers when the play scene unloads. Main thread only.
class MirelQuests final : public QuestsFace {
 public:
  static constexpr const char* kQuestInfoPanelBuilder = "UIQuestInfoPanel";

  MirelQuests();
  ~MirelQuests() override;

  QuestManager& Manager() { return manager_; }
  QuestMarks& Marks() { return marks_; }
  QuestAutoQuest& AutoQuest() { return autoQuest_; }
  QuestDirecting& Directing() { return directing_; }
  MirelDialogManager& Dialog() { return dialog_; }
  MirelNPCInteractionMenu& NpcMenu() { return npcMenu_; }
  NPCInteractionManager& Npcs() { return npcs_; }

  bool IsNPCInteractionMenuShown() override;
  std::optional<std::int64_t> CurrentFocusActor() override;
  void ExcuteActionMenu(const GameActionMenuData* row, std::int64_t actorId, const std::string& directAbility) override;
  bool IsDialogShow() override;
  bool IsQuestRewardPanelOpened() override;
  void DoClickSpaceKey() override;
  void ShowNPCActionMenu(std::int64_t actorId) override;
  bool IsNPCInteractionSimpleShown() override;
  void PlaceNPCInteractionSimpleAfter(engine::SceneObject& sibling) override;
  void CloseActionMenuPanels() override;
  void SetActorGroggyState(bool isGroggy) override;
  void ShowActionMenu(const std::string& guid, const std::string& name, std::int64_t id) override;
  void SetQuestCompletedRewardItems(const std::vector<ItemChangeStruct>& items) override;
  void SetScenarioSimpleDialog(bool isShow, const std::string& sceneDataKey, const std::string& questStat, int typeInt,
                               int showTimeMs) override;

  bool HasQuestManager() override { return true; }
  std::vector<std::string> GetAcceptedQuestIds() override;
  bool IsCompletedQuestList(const std::string& questId) override;
  void SetData(const KVNF::LoginResult_PCControl_Quests& quests) override;
  void SendCompletedQuestsReq() override;
  void UpdateQuestIcons() override;
  std::optional<MirelFastBtnQuest> FastBtnTargetQuest() override;
  std::optional<QuestActorTopIconData> FindActorQuestIcon(int actorKey) override;
  bool UpdateQuestPosition(const google::protobuf::RepeatedPtrField<KVNF::LocationInfo>& list) override {
    return marks_.UpdateQuestPosition(list);
  }
  void ClearQuestCommunityLocationInfo() override { marks_.ClearQuestCommunityLocationInfo(); }
  std::vector<QuestLocation> GetQuestCommunityLocationInfo() override { return marks_.GetQuestCommunityLocationInfo(); }
  void SetFastBtnStatus(int status) override;
  int FastBtnStatus() override;
  std::vector<NpcQuestState> GetQuestsByNpcID(int actorKey) override;
  const std::vector<KVNF::InvenItem>* GetQuestReward(const std::string& questId) override;
  std::string GetFormattedQuestParameters(const std::string& questId, const std::string& format) override;
  // The stored quest's status and the completion of its missions.
  std::optional<QuestProgress> GetQuestState(const std::string& questId) override;
  std::optional<bool> IsQuestHelping(const std::string& questId) override;
  void SetQuestHelping(const std::string& questId, bool helping) override;
  std::vector<CapsuleQuest> GetQuestsByCUID(const std::string& cuid) override;
  std::optional<QuestMarkerLook> FindQuestMarker(const QuestMarkerCondition& condition) override;
  void SetAutoQuest(const std::string& questId) override { autoQuest_.SetAutoQuest(questId, nullptr); }
  void CancelAutoQuest() override { autoQuest_.CancelAutoQuest(); }
  void ShowTeleportMovePopup() override;
  // The quest journal on the contents top bar, at the tab (-1: the first
  // tab with a quest in progress).
  void OpenQuestInfoPanel(int tabIndex) override;

  void StartQuestIconManager() override;
  void RefreshQuestIconManager() override;
  MirelQuestIconManager& QuestIcons() { return questIcons_; }

  // ---- the quest HUD (features/quests/hud) and the mission window ----
  void OpenMissionPanel() override;
  void OnUpdateQuests() override;
  void SetQuestHudLayout(int index) override;
  bool IsQuestCommand(const std::string& text) override;
  void SetQuestHudActive(bool active) override;
  bool IsQuestHudActive() override;
  void PlaceQuestHud(engine::Transform& parent) override;
  int QuestHudShowMode() override;
  void SetQuestHudShowMode(int mode) override;
  void SetRewardItem(engine::SceneObject& cell, const KVNFCopyClass::InvenItem& item, int preset) override;
  void ShowRewardItemComponent(engine::SceneObject& cell) override;
  std::vector<MirelDungeonQuest> DungeonSubQuests() override;
  bool HasQuestReward(const std::string& questId) override { return manager_.HasQuestReward(questId); }
  void SendQuestRewardItems(const std::vector<std::string>& questIds) override {
    manager_.SendQuestRewardItems(questIds);
  }
  void SendQuestTabListReq(std::int64_t context, const std::vector<std::string>& questIds,
                           QuestTabListCallback callback) override {
    manager_.SendQuestTabListReq(context, questIds, std::move(callback), {});
  }
  void SendQuestTabListReq(const std::string& questTab, QuestTabListCallback callback) override {
    manager_.SendQuestTabListReq(questTab, std::move(callback), {});
  }
  void SetQuestInfoRow(engine::SceneObject& cell, const std::string& questId, int subTabStatus) override;
  std::uint64_t ListenQuestRefresh(std::function<void()> listener) override;
  void StopListenQuestRefresh(std::uint64_t listenId) override;
  std::uint64_t ListenUpdateQuests(std::function<void()> listener) override;
  void StopListenUpdateQuests(std::uint64_t listenId) override;
  void RaiseUpdateSubTabQuest() override { manager_.onUpdateSubTabQuest.Invoke(); }

 private:
  void WireHooks();
  void WireDialog();
  static void RegisterTemplates();
  void WireRewardWindows();
  static UIHUDQuest* QuestHud(bool open);
  void StartMainScene();

  QuestManager manager_;
  // The refresh listeners: their reward-answer and update-push subscriptions.
  std::map<std::uint64_t, std::pair<engine::EventToken, engine::EventToken>> refreshListens_;
  std::uint64_t nextRefreshListen_ = 0;
  std::map<std::uint64_t, engine::EventToken> updateListens_;
  QuestMarks marks_{manager_};
  QuestAutoQuest autoQuest_{manager_};
  QuestDirecting directing_{manager_};
  MirelDialogManager dialog_{manager_, autoQuest_};
  MirelNPCInteractionMenu npcMenu_{manager_};
  NPCInteractionManager npcs_{manager_};
  MirelQuestIconManager questIcons_{manager_};
  // The reward items of each quest as the face hands them out.
  std::map<std::string, std::vector<KVNF::InvenItem>> rewardItems_;
  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
};
