#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameStampData;
namespace engine {
class Image;
class RichTextLabel;
class Transform;
}  // namespace engine

// One special skill of the stamp on the carve tab: its buff icon, what it
// does and its value now ("0" while it is not learnt).
class UIStampSkillItem : public engine::Behaviour {
 public:
  static UIStampSkillItem* Build(engine::Transform* parent, float y);

  engine::Ref<engine::Image> ImageSpecIcon;
  engine::Ref<engine::RichTextLabel> TextSpecDesc, TextSpecNum;

  // With the skill's step-1 row.
  void Set(const GameStampData& row);
};
