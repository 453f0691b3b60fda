#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/QuestsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the quest calls and answers from its fields (provide it with ScopedFace).
class RecordingQuests : public QuestsFace, public RecordingDouble {
 public:
  bool HasQuestManager() override { return hasQuestManager; }
  void SendCompletedQuestsReq() override { Note("SendCompletedQuestsReq"); }
  void UpdateQuestIcons() override { Note("UpdateQuestIcons"); }
  std::optional<MirelFastBtnQuest> FastBtnTargetQuest() override { return fastBtnTargetQuest; }
  void SetFastBtnStatus(int status) override { Note("SetFastBtnStatus", status); }
  void StartQuestIconManager() override { Note("StartQuestIconManager"); }
  bool IsNPCInteractionMenuShown() override { return isNPCInteractionMenuShown; }
  void CloseActionMenuPanels() override { Note("CloseActionMenuPanels"); }
  bool npcInteractionSimpleShown = false;
  bool IsNPCInteractionSimpleShown() override { return npcInteractionSimpleShown; }
  void SetScenarioSimpleDialog(bool isShow, const std::string& sceneDataKey, const std::string& questStat, int typeInt,
                               int showTimeMs) override {
    Note("SetScenarioSimpleDialog", isShow, sceneDataKey, questStat, typeInt, showTimeMs);
  }
  bool IsDialogShow() override { return isDialogShow; }
  bool isDialogShow = false;
  void SetData(const KVNF::LoginResult_PCControl_Quests& /*quests*/) override { Note("SetData"); }

  // The answers of the queries.
  bool hasQuestManager = false;
  std::optional<MirelFastBtnQuest> fastBtnTargetQuest;
  bool isNPCInteractionMenuShown = false;
};
