#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine
class GameCashShopData;
class UICashShopSlotItem;
class UIPackagingItemInfo;

// The package body of the ad-free popup: the product's information row
// and one reward slot per item the product gives, in a recycling list made
// on the body's first frame; a box's detail button opens what the box can
// hold. Main thread only.
class CashItemAdFreePopupItemPack : public engine::Behaviour {
 public:
  static CashItemAdFreePopupItemPack* Build(engine::Transform* parent);

  void SetData(const MirelCashShopManager::CashShopItem& item, const GameCashShopData& row);
  // Rebinds the list to the items (nothing before the list is made).
  void Refresh();
  UICommonScrollView<UICashShopSlotItem>* List() const { return _list.get(); }
  const std::vector<KVNFCopyClass::InvenItem>& Items() const { return _packageItemList; }

  engine::Ref<UIPackagingItemInfo> _uiviewUipackaingiteminfo;
  engine::Ref<engine::ScrollRect> rewardArea;
  engine::Ref<UICashShopSlotItem> _uiviewUicashshopslotitem;

  CashItemAdFreePopupItemPack();
  ~CashItemAdFreePopupItemPack() override;

 protected:
  void Start() override;

 private:
  void MakeList();

  std::vector<KVNFCopyClass::InvenItem> _packageItemList;
  std::unique_ptr<UICommonScrollView<UICashShopSlotItem>> _list;
};
