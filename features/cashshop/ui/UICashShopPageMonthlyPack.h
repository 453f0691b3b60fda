#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/cashshop/ui/BaseCashShopPage.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine
class UICashShopPageMonthlyItem;

// The monthly pack page: the page's products side by side, one monthly
// slot per product of the manager's list, in its order. The list is made
// at the end of the page's first frame; a refresh asked for earlier fills
// it once it exists. Main thread only.
class UICashShopPageMonthlyPack : public UI::CashShop::BaseCashShopPage {
 public:
  static constexpr const char* kBuilder = "UICashShopPageMonthlyPack";
  static constexpr const char* TIME_STAMP_ID = "CashShopItemMonltyPack";
  static UICashShopPageMonthlyPack* BuildTemplate(engine::SceneObject& root);

  void Show(int targetPage) override;
  void Hide() override;
  void RefreshPageInfo() override;
  UICommonScrollView<UICashShopPageMonthlyItem>* List() const { return _uiCashShopItemList.get(); }
  bool IsUpdating() const { return static_cast<bool>(_updateRoutine); }

  engine::Ref<engine::ScrollRect> scrollArea;
  engine::Ref<UICashShopPageMonthlyItem> cellTemplate;
  engine::Ref<engine::Transform> tooltipAnchor;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine UpdateData();
  void UpdateItem(int index, UICashShopPageMonthlyItem* cell);

  std::unique_ptr<UICommonScrollView<UICashShopPageMonthlyItem>> _uiCashShopItemList;
  engine::RoutineHandle _updateRoutine;
  bool _isInit = false;
};
