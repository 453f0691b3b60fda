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
class UICashShopPageItem;

// A pack page of the cash shop: one horizontal list with a product slot
// per product group of the manager's list, each bound to the group's first
// product. The list is made at the end of the page's first frame; a refresh
// asked for earlier fills it once it exists. Main thread only.
class UICashShopPageGridPack : public UI::CashShop::BaseCashShopPage {
 public:
  static constexpr const char* kBuilder = "UICashShopPageGridPack";
  static UICashShopPageGridPack* BuildTemplate(engine::SceneObject& root);

  void Show(int targetPage) override;
  void Hide() override;
  void RefreshPageInfo() override;
  // The shown list; null before it is made.
  UICommonScrollView<UICashShopPageItem>* List() const { return _uiGridPackItemList.get(); }

  engine::Ref<engine::ScrollRect> scrollArea;
  engine::Ref<UICashShopPageItem> cellTemplate;

 protected:
  // The scroll area and the cell template of a pack page on the root, set
  // on the page (or a page that behaves as this one).
  static void BuildParts(engine::SceneObject& root, UICashShopPageGridPack& page);
  void Awake() override;
  void Start() override;

 private:
  void InitControl();
  void InitControlExtra();
  engine::Routine UpdateData();
  void UpdateGridItemSlotListItem(int index, UICashShopPageItem* cell);

  std::unique_ptr<UICommonScrollView<UICashShopPageItem>> _uiGridPackItemList;
  engine::RoutineHandle _updateRoutine;
  bool _isInit = false;
};
