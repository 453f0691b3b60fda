#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameStampData;
namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// A row heading of the develop tab's grid: what the special skill does,
// its value now, and a red dot while its next level can be bought (enough
// points and the stamp level of the step holding that level).
class UIStampDevelopSkillListItem : public engine::Behaviour {
 public:
  static UIStampDevelopSkillListItem* Build(engine::Transform* parent, float y);

  engine::Ref<engine::RichTextLabel> TextSpecDesc, TextSpecValue;
  engine::Ref<engine::SceneObject> specItemNoti;

  // With the skill's step-1 row.
  void Set(const GameStampData& row);
  bool HasNotice() const;
};
