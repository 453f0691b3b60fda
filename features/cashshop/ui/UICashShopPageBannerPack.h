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
class UICashShopItem;

// The banner pack page of the cash shop: one horizontal list of banner
// slots, one per product group of the manager's list, each bound to the
// group's first product. The list is made at the end of the page's first
// frame; a refresh asked for earlier fills it once it exists. The page
// fills and refreshes its slots because a page the shop lists among its
// categories but that shows nothing would sell nothing from it. Main
// thread only.
class UICashShopPageBannerPack : public UI::CashShop::BaseCashShopPage {
 public:
  static constexpr const char* kBuilder = "UICashShopPageBannerPack";
  static UICashShopPageBannerPack* BuildTemplate(engine::SceneObject& root);

  void Show(int targetPage) override;
  void Hide() override;
  void RefreshPageInfo() override;
  UICommonScrollView<UICashShopItem>* List() const { return _list.get(); }

  engine::Ref<engine::ScrollRect> scrollArea;
  engine::Ref<UICashShopItem> cellTemplate;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine UpdateData();
  void UpdateItem(int index, UICashShopItem* cell);

  std::unique_ptr<UICommonScrollView<UICashShopItem>> _list;
  engine::RoutineHandle _updateRoutine;
};
