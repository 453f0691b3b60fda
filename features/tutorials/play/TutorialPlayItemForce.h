#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector3Int.h"
#include "features/tutorials/play/TutorialPlayItem.h"

class TutorialTargetItem;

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
  ~TutorialPlayItemForce() override { *_stepSerial = -1; }

  // A house item step's target tile: three comma-separated integers; none
  // for any other text.
  static std::optional<engine::Vector3Int> ParseHouseTile(const std::string& text);

  // What a tap on a focused 3D object does, by the step's ExtraValue0_int.
  static constexpr int kReactionActorPick = 1;
  static constexpr int kReactionTerrainMove = 2;
  static constexpr int kReactionSpriteTouchUp = 3;
  // The actor pick of this tutorial writes the manual attribution event.
  static constexpr int kActorPickAttributionTutorial = 118;
  static constexpr int kActorPickManualKey = 9;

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
  // The tap handler of a focused 3D object (nothing while a cut scene
  // plays, once the target is gone, or for a reaction of another value).
  static std::function<void()> Make3dObjectReaction(int reaction, int tutorialKey,
                                                    std::weak_ptr<TutorialTargetItem> target);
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
  void ExcuteDragHouseItem(const Data::Tutorial::DataAction& action);
  void ExcuteMoveHouseItem(const Data::Tutorial::DataAction& action);
  // The land's drag ended off the step's tile.
  void FailDragHouseItem();
  // Whether the step that asked is still the current one: a node started by
  // a step (the click-screen wait, the land's house item nodes) counts only
  // for that step.
  std::function<bool()> CurrentStep();
  // A house item step awaits its node's end.
  std::function<bool()> BeginHouseItemStep();
  std::function<void()> HouseItemEnd(std::function<bool()> current);
  void ExcuteResetHouseCamera(const Data::Tutorial::DataAction& action);
  void EndHouseItemStep();

  // Set while a house item step waits for the land's node.
  bool _houseItemStep = false;
  // Moves on with every step set-up, reset and stop (and the item's end), so
  // the callbacks of a node that an earlier step started are stale.
  std::shared_ptr<int> _stepSerial = std::make_shared<int>(0);
};
