#pragma once

#include <cstdint>
#include <functional>

#include "net/connector/records/items.pb.h"
#include "services/ChangeAction.h"
#include "services/EquipmentMode.h"
#include "services/InvenType.h"
#include "services/ItemChangeRequest.h"
#include "util/ItemListeners.h"

namespace KVNFCopyClass {
class InvenItem;
}
class MirelItemQueryManager;

// The item change requests that item screens make on a chosen item: use,
// open a package, equip and unequip (normal or look), equip from storage,
// and moves between the bag and the storage. The client's checks come
// first (a full bag, a running cool time, a confirmation before an item
// loses its tradability); they are conveniences, the server decides. Each
// request's answer reaches its own callback, and then the change
// listeners; the changed items arrive as pushes. Main thread only.
class MirelItemChangeControl {
 public:
  using IsCoolTime = std::function<bool(const KVNFCopyClass::InvenItem&)>;
  using Answer = KVNF::sc_management_item_change_res;

  MirelItemChangeControl(MirelItemQueryManager& manager, IsCoolTime isCoolTime);

  void NetSendUseItem(const KVNFCopyClass::InvenItem& item, std::function<void(bool success)> callback);
  // Only packages that open at once (all or random); `packageType` is the
  // manager's package type of the item.
  void NetSendUsePackageItem(int packageType, const KVNFCopyClass::InvenItem& packageItem, std::int64_t openCount);
  void NetSendItemUnEquipRequest(const KVNFCopyClass::InvenItem& item, std::function<void(bool success)> callback);
  void NetSendItemEquipRequest(const KVNFCopyClass::InvenItem& item, EquipmentMode mode,
                               std::function<void()> onStartEvent = nullptr,
                               std::function<void(const Answer&)> onFinishEvent = nullptr);
  void NetSendItemEquipFromStorageRequest(const KVNFCopyClass::InvenItem& item, EquipmentMode mode);
  void SendItemChangeToStorage(std::int64_t itemId, std::int64_t count);
  void SendItemChangeToInven(std::int64_t itemId, std::int64_t count);

  // Every handled answer, after its own callback.
  ItemListeners<const Answer&>& OnItemChangeEvent() { return onItemChange_; }

 private:
  void Send(const ItemChangeRequest& req, std::function<void(const Answer&)> onAnswer);
  void SendEquip(const KVNFCopyClass::InvenItem& item, EquipmentMode mode,
                 std::function<void(const Answer&)> onFinishEvent);
  void OnResponseChangeItemList(const Answer& res, const std::function<void(bool)>& callback);
  static void OnRewardItemListResponse(const Answer& res);
  static ItemChangeRequest Move(Define::Inventory::InvenType from, Define::Inventory::InvenType to,
                                std::int64_t itemId, std::int64_t count);

  MirelItemQueryManager& manager_;
  IsCoolTime isCoolTime_;
  ItemListeners<const Answer&> onItemChange_;
};
