#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
class RichTextLabel;
}  // namespace engine

// The label over a row of selectable rewards, of which the player chooses
// one: "choose" in the current language, as wide as the row.
class UISelectRewardItemGroupLabel : public engine::Behaviour {
 public:
  engine::Ref<engine::RichTextLabel> _selectText;

  void Awake() override;
  void Show(const engine::Vector3& targetPos, const engine::Vector2& itemSize, int itemCount);
  void SetActive(bool isActive);
  void SetPosition(float itemWidth, int itemCount);

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
};
