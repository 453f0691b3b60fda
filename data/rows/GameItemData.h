#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/rows/GuardedRowPool.h"
#include "data/store/NullableString.h"
#include "data/tables/GameItemDataFields.h"

// The master row of an item. Rows are read once per item key and then
// served from a key cache for the rest of the run, so every caller of a key
// shares one row: it is handed out read-only, and a caller that wants to
// change a value works on its own copy.
class GameItemData : public GameItemDataFields {
 public:
  using DropArray = record::Array<NullableString>;
  using Cache = std::unordered_map<std::int32_t, std::shared_ptr<const GameItemData>>;

  // The pool's refill block.
  static constexpr int MAX_ITEM_QUEUE = 100;
  // Blank rows that the lookups fill; refilled 100 at a time.
  static GuardedRowPool<GameItemData> ITEM_QUEUE;
  // Every row found, by item key; never emptied.
  static Cache CachedData;

  // The row of an item key; null when the table has none (asked again on
  // every call).
  static std::shared_ptr<const GameItemData> Find(std::int32_t key);

  // The text key of the name: stringIdx followed by "_name".
  std::string GetItemNameKey() const;
  // The localised name: the text of GetItemNameKey() in the current
  // language ("W!" and the key when it has none).
  std::string GetItemName() const;
  // The bare icon name: the last "/" piece of icon up to its first "."; ""
  // for no icon.
  std::string GetItemIconName() const;
  // The skill keys of useItemSkill (comma separated; pieces that are no
  // number are skipped), parsed once per row.
  const std::vector<std::int32_t>& GetUseItemSkillList() const;
  // Whether model_mon, else model_pc, names a model (neither empty nor "null").
  bool IsHasModel() const;
  // Whether any of the seven drop arrays names a source: its first entry is
  // not "0". A missing or empty array names none.
  bool IsContainDropInfo() const;
  bool IsWeaponSort() const;
  bool IsArmorSort() const;
  bool IsAccessorySort() const;
  bool IsShapeSort() const;
  bool IsOrbSort() const { return false; }
  bool IsHousingSort() const;
  // The lower-case name of the equip item type ("heada" ... "housing"); ""
  // for a type outside the table.
  std::string GetItemTypeName() const;
  // The seven drop arrays in the order tower, monster, instant, make, gather,
  // shop, store (the members themselves, not copies).
  std::array<const DropArray*, 7> drop_Groups() const;

 private:
  static std::shared_ptr<GameItemData> NewItemData();

  mutable std::optional<std::vector<std::int32_t>> useItemSkillList;
};
