#pragma once

#include "services/AbsentSubsystem.h"
#include "services/QuestsFace.h"

// No quests: no quest manager, no quick-move quest, no NPC menu.
class NullQuests final : public QuestsFace {
 public:
  bool HasQuestManager() override;
  void SetData(const KVNF::LoginResult_PCControl_Quests& quests) override;
  void SendCompletedQuestsReq() override;
  void UpdateQuestIcons() override;
  std::optional<MirelFastBtnQuest> FastBtnTargetQuest() override;
  void SetFastBtnStatus(int status) override;
  void StartQuestIconManager() override;
  bool IsNPCInteractionMenuShown() override;
  void CloseActionMenuPanels() override;
  bool IsNPCInteractionSimpleShown() override;
  void SetScenarioSimpleDialog(bool isShow, const std::string& sceneDataKey, const std::string& questStat, int typeInt,
                               int showTimeMs) override;
  bool IsDialogShow() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
