/*
 * Holds the steps the quest reward windows share: Begin sets the message stop and the playing
 * flag, End clears both, and Finish reports the quest and fires the finished event even when the
 * quest is null.
 */
#include "features/quests/hud/QuestRewardWindow.h"

#include "core/MirelHelper.h"
#include "features/quests/model/QuestManager.h"
#include "services/HudFace.h"
#include "services/WidgetsFace.h"

void QuestRewardWindow::Begin(const std::string* questId) {
  HudFace::Get().SetLeftMessageStop(true);
  WidgetsFace::Get().SetPlayingRewardWnd(true);
  if (questId) QuestManager::UIInteractionPushFromQuestReward(0, *questId);
}

void QuestRewardWindow::Finish(const GameQuestData* quest) {
  if (quest) {
    const std::string questId = quest->quest_id.str();
    if (checkNextQuest) checkNextQuest(questId);
    QuestManager::UIInteractionPushFromQuestReward(1, questId);
  }
  WidgetsFace::Get().ExcuteRewardFinishedEvent();
}

bool QuestRewardWindow::End() {
  if (MirelHelper::isApplicationQuit || MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return false;
  HudFace::Get().SetLeftMessageStop(false);
  WidgetsFace::Get().SetPlayingRewardWnd(false);
  return true;
}

void QuestRewardWindow::RunOnce(std::function<void()>& callback) {
  // Emptying the caller's slot before the call means a callback that re-enters finds nothing to
  // run twice, and one it stores meanwhile survives.
  std::function<void()> run = std::move(callback);
  callback = nullptr;
  if (run) run();
}
