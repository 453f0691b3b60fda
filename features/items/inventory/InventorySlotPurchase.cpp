/*
 * Offers the next slot step in a popup and, as a separate step, sends the request that buys it.
 * Offer sends nothing itself; going on to Send is up to the caller's `onConfirm`.
 */
#include "features/items/inventory/InventorySlotPurchase.h"

#include <utility>

#include "data/rows/GameItemData.h"
#include "data/rows/GameStorageSlotData.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "net/connector/records/items.pb.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"

void InventorySlotPurchase::Offer(int dataStoreLoc, int openSlotCount, std::function<void()> onConfirm) {
  using UI::Common::PopupWindow::UIPopupButtonType;
  const auto next = GameStorageSlotData::FindNextBySlotCount(dataStoreLoc, openSlotCount);
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  if (!next) {
    node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("itemUI_slotOpen");
    node->AddButton(UIPopupButtonType::Confirm);
    node->Execute();
    return;
  }
  // Without a row for the cost item this returns before any content or button is added, and
  // `onConfirm` is dropped unused.
  if (!GameItemData::Find(next->coinType)) return;
  // With 30 slots open and a next step of 40, the text receives 30 and 40, not the difference.
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetFormatMiddleSizeByKey(
      "chStorage_slotBuy", {openSlotCount, next->slotCount});
  node->AddButton(UIPopupButtonType::Cancel);
  node->AddButton(UIPopupButtonType::Confirm)
      ->SetTextByKey("chStorage_btn_add")
      ->SetUseItem(next->coinType, next->coinAmount, engine::Color(0, 0, 0, 0), false)
      ->SetOnClick(std::move(onConfirm));
  node->Execute();
}

void InventorySlotPurchase::Send(MirelItemQueryManager& itemModel, int invenType, OnAnswer onAnswer) {
  ItemChangeRequest req(Define::Inventory::ChangeAction::IncreaseCapacity, 0);
  req.invenType = invenType;
  itemModel.SendItemChange(req, std::move(onAnswer), true);
}
