#pragma once

#include "engine/core/Ref.h"
#include "features/cashshop/ui/UICashShopPageLoaderPack.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The monthly pack page of loader cells: one monthly slot per product of
// the manager's list in its order. Its item tooltips open at its anchor once
// the list is made. Main thread only.
class UICashShopPageLoaderMonthlyPack : public UICashShopPageLoaderPack {
 public:
  static constexpr const char* kBuilder = "UICashShopPageLoaderMonthlyPack";
  static constexpr const char* TIME_STAMP_ID = "CashShopItemMonltyPack";
  static UICashShopPageLoaderMonthlyPack* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Transform> tooltipAnchor;

 protected:
  void Start() override;
  int ItemCount() const override;
  void UpdateItem(int index, UICashShopPageItemLoader* cell) override;
};
