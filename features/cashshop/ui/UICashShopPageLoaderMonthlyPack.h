#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/cashshop/ui/BaseCashShopPage.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class ScrollRect;
class SceneObject;
}  // namespace engine
class UICashShopPageItemLoader;

// The monthly pack page: one horizontal list of loader cells, one per
// product of the manager's list in its order, each holding a slot of the
// product's own template. The list is made at the end of the page's first
// frame; a refresh asked for earlier fills it once it exists. Main thread
// only.
class UICashShopPageLoaderMonthlyPack : public UI::CashShop::BaseCashShopPage {
 public:
  static constexpr const char* kBuilder = "UICashShopPageLoaderMonthlyPack";
  static constexpr const char* TIME_STAMP_ID = "CashShopItemMonltyPack";
  static UICashShopPageLoaderMonthlyPack* BuildTemplate(engine::SceneObject& root);

  void Show(int targetPage) override;
  void Hide() override;
  void RefreshPageInfo() override;
  UICommonScrollView<UICashShopPageItemLoader>* List() const { return _uiCashShopItemList.get(); }

  engine::Ref<engine::ScrollRect> scrollArea;
  engine::Ref<UICashShopPageItemLoader> slotTemplate;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine UpdateData();
  void UpdateItem(int index, UICashShopPageItemLoader* cell);

  std::unique_ptr<UICommonScrollView<UICashShopPageItemLoader>> _uiCashShopItemList;
  engine::RoutineHandle _updateRoutine;
  bool _isInit = false;
};
