#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/MirelImage.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One food kind of the stamp level-up popup: its icon, the owned count and
// the check mark of the chosen food; a touch reports to the popup.
class UIStampFoodItem : public engine::Behaviour {
 public:
  static UIStampFoodItem* Build(engine::Transform* parent, float x);

  MirelImage uiInvenItem;
  engine::Ref<engine::RichTextLabel> countText;
  engine::Ref<engine::SceneObject> checkIcon;
  engine::Ref<engine::Button> Button;

  void Set(int itemKey, std::int64_t count);
  void SetSelected(bool on);
  bool IsSelected() const;
  int GetKey() const { return _key; }
  void SetOnClickListener(std::function<void()> listener) { _onClick = std::move(listener); }

 protected:
  // Gives the pictures it shows back.
  void OnDestroy() override;

 private:
  int _key = 0;
  std::function<void()> _onClick;
};
