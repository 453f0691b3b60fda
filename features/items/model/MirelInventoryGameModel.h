#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/GameItemData.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

class MirelItemQueryManager;

// The local player's default look parts (face, hair, body, arm and leg)
// and the item lists that model views outside the field load: the worn
// items completed with defaults for empty slots, in the normal or the look
// view, or for a preview with one item put in place. The defaults are
// taken once per field entry. Lists returned are the caller's; they hold
// the caller's own records and, per default part, a new record of its key.
// Main thread only.
class MirelInventoryGameModel {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using ItemList = std::vector<Item>;

  explicit MirelInventoryGameModel(const MirelItemQueryManager& manager);

  // Rebuilds the defaults from the character's class and the item keys it
  // wears: its face and hair as worn, its class's default body, arm and leg.
  void Init(const std::string& klass, const std::vector<int>& wornItemKeys);
  ItemList GetNormalShowModeltems(const ItemList& lstInvenItem) const;
  ItemList GetLookShowModeltems(const ItemList& lstInvenItem) const;
  // The default keys whose item type the excluded item's type does not
  // contain, then the excluded key(s) not listed yet.
  std::vector<int> GetDefaultItemKeysExcludingTypeOf(int excludedItemKey) const;
  std::vector<int> GetDefaultItemKeysExcludingTypeOf(const std::vector<int>& excludedItemKeyList) const;
  // The worn items with defaults; with a row, every worn item of its kind
  // gives way to a new record of it, appended last.
  ItemList GetPictorialModelItems(const GameItemData* replaceOrAddItemData) const;

  const std::vector<int>& DefaultEquipItemKeys() const { return _lstDefaultEquipItem; }
  // A new record of the key: count 1, instance id 0, its row cached.
  static Item NewDefaultRecord(int itemKey);

  // The local player's class and the item keys it wears; none without the
  // control actor.
  struct Look {
    std::string klass;
    std::vector<int> wornItemKeys;
  };
  static std::optional<Look> ControlActorLook();
  // The worn item key of an equipment type; 0 without one.
  static int WornKeyOfType(const std::vector<int>& wornItemKeys, int equipItemType);
  // The class's default item of a look part ("body", "arm", "leg"); 0
  // without its face-type or fixed-reward row.
  static int ClassDefaultKey(const std::string& klass, std::string_view part);

 private:
  static constexpr int kNormal = 1;
  static constexpr int kLook = 2;

  ItemList ShowModelItems(const ItemList& lstInvenItem, int mode) const;
  std::vector<int> KeysNotOfTypes(const std::vector<std::string>& excludedTypes) const;

  const MirelItemQueryManager& manager_;
  std::vector<int> _lstDefaultEquipItem;
  std::vector<std::shared_ptr<const GameItemData>> _defaultEquipItemDatas;
};
