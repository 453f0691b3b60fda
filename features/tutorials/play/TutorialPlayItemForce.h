#pragma once

#include "features/tutorials/play/TutorialPlayItem.h"

// Plays forced tutorials: the actions strictly one position at a time, each
// shown on the overlay with the rest of the screen blocked, its target found
// and focused, its action run, until the player did what the step asks, a
// time-out applies its fail rule or the step advances by itself.
class TutorialPlayItemForce : public TutorialPlayItem {
 public:
  static constexpr float kSearchWindow = 10.0f;
  static constexpr float kFixedActorWait = 10.0f;
  static constexpr float kScrollLimit = 5.0f;
  static constexpr float kCanvasOffLimit = 30.0f;

  using TutorialPlayItem::TutorialPlayItem;

 protected:
  void OnReset() override;
  void OnSetStep() override;
  void OnCheckConditionStep(float deltaTime) override;
  void OnExcuteStep(float deltaTime) override;
  void OnCheckInput(float deltaTime) override;
  void OnStop() override;

 private:
  // Runs the action; false ends the execution pass (the action is retried
  // or the item moved on).
  bool ExcuteAction(Data::Tutorial::DataAction& action);
  void ExcuteObjectInteraction(Data::Tutorial::DataAction& action);
  void ExcuteResetTutorial(const Data::Tutorial::DataAction& action);
  void ExcuteActionMenu(const Data::Tutorial::DataAction& action);
  void ExcuteClear();
  void ExecuteQuickSlotPage(const Data::Tutorial::DataAction& action);
  void ExecuteQuickSlotEquipItem(const Data::Tutorial::DataAction& action);
  void ExcuteOpenWebView(const Data::Tutorial::DataAction& action);
  void ExcutePlayCutScene(const Data::Tutorial::DataAction& action);
  void ExcutePlayVideo(bool value, const Data::Tutorial::DataAction& action);
  void ExcuteClickActor(const Data::Tutorial::DataAction& action);
  bool ExcuteMoveScrollView(const Data::Tutorial::DataAction& action);
  bool ExcuteCheckEquippedItem(const Data::Tutorial::DataAction& action);
  void ExcuteMessageTop(const Data::Tutorial::DataAction& action);
  // The countdown of a timed fail rule; true when the rule was applied.
  bool UpdateFailCountdown(const Data::Tutorial::DataAction& action, float deltaTime);
};
