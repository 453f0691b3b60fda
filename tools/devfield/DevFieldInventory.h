#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/devfield/DevItemCatalog.h"

namespace devfield {

// One character's items as the field server keeps them: every item record
// with the inventory it lies in (the account's currencies, the bag, the
// storage), what is worn and what sits on a quick slot, the potions' cool
// times and the client's key-value data. It works on a copy of the
// character's "items" part and writes it back with Keep, so that a change
// that cannot be made whole is dropped by not keeping it. In the state file
// the part is
//
//   {"next": 7, "items": [{"id": 1, "key": 2001, "count": 1, "inven": 2,
//                          "equipped": true, "quickSlot": -1},
//                         {"id": 3, "key": 5001, "count": 5, "inven": 2, "equipped": false,
//                          "quickSlot": 0, "autoUse": true},
//                         {"id": 2, "key": 8102, "count": 1, "inven": 8, "placed": 1}, ...],
//    "cooling": {"5001": 1766800003000}, "keyValues": [...]}
//
// with cool times ending at wall-clock milliseconds and the key-value pairs
// as protobuf JSON. A part without "items" is a character whose items were
// never made: it gets the scenario's start items.
class DevFieldInventory {
 public:
  struct Item {
    std::int64_t id = 0;
    int key = 0;
    std::int64_t count = 0;
    int inven = DevItemCatalog::kCharInven;
    bool equipped = false;
    int quickSlot = DevItemCatalog::kNoSlot;
    // On its quick slot, used automatically (the player switched it on).
    bool autoUse = false;
    // Locked by the player: it is not taken apart.
    bool locked = false;
    // The enchant level of a piece of equipment.
    int elv = 0;
    // The dye colour of each dye part (0 for the part's own colour).
    std::vector<std::uint32_t> colors;
    // The unit price and the slot of a private shop's good (0: none).
    std::int64_t price = 0;
    int slot = 0;
    // The copies of a housing item standing on the private land.
    std::int64_t placed = 0;
    // The copies a servant of the character wears (the servants' record
    // keeps them; this is only marked on load).
    std::int64_t worn = 0;

    // Worn or on a quick slot: it does not move, nor is it taken apart.
    bool InUse() const { return equipped || quickSlot != DevItemCatalog::kNoSlot; }
    // The copies that may leave the record (be moved, sold or taken
    // apart): those neither standing on the land nor worn by a servant.
    std::int64_t Free() const { return count - placed - worn; }
  };
  // What a change did, per inventory and item id, as the pushes tell it.
  enum class Change { kAdded, kUpdated, kDeleted };
  struct Changed {
    Change change;
    int key;
  };
  using Changes = std::map<int, std::map<std::int64_t, Changed>>;

  static constexpr int kMaxItems = 2000;     // records one character may hold
  static constexpr int kMaxKeyValues = 32;   // key-value pairs kept
  static constexpr int kShopSlots = 3;       // the slots of a private shop
  static bool CheckState(const nlohmann::json& part, std::string* why);

  DevFieldInventory(const DevItemCatalog& catalog, const nlohmann::json& part);
  // Writes the items back to the part.
  void Keep(nlohmann::json& part) const;

  const DevItemCatalog& Catalog() const { return *catalog_; }
  Item* Find(std::int64_t id);
  // Marks the records a servant wears (one copy each) as not free.
  void MarkWorn(const std::vector<std::int64_t>& ids);
  const Item* Find(std::int64_t id) const;
  std::vector<const Item*> In(int inven) const;
  // The records on an inventory's slots (what is worn takes none),
  // and how many slots an inventory has.
  int Used(int inven) const;
  int Size(int inven) const;
  // The bag's (2) or the storage's (3) size once slots were bought (kept
  // with the items); other inventories do not grow.
  void SetBoughtSize(int inven, int size);
  std::int64_t Total(int key, int inven) const;

  // Adds the count of an item: onto stacks of it below their most, then as
  // new records; false when it does not fit (what was added stays, so the
  // caller drops this copy).
  bool Add(int key, std::int64_t count, int inven, Changes& changes);
  // Takes a count off an item (the record goes at 0).
  void Take(std::int64_t id, std::int64_t count, Changes& changes);
  // Moves a count of an item into another inventory; false when it does not fit.
  bool Move(std::int64_t id, std::int64_t count, int inven, Changes& changes);
  // Moves a count of an item into another inventory as a record of its
  // own (the same record when the whole count moves); none when it cannot.
  Item* Place(std::int64_t id, std::int64_t count, int inven, Changes& changes);
  void Touch(const Item& item, Changes& changes);

  // The end of a key's cool time in wall-clock milliseconds, 0 when none.
  std::int64_t CoolingUntil(int key) const;
  void StartCooling(int key, std::int64_t untilMs);
  const std::map<int, std::int64_t>& Cooling() const { return cooling_; }

  nlohmann::json& KeyValues() { return keyValues_; }

 private:
  static void Mark(Changes& changes, int inven, std::int64_t id, int key, Change change);
  Item& NewItem(int key, std::int64_t count, int inven, Changes& changes);

  const DevItemCatalog* catalog_;
  std::int64_t next_ = 1;
  std::vector<Item> items_;
  std::map<int, std::int64_t> cooling_;
  nlohmann::json keyValues_ = nlohmann::json::array();
  int bagSize_ = 0;
  int storageSize_ = 0;
};

}  // namespace devfield
