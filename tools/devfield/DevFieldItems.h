#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldInventory.h"

namespace devfield {

class DevFieldCall;
class DevFieldCharacter;
class DevFieldRegistry;

// Items in the field: a character's inventories (DevFieldInventory, its
// "items" part, made from the scenario's start items) and what the client
// asks of them. The relay start answers the item lists of the inventories
// the client subscribes (the subscriptions last for the connection), an
// item list request lists and subscribes more; every change is pushed to
// the subscribed inventories as added, updated and deleted records. An
// item change uses (a potion heals and starts its cool time, a box opens
// into its contents), equips and takes off (the wearer's equipment is
// pushed to everyone in its capsule; a potion equipped goes on a quick
// slot, numbered as the client numbers them, 1001 the first), switches a
// quick slot potion's automatic use on and off (kept with the item, shown
// as the slot's "active"; a potion taken off or moved to another slot
// loses it), moves between the bag and the storage and takes items apart;
// a quick slot's use action drinks its potion. A monster's drop goes into its
// killer's bag. The client's key-value data (the equipment presets) is kept
// and sent with the play start.
//
// What the server refuses changes nothing and answers with the result: an
// item the character does not hold (kNotHeld), a count above what it holds
// or above the copies not standing on the private land (kTooMany), a potion still cooling down (kCooling), no free slot (kFull),
// equipping what is no equipment nor potion (kNotEquipment), anything else
// (kRefused: also putting on a piece a servant or a mannequin of the land
// wears).
class DevFieldItems {
 public:
  static constexpr const char* kFeature = "items";
  static constexpr int kRefused = 1;
  static constexpr int kNotHeld = 2;
  static constexpr int kTooMany = 3;
  static constexpr int kCooling = 4;
  static constexpr int kFull = 5;
  static constexpr int kNotEquipment = 6;
  // The item change actions served.
  static constexpr int kIncreaseCapacity = 1;
  static constexpr int kMove = 2;
  static constexpr int kDisassemble = 3;
  static constexpr int kLock = 5;
  static constexpr int kUnLock = 6;
  static constexpr int kEquip = 8;
  static constexpr int kTakeOff = 9;
  static constexpr int kUse = 10;
  // Automatic use of a quick slot's potion on and off.
  static constexpr int kAutoUseOn = 12, kAutoUseOff = 13;
  static constexpr int kItemUseAction = 13;  // the quick slot's channel action

  static void Register(DevFieldRegistry& registry);
  // The record of an item as the client gets it.
  static KVNF::InvenItem RecordOf(const DevItemCatalog& catalog, const DevFieldInventory::Item& item);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // What another feature's request takes from the character and gives it
  // (a craft): the counts of `taken` off the unused items of those keys
  // where each is kept, then `made` added where each lands. kTooMany when a
  // count is short, kFull when the made items do not fit, kRefused without
  // a character; then nothing changes. On success `answer` runs with the
  // records of the made items, and the changed items are kept and pushed
  // after it.
  static int Exchange(DevFieldCall& call, const std::vector<DevItemCatalog::Count>& taken,
                      const std::vector<DevItemCatalog::Count>& made,
                      const std::function<void(const std::vector<KVNF::InvenItem>& made)>& answer);
  // The same, taking first the whole records of `takenIds` (kNotHeld for
  // one the character does not hold unused and unlocked, of which a copy
  // stands on the private land, or named twice); the counts of `taken`
  // come only from copies not standing on the land.
  static int Exchange(DevFieldCall& call, const std::vector<std::int64_t>& takenIds,
                      const std::vector<DevItemCatalog::Count>& taken, const std::vector<DevItemCatalog::Count>& made,
                      const std::function<void(const std::vector<KVNF::InvenItem>& made)>& answer);
  // Gives the character what the server decided it earned (a battle's or
  // an absence's rewards), leaving out keys the catalogue does not know;
  // what does not fit the bag is sent to the character's post box. The
  // result as Exchange's (kFull when the items went to the post box,
  // kRefused when nothing is left to give), any other loss logged.
  // `answer` runs with the bag's records when the items went into the bag.
  static int Give(DevFieldCall& call, const std::vector<DevItemCatalog::Count>& earned, const char* what,
                  const std::function<void(const std::vector<KVNF::InvenItem>& made)>& answer = {});
  // Takes one copy of the item of that id (a collection's place takes one
  // of a pile): kNotHeld for one the character does not hold unused and
  // unlocked with a free copy. On success `answer` runs, then the change is
  // kept and pushed.
  static int TakeCopy(DevFieldCall& call, std::int64_t id, const std::function<void()>& answer);
  // Takes off every piece of equipment the character wears (not what sits
  // on a quick slot) into its bag, their ids into `takenOff`: kRefused when
  // it wears none, kFull when the bag lacks the slots for them (nothing
  // comes off then). The change is kept and pushed.
  static int TakeOffWorn(DevFieldCall& call, std::vector<std::int64_t>& takenOff);
  // The records of the character's items of those ids, in that order (ids
  // it does not hold are left out).
  static std::vector<KVNF::InvenItem> Records(const DevFieldCall& call, const std::vector<std::int64_t>& ids);
  // Marks how many copies of each of the character's housing items stand
  // on its land (by item id; the others none), pushing the records that
  // change.
  static void SetPlaced(const DevFieldCall& call, const std::map<std::int64_t, std::int64_t>& placed);
  // A price as a scenario gives it ({"key": 112, "count": 1}) as what an
  // exchange takes: nothing for none or a count below 1.
  static std::vector<DevItemCatalog::Count> Price(const nlohmann::json& price);
  // The key of the item of that id the character holds unused and
  // unlocked in that inventory, with a copy not standing on the land; 0
  // for none.
  static int HeldKeyIn(const DevFieldCall& call, std::int64_t id, int inven);
  // The answer of an item change, with what the request names.
  static KVNF::sc_management_item_change_res AnswerOf(const KVNF::cs_management_item_change_req& req);
  // The count of a key the character holds unused where that key is kept,
  // less the copies standing on the land.
  static std::int64_t Holding(const DevFieldCall& call, int key);
  // Copies of the character's items in an inventory.
  static std::vector<DevFieldInventory::Item> ItemsIn(const DevFieldCall& call, int inven);
  // A sale of the seller's private shop: the count of the good moves to
  // the sales waiting to be collected, at its price; kNotHeld when the shop
  // has no such good, kTooMany above its count.
  static int SellFromShop(DevFieldCall& seller, std::int64_t id, std::int64_t count);
  // Whether the character's private shop is open (its "privateshop"
  // part): its goods stay put then.
  static bool ShopOpen(const DevFieldCall& call);
  static constexpr std::int64_t kMaxShopPrice = 1000000000;
  // Whether items of that inventory may be put up for sale, on the market
  // or in a private shop: the bag's, the raw materials' and the housing
  // items (not the currencies, the storage's nor what is already for sale).
  static bool IsSaleHome(int inven);

