#pragma once

#include "engine/core/Ref.h"
#include "features/quests/hud/UIHUDQuestMission.h"

class QuestState;
class UIHUDQuest;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// A quest row that stands on its own in a scene rather than in a section's
// list: always the normal display, with a title line, two mission lines
// whose counts take the colour of the quest's tab, the timer and the
// immediate-move button. It leaves the auto quest's fast-button status
// alone, takes a touch while the actor is groggy, and answers to its own
// owner reference; while that is none it neither expands a view nor takes
// a touch.
class UIHUDDungeonQuestMission : public UIHUDQuestMission {
 public:
  static constexpr const char* kTemplateName = "UIHUDDungeonQuestMission";

  // Makes the row (inactive until its parts are in place) under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  UIHUDDungeonQuestMission();

  void SetQuest(int index, QuestState* quest);
  // The collapsed view hides mission line 1 with the title.
  void UpdateUI(bool isFullMode) override;

  // The view this row answers to; whoever places the row sets it.
  static inline engine::Ref<UIHUDQuest> _uiHUDQuest;

 protected:
  UIHUDQuest* Owner() const override { return _uiHUDQuest.Get(); }

 private:
  void ColourCounts(QuestState& quest);
};
