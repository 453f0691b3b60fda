#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "features/items/model/ItemSubscribeType.h"
#include "net/connector/records/shared_items.pb.h"
#include "util/ItemListeners.h"

// The counted resources that arrive as item records (currencies, tickets,
// stamp pieces, the move item...): the local player's values set from
// their keys, the owned amount of every item key seen in the common
// subscriptions, the bag and the raw materials, and the listeners of each
// changed amount. Main thread only.
class MirelItemCommon {
 public:
  using Records = google::protobuf::RepeatedPtrField<KVNF::InvenItem>;
  using Ids = google::protobuf::RepeatedField<std::int64_t>;
  // The record an inventory holds under an instance id, if any.
  using FindHeld = std::function<const KVNF::InvenItem*(Define::Inventory::ItemSubscribeType, std::int64_t id)>;

  // The resource keys of the player's skill points (skill, ability, rune
  // and passive), held as owned amounts.
  static constexpr std::array<int, 4> kSkillPointKeys{104, 105, 107, 115};

  explicit MirelItemCommon(FindHeld findHeld);

  // Records and deletions of a common subscription: the player's values of
  // their keys, then the owned amounts. Nothing without the local player.
  void SetData(Define::Inventory::ItemSubscribeType subscribe, const Records* items, const Ids* deleted);
  // The owned amounts of the records (and 0 for deleted ones) of the
  // subscriptions that count: Common, Common_User, Inventory, RawMaterial.
  void UpdateResourceItems(Define::Inventory::ItemSubscribeType subscribe,
                           const std::vector<const KVNF::InvenItem*>& items, const Ids* deleted);

  // Listeners of each record and each deleted id that SetData applies
  // (the potion index).
  ItemListeners<const KVNF::InvenItem&>& EventSetItem() { return setItem_; }
  ItemListeners<std::int64_t>& EventDeletedItem() { return deletedItem_; }
  int AddUpdateResourceItemsEvent(std::function<void(int itemKey, std::int64_t count)> onUpdate);
  void RemoveUpdateResourceItemsEvent(int handle);

 private:
  static void SetResourceValue(int key, std::int64_t count);

  FindHeld findHeld_;
  ItemListeners<int, std::int64_t> listeners_;
  ItemListeners<const KVNF::InvenItem&> setItem_;
  ItemListeners<std::int64_t> deletedItem_;
};
