#pragma once

#include <functional>

namespace KVNF {
class sc_management_item_change_res;
}
class MirelItemQueryManager;

// The purchase of an inventory's next slot step, as the bag and the storage
// lists offer it. After the last step a popup only says so; a step whose
// cost item has no row offers nothing.
class InventorySlotPurchase {
 public:
  using OnAnswer = std::function<void(const KVNF::sc_management_item_change_res&)>;

  // Asks whether to buy the step after `openSlotCount` of the slot steps
  // `dataStoreLoc`, with its cost; `onConfirm` runs on the confirm button.
  static void Offer(int dataStoreLoc, int openSlotCount, std::function<void()> onConfirm);
  // Asks the server for the next slot step of `invenType`, with the busy
  // indicator.
  static void Send(MirelItemQueryManager& itemModel, int invenType, OnAnswer onAnswer);
};
