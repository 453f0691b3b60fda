#pragma once

#include <memory>
#include <vector>

#include "features/tutorials/play/TutorialPlayItem.h"

// Plays guide tutorials: it does not walk its actions or block the screen.
// Every 0.3 seconds it works out from the player's progress which step the
// player has reached, keeps highlights and bubbles on that step's targets,
// and stops when its quest is no longer helped, becomes completable, or a
// quit action qualifies.
class TutorialPlayItemGuide : public TutorialPlayItem {
 public:
  static constexpr float kSearchWindow = 10.0f;

  explicit TutorialPlayItemGuide(MirelTutorialManager& manager) : TutorialPlayItem(manager, nullptr, nullptr) {}

  // The step the player reached in the last pass; -1 for none.
  int CurrentStep() const { return _currentStep; }

 protected:
  void OnReset() override;
  void OnSetStep() override;
  void OnCheckConditionStep(float deltaTime) override;
  void OnExcuteStep(float deltaTime) override;
  void OnCheckInput(float deltaTime) override;
  void OnStop() override;

 private:
  using Targets = std::vector<std::shared_ptr<TutorialTargetItem>>;

  // One evaluation of the whole group; false when the guide stopped.
  bool Pass();
  // The targets of an action's checked steps; true when the action qualifies.
  bool Qualifies(const std::shared_ptr<Data::Tutorial::DataAction>& action);
  void ResetTaps(int highestStep);
  void ShowTargets(const Targets& shown, int previousStep);
  // Quest link: the guide takes the quest's helping flag each pass, ends
  // when the quest stops being helped, can be completed or is gone, and
  // lets the quest be helped while the quest-and-party block shows.
  void FollowQuest();
  // "quit_tutorial": the quest stops being helped (while the HUD
  // character panel is open) and the guide ends.
  void QuitToQuest();

  int _currentStep = -1;
};
