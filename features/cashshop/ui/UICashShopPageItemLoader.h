#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Transform;
}
class GameCashShopData;

// A list cell that holds a product slot of the product's own template,
// borrowed from the page host's pool: a product of another template
// returns the slot and borrows one of its own; a slot the pool destroyed is
// borrowed anew. Main thread only.
class UICashShopPageItemLoader : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a list cell by (its position as INDEX, its product uid as KEY_INT).
  static constexpr const char* kTutorialTag = "d_cashshop_page_item_cell";
  // Binds the cell with a slot of type T (a UICashShopPageItem or one
  // derived from it).
  template <class T>
  void SetData(int index, const MirelCashShopManager::CashShopItem& item, std::function<void(int)> OnClickPurchaseEvent) {
    Bind(index, item, std::move(OnClickPurchaseEvent),
         [](UICashShopPageItem* slot) { return dynamic_cast<T*>(slot) != nullptr; });
  }
  virtual void InitControl() { _isInit = true; }
  UICashShopPageItem* GetCashShopPageItem() const { return _uiCahshopPageItem.Get(); }
  int Uid() const { return _uid; }
  int Index() const { return _index; }
  // As a tutorial target: its uid for KEY_INT, else its index.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;

  engine::Ref<engine::Transform> root;

 protected:
  void Start() override { InitControl(); }

 private:
  void Bind(int index, const MirelCashShopManager::CashShopItem& item, std::function<void(int)> onPurchase,
            const std::function<bool(UICashShopPageItem*)>& isOfType);

  bool _isInit = false;
  int _uid = 0;
  int _index = -1;
  MirelCashShopManager::CashShopItem _curItem;
  std::shared_ptr<GameCashShopData> _cashshopData;
  std::function<void(int)> _OnClickEvent;
  std::string _itemPath;
  engine::Ref<UICashShopPageItem> _uiCahshopPageItem;
};
