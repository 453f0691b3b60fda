#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class GameCashShopData;

// The summon body of the ad-free popup: the product's description and its
// icon, a sprite on the image or an icon object made under it (the one
// made before is destroyed when a new icon loads). Main thread only.
class CashItemAdFreePopupItemSummon : public engine::Behaviour {
 public:
  static CashItemAdFreePopupItemSummon* Build(engine::Transform* parent);

  void SetData(const GameCashShopData& row);
  engine::SceneObject* CreatedIcon() const { return _iconObject.Get(); }

  engine::Ref<engine::Image> _imageIcon;
  engine::Ref<engine::RichTextLabel> descLabel;

 private:
  engine::Ref<engine::SceneObject> _iconObject;
};
