#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIHorizontalScrollText.h"

namespace engine {
class Transform;
}

// One tab of the event panel: its title as a marquee, the selected and
// unselected looks, the red dot, and its button.
class UIEventWebviewItem : public engine::Behaviour {
 public:
  static constexpr float kTitleSpeed = 1.5f;

  // A tab cell with its named parts under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _sceneObjectCheckShow;
  engine::Ref<engine::SceneObject> _sceneObjectUncheckShow;
  engine::Ref<engine::SceneObject> _sceneObjectNotice;
  engine::Ref<UIHorizontalScrollText> _uiviewScrollTitle;
  engine::Ref<engine::Button> _buttonItem;

  void SetData(int index, const std::string& title, bool isSelected, std::function<void(int)> onClick);
  void SetTitle(const std::string& name);
  void SetSelectTab(bool isSelected);
  void SetRedDot(bool isActive);
  int Index() const { return _index; }
  bool IsSelected() const;
  bool HasRedDot() const;

 protected:
  void Awake() override;

 private:
  std::function<void(int)> _OnClickItemEvent;
  int _index = -1;
};
