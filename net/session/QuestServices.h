#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/session/SessionServiceBase.h"

// The quest of the quick-move button (QuestManager._fastBtnTargetQuestState).
struct MirelFastBtnQuest {
  static constexpr int ACTIVE = 0, ACCEPTED = 2, COMPLETABLE = 3;

  std::string quest_id;
  int status = ACTIVE;
  bool hasRow = false;                 // the quest has its quest row
  bool viewTeleport_Occur = false;
  bool viewTeleport_finish = false;
  std::vector<bool> missionCompleted;  // per mission, in order
  std::vector<bool> viewTeleportMissionTypes;  // per mission index
};

// What the session uses of quests and NPC interaction.
class QuestServices : public SessionServiceBase {
 public:
  static QuestServices& Get() { return SessionServiceSlot<QuestServices>::Get(); }
  static void Install(QuestServices* s) { SessionServiceSlot<QuestServices>::Install(s); }

  virtual bool HasQuestManager() { return false; }
  virtual void SendCompletedQuestsReq() { Note("SendCompletedQuestsReq"); }
  // Enables the quest manager and recomputes the quest icons over NPCs.
  virtual void UpdateQuestIcons() { Note("UpdateQuestIcons"); }
  virtual std::optional<MirelFastBtnQuest> FastBtnTargetQuest() { return std::nullopt; }
  virtual void SetFastBtnStatus(int status) { Note("SetFastBtnStatus", status); }

  virtual bool IsNPCInteractionMenuShown() { return false; }
  virtual void CloseActionMenuPanels() { Note("CloseActionMenuPanels"); }
};
