/*
 * Declares the quest object that QuestsFace::Null() returns. It joins quest data, NPC interaction,
 * reward cells and the quest HUD in one interface and holds no quest state of its own. Callers can
 * go through their usual steps, and each query finds no quest, menu or focused actor.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/QuestsFace.h"

// No quests: no quest manager, no quick-move quest, no NPC menu.
class NullQuests final : public QuestsFace {
 public:
  bool HasQuestManager() override;
  std::vector<std::string> GetAcceptedQuestIds() override;
  void SetData(const KVNF::LoginResult_PCControl_Quests& quests) override;
  void SendCompletedQuestsReq() override;
  void UpdateQuestIcons() override;
  // Empty even after SetFastBtnStatus(), as no quest stands behind the button.
  std::optional<MirelFastBtnQuest> FastBtnTargetQuest() override;
  std::optional<QuestActorTopIconData> FindActorQuestIcon(int actorKey) override;
  void SetFastBtnStatus(int status) override;
  void StartQuestIconManager() override;
  bool IsNPCInteractionMenuShown() override;
  void CloseActionMenuPanels() override;
  std::optional<std::int64_t> CurrentFocusActor() override;
  void ExcuteActionMenu(const GameActionMenuData* row, std::int64_t actorId, const std::string& directAbility) override;
  // Returned by value, so the caller owns the empty list; GetQuestReward() returns a pointer
  // instead and can be null.
  std::vector<NpcQuestState> GetQuestsByNpcID(int actorKey) override;
  void ShowActionMenu(const std::string& guid, const std::string& name, std::int64_t id) override;
  bool IsNPCInteractionSimpleShown() override;
  void SetScenarioSimpleDialog(bool isShow, const std::string& sceneDataKey, const std::string& questStat, int typeInt,
                               int showTimeMs) override;
  bool IsDialogShow() override;
  // No quest has reward info; no reward cell draws.
  const std::vector<KVNF::InvenItem>* GetQuestReward(const std::string& questId) override;
  // Neither reward method changes the cell it is given.
  void SetRewardItem(engine::SceneObject& cell, const KVNFCopyClass::InvenItem& item, int preset) override;
  void ShowRewardItemComponent(engine::SceneObject& cell) override;

  void DoClickSpaceKey() override;
  void ShowNPCActionMenu(std::int64_t actorId) override;

  // No journal, mission panel or quest HUD: nothing opens or shows.
  void OpenQuestInfoPanel(int tabIndex) override;
  void OpenMissionPanel() override;
  void OnUpdateQuests() override;
  void SetQuestHudLayout(int index) override;
  // False for every text, so nothing is taken as a quest command.
  bool IsQuestCommand(const std::string& text) override;
  void SetQuestHudActive(bool active) override;
  bool IsQuestHudActive() override;
  int QuestHudShowMode() override;
  void SetQuestHudShowMode(int mode) override;
  // The quest id plays no part in the result, which is the format itself.
  std::string GetFormattedQuestParameters(const std::string& questId, const std::string& format) override;
  int FastBtnStatus() override;
  void ShowTeleportMovePopup() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
