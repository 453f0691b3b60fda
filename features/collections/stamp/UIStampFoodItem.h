#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// One food kind of the stamp level-up popup: the item icon widget with the
// owned count, and the check mark of the chosen food; a touch reports to the
// popup with the click sound.
class UIStampFoodItem : public engine::Behaviour {
 public:
  static UIStampFoodItem* Build(engine::Transform* parent, float x);

  // The object the item icon widget is drawn on.
  engine::Ref<engine::SceneObject> uiInvenItem;
  engine::Ref<engine::SceneObject> checkIcon;
  engine::Ref<engine::Button> Button;

  void Set(int itemKey, std::int64_t count);
  void SetSelected(bool on);
  bool IsSelected() const;
  int GetKey() const { return _key; }
  void SetOnClickListener(std::function<void()> listener) { _onClick = std::move(listener); }

 private:
  int _key = 0;
  std::function<void()> _onClick;
};
