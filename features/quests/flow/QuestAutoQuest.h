#pragma once

#include <functional>
#include <string>

class QuestManager;
class QuestState;

// What a tap on a quest (in the HUD, the mission list or the world map)
// does: an offered or completable quest whose start or finish is a window
// is accepted or handed in at once, a failed quest asks to be given up, a
// handed-in quest says so, and any other quest becomes the auto-quest
// target (a second tap on the running auto quest stops it). Also the
// confirmation popups the quest screens open (give up, quest-board
// sub-tab, quick teleport to the quest target) and the chat command that
// hides the whole UI. Main thread only.
class QuestAutoQuest {
 public:
  explicit QuestAutoQuest(QuestManager& manager);
  // The auto-quest of the running client (the quests feature's), or none.
  static QuestAutoQuest* Current();

  void SetAutoQuest(const std::string& questID, QuestState* qStateParam);
  // An empty id clears the auto-quest target.
  void SendAutoQuest(const std::string& questId, QuestState* qState);
  void CancelAutoQuest();
  // The quest is handled by the quest journal instead.
  bool CheckQuestCallUI(QuestState& qstate);
  void ShowQuestGiveupPopup(const std::string& quest_id, bool isFailed, std::function<void(int, int)> callback,
                            std::function<void()> cancelCallback);
  void ShowQuestSubTabActionPopup(int subtabKey, int action, const std::string& quest_id, const std::string& message,
                                  std::function<void(bool)> result);
  void ShowTeleportMovePopup();
  // "!@ui" flips the whole UI on or off and is not sent as chat.
  static bool IsQuestCommand(const std::string& strMsg);

  // The quest last sent as auto-quest target (none when cleared or gone).
  QuestState* FastBtnTargetQuestState() const;
  // Whether the quick-move button is offered: -1 not decided, 0 no, 1 yes.
  int FastBtnStatus() const { return fastBtnStatus_; }
  void SetFastBtnStatus(int status) { fastBtnStatus_ = status; }

  // The simple NPC window, where it exists: shows the quest (false when it
  // cannot), whether it is shown, and its hide.
  std::function<bool(const std::string& questId)> showSimpleWindow;
  std::function<bool()> isSimpleWindowShown;
  std::function<void()> hideSimpleWindow;

 private:
  // Accepted or handed in through its window kind; false to go on to the target.
  bool ByWindowKind(const std::string& questID, const std::string& kind, int action);

  QuestManager& manager_;
  std::string fastBtnTargetQuestId_;
  int fastBtnStatus_ = -1;
};
