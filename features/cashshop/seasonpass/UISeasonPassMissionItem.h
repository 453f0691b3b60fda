#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/seasonpass/UISeasonPassMissionPopup.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One line of the season missions: title, description, progress, a
// completed mark and the quest's reward icon. Main thread only.
class UISeasonPassMissionItem : public engine::Behaviour {
 public:
  static UISeasonPassMissionItem* Build(engine::Transform* parent);

  void SetData(UISeasonPassMissionPopup::QuestData& questData);
  const std::string& QuestId() const { return questId_; }

  engine::Ref<engine::RichTextLabel> titleLabel, descLabel, progressTitle, progressLabel, completedLabel;
  engine::Ref<engine::SceneObject> completedObject, rewardIcon;

 protected:
  void Start() override;

 private:
  std::string questId_;
};
