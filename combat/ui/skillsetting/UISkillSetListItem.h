#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameSkillData;
class UISkillSetIcon;

namespace engine {
class SceneObject;
class ToggleGroup;
class Transform;
}  // namespace engine

// One skill of the skill tree: its icon and up to four CP icons, each a
// toggle that selects the skill or that CP entry, and the level-up effect
// that plays when the owned level of the skill or of a CP entry rose.
class UISkillSetListItem : public engine::Behaviour {
 public:
  using Context = UISkillSetListItemContext;
  using Selected = std::function<void(Context&, bool isCheckRefreshSelect)>;
  static constexpr float kSkillEffectSeconds = 2.0f;
  static constexpr float kCPEffectSeconds = 0.5f;
  // The animator state a CP entry's level-up effect plays.
  static constexpr const char* kCPEffectState = "play_cp";
  static constexpr float kAfterCPEffectSeconds = 1.0f;

  engine::Ref<UISkillSetIcon> uiSkillSetSkillIcon;
  std::vector<engine::Ref<UISkillSetIcon>> uiSkillSetBuffIconArray;
  int direction = 0;  // 0 left, 1 right
  engine::Ref<engine::SceneObject> effectSkillLvUp;
  std::vector<engine::Ref<engine::SceneObject>> effectCPLvUps;

  // An item of a side under the parent, with its icons and effects.
  static UISkillSetListItem* Build(engine::Transform* parent, int direction);

  void SetData(std::shared_ptr<GameSkillData> skillData, engine::ToggleGroup* group, Selected onSelectedSkill);
  // After a skill change: levels, icons, marks, the level-up effect, and a
  // redraw of the screen's selection when this item is the selected one.
  void Refresh();
  void RefreshEquipIcon();
  // The skill icon on, as if pressed.
  void SetManualToggle();
  void DisableActive();

  Context& context() { return context_; }
  int SkillKey() const { return context_.SkillKey; }
  // The running level-up effect (0 the skill, 1 to 3 a CP entry), -1 none.
  int PlayingEffect() const { return playingEffect_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayLevelUpEffect();
  // Raises the CP entry's notice when the skill just levelled up and the
  // entry can now level up; marks it seen when it no longer can.
  void CheckCPNotice(UISkillSetCPItemData& cp);
  void StopEffect();
  static void PlaceAt(engine::SceneObject* effect, engine::Transform* parent);
  static void PlayEffect(engine::SceneObject* effect);
  engine::Routine EffectRoutine(int type);
  static std::string LevelText(int level);

  Context context_;
  engine::RoutineHandle effect_;
  int playingEffect_ = -1;
};
