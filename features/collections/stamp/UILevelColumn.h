#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class Transform;
}  // namespace engine

// A column heading of the develop tab's grid: the stamp level from which
// the column's steps open, dimmed while the selected stamp is below it.
class UILevelColumn : public engine::Behaviour {
 public:
  static constexpr float kBelowAlpha = 0.3529412f;
  static UILevelColumn* Build(engine::Transform* parent, float x);

  engine::Ref<engine::RichTextLabel> Text;

  void Set(int level);
};
