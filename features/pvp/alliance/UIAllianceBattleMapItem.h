#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One war map of the alliance battle's window: its title on a button, and
// the lock over a map not yet open (a tap on the lock says so).
class UIAllianceBattleMapItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIAllianceBattleMapItem";

  // The entry's object, named after the template, under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetTitleText(const std::string& text);
  // The lock shows exactly when locked; the map button answers only when
  // not.
  void ShowLock(bool locked);

  engine::Ref<engine::Button> _clickBtn;
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::Button> _lockButton;

 protected:
  void Awake() override;
};
