#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/seasonpass/SeasonPassInfo.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The board over the season pass screen's content while the season is
// about to end (with the time left), has ended, or is about to start. Its
// OK asks the open screen for the new season, or closes the screen on an
// ended one; the end of the wait asks for the season again. Main thread
// only.
class UICashShopSeasonPassConditionBoard : public engine::Behaviour {
 public:
  // The board under `parent`, its root hidden.
  static UICashShopSeasonPassConditionBoard* Build(engine::Transform* parent);

  // Shows what the season's state needs explaining (nothing while it runs).
  void SetData(const SeasonPassInfo::ConditionData& condition);
  void ShowConditionBaord(bool active);
  void OnClickOk();
  bool IsEndSeason() const { return isEndSeason_; }
  bool IsNewSeason() const { return isNewSeason_; }

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::RichTextLabel> conditionLabel, okLabel;
  engine::Ref<engine::Button> okButton;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void StopCountdown();
  // The open screen asks for its page again, at the player's level.
  static void RefreshOpenPanel();

  bool isInit_ = false;
  bool isEndSeason_ = false;
  bool isNewSeason_ = false;
  std::string countdownHeader_;
  // When the wait ends (Unix seconds); 0 while no countdown runs.
  std::int64_t countdownEnd_ = 0;
  std::int64_t shownRemain_ = -1;
};
