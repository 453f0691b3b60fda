/*
 * Turns a player's action on an item into an ItemChangeRequest and hands it to the query manager
 * together with a handler for the answer. Use, equip, unequip and move answers pass through
 * OnResponseChangeItemList, which tells the listeners, while package openings go to a static
 * handler that shows the result itself. The checks before sending refuse by returning early, and a
 * refused request runs none of the caller's callbacks. Most handlers capture this, so the control
 * has to outlive the requests it still has in flight.
 */
#include "features/items/model/MirelItemChangeControl.h"

#include <vector>

#include "features/items/model/MirelItemQueryManager.h"
#include "net/session/model/InvenItemExtension.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "util/CompositeFormat.h"

using Define::Inventory::ChangeAction;
using Define::Inventory::InvenType;

namespace {

constexpr int kPackageAll = 1;
constexpr int kPackageRandom = 3;
// The answer code that gets the full bag message instead of the general error text.
constexpr int kResultBagFull = 5;
constexpr std::int64_t kUseOne = 1;

// The inventory is derived from the item itself. A caller that knows the item lies elsewhere has
// to overwrite invenType afterwards, as the equip from storage does.
ItemChangeRequest Request(ChangeAction action, const KVNFCopyClass::InvenItem& item) {
  ItemChangeRequest req(action, item.Id());
  req.invenType = InvenItemExtension::GetInvenTypeToInt(&item);
  return req;
}

// A change carries an id, a key and a count, but the package window takes full records. The other
// fields of the result stay at their defaults, so nothing should be read from them.
KVNF::InvenItem ChangedItem(const KVNF::ItemChange& change) {
  KVNF::InvenItem item;
  item.mutable_item()->set_id(change.item_id());
  item.mutable_item()->set_key(change.key());
  item.mutable_item()->set_count(change.count());
  return item;
}

}  // namespace

MirelItemChangeControl::MirelItemChangeControl(MirelItemQueryManager& manager, IsCoolTime isCoolTime)
    : manager_(manager), isCoolTime_(std::move(isCoolTime)) {}

void MirelItemChangeControl::Send(const ItemChangeRequest& req, std::function<void(const Answer&)> onAnswer) {
  manager_.SendItemChange(req, std::move(onAnswer), true);
}

// The callback gets true for result 0 and false for any other code, and it may be empty. The
// listeners hear failed answers as well and have to look at result() themselves.
void MirelItemChangeControl::OnResponseChangeItemList(const Answer& res, const std::function<void(bool)>& callback) {
  if (callback) callback(res.result() == 0);
  onItemChange_.Call(res);
}

void MirelItemChangeControl::NetSendUseItem(const KVNFCopyClass::InvenItem& item,
                                            std::function<void(bool)> callback) {
  ItemChangeRequest req = Request(ChangeAction::Use, item);
  // One piece is used per request, whatever the item's count.
  req.value = kUseOne;
  Send(req, [this, callback = std::move(callback)](const Answer& res) { OnResponseChangeItemList(res, callback); });
}

void MirelItemChangeControl::NetSendUsePackageItem(int packageType, const KVNFCopyClass::InvenItem& packageItem,
                                                   std::int64_t openCount) {
  // Other package types and counts below 1 end here without a message or a request.
  if (packageType != kPackageAll && packageType != kPackageRandom) return;
  if (openCount < 1) return;
  // The effect paths are stored before sending because the answer handler calls Update on the same
  // SourceRewardItem. An item without a row sets no paths, and its request still goes out.
  if (const auto row = packageItem.itemData()) {
    Data::RewardItem::SourceRewardItem::Get().Set(Data::RewardItem::UpdateType::RewardFxPathData,
                                                  row->openBox_fx.str(), row->openBox_fx_2.str());
  }
  ItemChangeRequest req = Request(ChangeAction::Use, packageItem);
  req.value = openCount;
  // A context of its own, so two openings in flight keep their answers apart.
  Send(req, [](const Answer& res) { OnRewardItemListResponse(res); });
}

// There are three outcomes: code 5 shows the full bag message, any other non-zero code an error
// text, and 0 opens the package window. Being static, it needs no live control, and it does not
// call the change listeners.
void MirelItemChangeControl::OnRewardItemListResponse(const Answer& res) {
  if (res.result() == kResultBagFull) {
    HudFace::Get().OpenTopMessageByKey("item_bagOver_cancel");
    return;
  }
  if (res.result() != 0) {
    // The code is put into the text: result 7 reads "err", the UI_invenslot text, "or 7".
    HudFace::Get().OpenTopMessage(
        CompositeFormat::Format("err {0} or {1}", {StringsFace::Text("UI_invenslot"), res.result()}), 3.0f, 100);
    return;
  }
  Data::RewardItem::SourceRewardItem::Get().Update();
  // The window gets two lists: the records from update_items as they are, and the entries of
  // item_update_list rebuilt as records.
  const std::vector<KVNF::InvenItem> items(res.update_items().begin(), res.update_items().end());
  std::vector<KVNF::InvenItem> changes;
  for (const KVNF::ItemChange& change : res.item_update_list()) changes.push_back(ChangedItem(change));
  WidgetsFace::Get().ShowPackageOpen(items, changes, nullptr);
}

