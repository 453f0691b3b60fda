#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

// One item of a tower reward summary: the item's icon and a short count.
class UITowerRewardSummaryItem : public engine::Behaviour {
 public:
  static UITowerRewardSummaryItem* Build(engine::Transform* parent, const char* name, float x);

  engine::Ref<engine::Image> _imageIcon;
  engine::Ref<engine::RichTextLabel> _richTextLabelRewardCount;

  // The item's icon (loaded for this item; an item key without an item row
  // loads nothing) and the count.
  void SetItem(int itemKey, std::int64_t itemCount);
  // The count only.
  void SetItem(std::int64_t count);

 protected:
  void OnDestroy() override;

 private:
  void SetIcon(engine::Sprite* sprite);
};
