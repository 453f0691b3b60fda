/*
 * Shows a package's information row above a recycling list of its reward slots. Build makes the
 * parts and a hidden template slot; the list itself is made one frame after Start. SetData may
 * come before or after that, since the items are stored and Refresh runs again once the list
 * exists.
 */
#include "features/cashshop/ui/CashItemAdFreePopupItemPack.h"

#include "data/rows/GameCashShopData.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/UICashShopItemDetailPopup.h"
#include "features/cashshop/ui/UICashShopSlotItem.h"
#include "features/cashshop/ui/UIPackagingItemInfo.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

namespace {

// Makes both the template and the list's clones, so the two have the same layout.
UICashShopSlotItem* MakeSlot(engine::Transform* parent) {
  return UICashShopSlotItem::Build(parent, {0, 0});
}
}  // namespace

CashItemAdFreePopupItemPack::CashItemAdFreePopupItemPack() = default;
CashItemAdFreePopupItemPack::~CashItemAdFreePopupItemPack() = default;

CashItemAdFreePopupItemPack* CashItemAdFreePopupItemPack::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "ItemPack", {600, 350}, {0, 10});
  auto* pack = root->AddComponent<CashItemAdFreePopupItemPack>();
  pack->_uiviewUipackaingiteminfo = UIPackagingItemInfo::Build(root->transform(), {0, 95});
  pack->rewardArea = UiParts::ListArea(root->transform(), "Rewards", {560, 180}, {0, -80}, UiParts::Flow::Down);
  pack->_uiviewUicashshopslotitem = MakeSlot(pack->rewardArea->content()->transform());
  pack->_uiviewUicashshopslotitem->sceneObject()->SetActive(false);
  return pack;
}

void CashItemAdFreePopupItemPack::Start() {
  // The body may be destroyed during the awaited frame, so the routine holds a Ref and tests it
  // before going on.
  const engine::Ref<CashItemAdFreePopupItemPack> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::NextFrame();
    if (!self) co_return;
    self->MakeList();
    self->Refresh();
  });
}

void CashItemAdFreePopupItemPack::MakeList() {
  // Does nothing if the list already exists or a part is missing, so a second call is harmless.
  if (_list || !rewardArea || !_uiviewUicashshopslotitem) return;
  _list = RecyclingRows::Vertical<UICashShopSlotItem>(
      rewardArea.Get(), _uiviewUicashshopslotitem->sceneObject(),
      [this](int index, UICashShopSlotItem* slot) {
        // An index outside the current items leaves the slot untouched.
        if (!slot || index < 0 || index >= static_cast<int>(_packageItemList.size())) return;
        slot->SetData(_packageItemList[static_cast<std::size_t>(index)], [](const KVNFCopyClass::InvenItem& item) {
          UICashShopItemDetailPopup::ShowFor(item, nullptr);
        });
      },
      RecyclingRows::ScrollOptions{.clone = [](engine::Transform* parent) { return MakeSlot(parent)->sceneObject(); },
                                   .measureCorners = true});
}

void CashItemAdFreePopupItemPack::SetData(const MirelCashShopManager::CashShopItem& item, const GameCashShopData& row) {
  if (_uiviewUipackaingiteminfo) _uiviewUipackaingiteminfo->SetData(item, row);
  _packageItemList = item.invenItems;
  Refresh();
}

void CashItemAdFreePopupItemPack::Refresh() {
  if (_list) _list->MakeList(static_cast<int>(_packageItemList.size()));
}