void MirelItemChangeControl::NetSendItemUnEquipRequest(const KVNFCopyClass::InvenItem& item,
                                                       std::function<void(bool)> callback) {
  // A record without an item has nothing to take off, so the call ends silently.
  if (!item->has_item()) return;
  const bool costume = InvenItemExtension::GetInvenType(&item) == InvenType::CostumeInven;
  // An unequipped item needs a place in the bag, but a costume belongs to an inventory of its own
  // and may come off while the bag is full. This check precedes the cool time, so its message wins
  // when both apply.
  if (manager_.IsFull() && !costume) {
    HudFace::Get().OpenTopMessageByKey("item_bagOver_cancel");
    return;
  }
  // An empty isCoolTime_ means that no cool time is checked. Calling an empty std::function would
  // throw, hence the test before the call.
  if (isCoolTime_ && isCoolTime_(item)) {
    HudFace::Get().OpenTopMessageByKey("comn_equipparts_remove");
    return;
  }
  // Equipped type 2 marks an item worn as a look, which has its own take-off action. Any other
  // value uses the normal one.
  const ChangeAction action = item->equipped_type() == 2 ? ChangeAction::TakeOff_Look : ChangeAction::TakeOff;
  Send(Request(action, item),
       [this, callback = std::move(callback)](const Answer& res) { OnResponseChangeItemList(res, callback); });
}

void MirelItemChangeControl::NetSendItemEquipRequest(const KVNFCopyClass::InvenItem& item, EquipmentMode mode,
                                                     std::function<void()> onStartEvent,
                                                     std::function<void(const Answer&)> onFinishEvent) {
  if (isCoolTime_ && isCoolTime_(item)) {
    HudFace::Get().OpenTopMessageByKey("comn_equipparts_remove");
    return;
  }
  // An item that cannot be traded loses nothing by being equipped, so it is sent without a
  // question.
  if (!KVNFCopyClass::InvenItem::IsTradeAble(item)) {
    if (onStartEvent) onStartEvent();
    SendEquip(item, mode, std::move(onFinishEvent));
    return;
  }
  // Equipping makes the item untradeable: the player confirms first.
  auto held = std::make_shared<KVNFCopyClass::InvenItem>(item);
  // The popup is answered after this call has returned, when the caller's item reference may be
  // gone, so the handler keeps a copy in held. onStartEvent waits for the confirmation, so a
  // caller does not show an equip that the player has not agreed to.
  UIFrameworkFace::Get().OpenSectionPopup(
      StringsFace::Text("itemUI_equip_revert"),
      [this, held, mode, onStartEvent = std::move(onStartEvent), onFinishEvent = std::move(onFinishEvent)] {
        if (onStartEvent) onStartEvent();
        // The handler is not mutable, so its captures are const and onFinishEvent is copied here,
        // not moved.
        SendEquip(*held, mode, onFinishEvent);
      });
}

void MirelItemChangeControl::SendEquip(const KVNFCopyClass::InvenItem& item, EquipmentMode mode,
                                       std::function<void(const Answer&)> onFinishEvent) {
  // LOOK alone selects the look action. Other modes, ORB among them, send the normal Equip.
  const ChangeAction action = mode == EquipmentMode::LOOK ? ChangeAction::Equip_Look : ChangeAction::Equip;
  Send(Request(action, item), [this, onFinishEvent = std::move(onFinishEvent)](const Answer& res) {
    // The listeners run first here, without a bool callback. onFinishEvent follows and gets the
    // whole answer, on failure too, so it has to check result().
    OnResponseChangeItemList(res, nullptr);
    if (onFinishEvent) onFinishEvent(res);
  });
}

void MirelItemChangeControl::NetSendItemEquipFromStorageRequest(const KVNFCopyClass::InvenItem& item,
                                                                EquipmentMode mode) {
  const ChangeAction action = mode == EquipmentMode::LOOK ? ChangeAction::Equip_Look : ChangeAction::Equip;
  ItemChangeRequest req = Request(action, item);
  // The item lies in the storage, so the source is set to Depository in place of the type that
  // Request derived from the item.
  req.invenType = static_cast<int>(InvenType::Depository);
  Send(req, [this](const Answer& res) { OnResponseChangeItemList(res, nullptr); });
}

// The target goes in through the constructor, the source into invenType, and the count travels in
// itemAmounts alone. Moving 3 pieces of item 9 to the storage adds the pair {9, 3}.
ItemChangeRequest MirelItemChangeControl::Move(InvenType from, InvenType to, std::int64_t itemId,
                                               std::int64_t count) {
  ItemChangeRequest req(ChangeAction::Move, itemId, static_cast<int>(to));
  req.invenType = static_cast<int>(from);
  req.itemAmounts.push_back({itemId, count});
  return req;
}

void MirelItemChangeControl::SendItemChangeToStorage(std::int64_t itemId, std::int64_t count) {
  Send(Move(InvenType::CharInven, InvenType::Depository, itemId, count), [this](const Answer& res) { OnResponseChangeItemList(res, nullptr); });
}

void MirelItemChangeControl::SendItemChangeToInven(std::int64_t itemId, std::int64_t count) {
  Send(Move(InvenType::Depository, InvenType::CharInven, itemId, count), [this](const Answer& res) { OnResponseChangeItemList(res, nullptr); });
}
