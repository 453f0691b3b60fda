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

// A loader page of the cash shop: one horizontal list of loader cells,
// each holding a product slot of the product's own template. The list is
// made at the end of the page's first frame; a refresh asked for earlier
// fills it once it exists, and a second refresh replaces a running one. A
// page without a category row shows nothing. Each kind of loader page
// says how many cells it shows and binds each. Main thread only.
class UICashShopPageLoaderPack : public UI::CashShop::BaseCashShopPage {
 public:
  void Show(int targetPage) override;
  void Hide() override;
  void RefreshPageInfo() override;
  UICommonScrollView<UICashShopPageItemLoader>* List() const { return _uiCashShopItemList.get(); }
  bool IsUpdating() const;

  engine::Ref<engine::ScrollRect> scrollArea;
  engine::Ref<UICashShopPageItemLoader> slotTemplate;

 protected:
  // The scroll area and the cell template of a loader page on the root.
  static void BuildParts(engine::SceneObject& root, UICashShopPageLoaderPack& page);
  virtual int ItemCount() const = 0;
  virtual void UpdateItem(int index, UICashShopPageItemLoader* cell) = 0;
  void Awake() override;
  void Start() override;

 private:
  engine::Routine UpdateData();

  std::unique_ptr<UICommonScrollView<UICashShopPageItemLoader>> _uiCashShopItemList;
  engine::RoutineHandle _updateRoutine;
  bool _isInit = false;
};
