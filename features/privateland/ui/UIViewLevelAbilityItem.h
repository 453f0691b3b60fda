#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::PrivateLand {

// One row of what the land's level gives: a title, the current value and,
// when there is one, the next level's value behind an arrow.
class UIViewLevelAbilityItem : public engine::Behaviour {
 public:
  static UIViewLevelAbilityItem* Build(engine::Transform* parent);
  void Set(const std::string& title, int current, int next);

  engine::Ref<engine::RichTextLabel> _title, _current, _next;
  engine::Ref<engine::SceneObject> _arrow;
};

}  // namespace UI::PrivateLand