 private:
  explicit DevFieldItems(const DevFieldCall& call);

  static void OnList(DevFieldCall& call);
  static void OnChange(DevFieldCall& call);
  static void OnQuickUse(DevFieldCall& call);
  static void OnKeyValueList(DevFieldCall& call);
  static void OnKeyValueUpdate(DevFieldCall& call);
  static void OnKeyValueDelete(DevFieldCall& call);
  static void OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnPlayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnKill(DevFieldCall& call, std::int64_t target);
  static void Worn(DevFieldCharacter& state, KVNF::PC& record);

  int Change(const KVNF::cs_management_item_change_req& req, KVNF::sc_management_item_change_res& res);
  int Use(std::int64_t id, std::int64_t count, KVNF::sc_management_item_change_res* res);
  int Drink(DevFieldInventory::Item& potion);
  int Open(DevFieldInventory::Item& box, std::int64_t count, KVNF::sc_management_item_change_res* res);
  int Equip(const KVNF::cs_management_item_change_req& req);
  int TakeOff(std::int64_t id);
  int AutoUse(const KVNF::cs_management_item_change_req& req, bool on);
  int Move(const KVNF::cs_management_item_change_req& req);
  // Into a private shop's slot at a unit price, or back to the item's own
  // inventory; only while the shop is closed.
  int ShopMove(const KVNF::cs_management_item_change_req& req);
  int Disassemble(const KVNF::cs_management_item_change_req& req, KVNF::sc_management_item_change_res& res);
  // Locks or unlocks an item of the request's inventory; the answer carries
  // the changed record.
  int Lock(const KVNF::cs_management_item_change_req& req, KVNF::sc_management_item_change_res& res);
  // Buys the bag's or the storage's next size step with its cost item,
  // taken from the character's own; the answer carries the new size.
  // Without a further step (or for another inventory) it is refused, with
  // too little of the cost item kTooMany.
  int IncreaseCapacity(const KVNF::cs_management_item_change_req& req, KVNF::sc_management_item_change_res& res);
  // An item of the bag the character holds, or the refusal.
  int Held(std::int64_t id, int inven, DevFieldInventory::Item** item);
  int Home(int key) const;
  void QuickSlotEntry(const DevFieldInventory::Item& item, KVNF::PCControlItem& entry) const;
  void CoolingEntry(int key, KVNF::PCControlItem& entry) const;
  // Keeps the changed items and pushes them.
  void Commit();

  const DevFieldCall& call_;
  DevFieldInventory inventory_;
  DevFieldInventory::Changes changes_;
  KVNF::PCControlUpdate control_;  // quick slots and cool times that changed
  KVNF::PCUpdate worn_;            // the wearer's equipment that changed
  std::vector<KVNF::ItemChange> gained_;
};

}  // namespace devfield
