#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devfield {

// The items a scenario knows, what each does, what every character starts
// with and what the monsters drop. In the scenario it is the "items" member:
//
//   "items": {
//     "bagSize": 30, "storageSize": 30,
//     "kinds": [{"key": 2001, "filter": 9, "stackMax": 1, "equipSlot": 14},
//               {"key": 5001, "filter": 7, "stackMax": 99, "heal": 30, "coolTimeMs": 3000},
//               {"key": 6001, "filter": 6, "stackMax": 10, "box": [{"key": 1001, "count": 2}]},
//               {"key": 2002, "filter": 9, "equipSlot": 2, "parts": [{"key": 1001, "count": 3}]}],
//     "start": [{"key": 5001, "count": 5, "quickSlot": 0}, {"key": 101, "count": 500, "inven": 1}],
//     "drops": [{"monster": 3001, "key": 2002, "count": 1}],
//     "bagSteps": [{"slotCount": 40, "coinType": 101, "coinAmount": 100}],
//     "storageSteps": [{"slotCount": 40, "coinType": 101, "coinAmount": 100}]
//   }
//
// A kind is equipment when it has an "equipSlot" (the equip-slot row's
// slot it is worn in: one item per slot, every weapon in the weapon's), a
// potion when it heals, a box when it lists its contents, and may be taken
// apart into its "parts". An item lands in the bag (inventory 2), a
// currency (filters 1, 2 and 22) in the account's inventory 1, a
// kind with "inven" in that inventory (7 the raw materials, 12 the
// costumes); a start item
// may name another (3, the storage); a
// "quickSlot" puts a potion on that quick slot. Parsing is strict: an entry
// that is not what it should be throws with what is wrong. The bag and
// storage steps are the bag and storage sizes a character may buy, each
// above the one before (the first above "bagSize" or "storageSize"), for a
// count of a known item.
class DevItemCatalog {
 public:
  static constexpr int kUserInven = 1;
  static constexpr int kCharInven = 2;
  static constexpr int kDepository = 3;
  static constexpr int kRawMaterial = 7;
  static constexpr int kPrivateShop = 5;           // a private shop's goods
  static constexpr int kPrivateShopCalculate = 6;  // its sales waiting to be collected
  static constexpr int kHousing = 8;
  static constexpr int kCostumeInven = 12;
  static constexpr int kNoSlot = -1;

  struct Count {
    int key = 0;
    std::int64_t count = 0;
  };
  struct Kind {
    int key = 0;
    int filter = 0;  // the server's item category (9 weapon, 10 armour, 7 potion, 6 box, 22 currency...)
    std::int64_t stackMax = 1;
    int equipSlot = kNoSlot;  // where it is worn
    std::int64_t heal = 0;
    int coolTimeMs = 0;
    std::vector<Count> box;
    std::vector<Count> parts;
    // The stat lines its records carry: the stat's key and its value.
    std::vector<Count> stats;

    bool Equipment() const { return equipSlot >= 0; }
    bool Potion() const { return heal > 0; }
    bool Box() const { return !box.empty(); }
    // The inventory the kind names ("inven": 7 raw materials, 12 costumes), 0 for none.
    int inven = 0;
    // The servant kind (actor key) it belongs to, as a servant's skin does; 0 for none.
    int owner = 0;
    // The grade its records carry (1 normal, 2 magic, 3 unique, 4 hero...,
    // as the item tables number them); 0 for records that carry none.
    int rarity = 0;
    // The inventory it lands in: its own, the account's for a currency, else the bag.
    int Home() const {
      if (inven > 0) return inven;
      return filter == 1 || filter == 2 || filter == 22 ? kUserInven : kCharInven;
    }
  };
  struct Start {
    int key = 0;
    std::int64_t count = 1;
    int inven = kCharInven;
    int quickSlot = kNoSlot;
    bool equipped = false;  // worn from the first entry on
  };
  struct StorageStep {
    int slotCount = 0;
    int coinType = 0;
    std::int64_t coinAmount = 0;
  };
  struct Drop {
    std::int64_t monster = 0;
    int key = 0;
    std::int64_t count = 1;
  };

  static DevItemCatalog Parse(const nlohmann::json& items);

  const Kind* Find(int key) const;

  int bagSize = 30;
  int storageSize = 30;
  std::vector<Kind> kinds;
  std::vector<Start> start;
  std::vector<Drop> drops;
  std::vector<StorageStep> bagSteps;
  std::vector<StorageStep> storageSteps;

  // The first step of the bag's (2) or the storage's (3) steps above its
  // size (none after the last, and for any other inventory).
  const StorageStep* NextStep(int inven, int size) const;
};

}  // namespace devfield
