#pragma once

#include <functional>
#include <string>

#include "data/rows/GameQuestData.h"

// What both quest reward windows do as they fill and as they go: the left
// gain list pauses and the reward state says a reward window plays while
// one is up; the server hears of the window of a quest.
class QuestRewardWindow {
 public:
  // The windows' appear: their animator comes to rest in this state, the
  // quest reward window's a second after it shows.
  static constexpr const char* kRestState = "None";
  static constexpr float kAppearSeconds = 1.0f;

  // A window is filled; with a quest id the server hears of it.
  static void Begin(const std::string* questId);
  // The window is confirmed or finished: the dialog player moves on to the
  // quest's follow-up, the server hears of it and the reward's finished
  // callback runs.
  static void Finish(const GameQuestData* quest);
  // The window goes: the gain list resumes and no reward window plays.
  // False (nothing done) while the application quits, restarts or closes.
  static bool End();
  // Runs and clears a close callback.
  static void RunOnce(std::function<void()>& callback);

  // The dialog player's CheckNextQuest(questId), plugged in by its owner.
  static inline std::function<void(const std::string& questId)> checkNextQuest;
};
