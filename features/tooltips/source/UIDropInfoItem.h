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

// One row of the item source panel: a place's title, a one-line
// description and a move button; greyed when the place is out of reach.
class UIDropInfoItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  void InitControl();
  void SetEmpty();
  void SetItem(const std::string& title, const std::string& desc, bool hasMove, std::function<void()> action);
  void OnClickMoveButton();
  void HideItem();
  void ShowItem();

  engine::Ref<engine::SceneObject> _empty;
  engine::Ref<engine::SceneObject> _active;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _descText;
  engine::Ref<engine::Button> _moveButton;
  engine::Ref<engine::SceneObject> _inaccessibleArea;
  engine::Ref<engine::Text> _buttonText;
  bool isInit = false;

 protected:
  void Awake() override { InitControl(); }

 private:
  std::function<void()> _buttonAction;
};
