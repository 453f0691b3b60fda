/*
 * Declares a tab cell that Build creates and SetData fills, and that can be filled again for
 * another tab.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One tab of the item source panel, with a selected and an unselected look.
class UIDropInfoTabItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(bool isSelected, const std::string& tabName, std::function<void()> callback);
  void OnClickTabButton();
  // Reads the look that SetData switched on, so the answer is false before a first SetData only if
  // that look is off by then.
  bool IsSelected() const;

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> _gameObjectActive;
  engine::Ref<engine::Text> _textLabelActive;
  engine::Ref<engine::SceneObject> _gameObjectInactive;
  engine::Ref<engine::Text> _textLabelInactive;

 protected:
  void Awake() override;

 private:
  std::function<void()> _onClickListener;
};
