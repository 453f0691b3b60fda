#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "features/cashshop/model/MirelCashShopManager.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class GameCashShopData;

// The information row of a product in the package and ad-free popups: its
// icon, outline, tooltip text, purchase limit with what is left of it, and
// discount. An icon that does not load keeps the one shown. Main thread
// only.
class UIPackagingItemInfo : public engine::Behaviour {
 public:
  static UIPackagingItemInfo* Build(engine::Transform* parent, engine::Vector2 position);

  void SetData(const MirelCashShopManager::CashShopItem& item, const GameCashShopData& cashData);

  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::RichTextLabel> outlineLabel;
  engine::Ref<engine::RichTextLabel> commentLabel;
  engine::Ref<engine::SceneObject> limitObject;
  engine::Ref<engine::RichTextLabel> limitLabel;
  engine::Ref<engine::SceneObject> efficiencyObject;
  engine::Ref<engine::RichTextLabel> efficiencyLabel;
  engine::SceneObject* CreatedIcon() const { return _iconObject.Get(); }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetIcon(const GameCashShopData& cashData);
  void SetLimit(const MirelCashShopManager::CashShopItem& item, const GameCashShopData& cashData);

  engine::Ref<engine::SceneObject> _iconObject;
};
